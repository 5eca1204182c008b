/*
 * Holds the shipped data tables, models, pictures and sound clips to fixed rules, so that a bad
 * row or an absent asset fails a test. The tests read the tables through const references kept in
 * one fixture and walk the item kinds with ForEachKind, which names the kind in a failure. Two
 * tests go the other way: they search the game's sources for quoted asset names and look these up
 * among the assets. The sound tests open the clips of one folder and measure their samples or the
 * heap they take.
 */
#include "economy/restock/RestockManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Folders.h"
#include "engine/render/Models.h"
#include "framework/tables/InventoryBase.h"
#include "shopfloor/input/EGamepadControlBtn.h"
#include "shopfloor/items/SlotUnit.h"
#include "support/EngineTest.h"

#include <fstream>
#include <malloc.h>
#include <map>
#include <regex>
#include <set>

namespace foil
{
namespace
{

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::Ge;
using testing::IsSubsetOf;
using testing::Le;
using enum EItemType;

class ShippedContentTest : public EngineTest
{
protected:
    static int BoxCapacity(EItemType kind, bool isBig) { return RestockManager::GetMaxItemCountInBox(kind, isBig); }

    static void ExpectPictures(const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
            EXPECT_TRUE(Texture::Exists(name)) << "no picture called '" << name << "'";
    }

    // The first group of every match of `literal` in the game's sources, on lines holding one of `hints`.
    static std::set<std::string> QuotedInSources(const std::regex& literal, const std::vector<std::string>& hints)
    {
        std::set<std::string> found;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(FOILHOUSE_SOURCES))
        {
            std::ifstream file(entry.path());
            // A literal counts only when a hint stands on the same line. The plain substring
            // search comes first, so the regex runs only on lines that pass it. For a folder the
            // loop ends before anything is read.
            for (std::string line; entry.is_regular_file() && std::getline(file, line);)
                if (std::ranges::any_of(hints, [&](const std::string& hint) { return line.find(hint) != line.npos; }))
                    for (std::sregex_iterator match(line.begin(), line.end(), literal), end; match != end; ++match)
                        found.insert((*match)[1]);
        }
        return found;
    }

    // Calls check once for each number from 0 up to but not including Max, so the item table needs
    // a row for every one. An ASSERT inside a check returns from that one call: the rest of the
    // kind's checks are skipped and the loop goes on with the next kind.
    template <class Check>
    static void ForEachKind(Check check)
    {
        for (int number = 0; number < ToInt(Max); ++number)
        {
            const auto kind = static_cast<EItemType>(number);
            SCOPED_TRACE(InventoryBase::GetItemData(kind).name);
            check(kind, InventoryBase::GetItemData(kind));
        }
    }

