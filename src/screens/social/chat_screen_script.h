#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/arrangement.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_input.h"

namespace skarnel {

// Lets the player pick a phrase or type a line, and hands it to its opener. It sends nothing itself.
class ChatScreenScript final : public Component {
 public:
  Ref<Sprite> spr_StoreBG;
  Ref<Object> m_CloseButton;
  Ref<Object> m_DefaulChatButton;
  Ref<Object> m_HistoryChatButton;
  Ref<Object> m_SendButton;
  Ref<TextInput> m_ChatInput;

  Template prfb_DefaultChatItem;
  Ref<ScrollView> m_DefaultScrollView;
  Ref<Table> m_DefaultTable;
  Ref<Object> m_DefaultVerticaleBar;

  Template prfb_HistoriChatItem;
  Ref<ScrollView> m_HistoryScrollView;
  Ref<Table> m_HistoryTable;
  Ref<Object> m_HistoryVerticaleBar;

  std::function<void(const std::string& text)> _CallBack;

  // Activate the panel first.
  void ShowDefaulChat();
  void ShowHistoryChat();
  // The panel slides out of view and stays active.
  void CloseButtonOnTap();
  bool IsInView() const { return IsActiveInHierarchy() && m_CloseButton->IsActive(); }

 private:
  void OnEnable() override { ClearInput(); }
  void Start() override;

  void DefaulChatButtonOnTap();
  void HistoryChatButtonOnTap() { ShowHistoryTab(0); }
  void ChatOnTap(Ref<Object> row);
  void SendButtonOnTap();

  void InAnimation();
  void OutAnimation();
  void ClearInput();
  void ShowHistoryTab(float fillDelay);
  void SelectTab(bool isDefault);
  static void EnableButton(Ref<Object> button);
  static void DisableButton(Ref<Object> button);

  void DisplayDefaultItems();
  Routine DisplayHistoryItems(float delay);
  std::vector<Ref<Object>> MakeRows(const Template& row, Ref<Table> table);
  void Choose(const std::string& text);

  std::vector<Ref<Object>> listDefaultItems;
  std::vector<Ref<Object>> listHistoryItems;
};

// Inactive at first. The parent must sit on the origin.
Ref<ChatScreenScript> MakeChatPanel(Ref<Object> parent);

}  // namespace skarnel
