/*
 * Saves go through the game's own save path, or hand-written JSON is planted under the same file
 * names, and the tests check what a load makes of it. Loading has two stages: the slot's file is
 * read into a game of its own, which may fail and give nothing, and that game is then propagated
 * into the live player data, where it is repaired or refused. The fixture keeps a reference to
 * that live data, so it is both what a save writes and where a load shows its result. Several
 * tests give each file a different day, so the day that comes back tells which file was used.
 */
#include "engine/core/Random.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/Json.h"
#include "engine/storage/Nrbf.h"
#include "framework/save/CSaveLoad.h"
#include "framework/save/CardLists.h"
#include "framework/state/CPlayerData.h"
#include "framework/state/GameInstance.h"
#include "support/EngineTest.h"
#include "support/NrbfWalker.h"

namespace foil
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

// Both belong to slot 0. A test spoils or removes one of them to choose which form the next load
// can use.
constexpr const char* kBinary = "savedGames_Release0.gd";
constexpr const char* kJson = "savedGames_Release0.json";

class SaveFilesTest : public EngineTest
{
protected:
    // A later day also gets a later exit time, so saves made in turn stay in order by either
    // value.
    void SaveOnDay(int day, int slot = 0)
    {
        m_Game.m_CurrentDay = day;
        m_Game.m_LastLocalExitTime = {day};
        CGameData::SaveGameData(slot);
    }

    // A game that could not be loaded counts as day -1, so success and failure fit the same kind
    // of check.
    static int DayOf(const std::optional<CGameData>& game) { return game ? game->m_CurrentDay : -1; }

    // Only the JSON copy is written, and a readable binary file would be preferred to it, so slot
    // 0 must have none when this is called. The text must also be readable: value() throws on a
    // load that gives nothing.
    static void LoadJson(std::string_view text)
    {
        DataFiles::Write(kJson, text);
        CGameData::PropagateLoadData(CSaveLoad::Load(0).value());
    }

    // Bound once to the live data, so the tests see the result of PropagateLoadData here without
    // fetching it again.
    CGameData& m_Game = CPlayerData::Data();
};

// Gives every member a value of its own, and every list and optional something to hold.
void Scramble(const StoredType& type, void* value, RandomSource& random)
{
    using Kind = StoredType::Kind;
    if (type.kind == Kind::Bool)
        *static_cast<bool*>(value) = random.Int(0, 2);
    // The number is drawn for every type, even those that don't use it, because it stands in the
    // if's initialiser. It is copied as raw bytes since the enum's own type isn't known here,
    // which relies on stored enums being as wide as an int.
    if (const int number = random.Int(-1000, 1000); type.kind == Kind::Int || type.kind == Kind::Enum)
        std::memcpy(value, &number, sizeof number);
    if (type.kind == Kind::Float)
        *static_cast<float*>(value) = random.Float(-80, 200);
    // The first character takes three bytes in UTF-8, so a length counted in characters would
    // differ from one counted in bytes.
    if (type.kind == Kind::Text)
        *static_cast<std::string*>(value) = fmt::format("店 {}", random.Int(0, 1000));
    for (const StoredType::Member& member : type.members)
        Scramble(*member.type, member.In(value), random);
    // One element is added and then filled through the pointer that append returns. Elements the
    // list already had keep their values.
    if (type.append)
        Scramble(*type.element, type.append(value), random);
}

TEST_F(SaveFilesTest, AFullGameSurvivesBothFormsBitForBit)
{
    RandomSource random;
    CGameData game = CGameData::NewGame();
    Scramble(StoredTypeOf<CGameData>(), &game, random);
    // Scramble adds a single element to a list, so the price histories are topped up here to
    // kHistoryDays values each.
    for (const CardLists& set : kCardLists)
        for (MarketPrice& market : game.*set.market)
            while (Count(market.pastPricePercentChangeList) < CGameData::kHistoryDays)
                market.pastPricePercentChangeList.push_back(random.Float(-80, 200));

    CSaveLoad::Save(game, 0);
    const std::string bytes = DataFiles::Read(kBinary).value();
    // Comparing the rewritten bytes covers every stored member at once, without a comparison
    // written for each.
    EXPECT_TRUE(Nrbf::Write(Nrbf::Read<CGameData>(bytes)) == bytes);
    // The JSON copy is written back in binary form and held against the same bytes, so a float
    // that lost its last digits in the text would show up here.
    EXPECT_TRUE(Nrbf::Write(Json::Read<CGameData>(DataFiles::Read(kJson).value())) == bytes);
    EXPECT_TRUE(WalkNrbf(bytes).starts_with("CGameData{m_SaveIndex="));
    // Pins the number of stored members: adding or removing one means changing this figure too.
    EXPECT_EQ(StoredTypeOf<CGameData>().members.size(), 101u);
}

