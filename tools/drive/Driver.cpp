/*
 * Runs the engine frame by frame and feeds it input events, and also looks up texts, widgets and
 * objects for scripts to act on. Send is the base of the single inputs: it queues one event and
 * runs one frame, and taps, pointer moves and presses are built from it. Waiting is counted in
 * frames of game time, not real time. Failures are thrown as std::runtime_error.
 */
#include "drive/Driver.h"

#include "engine/core/TypeName.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Inspect.h"

#include <chrono>
#include <cxxabi.h>
#include <fstream>

namespace foil
{

namespace
{

// Differs from the fingers used for looking and walking, so a tap can happen while another finger
// is held down.
constexpr int kTappingFinger = 100;

bool IsOrDerivesFrom(const std::type_info& type, std::string_view className)
{
    if (TypeName(type) == className)
        return true;
    // In the Itanium C++ ABI this type describes a class with a single, public, non-virtual base.
    // The climb ends at a class with another kind of inheritance, which is matched by its own name
    // only.
    const auto* derived = dynamic_cast<const abi::__si_class_type_info*>(&type);
    return derived && IsOrDerivesFrom(*derived->__base_type, className);
}

} // namespace

void Driver::Step(int frames)
{
    // After a quit request no more frames run, but callers' loops still count down and end.
    for (int i = 0; i < frames && !Application::IsQuitRequested(); ++i)
        m_Engine.RunFrame(kFrameTime);
}

void Driver::Wait(float seconds)
{
    using Clock = std::chrono::steady_clock;
    // At least one frame, so that there is a median to take; 0.5 s makes 30.
    std::vector<float> milliseconds(std::max(1, RoundToInt(seconds / kFrameTime)));
    for (float& taken : milliseconds)
    {
        const Clock::time_point start = Clock::now();
        Step();
        taken = std::chrono::duration<float, std::milli>(Clock::now() - start).count();
    }
    const auto middle = milliseconds.begin() + Count(milliseconds) / 2;
    // Only the middle element needs to be in its place, so a full sort is not needed. For 30
    // frames that is the 16th smallest.
    std::ranges::nth_element(milliseconds, middle);
    m_MedianStep = *middle;
}

void Driver::WaitUntil(const std::function<bool()>& condition, float seconds, std::string_view what)
{
    // The condition is tested before any frame runs, so one that already holds costs nothing. One
    // second allows 60 frames and 61 tests before the throw.
    for (int framesLeft = RoundToInt(seconds / kFrameTime); !condition(); Step())
        if (--framesLeft < 0)
            throw std::runtime_error(fmt::format("waited {} s in vain for {}", seconds, what));
}

void Driver::WaitForText(std::string_view text, float seconds)
{
    WaitUntil([text] { return IsShown(text); }, seconds, fmt::format("the text \"{}\"", text));
}

void Driver::Send(InputEvent event)
{
    Input::Push(std::move(event));
    Step();
}

void Driver::Tap(Key key)
{
    // Down and up go out in separate frames, so the game gets a frame with the key held.
    Send(KeyEvent{key, true});
    Send(KeyEvent{key, false});
}

void Driver::Tap(PadButton button)
{
    Send(PadButtonEvent{button, true});
    Send(PadButtonEvent{button, false});
}

void Driver::TapScreen(Vec2 point)
{
    Send(TouchEvent{kTappingFinger, TouchEvent::Kind::Down, point});
    Send(TouchEvent{kTappingFinger, TouchEvent::Kind::Up, point});
}

void Driver::MovePointer(Vec2 point)
{
    // A captured pointer gets no movement, since movement is what Nudge turns the view with.
    Send(MouseMoveEvent{point, Input::IsPointerCaptured() ? Vec2(0) : point - Input::PointerPosition()});
}

void Driver::PickUp(Device device)
{
    if (device == Device::KeyboardAndMouse)
        return Tap(Key::F12);
    // A move without a down before it, so no press begins.
    if (device == Device::Touch)
        return Send(TouchEvent{kTappingFinger, TouchEvent::Kind::Move, {}});
    if (!Input::HasPad())
        Send(PadPlugEvent{true});
    Tap(PadButton::Home);
}

void Driver::Press(std::string_view textOrName)
{
    const Vec2 point = ui::FindPressPoint(textOrName);
    if (Input::LastDevice() == Device::Touch)
        return TapScreen(point);
    if (Input::IsPointerCaptured())
        throw std::runtime_error(fmt::format("the pointer is captured and cannot reach \"{}\"", textOrName));
    // The pointer arrives a frame before the click, so the widget is already under it when the
    // button goes down.
    MovePointer(point);
    Tap(Key::Mouse0);
}

bool Driver::IsShown(std::string_view text)
{
    // Matches any part of the text or key, so "Play" is also found in "Players".
    return std::ranges::any_of(ui::VisibleTexts(), [text](const ui::VisibleText& visible) {
        return visible.text.find(text) != std::string::npos || visible.key.find(text) != std::string::npos;
    });
}

bool Driver::CanPress(std::string_view textOrName)
{
    // FindPressPoint throws when there is nothing to press, which is the answer here; other kinds
    // of exception pass through.
    try
    {
        ui::FindPressPoint(textOrName);
        return true;
    }
    catch (const std::runtime_error&)
    {
        return false;
    }
}

Object& Driver::FindNearest(std::string_view name)
{
    const Vec3 eye = Camera::Main() ? Camera::Main()->GetObject().Position() : Vec3(0);
    Object* nearest = nullptr;
    // Walks the tree with its own stack. An inactive object is dropped together with all its
    // children, and without a camera distances are measured from the origin.
    for (std::vector<Object*> open = Scene::TopObjects(); !open.empty();)
    {
        Object* object = open.back();
        open.pop_back();
        if (!object->IsActive())
            continue;
        open.insert(open.end(), object->Children().begin(), object->Children().end());
        // At equal distance the object visited later wins, so a child at its parent's position is
        // taken over a parent of the same name.
        if (object->Name() == name &&
            (!nearest || Distance(object->Position(), eye) <= Distance(nearest->Position(), eye)))
            nearest = object;
    }
    if (!nearest)
        throw std::runtime_error(fmt::format("no active object is named \"{}\"", name));
    return *nearest;
}

RefList<Component> Driver::FindByClass(std::string_view className)
{
    RefList<Component> found = Scene::FindAll<Component>();
    std::erase_if(found, [className](const Ref<Component>& component) {
        // Through a reference to the object, typeid gives its actual class and not Component.
        const Component& candidate = *component;
        return !IsOrDerivesFrom(typeid(candidate), className);
    });
    return found;
}

void Driver::Shot(const std::filesystem::path& file)
{
    std::ofstream stream(file, std::ios::binary);
    // Flushing before the test brings out write errors here. The folder must already exist, as
    // opening the file does not create it.
    if (!(stream << EncodePng(Renderer::Capture()) << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace foil
