/*
 * Builds the card binder in the world, its overlay on the screen and the links between them, then
 * hands the binder to the player's controller. The objects are nested by movement: the root stays
 * put, a child rises and drops, and the book below it carries leaves, cover and back board, each
 * with its own clips. Movements therefore add up and no clip needs to know of another. The book's
 * origin is the spine, so turning about the upright axis swings a part round the rings. The card
 * opening sequence must exist before the binder is built.
 */
#include "scenes/cards/Binder.h"

#include "cards/binder/BinderPageGrp.h"
#include "cards/binder/CollectionBinderFlipAnimCtrl.h"
#include "cards/binder/CollectionBinderUI.h"
#include "cards/opening/CardOpeningSequence.h"
#include "cards/world/InteractableCard3d.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "framework/tables/InventoryBase.h"
#include "scenes/cards/Card3d.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Navigation.h"
#include "shopfloor/player/CameraFOVControl.h"
#include "shopfloor/player/InteractionPlayerController.h"

// A ring binder held up before the eyes: a leather cover that swings open to the left, and leaves of black pocket
// sheet, each with four cards across and three down, turning on the rings of the spine. The shown leaf lies on the
// right, centred in the view; the leaf turned last lies face down on the left.
namespace foil
{

namespace
{

constexpr int kColumns = 4;
constexpr int kRows = 3;
// The distance from one pocket's centre to the next. A pocket is drawn 0.066 by 0.091, which
// leaves strips of 0.004 and 0.005 between neighbours.
constexpr Vec2 kPocketPitch{0.07f, 0.096f};
// Pockets plus a rim of 0.008 on each side: 4 * 0.07 + 0.016 = 0.296 wide and 3 * 0.096 + 0.016 =
// 0.304 high.
constexpr Vec2 kLeaf{kColumns * kPocketPitch.x + 0.016f, kRows* kPocketPitch.y + 0.016f};
constexpr float kSpineGap = 0.014f; // from the rings to the leaf's edge
constexpr float kLeafDepth = 0.002f;
constexpr float kUnder = 0.004f; // how far the next leaf lies behind the shown one
// The other leaf moves take a share of this time, and the cover and back board use it whole, so
// one change keeps them in step.
constexpr float kTurnTime = 0.5f;

constexpr Color kLeather = Rgb(0x7A2E3A);
constexpr Color kLeatherEdge = Rgb(0xC79A5B);
constexpr Color kSheet = Rgb(0x24222B);
constexpr Color kPocket = Rgb(0x3A3744);
constexpr Color kRing = Rgb(0xD8DEE8);

// The buttons appear in this order, but a press passes on the enum's value, so the rows can be
// rearranged without changing what they do.
constexpr std::pair<ECollectionSortingType, std::string_view> kSortButtons[] = {
    {ECollectionSortingType::Default, "Collection Order"}, {ECollectionSortingType::Amount, "Most Copies"},
    {ECollectionSortingType::Price, "Highest Price"},      {ECollectionSortingType::Type, "By Border"},
    {ECollectionSortingType::Rarity, "By Rarity"},         {ECollectionSortingType::DuplicatePrice, "Duplicates First"},
    {ECollectionSortingType::TotalValue, "Total Value"},
};
constexpr int kExpansionButtons = 6; // the expansions with a place in the collection

// A leaf's poses, relative to the spine.
struct LeafPose
{
    Vec3 position;
    Vec3 euler;
};
constexpr LeafPose kFront{{0, 0, 0}, {0, 0, 0}};
constexpr LeafPose kBelow{{0, 0, kUnder}, {0, 0, 0}};
// A half turn can be reached equally well either way round; stopping one degree short leaves a
// single shorter way back. The slight offset in depth sets it off from the plane of the shown
// leaf.
constexpr LeafPose kLeft{{0, 0, -0.001f}, {0, -179, 0}};

// With a time of 0 both keys fall together and the clip simply holds a pose, as "Closed", "Below"
// and "Left" do.
ClipPtr Between(std::string name, LeafPose from, LeafPose to, float time)
{
    Clip clip(std::move(name), Ease::Smooth);
    clip.Position("", {{0, from.position}, {time, to.position}}).Rotation("", {{0, from.euler}, {time, to.euler}});
    return clip;
}

// The clips of a leaf, one for each move its triggers ask for.
std::vector<ClipPtr> LeafClips()
{
    // The moves start and end in the three shared poses, so one can follow another without a jump:
    // "Open" ends at the front, where "TurnToLeft" begins. With a turn of 0.5 seconds, opening
    // takes 0.3 and rising or sinking 0.15. The names are what the moves are asked for by, so they
    // must match the callers.
    return {
        Between("Closed", kBelow, kBelow, 0),
        Between("Open", kBelow, kFront, kTurnTime * 0.6f),
        Between("TurnToLeft", kFront, kLeft, kTurnTime),
        Between("TurnToRight", kLeft, kFront, kTurnTime),
        Between("RiseToFront", kBelow, kFront, kTurnTime * 0.3f),
        Between("SinkBelow", kFront, kBelow, kTurnTime * 0.3f),
        Between("Below", kBelow, kBelow, 0),
        Between("Left", kLeft, kLeft, 0),
    };
}

MeshPtr LeafMesh()
{
    // Built on the first call and kept, so the three leaves share one mesh.
    static const MeshPtr mesh = [] {
        MeshBuilder leaf;
        // The leaf is drawn off to the right of its origin: its centre is at 0.014 + 0.148 = 0.162
        // and its inner edge at the spine gap. Centred on the origin it would spin about its own
        // middle.
        const Vec3 middle{kSpineGap + kLeaf.x / 2, 0, 0};
        leaf.Paint(kSheet).Gloss(0.15f).Box(middle, {kLeaf.x, kLeaf.y, kLeafDepth}, 0.001f);
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column)
            {
                // Four columns centre on 1.5 and three rows on 1, so column 0 lies at -0.105 and
                // row 0 at +0.096. Those two numbers are written out here, so changing the count
                // of columns or rows means changing them as well.
                const Vec3 pocket =
                    middle + Vec3((static_cast<float>(column) - 1.5f) * kPocketPitch.x,
                                  (1.0f - static_cast<float>(row)) * kPocketPitch.y, -kLeafDepth * 0.6f);
                // The pocket is 0.0004 thick and centred 0.0012 in front of the sheet's middle, so
                // it runs from 0.0010 to 0.0014. It rests on the sheet's face at 0.001, and its
                // own face does not share that plane, which would flicker.
                leaf.Paint(kPocket).Gloss(0.7f).Box(pocket, {0.066f, 0.091f, 0.0004f});
            }
        return leaf.Build();
    }();
    return mesh;
}

// Turned over on the left, a leaf shows the backs of its pockets, so that it reads as a sheet and not a hole.
MeshPtr LeafBackMesh()
{
    static const MeshPtr mesh = [] {
        MeshBuilder back;
        // Centred on its own origin, unlike the front; BuildLeaf moves the object to the leaf's
        // middle.
        back.Paint(kSheet.Scaled(0.9f)).Gloss(0.1f).Box({}, {kLeaf.x, kLeaf.y, 0.0004f});
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column)
            {
                // The pockets stand out towards positive depth, away from the front. When the leaf
                // turns over, that side faces the viewer.
                const Vec3 pocket{(static_cast<float>(column) - 1.5f) * kPocketPitch.x,
                                  (1.0f - static_cast<float>(row)) * kPocketPitch.y, 0.0003f};
                back.Paint(kPocket.Scaled(1.15f)).Gloss(0.6f).Box(pocket, {0.066f, 0.091f, 0.0003f}, 0.0002f);
            }
        return back.Build();
    }();
    return mesh;
}

