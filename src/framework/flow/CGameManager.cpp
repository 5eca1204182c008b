/*
 * Carries a game from scene change to save. LoadMainLevelAsync runs ChangeScene, and the scene's
 * arrival calls OnLevelFinishedLoading, which starts a new game or reads a saved one. The saves
 * here all go through SaveGameData, which asks CheckCanSave first. The flag
 * m_FinishedSavefileLoading joins the two halves: it is cleared when a game level is requested,
 * and saving is refused until it is set again.
 */
#include "framework/flow/CGameManager.h"

#include "economy/restock/RestockManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Screenshots.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/StoredSettings.h"
#include "framework/events/CEventManager.h"
#include "framework/flow/LoadingScreen.h"
#include "framework/save/CSaveLoad.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/CPlayerData.h"
#include "framework/state/GameInstance.h"
#include "shopfloor/objects/ShelfManager.h"

namespace foil
{

namespace
{

constexpr float kLoadingScreenFadeTime = 2;
constexpr float kProgressWhenLoaded = 0.9f;
constexpr float kLoadSettleTime = 0.1f;

constexpr float kStartUpTime = 0.5f;
constexpr float kSaveInterval = 5;
constexpr float kUnforcedSaveInterval = 300;
constexpr float kSaveDelay = 0.02f; // real time: lets the "saving" overlay be drawn first

constexpr std::string_view kResetSetting = "ResetGame";
constexpr std::string_view kTutorialSetting = "HasFinishedTutorial";
constexpr std::string_view kTimePassedSetting = "TotalTimePassed";

void ResetIfRequested()
{
    if (StoredSettings::GetInt(kResetSetting) != 1)
        return;
    CSaveLoad::Delete();
    // Cleared once acted upon, so one request deletes the save data once, although this runs at
    // creation and again before each game begins.
    StoredSettings::SetInt(kResetSetting, 0);
}

// Records a finished tutorial in the settings if nothing is stored there yet. If the stored value
// disagrees with the loaded game, for example 1 against an unfinished tutorial, the setting stays
// and m_CanCloudLoad is raised.
void MirrorTutorialFlag()
{
    CGameData& game = CPlayerData::Data();
    if (!StoredSettings::Has(kTutorialSetting))
    {
        if (game.m_HasFinishedTutorial)
            StoredSettings::SetInt(kTutorialSetting, 1);
    }
    else if (StoredSettings::GetInt(kTutorialSetting) != (game.m_HasFinishedTutorial ? 1 : 0))
    {
        game.m_CanCloudLoad = true;
    }
}

bool Refuse(std::string_view reason)
{
    Log::Info("{}", reason);
    return false;
}

} // namespace

void CGameManager::OnCreate()
{
    if (KeepFirstInstance())
        ResetIfRequested();
}

void CGameManager::OnEnable()
{
    Scene::OnLoaded().Add(*this, &CGameManager::OnLevelFinishedLoading);
}

void CGameManager::OnStart()
{
    m_NextUnforcedSaveTime = kUnforcedSaveInterval;
}

void CGameManager::OnFrame()
{
    m_TotalTimePassed += Time::Delta();
    if (m_EnableScreenshotTaking && (Input::WentDown(Key::Space) || Input::WentDown(Key::V)))
        Run(TakeScreenshot());
}

void CGameManager::OnDisable()
{
    Scene::OnLoaded().Remove(*this);
}

void CGameManager::OnBackground(bool isInBackground)
{
    if (isInBackground && IsLive())
        SaveBeforeLeaving();
}

void CGameManager::OnQuit()
{
    if (IsLive())
        SaveBeforeLeaving();
}

void CGameManager::LoadMainLevelAsync(std::string sceneName, int loadGameIndex)
{
    Log::Info("{}", sceneName);
    m_LoadGameIndex = loadGameIndex;
    m_InitLoaded = false;
    Time::SetScale(1); // the pause menu may be asking

    // Until the new game stands, a save would write the old one, or new-game values, into the slot being loaded.
    if (sceneName != kTitleScene)
        GameInstance::Flags().m_FinishedSavefileLoading = false;

    // A change still under way is stopped first, so that two sequences never run side by side.
    m_SceneChange.Stop();
    m_SceneChange = Run(ChangeScene(std::move(sceneName)));
}

void CGameManager::RestartGame()
{
    CEventManager::QueueEvent(CEventPlayer_ChangeScene{ELevelName::Start});
}

bool CGameManager::CanChangeScene() const
{
    return m_TotalTimePassed > kStartUpTime;
}

Sequence CGameManager::ChangeScene(std::string sceneName)
{
    LoadingScreen::OpenScreen();
    // The scene starts loading only after the loading screen has had its time to fade in.
    co_await Seconds(kLoadingScreenFadeTime);
    Scene::LoadInBackground(sceneName);
    while (Scene::IsLoading())
    {
        // Progress is measured against 0.9 and truncated: 0.5 gives 55%.
        const int percent = TruncateToInt(Scene::LoadProgress() * 100 / kProgressWhenLoaded);
        Log::Info("percentDone {}%", percent);
        LoadingScreen::SetPercentDone(percent);
        co_await NextFrame();
    }
}

void CGameManager::OnLevelFinishedLoading(const std::string& sceneName)
{
    LoadingScreen::CloseScreen();
    m_IsGameLevel = sceneName != kTitleScene;
    if (!m_IsGameLevel)
    {
        SoundManager::BlendToMusic("BGM_Silence", 1, true);
        LoadingScreen::Instance()->FinishLoading();
    }
    // LoadMainLevelAsync clears m_InitLoaded, so a level that arrives without such a request
    // leaves the running game alone.
    if (m_InitLoaded || !m_IsGameLevel)
        return;

    ResetIfRequested();
    // The index is used up here, so a request for a saved game holds for one level.
    if (std::exchange(m_LoadGameIndex, kNewGame) == kNewGame)
        StartNewGame();
    else
        Run(LoadGame());
}

void CGameManager::StartNewGame()
{
    ShelfManager::Existing()->m_FinishLoadingObjectData = true;
    GameInstance::Flags().m_SaveFileNotFound = true;
    CPlayerData::CreateDefaultData();
    m_InitLoaded = true;
    CEventManager::QueueEvent(CEventPlayer_GameDataFinishLoaded{});
    LoadingScreen::Instance()->FinishLoading();
    // Comes last: from here on saving is allowed, and the default data must already be in place.
    GameInstance::Flags().m_FinishedSavefileLoading = true;
}

Sequence CGameManager::LoadGame()
{
    co_await NextFrame();
    if (!m_InitLoaded)
        ReadSave();
    co_await Seconds(kLoadSettleTime);
    m_InitLoaded = true;
    MirrorTutorialFlag();
}

void CGameManager::ReadSave()
{
    // Asked once and kept, because asking uses up the chosen slot: a second call for the backup
    // would get the automatic one.
    const int slot = GetSaveLoadSlotSelectedIndex();
    if (std::optional<CGameData> saved = CSaveLoad::Load(slot))
        return CGameData::PropagateLoadData(std::move(*saved));

    if (std::optional<CGameData> backup = CSaveLoad::LoadBackup(slot))
    {
        Log::Info("Load backup save data");
        return CGameData::PropagateLoadData(std::move(*backup));
    }
    // Neither the save nor its backup could be read. With the error flag left on, CheckCanSave
    // would refuse every save of the game that now starts.
    GameInstance::Flags().m_HasLoadingError = false;
    StartNewGame();
}

int CGameManager::GetSaveLoadSlotSelectedIndex()
{
    CGameManager& manager = *Instance();
    // With slot 2 chosen, the first call returns 2 and the next returns kAutoSlot.
    const bool isChosen = std::exchange(manager.m_IsManualSaveLoad, false);
    return isChosen ? manager.m_CurrentSaveLoadSlotSelectedIndex : CSaveLoad::kAutoSlot;
}

bool CGameManager::CheckCanSave() const
{
    if (!m_IsGameLevel)
        return Refuse("Skip save at title screen");
    if (GameInstance::Flags().m_HasLoadingError)
        return Refuse("Cant save due to loading error");
    if (CPlayerData::Data().m_InteractableObjectSaveDataList.empty())
        return Refuse("Cant save, no shelf data");
    // Fails during the manager's first half second, and from the request for a level until its
    // game is in place.
    return m_TotalTimePassed > kStartUpTime && GameInstance::Flags().m_FinishedSavefileLoading;
}

bool CGameManager::SaveGameData(bool forceSave)
{
    // After a save at 100 seconds, m_NextSaveTime is 105: an unforced save at 105 is still
    // refused, a later one is not.
    const bool isTooSoon = m_IsGameLevel && !forceSave && m_TotalTimePassed <= m_NextSaveTime;
    if (isTooSoon || !CheckCanSave())
        return false;

    // Boxes that are paid for and still on their way would be lost: they come now, into the shop's records.
    const Ref<RestockManager> deliveries = RestockManager::Existing();
    if (m_IsGameLevel && deliveries && deliveries->IsDelivering())
        ShelfManager::Existing()->SaveInteractableObjectData();

    CPlayerData::Data().m_LastLocalExitTime = DateTime::UtcNow();
    try
    {
        // The chosen slot is used up only here, after the checks, so a refusal above leaves it
        // chosen.
        CGameData::SaveGameData(GetSaveLoadSlotSelectedIndex());
    }
    catch (const StorageError& failure)
    {
        // Returns before m_NextSaveTime moves, so a failed write does not hold back the next
        // attempt.
        Log::Error("{}", failure.what());
        return false;
    }
    StoredSettings::SetString(kTimePassedSetting, fmt::to_string(m_TotalTimePassed));
    m_NextSaveTime = m_TotalTimePassed + kSaveInterval;
    return true;
}

void CGameManager::SaveGame(bool forceSave)
{
    // DelaySaveGame saves unforced, so the short interval is lifted here. The checks in
    // CheckCanSave still apply.
    if (forceSave)
        m_NextSaveTime = 0;
    if (forceSave || m_TotalTimePassed >= m_NextUnforcedSaveTime)
        Run(DelaySaveGame());
    else
        m_IsManualSaveLoad = false;
}

Sequence CGameManager::DelaySaveGame()
{
    co_await RealSeconds(kSaveDelay);
    // Set before the save and whatever its result: an attempt at 1000 seconds puts the next
    // unforced one at 1300, even if it was refused.
    m_NextUnforcedSaveTime = m_TotalTimePassed + kUnforcedSaveInterval;
    SaveGameData();
    m_IsManualSaveLoad = false; // a refused save must not leave its slot to the next save or load
}

void CGameManager::SaveBeforeLeaving()
{
    // Live money and hands saved beside an older shop would make goods vanish and double.
    if (m_IsGameLevel)
        ShelfManager::Existing()->SaveInteractableObjectData();
    // Forced, because there may be no later chance; the object lists were rebuilt just above, as
    // SaveGameData expects of its caller.
    SaveGameData(true);
}

Sequence CGameManager::TakeScreenshot()
{
    // Waits until the frame is finished, so that the picture is taken of a complete one.
    co_await EndOfFrame();
    Screenshots::Take(m_ScreenshotScaling);
}

} // namespace foil
