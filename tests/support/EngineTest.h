#pragma once

#include "engine/core/Bitmap.h"
#include "engine/platform/Engine.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace foil
{

// A folder that is deleted with this object.
class TemporaryFolder
{
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

// A running engine with an empty scene and an empty data folder. The test fails if it logs an error it did not expect.
class EngineTest : public testing::Test
{
protected:
    static constexpr float kFrameTime = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    // Frames drawn as the window draws them, card faces painted a few a frame; gives the last.
    Bitmap DrawFramesAsTheWindow(int count = 1);

    // Accounts for the oldest error not yet expected, which must contain the text.
    void ExpectError(std::string_view text);

    // Ends the run without the quit notification and begins another on the same data folder.
    void Restart(std::uint64_t seed = 1);

    TemporaryFolder m_DataFolder;
    std::optional<Engine> m_Engine;

private:
    void CheckErrors();

    int m_ExpectedErrors = 0;
};

} // namespace foil
