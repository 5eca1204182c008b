#include "cards/shelves/CardShelf.h"
#include "cards/shelves/InteractableCardCompartment.h"
#include "cards/world/Card3dUIGroup.h"
#include "cards/world/InteractableCard3d.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "shopfloor/objects/ShelfManager.h"
#include "support/BlankFaces.h"
#include "support/PlayTest.h"

namespace foil
{
namespace
{

// Frames drawn in a row, as in the window, where card faces are painted a few a frame.
constexpr int kFramesLookingAway = 30;
constexpr int kFramesLater = 10;
constexpr int kFewestCardsInView = 12;

struct Shape
{
    Int2 size;
};

std::string NameOf(const testing::TestParamInfo<Shape>& info)
{
    return fmt::format("{}x{}", info.param.size.x, info.param.size.y);
}

// The late shop's showcases, turned to at once by a player who has never looked at them.
class ShowcaseFacesPlayTest : public PlayTest, public testing::WithParamInterface<Shape>
{
protected:
    ShowcaseFacesPlayTest()
    {
        Application::SetScreenSize(GetParam().size);
        Start("late");
    }

    // The middles of the shelved cards that lie wholly on the screen and are drawn, in pixels from the bottom left.
    static std::vector<Rect> ShelvedCardsInView()
    {
        const Rect screen{Vec2(0), Vec2(Application::ScreenSize())};
        std::vector<Rect> cards;
        for (const Ref<CardShelf>& shelf : ShelfManager::Instance()->m_CardShelfList)
            for (const Ref<InteractableCardCompartment>& slot : shelf->GetCardCompartmentList())
            {
                const Ref<Card3dUIGroup> card =
                    slot->m_StoredCardList.empty() ? Ref<Card3dUIGroup>() : slot->m_StoredCardList.front()->GetCardUI();
                // Only a card that is drawn: the pool leaves out what it deems out of view.
                const Ref<ui::Canvas> face = card ? card->GetObject().GetInChildren<ui::Canvas>() : Ref<ui::Canvas>();
                if (!face)
                    continue;
                const std::optional<Rect> middle = face->ToScreen(kMiddleOfCard);
                if (middle && screen.Intersection(*middle) == *middle)
                    cards.push_back(*middle);
            }
        return cards;
    }
};

TEST_P(ShowcaseFacesPlayTest, ACardSeenForTheFirstTimeShowsItsFaceAtOnce)
{
    Driver& driver = Play();
    const Ref<CardShelf> showcase = ShelfManager::Instance()->m_CardShelfList.front();
    driver.Walk(showcase->GetObject());
    driver.Look(180, 0);
    DrawFramesAsTheWindow(kFramesLookingAway);

    driver.Look(-180, 0);
    const Bitmap firstSight = DrawFramesAsTheWindow(1);
    const Bitmap whole = Renderer::Capture();
    const std::vector<Rect> cards = ShelvedCardsInView();
    ASSERT_GE(cards.size(), kFewestCardsInView) << "the showcase is not in view";
    int blank = 0;
    for (const Rect& card : cards)
        blank += IsLeftBlank(firstSight, whole, card) ? 1 : 0;
    EXPECT_EQ(blank, 0) << "of " << cards.size() << " cards in view";
    driver.Step(kFramesLater);
    EXPECT_EQ(ShelvedCardsInView().size(), cards.size()) << "cards in view that were left out at first sight";
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, ShowcaseFacesPlayTest,
                         testing::Values(Shape{{1280, 720}}, Shape{{1024, 768}}, Shape{{2400, 1080}}), NameOf);

} // namespace
} // namespace foil
