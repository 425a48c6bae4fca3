/*
 * Declares the functions that build the in-game scene, the whole under a given root and its pieces
 * under a parent; those for seat, bid screen and score board return the built component.
 */
#pragma once

#include "engine/scene/object.h"

namespace skarnel {

class SK_InGameManager;
class SK_MakeBidScreen;
class SK_Player;
class SK_ShowScoreBoardScreen;

// The scene "SK_InGameScene".
void MakeSkarnelScene(Ref<Object> root);

// Its pieces.
Ref<SK_Player> MakeSeat(Ref<Object> parent, int sceneSeat, Ref<SK_InGameManager> game);
Ref<SK_MakeBidScreen> MakeBidScreen(Ref<Object> parent, Ref<SK_Player> me);
Ref<SK_ShowScoreBoardScreen> MakeScoreBoard(Ref<Object> parent, Ref<SK_InGameManager> game);
void MakeTutorialPopups(Ref<Object> parent, Ref<SK_InGameManager> game);

}  // namespace skarnel
