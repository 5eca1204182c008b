#include "scenes/shop/player/GuidedDay.h"

#include "cards/binder/CollectionBinderFlipAnimCtrl.h"
#include "customers/visit/CustomerManager.h"
#include "economy/phone/PhoneManager.h"
#include "economy/phone/UI_PhoneScreen.h"
#include "economy/prices/SetItemPriceScreen.h"
#include "economy/restock/RestockItemAddToCartScreen.h"
#include "economy/restock/RestockItemCheckoutScreen.h"
#include "economy/restock/RestockItemPanelUI.h"
#include "economy/restock/RestockItemScreen.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "scenes/kit/Kit.h"
#include "scenes/shop/place/FloorPlan.h"
#include "scenes/shop/player/GuideArrow.h"
#include "shopfloor/boxes/InteractableTrashBin.h"
#include "shopfloor/hints/InputTooltipListDisplay.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/player/LookCameraController.h"
#include "shopfloor/shelves/Shelf.h"
#include "shopfloor/signs/InteractableOpenCloseSign.h"
#include "shopfloor/tags/InteractablePriceTag.h"
#include "shopfloor/touch/ButtonBinding.h"
#include "ui/tutorial/TutorialHandler.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/TutorialPrompt.h"

namespace foil
{

namespace
{

// The guide's cards and prompts stand aside while the card album is up: its counters take the same place at the top.
class GuideGivesWayToAlbum : public Component
{
public:
    std::vector<Ref<Object>> m_Layers;

private:
    void OnFrame() override
    {
        const Ref<InteractionPlayerController> player = InteractionPlayerController::Existing();
        const bool isAlbumUp =
            player && player->m_CollectionBinderFlipAnimCtrl && player->m_CollectionBinderFlipAnimCtrl->IsShown();
        for (const Ref<Object>& layer : m_Layers)
            if (layer)
                layer->SetActive(!isAlbumUp);
    }
};

constexpr float kPromptWidth = 500; // clear of the wallet and the clock on a 4:3 screen
constexpr float kGuideWidth = 460;
constexpr float kGuideIconSize = 32;
constexpr float kHandSize = 44;
constexpr float kArrowScale = 1.2f;
constexpr float kArrowHeight = 0.35f; // over what it points at

using enum EGameAction;

// How a prompt names its control where it is no single binding.
struct ControlNames
{
    const char* keys = "";
    const char* touch = "";
    const char* pad = "";
};

struct PromptLook
{
    const char* name;
    const char* text;
    std::vector<EGameAction> shows;
    EGameAction taps = InteractLeft; // what a finger on the prompt presses
    ControlNames names = {};
};

ui::Node Hidden(ui::Node node)
{
    node.GetObject().SetActive(false);
    return node;
}

// Where a pointing hand stands: beside its target, pointing at it, never over it or its neighbours' words.
enum class HandSide
{
    Left,  // pointing right
    Above, // pointing down
    Below, // pointing up
    Over,  // on the target itself, pointing right, where it shows which way to drag
    OverUpward,
};

struct HandPlace
{
    Vec2 anchor;
    Vec2 away; // from the anchor to the hand's middle, in hand sizes
    float turn;
};

constexpr float kHandGap = 0.65f; // half the hand, and room for its beckoning
constexpr HandPlace kHandPlaces[] = {
    {ui::kMiddleLeft, {-kHandGap, 0}, 0},
    {ui::kTop, {0, kHandGap}, -90},
    {ui::kBottom, {0, -kHandGap}, 90},
    {ui::kCenter, {0, 0}, 0},
    {ui::kCenter, {0, 0}, 90},
};

// A pointing hand that beckons. It stands apart from the layout.
Object& BuildHand(ui::Node target, HandSide side = HandSide::Left)
{
    const HandPlace& place = kHandPlaces[static_cast<int>(side)];
    const ui::Node hand = target.AddChild("Hand");
    hand->Float()
        .SetSize(Vec2(kHandSize))
        .Place(place.anchor, place.away * kHandSize)
        .SetPivot(ui::kCenter)
        .ShowOnTop();
    hand.GetObject().SetLocalRotation(Euler(0, 0, place.turn));
    kit::Symbol(hand, Icon::HandPointingRight, kit::kGold, kHandSize);
    const ClipPtr beckon = Clip("Beckon").Scale("", {{0, 1}, {0.4f, 1.2f}, {0.8f, 1}}).Loop();
    hand.Add<ClipPlayer>(std::vector{beckon}, ClipPlayer::Start::OnEnable);
    hand.GetObject().SetActive(false);
    return hand.GetObject();
}

// A dark strip with the control's badge and what to do. On a touch screen it is also the button that does it.
TutorialPrompt& BuildPromptLine(ui::Node plate, const PromptLook& look)
{
    plate.GetObject().SetName(look.name);
    auto& prompt = plate.Add<TutorialPrompt>();
    prompt.m_Actions = look.shows;
    prompt.m_ControlNames = {look.names.keys, look.names.touch, look.names.pad};
    prompt.m_Badge = kit::Badge(plate, {}, kit::kGold);
    kit::Grown(kit::Text(plate, look.text, kit::Type::Light));
    return prompt;
}

Object& BuildPrompt(ui::Node parent, const PromptLook& look)
{
    const ui::Node strip = kit::Plate(parent);
    strip->SetWidth(kPromptWidth);
    Object& plate = BuildPromptLine(strip, look).GetObject();
    auto& control = plate.Add<ui::Control>();
    control.m_IsOnScreenControl = true;
    plate.Add<ButtonBinding>(control, look.taps);
    plate.SetActive(false);
    return plate;
}

// A card at the top of the screen with the control to use and what to do with it. The task list beside it names the
// task, so the card does not say it again.
Object& BuildGuide(ui::Node layer, std::string name, Icon icon, const PromptLook& control)
{
    const ui::Node guide = kit::Pin(kit::Plate(layer, ui::Flow::Column), ui::kTop);
    guide.GetObject().SetName(std::move(name));
    guide->SetWidth(kGuideWidth);
    const ui::Node line = kit::Row(guide);
    kit::Symbol(line, icon, kit::kGold, kGuideIconSize);
    BuildPromptLine(line, control);
    guide.GetObject().SetActive(false);
    return guide.GetObject();
}

Object& BuildGuides(ui::Node canvas, TutorialHandler& handler, const ControlSetParts& controls)
{
    const ui::Node layer = canvas.AddChild("Guides");
    layer->Fill();
    handler.joystickGuidingScreen = BuildGuide(layer, "WalkGuide", Icon::Walk,
                                               {"WalkControl",
                                                "Walk to the shop",
                                                {MoveForward, MoveLeft, MoveBackward, MoveRight},
                                                InteractLeft,
                                                {"", "Drag the joystick", "Left stick"}});
    handler.touchGuidingScreen = BuildGuide(
        layer, "LookGuide", Icon::Eye,
        {"LookControl", "Look around you", {}, InteractLeft, {"Move the mouse", "Drag on the right", "Right stick"}});

    // Over the thumbs, which show only on a touch screen.
    handler.joystickAnimationIcon = BuildHand(ui::Node(*controls.joystick), HandSide::OverUpward);
    const ui::Node swipe = ui::Node(*controls.controls).AddChild("SwipeHint");
    swipe->Float().SetSize(Vec2(kHandSize)).Place({0.72f, 0.45f}, {});
    handler.touchPadAnimationIcon = BuildHand(swipe, HandSide::Over);
    return layer.GetObject();
}

Object& BuildPrompts(ui::Node canvas, TutorialHandler& handler)
{
    const ui::Node layer = kit::Pin(kit::Column(canvas, kit::kGap, ui::Align::Center), ui::kTop);
    layer.GetObject().SetName("Prompts");
    const auto add = [&layer](const PromptLook& look) -> Ref<Object> { return BuildPrompt(layer, look); };
    handler.phoneButtonsInteraction =
        add({"PhonePrompt", "Take out your phone and open the Restock app", {OpenPhone}, OpenPhone});
    handler.m_NamingPrompt = add({"NamingPrompt",
                                  "Walk to the glowing arrow outside to name your shop",
                                  {MoveForward, MoveLeft, MoveBackward, MoveRight},
                                  InteractLeft,
                                  {"", "Joystick", "Left stick"}});
    handler.m_NamingPrompt->Get<ui::Control>()->SetInteractable(false);
    handler.pickUpButton = add({"PickUpPrompt", "Pick up the delivered box on the pavement", {TakeBox}});
    handler.openBox = add({"OpenBoxPrompt", "Open the box at the shelf", {OpenBox}, OpenBox});
    handler.placeItem = add({"PlaceItemPrompt",
                             "Aim at the shelf and hold to fill it with packs",
                             {PutItem},
                             InteractLeft,
                             {"", "Hold", ""}}); // the finger stays on the prompt
    handler.trashTheItemButton = add({"TrashPrompt", "Throw the empty box into the bin", {TrashDispose}});
    handler.setPriceButton = add({"SetPricePrompt", "Use the price tag on the shelf to set a price", {SetPrice}});
    handler.shopOpenButton = add({"OpenShopPrompt", "Turn the sign in the window to open the shop", {Interact}});
    handler.counterInteractionButton = add({"CounterPrompt", "Use the cash counter to serve customers", {Interact}});
    handler.scanItemButton =
        add({"ScanPrompt", "Scan what the customer lays down, then take the money", {ScanCounter}});

    // The open-box prompt is the only thing that hides itself, so a finger on it says so as well.
    handler.openBox->Get<ui::Control>()->m_OnUp.Add(
        handler, [&handler](const ui::PointerEvent&) { handler.OpenBoxCompletion(); });
    return layer.GetObject();
}

Object& Point(Object& parent, std::string name, Vec3 position)
{
    Object& point = parent.AddChild(std::move(name));
    point.SetPosition(position);
    return point;
}

void BuildPlaces(Object& parent, TutorialHandler& handler)
{
    const Shelf& shelf = *Scene::Find<Shelf>(); // the starting one, whose first compartment takes the first box
    const ShelfCompartment& first = *shelf.GetItemCompartmentList().front();
    Object& bin = Scene::Find<InteractableTrashBin>()->GetObject();
    Object& sign = Scene::Find<InteractableOpenCloseSign>()->GetObject();

    handler.boxPickingPosition = Point(parent, "BoxPlace", plan::kDeliveryPoints[0].position);
    handler.shelfPosition = Point(parent, "ShelfPlace", first.GetObject().Position());
    handler.trashPosition = Point(parent, "TrashPlace", bin.Position() + kUp * 0.6f);
    handler.setPricePosition =
        Point(parent, "PricePlace", first.m_InteractablePriceTagList.front()->GetObject().Position());
    handler.shopOnPosition = Point(parent, "SignPlace", sign.Position());
    handler.counterPosition = Point(parent, "CounterPlace", plan::kStartingCounter.position + kUp * 0.9f);
    handler.emptyTransform = parent.AddChild("LookFinder");

    handler.shelfArrow = BuildGuideArrow(parent, "ShelfArrow", first.GetObject().Position(), 0.45f, kArrowScale);
    handler.trashArrow = BuildGuideArrow(parent, "TrashArrow", bin.Position(), 1.3f, kArrowScale);
    handler.shopStatusArrow = BuildGuideArrow(parent, "SignArrow", sign.Position(), 0.4f, kArrowScale);
    handler.counterArrow = BuildGuideArrow(parent, "CounterArrow", plan::kStartingCounter.position, 1.15f);
    const RefList<InteractablePriceTag>& tags = first.m_InteractablePriceTagList;
    handler.priceArrow_1 = BuildGuideArrow(parent, "PriceArrow", tags.front()->GetObject().Position(), kArrowHeight);
    if (tags.size() > 1)
        handler.priceArrow_2 =
            BuildGuideArrow(parent, "PriceArrow2", tags.back()->GetObject().Position(), kArrowHeight);

    handler.trashObject = bin;
    handler.trashCollider = bin.Get<Collider>();
    handler.openCloseCollider = sign.Get<Collider>();
}

// Only the first offer can be bought while the lesson is at the order, one box of it.
void BindOrdering(TutorialHandler& handler)
{
    const PhoneManager& phone = *PhoneManager::Existing();
    RestockItemScreen& catalogue = *phone.m_RestockItemScreen;
    const auto named = [](const Object& root, std::string_view name) { return root.FindDescendant(name); };

    const RefList<RestockItemPanelUI>& offers = catalogue.m_RestockItemPanelUIList;
    const Ref<Object> firstAdd = named(*offers.front()->m_UIGrp, "Add");
    handler.itemButton = firstAdd->Get<ui::Button>();
    handler.handIcon = BuildHand(ui::Node(*firstAdd));
    for (size_t i = 1; i < offers.size(); ++i)
        handler.stockUpScreenButtons.push_back(offers[i]->m_TopUIGrp.Get());
    handler.stockUpScreenButtons.push_back(named(catalogue.GetObject(), "Free Box"));
    handler.stockUpScreenTabButtons.push_back(named(catalogue.GetObject(), "Tabs"));
    const Ref<Object> cart = named(catalogue.GetObject(), "Cart");
    handler.goToCartButton = cart->Get<ui::Button>();
    handler.handIcon_2 = BuildHand(ui::Node(*cart), HandSide::Below); // the cart's total stands to its left
    handler.closeButton = named(catalogue.GetObject(), "Close");

    const Object& dialog = catalogue.m_RestockItemAddToCartScreen->GetObject();
    handler.closeButton_AddToCartScreen = named(dialog, "Close");
    handler.addButton = named(dialog, "Plus");
    handler.minusButton = named(dialog, "Minus");
    handler.handIcon_3 = BuildHand(ui::Node(*named(dialog, "Add to Cart")));

    const Object& checkout = catalogue.m_RestockItemCheckoutScreen->GetObject();
    handler.closeButton_CheckOutScreen = named(checkout, "Close");
    handler.addButton_CheckoutScreen = named(checkout, "More");
    handler.minusbutton_CheckoutScreen = named(checkout, "Fewer");
    handler.crossButton_CheckOutScreen = named(checkout, "Remove");
    handler.handIcon_4 = BuildHand(ui::Node(*named(checkout, "Pay")), HandSide::Above); // the totals are to its left

    const ui::Node restock(*phone.m_UI_PhoneScreen->m_PhoneButtonList.front());
    const ui::Node ring = restock.AddChild("Outline");
    ring->Float().Fill(-kit::kSmallGap);
    ring.Add<ui::Panel>(kit::kGold.WithAlpha(0), kit::kLargeRadius).SetBorder(kit::kGold, 4);
    handler.stockUpAnim = Hidden(ring).GetObject();
}

// Over the price dialog's slider, until its value first changes.
void BindPricing(TutorialHandler& handler)
{
    const Ref<SetItemPriceScreen> dialog = SetItemPriceScreen::Existing();
    const ui::Node slider(*dialog->valueSlider);
    handler.sliderAnimationIcon = BuildHand(slider, HandSide::Over); // drag this way
}

} // namespace

void BuildGuidedDay(Object& parent, InteractionPlayerController& player, const ControlSetParts& normalControls,
                    TutorialManager& tasks)
{
    const Object::Wiring wiring;
    auto& handler = parent.Add<TutorialHandler>();
    handler.tutorialManager = tasks;
    handler.customerManager = CustomerManager::Existing();
    handler.inputTooltipListDisplay = player.m_InputTooltipListDisplay->GetObject().Get<ui::Group>();
    handler.cameraController = *player.m_CameraController;

    const ControlSetParts guided =
        BuildTutorialControls(*normalControls.canvas->Parent(), player, *normalControls.holder);
    handler.playerCanvas = normalControls.canvas;
    handler.tutorialCanvas = guided.canvas;
    handler.joyStick = guided.joystick->GetObject();
    handler.touchPad = guided.touchPad->GetObject();
    handler.tabletButton = guided.phone;
    handler.albumButton = guided.album;

    const ui::Node canvas(*guided.canvas);
    auto& givingWay = canvas.GetObject().Add<GuideGivesWayToAlbum>();
    givingWay.m_Layers = {BuildGuides(canvas, handler, guided), BuildPrompts(canvas, handler)};
    BuildPlaces(parent, handler);
    BindOrdering(handler);
    BindPricing(handler);
    guided.canvas->SetActive(false);
}

} // namespace foil
