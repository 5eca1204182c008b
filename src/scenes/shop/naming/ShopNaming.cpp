/*
 * Builds what the player meets when naming the shop: an arrow over a trigger zone, a viewpoint
 * tilted up at the sign, and three screens, all tied to one ShopRenamer. Entering the zone calls
 * the renamer, and after that the screens' buttons and the text field call it for each step. The
 * screens share a canvas and are built switched off. The sign's label comes from the caller, while
 * the tutorial manager is given the renamer and the arrow.
 */
#include "scenes/shop/naming/ShopNaming.h"

#include "engine/physics/TriggerZone.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Navigation.h"
#include "scenes/shop/place/FloorPlan.h"
#include "scenes/shop/player/GuideArrow.h"
#include "shopfloor/Layers.h"
#include "ui/tutorial/ShopRenamer.h"
#include "ui/tutorial/TutorialManager.h"

namespace foil
{

namespace
{

constexpr float kCardWidth = 520;
constexpr float kPreviewFontSize = 30;
// Counted in characters, as the limit of the text field.
constexpr int kLongestName = 30;
constexpr float kViewPitch = -28; // up at the sign
constexpr float kMarkerHeight = 2.1f;
constexpr float kMarkerScale = 3;

// A large arrow over the spot.
Object& BuildMarker(Object& parent)
{
    return BuildGuideArrow(parent, "NamingMarker", plan::kNamingZone, kMarkerHeight, kMarkerScale);
}

// A card at the foot of the screen, so that the sign stays in view above it. Returns its column.
ui::Node Step(ui::Node canvas, std::string name, std::string_view title, Ref<Object>& screen)
{
    const ui::Node node = kit::Screen(canvas, std::move(name));
    // Two results leave here: the whole screen, which can be switched on and off, through the
    // reference, and the card that takes the contents as the return value.
    screen = node.GetObject();
    const ui::Node card = kit::Pin(kit::Card(node), ui::kBottom);
    card->SetWidth(kCardWidth);
    kit::Header(card, title, {}, Icon::Store);
    node.GetObject().SetActive(false);
    return card;
}

// The label fills its place, so two of them in one place lie exactly over each other.
ui::Label& PreviewLabel(ui::Node place, std::string name)
{
    const ui::Node node = place.AddChild(std::move(name));
    node->Fill();
    return node.Add<ui::Label>(kPreviewFontSize, kit::kLightInk, Weight::Bold).SetAlignment(ui::kCenter);
}

void BuildScreens(ui::Node canvas, ShopRenamer& renamer)
{
    // One variable serves all three steps, and each call to Step overwrites it. The renamer's
    // field must therefore be set before the next call.
    Ref<Object> screen;
    ui::Node intro = Step(canvas, "NamingIntro", "Your Own Shop", screen);
    renamer.m_IntroScreen = screen;
    kit::Text(intro, "Every shop needs a name. Choose one, and it goes up on the sign above the door.");
    kit::ButtonRow(intro,
                   {{"Next", renamer, &ShopRenamer::OnPressGoNextButton, kit::Style::Primary, Icon::ArrowRight}});
    renamer.m_ControllerScreenUIExtension_IntroScreen = kit::PadGrid(*renamer.m_IntroScreen);

    ui::Node name = Step(canvas, "NamingEntry", "Name Your Shop", screen);
    renamer.m_NameScreen = screen;
    const ui::Node plate = kit::Plate(name);
    plate->SetHeight(kit::kTouchSize + kit::kGap);
    const ui::Node preview = kit::Grown(plate.AddChild("Preview"));
    preview->SetHeight(kPreviewFontSize + kit::kGap);
    // Both labels share the one preview box, the set name and the text being typed, so text in
    // both at once would overlap.
    renamer.m_SetName = PreviewLabel(preview, "Name");
    renamer.m_SetNameInputDisplay = PreviewLabel(preview, "Typing");
    // The renamer listens to the field in three ways: the handler given here, and the select and
    // change events added below.
    ui::TextField& field =
        kit::Field(name, "ShopNameInput", "Type a name", {renamer, &ShopRenamer::OnInputTextUpdated});
    field.m_CharacterLimit = kLongestName;
    field.m_OnSelect.Add(renamer, &ShopRenamer::OnInputTextSelected);
    field.m_OnChanged.Add(renamer, &ShopRenamer::OnInputChanged);
    renamer.m_SetNameInput = field;
    kit::ButtonRow(name, {{"Set Name", renamer, &ShopRenamer::OnPressSetNameButton, kit::Style::Primary, Icon::Check}});
    renamer.m_ControllerScreenUIExtension_NameScreen = kit::PadGrid(*renamer.m_NameScreen);

    ui::Node confirm = Step(canvas, "NamingConfirm", "Is This the Name?", screen);
    renamer.m_ConfirmNameScreen = screen;
    kit::Text(confirm, "Look up at the sign. You can keep this name, or go back and change it.");
    const RefList<ui::Button> answers = kit::ButtonRow(
        confirm, {{"Rename", renamer, &ShopRenamer::OnPressRenameButton, kit::Style::Plain, Icon::Pencil},
                  {"Confirm", renamer, &ShopRenamer::OnPressConfirmShopName, kit::Style::Primary, Icon::Check}});
    // A pad starts on the way forward, so that pressing on through the naming never goes back to the entry.
    ControllerScreenUIExtension& pad = kit::PadGrid(*renamer.m_ConfirmNameScreen);
    // The answers keep the order of the row, so the back one is Confirm. A button added after it
    // would take over the pad's start.
    pad.m_StartControllerButton = kit::PadStop(*answers.back());
    renamer.m_ControllerScreenUIExtension_ConfirmNameScreen = pad;
}

} // namespace

// The renamer is made first, since the zone's handler, the viewpoint and the screens all refer to
// it.
void BuildShopNaming(Object& parent, ui::Label& sign, TutorialManager& tasks)
{
    const Object::Wiring wiring;
    auto& renamer = parent.Add<ShopRenamer>();
    renamer.m_ShopName = sign;
    tasks.m_ShopRenamer = renamer;
    tasks.m_TutorialTargetIndicator = BuildMarker(parent);

    Object& zone = parent.AddChild("NamingZone");
    // Raised by half its height, so that a zone centred on its object stands on the spot: one 2 m
    // tall would be centred 1 m up.
    zone.SetPosition(plan::kNamingZone + kUp * (plan::kNamingZoneSize.y / 2));
    // The zone is given the player's layer, so the handler doesn't look at which collider came in.
    // The lambda refers to the renamer component itself, not to a copy.
    zone.Add<TriggerZone>(plan::kNamingZoneSize, layers::kPlayer).m_OnEnter.Add(renamer, [&renamer](Collider&) {
        renamer.OnEnterZone();
    });

    Object& view = parent.AddChild("NamingViewpoint");
    view.SetPosition(plan::kNamingViewpoint.position);
    view.SetRotation(Euler(kViewPitch, plan::kNamingViewpoint.yaw, 0));
    renamer.m_FollowTarget = view;

    BuildScreens(kit::ScreenCanvas(parent, "NamingScreens", kit::kDialogOrder), renamer);
}

} // namespace foil
