#pragma once

#include "drive/Driver.h"
#include "play/bots/ShopWatch.h"

#include <functional>
#include <random>
#include <string>

namespace foil
{

// A player who does anything at all: keys, clicks and mouse moves, the pad's buttons and sticks, taps and drags on
// whatever shows, held or let go at random, with saves, quits and continues between. It is played through the
// driver's input only, and the same seed plays the same game.
class ChaosBot
{
public:
    // Quits as closing the window does, starts the game anew and presses Continue.
    using Restarter = std::function<void()>;

    ChaosBot(Driver& play, std::uint32_t seed, Restarter quitAndContinue)
        : m_Play(play), m_Random(seed), m_QuitAndContinue(std::move(quitAndContinue))
    {
    }

    // Plays for so many seconds of game time.
    void Play(float seconds);

    // From wherever it was left, as a player would: back from the title, out of the menus and dialogs, then the pause
    // menu opened and closed and a few steps walked. Empty when all of that worked, or else what did not.
    std::string ReachPauseAndPlay();

    int Restarts() const { return m_Restarts; }
    // What the shop's watch found wrong while it played.
    const std::vector<std::string>& Problems() const { return m_Problems; }

private:
    // One random thing done, of each kind.
    void TapKey();
    void HoldKey();
    void MoveMouse();
    void ClickSomewhere();
    void PressSomethingShown();
    void UsePad();
    void TiltStick();
    void Touch();
    void SaveQuitOrContinue();

    void Restart();
    void Watch();
    void LetGoOfEverything();
    void ComeBackFromTheTitle();
    static bool IsNamingTheShop();
    void NameTheShop();
    static bool IsWaitingForTheFirstOrder();
    void OrderTheFirstBox();
    void ResetTheKeys();
    bool Chance(float probability) { return std::uniform_real_distribution<float>(0, 1)(m_Random) < probability; }
    int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_Random); }
    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(m_Random); }
    Vec2 AnyPoint();

    Driver& m_Play;
    std::mt19937 m_Random;
    Restarter m_QuitAndContinue;
    int m_Restarts = 0;
    ShopWatch m_Watch;
    float m_SinceWatched = 0;
    std::vector<std::string> m_Problems;
};

} // namespace foil
