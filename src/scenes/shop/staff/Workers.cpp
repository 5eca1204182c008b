/*
 * Builds the shop's workers and the dialogs for talking to them, and registers the workers with a
 * WorkerManager. BuildWorkerBody serves both the pool, which is filled at once, and the template,
 * whose function makes the one-day worker; either way the body comes out inactive and has to be
 * switched on. The dialogs are not made per worker: one pair is built at the end, the question
 * before the talk, which keeps a reference to it.
 */
#include "scenes/shop/staff/Workers.h"

#include "customers/workers/Worker.h"
#include "customers/workers/WorkerCollider.h"
#include "customers/workers/WorkerInteractUIScreen.h"
#include "customers/workers/WorkerManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "scenes/kit/Screens.h"
#include "scenes/people/People.h"
#include "scenes/shop/place/FloorPlan.h"
#include "shopfloor/Layers.h"
#include "shopfloor/boxes/InteractableTrashBin.h"

namespace foil
{

namespace
{

constexpr int kPoolSize = people::kWorkerLooks - 1; // a body for each profile; the last look is the one-day worker's
// Pool indices start at 0, so this is the first one after them: with nine looks the pool would
// hold 0 to 7 and this would be 8.
constexpr int kOneDayWorkerIndex = kPoolSize;
constexpr Vec3 kClickSize{0.6f, 1.8f, 0.5f};
constexpr float kMarkerHeight = 2.15f;
constexpr float kWalkSpeed = 1.1f;

// A bold exclamation mark that bobs over a worker who waits for a task.
MeshPtr MarkerMesh()
{
    MeshBuilder model;
    model.Gradient(Rgb(0xFF9A2E), kit::kGold).Glow(0.7f);
    model.Box({0, 0.16f, 0}, {0.07f, 0.22f, 0.07f}, 0.03f).Sphere({0, 0, 0}, 0.045f);
    return model.Build();
}

Object& BuildMarker(Object& root)
{
    Object& marker = root.AddChild("TaskMarker", kUp * kMarkerHeight);
    marker.Add<MeshRenderer>(MarkerMesh()).m_CastsShadow = false;
    // Keys are positions in the worker's space, not offsets, so each repeats the marker height;
    // without it the mark would sink to the feet. It peaks at 2.15 + 0.08 = 2.23. Half a turn per
    // loop is enough, because the mark looks the same from behind.
    const ClipPtr bob =
        Clip("Bob")
            .Position("",
                      {{0, kUp * kMarkerHeight}, {0.7f, kUp * (kMarkerHeight + 0.08f)}, {1.4f, kUp * kMarkerHeight}})
            .Rotation("", {{0, {}}, {1.4f, {0, 180, 0}, Ease::Linear}})
            .Loop();
    marker.Add<ClipPlayer>(std::vector{bob}, ClipPlayer::Start::OnEnable);
    marker.SetActive(false);
    return marker;
}

// BuildBody has to run first: the animator, the look-at point, the box point and the wrists are
// looked up in what it made.
Worker& BuildWorkerBody(Object& root, int index)
{
    const bool isFemale = people::IsFemaleWorker(index);
    CC::CharacterCustomization& look = BuildBody(root, isFemale);
    Worker& worker = root.Add<Worker>();
    worker.m_CharacterCustom = look;
    worker.m_Anim = root.Get<Animator>();
    worker.m_WorkerIndex = index;
    worker.m_IsFemale = isFemale;
    worker.m_Speed = kWalkSpeed;
    worker.m_Seeker = root.Add<PathFinder>();
    worker.m_PlayerLookAtTarget = root.FindDescendant(people::kLookAtPoint);
    worker.m_HoldBoxLoc = root.FindDescendant(people::kBoxPoint);
    worker.m_WristBoneL = root.FindDescendant(people::kLeftWrist);
    worker.m_WristBoneR = root.FindDescendant(people::kRightWrist);
    worker.m_ExclaimationMesh = BuildMarker(root);

    // Walked through, but found by the player's aim.
    Object& click = root.AddChild("WorkerCollider", kUp * (kClickSize.y / 2));
    // A child of its own, so that the physics layer is set on the click box and not on the body.
    // Raised by half its height, 0.9, it reaches from the ground to 1.8.
    click.SetLayer(layers::kPhysics);
    click.Add<Collider>(kClickSize).SetTrigger(true);
    auto& collider = click.Add<WorkerCollider>();
    collider.m_Worker = worker;
    worker.m_WorkerCollider = collider;
    root.SetActive(false);
    return worker;
}

// On the right, clear of the worker's face, to which the view turns.
void BesideTheWorker(ui::Node dialog)
{
    // What gets placed is the parent of the node that kit::Dialog returned, one margin in from the
    // right edge.
    ui::Node(*dialog.GetObject().Parent())->Float().Place(ui::kMiddleRight, {-kit::kMargin, 0});
}

void BuildDialogs(Object& parent)
{
    const ui::Node canvas = kit::ScreenCanvas(parent, "WorkerDialogs", kit::kDialogOrder);

    auto& option = kit::AddScreen<WorkerOptionUIScreen>(canvas, "WorkerOption");
    // No closing action is passed, unlike in the talk dialog, so the question is answered with one
    // of its two buttons.
    const ui::Node question = kit::Dialog(option, "Restock Shelves", {}, Icon::PackageVariant);
    BesideTheWorker(question);
    kit::Text(question, "Also fill empty compartments that have no label yet?");
    kit::ButtonRow(question, {{"Labelled Only", option, &WorkerOptionUIScreen::OnPressFillLabelled},
                              {"Fill Any", option, &WorkerOptionUIScreen::OnPressFillAny, kit::Style::Primary}});
    kit::PadGrid(option);

    auto& talk = kit::AddScreen<WorkerInteractUIScreen>(canvas, "WorkerTalk");
    const ui::Node dialog = kit::Dialog(talk, "Worker", {talk, &WorkerInteractUIScreen::OnPressCancel}, Icon::Worker);
    BesideTheWorker(dialog);
    // The dialog's title doubles as the name label, so a name written there replaces the word
    // Worker.
    talk.m_NameText = kit::TitleOf(dialog);
    talk.m_CurrentTaskText = kit::ValueRow(dialog, "Task", Icon::ClipboardText);
    talk.m_RestockSpeedText = kit::ValueRow(dialog, "Restock", Icon::PackageVariant);
    talk.m_CheckoutSpeedText = kit::ValueRow(dialog, "Checkout", Icon::BarcodeScan);
    talk.m_SalaryCostText = kit::ValueRow(dialog, "Salary", Icon::Wallet);
    kit::Divider(dialog);
    kit::Text(dialog, "Give a task", kit::Type::Strong);
    kit::ButtonRow(
        dialog, {{"Rest", talk, &WorkerInteractUIScreen::OnPressRest, kit::Style::Plain, Icon::Home},
                 {"Cashier", talk, &WorkerInteractUIScreen::OnPressManCounter, kit::Style::Plain, Icon::Cash},
                 {"Restock", talk, &WorkerInteractUIScreen::OnPressRestock, kit::Style::Plain, Icon::PackageVariant}});
    const RefList<ui::Button> leave = kit::ButtonRow(
        dialog, {{"Fire", talk, &WorkerInteractUIScreen::OnPressFire, kit::Style::Danger, Icon::AccountRemove},
                 {"Cancel", talk, &WorkerInteractUIScreen::OnPressCancel}});
    // The last button, Cancel, is passed on its own; a button added after it would take its place
    // here.
    kit::PadGrid(talk, leave.back());
    talk.m_WorkerOptionUIScreen = option;
}

} // namespace

void BuildWorkers(Object& parent)
{
    const Object::Wiring wiring;
    auto& workers = parent.Add<WorkerManager>();
    Object& pool = parent.AddChild("Pool");
    workers.m_WorkerParentGrp = pool;
    for (int index = 0; index < kPoolSize; ++index)
        BuildWorkerBody(pool.AddChild(fmt::format("Worker{}", index)), index);
    // The function captures nothing, so it stays valid after this call returns and can run
    // whenever a worker is made from the template.
    workers.m_WorkerTemplate = {"Worker",
                                [](Object& root) -> Worker& { return BuildWorkerBody(root, kOneDayWorkerIndex); }};
    for (const plan::Spot& spot : plan::kWorkerRestPoints)
        workers.m_WorkerRestPointList.emplace_back(parent.AddChild("RestPoint", spot.position, spot.Rotation()));
    workers.m_TaskNameList = {"Resting", "Manning the Counter", "Restocking Shelves"};
    workers.m_TrashBin = Scene::Find<InteractableTrashBin>();
    BuildDialogs(parent);
}

} // namespace foil