MeshPtr RingsMesh()
{
    static const MeshPtr mesh = [] {
        MeshBuilder rings;
        rings.Paint(kRing).Gloss(0.9f);
        // Short upright cylinders at x = 0.0056 with a radius of 0.006 reach to 0.0116, short of
        // the leaf's edge at 0.014.
        for (const float y : {-0.1f, 0.0f, 0.1f})
            rings.Cylinder({kSpineGap * 0.4f, y - 0.006f, 0}, {kSpineGap * 0.4f, y + 0.006f, 0}, 0.006f);
        return rings.Build();
    }();
    return mesh;
}

Vec3 PocketPlace(int pocket)
{
    const int row = pocket / kColumns;
    const int column = pocket % kColumns;
    return {kSpineGap + kLeaf.x / 2 + (static_cast<float>(column) - 1.5f) * kPocketPitch.x,
            (1.0f - static_cast<float>(row)) * kPocketPitch.y, -kLeafDepth - 0.0008f};
}

// Makes one leaf with its own set of cards. The page component receives the sheet, the back and
// the rings as separate objects, so each can be switched by itself.
BinderPageGrp& BuildLeaf(Object& book, int index)
{
    Object& leaf = book.AddChild(fmt::format("Page{}", index));
    auto& page = leaf.Add<BinderPageGrp>();
    // The player is on the leaf and not on the sheet, so a turn carries the sheet, back, rings and
    // cards along.
    page.m_Anim = leaf.Add<ClipPlayer>(LeafClips());
    Object& sheet = leaf.AddChild("Sheet");
    sheet.Add<MeshRenderer>(LeafMesh(), Material::Lit());
    page.m_Mesh = sheet;
    // A depth of 0.0012 lays this thin sheet, 0.0004 thick, against the rear face of the leaf at
    // 0.001.
    Object& back = leaf.AddChild("Back", {kSpineGap + kLeaf.x / 2, 0, kLeafDepth * 0.6f});
    back.Add<MeshRenderer>(LeafBackMesh(), Material::Lit());
    page.m_Mesh2 = back;
    Object& joint = leaf.AddChild("Rings");
    joint.Add<MeshRenderer>(RingsMesh(), Material::Lit());
    page.m_Joint = joint;
    for (int pocket = 0; pocket < BinderPageGrp::kPockets; ++pocket)
    {
        Card3dUIGroup& card = BuildCard3d(leaf.AddChild(fmt::format("Pocket{}", pocket), PocketPlace(pocket)));
        card.m_IgnoreCulling = true;
        page.m_CardList.push_back(card);
    }
    return page;
}

