/*
 * Gives names to the texts under which values are stored, and groups some of them into lists for
 * the hash and the import. Code uses the constant while the saved file holds only the text, so a
 * constant can be renamed but its text cannot. The two often differ, so look up the text here when
 * reading a saved file. Being inline, the constants can sit in a header that many sources include.
 */
#pragma once

#include <array>
#include <string_view>

// Players' files hold these texts, odd spellings included: never change one.
namespace skarnel::LocalStorageKeys {

inline constexpr char PLAYER_ID[] = "player_id";
// Part of the integrity hash, so setting it as a string in the secured store also renews the hash.
inline constexpr char PLAYER_NAME[] = "player_name";
inline constexpr char FULL_NAME[] = "full_name";
inline constexpr char IS_GUEST[] = "is_guest";
// Here only the constant's name is misspelled; the stored text is "player_level".
inline constexpr char PLAYER_LEVLE[] = "player_level";
inline constexpr char PLAYER_LAST_LOGIN[] = "player_last_login";
// Stored as "player_index", not under a text that matches the constant.
inline constexpr char AVATAR_INDEX[] = "player_index";
inline constexpr char PLAYER_TOKEN[] = "player_token";
// This and the next constant differ wholly from their texts: chips are saved as "coins" and gold
// as "diamond". Both feed the integrity hash.
inline constexpr char CHIPS_KEY[] = "coins";
inline constexpr char GOLD_KEY[] = "diamond";
inline constexpr char GROUPID[] = "group_id";
inline constexpr char IS_PROFILE_INIT[] = "is_profile_init";
inline constexpr char IS_SHOW_WELCOME_TUTORIAL[] = "is_show_welcome_tutorial";
inline constexpr char APNS_TOKEN[] = "apns_token";
inline constexpr char GCM_TOKEN[] = "gcm_token";
inline constexpr char ADP_TOKEN[] = "adp_token";
// The same text as GCM_TOKEN, so the two constants share one entry. A write through either
// replaces the other's value, and an import skips both.
inline constexpr char PUSH_NOTIFICATION_TOKEN[] = "gcm_token";
// Holds the result of SaveWithHash. It must stay out of IMPORTANT_KEYS, or the hash would become
// one of its own inputs.
inline constexpr char HASH_KEY[] = "hash_key";
inline constexpr char FACEBOOK_USER_ID[] = "facebook_user_id";
inline constexpr char FACEBOOK_ACCESS_TOKEN[] = "facebook_access_token";
inline constexpr char FACEBOOK_WAIT_FOR_CALLBACK[] = "facebook_callback";
inline constexpr char FACEBOOK_FAILED_COUNT[] = "facebook_failed";
inline constexpr char FB_CONNECT_POPUP_SHOWN_COUNT[] = "fb_connect_shown_count";
inline constexpr char FB_CACHE_CLEARED_TIMESTAMP[] = "fb_cache_cleared_timestamp";
inline constexpr char FB_CONNECT_POPUP_SHOWN_LEVEL[] = "fb_connect_shown_level";
// The text is spelled "highest_score", while the cards and chips entries below keep "hightest" in
// their texts as well.
inline constexpr char HIGHTEST_SCORE[] = "highest_score";
inline constexpr char CURRENT_POSITION[] = "current_position";
// Key lookup is case-sensitive, so the capital C here and the capital S in the next text matter.
inline constexpr char ROUND_COUNT[] = "roundCount";
inline constexpr char CUMULATIVE_SCORE[] = "cumulative_Score";
inline constexpr char GAME_COUNTS[] = "game_counts";
inline constexpr char TOTAL_HANDS[] = "total_hands";
inline constexpr char TOTAL_HANDS_WIN[] = "total_hands_win";
inline constexpr char TOTAL_GAMES[] = "total_games";
inline constexpr char TOTAL_GAMES_WIN[] = "total_games_win";
inline constexpr char BEST_HANDS[] = "best_hands";
inline constexpr char HIGHTEST_CARDS[] = "hightest_cards";
inline constexpr char HIGHTEST_CHIPS[] = "hightest_chips";
inline constexpr char BEST_WIN[] = "best_win";
inline constexpr char TOTAL_CHIPS[] = "total_chips";
inline constexpr char TOTAL_GOLDS[] = "total_golds";
inline constexpr char START_SESSION_CONFLICT_CHECK[] = "start_session_conflict_check";
inline constexpr char IS_SOUND_FX_ON[] = "IS_SOUND_FX_ON";
inline constexpr char IS_MUSIC_ON[] = "IS_MUSIC_ON";
inline constexpr char IS_VIBRATION_ON[] = "IS_VIBRATION_ON";
inline constexpr char TABLE_GAME_MODE[] = "TABLE_GAME_MODE";
inline constexpr char TABLE_BOOT_VALUE[] = "TABLE_BOOT_VALUE";
inline constexpr char TABLE_BLIND_LIMIT_VALUE[] = "TABLE_BLIND_LIMIT_VALUE";
inline constexpr char TABLE_POT_LIMIT_VALUE[] = "TABLE_POT_LIMIT_VALUE";
inline constexpr char TABLE_CHALL_LIMIT_VALUE[] = "TABLE_CHALL_LIMIT_VALUE";
// Not in MIGRATION_KEYS_TO_IGNORE, so an import does bring it in.
inline constexpr char EMAIL[] = "email";

// The inputs of the integrity hash, in order.
inline constexpr std::array<std::string_view, 3> IMPORTANT_KEYS = {GOLD_KEY, CHIPS_KEY, PLAYER_NAME};
// These belong to one device, so an import leaves them out.
inline constexpr std::array<std::string_view, 3> MIGRATION_KEYS_TO_IGNORE = {FACEBOOK_USER_ID, FACEBOOK_ACCESS_TOKEN,
                                                                             GCM_TOKEN};

}  // namespace skarnel::LocalStorageKeys
