#pragma once

#include "cards/data/CardEnums.h"
#include "cards/ui/CardUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Polyline.h"
#include "framework/screens/UIScreenBase.h"
#include "shopfloor/items/EItemType.h"

namespace foil
{

// One segment of the chart, which grows from its first point to its second.
class ItemPriceLineGrp : public Component
{
public:
    Required<ui::Polyline> m_Line{*this, "m_Line"}; // drawn over the whole plot, in its fractions

    void SetActive(bool isActive);
    bool IsActive() const { return m_IsActive; }
    void SetEnds(Vec2 from, Vec2 to);
    void SetColor(Color color) { m_Line->SetColor(color); }
    void SetScaleLerp(float lerp);
    void AddScaleLerp(float lerp) { SetScaleLerp(std::min(m_Lerp + lerp, 1.0f)); }
    float GetLerp() const { return m_Lerp; }

private:
    bool m_IsActive = false;
    float m_Lerp = 0;
    Vec2 m_From;
    Vec2 m_To;
};

// The line chart of one item kind's or one card's market price over its last days, which the price list opens. Its
// segments appear one after another.
class ItemPriceGraphScreen : public UIScreenBase
{
public:
    void ShowItemPriceChart(EItemType itemType);
    void ShowCardPriceChart(int cardIndex, ECardExpansionType expansionType, bool isDestiny);
    // Lays out the chart for the prices, oldest first.
    void EvaluatePriceChart(const std::vector<float>& dataList);

    Required<Object> m_ItemGrp{*this, "m_ItemGrp"};
    Required<Object> m_CardGrp{*this, "m_CardGrp"};
    Required<ui::Image> m_ItemImage{*this, "m_ItemImage"};
    Required<ui::Label> m_ItemName{*this, "m_ItemName"};
    Required<ui::Label> m_CardName{*this, "m_CardName"};
    Required<CardUI> m_CardUI{*this, "m_CardUI"};
    float m_LineGraphLerpSpeed = 60;
    Color m_PositiveColor;
    Color m_NegativeColor;
    Color m_NeutralColor;
    RefList<ItemPriceLineGrp> m_ItemPriceLineGrpList;
    RefList<ui::Box> m_DotSpriteList;
    RefList<ui::Label> m_PriceTextList; // top first
    RefList<ui::Label> m_DayTextList;
    int m_DistributionCountX = 30;
    int m_DistributionCountY = 10;

    // What the last layout worked out, bottom first.
    float GetLowestValue() const { return m_LowestValue; }
    float GetHighestValue() const { return m_HighestValue; }
    const std::vector<float>& GetGraphValueList() const { return m_GraphValueList; }

private:
    void RunUpdate() override;
    void PlacePoints(const std::vector<float>& dataList);
    void PlaceDayLabels(int count);

    int m_CurrentScaleLineIndex = 0;
    float m_LowestValue = 0;
    float m_HighestValue = 0;
    float m_Distribution = 0;
    std::vector<float> m_GraphValueList;
    std::vector<float> m_ValuePercentList;
    std::vector<Vec2> m_PointList; // in fractions of the plot
};

} // namespace foil
