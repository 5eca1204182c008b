/*
 * Acts out an advert service locally: requests are written to the journal and answered through the
 * callbacks, with outcomes read from the services script. Full-screen formats go through Load,
 * which marks the kind ready, then Show, which spends that and opens an overlay, and RunOverlay,
 * which watches it until its button is pressed. Banners and MRECs take their size and position
 * from the create calls, and Show pins a panel that stays until Hide. All state is kept per
 * format, so a unit identifier only travels along to the journal and the callbacks.
 */
#include "engine/services/Adverts.h"

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/services/Overlay.h"
#include "engine/services/Services.h"
#include "engine/ui/Box.h"

#include <array>
#include <fmt/format.h>

namespace foil::services
{

namespace
{

// Must keep the order of AdFormat, whose value is the index: AppOpen is 4 and gives "appOpen". The
// names also form the script keys, so changing one changes which settings are read.
constexpr std::array kFormatNames{"banner", "mrec", "interstitial", "rewarded", "appOpen"};
constexpr Vec2 kBannerSize{320, 50};
constexpr Vec2 kMrecSize{300, 250};
constexpr double kDefaultRevenue = 0.002;

Vec2 Anchor(AdPosition position)
{
    switch (position)
    {
    case AdPosition::TopCenter:
        return ui::kTop;
    case AdPosition::TopRight:
        return ui::kTopRight;
    case AdPosition::Centered:
        return ui::kCenter;
    case AdPosition::BottomRight:
        return ui::kBottomRight;
    case AdPosition::BottomCenter:
        // Shares the final return, so a value outside the enumeration lands at the bottom too.
        break;
    }
    return ui::kBottom;
}

// How services.json scripts one kind: "adverts.<kind>.load" is "fill", "fail" or "silent"; "failCode" names the
// error; "display" is "ok" or "fail"; "network" and "revenue" describe the advert.
std::string Script(AdFormat format, std::string_view what, std::string_view fallback)
{
    // For Rewarded and "load" the key is "adverts.rewarded.load".
    return TextOr(fmt::format("adverts.{}.{}", AdFormatName(format), what), fallback);
}

// The stand-in: our own placeholders, with nothing sent anywhere.
class LocalAdMediation final : public AdMediation
{
public:
    void SetHasUserConsent(bool hasConsent) override
    {
        Journal("adverts", "consent", {{"granted", hasConsent ? "true" : "false"}});
    }

    void SetDoNotSell(bool doNotSell) override
    {
        Journal("adverts", "doNotSell", {{"value", doNotSell ? "true" : "false"}});
    }

    void Initialize(const std::string& /*sdkKey*/, std::function<void()> initialized) override
    {
        Journal("adverts", "initialize");
        // The callback may be empty; then only the journal tells that initialization ended.
        Later([initialized = std::move(initialized)] {
            Journal("adverts", "initialized");
            if (initialized)
                initialized();
        });
    }

    void CreateBanner(const std::string& unit, float width, AdPosition position, bool isAdaptive,
                      std::optional<Color> background) override
    {
        Kind& banner = Of(AdFormat::Banner);
        banner.unit = unit;
        // A width of 2000 gives a panel of 1280 by 50, while the journal keeps the 2000 that was
        // asked for. Nothing appears before Show.
        banner.size = {std::min(width, 1280.0f), kBannerSize.y};
        banner.position = position;
        Journal("adverts", "create",
                {{"format", "banner"},
                 {"unit", unit},
                 {"width", fmt::format("{}", width)},
                 {"adaptive", isAdaptive ? "true" : "false"},
                 {"background", background ? ToHex(*background) : "none"}});
    }

    void CreateMrec(const std::string& unit, AdPosition position) override
    {
        Kind& mrec = Of(AdFormat::Mrec);
        mrec.unit = unit;
        mrec.size = kMrecSize;
        mrec.position = position;
        Journal("adverts", "create", {{"format", "mrec"}, {"unit", unit}});
    }

