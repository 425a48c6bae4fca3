/*
 * Tests the stores that keep the player's values: a JSON file encoded with ROT47, a preferences
 * store, and the folder they live in. Store() is a single instance that holds values in memory and
 * writes them to the file, so the tests call Restart() where they must see what the disk holds.
 * The file is checked from outside with the tr tool, or written by hand, so that an error made
 * alike in encoding and decoding cannot hide. Further tests cover damaged files, a failing write
 * and a killed writer.
 */
#include "foundation/storage/local_storage.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <random>

#include "foundation/storage/default_local_storage.h"
#include "foundation/storage/path_holder.h"
#include "foundation/storage/rot_secured_local_storage.h"
#include "foundation/util/util.h"
#include "platform/deployment_settings.h"
#include "support/recording_bridge.h"
#include "support/restartable_test.h"

namespace skarnel {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

const std::string kFile = "08b0666c-2dd4-4d47-84d6-4d61af34e9e9";

class LocalStorageTest : public test::RestartableTest {
 protected:
  static LocalStorage& Store() { return LocalStorage::Instance(); }

  std::string DecodedWithTr() const {
    // Swaps each visible ASCII character with the one 47 places on. LC_ALL=C makes tr work on
    // bytes, so those of "ë" and the spaces pass unchanged.
    const std::string command = fmt::format("LC_ALL=C tr '!-~' 'P-~!-O' < '{}'", DataPath(kFile).string());
    FILE* pipe = popen(command.c_str(), "r");
    std::string text;
    // c is an int, so that the byte 0xFF can be told from EOF.
    for (int c = 0; (c = std::fgetc(pipe)) != EOF;) text += static_cast<char>(c);
    pclose(pipe);
    return text;
  }
};

TEST_F(LocalStorageTest, ReadsAFileWrittenByHand) {
  // {"player_name":"Zoë B","total_chips":1234,"highest_score":7.5}
  WriteData(kFile, R"rot(LQA=2J6C0?2>6QiQ+@ë qQ[QE@E2=049:ADQi`abc[Q9:896DE0D4@C6Qif]dN)rot");
  EXPECT_EQ(Store().GetString("player_name"), "Zoë B");
  EXPECT_EQ(Store().GetInt("total_chips"), 1234);
  EXPECT_EQ(Store().GetFloat("highest_score"), 7.5f);
}

TEST_F(LocalStorageTest, WritesAPrivateFileThatTrDecodes) {
  Shared<platform::DeploymentSettings>().app.storeSalt = "pepper";
  EXPECT_EQ(Store().GetString("absent"), std::nullopt);
  // Neither reading nor deleting an absent key may create the file.
  Store().DeleteKey("player_name");
  EXPECT_FALSE(fs::exists(DataPath(kFile)));

  Store().SetFloat("coins", 0.1f);
  Store().SetBool("on", true);
  EXPECT_EQ(DecodedWithTr(), R"({"coins":0.1,"on":1})");

  Store().SetString("player_name", "Zoë");
  // Setting player_name brings a hash_key along, which the coins and on values did not. Deleting
  // the name later leaves the key in place with a new value.
  EXPECT_EQ(DecodedWithTr(),
            R"({"coins":0.1,"on":1,"player_name":"Zoë","hash_key":"4b38060d032b4dc2b8412125f5c9c434977b3bd5"})");
  EXPECT_EQ(fs::status(DataPath(kFile)).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  Store().DeleteKey("player_name");
  EXPECT_EQ(Store().GetString("hash_key"), "5d15b5045470bd035428cc425ddf2e9725f168bd");
}

TEST_F(LocalStorageTest, TypedValuesSurviveARestart) {
  Store().SetInt("two", 2);
  // A missing number counts as 0, so the first decrement gives -1.
  Store().Decrement("below");
  Store().SetStringArray("list", {"a", "", "b"});
  Store().SetString("broken", "a\xff");
  Restart();
  // The stored 2 does not read as true; a true value is written as 1.
  EXPECT_FALSE(Store().GetBool("two"));
  EXPECT_EQ(Store().GetString("below"), "-1");
  EXPECT_THAT(Store().GetStringArray("list"), Optional(ElementsAre("a", "", "b")));
  EXPECT_EQ(Store().GetStringArray("absent"), std::nullopt);
  EXPECT_EQ(Store().GetString("broken"), "a\uFFFD");

  WriteData("FILE_NAME", "opponents");
  Store().DeleteAll();
  EXPECT_EQ(DecodedWithTr(), "{}");
  EXPECT_FALSE(fs::exists(DataPath("FILE_NAME")));
}

TEST_F(LocalStorageTest, EachUnreadableFileIsSetAside) {
  for (const char* content : {"[1]", "{\"cut\":"}) {
    // Both texts are encoded properly, so it is the JSON that fails: one is not an object, the
    // other is cut short. The second file gets the suffix -2, so that the first one set aside is
    // not overwritten.
    WriteData(kFile, Util::ROT47Str(content));
    Restart();
    Store().SetInt("fresh", 1);
    EXPECT_EQ(DecodedWithTr(), R"({"fresh":1})");
  }
  EXPECT_EQ(ReadData(kFile + ".unreadable"), Util::ROT47Str("[1]"));
  EXPECT_EQ(ReadData(kFile + ".unreadable-2"), Util::ROT47Str("{\"cut\":"));
}

TEST_F(LocalStorageTest, AFullDiskKeepsTheOldFileAndTheNewValue) {
  Store().SetInt("chips", 1);

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // A limit of 4 bytes makes the write fail as a full disk would. The hard limit stays as it was,
  // since otherwise the soft one could not be raised again.
  const rlimit tiny{.rlim_cur = 4, .rlim_max = usual.rlim_max};
  // Going over the limit raises SIGXFSZ, which would end the process; ignored, it turns into a
  // failed write.
  const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  Store().SetInt("chips", 2);
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, usualHandler);

  EXPECT_EQ(Store().GetInt("chips"), 2);
  EXPECT_EQ(DecodedWithTr(), R"({"chips":1})");
  EXPECT_THAT(Log(), HasSubstr("[JSONLocalStorage] Error in WriteDataToFile - "));
  // The new value was kept in memory, so writing again is enough once there is room.
  Store().Sync();
  EXPECT_EQ(DecodedWithTr(), R"({"chips":2})");
}

TEST_F(LocalStorageTest, AKilledWriterLeavesTheOldOrTheNewContent) {
  const char* soak = std::getenv("SKARNEL_SOAK");
  // 40 rounds by default; SKARNEL_SOAK=5 gives 200, and a text that is no number counts as 1.
  const int kills = 40 * std::max(1, soak != nullptr ? std::atoi(soak) : 1);
  // Different letters and lengths, so that a mixed or cut file matches neither value.
  const std::string first(2000, 'a');
  const std::string second(3000, 'b');
  Store().SetString("value", first);

  std::mt19937 random(1);
  for (int i = 0; i < kills; ++i) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    // The child stays in this loop until it is killed, so it does not go on into the rest of the
    // test.
    while (writer == 0) {
      Store().SetString("value", second);
      Store().SetString("value", first);
    }
    usleep(random() % 4000);
    kill(writer, SIGKILL);
    // The writer has to be gone before the file is read, or it might still change it. The restart
    // then makes the store read the disk and not the parent's memory.
    waitpid(writer, nullptr, 0);

    Restart();
    const std::string value = Store().GetStringOrDefault("value");
    ASSERT_TRUE(value == first || value == second) << "after kill " << i;
  }
}

