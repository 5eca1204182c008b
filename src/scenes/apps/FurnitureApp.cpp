/*
 * Builds the furniture shop as a two-column scrolling list and a separate screen to confirm a
 * purchase. There is one blank tile for each piece in the catalogue, stored in order on the shop's
 * screen. The confirmation is a sibling under the same parent, and the shop's screen keeps a
 * reference to it.
 */
#include "economy/furniture/FurnitureShopUIScreen.h"
#include "scenes/apps/AppFrame.h"
#include "scenes/apps/Apps.h"
#include "scenes/kit/Screens.h"

namespace foil
{

namespace
{

constexpr int kColumns = 2;
constexpr Vec2 kPictureSize{112, 112};
constexpr Vec2 kLargePictureSize{220, 220};

// Makes one tile with all the parts it may need: picture, name, lock, price, and both the delivery
// row and the level requirement.
void BuildPiece(ui::Node list, FurnitureShopUIScreen& screen)
{
    auto& panel = kit::AddEntry<FurnitureShopPanelUI>(list, "Furniture", ui::Flow::Column);
    const ui::Node tile = panel.GetObject();
    // The tile is a column, so across means sideways: this centres the picture and the rows.
    tile.GetObject().Get<ui::Layout>()->AlignAcross(ui::Align::Center);
    panel.m_Image = kit::Picture(tile, kPictureSize).SetRadius(kit::kRadius);
    panel.m_NameText = kit::CenteredText(tile, {}, kit::Type::Strong);

    const ui::Node deal = kit::Row(tile, kit::kSmallGap);
    panel.m_LockPurchaseBtn = kit::Symbol(deal, Icon::Lock, kit::kMutedInk).GetObject();
    panel.m_PriceText = kit::Text(deal, {}, kit::Type::Strong).SetWraps(false);

    // Either who delivers it, or the level it waits for.
    const ui::Node maker = kit::Row(tile, kit::kSmallGap);
    kit::Symbol(maker, Icon::TruckDelivery, kit::kAccent, kit::kIconSize - kit::kSmallGap);
    kit::Text(maker, "Foilhouse Fittings", kit::Type::Caption);
    // The field takes the whole row, so the truck goes with the words when the row gives way to
    // the requirement.
    panel.m_CompanyTitle = maker;
    panel.m_LevelRequirementText = kit::CenteredText(tile, "Requires Level XXX", kit::Type::Caption);
    panel.m_LevelRequirementText->SetColor(kit::kBad);
    screen.m_FurnitureShopPanelUIList.push_back(panel);
}

// One confirmation serves every piece of furniture. Its picture and its name, description and
// price texts start blank, so they have to be filled before it is shown.
FurnitureShopConfirmPurchaseScreen& BuildConfirmation(ui::Node parent)
{
    auto& confirm = kit::AddScreen<FurnitureShopConfirmPurchaseScreen>(parent, "FurniturePurchase");
    const ui::Node body = app::Frame(confirm, "Buy Furniture", Icon::Sofa);
    // The well takes the spare height of the screen, and the spacer inside it takes what the texts
    // leave. Picture and texts thus stay at the top and the price and buttons at the foot.
    const ui::Node well = kit::Grown(kit::Well(body));
    well.GetObject().Get<ui::Layout>()->AlignAcross(ui::Align::Center);
    confirm.m_Image = kit::Picture(well, kLargePictureSize).SetRadius(kit::kLargeRadius);
    confirm.m_NameText = kit::CenteredText(well, {}, kit::Type::Title);
    confirm.m_DescriptionText = kit::CenteredText(well, {});
    kit::Spacer(well);
    confirm.m_PriceText = kit::ValueRow(body, "Price", Icon::Coin);
    const RefList<ui::Button> buttons =
        kit::ButtonRow(body, {{"Cancel", confirm, &UIScreenBase::CloseScreen},
                              {"Buy", confirm, &FurnitureShopConfirmPurchaseScreen::OnPressConfirmCheckout,
                               kit::Style::Primary, Icon::Cart}});
    // The front button is "Cancel", the first one listed.
    kit::PadGrid(confirm, buttons.front());
    return confirm;
}

} // namespace

FurnitureShopUIScreen& BuildFurnitureShopScreen(ui::Node parent)
{
    const Object::Wiring wiring;
    auto& screen = kit::AddScreen<FurnitureShopUIScreen>(parent, "FurnitureShopScreen");
    const ui::Node body = app::Frame(screen, "Furniture", Icon::Sofa);
    const ui::Node list = kit::ScrollingList(body, screen, kColumns);
    // The count comes from the catalogue, so a new piece gets its tile without a change here. An
    // empty catalogue gives an empty list.
    for (int i = 0; i < FurnitureShopUIScreen::GetCatalogueCount(); ++i)
        BuildPiece(list, screen);
    kit::PadGrid(screen);
    screen.m_ConfirmPurchaseScreen = BuildConfirmation(parent);
    return screen;
}

} // namespace foil
