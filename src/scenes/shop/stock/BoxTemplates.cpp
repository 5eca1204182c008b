/*
 * Makes the templates for two kinds of box, one for goods and one for furniture. Carton computes
 * the meshes from a size and a band colour: the closed and the open look in one piece each, and
 * the body and flaps as separate pieces for the animation. WireBox then attaches physics, shadow,
 * meshes, clips and labels to a box object. Each template builds its carton once and its function
 * captures it, so the boxes made from it reuse the same meshes.
 */
#include "scenes/shop/stock/BoxTemplates.h"

#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "scenes/kit/Theme.h"
#include "scenes/shop/player/GuideArrow.h"
#include "scenes/shop/stock/Compartments.h"
#include "shopfloor/Layers.h"
#include "shopfloor/items/SlotUnit.h"

namespace foil
{

namespace
{

constexpr Color kCardboard = Rgb(0xD2A066);
constexpr Color kCardboardShade = Rgb(0xB9854D);
constexpr Color kLining = Rgb(0xA87843);
constexpr Color kTape = Rgb(0xEED9A8);
constexpr Color kPrint = Rgb(0x6B4526);
constexpr float kWall = 0.008f;
constexpr float kOpenAngle = 222; // the flaps hang down outside, out of the holder's view

// Four flaps, each hinged at the top of a side. The inner two fold first.
struct Flap
{
    // Also names the flap's object under the rig and its track in the clips, so the three must
    // agree.
    const char* name;
    float yaw;
    bool isOuter;
};
// Order matters: Carton takes entry 0 as the pattern for the inner flaps and entry 2 for the outer
// ones.
constexpr Flap kFlaps[] = {{"Front", 0, false}, {"Back", 180, false}, {"Left", 90, true}, {"Right", 270, true}};

// A carton centred on the origin, in the pieces that its three looks are made of.
class Carton
{
public:
    Carton(Vec3 size, Color band) : size(size)
    {
        body = BuildBody(band);
        innerFlap = BuildFlap(kFlaps[0]);
        outerFlap = BuildFlap(kFlaps[2]);
        open = Assemble(kOpenAngle);
        closed = BuildClosed(band);
    }

    // Where a flap turns, relative to the carton's centre. In a carton of 0.8 by 0.55 by 0.55 an
    // outer hinge is 0.275 up and 0.4 out, an inner one 0.267 up and 0.275 out. The inner pair
    // lies one wall lower so that the outer pair can close over it.
    Vec3 Hinge(const Flap& flap) const
    {
        const float height = size.y / 2 - (flap.isOuter ? 0 : kWall);
        return Euler(0, flap.yaw, 0) * Vec3(0, height, -(flap.isOuter ? size.x : size.z) / 2);
    }

    Vec3 size;
    MeshPtr body, innerFlap, outerFlap, open, closed;

private:
    // A coloured band near the base, and "this way up" arrows on both sides.
    void AddMarkings(MeshBuilder& mesh, Color band) const
    {
        // Printed flat on the side: a head and a shaft, four triangles. Racks show boxes by the hundred, and an arrow
        // given a millimetre's depth was twenty more that never showed.
        const auto arrow = [&](Vec3 center) {
            mesh.Quad(center + Vec3(-0.02f, 0.008f, 0), center + Vec3(-0.001f, 0.034f, 0),
                      center + Vec3(0.001f, 0.034f, 0), center + Vec3(0.02f, 0.008f, 0));
            mesh.Quad(center + Vec3(0, -0.011f, 0), {0.014f, 0.038f});
        };
        for (const Flap& side : kFlaps)
        {
            const Vec2 face = side.isOuter ? Vec2(size.z, size.x) : Vec2(size.x, size.z);
            mesh.At({}, Euler(0, side.yaw, 0), [&] {
                // The band floats 1 mm off the cardboard and the arrows half a millimetre further,
                // since surfaces in one plane would flicker.
                const float z = -face.y / 2 - 0.001f;
                mesh.Paint(band).Quad({0, 0.025f - size.y / 2, z}, {face.x - 0.016f, 0.016f});
                if (!side.isOuter)
                    return;
                mesh.Paint(kPrint);
                for (const float inset : {0.06f, 0.11f})
                    arrow({face.x / 2 - inset, 0.01f, z - 0.0005f});
            });
        }
    }

