#pragma once

#include "engine/platform/Engine.h"
#include "engine/platform/Sdl.h"

#include <set>

union SDL_Event;

namespace foil
{

// The game's window, with the input devices. Make it before the engine, which needs its graphics to the last.
class Window
{
public:
    // Throws when there is no display or no OpenGL ES 3.
    Window(const std::string& title, Int2 size, bool isFullScreen);

    // Runs frames until the game, the player or a signal asks to quit, and sends the quit notification.
    void Run(Engine& engine);

private:
    void Handle(const SDL_Event& event, Engine& engine);
    void HandleWindowEvent(const SDL_Event& event, Engine& engine);
    void HandlePadEvent(const SDL_Event& event);
    void ApplyWishes();
    Vec2 ToScreen(int x, int y) const;

    sdl::GlWindow m_Window;
    std::set<int> m_Pads;
    bool m_IsMinimised = false;
    std::optional<bool> m_IsSynced;
    std::shared_ptr<const Bitmap> m_CursorPicture;
    sdl::Cursor m_Cursor;
};

} // namespace foil