TEST_F(SaveFilesTest, TheCounterPicksTheBackupFileAndWraps)
{
    // Saving raises the counter before it picks the file: 17 becomes 18, and as there are nine
    // backup files, 18 % 9 gives file 0.
    m_Game.m_SaveIndex = 17;
    SaveOnDay(1);
    EXPECT_EQ(Nrbf::Read<CGameData>(DataFiles::Read("savedGames_ReleaseBackupFile0.gd").value()).m_SaveIndex, 18);
    EXPECT_THAT(Log::TakeLines(), testing::Contains(testing::EndsWith("Null Data Present SetLoadData5")));

    // One more save would make the counter 1,000,000,000; it goes back to 0 instead and the cycle
    // counter rises to 1. Both must stand within the first 50 characters of the JSON.
    m_Game.m_SaveIndex = 999'999'999;
    SaveOnDay(2);
    EXPECT_THAT(DataFiles::Read(kJson).value().substr(0, 50), HasSubstr(R"("m_SaveIndex":0,"m_SaveCycle":1,)"));
}

TEST_F(SaveFilesTest, LoadingFallsBackToTheJsonCopyAndThenToTheNewestReadableBackup)
{
    m_Game.m_SaveIndex = 6; // the backups go to the files 7, 8, 0 and 1
    for (int day = 1; day <= 4; ++day)
        SaveOnDay(day);
    // The JSON copy now says day 9 while the binary file holds day 4, so the result names the file
    // that was read.
    DataFiles::Write(kJson, R"({"m_CurrentDay":9})");
    EXPECT_EQ(DayOf(CSaveLoad::Load(0)), 4);
    DataFiles::Write(kBinary, "");
    EXPECT_EQ(DayOf(CSaveLoad::Load(0)), 9);
    DataFiles::Write(kJson, "{");
    EXPECT_EQ(DayOf(CSaveLoad::Load(0)), -1);
    EXPECT_FALSE(CSaveLoad::GetLoadSavedSlotData(0).hasSaveData);

    // File 1 holds day 4, the newest. With it spoilt, the search has to go on to file 0, which
    // holds day 3.
    DataFiles::Write("savedGames_ReleaseBackupFile1.gd", "spoilt");
    EXPECT_EQ(DayOf(CSaveLoad::LoadBackup(0)), 3);
    EXPECT_EQ(DayOf(CSaveLoad::LoadBackup(2)), -1) << "an empty slot must not load another slot's game";
}

TEST_F(SaveFilesTest, TheAutomaticGameIsKeptInAFreeSlotByItsBinaryFile)
{
    DataFiles::Write("savedGames_Release1.json", R"({"m_CurrentDay":1})"); // a slot with its JSON copy alone is taken
    // Slot 1 is taken, so the automatic game goes to slot 2.
    SaveOnDay(2);
    CSaveLoad::AutoSaveMoveToEmptySaveSlot();
    EXPECT_EQ(CSaveLoad::GetLoadSavedSlotData(2).daysPassed, 2);

    SaveOnDay(3);
    DataFiles::Remove(kBinary);
    CSaveLoad::AutoSaveMoveToEmptySaveSlot();
    EXPECT_FALSE(CSaveLoad::GetLoadSavedSlotData(3).hasSaveData) << "a game in its JSON copy alone is not kept";

    SaveOnDay(4);
    CSaveLoad::AutoSaveMoveToEmptySaveSlot();
    SaveOnDay(5);
    CSaveLoad::AutoSaveMoveToEmptySaveSlot(); // every slot is taken now
    // Day 1 was planted by hand, and days 2 and 4 were moved in. Day 3 had no binary file and day
    // 5 found no free slot, so neither appears.
    const int days[] = {1, 2, 4};
    for (int slot = 1; slot < CSaveLoad::kSlotCount; ++slot)
        EXPECT_EQ(CSaveLoad::GetLoadSavedSlotData(slot).daysPassed, days[slot - 1]);
}

