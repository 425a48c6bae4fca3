#pragma once

#include <string>

// What several views of Clash need.
namespace skarnel::clash {

inline constexpr int CARD_HEIGHT = 120;

// "Score : 3".
std::string ScoreText(int score);

// Publishes the topic with the player's id and the game's name.
void PublishMatchEvent(const std::string& topic);

}  // namespace skarnel::clash
