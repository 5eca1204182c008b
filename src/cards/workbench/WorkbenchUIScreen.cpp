/*
 * Runs the workbench screen, from choosing filters to handing over a packed box. Slider and picker
 * handlers write each filter both to the screen and to the save, and opening reads them back.
 * OpenBundleCardScreen checks for room and for enough spare cards, takes the cards at once,
 * records the box in the save and starts a timer. OnFrame advances that timer, and FinishTask
 * swaps the saved entry for the bench's real box and closes the screen. While m_IsWorkingOnTask is
 * set, closing, the pickers and a second packing are refused, so the expansion cannot change
 * through them midway.
 */
#include "cards/workbench/WorkbenchUIScreen.h"

#include "cards/data/MonsterData.h"
#include "cards/pickers/CardExpansionSelectScreen.h"
#include "cards/pickers/CardRaritySelectScreen.h"
#include "economy/restock/RestockManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/text/Localization.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "framework/events/CEventManager.h"
#include "framework/screens/ControllerScreenUIExtManager.h"
#include "framework/screens/UIScreenBase.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/CPlayerData.h"
#include "framework/state/GameInstance.h"
#include "framework/tables/InventoryBase.h"
#include "shopfloor/input/InputManager.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/player/CenterDot.h"
#include "shopfloor/workbench/InteractableWorkbench.h"
#include "ui/hud/NotEnoughResourceTextPopup.h"
#include "ui/tutorial/TutorialManager.h"

