#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/services/social_network.h"

namespace skarnel::platform {

// Logs in with the access token of the settings, once the graph host of the settings has accepted it.
class GraphSocialNetwork final : public SocialNetwork {
 public:
  bool IsInitialized() const override { return m_initialized; }
  void Initialize(std::function<void()> onReady, std::function<void(bool shown)> onGameShown) override;
  void ActivateApp() override {}

  bool IsLoggedIn() const override { return !m_token.empty(); }
  std::string AccessToken() const override { return m_token; }
  void LogIn(const std::vector<std::string>& readPermissions, Completion onAnswer) override;
  void LogOut() override;

  void Get(const std::string& query, std::function<void(const GraphAnswer&)> onAnswer) override;
  void ShareLink(const SharedLink& link, Completion onAnswer) override;

 private:
  bool m_initialized = false;
  std::string m_token;
  int m_logOutCount = 0;  // an answer to something asked before the last log-out must not undo it
};

}  // namespace skarnel::platform
