#pragma once

#include "engine/scene/Object.h"

#include <string>
#include <vector>

// The one door from the game to the advert controller and the analytics manager: interstitials, banners, MRECs,
// rewarded videos and the rate prompt by name, remote settings by their place in the list, and named events sent at
// the end of the frame. It outlives scenes.
namespace foil
{

class MyGlobalAdsHandler : public Component
{
public:
    static Ref<MyGlobalAdsHandler> instance();
    // The remote switch of the standard banner, by its place in the list.
    static constexpr int kStandardBannerSwitch = 19;

    void ShowInterstitial(const std::string& placement);
    void ShowMrec();
    void HideMrec();
    void ShowSimpleBanner();
    void HideSimpleBanner();
    // One reward waits at a time: a later request replaces it, and a skipped or missing video drops it, as does the
    // end of its owner. A finished video grants it once.
    void ShowVideo(const Tracked& owner, std::function<void()> rewardedVideoWatched, const std::string& placement);
    void RemoveDelegate(const Tracked& owner);
    bool HasPendingReward() const;
    void PromptRateMenu();
    // Sent at the end of this frame, each under its own name.
    void CustomEvent(const std::string& name);

    // Remote settings by their place in the analytics manager's list; false, 0 or "" where there is none.
    static int RemoteDataValue_DefaultInt(int index);
    static bool RemoteDataValue_DefaultBool(int index);
    static std::string RemoteDataValue_DefaultString(int index);
    static std::string RemoteDataValue_Community();

private:
    void OnCreate() override;
    void OnStart() override;
    Sequence SendAtEndOfFrame();

    Ref<const Tracked> m_RewardOwner;
    std::function<void()> m_Reward;
    bool m_IsListening = false;
    std::vector<std::string> m_PendingEvents;
};

} // namespace foil
