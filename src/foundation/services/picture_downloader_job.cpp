#include "foundation/services/picture_downloader_job.h"

#include <spdlog/spdlog.h>

#include <chrono>
#include <optional>
#include <system_error>

#include "engine/faults.h"
#include "engine/shared_state.h"
#include "foundation/jobs/job.h"
#include "foundation/services/facebook_picture_downloader.h"
#include "foundation/util/util.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "platform/web/web_client.h"

namespace skarnel {
namespace {

namespace fs = std::filesystem;

// A little over the job's own limit. A kill cannot cut a request short, so without this a key could stay taken for
// ever.
constexpr std::chrono::seconds kRequestTimeLimit(110);

constexpr unsigned char kQuestionMark[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x08, 0x00, 0x00, 0x00, 0x08, 0x08, 0x02, 0x00, 0x00, 0x00, 0x4b, 0x6d, 0x29, 0xdc, 0x00, 0x00, 0x00,
    0x41, 0x49, 0x44, 0x41, 0x54, 0x08, 0x1d, 0x55, 0x8e, 0x51, 0x0a, 0x00, 0x30, 0x08, 0x42, 0x6b, 0xec, 0xfe,
    0x57, 0x6e, 0x6a, 0x23, 0xac, 0x8f, 0x4a, 0xf3, 0x41, 0x59, 0x55, 0x81, 0xca, 0x64, 0xef, 0x92, 0x73, 0xb8,
    0xb7, 0x0b, 0x6d, 0x21, 0x1d, 0x7e, 0x72, 0x8d, 0x4b, 0xd5, 0x41, 0x2c, 0x83, 0x46, 0x18, 0x61, 0x2e, 0x32,
    0x22, 0x48, 0x19, 0x27, 0xb5, 0x09, 0xfb, 0xcd, 0x0e, 0x0a, 0x4e, 0x7b, 0x2b, 0x23, 0x11, 0x11, 0xe4, 0x6d,
    0xa4, 0xdb, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

void Log(const std::string& message) { Util::Log("[FacebookPictureDownloader] " + message); }

// Half a JPEG decodes without complaint, and a reply of unstated length can break off without an error. Both kinds
// end with a mark of their own.
bool IsWhole(const std::string& bytes) {
  using namespace std::string_view_literals;
  if (bytes.starts_with("\xff\xd8"sv)) return bytes.ends_with("\xff\xd9"sv);
  if (bytes.starts_with("\x89PNG"sv)) return bytes.ends_with("IEND\xae\x42\x60\x82"sv);
  return true;
}

void Cache(const fs::path& file, const std::string& bytes) {
  try {
    platform::ReplaceFile(file, bytes);
  } catch (const std::system_error& error) {
    spdlog::warn("[FacebookPictureDownloader] {}", error.what());
  }
}

}  // namespace

std::string_view PictureDownloaderJob::QuestionMarkPNG() {
  return {reinterpret_cast<const char*>(kQuestionMark), sizeof kQuestionMark};
}

fs::path PictureDownloaderJob::CacheFile(const std::string& imageUrl) {
  const fs::path folder = Shared<platform::Folders>().cache / "fbcache";
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  return folder / Util::SHA1Encode(imageUrl);
}

void PictureDownloaderJob::StartDownload() {
  Job job = Job::Create(LoadImage());
  job.OnJobComplete([self = shared_from_this()](bool status) { self->OnDownloadComplete(status); });
  job.Kill(kTimeLimitSeconds);
}

Routine PictureDownloaderJob::LoadImage() {
  const std::string imageUrl = m_AvatarURL.empty() ? GetFacebookPictureURLFromID(m_FacebookID) : m_AvatarURL;
  const fs::path file = CacheFile(imageUrl);
  if (LoadFromCache(file)) co_return;

  const platform::WebRequest request{.url = imageUrl, .timeLimit = kRequestTimeLimit};
  const platform::WebTransfer transfer = Shared<platform::WebClient>().Send(request);
  co_await platform::Finished(transfer);

  const std::shared_ptr<const Picture> picture = transfer->error.empty() ? DecodePicture(transfer->body) : nullptr;
  if (picture) {
    Log("- Texture received");
    if (IsBogus(transfer->body)) co_return;
    Log("- Received Image not bogus");
    if (IsWhole(transfer->body)) Cache(file, transfer->body);
  }
  Deliver(picture);
}

// False when the picture has to be downloaded. That includes a damaged file, which would otherwise hide it for good.
bool PictureDownloaderJob::LoadFromCache(const fs::path& file) {
  const std::optional<std::string> bytes = platform::ReadFile(file);
  const std::shared_ptr<const Picture> picture = bytes ? DecodePicture(*bytes) : nullptr;
  if (!picture) return false;

  Log("Found Cached Image - file://" + file.string());
  Log("- Texture received");
  if (IsBogus(*bytes)) {
    Log("- Received Image is bogus");
    std::error_code ignored;
    fs::remove(file, ignored);
  } else {
    Deliver(picture);
  }
  return true;
}

void PictureDownloaderJob::Deliver(const std::shared_ptr<const Picture>& picture) const {
  // A copy, because it may replace itself; guarded, because a job that throws never completes and frees its key.
  if (const PictureCallback receiver = callback) Guarded("a picture's receiver", [&] { receiver(picture); });
}

void PictureDownloaderJob::OnDownloadComplete(bool /*status*/) {
  callback = nullptr;
  FacebookPictureDownloader::Forget(*this);
}

}  // namespace skarnel
