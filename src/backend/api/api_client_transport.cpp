#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "backend/api/api_client.h"
#include "engine/shared_state.h"
#include "foundation/util/util.h"
#include "foundation/util/util_web.h"
#include "platform/deployment_settings.h"

namespace skarnel::api {
namespace {

using Text = ApiClient::Text;

struct TransportState {
  int notReachableCount = 0;
};

const platform::DeploymentSettings::Backend& BackendSettings() {
  return Shared<platform::DeploymentSettings>().backend;
}

// The signature covers these very bytes, lower-case digits included, so no library's escaping will do.
std::string PercentEscape(std::string_view text, std::string_view kept) {
  std::string escaped;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x80 && std::isalnum(byte)) || kept.find(c) != std::string_view::npos) {
      escaped += c;
    } else {
      escaped += fmt::format("%{:02x}", byte);
    }
  }
  return escaped;
}

std::string EscapePayload(std::string_view jsonText) {
  std::string escaped = PercentEscape(jsonText, "()*-._~ ");
  std::ranges::replace(escaped, ' ', '+');
  return escaped;
}

ApiClient::TextCallback ParsingFor(ApiClient::Callback callback) {
  return [callback = std::move(callback)](const Text& reply) {
    if (callback) callback(ApiClient::GetObjectFromResponse(reply));
  };
}

Text BodyOf(const platform::WebTransfer& transfer) {
  return transfer && !transfer->body.empty() ? Text(transfer->body) : std::nullopt;
}

Text TakePostReply(const std::string& address, const platform::WebTransfer& transfer) {
  const bool succeeded = transfer->error.empty();
  int& count = Shared<TransportState>().notReachableCount;
  count = succeeded ? 0 : count + 1;
  Util::SetIsInternetReachable(succeeded);
  if (!succeeded) Util::Log("[ZarvoAPI] ERROR (" + address + ") " + transfer->error);
  Util::Log("[ZarvoAPI] POST [" + address + "] Response - ");
  return succeeded ? BodyOf(transfer) : std::nullopt;
}

Routine AnswerWithNothing(ApiClient::TextCallback callback) {
  if (callback) callback(std::nullopt);
  co_return;
}

}  // namespace

std::string ApiClient::BASE_URL() { return BackendSettings().baseUrl; }
std::string ApiClient::SECRET() { return BackendSettings().signingSecret; }
int ApiClient::SERVER_NOT_REACHABLE_COUNT() { return Shared<TransportState>().notReachableCount; }

bool ApiClient::CheckSettings() {
  if (!BASE_URL().empty() && !SECRET().empty()) return true;
  spdlog::error("[ZarvoAPI] Nothing was sent: the settings lack backend.baseUrl or backend.signingSecret");
  return false;
}

Job ApiClient::StatusVersion(Callback callback) {
  if (!CheckSettings()) return Job::Create(AnswerWithNothing(ParsingFor(std::move(callback))));
  return SendGETRequest(fmt::format("{0}?dt={1}&appid={2}&pub={3}", EndPoints::StatusVersion(), kDeviceType,
                                    BackendSettings().applicationCode, BackendSettings().publisherCode),
                        std::move(callback));
}

Routine ApiClient::SendPOSTRequest(std::string address, const Json& payload, Callback callback) {
  return SendPOSTRequest(std::move(address), GetPayloadFromDictionary(payload), ParsingFor(std::move(callback)));
}

Routine ApiClient::SendPOSTRequest(std::string address, std::string jsonText, TextCallback callback) {
  if (!CheckSettings()) {
    Job::Create(AnswerWithNothing(std::move(callback)));
    co_return;
  }
  Util::Log("[ZarvoAPI] POST Request - " + address);
  const std::string payload = EscapePayload(jsonText);
  const std::string body = fmt::format(R"({{ "key":"{}", "payload":"{}" }})", GetHashForPayload(payload), payload);
  const Util::WebCallback onDone = [address, callback](const platform::WebTransfer& transfer) {
    const Text reply = TakePostReply(address, transfer);
    if (callback) callback(reply);
  };
  Job::Create(Util::ExecutePostCommand(address, body, onDone));
}

Job ApiClient::SendGETRequest(std::string address, Callback callback) {
  return SendGETRequest(std::move(address), ParsingFor(std::move(callback)));
}

Job ApiClient::SendGETRequest(std::string address, TextCallback callback) {
  Util::Log("[ZarvoAPI] GET Request - " + address);
  const Util::WebCallback onDone = [address, callback = std::move(callback)](const platform::WebTransfer& transfer) {
    Util::Log("[ZarvoAPI] GET Response - " + address);
    if (callback) callback(BodyOf(transfer));
  };
  return Job::Create(Util::ExecuteGetCommand(std::move(address), onDone));
}

Routine ApiClient::SendGETRequestCustomUrl(std::string address, TextCallback callback) {
  SendGETRequest(PercentEscape(address, "-._~:/?#[]@!$&'()*+,;="), std::move(callback));
  co_return;
}

std::string ApiClient::GetHashForPayload(const std::string& escapedPayload) {
  return Util::SHA1Encode(escapedPayload + "&" + SECRET());
}

APIResponse ApiClient::GetObjectFromResponse(const Text& text) {
  const JsonRef envelope = ParseJsonObject(text.value_or(""));
  return envelope ? APIResponse(envelope) : APIResponse(true, "Error in deserializing JSON");
}

}  // namespace skarnel::api
