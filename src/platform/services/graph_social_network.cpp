#include "platform/services/graph_social_network.h"

#include <fmt/format.h>

#include <utility>

#include "engine/shared_state.h"
#include "platform/deployment_settings.h"
#include "platform/services/answer_queue.h"
#include "platform/services/dialogs.h"
#include "platform/web/url.h"
#include "platform/web/web_client.h"

namespace skarnel::platform {
namespace {

using GraphHandler = std::function<void(const GraphAnswer&)>;

constexpr int kMaxReplyDepth = 32;
constexpr const char* kLoggedOut = "The player is logged out.";

GraphAnswer Read(const WebResponse& response) {
  using Json = nlohmann::ordered_json;
  GraphAnswer answer{.error = response.error, .raw = response.body};
  if (!answer.error.empty()) return answer;
  // Copying a JSON value recurses, so endless nesting would overflow the stack.
  const auto withinDepth = [](int depth, Json::parse_event_t, Json&) { return depth <= kMaxReplyDepth; };
  Json members = Json::parse(response.body, withinDepth, /*allow_exceptions=*/false);
  if (!members.is_object()) {
    answer.error = "The reply is not a JSON object.";
  } else if (members.contains("error")) {
    answer.error = "The social network refused the request.";
  } else {
    answer.members = std::move(members);
  }
  return answer;
}

void Request(const std::string& query, const std::string& token, GraphHandler onAnswer) {
  const std::string url = fmt::format("{}{}{}{}access_token={}", Shared<DeploymentSettings>().social.graphUrl,
                                      query.starts_with('/') ? "" : "/", query,
                                      query.find('?') == std::string::npos ? '?' : '&', EscapeUrl(token));
  const WebTransfer transfer = Shared<WebClient>().Send({.url = url});
  Shared<AnswerQueue>().PostAfter(transfer, [transfer, onAnswer = std::move(onAnswer)] { onAnswer(Read(*transfer)); });
}

void AnswerLater(SocialNetwork::Completion onAnswer, std::string error) {
  Shared<AnswerQueue>().Post([onAnswer = std::move(onAnswer), error = std::move(error)] { onAnswer(error); });
}

}  // namespace

void GraphSocialNetwork::Initialize(std::function<void()> onReady, std::function<void(bool)>) {
  m_initialized = true;
  if (onReady) Shared<AnswerQueue>().Post(std::move(onReady));
}

// The token carries the permissions that it was issued with; there is no dialog in which to ask for others.
void GraphSocialNetwork::LogIn(const std::vector<std::string>&, Completion onAnswer) {
  const DeploymentSettings::Social& settings = Shared<DeploymentSettings>().social;
  if (settings.graphUrl.empty() || settings.accessToken.empty()) {
    AnswerLater(std::move(onAnswer), "The settings name no social.graphUrl and social.accessToken.");
    return;
  }
  Request("/me", settings.accessToken,
          [this, token = settings.accessToken, asked = m_logOutCount, onAnswer](const GraphAnswer& answer) {
            if (asked != m_logOutCount) return onAnswer(kLoggedOut);
            m_token = answer.error.empty() ? token : "";
            onAnswer(answer.error);
          });
}

void GraphSocialNetwork::LogOut() {
  m_token.clear();
  ++m_logOutCount;
}

void GraphSocialNetwork::Get(const std::string& query, GraphHandler onAnswer) {
  if (!IsLoggedIn()) {
    Shared<AnswerQueue>().Post([onAnswer] { onAnswer({.error = kLoggedOut}); });
    return;
  }
  Request(query, m_token, [this, asked = m_logOutCount, onAnswer](const GraphAnswer& answer) {
    onAnswer(asked == m_logOutCount ? answer : GraphAnswer{.error = kLoggedOut});
  });
}

void GraphSocialNetwork::ShareLink(const SharedLink& link, Completion onAnswer) {
  if (link.url.empty()) return AnswerLater(std::move(onAnswer), "There is no link to share.");
  std::string text;
  for (const std::string& line : {link.title, link.description}) {
    if (!line.empty()) text += line + '\n';
  }
  const bool shared = Shared<Dialogs>().ShareText(text + link.url);
  AnswerLater(std::move(onAnswer), shared ? "" : "The link could not be shared.");
}

}  // namespace skarnel::platform
