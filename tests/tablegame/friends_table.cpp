/*
 * Sets up a table where four scripted friends replace the bots, and keeps the friends playing
 * while a test waits. One friend is the listener: the events he receives give the last table heard
 * and a flag that tells whether a turn is open. The table's waits refresh both, test their
 * condition and then let the friend whose turn it is follow his habit. Friends are held by display
 * seat, and null marks a seat without one.
 */
#include "tablegame/friends_table.h"

#include "app/embedded_server.h"
#include "foundation/connection/connector.h"
#include "foundation/profile/player_profile.h"
#include "server/accounts/accounts.h"
#include "widgets/scene_names.h"

namespace skarnel::test {

using tablegame::kSeats;

FriendsTable::FriendsTable(const Setup& setup)
    : player({.openScene = scenes::kTableGame}), m_serverSeat(setup.serverSeat) {
  const std::string token = server::NewToken();
  Server().StoredAccounts().Create({.name = setup.name, .named = true, .chips = setup.chips}, token);
  PlayerProfile::SetToken(token);
  PlayerProfile::SetPlayerName(setup.name);
  PlayerProfile::SetIsProfileInit(true);

  // The friends leave one seat free, so the player can land nowhere but at the wanted one.
  GatherFriends();
  player.WaitForScene(scenes::kTableGame);
  player.WaitFor(At(0, setup.name));
}

server::Server& FriendsTable::Server() { return player.Drive().App().BuiltInServer()->Core(); }

TestClient& FriendsTable::SitDown(const std::string& name) {
  const std::string token = server::NewToken();
  const int number = static_cast<int>(m_clients.size());
  Server().StoredAccounts().Create({.name = name, .avatar = 2 + number}, token);
  // A std::list keeps its elements in place as it grows, which the raw pointers in m_seats and
  // m_listener depend on.
  TestClient& client = m_clients.emplace_back(Server());
  client.Login(token);
  EXPECT_TRUE(client.Sit("Ostrevin150", 100 + number));
  return client;
}

// A bot gives up its seat only between hands, so the friends come one by one. The fifth holds the player's seat.
void FriendsTable::GatherFriends() {
  const std::array names = {"Arjun", "Meera", "Kabir", "Tara", "Wilhelmina Wolfe"};
  for (const char* name : names) {
    while (m_listener != nullptr && Heard().countPlayers() == kSeats) Server().Advance(0.5);
    TestClient& client = SitDown(name);
    if (m_listener == nullptr) m_listener = &client;
    // The reverse of ServerSeat: with the player at server seat 3, server seat 1 becomes display
    // seat (1 - 3 + 5) % 5 = 3.
    m_seats.at((Heard().getMyPosition(client.lid) - m_serverSeat + kSeats) % kSeats) = &client;
  }
  Leave(0);
}

// The newcomer is filed under the given seat without a look at where the server put him, so
// ServerSeat is sure to fit him only if no other seat was free.
void FriendsTable::Arrive(int seat, const std::string& name) { m_seats.at(seat) = &SitDown(name); }

void FriendsTable::Leave(int seat) {
  TestClient* const leaver = std::exchange(m_seats.at(seat), nullptr);
  const auto stayer = std::ranges::find_if(m_seats, [](const TestClient* client) { return client != nullptr; });
  // Before the listener goes, his unread events are taken in and another friend takes over. What
  // the successor has already heard is skipped, so that old events are not applied again. With
  // nobody left, the leaver stays the listener.
  if (leaver == m_listener && stayer != m_seats.end()) {
    Listen();
    m_listener = *stayer;
    m_listener->Pump();
    m_actionsRead = m_listener->actions.size();
  }
  leaver->Leave();
}

void FriendsTable::Listen() {
  m_listener->Pump();
  for (; m_actionsRead < m_listener->actions.size(); ++m_actionsRead) {
    const protocol::Object& params = m_listener->actions[m_actionsRead];
    if (!params.Has("table")) continue;
    m_heardObject = params.GetObject("table");
    m_heard = tablegame::Table::parseServerObject(m_heardObject);
    const int action = params.GetInt("action");
    if (action == Wire::ON_PLAY_TURN) m_isTurnOpen = true;
    if (action == Wire::ON_END_TURN || action == Wire::ON_END_GAME) m_isTurnOpen = false;
  }
}

// The reference is to a member that a later Listen overwrites, so copy what has to last.
const tablegame::Table& FriendsTable::Heard() {
  Listen();
  return m_heard;
}

protocol::Object FriendsTable::HeardObject() {
  Listen();
  return m_heardObject;
}

int FriendsTable::StoredChips() { return Server().StoredAccounts().Find(PlayerProfile::token())->chips; }

void FriendsTable::Call(int seat) { EXPECT_TRUE(Friend(seat).Command(Wire::BET, {{"bet", Heard().bet}})); }

void FriendsTable::Pack(int seat) { EXPECT_TRUE(Friend(seat).Command(Wire::PACK)); }

void FriendsTable::LetFriendsPlay() {
  Listen();
  if (!m_isTurnOpen || !habit) return;
  // Starting at 1 leaves the player's own turns to the test.
  for (int seat = 1; seat < kSeats; ++seat) {
    if (m_seats[seat] != nullptr && ServerSeat(seat) == m_heard.playerTurn) return habit(seat);
  }
}

void FriendsTable::WaitUntil(const std::string& description, const std::function<bool()>& condition, double seconds) {
  const auto step = [&] {
    Listen();
    // The condition comes before the friends' moves, so when a wait for a friend's turn ends, he
    // has not yet played it.
    if (condition()) return true;
    LetFriendsPlay();
    return false;
  };
  player.WaitUntil(description, step, seconds);
}

void FriendsTable::Wait(double seconds) {
  // Counts looks rather than time, reckoning with ten a second: 2 seconds give 20.
  int glances = static_cast<int>(seconds * 10);
  WaitUntil(
      "time to pass", [&] { return glances-- <= 0; }, seconds + 1);
}

void FriendsTable::WaitFor(const std::string& what) {
  WaitUntil(what, [&] { return player.Sees(what); });
}

void FriendsTable::ReachDeal() {
  // Packing brings a hand that the player is not in to a quick end. Calling afterwards keeps the
  // friends in without raising the stake.
  habit = [this](int seat) { Pack(seat); };
  WaitUntil("the deal", [this] { return m_heard.isDealing && m_heard.CountDealtPlayers() == m_heard.countPlayers(); });
  player.WaitFor("Dealing cards...");
  habit = [this](int seat) { Call(seat); };
}

void FriendsTable::ReachTurnOf(int seat) {
  WaitUntil("a turn", [&] { return m_isTurnOpen && m_heard.playerTurn == ServerSeat(seat); });
}

void FriendsTable::ReachOwnTurn() {
  ReachTurnOf(0);
  player.Wait(0.4);
}

void FriendsTable::EveryoneSees() {
  for (TestClient* client : m_seats) {
    if (client != nullptr) client->Command(Wire::SEE);
  }
  player.Tap(At(0, "seeActionBg"));
  player.WaitFor(At(0, "lbl_HandRank"));
}

void FriendsTable::Inject(const protocol::Object& params, const std::string& room) {
  Connector::Instance()->DispatchEvent(Constant::LOCAL_EVENTS::ON_ROOM_EXTENSION_RESPONSE,
                                       {.room = room, .cmd = "701", .params = params});
}

}  // namespace skarnel::test
