#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace skarnel::platform {

struct PushNotification {
  enum class Display { kNotification, kInAppAlert, kNone };

  std::string body;
  Display displayType = Display::kNone;
  std::optional<nlohmann::ordered_json> additionalData;  // an object
};

// The service that delivers campaigns to tagged devices.
class PushService {
 public:
  struct Options {
    std::string appId;
    std::string senderId;
    std::function<void(const PushNotification&)> onOpened;
    std::function<void(const PushNotification&)> onReceived;
    PushNotification::Display displayWhileInFront = PushNotification::Display::kNotification;
  };
  using IdsHandler = std::function<void(const std::string& userId, const std::string& pushToken)>;

  virtual ~PushService() = default;

  virtual void Start(Options options) = 0;
  virtual void RequestIds(IdsHandler onAvailable) = 0;
  virtual void SendTag(const std::string& key, const std::string& value) = 0;
};

// The device's registration with the cloud-messaging service.
class PushRegistration {
 public:
  struct Handlers {
    std::function<void(const std::string& token)> onRegistered;
    std::function<void(const std::string& error)> onError;
    std::function<void(const nlohmann::ordered_json& data)> onMessage;
    std::function<void(const std::string& id)> onUnregistered;
  };

  virtual ~PushRegistration() = default;

  virtual void SetHandlers(Handlers handlers) = 0;
  virtual void Initialize() = 0;
  virtual void Register(const std::string& senderId) = 0;
  virtual void Unregister() = 0;
};

// A desktop gets no ids and no notifications.
class NoPushService final : public PushService {
 public:
  void Start(Options) override {}
  void RequestIds(IdsHandler) override {}
  void SendTag(const std::string&, const std::string&) override {}
};

// Every registration fails.
class NoPushRegistration final : public PushRegistration {
 public:
  void SetHandlers(Handlers handlers) override { m_handlers = std::move(handlers); }
  void Initialize() override {}
  void Register(const std::string& senderId) override;
  void Unregister() override {}

 private:
  Handlers m_handlers;
};

}  // namespace skarnel::platform