    // Bound anew for each test, as gtest builds a fresh fixture every time. The other two are
    // taken from m_Tables, so it must stay declared first.
    const DataTables& m_Tables = DataTables::Get();
    const StockItemDataAsset& m_Stock = m_Tables.m_StockItemData_SO;
    const MonsterDataAsset& m_Cards = m_Tables.m_MonsterData_SO;
};

TEST_F(ShippedContentTest, GoodsFitTheirBoxesAndSellAtAProfit)
{
    using enum EPriceChangeType;
    ForEachKind([](EItemType kind, const ItemData& item) {
        // Below GhostPack the numbers go in pairs, an even one for a pack and the odd one after it
        // for its box, so box 5 must name pack 4 as the price it follows. A kind that is no box
        // holds -1.
        const bool isBox = kind < GhostPack && ToInt(kind) % 2 == 1;
        const bool isPack = kind < Deodorant && !isBox;
        EXPECT_EQ(ToInt(item.boxFollowItemPrice), isBox ? ToInt(kind) - 1 : -1);
        EXPECT_EQ(item.GetItemVolume() == 1, isPack);
        EXPECT_EQ(item.isNotBoosterPack, !isPack);
        ASSERT_GT(item.GetItemVolume(), 0);
        EXPECT_THAT(BoxCapacity(kind, false), AllOf(Ge(1), Le(32)));
        EXPECT_THAT(BoxCapacity(kind, true), AllOf(Ge(1), Le(64)));

        EXPECT_GT(item.baseCost, 0);
        // The bounds are factors, not hundredths: 1.05 stands for 105 percent. Only a box may go
        // below that, down to 0.9, and a minimum above its own maximum fails too.
        EXPECT_THAT(item.marketPriceMinPercent, AllOf(Ge(isBox ? 0.9f : 1.05f), Le(item.marketPriceMaxPercent)));
        EXPECT_LE(item.marketPriceMaxPercent, isBox ? 1.2f : 3);
        for (const auto unresolved :
             {NoneCommonPackCard, RandomRarityPackCard, RandomElement, RandomBorder, RandomEffect})
            EXPECT_THAT(item.affectedPriceChangeType, testing::Not(Contains(unresolved)));
    });
}

TEST_F(ShippedContentTest, ModelsStandInsideTheirCellsAndAreCheapToDraw)
{
    constexpr float kSlack = 0.003f;
    // Static because EXPECT_LE takes its arguments by reference, which a lambda without captures
    // can do only for a variable of static storage. kSlack can stay an ordinary constant, since
    // EXPECT_NEAR takes its numbers by value.
    static constexpr int kMostCoarsestTriangles = 180;
    ForEachKind([](EItemType kind, const ItemData& item) {
        const ItemMeshData& look = InventoryBase::GetItemMeshData(kind);
        // Both tables are in kind order; their rows name the kind.
        EXPECT_EQ(look.name, EnumName(kind));
        EXPECT_EQ(item.icon, fmt::format("items/{}", EnumName(kind)));
        EXPECT_TRUE(LoadMaterial(look.material)->m_Texture);
        const MeshPtr mesh = LoadMesh(look.mesh);
        const Vec3 cell = SlotsToMetres(item.itemDimension);
        // The larger distance from the origin to either side, for each axis. A model from -0.04 to
        // 0.06 in x reaches 0.06 and needs a cell at least 0.12 wide. The origin is the middle of
        // the cell's floor, so width and depth are held against half the cell and height against
        // all of it.
        const Vec3 reach = glm::max(-mesh->bounds.min, mesh->bounds.max);
        EXPECT_NEAR(mesh->bounds.min.y, 0, kSlack);
        EXPECT_LE(reach.x, cell.x / 2);
        EXPECT_LE(reach.y, cell.y);
        EXPECT_LE(reach.z, cell.z / 2);

        EXPECT_LE(mesh->TriangleCount(), item.isNotBoosterPack ? 400 : 40);
        // From the street a thousand goods or more are in view, nearly all in their coarsest look: no look costs more
        // than the one before, each takes over further off, and the coarsest of a figurine is a hundred or so.
        ASSERT_TRUE(mesh->far);
        // The first step down must save triangles, while later steps may keep the same count.
        // farBelow has to shrink strictly from one coarser look to the next.
        EXPECT_LT(mesh->far->TriangleCount(), mesh->TriangleCount());
        const Mesh* coarsest = mesh->far.get();
        for (; coarsest->far; coarsest = coarsest->far.get())
        {
            EXPECT_LE(coarsest->far->TriangleCount(), coarsest->TriangleCount());
            EXPECT_LT(coarsest->far->farBelow, coarsest->farBelow);
        }
        EXPECT_LE(coarsest->TriangleCount(), kMostCoarsestTriangles) << look.mesh;
    });
}

TEST_F(ShippedContentTest, TheCatalogueOpensWithPacksAndOffersEverythingByLevelFifty)
{
    const std::vector<RestockData>& offers = m_Stock.m_RestockDataList;
    EXPECT_EQ(offers.at(0).itemType, BasicCardPack);
    EXPECT_FALSE(offers[0].isBigBox || offers[0].isHideItemUntilUnlocked);
    EXPECT_EQ(BoxCapacity(BasicCardPack, false), 32);
    EXPECT_EQ(m_Stock.m_ShownItemType.at(0), BasicCardPack);
    // The position matters as well as the kind: the test of the first days reads the licence price
    // from row 2.
    EXPECT_EQ(offers.at(2).itemType, BasicCardBox);
    EXPECT_EQ(offers.at(3).itemType, BasicCardBox);

    ForEachKind([&](EItemType kind, const ItemData&) {
        const bool isHomeMade = kind == BulkBox_BrinzoltBase || kind == BulkBox_BrinzoltDestiny;
        EXPECT_EQ(InventoryBase::GetRestockDataIndex(kind) < 0, isHomeMade);
        // A kind must stand once on the page of all goods and once on the three part pages taken
        // together. A sum of 0 means that it is on none of them, 2 that it is listed twice.
        const auto count = [&](const std::vector<EItemType>& page) { return std::ranges::count(page, kind); };
        EXPECT_EQ(count(m_Stock.m_ShownAllItemType), 1);
        EXPECT_EQ(count(m_Stock.m_ShownItemType) + count(m_Stock.m_ShownAccessoryItemType) +
                      count(m_Stock.m_ShownFigurineItemType),
                  1);
    });

    std::set<int> levels;
    for (const RestockData& offer : offers)
        levels.insert(offer.licenseShopLevelRequired);
    // One level without a new licence is allowed, two in a row are not. With nothing at 7 the
    // check of 7 is met by 8; with nothing at 8 either, it fails. The last check, of 49, accepts
    // 50.
    for (int level = 1; level < 50; ++level)
        EXPECT_TRUE(levels.contains(level) || levels.contains(level + 1)) << "nothing new at level " << level;
}

TEST_F(ShippedContentTest, TheFirstDaysFurnitureAndEventAreWithinReach)
{
    using enum EObjectType;
    // None of these may be for sale; having no row and having a price of 0 pass alike.
    const std::set unboxable = {Trashbin, PersonalStash, PackageBoxBig, PackageBoxSmall, PackageBoxShelf, Card3d};
    for (int number = 0; number < ToInt(EObjectType::MAX); ++number)
    {
        const auto kind = static_cast<EObjectType>(number);
        const FurniturePurchaseData* row = InventoryBase::GetFurniturePurchaseData(kind);
        EXPECT_EQ(row && row->price > 0, !unboxable.contains(kind)) << number;
    }

    // What the tutorial asks for must leave money for stock out of the first thousand coins.
    float outlay = m_Stock.m_RestockDataList.at(2).licensePrice;
    // Adds both prices to that of the first big licence, in row 2. With a sum of 700 or less, at
    // least 300 of the thousand coins remain.
    for (const EObjectType kind : {PlayTable, CardShelf})
    {
        const FurniturePurchaseData* row = InventoryBase::GetFurniturePurchaseData(kind);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->levelRequirement, 1);
        outlay += row->price;
    }
    EXPECT_LE(outlay, 700);

