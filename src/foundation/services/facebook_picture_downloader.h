#pragma once

#include <string>

#include "foundation/services/social_picture.h"

namespace skarnel {

class PictureDownloaderJob;

// Fetches each social-network picture once, and keeps it in a cache on the device.
class FacebookPictureDownloader {
 public:
  // Asking again while the download runs replaces the callback: the earlier requester hears nothing.
  // A download outlives scenes, so the callback must not outlive what it captures.
  static void DownloadPictureFromURL(const std::string& avatarURL, PictureCallback callback);
  static void DownloadPicture(const std::string& facebookID, PictureCallback callback);
  // From the folder "UIFaces" of the assets.
  static void GetLocalPicture(const std::string& picName, const PictureCallback& callback);

  static bool IsPictureAlreadyDownloaded(const std::string& pictureURL);

  // The key is the address or the id that was asked for. Neither stops the download, whose result is still cached.
  static void RemoveDownloadForKey(const std::string& downloadKey);
  static void RemoveCallbackForKey(const std::string& downloadKey);

  // Deletes the files of a folder directly inside the cache folder.
  static void ClearFBCache(const std::string& folderName);

 private:
  friend class PictureDownloaderJob;
  // Frees the job's key, unless a newer job has taken it since.
  static void Forget(const PictureDownloaderJob& job);
};

}  // namespace skarnel