// The cover lies over the leaves and swings round the spine to lie under the turned ones.
ClipPlayer& BuildCover(Object& book)
{
    // The same depth as the first key of "OpenBinder" and the last of "CollectionBookClose", so
    // the cover does not jump when a clip starts. At 0.006 thick, its inner face lies at -0.003,
    // just in front of the cards' places at -0.0028.
    Object& cover = book.AddChild("Cover", {0, 0, -0.006f});
    MeshBuilder board;
    const Vec3 middle{kSpineGap + kLeaf.x / 2, 0, 0};
    // 0.02 larger than the leaf both ways, so the cover stands out by 0.01 on every side.
    board.Paint(kLeather).Gloss(0.35f).Box(middle, {kLeaf.x + 0.02f, kLeaf.y + 0.02f, 0.006f}, 0.002f);
    board.Paint(kLeatherEdge).Gloss(0.6f).Box(middle + Vec3(0, 0, -0.0032f), {kLeaf.x - 0.03f, 0.006f, 0.0006f});
    cover.AddChild("Board").Add<MeshRenderer>(board.Build(), Material::Lit());
    Clip open("OpenBinder", Ease::Out);
    // While it swings over, the cover also moves from in front of the leaves to 0.008 behind the
    // spine's plane. Turned leaves rest at -0.001, so they come to lie on top of it.
    open.Rotation("", {{0, {}}, {kTurnTime, {0, -178, 0}}})
        .Position("", {{0, {0, 0, -0.006f}}, {kTurnTime, {0, 0, 0.008f}}});
    Clip close("CollectionBookClose", Ease::Smooth);
    // The mirror of opening: it must start in the pose where that clip ends.
    close.Rotation("", {{0, {0, -178, 0}}, {kTurnTime, {}}})
        .Position("", {{0, {0, 0, 0.008f}}, {kTurnTime, {0, 0, -0.006f}}});
    return cover.Add<ClipPlayer>(std::vector<ClipPtr>{open, close});
}

