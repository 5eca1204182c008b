/*
 * Makes a screen built with the kit usable with a gamepad, and builds the rows that show and
 * change a key binding. PadGrid walks the objects under a root, has PadStop turn buttons and
 * sliders into stops, and stores them as rows in the root's ControllerScreenUIExtension. The rows
 * are a snapshot of the tree, so it has to run after the layout is built and again when controls
 * are added. A repeated run reuses the extension and the stops that exist.
 */
#include "scenes/kit/Navigation.h"

#include "framework/screens/ControllerScreenUIExtManager.h"
#include "framework/screens/GenericSliderScreen.h"
#include "scenes/kit/Kit.h"
#include "shopfloor/input/GamepadSettingLinker.h"

namespace foil::kit
{

namespace
{

using Rows = std::vector<ControllerBtnList>;

constexpr float kSelectionHeight = 220; // above the bottom of a list
constexpr float kFrameReach = 5;
constexpr float kFrameWidth = 4;
constexpr float kKeyButtonWidth = 200;
constexpr float kKeySize = 38;
constexpr float kKeyFontSize = 17;
constexpr Color kFrameColor = Rgb(0xFF9F1C);

// Keeps one T per object, so PadGrid can run again on the same root and update what is there.
template <class T>
T& GetOrAdd(Object& object)
{
    const Ref<T> existing = object.Get<T>();
    return existing ? *existing : object.Add<T>();
}

// Things side by side share a row if each is only one row tall; whole columns follow one another.
void AppendAbreast(Rows& rows, std::span<const Rows> parts)
{
    // Three parts of one row each become a single row of three stops. A part of two rows beside
    // one of three becomes five rows, the first part's on top.
    const bool isFlat = std::ranges::all_of(parts, [](const Rows& part) { return part.size() <= 1; });
    const size_t rowsBefore = rows.size();
    for (const Rows& part : parts)
        for (const ControllerBtnList& row : part)
        {
            // A flat group opens one row at its first stop and appends the others to it. The
            // comparison with rowsBefore keeps it from joining a row of the group before it.
            if (!isFlat || rows.size() == rowsBefore)
                rows.emplace_back();
            rows.back().rowList.insert(rows.back().rowList.end(), row.rowList.begin(), row.rowList.end());
        }
}

// Returns the rows of one subtree, depth first, with the object's own stop ahead of its
// children's. `leftOut` loses only its own stop, its children are still visited, and null leaves
// nothing out. Collecting also changes the objects, since PadStop adds components to them.
Rows CollectRows(const Object& object, const Ref<ui::Button>& leftOut)
{
    std::vector<Rows> parts;
    const Ref<ui::Control> control = object.Get<ui::Control>();
    const bool isStop = control != leftOut && (control.As<ui::Button>() || control.As<ui::Slider>());
    if (isStop)
        parts.push_back({{{PadStop(*control)}}});
    for (const Object* child : object.Children())
    {
        // A screen within a screen has its own grid.
        Rows part = child->Get<ControllerScreenUIExtension>() ? Rows() : CollectRows(*child, leftOut);
        // Parts without a stop are dropped, so labels and spacers do not count as neighbours
        // below.
        if (!part.empty())
            parts.push_back(std::move(part));
    }

    const Ref<ui::Layout> layout = object.Get<ui::Layout>();
    const bool isRow = isStop || (layout && layout->GetFlow() == ui::Flow::Row);
    // How many parts stand side by side: all of them in a row, the column count in another layout,
    // one without a layout. Seven stops in a grid of three columns give rows of 3, 3 and 1. An
    // empty row gives 0, but then the loop does not run.
    const size_t abreast = isRow ? parts.size() : (layout ? layout->Columns() : 1);
    Rows rows;
    for (size_t first = 0; first < parts.size(); first += abreast)
        AppendAbreast(rows, std::span(parts).subspan(first, std::min(abreast, parts.size() - first)));
    return rows;
}

Ref<Object> AddStickHint(const ui::Slider& slider)
{
    const ui::Node knob = slider.m_Track->GetObject().Child(0);
    const ui::Node hint = knob.AddChild("StickHint");
    // The negative inset lets the hint reach beyond the knob on all sides, so that it covers it.
    hint->Fill(-kFrameWidth);
    hint.Add<ui::Panel>(kFrameColor, ui::kRound);
    Symbol(hint, Icon::SwapHorizontal, kWhite);
    return hint;
}

} // namespace

ControllerScreenUIExtension& PadGrid(ui::Node root, Ref<ui::Button> back)
{
    const Ref<Object> closeObject = root.GetObject().FindDescendant("Close");
    const Ref<ui::Button> close = closeObject ? closeObject->Get<ui::Button>() : nullptr;
    auto& grid = GetOrAdd<ControllerScreenUIExtension>(root.GetObject());
    // `back` only replaces the button that closes the screen; a close button in the header still
    // gets its place in the grid.
    grid.m_CloseScreenBtn = back ? back : close;

    // The header's button is a row of its own above the rest, where it lies, so that it is a stop when the screen
    // hides everything else; the selection starts below it.
    const bool isInHeader = close && closeObject->Parent()->Name() == "Header";
    grid.m_ControllerBtnColumnList = CollectRows(root.GetObject(), isInHeader ? close : nullptr);
    if (isInHeader)
    {
        const bool hasOthers = !grid.m_ControllerBtnColumnList.empty();
        grid.m_ControllerBtnColumnList.insert(grid.m_ControllerBtnColumnList.begin(), {{PadStop(*close)}});
        // Row 1 is the first one below the header's. Collected rows hold at least one stop, so
        // front() has something to return. A start button that was set earlier is kept.
        if (hasOthers && !grid.m_StartControllerButton)
            grid.m_StartControllerButton = grid.m_ControllerBtnColumnList[1].rowList.front();
    }

    grid.m_SliderScreen = root.GetObject().Get<GenericSliderScreen>();
    grid.m_SliderOffsetY = kSelectionHeight;
    // Only stops inside the scrolled group may move the list; the header's button, for one, must
    // not. Without a GenericSliderScreen on the root the flag is false for all.
    for (const ControllerBtnList& row : grid.m_ControllerBtnColumnList)
        for (const Ref<ControllerButton>& stop : row.rowList)
            stop->m_CanScrollerSlide =
                grid.m_SliderScreen && stop->GetObject().IsWithin(*grid.m_SliderScreen->m_SliderGrp);
    return grid;
}

// An object that already has a ControllerButton gets it back unchanged, so a stop can be set up by
// hand before PadGrid runs.
ControllerButton& PadStop(ui::Control& control)
{
    Object& object = control.GetObject();
    if (const Ref<ControllerButton> existing = object.Get<ControllerButton>())
        return *existing;

    const Object::Wiring wiring;
    auto& stop = object.Add<ControllerButton>();
    stop.m_Button = object.Get<ui::Button>();
    stop.m_VirtualKeyboardInputText = object.Get<ui::TextField>();
    stop.m_EnableVirtualKeyboard = stop.m_InitVirtualKeyboardWithInputString = bool(stop.m_VirtualKeyboardInputText);
    // A control with none of these four has no setting to link, so the plain stop is enough.
    if (!object.Get<ui::Toggle>() && !object.Get<ui::Dropdown>() && !object.Get<ui::Slider>() &&
        !object.Get<KeybindSetting>())
        return stop;

    auto& linker = object.Add<GamepadSettingLinker>();
    stop.m_GamepadSettingLinker = linker;
    linker.m_Toggle = object.Get<ui::Toggle>();
    linker.m_Dropdown = object.Get<ui::Dropdown>();
    linker.m_Slider = object.Get<ui::Slider>();
    linker.m_KeybindSetting = object.Get<KeybindSetting>();
    if (linker.m_Slider)
        linker.m_SliderActiveThumbstickIcon = AddStickHint(*linker.m_Slider);
    // The link goes both ways, as the setting also holds its linker.
    if (linker.m_KeybindSetting)
        linker.m_KeybindSetting->m_GamepadSettingLinker = linker;
    return stop;
}

InputTooltipUI& KeyPicture(ui::Node row)
{
    auto& hint = row.Add<InputTooltipUI>();
    hint.m_KeyImage = Picture(row, Vec2(kKeySize));
    // The label is a child of the picture, so the key's name lies over its image.
    ui::Label& keyName = CenteredText(*hint.m_KeyImage, {}, Type::Strong);
    keyName.SetFontSize(kKeyFontSize).SetWraps(false).GetBox().Fill({5, 9, 5, 4});
    hint.m_KeycodeText = keyName;
    return hint;
}

KeybindSetting& KeybindRow(ui::Node parent, std::string_view key, bool isGamepad, EGameBaseKey baseKey,
                           EGameBaseKey secondaryBaseKey)
{
    const Object::Wiring wiring;
    ui::Button& button = Button(CaptionedRow(parent, key), key);
    button.GetBox().SetWidth(kKeyButtonWidth);

    const ui::Node waiting = ui::Node(button).AddChild("Waiting");
    waiting->Fill();
    waiting.Add<ui::Panel>(kGold, kRadius);
    CenteredText(waiting, isGamepad ? "Press a button" : "Press a key", Type::Strong).GetBox().Fill(kSmallGap);
    waiting.GetObject().SetActive(false);

    // Sits on the button's own object, which is where PadStop looks for it.
    auto& row = button.GetObject().Add<KeybindSetting>();
    row.m_GameBaseKey = baseKey;
    row.m_GameBaseKeySecondary = secondaryBaseKey;
    row.m_IsGamepad = isGamepad;
    row.m_UpdatingGrp = waiting;
    ui::Label& caption = CaptionOf(button);
    row.m_InputTooltipUI = KeyPicture(Row(*caption.GetObject().Parent(), 0, ui::Align::Center));
    // The row's caption already shows this text on the left, so the button shows only the key's
    // picture, which was added beside the hidden caption.
    caption.GetObject().SetActive(false);
    button.m_OnClick.Add(row, &KeybindSetting::OnPressButton);
    return row;
}

ControllerSelectorUIGrp& BuildSelectionFrame(Object& object)
{
    const ui::Node rect = object;
    const ui::Node top = rect.AddChild("Top");
    top->Fill();
    const ui::Node picture = top.AddChild("Frame");
    // The negative inset draws the frame outside the rectangle, 5 units beyond kFrameInset, and
    // the corner radius grows by the same 5.
    picture->Fill(-ControllerScreenUIExtManager::kFrameInset - kFrameReach);
    picture.Add<ui::Panel>(kClear, kRadius + kFrameReach).SetBorder(kFrameColor, kFrameWidth);

    auto& frame = object.Add<ControllerSelectorUIGrp>();
    frame.m_Rect = rect;
    frame.m_TopUIGrp = top;
    frame.m_SpriteGrp = {picture};
    return frame;
}

} // namespace foil::kit
