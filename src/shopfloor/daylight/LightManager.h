#pragma once

#include "engine/render/Light.h"
#include "framework/singletons/CSingleton.h"
#include "shopfloor/daylight/LightTimeData.h"

namespace foil
{

namespace ui
{
class Label;
}

// The day clock, and the light that goes with it. Once the shop has been opened, a game minute passes each second from
// 08:00 to 21:00. The player's data always holds the latest state, so a save made at any hour comes back to that hour.
class LightManager : public CSingleton<LightManager>
{
public:
    // The day. Without a manager it is a morning that never ends.
    static bool GetHasDayEnded() { return State().m_HasDayEnded; }
    static bool IsMorning() { return State().m_TImeOfDayIndex == kMorning; }
    static bool IsAfternoon() { return State().m_TImeOfDayIndex == kAfternoon; }
    static bool IsEvening() { return State().m_TImeOfDayIndex == kEvening; }
    static bool IsNight() { return State().m_TImeOfDayIndex == kNight; }
    // Counts the day and resets the light at once. The new day starts, and is announced, two short waits later.
    static void GoNextDay();
    float GetPercentTillDayEnd() const; // 0 at 08:00, 1 at 21:00
    float GetHour() const;              // with its fraction
    std::string m_TimeString;           // such as "04:20PM"
    // That time as the player's language writes it: the same dial, with its half of the day in their words.
    const std::string& ShownTime() const;

    // The shop's lamps, and the seconds they have burned since the last bill.
    void ToggleShopLight();
    bool IsShopLightOn() const { return m_State.m_IsShopLightOn; }
    static float GetShopLightOnTime() { return State().m_ShopLightOnTimer; }
    static void ResetShopLightOnTime();

    // 0..1: how brightly unlit things such as price tags and cards are to be shown.
    float GetBrightness() const { return m_State.m_GlobalBrightness; }

    // Both run when the game's data has loaded.
    void Init();
    void EvaluateQualitySetting();

    // Lengths are in game minutes, which pass at this rate.
    float m_TimerLerpSpeed = 1;
    std::array<float, 2> m_TimeTillNextSkybox{480, 30};
    std::array<float, 2> m_SkyboxBlendDuration{120, 40}; // also of the evening's and the night's dimming

    // The sky goes from how its material is at first to the target, over the sun's path.
    MaterialPtr skyboxMaterial;
    float originalExposure = 1.5f;
    Color originalTintColor;
    float targetExposure = 1.5f;
    Color targetTintColor;

    // The sun.
    Required<Object> m_Sunlight{*this, "m_Sunlight"};
    Required<Object> m_SunlightLerpStartPos{*this, "m_SunlightLerpStartPos"};
    Required<Object> m_SunlightLerpEndPos{*this, "m_SunlightLerpEndPos"};
    RefList<Light> m_SunlightList;                                         // the first casts the shadows
    std::array<float, 2> m_TargetSunlightIntensityPercentList{0.5f, 0.2f}; // by evening, and further by night
    bool m_BlendoutSunShadow = true;

    // What is switched.
    Required<Object> m_SunlightGrp{*this, "m_SunlightGrp"};
    Required<Object> m_ShoplightGrp{*this, "m_ShoplightGrp"};
    Required<Object> m_NightlightGrp{*this, "m_NightlightGrp"};
    Ref<PostProcess> m_PostProcessVolume;
    RefList<Light> m_SoftShadowLightList; // shadows at the highest quality only

    // What follows the brightness. Materials get their colours back when the level ends.
    RefList<Light> m_ItemLightList;
    RefList<Light> m_AmbientLightList;
    Ref<ui::Label> m_BillboardText;
    MaterialPtr m_CardBackMat;
    Color m_CardBackMatOriginalEmissionColor;
    std::vector<MaterialPtr> m_ItemMatList;

private:
    struct ShownTimeCache
    {
        std::string from;
        std::string language;
        std::string text;
    };
    mutable ShownTimeCache m_ShownTime;
    enum TimeOfDay
    {
        kMorning,
        kAfternoon,
        kEvening,
        kNight,
        kDayEnd,
    };

    static LightTimeData FreshState();
    static LightTimeData State();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnDestroy() override { RestoreMaterials(); }
    void OnQuit() override { RestoreMaterials(); }
    void OnGameDataFinishLoaded();

    // The clock.
    void Restore(const LightTimeData& saved);
    void AdvanceDay(float minutes);
    void EvaluateTimeClock();
    void EnterTimeOfDay(TimeOfDay timeOfDay);
    void AdvanceSkyboxPhase(float minutes);
    Sequence DelayStartDay();
    void Record() const;

    // The light.
    void ResetSunlightIntensity();
    void EvaluateLerpSunIntensity(float minutes);
    void EvaluateWorldUIBrightness();
    float DaylightBrightness() const;
    void SwitchGroups() const;
    void TurnSun() const;
    void PaintSky(float exposure, Color tint) const;
    void PaintSkyAlongPath() const;
    void ScaleSunlight(float factor) const;
    void SetSunShadow(float strength) const;
    void RestoreMaterials() const;

    LightTimeData m_State = FreshState();
    bool m_FinishLoading = false;
    int m_CurrentQualitySettingIndex = 0;
    float m_WorldUIEvaluateTimer = 0;

    // As they were built.
    float initialExposure = 1;
    Color initialTintColor;
    Color m_BillboardTextOriginalColor;
    Shadows m_SunShadows = Shadows::None; // or as the quality setting has since asked
    std::vector<Color> m_ItemMatOriginalColorList;
    std::vector<float> m_OriginalSunlightGrpLightIntensityList;
    std::vector<float> m_OriginalItemLightIntensityList;
    std::vector<float> m_OriginalAmbientLightIntensityList;
};

} // namespace foil