    EXPECT_EQ(m_Stock.m_GameEventDataList[0].unlockPlayCountRequired, 0);
    for (const GameEventData& event : m_Stock.m_GameEventDataList)
    {
        EXPECT_GT(event.baseFee, 0) << event.name;
        EXPECT_NE(event.positivePriceChangeType, event.negativePriceChangeType) << event.name;
        for (const EPriceChangeType move : {event.positivePriceChangeType, event.negativePriceChangeType})
            EXPECT_THAT(InventoryBase::GetPriceChangeTypeText(move, true), testing::HasSubstr("increase"));
    }
}

TEST_F(ShippedContentTest, EveryPackCanBeFilled)
{
    const std::vector<EMonsterType>& base = m_Cards.m_ShownMonsterList;
    EXPECT_EQ(base.size(), 121u);
    EXPECT_TRUE(std::ranges::is_sorted(base));
    EXPECT_THAT(m_Cards.m_ShownGhostMonsterList, IsSubsetOf(base));
    for (const auto element : {EElementIndex::Fire, EElementIndex::Earth, EElementIndex::Water, EElementIndex::Wind})
        EXPECT_GT(std::ranges::count(m_Cards.m_DataList, element, &MonsterData::ElementIndex), 0);

    for (const CardUISetting& setting : m_Cards.m_CardUISettingList)
    {
        const bool isBase = setting.expansionType <= ECardExpansionType::Destiny;
        EXPECT_TRUE(setting.openPackCanUseRarity || !isBase);
        // Keeps one entry for each creature, so count tells how many share a rarity and size how
        // many there are in all. Six commons and ten rares pass the first check only with
        // openPackCanUseRarity off.
        std::multiset<ERarity> rarities;
        for (const EMonsterType creature : InventoryBase::GetShownMonsterList(setting.expansionType))
            rarities.insert(InventoryBase::GetMonsterData(creature)->Rarity);
        EXPECT_GE(setting.openPackCanUseRarity ? rarities.count(ERarity::Common) : rarities.size(), 7u);
        EXPECT_FALSE(rarities.contains(ERarity::SuperLegend));
        for (const ERarity rarity : {ERarity::Rare, ERarity::Epic, ERarity::Legendary})
            EXPECT_TRUE(rarities.count(rarity) >= 7 || !isBase);
    }

    for (const MonsterData& special : m_Cards.m_SpecialCardImageList)
        EXPECT_LT(ToInt(special.MonsterType), 0) << special.Name;
    EXPECT_FALSE(m_Cards.m_SpecialCardImageList.empty());
}

