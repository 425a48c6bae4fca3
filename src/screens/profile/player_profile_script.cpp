/*
 * Fills the profile screen from PlayerProfile each time it is activated, and handles the name
 * editor and the way to the avatar picker. One button both opens the editor and confirms the name,
 * and whether the input is active tells which of the two a tap means. The picker reports back
 * through a callback, after which the avatar is drawn again.
 */
#include "screens/profile/player_profile_script.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>

#include "foundation/broker/message_broker.h"
#include "foundation/profile/player_profile.h"
#include "foundation/startup/game_manager.h"
#include "foundation/util/util.h"
#include "screens/profile/avatar_display.h"
#include "screens/profile/name_rule.h"

namespace skarnel {
namespace {

struct HandSample {
  const char* name;
  // The cards that make the hand; the rest lie face down.
  const char* faces;
};

// By hand level, after the one for a player who has none yet.
constexpr std::array<HandSample, 7> kHandSamples = {{
    {"", ""},
    {"Trail", "KH KD KS"},
    {"Pure Sequence", "AH KH QH"},
    {"Sequence", "AH KS QD"},
    {"Color", "AH 4H 10H"},
    {"Pair", "AC AH"},
    {"High card", "AC"},
}};

std::string ShareWon(int won, int played) {
  // The share is cut off, not rounded: 2 of 3 gives "66 %". With nothing played it is "0 %", and
  // the division is skipped.
  const float percent = played > 0 ? static_cast<float>(won) / static_cast<float>(played) * 100 : 0;
  return fmt::format("{} %", static_cast<std::int64_t>(percent));
}

}  // namespace

void PlayerProfileScript::Start() {
  BindTap(m_CloseButton, this, &PlayerProfileScript::CloseButtonOnTap);
  // The sprite and the picture take turns being visible, so both need the tap.
  BindTap(m_PlayerIcon, this, &PlayerProfileScript::PlayerIconOnTap);
  BindTap(m_FacebookPicture, this, &PlayerProfileScript::PlayerIconOnTap);
  BindTap(m_EditNameButton, this, &PlayerProfileScript::EditNameButtonOnTap);
  // Submitting counts as a tap on the button, which means OK because the input is active by then.
  InputName->onSubmit = [this] { EditNameButtonOnTap(); };
  avatarScreenScript->_CallBAck = [this](bool bV) { UpdateAvtar(bV); };
}

void PlayerProfileScript::OnEnable() {
  lbl_PlayerName->SetText(PlayerProfile::PlayerName());
  lbl_Chips->SetText(Util::GetChipInString(PlayerProfile::CurrentChips()));
  lbl_Gold->SetText(Util::GetChipInString(PlayerProfile::CurrentGolds()));
  lbl_TotalHandsWin->SetText(std::to_string(PlayerProfile::totalHandsWin()));
  lbl_TotalGamesWin->SetText(std::to_string(PlayerProfile::totalGamesWin()));
  lbl_HandsWinPer->SetText(ShareWon(PlayerProfile::totalHandsWin(), PlayerProfile::totalHands()));
  lbl_GamesWinPer->SetText(ShareWon(PlayerProfile::totalGamesWin(), PlayerProfile::totalGames()));
  DrawBestHand();
  // Closes an editor that was still open when the screen was last left.
  ToggleChangeButton(true);
  InputName->SetValue(PlayerProfile::PlayerName());
  // Called with false, this draws the avatar without publishing a change.
  UpdateAvtar(false);
}

void PlayerProfileScript::DrawBestHand() {
  const int level = PlayerProfile::bestHand();
  // Levels 1 to 6 pick their own sample. Zero, a negative level or one above 6 falls back to the
  // blank first entry, so the index stays inside the table.
  const HandSample& sample = kHandSamples[level > 0 && level < std::ssize(kHandSamples) ? level : 0];
  const cards::Cards faces = cards::FromNames(sample.faces);
  const std::array views = {m_Card1, m_Card2, m_Card3};
  for (std::size_t index = 0; index < views.size(); ++index) {
    // Cards beyond the sample are shown empty: level 5, "Pair", fills two views and leaves the
    // third.
    if (index < faces.size()) {
      views[index]->SetCard(faces[index]);
    } else {
      views[index]->SetEmpty();
    }
  }
  lbl_BestHandString->SetText(sample.name);
}

void PlayerProfileScript::ToggleChangeButton(bool isChange) {
  lbl_PlayerName->SetActive(isChange);
  // EditNameButtonOnTap reads this active state as its mode, so the label, the input and the
  // button's caption must change together.
  InputName->SetActive(!isChange);
  InputName->SetFocus(!isChange);
  lbl_EditName->SetText(isChange ? "Change" : "Ok");
}

void PlayerProfileScript::EditNameButtonOnTap() {
  PlayTapSound();
  if (!InputName->IsActive()) {
    MessageBroker::Publish(Messages::Profile_01_a_ChangeTap);
    ToggleChangeButton(false);
    return;
  }
  MessageBroker::Publish(Messages::Profile_01_b_OKTap);
  const std::string name = InputName->Value();
  std::optional<std::string> objection = ObjectionToName(name);
  // Runs only when the name rule has no objection, so the player sees one complaint at a time.
  if (!objection && name == PlayerProfile::PlayerName()) objection = "Cannot use previously used name!";
  if (objection) {
    alertPopupScript->SetActive(true);
    alertPopupScript->SetMessage(*objection, "OK", nullptr);
    // The editor stays open with the typed text, ready for another try.
    return;
  }
  ToggleChangeButton(true);
  MessageBroker::Publish(Messages::Profile_01_d_NameChanged);
  UpdateName(name);
}

void PlayerProfileScript::UpdateName(const std::string& name) {
  // updateRemoteName is not given the name, so the profile has to hold it before that call.
  PlayerProfile::SetPlayerName(name);
  lbl_PlayerName->SetText(name);
  PlayerProfile::updateRemoteName();
}

void PlayerProfileScript::UpdateAvtar(bool bV) {
  if (bV) MessageBroker::Publish(Messages::Profile_02_b_AvatarChanged);
  ShowAvatar(*this, PlayerProfile::AvatarName(), m_PlayerIcon, m_FacebookPicture,
             std::bind_front(&PlayerProfileScript::OnImageLoaded, this));
  // Runs on each activation too, not just after a change of avatar.
  if (_CallBAck) _CallBAck(true);
}

void PlayerProfileScript::OnImageLoaded(std::shared_ptr<const Picture> texture) {
  ShowLoadedPicture(m_FacebookPicture, std::move(texture));
}

void PlayerProfileScript::PlayerIconOnTap() {
  PlayTapSound();
  MessageBroker::Publish(Messages::Profile_01_e_ProfilePicEdit);
  // The profile stays open behind the picker, ready to be redrawn when the picker closes.
  avatarScreenScript->SetActive(true);
}

void PlayerProfileScript::CloseButtonOnTap() {
  PlayTapSound();
  if (_CallBAck) _CallBAck(true);
  SetActive(false);
}

}  // namespace skarnel
