#include "scenes/apps/AppFrame.h"

#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "scenes/kit/Screens.h"

namespace foil::app
{

namespace
{

constexpr Color kLockVeil = kit::kWell.WithAlpha(0.92f);

} // namespace

ui::Node Frame(UIScreenBase& screen, std::string_view title, Icon icon)
{
    const ui::Node sheet = ui::Node(screen).AddChild("App");
    sheet->Fill().BlockPointer();
    sheet.Add<ui::Panel>(kit::kPaper, kit::kLargeRadius);
    sheet.Add<ui::Layout>(ui::Flow::Column, 0, kit::kSmallGap);
    kit::Header(sheet, title, kit::Closing(screen), icon);

    const ui::Node body = sheet.AddChild("Body");
    body.Add<ui::Layout>(ui::Flow::Column, kit::kGap, kit::kGap);
    body->Grow();
    return body;
}

Object& LockOver(ui::Button& button)
{
    const ui::Node lock = ui::Node(button).AddChild("Lock");
    lock.GetObject().SetSiblingIndex(0); // the veil lies under the button's words, not over them
    lock->Float().Fill();
    lock.Add<ui::Panel>(kLockVeil, kit::kRadius);
    // The padlock stands at the end, so that what the button does can still be read.
    lock.Add<ui::Layout>(ui::Flow::Row, 0, ui::Insets(kit::kGap, 0))
        .AlignAlong(ui::Align::End)
        .AlignAcross(ui::Align::Center);
    kit::Symbol(lock, Icon::Lock, kit::kMutedInk);
    return lock.GetObject();
}

Object& Tick(ui::Node row, std::string_view key)
{
    const ui::Node tick = kit::Row(row, kit::kSmallGap);
    kit::Symbol(tick, Icon::CheckCircle, kit::kGood);
    kit::Text(tick, key, kit::Type::Strong).SetColor(kit::kGood);
    return tick.GetObject();
}

} // namespace foil::app