// The back board and the spine, which gives a little as the binder opens.
ClipPlayer& BuildBack(Object& book)
{
    // The board's front face is at 0.009 - 0.003 = 0.006. The leaf below the shown one reaches
    // back to 0.0054 with its back sheet, so the two do not touch.
    Object& back = book.AddChild("BackBoard", {0, 0, kUnder + 0.005f});
    MeshBuilder board;
    board.Paint(kLeather.Scaled(0.85f))
        .Gloss(0.3f)
        .Box({kSpineGap + kLeaf.x / 2, 0, 0}, {kLeaf.x + 0.02f, kLeaf.y + 0.02f, 0.006f}, 0.002f);
    board.Paint(kLeather.Scaled(0.7f)).Gloss(0.3f).Box({0, 0, -0.004f}, {0.02f, kLeaf.y + 0.02f, 0.014f}, 0.003f);
    back.AddChild("Board").Add<MeshRenderer>(board.Build(), Material::Lit());
    // Repeats the place the object was given above. If one changes, so must the other, or the
    // board jumps when the binder opens.
    const Vec3 closed{0, 0, kUnder + 0.005f};
    const Vec3 open{0, 0, kUnder + 0.007f};
    // The clips carry the same names as the cover's, so the same two names serve both players.
    Clip opening("OpenBinder");
    opening.Position("", {{0, closed}, {kTurnTime, open}});
    Clip closing("CollectionBookClose");
    closing.Position("", {{0, open}, {kTurnTime, closed}});
    return back.Add<ClipPlayer>(std::vector<ClipPtr>{opening, closing});
}

// It rises from below the view, tipped back, and drops away again.
std::vector<ClipPtr> ShowHideClips()
{
    // Places are relative to the root, and the empty keys stand for no offset and no tilt. The
    // root alone thus decides where the binder is held up, and each clip only leads to that place
    // or away from it.
    const Vec3 below{0, -0.38f, 0.08f};
    const Vec3 tipped{-55, 0, 0};
    Clip show("ShowCardAlbum", Ease::Out);
    show.Position("", {{0, below}, {0.45f, {}}}).Rotation("", {{0, tipped}, {0.45f, {}}});
    Clip hide("HideCardAlbum", Ease::In);
    hide.Position("", {{0, {}}, {0.5f, below}}).Rotation("", {{0, {}}, {0.5f, tipped}});
    return {show, hide};
}

// These targets belong to the book and not to the leaves, so they stay in place while leaves turn.
// One set of twelve therefore serves whichever leaf is shown.
void BuildPocketCards(CollectionBinderFlipAnimCtrl& binder, Object& book)
{
    for (int pocket = 0; pocket < BinderPageGrp::kPockets; ++pocket)
    {
        Object& aim = book.AddChild(fmt::format("AimCard{}", pocket), PocketPlace(pocket));
        aim.SetLayer(Layer::UI);
        auto& card = aim.Add<InteractableCard3d>();
        card.m_ObjectType = EObjectType::Card3d;
        // Smaller than the pocket pitch, 0.064 to 0.07 across and 0.09 to 0.096 up, so
        // neighbouring targets leave a gap of 0.006 and a ray cannot hit two side by side.
        card.m_BoxCollider = aim.Add<Collider>(Vec3(0.064f, 0.09f, 0.004f));
        binder.m_InteractableCard3dList.push_back(card);
    }
}

void BuildPricePopup(CollectionBinderFlipAnimCtrl& binder, Object& root)
{
    Object& popup = root.AddChild("PricePopup");
    auto& price = popup.Add<CardPricePopupUI>();
    // The sign is a child of its own, so hiding it leaves the popup's component on an active
    // object. It is raised by 0.056, more than the 0.045 from a card target's centre to its top
    // edge.
    Object& group = popup.AddChild("Sign", {0, 0.056f, -0.01f});
    const ui::Node sign = group.Add<ui::Canvas>(Vec2(220, 64), 0.05f);
    const ui::Node plate = sign.AddChild("Plate");
    plate->Fill();
    plate.Add<ui::Panel>(kit::kNight.WithAlpha(0.92f), ui::kRound).SetBorder(kit::kGold, 3);
    price.m_PriceText = kit::CenteredText(plate, {}, kit::Type::Light).SetFontSize(36).SetWraps(false);
    price.m_PriceText->SetColor(kit::kGold);
    price.m_UIGrp = group;
    binder.m_CardPricePopupUI = price;
}

// The foil text swells past its size to 1.12 and settles, the plain one just grows. Both end at 1,
// so playing one after the other leaves no odd scale behind.
ClipPtr FoilTextClip(std::string name, bool isFoil)
{
    Clip clip(std::move(name), Ease::Out);
    if (isFoil)
        clip.Scale("", {{0, 0.8f}, {0.25f, 1.12f}, {0.5f, 1}});
    else
        clip.Scale("", {{0, 0.9f}, {0.25f, 1}});
    return clip;
}

