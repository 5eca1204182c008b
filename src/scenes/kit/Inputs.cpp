/*
 * Builds the controls that hold a value and ties them to what is drawn. The usual path is to make
 * a node, add its visible parts, add the control, connect the caller's handler and install a look
 * callback that redraws the parts from the control's state and value. These callbacks hold
 * references to the parts, so the parts must live as long as the control can call them. The row
 * variants run the same builders inside a captioned row, with the key as the object's name.
 */
#include "scenes/kit/Inputs.h"

#include "engine/ui/Group.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Containers.h"
#include "scenes/kit/Displays.h"

namespace foil::kit
{

namespace
{

using State = ui::ControlState;

constexpr float kInputWidth = 200;
constexpr float kInputShare = 1.25f; // of a row, against its caption's 1
constexpr float kKnobSize = 28;
constexpr float kTrackHeight = 10;
constexpr Vec2 kSwitchSize{64, 36};
constexpr float kDisabledOpacity = 0.45f;
constexpr int kMostOptionRows = 8;
constexpr float kStickSize = 200;
constexpr float kStickKnobSize = 84;
constexpr Color kSwitchOff = Rgb(0xCDBDA5);
constexpr ui::Shadow kKnobShadow{kNight.WithAlpha(0.3f), {0, -2}, 4};
constexpr ui::Shadow kListShadow{kNight.WithAlpha(0.35f), {0, -6}, 14};

// Hovered and pressed share one highlight; any other state, disabled included, is drawn unlit.
bool IsLit(State state)
{
    return state == State::Hovered || state == State::Pressed;
}

// A touch target that fades while its control is disabled.
ui::Node InputNode(ui::Node parent, std::string name)
{
    const ui::Node node = parent.AddChild(std::move(name));
    node->SetHeight(kTouchSize).SetMinSize({kInputWidth, 0});
    node.Add<ui::Group>();
    return node;
}

// Needs the ui::Group that InputNode adds. It sets full opacity again in every state but Disabled,
// so a control that is enabled later recovers by itself.
void Fade(ui::Node node, State state)
{
    node.GetObject().Get<ui::Group>()->SetOpacity(state == State::Disabled ? kDisabledOpacity : 1);
}

ui::Panel& Knob(ui::Node track)
{
    const ui::Node knob = track.AddChild("Knob");
    knob->SetSize(Vec2(kKnobSize));
    return knob.Add<ui::Panel>(kTile, ui::kRound).SetShadow(kKnobShadow);
}

ui::Panel& InputSurface(ui::Node node)
{
    node.Add<ui::Layout>(ui::Flow::Row, kSmallGap, ui::Insets(kGap + 2, 0));
    return node.Add<ui::Panel>(kTile, kRadius);
}

// Gives the input its share of a row and returns it, so that it can wrap a builder's call. With
// 450 units to divide between shares of 1.25 and 1, the input gets 250 and the caption 200.
template <class Input>
Input& InRow(Input& input)
{
    input.GetBox().Grow(kInputShare);
    return input;
}

// Builds one line of an open list; Dropdown hands this function to its control. The caption grows
// to the entry's width so that its left alignment takes effect.
ui::Button& OptionEntry(ui::Node list, const std::string& option, bool isChosen)
{
    ui::Button& entry = Button(list, option, {}, isChosen ? Style::Primary : Style::Quiet);
    Grown(CaptionOf(entry).SetAlignment(ui::kMiddleLeft));
    return entry;
}

} // namespace

ui::Slider& Slider(ui::Node parent, std::string name, Handler<float> change)
{
    const ui::Node node = InputNode(parent, std::move(name));
    const ui::Node track = node.AddChild("Track");
    // The track stops half a knob short of the node at both ends, 14 units for a knob of 28. The
    // knob is centred on the track's end at 0 and 1, and this keeps it inside the node.
    track->Span({ui::kMiddleLeft, ui::kMiddleRight}, {kKnobSize / 2, 0}).SetHeight(kTrackHeight);
    track.Add<ui::Panel>(kLine, ui::kRound);
    // A second panel on the same node, over the line: only its filled part shows, and the line
    // stays visible beyond it.
    auto& fill = track.Add<ui::Panel>(kAccent, ui::kRound);
    // Must remain the track's first child, because AddStickHint in Navigation.cpp finds the knob
    // as child 0.
    auto& knob = Knob(track);

    auto& slider = node.Add<ui::Slider>();
    slider.m_Track = track;
    change.ListenTo(slider.m_OnChanged);
    // The look draws the value as well as the state, so fill and knob both follow Fraction(). At
    // 0.25 a quarter of the track is filled and the knob's centre sits at that point.
    slider.SetLook([&slider, &fill, &knob](State state) {
        Fade(slider, state);
        fill.SetFillAmount(slider.Fraction());
        knob.SetBorder(kAccent, IsLit(state) ? 8 : 4);
        knob.GetBox().Place({slider.Fraction(), 0.5f}).SetPivot(ui::kCenter);
    });
    return slider;
}

SliderUI& ValueSlider(ui::Node parent, std::string name)
{
    constexpr float kValueWidth = 40;
    const ui::Node node = InputNode(parent, std::move(name));
    node.Add<ui::Layout>(ui::Flow::Row, kSmallGap);
    const ui::Node track = Grown(node.AddChild("Track"));
    // The track is as tall as a touch target and draws nothing itself; the thin line is a child,
    // so presses above and below it count too.
    track->SetHeight(kTouchSize);
    const ui::Node line = track.AddChild("Line");
    line->Span({ui::kMiddleLeft, ui::kMiddleRight}, {kKnobSize / 2, 0}).SetHeight(kTrackHeight);
    line.Add<ui::Panel>(kLine, ui::kRound);
    const ui::Node start = track.AddChild("Start");
    // Start and End are empty markers, set in by the same half knob as the line, so the handle's
    // travel matches what is drawn.
    start->Place(ui::kMiddleLeft, {kKnobSize / 2, 0});
    const ui::Node end = track.AddChild("End");
    end->Place(ui::kMiddleRight, {-kKnobSize / 2, 0});
    auto& knob = Knob(track).SetBorder(kAccent, 4);

    auto& slider = node.Add<SliderUI>();
    slider.m_SliderIcon = knob.GetObject();
    slider.m_StartPoint = start.GetObject();
    slider.m_EndPoint = end.GetObject();
    ui::Label& value = Text(node, {}, Type::Strong).SetAlignment(ui::kMiddleRight).SetWraps(false);
    // A fixed width keeps the track, which takes the rest of the row, from changing length when
    // the number goes from 9 to 255.
    value.GetBox().SetWidth(kValueWidth);
    slider.m_PercentText = value;

    // SliderUI is not the control that gets the pointer here: this one on the track receives it
    // and passes press, drag and release on.
    auto& touch = track.Add<ui::Control>();
    touch.m_OnDown.Add(slider, [&slider](const ui::PointerEvent&) { slider.OnSliderPress(0); });
    touch.m_OnDrag.Add(slider, [&slider](const ui::PointerEvent&) { slider.OnSliderDrag(0); });
    touch.m_OnUp.Add(slider, [&slider](const ui::PointerEvent&) { slider.OnRelease(); });
    touch.SetLook([&knob](State state) { knob.SetBorder(kAccent, IsLit(state) ? 8 : 4); });
    // Comes last, when the knob, both markers and the value's label have been assigned.
    slider.SetSliderPosByPercent(0);
    return slider;
}

ui::Toggle& Toggle(ui::Node parent, std::string name, Handler<bool> change)
{
    const ui::Node node = InputNode(parent, std::move(name));
    node->SetWidth(kSwitchSize.x);
    const ui::Node track = node.AddChild("Track");
    track->SetSize(kSwitchSize);
    auto& surface = track.Add<ui::Panel>(kSwitchOff, ui::kRound);
    auto& knob = Knob(track);
    auto& tick = Symbol(knob, Icon::Check, kAccent, kKnobSize - kSmallGap - 2);

    auto& toggle = node.Add<ui::Toggle>();
    change.ListenTo(toggle.m_OnChanged);
    toggle.SetLook([&toggle, &surface, &knob, &tick](State state) {
        // The knob moves this far to either side of the centre: (64 - 36) / 2 = 14. Its edge then
        // stops 4 units from the switch's end, the same gap that a knob of 28 has above and below
        // in a height of 36.
        const float travel = (kSwitchSize.x - kSwitchSize.y) / 2;
        Fade(toggle, state);
        surface.SetColor((toggle.IsOn() ? kAccent : kSwitchOff).Scaled(IsLit(state) ? 0.88f : 1));
        knob.GetBox().SetOffset({toggle.IsOn() ? travel : -travel, 0});
        // The tick is a child of the knob and travels with it, so only its visibility changes.
        tick.SetEnabled(toggle.IsOn());
    });
    return toggle;
}

ui::Dropdown& Dropdown(ui::Node parent, std::string name, std::vector<std::string> options, Handler<int> change)
{
    const Object::Wiring wiring;
    const ui::Node node = InputNode(parent, std::move(name));
    auto& surface = InputSurface(node);
    auto& dropdown = node.Add<ui::Dropdown>();
    dropdown.m_Caption = Text(node, {}, Type::Strong);
    Grown(*dropdown.m_Caption);
    Symbol(node, Icon::ChevronDown);

    dropdown.m_BuildEntry = OptionEntry;
    dropdown.m_BuildList = [&dropdown](ui::Node list) {
        // Rounds up, so that a column holds at most eight options: 8 give 1 column, 9 give 2 and
        // 17 give 3. The count is read when the callback runs, so options set later are taken into
        // account.
        const int columns = (Count(dropdown.Options()) + kMostOptionRows - 1) / kMostOptionRows;
        list.Add<ui::Layout>(ui::Flow::Grid, 0, kSmallGap).SetColumns(columns);
        list.Add<ui::Panel>(kTile, kRadius + kSmallGap).SetBorder(kLine, 1.5f).SetShadow(kListShadow);
    };
    // Set before the handler is connected, so a change raised by filling in the options could not
    // reach the caller.
    dropdown.SetOptions(std::move(options));
    change.ListenTo(dropdown.m_OnChanged);
    dropdown.SetLook([node, &surface](State state) {
        Fade(node, state);
        surface.SetBorder(IsLit(state) ? kAccent : kLine, 2);
    });
    return dropdown;
}

ui::TextField& Field(ui::Node parent, std::string name, std::string_view placeholder,
                     Handler<const std::string&> endEdit)
{
    const Object::Wiring wiring;
    const ui::Node node = InputNode(parent, std::move(name));
    auto& surface = InputSurface(node);
    auto& field = node.Add<ui::TextField>();
    field.m_SelectionColor = kAccent.WithAlpha(0.25f);

    // The texts float, so that typing does not resize the field.
    const ui::Node line = Grown(node.AddChild("Line"));
    // Placeholder and typed text both fill this line, one over the other, so its height is set
    // here and not left to them.
    line->SetHeight(kTouchSize);
    field.m_Placeholder = Text(line, placeholder).SetWraps(false);
    field.m_Placeholder->SetColor(kMutedInk.WithAlpha(0.7f));
    field.m_Placeholder->GetBox().Fill();
    field.m_Label = Text(line, {}, Type::Strong).SetWraps(false);
    field.m_Label->GetBox().Fill();
    Symbol(node, Icon::Pencil, kMutedInk, kIconSize - kSmallGap);

    endEdit.ListenTo(field.m_OnEndEdit);
    field.SetLook([&field, &surface](State state) {
        Fade(field, state);
        // While editing, the accent border stays even when the pointer has left, and it is 3 wide
        // instead of 2 to tell the field apart from one that is merely hovered.
        surface.SetBorder(IsLit(state) || field.IsEditing() ? kAccent : kLine, field.IsEditing() ? 3 : 2);
    });
    return field;
}

ui::Slider& SliderRow(ui::Node parent, std::string_view key, Handler<float> change)
{
    // The row is made first and already holds the caption, so the slider lands to its right.
    return InRow(Slider(CaptionedRow(parent, key), std::string(key), std::move(change)));
}

SliderUI& ValueSliderRow(ui::Node parent, std::string_view key)
{
    SliderUI& slider = ValueSlider(CaptionedRow(parent, key), std::string(key));
    ui::Box::Of(slider.GetObject()).Grow(kInputShare);
    return slider;
}

ui::Toggle& ToggleRow(ui::Node parent, std::string_view key, Handler<bool> change)
{
    // Does not go through InRow: the switch keeps its own width, and the growing caption pushes it
    // to the right end.
    return Toggle(CaptionedRow(parent, key), std::string(key), std::move(change));
}

ui::Dropdown& DropdownRow(ui::Node parent, std::string_view key, std::vector<std::string> options, Handler<int> change)
{
    return InRow(Dropdown(CaptionedRow(parent, key), std::string(key), std::move(options), std::move(change)));
}

ui::TextField& FieldRow(ui::Node parent, std::string_view key, std::string_view placeholder,
                        Handler<const std::string&> endEdit)
{
    return InRow(Field(CaptionedRow(parent, key), std::string(key), placeholder, std::move(endEdit)));
}

ui::Node CaptionedRow(ui::Node parent, std::string_view key)
{
    const ui::Node row = Row(parent);
    // Only a minimum, so the row can become taller when a long caption wraps.
    row->SetMinSize({0, kTouchSize});
    Grown(Text(row, key));
    return row;
}

ui::Joystick& Joystick(ui::Node parent)
{
    const ui::Node node = Pin(parent.AddChild("Joystick"), ui::kBottomLeft, 2 * kMargin);
    node->SetSize(Vec2(kStickSize));
    node.Add<ui::Panel>(kNight.WithAlpha(0.35f), ui::kRound).SetBorder(kLightInk.WithAlpha(0.55f), 3);
    // Each arrow is pinned to the side it points at.
    for (const auto& [icon, side] :
         {std::pair(Icon::ChevronUp, ui::kTop), std::pair(Icon::ChevronDown, ui::kBottom),
          std::pair(Icon::ChevronLeft, ui::kMiddleLeft), std::pair(Icon::ChevronRight, ui::kMiddleRight)})
        Pin(Symbol(node, icon, kLightInk.WithAlpha(0.7f)), side, kGap);
    auto& knob = Knob(node);
    // Replaces the size for sliders that Knob has set.
    knob.GetBox().SetSize(Vec2(kStickKnobSize));

    auto& stick = node.Add<ui::Joystick>();
    stick.m_Knob = knob.GetBox();
    stick.SetLook([&knob](State state) {
        knob.SetColor(kPaper);
        knob.SetBorder(state == State::Pressed ? kAccent : kLine, 4);
    });
    return stick;
}

ui::TouchPad& TouchPad(ui::Node parent)
{
    const ui::Node node = parent.AddChild("TouchPad");
    // Lies over the whole parent, so a sibling added before it would be underneath and could lose
    // its presses to the pad.
    node->Fill();
    return node.Add<ui::TouchPad>();
}

} // namespace foil::kit