namespace foil
{

namespace
{

// These two only fill the labels at the ends of the price slider; the slider's own range is not
// set from them here.
constexpr float kLowestPriceLimit = 0.01f;
constexpr float kHighestPriceLimit = 1;
// Each visit to a card takes one to ten copies, so that a box is a mix rather than the first cards in the book.
constexpr int kMostCopiesAtOnce = 10;
// Added to the surplus before drawing, so that a draw often exceeds a small surplus and takes all
// of it in one visit.
constexpr int kDrawSpread = 5;

std::string PriceText(float price)
{
    return GameInstance::GetPriceString(price, false, true, false, "F2");
}

} // namespace

void WorkbenchUIScreen::OnCreate()
{
    // No frames are needed until the screen is shown; ShowScreen switches them on and off with it.
    SetWantsFrames(false);
    ShowScreen(false);
    m_TaskFinishCirlceGrp->SetActive(false);
}

void WorkbenchUIScreen::OpenScreen(InteractableWorkbench& interactableWorkbench)
{
    const Ref<WorkbenchUIScreen> screen = Existing();
    if (!screen)
        return interactableWorkbench.OnPressEsc(); // a scene without the screen lets the player go again
    // The filters come first, because the sliders and texts are then set from them.
    screen->TakeSavedFilters();
    screen->SetSlidersSilently();
    screen->EvaluateText();
    screen->m_TaskFinishCirlceGrp->SetActive(false);

    screen->m_CurrentInteractableWorkbench = interactableWorkbench;
    screen->ShowScreen(true);
    SoundManager::GenericMenuOpen();
    ControllerScreenUIExtManager::OnOpenScreen(screen->m_ControllerScreenUIExtension);
    TutorialManager::SetGameUIVisible(false);
    CenterDot::SetVisibility(false); // nothing is aimed at while the screen is up
}

// A game saved before the filters were ever touched has no price limit, and keeps the screen's defaults.
void WorkbenchUIScreen::TakeSavedFilters()
{
    const CGameData& saved = CPlayerData::Data();
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // limits; the second test stops infinity. On such a value none of the four filters is taken
    // from the save.
    if (!(saved.m_WorkbenchPriceLimit > 0) || !std::isfinite(saved.m_WorkbenchPriceLimit))
        return;
    m_MinimumCardLimit = saved.m_WorkbenchMinimumCardLimit;
    m_PriceLimit = saved.m_WorkbenchPriceLimit;
    m_RarityLimit = saved.m_WorkbenchRarityLimit;
    m_CurrentCardExpansionType = saved.m_WorkbenchCardExpansionType;
}

void WorkbenchUIScreen::SetSlidersSilently()
{
    // The flag makes both slider handlers return at once, so that showing the stored values cannot
    // round them or write them to the save again. A limit of 0.5 puts the price slider at 50.
    m_IgnoreSliderUpdateFunction = true;
    m_SliderPriceLimit->SetValue(m_PriceLimit * kPriceSliderScale);
    m_SliderMinCard->SetValue(static_cast<float>(m_MinimumCardLimit));
    m_IgnoreSliderUpdateFunction = false;
    m_PriceLimitMinText->SetText(PriceText(kLowestPriceLimit));
    m_PriceLimitMaxText->SetText(PriceText(kHighestPriceLimit));
}

void WorkbenchUIScreen::EvaluateText()
{
    m_CardExpansionText->SetText(InventoryBase::GetCardExpansionName(m_CurrentCardExpansionType));
    m_RarityLimitText->SetKey(m_HasRarityLimit ? EnumName(m_RarityLimit) : "Any Rarity");
    m_PriceLimitText->SetText(PriceText(m_PriceLimit));
    m_MinimumCardText->SetText(fmt::format("{}", m_MinimumCardLimit));
}

void WorkbenchUIScreen::CloseScreen(bool playSound)
{
    // Refusing while packing also keeps the frames coming that the task timer depends on, since
    // ShowScreen(false) would stop them.
    if (!m_IsScreenOpen || m_IsWorkingOnTask || InputManager::IsSliderActive())
        return;
    if (playSound)
        SoundManager::GenericMenuClose();
    EvaluateText();
    // The member is emptied before the bench is called, so anything that call sets off already
    // finds no current bench here.
    if (const Ref<InteractableWorkbench> bench = std::exchange(m_CurrentInteractableWorkbench, {}))
        bench->OnPressEsc();
    ShowScreen(false);
    ControllerScreenUIExtManager::OnCloseScreen(m_ControllerScreenUIExtension);
    TutorialManager::SetGameUIVisible(true);
    CenterDot::SetVisibility(true);
}

void WorkbenchUIScreen::ShowScreen(bool isShown)
{
    m_IsScreenOpen = isShown;
    SetWantsFrames(isShown);
    ShowScreenGroup(*m_ScreenGrp, isShown);
}

void WorkbenchUIScreen::OnSliderValueChanged_PriceLimit(float value)
{
    if (m_IgnoreSliderUpdateFunction)
        return;
    // Rounds to a whole slider step before scaling: 37.4 becomes 37 and then a limit of 0.37.
    m_PriceLimit = Round(value) / kPriceSliderScale;
    m_PriceLimitText->SetText(PriceText(m_PriceLimit));
    CPlayerData::Data().m_WorkbenchPriceLimit = m_PriceLimit;
}

void WorkbenchUIScreen::OnSliderValueChanged_MinimumCard(float value)
{
    if (m_IgnoreSliderUpdateFunction)
        return;
    // Rounds up, so a slider at 3.2 keeps 4 copies of each card.
    m_MinimumCardLimit = static_cast<int>(std::ceil(value));
    m_MinimumCardText->SetText(fmt::format("{}", m_MinimumCardLimit));
    CPlayerData::Data().m_WorkbenchMinimumCardLimit = m_MinimumCardLimit;
}

void WorkbenchUIScreen::OnPressChangeCardExpannsionButton()
{
    if (m_IsWorkingOnTask)
        return;
    SoundManager::GenericMenuOpen();
    m_IsAskingPicker = true;
    CardExpansionSelectScreen::OpenScreen(ToInt(m_CurrentCardExpansionType));
    // The listener lives for one answer only: the handler removes it again after storing the
    // choice.
    CEventManager::AddListener(*this, &WorkbenchUIScreen::OnCardExpansionUpdated);
}

void WorkbenchUIScreen::OnCardExpansionUpdated(const CEventPlayer_OnCardExpansionSelectScreenUpdated& evt)
{
    m_CurrentCardExpansionType = static_cast<ECardExpansionType>(evt.m_CardExpansionTypeIndex);
    CPlayerData::Data().m_WorkbenchCardExpansionType = m_CurrentCardExpansionType;
    m_IsAskingPicker = false;
    // Marks this frame as still belonging to the picker, so that an Escape press seen later in the
    // same frame does not close this screen too.
    m_AnsweredFrame = Time::FrameCount();
    EvaluateText();
    CEventManager::RemoveListener(*this, &WorkbenchUIScreen::OnCardExpansionUpdated);
}

// While the filter is off the picker shows "any" as the choice, so that backing out of it keeps the filter off.
void WorkbenchUIScreen::OnPressChangeRarityButton()
{
    if (m_IsWorkingOnTask)
        return;
    SoundManager::GenericMenuOpen();
    m_IsAskingPicker = true;
    CardRaritySelectScreen::OpenScreen(m_HasRarityLimit ? ToInt(m_RarityLimit) : CardRaritySelectScreen::kAnyRarity);
    CEventManager::AddListener(*this, &WorkbenchUIScreen::OnRarityLimitUpdated);
}

void WorkbenchUIScreen::OnRarityLimitUpdated(const CEventPlayer_OnCardRaritySelectScreenUpdated& evt)
{
    m_HasRarityLimit = evt.m_CardRarityIndex != CardRaritySelectScreen::kAnyRarity;
    // "Any" leaves the last real rarity in place, and that is what goes into the save; only the
    // flag turns the filter off.
    if (m_HasRarityLimit)
        m_RarityLimit = static_cast<ERarity>(evt.m_CardRarityIndex);
    CPlayerData::Data().m_WorkbenchRarityLimit = m_RarityLimit;
    m_IsAskingPicker = false;
    m_AnsweredFrame = Time::FrameCount();
    EvaluateText();
    CEventManager::RemoveListener(*this, &WorkbenchUIScreen::OnRarityLimitUpdated);
}

bool WorkbenchUIScreen::HasRoomForBox() const
{
    // Either kind of room is enough: a shelf that can take the box's item type, or a packaging box
    // with space for it.
    const EItemType box = InteractableWorkbench::GetBulkBoxItemType(m_CurrentCardExpansionType);
    return !ShelfManager::Instance()->GetShelfListToRestockItem(box, false).empty() ||
           !RestockManager::GetItemPackagingBoxListWithSpaceForItem(box).empty();
}

std::vector<WorkbenchUIScreen::Candidate> WorkbenchUIScreen::FindCandidates() const
{
    const ECardExpansionType expansion = m_CurrentCardExpansionType;
    // A minimum below 0 would count copies that are not there.
    const int minimum = std::max(CPlayerData::Data().m_WorkbenchMinimumCardLimit, 0);
    // Card indices run through every card of every shown monster: 20 monsters with 6 cards each
    // would give indices 0 to 119.
    const int cardCount = Count(InventoryBase::GetShownMonsterList(expansion)) *
                          CPlayerData::GetCardAmountPerMonsterType(expansion, true);
    std::vector<Candidate> candidates;
    for (int index = 0; index < cardCount; ++index)
    {
        const int owned = CPlayerData::GetCardAmountByIndex(index, expansion, false);
        // Both limits are strict: with a minimum of 4, a card owned 4 times is skipped and one
        // owned 7 times gives a surplus of 3, and a price equal to the limit does not count as
        // cheap. The negated comparison also drops a NaN price.
        if (owned <= minimum || !(CPlayerData::GetCardMarketPrice(index, expansion, false) < m_PriceLimit))
            continue;
        // Rarity belongs to the monster, not the card, so it takes two more lookups; they are made
        // only for cards that passed the count and price tests.
        if (m_HasRarityLimit)
        {
            const MonsterData* monster =
                InventoryBase::GetMonsterData(CPlayerData::GetCardData(index, expansion, false).monsterType);
            if (!monster || monster->Rarity != m_RarityLimit)
                continue;
        }
        candidates.push_back({index, owned - minimum});
    }
    return candidates;
}

void WorkbenchUIScreen::OpenBundleCardScreen()
{
    if (m_IsWorkingOnTask)
        return;
    SoundManager::GenericConfirm();
    // Both refusals come before anything is changed, so they leave the collection, the save and
    // the controls as they were.
    if (!HasRoomForBox())
        return NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::NoSpaceToStartBundle);
    std::vector<Candidate> candidates = FindCandidates();
    int surplus = 0;
    for (const Candidate& candidate : candidates)
        surplus += candidate.surplus;
    // TakeCardsForBox relies on this check: with a smaller total its loop would run out of copies
    // and never reach a full box.
    if (surplus < kCardsPerBox)
        return NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::NotEnoughCardForBundle);

    SetSlidersInteractable(false);
    const std::vector<CardData> shown = TakeCardsForBox(std::move(candidates));
    // The cards have left the collection, so a save from now on must find the box in the hands already.
    CPlayerData::Data().m_HoldItemTypeList.insert(
        CPlayerData::Data().m_HoldItemTypeList.begin(),
        InteractableWorkbench::GetBulkBoxItemType(m_CurrentCardExpansionType));
    if (m_CurrentInteractableWorkbench)
        m_CurrentInteractableWorkbench->PlayBundlingCardBoxSequence(shown, m_CurrentCardExpansionType);
    m_IsWorkingOnTask = true;
    m_TaskTimer = 0;
    m_TaskFinishCirlceFillBar->SetFillAmount(0);
    m_TaskFinishCirlceGrp->SetActive(true);
}