// Returns the label and gives its clip player back through the last parameter. Every label gets
// both clips, as the same label serves foil and plain cards.
ui::Label& CloseUpLabel(ui::Node column, float fontSize, ClipPlayer*& anim)
{
    ui::Label& label = kit::CenteredText(column, {}, kit::Type::Banner).SetFontSize(fontSize);
    anim = &label.GetObject().Add<ClipPlayer>(
        std::vector<ClipPtr>{FoilTextClip("FoilText", true), FoilTextClip("NoFoilText", false)});
    return label;
}

// Sets up two groups at the top of the view: the counters for the whole binder and the names for a
// card seen close up.
void BuildCounters(CollectionBinderUI& overlay, ui::Node canvas)
{
    const ui::Node screen = canvas.AddChild("BinderCounters");
    screen->Fill();
    overlay.m_ScreenGrp = screen;
    const ui::Node plate = kit::Pin(kit::Plate(screen, ui::Flow::Row), ui::kTop);
    overlay.m_PageText = kit::Stat(plate, Icon::BookOpenPageVariant);
    overlay.m_CardCollectedText = kit::Stat(plate, Icon::Cards);
    overlay.m_TotalValueText = kit::Stat(plate, Icon::Coin);

    // The names hang on the canvas and not on the counters' screen, so they can show while the
    // counters are hidden. Both are pinned to the top, which puts them in the same region.
    const ui::Node names = kit::Pin(kit::Column(canvas, kit::kSmallGap, ui::Align::Center), ui::kTop);
    ClipPlayer* nameAnim = nullptr;
    ClipPlayer* typeAnim = nullptr;
    overlay.m_CardNameText = CloseUpLabel(names, 44, nameAnim);
    overlay.m_CardFullRarityNameText = CloseUpLabel(names, 26, typeAnim);
    overlay.m_CardNameFoilAnim = *nameAnim;
    overlay.m_CardFullRarityNameFoilAnim = *typeAnim;
}

// Fills its parent, so it takes on the size of the button it is placed under. The fill is faint
// enough for the caption to show through.
ui::Node Marker(ui::Node parent, std::string name)
{
    const ui::Node marker = parent.AddChild(std::move(name));
    marker->Fill();
    marker.Add<ui::Panel>(kit::kAccent.WithAlpha(0.16f), kit::kRadius).SetBorder(kit::kAccent, 3);
    return marker;
}

// Fills two lists of buttons on the overlay, sort orders and expansions, each with one marker for
// the current choice.
void BuildSortPanel(CollectionBinderUI& overlay, ui::Node canvas)
{
    const ui::Node screen = kit::Screen(canvas, "SortAlbum");
    overlay.m_SortAlbumScreen = screen;
    const ui::Node dialog =
        kit::Dialog(screen, "Sort the Binder", {overlay, &CollectionBinderUI::CloseSortAlbumScreen}, Icon::Sort);
    kit::Text(dialog, "Order", kit::Type::Heading);
    const ui::Node orders = kit::Grid(dialog, 4);
    for (const auto& [order, key] : kSortButtons)
    {
        const int value = static_cast<int>(order);
        // The value is captured as a copy, because the loop's variables are gone by the time of a
        // press. The overlay is captured by reference and is itself the press's target.
        ui::Button& button =
            kit::Button(orders, key, {overlay, [&overlay, value] { overlay.OnPressSwitchSortingMethod(value); }});
        overlay.m_SortAlbumBtnList.push_back(button.GetObject());
    }
    kit::Text(dialog, "Expansion", kit::Type::Heading);
    const ui::Node expansions = kit::Grid(dialog, 3);
    // The counter doubles as the enum's value, so the expansions shown must be the enum's first
    // six, numbered from 0.
    for (int expansion = 0; expansion < kExpansionButtons; ++expansion)
    {
        const std::string name = InventoryBase::GetCardExpansionName(static_cast<ECardExpansionType>(expansion));
        ui::Button& button = kit::Button(
            expansions, name, {overlay, [&overlay, expansion] { overlay.OnPressSwitchExpansion(expansion); }});
        overlay.m_ExpansionBtnList.push_back(button.GetObject());
    }
    // The markers start on the first button of each list, so both lists must be filled by now;
    // front on an empty list is undefined.
    overlay.m_SortAlbumHighlightBtn = Marker(*overlay.m_SortAlbumBtnList.front(), "SortMarker");
    overlay.m_ExpansionSelectHighlightBtn = Marker(*overlay.m_ExpansionBtnList.front(), "ExpansionMarker");
    overlay.m_SortAlbumScreenUIExtension = kit::PadGrid(screen);
}

