#pragma once

#include "characters/looks/CharacterRecords.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"

#include <map>

// What bodies can wear, authored with the game: one table per hair slot and per apparel slot, and the preset looks.
namespace foil::CC
{

struct Hairstyle
{
    Template<Object> Mesh; // none: no hair
    std::string Name;
    TexturePtr ShadowMap;
    bool AddCopyPoseScript = false; // follows the body by copying its pose, not by taking its bones
    std::string Icon;
};

struct scrObj_Hair
{
    std::vector<Hairstyle> Hairstyles;
    std::string ShadowMapProperty;
    std::string TintProperty;
};

// The colours of one material of an item.
struct CC_Apparel_Material_Definition
{
    Color MainTint = kWhite;
    Color TintR = kWhite;
    Color TintG = kWhite;
    Color TintB = kWhite;
    TexturePtr Print;
};

// One colour variant of an item: a definition for each material of its mesh, in order.
struct CC_Apparel_Material_Collection
{
    std::string Label;
    std::vector<CC_Apparel_Material_Definition> MaterialDefinitions;
};

struct Apparel
{
    Template<Object> Mesh; // none: nothing worn there
    std::string Name;
    std::string DisplayName;
    bool AddCopyPoseScript = false;
    TexturePtr Mask; // hides the body under the item
    CC::FootOffset FootOffset;
    std::vector<CC_Apparel_Material_Collection> Materials; // all of one length
    std::string Icon;
};

struct scrObj_Apparel
{
    std::vector<Apparel> Items;
    std::string MaskProperty;
    std::string Label;
};

struct scrObj_Presets
{
    std::vector<CC_CharacterData> Presets; // at least one
};

// Looks name textures and bodies, and a look may come from a player's file: it can only name what is here.
struct CharacterResources
{
    std::map<std::string, TexturePtr, std::less<>> textures;
    std::map<std::string, Template<Object>, std::less<>> bodies;
};

} // namespace foil::CC
