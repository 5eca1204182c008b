/*
 * Puts a look on the body through setters that each handle one kind of part or property.
 * ApplyCharacterVars runs them all in a fixed order, while the name-based setters turn a name into
 * a table index and pass it on. setHair and setApparel replace the object in a slot, give the new
 * one the stored shapes and tie it to the body's skeleton. Material changes go through
 * getRelevantMaterials, which picks materials by mesh tag and index. The property setters touch
 * StoredCharacterData only when asked to save, but a choice of hair or apparel is recorded each
 * time.
 */
#include "characters/bones/BoneHelpers.h"
#include "characters/looks/BlendshapeManager.h"
#include "characters/looks/CharacterCustomization.h"
#include "shopfloor/Layers.h"

// Putting a look on the body: shapes, hair, apparel and material properties.
namespace foil::CC
{

namespace
{

constexpr std::string_view kHairColorProperty = "_Hair_Color";
constexpr std::string_view kTransparent = "T_Transparent";

// ToHex's text is stored and read back here with a # in front. A text that gives no colour yields
// an empty result, and the callers then skip the property.
std::optional<Color> ParseStored(const std::string& text)
{
    return ParseColor("#" + text);
}

// Gives -1 when no row has the name, and the first row when several do.
template <class Row>
int IndexByName(const std::vector<Row>& rows, const std::string& name)
{
    const auto found = std::ranges::find(rows, name, &Row::Name);
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

} // namespace

void CharacterCustomization::ApplyCharacterVars(const CC_CharacterData& characterData)
{
    // The setters below write into the stored look, which may be the record being read.
    const CC_CharacterData look = characterData;
    // Shapes come first, as new parts copy them, and material properties come last, because hair
    // and apparel arrive as new objects with materials of their own.
    for (const CC_Property& shape : look.Blendshapes)
        setBlendshapeByName(shape.propertyName, shape.floatValue);
    for (int slot = 0; slot < Count(look.HairNames); ++slot)
        setHairByName(look.HairNames[slot], slot);
    for (int slot = 0; slot < Count(look.ApparelNames); ++slot)
        setApparelByName(look.ApparelNames[slot], slot,
                         slot < Count(look.ApparelMaterials) ? look.ApparelMaterials[slot] : 0);
    for (const CC_Property& texture : look.TextureProperties)
        setTextureProperty(texture);
    for (const CC_Property& value : look.FloatProperties)
        setFloatProperty(value);
    for (const CC_Property& color : look.ColorProperties)
        if (const std::optional<Color> parsed = ParseStored(color.stringValue))
            setColorProperty(color, *parsed);
}

void CharacterCustomization::setBlendshapeByName(const std::string& name, float value, bool save)
{
    if (name.empty())
        return;
    // Each mesh is offered the shape, and those that lack it ignore the call.
    for (const Ref<BlendshapeManager>& shapes : GetObject().GetAllInChildren<BlendshapeManager>())
        shapes->setBlendshape(name, value);
    if (save)
        saveProperty(StoredCharacterData.Blendshapes, {.propertyName = name, .floatValue = value});
}

void CharacterCustomization::setHairByName(const std::string& name, int slot)
{
    if (!IsIndexOf(HairTables, slot))
        return;
    // An unknown name leaves the slot as it is, with the old hair still on.
    if (const int index = IndexByName(HairTables[slot].Hairstyles, name); index >= 0)
        setHair(index, slot);
}

void CharacterCustomization::setHair(int selection, int slot)
{
    if (!IsIndexOf(HairTables, slot) || !IsIndexOf(HairTables[slot].Hairstyles, selection))
        return;
    const scrObj_Hair& table = HairTables[slot];
    const Hairstyle& style = table.Hairstyles[selection];
    // The slot is emptied before the old hair is destroyed, and stays empty if the new style has
    // no mesh.
    if (const Ref<Object> old = std::exchange(HairObjects[slot], {}))
        old->Destroy();
    if (style.Mesh)
    {
        Object& hair = style.Mesh.Spawn(GetObject());
        HairObjects[slot] = hair;
        DressNewPart(hair);
        Bind(hair, style.AddCopyPoseScript);
    }
    // With the default index of -1 and no mesh tag, this reaches every material of the character
    // and not just the hair.
    setTextureProperty({.propertyName = table.ShadowMapProperty}, false, style.ShadowMap);
    // The spawned hair has its own material colours, so the colour stored for this slot is put on
    // again. It came from the record, so it need not be saved.
    if (IsIndexOf(StoredCharacterData.HairColor, slot))
    {
        const CC_Property stored = StoredCharacterData.HairColor[slot];
        if (const std::optional<Color> color = ParseStored(stored.stringValue))
            setHairColor(stored, *color, slot, false);
    }
    if (IsIndexOf(StoredCharacterData.HairNames, slot))
        StoredCharacterData.HairNames[slot] = style.Name;
}

void CharacterCustomization::setApparelByName(const std::string& name, int slot, int materialSelection)
{
    if (!IsIndexOf(ApparelTables, slot))
        return;
    if (const int index = IndexByName(ApparelTables[slot].Items, name); index >= 0)
        setApparel(index, slot, materialSelection);
}

void CharacterCustomization::setApparel(int selection, int slot, int materialSelection)
{
    if (!IsIndexOf(ApparelTables, slot) || !IsIndexOf(ApparelTables[slot].Items, selection))
        return;
    const scrObj_Apparel& table = ApparelTables[slot];
    const Apparel& item = table.Items[selection];
    if (const Ref<Object> old = std::exchange(ApparelObjects[slot], {}))
        old->Destroy();
    if (item.Mesh)
    {
        Object& worn = item.Mesh.Spawn(GetObject());
        ApparelObjects[slot] = worn;
        DressNewPart(worn);
        // A variant the item does not have falls back to its first.
        const int variant = IsIndexOf(item.Materials, materialSelection) ? materialSelection : 0;
        for (const Ref<SkinnedMeshRenderer>& mesh : worn.GetAllInChildren<SkinnedMeshRenderer>())
            for (int j = 0; j < Count(mesh->Materials()); ++j)
            {
                // A material is coloured only if both the first and the chosen variant define it.
                // With 2 definitions and a mesh of 3 materials, materials 0 and 1 are tinted and
                // material 2 keeps its own colours.
                if (item.Materials.empty() || !IsIndexOf(item.Materials[0].MaterialDefinitions, j) ||
                    !IsIndexOf(item.Materials[variant].MaterialDefinitions, j))
                    continue;
                const CC_Apparel_Material_Definition& colours = item.Materials[variant].MaterialDefinitions[j];
                Material& material = *mesh->OwnMaterial(j);
                material.SetColor("_Tint", colours.MainTint);
                material.SetColor("_Tint_R", colours.TintR);
                material.SetColor("_Tint_G", colours.TintG);
                material.SetColor("_Tint_B", colours.TintB);
                // An item without a print gets the transparent texture instead, so that the
                // material's own print does not show.
                material.SetTexture("_Print", colours.Print ? colours.Print : Resource(std::string(kTransparent)));
            }
        Bind(worn, item.AddCopyPoseScript);
    }
    // An offset of 0 is written to the bones too and so replaces that of an earlier item. The
    // default of -1 leaves the bones with what they have.
    if (item.FootOffset.HeightOffset >= 0)
        for (const Ref<TransformBone>& bone : GetObject().GetAllInChildren<TransformBone>())
            bone->SetOffset(item.FootOffset);
    setTextureProperty({.propertyName = table.MaskProperty}, false, item.Mask);
    if (IsIndexOf(StoredCharacterData.ApparelNames, slot))
        StoredCharacterData.ApparelNames[slot] = item.Name;
    if (IsIndexOf(StoredCharacterData.ApparelMaterials, slot))
        StoredCharacterData.ApparelMaterials[slot] = materialSelection;
}

// A new part takes the body's shapes and is seen by the customers' rays.
void CharacterCustomization::DressNewPart(Object& part) const
{
    for (const Ref<SkinnedMeshRenderer>& mesh : part.GetAllInChildren<SkinnedMeshRenderer>())
    {
        // The manager must know the mesh's shape names before the stored weights are set, or they
        // would be ignored.
        BlendshapeManager& shapes = mesh->GetObject().Add<BlendshapeManager>();
        shapes.parseBlendshapes();
        for (const CC_Property& shape : StoredCharacterData.Blendshapes)
            shapes.setBlendshape(shape.propertyName, shape.floatValue);
        mesh->GetObject().SetLayer(layers::kCustomer);
    }
}

void CharacterCustomization::Bind(Object& part, bool copiesPose) const
{
    // The part keeps its own skeleton here; CopyPose pairs it with the body's when it starts.
    if (copiesPose)
    {
        part.Add<CopyPose>();
        return;
    }
    Object* const skeleton = MainMesh->m_RootBone.Get();
    for (const Ref<SkinnedMeshRenderer>& mesh : part.GetAllInChildren<SkinnedMeshRenderer>())
    {
        // Vertices refer to bones by index, so the new list keeps the length and order of the old
        // one. A bone that the body lacks leaves an empty entry, and the ones after it do not
        // shift.
        RefList<Object> bones(mesh->m_Bones.size());
        for (size_t i = 0; i < bones.size(); ++i)
            if (mesh->m_Bones[i] && skeleton)
                bones[i] = FindChildByName(mesh->m_Bones[i]->Name(), *skeleton);
        mesh->m_Bones = std::move(bones);
        mesh->m_RootBone = MainMesh->m_RootBone;
        mesh->GetObject().SetLayer(layers::kCustomer);
    }
}

// Searches depth first from the parent itself and returns the first match. Inactive children are
// searched as well, unlike in getMeshByTag.
Ref<Object> CharacterCustomization::FindChildByName(std::string_view name, Object& parentObj)
{
    if (parentObj.Name() == name)
        return parentObj;
    for (int i = 0; i < parentObj.ChildCount(); ++i)
        if (const Ref<Object> found = FindChildByName(name, parentObj.Child(i)))
            return found;
    return {};
}

RefList<SkinnedMeshRenderer> CharacterCustomization::getMeshByTag(const std::string& tag) const
{
    RefList<SkinnedMeshRenderer> meshes;
    // A tagged object brings in the meshes below it. If one of its descendants has the tag too, a
    // mesh can be listed twice, and a setter then writes the same value to it twice.
    const std::function<void(Object&)> walk = [&](Object& object) {
        if (object.Tag() == tag)
            for (const Ref<SkinnedMeshRenderer>& mesh : object.GetAllInChildren<SkinnedMeshRenderer>())
                meshes.push_back(mesh);
        for (int i = 0; i < object.ChildCount(); ++i)
            if (object.Child(i).IsActive())
                walk(object.Child(i));
    };
    walk(GetObject());
    return meshes;
}

// An empty tag selects all meshes, and -1 selects all their materials. The index counts within
// each mesh: index 1 on meshes with 1 and 3 materials gives a single material, from the second
// mesh.
std::vector<MaterialPtr> CharacterCustomization::getRelevantMaterials(int materialIndex,
                                                                      const std::string& meshTag) const
{
    const RefList<SkinnedMeshRenderer> meshes =
        meshTag.empty() ? GetObject().GetAllInChildren<SkinnedMeshRenderer>() : getMeshByTag(meshTag);
    std::vector<MaterialPtr> materials;
    for (const Ref<SkinnedMeshRenderer>& mesh : meshes)
        for (int slot = 0; slot < Count(mesh->Materials()); ++slot)
            if (materialIndex == -1 || materialIndex == slot)
                materials.push_back(mesh->OwnMaterial(slot));
    return materials;
}

TexturePtr CharacterCustomization::Resource(const std::string& name) const
{
    if (!Resources)
        return {};
    const auto found = Resources->textures.find(name);
    return found == Resources->textures.end() ? TexturePtr() : found->second;
}

void CharacterCustomization::setTextureProperty(const CC_Property& p, bool save, TexturePtr t)
{
    // A texture passed in wins over the name in `p`. A name that is not among the resources gives
    // an empty texture, which is still set. Saving keeps only `p`, so a texture passed in is not
    // recorded.
    const TexturePtr texture = t ? t : Resource(p.stringValue);
    for (const MaterialPtr& material : getRelevantMaterials(p.materialIndex, p.meshTag))
        material->SetTexture(p.propertyName, texture);
    if (save)
        saveProperty(StoredCharacterData.TextureProperties, p);
}

void CharacterCustomization::setFloatProperty(const CC_Property& p, bool save)
{
    for (const MaterialPtr& material : getRelevantMaterials(p.materialIndex, p.meshTag))
        material->SetFloat(p.propertyName, p.floatValue);
    // Height and width also change the body's scale, besides being set as floats on the materials.
    const bool isHeight = p.propertyName == "Height";
    if (isHeight || p.propertyName == "Width")
        for (const Ref<ScaleCharacter>& scale : GetObject().GetAllInChildren<ScaleCharacter>())
            isHeight ? scale->SetHeight(p.floatValue) : scale->SetWidth(p.floatValue);
    if (save)
        saveProperty(StoredCharacterData.FloatProperties, p);
}

void CharacterCustomization::setColorProperty(CC_Property p, Color c, bool save)
{
    for (const MaterialPtr& material : getRelevantMaterials(p.materialIndex, p.meshTag))
    {
        // Hair colour goes into the base colour as well as into its own property.
        if (p.propertyName == kHairColorProperty)
            material->SetColor("_BaseColor", c);
        material->SetColor(p.propertyName, c);
    }
    // `p` is a copy, so the caller's property keeps its old text while the saved one gets the new
    // colour.
    p.stringValue = ToHex(c);
    if (save)
        saveProperty(StoredCharacterData.ColorProperties, p);
}

void CharacterCustomization::setHairColor(CC_Property p, Color color, int slot, bool save)
{
    // Called without saving, so that a hair colour is kept by slot in HairColor and does not also
    // land in ColorProperties.
    setColorProperty(p, color);
    // Slot -1 means all slots: the tint property is taken from the first table, and when saving,
    // every stored hair colour is overwritten.
    const int table = slot == -1 ? 0 : slot;
    if (IsIndexOf(HairTables, table))
        setColorProperty({.propertyName = HairTables[table].TintProperty}, color);
    if (!save)
        return;
    p.stringValue = ToHex(color);
    if (slot == -1)
        std::ranges::fill(StoredCharacterData.HairColor, p);
    else if (IsIndexOf(StoredCharacterData.HairColor, slot))
        StoredCharacterData.HairColor[slot] = p;
}

void CharacterCustomization::saveProperty(std::vector<CC_Property>& properties, const CC_Property& p)
{
    // Index, property name and mesh tag together identify an entry. The same property on materials
    // 0 and 1 makes two entries, while a second value for material 0 replaces the first.
    const auto found = std::ranges::find_if(properties, [&](const CC_Property& each) {
        return each.materialIndex == p.materialIndex && each.propertyName == p.propertyName &&
               each.meshTag == p.meshTag;
    });
    if (found != properties.end())
        *found = p;
    else
        properties.push_back(p);
}

} // namespace foil::CC