TEST_F(ShippedContentTest, EveryCreatureIsItsOwnAndGrowsWithinItsFamily)
{
    using enum EElementIndex;
    struct Family
    {
        const std::vector<MonsterData>& rows;
        const std::vector<EMonsterType>& shown;
        size_t size;
        std::set<EElementIndex> elements; // which card fronts it is printed on
    };
    const Family families[] = {
        {m_Cards.m_DataList, m_Cards.m_ShownMonsterList, 121, {Fire, Earth, Water, Wind}},
        {m_Cards.m_MechaDataList, m_Cards.m_ShownMechaList, 113, {Mecha}},
        {m_Cards.m_FantasyRPGDataList, m_Cards.m_ShownFantasyRPGList, 50, {FantasyRPG}},
        {m_Cards.m_WorkCatsDataList, m_Cards.m_ShownWorkCatsList, 40, {WorkCats}},
    };

    // Shared by all families, and by names and descriptions alike, so a text may appear only once
    // among them all.
    std::set<std::string> texts;
    for (const Family& family : families)
    {
        EXPECT_EQ(family.rows.size(), family.size);
        EXPECT_EQ(family.shown.size(), family.size);
        for (const MonsterData& creature : family.rows)
        {
            SCOPED_TRACE(creature.Name);
            // Compares addresses, so the lookup must lead back to this very row. If two rows share
            // a MonsterType, at least one of them fails here.
            EXPECT_EQ(InventoryBase::GetMonsterData(creature.MonsterType), &creature);
            EXPECT_TRUE(texts.insert(creature.Name).second && texts.insert(creature.Description).second);
            EXPECT_TRUE(family.elements.contains(creature.ElementIndex));
            EXPECT_FALSE(creature.Roles.empty() || creature.ArtistName.empty());
            const Stats& stats = creature.BaseStats;
            EXPECT_GT(std::min({stats.HP, stats.Strength, stats.Vitality, stats.Spirit, stats.Magic, stats.Speed}), 0);
            ExpectPictures({creature.Icon});

            // A stage links both ways to the next one, which keeps the element and is no commoner.
            const MonsterData* next = InventoryBase::GetMonsterData(creature.NextEvolution);
            const MonsterData* previous = InventoryBase::GetMonsterData(creature.PreviousEvolution);
            // Needed besides the check from the other side: if B names A as its previous stage but
            // A leads to C, only looking back from B shows it.
            EXPECT_TRUE(!previous || previous->NextEvolution == creature.MonsterType);
            if (next)
            {
                EXPECT_EQ(next->PreviousEvolution, creature.MonsterType);
                EXPECT_EQ(next->ElementIndex, creature.ElementIndex);
                EXPECT_GE(next->Rarity, creature.Rarity);
                EXPECT_EQ(std::ranges::count(family.shown, next->MonsterType), 1);
            }
        }
    }
}

TEST_F(ShippedContentTest, EveryPictureThatATableNamesIsBaked)
{
    const TextDataAsset& texts = m_Tables.m_TextSO;
    for (const auto* pad : {&texts.m_XBoxCtrlBtnSpriteList, &texts.m_PSCtrlBtnSpriteList})
    {
        // Buttons are numbered from 0, so a list that reaches Home has one entry more than Home's
        // own number.
        EXPECT_EQ(Count(*pad), ToInt(EGamepadControlBtn::Home) + 1);
        ExpectPictures(*pad);
    }
    ExpectPictures({texts.m_KeyboardBtnImage, texts.m_LeftMouseClickImage, texts.m_RightMouseClickImage,
                    texts.m_LeftMouseHoldImage, texts.m_RightMouseHoldImage, texts.m_MiddleMouseScrollImage,
                    texts.m_EnterImage, texts.m_SpacebarImage, texts.m_TabImage, texts.m_ShiftImage,
                    texts.m_QuestionMarkImage});
    for (const std::string& currency : texts.m_CurrencyMaterialList)
        EXPECT_TRUE(LoadMaterial(currency)->m_Texture);

    for (const auto* list :
         {&m_Cards.m_CardBorderList, &m_Cards.m_CardBGList, &m_Cards.m_CardFrontImageList, &m_Cards.m_CardBackImageList,
          &m_Cards.m_CardFoilMaskImageList, &m_Cards.m_BrinzoltImageList})
        ExpectPictures(*list);
    // A card face draws its border by border kind and its mark by rarity.
    for (int border = 0; border <= ToInt(ECardBorderType::FullArt); ++border)
        ExpectPictures({fmt::format("cards/borders/{}", EnumName(static_cast<ECardBorderType>(border)))});
    for (int rarity = 0; rarity <= ToInt(ERarity::SuperLegend); ++rarity)
        ExpectPictures({fmt::format("cards/rarity/{}", EnumName(static_cast<ERarity>(rarity)))});
    for (const EMonsterType ghost : m_Cards.m_ShownGhostMonsterList)
        ExpectPictures({InventoryBase::GetMonsterData(ghost)->GhostIcon});
    for (const MonsterData& special : m_Cards.m_SpecialCardImageList)
        ExpectPictures({special.Icon});

    for (const ItemData& item : m_Stock.m_ItemDataList)
        ExpectPictures({item.icon});
    EXPECT_EQ(m_Tables.m_WorkerData_SO.m_WorkerDataList.size(), 8u);
    for (const WorkerData& worker : m_Tables.m_WorkerData_SO.m_WorkerDataList)
        ExpectPictures({worker.icon});
    for (const FurniturePurchaseData& row : m_Tables.m_ObjectData_SO.m_FurniturePurchaseDataList)
        ExpectPictures({row.icon});
}

