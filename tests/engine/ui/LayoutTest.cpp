/*
 * Checks where boxes and texts end up, what counts as visible, when a canvas is painted again and
 * which pixels come out. Most tests build a small tree on m_Canvas and compare sizes and positions
 * worked out by hand for a screen of 1280 by 720. The reports of ui::VisibleTexts stand in for the
 * eye of a player, and Renderer::Capture is used where the drawing itself matters.
 */
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "engine/text/Localization.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Panel.h"
#include "room/WidgetDialog.h"
#include "scenes/kit/Kit.h"
#include "support/UiTest.h"

namespace foil
{
namespace
{

using testing::ElementsAre;

class LayoutTest : public UiTest
{
protected:
    ui::Node Sized(ui::Node parent, Vec2 size)
    {
        const ui::Node node = parent.AddChild("Box");
        node->SetSize(size);
        return node;
    }

    ui::Canvas& m_Canvas = Object::Create("Canvas").Add<ui::Canvas>();
};

TEST_F(LayoutTest, AnAnchoredBoxFollowsTheScreenFromWhereverItWasMoved)
{
    const ui::Node box = Sized(m_Canvas, {100, 50});
    box->Place(ui::kTopRight, {-10, -10});
    // Positions count from the middle of the screen, so the top right corner is (640, 360) and the
    // offset gives (630, 350). The box is placed by that same corner; its middle is half a size
    // further in, at (580, 325).
    EXPECT_EQ(box.GetObject().Position(), Vec3(630, 350, 0));
    EXPECT_EQ(box.AddChild("Centred").GetObject().Position(), Vec3(580, 325, 0));

    // Moves the box 30 to the left, which leaves 40 to the right edge and 10 to the top. The new
    // screen is twice as high and doubles everything: the right edge lies at 3000 - 80 and the top
    // at 1440 - 20.
    box.GetObject().SetLocalPosition({600, 350, 0});
    Application::SetScreenSize({3000, 1440});
    EXPECT_EQ(box->ScreenRect(), (Rect{{2720, 1320}, {2920, 1420}}));
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndClosesUpOverHiddenChildren)
{
    const ui::Node row = Sized(m_Canvas, {400, ui::kFit});
    row.Add<ui::Layout>(ui::Flow::Row, 10, 5);
    const ui::Node fixed = Sized(row, {100, 30});
    const ui::Node one = kit::Grown(row.AddChild("One"));
    const ui::Node two = kit::Grown(row.AddChild("Two"), 2);
    // The height is the tallest child plus 5 of padding on both sides. Of the width of 400,
    // padding takes 10, the two gaps 20 and the fixed box 100; the remaining 270 are shared 1 to
    // 2.
    EXPECT_EQ(row->Size(), Vec2(400, 40));
    EXPECT_EQ(one->Size().x, 90);
    EXPECT_EQ(two->Size().x, 180);

    fixed.GetObject().SetActive(false);
    two.GetObject().SetSiblingIndex(0);
    // Now first in the row, it starts at the row's left edge, 640 - 200, plus the padding of 5. A
    // gap left for the hidden box would push it further right.
    EXPECT_NEAR(two->ScreenRect().min.x, 445, 0.01f);
}

TEST_F(LayoutTest, AGridGrowsByRowsEvenIfFilledWhileFadedOut)
{
    const ui::Node screen = kit::Screen(m_Canvas, "Screen");
    const ui::Node grid = kit::Grid(screen, 2, 10);
    // The children are added while the screen is faded out and frames pass, so the grid has to
    // catch up on its layout when it is shown again.
    screen.GetObject().Get<ui::Group>()->SetShown(false);
    RunFrames();
    Sized(grid, {50, 20});
    Sized(grid, {50, 30});
    const ui::Node last = Sized(grid, {50, 20});
    RunFrames();
    screen.GetObject().Get<ui::Group>()->SetShown(true);
    RunFrames();
    // Two columns of 50 and a gap of 10 put the middle of the left one at -30. The first row takes
    // the height of its taller cell, 30, so the grid is 60 high and the middle of the second row
    // lies at 30 - 30 - 10 - 10.
    EXPECT_EQ(last.GetObject().Position(), Vec3(-30, -20, 0));
}

TEST_F(LayoutTest, TextWrapsThenShrinksAndOnlyThenCountsAsClipped)
{
    const ui::Node box = Sized(m_Canvas, {150, ui::kFit});
    auto& label = box.Add<ui::Label>(20);
    label.SetText("A rather long line about trading cards");
    EXPECT_GE(box->Size().y, 2 * 26);

    // Leaves the height of a single line, so wrapping alone no longer helps and the letters must
    // shrink. The limits below allow half a unit for rounding.
    box->SetHeight(26);
    const ui::VisibleText shrunk = ui::VisibleTexts().at(0);
    EXPECT_FALSE(shrunk.isClipped);
    EXPECT_LE(shrunk.rect.Size().x, 150.5f);
    EXPECT_LE(shrunk.rect.Size().y, 26.5f);

    // A word this long cannot be made small enough to fit, and so it is reported as clipped.
    label.SetText(std::string(400, 'W'));
    EXPECT_TRUE(ui::VisibleTexts().at(0).isClipped);
}

TEST_F(LayoutTest, APanelOverPartOfAWordCoversItAndAnOpaqueOneOverAllOfItHidesIt)
{
    const ui::Node box = Sized(m_Canvas, {200, 40});
    box.Add<ui::Label>(20).SetText("Change Due");
    const ui::Node sheet = Sized(m_Canvas, {60, 40});
    sheet.Add<ui::Panel>(Rgb(0x203040));
    sheet->Place(ui::kCenter, {-20, 0});
    // Gives the name of what covers the text, or nullopt if the text is not reported as visible at
    // all. The sheet was made by Sized, hence the name "Box".
    const auto coveredBy = []() -> std::optional<std::string> {
        for (const ui::VisibleText& text : ui::VisibleTexts())
            if (text.text == "Change Due")
                return text.coveredBy;
        return std::nullopt;
    };
    EXPECT_EQ(coveredBy(), "Box");

    sheet->SetSize({400, 80});
    EXPECT_EQ(coveredBy(), std::nullopt) << "nothing of it shows through the sheet";

    sheet.GetObject().Get<ui::Panel>()->SetColor(Rgb(0x203040, 0.5f));
    EXPECT_EQ(coveredBy(), "Box") << "it shows through a veil";
}

TEST_F(LayoutTest, TagsStyleTheTextButNeverWhatAPlayerTyped)
{
    const auto shaped = Shaper::Shape("a<color=#F00>b<alpha=#00>c</color>d", {});
    const std::vector<ShapedGlyph>& glyphs = shaped->lines.at(0).glyphs;
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_EQ(glyphs[1].color, Rgb(0xFF0000));
    EXPECT_EQ(glyphs[2].alpha, 0);
    // Closing the colour also ends the alpha that was set inside it, so the last letter is back to
    // its defaults.
    EXPECT_TRUE(!glyphs[3].color && glyphs[3].alpha == 1);

    // A tag that makes no sense and a lone "<" stay as text. Plain text keeps even a valid tag, so
    // a name typed by a player cannot style itself.
    kit::Text(m_Canvas).SetText("<b>1</b> <size=x> <3");
    kit::Text(m_Canvas).SetPlainText("<b>Shop\xFF");
    EXPECT_THAT(Texts(), ElementsAre("1 <size=x> <3", "<b>Shop\xFF"));
}

TEST_F(LayoutTest, EveryScriptHasItsGlyphsAndDirection)
{
    for (const std::string_view text : {"Größe ¢€", "Магазин", "カード店", "카드", "卡牌", "ร้าน", "दुकान", "متجر"})
    {
        const ShapedLine line = Shaper::Shape(text, {})->lines.at(0);
        EXPECT_EQ(line.isRightToLeft, text == "متجر") << text;
        // Index 0 is the glyph a font draws for a character it lacks.
        for (const ShapedGlyph& glyph : line.glyphs)
            EXPECT_NE(glyph.id.index, 0u) << text;
    }
}

TEST_F(LayoutTest, KeysFollowTheLanguageAndFilledInTextsDoNot)
{
    kit::Text(m_Canvas, "Close");
    ui::Label& filled = kit::Text(m_Canvas, "Close");
    filled.SetText("7");
    Localization::SetLanguage("de");
    // If both languages used the same word, the next check would pass without any translation.
    ASSERT_NE(Localization::Translate("Close"), "Close");
    // Writing over a text stops it from following the language, although it still remembers the
    // key it was made with.
    EXPECT_THAT(Texts(), ElementsAre(Localization::Translate("Close"), "7"));
    EXPECT_EQ(filled.Key(), "Close");
}

TEST_F(LayoutTest, OnlyWhatShowsAndChangesIsPaintedAgain)
{
    ui::Label& shown = kit::Text(m_Canvas, "Shown");
    const ui::Node screen = kit::Screen(m_Canvas, "Screen");
    ui::Label& hidden = kit::Text(screen, "Hidden");
    screen.GetObject().Get<ui::Group>()->SetShown(false);
    shown.SetText("9:00");
    const int first = m_Canvas.Paint().revision;

    // Neither the same text set twice nor a change on a hidden screen alters the picture, so the
    // revision must stand still.
    shown.SetText("9:00");
    hidden.SetText("Changed");
    RunFrames();
    EXPECT_EQ(m_Canvas.Paint().revision, first);

    shown.GetObject().SetLocalScale(Vec3(2));
    EXPECT_EQ(m_Canvas.Paint().revision, first + 1);

    // Shown again as it was, it paints what it painted before, which the renderer has copies of.
    m_Canvas.GetObject().SetActive(false);
    RunFrames();
    m_Canvas.GetObject().SetActive(true);
    EXPECT_EQ(m_Canvas.Paint().revision, first + 1);
}

TEST_F(LayoutTest, FillsClipsAndOpacityReachThePixels)
{
    kit::Backdrop(m_Canvas, kBlack);
    const ui::Node window = Sized(m_Canvas, {200, 100});
    window->Clip();
    window.Add<ui::Group>().SetOpacity(0.5f);
    // The dial is twice as high as its window, so the clip has something to cut off.
    auto& dial = Sized(window, {200, 200}).Add<ui::Panel>(kWhite);
    dial.SetFillDirection(ui::FillDirection::Clockwise);
    dial.SetFillAmount(0.75f);

    const Bitmap picture = Renderer::Capture();
    // Takes offsets from the middle of the screen with y upwards, whereas the rows of the bitmap
    // run downwards.
    const auto redAt = [&](int x, int y) { return picture.At(640 + x, 360 - y).r; };
    // White at half opacity over black gives about 128. Three quarters clockwise from the top
    // leave the upper left quarter empty, and (30, 70) lies outside the window, which ends 50
    // above the middle.
    EXPECT_NEAR(redAt(30, 30), 128, 3);
    EXPECT_NEAR(redAt(-30, -30), 128, 3);
    EXPECT_EQ(redAt(-30, 30), 0);
    EXPECT_EQ(redAt(30, 70), 0);
}

TEST_F(LayoutTest, MasksCutPictures)
{
    Bitmap topHalf(32, 32, {255, 255, 255, 0});
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            topHalf.At(x, y).a = 255;
    kit::Backdrop(m_Canvas, kBlack);
    const ui::Node box = Sized(m_Canvas, {400, 400});
    box->SetMask(Texture::FromBitmap(topHalf));
    box.Add<ui::Image>(Texture::FromBitmap(Bitmap(32, 32, {255, 0, 0, 255})));

    const Bitmap picture = Renderer::Capture();
    // The box spans rows 160 to 560, so the mask of 32 rows is stretched over it and lets the
    // picture through down to row 360. Row 260 shows red and row 460 the black backdrop.
    EXPECT_EQ(picture.At(640 - 190, 260), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(picture.At(640, 460), (Pixel{0, 0, 0, 255}));
}

TEST_F(LayoutTest, TheKitFitsFromSquareToVeryWideScreens)
{
    // Built once and then resized, so the dialog has to adapt a layout that already exists.
    BuildWidgetDialog();
    for (const Int2& size : {Int2(1280, 720), Int2(1024, 768), Int2(2520, 1080)})
    {
        Application::SetScreenSize(size);
        const std::vector<ui::VisibleText> texts = ui::VisibleTexts();
        // Without a minimum the loop below would also pass with no texts at all.
        EXPECT_GT(texts.size(), 30u);
        for (const ui::VisibleText& text : texts)
            EXPECT_FALSE(text.isClipped) << text.text << " at " << size.x;
    }
}

} // namespace
} // namespace foil
