#pragma once

#include "engine/core/Bitmap.h"
#include "engine/input/InputEvent.h"

#include <memory>
#include <optional>

struct SDL_Window;
struct SDL_Cursor;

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

struct CursorDeleter
{
    void operator()(SDL_Cursor* cursor) const;
};
using Cursor = std::unique_ptr<SDL_Cursor, CursorDeleter>;
// A pointer picture; empty when the system refuses it.
Cursor MakeCursor(const Bitmap& picture, Int2 hotSpot);

Key ToKey(int keycode, int scancode);
Key MouseButtonToKey(int button);
std::optional<InputEvent> PadButtonToEvent(int button, bool isDown);
// `value` is in SDL's sense, -1..1 with down positive.
std::optional<InputEvent> PadAxisToEvent(int axis, float value);

} // namespace foil::sdl
