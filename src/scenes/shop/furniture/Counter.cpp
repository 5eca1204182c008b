#include "customers/checkout/InteractableCashierCounter.h"
#include "customers/checkout/InteractableCounterMoneyChange.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/nav/NavBox.h"
#include "engine/physics/Collider.h"
#include "engine/render/Models.h"
#include "framework/tables/InventoryBase.h"
#include "scenes/shop/furniture/Furniture.h"
#include "scenes/shop/furniture/FurnitureKit.h"
#include "shopfloor/Layers.h"

// The cash counter. Its long axis is z; customers queue on its +x side and the cashier stands on its -x side.
namespace foil::furniture
{

namespace
{

constexpr Vec3 kSize{0.72f, 0.96f, 1.9f};
constexpr float kTop = 0.05f;
constexpr Vec3 kTill{-0.12f, kSize.y, 0.55f};
constexpr float kScreenRise = 0.32f; // above the till
constexpr float kScreenTilt = 14;
constexpr float kScreenShift = -0.06f; // toward the middle of the counter
constexpr float kScreenWidth = 0.42f;
constexpr float kScreenHeight = 0.3f;
constexpr int kQueueLength = 10;
constexpr float kScanningStepBack = 0.45f; // from where the drawer is worked

void AddTill(MeshBuilder& model, Vec3 base)
{
    constexpr Color kCase = Rgb(0x3A4150);
    constexpr Color kScreen = Rgb(0x6FE0D2);
    // The case stands on a plinth that the drawer slides out of, toward the cashier.
    model.Paint(kCase).Gloss(0.5f).Box(base + Vec3(0, 0.085f, 0), {0.36f, 0.07f, 0.4f}, 0.02f);
    model.Paint(kCase.Scaled(0.7f)).Box(base + Vec3(0.03f, 0.025f, 0), {0.3f, 0.05f, 0.4f}, 0.01f);
    // Keys, and a stalk for the screen.
    model.Paint(kCream);
    for (int row = 0; row < 3; ++row)
        for (int key = 0; key < 4; ++key)
            model.Box(base + Vec3(-0.1f + 0.05f * static_cast<float>(row), 0.125f, -0.09f + 0.06f * key),
                      {0.035f, 0.012f, 0.045f}, 0.004f);
    model.Paint(kCase).Cylinder(base + Vec3(0.1f, 0.12f, kScreenShift),
                                base + Vec3(0.1f, kScreenRise - 0.1f, kScreenShift), 0.015f);
    model.At(base + Vec3(0.11f, kScreenRise, kScreenShift), Euler(kScreenTilt, 90, 0), [&] {
        model.Paint(kCase).Box({}, {kScreenWidth + 0.03f, kScreenHeight + 0.03f, 0.03f}, 0.01f);
        model.Paint(kScreen.Scaled(0.3f)).Glow(0.4f).Quad({0, 0, -0.016f}, {kScreenWidth, kScreenHeight});
        model.Glow(0);
    });
}

void AddScanner(MeshBuilder& model, Vec3 middle)
{
    // A glass window set into the top, lit red, where goods are passed over.
    model.Paint(kIron).Gloss(0.6f).Box(middle, {0.32f, 0.012f, 0.3f}, 0.004f);
    model.Paint(Rgb(0xFF5A4E)).Glow(0.9f).Box(middle + Vec3(0, 0.007f, 0), {0.22f, 0.004f, 0.02f});
    model.Glow(0);
}

MeshPtr BuildModel()
{
    MeshBuilder model;
    const float body = kSize.y - kTop;
    // The cabinet, with a coloured panel on the customers' side and a kick plate.
    model.Gloss(0.25f)
        .Gradient(kWalnut.Scaled(0.85f), kWalnut)
        .Box({0, body / 2, 0}, {kSize.x - 0.06f, body, kSize.z - 0.06f}, 0.015f);
    model.Paint(kTeal).Gloss(0.3f).Box({kSize.x / 2 - 0.025f, body / 2 + 0.06f, 0},
                                       {0.02f, body - 0.22f, kSize.z - 0.2f}, 0.008f);
    model.Paint(kBrass).Gloss(0.7f);
    for (const float y : {0.2f, body - 0.1f})
        model.Box({kSize.x / 2 - 0.012f, y, 0}, {0.012f, 0.018f, kSize.z - 0.24f});
    model.Paint(kDarkWalnut).Box({0, 0.04f, 0}, {kSize.x - 0.1f, 0.08f, kSize.z - 0.1f});
    // The top overhangs on the customers' side.
    model.Paint(Rgb(0xE9DFCF))
        .Gloss(0.55f)
        .Box({0.02f, kSize.y - kTop / 2, 0}, {kSize.x + 0.04f, kTop, kSize.z}, 0.012f);
    // Cubbies for bags on the cashier's side.
    model.Paint(kDarkWalnut.Scaled(0.8f));
    for (const float z : {-0.5f, 0.1f})
        model.Box({-kSize.x / 2 + 0.02f, 0.45f, z}, {0.02f, 0.4f, 0.5f});

    AddTill(model, kTill);
    AddScanner(model, {0.05f, kSize.y, -0.15f});
    return model.Build();
}

// The denominations of the drawer's slots, in each display currency: five notes, then five coins. Yen coins lie
// largest first, which is the order in which a worker reaches for them.
struct Denominations
{
    EMoneyCurrencyType currency;
    float notes[5];
    float coins[5];
};

constexpr Denominations kDenominations[] = {
    {EMoneyCurrencyType::USD, {1, 5, 10, 20, 50}, {0.01f, 0.05f, 0.1f, 0.25f, 0.5f}},
    {EMoneyCurrencyType::Euro, {1, 5, 10, 20, 50}, {0.01f, 0.05f, 0.1f, 0.2f, 0.5f}},
    {EMoneyCurrencyType::Yen, {500, 1000, 2000, 5000, 10000}, {100, 50, 10, 5, 1}},
    {EMoneyCurrencyType::GBP, {1, 5, 10, 20, 50}, {0.01f, 0.05f, 0.1f, 0.2f, 0.5f}},
    {EMoneyCurrencyType::CNY, {1, 5, 10, 50, 100}, {0.01f, 0.05f, 0.1f, 0.2f, 0.5f}},
};

constexpr float kDrawerTravel = 0.27f; // toward the cashier
constexpr Vec3 kTraySize{0.3f, 0.04f, 0.38f};
constexpr float kNotePitch = 0.072f; // along z
constexpr float kCoinRow = -0.12f;   // in x, in front of the notes
constexpr int kCoinsInCompartment = 3;

MeshPtr BuildTray()
{
    MeshBuilder tray;
    tray.Paint(Rgb(0x2A303C)).Gloss(0.35f).Box({0, 0.004f, 0}, {kTraySize.x, 0.008f, kTraySize.z}, 0.004f);
    // Walls and the dividers between the compartments.
    tray.Paint(Rgb(0x3A4150));
    for (const float z : {-kTraySize.z / 2, kTraySize.z / 2})
        tray.Box({0, kTraySize.y / 2, z}, {kTraySize.x, kTraySize.y, 0.008f});
    tray.Box({-kTraySize.x / 2, kTraySize.y / 2, 0}, {0.008f, kTraySize.y, kTraySize.z});
    tray.Paint(Rgb(0x3A4150).Scaled(1.25f))
        .Box({-kTraySize.x / 2 - 0.004f, kTraySize.y / 2, 0}, {0.012f, 0.05f, kTraySize.z + 0.01f}, 0.004f);
    tray.Paint(kBrass).Box({-kTraySize.x / 2 - 0.012f, kTraySize.y / 2, 0}, {0.006f, 0.012f, 0.08f});
    for (int divider = 1; divider < 5; ++divider)
        tray.Paint(Rgb(0x515A6B))
            .Box({0, 0.015f, -2 * kNotePitch + kNotePitch * (static_cast<float>(divider) - 0.5f)},
                 {kTraySize.x - 0.02f, 0.03f, 0.004f});
    return tray.Build();
}

ClipPtr DrawerClip(const char* name, const Object& drawer, float from, float to)
{
    auto clip = Clip(name);
    for (const Object* child : drawer.Children())
        clip.Offset(child->Name(), {{0, {from, 0, 0}}, {0.3f, {to, 0, 0}}});
    return clip;
}

void AddDrawerSlot(InteractableCashierCounter& counter, Object& drawer, int slot)
{
    const bool isCoin = slot >= InteractableCashierCounter::kDrawerSlots / 2;
    const int index = slot % 5;
    // Seen from the cashier, the smallest of each kind lies on the left.
    const float z = 2 * kNotePitch - kNotePitch * static_cast<float>(index);
    const Vec3 place = isCoin ? Vec3(kCoinRow, 0.012f, z) : Vec3(0.03f, 0.012f, z);
    Object& object = drawer.AddChild(fmt::format("Money{}", slot + 1), place);
    object.SetLayer(Layer::UI);
    auto& money = object.Add<InteractableCounterMoneyChange>();
    money.m_CanScanByCounter = true;
    money.m_Index = index;
    money.m_CashierCounter = counter;
    money.m_GameActionInputDisplayList = {EGameAction::AddChange, EGameAction::RemoveChange};
    money.m_BoxCollider =
        object.Add<Collider>(isCoin ? Vec3(0.06f, 0.03f, 0.065f) : Vec3(0.16f, 0.03f, 0.065f), kUp * 0.01f);
    for (const Denominations& row : kDenominations)
        money.m_CounterMoneyChangeCurrencyDataList.push_back(
            {std::string(EnumName(row.currency)), row.currency, isCoin, isCoin ? row.coins[index] : row.notes[index]});

    const MeshPtr piece = LoadMesh(fmt::format("money/Slot{}", slot));
    const MaterialPtr look = LoadMaterial(InventoryBase::GetCurrencyMaterial(EMoneyCurrencyType::USD));
    // A short stack of notes, or a few coins leaning in their compartment.
    Object& notes = object.AddChild("Notes");
    money.m_MoneyMeshRenderer = notes.Add<MeshRenderer>(piece, look);
    notes.SetLocalScale(Vec3(1, 4, 1));
    Object& coins = object.AddChild("Coins");
    money.m_CoinMoneyMeshGrp = coins;
    for (int coin = 0; coin < kCoinsInCompartment; ++coin)
    {
        const float step = static_cast<float>(coin);
        Object& disc =
            coins.AddChild("Coin", {0.012f * step - 0.012f, 0.004f * step, 0.004f * step}, Euler(0, 30 * step, 12));
        money.m_CoinMoneyMeshRenderer.emplace_back(disc.Add<MeshRenderer>(piece, look));
    }
    // What a handed-back piece is copied from.
    Object& noteTemplate = object.AddChild("NoteTemplate");
    money.m_MoneyInstanceMeshRenderer = noteTemplate.Add<MeshRenderer>(piece, look);
    noteTemplate.SetActive(false);
    Object& coinTemplate = object.AddChild("CoinTemplate");
    money.m_CoinMoneyInstanceMeshRenderer = coinTemplate.Add<MeshRenderer>(piece, look);
    coinTemplate.SetActive(false);
    money.m_Mesh =
        isCoin ? Ref<Visual>(money.m_CoinMoneyMeshRenderer.front()) : Ref<Visual>(*money.m_MoneyMeshRenderer);
    counter.m_InteractableCounterMoneyChangeList.emplace_back(money);
}

// The drawer: its tray first, then the ten slots. The drawer panel on phones counts on that order.
void AddDrawer(InteractableCashierCounter& counter, Object& root)
{
    Object& drawer = root.AddChild("Drawer", kTill + Vec3(0.02f, 0.005f, 0));
    drawer.AddChild("Tray").Add<MeshRenderer>(BuildTray());
    for (int slot = 0; slot < InteractableCashierCounter::kDrawerSlots; ++slot)
        AddDrawerSlot(counter, drawer, slot);
    counter.m_OpenCloseDrawerAnim =
        drawer.Add<ClipPlayer>(std::vector<ClipPtr>{DrawerClip("CashRegisterOpenDrawer", drawer, 0, -kDrawerTravel),
                                                    DrawerClip("CashRegisterCloseDrawer", drawer, -kDrawerTravel, 0)});
}

MeshPtr BuildCardMachine()
{
    MeshBuilder machine;
    machine.Paint(Rgb(0x2B2F3A)).Gloss(0.45f).Box({0, 0.02f, 0}, {0.08f, 0.04f, 0.16f}, 0.012f);
    machine.Paint(Rgb(0x6FE0D2)).Glow(0.6f).Box({0, 0.041f, 0.04f}, {0.06f, 0.002f, 0.05f});
    machine.Glow(0).Paint(kCream);
    for (int row = 0; row < 4; ++row)
        for (int key = 0; key < 3; ++key)
            machine.Box(
                {-0.022f + 0.022f * static_cast<float>(key), 0.042f, -0.005f - 0.016f * static_cast<float>(row)},
                {0.016f, 0.004f, 0.011f}, 0.002f);
    return machine.Build();
}

MeshPtr BuildBag()
{
    constexpr Color kKraft = Rgb(0xC99A62);
    MeshBuilder bag;
    bag.Paint(kKraft).Gloss(0.1f).Box({0, 0.13f, 0}, {0.26f, 0.26f, 0.14f}, 0.006f);
    bag.Paint(kKraft.Scaled(0.8f)).Box({0, 0.255f, 0}, {0.262f, 0.012f, 0.142f});
    bag.Paint(kTeal).Quad({0, 0.14f, -0.071f}, {0.12f, 0.1f});
    bag.Paint(kKraft.Scaled(0.7f))
        .Tube({{-0.05f, 0.26f, 0}, {-0.03f, 0.33f, 0}, {0.03f, 0.33f, 0}, {0.05f, 0.26f, 0}}, 0.005f);
    return bag.Build();
}

void AddCardMachine(InteractableCashierCounter& counter, Object& root)
{
    Object& machine = root.AddChild("CardMachine", {-0.2f, kSize.y, -0.32f}, Euler(0, 90, 0));
    machine.AddChild("Model").Add<MeshRenderer>(BuildCardMachine());
    Object& card = machine.AddChild("Card", {0, 0.05f, -0.06f}, Euler(-70, 0, 0));
    card.Add<MeshRenderer>(MeshBuilder().Paint(kCoral).Gloss(0.5f).Box({}, {0.054f, 0.085f, 0.002f}, 0.003f).Build());
    card.SetActive(false);
    counter.m_CreditCardMachineModel = machine;
    counter.m_CreditCardModel = card;
    // Lifted, it hangs below the keypad, tilted up toward the player's eyes. The keypad stands just right of the
    // till's screen, and the view steps back far enough to take in both: the typed amount beside the total it must
    // match, on every screen shape from 4:3 to 21:9.
    counter.m_CreditCardMachineTargetPos =
        root.AddChild("CardMachineLifted", {-0.27f, kSize.y + 0.13f, 0.05f}, Euler(-30, 90, 0));
    counter.m_CreditCardScreenFollowLoc =
        root.AddChild("KeypadAnchor", {-0.25f, kSize.y + 0.29f, 0.05f}, Euler(30, 90, 0));
    counter.m_CreditCardPlayerLookRot = root.AddChild("KeypadView", {-1.1f, 1.55f, 0.2f}, Euler(16.5f, 86, 0));
}

// The front of the queue faces the counter from the customers' side, with the shop floor behind it.
void AddQueue(InteractableCashierCounter& counter, Object& root)
{
    counter.m_QueueStartPos = root.AddChild("QueueFront", {kSize.x / 2 + 0.45f, 0, -0.05f}, Euler(0, -90, 0));
    for (int slot = 0; slot < kQueueLength; ++slot)
    {
        Object& marker = root.AddChild("QueueSlot");
        marker.SetActive(false);
        counter.m_QueueTransformList.emplace_back(marker);
    }
}

void AddPoints(InteractableCashierCounter& counter, Object& root)
{
    constexpr Vec3 kStand{-kSize.x / 2 - 0.4f, 0, 0.12f};
    constexpr Vec3 kCashierSide{1.1f, 2, kSize.z}; // behind the counter, along all of it
    // The cashier scans from a step back, so that the till's screen, clear of the panels down the screen's left, and
    // the goods to its right both stay in view wherever the player aims among the goods, from 4:3 to 21:9.
    counter.m_LockPlayerPos = root.AddChild("CashierStand", kStand - Vec3(kScanningStepBack, 0, 0), Euler(25, 86, 0));
    // Giving change, the view faces the till's screen, with Paid, Change Due and Change Given, above the drawer panel
    // that stands in for the drawer.
    counter.lockPpositionForCash = root.AddChild("DrawerView", kStand + Vec3(0, 0, 0.28f), Euler(30, 83, 0));
    // Goods are piled in a row from here back along -z, on the customers' side and just right of the till's screen as
    // the cashier sees it: near enough to it to be aimed at with the screen in view, and clear of what the screen
    // hides.
    counter.m_CustomerPlaceItemPos = root.AddChild("GoodsPlace", {0.23f, kSize.y, 0.3f});
    counter.m_ScannedItemLerpPos = root.AddChild("IntoBag", {-0.02f, kSize.y + 0.12f, -0.62f});
    // Notes and coins handed back lie in stacks along the top, 0.04 apart, on the customers' side.
    counter.m_PlaceMoneyLocation = root.AddChild("ChangeNotes", {0.2f, kSize.y + 0.003f, 0.26f});
    counter.m_PlaceCoinLocation = root.AddChild("ChangeCoins", {0.33f, kSize.y + 0.003f, 0.26f});
    counter.m_CounterScreenFollowLoc =
        root.AddChild("ScreenAnchor", kTill + Vec3(0.09f, kScreenRise, kScreenShift), Euler(kScreenTilt, 90, 0));

    Object& bag = root.AddChild("Bag", {-0.02f, kSize.y, -0.62f}, Euler(0, 90, 0));
    bag.Add<MeshRenderer>(BuildBag());
    counter.m_ScanItemPlasticBag = bag;

    // Nobody queues where the cashier stands, whether a worker or the player stands there now or not: a queue that
    // winds round from the counter in front ends here, behind this one.
    Object& cashierSide = root.AddChild("CashierSide", {-kSize.x / 2 - kCashierSide.x / 2, kCashierSide.y / 2, 0});
    cashierSide.SetLayer(layers::kQueueBlocker);
    cashierSide.Add<Collider>(kCashierSide).SetTrigger(true);

    Object& manned = root.AddChild("MannedCutOut", kStand);
    manned.Add<NavBox>(NavBox::Kind::CutOut, Vec3(0.6f, 1.8f, 0.6f), kUp * 0.9f);
    manned.SetActive(false);
    counter.m_NavMeshCutWhenManned = manned;
}

} // namespace

void AddCounter(Catalogue& catalogue)
{
    const MeshPtr model = BuildModel();
    const auto build = [model](Object& root) -> InteractableObject& {
        auto& counter = root.Add<InteractableCashierCounter>();
        counter.m_ObjectType = EObjectType::CashCounter;
        counter.m_IsGenericObject = true;
        FitPiece(counter, model, kSize);
        counter.m_GameActionInputDisplayList = {EGameAction::StartCounter, EGameAction::StartMoveObject};
        AddPoints(counter, root);
        AddQueue(counter, root);
        AddCardMachine(counter, root);
        AddDrawer(counter, root);
        return counter;
    };
    catalogue.Add(EObjectType::CashCounter, "Checkout Counter", model, build);
}

} // namespace foil::furniture