TEST_F(SaveFilesTest, ShortAndMissingListsAreMadeSafeToIndex)
{
    // The doubled braces are for fmt. The price history gets 31 values, a 1 followed by thirty 2s,
    // and the reports get 31 days, of which only the first had a customer; both are one longer
    // than is kept.
    LoadJson(fmt::format(R"({{"m_ShopExpPoint":9000,"m_CardCollectedList":[5],"m_SetItemPriceList":[],
        "m_AverageItemCostList":[2],"m_IsWorkerHired":null,"m_IsItemLicenseUnlocked":[true],"m_CardPriceSetList":[1],
        "m_CollectionSortingMethodIndexList":[0],"m_ItemPricePercentPastChangeList":[null],
        "m_GenCardMarketPriceListMecha":[{{"pastPricePercentChangeList":[1,{}]}}],
        "m_GameReportDataCollectPastList":[{{"customerVisited":1}},{}]}})",
                         fmt::join(std::vector(30, 2), ","), fmt::join(std::vector<std::string>(30, "{}"), ",")));
    EXPECT_EQ(m_Game.m_CoinAmount, 1000);
    EXPECT_EQ(m_Game.m_ShopLevel, 0);
    EXPECT_EQ(m_Game.m_CardCollectedList.size(), 2000u);
    EXPECT_EQ(m_Game.m_CardCollectedList[0], 5);
    EXPECT_EQ(m_Game.m_CardCollectedListMecha.size(), 2100u);
    // The one stored value stays and the five missing places are filled with 2.
    EXPECT_THAT(m_Game.m_CollectionSortingMethodIndexList, ElementsAre(0, 2, 2, 2, 2, 2));
    // A history longer than a month keeps its last 30 days, and each day then drops one value as it adds one.
    const std::vector<float>& history = m_Game.m_GenCardMarketPriceListMecha[0].pastPricePercentChangeList;
    EXPECT_EQ(history, std::vector<float>(30, 2));
    CPlayerData::UpdatePastCardPricePercentChange();
    // The update drops a 2 from the front and adds a 0 at the back, so the length stays at 30.
    EXPECT_EQ(std::tuple(Count(history), history.front(), history.back()), std::tuple(30, 2, 0));
    EXPECT_EQ(m_Game.m_GameReportDataCollectPastList.size(), 30u); // the oldest day is dropped
    EXPECT_EQ(m_Game.m_GameReportDataCollectPastList[0].customerVisited, 0);

    // Each of these would throw on a list that is too short.
    CPlayerData::GetItemPrice(EItemType::Playmat14, true);
    CPlayerData::GetIsItemLicenseUnlocked(100);
    CPlayerData::GetIsWorkerHired(99);
    CPlayerData::UpdateItemPricePercentChange();
    CPlayerData::GetCardPriceUsingIndex(1999, ECardExpansionType::Brinzolt, false);
    CPlayerData::GetCardAlbumTotalValue(ECardExpansionType::Mecha, false);
}

// What the game does with the lists of a save in a day, at the highest index each may be asked for.
void UseEveryList()
{
    for (int kind = 0; kind < CGameData::kKindListLength; ++kind)
    {
        CPlayerData::GetItemPrice(static_cast<EItemType>(kind), true);
        CPlayerData::AddCurrentTotalItemCount(static_cast<EItemType>(kind), 1);
        CPlayerData::GetIsWorkerHired(kind);
    }
    CPlayerData::GetIsItemLicenseUnlocked(CGameData::kLicenceListLength - 1);
    CPlayerData::UpdateItemPricePercentChange();
    CPlayerData::UpdatePastCardPricePercentChange();
    constexpr int kLastCard = CPlayerData::GetCardCollectionDataCount() - 1;
    for (const CardLists& set : kCardLists)
    {
        CPlayerData::GetCardPriceUsingIndex(kLastCard, set.expansion, set.isDimension);
        CPlayerData::AddCardPricePercentChange(kLastCard, set.expansion, set.isDimension, 1);
        CPlayerData::IsCardUnlocked(set.expansion, kLastCard, set.isDimension);
        CPlayerData::GetCardAlbumTotalValue(set.expansion, set.isDimension);
    }
}

TEST_F(SaveFilesTest, NoMemberThatIsMissingEmptyOrOutOfRangeBreaksTheGame)
{
    // Each round spoils one member and starts from default data, so nothing left by the round
    // before can hide or cause a failure.
    for (const StoredType::Member& member : StoredTypeOf<CGameData>().members)
        for (const char* value : {"null", "[]", "[null]", "[{}]", "[-1]", "-1", "2147483647"})
        {
            // A value of the wrong kind spoils the whole file, which is then not read at all.
            CPlayerData::CreateDefaultData();
            DataFiles::Write(kJson, fmt::format(R"({{"{}":{}}})", member.name, value));
            std::optional<CGameData> game = CSaveLoad::Load(0);
            if (!game)
                continue;
            CGameData::PropagateLoadData(std::move(*game));
            // Two outcomes are accepted: the load is refused with its error logged, or the
            // repaired game stands up to the highest indices.
            if (GameInstance::Flags().m_HasLoadingError)
                ExpectError("Loading game data error");
            else
                EXPECT_NO_THROW(UseEveryList()) << member.name << ": " << value;
        }
}

