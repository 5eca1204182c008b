#pragma once

#include "engine/ui/Node.h"

// The screens of the shop's business: the day report over the whole screen, and the apps that the phone hosts. An app
// fills the node it is given, such as the phone's screen, and adapts to its size.
namespace foil
{

class EndOfDayReportScreen;
class ExpansionShopUIScreen;
class FurnitureShopUIScreen;
class HireWorkerScreen;
class RentBillScreen;
class SetGameEventScreen;

EndOfDayReportScreen& BuildEndOfDayReport(Object& parent);

RentBillScreen& BuildRentBillScreen(ui::Node parent);
ExpansionShopUIScreen& BuildExpansionShopScreen(ui::Node parent);
FurnitureShopUIScreen& BuildFurnitureShopScreen(ui::Node parent);
SetGameEventScreen& BuildSetGameEventScreen(ui::Node parent);
// Its one-day offer joins the video buttons of the scene's WorkerManager, when there is one.
HireWorkerScreen& BuildHireWorkerScreen(ui::Node parent);

} // namespace foil
