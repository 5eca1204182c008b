#include "play/bots/ChaosBot.h"

#include "drive/GameStart.h"
#include "economy/phone/PhoneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Inspect.h"
#include "framework/flow/CGameManager.h"
#include "framework/flow/LoadingScreen.h"
#include "framework/state/CPlayerData.h"
#include "shopfloor/input/InputManager.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "ui/tutorial/TutorialHandler.h"

namespace foil
{

namespace
{

constexpr int kChaosFinger = 7;

// The keys the game binds, and a few it does not.
constexpr Key kKeys[] = {
    Key::W,         Key::A,           Key::S,      Key::D,           Key::E,      Key::F,       Key::Q,
    Key::R,         Key::X,           Key::Z,      Key::C,           Key::Tab,    Key::Escape,  Key::Return,
    Key::Space,     Key::Backspace,   Key::Mouse0, Key::Mouse1,      Key::Mouse2, Key::Digit0,  Key::Digit1,
    Key::Digit5,    Key::Digit9,      Key::Period, Key::F12,         Key::M,      Key::UpArrow, Key::DownArrow,
    Key::LeftShift, Key::LeftControl, Key::P,      Key::KeypadEnter,
};
constexpr Key kHeldKeys[] = {Key::W, Key::A, Key::S, Key::D, Key::Mouse0, Key::Mouse1, Key::LeftShift, Key::E};

constexpr std::string_view kWaysBack[] = {"Discard", "Later", "Close", "No", "Cancel"};

constexpr float kWatchEvery = 5;      // seconds of play
constexpr int kCrowdedQueue = 2;      // customers at one counter
constexpr float kCrowdedSave = 0.02f; // the chance, at each action, of a save or a quit while a counter is crowded

float FramesAsSeconds(std::int64_t frames)
{
    return static_cast<float>(frames) * Driver::kFrameTime;
}

} // namespace

void ChaosBot::Play(float seconds)
{
    using Action = void (ChaosBot::*)();
    struct Weighted
    {
        Action action;
        int weight;
    };
    static constexpr Weighted kActions[] = {
        {&ChaosBot::TapKey, 25},
        {&ChaosBot::HoldKey, 10},
        {&ChaosBot::MoveMouse, 15},
        {&ChaosBot::ClickSomewhere, 10},
        {&ChaosBot::PressSomethingShown, 16},
        {&ChaosBot::UsePad, 10},
        {&ChaosBot::TiltStick, 6},
        {&ChaosBot::Touch, 8},
        {&ChaosBot::SaveQuitOrContinue, 1},
    };
    int totalWeight = 0;
    for (const Weighted& entry : kActions)
        totalWeight += entry.weight;

    for (float played = 0; played < seconds;)
    {
        const std::int64_t before = Time::FrameCount();
        int pick = Below(totalWeight);
        const Weighted* chosen = std::begin(kActions);
        for (; pick >= chosen->weight; ++chosen)
            pick -= chosen->weight;
        try
        {
            // A save or a quit comes most often when it is hardest to get right: with customers waiting to pay.
            if (ShopWatch::LongestQueue() >= kCrowdedQueue && Chance(kCrowdedSave))
                SaveQuitOrContinue();
            else
                (this->*chosen->action)();
            if (Chance(0.05f))
                m_Play.Wait(Between(0.1f, 3));
        }
        catch (const std::runtime_error&) // a press of something not there, as a player's tap that misses
        {
        }
        if (Application::IsQuitRequested()) // the Quit button
        {
            ++m_Restarts;
            Restart();
        }
        const std::int64_t after = Time::FrameCount();
        const float spent = FramesAsSeconds(after >= before ? after - before : after) + Driver::kFrameTime;
        played += spent;
        if ((m_SinceWatched += spent) >= kWatchEvery)
            Watch();
    }
    LetGoOfEverything();
}

void ChaosBot::Watch()
{
    m_SinceWatched = 0;
    m_Watch.Look();
    for (std::string& problem : m_Watch.TakeProblems())
        m_Problems.push_back(std::move(problem));
}

Vec2 ChaosBot::AnyPoint()
{
    const Int2 screen = Application::ScreenSize();
    return {Between(0, static_cast<float>(screen.x)), Between(0, static_cast<float>(screen.y))};
}

void ChaosBot::TapKey()
{
    m_Play.Tap(kKeys[Below(std::size(kKeys))]);
}

void ChaosBot::HoldKey()
{
    const Key key = kHeldKeys[Below(std::size(kHeldKeys))];
    m_Play.Send(KeyEvent{key, true});
    m_Play.Wait(Between(0.1f, 2.5f));
    m_Play.Send(KeyEvent{key, false});
}

void ChaosBot::MoveMouse()
{
    if (Chance(0.2f))
        return m_Play.Send(WheelEvent{Between(-3, 3)});
    if (Chance(0.5f))
        return m_Play.MovePointer(AnyPoint());
    m_Play.Send(MouseMoveEvent{Input::PointerPosition(), {Between(-200, 200), Between(-120, 120)}});
}

void ChaosBot::ClickSomewhere()
{
    m_Play.MovePointer(AnyPoint());
    m_Play.Tap(Chance(0.8f) ? Key::Mouse0 : Key::Mouse1);
}

// Whatever text is on the screen, pressed with the device used last.
void ChaosBot::PressSomethingShown()
{
    const std::vector<ui::VisibleText> texts = ui::VisibleTexts();
    if (texts.empty())
        return m_Play.Step();
    const ui::VisibleText& text = texts[Below(Count(texts))];
    if (Chance(0.5f))
        return m_Play.Press(text.text.empty() ? text.name : text.text);
    m_Play.TapScreen(text.rect.Center());
}

void ChaosBot::UsePad()
{
    if (!Input::HasPad() || Chance(0.01f))
        return m_Play.Send(PadPlugEvent{!Input::HasPad()});
    const auto button = static_cast<PadButton>(Below(kPadButtonCount));
    if (Chance(0.8f))
        return m_Play.Tap(button);
    m_Play.Send(PadButtonEvent{button, true});
    m_Play.Wait(Between(0.1f, 2));
    m_Play.Send(PadButtonEvent{button, false});
}

void ChaosBot::TiltStick()
{
    if (!Input::HasPad())
        m_Play.Send(PadPlugEvent{true});
    const auto axis = static_cast<PadAxis>(Below(kPadAxisCount));
    m_Play.Send(PadAxisEvent{axis, Between(-1, 1)});
    m_Play.Wait(Between(0.05f, 1.5f));
    m_Play.Send(PadAxisEvent{axis, 0});
}

// A tap, or a drag of a few moves, anywhere.
void ChaosBot::Touch()
{
    Vec2 point = AnyPoint();
    m_Play.Send(TouchEvent{kChaosFinger, TouchEvent::Kind::Down, point});
    for (int move = Below(6); move > 0; --move)
    {
        point =
            glm::clamp(point + Vec2(Between(-150, 150), Between(-150, 150)), Vec2(0), Vec2(Application::ScreenSize()));
        m_Play.Send(TouchEvent{kChaosFinger, TouchEvent::Kind::Move, point});
        m_Play.Wait(Between(0, 0.3f));
    }
    m_Play.Send(TouchEvent{kChaosFinger, TouchEvent::Kind::Up, point});
}

// The application goes to the background and back, which saves, or the window is closed and the game continued.
void ChaosBot::SaveQuitOrContinue()
{
    if (Chance(0.6f))
    {
        m_Play.GetEngine().SetInBackground(true);
        m_Play.Step();
        m_Play.GetEngine().SetInBackground(false);
        return m_Play.Step();
    }
    LetGoOfEverything();
    ++m_Restarts;
    Restart();
}

// A title that a dialog covers, or that has no game to continue, is played from as it is.
void ChaosBot::Restart()
{
    m_Watch.Forget();
    try
    {
        m_QuitAndContinue();
    }
    catch (const std::runtime_error&)
    {
        WaitForLoadingScreen(m_Play);
    }
}

void ChaosBot::LetGoOfEverything()
{
    for (const Key key : kHeldKeys)
        Input::Push(KeyEvent{key, false});
    if (Input::HasPad())
        for (int axis = 0; axis < kPadAxisCount; ++axis)
            Input::Push(PadAxisEvent{static_cast<PadAxis>(axis), 0});
    Input::Push(TouchEvent{kChaosFinger, TouchEvent::Kind::Up, Input::PointerPosition()});
    m_Play.Step(2);
}

// What covers the title, such as the settings, is closed with its own button, the way back of its question or the
// pad's back button; the title has no pause key to close it with.
void ChaosBot::ComeBackFromTheTitle()
{
    if (Scene::CurrentName() != CGameManager::kTitleScene)
        return;
    m_Play.PickUp(Device::KeyboardAndMouse);
    for (int attempt = 0; attempt < 6 && !ui::VisibleTexts().empty(); ++attempt)
    {
        try
        {
            m_Play.Press("Continue");
            break;
        }
        catch (const std::runtime_error&) // covered by a dialog, or no save to continue
        {
            if (attempt >= 3 && Driver::CanPress("New Game"))
            {
                m_Play.Press("New Game");
                if (Driver::CanPress("Start"))
                    m_Play.Press("Start");
                break;
            }
            if (const auto answer = std::ranges::find_if(kWaysBack, &Driver::CanPress); answer != std::end(kWaysBack))
                m_Play.Press(*answer);
            else
            {
                m_Play.PickUp(Device::Gamepad); // the first press of an idle pad only wakes its menus
                m_Play.Tap(PadButton::East);
                m_Play.PickUp(Device::KeyboardAndMouse);
            }
            m_Play.Wait(0.5f);
        }
    }
    WaitForLoadingScreen(m_Play);
}

// The naming cards in turn, from whichever of them is up: what the name is for, the name, and the look at the sign.
bool ChaosBot::IsNamingTheShop()
{
    return Driver::CanPress("Set Name") || (Driver::IsShown("Your Own Shop") && Driver::CanPress("Next")) ||
           (Driver::IsShown("Is This the Name?") && Driver::CanPress("Confirm"));
}

void ChaosBot::NameTheShop()
{
    if (Driver::IsShown("Your Own Shop") && Driver::CanPress("Next"))
    {
        m_Play.Press("Next");
        m_Play.Wait(0.5f);
    }
    if (Driver::CanPress("Set Name"))
    {
        m_Play.Press("ShopNameInput");
        m_Play.Send(TextEvent{"Chaos Cards"});
        m_Play.Step(2);
        m_Play.Press("Set Name");
        m_Play.Wait(0.5f);
    }
    if (Driver::CanPress("Confirm"))
        m_Play.Press("Confirm");
    m_Play.Wait(1);
}

bool ChaosBot::IsWaitingForTheFirstOrder()
{
    return TutorialHandler::IsGuiding() && CPlayerData::Data().m_TutorialIndex == TutorialHandler::kOrderingPosition;
}

// As the prompt says: the phone taken out, and the buttons that the ordering app's hand points at pressed in turn,
// from whichever of its screens is open.
void ChaosBot::OrderTheFirstBox()
{
    m_Play.PickUp(Device::KeyboardAndMouse);
    if (!PhoneManager::IsPhoneMode())
    {
        const std::vector<Key> keys = InputManager::GetActionBindedKeyList(EGameAction::OpenPhone);
        m_Play.Tap(keys.empty() ? Key::Tab : keys.front());
        m_Play.Wait(1);
    }
    for (const char* button : {"Restock", "Add", "Add to Cart", "Cart", "Pay"})
        if (Driver::CanPress(button))
        {
            m_Play.Press(button);
            m_Play.Wait(0.5f);
        }
    m_Play.Wait(TutorialHandler::kCameraTurnTime);
}

// From the pause menu, as a player who has tangled the keys does: the settings' key bindings back to the defaults.
void ChaosBot::ResetTheKeys()
{
    for (const char* button : {"Settings", "Controls", "Reset", "Close"})
    {
        m_Play.Press(button);
        m_Play.Wait(0.3f);
    }
}

std::string ChaosBot::ReachPauseAndPlay()
{
    constexpr int kMostEscapes = 10;
    constexpr int kMostRounds = 4;
    constexpr float kSteps = 1.2f;
    constexpr float kMoved = 0.3f;
    LetGoOfEverything();
    if (Application::IsQuitRequested())
        Restart();
    WaitForLoadingScreen(m_Play);
    ComeBackFromTheTitle();
    if (Scene::CurrentName() == CGameManager::kTitleScene)
        return "the game stays at the title";

    // The keys as the settings now bind them, which the player may have changed.
    m_Play.PickUp(Device::KeyboardAndMouse);
    const auto boundKey = [](EGameAction action, Key otherwise) {
        const std::vector<Key> keys = InputManager::GetActionBindedKeyList(action);
        return keys.empty() ? otherwise : keys.front();
    };
    Key pause = boundKey(EGameAction::PauseGame, Key::Escape);
    // Each Escape closes what is open, until the pause menu is up and nothing covers it. What was open under it, such
    // as the phone on its way up, may come back with Resume, and is closed in turn.
    const auto isPaused = [] { return Driver::IsShown("Paused") && Driver::CanPress("Resume"); };
    const auto isInMenus = [] {
        const Ref<InteractionPlayerController> player = InteractionPlayerController::Instance();
        return !player || player->IsInUIMode() || PhoneManager::IsPhoneMode();
    };
    for (int round = 0; round < kMostRounds; ++round)
    {
        for (int escape = 0; escape < kMostEscapes && !isPaused(); ++escape)
        {
            // The guided first day waits for a name and then for the first order, which cannot be put off.
            if (IsNamingTheShop())
            {
                NameTheShop();
                continue;
            }
            if (IsWaitingForTheFirstOrder())
            {
                OrderTheFirstBox();
                continue;
            }
            // A question is answered the way back to the game, a window closed with its own button.
            const auto answer = std::ranges::find_if(kWaysBack, &Driver::CanPress);
            if (answer != std::end(kWaysBack) && escape % 2 == 0)
                m_Play.Press(*answer);
            else
                m_Play.Tap(pause);
            m_Play.Wait(0.5f);
        }
        if (!isPaused())
            return fmt::format("{} never brings up the pause menu", KeyName(pause));
        // A window that did not close with its key may have had that key bound to something else as well.
        if (round > 0)
        {
            ResetTheKeys();
            pause = boundKey(EGameAction::PauseGame, Key::Escape);
        }
        m_Play.Press("Resume");
        m_Play.Wait(1);
        if (Driver::IsShown("Paused"))
            return "the pause menu does not close";
        if (!isInMenus())
            break;
        // The phone and the album close with their own keys, which their hints show.
        for (const EGameAction closing : {EGameAction::ClosePhone, EGameAction::CloseCardAlbum, EGameAction::Back})
            if (const std::vector<Key> keys = InputManager::GetActionBindedKeyList(closing);
                isInMenus() && !keys.empty())
            {
                m_Play.Tap(keys.front());
                m_Play.Wait(1);
            }
        if (!isInMenus() && !Driver::IsShown("Paused"))
            break;
    }

    // A few steps in each direction in turn, since a wall may stand in front; with the pad's stick too, for keys that
    // may have been bound to something else as well.
    const Key forward = boundKey(EGameAction::MoveForward, Key::W);
    for (int turn = 0; turn < 8; ++turn)
    {
        const bool isPad = turn >= 4;
        const Vec3 start = Camera::Main()->GetObject().Position();
        if (isPad)
            m_Play.PickUp(Device::Gamepad);
        m_Play.Send(isPad ? InputEvent{PadAxisEvent{PadAxis::LeftY, 1}} : InputEvent{KeyEvent{forward, true}});
        m_Play.Wait(kSteps);
        m_Play.Send(isPad ? InputEvent{PadAxisEvent{PadAxis::LeftY, 0}} : InputEvent{KeyEvent{forward, false}});
        if (Distance(Camera::Main()->GetObject().Position(), start) > kMoved)
            return {};
        if (isPad)
            m_Play.Look(90, 0);
        else
            m_Play.Send(MouseMoveEvent{Input::PointerPosition(), {300, 0}});
        m_Play.Wait(0.3f);
    }
    std::string shown;
    for (const ui::VisibleText& text : ui::VisibleTexts())
        shown += fmt::format(" \"{}\"", text.text);
    return fmt::format("the player cannot walk with {}; the screen shows{}", KeyName(forward), shown);
}

} // namespace foil
