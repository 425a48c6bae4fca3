/*
 * Presses the buttons of an alert popup and its back key, and checks which action runs and that
 * the popup closes. The fixture builds the label and three buttons by hand; Show opens the popup
 * with actions made by Note, which write into pressed.
 */
#include "engine/ui/touch_area.h"
#include "foundation/alert/alert_popup_script.h"
#include "support/engine_test.h"

namespace skarnel {
namespace {

using testing::ElementsAre;

class AlertPopupTest : public test::EngineTest {
 protected:
  AlertPopupTest() {
    popup->lbl_Msg = Object::Create("Message", popup)->Add<Label>();
    // Pointers to the popup's own fields, so that the loop fills them in.
    for (Ref<Object>* button : {&popup->m_OkButton, &popup->m_PositiveButton, &popup->m_NegativeButton}) {
      *button = Object::Create("Button", popup);
      (*button)->Add<Button>(Vec2(100));
      Object::Create("Caption", *button)->Add<Label>();
    }
  }

  void Show(const std::string& ok, const std::string& positive, const std::string& negative) {
    popup->SetActive(true);
    popup->SetMessage("Leave?", ok, Note("ok"), positive, Note("positive"), negative, Note("negative"));
    RunFrames(1);
  }

  // An action called with false would be noted as "false", so the expected names also prove that
  // true was passed.
  AlertPopupScript::Action Note(const std::string& name) {
    return [this, name](bool value) { pressed.push_back(value ? name : "false"); };
  }

  Ref<AlertPopupScript> popup = Spawn<AlertPopupScript>();
  std::vector<std::string> pressed;
};

TEST_F(AlertPopupTest, ShowsOnlyTheButtonsWithATextAndEachRunsItsOwnAction) {
  Show("", "YES", "NO");
  EXPECT_EQ(popup->lbl_Msg->Text(), "Leave?");
  EXPECT_FALSE(popup->m_OkButton->IsActive());
  EXPECT_EQ(popup->m_NegativeButton->GetInChildren<Label>()->Text(), "NO");

  for (const Ref<Object>& button : {popup->m_OkButton, popup->m_PositiveButton, popup->m_NegativeButton}) {
    // Opened anew for each button, since a press closes the popup.
    Show("OK", "YES", "NO");
    button->Get<TouchArea>()->Tap();
    EXPECT_FALSE(popup->IsActive());
  }
  EXPECT_THAT(pressed, ElementsAre("ok", "positive", "negative"));
}

// The second call finds the popup closed and must run nothing, so three rounds give exactly three
// names.
TEST_F(AlertPopupTest, TheBackKeyPrefersOkThenNegative) {
  using Texts = std::array<const char*, 3>;
  for (const auto& [ok, positive, negative] : {Texts{"OK", "YES", "NO"}, {"", "YES", "NO"}, {"", "YES", ""}}) {
    Show(ok, positive, negative);
    popup->CloseOnClrTap();
    popup->CloseOnClrTap();  // Closed by now.
  }
  EXPECT_THAT(pressed, ElementsAre("ok", "negative", "positive"));
}

// With the positive button missing, Show must pass over it. The second message has no action, so
// its button only closes the popup; an "ok" in pressed would be left over from the first message.
TEST_F(AlertPopupTest, ANewMessageForgetsTheOldActionsAndSkipsMissingButtons) {
  popup->m_PositiveButton = nullptr;
  Show("OK", "YES", "NO");
  popup->SetMessage("Connection Lost", "Reconnect", nullptr);
  popup->m_OkButton->Get<TouchArea>()->Tap();
  EXPECT_FALSE(popup->IsActive());
  EXPECT_TRUE(pressed.empty());
}

}  // namespace
}  // namespace skarnel
