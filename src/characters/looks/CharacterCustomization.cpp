/*
 * Finds the look for a body by CharacterName, first in the characters file and then among the
 * presets, and writes it back on request. Initialize sizes the slot lists before it loads, because
 * repairing, padding and applying a look all depend on the number of slots. A loaded look becomes
 * StoredCharacterData, which is the record that SaveToJSON puts into the file. Saving reads the
 * file again and replaces or adds that single record, so the looks of other characters stay in it.
 */
#include "characters/looks/CharacterCustomization.h"

#include "characters/editor/CustomizerUI.h"
#include "characters/looks/BlendshapeManager.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/Json.h"

// Finding a look, and the characters file.
namespace foil::CC
{

namespace
{

// A deep copy, as the file would give it back, so that editing a look never changes its preset.
CC_CharacterData Copy(const CC_CharacterData& look)
{
    return Json::Read<CC_CharacterData>(Json::Write(look));
}

// The result points into `looks` and is good only while that vector lives unchanged. Of two looks
// with one name the first is found.
const CC_CharacterData* Named(const std::vector<CC_CharacterData>& looks, std::string_view name)
{
    const auto found = std::ranges::find(looks, name, &CC_CharacterData::CharacterName);
    return found == looks.end() ? nullptr : &*found;
}

} // namespace

void CharacterCustomization::OnCreate()
{
    SavePath = std::string(kSaveFile);
    if (Autoload)
        Initialize();
}

void CharacterCustomization::Initialize()
{
    // A second call only loads the look again; the slots and shape managers are already there.
    if (m_HasInit)
        return LoadFromJSON();
    m_HasInit = true;
    SavePath = std::string(kSaveFile);
    // The shape names must be parsed before LoadFromJSON applies the look, since a manager without
    // names ignores every weight.
    for (const Ref<SkinnedMeshRenderer>& mesh : GetObject().GetAllInChildren<SkinnedMeshRenderer>())
        if (!mesh->GetObject().Get<BlendshapeManager>())
            mesh->GetObject().Add<BlendshapeManager>().parseBlendshapes();
    HairObjects.resize(HairTables.size());
    ApparelObjects.resize(ApparelTables.size());
    LoadFromJSON();
    if (UI)
        if (const Ref<CC_UI_Util> editor = UI->Get<CC_UI_Util>())
            editor->Initialize(*this);
}

void CharacterCustomization::createSaveFile() const
{
    DataFiles::Write(SavePath, Json::Write(CC_SaveData{}, Json::Layout::Pretty));
}

// A file that cannot be read is left as it is, and the presets serve.
std::optional<CC_SaveData> CharacterCustomization::ReadSaveFile() const
{
    // A failed write of the new file, missing text and malformed JSON all end in the same empty
    // result, which SaveToJSON takes as a reason not to write.
    try
    {
        if (!DataFiles::Exists(SavePath))
            createSaveFile();
        const std::optional<std::string> text = DataFiles::Read(SavePath);
        if (!text)
            throw StorageError("it cannot be read");
        return Json::Read<CC_SaveData>(*text);
    }
    catch (const std::exception& error)
    {
        Log::Warning("The characters file is not used: {}", error.what());
        return std::nullopt;
    }
}

void CharacterCustomization::LoadFromJSON()
{
    // Read before the name is checked, so a missing file is created even for a body without a
    // name.
    const std::optional<CC_SaveData> saved = ReadSaveFile();
    if (CharacterName.empty())
        return;

    if (const CC_CharacterData* look = saved ? Named(saved->SavedCharacters, CharacterName) : nullptr)
        StoredCharacterData = *look;
    else if (const CC_CharacterData* preset = Presets ? Named(Presets->Presets, CharacterName) : nullptr)
        StoredCharacterData = Copy(*preset);
    else if (Presets && !Presets->Presets.empty())
    {
        StoredCharacterData = Copy(Presets->Presets.front());
        // The borrowed preset takes the wanted name, so that a later save files it under this
        // character and not under the preset's name.
        StoredCharacterData.CharacterName = CharacterName;
    }
    else
        return Log::Warning("No look for {}: there are no presets", CharacterName);

    // Repair cuts the slot lists down to the tables and padding then fills them up. With 3 hair
    // tables, 5 names become 3 and 1 name becomes 3. Applying comes last because the setters
    // record a choice only in a slot that exists.
    RepairLook(StoredCharacterData);
    PadStoredLook();
    ApplyCharacterVars(StoredCharacterData);
}

void CharacterCustomization::PadStoredLook()
{
    CC_CharacterData& look = StoredCharacterData;
    look.HairNames.resize(std::max(look.HairNames.size(), HairObjects.size()));
    look.HairColor.resize(std::max(look.HairColor.size(), HairObjects.size()));
    look.ApparelNames.resize(std::max(look.ApparelNames.size(), ApparelObjects.size()));
    look.ApparelMaterials.resize(std::max(look.ApparelMaterials.size(), ApparelObjects.size()), 0);
}

// A look from a file may name more slots than the body has, variants it does not have, or scales that would flatten
// it. What cannot apply is left out.
void CharacterCustomization::RepairLook(CC_CharacterData& look) const
{
    look.HairNames.resize(std::min(look.HairNames.size(), HairTables.size()));
    look.HairColor.resize(std::min(look.HairColor.size(), HairTables.size()));
    look.ApparelNames.resize(std::min(look.ApparelNames.size(), ApparelTables.size()));
    look.ApparelMaterials.resize(std::min(look.ApparelMaterials.size(), ApparelTables.size()));

    // The list was cut to the number of tables above, so `slot` is a valid table index, but the
    // names may still be fewer.
    for (size_t slot = 0; slot < look.ApparelMaterials.size(); ++slot)
    {
        const std::vector<Apparel>& items = ApparelTables[slot].Items;
        const std::string& name = slot < look.ApparelNames.size() ? look.ApparelNames[slot] : "";
        const auto item = std::ranges::find(items, name, &Apparel::Name);
        const int variants = item == items.end() ? 0 : Count(item->Materials);
        // An item with 3 variants keeps 0 to 2, and 3 turns into 0. An unknown item or one without
        // variants keeps only 0.
        if (look.ApparelMaterials[slot] < 0 || look.ApparelMaterials[slot] >= std::max(variants, 1))
            look.ApparelMaterials[slot] = 0;
    }

    // Index -1 stands for every material, so only lower ones are bad. NaN and infinity are dropped
    // for any property, zero and negative values only for the two scales.
    const auto isBad = [](const CC_Property& p) {
        const bool isScale = p.propertyName == "Height" || p.propertyName == "Width";
        return p.materialIndex < -1 || !std::isfinite(p.floatValue) || (isScale && p.floatValue <= 0);
    };
    for (std::vector<CC_Property>* list :
         {&look.Blendshapes, &look.HairColor, &look.FloatProperties, &look.TextureProperties, &look.ColorProperties})
        std::erase_if(*list, isBad);
}

void CharacterCustomization::SaveToJSON()
{
    // If the file cannot be read nothing is saved, as writing would replace whatever it still
    // holds.
    std::optional<CC_SaveData> saved = ReadSaveFile();
    if (CharacterName.empty() || !saved)
        return;
    // InstantiateCharacter looks this name up among the bodies.
    StoredCharacterData.CharacterPrefab = GetObject().Name();
    std::vector<CC_CharacterData>& looks = saved->SavedCharacters;
    const auto found = std::ranges::find(looks, StoredCharacterData.CharacterName, &CC_CharacterData::CharacterName);
    if (found != looks.end())
        *found = StoredCharacterData;
    else
        looks.push_back(StoredCharacterData);
    try
    {
        DataFiles::Write(SavePath, Json::Write(*saved, Json::Layout::Pretty));
    }
    catch (const StorageError& error)
    {
        Log::Warning("The look of {} is not saved: {}", CharacterName, error.what());
    }
}

// Only a body that the game knows by that name is made.
void CharacterCustomization::InstantiateCharacter(const std::string& name, Object& parent) const
{
    const std::optional<CC_SaveData> saved = ReadSaveFile();
    const CC_CharacterData* look = saved ? Named(saved->SavedCharacters, name) : nullptr;
    if (!look || !Resources)
        return;
    const auto body = Resources->bodies.find(look->CharacterPrefab);
    if (body == Resources->bodies.end())
        return Log::Warning("There is no body called {}", look->CharacterPrefab);
    Object& made = body->second.Spawn(parent);
    if (const Ref<CharacterCustomization> character = made.GetInChildren<CharacterCustomization>())
    {
        // The name must be set before Initialize, which loads the look by it.
        character->CharacterName = name;
        character->Initialize();
    }
}

void CharacterCustomization::setCharacterName(const std::string& newName)
{
    // Loading goes by the first name and saving by the second, so they change together. The look
    // itself is not reloaded.
    CharacterName = newName;
    StoredCharacterData.CharacterName = newName;
}

} // namespace foil::CC
