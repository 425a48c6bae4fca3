#pragma once

#include <optional>
#include <string>
#include <vector>

namespace skarnel {

struct ChatHistoryMessage {
  std::string name;
  std::string message;
  int avatar = 0;
};

// The player's preferences, and the few values that screens pass to each other.
class Settings {
 public:
  // Switches, stored; on at first.
  static bool IsSoundFxOn();
  static void SetIsSoundFxOn(bool value);
  static bool IsMusicOn();
  static void SetIsMusicOn(bool value);
  static bool IsVibrationOn();
  static void SetIsVibrationOn(bool value);

  // The betting table last played, stored.
  static std::string strGameMode();
  static void SetStrGameMode(const std::string& value);
  static int iTableBootValue();
  static void SetITableBootValue(int value);
  static int iTableBlindLimit();
  static void SetITableBlindLimit(int value);
  static int iTableChallLimit();
  static void SetITableChallLimit(int value);
  static int iTablePotLimit();
  static void SetITablePotLimit(int value);

  // These last until the application ends.
  static int ChipBaseDeapth();
  static void SetChipBaseDeapth(int value);
  static int iClashPlayerCardDepth();
  static void SetIClashPlayerCardDepth(int value);
  static bool IsComingFromHome();
  static void SetIsComingFromHome(bool value);
  static bool IsShowStartUpAppAd();
  static void SetIsShowStartUpAppAd(bool value);
  static std::optional<std::string>& ReasonString();  // Nothing reads it.
  static int sessionStartTime();
  static void SetSessionStartTime(int value);
  static std::vector<ChatHistoryMessage>& arrChat();

  static std::string APP_VERSION();
  static std::string BUILD_VERSION();
};

}  // namespace skarnel
