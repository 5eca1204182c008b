#include "cards/shelves/CardShelf.h"
#include "cards/shelves/InteractableCardCompartment.h"
#include "cards/world/Card3dUIGroup.h"
#include "cards/world/InteractableCard3d.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "shopfloor/objects/ShelfManager.h"
#include "support/PlayTest.h"

namespace foil
{
namespace
{

// Frames drawn in a row, as in the window, where card faces are painted a few a frame.
constexpr int kFramesLookingAway = 30;
constexpr int kFramesLater = 10;
// The middle of a card, where its art is: a slot left blank shows the plain stock there instead.
constexpr Rect kMiddleOfCard{{-150, -50}, {150, 200}};
// Blank stock is lit alike all over the middle of a card, where art varies: a likeness of it by at least 12 levels of
// brightness, blank stock by under 2.
constexpr float kPlainStock = 6;
// And it is another picture than the card painted whole, which a customer in front of it would not be.
constexpr float kOtherPicture = 10;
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

    Bitmap DrawFramesInARow(int count)
    {
        Bitmap last;
        for (int frame = 0; frame < count; ++frame)
            m_Engine->RunFrame(kFrameTime, [&last] { last = Renderer::Capture(1, Renderer::Painting::Spread); });
        return last;
    }

    // The mean difference of each colour over the rectangle, in pixels from the bottom left.
    static float Difference(const Bitmap& seen, const Bitmap& whole, const Rect& pixels)
    {
        const Int2 from = glm::max(Int2(glm::ceil(pixels.min)), Int2(0));
        const Int2 to = glm::min(Int2(glm::floor(pixels.max)), seen.Size());
        float sum = 0;
        int count = 0;
        for (int y = from.y; y < to.y; ++y)
            for (int x = from.x; x < to.x; ++x)
            {
                const Pixel& a = seen.At(x, seen.height - 1 - y);
                const Pixel& b = whole.At(x, whole.height - 1 - y);
                sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
                count += 3;
            }
        return count > 0 ? sum / static_cast<float>(count) : 0;
    }

    // How much the brightness varies over the rectangle: plain stock, lit alike all over, hardly does.
    static float Spread(const Bitmap& seen, const Rect& pixels)
    {
        const Int2 from = glm::max(Int2(glm::ceil(pixels.min)), Int2(0));
        const Int2 to = glm::min(Int2(glm::floor(pixels.max)), seen.Size());
        float sum = 0;
        float squares = 0;
        int count = 0;
        for (int y = from.y; y < to.y; ++y)
            for (int x = from.x; x < to.x; ++x)
            {
                const Pixel& pixel = seen.At(x, seen.height - 1 - y);
                const float light = 0.3f * pixel.r + 0.59f * pixel.g + 0.11f * pixel.b;
                sum += light;
                squares += light * light;
                ++count;
            }
        if (count == 0)
            return 0;
        const float mean = sum / static_cast<float>(count);
        return std::sqrt(std::max(0.0f, squares / static_cast<float>(count) - mean * mean));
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
    DrawFramesInARow(kFramesLookingAway);

    driver.Look(-180, 0);
    const Bitmap firstSight = DrawFramesInARow(1);
    const Bitmap whole = Renderer::Capture();
    const std::vector<Rect> cards = ShelvedCardsInView();
    ASSERT_GE(cards.size(), kFewestCardsInView) << "the showcase is not in view";
    int blank = 0;
    for (const Rect& card : cards)
        blank += Spread(firstSight, card) < kPlainStock && Difference(firstSight, whole, card) > kOtherPicture ? 1 : 0;
    EXPECT_EQ(blank, 0) << "of " << cards.size() << " cards in view";
    driver.Step(kFramesLater);
    EXPECT_EQ(ShelvedCardsInView().size(), cards.size()) << "cards in view that were left out at first sight";
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, ShowcaseFacesPlayTest,
                         testing::Values(Shape{{1280, 720}}, Shape{{1024, 768}}, Shape{{2400, 1080}}), NameOf);

} // namespace
} // namespace foil