// Goes round the candidates as often as needed, taking at least one copy from each that still has
// a surplus, until the box is full. The list is passed by value because the surpluses are counted
// down here. The caller must make sure that they add up to at least kCardsPerBox.
std::vector<CardData> WorkbenchUIScreen::TakeCardsForBox(std::vector<Candidate> candidates) const
{
    const ECardExpansionType expansion = m_CurrentCardExpansionType;
    std::vector<CardData> shown;
    int taken = 0;
    while (taken < kCardsPerBox)
        for (Candidate& candidate : candidates)
        {
            if (candidate.surplus <= 0)
                continue;
            const int drawn = Random::Int(1, candidate.surplus + kDrawSpread);
            // The smallest of three limits wins. A draw of 22 from a surplus of 30 is cut to 10; a
            // draw of 7 from a surplus of 3 takes 3; and with 99 already taken, only 1 more goes
            // in. No card drops below the minimum to keep.
            const int copies =
                std::min({std::clamp(drawn, 1, kMostCopiesAtOnce), candidate.surplus, kCardsPerBox - taken});
            CPlayerData::ReduceCardUsingIndex(candidate.index, expansion, false, copies);
            candidate.surplus -= copies;
            taken += copies;
            // One entry for each visit, not for each copy, so a card visited again on a later
            // round can appear twice. As a visit takes at most 10 of the 100 cards, there are at
            // least ten visits and the list always reaches kShownCards.
            if (Count(shown) < kShownCards)
                shown.push_back(CPlayerData::GetCardData(candidate.index, expansion, false));
            if (taken >= kCardsPerBox)
                break;
        }
    return shown;
}

