#pragma once

namespace skarnel {

// The tap on anything that begins a game against the computer: counts it, clears the last one's figures and loads it.
void StartOfflineGame(bool isTutorial);

}  // namespace skarnel
