/*
 * Runs the first-run screen: it proposes a random name and a random avatar, then waits for the
 * player to confirm. Tapped cells write the avatar to the profile themselves, while the name is
 * stored on confirmation. The proposals are remembered so that the messages published at the end
 * can tell whether the player changed them.
 */
#include "screens/profile/avatar_nick_name_script.h"

#include <fmt/format.h>

#include "backend/catalogues/avatar_manager.h"
#include "engine/scene/random.h"
#include "engine/shared_state.h"
#include "engine/ui/touch_area.h"
#include "foundation/broker/message_broker.h"
#include "foundation/profile/player_profile.h"
#include "foundation/startup/game_manager.h"
#include "foundation/util/util_documents.h"
#include "screens/profile/avatar_display.h"
#include "screens/profile/name_rule.h"

namespace skarnel {

void AvatarNickNameScript::Start() {
  BindTap(m_CloseButton, this, &AvatarNickNameScript::CloseButtonOnTap);
  // Submitting the text field does the same as the confirm button.
  m_PlayerInput->onSubmit = [this] { CloseButtonOnTap(); };
  strRandomNickname = RandomNickname();
  m_PlayerInput->SetValue(strRandomNickname);
  if (listAvatars.empty()) DisplayAvatars();
  MessageBroker::Publish(Messages::Signup_01_a_Show);
}

std::string AvatarNickNameScript::RandomNickname() {
  const int number = Shared<Random>().Range(1000, 9999);
  const JsonRef stems = Util::NickNamesJson().Member("Names");
  const JsonRef stem = stems.Element(Shared<Random>().Range(0, static_cast<int>(stems->size())));
  // A stem that is not text is replaced, which gives a name such as "Player4821".
  return fmt::format("{0}{1}", stem->is_string() ? stem->get<std::string>() : "Player", number);
}

void AvatarNickNameScript::DisplayAvatars() {
  // The first avatar is the one preselected, so the shuffle also makes that choice random.
  for (const AvatarItem& avatar : Util::Shuffle(AvatarManager::AllVisibleAvatarsNoFB())) {
    const Ref<AvatarNickNameItemScript> cell = Instantiate(prfb_AvatarItem, m_Grid)->Get<AvatarNickNameItemScript>();
    cell->UpdateUI(avatar.Image(), avatar.Name(), [this](Ref<Object> go) { OnTapCallBack(go); });
    listAvatars.push_back(cell);
    // Only the first cell gets past this line. Its avatar goes into the profile at once, so a
    // player who confirms without tapping keeps it.
    if (selectedObjectc) continue;
    selectedObjectc = cell;
    iAvatarIndex = AvatarIndexOf(avatar.Image());
    PlayerProfile::SetAvatarIndex(iAvatarIndex);
  }
  m_Grid->Reposition();
  if (selectedObjectc) CallLater("MarkPreselected", 0.01f, [this] { OnTapCallBack(selectedObjectc); });
}

void AvatarNickNameScript::OnTapCallBack(Ref<Object> go) {
  // The comparison works because a cell reports its own object as the one tapped.
  for (const auto& cell : listAvatars) cell->SelecteBg->SetActive(cell->Owner() == go);
}

void AvatarNickNameScript::CloseButtonOnTap() {
  PlayTapSound();
  const std::string name = m_PlayerInput->Value();
  // A refused name leaves the screen open and the profile's name unchanged.
  if (const std::optional<std::string> objection = ObjectionToName(name)) {
    StartRoutine(ShowMessage(*objection));
    return;
  }
  PlayerProfile::SetPlayerName(name);
  if (_CallBAck) _CallBAck(true);
  if (name != strRandomNickname) MessageBroker::Publish(Messages::Signup_01_b_ChangeName);
  // iAvatarIndex stays at the preselected avatar, so going back to that one counts as no change.
  if (PlayerProfile::AvatarIndex() != iAvatarIndex) MessageBroker::Publish(Messages::Signup_01_c_ChangeProfilePic);
  PlayerProfile::updateRemoteAvatar();
  PlayerProfile::updateRemoteName();
  PlayerProfile::SetIsProfileInit(true);
  SetActive(false);
}

Routine AvatarNickNameScript::ShowMessage(std::string message) {
  lbl_AlertMsg->SetText(std::move(message));
  lbl_AlertMsg->SetActive(true);
  co_await Seconds(2);
  lbl_AlertMsg->SetActive(false);
}

}  // namespace skarnel
