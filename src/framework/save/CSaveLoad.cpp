/*
 * Turns game records and key bindings into files and back. A slot is read from its binary file
 * first and from its JSON copy if that gives nothing, while backups are binary only and rotate by
 * the record's save index. Reads pass through ReadFile, which takes a record of defaults for what
 * a file lacks, so the caller decides where missing members come from.
 */
#include "framework/save/CSaveLoad.h"

#include "engine/storage/DataFiles.h"
#include "engine/storage/Json.h"
#include "engine/storage/Nrbf.h"
#include "framework/state/CPlayerData.h"

namespace foil
{

namespace
{

constexpr std::string_view kKeybindFile = "savedGames_KeybindSetting.gd";

std::string BinaryFile(int slot)
{
    return fmt::format("savedGames_Release{}.gd", slot);
}

std::string JsonFile(int slot)
{
    return fmt::format("savedGames_Release{}.json", slot);
}

// The remainder runs from 0 to 8: index 20 goes to file 2, and index 29 overwrites it nine saves
// later.
std::string BackupFile(unsigned saveIndex)
{
    return fmt::format("savedGames_ReleaseBackupFile{}.gd", saveIndex % CSaveLoad::kBackupCount);
}

// A missing file and a damaged one both give nullopt, so callers can simply try the next source.
// Only the damaged one is logged.
template <class Record>
std::optional<Record> ReadFile(std::string_view name, const Record& defaults)
{
    const std::optional<std::string> bytes = DataFiles::Read(name);
    if (!bytes)
        return std::nullopt;
    try
    {
        return name.ends_with(".json") ? Json::Read(*bytes, defaults) : Nrbf::Read(*bytes, defaults);
    }
    catch (const FormatError& failure)
    {
        Log::Warning("{} is damaged: {}", name, failure.what());
        return std::nullopt;
    }
}

std::optional<CGameData> ReadSlot(int slot, const CGameData& defaults)
{
    if (std::optional<CGameData> binary = ReadFile(BinaryFile(slot), defaults))
        return binary;
    return ReadFile(JsonFile(slot), defaults);
}

// The list is cleared in the copy alone. A file without it then loads with an empty list, which
// RepairCardLists takes as the sign to replace the prices and market values of all sets.
CGameData DefaultsForLoading()
{
    CGameData defaults = CPlayerData::Data();
    defaults.m_CardPriceSetList.clear(); // whether a record has this list decides about all its card prices
    return defaults;
}

// Compares exit time first, then cycle, then index. With equal times, cycle 1 index 0 beats cycle
// 0 index 999,999,999, so a wrapped counter still sorts as newer.
bool IsNewer(const CGameData& a, const CGameData& b)
{
    return std::tie(a.m_LastLocalExitTime, a.m_SaveCycle, a.m_SaveIndex) >
           std::tie(b.m_LastLocalExitTime, b.m_SaveCycle, b.m_SaveIndex);
}

void CopyIfPresent(std::string_view from, std::string_view to)
{
    if (const std::optional<std::string> bytes = DataFiles::Read(from))
        DataFiles::Write(to, *bytes);
}

bool IsSound(const CSettingData& settings)
{
    const auto isKeyRow = [](const KeybindBaseKey& row) {
        // The binary search needs AllKeys() in ascending order.
        return IsDeclared(row.baseKey) && std::ranges::binary_search(AllKeys(), row.bindKey);
    };
    const auto isPadRow = [](const KeybindBaseGamepadControl& row) {
        return IsDeclared(row.baseKey) && IsDeclared(row.ctrlBtn);
    };
    return std::ranges::all_of(settings.m_KeybindBaseKeyList, isKeyRow) &&
           std::ranges::all_of(settings.m_KeybindBaseJoystickCtrlList, isPadRow);
}

} // namespace

void CSaveLoad::Save(const CGameData& gameData, int slot)
{
    // The copy has its own try block so that its failure cannot keep the binary file, which loads
    // prefer, from being written.
    try
    {
        DataFiles::Write(JsonFile(slot), Json::Write(gameData));
    }
    catch (const StorageError& failure)
    {
        Log::Error("Error saving JSON");
        Log::Warning("{}", failure.what());
    }
    DataFiles::Write(BinaryFile(slot), Nrbf::Write(gameData));
}

void CSaveLoad::SaveBackup(const CGameData& gameData)
{
    DataFiles::Write(BackupFile(gameData.m_SaveIndex), Nrbf::Write(gameData));
}

std::optional<CGameData> CSaveLoad::Load(int slot)
{
    return ReadSlot(slot, DefaultsForLoading());
}

std::optional<CGameData> CSaveLoad::LoadBackup(int slot)
{
    // The backups are shared, so without this check an empty slot would be offered another slot's
    // game.
    if (!HasSaveFile(slot))
        return std::nullopt;

    const CGameData defaults = DefaultsForLoading();
    std::optional<CGameData> newest;
    for (int i = 0; i < kBackupCount; ++i)
    {
        std::optional<CGameData> backup = ReadFile(BackupFile(i), defaults);
        if (backup && (!newest || IsNewer(*backup, *newest)))
            newest = std::move(backup);
    }
    return newest;
}

bool CSaveLoad::HasSaveFile(int slot)
{
    return DataFiles::Exists(BinaryFile(slot)) || DataFiles::Exists(JsonFile(slot));
}

LoadSavedSlotData CSaveLoad::GetLoadSavedSlotData(int slot)
{
    // The defaults are a fresh record, not the live game, so the slot screen never shows the
    // running game's values for members the file lacks.
    const std::optional<CGameData> game = ReadSlot(slot, {});
    if (!game)
        return {};
    return {true, game->m_PlayerName, game->m_ShopLevel, game->m_CurrentDay, game->m_CoinAmount};
}

void CSaveLoad::AutoSaveMoveToEmptySaveSlot()
{
    for (int slot = kAutoSlot + 1; slot < kSlotCount; ++slot)
    {
        // Slots 1 to 3 are tried in order. If all are taken, nothing is copied.
        if (HasSaveFile(slot))
            continue;
        // Only the binary file is kept: a game that lives in its JSON copy alone is not.
        CopyIfPresent(BinaryFile(kAutoSlot), BinaryFile(slot));
        return;
    }
}

void CSaveLoad::Delete()
{
    DataFiles::Remove(BinaryFile(kAutoSlot));
    DataFiles::Remove(JsonFile(kAutoSlot));
}

void CSaveLoad::SaveSetting(const CSettingData& settingData)
{
    DataFiles::Write(kKeybindFile, Nrbf::Write(settingData));
}

std::optional<CSettingData> CSaveLoad::LoadSetting()
{
    const std::optional<CSettingData> settings = ReadFile(kKeybindFile, CSettingData());
    // One bad row rejects the whole file, while empty lists pass.
    return settings && IsSound(*settings) ? settings : std::nullopt;
}

} // namespace foil
