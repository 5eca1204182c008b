/*
 * Reads the five authored tables from their JSON files, checks them, and hands out one set for the
 * run. Get makes that set on first use; the constructor loads file after file and then calls
 * Check, which throws an AssetError at the first broken rule. The rules are written as chains of
 * ListCheck calls. The look-ups in InventoryBase rely on them: a list indexed by an enum needs the
 * right length, or a valid value would have no row.
 */
#include "framework/tables/DataTables.h"

#include "engine/core/Folders.h"
#include "engine/core/PerRun.h"
#include "engine/storage/Json.h"
#include "framework/state/CPlayerData.h"
#include "framework/state/EMoneyCurrencyType.h"

namespace foil
{

namespace
{

constexpr std::string_view kItemFile = "tables/items.json";
constexpr std::string_view kCardFile = "tables/cards.json";
constexpr std::string_view kFurnitureFile = "tables/furniture.json";
constexpr std::string_view kTextFile = "tables/texts.json";
constexpr std::string_view kWorkerFile = "tables/workers.json";

// Lengths of the lists that are indexed by an enum. The + 1 turns the last index into a count, so
// an element or currency added after the one named here must move the constant too.
constexpr int kExpansionCount = ToInt(ECardExpansionType::MAX);
constexpr int kElementCount = ToInt(EElementIndex::SnacksImport) + 1;
constexpr int kCurrencyCount = ToInt(EMoneyCurrencyType::CNY) + 1;

template <class Table>
Table Load(std::string_view file)
{
    return Json::ReadTable<Table>(ReadAsset(file), file);
}

// One list of a table, and the ways it can be wrong.
template <class Row>
struct ListCheck
{
    std::string_view file;
    std::string_view name;
    const std::vector<Row>& rows;

    // Returns the check itself so that rules can be chained. The chain works on a temporary that
    // only refers to the rows, so it must end within the statement that began it.
    const ListCheck& HasRows(int count) const
    {
        if (Count(rows) != count)
            throw AssetError(fmt::format("{}: {}: needs {} rows, has {}", file, name, count, rows.size()));
        return *this;
    }

    // Saves keep a value for each row, in lists of a fixed length.
    const ListCheck& HasAtMost(int count) const
    {
        if (Count(rows) > count)
            throw AssetError(fmt::format("{}: {}: a save has room for only {} rows", file, name, count));
        return *this;
    }

