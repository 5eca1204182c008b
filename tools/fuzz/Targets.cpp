/*
 * Ties each reader of the game's files to a file name, a maker of good seed files and a function
 * that reads the file back. The seeds are built in memory and written out by the game's own code,
 * so the damage starts from the real format. The caller writes the file before it calls read.
 */
#include "fuzz/Targets.h"

#include "characters/looks/CharacterCustomization.h"
#include "characters/looks/CharacterRecords.h"
#include "engine/scene/Object.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/Json.h"
#include "engine/storage/Nrbf.h"
#include "framework/save/CSaveLoad.h"
#include "framework/save/SaveRepair.h"
#include "framework/state/CPlayerData.h"
#include "mobile/adverts/DeviceSettings.h"

namespace foil::fuzz
{

namespace
{

// A shop some days old, as the seed of both save formats.
CGameData SeedGame()
{
    CGameData game = CPlayerData::Data();
    game.m_CurrentDay = 12;
    game.m_CoinAmount = 1234.5f;
    game.m_PlayerName = "Fuzzy Cards";
    return game;
}

// Reading a save and mending it as loading does.
void ReadSave()
{
    if (std::optional<CGameData> loaded = CSaveLoad::Load(CSaveLoad::kAutoSlot))
        RepairLoadedGame(*loaded, CPlayerData::Data());
    // Runs whether or not Load gave a game, so a rejected file is tried here too.
    CSaveLoad::GetLoadSavedSlotData(CSaveLoad::kAutoSlot);
}

CC::CC_SaveData SeedCharacters()
{
    CC::CC_CharacterData look;
    look.CharacterName = "Male3";
    look.CharacterPrefab = "Male";
    look.Blendshapes = {{"Smile", {}, 0.5f, -1, {}}, {"Height", {}, 1.02f, -1, {}}};
    look.HairNames = {"Crop", ""};
    look.ApparelNames = {"Tee", "Jeans", "Trainers"};
    look.ApparelMaterials = {0, 2, 1};
    look.ColorProperties = {{"Skin", "C68E6BFF", 0, 0, "Body"}};
    return {{look}};
}

void ReadCharacters()
{
    // FormatError is an expected answer to a damaged file, so it counts as a normal end. Other
    // exceptions pass through to the caller.
    try
    {
        Json::Read<CC::CC_SaveData>(DataFiles::Read(CC::CharacterCustomization::kSaveFile).value_or(""));
    }
    catch (const FormatError&)
    {
    }
}

void ReadDeviceSettings()
{
    // Made on the first run and kept, so later runs reuse one object and one manager.
    static Object& holder = Object::Create("DeviceSettings");
    DeviceSettingsManager& manager = holder.Get<DeviceSettingsManager>() ? *holder.Get<DeviceSettingsManager>()
                                                                         : holder.Add<DeviceSettingsManager>();
    manager.deviceSettingsJson = DataFiles::Read("device-settings.json").value_or("");
    manager.ApplyDeviceSettings();
}

std::string AuthoredDeviceSettings()
{
    // The object lives only long enough for its component to write out its settings.
    Object& holder = Object::Create("Authored");
    std::string json = holder.Add<DeviceSettingsManager>().AuthoredJson();
    holder.Destroy();
    return json;
}

} // namespace

const std::vector<Target>& Targets()
{
    // Built on the first call, which main makes for the names before its Engine exists; the seeds
    // wait in functions until main asks for them. Both save formats share ReadSave, and main
    // removes one target's file before it goes on to the next.
    static const std::vector<Target> targets = {
        {"save-binary", "savedGames_Release0.gd", [] { return std::vector{Nrbf::Write(SeedGame())}; }, ReadSave},
        {"save-json", "savedGames_Release0.json", [] { return std::vector{Json::Write(SeedGame())}; }, ReadSave},
        {"bindings", "savedGames_KeybindSetting.gd", [] { return std::vector{Nrbf::Write(CSettingData())}; },
         [] { CSaveLoad::LoadSetting(); }},
        {"characters", std::string(CC::CharacterCustomization::kSaveFile),
         [] { return std::vector{Json::Write(SeedCharacters(), Json::Layout::Pretty)}; }, ReadCharacters},
        {"device-settings", "device-settings.json", [] { return std::vector{AuthoredDeviceSettings()}; },
         ReadDeviceSettings},
    };
    return targets;
}

} // namespace foil::fuzz
