#pragma once

// The names that both ends of a connection agree on, whatever the game.

namespace skarnel::protocol {

inline constexpr int kDefaultPort = 9933;
inline constexpr double kPingSeconds = 5;
inline constexpr double kSilenceSeconds = 20;
// From connecting to a login that the server accepts.
inline constexpr double kLoginSeconds = 5;

inline constexpr char kZone[] = "BasicExamples";
inline constexpr char kRoomGroup[] = "games";

// The "op" of a line from the client.
namespace op {
inline constexpr char kLogin[] = "login";
inline constexpr char kSubscribe[] = "subscribe";
inline constexpr char kJoin[] = "join";
inline constexpr char kLeave[] = "leave";
inline constexpr char kExtension[] = "extension";
inline constexpr char kMessage[] = "message";
inline constexpr char kPing[] = "ping";
}  // namespace op

// The "ev" of a line from the server.
namespace ev {
inline constexpr char kLogin[] = "login";
inline constexpr char kLoginError[] = "loginError";
inline constexpr char kLogout[] = "logout";
inline constexpr char kRoomJoined[] = "roomJoined";
inline constexpr char kRoomJoinError[] = "roomJoinError";
inline constexpr char kUserLeft[] = "userLeft";
inline constexpr char kExtension[] = "extension";
inline constexpr char kMessage[] = "message";
inline constexpr char kPong[] = "pong";
inline constexpr char kError[] = "error";
}  // namespace ev

// Every game command is the one extension request of this name, with {"cmd": number, "data": {...}}.
inline constexpr char kCommandExtension[] = "client_cmd";
inline constexpr char kCommandKey[] = "cmd";
inline constexpr char kCommandDataKey[] = "data";

// The "cmd" of an extension response, which travels as a text.
enum SERVER_COMMAND : int { ON_PLAYER_READY_ACK = 700, ON_SERVER_GAME_MESSAGE = 701 };

inline constexpr char ROOM_SKARNEL[] = "Skarnel";
inline constexpr char ROOM_ORX[] = "Ostrevin150";
inline constexpr char ROOM_BET[] = "CardWar";
inline constexpr char ROOM_CLASH[] = "ClashCards";

}  // namespace skarnel::protocol
