#include "cards/opening/CardOpeningSequence.h"

#include "engine/core/Random.h"
#include "framework/state/CPlayerData.h"
#include "framework/tables/InventoryBase.h"

// What is in a pack. Each kind of pack has quotas that come first and thresholds for the rest; every card then rolls
// its foil and border of its own.
namespace foil
{

namespace
{

constexpr int kRollRange = 10000;
constexpr int kMostOfOneRarity = 4; // from the threshold roll; quota cards count too
constexpr int kFoilBelow = 500;
constexpr int kGuaranteedFoilTutorialStep = 9;
constexpr int kGhostSwapBelow = 20;
constexpr int kBrinzoltGhostRange = 20000;
constexpr int kGhostSwapShopLevel = 2; // from 0

// Tried in this order, each with a fresh roll; the first hit wins.
constexpr std::array<std::pair<ECardBorderType, int>, 5> kBorderBelow{{
    {ECardBorderType::FullArt, 25},
    {ECardBorderType::EX, 100},
    {ECardBorderType::Gold, 400},
    {ECardBorderType::Silver, 800},
    {ECardBorderType::FirstEdition, 2000},
}};

// Indexed by rarity: common, rare, epic, legendary.
constexpr int kRarities = 4;
struct QuotaRow
{
    std::array<int, kRarities> quota;
    std::array<int, kRarities> below; // of the shared roll; the common entry is unused
};

// Basic, rare, epic and legendary packs; the Destiny packs share their rows.
constexpr std::array<QuotaRow, 4> kSeriesQuotaRows{{
    {{7, 0, 0, 0}, {0, 1000, 200, 10}},
    {{0, 7, 0, 0}, {0, 5500, 400, 110}},
    {{0, 1, 7, 0}, {0, 7500, 4700, 310}},
    {{0, 0, 1, 7}, {0, 7500, 5700, 3510}},
}};
// Every other pack: one common card, then six rolled ones.
constexpr QuotaRow kOtherQuotaRow{{1, 0, 0, 0}, {0, 1000, 200, 10}};

const QuotaRow& QuotaRowOf(ECollectionPackType pack)
{
    const int kind = ToInt(pack);
    if (kind >= ToInt(ECollectionPackType::BasicCardPack) &&
        kind <= ToInt(ECollectionPackType::DestinyLegendaryCardPack))
        return kSeriesQuotaRows.at(kind % 4);
    return kOtherQuotaRow;
}

int RarityListOf(ERarity rarity)
{
    switch (rarity)
    {
    case ERarity::Rare:
        return 1;
    case ERarity::Epic:
        return 2;
    case ERarity::Legendary:
        return 3;
    default:
        return 0; // Common, SuperLegend and a creature without a row
    }
}

// The creatures that one roll draws from, and how many of each rarity it has given.
struct Draw
{
    std::vector<EMonsterType> whole;
    std::array<std::vector<EMonsterType>, kRarities> byRarity;
    std::array<int, kRarities> counts{};

    explicit Draw(ECardExpansionType expansion) : whole(InventoryBase::GetShownMonsterList(expansion))
    {
        for (const EMonsterType monster : whole)
        {
            const MonsterData* row = InventoryBase::GetMonsterData(monster);
            byRarity.at(RarityListOf(row ? row->Rarity : ERarity::Common)).push_back(monster);
        }
    }

    bool CanTake(int rarity, int limit) const { return counts.at(rarity) < limit && !byRarity.at(rarity).empty(); }

    int ChooseRarity(const QuotaRow& row)
    {
        for (int rarity = kRarities - 1; rarity >= 0; --rarity)
            if (CanTake(rarity, row.quota.at(rarity)))
                return rarity;
        const int roll = Random::Int(0, kRollRange);
        for (int rarity = kRarities - 1; rarity > 0; --rarity)
            if (CanTake(rarity, kMostOfOneRarity) && roll < row.below.at(rarity))
                return rarity;
        return 0;
    }

