#pragma once

#include <optional>
#include <string>

#include "backend/api/schema.h"
#include "foundation/records/base_model.h"

namespace skarnel::api {

// The envelope of every reply.
class APIResponse : public BaseModel {
 public:
  using BaseModel::BaseModel;
  APIResponse(bool isError, const std::string& message);

  // Anything but false under "error" counts as an error.
  bool IsError() const;
  std::optional<std::string> Message() const { return GetString(Schema::APIResponse::Message); }
  JsonRef Result() const { return GetObject(Schema::APIResponse::Result); }
  bool IsResultValid() const { return static_cast<bool>(Result()); }

  // A result may hold the player's social-network token: never log this.
  std::string ToString() const;
};

}  // namespace skarnel::api
