/*
 * Shows the save slots and carries out loading from, or saving into, the one the player picks.
 * Open reads the slots and fills the panels, whose buttons report their slot index back to the
 * screen. Loading and saving both hand that index to CGameManager through its fields before
 * calling it. While a save's overlay is up, m_IsSavingGame makes opening, closing and the button
 * handlers return at once, until DelayFinishSaving clears it.
 */
#include "ui/menus/SaveLoadGameSlotSelectScreen.h"

#include "engine/core/Text.h"
#include "engine/text/Localization.h"
#include "framework/flow/CGameManager.h"
#include "framework/screens/ControllerScreenUIExtManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/CPlayerData.h"
#include "framework/state/GameInstance.h"
#include "mobile/calling/AdCallingGamePlayMenu.h"
#include "shopfloor/objects/ShelfManager.h"

namespace foil
{

namespace
{

constexpr float kTapVolume = 0.4f;
constexpr float kSavingTime = 2;

void Tap()
{
    SoundManager::PlayAudio("SFX_ButtonLightTap", kTapVolume);
}

// Returns early when the panel is already in the wanted state, so the navigation hears of real
// changes only and its open and close calls stay paired.
void Show(Object& panel, bool isShown, const Ref<ControllerScreenUIExtension>& navigation)
{
    if (panel.IsActive() == isShown)
        return;
    panel.SetActive(isShown);
    isShown ? ControllerScreenUIExtManager::OnOpenScreen(navigation)
            : ControllerScreenUIExtManager::OnCloseScreen(navigation);
}

} // namespace

void SaveLoadSlotPanelUI::LoadSlotData(const LoadSavedSlotData& loadSavedSlotData)
{
    const LoadSavedSlotData& slot = loadSavedSlotData;
    if (!slot.hasSaveData)
    {
        for (ui::Label* label : {m_ShopName.Get(), m_Money.Get(), m_Level.Get(), m_DaysPassed.Get()})
            label->SetPlainText("-");
        return;
    }
    m_ShopName->SetPlainText(slot.name);
    m_Money->SetText(GameInstance::GetPriceString(slot.moneyAmount));
    // Level and days count from zero in the save and from one on screen: level 0 reads Lv 1, and 4
    // days passed read Day 5. A translation may place the day's number anywhere, but must keep the
    // XXX that it replaces.
    m_Level->SetText(fmt::format("{} {}", Localization::Translate("Lv"), slot.level + 1));
    m_DaysPassed->SetText(Replace(Localization::Translate("Day XXX"), "XXX", fmt::to_string(slot.daysPassed + 1)));
}

// The automatic slot cannot be saved into by hand.
void SaveLoadSlotPanelUI::SetSaveOrLoadState(bool isSave)
{
    m_IsSaveState = isSave;
    m_SaveBtn->GetObject().SetActive(isSave && m_SlotIndex != CSaveLoad::kAutoSlot);
    m_LoadBtn->GetObject().SetActive(!isSave);
}

void SaveLoadSlotPanelUI::OnPressLoadGame()
{
    if (m_Screen)
        m_Screen->OnPressLoadGame(m_SlotIndex);
}

void SaveLoadSlotPanelUI::OnPressSaveGame()
{
    if (m_Screen)
        m_Screen->OnPressSaveGame(m_SlotIndex);
}

void SaveLoadGameSlotSelectScreen::OpenScreen(bool isSaveState)
{
    if (const Ref<SaveLoadGameSlotSelectScreen> screen = Existing())
        screen->Open(isSaveState);
}

void SaveLoadGameSlotSelectScreen::CloseScreen()
{
    if (const Ref<SaveLoadGameSlotSelectScreen> screen = Existing())
        screen->Close();
}

bool SaveLoadGameSlotSelectScreen::IsOpen()
{
    const Ref<SaveLoadGameSlotSelectScreen> screen = Existing();
    return screen && screen->m_ScreenGrp->IsActive();
}

// The slots are read at every opening, so that one just saved shows what it now holds.
void SaveLoadGameSlotSelectScreen::Open(bool isSaveState)
{
    if (m_IsSavingGame)
        return;
    m_IsSaveState = isSaveState;
    m_LoadGameText->SetActive(!isSaveState);
    m_SaveGameText->SetActive(isSaveState);
    m_SavedDataList.clear();
    for (int slot = 0; slot < CSaveLoad::kSlotCount; ++slot)
        m_SavedDataList.push_back(CSaveLoad::GetLoadSavedSlotData(slot));
    // Panel i shows slot i, yet its buttons report m_SlotIndex, so the two must agree or a press
    // would act on another slot than the one shown. The shorter list sets the end.
    for (int i = 0; i < Count(m_SavedDataList) && i < Count(m_SaveLoadSlotPanelUIList); ++i)
    {
        m_SaveLoadSlotPanelUIList[i]->LoadSlotData(m_SavedDataList[i]);
        m_SaveLoadSlotPanelUIList[i]->SetSaveOrLoadState(isSaveState);
    }
    SoundManager::GenericMenuOpen();
    Show(*m_ScreenGrp, true, m_ControllerScreenUIExtension.Get());
}

void SaveLoadGameSlotSelectScreen::Close()
{
    if (m_IsSavingGame)
        return;
    if (m_OverwriteSaveFileScreenGrp->IsActive())
        return CloseConfirmOverwriteSaveScreen();
    if (!m_ScreenGrp->IsActive())
        return;
    SoundManager::GenericMenuClose();
    Show(*m_ScreenGrp, false, m_ControllerScreenUIExtension.Get());
}

void SaveLoadGameSlotSelectScreen::OnPressLoadGame(int slotIndex)
{
    if (m_IsSavingGame || m_IsOpeningLevel)
        return;
    Tap();
    // Set before the load starts, so that a second press while the shop loads cannot start
    // another.
    m_IsOpeningLevel = true;
    // From the pause menu the sound is off; the shop to come should be heard.
    SoundManager::UnMuteAllSound();
    CGameManager& game = *CGameManager::Instance();
    // LoadMainLevelAsync is told only that a saved game is wanted; which slot, and that it was
    // picked by hand, travels in these two fields, so they are set first.
    game.m_CurrentSaveLoadSlotSelectedIndex = slotIndex;
    game.m_IsManualSaveLoad = true;
    const Ref<AdCallingMainMenu> adverts = AdCallingMainMenu::instance();
    if (adverts)
        adverts->ShowMrecPlayButtonClick();
    game.LoadMainLevelAsync(CGameManager::kShopScene, CGameManager::kSavedGame);
    if (adverts)
        adverts->ShowMrecContinueButtonClick();
}

void SaveLoadGameSlotSelectScreen::OnPressSaveGame(int slotIndex)
{
    if (m_IsSavingGame || !IsIndexOf(m_SavedDataList, slotIndex))
        return;
    // Kept in a field because the answer to the overwrite question comes in a later call that
    // carries no index.
    m_CurrentSaveSlotIndex = slotIndex;
    const LoadSavedSlotData& slot = m_SavedDataList[slotIndex];
    // Asks only when the slot holds a shop of another name: saving shop B over shop A asks, while
    // saving A over A or into an empty slot goes straight on.
    if (slot.hasSaveData && slot.name != CPlayerData::Data().m_PlayerName)
    {
        SoundManager::GenericMenuOpen();
        Show(*m_OverwriteSaveFileScreenGrp, true, m_ControllerScreenUIExtension_OverwriteSaveFileScreen.Get());
        return;
    }
    SaveIntoChosenSlot();
}

void SaveLoadGameSlotSelectScreen::OnPressConfirmOverwriteSave()
{
    if (m_IsSavingGame)
        return;
    // Hidden before saving, because the Close at the end of DelayFinishSaving would otherwise find
    // it active, close only the question and leave the slot list up.
    Show(*m_OverwriteSaveFileScreenGrp, false, m_ControllerScreenUIExtension_OverwriteSaveFileScreen.Get());
    SaveIntoChosenSlot();
}

void SaveLoadGameSlotSelectScreen::CloseConfirmOverwriteSaveScreen()
{
    if (m_IsSavingGame || !m_OverwriteSaveFileScreenGrp->IsActive())
        return;
    SoundManager::GenericMenuClose();
    Show(*m_OverwriteSaveFileScreenGrp, false, m_ControllerScreenUIExtension_OverwriteSaveFileScreen.Get());
}

// A save that the game would refuse leaves no slot waiting for the next save, and shows no overlay.
void SaveLoadGameSlotSelectScreen::SaveIntoChosenSlot()
{
    Tap();
    ShelfManager::Instance()->SaveInteractableObjectData(false);
    CGameManager& game = *CGameManager::Instance();
    if (!game.CheckCanSave())
        return;
    game.m_CurrentSaveLoadSlotSelectedIndex = m_CurrentSaveSlotIndex;
    game.m_IsManualSaveLoad = true;
    game.SaveGame(true);
    m_IsSavingGame = true;
    m_SavingGameScreen->SetActive(true);
    Run(DelayFinishSaving());
}

Sequence SaveLoadGameSlotSelectScreen::DelayFinishSaving()
{
    // Counted in real seconds, since the pause menu, from which saving is reached, stops game
    // time.
    co_await RealSeconds(kSavingTime);
    m_SavingGameScreen->SetActive(false);
    // Cleared before Close, which returns at once while it is set.
    m_IsSavingGame = false;
    Close();
}

} // namespace foil
