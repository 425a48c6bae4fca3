#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/json.h"
#include "foundation/services/facebook_friend.h"

namespace skarnel {

namespace platform {
struct GraphAnswer;
}

// The player's social-network login. The id and the token outlast a restart; the profile does not.
class FacebookSDK {
 public:
  using ResultCallback = std::function<void(bool succeeded)>;
  using ProfileCallback = std::function<void(const std::optional<Json>& profile)>;
  using FriendsCallback = std::function<void(const std::optional<std::vector<FacebookFriend>>& friends)>;

  // The first use sets the network up, and logs in again a player who was logged in before.
  static FacebookSDK& Instance();
  static std::vector<std::string> FACEBOOK_PERMISSIONS() { return {"public_profile,user_friends"}; }

  bool IsLoggedIn() const;
  // `authCallback` hears true once the profile request has been answered, whether or not that one succeeded.
  void Login(ResultCallback authCallback = {}, ProfileCallback profileReceived = {});
  void Login(const std::vector<std::string>& scope, ResultCallback authCallback, ProfileCallback profileReceived);
  void Logout();
  void LoadUserProfile(ProfileCallback callback = {});
  void CheckAndUpdateAuthToken(const std::string& authToken);
  void ActivateApp();
  void DeactivateApp() {}

  // Each is empty when unknown.
  std::string AppId() const;
  std::string AccessToken() const;
  std::string UserId() const;
  std::string Name() const;
  std::string FirstName() const;
  const std::optional<Json>& UserProfile() const { return m_userProfile; }

  int FacebookFailureCount() const;
  int FBConnectShownLevel() const;
  void SetFBConnectShownLevel(int value);
  int FBConnectShownCount() const;
  void SetFBConnectShownCount(int value);

  // Nothing happens while logged out. A request that keeps failing ends with no list.
  void GetFriends(FriendsCallback callback);
  void GetFriendsToInvite(FriendsCallback callback);
  void ShowInviteDialog(const ResultCallback& /*callback*/) {}
  void ShowShareDialog(const std::string& name, const std::string& link, const std::string& pictureURL,
                       const std::string& description, ResultCallback callback);
  void ShowShareDialog(ResultCallback callback);

 private:
  void StartUp();
  void SetUp(bool login);
  void TryFBLogin();
  void OnLogin(const std::string& error);
  void AuthSuccess();
  void AuthFailure(const std::string& error);
  void FetchProfileCallback(const platform::GraphAnswer& answer);
  void RequestFriends(int attempt);
  void OnFriendsAnswer(const platform::GraphAnswer& answer, int attempt);
  std::optional<std::string> ProfileText(const char* key) const;

  bool m_hasStartedUp = false;
  std::optional<Json> m_userProfile;
  ResultCallback m_userAuthCallback;
  ProfileCallback m_userProfileReceived;
  FriendsCallback m_friendsFetched;
  ResultCallback m_showRequestDialogCallback;
};

}  // namespace skarnel
