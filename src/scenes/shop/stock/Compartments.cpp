/*
 * Sets up shelf compartments on given objects and hangs price tags on them. A compartment is
 * measured by marker objects at one corner and at the far ends of its width, depth and height. It
 * must exist before AddPriceTag is called, which adds the tag to its list.
 */
#include "scenes/shop/stock/Compartments.h"

#include "engine/core/PerRun.h"
#include "engine/render/MeshBuilder.h"
#include "scenes/kit/Theme.h"
#include "shopfloor/tags/InteractablePriceTag.h"

namespace foil
{

namespace
{

struct TagHighlight
{
    MeshPtr mesh = MeshBuilder().Extrude(kForward * 0.002f, RoundedOutline(kShelfTagSize + 0.014f, 0.014f), 0.002f).Build();
    MaterialPtr material = Material::Unlit(kit::kGold);
};

} // namespace

ShelfCompartment& BuildCompartment(Object& object, Vec3 slots, Vec3 size)
{
    ShelfCompartment& compartment = object.Add<ShelfCompartment>();
    // The start is the corner at +x and -z, and width runs towards -x. For a size of 1 by 0.4 by
    // 0.5 it is (0.5, 0, -0.25), and the width ends at (-0.5, 0, -0.25).
    const Vec3 origin{size.x / 2, 0, -size.z / 2};
    compartment.m_Size = slots;
    compartment.m_HeightGoesUp = true;
    compartment.m_StartLoc = object.AddChild("Start", origin);
    compartment.m_EndWidthLoc = object.AddChild("EndWidth", origin - kRight * size.x);
    compartment.m_EndDepthLoc = object.AddChild("EndDepth", origin + kForward * size.z);
    compartment.m_EndHeightLoc = object.AddChild("EndHeight", origin + kUp * size.y);
    compartment.m_PosListGrp = object.AddChild("Slots");
    compartment.m_StoredItemListGrp = object.AddChild("Goods");
    return compartment;
}

void AddPriceTag(ShelfCompartment& compartment, Object& parent, Vec3 position, Quat rotation, bool isClickable)
{
    // Deep enough to be hit before the furniture it is on, and a little taller than it looks, for fingers.
    constexpr Vec3 kClickBox{kShelfTagSize.x, kShelfTagSize.y + 0.02f, 0.04f};
    Object& object = parent.AddChild("PriceTag", position, rotation);
    InteractablePriceTag& tag = object.Add<InteractablePriceTag>();
    compartment.m_InteractablePriceTagList.emplace_back(tag);
    // A plain label is already in the compartment's list by now; it goes without collider, key
    // hints and highlight.
    if (!isClickable)
        return;

    object.SetLayer(Layer::UI);
    // Centred 2 cm in front of the tag, the box spans z from -0.04 to 0.
    object.Add<Collider>(kClickBox, kForward * (-kClickBox.z / 2)).SetTrigger(true);
    tag.m_GameActionInputDisplayList = {EGameAction::SetPrice, EGameAction::RemoveLabel};
    tag.m_HighlightGameObj = object.AddChild("Highlight");
    tag.m_HighlightGameObj->Add<MeshRenderer>(PerRun<TagHighlight>().mesh, PerRun<TagHighlight>().material);
    tag.m_HighlightGameObj->SetActive(false);
}

} // namespace foil
