/*
 * Runs the picture downloader against a local HTTP server and a temporary data folder. Callbacks
 * reduce a picture to its width, so a list of numbers shows who was answered, with what and in
 * which order. The helper that downloads waits for the callback to be released, not for it to be
 * called, because several cases end without an answer. The tests cover the cache, broken replies,
 * timeouts, lost connectivity and names that try to leave a folder.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "foundation/services/facebook_picture_downloader.h"
#include "foundation/services/picture_downloader_job.h"
#include "foundation/services_fixture.h"
#include "platform/system/device.h"
#include "platform/system/files.h"

namespace skarnel {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using Downloader = FacebookPictureDownloader;

constexpr int kWidth = 5;
// Cannot be mistaken for a real picture, whose width here is 5.
constexpr int kNoPicture = 0;

class PictureDownloadTest : public test::ServicesTest {
 protected:
  PictureDownloadTest() {
    Picture(kWidth, 3).SavePng(dataDir.Path() / "face.png");
    png = platform::ReadFile(dataDir.Path() / "face.png").value();
    // Points lookups by user id at the test server, so that id "42" leads to the same address as
    // url and shares its cache entry.
    Deployment().social.pictureUrl = host.Url();
    host.Answer("/42/picture", {png});
  }

  PictureCallback Keep() {
    return [this](const auto& picture) { widths.push_back(picture ? picture->Width() : kNoPicture); };
  }

  // Runs until the download lets go of its callback, which it does whether or not it called it.
  void Download(const std::function<void()>& meanwhile = [] {}) {
    // One reference is held here and one by the callback handed over. The count falls back to 1
    // when the downloader destroys that callback, whether or not it ran.
    const auto held = std::make_shared<PictureCallback>(Keep());
    Downloader::DownloadPictureFromURL(url, [held](const auto& picture) { (*held)(picture); });
    meanwhile();
    ASSERT_TRUE(RunUntil([&held] { return held.use_count() == 1; }));
  }

  test::HttpServer host;
  // Built from host, so it must be declared after it.
  const std::string url = host.Url("/42/picture");
  std::string png;
  std::vector<int> widths;
};

TEST_F(PictureDownloadTest, APictureIsDownloadedOnceAndThenComesFromTheCache) {
  // Still waiting when Download asks for the same address, so the newer callback takes its place.
  // Both share one request, as the count below shows.
  Downloader::DownloadPictureFromURL(url, [](const auto&) { ADD_FAILURE() << "a later requester replaced this one"; });
  Download();
  Download();
  Downloader::DownloadPicture("42", Keep());
  RunFrames(3);

  EXPECT_THAT(widths, ElementsAre(kWidth, kWidth, kWidth));
  EXPECT_EQ(host.Requests().size(), 1u);
  EXPECT_EQ(platform::ReadFile(PictureDownloaderJob::CacheFile(url)), png);
  // Fixes the file name made from a known key. A different naming scheme would no longer find
  // pictures already in the cache.
  EXPECT_EQ(PictureDownloaderJob::CacheFile("abc"),
            dataDir.Path() / "cache/fbcache/a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST_F(PictureDownloadTest, OnlyACompletePictureIsCached) {
  // In turn: a good body with an error status, a body that is no picture, half a PNG, one without
  // its last 12 bytes, and a whole body on a reply marked as cut short. The closing IEND chunk is
  // exactly 12 bytes: length, type and checksum, 4 each. Nothing gets cached, so each round asks
  // the server again.
  const std::vector<test::HttpReply> replies = {{png, 404},
                                                {"<html>"},
                                                {png.substr(0, png.size() / 2)},
                                                {png.substr(0, png.size() - 12)},
                                                {.body = png, .cutShort = true}};
  for (const test::HttpReply& reply : replies) {
    host.Answer("/42/picture", reply);
    Download();
    EXPECT_FALSE(Downloader::IsPictureAlreadyDownloaded(url));
  }
  // The fourth lacks only its end mark: it shows, but is not kept.
  EXPECT_THAT(widths, ElementsAre(kNoPicture, kNoPicture, kNoPicture, kWidth, kNoPicture));
}

TEST_F(PictureDownloadTest, AUserIdStaysOneStepOfThePath) {
  host.Answer("/a/b?c/picture", {png});
  Downloader::DownloadPicture("a/b?c", Keep());
  ASSERT_TRUE(RunUntil([this] { return !widths.empty(); }));
  // The slash and the question mark are escaped, otherwise the id would add a path step and start
  // a query. Escaping leaves dots alone, so ".." gets an empty address instead.
  EXPECT_EQ(host.Requests().at(0).target, "/a%2Fb%3Fc/picture");
  EXPECT_THAT(widths, ElementsAre(kWidth));
  EXPECT_EQ(PictureDownloaderJob::GetFacebookPictureURLFromID(".."), "");
}

TEST_F(PictureDownloadTest, ThePlaceholderIsNeitherKeptNorHandedOn) {
  const std::string placeholder(PictureDownloaderJob::QuestionMarkPNG());
  host.Answer("/42/picture", {placeholder});
  Download();
  EXPECT_FALSE(Downloader::IsPictureAlreadyDownloaded(url));

  // Plants the placeholder directly in the cache, since the first half showed that a download does
  // not put it there. In both cases the requester is let go without being called.
  platform::ReplaceFile(PictureDownloaderJob::CacheFile(url), placeholder);
  Download();
  EXPECT_FALSE(Downloader::IsPictureAlreadyDownloaded(url));
  EXPECT_THAT(widths, IsEmpty());
}

TEST_F(PictureDownloadTest, ADamagedCacheFileIsReplacedEvenWhenNobodyWaitsAnyMore) {
  const fs::path file = PictureDownloaderJob::CacheFile(url);
  platform::ReplaceFile(file, "damaged");
  // Removing the callback ends the wait at once, while the download is still under way. It goes on
  // regardless and replaces the damaged file, hence the second wait on the file's content.
  Download([this] { Downloader::RemoveCallbackForKey(url); });
  EXPECT_TRUE(RunUntil([&] { return platform::ReadFile(file) == png; }));
  EXPECT_THAT(widths, IsEmpty());
}

TEST_F(PictureDownloadTest, ADownloadThatTakesTooLongIsDroppedAndFreesItsKey) {
  host.Hold();
  Download([this] {
    // Long enough to pass the time limit while the server holds its reply. The late answer must
    // not reach the old callback, and the same address must then accept a new download.
    RunSeconds(101);
    host.Release();
  });
  EXPECT_THAT(widths, IsEmpty());
  Download();
  EXPECT_THAT(widths, ElementsAre(kWidth));
}

struct OfflineDevice : platform::DesktopDevice {
  OfflineDevice() : DesktopDevice(true) {}
  bool IsNetworkReachable() const override { return false; }
};

TEST_F(PictureDownloadTest, AnOfflineRequesterIsAnsweredAtOnceAndARunningDownloadGoesOn) {
  Download([this] {
    // Connectivity is lost after the first request has started. The second requester gets no
    // picture straight away and must not displace the first, whose width follows.
    Provide<platform::Device, OfflineDevice>();
    Downloader::DownloadPictureFromURL(url, Keep());
  });
  EXPECT_THAT(widths, ElementsAre(kNoPicture, kWidth));
}

TEST_F(PictureDownloadTest, ClearingCannotLeaveTheCacheFolder) {
  Download();
  fs::create_directory_symlink(dataDir.Path(), dataDir.Path() / "cache/link");
  // Four ways out: the parent, a climb through a real folder, a symbolic link, and an absolute
  // path, which would replace the folder it is joined to. Following any of them could delete
  // face.png, so its survival is the check.
  for (const std::string& name : std::vector<std::string>{"..", "fbcache/../..", "link", dataDir.Path()}) {
    Downloader::ClearFBCache(name);
    ASSERT_TRUE(fs::exists(dataDir.Path() / "face.png")) << name;
  }
  Downloader::ClearFBCache("fbcache");
  EXPECT_FALSE(Downloader::IsPictureAlreadyDownloaded(url));
}

TEST_F(PictureDownloadTest, ALocalPictureComesOnlyFromItsOwnFolder) {
  Provide<Assets>(dataDir.Path());
  platform::ReplaceFile(dataDir.Path() / "UIFaces/owl.png", png);
  // The last name points at the face.png written by the constructor, so following it would add
  // another width of 5. No frame is run, so the answers come within the calls.
  for (const char* name : {"owl", "", "missing", "../face"}) Downloader::GetLocalPicture(name, Keep());
  EXPECT_THAT(widths, ElementsAre(kWidth, kNoPicture, kNoPicture));
}

TEST_F(PictureDownloadTest, APlainFetchAnswersOnlyAScreenThatIsStillThere) {
  const Ref<Component> gone = Spawn();
  gone->StartRoutine(fetchImageAtUrl(url, [](const auto&) { ADD_FAILURE(); }));
  // Deactivated before the reply can arrive, so its callback must stay silent.
  gone->Owner()->SetActive(false);
  for (const char* id : {"42", "unknown"}) Spawn()->StartRoutine(fetchImageAtUrl(SocialPictureUrl(id), Keep()));

  ASSERT_TRUE(RunUntil([this] { return widths.size() == 2; }));
  // The two fetches run side by side and may finish in either order.
  EXPECT_THAT(widths, testing::UnorderedElementsAre(kWidth, kNoPicture));
}

}  // namespace
}  // namespace skarnel
