#pragma once

#include "characters/looks/CharacterTables.h"
#include "engine/render/SkinnedMeshRenderer.h"

// The look of one customer's or worker's body: blend shapes, hair and apparel in their slots, and material tints and
// textures. A look is found by name in the characters file, or else among the presets.
namespace foil::CC
{

class CharacterCustomization : public Component
{
public:
    static constexpr std::string_view kSaveFile = "CharacterCustomizer.json";

    // Prepares the slots once, then finds and applies the look named CharacterName.
    void Initialize();
    void LoadFromJSON();
    void SaveToJSON();
    void createSaveFile() const;
    // A body for a saved look, of the kind it was saved from.
    void InstantiateCharacter(const std::string& name, Object& parent) const;
    void setCharacterName(const std::string& newName);
    bool HasInit() const { return m_HasInit; }

    // Applying a look, or a part of one. With `save` the change also goes into StoredCharacterData.
    void ApplyCharacterVars(const CC_CharacterData& characterData);
    void setBlendshapeByName(const std::string& name, float value, bool save = false);
    void setHairByName(const std::string& name, int slot);
    void setHair(int selection, int slot);
    void setApparelByName(const std::string& name, int slot, int materialSelection);
    void setApparel(int selection, int slot, int materialSelection);
    void setTextureProperty(const CC_Property& p, bool save = false, TexturePtr t = {});
    void setFloatProperty(const CC_Property& p, bool save = false);
    void setColorProperty(CC_Property p, Color c, bool save = false);
    void setHairColor(CC_Property p, Color color, int slot, bool save = false);
    static void saveProperty(std::vector<CC_Property>& properties, const CC_Property& p);

    std::vector<MaterialPtr> getRelevantMaterials(int materialIndex, const std::string& meshTag) const;
    RefList<SkinnedMeshRenderer> getMeshByTag(const std::string& tag) const;
    static Ref<Object> FindChildByName(std::string_view name, Object& parentObj);

    Required<SkinnedMeshRenderer> MainMesh{*this, "MainMesh"};
    Ref<Object> UI;
    std::string CharacterName;
    bool Autoload = false;
    std::vector<scrObj_Hair> HairTables;
    RefList<Object> HairObjects;
    std::vector<scrObj_Apparel> ApparelTables;
    RefList<Object> ApparelObjects;
    const scrObj_Presets* Presets = nullptr;
    const CharacterResources* Resources = nullptr;
    CC_CharacterData StoredCharacterData;
    std::string SavePath;

private:
    void OnCreate() override;
    std::optional<CC_SaveData> ReadSaveFile() const;
    void PadStoredLook();
    // Makes what a file says safe to apply to this body.
    void RepairLook(CC_CharacterData& look) const;
    void DressNewPart(Object& part) const;
    void Bind(Object& part, bool copiesPose) const;
    TexturePtr Resource(const std::string& name) const;

    bool m_HasInit = false;
};

} // namespace foil::CC
