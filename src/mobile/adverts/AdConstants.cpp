/*
 * Keeps the player's advert, rating and session state in StoredSettings, and looks up the advert
 * ids. The switches are stored as 1 or 0 and count as 1 until written, so a new player starts with
 * them on. The key strings tie each reader to its writer: renaming one would lose what players
 * have stored.
 */
#include "mobile/adverts/AdConstants.h"

#include "engine/core/PerRun.h"
#include "engine/services/Device.h"
#include "engine/storage/StoredSettings.h"
#include "mobile/adverts/AdController.h"

namespace foil
{

AdConstants& AdConstants::Get()
{
    return PerRun<AdConstants>();
}

bool AdConstants::shouldDisplayAds()
{
    return StoredSettings::GetInt("ADS_KEY", 1) == 1;
}

void AdConstants::disableAds()
{
    StoredSettings::SetInt("ADS_KEY", 0);
    // The setting only governs later questions, so a banner already up is hidden here. Existing
    // may give nothing, in which case there is no banner to hide through it.
    if (const Ref<AdController> controller = AdController::Existing())
        controller->HideBannerAd(BannerAdTypes::BANNER);
}

void AdConstants::EnableAds()
{
    StoredSettings::SetInt("ADS_KEY", 1);
}

bool AdConstants::shouldDisplayRateMenu()
{
    return StoredSettings::GetInt("RATE_KEY", 1) == 1;
}

// Ends the rating prompt and hides the banner, but leaves ADS_KEY alone, so shouldDisplayAds
// answers as before.
void AdConstants::userHasRatedApp()
{
    StoredSettings::SetInt("RATE_KEY", 0);
    if (const Ref<AdController> controller = AdController::Existing())
        controller->HideBannerAd(BannerAdTypes::BANNER);
}

void AdConstants::CountGameSession()
{
    StoredSettings::SetInt("GameSession", getGameSession() + 1);
}

int AdConstants::getGameSession()
{
    return StoredSettings::GetInt("GameSession", 0);
}

// True at every session count that firstAppOpenSession divides: with 3, at 0, 3 and 6. Zero is
// handled apart, as it can't be a divisor, and allows only a count of 0. Calling CountGameSession
// before or after this changes the answer.
bool AdConstants::CanShowFirstAppOpen()
{
    const int divisor = Get().firstAppOpenSession;
    return divisor == 0 ? getGameSession() == 0 : getGameSession() % divisor == 0;
}

bool AdConstants::shouldDisplayCPMenu()
{
    return StoredSettings::GetInt("CP_Menu", 1) == 1;
}

bool AdConstants::isInternetReachable()
{
    return services::Device::Get().IsReachable();
}

bool AdConstants::checkPackageAppIsPresent(const std::string& /*package*/)
{
    return false;
}

std::string AdConstants::Colorize(const std::string& text, const std::string& color, bool bold)
{
    return "<color=" + color + ">" + (bold ? "<b>" : "") + text + (bold ? "</b>" : "") + "</color>";
}

std::string AdsIds::SDKKey()
{
    return services::TextOr("adverts.sdkKey", "");
}

std::string AdsIds::InterstitialAdUnitId()
{
    return services::TextOr("adverts.units.interstitial", "");
}

std::string AdsIds::RewardedAdUnitId()
{
    return services::TextOr("adverts.units.rewarded", "local-rewarded");
}

std::string AdsIds::BannerAdUnitId()
{
    return services::TextOr("adverts.units.banner", "");
}

std::string AdsIds::MRECBannerAdUnitId()
{
    return services::TextOr("adverts.units.mrec", "");
}

std::string AdsIds::AppOpenAdUnitId()
{
    return services::TextOr("adverts.units.appOpen", "");
}

} // namespace foil
