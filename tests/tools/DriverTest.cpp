/*
 * Tests the driver's text commands by sending lines and reading the JSON answers, against a small
 * room built for each test. The checks then look at the scene itself, so an answer of ok is not
 * taken at its word.
 */
#include "drive/Protocol.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "room/Room.h"
#include "support/EngineTest.h"

namespace foil
{
namespace
{

using namespace std::string_literals;
using testing::HasSubstr;

struct DriverTest : EngineTest
{
    DriverTest() { BuildRoom(); }

    // Makes a new driver for each line, so anything that lasts between lines, such as a held key,
    // has to live in the engine.
    std::string Say(std::string_view line)
    {
        Driver driver(*m_Engine);
        return Answer(driver, line);
    }

    void Do(std::string_view line) { ASSERT_EQ(Say(line), R"({"ok":true})") << line; }
};

TEST_F(DriverTest, ItPressesLooksAndWalksWithAPlayersInput)
{
    Do("wait 0.1");
    EXPECT_THAT(Say("texts"), HasSubstr("カードショップへようこそ"));
    // The first press closes the notice, which leaves the second nothing to press.
    Do("press Close");
    EXPECT_THAT(Say("press Close"), HasSubstr(R"("ok":false)"));

    Do("look -120 15");
    // A turn of -120 degrees reads back as 240.
    EXPECT_LT(Distance(EulerAngles(Scene::FindObject("Eye")->Rotation()), {15, 240, 0}), 0.1f);

    Scene::FindObject("Box")->SetPosition({0, 0.15f, 2.8f}); // behind the table
    Do("walk Box");
    const Object& eye = *Scene::FindObject("Eye");
    EXPECT_EQ(
        Physics::Raycast({eye.Position(), eye.Forward()}, 2.2f, LayerMask::All()).value().collider->GetObject().Name(),
        "Box");
    EXPECT_THAT(Say("objects RigidBody"), HasSubstr(R"("name":"Box")"));

    const auto file = m_DataFolder.Path() / "a shot.png";
    Do(fmt::format(R"(shot "{}")", file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 50'000u);
}

TEST_F(DriverTest, WhatItCannotDoIsAnsweredWithAnError)
{
    for (const char* line : {"", "dance", "wait", "wait soon", "wait nan", "key Nokey", "key W sideways", "pad a 1",
                             "touch 1 down 5", "aim Nothing", "until Never 0.1", "press \"Close", "shot /proc/a.png"})
        EXPECT_THAT(Say(line), testing::StartsWith(R"({"ok":false,"error":")")) << line;
}

TEST_F(DriverTest, EqualSeedsAndInputGiveEqualRuns)
{
    // Restart comes first because it sets the seed, and the room has to be built again after it.
    // The five turns are drawn from the same random source, so another seed changes the input as
    // well as the game.
    const auto play = [this](std::uint64_t seed) {
        Restart(seed);
        BuildRoom();
        Do("wait 0.1");
        Do("press Close");
        for (int i = 0; i < 5; ++i)
            for (const std::string& line : {fmt::format("look {} 0", Random::Int(-90, 90)), "key W down"s,
                                            "mouse left"s, "wait 0.7"s, "key W up"s})
                Do(line);
        return Say("objects Collider") + Say("objects PathFinder");
    };
    const std::string first = play(5);
    EXPECT_EQ(play(5), first);
    EXPECT_NE(play(6), first);
}

} // namespace
} // namespace foil
