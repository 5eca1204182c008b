/*
 * Runs the engine frame by frame and compares the exact order of component callbacks with the
 * expected one. Each Probe appends its object's name and the step to a trace held by the fixture,
 * and Take empties that trace, so an expectation covers what happened since the last Take. The
 * later tests leave the trace aside and check wiring, missing references and poses.
 */
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace foil
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

class Probe : public Component
{
public:
    explicit Probe(Trace& trace) : m_Trace(trace) {}
    using Component::SetWantsFrames;

    std::function<void()> m_OnFrame = [] {};
    std::function<void()> m_OnDestroy = [] {};

    // The step is taken by value so that it lives in the coroutine across the wait; a reference
    // would dangle once the caller's temporary is gone.
    Sequence AfterAFrame(std::function<void()> step)
    {
        co_await NextFrame();
        step();
    }

private:
    void Note(const char* step) { m_Trace.push_back(GetObject().Name() + " " + step); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnQuit() override { Note("quit"); }
    void OnFrame() override
    {
        Note("frame");
        m_OnFrame();
    }
    void OnDestroy() override
    {
        Note("destroy");
        m_OnDestroy();
    }

    Trace& m_Trace;
};

struct TraceHolder
{
    Trace m_Trace; // outlives the engine, whose teardown still writes to it
};

// Bases are destroyed in reverse order, so TraceHolder has to stay first in this list for the
// trace to go last.
struct LifeCycleTest : TraceHolder, EngineTest
{
    // Moves the entries out but leaves the same vector in place, so the references held by the
    // probes stay valid.
    Trace Take() { return std::exchange(m_Trace, {}); }
    Probe& AddProbe(const char* name) { return Object::Create(name).Add<Probe>(m_Trace); }
};

TEST_F(LifeCycleTest, ASceneLoadDestroysThenCreatesEnablesStartsAndNotifies)
{
    AddProbe("old");
    Object& kept = Object::Create("kept");
    kept.KeepAcrossScenes();
    Scene::Register({"Next", [this] { AddProbe("a"), AddProbe("b"); }, {[] {}, [] {}}});
    Scene::OnLoaded().Add(kept, [this](const std::string& name) { m_Trace.push_back("loaded " + name); });

    Scene::LoadInBackground("Next");
    // The old scene keeps running while the load stands at 0.9; the swap falls in the next frame.
    RunFrames(3);
    EXPECT_FLOAT_EQ(Scene::LoadProgress(), 0.9f);
    Take();
    RunFrames();
    // Each stage finishes for both new probes before the next begins, and neither gets a frame
    // step until the frame after the swap.
    EXPECT_THAT(Take(), ElementsAre("old frame", "old late", "old disable", "old destroy", "a create", "b create",
                                    "a enable", "b enable", "a start", "b start", "loaded Next"));
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("a frame", "b frame", "a late", "b late"));
    EXPECT_TRUE(Scene::FindObject("kept"));

    m_Engine->Quit();
    // The second call must add nothing to the trace.
    m_Engine->Quit();
    EXPECT_THAT(Take(), ElementsAre("a quit", "b quit"));
}

TEST_F(LifeCycleTest, OneMadeByASequenceStartsBeforeTheNextSequenceResumes)
{
    Probe& maker = AddProbe("maker");
    Probe& waiter = AddProbe("waiter");
    // Silences the late step as well as the frame step, which keeps both probes out of the trace
    // below.
    maker.SetWantsFrames(false);
    waiter.SetWantsFrames(false);
    RunFrames();
    maker.Run(maker.AfterAFrame([this] { AddProbe("made"); }));
    waiter.Run(waiter.AfterAFrame([this] { m_Trace.push_back("waiter resumes"); }));
    Take();
    RunFrames();
    // The new probe is started before the second sequence resumes, and still gets its late step in
    // this frame, though no frame step.
    EXPECT_THAT(Take(), ElementsAre("made create", "made enable", "made start", "waiter resumes", "made late"));
}

