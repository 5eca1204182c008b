#pragma once

#include "framework/singletons/CSingleton.h"
#include "framework/state/EMoneyCurrencyType.h"

namespace foil
{

// Runs the game from the title on: changes scenes behind the loading screen, starts or loads a game on entering the
// shop, and decides when it may be saved. The first one lasts the whole run.
class CGameManager : public CSingleton<CGameManager>
{
public:
    // Every scene but the title counts as the game level.
    static constexpr const char* kTitleScene = "Title";
    static constexpr const char* kShopScene = "Start";

    // For `loadGameIndex`. The slot to load is the chosen one, below.
    static constexpr int kNewGame = -1;
    static constexpr int kSavedGame = 0;

    void LoadMainLevelAsync(std::string sceneName, int loadGameIndex);
    void RestartGame();
    bool CanChangeScene() const;

    // Saves now, and tells whether it did. It refuses within a few seconds of the last save unless forced, and whenever
    // saving could do harm. The caller has rebuilt the placed-object lists.
    bool SaveGameData(bool forceSave = false);
    // The same a moment later, for the slot screen. Unforced, it does so at most every five minutes.
    void SaveGame(bool forceSave);
    // Whether a forced save would go ahead. A refusal is logged.
    bool CheckCanSave() const;

    // The slot for one save or load: the chosen one, which is then used up, or else the automatic one.
    static int GetSaveLoadSlotSelectedIndex();
    bool m_IsManualSaveLoad = false;
    int m_CurrentSaveLoadSlotSelectedIndex = 0;

    bool m_IsGameLevel = false;

    // The settings of this run, which are not stored. Display:
    EMoneyCurrencyType m_CurrencyType = EMoneyCurrencyType::USD;
    int m_QualitySettingIndex = 0;
    bool m_IsTurnVSyncOff = false;
    float m_CameraFOVSlider = 0.5f;
    bool m_EnableTooltip = true;
    int m_CenterDotColorIndex = 0;
    int m_CenterDotSpriteTypeIndex = 0;
    float m_CenterDotSizeSlider = 0.3f;
    bool m_CenterDotHasOutline = false;

    // Controls:
    float m_MouseSensitivity = 0.5f;
    float m_MouseSensitivityLerp = 1; // what the settings screen derives from the former: 0.2 + 1.6 × 0.5
    bool m_InvertedMouse = false;
    bool m_CanConfineMouseCursor = false;
    bool m_DisableController = false;
    bool m_CashierLockMovement = false;

    // Play:
    bool m_LockItemLabel = true; // an emptied compartment keeps its label
    float m_OpenPackSpeedSlider = 0;
    bool m_OpenPackShowNewCard = false;
    bool m_OpenPacAutoNextCard = false;

    // Space and V take a screenshot while this is on.
    bool m_EnableScreenshotTaking = false;
    int m_ScreenshotScaling = 2;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnBackground(bool isInBackground) override;
    void OnQuit() override;

private:
    Sequence ChangeScene(std::string sceneName);
    void OnLevelFinishedLoading(const std::string& sceneName);
    void StartNewGame();
    Sequence LoadGame();
    void ReadSave();

    Sequence DelaySaveGame();
    void SaveBeforeLeaving();
    Sequence TakeScreenshot();

    int m_LoadGameIndex = kNewGame;
    bool m_InitLoaded = false; // a game has been started or loaded since the last scene change began
    SequenceHandle m_SceneChange;

    // Game seconds.
    double m_TotalTimePassed = 0; // since the manager started
    double m_NextSaveTime = 0;
    double m_NextUnforcedSaveTime = 0;
};

} // namespace foil