TEST_F(SaveFilesTest, CardPricesAreTakenOnlyIfTheFirstListIsThere)
{
    // The other sets' prices depend on m_CardPriceSetList being present: without it the 7 is
    // ignored and the price stays 0, while even a list holding a single 0 lets it through.
    LoadJson(R"({"m_CardPriceSetListMecha":[7]})");
    EXPECT_EQ(m_Game.m_CardPriceSetListMecha[0], 0);
    LoadJson(R"({"m_CardPriceSetListMecha":[7],"m_CardPriceSetList":[0]})");
    EXPECT_EQ(m_Game.m_CardPriceSetListMecha[0], 7);
}

TEST_F(SaveFilesTest, StrayNumbersAreRepairedWhereNothingIsLost)
{
    LoadJson(R"({"m_GameEventFormat":12,"m_PendingGameEventFormat":3,"m_WorkbenchCardExpansionType":-1,
        "m_WorkbenchMinimumCardLimit":-2,"m_UnlockRoomCount":21,"m_HoldItemTypeList":[84,23,-1],
        "m_HoldCardDataList":[{"monsterType":122},{"monsterType":1},{"monsterType":1,"borderType":6}],
        "m_CardShelfSaveDataList":[{"objectType":10,"cardDataList":[{"monsterType":1,"expansionType":9}]}]})");
    EXPECT_EQ(m_Game.m_GameEventFormat, EGameEventFormat::Standard);
    EXPECT_EQ(m_Game.m_PendingGameEventFormat, EGameEventFormat::EarthCup);
    EXPECT_EQ(m_Game.m_WorkbenchCardExpansionType, ECardExpansionType::Brinzolt);
    EXPECT_EQ(m_Game.m_WorkbenchMinimumCardLimit, 4);
    EXPECT_EQ(m_Game.m_UnlockRoomCount, 20);
    // Held items and cards that are out of range are dropped from their lists, so three entries
    // shrink to one.
    EXPECT_THAT(m_Game.m_HoldItemTypeList, ElementsAre(EItemType::Deodorant));
    EXPECT_THAT(m_Game.m_HoldCardDataList, ElementsAre(CardData{.monsterType = EMonsterType::PiggyA}));
    // A bad card on a shelf is emptied rather than removed, so the list keeps its length.
    EXPECT_THAT(m_Game.m_CardShelfSaveDataList.at(0).cardDataList, ElementsAre(std::nullopt));
    EXPECT_FALSE(GameInstance::Flags().m_HasLoadingError);
}

TEST_F(SaveFilesTest, UnknownFurnitureOrStockFailsTheLoad)
{
    // The text itself is readable, so Load succeeds and the refusal comes while propagating. Item
    // type 84 is merely dropped from the held items in the test above, but on a shelf it fails the
    // whole load.
    for (const char* text : {R"({"m_WorkbenchSaveDataList":[{"objectType":34}]})",
                             R"({"m_ShelfSaveDataList":[{"objectType":6,"itemTypeAmountList":[{"itemType":84}]}]})",
                             R"({"m_PackageBoxItemSaveDataList":[{"itemTypeAmount":{"itemType":-2}}]})"})
    {
        LoadJson(text);
        ExpectError("Error: Loading game data error");
        EXPECT_TRUE(GameInstance::Flags().m_HasLoadingError);
    }
}

TEST_F(SaveFilesTest, KeyBindingsOutlastTheRunUnlessTheyNameNoKey)
{
    EXPECT_FALSE(CSaveLoad::LoadSetting());
    CSaveLoad::SaveSetting({{{EGameBaseKey::W, Key::Z}}, {{EGameBaseKey::F, EGamepadControlBtn::L1}}});
    Restart();
    EXPECT_EQ(CSaveLoad::LoadSetting().value().m_KeybindBaseKeyList.at(0).bindKey, Key::Z);
    // One binding to a key that doesn't exist makes the whole setting unreadable, not just that
    // entry.
    CSaveLoad::SaveSetting({{{EGameBaseKey::W, static_cast<Key>(9000)}}});
    EXPECT_FALSE(CSaveLoad::LoadSetting());
}

} // namespace
} // namespace foil
