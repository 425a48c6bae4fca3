/*
 * Starts picture downloads and makes sure that one key has at most one registered job at a time.
 * Both download methods go through Download, which keeps running jobs in a shared map under the
 * address or id asked for; the removal methods and Forget edit the same map. Bundled pictures
 * bypass the jobs and are read from the assets, and the cache folder can be queried and emptied
 * separately.
 */
#include "foundation/services/facebook_picture_downloader.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "engine/assets.h"
#include "engine/shared_state.h"
#include "foundation/services/picture_downloader_job.h"
#include "foundation/storage/local_storage.h"
#include "foundation/storage/local_storage_keys.h"
#include "foundation/util/util.h"
#include "platform/system/device.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"

namespace skarnel {
namespace {

namespace fs = std::filesystem;

// A type of its own, so that Shared has one distinct instance to hold. The map shares ownership of
// each job.
struct DownloadsInProgress : std::map<std::string, std::shared_ptr<PictureDownloaderJob>> {};

void Download(const std::string& key, std::string PictureDownloaderJob::*keyField, PictureCallback callback) {
  if (key.empty()) return;
  auto& downloads = Shared<DownloadsInProgress>();
  if (!Shared<platform::Device>().IsNetworkReachable()) {
    // Offline, the requester hears null before this function returns, and an entry left under the
    // key is dropped so that a later request starts a new job.
    if (callback) callback(nullptr);
    downloads.erase(key);
  } else if (const auto running = downloads.find(key); running != downloads.end()) {
    running->second->callback = std::move(callback);
  } else {
    const auto job = std::make_shared<PictureDownloaderJob>();
    (*job).*keyField = key;
    job->callback = std::move(callback);
    // Registered before the start, so that a job which finishes at once can already be found by
    // Forget. The local pointer keeps the job alive until StartDownload returns, even if its entry
    // is erased meanwhile.
    downloads[key] = job;
    job->StartDownload();
  }
}

}  // namespace

void FacebookPictureDownloader::DownloadPictureFromURL(const std::string& avatarURL, PictureCallback callback) {
  Download(avatarURL, &PictureDownloaderJob::m_AvatarURL, std::move(callback));
}

void FacebookPictureDownloader::DownloadPicture(const std::string& facebookID, PictureCallback callback) {
  Download(facebookID, &PictureDownloaderJob::m_FacebookID, std::move(callback));
}

void FacebookPictureDownloader::GetLocalPicture(const std::string& picName, const PictureCallback& callback) {
  if (picName.empty() || !callback) return;
  std::optional<std::string> bytes;
  // Only a plain file name is joined to the path, so the name cannot lead out of "UIFaces". A
  // refused name and a missing file both give the callback null.
  if (platform::IsPlainFileName(picName)) bytes = Shared<Assets>().Read("UIFaces/" + picName + ".png");
  callback(bytes ? DecodePicture(*bytes) : nullptr);
}

bool FacebookPictureDownloader::IsPictureAlreadyDownloaded(const std::string& pictureURL) {
  // With an error code exists does not throw, so a path that cannot be examined counts as not
  // downloaded.
  std::error_code ignored;
  return fs::exists(PictureDownloaderJob::CacheFile(pictureURL), ignored);
}

void FacebookPictureDownloader::RemoveDownloadForKey(const std::string& downloadKey) {
  Shared<DownloadsInProgress>().erase(downloadKey);
}

void FacebookPictureDownloader::RemoveCallbackForKey(const std::string& downloadKey) {
  auto& downloads = Shared<DownloadsInProgress>();
  // The entry stays in the map, so a later request for the key attaches its callback to the
  // running job instead of starting a second one.
  if (const auto running = downloads.find(downloadKey); running != downloads.end()) running->second->callback = nullptr;
}

void FacebookPictureDownloader::Forget(const PictureDownloaderJob& job) {
  // Compares the job itself and not its key, since the key may already belong to another job.
  std::erase_if(Shared<DownloadsInProgress>(), [&job](const auto& entry) { return entry.second.get() == &job; });
}

void FacebookPictureDownloader::ClearFBCache(const std::string& folderName) {
  // Written first, so the time is recorded even when the folder is refused, missing or only partly
  // emptied.
  LocalStorage::Instance().SetInt(LocalStorageKeys::FB_CACHE_CLEARED_TIMESTAMP, Util::CurrentUTCTimestamp());
  if (!platform::IsPlainFileName(folderName)) return;
  const fs::path folder = Shared<platform::Folders>().cache / folderName;
  try {
    // symlink_status does not follow links, so a link in place of the folder is left alone and the
    // files it points to are kept.
    if (!fs::is_directory(fs::symlink_status(folder))) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      if (entry.is_directory()) continue;
      Util::Log("deleting file " + entry.path().filename().string());
      // A failure throws out of the loop, so the files not yet reached stay too.
      fs::remove(entry.path());
    }
  } catch (const fs::filesystem_error& error) {
    // What cannot be deleted stays cached, which does no harm.
    Util::LogError(error.what());
  }
}

}  // namespace skarnel