    // Calls isSound with a row and its position, and throws at the first row that fails; an empty
    // list passes. Field and rule only build the message, as in "tables/items.json:
    // m_RestockDataList[4].itemType: must be a kind of goods".
    template <class IsSound>
    const ListCheck& Each(std::string_view field, std::string_view rule, IsSound isSound) const
    {
        for (int i = 0; i < Count(rows); ++i)
            if (!isSound(rows[i], i))
                throw AssetError(fmt::format("{}: {}[{}]{}: {}", file, name, i, field, rule));
        return *this;
    }
};

// Lets the checks below be written without naming Row, which is taken from the list passed in.
template <class Row>
ListCheck(std::string_view, std::string_view, const std::vector<Row>&) -> ListCheck<Row>;

void CheckItems(const StockItemDataAsset& items)
{
    ListCheck{kItemFile, "m_ItemDataList", items.m_ItemDataList}.HasRows(ToInt(EItemType::Max));
    ListCheck{kItemFile, "m_ItemMeshDataList", items.m_ItemMeshDataList}.HasRows(ToInt(EItemType::Max));
    ListCheck{kItemFile, "m_RestockDataList", items.m_RestockDataList}
        .HasAtMost(CGameData::kLicenceListLength)
        .Each(".itemType", "must be a kind of goods", [](auto& row, int) { return IsItemKind(row.itemType); });
    // Both rules are needed: a list cut short could still be in order, and one of the right length
    // could have rows swapped. Row 2 must hold the format whose value is 2, as GetGameEventData
    // finds it by position alone.
    ListCheck{kItemFile, "m_GameEventDataList", items.m_GameEventDataList}
        .HasRows(ToInt(EGameEventFormat::MAX))
        .Each(".format", "is out of order", [](auto& row, int i) { return ToInt(row.format) == i; });
}

// Checks one expansion's creatures against the family list that holds their data. The length is
// tested first, then that each creature has its row, then that none is repeated.
void CheckShownList(std::string_view name, const std::vector<EMonsterType>& shown,
                    const std::vector<MonsterData>& family)
{
    // Each creature shown takes a block of slots in the saved collection, so the limit is the
    // number of whole blocks. With 100 slots and 12 to a creature, the division would allow 8
    // rows.
    const int slotsEach = CPlayerData::GetCardAmountPerMonsterType(ECardExpansionType::Brinzolt, true);
    // With no row, GetMonsterData would return null for a creature that is shown; with two, it
    // would only ever find the first.
    const auto hasRow = [&](EMonsterType creature, int) {
        return std::ranges::count(family, creature, &MonsterData::MonsterType) == 1;
    };
    // The search gives the first place where the creature stands. If it is at 3 and again at 7,
    // the test at 7 finds 3 and fails.
    const auto isFirst = [&](EMonsterType creature, int i) {
        return std::ranges::find(shown, creature) == shown.begin() + i;
    };
    ListCheck{kCardFile, name, shown}
        .HasAtMost(CPlayerData::GetCardCollectionDataCount() / slotsEach)
        .Each("", "needs exactly one row among the creatures of its family", hasRow)
        .Each("", "is listed twice", isFirst);
}

void CheckCards(const MonsterDataAsset& cards)
{
    CheckShownList("m_ShownMonsterList", cards.m_ShownMonsterList, cards.m_DataList);
    // Ghosts have no data list of their own: their rows are sought in the same one as the plain
    // creatures'.
    CheckShownList("m_ShownGhostMonsterList", cards.m_ShownGhostMonsterList, cards.m_DataList);
    CheckShownList("m_ShownMechaList", cards.m_ShownMechaList, cards.m_MechaDataList);
    CheckShownList("m_ShownFantasyRPGList", cards.m_ShownFantasyRPGList, cards.m_FantasyRPGDataList);
    CheckShownList("m_ShownWorkCatsList", cards.m_ShownWorkCatsList, cards.m_WorkCatsDataList);

    ListCheck{kCardFile, "m_CardBGList", cards.m_CardBGList}.HasRows(kElementCount);
    ListCheck{kCardFile, "m_CardFrontImageList", cards.m_CardFrontImageList}.HasRows(kElementCount);
    ListCheck{kCardFile, "m_CardBackImageList", cards.m_CardBackImageList}.HasRows(kExpansionCount);
    ListCheck{kCardFile, "m_CardFoilMaskImageList", cards.m_CardFoilMaskImageList}.HasRows(kExpansionCount);
    ListCheck{kCardFile, "m_CardUISettingList", cards.m_CardUISettingList}
        .HasRows(kExpansionCount)
        .Each(".expansionType", "is out of order", [](auto& row, int i) { return ToInt(row.expansionType) == i; });
}

} // namespace

const DataTables& DataTables::Get()
{
    return PerRun<DataTables>();
}

// Check comes last because it reads the loaded lists. When it throws, the construction fails, so
// Get never returns tables that broke a rule.
DataTables::DataTables()
{
    m_StockItemData_SO = Load<StockItemDataAsset>(kItemFile);
    m_MonsterData_SO = Load<MonsterDataAsset>(kCardFile);
    m_ObjectData_SO = Load<ShelfDataAsset>(kFurnitureFile);
    m_TextSO = Load<TextDataAsset>(kTextFile);
    m_WorkerData_SO = Load<WorkerDataAsset>(kWorkerFile);
    Check();
}

void DataTables::Check() const
{
    CheckItems(m_StockItemData_SO);
    CheckCards(m_MonsterData_SO);
    ListCheck{kFurnitureFile, "m_FurniturePurchaseDataList", m_ObjectData_SO.m_FurniturePurchaseDataList}.Each(
        ".objectType", "is missing", [](auto& row, int) { return row.objectType != EObjectType::None; });
    ListCheck{kTextFile, "m_CardExpansionNameList", m_TextSO.m_CardExpansionNameList}.HasRows(kExpansionCount);
    ListCheck{kTextFile, "m_CurrencyMaterialList", m_TextSO.m_CurrencyMaterialList}.HasRows(kCurrencyCount);
    ListCheck{kWorkerFile, "m_WorkerDataList", m_WorkerData_SO.m_WorkerDataList}.HasAtMost(
        CGameData::kKindListLength - 1); // the one-day worker takes the flag after the last row
}

} // namespace foil
