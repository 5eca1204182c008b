/*
 * Builds two sheets whose cells are pictures taken in a Studio, which owns an engine, a lit floor,
 * a camera and the one body now on show. For each cell Person swaps the body, Run plays time
 * forward and Shoot takes the picture, which then goes into the cell's SVG. PosesSheet also adds a
 * prop and sets the animator between Person and Run.
 */
#include "engine/platform/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "gallery/Sheet.h"
#include "scenes/people/People.h"

#include <fmt/format.h>

#include <filesystem>

// People, photographed with the game's renderer: every preset look, and the body in each of its animations.
namespace foil
{

namespace
{

namespace fs = std::filesystem;

constexpr Int2 kPersonCell{150, 260};
constexpr Int2 kPoseCell{220, 260};
constexpr float kFrame = 1.0f / 60;

// Packs three bytes at a time into 24 bits and writes them as four digits of 6 bits. A short last
// group is filled with zero bits and padded with '=': the single byte 0x4D gives the digits 19 and
// 16, so TQ==.
std::string Base64(const std::string& bytes)
{
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (size_t i = 0; i < bytes.size(); i += 3)
    {
        const size_t left = std::min<size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        // The cast keeps bytes from 0x80 up from being sign-extended over the rest of the group.
        for (size_t j = 0; j < 3; ++j)
            group = group << 8 | (j < left ? static_cast<unsigned char>(bytes[i + j]) : 0u);
        for (size_t j = 0; j < 4; ++j)
            text += j <= left ? kDigits[group >> (18 - 6 * j) & 63] : '=';
    }
    return text;
}

// The picture travels inside the SVG as text, so it needs no file. Shoot takes it at twice the
// cell's size each way, and the size given here scales it down.
std::string Embedded(const Bitmap& picture, Int2 size)
{
    return fmt::format(R"(<image href="data:image/png;base64,{}" x="0" y="0" width="{}" height="{}"/>)",
                       Base64(EncodePng(picture)), size.x, size.y);
}

// A lit floor and a camera, with one body at a time on it.
class Studio
{
public:
    Studio() : m_Engine({.dataFolder = fs::temp_directory_path() / "foilhouse-gallery-people"})
    {
        Object& sky = Object::Create("Sky");
        sky.Add<Light>(Light::Kind::Ambient, Rgb(0xE4ECFF), 0.55f).m_GroundColor = Rgb(0xF0D8C0);
        Object& sun = sky.AddChild("Sun", {}, Euler(50, 30, 0));
        sun.Add<Light>(Light::Kind::Sun, Rgb(0xFFF0D6), 1.7f).m_Shadows = Shadows::Soft;
        MeshBuilder floor;
        floor.Paint(Rgb(0xB88A5E)).Floor({}, {8, 8});
        Object::Create("Floor").Add<MeshRenderer>(floor.Build());
        Object& tripod = Object::Create("Camera");
        m_Camera = &tripod.Add<Camera>();
        m_Camera->m_FieldOfView = 30;
        m_Camera->m_ShowsSky = false;
        m_Camera->m_Background = Rgb(0x3C4150);
    }

    // A body wearing the look of that name, switched on and stood at the origin.
    Object& Person(const std::string& look, bool isFemale, float yaw = 0)
    {
        if (m_Person)
            m_Person->Destroy();
        Object& holder = Object::Create("Holder");
        // Off while the body is spawned, so the look's name is set and Initialize has run before
        // the body becomes active.
        holder.SetActive(false);
        CC::CharacterCustomization& body = CustomerBody(isFemale).Spawn(holder);
        body.CharacterName = look;
        body.Initialize();
        holder.SetActive(true);
        holder.SetRotation(Euler(0, yaw, 0));
        // The holder is kept rather than the body, because the next call must remove all that
        // hangs under it, a stool included.
        m_Person = holder;
        Run(0.1f);
        return body.GetObject();
    }

