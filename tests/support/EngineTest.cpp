/*
 * Runs a real engine frame by frame on a temporary data folder and holds each test to the errors
 * it announced. ExpectError steps through the log in order, and CheckErrors, at a restart and at
 * the end, demands that none is left over.
 */
#include "support/EngineTest.h"

#include "engine/render/Renderer.h"

#include <fmt/ranges.h>

#include <cstdlib>

namespace foil
{

TemporaryFolder::TemporaryFolder()
{
    // mkdtemp replaces the six X's in place, so the string must be writable and holds the real
    // path afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "foilhouse-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make " + pattern);
    m_Path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

EngineTest::EngineTest()
{
    m_Engine.emplace(EngineOptions{.dataFolder = m_DataFolder.Path()});
}

EngineTest::~EngineTest()
{
    CheckErrors();
}

void EngineTest::RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        m_Engine->RunFrame(kFrameTime);
}

Bitmap EngineTest::DrawFramesAsTheWindow(int count)
{
    Bitmap last;
    for (int i = 0; i < count; ++i)
        m_Engine->RunFrame(kFrameTime, [&last] { last = Renderer::Capture(1, Renderer::Painting::Spread); });
    return last;
}

void EngineTest::RunSeconds(float seconds)
{
    RunFrames(RoundToInt(seconds / kFrameTime));
}

void EngineTest::ExpectError(std::string_view text)
{
    // A failed ASSERT leaves this function at once, which keeps the index below within the list.
    ASSERT_LT(m_ExpectedErrors, Count(Log::Errors())) << "no error was logged with: " << text;
    EXPECT_THAT(Log::Errors()[m_ExpectedErrors++], testing::HasSubstr(std::string(text)));
}

void EngineTest::Restart(std::uint64_t seed)
{
    // Must come before the count is reset, or the ending run's errors would go unchecked.
    CheckErrors();
    m_ExpectedErrors = 0;
    m_Engine.emplace(EngineOptions{.dataFolder = m_DataFolder.Path(), .seed = seed});
}

void EngineTest::CheckErrors()
{
    EXPECT_EQ(Log::ErrorCount(), m_ExpectedErrors) << fmt::format("{}", fmt::join(Log::Errors(), "\n"));
}

} // namespace foil
