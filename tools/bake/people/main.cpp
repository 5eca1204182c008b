// Photographs every hairstyle, beard and piece of clothing into the asset folder beside this program, for the look
// editor's grids.

#include "bake/models/IconStudio.h"
#include "bake/svg/Baking.h"
#include "engine/core/Folders.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "scenes/people/PeopleParts.h"

#include <fmt/format.h>

#include <set>

namespace
{

namespace fs = std::filesystem;
using namespace foil;

// Hair from the front and a little above; clothes from the front.
constexpr Vec3 kHairView{20, 160, 0};
constexpr Vec3 kClothesView{8, 160, 0};
constexpr Color kHairColour = Rgb(0x6A4630);

// The part's mesh at rest, as its template makes it.
MeshPtr MeshOf(const Template<Object>& part)
{
    // The part is spawned beneath a holder that is already inactive, and the holder is destroyed
    // once the mesh is taken. A part without a skinned mesh gives an empty pointer, which Bake
    // pictures as nothing worn.
    Object& holder = Object::Create("Holder");
    holder.SetActive(false);
    Object& made = part.Spawn(holder);
    const Ref<SkinnedMeshRenderer> skin = made.GetInChildren<SkinnedMeshRenderer>(Search::Everything);
    MeshPtr mesh = skin ? skin->GetMesh() : MeshPtr();
    holder.Destroy();
    return mesh;
}

// Lists one paint for each part of the mesh, all coloured alike. Null colours mean hair, so
// clothes must pass a definition, even a plain one. The mesh itself must not be null.
std::vector<MaterialPtr> Paints(const MeshPtr& mesh, const CC::CC_Apparel_Material_Definition* colours)
{
    std::vector<MaterialPtr> paints;
    for (size_t i = 0; i < mesh->parts.size(); ++i)
    {
        MaterialPtr paint = Material::Lit();
        if (colours)
        {
            paint->SetColor("_Tint", colours->MainTint);
            paint->SetColor("_Tint_R", colours->TintR);
            paint->SetColor("_Tint_G", colours->TintG);
            paint->SetColor("_Tint_B", colours->TintB);
        }
        else
        {
            paint->SetColor("_Hair_Color", kHairColour);
            paint->SetColor("_BaseColor", kHairColour);
        }
        paints.push_back(paint);
    }
    return paints;
}

// What stands for wearing nothing there: a ring struck through.
Bitmap NothingPicture()
{
    constexpr int kSize = 256;
    Bitmap picture(kSize, kSize);
    const Vec2 middle(kSize / 2.0f);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
        {
            // Measured from pixel centres, so that columns 127 and 128 lie half a pixel either
            // side of the middle.
            const Vec2 p = Vec2(x, y) + 0.5f - middle;
            // The distance to a circle of radius 80: less than 9 makes a band from 71 to 89.
            const float ring = std::abs(glm::length(p) - 80);
            // The distance to the diagonal where x and y cancel out: the point 10,2 is 12 / 1.41,
            // about 8.5 pixels off, and is inked.
            const float stroke = std::abs(p.x + p.y) / std::sqrt(2.0f);
            const bool inked = ring < 9 || (stroke < 9 && glm::length(p) < 80);
            if (inked)
                picture.At(x, y) = {122, 108, 126, 255};
        }
    return picture;
}

void Bake(const fs::path& assets)
{
    IconStudio studio(assets.parent_path() / "baked-people");
    const fs::path folder = assets / "art" / "people";
    fs::create_directories(folder);
    std::set<std::string> done;
    const auto shoot = [&](const std::string& icon, const Template<Object>& part,
                           const CC::CC_Apparel_Material_Definition* colours, Vec3 view) {
        // When several entries name the same icon, the first one is the one shown. The loop below
        // starts with isFemale false, so those tables win.
        if (icon.empty() || !done.insert(icon).second)
            return;
        // Only the last component of the icon's path names the file: a/b gives b.png.
        const fs::path file = folder / fmt::format("{}.png", fs::path(icon).filename().string());
        const MeshPtr mesh = part ? MeshOf(part) : MeshPtr();
        WritePng(file, mesh ? studio.Shoot(mesh, Paints(mesh, colours), view) : NothingPicture());
    };
    for (const bool isFemale : {false, true})
    {
        for (const CC::scrObj_Hair& table : people::HairTables(isFemale))
            for (const CC::Hairstyle& style : table.Hairstyles)
                shoot(style.Icon, style.Mesh, nullptr, kHairView);
        for (const CC::scrObj_Apparel& table : people::ApparelTables(isFemale))
            for (const CC::Apparel& item : table.Items)
            {
                // Only the first definition of the first material is pictured, and all parts of
                // the mesh wear it.
                const auto* colours = item.Materials.empty() || item.Materials[0].MaterialDefinitions.empty()
                                          ? nullptr
                                          : &item.Materials[0].MaterialDefinitions[0];
                // Without a definition the default colours are passed, since null would paint the
                // item as hair.
                const CC::CC_Apparel_Material_Definition plain;
                shoot(item.Icon, item.Mesh, colours ? colours : &plain, kClothesView);
            }
    }
}

} // namespace

int main(int argc, char** /*argv*/)
{
    try
    {
        // The program's own name is counted too, so 1 means that no arguments were given.
        if (argc != 1)
            throw std::runtime_error("usage: bake-people-tool");
        Bake(Folders::Assets());
        return 0;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
