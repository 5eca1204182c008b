#pragma once

#include "engine/input/InputEvent.h"

#include <memory>
#include <optional>

struct SDL_Window;

// What the platform layer's files share about SDL.
namespace foil::sdl
{

// Opens a window with a current OpenGL ES 3 context. Throws with a line that a player can act on.
struct GlWindow
{
    GlWindow(const char* title, Int2 size, std::uint32_t flags);
    GlWindow(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

Key ToKey(int keycode, int scancode);
Key MouseButtonToKey(int button);
std::optional<InputEvent> PadButtonToEvent(int button, bool isDown);
// `value` is in SDL's sense, -1..1 with down positive.
std::optional<InputEvent> PadAxisToEvent(int axis, float value);

} // namespace foil::sdl
