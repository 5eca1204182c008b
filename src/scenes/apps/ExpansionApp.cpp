/*
 * Builds the expansion app: two tabs, an offer to buy the warehouse and a scrolling list of rooms.
 * The number of rooms is fixed by the screen's class, and the entries are made once, with empty
 * names and prices, and stored in order. Labels, locks and ticks are created side by side and
 * handed over as fields, so the screen can switch between states without building anything anew.
 */
#include "economy/expansion/ExpansionShopUIScreen.h"
#include "scenes/apps/AppFrame.h"
#include "scenes/apps/Apps.h"
#include "scenes/kit/Screens.h"

namespace foil
{

namespace
{

// Shared by the rooms and the warehouse offer, so the two texts cannot drift apart.
constexpr const char* kLevelRequirement = "Requires Level XXX";
constexpr float kRoomHeight = 72; // alike, whether or not a room shows its requirement

// Makes one blank entry and appends it to the screen's list. The entry's place in that list is all
// that tells one room from another here.
void BuildRoom(ui::Node list, ExpansionShopUIScreen& screen)
{
    auto& panel = kit::AddEntry<ExpansionShopPanelUI>(list, "Room");
    const ui::Node tile = panel.GetObject();
    tile->SetMinSize({0, kRoomHeight});
    kit::Symbol(tile, Icon::Store);
    const ui::Node words = kit::Grown(kit::Column(tile, 0));
    panel.m_NameText = kit::Text(words, {}, kit::Type::Strong);
    // Only the caption's object goes in the list, so it can be switched without touching the
    // room's name above it.
    panel.m_ShopB_EnableList.push_back(kit::Text(words, "Warehouse", kit::Type::Caption).GetObject());
    panel.m_LevelRequirementText = kit::Text(words, kLevelRequirement, kit::Type::Caption);
    panel.m_LevelRequirementText->SetColor(kit::kBad);

    // Price, lock and tick share one column at the tile's end. All three are created; which of
    // them show is not settled here.
    const ui::Node deal = kit::Column(tile, 0, ui::Align::End);
    panel.m_PriceText = kit::Text(deal, {}, kit::Type::Strong).SetWraps(false).SetAlignment(ui::kMiddleRight);
    panel.m_LockPurchaseBtn = kit::Symbol(deal, Icon::Lock, kit::kMutedInk).GetObject();
    panel.m_PurchasedBtn = app::Tick(deal, "Bought");
    screen.m_ExpansionShopPanelUIList.push_back(panel);
}

// The offer stands outside the scrolling list, so it stays put while the rooms scroll under it.
void BuildWarehouseOffer(ui::Node body, ExpansionShopUIScreen& screen)
{
    const ui::Node tile = kit::Tile(body);
    tile.GetObject().SetName("WarehouseOffer");
    kit::Symbol(tile, Icon::PackageVariantClosed, kit::kGold, kit::kTouchSize);
    const ui::Node words = kit::Grown(kit::Column(tile, 0));
    kit::Text(words, "Warehouse", kit::Type::Heading);
    kit::Text(words, "Racks and boxes out of the customers' way.", kit::Type::Caption);
    screen.m_ShopB_LevelRequirementText = kit::Text(words, kLevelRequirement, kit::Type::Caption);
    screen.m_ShopB_LevelRequirementText->SetColor(kit::kBad);
    screen.m_ShopB_PriceText = kit::Text(words, {}, kit::Type::Strong);

    ui::Button& buy =
        kit::Button(tile, "Buy", {screen, &ExpansionShopUIScreen::OnPressUnlockShopB}, kit::Style::Primary, Icon::Cart);
    screen.m_ShopB_LockPurchaseBtn = app::LockOver(buy);
    // The whole tile is the group, so icon, texts and button go together.
    screen.m_ShopB_UnlockGrp = tile;
}

} // namespace

ExpansionShopUIScreen& BuildExpansionShopScreen(ui::Node parent)
{
    const Object::Wiring wiring;
    auto& screen = kit::AddScreen<ExpansionShopUIScreen>(parent, "ExpansionShopScreen");
    const ui::Node body = app::Frame(screen, "Expansion", Icon::Store);

    const kit::TabStrip tabs = kit::Tabs(body, {"Shop", "Warehouse"}, {screen, &ExpansionShopUIScreen::OnPressTab});
    // Highlights follow the order of the captions: 0 is the shop, 1 the warehouse.
    screen.m_ShopA_HighlightBtn = tabs.highlights[0];
    screen.m_ShopB_HighlightBtn = tabs.highlights[1];
    BuildWarehouseOffer(body, screen);

    const ui::Node list = kit::ScrollingList(body, screen);
    for (int i = 0; i < ExpansionShopUIScreen::kShopRoomCount; ++i)
        BuildRoom(list, screen);
    kit::PadGrid(screen);
    return screen;
}

} // namespace foil
