#pragma once

#include "framework/screens/GenericSliderScreen.h"
#include "framework/screens/UIElementBase.h"

namespace foil
{

namespace ui
{
class Button;
class Image;
class Label;
} // namespace ui
class HireWorkerScreen;

// One worker for hire on the hiring app: portrait, pace, pay and fee. It is hired, hireable, or locked until the shop
// reaches the profile's level.
class HireWorkerPanelUI : public UIElementBase
{
public:
    void Init(HireWorkerScreen& screen, int index);
    void EvaluateHired();
    void OnPressHireButton();
    // The rewarded hire of the first card: everything a hire does, without the money check.
    void WatchVideoHiringFunc();
    void OnPressVideoButton();
    bool IsHired() const { return m_IsHired; }

    Required<ui::Image> m_IconImage{*this, "m_IconImage"};
    Required<ui::Label> m_NameText{*this, "m_NameText"};
    Required<ui::Label> m_RestockSpeedText{*this, "m_RestockSpeedText"};
    Required<ui::Label> m_CheckoutSpeedText{*this, "m_CheckoutSpeedText"};
    Required<ui::Label> m_SalaryCostText{*this, "m_SalaryCostText"};
    Required<ui::Label> m_HireFeeText{*this, "m_HireFeeText"};
    Required<ui::Label> m_LevelRequirementText{*this, "m_LevelRequirementText"}; // its key holds "XXX"
    Required<ui::Label> m_Description{*this, "m_Description"};
    Required<Object> m_HiredText{*this, "m_HiredText"};
    Required<Object> m_PurchaseBtn{*this, "m_PurchaseBtn"};
    Required<Object> m_LockPurchaseBtn{*this, "m_LockPurchaseBtn"};
    Ref<Object> m_VideoBtn; // the first card's only

private:
    bool IsLevelEnough() const;
    void Hire();

    Ref<HireWorkerScreen> m_HireWorkerScreen;
    std::string m_LevelRequirementString;
    bool m_IsHired = false;
    int m_Index = 0;
    int m_LevelRequired = 0;
    float m_TotalHireFee = 0;
};

// The hiring app on the phone: a card for every worker profile, and the one-day worker offered against a video.
class HireWorkerScreen : public GenericSliderScreen
{
public:
    HireWorkerScreen();

    RefList<HireWorkerPanelUI> m_HireWorkerPanelUIList; // at least one per profile
    Ref<Object> m_OneDayOffer;                          // shown from the one-day worker's shop level

protected:
    void Init() override;
    void OnOpenScreen() override;

private:
    void EvaluatePanels();
};

} // namespace foil