TEST_F(ShippedContentTest, EveryClipThatTheCodeNamesIsBaked)
{
    // The outer group is the whole name, which is what QuotedInSources collects; the inner one
    // only offers the two prefixes. The closing quote must follow directly, so a literal with a
    // space or a slash in it is not taken.
    const std::set<std::string> names = QuotedInSources(std::regex(R"re("((SFX|BGM)_\w+)")re"), {"SFX_", "BGM_"});
    // With no names found, the loop below would check nothing and pass.
    EXPECT_FALSE(names.empty());
    // Some names are completed by a number.
    for (const std::string& name : names)
        EXPECT_TRUE(HasAsset("sounds/SFX/" + name + ".wav") || HasAsset("sounds/SFX/" + name + "0.wav")) << name;
}

TEST_F(ShippedContentTest, EveryPictureThatTheCodeNamesIsBaked)
{
    std::vector<std::string> folders;
    // Kept with the opening quote and the slash, so that as a hint a folder matches only where a
    // literal begins with it.
    for (const fs::directory_entry& entry : fs::directory_iterator(Folders::Assets() / "art"))
        folders.push_back('"' + entry.path().filename().string() + '/');
    // Braces do not match, so a format string such as "items/{}", whose name is completed at run
    // time, is not looked up here.
    const std::set<std::string> names = QuotedInSources(std::regex(R"re("([a-z]+/\w[\w/]*)")re"), folders);
    EXPECT_FALSE(names.empty());
    // Puts back the quote that the folders carry. A line with an art name may quote some other
    // path as well, and that one is passed over.
    const auto isArt = [&](const std::string& name) {
        return std::ranges::any_of(folders,
                                   [&](const std::string& folder) { return ('"' + name).starts_with(folder); });
    };
    // A name that ends in a slash is a folder of pictures, such as those whose copies on the card are bounded.
    const auto isBaked = [](const std::string& name) {
        return name.ends_with('/') ? fs::is_directory(Folders::Assets() / "art" / name) : Texture::Exists(name);
    };
    for (const std::string& name : names)
        EXPECT_TRUE(!isArt(name) || isBaked(name)) << "no picture or folder called '" << name << "'";
}

