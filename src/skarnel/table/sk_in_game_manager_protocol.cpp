// The live table's messages, and who sits at it. Whatever a handler needs is checked before it runs, so that a bad
// message is dropped whole.

#include <spdlog/spdlog.h>

#include "engine/scene/world.h"
#include "foundation/connection/connector.h"
#include "skarnel/panels/sk_make_bid_screen.h"
#include "skarnel/table/sk_in_game_manager.h"
#include "widgets/scene_names.h"

namespace skarnel {
namespace {

using Commands = Constant::IN_GAME_COMMANDS;
using Events = Constant::LOCAL_EVENTS;
using protocol::MalformedMessage;

constexpr const char* HOME = "HOME";
// Means that no seat was found. RequirePosition turns it into an exception, while setStatus logs
// it and does nothing.
constexpr int kNoPosition = -1;
// Far beyond any game, and far from overflowing a counter or a float.
constexpr int kMostRounds = 1'000'000;
constexpr double kMostPoints = 1e6;

// The ranges are checked before the positions are adjusted, and the result is returned by value.
// When this throws, the caller's table keeps its old contents. After the adjustment, the rest of
// the scene takes position 0 for the local player.
Constant::Table ReadTable(const protocol::Object& source, int localId) {
  Constant::Table table = Constant::Table::parseServerObject(source);
  const bool isSound = table.players.size() <= cards::kSeats && table.dealer >= Constant::Table::kNoDealer &&
                       table.dealer < cards::kSeats && table.round >= 0 && table.round <= kMostRounds;
  if (!isSound) throw MalformedMessage("the table's players, dealer or round are out of range");
  table.adjustPositioning(localId);
  return table;
}

Constant::Player ReadPlayer(const protocol::Object& params) {
  return Constant::Player::parseServerObject(params.RequireObject("player"));
}

// A missing key and an unreadable text both count as an empty list, so they pass only when least
// is 0. One entry that is not a playing card rejects the whole list.
cards::Cards RequireCards(const protocol::Object& params, std::string_view key, std::size_t least) {
  cards::Cards read = SK_InGameManager::GetCards(params, key).value_or(cards::Cards());
  if (read.size() < least || !std::ranges::all_of(read, cards::IsPlayingCard)) {
    throw MalformedMessage(fmt::format("\"{}\" does not hold {} cards", key, least));
  }
  return read;
}

// A missing list and an empty one differ: without a list onDealerSelected shows the waiting
// animation. Unreadable entries are left out, and the shorter list that results is then ignored by
// selectFirstRoundDealer.
std::optional<cards::Cards> ReadDealerCards(const protocol::Object& params) {
  const std::optional<protocol::Array> texts = params.FindArray("cards");
  if (!texts) return std::nullopt;
  cards::Cards read;
  for (int i = 0; i < texts->Size(); ++i) {
    if (const std::optional<cards::Card> card = cards::ParseCard(texts->GetText(i))) read.push_back(*card);
  }
  return read;
}

// A newcomer is seated even when the scores that come with him cannot be read.
Constant::Results ReadJoinedResults(const protocol::Object& params) {
  try {
    spdlog::info("strCallBets : {}", params.GetText("callBets"));
    const std::optional<std::string> results = params.FindText("results");
    if (!results) return {};
    spdlog::info("strResults : {}", *results);
    return SK_InGameManager::GetResults(*results);
  } catch (const MalformedMessage& error) {
    spdlog::warn(" ex : {}", error.what());
    return {};
  }
}

// The table's own look-up takes a stranger for the local player.
int PositionIn(const Constant::Table& table, const Constant::Player& player) {
  if (const int byId = table.getPlayerPosById(player.id); byId != kNoPosition) return byId;
  const int pos = table.getPlayerPos(player);
  const bool isThere = pos < std::ssize(table.players) && table.players[pos] && table.players[pos]->sid == player.sid;
  return isThere && player.sid != 0 ? pos : kNoPosition;
}

// A reason without a case of its own gets the general text.
const char* DisconnectionText(int reason) {
  switch (reason) {
    case Commands::NO_FUNDS: return "Disconnected from table. \nNot enought chips!";
    case Commands::TABLE_IS_FULL:
      return "Could not join table due to table being FUll.\n Press BACK to cancel or CONTINUE to find another table.";
    case Commands::TABLE_NOT_AVAILABLE:
      return "Could not join table!\n Press BACK to cancel or CONTINUE to find another table.";
    default: return "Disconnected from table!";
  }
}

}  // namespace

Constant::Results SK_InGameManager::GetResults(const std::string& text) {
  Constant::Results results;
  // With exceptions switched off, text that is not JSON gives a discarded value. That is no array,
  // so the results come back empty.
  const Json rows = Json::parse(text, nullptr, false);
  if (!rows.is_array()) return results;
  for (const Json& row : rows) {
    // A row of the wrong shape rejects the whole text, while a wrong value inside a row is just
    // skipped: [[1.5, "x", 3]] gives one row with 1.5 and 3.
    if (!row.is_array()) throw MalformedMessage("a row of results is not an array");
    std::vector<double>& points = results.emplace_back();
    for (const Json& value : row) {
      // Limits each value to a million either way, so 5e9 is read as 1e6.
      if (value.is_number()) points.push_back(std::clamp(value.get<double>(), -kMostPoints, kMostPoints));
    }
  }
  return results;
}

// No value means that the key is absent. A key whose text is not a JSON array gives empty results
// instead.
std::optional<Constant::Results> SK_InGameManager::GetResults(const protocol::Object& obj,
                                                              std::string_view resultsKey) {
  const std::optional<std::string> text = obj.FindText(resultsKey);
  return text ? std::optional(GetResults(*text)) : std::nullopt;
}

// As with the results, an absent key gives no value and unreadable text gives an empty list.
// RequireCards treats the two alike.
std::optional<cards::Cards> SK_InGameManager::GetCards(const protocol::Object& obj, std::string_view cardKey) {
  const std::optional<std::string> text = obj.FindText(cardKey);
  return text ? std::optional(cards::ParseCardOrCards(*text).value_or(cards::Cards())) : std::nullopt;
}

// The three events listened to here are the ones onRoomLeft removes. An event added here has to be
// added there as well, since the listeners are bound to this object and would outlive the scene.
void SK_InGameManager::AddServiceEvent() {
  const Ref<Connector> connector = Connector::Instance();
  connector->removeAllEventListeners(HOME);
  // Binds the member function to this object, so that the connector can call it with the event
  // alone.
  const auto listen = [&](const char* event, void (SK_InGameManager::*handler)(const ClientEvent&)) {
    connector->AddActionListener(this, Constant::HOME_SKARNEL, event, std::bind_front(handler, this));
  };
  listen(Events::ON_ROOM_JOIN, &SK_InGameManager::onPlayerEnteredRoom);
  listen(Events::ON_ROOM_LEFT, &SK_InGameManager::onRoomLeft);
  listen(Events::ON_ROOM_EXTENSION_RESPONSE, &SK_InGameManager::onRoomExtensionResponse);
}

void SK_InGameManager::onPlayerEnteredRoom(const ClientEvent& evt) {
  Connector::Instance()->currentRoom = evt.room;
  Connector::Instance()->SendCommand(Commands::READY, {{"lid", localId}});
}

void SK_InGameManager::onRoomLeft(const ClientEvent& /*evt*/) {
  for (const char* event : {Events::ON_ROOM_JOIN, Events::ON_ROOM_LEFT, Events::ON_ROOM_EXTENSION_RESPONSE}) {
    Connector::Instance()->removeEventListener(Constant::HOME_SKARNEL, event);
  }
  LoadScene(scenes::kMain);
}

void SK_InGameManager::sendCallValue(int iCallValue) {
  Connector::Instance()->SendCommand(Commands::SET_ROUND_CALL_VALUE, {{"callValue", iCallValue}});
}

// Every message for this table enters here. A table that comes with it replaces the old one before
// the handler runs, so handlers look up seats in the new one. Round actions go on to
// DispatchRoundAction.
void SK_InGameManager::onRoomExtensionResponse(const ClientEvent& evt) {
  if (evt.room != Constant::ROOM_SKARNEL) return;
  const protocol::Object& params = evt.params;
  const int action = params.GetInt("action");
  // The server has already put us out, so nothing else in the message may keep us at the table.
  if (action == Commands::ON_PLAYER_FORCE_ROOM_DISCONNECTION) {
    onForceDisconnection(params);
    return;
  }
  // A player who left may be missing from the new table, so onPlayerLeft looks for his seat in
  // this copy.
  const Constant::Table tableBefore = table;
  if (const std::optional<protocol::Object> source = params.FindObject("table")) table = ReadTable(*source, localId);

  switch (action) {
    case Commands::ON_PLAYER_JOINED:
      onPlayerJoined(ReadPlayer(params), params.FindObject("table").has_value(), ReadJoinedResults(params));
      break;
    case Commands::ON_PLAYER_LEFT: onPlayerLeft(ReadPlayer(params), tableBefore); break;
    case Commands::ON_GAME_STARTED:
      // The result is not used: the call is there to throw when the table is missing, before the
      // game is started.
      params.RequireObject("table");
      onGameStart();
      break;
    default: DispatchRoundAction(action, params);
  }
}

// The arguments of each handler are read and checked before the call, so a bad message throws
// here, not inside a routine that is already running. Unknown actions are ignored.
void SK_InGameManager::DispatchRoundAction(int action, const protocol::Object& params) {
  switch (action) {
    case Commands::ON_ROUND_DEALER_SELECTED:
      params.RequireObject("table");
      onDealerSelected(ReadPlayer(params), ReadDealerCards(params));
      break;
    case Commands::ON_CALL_SET: {
      const Constant::Player bidder = ReadPlayer(params);
      StartRoutine(onCallValue(bidder, RequirePosition(bidder), params.RequireInt("callValue")));
      break;
    }
    case Commands::ON_ROUND_START:
      params.RequireObject("table");
      // A spectator is sent no hand of his own, so an empty list will do for him.
      onRoundStart(RequireCards(params, "cards", iAmSpectator ? 0 : cards::kTricksPerRound));
      break;
    case Commands::ON_PLAYER_TURN_START: {
      const Constant::Player player = ReadPlayer(params);
      StartRoutine(onTurnStart(player, RequirePosition(player), params.GetText("cardType")));
      break;
    }
    case Commands::ON_PLAYER_TURN_ENDED:
      // RequireCards has made sure of at least one card, which front() needs.
      onTurnEnded(ReadPlayer(params), RequireCards(params, "card", 1).front());
      break;
    case Commands::ON_HAND_FINISHED: StartRoutine(onHandFinished(RequirePosition(ReadPlayer(params)))); break;
    case Commands::ON_ROUND_END: endMatch(GetResults(params.RequireText("results"))); break;
    default: break;
  }
}

void SK_InGameManager::onForceDisconnection(const protocol::Object& response) {
  // Stays 0 when the reason cannot be read, and the player still leaves the table.
  int reason = 0;
  try {
    reason = response.GetInt("reason");
  } catch (const MalformedMessage& error) {
    spdlog::warn("A disconnection without a readable reason: {}", error.what());
  }
  reasonString->SetText(DisconnectionText(reason));
  LeaveGame();
}

// Handles three special arrivals before the seat itself is filled: the local player as a
// spectator, the local player coming back with cards in hand, and a guest at a private table that
// has not started.
void SK_InGameManager::onPlayerJoined(const Constant::Player& player, bool carriesTable,
                                      const Constant::Results& results) {
  const bool isLocal = player.isMe(localId);
  const int pos = PositionIn(table, player);
  if (isLocal && player.isSpectator) {
    iAmSpectator = true;
    if (player.isDealer && pos != kNoPosition) arrayPlayer.at(pos)->ShowDealer();
    ShowGameInProgress(true);
    spectatorMessage->SetActive(true);
    if (!results.empty()) drawResults(results);
  } else if (isLocal && player.cards && !player.cards->empty()) {
    // The board takes the round that this scene knew before: a return during the last round is no game over.
    if (!results.empty()) drawResults(results);
    // His cards are not shown: he plays again from the next round.
    model.turn = cards::kTricksPerRound - 1 - static_cast<int>(player.cards->size());
    ShowGameInProgress(carriesTable);
  } else if (carriesTable && !table.isActive && table.isPrivate && !player.isHost) {
    initWaitingForGame();
  }

  // A spectator takes no seat, so neither the seat's status nor the search for opponents applies
  // to him.
  if (player.isSpectator) return;
  setStatus(pos, !player.isBot, player);
  if (isLocal) StartRoutine(FindingOpponent());
}

// Without a table in the message the dealer already in the model is shown; with one, the table's
// dealer replaces it first. Empty places in the player list are passed over.
void SK_InGameManager::ShowGameInProgress(bool followsTableDealer) {
  waitingScreen->SetActive(false);
  model.round = table.round;
  ShowRoundCaption(fmt::format("Round {}", model.round));
  followsTableDealer ? FollowTableDealer() : showDealerIcon();
  for (int pos = 0; pos < std::ssize(table.players); ++pos) {
    if (const std::optional<Constant::Player>& player = table.players[pos]) ShowPlayerAt(pos, *player);
  }
}

// A leaver without a seat in the old table ends as a logged warning in setStatus.
void SK_InGameManager::onPlayerLeft(const Constant::Player& player, const Constant::Table& tableBefore) {
  if (!player.isSpectator) setStatus(PositionIn(tableBefore, player), !player.isBot, player);
}

void SK_InGameManager::onGameStart() {
  waitingScreen->SetActive(false);
  waitingScreenInvitee->SetActive(false);
  stopTimers();
  const Constant::Player* const me = table.getPlayerById(localId);
  // Someone who was watching becomes a player once the table lists him as one. Position 0 is
  // filled here because startGame begins at 1.
  if (iAmSpectator && me != nullptr && !me->isSpectator) {
    iAmSpectator = false;
    spectatorMessage->SetActive(false);
    ShowPlayerAt(0, *me);
  }
  startGame();
}

void SK_InGameManager::startGame() {
  for (int pos = 1; pos < std::ssize(table.players); ++pos) {
    const std::optional<Constant::Player>& player = table.players[pos];
    if (!player) continue;
    if (!player->isSpectator) setStatus(pos, !player->isBot, *player);
    ShowPlayerAt(pos, *player);
  }
  // Or the menu's score board would show the last game's points during this one's first round.
  for (const Ref<SK_Player>& seat : arrayPlayer) seat->listRoundResult.clear();
  // Plays left over from the previous game would otherwise count towards the first trick.
  playerChaalInRound.clear();
  sk_MakeBitScreen->Hide();
}

void SK_InGameManager::ShowPlayerAt(int pos, const Constant::Player& player) {
  const Ref<SK_Player> seat = arrayPlayer.at(pos);
  seat->setPlayerName(player.name);
  seat->setPlayerAvatar(player.avatar, player.isMe(localId));
  seat->setPlayerimageUrl(player.imageUrl);
}

// Callers may pass the result of a look-up unchecked. A missing position is logged and dropped
// here, where at() would throw.
void SK_InGameManager::setStatus(int pos, bool isActive, const Constant::Player& pl) {
  if (pos == kNoPosition) {
    spdlog::warn("POS ERROR");
    return;
  }
  const Ref<SK_Player> seat = arrayPlayer.at(pos);
  seat->SetStatusBg(isActive);
  seat->setPlayerName(pl.name);
  seat->setPlayerAvatar(pl.avatar, pos == 0);
}

// A player who cannot be found only causes a warning. Handlers that need the seat itself call
// RequirePosition, which throws.
void SK_InGameManager::RefreshSeatOf(const Constant::Player& player) {
  if (!player.isSpectator) setStatus(PositionIn(table, player), !player.isBot, player);
}

int SK_InGameManager::RequirePosition(const Constant::Player& player) const {
  const int pos = PositionIn(table, player);
  if (pos == kNoPosition) throw MalformedMessage("the player does not sit at this table");
  return pos;
}

void SK_InGameManager::FollowTableDealer() {
  // A table without a dealer leaves the last known one in place.
  if (table.dealer != Constant::Table::kNoDealer) model.dealer = table.dealer;
  showDealerIcon();
}

void SK_InGameManager::showDealerIcon() {
  for (const Ref<SK_Player>& seat : arrayPlayer) seat->HideDealer();
  // The marks are cleared first, so one seat at most carries it. While no dealer is known, a
  // negative index becomes 0 and the mark goes to the first seat, since at() would throw.
  arrayPlayer.at(std::max(model.dealer, 0))->ShowDealer();
}

// Goes through each seat, so callers need not know whose timer is running. Seats without a running
// timer are included.
void SK_InGameManager::stopTimers() {
  for (const Ref<SK_Player>& seat : arrayPlayer) {
    seat->cardDeckManagerScript->stopTimer();
    seat->cardDeckManagerScript->hideStopTimerBg();
  }
}

}  // namespace skarnel
