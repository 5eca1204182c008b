/*
 * Joins SDL to the engine. Each turn of the main loop first carries the state left in Application
 * and Input over to SDL, then turns SDL's waiting events into Input events, then runs one frame
 * and sleeps off what is left of its time. Positions reach Input in drawable pixels from the
 * bottom left, whatever units SDL gave them in. The minimised flag, set by window events, stops
 * the frames and slows the loop.
 */
#include "engine/platform/Window.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <chrono>
#include <thread>
#include <utility>

namespace foil
{

namespace
{

using Clock = std::chrono::steady_clock;

constexpr Int2 kSmallestWindow{480, 320};
// Without frames no buffer swap holds the loop back, so this keeps a minimised game from spinning
// while it still polls events.
constexpr int kMinimisedFrameCap = 10;

// Starts SDL, which from here on also turns SIGINT and SIGTERM into a quit event. Returns the window's flags.
std::uint32_t StartVideo(bool isFullScreen)
{
    // A driver named in SDL_VIDEODRIVER is enough by itself: the hint below has default priority,
    // so the environment wins over it.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER"))
        throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");

    // Left to itself SDL would fall back on a driver that shows nothing.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            SDL_HINT_DEFAULT);
    // Otherwise SDL would also report a touch as a mouse click and a click as a touch, and Input
    // would get both.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("cannot open the display: {}", SDL_GetError()));
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER); // the game is playable without
    return SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

PadFamily FamilyOf(SDL_GameController* pad)
{
    const SDL_GameControllerType type = SDL_GameControllerGetType(pad);
    const bool hasShapes =
        type == SDL_CONTROLLER_TYPE_PS3 || type == SDL_CONTROLLER_TYPE_PS4 || type == SDL_CONTROLLER_TYPE_PS5;
    return hasShapes ? PadFamily::Shapes : PadFamily::Letters;
}

void PushFinger(const SDL_TouchFingerEvent& finger, TouchEvent::Kind kind)
{
    // SDL gives fingers as fractions from the top left: (0.25, 0.25) on an 800 by 600 screen
    // becomes (200, 450).
    const Vec2 position = Vec2(finger.x, 1 - finger.y) * Vec2(Application::ScreenSize());
    Input::Push(TouchEvent{static_cast<int>(finger.fingerId), kind, position});
}

} // namespace

// StartVideo runs as an argument, so SDL is up before m_Window's constructor needs it.
Window::Window(const std::string& title, Int2 size, bool isFullScreen)
    : m_Window(title.c_str(), size, StartVideo(isFullScreen))
{
    SDL_SetWindowMinimumSize(m_Window.window, kSmallestWindow.x, kSmallestWindow.y);
}

void Window::Run(Engine& engine)
{
    const auto draw = [this] {
        if (m_IsMinimised)
            return;
        Renderer::DrawToWindow();
        SDL_GL_SwapWindow(m_Window.window);
    };

    for (Clock::time_point last = Clock::now();;)
    {
        // Comes before the events, whose positions are scaled by the screen size set here.
        ApplyWishes();
        for (SDL_Event event; SDL_PollEvent(&event);)
            Handle(event, engine);
        // Tested after the events, so a quit event ends the loop without another frame.
        if (Application::IsQuitRequested())
            break;

        const Clock::time_point start = Clock::now();
        // Measured from start to start, so swapping and sleeping count too. `last` moves on while
        // minimised as well: the first frame after a restore gets about a tenth of a second, not
        // the whole time away.
        const float elapsed = std::chrono::duration<float>(start - std::exchange(last, start)).count();
        // As on a phone, a game in the background stands still.
        if (!m_IsMinimised)
            engine.RunFrame(elapsed, draw);

        // Counted from the frame's start, so its own work uses up part of the wait: a cap of 60
        // gives 16666 microseconds. A cap of 0 or less means no sleep.
        if (const int cap = m_IsMinimised ? kMinimisedFrameCap : Application::FrameCap(); cap > 0)
            std::this_thread::sleep_until(start + std::chrono::microseconds(std::micro::den / cap));
    }
    engine.Quit();
}

void Window::ApplyWishes()
{
    Int2 size;
    SDL_GL_GetDrawableSize(m_Window.window, &size.x, &size.y);
    Application::SetScreenSize(size);

    const bool isCaptured = Input::IsPointerCaptured() && !Input::IsMouseAFinger();
    if (isCaptured != (SDL_GetRelativeMouseMode() == SDL_TRUE))
        SDL_SetRelativeMouseMode(isCaptured ? SDL_TRUE : SDL_FALSE);
    if (Input::IsEnteringText() != (SDL_IsTextInputActive() == SDL_TRUE))
        Input::IsEnteringText() ? SDL_StartTextInput() : SDL_StopTextInput();
    // m_IsSynced starts empty, which equals neither true nor false, so the first turn sets the
    // interval.
    if (std::exchange(m_IsSynced, Application::IsVerticalSyncOn()) != Application::IsVerticalSyncOn())
        SDL_GL_SetSwapInterval(Application::IsVerticalSyncOn());
    if (const Application::Cursor& cursor = Application::CurrentCursor(); cursor.picture != m_CursorPicture)
    {
        // Holding the picture keeps its address from being reused by a new one, which the
        // comparison above would miss. It is stored even if MakeCursor then fails, so a refused
        // picture is not tried again each turn.
        m_CursorPicture = cursor.picture;
        m_Cursor = m_CursorPicture ? sdl::MakeCursor(*m_CursorPicture, cursor.hotSpot) : sdl::Cursor();
        SDL_SetCursor(m_Cursor ? m_Cursor.get() : SDL_GetDefaultCursor());
    }
    for (const std::string& link : Application::TakeLinksToOpen())
        if (SDL_OpenURL(link.c_str()) != 0)
            Log::Warning("Could not open {}: {}", link, SDL_GetError());
}

// The mouse comes in window units from the top left. In an 800 by 600 window with a 1600 by 1200
// drawable, (100, 50) becomes (200, 1100).
Vec2 Window::ToScreen(int x, int y) const
{
    Int2 size;
    SDL_GetWindowSize(m_Window.window, &size.x, &size.y);
    return Vec2(x, size.y - y) * Vec2(Application::ScreenSize()) / Vec2(size);
}

void Window::Handle(const SDL_Event& event, Engine& engine)
{
    switch (event.type)
    {
    case SDL_QUIT:
        return Application::Quit();
    case SDL_WINDOWEVENT:
        return HandleWindowEvent(event, engine);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return Input::Push(
            KeyEvent{sdl::ToKey(event.key.keysym.sym, event.key.keysym.scancode), event.type == SDL_KEYDOWN});
    case SDL_TEXTINPUT:
        return Input::Push(TextEvent{event.text.text});
    case SDL_MOUSEMOTION:
        return Input::Push(
            MouseMoveEvent{ToScreen(event.motion.x, event.motion.y), Vec2(event.motion.xrel, -event.motion.yrel)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The move goes first, so that the press counts at its own place even if no motion came
        // before it.
        Input::Push(MouseMoveEvent{ToScreen(event.button.x, event.button.y), {}});
        return Input::Push(KeyEvent{sdl::MouseButtonToKey(event.button.button), event.type == SDL_MOUSEBUTTONDOWN});
    case SDL_MOUSEWHEEL:
        return Input::Push(WheelEvent{event.wheel.preciseY});
    case SDL_FINGERDOWN:
        return PushFinger(event.tfinger, TouchEvent::Kind::Down);
    case SDL_FINGERMOTION:
        return PushFinger(event.tfinger, TouchEvent::Kind::Move);
    case SDL_FINGERUP:
        return PushFinger(event.tfinger, TouchEvent::Kind::Up);
    default:
        return HandlePadEvent(event);
    }
}

void Window::HandleWindowEvent(const SDL_Event& event, Engine& engine)
{
    const int change = event.window.event;
    if (change == SDL_WINDOWEVENT_MINIMIZED)
        m_IsMinimised = true;
    else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
             change == SDL_WINDOWEVENT_SHOWN)
        m_IsMinimised = false;
    engine.SetInBackground(m_IsMinimised);
}

void Window::HandlePadEvent(const SDL_Event& event)
{
    std::optional<InputEvent> input;
    switch (event.type)
    {
    case SDL_CONTROLLERDEVICEADDED:
        // Here `which` is a device index, but on removal it is an instance id, so the id is what
        // m_Pads keeps.
        if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which))
        {
            m_Pads.insert(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)));
            input = PadPlugEvent{true, FamilyOf(pad)};
        }
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        // Unplugging is reported only when the last opened pad goes.
        if (m_Pads.erase(event.cdevice.which) && m_Pads.empty())
            input = PadPlugEvent{false};
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        input = sdl::PadButtonToEvent(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    case SDL_CONTROLLERAXISMOTION:
        input = sdl::PadAxisToEvent(event.caxis.axis, static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX);
        break;
    }
    if (input)
        Input::Push(*input);
}

} // namespace foil
