/*
 * Builds the marker arrow from two nested objects: the outer one carries place, scale and
 * visibility, the inner one the shared mesh and a looping clip, so the animation never disturbs
 * where the arrow stands.
 */
#include "scenes/shop/player/GuideArrow.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/PerRun.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/kit/Theme.h"

namespace foil
{

namespace
{

// Every arrow shares one mesh: its rounded edges make it large.
struct ArrowMesh
{
    MeshPtr mesh = Built();

    static MeshPtr Built()
    {
        // The tip is the origin and the shaft rises to 0.4, so `height` is the gap under the tip
        // whatever the scale.
        const Outline shape{{0, 0},         {0.16f, 0.2f},  {0.06f, 0.2f}, {0.06f, 0.4f},
                            {-0.06f, 0.4f}, {-0.06f, 0.2f}, {-0.16f, 0.2f}};
        MeshBuilder model;
        model.Gradient(Rgb(0xFF9A2E), kit::kGold).Glow(0.6f).Extrude({}, shape, 0.06f, 0.012f);
        return model.Build();
    }
};

} // namespace

Object& BuildGuideArrow(Object& parent, std::string name, Vec3 position, float height, float scale)
{
    Object& arrow = parent.AddChild(std::move(name));
    arrow.SetPosition(position + kUp * height);
    arrow.SetLocalScale(Vec3(scale));
    Object& body = arrow.AddChild("Body");
    body.Add<MeshRenderer>(PerRun<ArrowMesh>().mesh).m_CastsShadow = false;
    // Half a turn per loop is enough: the outline is its own mirror image, so the jump from 180
    // back to 0 degrees does not show.
    const ClipPtr bob = Clip("Bob")
                            .Position("", {{0, {}}, {0.6f, kUp * 0.12f}, {1.2f, {}}})
                            .Rotation("", {{0, {}}, {1.2f, {0, 180, 0}, Ease::Linear}})
                            .Loop();
    body.Add<ClipPlayer>(std::vector{bob}, ClipPlayer::Start::OnEnable);
    arrow.SetActive(false);
    return arrow;
}

} // namespace foil
