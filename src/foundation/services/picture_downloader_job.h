#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"
#include "foundation/services/social_picture.h"

namespace skarnel {

// One picture on its way from the cache or the web. Make it with std::make_shared: it keeps itself alive while it runs.
class PictureDownloaderJob : public std::enable_shared_from_this<PictureDownloaderJob> {
 public:
  static constexpr float kTimeLimitSeconds = 100;

  // The placeholder that stands in for a picture that could not be had. It is neither cached nor handed on.
  static std::string_view QuestionMarkPNG();
  static bool IsBogus(std::string_view imageBytes) { return imageBytes == QuestionMarkPNG(); }
  static std::string GetFacebookPictureURLFromID(const std::string& facebookID) { return SocialPictureUrl(facebookID); }
  // Makes the cache's folder if it can.
  static std::filesystem::path CacheFile(const std::string& imageUrl);

  void StartDownload();

  // One of the two is set.
  std::string m_FacebookID;
  std::string m_AvatarURL;
  PictureCallback callback;

 private:
  Routine LoadImage();
  bool LoadFromCache(const std::filesystem::path& file);
  void Deliver(const std::shared_ptr<const Picture>& picture) const;
  void OnDownloadComplete(bool status);
};

}  // namespace skarnel
