/*
 * Passes the game's advert calls on to the advert controller, which is looked up anew at each
 * call, so that without a controller they do nothing. A rewarded video takes the longest path:
 * ShowVideo stores an owner and a reward and asks for the advert, and the controller's events
 * later grant or drop what is stored. Named events gather in a list that one sequence sends at the
 * end of the frame. The remote settings are static reads of the analytics manager's list and need
 * no handler.
 */
#include "mobile/calling/MyGlobalAdsHandler.h"

#include "engine/core/PerRun.h"
#include "engine/platform/Application.h"
#include "mobile/adverts/AdController.h"
#include "mobile/analytics/QelvAnalysisManager.h"

namespace foil
{

namespace
{

constexpr int kFrameRate = 60;
constexpr int kCommunityEntry = 20;

struct Registered
{
    Ref<MyGlobalAdsHandler> handler;
};

Ref<AdController> Controller()
{
    return AdController::Existing();
}

// A missing manager and an index outside its list both give null, which the readers below turn
// into their fallback. The pointer leads into the manager's own list, so it is read at once and
// not kept.
const RemoteSettingEntry* Entry(int index)
{
    const Ref<QelvAnalysisManager> analytics = QelvAnalysisManager::Existing();
    return analytics && IsIndexOf(analytics->remote_Data, index) ? &analytics->remote_Data[index] : nullptr;
}

} // namespace

Ref<MyGlobalAdsHandler> MyGlobalAdsHandler::instance()
{
    return PerRun<Registered>().handler;
}

void MyGlobalAdsHandler::OnCreate()
{
    PerRun<Registered>().handler = *this;
    if (!GetObject().Parent())
        GetObject().KeepAcrossScenes();
}

void MyGlobalAdsHandler::OnStart()
{
    Application::SetFrameCap(kFrameRate);
}

void MyGlobalAdsHandler::ShowInterstitial(const std::string& placement)
{
    if (const Ref<AdController> controller = Controller())
        controller->ShowAd(AdType::INTERSTITIAL, placement);
}

void MyGlobalAdsHandler::ShowMrec()
{
    if (const Ref<AdController> controller = Controller())
        controller->ShowBannerAd(BannerAdTypes::NATIVE, false);
}

void MyGlobalAdsHandler::HideMrec()
{
    if (const Ref<AdController> controller = Controller())
        controller->HideBannerAd(BannerAdTypes::NATIVE);
}

void MyGlobalAdsHandler::ShowSimpleBanner()
{
    if (const Ref<AdController> controller = Controller())
        controller->ShowBannerAd(BannerAdTypes::BANNER, false);
}

void MyGlobalAdsHandler::HideSimpleBanner()
{
    if (const Ref<AdController> controller = Controller())
        controller->HideBannerAd(BannerAdTypes::BANNER);
}

void MyGlobalAdsHandler::ShowVideo(const Tracked& owner, std::function<void()> rewardedVideoWatched,
                                   const std::string& placement)
{
    const Ref<AdController> controller = Controller();
    // Leaves before anything is stored, so a reward that was already waiting stays as it was.
    if (!controller)
        return;
    // Subscribes on the first video that finds a controller; later calls only replace the stored
    // pair, which the handlers read when an event arrives.
    if (!std::exchange(m_IsListening, true))
    {
        AdEvents& events = AdController::Events();
        events.gaveRewardMethod.Add(*this, [this] {
            // Both fields are emptied before the reward runs, so a reward that itself calls
            // ShowVideo keeps its new request, and a repeated event finds nothing to grant.
            const Ref<const Tracked> owner = std::exchange(m_RewardOwner, {});
            const std::function<void()> reward = std::exchange(m_Reward, {});
            if (owner && reward)
                reward();
        });
        const auto drop = [this] {
            m_RewardOwner = {};
            m_Reward = {};
        };
        events.cancelRewardedAdMethod.Add(*this, drop);
        events.noRewardedVideoMethod.Add(*this, drop);
    }
    // Stored before the advert is asked for, so that an event raised during ShowAd already finds
    // the new reward.
    m_RewardOwner = owner;
    m_Reward = std::move(rewardedVideoWatched);
    controller->ShowAd(AdType::REWARDED, placement);
}

void MyGlobalAdsHandler::RemoveDelegate(const Tracked& owner)
{
    if (m_RewardOwner.Get() == &owner)
    {
        m_RewardOwner = {};
        m_Reward = {};
    }
}

bool MyGlobalAdsHandler::HasPendingReward() const
{
    return m_RewardOwner && m_Reward;
}

void MyGlobalAdsHandler::PromptRateMenu()
{
    if (const Ref<AdController> controller = Controller())
        controller->PromptRateMenu(false);
}

void MyGlobalAdsHandler::CustomEvent(const std::string& name)
{
    m_PendingEvents.push_back(name);
    // Only the first name starts a sequence: three events in one frame make the sizes 1, 2 and 3,
    // and a single run sends all three.
    if (m_PendingEvents.size() == 1)
        Run(SendAtEndOfFrame());
}

Sequence MyGlobalAdsHandler::SendAtEndOfFrame()
{
    co_await EndOfFrame();
    // Emptying the list before sending lets a name added meanwhile bring the size back to 1 and
    // start a run of its own.
    const std::vector<std::string> names = std::exchange(m_PendingEvents, {});
    if (const Ref<QelvAnalysisManager> analytics = QelvAnalysisManager::Existing())
        for (const std::string& name : names)
            analytics->CustomEvent(name);
}

int MyGlobalAdsHandler::RemoteDataValue_DefaultInt(int index)
{
    const RemoteSettingEntry* entry = Entry(index);
    return entry ? entry->DefaultValue_Number : 0;
}

bool MyGlobalAdsHandler::RemoteDataValue_DefaultBool(int index)
{
    const RemoteSettingEntry* entry = Entry(index);
    return entry && entry->DefaultValue_Boolean;
}

std::string MyGlobalAdsHandler::RemoteDataValue_DefaultString(int index)
{
    const RemoteSettingEntry* entry = Entry(index);
    return entry ? entry->DefaultValue_String : std::string();
}

std::string MyGlobalAdsHandler::RemoteDataValue_Community()
{
    return RemoteDataValue_DefaultString(kCommunityEntry);
}

} // namespace foil