// Nothing in the game opens this one; the sort panel has the same buttons.
void BuildExpansionPanel(CollectionBinderUI& overlay, ui::Node canvas)
{
    const ui::Node screen = kit::Screen(canvas, "AlbumExpansion");
    overlay.m_ExpansionSelectScreen = screen;
    const ui::Node dialog = kit::Dialog(screen, "Choose an Expansion",
                                        {overlay, &CollectionBinderUI::CloseExpansionSelectScreen}, Icon::Cards);
    const ui::Node expansions = kit::Grid(dialog, 3);
    for (int expansion = 0; expansion < kExpansionButtons; ++expansion)
    {
        const std::string name = InventoryBase::GetCardExpansionName(static_cast<ECardExpansionType>(expansion));
        // These buttons go in no list and get no marker, so this panel does not show which
        // expansion is current.
        kit::Button(expansions, name, {overlay, [&overlay, expansion] { overlay.OnPressSwitchExpansion(expansion); }});
    }
}

void BuildOverlay(CollectionBinderFlipAnimCtrl& binder)
{
    // A root object of its own and not a child of the binder, so the binder's rising and tilting
    // do not reach the interface.
    Object& interface = Object::Create("CollectionBinderInterface");
    const ui::Node canvas = kit::ScreenCanvas(interface, "CollectionBinderUI", kit::kHudOrder + 2);
    auto& overlay = canvas.Add<CollectionBinderUI>();
    // The overlay and the binder refer to each other: presses go from here to the binder, and the
    // last line below gives the binder its way back.
    overlay.m_CollectionAlbum = binder;
    BuildCounters(overlay, canvas);
    BuildSortPanel(overlay, canvas);
    BuildExpansionPanel(overlay, canvas);
    binder.m_CollectionBinderUI = overlay;
}

} // namespace

// Puts the whole binder together. The controller is added before the parts because each step
// stores its result in one of the controller's fields.
void BuildCollectionBinder(InteractionPlayerController& player)
{
    const Object::Wiring wiring;
    // In the world, where it stays put while the player looks about it; only the close-up card is in the hands. It is
    // lit for looking at, whatever the hour.
    Object& root = Object::Create("CollectionBinder");
    root.Add<ViewingLight>();
    auto& binder = root.Add<CollectionBinderFlipAnimCtrl>();
    // The clips move this child, which leaves the root free to be placed in the world without a
    // clip overwriting it.
    Object& shown = root.AddChild("ShowHide");
    binder.m_ShowHideAnim = shown.Add<ClipPlayer>(ShowHideClips());
    // The shown leaf is centred in the view.
    Object& book = shown.AddChild("Book", {-kSpineGap - kLeaf.x / 2, 0, 0});
    // The cover's clip player also stands for the book's animation; the back board's player is
    // kept apart as the thickness.
    binder.m_BookAnim = BuildCover(book);
    binder.m_BinderThicknessAnim = BuildBack(book);
    // Three leaves match the three resting poses: shown, below and turned to the left. Their place
    // in the list is the number in their name.
    for (int i = 0; i < 3; ++i)
        binder.m_BinderPageGrpList.push_back(BuildLeaf(book, i));
    BuildPocketCards(binder, book);
    binder.m_InteractableCardFollowTransform = book.AddChild("CardReturn");
    // A child of the part that rises and drops, so the price sign travels with the binder.
    BuildPricePopup(binder, shown);
    // Read once, here, so the player's fade must already be set when the binder is built.
    binder.m_BlackBGFade = player.m_BlackBGWorldUIFade;
    // The sequence is used without a check, so it must exist by now and have its interface
    // assigned.
    binder.m_CardOpeningSequenceUI = CardOpeningSequence::Existing()->m_CardOpeningSequenceUI;
    BuildOverlay(binder);
    // The player gets the binder last, when all its fields are filled.
    player.m_CollectionBinderFlipAnimCtrl = binder;
}

} // namespace foil
