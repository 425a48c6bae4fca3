/*
 * Slides a chat panel in and out and hands the chosen text to _CallBack. Text comes from a tapped
 * row or from the input field, and both ways meet in Choose, which also closes the panel. The
 * panel has two tabs, whose rows are made when first needed and then kept in listDefaultItems and
 * listHistoryItems. Start binds the controls and opens the default tab.
 */
#include "screens/social/chat_screen_script.h"

#include <spdlog/spdlog.h>

#include "backend/catalogues/chat_manager.h"
#include "engine/ui/touch_area.h"
#include "engine/ui/tween.h"
#include "screens/social/chat_item_script.h"

namespace skarnel {

void ChatScreenScript::Start() {
  BindTap(m_CloseButton, this, &ChatScreenScript::CloseButtonOnTap);
  BindTap(m_DefaulChatButton, this, &ChatScreenScript::DefaulChatButtonOnTap);
  BindTap(m_HistoryChatButton, this, &ChatScreenScript::HistoryChatButtonOnTap);
  BindTap(m_SendButton, this, &ChatScreenScript::SendButtonOnTap);
  m_ChatInput->onSubmit = [this] { SendButtonOnTap(); };
  ShowDefaulChat();
}

void ChatScreenScript::ShowDefaulChat() {
  InAnimation();
  ClearInput();
  DefaulChatButtonOnTap();
}

void ChatScreenScript::ShowHistoryChat() {
  InAnimation();
  ClearInput();
  ShowHistoryTab(0.001f);
}

void ChatScreenScript::CloseButtonOnTap() {
  m_CloseButton->SetActive(false);
  // Out of view, it must not go on taking the keyboard.
  m_ChatInput->SetFocus(false);
  OutAnimation();
}

void ChatScreenScript::DefaulChatButtonOnTap() {
  SelectTab(true);
  if (listDefaultItems.empty()) DisplayDefaultItems();
}

// An empty list stands for a tab that has not been filled. Filling runs as a routine, so this
// method returns while the rows may still be missing.
void ChatScreenScript::ShowHistoryTab(float fillDelay) {
  SelectTab(false);
  if (listHistoryItems.empty()) StartRoutine(DisplayHistoryItems(fillDelay));
}

void ChatScreenScript::ChatOnTap(Ref<Object> row) {
  // Reads the text from the label, so what is sent is exactly what the row shows.
  const std::string text = row->Get<ChatItemScript>()->lbl_Lext->Text();
  spdlog::info("strChatMsg : {}", text);
  Choose(text);
}

void ChatScreenScript::SendButtonOnTap() {
  const std::string text = m_ChatInput->Value();
  // Empty input or a single space is ignored, and the panel stays open for more typing.
  if (!text.empty() && text != " ") Choose(text);
}

void ChatScreenScript::Choose(const std::string& text) {
  // Without a callback the text is dropped, but the panel still closes.
  if (_CallBack) _CallBack(text);
  CloseButtonOnTap();
}

void ChatScreenScript::InAnimation() {
  m_CloseButton->SetActive(true);
  Tween::Position(spr_StoreBG, Vec2(0), 0.2f);
}

// Moves the panel down by its own height without deactivating it, which is why CloseButtonOnTap
// has to switch off the close button and the input focus separately.
void ChatScreenScript::OutAnimation() { Tween::Position(spr_StoreBG, {0, -spr_StoreBG->Height()}, 0.08f); }

void ChatScreenScript::ClearInput() {
  m_ChatInput->SetValue("");
  m_ChatInput->SetPlaceholder("Tap to input text");
}

// Keeps list, scroll bar and button colour of both tabs in step, so that exactly one tab is shown
// as open.
void ChatScreenScript::SelectTab(bool isDefault) {
  m_DefaultScrollView->SetActive(isDefault);
  m_DefaultVerticaleBar->SetActive(isDefault);
  m_HistoryScrollView->SetActive(!isDefault);
  m_HistoryVerticaleBar->SetActive(!isDefault);
  EnableButton(isDefault ? m_DefaulChatButton : m_HistoryChatButton);
  DisableButton(isDefault ? m_HistoryChatButton : m_DefaulChatButton);
}

void ChatScreenScript::EnableButton(Ref<Object> button) { button->Get<Sprite>()->SetColor({1, 1, 1, 1}); }

// Only the colour changes: the dimmed button still takes taps, as it must for the player to switch
// tabs.
void ChatScreenScript::DisableButton(Ref<Object> button) { button->Get<Sprite>()->SetColor({0.5f, 0.5f, 0.5f, 1}); }

void ChatScreenScript::DisplayDefaultItems() { listDefaultItems = MakeRows(prfb_DefaultChatItem, m_DefaultTable); }

Routine ChatScreenScript::DisplayHistoryItems(float delay) {
  co_await Seconds(delay);
  // The tab may have been asked for twice during the wait.
  if (listHistoryItems.empty()) listHistoryItems = MakeRows(prfb_HistoriChatItem, m_HistoryTable);
}

// Makes one row for each visible phrase, in the order ChatManager gives them. The caller keeps the
// returned rows, and phrases that change later do not appear in a tab already filled. With no
// phrases the result is empty, so the next visit to the tab tries again.
std::vector<Ref<Object>> ChatScreenScript::MakeRows(const Template& row, Ref<Table> table) {
  std::vector<Ref<Object>> rows;
  for (const ChatItem& phrase : ChatManager::AllVisibleChatMSGs()) {
    const Ref<Object> made = Instantiate(row, table);
    made->SetName(phrase.Id());
    BindTap(made, this, [this, made] { ChatOnTap(made); });
    made->Get<ChatItemScript>()->SetChatMsg(phrase.Description());
    rows.push_back(made);
  }
  // Laid out once, after all rows are in the table, rather than after each one.
  table->Reposition();
  return rows;
}

}  // namespace skarnel
