/*
 * Tests the desktop's files, folders, settings, launcher and event log against real files in
 * temporary folders. Failures are provoked with ordinary means, such as a folder in a file's place
 * or a handler that doesn't exist. Expected errors are compared by their text, since that is what
 * a user gets to read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/shared_state.h"
#include "platform/deployment_settings.h"
#include "platform/desktop_services.h"
#include "platform/services/analytics_sink.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "platform/system/launcher.h"
#include "support/http_server.h"
#include "support/temp_dir.h"

namespace skarnel::platform {
namespace {

namespace fs = std::filesystem;
using testing::EndsWith;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Files, AReplacedFileIsPrivateAndAFailedReplaceKeepsTheOldOne) {
  const test::TempDir dir;
  const fs::path file = dir.Path() / "new folder" / "profile";
  ReplaceFile(file, "a longer first text");
  ReplaceFile(file, "second");
  SyncFile(file);
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  // The new text is first written beside the file under this name. A folder there makes that step
  // fail before the old content is touched.
  fs::create_directory(file.string() + ".new");
  EXPECT_THROW(ReplaceFile(file, "third"), std::system_error);
  EXPECT_EQ(ReadFile(file), "second");
  // A folder can't be read as a file and gives no value, just like a failure to read.
  EXPECT_EQ(ReadFile(dir.Path()), std::nullopt);
}

TEST(Folders, EachServerHasItsOwnProfileInsideTheDataFolder) {
  const test::TempDir dir;
  std::set<fs::path> profiles = {Folders(dir.Path()).data};
  // The names are chosen to collide or to climb: "a:1" and "a_1" would meet if odd characters
  // merely became underscores, and "cache" could meet the cache folder. The set starts with the
  // profile that has no server name, so none may share that one either.
  for (const char* server : {"a:1", "a_1", "..", "../../etc", "cache"}) {
    const Folders folders(dir.Path(), server);
    EXPECT_TRUE(fs::equivalent(folders.data / "..", dir.Path())) << server;
    EXPECT_NE(folders.data, folders.cache);
    EXPECT_TRUE(profiles.insert(folders.data).second) << server;
  }
}

TEST(Folders, OnlyOneCopyRunsOnADataFolder) {
  const test::TempDir dir;
  // Each copy has a shared state of its own, as a second process would. The folder is free again
  // once the first state has ended, so the last start succeeds.
  const auto start = [&dir] {
    const SharedState copy;
    InstallDesktopServices({.dataDir = dir.Path()});
  };
  {
    const SharedState first;
    InstallDesktopServices({.dataDir = dir.Path()});
    EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  }
  EXPECT_NO_THROW(start());
}

TEST(DeploymentSettings, TheExampleLoads) {
  const auto settings = DeploymentSettings::Load(fs::path(SKARNEL_DOCS_DIR) / "settings.example.json");
  EXPECT_EQ(settings.app.supportEmail, "support@example.org");
  EXPECT_EQ(settings.social.pictureUrl, "https://graph.example.org");
}

TEST(DeploymentSettings, AMistakeGivesOneLineThatQuotesNoValue) {
  // The word "hush" marks values that must not show up in a message. A line break inside a key
  // comes back as \n, which keeps the message on one line.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{\"backend\":\n{\"signingSecret\": \"hush}}", "not valid JSON at line 2"},
      {"", "not valid JSON at line 1"},
      {"[]", "it must hold a JSON object"},
      {R"({"ads": "hush"})", R"("ads" must be a JSON object)"},
      {R"({"ads": {"app\nId": "hush"}})", R"(there is no setting "ads.app\nId")"},
      {R"({"push": {"senderId": 12}})", R"("push.senderId" must be a text)"},
      {R"({"app": {"storeUrl": "file:///hush"}})", R"("app.storeUrl" must begin with https:// or http://)"},
  };
  const test::TempDir dir;
  const fs::path file = dir.Path() / "settings.json";
  const auto load = [&file] { DeploymentSettings::Load(file); };
  EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(EndsWith("it cannot be read")));
  for (const auto& [text, reason] : cases) {
    ReplaceFile(file, text);
    EXPECT_THAT(load, ThrowsMessage<std::runtime_error>("settings file " + file.string() + ": " + reason));
  }
}

TEST(Launcher, TheAddressReachesTheHandlerAsOneUntouchedArgument) {
  const test::TempDir dir;
  const fs::path handler = dir.Path() / "handler";
  // The script writes each argument followed by a bar into a file beside itself. Exactly one bar
  // after the unchanged address proves that it was neither split nor expanded by a shell.
  ReplaceFile(handler, "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.seen\"\n");
  fs::permissions(handler, fs::perms::owner_all);
  const std::string url = "https://example.org/?a=$(id)&b='c d';e";

  EXPECT_TRUE(DesktopLauncher(handler).Open(url));
  // The handler is a process of its own and may still be running when Open returns.
  EXPECT_TRUE(test::StepUntil([] {}, [&] { return ReadFile(dir.Path() / "handler.seen") == url + "|"; }));
  EXPECT_FALSE(DesktopLauncher(dir.Path() / "missing").Open(url));
}

TEST(FileAnalyticsSink, KeepsTheNewestEventsWithinItsLimit) {
  const test::TempDir dir;
  const fs::path file = dir.Path() / "events";
  FileAnalyticsSink sink(file, 200);
  // Fifty events far exceed 200 bytes, so older ones move to "events.old" and then drop out. The
  // byte \xff is not valid UTF-8 and must not stop the logging.
  for (int index = 0; index < 50; ++index) sink.LogEvent("Earlier", {{"bytes", "\xff"}});
  sink.LogEvent("Last", {{"z", "1\n"}, {"", "NA"}});

  EXPECT_THAT(*ReadFile(file), EndsWith("{\"event\":\"Last\",\"params\":{\"z\":\"1\\n\",\"\":\"NA\"}}\n"));
  EXPECT_LE(fs::file_size(file), 200u);
  EXPECT_LE(fs::file_size(dir.Path() / "events.old"), 200u);
}

}  // namespace
}  // namespace skarnel::platform
