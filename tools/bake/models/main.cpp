// Bakes the recipes of DATA/models into the asset folder beside this program: meshes, their prints and their icons.

#include "bake/models/IconStudio.h"
#include "bake/models/Modeller.h"
#include "engine/core/Folders.h"
#include "engine/render/Models.h"

#include <fmt/format.h>

namespace
{

namespace fs = std::filesystem;
using namespace foil;

// One for each part; a part that the list does not reach, or names "-", shows its plain paint.
std::vector<MaterialPtr> MaterialsOf(const RecipeBook::Model& model, const Mesh& mesh)
{
    const std::vector<std::string> names = SplitWords(model.settings.at("material"));
    std::vector<MaterialPtr> materials;
    for (size_t part = 0; part < mesh.parts.size(); ++part)
        materials.push_back(part < names.size() && names[part] != "-" ? LoadMaterial(names[part]) : Material::Lit());
    return materials;
}

void Bake(const fs::path& recipes, const fs::path& assets)
{
    RecipeBook book(recipes);
    // The models are built twice: first to learn which prints each atlas holds, then with the atlases packed.
    for (auto& [name, atlas] : book.atlases)
        atlas.Gather();
    for (const RecipeBook::Model& model : book.models)
        Modeller::Build(book, model);
    for (auto& [name, atlas] : book.atlases)
        Blaming(name, [&] { atlas.Pack(); });
    std::vector<MeshPtr> meshes;
    for (const RecipeBook::Model& model : book.models)
    {
        meshes.push_back(Modeller::Build(book, model));
        const fs::path file = assets / "models" / model.settings.at("folder") / (model.name + ".mesh");
        WriteBakedFile(file, EncodeMesh(*meshes.back()));
    }
    for (const auto& [name, atlas] : book.atlases)
        WritePng(assets / "art" / (name + ".png"), atlas.Picture());

    IconStudio studio(assets.parent_path() / "baked");
    std::vector<std::pair<fs::path, Bitmap>> icons;
    for (size_t i = 0; i < meshes.size(); ++i)
    {
        const RecipeBook::Model& model = book.models[i];
        const std::string& folder = model.settings.at("icons");
        if (folder.empty())
            continue;
        Blaming(model.recipe.where, [&] {
            const Vec3 view = Arguments({model.settings.at("view")}, {}).Triple(0);
            icons.emplace_back(assets / "art" / folder / (model.name + ".png"),
                               studio.Shoot(meshes[i], MaterialsOf(model, *meshes[i]), view));
        });
    }
    ParallelFor(icons.size(), [&](size_t i) { WritePng(icons[i].first, icons[i].second); });
}

} // namespace

int main(int argc, char** argv)
{
    try
    {
        if (argc != 2)
            throw std::runtime_error("usage: bake-models-tool DATA");
        Bake(fs::path(argv[1]) / "models", Folders::Assets());
        return 0;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
