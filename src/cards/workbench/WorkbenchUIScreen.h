#pragma once

#include "cards/data/CardData.h"
#include "cards/data/CardEnums.h"
#include "framework/events/Events.h"
#include "framework/screens/ControllerScreenUIExtension.h"
#include "framework/singletons/CSingleton.h"
#include "shopfloor/items/EItemType.h"

namespace foil
{

namespace ui
{
class Control;
class Label;
class Panel;
class Slider;
} // namespace ui
class InteractableWorkbench;

// The workbench's screen, where spare cheap cards of the collection become a bulk box to sell. The player picks an
// expansion and, if wanted, a rarity, a price under which a card counts as cheap and how many copies of each card to
// keep; packing takes exactly 100 cards out of the collection at once, shows the bench at work for five seconds and
// then puts the box in the player's hands. The filters are kept in the save; the rarity filter starts off each time
// the shop is loaded, though the last rarity chosen is remembered.
class WorkbenchUIScreen : public CSingleton<WorkbenchUIScreen>
{
public:
    static constexpr int kCardsPerBox = 100;
    static constexpr int kShownCards = 10; // the ones that the bench shows flying into the box

    // The price slider counts cents of the base currency.
    static constexpr float kPriceSliderScale = 100;

    Ref<ControllerScreenUIExtension> m_ControllerScreenUIExtension;
    Required<Object> m_ScreenGrp{*this, "m_ScreenGrp"};
    Required<Object> m_TaskFinishCirlceGrp{*this, "m_TaskFinishCirlceGrp"};
    Required<ui::Panel> m_TaskFinishCirlceFillBar{*this, "m_TaskFinishCirlceFillBar"};
    Required<ui::Slider> m_SliderPriceLimit{*this, "m_SliderPriceLimit"};
    Required<ui::Slider> m_SliderMinCard{*this, "m_SliderMinCard"};
    Required<ui::Label> m_PriceLimitText{*this, "m_PriceLimitText"};
    Required<ui::Label> m_MinimumCardText{*this, "m_MinimumCardText"};
    Required<ui::Label> m_CardExpansionText{*this, "m_CardExpansionText"};
    Required<ui::Label> m_RarityLimitText{*this, "m_RarityLimitText"};
    Required<ui::Label> m_PriceLimitMinText{*this, "m_PriceLimitMinText"};
    Required<ui::Label> m_PriceLimitMaxText{*this, "m_PriceLimitMaxText"};
    // The buttons that do nothing while the bench packs, shown as such.
    RefList<ui::Control> m_IdleOnlyControls;

    // Called by the bench once it has put the player in front of it.
    static void OpenScreen(InteractableWorkbench& interactableWorkbench);
    // Refused while packing, or while a slider has the gamepad's stick.
    void CloseScreen(bool playSound);
    bool IsScreenOpen() const { return m_IsScreenOpen; }
    bool IsWorkingOnTask() const { return m_IsWorkingOnTask; }

    // The controls.
    void OpenBundleCardScreen(); // packs
    void OnPressChangeCardExpannsionButton();
    void OnPressChangeRarityButton();
    void OnSliderValueChanged_PriceLimit(float value);
    void OnSliderValueChanged_MinimumCard(float value);

    // What the filters would pack, by index into the expansion's plain cards: the copies beyond the minimum of each
    // card priced under the limit, in index order.
    struct Candidate
    {
        int index = 0;
        int surplus = 0;
    };
    std::vector<Candidate> FindCandidates() const;

private:
    void OnCreate() override;
    void OnFrame() override;

    void OnCardExpansionUpdated(const CEventPlayer_OnCardExpansionSelectScreenUpdated& evt);
    void OnRarityLimitUpdated(const CEventPlayer_OnCardRaritySelectScreenUpdated& evt);

    void TakeSavedFilters();
    void SetSlidersSilently();
    void EvaluateText();
    void SetSlidersInteractable(bool isInteractable);
    bool HasRoomForBox() const;
    // Takes exactly a box's worth from the candidates, a few copies at a time, and returns the ones to show.
    std::vector<CardData> TakeCardsForBox(std::vector<Candidate> candidates) const;
    void FinishTask();
    void ShowScreen(bool isShown);
    bool IsPickerUp() const;

    bool m_IsScreenOpen = false;
    bool m_IsWorkingOnTask = false;
    bool m_HasRarityLimit = false;
    bool m_IgnoreSliderUpdateFunction = false;
    int m_MinimumCardLimit = 4;
    float m_TaskTime = 5;
    float m_TaskTimer = 0;
    float m_PriceLimit = 0.5f;
    ERarity m_RarityLimit = ERarity::None;
    ECardExpansionType m_CurrentCardExpansionType = ECardExpansionType::Brinzolt;
    Ref<InteractableWorkbench> m_CurrentInteractableWorkbench;
    bool m_IsAskingPicker = false;
    std::int64_t m_AnsweredFrame = -1;
};

} // namespace foil
