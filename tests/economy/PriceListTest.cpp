/*
 * Tests the price list screen and the chart it opens. The fixture builds the list on its own
 * canvas, after the game has started, and sends the load event again for it. Tests then write
 * price histories straight into the player data and read back the rows, pages, labels and line
 * segments. The last entry of a history is today's. The chart animates, so tests about what is
 * drawn run time first.
 */
#include "scenes/shop/prices/PriceList.h"
#include "economy/prices/CheckPriceScreen.h"
#include "economy/prices/ItemPriceGraphScreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/paint/Walk.h"
#include "framework/events/CEventManager.h"
#include "framework/state/CPlayerData.h"
#include "framework/state/GameInstance.h"
#include "framework/tables/InventoryBase.h"
#include "scenes/kit/Kit.h"
#include "support/PlayTest.h"

namespace foil
{
namespace
{

constexpr EItemType kPacks = EItemType::BasicCardPack;

struct PriceListTest : PlayTest
{
    PriceListTest()
    {
        Start("early");
        // A screen area of the phone's shape.
        const ui::Node canvas = kit::ScreenCanvas(Object::Create("Phone"), "Canvas", kit::kScreenOrder);
        const ui::Node area = canvas.AddChild("Area");
        area->SetSize({430, 700}).Place(ui::kCenter);
        m_List = BuildCheckPriceScreen(area);
        // As if they had been there when the shop was loaded.
        CEventManager::QueueEvent(CEventPlayer_GameDataFinishLoaded{});
        // The event is only queued, so frames run to deliver it before the list is opened.
        RunFrames(2);
        m_List->OpenScreen();
        RunFrames(2);
    }

    ItemPriceGraphScreen& Chart() const { return *m_List->m_ItemPriceGraphScreen; }
    // The list keeps a fixed set of rows and switches off those it does not need, so the active
    // ones are what the player sees.
    std::vector<Ref<CheckPricePanelUI>> ShownRows() const
    {
        std::vector<Ref<CheckPricePanelUI>> shown;
        for (const Ref<CheckPricePanelUI>& row : m_List->m_CheckPricePanelUIList)
            if (row->IsActive())
                shown.push_back(row);
        return shown;
    }

    Ref<CheckPriceScreen> m_List;
};

TEST_F(PriceListTest, ADayWithoutYesterdayShowsNoChangeAndARiseShowsItsAmount)
{
    const auto rows = ShownRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front()->m_PriceChangeText->Text(), "+$0.00");
    EXPECT_TRUE(rows.front()->m_NoChangeArrow->IsActive());

