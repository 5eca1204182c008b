/*
 * Checks the lookups over the game's data tables and the check that the tables themselves have to
 * pass. Tests that need special rows overwrite the tables of the current run through
 * PerRun<DataTables>(), and the lookups then read those rows; the last test spoils copies instead.
 */
#include "engine/core/Folders.h"
#include "framework/tables/InventoryBase.h"
#include "support/EngineTest.h"

namespace foil
{
namespace
{

using TablesTest = EngineTest;
using testing::ElementsAre;

TEST_F(TablesTest, EveryCreatureIsFoundInItsFamilyAndNothingElseIs)
{
    int found = 0;
    // The range also takes in numbers that name no creature, for which the lookup has to return
    // null. A row of another creature fails as well, since its type would differ.
    for (int number = 0; number < 3100; ++number)
    {
        const auto type = static_cast<EMonsterType>(number);
        const MonsterData* row = InventoryBase::GetMonsterData(type);
        ASSERT_EQ(row && row->MonsterType == type, IsCreature(type)) << number;
        found += row != nullptr;
    }
    EXPECT_EQ(found, 324);
    EXPECT_NE(InventoryBase::GetSpecialCardImage(EMonsterType::EarlyPlayer), "");
    EXPECT_EQ(InventoryBase::GetSpecialCardImage(EMonsterType::PiggyA), "");
}

TEST_F(TablesTest, CreatureTextsFillPlaceholdersAndDropRolesThatDoNotFit)
{
    // XXX, YYY and ZZZ stand for the first, second and third amount, and a placeholder that occurs
    // twice is filled twice.
    MonsterData creature{.Description = "XXX of YYY, XXX and ZZZ", .EffectAmount = {10, 0.1f, 2.5f}};
    EXPECT_EQ(creature.GetDescription(), "10 of 0.1, 10 and 2.5");
    EXPECT_EQ(MonsterData().GetDescription(), "No effect");

    creature.Roles = {EMonsterRole::PhysicalAttacker, EMonsterRole::Defender};
    EXPECT_EQ(creature.GetRoleName(), "Physical Attacker, Defender");
    // With Defender the text is 27 characters long; with Disruptor it would be 28, and the second
    // role is left out whole.
    creature.Roles = {EMonsterRole::PhysicalAttacker, EMonsterRole::Disruptor};
    EXPECT_EQ(creature.GetRoleName(), "Physical Attacker");
}

TEST_F(TablesTest, TheCatalogueIsSearchedInOrder)
{
    using enum EItemType;
    PerRun<DataTables>().m_StockItemData_SO.m_RestockDataList = {
        {.licenseShopLevelRequired = 4, .itemType = DeckBox1},
        {.licenseShopLevelRequired = 3, .itemType = Deodorant},
        {.licenseShopLevelRequired = 1, .itemType = GhostPack, .isHideItemUntilUnlocked = true},
        {.licenseShopLevelRequired = 1, .itemType = Deodorant},
    };
    // Rows 1 and 3 qualify, and the repeat is kept. Row 0 needs level 4, and row 2 is hidden until
    // unlocked although its level is reached.
    EXPECT_THAT(InventoryBase::GetUnlockableItemTypeAtShopLevel(3), ElementsAre(Deodorant, Deodorant));
    EXPECT_EQ(InventoryBase::GetRestockDataIndex(Deodorant), 1);
    EXPECT_EQ(InventoryBase::GetRestockDataIndex(Playmat1), -1);
    EXPECT_EQ(InventoryBase::GetRestockDataUsingItemType(Deodorant).size(), 2u);
    EXPECT_EQ(InventoryBase::GetItemData(None).GetItemVolume(), 0);
}

TEST_F(TablesTest, PacksAndBoxesLeadToTheirExpansion)
{
    // A box leads to the same pack type as its packs do, and from there to the expansion.
    // SnacksPack has no pack type, so both answers are None.
    const std::pair<EItemType, const char*> cases[] = {
        {EItemType::None, "None None"},
        {EItemType::LegendaryCardBox, "LegendaryCardPack Brinzolt"},
        {EItemType::DestinyBasicCardPack, "DestinyBasicCardPack Destiny"},
        {EItemType::DestinyLegendaryCardBox, "DestinyLegendaryCardPack Destiny"},
        {EItemType::GhostPack, "GhostPack Ghost"},
        {EItemType::WorkCatsPack, "WorkCatsPack WorkCats"},
        {EItemType::SnacksPack, "None None"},
    };
    for (const auto& [item, expected] : cases)
    {
        const ECollectionPackType pack = InventoryBase::ItemTypeToCollectionPackType(item);
        EXPECT_EQ(fmt::format("{} {}", pack, InventoryBase::GetCardExpansionType(pack)), expected);
    }
}

TEST_F(TablesTest, AMarketMoveWithoutATextHasNoEffect)
{
    PerRun<DataTables>().m_TextSO.m_PriceChangeTypeTextList = {{"Foils XXX.", EPriceChangeType::Foil}};
    EXPECT_EQ(InventoryBase::GetPriceChangeTypeText(EPriceChangeType::Foil, false), "Foils decrease.");
    // The list has no row for this type, so a fixed sentence is the answer.
    EXPECT_EQ(InventoryBase::GetPriceChangeTypeText(EPriceChangeType::NonFoil, true), "No effect on card pack price.");
}

TEST_F(TablesTest, ABrokenTableIsReportedByFileRowAndField)
{
    // Twelve default rows share one format, so the second already breaks the order. The last two
    // cases miss a size by one row: 83 of 84, and 102 where 101 fit.
    const std::pair<void (*)(DataTables&), const char*> cases[] = {
        {[](DataTables& t) { t.m_MonsterData_SO.m_ShownMechaList[2] = EMonsterType::PiggyA; },
         "tables/cards.json: m_ShownMechaList[2]: needs exactly one row"},
        {[](DataTables& t) { t.m_MonsterData_SO.m_ShownMonsterList[5] = EMonsterType::PiggyA; },
         "m_ShownMonsterList[5]: is listed twice"},
        {[](DataTables& t) { t.m_StockItemData_SO.m_GameEventDataList.assign(12, {}); },
         "tables/items.json: m_GameEventDataList[1].format: is out of order"},
        {[](DataTables& t) { t.m_StockItemData_SO.m_ItemDataList.resize(83); }, "needs 84 rows, has 83"},
        {[](DataTables& t) { t.m_StockItemData_SO.m_RestockDataList.resize(102); }, "room for only 101"},
    };
    for (const auto& [spoil, message] : cases)
    {
        // Each case spoils a fresh copy, so one fault cannot hide behind another and the shared
        // tables stay whole.
        DataTables tables = DataTables::Get();
        spoil(tables);
        EXPECT_THAT([&] { tables.Check(); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr(message)));
    }
}

} // namespace
} // namespace foil
