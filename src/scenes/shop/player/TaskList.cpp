/*
 * Builds the tutorial's task list at the top left of the HUD from a fixed table. Each row of the
 * table becomes a plate with an icon, a text and a number, and a TutorialSubGroup on the plate
 * carries its condition and target. The plates are appended to the manager in table order, so
 * moving a row also moves its task in the manager's list.
 */
#include "scenes/shop/player/TaskList.h"

#include "scenes/kit/Kit.h"
#include "ui/tutorial/TutorialManager.h"

namespace foil
{

namespace
{

using enum ETutorialTaskCondition;

constexpr float kTaskWidth = 300;
constexpr float kTopOffset = 280; // below the wallet and room for both its popups, the coins and the experience

struct TaskRow
{
    ETutorialTaskCondition condition;
    float target;
    const char* text;
    Icon icon;
    // Only the two control guides turn this off. Their number label is still built, and the flag
    // is passed on as m_ShowValue.
    bool showsValue = true;
};

// In the order they are done. The guided first day counts on these places: the two control guides first, the order
// at 3, the box at 4 and the counter before the first checkout.
const std::vector<TaskRow>& Tasks()
{
    // The places in the note above count from 1: RestockItem is 3rd, PickupBox 4th,
    // InteractCashierCounter 8th and CheckoutCustomer 9th. In the manager's list, which counts
    // from 0, the order is therefore at 2. The table is built on the first call and kept.
    static const std::vector<TaskRow> tasks = {
        {joystick, 1, "Walk around the shop", Icon::Walk, false},
        {touchPad, 1, "Look around", Icon::Eye, false},
        {RestockItem, 1, "Order a box of stock on your phone", Icon::Cellphone},
        {PickupBox, 1, "Pick up the delivered box", Icon::PackageVariantClosed},
        {PutItemOnShelf, 32, "Put the packs on the shelf", Icon::PackageUp},
        {SetItemPrice, 1, "Set a price for the packs", Icon::Tag},
        {OpenShop, 1, "Open the shop at the sign", Icon::Store},
        {InteractCashierCounter, 1, "Go to the cash counter", Icon::BarcodeScan},
        {CheckoutCustomer, 5, "Check out customers", Icon::CashMultiple},
        {OpenPack, 3, "Take packs from a shelf and open them", Icon::Cards},
        {BuyPlayTable, 1, "Buy a play table and place it", Icon::Cart},
        {CustomerPlay, 10, "Let customers play at the tables", Icon::Sword},
        {ShopLevel, 3, "Level up your shop", Icon::Star},
        {UnlockBasicCardBox, 1, "Unlock the basic card box", Icon::LockOpen},
        {BuyCardShelf, 1, "Buy a card shelf and place it", Icon::CartPlus},
        {PutCardOnShelf, 10, "Put cards on the card shelf", Icon::Cards},
        {SellCard, 10, "Sell cards to customers", Icon::Cash},
    };
    return tasks;
}

} // namespace

TutorialManager& BuildTaskList(Object& parent)
{
    const Object::Wiring wiring;
    const ui::Node canvas = kit::ScreenCanvas(parent, "TaskList", kit::kHudOrder);
    const ui::Node screen = kit::Screen(canvas, "Tasks");
    // The list is only there to be read, so its group must not take clicks and touches meant for
    // what is behind it.
    screen.GetObject().Get<ui::Group>()->SetBlocksPointer(false);
    auto& manager = canvas.Add<TutorialManager>();
    manager.m_CanvasGrp = screen.GetObject().Get<ui::Group>();

    const ui::Node column = kit::Pin(kit::Column(screen, 0, ui::Align::Start), ui::kTopLeft);
    column->SetOffset({kit::kMargin, -kTopOffset});
    for (const TaskRow& row : Tasks())
    {
        const ui::Node plate = kit::Plate(column);
        plate.GetObject().SetName("Task");
        plate->SetWidth(kTaskWidth);
        auto& task = plate.Add<TutorialSubGroup>();
        task.m_ScreenGrp = plate.GetObject();
        task.m_TutorialData.tutorialTaskCondition = row.condition;
        task.m_MaxValue = row.target;
        task.m_IsInt = true;
        task.m_ShowValue = row.showsValue;
        kit::Symbol(plate, row.icon, kit::kGold);
        // The text is the part that grows, and the number after it may not wrap, so a long task
        // wraps its text and not its count.
        kit::Grown(kit::Text(plate, row.text, kit::Type::Light));
        task.m_NumberText = kit::Text(plate, {}, kit::Type::Strong).SetWraps(false);
        task.m_NumberText->SetColor(kit::kGold);
        manager.m_TutorialSubGroupList.push_back(task);
    }
    return manager;
}

} // namespace foil
