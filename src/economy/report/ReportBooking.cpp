/*
 * Books costs into the records of the day and of the whole game, and moves a finished day into an
 * archive of limited length.
 */
#include "economy/report/ReportBooking.h"

#include "framework/state/CPlayerData.h"

namespace foil::report
{

void BookCost(float GameReportDataCollect::*cost, float amountPaid)
{
    CGameData& game = CPlayerData::Data();
    game.m_GameReportDataCollect.*cost -= amountPaid;
    game.m_GameReportDataCollectPermanent.*cost -= amountPaid;
}

void ArchiveToday()
{
    CGameData& game = CPlayerData::Data();
    std::vector<GameReportDataCollect>& archive = game.m_GameReportDataCollectPastList;
    archive.push_back(game.m_GameReportDataCollect);
    // New days join at the back, so the surplus at the front is the oldest.
    if (Count(archive) > CGameData::kHistoryDays)
        archive.erase(archive.begin(), archive.end() - CGameData::kHistoryDays);
    game.m_GameReportDataCollect.ResetData();
}

} // namespace foil::report
