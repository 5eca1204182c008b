#include "cards/binder/CollectionBinderFlipAnimCtrl.h"
#include "cards/opening/CardOpeningSequence.h"
#include "cards/shelves/CardShelf.h"
#include "cards/shelves/InteractableCardCompartment.h"
#include "cards/ui/CardUI.h"
#include "cards/world/Card3dUIGroup.h"
#include "cards/world/InteractableCard3d.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/shelves/Shelf.h"
#include "shopfloor/shelves/ShelfCompartment.h"
#include "support/BlankFaces.h"
#include "support/PlayTest.h"

#include <fstream>
#include <functional>

namespace foil
{
namespace
{

constexpr int kFramesAfterAWalk = 2;
constexpr int kFramesAtAShowcase = 4;
constexpr int kFramesOpeningTheBinder = 30;
constexpr int kFramesTurningAPage = 40;
constexpr int kFewestFacesInTheBinder = 12;
// The pack opening's states: torn open, a card shown until the next tap, and all of them shown together.
constexpr int kMostTearingTaps = 120;
constexpr int kTornState = 2;
constexpr int kCardShownState = 5;
constexpr int kAllShownState = 10;
constexpr int kCardsInAPack = 7;
constexpr int kFramesOfACard = 3;

// The late shop, where the showcases alone show far more card art than the graphics card keeps.
class CardArtOnCardPlayTest : public PlayTest
{
protected:
    CardArtOnCardPlayTest()
    {
        Application::SetScreenSize({1280, 720});
        Start("late");
    }

    // With FOILHOUSE_SHOTS set, keeps a frame as the window drew it in that folder.
    static void Keep(const Bitmap& frame, std::string_view name)
    {
        if (const char* folder = std::getenv("FOILHOUSE_SHOTS"))
            std::ofstream(std::filesystem::path(folder) / fmt::format("{}.png", name), std::ios::binary)
                << EncodePng(frame);
    }

    // Card faces left blank in a frame as the window draws it: left out for want of a copy to show, or shown as
    // plain stock where the frame painted whole shows a picture (not, say, a customer standing before it).
    int DrawFrameCountingBlankFaces(const Object* within = nullptr)
    {
        m_LastFrame = DrawFramesAsTheWindow();
        const Bitmap& spread = m_LastFrame;
        const auto isCardFace = [](const Ref<const FlatDrawable>& flat) {
            return flat && flat->GetObject().GetInParents<Card3dUIGroup>();
        };
        int blank = static_cast<int>(std::ranges::count_if(Renderer::LastStats().leftBlank, isCardFace));
        const Bitmap whole = Renderer::Capture();
        for (const Rect& face : FacesOnScreen(within))
            blank += IsLeftBlank(spread, whole, face) ? 1 : 0;
        return blank;
    }

    // The middles of the card faces in the world (below `within`, if given) that lie wholly on the screen, in pixels
    // from the bottom left.
    static std::vector<Rect> FacesOnScreen(const Object* within = nullptr)
    {
        const Rect screen{Vec2(0), Vec2(Application::ScreenSize())};
        std::vector<Rect> faces;
        for (const ui::Canvas* canvas : ui::Canvas::All())
        {
            if (!canvas->m_LikenessSheet || !canvas->GetObject().IsActiveInScene() ||
                (within && !canvas->GetObject().IsWithin(*within)))
                continue;
            const std::optional<Rect> middle = canvas->ToScreen(kMiddleOfCard);
            if (middle && screen.Intersection(*middle) == *middle)
                faces.push_back(*middle);
        }
        return faces;
    }

    // Takes a few card packs from a shelf that holds them.
    void TakePacks()
    {
        for (const Ref<Shelf>& shelf : ShelfManager::Instance()->m_ShelfList)
            for (const Ref<ShelfCompartment>& compartment : shelf->GetItemCompartmentList())
                if (IsCardPack(compartment->GetItemType()) && compartment->GetItemCount() > 0)
                {
                    Play().Walk(compartment->GetObject());
                    Play().Send(KeyEvent{Key::Mouse1, true});
                    Play().Wait(0.4f);
                    Play().Send(KeyEvent{Key::Mouse1, false});
                    Play().Wait(0.5f);
                    return;
                }
    }

    static bool IsCardPack(EItemType kind)
    {
        return kind != EItemType::None && kind <= EItemType::WorkCatsPack &&
               InteractionPlayerController::CardBoxToCardPack(kind) == EItemType::None;
    }

