// Photographs every kind of furniture into the asset folder beside this program, for the furniture shop.

#include "bake/models/IconStudio.h"
#include "bake/svg/Baking.h"
#include "engine/core/Folders.h"
#include "scenes/shop/furniture/Furniture.h"

#include <fmt/format.h>

namespace
{

namespace fs = std::filesystem;
using namespace foil;

// From the front, a little from the left and above.
constexpr Vec3 kView{18, 28, 0};

void Bake(const fs::path& assets)
{
    IconStudio studio(assets.parent_path() / "baked");
    for (const auto& [kind, model] : FurnitureModels())
    {
        const std::vector<MaterialPtr> paints(model->parts.size(), Material::Lit());
        WritePng(assets / "art" / "furniture" / fmt::format("{}.png", kind), studio.Shoot(model, paints, kView));
    }
}

} // namespace

int main(int argc, char** /*argv*/)
{
    try
    {
        if (argc != 1)
            throw std::runtime_error("usage: bake-furniture-tool");
        Bake(Folders::Assets());
        return 0;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
