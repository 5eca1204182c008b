#pragma once

namespace foil
{

// Turns the new game that is running into one just past the tutorial, with one compartment stocked and priced.
void SetUpEarlyShop();

// The task list as it stands once every task is done.
void FinishEveryTask();

// Turns it into a shop a month on: every room, 60 stocked shelves, full racks, shelved cards, four counters, every
// worker, the whole binder and thirty days of history.
void SetUpLateShop();

} // namespace foil
