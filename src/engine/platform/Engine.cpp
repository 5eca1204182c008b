#include "engine/platform/Engine.h"

#include "engine/core/Folders.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/services/Services.h"
#include "engine/ui/Pointers.h"

#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace foil
{

// Better to refuse at the start than to lose a day's play at the first save.
void RequireWritableFolder(const std::filesystem::path& folder)
{
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::string probe = folder / ".probe-XXXXXX";
    const int file = mkstemp(probe.data());
    if (file < 0)
        throw std::runtime_error(
            fmt::format("cannot write to the data folder {}: {}", folder.string(), std::strerror(errno)));
    close(file);
    unlink(probe.c_str());
}

Engine::Engine(const EngineOptions& options)
{
    FreePages::MapLargeBlocksApart();
    RequireWritableFolder(options.dataFolder);
    Folders::SetData(std::filesystem::absolute(options.dataFolder));
    Application::SetScreenSize(options.screenSize);
    Random::Seed(options.seed);
    Input::SetMouseIsFinger(options.isMouseAFinger);
}

Engine::~Engine()
{
    World::Get().DestroyEverything();
    EndRun();
}

void Engine::RunFrame(float realSeconds, const std::function<void()>& draw)
{
    World& world = World::Get();
    // The frame in which an overlay closes is still its own: the press that closed it reaches no game step.
    const bool isHalted = services::IsHalted();
    Time::Advance(realSeconds, isHalted);

    Input::BeginFrame();
    ui::Pointers::Get().Dispatch();
    Input::EmulateMouse();

    world.RunPendingStarts();
    // A full-screen advert or alert halts the game as leaving it would: only the overlay runs, and is drawn.
    if (const std::optional<bool> focus = services::RunFrame())
        SetInBackground(*focus);
    if (isHalted || services::IsHalted())
    {
        if (draw)
            draw();
        world.DestroyDoomed();
        return;
    }
    RunFixedSteps();
    world.RunPhase(Phase::Frame);
    Scheduler::Get().ResumeDue();
    world.RunPhase(Phase::Animate);
    world.RunPhase(Phase::Late);

    if (draw)
        draw();

    Scheduler::Get().ResumeEndOfFrame();
    world.DestroyDoomed();
    AdvanceSceneLoad();
    m_FreePages.Tend(realSeconds);
}

void Engine::RunFixedSteps()
{
    while (m_FixedTime + Time::kFixedStep <= Time::Now())
    {
        m_FixedTime += Time::kFixedStep;
        World::Get().RunPhase(Phase::Fixed);
        Physics::Step();
    }
}

void Engine::SetInBackground(bool isInBackground)
{
    if (std::exchange(m_IsInBackground, isInBackground) == isInBackground)
        return;
    if (isInBackground)
        Input::ReleaseEverything();
    World::Get().Notify([isInBackground](Component& component) { component.OnBackground(isInBackground); });
}

void Engine::Quit()
{
    Application::Quit();
    if (!std::exchange(m_HasQuit, true))
        World::Get().Notify(&Component::OnQuit);
}

} // namespace foil
