#include "backend/api/api_response.h"

#include <fmt/format.h>

namespace skarnel::api {

namespace Keys = Schema::APIResponse;

APIResponse::APIResponse(bool isError, const std::string& message)
    : BaseModel(Json{{Keys::Error, isError}, {Keys::Message, message}}) {}

bool APIResponse::IsError() const { return GetRaw()->contains(Keys::Error) && (*this)[Keys::Error] != Json(false); }

std::string APIResponse::ToString() const {
  return fmt::format("[APIResponse: IsError={0}, Message={1}, Result={2}, IsResultValid={3}]", TextForm(IsError()),
                     Message().value_or(""), TextForm(*Result()), TextForm(IsResultValid()));
}

}  // namespace skarnel::api