TEST_F(LocalStorageTest, ImportsIntoThePreferencesStoreByKind) {
  {
    // The inner scope ends the first Preferences object before a second one opens the same file,
    // so the checks see what was saved.
    platform::Preferences preferences(DataPath("preferences"));
    DefaultLocalStorage store(preferences);
    // The kind follows from the content: the text "12" becomes an int, 2.5 a float, and "Nan"
    // stays a string. gcm_token is not imported, and d is gone from the key list after its
    // deletion.
    store.DeserializeData({{"a", "12"}, {"b", 2.5}, {"gcm_token", "mine"}, {"c", "Nan"}, {"d", 1}});
    store.DeleteKey("d");
  }
  platform::Preferences preferences(DataPath("preferences"));
  EXPECT_EQ(preferences.GetString("__KEYS"), "a:int,b:float,c:string");
  EXPECT_EQ(DefaultLocalStorage(preferences).GetSerializedDataJSON(), R"({ "a":12, "b":2.5, "c":"Nan" })");
}

TEST_F(LocalStorageTest, EncodesAsBase64OfRot47) {
  // ROT47 turns "ab c" into "23 4", with the space unchanged, and Base64 makes MjMgNA== of that.
  EXPECT_EQ(ROTSecuredLocalStorage::Encode("ab c"), "MjMgNA==");
  // Lengths of 0, 2, 4 and 3 bytes cover each kind of Base64 padding.
  for (const char* text : {"", "é", "ab c", "abc"}) {
    EXPECT_EQ(ROTSecuredLocalStorage::Decode(ROTSecuredLocalStorage::Encode(text)), text);
  }
}

TEST_F(LocalStorageTest, OnAndroidTheActivityNamesTheFolder) {
  auto& bridge = Provide<platform::NativeBridge, test::RecordingBridge>();
  // The external folder is null here, so its path falls back to the internal one. getCanonicalPath
  // is listed once below, so the path already found is used again.
  bridge.results = {{"getCanonicalPath", std::string("/data/files")}, {"getExternalFilesDir", std::monostate()}};
  EXPECT_EQ(PathHolder::SavePath(), "/data/files");
  EXPECT_EQ(PathHolder::androidExternalDirPath(), "/data/files");
  EXPECT_THAT(bridge.calls, ElementsAre("<currentActivity>.getFilesDir()", "<getFilesDir>.getCanonicalPath()",
                                        "<currentActivity>.getExternalFilesDir(null)"));
}

}  // namespace
}  // namespace skarnel
