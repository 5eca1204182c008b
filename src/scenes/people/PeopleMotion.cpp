#include "engine/core/PerRun.h"
#include "scenes/people/People.h"
#include "scenes/people/PeopleParts.h"

// How people move. The whole body walks, stands, sits, plays and flinches; the arms carry, grab, pay and scan on
// layers of their own, so that a customer can walk with a bag or a worker with a box; the neck shakes the head.
//
// Angles are (pitch, yaw, roll) of each bone from its rest. A negative pitch swings an arm or a leg forwards; a
// positive one bends a knee or leans the back forwards.
namespace foil::people
{

namespace
{

constexpr float kStride = 1.0f;       // seconds for two steps
constexpr float kWalkingSpeed = 1.1f; // at which the stride fits the ground
constexpr float kSeatDrop = 0.42f;    // from standing hips to seated ones

using Keys = Clip::VectorKeys;

// Even keys over a loop of `length` seconds; the last repeats the first.
Keys Cycle(std::vector<Vec3> poses, float length, int shift = 0)
{
    Keys keys;
    const int count = Count(poses);
    for (int i = 0; i <= count; ++i)
        keys.push_back({length * i / count, poses[(i + shift) % count]});
    return keys;
}

Keys Hold(Vec3 pose)
{
    return {{0, pose}};
}

// Goes to a pose, stays, and comes back.
Keys Gesture(Vec3 pose, float in, float stay, float out, Vec3 rest = {})
{
    return {{0, rest}, {in, pose}, {in + stay, pose}, {in + stay + out, rest}};
}

Clip Idle()
{
    Clip idle("Idle");
    idle.Rotation("Spine", Cycle({{0, 0, 1}, {1.5f, 0, 0}, {0, 0, -1}, {1.5f, 0, 0}}, 6.4f))
        .Rotation("Chest", Cycle({{0, 0, 0}, {-2, 0, 0}}, 3.2f))
        .Rotation("Head", Cycle({{0, 0, 0}, {2, 6, 0}, {0, 0, 0}, {3, -5, 1}}, 6.4f))
        .Offset("Hips", Cycle({{0, 0, 0}, {0.008f, -0.004f, 0}, {0, 0, 0}, {-0.008f, -0.004f, 0}}, 6.4f));
    for (const auto& [name, x] : kSides)
    {
        const std::string side = name;
        idle.Rotation(side + "Arm", Cycle({{2, 0, 4 * x}, {0, 0, 5 * x}}, 3.2f))
            .Rotation(side + "Forearm", Cycle({{-8, 0, 0}, {-11, 0, 0}}, 3.2f));
    }
    return idle.Loop();
}

// The feet land flat: each leg's stride and knee are set so that the ankle keeps its height while it is down.
Clip Walk()
{
    Clip walk("Walk", Ease::Spline);
    for (const auto& [name, x] : kSides)
    {
        const std::string side = name;
        const int shift = x > 0 ? 2 : 0;
        walk.Rotation(side + "Leg", Cycle({{-24, 0, 0}, {-4, 0, 0}, {18, 0, 0}, {-12, 0, 0}}, kStride, shift))
            .Rotation(side + "Shin", Cycle({{6, 0, 0}, {8, 0, 0}, {22, 0, 0}, {58, 0, 0}}, kStride, shift))
            .Rotation(side + "Foot", Cycle({{14, 0, 0}, {-4, 0, 0}, {-14, 0, 0}, {6, 0, 0}}, kStride, shift))
            .Rotation(side + "Arm",
                      Cycle({{18, 0, 5 * x}, {0, 0, 5 * x}, {-20, 0, 5 * x}, {0, 0, 5 * x}}, kStride, shift))
            .Rotation(side + "Forearm", Cycle({{-8, 0, 0}, {-14, 0, 0}, {-30, 0, 0}, {-16, 0, 0}}, kStride, shift));
    }
    const Vec3 dip{0, -0.035f, 0};
    walk.Offset("Hips", Cycle({dip, {}, dip, {}}, kStride))
        .Rotation("Hips", Cycle({{0, 5, 0}, {0, -5, 0}}, kStride))
        .Rotation("Chest", Cycle({{4, -7, 0}, {4, 7, 0}}, kStride))
        .Rotation("Head", Cycle({{-2, 4, 0}, {-2, -4, 0}}, kStride));
    return walk.Loop();
}

// Seated with the thighs level and the shins upright, so that the feet rest on the floor.
Clip& Seated(Clip& clip)
{
    clip.Offset("Hips", Hold({0, -kSeatDrop, -0.02f})).Rotation("Spine", Hold({4, 0, 0}));
    for (const auto& [name, x] : kSides)
    {
        const std::string side = name;
        clip.Rotation(side + "Leg", Hold({-88, 4 * x, 0}))
            .Rotation(side + "Shin", Hold({88, 0, 0}))
            .Rotation(side + "Foot", Hold({0, 0, 0}));
    }
    return clip;
}

Clip Sit()
{
    Clip sit("Sit");
    Seated(sit)
        .Rotation("Chest", Cycle({{0, 0, 0}, {-2, 0, 0}}, 3.6f))
        .Rotation("Head", Cycle({{3, 5, 0}, {2, -6, 0}}, 7));
    for (const auto& [name, x] : kSides)
    {
        const std::string side = name;
        sit.Rotation(side + "Arm", Hold({-30, 0, 4 * x})).Rotation(side + "Forearm", Hold({-35, 12 * x, 0}));
    }
    return sit.Loop();
}

// Seated at a table, holding a hand of cards up and looking at it.
Clip Play()
{
    Clip play("Play");
    Seated(play)
        .Rotation("Chest", Cycle({{6, 0, 0}, {7, 3, 0}, {6, 0, 0}, {7, -3, 0}}, 4))
        .Rotation("Head", Hold({14, 0, 0}));
    for (const auto& [name, x] : kSides)
    {
        const std::string side = name;
        play.Rotation(side + "Arm", Hold({-40, -12 * x, 8 * x}))
            .Rotation(side + "Forearm", Cycle({{-70, -25 * x, 0}, {-74, -22 * x, 0}}, 2));
    }
    return play.Loop();
}

// The five emotes at a table, each seated and back to playing at its end.
Clip Emote(int index)
{
    Clip emote("Emote" + std::to_string(index));
    Seated(emote);
    const auto both = [&](const auto& pose) {
        for (const auto& [name, x] : kSides)
            pose(std::string(name), x);
    };
    switch (index)
    {
    case 0: // cheers with both fists up
        both([&](const std::string& side, float x) {
            emote.Rotation(side + "Arm", Gesture({-160, 0, -10 * x}, 0.3f, 0.8f, 0.4f))
                .Rotation(side + "Forearm", Gesture({-40, 0, 0}, 0.3f, 0.8f, 0.4f));
        });
        emote.Rotation("Chest", Gesture({-8, 0, 0}, 0.3f, 0.8f, 0.4f));
        break;
    case 1: // claps in front of the chest
        both([&](const std::string& side, float x) {
            emote.Rotation(side + "Arm", Gesture({-50, -22 * x, 0}, 0.25f, 1.2f, 0.3f))
                .Rotation(side + "Forearm", Keys{{0, {}},
                                                 {0.25f, {-60, -30 * x, 0}},
                                                 {0.45f, {-60, -50 * x, 0}},
                                                 {0.65f, {-60, -30 * x, 0}},
                                                 {0.85f, {-60, -50 * x, 0}},
                                                 {1.05f, {-60, -30 * x, 0}},
                                                 {1.25f, {-60, -50 * x, 0}},
                                                 {1.45f, {-60, -30 * x, 0}},
                                                 {1.75f, {}}});
        });
        break;
    case 2: // thinks, chin on the hand
        emote.Rotation("RightArm", Gesture({-45, -25, 0}, 0.4f, 1.4f, 0.4f))
            .Rotation("RightForearm", Gesture({-135, 0, 0}, 0.4f, 1.4f, 0.4f))
            .Rotation("Head", Gesture({10, 0, -8}, 0.4f, 1.4f, 0.4f))
            .Rotation("Chest", Gesture({10, 0, 0}, 0.4f, 1.4f, 0.4f));
        break;
    case 3: // groans with the head in the hands
        both([&](const std::string& side, float x) {
            emote.Rotation(side + "Arm", Gesture({-75, -20 * x, 0}, 0.35f, 1.0f, 0.45f))
                .Rotation(side + "Forearm", Gesture({-110, 0, 0}, 0.35f, 1.0f, 0.45f));
        });
        emote.Rotation("Head", Gesture({26, 0, 0}, 0.35f, 1.0f, 0.45f))
            .Rotation("Chest", Gesture({16, 0, 0}, 0.35f, 1.0f, 0.45f));
        break;
    default: // shrugs, palms up
        both([&](const std::string& side, float x) {
            emote.Rotation(side + "Arm", Gesture({-10, 0, 18 * x}, 0.3f, 0.7f, 0.4f))
                .Rotation(side + "Forearm", Gesture({-80, 30 * x, 0}, 0.3f, 0.7f, 0.4f));
        });
        emote.Rotation("Head", Gesture({0, 0, 10}, 0.3f, 0.7f, 0.4f));
        break;
    }
    return emote;
}

// Sprayed: turns the face away behind raised arms and waves the air off.
Clip Sprayed()
{
    Clip sprayed("Sprayed");
    sprayed.Rotation("Head", Cycle({{-10, 35, 0}, {-6, 28, 0}}, 0.6f))
        .Rotation("Spine", Hold({-6, 15, 0}))
        .Rotation("LeftArm", Cycle({{-110, 20, 0}, {-100, 35, 0}}, 0.4f))
        .Rotation("LeftForearm", Cycle({{-90, 0, 0}, {-70, 0, 0}}, 0.4f))
        .Rotation("RightArm", Hold({-90, -30, 0}))
        .Rotation("RightForearm", Hold({-115, 0, 0}));
    for (const auto& [name, x] : kSides)
        sprayed.Rotation(std::string(name) + "Leg", Hold({0, 0, 0}));
    return sprayed.Loop();
}

ClipPtr ArmPose(std::string name, const std::string& side, Vec3 arm, Vec3 forearm, Vec3 hand = {})
{
    return Clip(std::move(name))
        .Rotation(side + "Arm", Hold(arm))
        .Rotation(side + "Forearm", Hold(forearm))
        .Rotation(side + "Hand", Hold(hand))
        .Loop();
}

// The bag hangs from the left hand, the elbow a little bent.
ClipPtr CarryBag()
{
    return Clip("CarryBag")
        .Rotation("LeftArm", Cycle({{4, 0, -9}, {2, 0, -10}}, 1))
        .Rotation("LeftForearm", Hold({-12, 0, 0}))
        .Rotation("LeftHand", Hold({0, -80, 0}))
        .Loop();
}

// Reaches out for an item on a shelf and draws it in.
ClipPtr Grab()
{
    return Clip("Grab")
        .Rotation("RightArm", Gesture({-78, -8, 0}, 0.35f, 0.15f, 0.45f))
        .Rotation("RightForearm", Gesture({-12, 0, 0}, 0.35f, 0.15f, 0.45f))
        .Rotation("RightHand", Gesture({20, 0, 0}, 0.35f, 0.15f, 0.45f))
        .Rotation("Spine", Gesture({8, -6, 0}, 0.35f, 0.15f, 0.45f))
        .Share();
}

// Passes an item over a scanner, from right to left.
ClipPtr Scan()
{
    return Clip("Scan")
        .Rotation("RightArm", Keys{{0, {}}, {0.25f, {-55, 10, 0}}, {0.7f, {-55, -30, 0}}, {1.0f, {}}})
        .Rotation("RightForearm", Keys{{0, {}}, {0.25f, {-55, 0, 0}}, {0.7f, {-45, -20, 0}}, {1.0f, {}}})
        .Rotation("Head", Keys{{0, {}}, {0.3f, {14, 6, 0}}, {0.7f, {14, -10, 0}}, {1.0f, {}}})
        .Share();
}

ClipPtr ShakeHead()
{
    Keys shake{{0, {}}};
    for (int i = 0; i < 3; ++i)
    {
        shake.push_back({0.12f + 0.3f * i, {4, 22, 0}});
        shake.push_back({0.27f + 0.3f * i, {4, -22, 0}});
    }
    shake.push_back({1.05f, {}});
    return Clip("ShakeHead").Rotation("Neck", shake).Share();
}

AnimatorGraphPtr MakeGraph()
{
    AnimatorGraph graph;
    graph.Blend("Move", std::string(kMoveSpeed), {{0, Idle()}, {kWalkingSpeed, Walk()}})
        .State("Sit", Sit())
        .State("Play", Play())
        .State("Sprayed", Sprayed());
    for (int i = 0; i < kPlayEmoteCount; ++i)
        graph.State("Emote" + std::to_string(i), Emote(i));
    graph.Transition(AnimatorGraph::kAnyState, "Sprayed", {IsSet(std::string(kIsBeingSprayed))}, 0.15f)
        .Transition("Sprayed", "Move", {IsClear(std::string(kIsBeingSprayed))}, 0.3f);
    for (int i = 0; i < kPlayEmoteCount; ++i)
    {
        const std::string emote = "Emote" + std::to_string(i);
        for (const char* from : {"Play", "Sit"})
            graph.Transition(from, emote,
                             {IsEqual(std::string(kRandomPlayIndex), i), Triggered(std::string(kPlayGameEmote))});
        graph.AtEnd(emote, "Play", {IsSet(std::string(kIsPlaying))})
            .AtEnd(emote, "Sit", {IsClear(std::string(kIsPlaying))});
    }
    graph.Transition("Move", "Play", {IsSet(std::string(kIsPlaying))}, 0.5f)
        .Transition("Sit", "Play", {IsSet(std::string(kIsPlaying))}, 0.4f)
        .Transition("Move", "Sit", {IsSet(std::string(kIsSitting))}, 0.5f)
        .Transition("Play", "Sit", {IsClear(std::string(kIsPlaying)), IsSet(std::string(kIsSitting))}, 0.4f)
        .Transition("Play", "Move", {IsClear(std::string(kIsPlaying)), IsClear(std::string(kIsSitting))}, 0.5f)
        .Transition("Sit", "Move", {IsClear(std::string(kIsSitting))}, 0.5f);

    // Arms. A box takes both; otherwise the left carries the bag and the right pays, grabs and scans.
    const std::string box = std::string(kIsHoldingBox);
    graph.Layer({"LeftArm"})
        .State("Free")
        .State("Bag", CarryBag())
        .State("Box", ArmPose("BoxLeft", "Left", {-42, 8, 0}, {-62, -10, 0}, {0, 40, 0}))
        .Transition("Free", "Box", {IsSet(box)})
        .Transition("Bag", "Box", {IsSet(box)})
        .Transition("Box", "Free", {IsClear(box)})
        .Transition("Free", "Bag", {IsSet(std::string(kHoldingBag))}, 0.3f)
        .Transition("Bag", "Free", {IsClear(std::string(kHoldingBag))}, 0.3f);
    graph.Layer({"RightArm", "Spine"})
        .State("Free")
        .State("Cash", ArmPose("Cash", "Right", {-55, -12, 0}, {-35, 0, 0}, {0, -60, 0}))
        .State("Box", ArmPose("BoxRight", "Right", {-42, -8, 0}, {-62, 10, 0}, {0, -40, 0}))
        .State("Grab", Grab())
        .State("Scan", Scan())
        .Transition(AnimatorGraph::kAnyState, "Grab", {Triggered(std::string(kGrabItem))}, 0.1f)
        .Transition(AnimatorGraph::kAnyState, "Scan", {Triggered(std::string(kScanItem))}, 0.1f)
        .Transition("Free", "Box", {IsSet(box)})
        .Transition("Box", "Free", {IsClear(box)})
        .Transition("Free", "Cash", {IsSet(std::string(kHandingOverCash))}, 0.3f)
        .Transition("Cash", "Free", {IsClear(std::string(kHandingOverCash))}, 0.3f)
        .AtEnd("Grab", "Free")
        .AtEnd("Scan", "Free");
    graph.Layer({"Neck"})
        .State("Still")
        .State("Shake", ShakeHead())
        .Transition(AnimatorGraph::kAnyState, "Shake", {Triggered(std::string(kShakeHead))}, 0.1f)
        .AtEnd("Shake", "Still");
    return graph.Share();
}

struct Graph
{
    AnimatorGraphPtr graph = MakeGraph();
};

} // namespace

AnimatorGraphPtr PeopleGraph()
{
    return PerRun<Graph>().graph;
}

} // namespace foil::people
