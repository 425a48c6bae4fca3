#pragma once

#include "engine/scene/component.h"
#include "foundation/alert/alert_popup_script.h"
#include "screens/menu/menu_button_script.h"
#include "screens/settings/settings_script.h"
#include "screens/social/chat_screen_script.h"
#include "screens/social/emoji_screen_script.h"
#include "screens/social/gift_screen_script.h"
#include "screens/store/store_script.h"
#include "tablegame/hud/table_info_script.h"

namespace skarnel::tablegame {

// The table's top bar, and its back key.
class InGameHudScript final : public Component {
 public:
  Ref<AlertPopupScript> alertPopupScript;
  Ref<MenuButtonScript> menuButtonScript;
  Ref<SettingsScript> settingsScript;
  Ref<StoreScript> storeScript;
  Ref<EmojiScreenScript> emojiScreenScript;
  Ref<ChatScreenScript> chatScreenScript;
  Ref<GiftScreenScript> giftScreenScript;
  Ref<TableInfoScript> tableInfoScript;
  Ref<Object> m_MenuButton;
  Ref<Object> m_SettingsButton;
  Ref<Object> m_StoreButton;

  void MenuButtonOnTap() { menuButtonScript->SetActive(true); }
  void SettingsButonOnTap() { settingsScript->SetActive(true); }
  void StoreButtonOnTap();
  // The bar shows neither button: the table has no page of rules, and chat is among the dealer's buttons.
  void RuleButtonOnTap() {}
  void ChatButtonOnTap() {}
  // The store's callback. The seat learns the new balance from the server.
  void UpdateChipsAndGolds() {}

 private:
  void Start() override;
  void Update() override;
  void OnBackKey();
};

}  // namespace skarnel::tablegame