TEST_F(ShippedContentTest, ClipsNeitherClipNorClick)
{
    constexpr int kFullScale = 32767;
    constexpr int kInaudible = kFullScale / 200;
    constexpr int kSeamFrames = 200;
    for (const fs::directory_entry& entry : fs::directory_iterator(Folders::Assets() / "sounds/SFX"))
    {
        const std::string name = entry.path().stem();
        SCOPED_TRACE(name);
        const AudioClipPtr clip = AudioClip::Find("SFX/" + name);
        const std::vector<std::int16_t> samples = clip->AllSamples();
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The sum is done in int, so the lowest 16-bit value, -32768, turns into 32768 without
        // overflow and fails. The loudest peak that passes is 32766 either way.
        EXPECT_LT(std::max<int>(-lowest, highest), kFullScale);
        // Works both ways: BGM_Silence must stay below 163, and every other clip must rise to it.
        EXPECT_EQ(highest < kInaudible, name == "BGM_Silence");

        const int channels = clip->ChannelCount(), count = Count(samples);
        // Joins the clip's end to its start: index -1 is the last sample. Only one length is
        // added, so an index may not go below -count, which the search below respects for a clip
        // of more than 200 frames.
        const auto at = [&](int index) { return samples[(index + count) % count]; };
        // Channels are interleaved, so the sample before this one in the same channel lies
        // channels back. In stereo, stepInto(0) crosses the seam from sample count - 2.
        const auto stepInto = [&](int index) { return std::abs(at(index) - at(index - channels)); };
        // A loop's seam may be as rough as the sound just beside it, and no rougher.
        int roughest = kInaudible;
        // Starts one frame in, because the seam's own step would otherwise raise the limit that it
        // is held to.
        for (int i = channels; i < kSeamFrames * channels; ++i)
            roughest = std::max({roughest, stepInto(i), stepInto(-i)});
        for (int channel = 0; channel < channels; ++channel)
        {
            const bool isLoop = name.starts_with("BGM_") || name.ends_with("Loop");
            const int ends = std::max(std::abs(at(channel)), std::abs(at(channel - channels)));
            // A loop is judged by its jump across the seam; any other clip must begin and end each
            // channel near silence.
            EXPECT_LE(isLoop ? stepInto(channel) : ends, isLoop ? roughest : kInaudible);
        }
    }
}

TEST_F(ShippedContentTest, NoClipHoldsMegabytesOfSamples)
{
    constexpr std::int64_t kMostHeldBytes = 1 << 20;
    // Large blocks are mapped on their own and counted in hblkhd, the rest in uordblks, so both
    // are needed. The result is signed because the difference of two readings may be negative. The
    // clip is kept in a variable until the second reading.
    const auto allocated = [] {
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
    };
    for (const fs::directory_entry& entry : fs::directory_iterator(Folders::Assets() / "sounds/SFX"))
    {
        const std::int64_t before = allocated();
        const AudioClipPtr clip = AudioClip::Find("SFX/" + entry.path().stem().string());
        EXPECT_LT(allocated() - before, kMostHeldBytes) << entry.path().stem() << ", " << clip->Seconds() << " s";
    }
}

TEST_F(ShippedContentTest, EffectsMusicAndLoopsEachSitAtOneLoudness)
{
    // The loudness of a clip is that of its loudest tenth of a second.
    const auto loudness = [](const AudioClip& clip) {
        const int channels = clip.ChannelCount(), window = clip.SampleRate() / 10 * channels;
        const std::vector<std::int16_t> samples = clip.AllSamples();
        const auto square = [](double sample) { return sample * sample; };
        double energy = 0, most = 0;
        for (int i = 0; i < Count(samples); ++i)
        {
            // A sliding sum: the new sample's square comes in and the one a window back drops out,
            // so each sample costs the same however long the window. Squares of 16-bit samples are
            // whole numbers that a double adds exactly, so no error builds up.
            energy += square(samples[i]) - (i >= window ? square(samples[i - window]) : 0);
            most = std::max(most, energy);
        }
        // The root of the mean square. A clip shorter than the window is divided by its own
        // length, or it would seem quieter than it is.
        return std::sqrt(most / std::min(window, Count(samples)));
    };
    // The inner map is sorted by loudness, so its first entry is the quietest clip and its last
    // the loudest. Two clips of equal loudness share an entry, which leaves the spread unchanged.
    std::map<std::string, std::map<double, std::string>> groups;
    for (const fs::directory_entry& entry : fs::directory_iterator(Folders::Assets() / "sounds/SFX"))
    {
        const std::string name = entry.path().stem();
        // Its loudness near zero would make the ratio within the music group enormous.
        if (name == "BGM_Silence")
            continue;
        const std::string group = name.starts_with("BGM_") ? "music" : name.ends_with("Loop") ? "loops" : "effects";
        groups[group][loudness(*AudioClip::Find("SFX/" + name))] = name;
    }
    EXPECT_EQ(groups.size(), 3u);
    constexpr double kWidestSpread = 1.6; // four decibels
    for (const auto& [group, clips] : groups)
        EXPECT_LE(clips.rbegin()->first / clips.begin()->first, kWidestSpread)
            << group << ": " << clips.begin()->second << " is much quieter than " << clips.rbegin()->second;
}

} // namespace
} // namespace foil
