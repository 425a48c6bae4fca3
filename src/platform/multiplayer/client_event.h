#pragma once

#include <optional>
#include <string>

#include "protocol/object.h"

namespace skarnel::platform {

struct User {
  int id = 0;
  bool isItMe = false;
};

// Something that happened to the multiplayer client. Each type fills the fields named beside it.
struct ClientEvent {
  enum class Type {
    Connection,         // success, errorMessage
    CryptoInit,         // success, errorMessage
    ConnectionLost,     // errorMessage
    Login,              // user
    LoginError,         // errorMessage
    Logout,             //
    RoomJoin,           // room
    RoomJoinError,      // errorCode, errorMessage
    UserExitRoom,       // room, user
    ExtensionResponse,  // cmd, params, room
    PublicMessage,      // message, sender, data
    PrivateMessage,     // message, sender, data
  };

  Type type = Type::ExtensionResponse;
  bool success = false;
  int errorCode = 0;
  std::string errorMessage;
  std::optional<User> user;
  std::optional<std::string> room;
  std::string cmd;
  protocol::Object params;
  std::string message;
  User sender;
  protocol::Object data;
};

}  // namespace skarnel::platform
