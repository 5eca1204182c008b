#pragma once

#include "economy/report/EndDayReportTextUI.h"
#include "economy/report/GameReportDataCollect.h"
#include "framework/singletons/CSingleton.h"

namespace foil
{

class ControllerScreenUIExtension;

// The report that closes a day: its figures count up one after another, and going on from it starts the next day
// behind a short overlay. Closing it is the only place where a day is archived.
class EndOfDayReportScreen : public CSingleton<EndOfDayReportScreen>
{
public:
    static constexpr int kRowCount = 20;
    static constexpr float kRowLerpTime = 0.3f;

    // The report, and the overlay between the two days.
    Required<Object> m_ScreenGrp{*this, "m_ScreenGrp"};
    Required<Object> m_LoadingScreenGrp{*this, "m_LoadingScreenGrp"};
    Required<Object> m_NextDayButton{*this, "m_NextDayButton"}; // shown once every figure has counted up
    Ref<ControllerScreenUIExtension> m_ControllerScreenUIExtension;

    // The figures, in the order of SetAllLerpNumber, and the titles.
    RefList<EndDayReportTextUI> m_EndDayReportTextUIList;
    Required<ui::Label> m_CurrentDayText{*this, "m_CurrentDayText"};
    Required<ui::Label> m_LoadingCurrentDayText{*this, "m_LoadingCurrentDayText"};
    Required<ui::Label> m_LoadingNextDayText{*this, "m_LoadingNextDayText"};

    Color m_GreenColor;
    Color m_RedColor;
    Color m_WhiteColor;

    // Holding the confirm input skips a figure this often.
    float m_MouseHoldAutoFireRate = 0.05f;

    static void OpenScreen();
    static void CloseScreen();
    static bool IsActive();
    bool IsLoadingNextDay() const { return m_IsLoadingNextDay; }
    float TotalProfit() const { return m_TotalProfit; }

    // The go-on button and the confirm input: finishes the figure that is counting, or else goes on to the next day.
    void OnPressGoNextButton();
    void OnPressGoNextDay();
    void SetAllLerpNumber(const GameReportDataCollect& report);

    void OnCreate() override;

private:
    void OnFrame() override;
    void Open();
    void Close();
    void ReadConfirmInput();
    void CountUp();
    Sequence DelayGoNextDay();
    static void ApplyPendingGameEvent();
    static void ChargeHostingCost();

    int m_CurrentReportTextIndex = 0;
    bool m_IsActive = false;
    bool m_IsLoadingNextDay = false;
    bool m_IsLerpingNumber = false;
    bool m_IsHoldingMouseDown = false;
    float m_MouseDownTime = 0;
    float m_TotalProfit = 0;
    std::int64_t m_OpenedFrame = -1;
};

} // namespace foil
