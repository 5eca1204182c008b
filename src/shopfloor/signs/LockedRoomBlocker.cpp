/*
 * Switches the blocker's object off one second after DelayHide starts.
 */
#include "shopfloor/signs/LockedRoomBlocker.h"

namespace foil
{

Sequence LockedRoomBlocker::DelayHide()
{
    co_await Seconds(1);
    GetObject().SetActive(false);
}

} // namespace foil
