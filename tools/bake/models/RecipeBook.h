#pragma once

#include "bake/models/PrintAtlas.h"
#include "bake/models/Script.h"

namespace foil
{

// Everything that the recipes under data/models declare. Colours, parts and atlases are shared by all files.
struct RecipeBook
{
    struct Model
    {
        std::string name;
        Variables settings;
        Statement recipe;
    };

    // Throws std::runtime_error, naming file and line.
    explicit RecipeBook(const std::filesystem::path& folder);

    // A name or "#RRGGBB".
    Color ColorOf(const std::string& paint) const;

    std::filesystem::path folder;
    Variables colors; // as "#RRGGBB"
    std::map<std::string, Statement> parts;
    std::map<std::string, PrintAtlas> atlases; // by picture name
    std::vector<Model> models;

private:
    void Declare(const Statement& statement, Variables& settings);
};

} // namespace foil
