/*
 * Checks how mails and links are handed to the launcher, and that those which cannot be opened
 * raise an alert. Launcher and presenter only record, so nothing opens.
 */
#include "platform/services/desktop_dialogs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/shared_state.h"
#include "platform/system/launcher.h"
#include "support/recording_presenters.h"

namespace skarnel::platform {
namespace {

class DesktopDialogsTest : public testing::Test {
 protected:
  // Declared first, because the services below are stored in it.
  SharedState state;
  test::RecordingDialogPresenter& window = Provide<DialogPresenter, test::RecordingDialogPresenter>();
  RecordingLauncher& launcher = Provide<Launcher, RecordingLauncher>();
  DesktopDialogs dialogs;
};

TEST_F(DesktopDialogsTest, NothingInAMailCanAddAFieldToItsLink) {
  dialogs.ComposeMail({"help@example.org", "[A] b", "Name: x&attach=/etc/passwd\nend"});
  // An escaped & cannot start a new field, and the newline becomes %0D%0A.
  EXPECT_THAT(launcher.opened, testing::ElementsAre("mailto:help@example.org?subject=%5BA%5D%20b"
                                                    "&body=Name%3A%20x%26attach%3D%2Fetc%2Fpasswd%0D%0Aend"));
}

TEST_F(DesktopDialogsTest, WhatCannotBeOpenedIsExplainedWithoutAnsweringTheGamesAlert) {
  dialogs.SetAlertButtonHandler([](const std::string&) { ADD_FAILURE() << "the game asked no question"; });
  dialogs.ComposeMail({});
  for (const char* url : {"", "file:///etc/passwd", "--help"}) dialogs.OpenUrl(url);

  EXPECT_THAT(launcher.opened, testing::IsEmpty());
  ASSERT_EQ(window.alerts.size(), 4u);
  // Pressing the explanation's button must not reach the game's handler, which would fail the
  // test.
  window.Press(0);
}

}  // namespace
}  // namespace skarnel::platform