    void Load(AdFormat format, const std::string& unit) override
    {
        Journal("adverts", "load", {{"format", std::string(AdFormatName(format))}, {"unit", unit}});
        // The outcome is read when the load is requested, not when it is answered. With "silent"
        // neither loaded nor loadFailed ever fires, so a caller that waits needs its own time
        // limit.
        const std::string outcome = Script(format, "load", "fill");
        if (outcome == "silent")
            return;
        Later([this, format, unit, outcome] {
            Kind& kind = Of(format);
            if (outcome == "fail")
            {
                // A failed load leaves isReady alone, so an advert loaded earlier can still be
                // shown.
                const std::string code = Script(format, "failCode", "NoFill");
                Journal("adverts", "loadFailed", {{"format", std::string(AdFormatName(format))}, {"code", code}});
                return Callbacks(format).loadFailed(code);
            }
            // Set before the callback, so a listener to loaded may call Show at once.
            kind.isReady = true;
            Journal("adverts", "loaded", {{"format", std::string(AdFormatName(format))}, {"unit", unit}});
            Callbacks(format).loaded(Info(format, unit, {}));
        });
    }

    bool IsReady(AdFormat format, const std::string& /*unit*/) const override
    {
        return m_Kinds[static_cast<int>(format)].isReady;
    }

    void Show(AdFormat format, const std::string& unit, const std::string& placement) override
    {
        Journal("adverts", "show",
                {{"format", std::string(AdFormatName(format))}, {"unit", unit}, {"placement", placement}});
        if (format == AdFormat::Banner || format == AdFormat::Mrec)
            return ShowPanel(format, unit);
        Kind& kind = Of(format);
        const AdInfo info = Info(format, unit, placement);
        // Refuses when nothing is loaded, when this format's overlay is still up, or when the
        // script says so. A refusal does not use up a loaded advert, and it is answered through
        // Later like a success, not from within Show.
        if (!kind.isReady || kind.overlay || Script(format, "display", "ok") == "fail")
        {
            Later([this, format, info] {
                Journal("adverts", "displayFailed", {{"format", std::string(AdFormatName(format))}});
                Callbacks(format).displayFailed(info, "DisplayFailed");
            });
            return;
        }
        kind.isReady = false; // a show uses the advert up
        const bool isRewarded = format == AdFormat::Rewarded;
        kind.overlay = std::make_unique<Overlay>("Advert", isRewarded ? "Rewarded video" : "Advert",
                                                 "A word from the shops of Foilhouse street.", true);
        // Only a rewarded video counts down, from 5 seconds unless scripted otherwise.
        kind.countdown = isRewarded ? static_cast<float>(NumberOr("adverts.rewarded.seconds", 5)) : 0;
        kind.isRewardGiven = false;
        kind.overlay->ButtonText().SetPlainText(isRewarded ? "Skip" : "Close");
        Later([this, format, info] {
            Journal("adverts", "displayed", {{"format", std::string(AdFormatName(format))}});
            Callbacks(format).displayed(info);
            Journal("adverts", "revenuePaid",
                    {{"format", std::string(AdFormatName(format))}, {"revenue", fmt::format("{}", info.revenue)}});
            Callbacks(format).revenuePaid(info);
        });
        EveryFrame([this, format, info] { return RunOverlay(format, info); });
    }

    void Hide(AdFormat format, const std::string& unit) override
    {
        Journal("adverts", "hide", {{"format", std::string(AdFormatName(format))}, {"unit", unit}});
        Kind& kind = Of(format);
        // A banner that was never shown has no panel, and hiding it only leaves a journal entry.
        // Full-screen overlays are not closed here.
        if (kind.panel)
            kind.panel->Destroy();
        kind.panel = {};
    }

private:
    struct Kind
    {
        std::string unit;
        Vec2 size{0};
        AdPosition position = AdPosition::BottomCenter;
        bool isReady = false;
        Ref<Object> panel;
        std::unique_ptr<Overlay> overlay;
        float countdown = 0;
        bool isRewardGiven = false;
    };

    Kind& Of(AdFormat format) { return m_Kinds[static_cast<int>(format)]; }

