/*
 * Builds the labels and price popups that stand in the shop's world. For each tag style the
 * spawner is given a name and a builder function that turns a bare object into a label. A builder
 * lays out a blank face, puts strips on it and stores the parts in the UI_PriceTag, leaving the
 * fields its style has no use for alone. The popups are built here at once and wait switched off
 * in the spawner's list.
 */
#include "scenes/shop/stock/Labels.h"

#include "engine/anim/ClipPlayer.h"
#include "framework/utilities/DeactivateAfterTime.h"
#include "scenes/kit/Kit.h"
#include "scenes/shop/stock/Compartments.h"
#include "shopfloor/tags/PricePopupSpawner.h"
#include "shopfloor/tags/PriceTagUISpawner.h"

namespace foil
{

namespace
{

// Canvas units are millimetres: a shelf tag of 0.23 by 0.075 metres gets a canvas of 230 by 75,
// and font sizes and insets are in the same unit.
constexpr float kUnitsPerMetre = 1000;
constexpr float kInset = 6;

// A blank label of that many metres. Returns its face.
ui::Node BuildBlank(UI_PriceTag& tag, Vec2 metres, Color paper, int cachedPixels = 192)
{
    tag.m_UIGrp = tag.GetObject().AddChild("Face").Add<ui::Canvas>(metres * kUnitsPerMetre, metres.x);
    tag.m_UIGrp->m_CachedPixels = cachedPixels;
    const ui::Node face = *tag.m_UIGrp;
    face.Add<ui::Panel>(paper, 9.0f).SetBorder(kit::kNight, 3);
    return face;
}

// The parts each take a strip of the face, from `left` to `right` as shares of its width.
ui::Node Strip(ui::Node face, const char* name, float left, float right, float bottom = 0, float top = 1)
{
    ui::Node strip = face.AddChild(name);
    // A strip of less than full height gets no inset above or below, or its text would not fit.
    // The count on a shelf tag has 0.38 of 75, which is 28.5 units for a font of 20; insets of 6
    // would leave it 16.5.
    strip->Span({{left, bottom}, {right, top}}, ui::Insets(kInset, top - bottom < 1 ? 0 : kInset));
    return strip;
}

ui::Label& Figure(ui::Node strip, float size, Color color, Vec2 alignment)
{
    return strip.Add<ui::Label>(size, color, Weight::Bold).SetAlignment(alignment).SetWraps(false);
}

// A red wash that tells from afar that there is no price yet.
void AddZeroWarning(UI_PriceTag& tag, ui::Node face)
{
    ui::Node wash = face.AddChild("NoPrice");
    wash->Fill();
    wash.Add<ui::Panel>(kit::kBad.WithAlpha(0.3f), 9.0f).SetBorder(kit::kBad, 5);
    tag.m_PriceZeroWarningIndicator = wash;
}

UI_PriceTag& BuildShelfLabel(Object& root)
{
    UI_PriceTag& tag = root.Add<UI_PriceTag>();
    const ui::Node face = BuildBlank(tag, kShelfTagSize, kit::kPaper);
    AddZeroWarning(tag, face);
    // The icon's share runs to 0.33 and the texts start at 0.3, yet they stay apart thanks to the
    // insets: the icon ends at 75.9 - 6 = 69.9 units and the texts begin at 69 + 6 = 75.
    tag.m_Icon = Strip(face, "Icon", 0, 0.33f).Add<ui::Image>();
    // The price over the count, each in a strip of its own, so that a long price never runs into the count.
    tag.m_PriceText = Figure(Strip(face, "Price", 0.3f, 0.98f, 0.46f, 1), 34, kit::kInk, ui::kMiddleRight);
    tag.m_AmountText = Figure(Strip(face, "Amount", 0.3f, 0.98f, 0, 0.38f), 20, kit::kAccent, ui::kMiddleRight);
    return tag;
}

UI_PriceTag& BuildStockLabel(Object& root, Vec2 metres, Color paper)
{
    UI_PriceTag& tag = root.Add<UI_PriceTag>();
    const ui::Node face = BuildBlank(tag, metres, paper);
    tag.m_Icon = Strip(face, "Icon", 0, 0.48f).Add<ui::Image>();
    // The font follows the height of the label: 0.14 metres gives 84 units on a box, 0.075 gives
    // 45 on a rack.
    tag.m_AmountText =
        Figure(Strip(face, "Amount", 0.45f, 0.98f), metres.y * kUnitsPerMetre * 0.6f, kit::kInk, ui::kCenter);
    return tag;
}

UI_PriceTag& BuildFurnitureLabel(Object& root)
{
    UI_PriceTag& tag = root.Add<UI_PriceTag>();
    tag.m_Icon = Strip(BuildBlank(tag, Vec2(0.36f), kit::kPaper), "Icon", 0, 1).Add<ui::Image>();
    return tag;
}

UI_PriceTag& BuildCardLabel(Object& root)
{
    UI_PriceTag& tag = root.Add<UI_PriceTag>();
    const ui::Node face = BuildBlank(tag, kCardTagSize, kit::kPaper, 96);
    AddZeroWarning(tag, face);
    tag.m_PriceText = Figure(Strip(face, "Price", 0, 1), 26, kit::kInk, ui::kCenter);
    return tag;
}

PricePopupUI& BuildPopup(Object& root)
{
    constexpr float kShownTime = 3;
    PricePopupUI& popup = root.Add<PricePopupUI>();
    root.Add<DeactivateAfterTime>(kShownTime);

    // The popup points at the camera, and a canvas is read from behind.
    const ui::Node canvas = root.AddChild("Canvas", {}, Euler(0, 180, 0)).Add<ui::Canvas>(Vec2(420, 200), 1.5f);
    const ui::Node bubble = kit::Plate(canvas);
    // The clip below finds its parts by the names "Canvas" and "Bubble", so a change of name has
    // to be made in both places.
    bubble.GetObject().SetName("Bubble");
    bubble->SetMaxSize({420, 120});
    // The fade at the end of the clip sets the opacity of this group.
    bubble.Add<ui::Group>();
    popup.m_Text = kit::CenteredText(bubble, {}, kit::Type::Light);
    root.Add<ClipPlayer>(
        std::vector<ClipPtr>{Clip("Float")
                                 .Position("Canvas", {{0, kUp * 0.1f}, {kShownTime, kUp * 0.3f, Ease::Linear}})
                                 .Scale("Bubble", {{0, 0.5f}, {0.25f, 1, Ease::Overshoot}})
                                 .Float("Bubble", &ui::Group::SetOpacity, {{kShownTime - 0.5f, 1}, {kShownTime, 0}})},
        ClipPlayer::Start::OnEnable);
    // Switching the popup on is all it takes to show it: the clip starts on enable, floats it up
    // for three seconds, and fades it out from 2.5 to 3, just as its time runs out.
    root.SetActive(false);
    return popup;
}

} // namespace

void BuildPriceTagSpawner(Object& root)
{
    const auto stockLabel = [](Vec2 metres, Color paper) {
        // The inner function outlives this call, so it must hold its own copies of the size and
        // the colour; references to the parameters would dangle.
        return [=](Object& label) -> UI_PriceTag& { return BuildStockLabel(label, metres, paper); };
    };
    root.Add<PriceTagUISpawner>().m_Templates = {
        {PriceTagStyle::Shelf, {"ShelfLabel", BuildShelfLabel}},
        {PriceTagStyle::ItemBox, {"BoxLabel", stockLabel(kBoxTagSize, kit::kPaper)}},
        {PriceTagStyle::PackageBox, {"FurnitureLabel", BuildFurnitureLabel}},
        {PriceTagStyle::WarehouseRack, {"RackLabel", stockLabel(kShelfTagSize, kit::kGold)}},
        {PriceTagStyle::Card, {"CardLabel", BuildCardLabel}},
    };
}

void BuildPricePopups(Object& root)
{
    // With three seconds for each popup, twelve are enough for four new ones a second before one
    // still in view has to be used again.
    constexpr int kPopupCount = 12;
    PricePopupSpawner& spawner = root.Add<PricePopupSpawner>();
    spawner.m_AddMoneyColor = Rgb(0x8CF29A);
    for (int i = 0; i < kPopupCount; ++i)
        spawner.m_PricePopupList.emplace_back(BuildPopup(root.AddChild("Popup")));
}

} // namespace foil
