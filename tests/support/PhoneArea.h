#pragma once

#include "scenes/kit/Kit.h"

namespace foil
{

// A stand-in for the phone's screen that hosts an app: a portrait area in the middle of a screen canvas.
inline ui::Node PhoneArea(Vec2 size = {430, 700})
{
    const ui::Node canvas = kit::ScreenCanvas(Object::Create("Phone"), "Canvas");
    const ui::Node area = canvas.AddChild("Screen");
    area->Place(ui::kCenter).SetSize(size);
    return area;
}

} // namespace foil
