#pragma once

#include "economy/report/GameReportDataCollect.h"

// The bookings of the day report. A booking changes today's record and the whole game's alike.
namespace foil::report
{

// Costs are stored as negative amounts, so that earnings plus costs is the profit.
void BookCost(float GameReportDataCollect::*cost, float amountPaid);

// Ends the day's record: it joins the archive, which keeps the last days only, and today starts again from zero.
void ArchiveToday();

} // namespace foil::report