    // Yesterday stood at 0 percent and today at 50. The current percentage is written too, because
    // the row compares today's market price with yesterday's entry.
    CPlayerData::Data().m_ItemPricePercentPastChangeList[ToInt(kPacks)].floatDataList = {0, 50};
    CPlayerData::Data().m_ItemPricePercentChangeList[ToInt(kPacks)] = 50;
    const float yesterday = CPlayerData::GetItemMarketPriceCustomPercent(kPacks, 0);
    // Rows do not follow the data by themselves here; setting the row up again makes it read the
    // new history.
    rows.front()->InitItem(*m_List, kPacks);
    EXPECT_TRUE(rows.front()->m_UpArrow->IsActive());
    EXPECT_EQ(rows.front()->m_PriceChangeText->Text(),
              "+" + GameInstance::GetPriceString(CPlayerData::GetItemMarketPrice(kPacks) - yesterday));
}

TEST_F(PriceListTest, CardPagesWalkTwelveAtATimeAndTenPagesStopAtTheEnds)
{
    m_List->OnPressChangePageButton(CheckPriceScreen::kCardPage);
    const int creatures = Count(InventoryBase::GetShownMonsterList(ECardExpansionType::Brinzolt));
    // The highest index counts from zero, so one more is the number of pages: one page of twelve
    // cards to a creature.
    EXPECT_EQ(m_List->GetCardPageMaxIndex() + 1, creatures);
    EXPECT_EQ(ShownRows().size(), 12u);
    // Twenty presses ask for 200 pages, far enough to run into the end, where the index must stop
    // and not wrap round.
    for (int i = 0; i < 20; ++i)
        m_List->OnPressNext10CardPage();
    EXPECT_EQ(m_List->GetCardPageIndex(), m_List->GetCardPageMaxIndex());
    m_List->OnPressPrevious10CardPage();
    EXPECT_EQ(m_List->GetCardPageIndex(), m_List->GetCardPageMaxIndex() - 10);
    for (int i = 0; i < 20; ++i)
        m_List->OnPressPrevious10CardPage();
    EXPECT_EQ(m_List->GetCardPageIndex(), 0);

    // Ghost cards come white and then black, two to a creature.
    m_List->OnCardExpansionUpdated({ToInt(ECardExpansionType::Ghost)});
    const int ghosts = Count(InventoryBase::GetShownMonsterList(ECardExpansionType::Ghost));
    // Four cards to a creature, twelve to a page, rounded up: 5 creatures make 20 cards, and (20 +
    // 11) / 12 gives 2 pages.
    EXPECT_EQ(m_List->GetCardPageMaxIndex() + 1, (4 * ghosts + 11) / 12);
}

TEST_F(PriceListTest, TheChartFindsARoundStepAndLabelsTheDays)
{
    Chart().EvaluatePriceChart({0.8f, 0.85f, 0.84f});
    // The scale reaches beyond the prices on both sides: 0.80 to 0.85 is drawn between 0.76 and
    // 1.00. The last price label belongs to the bottom of the scale.
    EXPECT_NEAR(Chart().GetLowestValue(), 0.76f, 1e-5f);
    EXPECT_NEAR(Chart().GetHighestValue(), 1.0f, 1e-5f);
    EXPECT_NEAR(Chart().GetGraphValueList().back(), 0.98f, 1e-5f);
    EXPECT_EQ(Chart().m_PriceTextList.back()->Text(), "$0.76");

    CPlayerData::Data().m_CurrentDay = 40;
    // Thirty equal prices also give the scale no spread to work from.
    Chart().EvaluatePriceChart(std::vector<float>(30, 5));
    std::vector<int> shown;
    for (int i = 0; i < 30; ++i)
        if (Chart().m_DayTextList[i]->GetObject().IsActive())
            shown.push_back(i);
    // Sixteen is as many as the fifteen even points from 0 to 28 and the last one, 29, which keeps
    // its label so that today is named.
    EXPECT_EQ(shown.size(), 16u);
    EXPECT_EQ(shown.back(), 29);
    // The stored day counts from zero, so day 40 is shown as 41, and the first of 30 points is 41
    // - 29 = 12.
    EXPECT_EQ(Chart().m_DayTextList[29]->Text(), "41");
    EXPECT_EQ(Chart().m_DayTextList[0]->Text(), "12");

    // A shorter history leaves nothing of the longer one.
    Chart().EvaluatePriceChart({1, 2});
    // Two prices make one segment. The others, used by the 30 prices before, must be switched off.
    int segments = 0;
    for (const Ref<ItemPriceLineGrp>& line : Chart().m_ItemPriceLineGrpList)
        segments += line->IsActive() ? 1 : 0;
    EXPECT_EQ(segments, 1);
}

// Where a point of the chart is drawn, in pixels.
Vec2 ShownMiddle(const ui::Box& dot)
{
    // Walks everything drawn on each canvas until it meets this very box, compared by address, and
    // carries its rectangle through canvas space to the screen.
    for (ui::Canvas* canvas : ui::Canvas::All())
    {
        std::optional<Vec2> middle;
        ui::Walk::Over(*canvas, [&](const ui::Placement& placement) {
            if (placement.box == &dot)
                middle = canvas->ToScreen(placement.toCanvas * placement.rect)->Center();
        });
        if (middle)
            return *middle;
    }
    // A dot that is switched off is not met on the walk, so the test fails here and does not
    // compare with a made-up position.
    throw std::runtime_error("the point is not drawn");
}

// Each day's number stands under its own point.
TEST_F(PriceListTest, TheDayNumbersStandUnderTheirPoints)
{
    CPlayerData::Data().m_CurrentDay = 40;
    m_List->OnPressOpenItemPriceGraph(kPacks);
    std::vector<float> prices(30);
    for (int day = 0; day < 30; ++day)
        prices[day] = 5 + 0.1f * static_cast<float>(day % 7);
    Chart().EvaluatePriceChart(prices);
    RunSeconds(1); // every segment has grown and shown its end
    const std::vector<ui::VisibleText> texts = ui::VisibleTexts();
    for (const int point : {0, 14, 28, 29})
    {
        // The same count as the chart's: for point 0 this is 40 + 2 + 0 - 30 = 12, for point 29 it
        // is 41.
        const std::string day = fmt::to_string(40 + 2 + point - 30);
        const auto label = std::ranges::find_if(
            texts, [&](const ui::VisibleText& text) { return text.name == "Day" && text.text == day; });
        // Stops the test before the missing label would be dereferenced below.
        ASSERT_NE(label, texts.end()) << "day " << day;
        EXPECT_NEAR(label->rect.Center().x, ShownMiddle(*Chart().m_DotSpriteList[point]).x, 1) << "day " << day;
    }
}

TEST_F(PriceListTest, SegmentsGrowOneAfterAnotherAndShowTheirEnds)
{
    CPlayerData::Data().m_ItemPricePercentPastChangeList[ToInt(kPacks)].floatDataList = {0, 5, 3, 8};
    m_List->OnPressOpenItemPriceGraph(kPacks);
    // Counts segments that are both switched on and at full length, so one still growing is left
    // out.
    const auto grown = [this] {
        int count = 0;
        for (const Ref<ItemPriceLineGrp>& line : Chart().m_ItemPriceLineGrpList)
            count += line->IsActive() && line->GetLerp() >= 1 ? 1 : 0;
        return count;
    };
    EXPECT_EQ(grown(), 0);
    // One frame is enough for one segment, so three segments are done after four frames.
    RunFrames(1);
    EXPECT_EQ(grown(), 1);
    RunFrames(3);
    EXPECT_EQ(grown(), 3);
    EXPECT_TRUE(Chart().m_DotSpriteList[3]->GetObject().IsActive());
    // Segment 1 joins points 1 and 2, where the price falls from 5 to 3, so it takes the colour
    // for a loss.
    EXPECT_EQ(Chart().m_ItemPriceLineGrpList[1]->m_Line->GetColor(), Chart().m_NegativeColor);
}

} // namespace
} // namespace foil