    void Run(float seconds)
    {
        // Runs whole frames until the time is covered: 0.02 s takes two, and kFrame itself exactly
        // one.
        for (float t = 0; t < seconds; t += kFrame)
            m_Engine.RunFrame(kFrame);
    }

    Bitmap Shoot(Vec3 from, Vec3 at, Int2 size)
    {
        m_Camera->GetObject().SetPosition(from);
        m_Camera->GetObject().LookAt(at);
        // One frame passes with the camera in its new place, so the picture shows the pose 1/60 s
        // later than the last Run left it.
        Run(kFrame);
        return Renderer::Capture(*m_Camera, size * 2);
    }

private:
    // Declared first, so it is built before the objects that the constructor makes and destroyed
    // after m_Person.
    Engine m_Engine;
    Camera* m_Camera = nullptr;
    Ref<Object> m_Person;
};

enum class Prop
{
    None,
    Bag,
    Box,
    Cash,
    Stool,
};

// One pose of the sheet. The values are set on the animator first, then the trigger is fired if
// there is one, and seconds count from there.
struct PoseShot
{
    const char* label;
    std::vector<std::pair<std::string_view, float>> values;
    std::string_view trigger;
    float seconds; // played before the picture
    float yaw = 30;
    Prop prop = Prop::None;
};

// What the game would put in a hand or under a seat, to show that the points and poses fit.
void AddProp(Object& person, Prop prop)
{
    MeshBuilder mesh;
    // Builds whatever mesh holds at the time of the call, so each case draws first and calls hold
    // last. The body must have a point of that name.
    const auto hold = [&](std::string_view point) {
        person.FindDescendant(point)->AddChild("Prop").Add<MeshRenderer>(mesh.Build());
    };
    switch (prop)
    {
    case Prop::Bag:
        mesh.Paint(Rgb(0xE8DCC0)).Box({0, -0.14f, 0}, {0.26f, 0.3f, 0.1f}, 0.01f);
        mesh.Paint(Rgb(0x2F8F6B)).Tube({{-0.06f, 0.01f, 0}, {0, 0.05f, 0}, {0.06f, 0.01f, 0}}, 0.008f);
        return hold(people::kBagPoint);
    case Prop::Box:
        mesh.Paint(Rgb(0xC69C6D)).Box({}, {0.42f, 0.28f, 0.3f}, 0.01f);
        return hold(people::kBoxPoint);
    case Prop::Cash:
        mesh.Paint(Rgb(0x7FB77E)).Box({}, {0.015f, 0.07f, 0.14f});
        return hold(people::kCashPoint);
    case Prop::Stool:
        mesh.Paint(Rgb(0x8A5A3A)).Cylinder({0, 0.4f, -0.05f}, {0, 0.45f, -0.05f}, 0.2f);
        mesh.Around(3, [&] { mesh.Cylinder({0.14f, 0, 0.05f}, {0.1f, 0.4f, -0.02f}, 0.018f); });
        // The stool hangs under the body's parent, not the body: it turns with the yaw but doesn't
        // follow the animation.
        person.Parent()->AddChild("Stool").Add<MeshRenderer>(mesh.Build());
        return;
    case Prop::None:
        return;
    }
}

// The two walks differ only in time, a quarter of a second apart. The emotes share one trigger,
// and kRandomPlayIndex from 0 to 4 tells them apart.
const PoseShot kPoses[] = {
    {"Idle", {}, {}, 1.0f},
    {"Walk", {{people::kMoveSpeed, 1.1f}}, {}, 1.25f, 80},
    {"Walk, half a stride on", {{people::kMoveSpeed, 1.1f}}, {}, 1.5f, 80},
    {"Carry a bag", {{people::kHoldingBag, 1}, {people::kMoveSpeed, 1.1f}}, {}, 1.4f, 50, Prop::Bag},
    {"Carry a box", {{people::kIsHoldingBox, 1}, {people::kMoveSpeed, 1.1f}}, {}, 1.0f, 60, Prop::Box},
    {"Grab an item", {}, people::kGrabItem, 0.42f, 70},
    {"Hand over cash", {{people::kHandingOverCash, 1}}, {}, 1.0f, 60, Prop::Cash},
    {"Scan an item", {}, people::kScanItem, 0.5f, 30},
    {"Shake the head", {}, people::kShakeHead, 0.33f, 10},
    {"Being sprayed", {{people::kIsBeingSprayed, 1}}, {}, 1.0f, 20},
    {"Sit", {{people::kIsSitting, 1}}, {}, 1.2f, 70, Prop::Stool},
    {"Play", {{people::kIsSitting, 1}, {people::kIsPlaying, 1}}, {}, 1.2f, 40, Prop::Stool},
    {"Emote 0: cheer",
     {{people::kIsPlaying, 1}, {people::kRandomPlayIndex, 0}},
     people::kPlayGameEmote,
     0.7f,
     20,
     Prop::Stool},
    {"Emote 1: clap",
     {{people::kIsPlaying, 1}, {people::kRandomPlayIndex, 1}},
     people::kPlayGameEmote,
     0.55f,
     20,
     Prop::Stool},
    {"Emote 2: think",
     {{people::kIsPlaying, 1}, {people::kRandomPlayIndex, 2}},
     people::kPlayGameEmote,
     0.9f,
     20,
     Prop::Stool},
    {"Emote 3: groan",
     {{people::kIsPlaying, 1}, {people::kRandomPlayIndex, 3}},
     people::kPlayGameEmote,
     0.8f,
     20,
     Prop::Stool},
    {"Emote 4: shrug",
     {{people::kIsPlaying, 1}, {people::kRandomPlayIndex, 4}},
     people::kPlayGameEmote,
     0.6f,
     20,
     Prop::Stool},
};

} // namespace

Sheet PeopleSheet()
{
    Studio studio;
    Sheet sheet{"people", kPersonCell};
    const auto add = [&](const std::string& look, bool isFemale) {
        studio.Person(look, isFemale, 20);
        sheet.cells.push_back({look, Embedded(studio.Shoot({0, 1.2f, 5}, {0, 0.86f, 0}, kPersonCell), kPersonCell)});
    };
    for (int n = 0; n < people::kMaleCustomerLooks; ++n)
        add("Male" + std::to_string(n), false);
    for (int n = 0; n < people::kFemaleCustomerLooks; ++n)
        add("Female" + std::to_string(n), true);
    for (int index = 0; index < people::kWorkerLooks; ++index)
        add("Worker" + std::to_string(index), people::IsFemaleWorker(index));
    return sheet;
}

Sheet PosesSheet()
{
    Studio studio;
    Sheet sheet{"poses", kPoseCell};
    for (const bool isFemale : {false, true})
        for (const PoseShot& pose : kPoses)
        {
            // A new body for each picture, so nothing set for the pose before lingers. Two bodies
            // in 17 poses make 34 cells.
            Object& person = studio.Person(isFemale ? "Female3" : "Male2", isFemale, pose.yaw);
            AddProp(person, pose.prop);
            Animator& animator = *person.Get<Animator>();
            for (const auto& [name, value] : pose.values)
                animator.SetFloat(name, value);
            if (!pose.trigger.empty())
            {
                // An emote starts from the playing pose, so the values get 0.6 s to take effect
                // before the trigger. The cheer is thus pictured about 1.3 s after its values were
                // set.
                if (pose.trigger == people::kPlayGameEmote)
                    studio.Run(0.6f);
                animator.SetTrigger(pose.trigger);
            }
            studio.Run(pose.seconds);
            sheet.cells.push_back(
                {pose.label, Embedded(studio.Shoot({0, 1.2f, 3.6f}, {0, 0.85f, 0}, kPoseCell), kPoseCell)});
        }
    return sheet;
}

} // namespace foil
