/*
 * Builds the restock app: a catalogue of offers in tabs, a dialog for the number of boxes, and a
 * cart with its totals. All three are screens on one canvas, and the catalogue holds references to
 * the other two as well as to the phone's home screen. Tiles and cart lines are built once, up
 * front, and their texts are mostly left empty for the components that own them. BuildRestockApp
 * makes the catalogue first, because the cart needs a reference back to it, and sets up the
 * catalogue's pad grid last, when its offers exist.
 */
#include "scenes/shop/phone/RestockApp.h"

#include "economy/phone/UI_PhoneScreen.h"
#include "economy/restock/RestockCheckoutItemBar.h"
#include "economy/restock/RestockItemAddToCartScreen.h"
#include "economy/restock/RestockItemCheckoutScreen.h"
#include "economy/restock/RestockItemPanelUI.h"
#include "economy/restock/RestockItemScreen.h"
#include "engine/anim/ClipPlayer.h"
#include "mobile/calling/AdCallingGamePlayMenu.h"
#include "scenes/kit/Screens.h"

namespace foil
{

namespace
{

// The cart has exactly this many lines, all made while building; nothing here adds more when the
// cart grows.
constexpr int kCartLines = 10;
// Larger than one icon, so that the two pictures in opposite corners are shifted against each
// other: with icons of 62, by 30 across and 14 up.
constexpr Vec2 kIconArea{92, 76};
constexpr float kIconSize = 62;
constexpr float kDialogIconSize = 84;
constexpr float kPriceWidth = 150;
constexpr float kTotalsWidth = 420;

// The two pictures of an offer: the second, behind and to the right, stands for a big box.
std::pair<ui::Image*, ui::Image*> OfferPictures(ui::Node parent, float size)
{
    const ui::Node area = parent.AddChild("Pictures");
    // Scales the area with the icon, to keep the same overlap at every size. The dialog's 84 gives
    // a factor of about 1.35 and an area of roughly 125 by 103.
    area->SetSize(kIconArea * (size / kIconSize));
    // Made before the front picture, so that the front one is drawn over it.
    ui::Image& back = kit::Picture(area, Vec2(size));
    back.GetBox().Place(ui::kTopRight);
    ui::Image& front = kit::Picture(area, Vec2(size));
    front.GetBox().Place(ui::kBottomLeft);
    // Front comes first in the pair, although it was made second. Both pointers are to pictures
    // just built, so callers may dereference them without a check.
    return {&front, &back};
}

ClipPtr LicenceBoughtClip()
{
    return Clip("Bought").Scale("", {{0, 0.9f}, {0.25f, 1, Ease::Overshoot}});
}

// The face of an offer that can be bought. It shares the tile with the licence face, and the panel
// gets both as separate groups; neither is switched off here, so the choice between them is the
// panel's.
void BuildOfferFace(ui::Node tile, RestockItemPanelUI& panel)
{
    const ui::Node face = kit::Grown(kit::Row(tile));
    face.GetObject().SetName("Offer");
    panel.m_UIGrp = face.GetObject();
    const auto [front, back] = OfferPictures(face, kIconSize);
    panel.m_ItemImage = *front;
    panel.m_ItemImage2 = *back;

    const ui::Node about = kit::Grown(kit::Column(face, kit::kSmallGap));
    panel.m_ItemNameText = kit::Text(about, {}, kit::Type::Strong);
    panel.m_AmountText = kit::Text(about, {}, kit::Type::Caption);
    const ui::Node unit = kit::Row(about, kit::kSmallGap);
    kit::Text(unit, "Each", kit::Type::Caption);
    panel.m_UnitPriceText = kit::Text(unit, {}, kit::Type::Caption).SetWraps(false);

    const ui::Node buy = kit::Column(face, kit::kSmallGap, ui::Align::Stretch);
    // The same fixed width as on the licence face, so prices and buttons stay in one column down
    // the list, whichever face a tile shows.
    buy->SetWidth(kPriceWidth);
    panel.m_TotalPriceText = kit::CenteredText(buy, {}, kit::Type::Heading).SetWraps(false);
    // BuildRestockApp looks this button up by the name "Add" to start the pad on it, so the two
    // must change together.
    kit::Button(buy, "Add", {panel, &RestockItemPanelUI::OnPressButton}, kit::Style::Primary, Icon::CartPlus);
}

// The face of an offer that still needs its licence, laid out like the other one. It has its own
// pictures and name label, kept in the fields that end in B, so the panel has to fill in both
// sets.
void BuildLicenceFace(ui::Node tile, RestockItemPanelUI& panel)
{
    const ui::Node face = kit::Grown(kit::Row(tile));
    face.GetObject().SetName("Licence");
    panel.m_LicenseUIGrp = face.GetObject();
    const auto [front, back] = OfferPictures(face, kIconSize);
    panel.m_ItemImageB = *front;
    panel.m_ItemImage2B = *back;

    const ui::Node about = kit::Grown(kit::Column(face, kit::kSmallGap));
    panel.m_ItemNameTextB = kit::Text(about, {}, kit::Type::Strong);
    const ui::Node needs = kit::Row(about, kit::kSmallGap);
    // What the field receives is the lock symbol's object, which has no press handler of its own.
    panel.m_LockPurchaseBtn = kit::Symbol(needs, Icon::Lock, kit::kBad, kit::kIconSize - kit::kSmallGap).GetObject();
    panel.m_LevelRequirementText = kit::Text(needs, {}, kit::Type::Caption);
    panel.m_LevelRequirementText->SetColor(kit::kBad);
    // A template for the label above, which starts out empty; XXX marks the place of the level.
    panel.m_LevelRequirementString = "Needs shop level XXX";

    const ui::Node buy = kit::Column(face, kit::kSmallGap, ui::Align::Stretch);
    buy->SetWidth(kPriceWidth);
    panel.m_LicensePriceText = kit::CenteredText(buy, {}, kit::Type::Heading).SetWraps(false);
    kit::Button(buy, "License", {panel, &RestockItemPanelUI::OnPressPurchaseButton}, kit::Style::Reward, Icon::Key);
}

// The tile itself carries the panel and the clip player, so the bounce after buying a licence
// moves the whole tile, not just one face. Tiles enter the screen's list in the order in which
// they are built.
void BuildOffer(ui::Node list, RestockItemScreen& screen)
{
    const ui::Node tile = kit::ListTile(list);
    tile.GetObject().SetName("RestockOffer");
    auto& panel = tile.Add<RestockItemPanelUI>();
    panel.m_TopUIGrp = tile.GetObject();
    panel.m_PopupAnim = tile.Add<ClipPlayer>(std::vector{LicenceBoughtClip()});
    BuildOfferFace(tile, panel);
    BuildLicenceFace(tile, panel);
    screen.m_RestockItemPanelUIList.push_back(panel);
}

// All pages share one set of tiles, so there must be enough for the fullest page: pages of 12, 5
// and 9 offers need 12 tiles. With every page empty it returns 0, but BuildRestockApp relies on at
// least one tile.
int LongestPage()
{
    size_t longest = 0;
    for (int page = 0; page < RestockItemScreen::kPageCount; ++page)
        longest = std::max(longest, RestockItemScreen::GetPageRestockDataIndexList(page).size());
    return static_cast<int>(longest);
}

void BuildCatalogueHeader(ui::Node window, RestockItemScreen& screen)
{
    const ui::Node header = kit::HeaderOf(window);
    kit::Button(header, "Free Box", {screen, &RestockItemScreen::WatchVideoToGetBox}, kit::Style::Reward, Icon::Movie);
    kit::Button(header, "Free Cash",
                {screen,
                 [] {
                     // The advert menu is looked up at each press and not while building, so it
                     // needn't exist yet when the phone is made. If there is none, the press does
                     // nothing.
                     if (const Ref<AdCallingGamePlayMenu> adverts = AdCallingGamePlayMenu::instance())
                         adverts->WatchVideoToGetCoins();
                 }},
                kit::Style::Reward, Icon::Movie);
    screen.m_TotalCostText = kit::Stat(header, Icon::Cart, kit::kGold);
    screen.m_TotalCostText->GetObject().SetName("CartSubtotal");

    ui::Button& cart = kit::Button(header, "Cart", {screen, &RestockItemScreen::OnPressCheckoutButton},
                                   kit::Style::Primary, Icon::Cart);
    ui::Label& count = kit::Badge(cart, "0", kit::kBad);
    count.GetObject().SetName("CartCount");
    // The count's parent is the pill drawn around it. The screen keeps the label for the number
    // and the pill for showing or hiding the whole badge.
    const ui::Node badge = *count.GetObject().Parent();
    // Positive offsets from the top right corner push the badge outwards, so that it overhangs the
    // button and covers less of its text.
    badge->Float().Place(ui::kTopRight, {kit::kSmallGap, kit::kSmallGap});
    screen.m_TotalCartItemCountText = count;
    screen.m_CartNotification = badge.GetObject();
}

RestockItemScreen& BuildCatalogue(ui::Node canvas)
{
    auto& screen = kit::AddScreen<RestockItemScreen>(canvas, "RestockApp");
    const ui::Node window =
        kit::Window(screen, "Restock", {screen, &RestockItemScreen::OnCloseScreenPressed}, Icon::PackageVariantClosed);
    BuildCatalogueHeader(window, screen);
    // One handler serves all four tabs, and the highlights go to the screen, which has to mark the
    // chosen tab itself.
    const kit::TabStrip tabs = kit::Tabs(window, {"Cards", "Accessories", "Figurines", "Everything"},
                                         {screen, &RestockItemScreen::OnPressChangePageButton});
    screen.m_PageButtonHighlightList = tabs.highlights;
    const ui::Node list = kit::ScrollingList(window, screen, 2);
    // The count is worked out once, in the loop's first part, as LongestPage goes through every
    // page each time it is called.
    for (int i = 0, count = LongestPage(); i < count; ++i)
        BuildOffer(list, screen);
    return screen;
}

// One dialog serves every offer: its pictures, name and prices are empty here and belong to
// whichever offer is being added.
RestockItemAddToCartScreen& BuildQuantityDialog(ui::Node canvas)
{
    auto& dialog = kit::AddScreen<RestockItemAddToCartScreen>(canvas, "AddToCart");
    const ui::Node column = kit::Dialog(dialog, "Add to Cart", kit::Closing(dialog), Icon::CartPlus);

    const ui::Node offer = kit::Row(kit::Well(column));
    const auto [front, back] = OfferPictures(offer, kDialogIconSize);
    dialog.m_ItemImage = *front;
    dialog.m_ItemImage2 = *back;
    const ui::Node about = kit::Grown(kit::Column(offer, kit::kSmallGap));
    dialog.m_ItemNameText = kit::Text(about, {}, kit::Type::Heading);
    dialog.m_AmountText = kit::Text(about, {}, kit::Type::Caption);
    dialog.m_UnitPriceText = kit::ValueRow(about, "Each");
    dialog.m_TotalPriceText = kit::ValueRow(about, "A box");

    const ui::Node count = kit::Row(column, kit::kMargin, ui::Align::Center);
    kit::IconButton(count, "Minus", Icon::Minus, {dialog, &RestockItemAddToCartScreen::OnPressMinusCount});
    const ui::Node boxes = kit::Column(count, 0, ui::Align::Center);
    dialog.m_PurchaseBoxCountText = kit::CenteredText(boxes, {}, kit::Type::Title).SetWraps(false);
    dialog.m_PurchaseBoxCountText->GetObject().SetName("BoxCount");
    kit::CenteredText(boxes, "Number of boxes", kit::Type::Caption); // reads right for one box as for many
    kit::IconButton(count, "Plus", Icon::Plus, {dialog, &RestockItemAddToCartScreen::OnPressAddCount});

    dialog.m_TotalCheckoutPriceText = kit::ValueRow(column, "Total", Icon::Coin);
    const RefList<ui::Button> add =
        kit::ButtonRow(column, {{"Add to Cart", dialog, &RestockItemAddToCartScreen::OnPressAddToCartForCheckout,
                                 kit::Style::Primary, Icon::CartPlus}});
    // The pad starts on the confirming button and not on Minus, which comes first in the dialog,
    // so a single press takes the number as shown.
    kit::PadGrid(dialog).m_StartControllerButton = kit::PadStop(*add.front());
    return dialog;
}

void BuildCartLine(ui::Node list, RestockItemCheckoutScreen& cart)
{
    const ui::Node tile = kit::ListTile(list);
    tile.GetObject().SetName("CartLine");
    auto& line = tile.Add<RestockCheckoutItemBar>();
    // Both groups are the same tile, unlike in an offer, where the inner group is one of two
    // faces. Switching off either one hides the whole line.
    line.m_TopUIGrp = line.m_UIGrp = tile.GetObject();

    const ui::Node about = kit::Grown(kit::Column(tile, kit::kSmallGap));
    line.m_ItemNameText = kit::Text(about, {}, kit::Type::Strong);
    const ui::Node unit = kit::Row(about, kit::kSmallGap);
    kit::Text(unit, "Each", kit::Type::Caption);
    line.m_UnitPriceText = kit::Text(unit, {}, kit::Type::Caption).SetWraps(false);

    kit::IconButton(tile, "Fewer", Icon::Minus, {line, &RestockCheckoutItemBar::OnPressRemoveItem});
    line.m_AmountText = kit::CenteredText(tile, {}, kit::Type::Heading).SetWraps(false);
    line.m_AmountText->GetObject().SetName("Boxes");
    // A smallest width keeps the buttons on either side from shifting when the number goes from 9
    // to 10.
    line.m_AmountText->GetBox().SetMinSize({kit::kTouchSize, 0});
    kit::IconButton(tile, "More", Icon::Plus, {line, &RestockCheckoutItemBar::OnPressAddItem});
    line.m_TotalPriceText = kit::Text(tile, {}, kit::Type::Strong).SetAlignment(ui::kMiddleRight).SetWraps(false);
    // With the text aligned to the right, this lines up the totals of all the cart's lines, short
    // or long.
    line.m_TotalPriceText->GetBox().SetMinSize({kPriceWidth, 0});
    kit::IconButton(tile, "Remove", Icon::Delete, {line, &RestockCheckoutItemBar::OnPressClearItem},
                    kit::Style::Danger);
    cart.m_RestockCheckoutItemBarUIList.push_back(line);
}

// Takes the finished catalogue because the cart keeps a reference to it; BuildRestockApp then
// stores the cart in the catalogue, so each knows the other.
RestockItemCheckoutScreen& BuildCart(ui::Node canvas, RestockItemScreen& catalogue)
{
    auto& cart = kit::AddScreen<RestockItemCheckoutScreen>(canvas, "RestockCart");
    cart.m_RestockItemScreen = catalogue;
    const ui::Node window = kit::Window(cart, "Cart", {cart, &RestockItemCheckoutScreen::OnclosePressed}, Icon::Cart);
    const ui::Node list = kit::ScrollingList(window, cart);
    // Every line is built alike and empty, and the cart's list of bars is the only record of their
    // order.
    for (int i = 0; i < kCartLines; ++i)
        BuildCartLine(list, cart);

    // Added to the window after the list and not inside it, so the totals and the Pay button stay
    // put while the lines scroll.
    const ui::Node foot = kit::Row(window, kit::kMargin, ui::Align::End);
    const ui::Node totals = kit::Well(foot);
    totals->SetWidth(kTotalsWidth);
    cart.m_SubtotalText = kit::ValueRow(totals, "Goods");
    cart.m_DeliveryFeeText = kit::ValueRow(totals, "Delivery", Icon::TruckDelivery);
    cart.m_TotalPriceText = kit::ValueRow(totals, "Total", Icon::Coin);
    kit::Button(foot, "Pay", {cart, &RestockItemCheckoutScreen::OnPressConfirmCheckout}, kit::Style::Primary,
                Icon::CreditCard);
    kit::PadGrid(cart);
    return cart;
}

} // namespace

// Makes no Object::Wiring of its own: the one in BuildPhone is still in scope while this runs.
RestockItemScreen& BuildRestockApp(Object& parent, UI_PhoneScreen& phoneScreen)
{
    const ui::Node canvas = kit::ScreenCanvas(parent, "RestockApp", kit::kScreenOrder);
    RestockItemScreen& catalogue = BuildCatalogue(canvas);
    catalogue.phoneScreen = phoneScreen;
    catalogue.m_RestockItemAddToCartScreen = BuildQuantityDialog(canvas);
    catalogue.m_RestockItemCheckoutScreen = BuildCart(canvas, catalogue);
    // The pad starts on the first offer rather than on the video in the header.
    const Ref<Object> firstAdd = catalogue.m_RestockItemPanelUIList.front()->m_UIGrp->FindDescendant("Add");
    // This runs after the tiles are built, since it needs the first one's button. It also needs
    // the catalogue to have an offer, as the front of an empty list doesn't exist.
    kit::PadGrid(catalogue).m_StartControllerButton = kit::PadStop(*firstAdd->Get<ui::Button>());
    return catalogue;
}

} // namespace foil