void WorkbenchUIScreen::SetSlidersInteractable(bool isInteractable)
{
    m_SliderPriceLimit->SetInteractable(isInteractable);
    m_SliderMinCard->SetInteractable(isInteractable);
    for (const Ref<ui::Control>& control : m_IdleOnlyControls)
        control->SetInteractable(isInteractable);
}

// Escape belongs to a picker from its opening until its answer has arrived, whichever of the two steps first.
bool WorkbenchUIScreen::IsPickerUp() const
{
    return m_IsAskingPicker || Time::FrameCount() == m_AnsweredFrame;
}

void WorkbenchUIScreen::OnFrame()
{
    // Escape while packing still gets here, but CloseScreen turns it down.
    if (Input::WentUp(Key::Escape) && !IsPickerUp())
        CloseScreen(true);
    if (!m_IsWorkingOnTask)
        return;
    m_TaskTimer += Time::Delta();
    // Clamped because the last frame usually runs past the end. With a task time of 5, a timer of
    // 1.25 fills a quarter of the ring.
    m_TaskFinishCirlceFillBar->SetFillAmount(Clamp01(m_TaskTimer / m_TaskTime));
    if (m_TaskTimer >= m_TaskTime)
        FinishTask();
}

void WorkbenchUIScreen::FinishTask()
{
    m_TaskTimer = 0;
    // Must be cleared before the CloseScreen call below, which would otherwise refuse.
    m_IsWorkingOnTask = false;
    // The hands record the real box now, in place of the one the save has been keeping for it.
    std::vector<EItemType>& saved = CPlayerData::Data().m_HoldItemTypeList;
    // Erases a single entry, so other held boxes of the same type stay listed. The expansion must
    // still be the one that packing began with, or the search would look for a different box type.
    if (const auto kept =
            std::ranges::find(saved, InteractableWorkbench::GetBulkBoxItemType(m_CurrentCardExpansionType));
        kept != saved.end())
        saved.erase(kept);
    // Comes before CloseScreen, which lets go of the bench.
    if (m_CurrentInteractableWorkbench)
        m_CurrentInteractableWorkbench->OnTaskCompleted(m_CurrentCardExpansionType);
    SetSlidersInteractable(true);
    m_TaskFinishCirlceGrp->SetActive(false);
    CloseScreen(false);
}

} // namespace foil
