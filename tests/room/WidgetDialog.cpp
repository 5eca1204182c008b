/*
 * Builds a window that shows the kit's widgets side by side with sample contents.
 * BuildWidgetDialog lays out three columns, has AddInputs, AddScripts and AddList fill one each,
 * and puts a row of buttons underneath. The values are samples set once while building. Closing
 * only deactivates the root, so whoever holds the returned object can show the same dialog again.
 */
#include "room/WidgetDialog.h"

#include "engine/ui/Polyline.h"
#include "scenes/kit/Kit.h"

namespace foil
{

namespace
{

using kit::Style;
using kit::Type;

TexturePtr Sunset()
{
    constexpr int kSize = 64;
    Bitmap bitmap(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
        {
            // The distance to the point (32, 42) gives a disc: fully gold up to 14 pixels from it,
            // fading out over the next one, and gone at 15.
            const float sun = Clamp01(15 - glm::length(Vec2(x, y) - Vec2(32, 42)));
            bitmap.At(x, y) =
                ToPixel(Lerp(Lerp(kit::kNight, kit::kBad, static_cast<float>(y) / kSize), kit::kGold, sun));
        }
    return Texture::FromBitmap(std::move(bitmap));
}

void AddInputs(ui::Node column)
{
    kit::Tabs(column, {"Game", "Display", "Keys"});
    kit::SliderRow(column, "Music").SetValue(0.65f);
    kit::ToggleRow(column, "Centre dot").SetOn(true);
    kit::ToggleRow(column, "Invert look");
    kit::DropdownRow(column, "Currency", {"Dollar", "Euro", "Pound", "Yen"});
    kit::FieldRow(column, "Shop name", "Type a name");
    kit::Divider(column);
    kit::ValueRow(column, "Profit", Icon::TrendingUp).SetText("<color=#3B9B4A>+$128.50</color> <size=70%>a day</size>");

    const ui::Node progress = kit::Row(column);
    kit::ProgressRing(progress, 40).SetFillAmount(0.7f);
    ui::Panel& bar = kit::ProgressBar(progress, kit::kGold);
    bar.SetFillAmount(0.4f);
    // It is the parent of the returned panel that grows to fill the row; the panel itself carries
    // the fill amount.
    kit::Grown(*bar.GetObject().Parent());
    kit::Badge(progress, "New");
    kit::Badge(progress, "3", kit::kBad);
}

void AddScripts(ui::Node column)
{
    const ui::Node well = kit::Well(column);
    kit::Text(well, "Five scripts", Type::Heading);
    kit::Text(well, "Every pack holds seven cards, and now and then one of them is a <b>foil</b>.");
    // Together with the Latin text above, Japanese, Thai, Devanagari and Arabic make the five.
    // Thai and Devanagari stack marks round their letters, and Arabic joins its letters and runs
    // from right to left, so these lines test shaping and not just the presence of glyphs.
    kit::Text(well, "カードショップへようこそ");
    kit::Text(well, "ยินดีต้อนรับสู่ร้านการ์ด");
    kit::Text(well, "कार्ड की दुकान में आपका स्वागत है");
    kit::Text(well, "مرحبًا بك في متجر البطاقات");

    const ui::Node chart = kit::Grown(kit::Tile(column, ui::Flow::Column));
    kit::Text(chart, "Market price", Type::Caption);
    kit::Grown(chart.AddChild("Chart"))
        .Add<ui::Polyline>(kit::kAccent, 4)
        .SetPoints({{0, 0.2f}, {0.2f, 0.5f}, {0.4f, 0.3f}, {0.6f, 0.8f}, {0.8f, 0.6f}, {1, 1}});
}

void AddList(ui::Node column)
{
    const kit::ScrollFrame list = kit::ScrollArea(column);
    // Painted once and shared by the nine tiles.
    const TexturePtr picture = Sunset();
    for (int i = 1; i <= 9; ++i)
    {
        const ui::Node tile = kit::TileButton(list.content, fmt::format("Pack {}", i));
        kit::Picture(tile, Vec2(kit::kTouchSize), picture).SetRadius(kit::kRadius);
        const ui::Node words = kit::Grown(kit::Column(tile, 0));
        kit::Text(words, "Dusk pack", Type::Strong);
        kit::Text(words, {}, Type::Caption).SetText(fmt::format("{} in stock", i * 8));
        kit::IconButton(tile, "Add", Icon::CartPlus);
    }
}

} // namespace

Object& BuildWidgetDialog()
{
    const Object::Wiring wiring;
    Object& root = Object::Create("WidgetDialog");
    // Here root is a reference to the created object, so the lambda refers to that object and not
    // to a local variable, and it still works after this function has returned.
    const kit::Action close{root, [&root] { root.SetActive(false); }};
    const ui::Node window = kit::Window(kit::ScreenCanvas(root, "Canvas"), "Widget kit", close, Icon::Cards);
    kit::Stat(kit::HeaderOf(window), Icon::Coin).SetText("$1,250.00");

    const ui::Node columns = kit::Grown(kit::Columns(window));
    AddInputs(kit::Grown(kit::Column(columns), 1.1f));
    AddScripts(kit::Grown(kit::Column(columns)));
    AddList(kit::Grown(kit::Column(columns)));

    // The buttons are there to be looked at and pressed, but an entry of the row takes an action,
    // so they share an empty one.
    const auto nothing = [] {};
    const RefList<ui::Button> buttons =
        kit::ButtonRow(window, {{"Sold out", root, nothing},
                                {"Later", root, nothing, Style::Quiet},
                                {"Throw away", root, nothing, Style::Danger, Icon::Delete},
                                {"Free box", root, nothing, Style::Reward, Icon::Gift},
                                {"Änderungen rückgängig machen", root, nothing},
                                {"Buy", root, nothing, Style::Primary, Icon::Cart}});
    // This is "Sold out", disabled by its position: another button put first in the list would be
    // disabled in its place.
    buttons.front()->SetInteractable(false);
    return root;
}

} // namespace foil
