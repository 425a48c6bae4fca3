#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card.h"
#include "protocol/object.h"
#include "protocol/skarnel_commands.h"
#include "protocol/wire.h"

namespace skarnel {

// What the live games and the connector share: names, numbers, and the records that are read from the server's objects.
// The readers throw protocol::MalformedMessage for a value of the wrong shape.
struct Constant {
  // Each game has a room on the server and a namespace for its listeners in the connector.
  static constexpr const char* ROOM_SKARNEL = protocol::ROOM_SKARNEL;
  static constexpr const char* HOME_SKARNEL = "SKARNEL";
  static constexpr const char* ROOM_ORX = protocol::ROOM_ORX;
  static constexpr const char* HOME_ORX = "ORX";
  static constexpr const char* ROOM_BET = protocol::ROOM_BET;
  static constexpr const char* HOME_BET = "CARD_WAR";
  static constexpr const char* ROOM_CLASH = protocol::ROOM_CLASH;
  static constexpr const char* HOME_CLASH = "CLASH";

  using IN_GAME_COMMANDS = protocol::SkarnelCommands;
  using SERVER_COMMAND = protocol::SERVER_COMMAND;

  struct LOCAL_EVENTS {
    static constexpr const char* ON_CONNECTION_SUCCESS = "onConnectionSuccess";
    static constexpr const char* ON_CONNECTION_FAILED = "onConnectionFailed";
    static constexpr const char* ON_CONNECTION_LOST = "onConnectionLost";
    static constexpr const char* ON_LOGIN_SUCCESS = "onLoginSuccess";
    static constexpr const char* ON_LOGIN_FAILED = "onLoginFailed";
    static constexpr const char* ON_LOGOUT = "onLogout";
    static constexpr const char* ON_ROOM_JOIN = "onRoomJoined";
    static constexpr const char* ON_ROOM_JOIN_ERROR = "onRoomJoinError";
    static constexpr const char* ON_ROOM_LEFT = "onRoomLeft";
    static constexpr const char* ON_ROOM_EXTENSION_RESPONSE = "onRoomExtensionResponse";
    static constexpr const char* ON_ROOM_MESSAGE = "onRoomMessage";
    static constexpr const char* ON_PLAYER_READY = "onPlayerReady";
  };

  struct ROOM_VARIABLES {
    static constexpr const char* TABLE_GAME_MODE = "TABLE_GAME_MODE";
    static constexpr const char* TABLE_BOOT = "TABLE_BOOT";
    static constexpr const char* TABLE_BLIND_LIMIT = "TABLE_BLIND_LIMIT";
    static constexpr const char* TABLE_POT_LIMIT = "TABLE_POT_LIMIT";
    static constexpr const char* TABLE_CHALL_LIMIT = "TABLE_CHALL_LIMIT";
  };

  // One row per round, one score per seat.
  using Results = std::vector<std::vector<double>>;

  struct CallBet {
    int current = 0;
    int bet = 0;
  };

  struct Player {
    int id = 0;   // Chosen by the player's own client.
    int sid = 0;  // Given by the server.
    std::string name;
    std::string imageUrl;
    int avatar = 0;
    bool isBot = false;
    bool isDealer = false;
    std::optional<cards::Cards> cards = cards::Cards();  // None when the server keeps them to itself.
    bool isSpectator = false;
    bool isHost = false;

    static Player parseServerObject(const protocol::Object& source);
    bool isMe(int lid) const { return id == lid; }
  };

  // A Skarnel table as the server reports it.
  struct Table {
    static constexpr int kNoDealer = -1;

    int id = 0;
    int round = 0;
    int dealer = kNoDealer;  // An index in players.
    int roundsLimit = 0;
    int target = 0;
    int pin = 0;
    std::vector<std::optional<Player>> players;  // An empty seat keeps its place.
    std::vector<int> originalPositioning;        // Nothing fills or reads it.
    std::vector<std::optional<Player>> spectators;
    bool isActive = false;
    bool isPrivate = false;
    int turns = 0;  // By how many places the seats were turned.

    static Table parseServerObject(const protocol::Object& source);

    // Null, or -1, for a stranger.
    Player* getPlayerById(int iID);
    const Player* getPlayerById(int iID) const;
    int getPlayerPosById(int iID) const;
    // Matches either id. A stranger gets 0.
    int getPlayerPos(const Player& plr) const;
    bool hasOnlyBots(int lid) const;

    // Turns the seats, and the dealer with them, until the local player comes first.
    void adjustPositioning(int localID);
    // These turn a list in the server's seat order by as many places.
    Results adjustResultsPositioning(Results results) const;
    std::vector<CallBet> adjustCallbetsPositioning_1(std::vector<CallBet> bets) const;
    cards::Cards adjustCallbetsPositioning(cards::Cards seatCards) const;
  };

  // The live round as the table controller keeps it. Seats are local ones.
  struct Model {
    int round = 1;
    int dealer = 0;
    int currentPlayerTurn = 0;
    int counter = 13;  // Cards left in the local hand.
    int turn = 0;      // Tricks finished.
    cards::Cards turnCards;
    cards::Cards turnCardsViews;
    std::optional<std::string> currentType;  // The suit that was led.
    std::vector<CallBet> callBets;
  };

  struct ChatMessage {
    std::string message;
    bool isPrivate = false;
    bool isMe = false;
    int uid = 0;
  };

  struct AutoJoinData {
    int mode = 0;
    std::string room;
    std::string tableId;
  };

  // The cards that travel as JSON text under the key; none without that text.
  static std::optional<cards::Cards> GetCards(const protocol::Object& source, std::string_view cardKey);
};

}  // namespace skarnel
