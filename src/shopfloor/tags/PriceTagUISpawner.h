#pragma once

#include "engine/scene/Template.h"
#include "framework/events/Events.h"
#include "framework/singletons/CSingleton.h"
#include "shopfloor/tags/UI_PriceTag.h"

#include <map>

namespace foil
{

class ShelfCompartment;

enum class PriceTagStyle
{
    Shelf,
    ItemBox,
    PackageBox,
    WarehouseRack,
    Card,
};

// Makes the labels of the shop and keeps them right: it passes on prices, the currency and the daylight, and hides
// those that cannot be read from where the player stands. Labels are children of their furniture, so they move, hide
// and go with it.
class PriceTagUISpawner : public CSingleton<PriceTagUISpawner>
{
public:
    static Object& SpawnShelfWorldUIGrp(Object& furniture) { return furniture.AddChild("Labels"); }
    static UI_PriceTag& SpawnPriceTagWorldUIGrp(PriceTagStyle style, Object& group, const Object& tagLocation);
    // Gives each of the compartment's tags a label.
    static void LabelTags(PriceTagStyle style, Object& group, const ShelfCompartment& compartment);

    static void SetAllPriceTagUIBrightness(float brightness);

    std::map<PriceTagStyle, Template<UI_PriceTag>> m_Templates;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnSettingUpdated();
    void OnCurrencyUpdated();
    void OnItemPriceChanged(const CEventPlayer_ItemPriceChanged& event);
    void OnCardPriceChanged(const CEventPlayer_CardPriceChanged& event);
    const RefList<UI_PriceTag>& LivingLabels();
    bool IsReadable(const Object& label, const Object& camera, Vec3 body) const;

    RefList<UI_PriceTag> m_UI_PriceTagList;
    int m_CullIndex = 0;
    float m_DotCullLimit = 0.65f;
    float m_Brightness = 1;
};

} // namespace foil
