#pragma once

#include "engine/core/Color.h"
#include "engine/core/Signal.h"

#include <memory>
#include <optional>
#include <string>

// Advert mediation: banners, MRECs, interstitials, rewarded videos and app-open adverts by unit identifier.
//
// Each kind answers once per load (loaded or load failed) and once per show (displayed or display failed, then hidden);
// a rewarded video that was watched to its reward says so before it is hidden. Answers arrive on the main thread in a
// later frame. A full-screen advert halts the game while it is up.
namespace foil::services
{

enum class AdFormat
{
    Banner,
    Mrec,
    Interstitial,
    Rewarded,
    AppOpen,
};
std::string_view AdFormatName(AdFormat format);

enum class AdPosition
{
    TopCenter,
    TopRight,
    Centered,
    BottomCenter,
    BottomRight,
};

struct AdInfo
{
    std::string network;
    std::string unit;
    std::string format;
    std::string placement;
    double revenue = 0; // in dollars
};

struct AdCallbacks
{
    Signal<const AdInfo&> loaded;
    Signal<const std::string&> loadFailed; // the error code's name
    Signal<const AdInfo&, const std::string&> displayFailed;
    Signal<const AdInfo&> displayed;
    Signal<const AdInfo&> hidden;
    Signal<const AdInfo&> clicked;
    Signal<const AdInfo&> rewardReceived;
    Signal<const AdInfo&> revenuePaid;
};

class AdMediation
{
public:
    // The stand-in, unless another was installed.
    static AdMediation& Get();
    static void Use(std::unique_ptr<AdMediation> mediation);
    virtual ~AdMediation() = default;

    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void Initialize(const std::string& sdkKey, std::function<void()> initialized) = 0;
    AdCallbacks& Callbacks(AdFormat format) { return m_Callbacks[static_cast<int>(format)]; }

    virtual void CreateBanner(const std::string& unit, float width, AdPosition position, bool isAdaptive,
                              std::optional<Color> background) = 0;
    virtual void CreateMrec(const std::string& unit, AdPosition position) = 0;
    virtual void Show(AdFormat format, const std::string& unit, const std::string& placement = {}) = 0;
    virtual void Hide(AdFormat format, const std::string& unit) = 0; // a banner or an MREC
    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;

private:
    AdCallbacks m_Callbacks[5];
};

// A panel in the world that shows a native advert while asked to: the stand-in rotates the house pictures.
class NativeAdHolder
{
public:
    virtual ~NativeAdHolder() = default;
    virtual void ShowAd(bool hide) = 0;
    virtual void ResetFetchCondition() = 0;
};

} // namespace foil::services
