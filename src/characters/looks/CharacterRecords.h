#pragma once

#include "engine/storage/Record.h"

#include <string>
#include <vector>

// The looks of customers and workers, as the characters file and the presets hold them. The keys are the member names.
namespace foil::CC
{

// One named value: a blend-shape weight (0 to 1), a material float, texture or colour, or "Height" or "Width".
struct CC_Property
{
    std::string propertyName;
    std::string stringValue; // a texture's resource name, or a colour as 8 upper-case hex digits RRGGBBAA
    float floatValue = 0;
    int materialIndex = -1; // -1 for every material of a mesh
    std::string meshTag;    // "" for every mesh of the character

    FOIL_RECORD(CC_Property, propertyName, stringValue, floatValue, materialIndex, meshTag);
};

struct CC_CharacterData
{
    std::string CharacterName;
    std::string CharacterPrefab; // the body it was saved from
    std::vector<CC_Property> Blendshapes;
    std::vector<std::string> HairNames; // by hair slot; "" for none
    std::vector<std::string> ApparelNames;
    std::vector<int> ApparelMaterials; // the colour variant of each slot's item
    std::vector<CC_Property> HairColor;
    std::vector<CC_Property> FloatProperties;
    std::vector<CC_Property> TextureProperties;
    std::vector<CC_Property> ColorProperties;

    FOIL_RECORD(CC_CharacterData, CharacterName, CharacterPrefab, Blendshapes, HairNames, ApparelNames,
                ApparelMaterials, HairColor, FloatProperties, TextureProperties, ColorProperties);
};

// The whole characters file.
struct CC_SaveData
{
    std::vector<CC_CharacterData> SavedCharacters;

    FOIL_RECORD(CC_SaveData, SavedCharacters);
};

// How far an item lifts the body and turns its feet: raised heels.
struct FootOffset
{
    float HeightOffset = -1; // hundredths of a metre; below 0 the item leaves the feet as they are
    float FootRotation = 0;  // degrees
    float BallRotation = 0;

    FOIL_RECORD(FootOffset, HeightOffset, FootRotation, BallRotation);
};

} // namespace foil::CC
