#pragma once

#include "engine/ui/Dropdown.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Node.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TouchPad.h"
#include "scenes/kit/Action.h"
#include "ui/widgets/SliderUI.h"

// Widgets that hold a value. A bare one takes its object's name; a row puts a caption on its left and names it after
// that.
namespace foil::kit
{

ui::Slider& Slider(ui::Node parent, std::string name, Handler<float> change = {});
ui::Toggle& Toggle(ui::Node parent, std::string name, Handler<bool> change = {});
ui::Dropdown& Dropdown(ui::Node parent, std::string name, std::vector<std::string> options, Handler<int> change = {});
ui::TextField& Field(ui::Node parent, std::string name, std::string_view placeholder = {},
                     Handler<const std::string&> endEdit = {});

// A handle between two ends with its value written beside it, 0 to 255 unless the slider is told otherwise. Mouse
// and fingers move it; it has no stop for the pad.
SliderUI& ValueSlider(ui::Node parent, std::string name);

ui::Slider& SliderRow(ui::Node parent, std::string_view key, Handler<float> change = {});
SliderUI& ValueSliderRow(ui::Node parent, std::string_view key);
ui::Toggle& ToggleRow(ui::Node parent, std::string_view key, Handler<bool> change = {});
ui::Dropdown& DropdownRow(ui::Node parent, std::string_view key, std::vector<std::string> options,
                          Handler<int> change = {});
ui::TextField& FieldRow(ui::Node parent, std::string_view key, std::string_view placeholder = {},
                        Handler<const std::string&> endEdit = {});
// The caption alone: returns the row, for a widget of one's own.
ui::Node CaptionedRow(ui::Node parent, std::string_view key);

// The on-screen controls: a stick in the bottom left corner, and an unseen pad that covers its parent. Add the pad
// first.
ui::Joystick& Joystick(ui::Node parent);
ui::TouchPad& TouchPad(ui::Node parent);

} // namespace foil::kit
