#pragma once

#include "engine/anim/Animator.h"

// The small components that get the application going.
namespace foil
{

// Leaves the splash for the second scene of the list.
class SplashManager : public Component
{
    void OnStart() override;
};

class TargetFrameRate : public Component
{
    void OnStart() override;
};

// Sets the log switch and the frame rate for the run, switches its objects on one by one, then fades a cover out.
class Start_Enable_Delay : public Component
{
public:
    RefList<Object> gameObjects;
    float delayBetweenEnable = 1;
    Required<Animator> anim{*this, "anim"}; // has the state "FadeOut"
    bool Logs_android = true;

private:
    void OnStart() override;
    Sequence EnableInTurn();
};

// Loads a scene after a while.
class LoadSceneManager : public Component
{
public:
    float delay = 3;
    std::string sceneName = "MainMenu";

private:
    void OnStart() override;
};

} // namespace foil
