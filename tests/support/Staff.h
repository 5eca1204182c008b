#pragma once

#include "customers/workers/WorkerEnums.h"
#include "drive/Driver.h"

namespace foil
{

class HireWorkerPanelUI;
class Worker;

// Workers as the player deals with them: the hiring app's cards, a hire, and the talk that gives a task.
namespace staff
{

// The hiring card of that profile, once the app has been shown and has laid out its cards.
HireWorkerPanelUI& HiringCard(int index);
// The pooled body of that profile.
Worker& Pooled(int index);
// Presses the card's hire button, and gives the hire two frames to arrive.
Worker& Hire(Driver& play, int index);
// Talks to the worker as a click does and answers the dialogs; `fillAny` answers the restock option.
void GiveTask(Worker& worker, EWorkerTask task, bool fillAny = false);

} // namespace staff

} // namespace foil