    // A rarity whose list has run dry gives a creature of the whole list.
    EMonsterType TakeCreature(int rarity, bool byItsRarity, bool canRepeat)
    {
        std::vector<EMonsterType>& list = byItsRarity && !byRarity.at(rarity).empty() ? byRarity.at(rarity) : whole;
        const int index = Random::Int(0, Count(list));
        const EMonsterType monster = list.at(index);
        if (!canRepeat)
            list.erase(list.begin() + index);
        return monster;
    }
};

ECardBorderType RollBorder()
{
    for (const auto& [border, below] : kBorderBelow)
        if (Random::Int(0, kRollRange) < below)
            return border;
    return ECardBorderType::Base;
}

bool IsFirstPackEver()
{
    const CGameData& game = CPlayerData::Data();
    return game.m_TutorialIndex <= kGuaranteedFoilTutorialStep &&
           game.m_GameReportDataCollectPermanent.cardPackOpened == 0;
}

} // namespace

void CardOpeningSequence::GetPackContent(bool clearList, bool /*isPremiumPack*/, bool isSecondaryRolledData,
                                         ECollectionPackType overrideCollectionPackType)
{
    std::vector<CardData>& target = isSecondaryRolledData ? m_SecondaryRolledCardDataList : m_RolledCardDataList;
    if (clearList)
    {
        target.clear();
        if (!isSecondaryRolledData)
            m_CardValueList.clear();
    }
    const ECardExpansionType expansion =
        InventoryBase::GetCardExpansionType(isSecondaryRolledData ? overrideCollectionPackType : m_CollectionPackType);
    if (expansion == ECardExpansionType::None)
        return; // a pack of no expansion is empty
    const CardUISetting& setting = InventoryBase::GetCardUISetting(expansion);
    const QuotaRow& row = QuotaRowOf(m_CollectionPackType);
    Draw draw(expansion);

    for (int i = 0; i < kCardsPerPack && !draw.whole.empty(); ++i)
    {
        const int rarity = draw.ChooseRarity(row);
        ++draw.counts.at(rarity);
        CardData card;
        card.expansionType = expansion;
        card.monsterType = draw.TakeCreature(rarity, setting.openPackCanUseRarity, setting.openPackCanHaveDuplicate);
        card.isFoil = Random::Int(0, kRollRange) < kFoilBelow;
        m_HasFoilCard = m_HasFoilCard || card.isFoil;
        if (i == kCardsPerPack - 1 && !m_HasFoilCard && IsFirstPackEver())
        {
            card.isFoil = true;
            m_HasFoilCard = true;
        }
        const ECardBorderType border = RollBorder(); // drawn on Ghost cards too, to keep the stream the same
        card.borderType = expansion == ECardExpansionType::Ghost ? ECardBorderType::Base : border;
        if (expansion == ECardExpansionType::Destiny)
            card.isDestiny = true;
        else if (expansion == ECardExpansionType::Ghost)
            card.isDestiny = Random::Int(0, 100) < 50;
        target.push_back(card);
        if (!isSecondaryRolledData)
            m_CardValueList.push_back(CPlayerData::GetCardMarketPrice(card));
    }
}

void CardOpeningSequence::ApplyGhostSwap()
{
    const ECardExpansionType expansion = InventoryBase::GetCardExpansionType(m_CollectionPackType);
    if (expansion != ECardExpansionType::Brinzolt && expansion != ECardExpansionType::Destiny)
        return;
    const int range = expansion == ECardExpansionType::Brinzolt ? kBrinzoltGhostRange : kRollRange;
    if (Random::Int(0, range) >= kGhostSwapBelow || CPlayerData::Data().m_ShopLevel < kGhostSwapShopLevel)
        return;
    GetPackContent(true, false, true, ECollectionPackType::GhostPack);
    if (m_SecondaryRolledCardDataList.empty() || m_RolledCardDataList.empty())
        return;
    const CardData& ghost = Random::Pick(m_SecondaryRolledCardDataList);
    m_RolledCardDataList.back() = ghost;
    m_CardValueList.back() = CPlayerData::GetCardMarketPrice(ghost);
}

int CardOpeningSequence::GetCardExperience(const CardData& card)
{
    constexpr int kFoilMultiplier = 8;
    const int shown = ToInt(card.GetCardBorderType()) + 1;
    const int stored = ToInt(card.borderType) + 1;
    const int experience = shown * ((stored + 1) / 2);
    return card.isFoil ? experience * kFoilMultiplier : experience;
}

int CardOpeningSequence::GetPackExperience() const
{
    int total = 0;
    for (const CardData& card : m_RolledCardDataList)
        total += GetCardExperience(card);
    return total;
}

} // namespace foil