TEST_F(LifeCycleTest, TheThreeSwitchesAreApartAndCreationWaitsForActivity)
{
    Object& parent = Object::Create("parent");
    parent.SetActive(false);
    Probe& probe = parent.AddChild("child").Add<Probe>(m_Trace);
    probe.SetEnabled(false);
    RunFrames();
    EXPECT_THAT(Take(), IsEmpty());
    // The object's own switch is still on; the inactive parent is what keeps it out of the scene.
    EXPECT_TRUE(probe.GetObject().IsActive());
    EXPECT_FALSE(probe.GetObject().IsActiveInScene());

    parent.SetActive(true);
    // Creation happens inside SetActive, without a frame, while the component's own switch still
    // holds back enabling.
    EXPECT_THAT(Take(), ElementsAre("child create"));
    probe.SetEnabled(true);
    parent.SetActive(false);
    probe.GetObject().SetParent(nullptr);
    RunFrames();
    // Enabling, the parent's switch and the move to the root each take effect at once. Creation
    // isn't repeated, and the start waits for the frame.
    EXPECT_THAT(Take(), ElementsAre("child enable", "child disable", "child enable", "child start", "child frame",
                                    "child late"));

    probe.SetWantsFrames(false);
    RunFrames();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(LifeCycleTest, DestructionWaitsForTheFrameEndAndEmptiesReferences)
{
    Probe& killer = AddProbe("killer");
    Object& parent = Object::Create("parent");
    const Ref<Probe> child = parent.AddChild("child").Add<Probe>(m_Trace);
    RunFrames();
    Take();

    // Three requests cover the child, directly or through its parent, yet it is disabled and
    // destroyed once. Its reference still works here because destruction is deferred.
    killer.m_OnFrame = [&] { parent.Destroy(), parent.Destroy(), child->GetObject().Destroy(); };
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("killer frame", "child frame", "killer late", "child late", "child disable",
                                    "child destroy"));
    // A new Probe is alive before the checks, so the old reference must not come to mean the
    // newcomer.
    AddProbe("takes the freed slot");
    EXPECT_FALSE(child);
    EXPECT_EQ(child, nullptr);

    // The exception ends that one step, and the frame goes on.
    killer.m_OnFrame = [&] { child->SetEnabled(false); };
    RunFrames();
    ExpectError("killer (Probe): empty reference to Probe");
    EXPECT_THAT(Take(), testing::Contains("killer late"));
}

TEST_F(LifeCycleTest, AChildRescuedByADestructionStepLivesOn)
{
    Probe& holder = AddProbe("holder");
    const Ref<Probe> pooled = holder.GetObject().AddChild("pooled").Add<Probe>(m_Trace);
    // Moves the child to the root while its parent is being destroyed, which must be enough to
    // spare it.
    holder.m_OnDestroy = [&] { pooled->GetObject().SetParent(nullptr); };
    holder.GetObject().Destroy();
    RunFrames();
    ASSERT_TRUE(pooled);
    EXPECT_TRUE(pooled->IsLive());
}

struct Lamp : Component
{
    Required<Object> m_Bulb{*this, "m_Bulb"};
    Vec3 m_BulbAtCreation;

    // The fallback covers a Lamp created with no bulb, as in the second half of the test below.
    void OnCreate() override { m_BulbAtCreation = m_Bulb ? m_Bulb->Position() : Vec3(0); }
};

TEST_F(LifeCycleTest, ATemplateIsPosedAndWiredBeforeCreationAndAGapIsReported)
{
    const Template<Lamp> whole("Lamp", [](Object& root) -> Lamp& {
        Lamp& lamp = root.Add<Lamp>();
        lamp.m_Bulb = root.AddChild("Bulb", kUp);
        return lamp;
    });
    // The bulb sits one unit above the root, so spawning at (3, 0, 0) gives (3, 1, 0). Creation
    // before posing would have recorded (0, 1, 0).
    EXPECT_EQ(whole.Spawn({3, 0, 0}, kNoRotation).m_BulbAtCreation, Vec3(3, 1, 0));

    Object::Create("Broken").Add<Lamp>();
    ExpectError("Broken (Lamp): m_Bulb is not set");
}

TEST_F(LifeCycleTest, ReparentingKeepsTheWorldPoseUnlessToldOtherwise)
{
    Object& shelf = Object::Create("shelf");
    shelf.SetPose({1, 2, 3}, Euler(0, 90, 0));
    shelf.SetLocalScale(Vec3(2));
    Object& item = Object::Create("item");
    item.SetPose({5, 2, 3}, Euler(30, 0, 0));

    item.SetParent(shelf);
    EXPECT_LT(Distance(item.Position(), {5, 2, 3}), 1e-5f);
    // The world offset is (4, 0, 0); undoing the shelf's quarter turn gives (0, 0, 4), and its
    // scale of 2 halves that.
    EXPECT_LT(Distance(item.LocalPosition(), {0, 0, 2}), 1e-5f);
    EXPECT_LT(Distance(item.WorldScale(), Vec3(1)), 1e-5f);
    EXPECT_LT(Distance(EulerAngles(item.Rotation()), {30, 0, 0}), 1e-3f);

    shelf.SetPosition({0, 0, 0});
    EXPECT_LT(Distance(item.Position(), {4, 0, 0}), 1e-5f);
    // Keeps the local numbers, so (0, 0, 2) now counts as the world position and the item jumps.
    item.SetParent(nullptr, Keep::LocalPose);
    EXPECT_LT(Distance(item.Position(), {0, 0, 2}), 1e-5f);
    // Parenting an object to its own descendant would close a loop, so it must throw.
    EXPECT_THROW(shelf.SetParent(shelf.AddChild("own child")), std::logic_error);
}

} // namespace
} // namespace foil
