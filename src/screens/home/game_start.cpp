/*
 * Resets the profile for a new offline game, reports the start and only then loads the game scene,
 * so that the scene finds the new values.
 */
#include "screens/home/game_start.h"

#include <string>

#include "engine/scene/world.h"
#include "foundation/broker/message_broker.h"
#include "foundation/profile/player_profile.h"
#include "foundation/startup/game_manager.h"
#include "widgets/scene_names.h"

namespace skarnel {

void StartOfflineGame(bool isTutorial) {
  PlayerProfile::SetIsTutorialMode(isTutorial);
  PlayerProfile::SetIsLiveMode(false);
  PlayTapSound();
  // Raised before the message goes out, so the fifth game reports a "gcount" of 5.
  PlayerProfile::SetGameCounts(PlayerProfile::gameCounts() + 1);
  PlayerProfile::SetCumulativeScore(0);
  PlayerProfile::SetRoundCount(0);
  PlayerProfile::SetHighestScore(0);
  PlayerProfile::SetCurrentPosition(0);
  MessageBroker::Publish(Messages::Home_GameStart, "gcount", std::to_string(PlayerProfile::gameCounts()));
  LoadScene(scenes::kSkarnelGame);
}

}  // namespace skarnel
