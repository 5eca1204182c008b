/*
 * Turns a price history into an axis, dots and line segments. Both Show methods convert stored
 * percent changes to prices for EvaluatePriceChart, which fixes the axis range first because the
 * price labels and points are worked out from it. The layout leaves the first dot visible and the
 * segments at zero length. RunUpdate then grows them from m_CurrentScaleLineIndex onwards, so that
 * index has to return to 0 for each new chart.
 */
#include "economy/prices/ItemPriceGraphScreen.h"

#include "economy/market/CardSlots.h"
#include "economy/prices/PriceRows.h"
#include "engine/core/Time.h"
#include "framework/state/CPlayerData.h"
#include "framework/state/GameInstance.h"
#include "framework/tables/InventoryBase.h"

namespace foil
{

namespace
{

constexpr float kNoChange = 0.005f;
constexpr float kLargestStep = 1000;
constexpr float kLowestFloor = 0.02f;   // below this the axis starts at the lowest price
constexpr Vec2 kPointPivot{0.5f, 0.5f}; // a point is centred on its value
constexpr Vec2 kDayPivot{0.5f, 0};      // a day number stands centred on its point's x, at the foot of its row

// The smallest step between axis labels, by the highest price.
float MinimumStep(float highest)
{
    struct Band
    {
        float above;
        float step;
    };
    // Ordered from high to low, since the first band exceeded wins. The bounds are exclusive: a
    // highest price of 100 takes step 4 from the 80 band.
    constexpr Band kBands[] = {{20000, 1000}, {18000, 900}, {16000, 800}, {14000, 700}, {12000, 600}, {10000, 500},
                               {8000, 400},   {6000, 300},  {4000, 200},  {2000, 100},  {1000, 50},   {500, 25},
                               {100, 5},      {80, 4},      {60, 3},      {50, 2.5f},   {40, 2},      {30, 1.5f},
                               {20, 1},       {10, 0.5f},   {5, 0.2f},    {2, 0.1f},    {1, 0.05f},   {0.5f, 0.02f}};
    for (const Band& band : kBands)
        if (highest > band.above)
            return band.step;
    return 0.01f;
}

} // namespace

void ItemPriceLineGrp::SetActive(bool isActive)
{
    m_IsActive = isActive;
    GetObject().SetActive(isActive);
}

void ItemPriceLineGrp::SetEnds(Vec2 from, Vec2 to)
{
    m_From = from;
    m_To = to;
    SetScaleLerp(m_Lerp);
}

void ItemPriceLineGrp::SetScaleLerp(float lerp)
{
    m_Lerp = lerp;
    m_Line->SetPoints({m_From, m_From + (m_To - m_From) * lerp});
}

void ItemPriceGraphScreen::ShowItemPriceChart(EItemType itemType)
{
    m_CurrentScaleLineIndex = 0;
    std::vector<float> prices;
    for (const float percent : PastPercentChanges(itemType))
        prices.push_back(CPlayerData::GetItemMarketPriceCustomPercent(itemType, percent));
    EvaluatePriceChart(prices);

    const ItemLook look = LookOf(itemType);
    m_ItemImage->SetTexture(look.icon);
    m_ItemName->SetText(look.name);
    m_ItemGrp->SetActive(true);
    m_CardGrp->SetActive(false);
}

void ItemPriceGraphScreen::ShowCardPriceChart(int cardIndex, ECardExpansionType expansionType, bool isDestiny)
{
    m_CurrentScaleLineIndex = 0;
    std::vector<float> prices;
    for (const float percent : CPlayerData::GetPastCardPricePercentChange(cardIndex, expansionType, isDestiny))
        prices.push_back(CPlayerData::GetCardMarketPriceCustomPercent(cardIndex, expansionType, isDestiny, percent));
    EvaluatePriceChart(prices);

    const CardData card = CardOfSlot(cardIndex, expansionType, isDestiny);
    m_CardUI->SetCardUI(card);
    m_CardName->SetText(CardRowName(card));
    m_ItemGrp->SetActive(false);
    m_CardGrp->SetActive(true);
}

void ItemPriceGraphScreen::EvaluatePriceChart(const std::vector<float>& dataList)
{
    float lowest = 10000;
    float highest = 0;
    for (const float value : dataList)
    {
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }

    const float steps = static_cast<float>(m_DistributionCountY);
    // The lower bound keeps flat prices from giving a zero step. With 10 parts, prices from 4 to 6
    // give a step of 0.2, so the axis runs from 4 - 0.4 = 3.6 to 4 + 2 = 6.
    m_Distribution = Clamp((highest - lowest) / steps, MinimumStep(highest), kLargestStep);
    m_HighestValue = lowest + m_Distribution * steps;
    m_LowestValue = lowest > kLowestFloor ? lowest - 2 * m_Distribution : lowest;

    // Label i from the bottom stands at i / labels of the plot's height.
    m_GraphValueList.clear();
    for (int i = 0; i <= m_DistributionCountY + 1; ++i)
        m_GraphValueList.push_back(m_LowestValue + m_Distribution * static_cast<float>(i));
    const int labels = Count(m_PriceTextList);
    for (int i = 0; i < labels && i < Count(m_GraphValueList); ++i)
        m_PriceTextList[labels - 1 - i]->SetText(GameInstance::GetPriceString(m_GraphValueList[i]));

    m_ValuePercentList.clear();
    // On an axis from 3.6 to 6, a price of 4 becomes 0.4 / 2.4, about 0.17.
    for (const float value : dataList)
        m_ValuePercentList.push_back((value - m_LowestValue) / (m_HighestValue - m_LowestValue));
    PlacePoints(dataList);
    PlaceDayLabels(Count(dataList));
}

void ItemPriceGraphScreen::PlacePoints(const std::vector<float>& dataList)
{
    m_PointList.clear();
    for (int i = 0; i < Count(m_DotSpriteList); ++i)
    {
        ui::Box& dot = *m_DotSpriteList[i];
        dot.GetObject().SetActive(false);
        if (i >= Count(m_ValuePercentList))
            continue;
        // The height is clamped because a step capped at kLargestStep can leave prices above
        // m_HighestValue: prices from 5000 to 20000 end the axis at 15000, so 20000 is drawn at
        // the top edge.
        const Vec2 point{static_cast<float>(i) / static_cast<float>(m_DistributionCountX),
                         Clamp(m_ValuePercentList[i], 0.0f, 1.0f)};
        m_PointList.push_back(point);
        dot.Span({point, point}).SetPivot(kPointPivot); // a span of one point takes that point as its pivot
    }
    if (!m_DotSpriteList.empty() && !m_PointList.empty())
        m_DotSpriteList[0]->GetObject().SetActive(true);

    for (int i = 0; i < Count(m_ItemPriceLineGrpList); ++i)
    {
        ItemPriceLineGrp& line = *m_ItemPriceLineGrpList[i];
        line.SetActive(false);
        // A segment needs a point at both ends, so a single price shows just its dot.
        if (i + 1 >= Count(m_PointList))
            continue;
        const float rise = dataList[i + 1] - dataList[i];
        line.SetColor(rise > kNoChange ? m_PositiveColor : rise < -kNoChange ? m_NegativeColor : m_NeutralColor);
        line.SetEnds(m_PointList[i], m_PointList[i + 1]);
        // A line used by the previous chart still has its old growth and would appear at full
        // length without this reset.
        line.SetScaleLerp(0);
        line.SetActive(true);
    }
}

// The last point is today, as the player counts days.
void ItemPriceGraphScreen::PlaceDayLabels(int count)
{
    const int today = CPlayerData::Data().m_CurrentDay;
    for (int i = 0; i < Count(m_DayTextList); ++i)
    {
        ui::Label& label = *m_DayTextList[i];
        // Beyond two points, even indexes and the last one are shown: 6 points label 0, 2, 4 and
        // 5.
        const bool isShown = i < count && (count <= 2 || i % 2 == 0 || i == count - 1);
        label.GetObject().SetActive(isShown);
        if (i >= count)
            continue;
        const float x = static_cast<float>(i) / static_cast<float>(m_DistributionCountX);
        label.GetBox().Span({{x, 0}, {x, 0}}).SetPivot(kDayPivot);
        // At m_CurrentDay 9 with 5 points, the numbers run from 9 + 2 + 0 - 5 = 6 to 10.
        label.SetText(fmt::format("{}", today + 2 + i - count));
    }
}

void ItemPriceGraphScreen::RunUpdate()
{
    // Finished segments are passed over, each showing the dot at its far end, until the first
    // unfinished one grows by a step and ends the call. A dot therefore appears on the call after
    // its segment is complete.
    for (int i = m_CurrentScaleLineIndex; i < Count(m_ItemPriceLineGrpList); ++i)
    {
        ItemPriceLineGrp& line = *m_ItemPriceLineGrpList[i];
        if (!line.IsActive())
            continue;
        if (line.GetLerp() >= 1)
        {
            if (i + 1 < Count(m_DotSpriteList))
                m_DotSpriteList[i + 1]->GetObject().SetActive(true);
            continue;
        }
        line.AddScaleLerp(m_LineGraphLerpSpeed * Time::kFixedStep);
        m_CurrentScaleLineIndex = i;
        return;
    }
}

} // namespace foil
