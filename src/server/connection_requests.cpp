/*
 * Carries out the requests that passed the limits. Handle picks the operation; a login sets
 * m_user, which everything but ping and login needs. A client then joins a room, takes a seat with
 * the ready command and from there on talks to its table. SignOut undoes this from the inside out:
 * table, room, lobby entry, user.
 */
#include <fmt/format.h>
#include <openssl/crypto.h>
#include <spdlog/spdlog.h>

#include <utility>

#include "protocol/home_commands.h"
#include "protocol/wire.h"
#include "server/connection.h"
#include "server/refused.h"
#include "server/rooms/table.h"

namespace skarnel::server {
namespace {

namespace ev = protocol::ev;
namespace op = protocol::op;
using protocol::HomeCommands;

constexpr int kNoSuchRoom = 404;

// CRYPTO_memcmp takes the same time wherever the bytes differ, so timing does not tell how much of
// a guess was right. The sizes are compared first because it reads the same length from both.
bool SameSecret(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

void Connection::Handle(const protocol::Object& request) {
  const std::string operation = request.RequireText("op");
  if (operation == op::kPing) return m_outbox.Send({{"ev", ev::kPong}});
  if (operation == op::kLogin) return Login(request.GetObject("params"));

  Require(m_user != nullptr, "Log in first");
  // Accepted without a reply.
  if (operation == op::kSubscribe) return;
  if (operation == op::kJoin) return Join(request.RequireText("room"));
  if (operation == op::kLeave) return Leave();
  if (operation == op::kExtension) return Command(request);
  if (operation == op::kMessage) return OwnTable().Chat(*m_user, request.RequireText("text"), request.GetInt("to"));
  throw Refused("No such operation");
}

void Connection::Login(const protocol::Object& params) {
  // Login failures have their own event, so they are answered here and not left to Receive, which
  // would send a general error.
  const auto refuse = [this](const char* reason) {
    m_outbox.Send({{"ev", ev::kLoginError}, {"errorMessage", reason}});
  };
  if (m_user) return refuse("Already logged in");
  if (!m_options.appKey.empty() && !SameSecret(params.GetText("appId"), m_options.appKey)) {
    return refuse("Wrong application key");
  }
  const std::string token = params.GetText("utoken");
  try {
    SignIn(token);
  } catch (const Refused& refusal) {
    return refuse(refusal.what());
  } catch (const UnreadableAccount& unreadable) {
    return refuse(unreadable.what());
  } catch (const std::exception& error) {
    m_services.ReportFault("a login failed", error);
    return refuse("The accounts are not available");
  }

  m_outbox.Send({{"ev", ev::kLogin}, {"user", m_user->account.id}});
  m_user->SendProfile(HomeCommands::ON_PLAYER_SIGN_IN_SUCCESS);
  // An update before the name is chosen would undo the avatar that the naming screen preselects.
  if (m_user->account.named) m_user->SendProfile();
}

// m_user is set only after the account has been found or created and saved, so a login that fails
// there leaves this connection logged out and free to try again.
void Connection::SignIn(std::string token) {
  Accounts& accounts = m_services.accounts;
  std::optional<Account> account = accounts.Find(token);
  if (Connection* older = account ? m_lobby.ConnectionOf(account->id) : nullptr) {
    // The older connection loses its user but is not closed. It must sign out before the account
    // is read again, or the save below would write back the balance from before it left its table.
    older->SignOut();
    older->m_outbox.Send({{"ev", ev::kLogout}});
    account = accounts.Find(token);  // Leaving a hand may have cost a stake.
  }

  if (account) {
    account->lastLogin = m_services.WallTime();
    accounts.Save({*account});
  } else {
    // Only a token without an account counts against the quota; returning players do not use it
    // up.
    Require(m_services.guests.Take(m_address, m_services.scheduler.Now()),
            "Too many new accounts; try again in a minute");
    // The unknown token that the client sent is not adopted; the new one reaches it with the
    // profile.
    token = NewToken();
    // Gives Guest1000 to Guest9999. Names may repeat, as the id tells accounts apart.
    const std::string name = fmt::format("Guest{}", 1000 + m_services.chance.Index(9000));
    account = accounts.Create({.name = name, .lastLogin = m_services.WallTime()}, token);
  }

  m_user = std::make_shared<User>(User{.account = *account, .token = std::move(token), .outbox = &m_outbox});
  // The desk keeps a reference to the user, so it is made after the user and, in SignOut,
  // destroyed before it.
  m_profileDesk.emplace(m_services, *m_user);
  m_lobby.Enter(account->id, *this);
  m_wasLoggedIn = true;
  spdlog::debug("server: connection {} is user {}", m_id, account->id);
}

void Connection::SignOut() {
  // Also reached when a replaced connection closes later. Without this return, LeaveRoom would
  // follow a null user.
  if (!m_user) return;
  LeaveRoom();
  m_lobby.Leave(m_user->account.id);
  m_profileDesk.reset();
  m_user.reset();
}

void Connection::Join(const std::string& roomName) {
  Room* room = m_lobby.FindRoom(roomName);
  if (room == nullptr) {
    return m_outbox.Send({{"ev", ev::kRoomJoinError}, {"errorCode", kNoSuchRoom}, {"errorMessage", "No such room"}});
  }
  // Comes after the lookup, so asking for an unknown room does not cost the present seat. Joining
  // the same room again does give it up.
  LeaveRoom();
  m_room = room;
  m_outbox.Send({{"ev", ev::kRoomJoined}, {"room", room->Name()}});
}

void Connection::Leave() {
  if (m_room == nullptr) return;
  // Read first, since LeaveRoom clears m_room.
  const std::string_view roomName = m_room->Name();
  LeaveRoom();
  m_outbox.Send({{"ev", ev::kUserLeft}, {"room", roomName}, {"user", m_user->account.id}});
  m_user->SendProfile();
}

// Needs a signed-in user. The table is null for someone who joined a room but took no seat.
void Connection::LeaveRoom() {
  if (m_user->table != nullptr) m_user->table->Remove(*m_user);
  m_room = nullptr;
}

void Connection::Command(const protocol::Object& request) {
  Require(request.GetText("name") == protocol::kCommandExtension, "No such extension");
  const protocol::Object params = request.RequireObject("params");
  const int command = params.RequireInt(protocol::kCommandKey);
  const protocol::Object data = params.GetObject(protocol::kCommandDataKey);

  // Handled before the room check, because a profile can be changed outside any room.
  if (command == HomeCommands::UPDATE_PROFILE) {
    const int chipsBefore = m_user->Chips();
    m_profileDesk->Update(data);
    // The table hears only of a changed balance, such as a bonus taking 500 chips to 1500, and not
    // of a new name or avatar.
    if (m_user->table != nullptr && m_user->Chips() != chipsBefore) m_user->table->ChipsAdded(*m_user);
    return;
  }

  // A request that names no room is taken to mean the current one.
  Require(m_room != nullptr && request.GetText("room", m_room->Name()) == m_room->Name(), "Join the room first");
  // Seating comes before OwnTable, which refuses anyone who has no table yet.
  if (command == kReadyCommand) return m_room->Seat(m_user, data.RequireInt("lid"));
  OwnTable().Command(*m_user, command, data);
}

Table& Connection::OwnTable() const {
  Require(m_user->table != nullptr, "You are not at a table");
  return *m_user->table;
}

}  // namespace skarnel::server
