#include "bench/LateShop.h"
#include "cards/binder/CollectionBinderFlipAnimCtrl.h"
#include "cards/opening/CardOpeningSequence.h"
#include "customers/visit/Customer.h"
#include "customers/visit/CustomerManager.h"
#include "customers/workers/Worker.h"
#include "customers/workers/WorkerManager.h"
#include "engine/physics/Walker.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "framework/flow/CGameManager.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/player/LookCameraController.h"
#include "shopfloor/shelves/Shelf.h"
#include "support/PlayTest.h"

namespace foil
{
namespace
{

// Small, since what is compiled does not depend on the size of the picture.
constexpr Int2 kScreen{320, 180};
// Where the eye stands, behind the person it looks at, and how far down it looks.
constexpr float kBehind = 1.6f;
constexpr float kPitch = 20;
constexpr float kCrowdWalkIn = 6;

// The late shop continued in a run whose window has drawn before, as a player's is: the loading screen makes ready
// every program that drawing wants, so that nothing coming into view afterwards waits for the driver to link one.
class FirstSightPlayTest : public PlayTest
{
protected:
    FirstSightPlayTest()
    {
        Application::SetScreenSize(kScreen);
        Renderer::Capture();
        Start("late");
    }

    // One frame drawn as in the window, with the player standing behind them and looking at their back: in the aisle
    // they came along, or away from the shelf they face.
    void LookAt(const Object& person)
    {
        const Walker& walker = *Scene::Find<Walker>();
        LookCameraController& look = *Scene::Find<LookCameraController>();
        Vec3 forward = person.Forward();
        forward.y = 0;
        forward = glm::length(forward) > 0 ? Normalized(forward) : kForward;
        walker.GetObject().SetPosition(person.Position() - forward * kBehind);
        look.SetRotationAngles(kPitch, glm::degrees(std::atan2(forward.x, forward.z)));
        DrawFramesAsTheWindow();
    }

    // A key pressed and let go, and frames drawn after it.
    void TapAndDraw(Key key, int frames)
    {
        Play().Send(KeyEvent{key, true});
        DrawFramesAsTheWindow();
        Play().Send(KeyEvent{key, false});
        DrawFramesAsTheWindow(frames);
    }

    static ShelfCompartment& CompartmentOfPacks()
    {
        for (const Ref<Shelf>& shelf : ShelfManager::Instance()->m_ShelfList)
            for (const Ref<ShelfCompartment>& compartment : shelf->m_ItemCompartmentList)
                if (compartment->GetItemType() == EItemType::BasicCardPack && compartment->GetItemCount() > 0)
                    return *compartment;
        throw std::runtime_error("no shelf holds packs");
    }
};

TEST_F(FirstSightPlayTest, CustomersAndWorkersComingIntoViewLinkNoProgram)
{
    const int linked = Renderer::ProgramsLinked();
    bench::FillWithCustomers(Play());
    Play().Wait(kCrowdWalkIn);

    int seen = 0;
    const auto lookAtEach = [&](const auto& people, std::string_view kind) {
        for (const auto& person : people)
        {
            if (!person->GetObject().IsActive())
                continue;
            LookAt(person->GetObject());
            ++seen;
            EXPECT_EQ(Renderer::ProgramsLinked(), linked) << "on first sight of " << kind << " " << seen;
        }
    };
    lookAtEach(CustomerManager::Instance()->GetCustomerList(), "customer");
    lookAtEach(WorkerManager::Instance()->GetWorkerList(), "worker");
    EXPECT_GT(seen, 20) << "the crowd and the workers were looked at";
}

// Packs taken from a shelf and one opened, every frame drawn: the packs in hand, the tearing, the cards dealt out.
TEST_F(FirstSightPlayTest, OpeningAPackLinksNoProgram)
{
    const int linked = Renderer::ProgramsLinked();
    Play().Walk(CompartmentOfPacks().GetObject());
    Play().Send(KeyEvent{Key::Mouse1, true});
    Play().Wait(0.4f);
    Play().Send(KeyEvent{Key::Mouse1, false});
    Play().Wait(0.5f);
    ASSERT_GT(InteractionPlayerController::Instance()->GetHoldItemCount(), 0);
    DrawFramesAsTheWindow();
    EXPECT_EQ(Renderer::ProgramsLinked(), linked) << "packs in hand";

    Play().Send(KeyEvent{Key::R, true});
    DrawFramesAsTheWindow();
    Play().Send(KeyEvent{Key::R, false});
    for (int frame = 0; frame < 30; ++frame)
        DrawFramesAsTheWindow();
    const CardOpeningSequence& opening = *CardOpeningSequence::Existing();
    ASSERT_TRUE(opening.IsActive());
    int furthest = 0;
    for (int frame = 0; frame < 400 && opening.IsActive(); ++frame)
    {
        Play().Send(KeyEvent{Key::Mouse0, frame % 2 == 0});
        DrawFramesAsTheWindow();
        furthest = std::max(furthest, opening.StateIndex());
    }
    EXPECT_GE(furthest, 2) << "the pack was torn open";
    EXPECT_EQ(Renderer::ProgramsLinked(), linked) << "opening the pack";
}

// The binder opened, paged through, a card looked at close up and the binder closed, every frame drawn.
TEST_F(FirstSightPlayTest, PagingTheBinderLinksNoProgram)
{
    constexpr int kOpening = 60;
    constexpr int kTurning = 20;
    constexpr int kPages = 4;
    const int linked = Renderer::ProgramsLinked();
    TapAndDraw(Key::C, kOpening);
    ASSERT_TRUE(InteractionPlayerController::Instance()->m_CollectionBinderFlipAnimCtrl->IsBookOpen());
    for (int page = 0; page < kPages; ++page)
        TapAndDraw(Key::E, kTurning);
    TapAndDraw(Key::Mouse0, kOpening); // a close-up of the first card
    TapAndDraw(Key::Mouse0, kTurning);
    TapAndDraw(Key::C, kOpening);
    EXPECT_EQ(Renderer::ProgramsLinked(), linked);
}

// A first start on the late shop: saved by a run that drew nothing, then the game started afresh on it, the title drawn
// a frame at a time as the player reads it, and Continue pressed. What the shop wears and the title does not is made
// ready while the title stands, so that building the shop neither links a program nor draws in a state the driver has
// not compiled: each of those would be a wait of a tenth of a second or more on a machine that has not drawn it before.
class ContinueFromTheTitlePlayTest : public PlayTest
{
};

TEST_F(ContinueFromTheTitlePlayTest, BuildingTheShopCompilesNothingTheTitleDidNot)
{
    constexpr int kReadingFrames = 20;
    Application::SetScreenSize(kScreen);
    Start("late");
    m_Engine->Quit();
    Restart();
    Renderer::Capture();
    Start("title");
    DrawFramesAsTheWindow(kReadingFrames);
    const int linked = Renderer::ProgramsLinked();
    const int states = Renderer::DrawingStatesUsed();
    ASSERT_GT(states, 0) << "the title was drawn";

    Play().Press("Continue");
    WaitForLoadingScreen(Play());
    ASSERT_EQ(Scene::CurrentName(), CGameManager::kShopScene);
    EXPECT_EQ(Renderer::ProgramsLinked(), linked) << "programs linked building the shop";
    EXPECT_EQ(Renderer::DrawingStatesUsed(), states) << "drawing states first drawn in building the shop";
}

} // namespace
} // namespace foil
