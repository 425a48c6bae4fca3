#pragma once

#include <string>

#include "engine/ui/sprite.h"

// What several views of Clash need.
namespace skarnel::clash {

inline constexpr int CARD_HEIGHT = 120;

// An avatar that has no picture gets the neutral face.
void ShowFace(Ref<Sprite> icon, int avatarIndex, int size);

// "Score : 3".
std::string ScoreText(int score);

// Publishes the topic with the player's id and the game's name.
void PublishMatchEvent(const std::string& topic);

}  // namespace skarnel::clash
