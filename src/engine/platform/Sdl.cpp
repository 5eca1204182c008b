/*
 * Stands between SDL and the engine's own types: it makes the window with its OpenGL ES context,
 * the mouse cursors, and the engine's keys and pad events. EnsureGlContext falls back on a hidden
 * window when no context is current. Lookups by name first ask SDL for its code and then use the
 * same conversions as lookups by code, so the two cannot disagree.
 */
#include "engine/platform/Sdl.h"

#include "engine/platform/GlContext.h"
#include "engine/platform/InputNames.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <new>

namespace foil
{

namespace
{

// Printable keys, and the control keys that have a character, already carry the number that Key uses.
constexpr std::pair<SDL_Keycode, Key> kOtherKeys[] = {
    {SDLK_KP_0, Key::Keypad0},
    {SDLK_KP_PERIOD, Key::KeypadPeriod},
    {SDLK_KP_DIVIDE, Key::KeypadDivide},
    {SDLK_KP_MULTIPLY, Key::KeypadMultiply},
    {SDLK_KP_MINUS, Key::KeypadMinus},
    {SDLK_KP_PLUS, Key::KeypadPlus},
    {SDLK_KP_ENTER, Key::KeypadEnter},
    {SDLK_UP, Key::UpArrow},
    {SDLK_DOWN, Key::DownArrow},
    {SDLK_RIGHT, Key::RightArrow},
    {SDLK_LEFT, Key::LeftArrow},
    {SDLK_INSERT, Key::Insert},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_CAPSLOCK, Key::CapsLock},
    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RCTRL, Key::RightControl},
    {SDLK_LCTRL, Key::LeftControl},
    {SDLK_RALT, Key::RightAlt},
    {SDLK_LALT, Key::LeftAlt},
    {SDLK_AC_BACK, Key::Escape},
};

constexpr std::pair<SDL_GameControllerButton, PadButton> kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::South},
    {SDL_CONTROLLER_BUTTON_B, PadButton::East},
    {SDL_CONTROLLER_BUTTON_X, PadButton::West},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::North},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadButton::LeftStick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadButton::RightStick},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Select},
    {SDL_CONTROLLER_BUTTON_GUIDE, PadButton::Home},
};

// Holds only for keys whose numbers follow one another in Key, as the keypad digits, function keys
// and letters must.
Key Offset(Key first, int steps)
{
    return static_cast<Key>(static_cast<int>(first) + steps);
}

} // namespace

sdl::GlWindow::GlWindow(const char* title, Int2 size, std::uint32_t flags)
{
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              flags | SDL_WINDOW_OPENGL);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (context)
        return;
    // Copied before the window is destroyed, since a later SDL call may replace the message. The
    // destructor does not run for a constructor that throws, so the window has to be released
    // here.
    const std::string reason = SDL_GetError();
    if (window)
        SDL_DestroyWindow(window);
    throw std::runtime_error(fmt::format("OpenGL ES 3 is not available: {}", reason));
}

sdl::GlWindow::~GlWindow()
{
    // The context goes before the window it was made for.
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
}

void EnsureGlContext()
{
    if (HasGlContext())
        return;
    // Both hints must be set before video starts. The first leaves interrupt and terminate signals
    // to their usual handling; the override priority makes the second win over an SDL_VIDEODRIVER
    // environment variable.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("cannot draw without a window: {}", SDL_GetError()));
    // Never destroyed: textures may be released at any time until the process ends. It lives in static storage
    // rather than on the heap, so that a leak check does not take it for a leak.
    alignas(sdl::GlWindow) static std::byte hidden[sizeof(sdl::GlWindow)];
    // The static initialiser makes the window once. If the constructor throws, the flag counts as
    // not initialised, and the next call that gets here tries again.
    [[maybe_unused]] static const bool isMade = (new (hidden) sdl::GlWindow("", {16, 16}, SDL_WINDOW_HIDDEN), true);
}

bool HasGlContext()
{
    // Before video has started, SDL is not asked for a context at all.
    return SDL_WasInit(SDL_INIT_VIDEO) && SDL_GL_GetCurrentContext();
}

