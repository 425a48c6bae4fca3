#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace skarnel::platform {

enum class BannerPosition { kTop, kBottom };

struct AdRequest {
  std::vector<std::string> testDevices;
};

// Each may be left empty.
struct AdHandlers {
  std::function<void()> onLoaded;
  std::function<void(const std::string& message)> onFailedToLoad;
  std::function<void()> onOpening;
  std::function<void()> onClosed;
  std::function<void()> onLeavingApplication;
};

// A banner of the standard size. It appears when its ad has loaded, unless it is hidden.
class BannerView {
 public:
  virtual ~BannerView() = default;

  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Loaded and not hidden.
  virtual bool IsShowing() const = 0;
};

// A full-screen ad. Showing it uses it up.
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;

  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  virtual void Initialize(const std::string& appId) = 0;
  virtual std::shared_ptr<BannerView> MakeBanner(const std::string& unitId, BannerPosition position,
                                                 AdHandlers handlers) = 0;
  virtual std::shared_ptr<InterstitialAd> MakeInterstitial(const std::string& unitId, AdHandlers handlers) = 0;
};

// Fills every unit that has an identifier with our own picture, through Shared<AdPresenter>(). The others fail to load.
std::shared_ptr<AdNetwork> MakeHouseAdNetwork();

}  // namespace skarnel::platform
