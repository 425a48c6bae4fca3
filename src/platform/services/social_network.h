#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace skarnel::platform {

struct GraphAnswer {
  std::string error;  // empty on success
  std::string raw;
  nlohmann::ordered_json members = nlohmann::ordered_json::object();
};

struct SharedLink {
  std::string url;
  std::string title;
  std::string description;
  std::string pictureUrl;  // may be empty
};

// The social network's client library. Every answer comes on a later frame.
class SocialNetwork {
 public:
  using Completion = std::function<void(const std::string& error)>;  // the error is empty on success

  virtual ~SocialNetwork() = default;

  virtual bool IsInitialized() const = 0;
  // `onReady` may be empty. `onGameShown` hears when one of the library's dialogs covers or uncovers the game.
  virtual void Initialize(std::function<void()> onReady, std::function<void(bool shown)> onGameShown) = 0;
  virtual void ActivateApp() = 0;

  virtual bool IsLoggedIn() const = 0;
  virtual std::string AccessToken() const = 0;
  virtual void LogIn(const std::vector<std::string>& readPermissions, Completion onAnswer) = 0;
  virtual void LogOut() = 0;

  virtual void Get(const std::string& query, std::function<void(const GraphAnswer&)> onAnswer) = 0;
  virtual void ShareLink(const SharedLink& link, Completion onAnswer) = 0;
};

}  // namespace skarnel::platform