void sdl::CursorDeleter::operator()(SDL_Cursor* cursor) const
{
    SDL_FreeCursor(cursor);
}

sdl::Cursor sdl::MakeCursor(const Bitmap& picture, Int2 hotSpot)
{
    if (picture.width <= 0 || picture.height <= 0)
        return {};
    // The surface only borrows the pixels, which outlive it here.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(picture.pixels.data()), picture.width, picture.height, 32,
                                           picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return {};
    // SDL refuses a hot spot outside the picture, so it is moved to the nearest pixel: in a
    // picture 32 wide, 32 becomes 31.
    Cursor cursor(SDL_CreateColorCursor(surface, std::clamp(hotSpot.x, 0, picture.width - 1),
                                        std::clamp(hotSpot.y, 0, picture.height - 1)));
    // The cursor keeps its own copy of the image, so the surface can go whether or not the cursor
    // was made.
    SDL_FreeSurface(surface);
    return cursor;
}

Key sdl::ToKey(int keycode, int scancode)
{
    // SDL numbers the keypad from 1 to 9 and puts 0 after them, so 0 is in the table instead.
    // Keypad 3 is two steps after Keypad1.
    if (keycode >= SDLK_KP_1 && keycode <= SDLK_KP_9)
        return Offset(Key::Keypad1, keycode - SDLK_KP_1);
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12)
        return Offset(Key::F1, keycode - SDLK_F1);
    for (const auto& [code, key] : kOtherKeys)
        if (code == keycode)
            return key;
    // Codes above Delete are not characters that Key shares, and a number without a key name is
    // not cast either.
    if (keycode <= SDLK_DELETE && KeyName(static_cast<Key>(keycode)) != "None")
        return static_cast<Key>(keycode);

    // On a layout without Latin letters, such as Russian, the keys answer by where they lie.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return Offset(Key::A, scancode - SDL_SCANCODE_A);
    return Key::None;
}

Key sdl::MouseButtonToKey(int button)
{
    // SDL counts left, middle, right from 1, while here the right button is Mouse1 and the middle
    // one Mouse2, hence the swap.
    constexpr Key kBySdlNumber[] = {Key::None, Key::Mouse0, Key::Mouse2, Key::Mouse1, Key::Mouse3, Key::Mouse4};
    return IsIndexOf(kBySdlNumber, button) ? kBySdlNumber[button] : Key::None;
}

std::optional<InputEvent> sdl::PadButtonToEvent(int button, bool isDown)
{
    for (const auto& [code, padButton] : kPadButtons)
        if (code == button)
            return PadButtonEvent{padButton, isDown};
    // A button that is not in the table gives no event.
    return std::nullopt;
}

std::optional<InputEvent> sdl::PadAxisToEvent(int axis, float value)
{
    if (axis < 0 || axis >= kPadAxisCount)
        return std::nullopt;
    const auto padAxis = static_cast<PadAxis>(axis); // the two lists are in the same order
    // SDL counts down as positive on the sticks and the engine counts up, so -1 on LeftY becomes
    // 1. The other axes keep their sign.
    return PadAxisEvent{padAxis, padAxis == PadAxis::LeftY || padAxis == PadAxis::RightY ? -value : value};
}

Key KeyFromPlatformName(const std::string& name)
{
    // A name has no position on the keyboard, so the fallback by scancode cannot apply, and an
    // unknown name gives Key::None.
    return sdl::ToKey(SDL_GetKeyFromName(name.c_str()), SDL_SCANCODE_UNKNOWN);
}

std::optional<InputEvent> PadEventFromPlatformName(const std::string& control, float value)
{
    // SDL answers -1 for a name that is no axis, which PadAxisToEvent turns down, so the name is
    // then tried as a button. For a button, any value but 0 is a press.
    if (auto axis = sdl::PadAxisToEvent(SDL_GameControllerGetAxisFromString(control.c_str()), value))
        return axis;
    return sdl::PadButtonToEvent(SDL_GameControllerGetButtonFromString(control.c_str()), value != 0);
}

} // namespace foil
