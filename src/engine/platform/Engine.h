#pragma once

#include "engine/core/FreePages.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <filesystem>
#include <functional>

namespace foil
{

struct EngineOptions
{
    std::filesystem::path dataFolder;
    Int2 screenSize{1280, 720};
    std::uint64_t seed = 1;
    bool isMouseAFinger = false;
};

// Makes the folder if need be. Throws if no file can be written there.
void RequireWritableFolder(const std::filesystem::path& folder);

// One run of the engine. While it exists, objects and the engine's services can be used; there is one at a time.
class Engine
{
public:
    // Throws if the data folder cannot be written to.
    explicit Engine(const EngineOptions& options);
    Engine(const Engine&) = delete;
    ~Engine();

    // One frame. `draw`, if given, is called at the point where the frame is drawn.
    void RunFrame(float realSeconds, const std::function<void()>& draw = {});

    // The application's notifications. Quit is sent at most once.
    void SetInBackground(bool isInBackground);
    void Quit();

private:
    void RunFixedSteps();

    double m_FixedTime = 0;
    FreePages m_FreePages;
    bool m_IsInBackground = false;
    bool m_HasQuit = false;
};

} // namespace foil
