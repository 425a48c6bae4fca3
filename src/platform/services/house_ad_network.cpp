#include <utility>

#include "engine/shared_state.h"
#include "platform/services/ads.h"
#include "platform/services/answer_queue.h"
#include "platform/services/presenters.h"

namespace skarnel::platform {
namespace {

// What a banner and an interstitial have in common: they load on the next frame, or fail to.
class HouseAd : public std::enable_shared_from_this<HouseAd> {
 public:
  HouseAd(std::string unitId, AdHandlers handlers) : m_unitId(std::move(unitId)), m_handlers(std::move(handlers)) {}
  virtual ~HouseAd() = default;

 protected:
  void BeginLoading() {
    Shared<AnswerQueue>().Post([weak = weak_from_this()] {
      if (const auto ad = weak.lock()) ad->FinishLoading();
    });
  }
  const AdHandlers& Handlers() const { return m_handlers; }

 private:
  virtual void OnLoaded() = 0;

  void FinishLoading() {
    if (m_unitId.empty()) {
      if (m_handlers.onFailedToLoad) m_handlers.onFailedToLoad("No ad unit is set.");
      return;
    }
    OnLoaded();
    if (m_handlers.onLoaded) m_handlers.onLoaded();
  }

  std::string m_unitId;
  AdHandlers m_handlers;
};

class HouseBanner final : public BannerView, public HouseAd {
 public:
  HouseBanner(std::string unitId, BannerPosition position, AdHandlers handlers)
      : HouseAd(std::move(unitId), std::move(handlers)), m_position(position) {}

  void LoadAd(const AdRequest&) override { BeginLoading(); }
  void Show() override { SetHidden(false); }
  void Hide() override { SetHidden(true); }
  bool IsShowing() const override { return m_loaded && !m_hidden; }

 private:
  void OnLoaded() override {
    m_loaded = true;
    SetHidden(m_hidden);
  }

  void SetHidden(bool hidden) {
    m_hidden = hidden;
    if (m_loaded) Shared<AdPresenter>().SetBannerVisible(m_position, !hidden);
  }

  BannerPosition m_position;
  bool m_loaded = false;
  bool m_hidden = false;
};

class HouseInterstitial final : public InterstitialAd, public HouseAd {
 public:
  using HouseAd::HouseAd;

  void LoadAd(const AdRequest&) override { BeginLoading(); }
  bool IsLoaded() const override { return m_loaded; }

  void Show() override {
    if (!std::exchange(m_loaded, false)) return;
    Shared<AdPresenter>().ShowInterstitial(Handlers().onClosed);
    if (Handlers().onOpening) Handlers().onOpening();
  }

 private:
  void OnLoaded() override { m_loaded = true; }

  bool m_loaded = false;
};

class HouseAdNetwork final : public AdNetwork {
 public:
  void Initialize(const std::string&) override {}

  std::shared_ptr<BannerView> MakeBanner(const std::string& unitId, BannerPosition position,
                                         AdHandlers handlers) override {
    return std::make_shared<HouseBanner>(unitId, position, std::move(handlers));
  }

  std::shared_ptr<InterstitialAd> MakeInterstitial(const std::string& unitId, AdHandlers handlers) override {
    return std::make_shared<HouseInterstitial>(unitId, std::move(handlers));
  }
};

}  // namespace

std::shared_ptr<AdNetwork> MakeHouseAdNetwork() { return std::make_shared<HouseAdNetwork>(); }

}  // namespace skarnel::platform
