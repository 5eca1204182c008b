/*
 * Builds the save-slot canvas from three parts: the slot window, the overwrite question and the
 * saving overlay. Each part is stored in the screen component and then switched off, which leaves
 * the opening and closing to that component. The component sits on the canvas, above the three
 * parts, so hiding one of them does not deactivate it. Slot buttons call their own panel, while
 * the header and the question call the screen.
 */
#include "scenes/menus/SaveSlots.h"

#include "scenes/kit/Kit.h"
#include "scenes/kit/Navigation.h"
#include "ui/menus/SaveLoadGameSlotSelectScreen.h"

namespace foil
{

namespace
{

using Screen = SaveLoadGameSlotSelectScreen;
using kit::Style;

// Comes to 42, between the settings canvas at 41 and the keyboard at 50.
constexpr int kSlotsOrder = kit::kMenuOrder + 2; // over the pause menu
// Read by slot number without a bounds check, so there must be a name for each slot below
// CSaveLoad::kSlotCount.
constexpr const char* kSlotNames[] = {"Autosave", "Slot 1", "Slot 2", "Slot 3"};

void BuildSlot(ui::Node list, Screen& screen, int index)
{
    const ui::Node tile = kit::Tile(list);
    tile.GetObject().SetName(kSlotNames[index]);
    auto& panel = tile.Add<SaveLoadSlotPanelUI>();
    panel.m_SlotIndex = index;
    panel.m_Screen = screen;

    kit::Symbol(tile, index == 0 ? Icon::Refresh : Icon::ContentSave);
    const ui::Node words = kit::Grown(kit::Column(tile, 2));
    kit::Text(words, kSlotNames[index], kit::Type::Caption);
    panel.m_ShopName = kit::Text(words, {}, kit::Type::Heading);
    const ui::Node facts = kit::Row(words, kit::kGap);
    panel.m_Money = kit::Text(facts, {}, kit::Type::Strong);
    panel.m_Level = kit::Text(facts, {}, kit::Type::Body);
    panel.m_DaysPassed = kit::Text(facts, {}, kit::Type::Body);

    panel.m_SaveBtn =
        kit::Button(tile, "Save", {panel, &SaveLoadSlotPanelUI::OnPressSaveGame}, Style::Primary, Icon::ContentSave);
    panel.m_LoadBtn =
        kit::Button(tile, "Load", {panel, &SaveLoadSlotPanelUI::OnPressLoadGame}, Style::Primary, Icon::Folder);
    // The builder calls this for 0, 1, 2 and so on, so the panels are appended in slot order.
    screen.m_SaveLoadSlotPanelUIList.emplace_back(panel);
}

void BuildOverwriteQuestion(ui::Node canvas, Screen& screen)
{
    const ui::Node question = kit::Screen(canvas, "Overwrite");
    const ui::Node dialog = kit::Dialog(question, "Overwrite this save?", {}, Icon::ContentSave);
    kit::Text(dialog, "This slot holds another shop. It will be replaced by the one you are playing.");
    const RefList<ui::Button> answers =
        kit::ButtonRow(dialog, {{"Cancel", screen, &Screen::CloseConfirmOverwriteSaveScreen},
                                {"Overwrite", screen, &Screen::OnPressConfirmOverwriteSave, Style::Danger}});
    // The dialog has no close action, so the gamepad's back press is given to the first answer,
    // Cancel, which replaces nothing.
    screen.m_ControllerScreenUIExtension_OverwriteSaveFileScreen = kit::PadGrid(question, answers.front());
    question.GetObject().SetActive(false);
    screen.m_OverwriteSaveFileScreenGrp = question.GetObject();
}

void BuildSavingOverlay(ui::Node canvas, Screen& screen)
{
    const ui::Node overlay = kit::Screen(canvas, "Saving");
    kit::Backdrop(overlay);
    const ui::Node plate = kit::Pin(kit::Plate(overlay), ui::kCenter);
    kit::ProgressRing(plate, kit::kTouchSize, kit::kGold).SetFillAmount(0.75f);
    kit::Text(plate, "Saving...", kit::Type::Light);
    overlay.GetObject().SetActive(false);
    screen.m_SavingGameScreen = overlay.GetObject();
}

} // namespace

Object& BuildSaveSlotScreen(Object& parent)
{
    const Object::Wiring wiring;
    const ui::Node canvas = kit::ScreenCanvas(parent, "SaveSlots", kSlotsOrder);
    auto& screen = canvas.Add<Screen>();
    const ui::Node slots = kit::Screen(canvas, "Slots");
    screen.m_ScreenGrp = slots.GetObject();
    const ui::Node window =
        kit::Dialog(slots, "Load Game", {screen, &Screen::OnPressClose}, Icon::Folder, kit::kWideDialogWidth);
    // One title for each mode, in the header's place.
    ui::Label& title = kit::TitleOf(window);
    screen.m_LoadGameText = title.GetObject();
    ui::Label& saveTitle = kit::Text(*title.GetObject().Parent(), "Save Game", kit::Type::Heading);
    saveTitle.SetColor(kit::kLightInk);
    saveTitle.GetBox().Grow();
    // Load title at index 1 puts this one at 2, so whichever of the two is shown fills the same
    // stretch of the header.
    saveTitle.GetObject().SetSiblingIndex(title.GetObject().SiblingIndex() + 1);
    screen.m_SaveGameText = saveTitle.GetObject();

    for (int slot = 0; slot < CSaveLoad::kSlotCount; ++slot)
        BuildSlot(window, screen, slot);
    // Has to follow the loop, because the grid is made from the finished layout. With no button
    // passed, back presses the header's close button.
    screen.m_ControllerScreenUIExtension = kit::PadGrid(slots);
    slots.GetObject().SetActive(false);

    BuildOverwriteQuestion(canvas, screen);
    BuildSavingOverlay(canvas, screen);
    return slots.GetObject();
}

} // namespace foil
