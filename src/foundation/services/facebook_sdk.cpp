/*
 * Runs the player's login, profile, friend list and share dialog on top of the platform's
 * SocialNetwork, and mirrors the id, token and counters in LocalStorage. The first Instance call
 * starts the network; login results meet in OnLogin, which on success saves the token and requests
 * the profile before reporting. Each kind of request has a single callback slot, so a newer
 * request replaces the callback of one still pending. Answers arrive later through lambdas that
 * capture this, so the shared instance must outlive them.
 */
#include "foundation/services/facebook_sdk.h"

#include <spdlog/spdlog.h>

#include <utility>

#include "engine/scene/clock.h"
#include "engine/shared_state.h"
#include "foundation/broker/message_broker.h"
#include "foundation/broker/messages.h"
#include "foundation/config/game_config.h"
#include "foundation/config/schema.h"
#include "foundation/services/etcetera.h"
#include "foundation/storage/local_storage.h"
#include "foundation/storage/local_storage_keys.h"
#include "platform/deployment_settings.h"
#include "platform/services/social_network.h"

namespace skarnel {
namespace {

namespace Keys = LocalStorageKeys;
namespace Profile = Schema::FacebookProfile;
using Friends = std::optional<std::vector<FacebookFriend>>;
using platform::GraphAnswer;

// Counts the first request too. The waits are 2, 4 and 6 seconds, and a fourth failure ends the
// attempts.
constexpr int kFriendsAttempts = 4;
constexpr double kFriendsRetrySeconds = 2;  // times the number of attempts so far

platform::SocialNetwork& Network() { return Shared<platform::SocialNetwork>(); }
LocalStorage& Store() { return LocalStorage::Instance(); }

// Takes a copy, because a stored callback may ask again and so replace itself.
template <class Callback, class Result>
void Notify(Callback callback, const Result& result) {
  if (callback) callback(result);
}

// No list means that the reply lacks the field or cannot be read, including when a single friend
// is malformed. An empty list is a valid answer with no friends in it.
Friends ReadFriends(const std::string& reply) {
  try {
    const Json document = ParseJsonObject(reply);
    // Needed before the lookup below, because reading a missing key of a const JSON object is
    // undefined.
    if (!document.contains(Profile::FriendsList)) return std::nullopt;
    return FacebookFriend::GetFriendsFromJson(document[Profile::FriendsList].get_ref<const Json::array_t&>());
  } catch (const std::exception& error) {
    spdlog::error("[FacebookSDK] The list of friends cannot be read - {}", error.what());
    return std::nullopt;
  }
}

}  // namespace

FacebookSDK& FacebookSDK::Instance() {
  FacebookSDK& instance = Shared<FacebookSDK>();
  // The flag is set before StartUp runs, so a call to Instance from within the start returns the
  // object instead of starting it again.
  if (!std::exchange(instance.m_hasStartedUp, true)) instance.StartUp();
  return instance;
}

void FacebookSDK::StartUp() {
  // The stored id is the mark of an earlier login. Logout deletes it, so a player who logged out
  // is not logged in again at the next start.
  const bool wasLoggedIn = Store().HasKey(Keys::FACEBOOK_USER_ID);
  SetUp(wasLoggedIn);
  // While the network is not logged in, AccessToken returns the stored token and the comparison
  // changes nothing. It matters when the network already holds a live token.
  if (wasLoggedIn) CheckAndUpdateAuthToken(AccessToken());
}

void FacebookSDK::SetUp(bool login) {
  // A network that is already initialized gets the login attempt at once, whatever `login` says.
  // Otherwise the attempt has to wait until initialization calls onReady, which stays empty when
  // no login is wanted.
  if (Network().IsInitialized()) {
    Network().ActivateApp();
    TryFBLogin();
    return;
  }
  std::function<void()> onReady;
  if (login) onReady = [this] { TryFBLogin(); };
  Network().Initialize(onReady, [](bool isGameShown) { spdlog::debug("[FacebookSDK] Game shown: {}", isGameShown); });
}

void FacebookSDK::TryFBLogin() {
  // An existing session takes the same path as a fresh login, so the token is saved and the
  // profile requested again.
  if (IsLoggedIn()) return OnLogin("");
  Network().LogIn(FACEBOOK_PERMISSIONS(), [this](const std::string& error) { OnLogin(error); });
}

bool FacebookSDK::IsLoggedIn() const { return Network().IsLoggedIn(); }

void FacebookSDK::Login(ResultCallback authCallback, ProfileCallback profileReceived) {
  Login(FACEBOOK_PERMISSIONS(), std::move(authCallback), std::move(profileReceived));
}

void FacebookSDK::Login(const std::vector<std::string>& scope, ResultCallback authCallback,
                        ProfileCallback profileReceived) {
  // Set before the network can show its own window, and cleared by OnLogin on success and failure
  // alike.
  Etcetera::SetIsShowingNativePopup(true);
  m_userAuthCallback = std::move(authCallback);
  m_userProfileReceived = std::move(profileReceived);
  Network().LogIn(scope, [this](const std::string& error) { OnLogin(error); });
}

void FacebookSDK::OnLogin(const std::string& error) {
  Etcetera::SetIsShowingNativePopup(false);
  // The network's login state decides, not the error text, which is used only for the log.
  if (IsLoggedIn()) {
    AuthSuccess();
  } else {
    AuthFailure(error);
  }
}

void FacebookSDK::AuthSuccess() {
  // Saved before the profile request, so the token is kept even if that request fails.
  Store().SetString(Keys::FACEBOOK_ACCESS_TOKEN, Network().AccessToken());
  LoadUserProfile([this](const std::optional<Json>&) {
    // Runs after FetchProfileCallback has stored the profile, so both the callback and the
    // message's listeners can read it. The callback hears first.
    Notify(m_userAuthCallback, true);
    MessageBroker::Publish(Messages::AppFacebookConnected);
  });
}

void FacebookSDK::AuthFailure(const std::string& error) {
  if (!error.empty()) spdlog::error("[FacebookSDK] Login failed - {}", error);
  // The count is stored and so grows across restarts. A failure without an error text is counted
  // although it is not logged.
  Store().SetInt(Keys::FACEBOOK_FAILED_COUNT, FacebookFailureCount() + 1);
  Notify(m_userAuthCallback, false);
}

void FacebookSDK::Logout() {
  Store().DeleteKey(Keys::FACEBOOK_USER_ID);
  Store().DeleteKey(Keys::FACEBOOK_ACCESS_TOKEN);
  // UserId prefers the profile to the store, so deleting the stored id alone would leave the old
  // player visible.
  m_userProfile.reset();
  Network().LogOut();
}

void FacebookSDK::LoadUserProfile(ProfileCallback callback) {
  m_userProfileReceived = std::move(callback);
  // While logged out the callback is stored but no request is sent, so it hears nothing from this
  // call.
  if (!IsLoggedIn()) return;
  Network().Get("/me?fields=first_name,last_name,email,gender",
                [this](const GraphAnswer& answer) { FetchProfileCallback(answer); });
}

void FacebookSDK::FetchProfileCallback(const GraphAnswer& answer) {
  // Cleared first, so a failed request leaves no profile and the callback gets none. UserId then
  // falls back to the stored id.
  m_userProfile.reset();
  if (answer.error.empty()) {
    m_userProfile.emplace(answer.members);
    // Must follow the emplace, because UserId reads the id from the new profile. If the answer has
    // none, the stored id is written back unchanged.
    Store().SetString(Keys::FACEBOOK_USER_ID, UserId());
  }
  Notify(m_userProfileReceived, m_userProfile);
}

void FacebookSDK::CheckAndUpdateAuthToken(const std::string& authToken) {
  // Only replaces a token that is already stored. After a logout there is none, so a late token is
  // not saved.
  if (authToken.empty() || !Store().HasKey(Keys::FACEBOOK_ACCESS_TOKEN)) return;
  if (Store().GetStringOrDefault(Keys::FACEBOOK_ACCESS_TOKEN) != authToken) {
    Store().SetString(Keys::FACEBOOK_ACCESS_TOKEN, authToken);
  }
}

void FacebookSDK::ActivateApp() {
  if (Network().IsInitialized() && IsLoggedIn()) Network().ActivateApp();
}

std::optional<std::string> FacebookSDK::ProfileText(const char* key) const {
  if (!m_userProfile || !m_userProfile->contains(key)) return std::nullopt;
  return TextForm(m_userProfile->at(key));
}

std::string FacebookSDK::AppId() const { return GameConfig::FacebookAppId(); }

std::string FacebookSDK::AccessToken() const {
  // The live token wins while logged in; the stored one serves before the network is ready.
  return IsLoggedIn() ? Network().AccessToken() : Store().GetStringOrDefault(Keys::FACEBOOK_ACCESS_TOKEN);
}

std::string FacebookSDK::UserId() const {
  return ProfileText(Profile::Id).value_or(Store().GetStringOrDefault(Keys::FACEBOOK_USER_ID));
}

std::string FacebookSDK::Name() const { return ProfileText(Profile::Name).value_or(""); }
std::string FacebookSDK::FirstName() const { return ProfileText(Profile::FirstName).value_or(""); }

int FacebookSDK::FacebookFailureCount() const { return Store().GetIntOrDefault(Keys::FACEBOOK_FAILED_COUNT); }
int FacebookSDK::FBConnectShownLevel() const { return Store().GetIntOrDefault(Keys::FB_CONNECT_POPUP_SHOWN_LEVEL); }
int FacebookSDK::FBConnectShownCount() const { return Store().GetIntOrDefault(Keys::FB_CONNECT_POPUP_SHOWN_COUNT); }

void FacebookSDK::SetFBConnectShownLevel(int value) { Store().SetInt(Keys::FB_CONNECT_POPUP_SHOWN_LEVEL, value); }
void FacebookSDK::SetFBConnectShownCount(int value) { Store().SetInt(Keys::FB_CONNECT_POPUP_SHOWN_COUNT, value); }

void FacebookSDK::GetFriends(FriendsCallback callback) {
  if (!IsLoggedIn()) return;
  m_friendsFetched = std::move(callback);
  RequestFriends(1);
}

void FacebookSDK::RequestFriends(int attempt) {
  // Asks for one page of at most 100 friends, and no further page is requested.
  Network().Get("me/friends?fields=name,picture,id&limit=100",
                [this, attempt](const GraphAnswer& answer) { OnFriendsAnswer(answer, attempt); });
}

void FacebookSDK::OnFriendsAnswer(const GraphAnswer& answer, int attempt) {
  if (answer.error.empty()) {
    // An answer without an error ends the request even if its list cannot be read; that case
    // reports no list and is not retried.
    Notify(m_friendsFetched, ReadFriends(answer.raw));
  } else if (attempt < kFriendsAttempts) {
    spdlog::error("Problem getting friends, trying again...");
    // The wait grows with the attempt: after the second failure it is 2 * 2 = 4 seconds, and then
    // attempt 3 is sent.
    Shared<Clock>().After(kFriendsRetrySeconds * attempt, [this, attempt] { RequestFriends(attempt + 1); });
  } else {
    spdlog::error("[FacebookSDK] Gave up getting friends - {}", answer.error);
    Notify(m_friendsFetched, Friends());
  }
}

void FacebookSDK::GetFriendsToInvite(FriendsCallback callback) {
  // Takes the friends by value because the filter removes entries, and the caller's list is const.
  // A failed request passes through as no list.
  GetFriends([callback = std::move(callback)](Friends friends) {
    if (friends) std::erase_if(*friends, [](const FacebookFriend& person) { return person.IsApplicationInstalled; });
    Notify(callback, friends);
  });
}

void FacebookSDK::ShowShareDialog(const std::string& name, const std::string& link, const std::string& pictureURL,
                                  const std::string& description, ResultCallback callback) {
  m_showRequestDialogCallback = std::move(callback);
  // The share counts as successful when the network reports an empty error.
  Network().ShareLink({.url = link, .title = name, .description = description, .pictureUrl = pictureURL},
                      [this](const std::string& error) { Notify(m_showRequestDialogCallback, error.empty()); });
}

void FacebookSDK::ShowShareDialog(ResultCallback callback) {
  const auto& share = Shared<platform::DeploymentSettings>().share;
  ShowShareDialog(share.title, Etcetera::ShareURL(), Etcetera::AppImageURL(), share.description, std::move(callback));
}

}  // namespace skarnel
