/*
 * Turns a player's gestures into queued input events and runs frames after each one, so that the
 * engine handles an event before the next is sent. All gestures go through Send.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Inspect.h"
#include "support/EngineTest.h"

namespace foil
{

// An engine test that acts as a player does: everything goes through the input queue, and frames are run.
class UiTest : public EngineTest
{
protected:
    using Finger = TouchEvent::Kind;

    void Send(InputEvent event, int frames = 1)
    {
        Input::Push(std::move(event));
        RunFrames(frames);
    }

    void Tap(Key key)
    {
        Send(KeyEvent{key, true});
        Send(KeyEvent{key, false});
    }

    // Runs three frames after the release, where a key gets one.
    void Tap(PadButton button)
    {
        Send(PadButtonEvent{button, true});
        Send(PadButtonEvent{button, false}, 3);
    }

    void Flick(PadAxis axis, float value)
    {
        Send(PadAxisEvent{axis, value});
        Send(PadAxisEvent{axis, 0});
    }

    // The pointer moves in a frame of its own first, so the button goes down where the click is
    // meant.
    void ClickAt(Vec2 pixel)
    {
        Send(MouseMoveEvent{pixel});
        Tap(Key::Mouse0);
    }

    void Click(std::string_view textOrName) { ClickAt(ui::FindPressPoint(textOrName)); }

    static std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        for (const ui::VisibleText& visible : ui::VisibleTexts())
            texts.push_back(visible.text);
        return texts;
    }
};

} // namespace foil