    MeshPtr BuildBody(Color band) const
    {
        MeshBuilder mesh;
        const Vec3 half = size / 2.0f;
        mesh.Paint(kLining).BoxBetween(-half + 0.001f, {half.x - 0.001f, kWall - half.y, half.z - 0.001f});
        mesh.Gradient(kCardboardShade, kCardboard).Mirrored([&] {
            mesh.BoxBetween({half.x - kWall, -half.y, -half.z}, half);
        });
        // Front and back fit between the side walls, one wall thickness in at each end, so the
        // corners don't overlap.
        mesh.Around(2, [&] { mesh.BoxBetween({kWall - half.x, -half.y, half.z - kWall}, half - kRight * kWall); });
        AddMarkings(mesh, band);
        return mesh.Build();
    }

    // It lies along +z from its hinge.
    MeshPtr BuildFlap(const Flap& flap) const
    {
        // Each flap reaches half way across, so a pair meets in the middle. Inner flaps are two
        // walls narrower, to pass between the sides.
        const Vec2 extent = flap.isOuter ? Vec2(size.z, size.x / 2) : Vec2(size.x - 2 * kWall, size.z / 2);
        return MeshBuilder()
            .Paint(kCardboard)
            .Box({0, -kWall / 4, extent.y / 2}, {extent.x, kWall / 2, extent.y})
            .Build();
    }

    // Folds the flaps by a fixed angle. The sign is the same as in FlapClip, so with kOpenAngle
    // the result matches the last pose of the opening clip.
    MeshPtr Assemble(float flapAngle) const
    {
        MeshBuilder mesh;
        mesh.Append(*body);
        for (const Flap& flap : kFlaps)
            mesh.At(Hinge(flap), Euler(-flapAngle, flap.yaw, 0),
                    [&] { mesh.Append(flap.isOuter ? *outerFlap : *innerFlap); });
        return mesh.Build();
    }

    MeshPtr BuildClosed(Color band) const
    {
        constexpr float kTapeWidth = 0.07f;
        constexpr float kTapeDrop = 0.035f;
        MeshBuilder mesh;
        mesh.Gradient(kCardboardShade, kCardboard).Box({}, size, kWall);
        // Its top is 1 mm above the lid and its ends stick out 1 mm at front and back, where it
        // hangs down 34 mm.
        mesh.Paint(kTape).Gloss(0.5f).Box({0, (size.y - kTapeDrop) / 2 + 0.001f, 0},
                                          {kTapeWidth, kTapeDrop, size.z + 0.002f});
        // Resets the shine first, or the print would keep the tape's gloss.
        AddMarkings(mesh.Gloss(0), band);
        return mesh.Far(BuildClosedFar(kTapeWidth)).Build();
    }

