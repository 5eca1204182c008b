#pragma once

#include "engine/ui/Control.h"

namespace foil::ui
{

class TextField;

// What a press at some pixel lands on.
struct Hit
{
    Ref<Box> box;         // empty if nothing stops it
    Ref<Control> control; // empty unless that is a control which may be used now
};

// Brings the mouse, the fingers and typed text to the controls.
class Pointers
{
public:
    static Pointers& Get();

    // The UI's part of a frame. Only the engine calls this.
    void Dispatch();

    // Screen canvases come first, from the top down, then the nearest in the world.
    static Hit HitAt(Vec2 pixel, bool isCaptured = false);

    // The field that is being typed in.
    void SetFocus(Ref<TextField> field);

private:
    struct Press
    {
        int pointer;
        Ref<Control> control;
        Vec2 position;
    };

    void DispatchMouse();
    void DispatchFingers();
    void Down(int pointer, Vec2 position, const Hit& hit);
    void Drag(int pointer, Vec2 position);
    void Up(int pointer, bool isCaptured, bool mayClick = true);
    void Hover(Ref<Control> control);

    std::vector<Press> m_Presses;
    Ref<Control> m_Hovered;
    Ref<TextField> m_Focus;
};

} // namespace foil::ui
