/*
 * Names the topics that publishers and subscribers share, so that both sides use the same text.
 * Each text begins with two slashes because the root node's own path is "/" and a separator
 * follows it. Further slashes make deeper nodes: "//app/chips_refresh" lies below "//app", while a
 * name joined by underscores is a single node under the root. The broker compares texts from the
 * start and minds case, so a subscriber may also give only the beginning that several topics
 * share.
 */
#pragma once

// The broker's topics.
namespace skarnel::Messages {

// A subscriber to "//app" hears the six topics of this group, from player_registered to
// facebook_connected.
inline constexpr char PlayerRegistered[] = "//app/player_registered";
inline constexpr char AppToBackground[] = "//app/to_background";
inline constexpr char AppToForeground[] = "//app/to_foreground";
inline constexpr char AppChipsRefresh[] = "//app/chips_refresh";
inline constexpr char AppGoldHudRefresh[] = "//app/gold_refresh";
inline constexpr char AppFacebookConnected[] = "//app/facebook_connected";
inline constexpr char HomePlayTap[] = "//home/play_tap";
inline constexpr char HomeSoundTap[] = "//home/sound_tap";
inline constexpr char HomeSettingsTap[] = "//home/setting_tap";
inline constexpr char HomeStoreTap[] = "//home/store_tap";
inline constexpr char HomeLeaderboardTap[] = "//home/leaderboard_tap";
// This topic and the next both begin with "//home/freecoins", and a subscriber to that text hears
// the two.
inline constexpr char HomeFreeCoinsTap[] = "//home/freecoins_tap";
inline constexpr char HomeFreeCoinsVideoShown[] = "//home/freecoins_video_shown";
// A subscriber to "//settings" hears these seven. The "//Settings_01_" topics further down begin
// with a capital, so it does not hear those.
inline constexpr char SettingsNameChangeTap[] = "//settings/name_change_tap";
inline constexpr char SettingsSoundTap[] = "//settings/sound_tap";
inline constexpr char SettingsMusicTap[] = "//settings/music_tap";
inline constexpr char SettingsCloseTap[] = "//settings/close_tap";
inline constexpr char SettingsContactUsTap[] = "//settings/contact_us_tap";
inline constexpr char SettingsCreditsTap[] = "//settings/credits_tap";
inline constexpr char SettingsRateUsTap[] = "//settings/rate_us_tap";
inline constexpr char DailyBonusCollected[] = "//bonus/daily";
// A subscriber to "//facebook" hears these six, and one to "//facebook/facebook_share" hears the
// complete, failed and button_tap topics of sharing. AppFacebookConnected lies under "//app", so
// neither hears it.
inline constexpr char FacebookShareComplete[] = "//facebook/facebook_share_complete";
inline constexpr char FacebookShareFailed[] = "//facebook/facebook_share_failed";
inline constexpr char FacebookConnectSuccess[] = "//facebook/facebook_connect_complete";
inline constexpr char FacebookConnectFailed[] = "//facebook/facebook_connect_failed";
inline constexpr char FacebookShareButtonTap[] = "//facebook/facebook_share_button_tap";
inline constexpr char FacebookConnectButtonTap[] = "//facebook/facebook_connect_button_tap";

// A format: {0} is the price in diamonds.
inline constexpr char StoreChips_01_a_P1DTap[] = "//StoreChips_01_a_{0}DTap";
// These two texts differ from their names.
inline constexpr char StoreChips_01_a_3000DTap[] = "//StoreChips_01_a_3000DTa";
inline constexpr char Settings_01_j_RateUsTap[] = "//Settings_01_j_RateusTap";

inline constexpr char Signup_01_a_Show[] = "//Signup_01_a_Show";
inline constexpr char Signup_01_b_ChangeName[] = "//Signup_01_b_ChangeName";
inline constexpr char Signup_01_c_ChangeProfilePic[] = "//Signup_01_c_ChangeProfilePic";
// A subscriber to "//Home_" hears these seven taps and also Home_GameStart, whose text begins the
// same way.
inline constexpr char Home_Profile_01_a_Tap[] = "//Home_Profile_01_a_Tap";
inline constexpr char Home_Chips_01_a_Tap[] = "//Home_Chips_01_a_Tap";
inline constexpr char Home_Diamond_01_a_Tap[] = "//Home_Diamond_01_a_Tap";
inline constexpr char Home_TP_01_a_Tap[] = "//Home_TP_01_a_Tap";
inline constexpr char Home_Clash_01_a_Tap[] = "//Home_Clash_01_a_Tap";
inline constexpr char Home_Bet_01_a_Tap[] = "//Home_Bet_01_a_Tap";
inline constexpr char Home_Settings_01_a_Tap[] = "//Home_Settings_01_a_Tap";
// Not a beginning of the two topics that follow, since theirs have an underscore after Reconnect;
// a subscriber to this one hears neither.
inline constexpr char ReconnectPopup[] = "//ReconnectPopup";
inline constexpr char Reconnect_Popup_01_Shown[] = "//Reconnect_Popup_01_Shown";
inline constexpr char Reconnect_Popup_01_Tap[] = "//Reconnect_Popup_01_Tap";
// This tap and Home_TP_01_a_Tap are separate topics: a subscriber to "//TP_" does not hear the one
// that begins with "//Home_". The same goes for the Clash and Bet taps.
inline constexpr char TP_01_a_Tap[] = "//TP_01_a_Tap";
inline constexpr char Clash_01_a_Tap[] = "//Clash_01_a_Tap";
inline constexpr char Bet_01_a_Tap[] = "//Bet_01_a_Tap";
inline constexpr char TP_02_b_Disconnected[] = "//TP_02_b_Disconnected";
inline constexpr char TP_02_c_Connected[] = "//TP_02_c_Connected";
inline constexpr char TP_04_a_Show[] = "//TP_04_a_Show";
inline constexpr char TP_04_b_Side_Show[] = "//TP_04_b_Side_Show";
inline constexpr char TP_04_c_Pack[] = "//TP_04_c_Pack";
inline constexpr char TP_04_d_Bet[] = "//TP_04_d_Bet";
inline constexpr char TP_04_e_See_Card[] = "//TP_04_e_See_Card";
inline constexpr char TP_04_f_Inc_Bet[] = "//TP_04_f_Inc_Bet";
inline constexpr char TP_05_a_End_Game[] = "//TP_05_a_End_Game";
inline constexpr char Clash_02_b_Disconnected[] = "//Clash_02_b_Disconnected";
inline constexpr char Clash_02_c_Connected[] = "//Clash_02_c_Connected";
inline constexpr char Clash_04_a_Card_Place[] = "//Clash_04_a_Card_Place";
inline constexpr char Clash_04_b_Auto_Card_Place[] = "//Clash_04_b_Auto_Card_Place";
inline constexpr char Clash_05_a_End_Game[] = "//Clash_05_a_End_Game";
inline constexpr char Bet_02_b_Disconnected[] = "//Bet_02_b_Disconnected";
inline constexpr char Bet_02_c_Connected[] = "//Bet_02_c_Connected";
inline constexpr char Bet_03_a_PlayerSelect[] = "//Bet_03_a_PlayerSelect";
inline constexpr char Bet_03_b_AutoSelect[] = "//Bet_03_b_AutoSelect";
inline constexpr char Bet_04_a_Bet[] = "//Bet_04_a_Bet";
inline constexpr char Bet_05_a_End_Game[] = "//Bet_05_a_End_Game";
inline constexpr char StoreChips_01_a_DStoreTap[] = "//StoreChips_01_a_DStoreTap";
// Filling the format StoreChips_01_a_P1DTap with 10 gives exactly this text, so a publisher that
// builds its topic from the price reaches the subscribers of this constant. The same holds for 50,
// 200, 600 and 1500 below, so the wording of the format and of these five must change together.
inline constexpr char StoreChips_01_a_10DTap[] = "//StoreChips_01_a_10DTap";
inline constexpr char StoreChips_01_a_50DTap[] = "//StoreChips_01_a_50DTap";
inline constexpr char StoreChips_01_a_200DTap[] = "//StoreChips_01_a_200DTap";
inline constexpr char StoreChips_01_a_600DTap[] = "//StoreChips_01_a_600DTap";
inline constexpr char StoreChips_01_a_1500DTap[] = "//StoreChips_01_a_1500DTap";
inline constexpr char StoreDiamond_01_a_ChipsStoreTap[] = "//StoreDiamond_01_a_ChipsStoreTap";
inline constexpr char Profile_01_a_ChangeTap[] = "//Profile_01_a_ChangeTap";
inline constexpr char Profile_01_b_OKTap[] = "//Profile_01_b_OKTap";
inline constexpr char Profile_01_d_NameChanged[] = "//Profile_01_d_NameChanged";
inline constexpr char Profile_01_e_ProfilePicEdit[] = "//Profile_01_e_ProfilePicEdit";
inline constexpr char Profile_02_b_AvatarChanged[] = "//Profile_02_b_AvatarChanged";
// Off and on are separate topics, so a listener that follows a setting needs both, or subscribes
// to "//Settings_01_" and looks at the topic that its callback receives.
inline constexpr char Settings_01_a_SoundOff[] = "//Settings_01_a_SoundOff";
inline constexpr char Settings_01_b_SoundOn[] = "//Settings_01_b_SoundOn";
inline constexpr char Settings_01_c_MusicOff[] = "//Settings_01_c_MusicOff";
inline constexpr char Settings_01_d_MusicOn[] = "//Settings_01_d_MusicOn";
inline constexpr char Settings_01_e_VibrationOff[] = "//Settings_01_e_VibrationOff";
inline constexpr char Settings_01_f_VibrationOn[] = "//Settings_01_f_VibrationOn";
inline constexpr char Settings_01_g_EmailTap[] = "//Settings_01_g_EmailTap";
inline constexpr char Settings_01_h_AboutTap[] = "//Settings_01_h_AboutTap";
inline constexpr char Settings_01_i_HelpTap[] = "//Settings_01_i_HelpTap";
inline constexpr char Reteus_01_a_LaterTap[] = "//Reteus_01_a_LaterTap";
inline constexpr char Reteus_01_b_RateTap[] = "//Reteus_01_b_RateTap";

// The moments that analytics listens to.
inline constexpr char Home_GameStart[] = "//Home_GameStart";
// Five rounds have the same three topics and differ only in the digit. A subscriber to "//Round3"
// hears Round3_Started, Round3_BidComplete and Round3_End, and one to "//Round" hears all fifteen.
// The callback receives the full topic, so one handler can tell the rounds apart.
inline constexpr char Round1_Started[] = "//Round1_Started";
inline constexpr char Round1_BidComplete[] = "//Round1_BidComplete";
inline constexpr char Round1_End[] = "//Round1_End";
inline constexpr char Round2_Started[] = "//Round2_Started";
inline constexpr char Round2_BidComplete[] = "//Round2_BidComplete";
inline constexpr char Round2_End[] = "//Round2_End";
inline constexpr char Round3_Started[] = "//Round3_Started";
inline constexpr char Round3_BidComplete[] = "//Round3_BidComplete";
inline constexpr char Round3_End[] = "//Round3_End";
inline constexpr char Round4_Started[] = "//Round4_Started";
inline constexpr char Round4_BidComplete[] = "//Round4_BidComplete";
inline constexpr char Round4_End[] = "//Round4_End";
inline constexpr char Round5_Started[] = "//Round5_Started";
inline constexpr char Round5_BidComplete[] = "//Round5_BidComplete";
inline constexpr char Round5_End[] = "//Round5_End";
inline constexpr char NewGameStart[] = "//NewGameStart";
inline constexpr char ExitToHomeScreen[] = "//ExitToHomeScreen";
inline constexpr char GameQuit[] = "//GameQuit";

}  // namespace skarnel::Messages
