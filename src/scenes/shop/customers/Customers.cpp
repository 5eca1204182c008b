#include "scenes/shop/customers/Customers.h"

#include "customers/checkout/InteractableCustomerCash.h"
#include "customers/crowd/StandingRoom.h"
#include "customers/visit/Customer.h"
#include "customers/visit/CustomerManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Models.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "framework/tables/InventoryBase.h"
#include "scenes/cards/PlayCards.h"
#include "scenes/kit/Kit.h"
#include "scenes/people/People.h"
#include "scenes/shop/furniture/FurnitureKit.h"
#include "scenes/shop/place/FloorPlan.h"
#include "shopfloor/Layers.h"

namespace foil
{

namespace
{

using furniture::kCoral;
using furniture::kTeal;

// Each body kind has its own template, so the pool starts with both, taking turns; copies added later are men, who
// have more looks.
constexpr int kPrePlacedCustomers = 20;
constexpr int kLaterCopies = 10;

MeshPtr BuildShoppingBag()
{
    constexpr Color kKraft = Rgb(0xD2A36B);
    MeshBuilder bag;
    bag.Paint(kKraft).Gloss(0.1f).Box({0, -0.2f, 0}, {0.1f, 0.26f, 0.24f}, 0.006f);
    bag.Paint(kKraft.Scaled(0.8f)).Box({0, -0.075f, 0}, {0.102f, 0.012f, 0.242f});
    bag.Paint(kTeal).Box({0, -0.2f, 0}, {0.104f, 0.1f, 0.12f});
    bag.Paint(kKraft.Scaled(0.7f))
        .Tube({{0, -0.07f, -0.05f}, {0, 0, -0.02f}, {0, 0, 0.02f}, {0, -0.07f, 0.05f}}, 0.005f);
    return bag.Build();
}

MeshPtr BuildPaymentCard()
{
    return MeshBuilder().Paint(kCoral).Gloss(0.5f).Box({}, {0.085f, 0.002f, 0.054f}, 0.003f).Build();
}

ParticleEffect Stench()
{
    return {.rate = 16,
            .playsOnEnable = true,
            .area = {0.5f, 0.5f, 0.3f},
            .spread = 25,
            .speed = {0.2f, 0.4f},
            .life = {1.4f, 2.2f},
            .size = {0.12f, 0.2f},
            .growth = 2.5f,
            .spin = 40,
            .colors = {Rgb(0x8FAF2A, 0.6f), Rgb(0x6E8A22, 0.55f), Rgb(0xB5C24E, 0.5f)},
            .followsObject = true};
}

ParticleEffect Freshness()
{
    return {.burst = 30,
            .duration = 0,
            .playsOnEnable = true,
            .area = {0.4f, 0.9f, 0.4f},
            .spread = 180,
            .speed = {0.2f, 0.6f},
            .life = {0.6f, 1.2f},
            .size = {0.04f, 0.09f},
            .spin = 180,
            .colors = {Rgb(0xBDF3EC), kWhite, Rgb(0xF3D9FF)},
            .followsObject = true};
}

// Made beside the body in the hand's pose, and carried into the hand when the customer is first switched on.
Object& AddCarried(Object& root, std::string name, Object& hand, Ref<ParentTo>& carrier)
{
    Object& carried = root.AddChild(std::move(name));
    carried.MatchPose(hand);
    auto& parentTo = carried.Add<ParentTo>();
    parentTo.m_AutoParent = true;
    parentTo.m_Parent = hand;
    carrier = parentTo;
    return carried;
}

constexpr std::string_view kTenderNote = "Tender"; // the note a customer holds out, which states no figure

// The amount paid, printed on the held-out note where a note states its worth: on its face, right of the emblem.
void AddTenderFigure(InteractableCustomerCash& cash, Object& note)
{
    constexpr Vec2 kFigureArea{600, 200};            // in units of the canvas
    constexpr float kFigureWidth = 0.075f;           // metres: the right half of the note
    constexpr Vec3 kFigureSpot{0.033f, -0.0001f, 0}; // under the note, the face that is held out
    Object& figure = note.AddChild("Figure", kFigureSpot, Euler(-90, 0, 0));
    const ui::Node face = figure.Add<ui::Canvas>(kFigureArea, kFigureWidth);
    ui::Node amount = face.AddChild("TenderFigure");
    amount->Fill();
    cash.m_AmountText =
        amount.Add<ui::Label>(kFigureArea.y * 0.65f, kit::kInk, Weight::Bold).SetAlignment(ui::kCenter).SetWraps(false);
}

// What the customer holds out over the counter: a note, or its card.
void AddPayment(Customer& customer, Object& root, Object& hand)
{
    Object& holder = AddCarried(root, "PaymentHolder", hand, customer.m_CustomerCashParentTo);
    Object& cashObject = holder.AddChild("Payment", {0, -0.02f, 0.06f});
    cashObject.SetLayer(layers::kItem);
    cashObject.Add<Collider>(Vec3(0.22f, 0.12f, 0.22f));
    auto& cash = cashObject.Add<InteractableCustomerCash>();
    cash.m_GameActionInputDisplayList = {EGameAction::InteractLeft};
    cash.m_HighlightOutlineWidth = 6;
    Object& note = cashObject.AddChild("Cash", {}, Euler(0, -90, 0)); // reading the right way up to the cashier
    cash.m_CashModel = note;
    cash.m_CashMeshRender =
        note.Add<MeshRenderer>(LoadMesh(fmt::format("money/{}", kTenderNote)),
                               LoadMaterial(InventoryBase::GetCurrencyMaterial(EMoneyCurrencyType::USD)));
    AddTenderFigure(cash, note);
    Object& card = cashObject.AddChild("Card");
    card.Add<MeshRenderer>(BuildPaymentCard());
    cash.m_CardModel = card;
    card.SetActive(false);
    cashObject.SetActive(false);
    customer.m_CustomerCash = cash;
}

// At a table: a hand of cards held up between the hands of the playing pose, its faces towards the eyes, and the
// card about to be played in the right hand.
void AddGameCards(Customer& customer, Object& body)
{
    constexpr Vec3 kHeldCards{0, 0.8f, 0.36f}; // seated, from the point below the seat
    Object& fan = AddCardFan(body).GetObject();
    fan.SetLocalPosition(kHeldCards);
    fan.SetLocalRotation(Euler(30, 0, 0));
    fan.SetLocalScale(Vec3(1.25f)); // a little larger than life, to be seen across the shop
    fan.SetActive(false);
    customer.m_GameCardFanOut = fan;

    Object& single =
        body.FindDescendant(people::kRightWrist)->AddChild("PlayCard", {0, -0.07f, 0.03f}, Euler(-70, 0, 0));
    single.Add<MeshRenderer>(PlayCardMesh(), PlayCardMaterials().front());
    single.SetActive(false);
    customer.m_GameCardSingle = single;
}

Customer& BuildCustomer(Object& root, bool isFemale)
{
    static const MeshPtr bagMesh = BuildShoppingBag();
    root.SetLayer(layers::kCustomer);
    auto& customer = root.Add<Customer>();
    customer.m_IsFemale = isFemale;
    customer.m_Speed = 1.05f;
    customer.m_RotationLerpSpeed = 6;
    customer.m_Seeker = root.Add<PathFinder>();
    // Aims, queues and doors find the body, but it shoves nothing about: boxes and goods on the floor are walked
    // around, as their cut-outs of the walkable area ask.
    root.Add<Collider>(Vec3(0.5f, 1.7f, 0.4f), kUp * 0.85f).SetTrigger(true);

    CC::CharacterCustomization& look = CustomerBody(isFemale).Spawn(root);
    customer.m_CharacterCustom = look;
    customer.m_Anim = look.GetObject().Get<Animator>();
    Object& body = look.GetObject();

    Object& bagPoint =
        AddCarried(root, "ShoppingBagPoint", *body.FindDescendant(people::kBagPoint), customer.m_ShoppingBagParentTo);
    customer.m_ShoppingBagTransform = bagPoint;
    Object& bag = bagPoint.AddChild("ShoppingBag");
    bag.Add<MeshRenderer>(bagMesh);
    bag.SetActive(false);
    customer.m_ShoppingBagModel = bag;
    AddPayment(customer, root, *body.FindDescendant(people::kCashPoint));

    AddGameCards(customer, body);

    customer.m_SmellyFX =
        root.AddChild("Stench", kUp * 1.15f, Euler(-90, 0, 0)).Add<ParticleSystem>(Stench()).GetObject();
    customer.m_SmellyFX->SetActive(false);
    customer.m_CleanFX = root.AddChild("Fresh", kUp * 0.9f).Add<ParticleSystem>(Freshness()).GetObject();
    customer.m_CleanFX->SetActive(false);
    return customer;
}

Template<Customer> CustomerTemplate(bool isFemale)
{
    return {"Customer", [isFemale](Object& root) -> Customer& { return BuildCustomer(root, isFemale); }};
}

RefList<Object> AddPoints(Object& parent, std::string_view name, std::span<const plan::Spot> spots)
{
    RefList<Object> points;
    for (const plan::Spot& spot : spots)
        points.emplace_back(parent.AddChild(std::string(name), spot.position, spot.Rotation()));
    return points;
}

} // namespace

void BuildCustomers(Object& root)
{
    auto& manager = root.Add<CustomerManager>();
    manager.m_CustomerTemplate = CustomerTemplate(false);
    manager.m_PoolCopies = kLaterCopies;
    manager.m_MaxMaleModelIndex = people::kMaleCustomerLooks - 1;
    manager.m_MaxFemaleModelIndex = people::kFemaleCustomerLooks - 1;

    Object& pool = root.AddChild("Pool");
    manager.m_CustomerParentGrp = pool;
    for (int i = 0; i < kPrePlacedCustomers; ++i)
        CustomerTemplate(i % 2 == 1).Spawn(pool);

    // Whoever walks in through the front door passes within reach of one of these.
    Object& points = root.AddChild("Points");
    manager.m_ShopEntranceLocationPoint = points.AddChild("Entrance", plan::kEntrance);
    for (const Vec3 offset : plan::kEntranceRow)
        manager.m_ShopEntranceLocationPointList.emplace_back(points.AddChild("Entrance", plan::kEntrance + offset));
    manager.m_CustomerExitPointList = AddPoints(points, "Exit", plan::kExitPoints);
    manager.m_ShopWindowOutsidePointList = AddPoints(points, "Window", plan::kWindowPoints);
    manager.m_ShopLocationPointList = AddPoints(points, "InShop", plan::kFirstRoomPoints);
    // Several may look in at one window, or wait about one place in the shop, side by side.
    for (const RefList<Object>* shared : {&manager.m_ShopWindowOutsidePointList, &manager.m_ShopLocationPointList})
        for (const Ref<Object>& point : *shared)
            point->SetTag(StandingRoom::kSharedTag);
}

} // namespace foil
