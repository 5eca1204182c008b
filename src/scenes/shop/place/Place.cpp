#include "scenes/shop/place/Place.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/shop/place/FloorPlan.h"
#include "scenes/shop/place/Structure.h"
#include "shopfloor/Layers.h"
#include "shopfloor/daylight/LightManager.h"

namespace foil
{

void BuildPlace()
{
    Object& root = Object::Create("Place");
    place::BuildStructure(root);
    place::AddWall(root, place::Raised(plan::kShopWing, 0, plan::kCeiling), layers::kObstacles);

    MeshBuilder shell;
    for (const Ref<Collider>& collider : root.GetAllInChildren<Collider>())
    {
        const Object& object = collider->GetObject();
        if (object.Name() == "Ground" || (object.Name() == "Wall" && object.GetLayer() == layers::kObstacles))
            shell.Paint(Rgb(object.Name() == "Wall" ? 0xF0E2C8 : 0xB58A5E)).Box(object.Position(), collider->Size());
    }
    root.Add<MeshRenderer>(shell.Build());

    LightManager& lights = root.Add<LightManager>();
    lights.skyboxMaterial = root.Add<Environment>().m_Sky;
    root.Add<Light>(Light::Kind::Ambient, kWhite, 0.7f);
    lights.m_SunlightGrp = root.AddChild("Sunlight");
    lights.m_ShoplightGrp = root.AddChild("Shoplight");
    lights.m_NightlightGrp = root.AddChild("Nightlight");
    lights.m_Sunlight = lights.m_SunlightGrp->AddChild("Sun");
    lights.m_SunlightList = {lights.m_Sunlight->Add<Light>(Light::Kind::Sun)};
    lights.m_SunlightLerpStartPos = lights.m_SunlightLerpEndPos = root.AddChild("Path", {}, Euler(40, -60, 0));
}

} // namespace foil