    // The creature art of the first card on the first showcase.
    static TexturePtr FirstShowcasesArt()
    {
        const Ref<CardShelf> showcase = ShelfManager::Instance()->m_CardShelfList.front();
        for (const Ref<InteractableCardCompartment>& slot : showcase->GetCardCompartmentList())
            if (!slot->m_StoredCardList.empty())
                if (const Ref<Card3dUIGroup> card = slot->m_StoredCardList.front()->GetCardUI())
                    return card->m_CardUI->m_MonsterImage->GetTexture();
        return nullptr;
    }

    Bitmap m_LastFrame; // drawn as the window draws it
};

// Looking at every showcase draws far more card art than the card keeps, so the art of the first gives up its copy;
// meanwhile the showcases, and then the binder as it opens and pages, and a pack's cards as they are shown one by one,
// show whole faces in every frame drawn as the window draws them, whatever art they show is read again.
TEST_F(CardArtOnCardPlayTest, FacesShowWholeOnceTheArtOnTheCardHasTurnedOver)
{
    Driver& driver = Play();
    const std::vector<Ref<CardShelf>>& showcases = ShelfManager::Instance()->m_CardShelfList;
    const TexturePtr firstArt = FirstShowcasesArt();
    ASSERT_TRUE(firstArt && firstArt->IsBoundedOnCard());
    int blank = 0;
    for (const Ref<CardShelf>& showcase : showcases)
    {
        driver.Walk(showcase->GetObject());
        // The walk, which a window would have drawn step by step, jumps the view: what a frame sees after it is
        // painted as after a turn.
        DrawFramesAsTheWindow(kFramesAfterAWalk);
        for (int frame = 0; frame < kFramesAtAShowcase; ++frame)
            blank += DrawFrameCountingBlankFaces();
    }
    Keep(m_LastFrame, "art-cache-showcase");
    ASSERT_FALSE(firstArt->IsOnCard()) << "the card art on the card has not turned over";
    EXPECT_EQ(blank, 0) << "faces left blank at the showcases";

    CollectionBinderFlipAnimCtrl& binder = *InteractionPlayerController::Instance()->m_CollectionBinderFlipAnimCtrl;
    driver.PickUp(Device::KeyboardAndMouse);
    driver.Tap(Key::C);
    size_t mostFaces = 0;
    const auto drawBinderFrames = [&](int count) {
        for (int frame = 0; frame < count; ++frame)
        {
            blank += DrawFrameCountingBlankFaces(&binder.GetObject());
            mostFaces = std::max(mostFaces, FacesOnScreen(&binder.GetObject()).size());
        }
    };
    drawBinderFrames(kFramesOpeningTheBinder);
    driver.WaitUntil([&] { return binder.IsBookOpen(); }, 2, "the binder to open");
    driver.Wait(1.2f); // past the lock on turning pages
    driver.Tap(Key::E);
    drawBinderFrames(kFramesTurningAPage);
    Keep(m_LastFrame, "art-cache-binder");
    ASSERT_EQ(binder.CurrentPage(), 2);
    EXPECT_GE(mostFaces, kFewestFacesInTheBinder);
    EXPECT_EQ(blank, 0) << "faces left blank in the binder";

    driver.Tap(Key::C);
    driver.Wait(1);
    TakePacks();
    driver.Tap(Key::R);
    driver.Wait(0.6f);
    CardOpeningSequence& opening = *CardOpeningSequence::Existing();
    ASSERT_TRUE(opening.IsActive()) << "no pack in hand";
    for (int tap = 0; tap < kMostTearingTaps && opening.StateIndex() < kTornState; ++tap)
        driver.Tap(Key::Mouse0);
    int cardsShown = 0;
    while (opening.StateIndex() != kAllShownState && cardsShown <= kCardsInAPack)
    {
        driver.WaitUntil(
            [&] { return opening.StateIndex() == kCardShownState || opening.StateIndex() == kAllShownState; }, 3,
            "the next card");
        for (int frame = 0; frame < kFramesOfACard; ++frame)
            blank += DrawFrameCountingBlankFaces(&opening.GetObject());
        ++cardsShown;
        driver.Tap(Key::Mouse0);
    }
    Keep(m_LastFrame, "art-cache-pack");
    EXPECT_EQ(cardsShown, kCardsInAPack + 1); // and all of them together
    EXPECT_EQ(blank, 0) << "faces left blank in the pack";
}

} // namespace
} // namespace foil
