#pragma once

#include <string>
#include <vector>

#include "backend/analytics/i_analytics_provider.h"

namespace skarnel {

// Turns the game's moments, as published on the broker, into analytics events. Screens and games never call it.
class AnalyticsManager {
 public:
  struct Event {
    std::string Name;
    std::vector<std::string> Parameters;  // Every log of the event carries these, as "NA" if need be.
    std::vector<std::string> Providers;
    std::string SubscribedMessage;
  };

  // An event's topic, in foundation/broker/messages.h, is "//" and its name.
  struct Events {
    static constexpr char ExitToHomeScreen[] = "ExitToHomeScreen";
    static constexpr char GameQuit[] = "GameQuit";
    static constexpr char Home_GameStart[] = "Home_GameStart";
    static constexpr char NewGameStart[] = "NewGameStart";
    static constexpr char Round1_BidComplete[] = "Round1_BidComplete";
    static constexpr char Round1_End[] = "Round1_End";
    static constexpr char Round1_Started[] = "Round1_Started";
    static constexpr char Round2_BidComplete[] = "Round2_BidComplete";
    static constexpr char Round2_End[] = "Round2_End";
    static constexpr char Round2_Started[] = "Round2_Started";
    static constexpr char Round3_BidComplete[] = "Round3_BidComplete";
    static constexpr char Round3_End[] = "Round3_End";
    static constexpr char Round3_Started[] = "Round3_Started";
    static constexpr char Round4_BidComplete[] = "Round4_BidComplete";
    static constexpr char Round4_End[] = "Round4_End";
    static constexpr char Round4_Started[] = "Round4_Started";
    static constexpr char Round5_BidComplete[] = "Round5_BidComplete";
    static constexpr char Round5_End[] = "Round5_End";
    static constexpr char Round5_Started[] = "Round5_Started";
  };

  static const std::vector<Event>& EVENTS();
  // Throws std::invalid_argument for a name that is not in the table.
  static const Event& EventNamed(const std::string& name);

  // Makes the providers that the settings allow and subscribes to the topics, once.
  static void Init();
  // Whether there is a provider.
  static bool IsInitialized();

  static void LogEvent(const std::string& name, AnalyticsParameters parameters = {});
  static void LogEvent(const Event& event, AnalyticsParameters parameters);
};

}  // namespace skarnel
