#pragma once

#include <string>
#include <vector>

#include "cards/card.h"

namespace skarnel {

namespace protocol {
class Object;
}

// The local player. Every value lives in the local store, unless said otherwise.
class PlayerProfile {
 public:
  struct IN_GAME_COMMANDS {
    enum SEND { UPDATE_PROFILE = 1600 };
  };

  // Who the player is.
  static std::string PlayerId();
  static void SetPlayerId(const std::string& value);
  static std::string token();
  static void SetToken(const std::string& value);
  static std::string PlayerName();
  static void SetPlayerName(const std::string& value);
  // -1 stands for the social-network picture.
  static int AvatarIndex();
  static void SetAvatarIndex(int value);
  static bool isGuest();
  static void SetIsGuest(bool value);
  static int level();
  static void SetLevel(int value);
  static int lastLogin();
  static void SetLastLogin(int value);
  static bool isProfileInit();
  static void SetIsProfileInit(bool value);
  static bool isShowedWelcomeTutorial();
  static void SetIsShowedWelcomeTutorial(bool value);
  static bool StartSessionConflictCheck();
  static void SetStartSessionConflictCheck(bool value);

  // Balances: chips and diamonds.
  static int CurrentChips();
  static void SetCurrentChips(int value);
  static int CurrentGolds();
  static void SetCurrentGolds(int value);

  // The game in progress.
  static float cumulativeScore();
  static void SetCumulativeScore(float value);
  static int roundCount();
  static void SetRoundCount(int value);
  static int currentPosition();
  static void SetCurrentPosition(int value);

  // Statistics.
  static int gameCounts();
  static void SetGameCounts(int value);
  static float highestScore();
  static void SetHighestScore(float value);
  static int totalHands();
  static void SetTotalHands(int value);
  static int totalHandsWin();
  static void SetTotalHandsWin(int value);
  static int totalGames();
  static void SetTotalGames(int value);
  static int totalGamesWin();
  static void SetTotalGamesWin(int value);
  static int bestHand();
  static void SetBestHand(int value);
  static int highestCard();
  static void SetHighestCard(int value);
  static int highestChips();
  static void SetHighestChips(int value);
  static int bestWin();
  static void SetBestWin(int value);

  static std::string Username() { return PlayerName(); }
  static std::string FullName() { return PlayerName(); }
  static void SetFullName(const std::string& value) { SetPlayerName(value); }
  // The sprite of the player's avatar.
  static std::string AvatarName();
  // 0 to 9, drawn once per installation.
  static int GroupId();
  static std::string FacebookId();

  // How the next card game is played, and the tutorial's four hands. Not stored.
  static bool isLiveMode();
  static void SetIsLiveMode(bool value);
  static bool isTutorialMode();
  static void SetIsTutorialMode(bool value);
  static std::vector<cards::Card>& listOfCardP0();
  static std::vector<cards::Card>& listOfCardP1();
  static std::vector<cards::Card>& listOfCardP2();
  static std::vector<cards::Card>& listOfCardP3();

  // Takes over the "profile" object of a sign-in or a profile update.
  static void parseServerObject(const protocol::Object& source);

  // These tell the server; the caller changes the local values. A purchase value is the change, not the new balance.
  static void updateRemoteAvatar();
  static void updateRemoteName();
  static void updateRemoteChips();
  static void updateRemotePot(int iPurchaseValue);
  static void updateRemoteGold(int iPurchaseValue);
  static void reloadMetaData();

  // The backend asks for these, and this game does not count them.
  static int PlayerLevel() { return 1; }
  static int HandsWon() { return kFixedStatistic; }
  static std::string AvatarURL() { return "Default"; }
  static int RacesTotal() { return kFixedStatistic; }
  static void SetRacesTotal(int) {}
  static int RacesWon() { return kFixedStatistic; }
  static void SetRacesWon(int) {}
  static int HitsTotal() { return kFixedStatistic; }
  static void SetHitsTotal(int) {}
  static int DeathsTotal() { return kFixedStatistic; }
  static void SetDeathsTotal(int) {}
  static int Trophies() { return kFixedStatistic; }
  static void SetTrophies(int) {}
  static int XP() { return kFixedStatistic; }
  static void SetXP(int) {}

 private:
  static constexpr int kFixedStatistic = 10;
};

}  // namespace skarnel