    // Racks hold boxes by the hundred: from afar, a plain carton and its tape are fourteen triangles.
    MeshPtr BuildClosedFar(float tapeWidth) const
    {
        MeshBuilder mesh;
        mesh.Gradient(kCardboardShade, kCardboard).Box({}, size);
        const float top = size.y / 2 + 0.001f;
        const Vec2 tape{tapeWidth / 2, size.z / 2};
        mesh.Paint(kTape).Quad({-tape.x, top, -tape.y}, {-tape.x, top, tape.y}, {tape.x, top, tape.y},
                               {tape.x, top, -tape.y});
        return mesh.Build();
    }
};

ClipPtr FlapClip(const char* name, bool isOpening)
{
    constexpr float kSwing = 0.55f;
    constexpr float kSecondPairDelay = InteractablePackagingBox::kToggleTime - kSwing - 0.03f;
    Clip clip(name);
    for (const Flap& flap : kFlaps)
    {
        // Opening starts with the outer pair and closing with the inner pair, or the flaps would
        // pass through each other. If kToggleTime were 1.2, the second pair would start at 0.62
        // and finish at 1.17, just before the toggle ends.
        const float start = flap.isOuter == isOpening ? 0 : kSecondPairDelay;
        const Vec3 shut{0, flap.yaw, 0};
        const Vec3 wide{-kOpenAngle, flap.yaw, 0};
        clip.Rotation(flap.name, {{start, isOpening ? shut : wide}, {start + kSwing, isOpening ? wide : shut}});
    }
    return clip;
}

// What both kinds of box have: a body, the three looks, and a label on the front and the back.
void WireBox(InteractablePackagingBox& box, const Carton& carton, Vec3 center, float mass, ShelfCompartment& inside)
{
    Object& root = box.GetObject();
    root.SetLayer(layers::kPhysics);
    box.m_BoxCollider = root.Add<Collider>(carton.size, center);
    box.m_Rigidbody = root.Add<RigidBody>(*box.m_BoxCollider, mass);
    // Paths keep a round body's width from it; a body is a little wider across the shoulders.
    constexpr Vec3 kShoulders{0.2f, 0, 0.2f};
    box.m_FloorCutOut =
        root.AddChild("FloorCutOut", center).Add<NavBox>(NavBox::Kind::CutOut, carton.size + kShoulders);
    box.m_FloorCutOut->SetEnabled(false);
    // Sideways this is half the longer side plus a tenth of it. Downwards it is the distance from
    // the root to the base plus 2 cm: just 0.02 for the furniture box, whose root is at its base,
    // and half the height plus 0.02 for a delivery box.
    box.m_BoxPhysicsDimension = {std::max(carton.size.x, carton.size.z) * 0.6f, carton.size.y / 2 - center.y + 0.02f,
                                 0};
    box.m_CanPickupMoveObject = true;
    root.Add<ContactShadow>(Vec2(carton.size.x, carton.size.z), 0.12f).m_Center = center - kUp * (carton.size.y / 2);

    Object& look = root.AddChild("Look", center);
    box.m_StaticMesh = look.Add<MeshRenderer>(carton.closed);
    box.m_Mesh = box.m_StaticMesh;
    box.m_ClosedBox = carton.closed;
    box.m_OpenBox = carton.open;

    Object& rig = look.AddChild("Rig");
    rig.Add<MeshRenderer>(carton.body);
    for (const Flap& flap : kFlaps)
        rig.AddChild(flap.name, carton.Hinge(flap), Euler(0, flap.yaw, 0))
            .Add<MeshRenderer>(flap.isOuter ? carton.outerFlap : carton.innerFlap);
    box.m_BoxAnim = rig.Add<ClipPlayer>(std::vector{FlapClip("Open", true), FlapClip("Close", false)});

    box.m_ItemCompartment = inside;
    // Position and facing turn together, which puts one label on each end, 3 mm out and so clear
    // of the printed band.
    for (const float yaw : {0.0f, 180.0f})
        AddPriceTag(inside, look, Euler(0, yaw, 0) * Vec3(0, 0.002f, -carton.size.z / 2 - 0.003f), Euler(0, yaw, 0),
                    false);
}

} // namespace

Template<InteractablePackagingBox_Item> DeliveryBoxTemplate(bool isBigBox)
{
    // Two walls take 16 mm of the 30 mm, which leaves 7 mm free on each side of the goods.
    constexpr Vec3 kPadding{0.03f, 0.02f, 0.03f};
    const Vec3 room = SlotsToMetres(BoxSlots(isBigBox));
    const Carton carton(room + kPadding, isBigBox ? kit::kBad : kit::kAccent);

    return {"DeliveryBox", [=](Object& root) -> InteractablePackagingBox_Item& {
                auto& box = root.Add<InteractablePackagingBox_Item>();
                box.m_ObjectType = isBigBox ? EObjectType::PackageBoxBig : EObjectType::PackageBoxSmall;
                box.m_IsBigBox = isBigBox;
                // The compartment's origin is on its floor, while the box's is at its centre,
                // hence the drop by half the room.
                ShelfCompartment& inside =
                    BuildCompartment(root.AddChild("Inside", kUp * (-room.y / 2)), BoxSlots(isBigBox), room);
                inside.m_AffectedByTallItem = true;
                inside.m_ApplyScaleOffset = true;
                WireBox(box, carton, {}, isBigBox ? 1.8f : 1.5f, inside);
                if (!isBigBox) // the guided day's first box
                    box.m_Arrow = BuildGuideArrow(root, "Arrow", kUp * (carton.size.y / 2), 0.15f);
                return box;
            }};
}

Template<InteractablePackagingBox_Shelf> FurnitureBoxTemplate()
{
    const Carton carton({0.8f, 0.55f, 0.55f}, kit::kNight);
    return {"FurnitureBox", [=](Object& root) -> InteractablePackagingBox_Shelf& {
                auto& box = root.Add<InteractablePackagingBox_Shelf>();
                box.m_ObjectType = EObjectType::PackageBoxShelf;
                // A single slot spans the whole carton. The carton's centre is raised by half its
                // height, 0.275, to put the root at the base.
                WireBox(box, carton, kUp * (carton.size.y / 2), 2.5f,
                        BuildCompartment(root.AddChild("Inside"), Vec3(1), carton.size));
                return box;
            }};
}

} // namespace foil
