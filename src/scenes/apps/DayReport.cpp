/*
 * Builds the end of day report and the overlay that leads over to the next day. A table of rows
 * drives the figures: its index decides the column, the divider, the text size and the place in
 * the report's list, so these must change together. The report's screen and the overlay are
 * siblings on one canvas, which lets either show without the other. Both start hidden, the screen
 * through its group and the overlay by being inactive.
 */
#include "economy/report/EndOfDayReportScreen.h"
#include "scenes/apps/Apps.h"
#include "scenes/kit/Screens.h"

namespace foil
{

namespace
{

// Picks which one of a figure's format flags is set.
enum class Kind
{
    Count,
    Time,
    Money,
};

struct Row
{
    const char* caption;
    Icon icon;
    Kind kind;
};

// In the order of the report's figures: what happened on the left, what it earned and cost on the right.
constexpr int kFirstMoneyRow = 11;
// Index of "Total Profit" in the table below. Inserting a row above it shifts this, the first
// money row and the indices in StartsTotal.
constexpr int kProfitRow = 19;
constexpr float kProfitScale = 1.25f;
// The array's size comes from the report, not from this list. Too many rows fail to compile, but
// too few would leave entries with a null caption.
constexpr std::array<Row, EndOfDayReportScreen::kRowCount> kRows{{
    {"Customers Visited", Icon::AccountMultiple, Kind::Count},
    {"Customers Served", Icon::Cart, Kind::Count},
    {"Customers Unhappy", Icon::EmoticonSad, Kind::Count},
    {"Bought Goods", Icon::Basket, Kind::Count},
    {"Bought Cards", Icon::Cards, Kind::Count},
    {"Played at Tables", Icon::GamepadVariant, Kind::Count},
    {"Shop Experience", Icon::Star, Kind::Count},
    {"Goods Sold", Icon::PackageVariantClosed, Kind::Count},
    {"Cards Sold", Icon::CardsOutline, Kind::Count},
    {"Time Played", Icon::Clock, Kind::Time},
    {"Shop Levels Gained", Icon::Trophy, Kind::Count},
    {"Goods Sales", Icon::Basket, Kind::Money},
    {"Card Sales", Icon::Cards, Kind::Money},
    {"Table Fees", Icon::GamepadVariant, Kind::Money},
    {"Total Earnings", Icon::TrendingUp, Kind::Money},
    {"Stock and Events", Icon::TruckDelivery, Kind::Money},
    {"Upgrades", Icon::Store, Kind::Money},
    {"Staff", Icon::Worker, Kind::Money},
    {"Rent and Bills", Icon::Receipt, Kind::Money},
    {"Total Profit", Icon::Coin, Kind::Money},
}};

// Totals stand apart from what they add up.
bool StartsTotal(int row)
{
    // 14 is "Total Earnings", set off from the sales above it. 15 is "Stock and Events", the first
    // cost, so the earnings get a line below them as well. 19 is the profit.
    return row == 14 || row == 15 || row == kProfitRow;
}

// Appends to the report's list, so a figure's place there equals its index only while the caller
// counts up from 0 without gaps.
void BuildFigure(ui::Node column, EndOfDayReportScreen& report, int index)
{
    const Row& row = kRows[index];
    if (StartsTotal(index))
        kit::Divider(column);
    ui::Label& value = kit::ValueRow(column, row.caption, row.icon);
    // Scales the size the label already has, so the profit stays a quarter larger if the kit's
    // text size changes: 20 would become 25.
    if (index == kProfitRow)
        value.SetFontSize(value.FontSize() * kProfitScale);
    auto& figure = value.GetObject().Add<EndDayReportTextUI>();
    figure.m_Text = value;
    // A row has one kind, so exactly one of these three flags is true. The plus sign goes with
    // money alone.
    figure.m_IsInt = row.kind == Kind::Count;
    figure.m_IsTime = row.kind == Kind::Time;
    figure.m_IsPrice = row.kind == Kind::Money;
    figure.m_IsShowPlusSymbol = row.kind == Kind::Money;
    report.m_EndDayReportTextUIList.push_back(figure);
}

void BuildOverlay(ui::Node canvas, EndOfDayReportScreen& report)
{
    // It hangs on the canvas and not inside the report's screen, so hiding that screen's group
    // leaves the overlay free to show.
    const ui::Node overlay = kit::Backdrop(canvas, kit::kNight);
    overlay.GetObject().SetName("NextDayOverlay");
    const ui::Node column = kit::Pin(kit::Column(overlay, kit::kGap, ui::Align::Center), ui::kCenter, 0);
    kit::Symbol(column, Icon::WeatherSunny, kit::kGold, 2 * kit::kTouchSize);
    const ui::Node row = kit::Row(column, kit::kMargin);
    report.m_LoadingCurrentDayText = kit::Text(row, {}, kit::Type::Banner);
    kit::Symbol(row, Icon::ArrowRightBold, kit::kGold, kit::kTouchSize);
    report.m_LoadingNextDayText = kit::Text(row, {}, kit::Type::Banner);
    report.m_LoadingScreenGrp = overlay;
    overlay.GetObject().SetActive(false);
}

} // namespace

EndOfDayReportScreen& BuildEndOfDayReport(Object& parent)
{
    const Object::Wiring wiring;
    const ui::Node canvas = kit::ScreenCanvas(parent, "DayReport", kit::kScreenOrder);
    auto& report = canvas.Add<EndOfDayReportScreen>();
    report.m_GreenColor = kit::kGood;
    report.m_RedColor = kit::kBad;
    report.m_WhiteColor = kit::kInk; // on paper, plain ink reads as neutral

    const ui::Node screen = kit::Screen(canvas, "Report");
    // Hidden through its group while the object stays active, unlike the overlay, which is
    // switched off as an object.
    screen.GetObject().Get<ui::Group>()->SetShown(false);
    report.m_ScreenGrp = screen;
    const ui::Node column = kit::Dialog(screen, "Day Report", {}, Icon::Receipt, kit::kWideDialogWidth);
    report.m_CurrentDayText = kit::TitleOf(column);

    const ui::Node halves = kit::Columns(column);
    const ui::Node happenings = kit::Grown(kit::Column(halves, kit::kSmallGap));
    const ui::Node money = kit::Grown(kit::Column(halves, kit::kSmallGap));
    // Rows 0 to 10 go to the left column and 11 to 19 to the right. One loop fills both, which
    // keeps the report's list in table order.
    for (int i = 0; i < EndOfDayReportScreen::kRowCount; ++i)
        BuildFigure(i < kFirstMoneyRow ? happenings : money, report, i);

    // The row keeps its height while the button waits, so that nothing jumps when it shows.
    const ui::Node foot = kit::Row(column, kit::kGap, ui::Align::Center);
    foot->SetMinSize({0, kit::kTouchSize});
    ui::Button& next = kit::Button(foot, "Next Day", {report, &EndOfDayReportScreen::OnPressGoNextButton},
                                   kit::Style::Primary, Icon::WeatherSunny);
    report.m_NextDayButton = next.GetObject();
    // The grid is made from the report's screen and not from the canvas, so the overlay takes no
    // part in it.
    report.m_ControllerScreenUIExtension = kit::PadGrid(screen, next);

    BuildOverlay(canvas, report);
    return report;
}

} // namespace foil
