/*
 * Drives a Clash match from the server's messages. onRoomExtensionResponse parses a message into
 * Data before any handler runs, onRequestHandling picks the handler by the action, and the handler
 * updates the records kept here and the view behind baseView. A match goes from OnMatchStart
 * through the turns to an end that is either scored or broken off. Its routines are started
 * through Animate, so that ClearMatch can stop them before the next match begins.
 */
#include "warclash/clash/clash_war_screen.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "cards/clash_rules.h"
#include "foundation/broker/message_broker.h"
#include "foundation/broker/messages.h"
#include "foundation/connection/constant.h"
#include "foundation/profile/player_profile.h"
#include "warclash/clash/clash_support.h"

namespace skarnel::clash {
namespace {

using Commands = ClashConstant::IN_GAME_COMMANDS;
using Player = ClashConstant::Player;
using protocol::MalformedMessage;

constexpr int kSampleLocalId = 1363552569;
constexpr int kSampleRemoteId = 120352742;
// Seen from kSampleLocalId, this is a win by 2 to 0, a loss by 0 to 3 and a tie at 2, so each
// outcome occurs once.
constexpr std::string_view kSampleResults =
    R"({"0":{"winner":1363552569,"details":{"120352742":{"hand":"High Card","value":0},)"
    R"("1363552569":{"hand":"Pair","value":2}}},)"
    R"("1":{"winner":120352742,"details":{"120352742":{"hand":"High Card","value":3},)"
    R"("1363552569":{"hand":"High Card","value":0}}},)"
    R"("2":{"winner":-1,"details":{"120352742":{"hand":"Pair","value":2},"1363552569":{"hand":"Pair","value":2}}}})";

template <class T>
const T& Needed(const std::optional<T>& maybe, std::string_view what) {
  // The result refers into the optional, which therefore has to outlive its use.
  if (!maybe) throw MalformedMessage(fmt::format("there is no {}", what));
  return *maybe;
}

const cards::Cards& NeededCards(const std::optional<cards::Cards>& list, int count) {
  if (!list || std::ssize(*list) < count) throw MalformedMessage(fmt::format("there are not {} cards", count));
  return *list;
}

const ClashConstant::ClashDetail& DetailOf(const ClashConstant::ClashWinner& round, int lid) {
  const auto found = round.dicDetails.find(lid);
  if (found == round.dicDetails.end()) throw MalformedMessage("the results leave a player out");
  return found->second;
}

// The opponent's row beside the centre is the first on his screen, and the second on this one.
int Mirrored(int slot) { return (slot + cards::kClashRounds) % cards::kClashSlots; }

}  // namespace

ClashWarScreen::ClashWarScreen()
    : RoomScreen({Constant::ROOM_CLASH, Constant::HOME_CLASH, Messages::Clash_01_a_Tap,
                  Messages::Clash_02_b_Disconnected, "Clash", cards::kClashWorstLoss}) {}

void ClashWarScreen::FitNotchedScreen() {
  // Moves both seats towards the middle: the opponent's down, the player's up.
  _Opponent->SetOffset({0, -140});
  _Player->SetOffset({0, 100});
}

void ClashWarScreen::onRoomExtensionResponse(const ClientEvent& evt) {
  if (m_ConnectingScreen) m_ConnectingScreen->SetActive(false);
  // A message that names no room is let through; one for another room is dropped.
  if (evt.room && *evt.room != Constant::ROOM_CLASH) return;

  const protocol::Object& params = evt.params;
  const int action = params.GetInt("action");
  Data data;
  if (const auto table = params.FindObject("table")) data.table = ClashConstant::Table::parseServerObject(*table);
  if (const auto source = params.FindObject("player")) {
    data.player = Player::parseServerObject(*source);
    // A missing index becomes -1, which OnTurnEnded refuses.
    data.player->index = params.GetInt("index", -1);
    if (const auto text = params.FindText("card"))
      data.player->card = Needed(cards::ParseCard(*text), "card in the text");
  }
  data.results = ResultParse(params, "results");
  if (action == Commands::ON_PLAYER_FORCE_ROOM_DISCONNECTION) data.reason = ReasonOf(params);
  onRequestHandling(action, data);
}

ClashConstant::Results ClashWarScreen::ResultParse(const protocol::Object& source, std::string_view key) const {
  if (IsTestingWinScreen) return ClashConstant::ParseResults(kSampleResults);
  const std::optional<std::string> text = source.FindText(key);
  // Without a text the map is empty, which onRequestHandling takes as a match broken off.
  return text ? ClashConstant::ParseResults(*text) : ClashConstant::Results();
}

void ClashWarScreen::onRequestHandling(int action, const Data& data) {
  if (IsTestingWinScreen) ForTesting(data);
  switch (action) {
    case Commands::ON_PLAYER_FORCE_ROOM_DISCONNECTION: return OnDismissed(data.reason);
    case Commands::ON_PLAYER_JOINED: return OnPlayerJoined(Needed(data.player, "player"));
    case Commands::ON_PLAYER_LEFT: return OnPlayerLeft(Needed(data.player, "player"));
    case Commands::ON_MATCH_START: return OnMatchStart(Needed(data.table, "table"));
    case Commands::ON_PLAYER_TURN_START: return OnTurnStart(Needed(data.player, "player"));
    case Commands::ON_PLAYER_TURN_ENDED: return OnTurnEnded(Needed(data.player, "player"));
    case Commands::ON_MATCH_END: return data.results.empty() ? OnMatchBrokenOff() : OnMatchScored(data.results);
    default: break;
  }
}

void ClashWarScreen::ForTesting(const Data& data) {
  // The sample ids are put in place so that both players are found in the sample results. A player
  // and an opponent must still be on record, or RoundsOf or endMatch throws.
  localId = kSampleLocalId;
  remoteId = kSampleRemoteId;
  endMatch(RoundsOf(data.results));
}

void ClashWarScreen::OnPlayerJoined(const Player& joined) {
  boot = cards::kClashBoot;
  showInitModal(joined);
  if (joined.isMe(localId)) {
    player = joined;
    baseView->playerName(joined.name);
    baseView->playerAvatar(joined.avatarIndex);
    baseView->playerPot(joined.pot);
    baseView->playerScore(ScoreText(joined.score));
    return;
  }
  remoteId = joined.id;
  oponent = joined;
  baseView->oponentName(joined.name);
  baseView->oponentAvatar(joined.avatarIndex);
  baseView->oponentPot(joined.pot);
  baseView->oponentScore(ScoreText(joined.score));
  // Both seats are shown once the opponent arrives; the player's own arrival fills in his seat
  // without calling playerShow.
  baseView->oponentShow();
  baseView->playerShow();
}

void ClashWarScreen::OnPlayerLeft(const Player& leaver) {
  if (leaver.isMe(localId)) {
    player.reset();
    baseView->playerHide();
    return;
  }
  remoteId = -1;
  oponent.reset();
  baseView->oponentHide();
}

void ClashWarScreen::OnMatchStart(const ClashConstant::Table& table) {
  // Checked before anything is touched, so that a table short of centre cards leaves the state as
  // it was.
  const cards::Cards& centre = NeededCards(table.cards, cards::kClashRounds);
  baseView->HideVsScreen();
  // Has to precede initMatch, because it stops whatever is in m_animations, which would include
  // the new match's routines.
  ClearMatch();
  m_isMatchScored = false;
  RefreshChips(table);
  initMatch(centre);
  MessageBroker::Publish(
      Messages::Clash_02_c_Connected,
      {{"playercount", 2}, {"playerId", PlayerProfile::PlayerId()}, {"roomId", Constant::HOME_CLASH}});
}

void ClashWarScreen::OnTurnStart(const Player& mover) {
  if (mover.isMe(localId)) {
    Animate(baseView->getPlayerCards(NeededCards(mover.cards, cards::kClashOffer)));
    baseView->playerTimerStart(Commands::kTurnSeconds);
  }
  baseView->oponentTimerStart(Commands::kTurnSeconds);
}

void ClashWarScreen::OnTurnEnded(const Player& mover) {
  const cards::Card& card = Needed(mover.card, "card");
  if (mover.index < 0 || mover.index >= cards::kClashSlots) throw MalformedMessage("there is no such slot");
  if (!mover.isMe(localId)) {
    // With three columns and six slots, the opponent's slot 1 becomes 4 here, and his 4 becomes 1.
    const int slot = Mirrored(mover.index);
    baseView->oponentTimerStop();
    oponentCards[slot] = card;
    baseView->cardsTopUpdate(slot, card);
    return;
  }
  baseView->playerTimerStop();
  baseView->hidePlayerCards(cards::kClashOffer);
  baseView->cardsBottomUpdate(mover.index, card);
  // Recorded before the loop below, which would otherwise reopen the slot just filled.
  playerCards[mover.index] = card;
  // A drop that reached the server too late, or second in its turn, must not block its slot.
  for (int slot = 0; slot < cards::kClashSlots; ++slot) {
    if (!playerCards.contains(slot)) baseView->BottomCards.at(slot)->Open();
  }
}

// The server pays a match once, so its score is counted once too.
void ClashWarScreen::OnMatchScored(const ClashConstant::Results& results) {
  if (m_isMatchScored) return;
  // Worked out before the flag is set, so results that throw here do not use up the match's one
  // count.
  const ClashConstant::Rounds rounds = RoundsOf(results);
  m_isMatchScored = true;
  endMatch(rounds);
}

void ClashWarScreen::OnMatchBrokenOff() {
  ClearMatch();
  // Returns to the versus screen with the player's own data, or hides it if he has left.
  showInitModal(player);
  baseView->hidePlayerCards(cards::kClashOffer);
  clearAllTimeouts();
}

void ClashWarScreen::showInitModal(const std::optional<Player>& shown) {
  if (!shown) {
    baseView->HideVsScreen();
    clearAllTimeouts();
  } else if (shown->isMe(localId)) {
    baseView->ShowVsScreen(shown->name, shown->pot, shown->avatarIndex);
  } else {
    baseView->UpdateVsScreen(shown->name, shown->pot, shown->avatarIndex);
  }
}

// Players are announced only once, but every match changes what they have.
void ClashWarScreen::RefreshChips(const ClashConstant::Table& table) {
  // The pot has to change in the record as well as on the label, since OnMatchBrokenOff fills the
  // versus screen from the record. A player missing from the table or from the records is passed
  // over.
  if (const Player* const me = table.getPlayer(localId); me != nullptr && player) {
    player->pot = me->pot;
    baseView->playerPot(me->pot);
  }
  if (const Player* const other = table.getPlayer(remoteId); other != nullptr && oponent) {
    oponent->pot = other->pot;
    baseView->oponentPot(other->pot);
  }
}

void ClashWarScreen::initMatch(const cards::Cards& centre) {
  Animate(baseView->cardsCenter(centre, 0.4f));
  Animate(baseView->PlayPlayerChipsAnimation(baseView->m_OpponentContainer, cards::kClashBoot, 1.1f));
  Animate(baseView->PlayPlayerChipsAnimation(baseView->m_PlayerContainer, cards::kClashBoot, 0.9f));
  baseView->HideWinScreen();
}

ClashConstant::Rounds ClashWarScreen::RoundsOf(const ClashConstant::Results& results) const {
  const int ownId = Needed(player, "local player").id;
  ClashConstant::Rounds rounds;
  for (const auto& [round, result] : results) {
    // The details are keyed by local id, so a round that lacks either player throws.
    const ClashConstant::ClashDetail& mine = DetailOf(result, localId);
    const ClashConstant::ClashDetail& theirs = DetailOf(result, remoteId);
    const int winningSide = result.iWinner == ownId ? 1 : 0;
    // With an own id of 7, a winner of 7 becomes side 1, a winner of 9 side 0, and any negative
    // winner -1.
    rounds[round] = {result.iWinner < 0 ? -1 : winningSide, mine.hands, mine.value, theirs.hands, theirs.value};
  }
  return rounds;
}

void ClashWarScreen::endMatch(const ClashConstant::Rounds& rounds) {
  spdlog::info("endMatch dicWinnerData Count : {}", rounds.size());
  // Both players are checked before the routine is created, and it takes its own copies, so a
  // player who leaves during the show does not change what it displays.
  Animate(baseView->ShowEndMatchScreen(rounds, boot, Needed(player, "local player"), Needed(oponent, "opponent")));
}

void ClashWarScreen::clearAllTimeouts() {
  baseView->playerTimerStop();
  baseView->oponentTimerStop();
}

// A handle stays in the list even after its routine has ended, until ClearMatch empties it.
void ClashWarScreen::Animate(Routine routine) { m_animations.push_back(StartRoutine(std::move(routine))); }

void ClashWarScreen::ClearMatch() {
  // The routines are stopped before the views are reset below, as one still running would go on to
  // change what had just been cleared.
  for (const RoutineHandle& animation : std::exchange(m_animations, {})) animation.Stop();
  playerCards.clear();
  oponentCards.clear();
  baseView->ReSetAllVariables();
}

}  // namespace skarnel::clash
