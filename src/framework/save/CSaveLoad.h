#pragma once

#include "framework/save/CGameData.h"
#include "framework/save/CSettingData.h"

namespace foil
{

// What the slot screen shows of a save. All empty for a slot that cannot be read.
struct LoadSavedSlotData
{
    bool hasSaveData = false;
    std::string name;
    int level = 0;      // from 0
    int daysPassed = 0; // from 0
    float moneyAmount = 0;
};

// The save files. Each slot has a binary file and a JSON copy, and all slots share the rotating backups. Reading never
// throws and changes no file. Writing replaces a file whole or not at all, and throws StorageError.
class CSaveLoad
{
public:
    static constexpr int kAutoSlot = 0;
    static constexpr int kSlotCount = 4;
    static constexpr int kBackupCount = 9;

    // A JSON copy that cannot be written is only logged.
    static void Save(const CGameData& gameData, int slot);
    static void SaveBackup(const CGameData& gameData);

    // The binary file, or else the JSON copy. What the file lacks is as in the live game.
    static std::optional<CGameData> Load(int slot);
    // The newest backup that can be read, for a slot whose own files cannot. An empty slot has none.
    static std::optional<CGameData> LoadBackup(int slot);

    static bool HasSaveFile(int slot);
    static LoadSavedSlotData GetLoadSavedSlotData(int slot);

    // Keeps the automatic game's binary file in the first free slot, if there is one, before a new game takes its
    // place. A slot holding either file is taken.
    static void AutoSaveMoveToEmptySaveSlot();
    // Deletes the automatic game.
    static void Delete();

    // The key bindings. A file that is damaged or names keys that do not exist gives nothing.
    static void SaveSetting(const CSettingData& settingData);
    static std::optional<CSettingData> LoadSetting();
};

} // namespace foil
