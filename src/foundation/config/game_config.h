#pragma once

#include <string>

namespace skarnel::GameConfig {

inline constexpr char BundleVersion[] = "1.0";
inline constexpr int BundleVersionCode = 1005;
inline constexpr float MIGRATION_VERSION = 1.0f;
inline constexpr char Platform[] = "ANDROID";
inline constexpr char ZarvoAPIApplicationVersion[] = "1";

// The sprite and the catalogue id of the avatar that stands for the social-network picture.
inline constexpr char FACEBOOK_AVATAR_NAME[] = "UserIcon_-1";
inline constexpr char FACEBOOK_ID[] = "IGC-000";

// These come from the deployment's settings, and are empty when it names none.
std::string BundleIdentifier();
std::string AppId();  // The multiplayer server's application key.
std::string ZarvoAPIApplicationId();
std::string FacebookAppId();
std::string FB_AVATAR_URL_FORMAT();  // {0} is the user's id.
std::string GCMSenderId();
std::string PushAppId();
std::string PushSenderId();  // The push service's own copy of GCMSenderId.
std::string PrimaryAnalyticsKey();
std::string WebAnalyticsTrackingCode();  // Nothing reads it.

inline constexpr char kSecondaryAnalyticsKey[] = "";

}  // namespace skarnel::GameConfig