    static AdInfo Info(AdFormat format, const std::string& unit, const std::string& placement)
    {
        // An unscripted format reports the network "House" and a revenue of 0.002.
        return {Script(format, "network", "House"), unit, std::string(AdFormatName(format)), placement,
                NumberOr(fmt::format("adverts.{}.revenue", AdFormatName(format)), kDefaultRevenue)};
    }

    // A banner or an MREC reports itself loaded when it shows.
    void ShowPanel(AdFormat format, const std::string& unit)
    {
        Kind& kind = Of(format);
        const std::string outcome = Script(format, "load", "fill");
        // A panel already up is kept, so showing twice does not stack two, though each Show is
        // answered. A kind that was never created has size 0 and gets 320 by 50.
        if (!kind.panel && outcome == "fill")
            kind.panel = PinnedPanel(format == AdFormat::Banner ? "Banner" : "Mrec",
                                     kind.size.x > 0 ? kind.size : kBannerSize, Anchor(kind.position), "Advert");
        if (outcome == "silent")
            return;
        Later([this, format, unit, outcome] {
            if (outcome == "fail")
                return Callbacks(format).loadFailed(Script(format, "failCode", "NoFill"));
            Callbacks(format).loaded(Info(format, unit, {}));
        });
    }

    // Returns true while the overlay is up and false once it has been closed.
    bool RunOverlay(AdFormat format, const AdInfo& info)
    {
        Kind& kind = Of(format);
        if (!kind.overlay)
            return false;
        if (format == AdFormat::Rewarded && !kind.isRewardGiven)
        {
            // Counts real time, because the game is halted under a full-screen advert.
            kind.countdown -= Time::RealDelta();
            // Rounding up makes 4.2 seconds read as 5 and 0.3 as 1, so the message never promises
            // a reward in 0 s.
            if (kind.countdown > 0)
                kind.overlay->Message().SetPlainText(
                    fmt::format("Your reward in {} s", static_cast<int>(std::ceil(kind.countdown))));
            else
            {
                // Marked before the callback and tested above, so the reward is given once per
                // show.
                kind.isRewardGiven = true;
                kind.overlay->Message().SetPlainText("Thank you for watching. Your reward is ready.");
                kind.overlay->ButtonText().SetPlainText("Close");
                Journal("adverts", "rewardReceived", {{"placement", info.placement}});
                Callbacks(format).rewardReceived(info);
            }
        }
        // Checked after the countdown, so a press in the very frame the countdown ends still earns
        // the reward and counts as closed.
        if (!kind.overlay->WasPressed())
            return true;
        // A skipped video ends in hidden as well, just without rewardReceived before it.
        Journal("adverts", format == AdFormat::Rewarded && !kind.isRewardGiven ? "skipped" : "closed",
                {{"format", std::string(AdFormatName(format))}});
        // Gone before hidden is reported, so a listener may show the next advert of this format
        // right away.
        kind.overlay.reset();
        Later([this, format, info] {
            Journal("adverts", "hidden", {{"format", std::string(AdFormatName(format))}});
            Callbacks(format).hidden(info);
        });
        return false;
    }

    // One entry per AdFormat, indexed by its value; a new format needs a larger array here, as in
    // m_Callbacks.
    std::array<Kind, 5> m_Kinds;
};

struct Installed
{
    std::unique_ptr<AdMediation> mediation = std::make_unique<LocalAdMediation>();
};

} // namespace

std::string_view AdFormatName(AdFormat format)
{
    // Throws std::out_of_range for a value beyond the table.
    return kFormatNames.at(static_cast<size_t>(format));
}

AdMediation& AdMediation::Get()
{
    return *PerRun<Installed>().mediation;
}

void AdMediation::Use(std::unique_ptr<AdMediation> mediation)
{
    // Destroys the previous mediation together with its callbacks, so references from Get end here
    // and listeners must be connected anew. Get dereferences the pointer, so it must not be null.
    PerRun<Installed>().mediation = std::move(mediation);
}

} // namespace foil::services
