#pragma once

#include "cards/data/CardData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shopfloor/items/EItemType.h"
#include "shopfloor/objects/EObjectType.h"

namespace foil
{

// The small label on a shelf, a box or a card slot. Its forward axis points away from its reader. Each style has only
// some of the parts.
class UI_PriceTag : public Component
{
public:
    void SetItemImage(EItemType itemType);
    void SetObjectImage(EObjectType objectType);
    void SetAmountText(int amount) const;
    void SetPriceText(float price);
    void RefreshPriceText() { SetPriceText(m_CurrentPrice); }
    void SetBrightness(float brightness) const;

    // It follows the price of this kind, or of this card.
    EItemType GetItemType() const { return m_ItemType; }
    std::optional<CardData> m_CardData;

    bool IgnoresCull() const { return m_IgnoreCull; }
    void SetIgnoreCull(bool ignoreCull);

    Required<ui::Canvas> m_UIGrp{*this, "m_UIGrp"}; // on a child, which culling switches
    Ref<ui::Label> m_PriceText;
    Ref<ui::Label> m_AmountText;
    Ref<ui::Image> m_Icon;
    Ref<Object> m_PriceZeroWarningIndicator;

private:
    void ShowIcon(const std::string& picture) const;

    EItemType m_ItemType = EItemType::None;
    float m_CurrentPrice = 0;
    bool m_IgnoreCull = false;
};

} // namespace foil
