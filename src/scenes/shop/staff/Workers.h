#pragma once

namespace foil
{

class Object;

// The shop's workers: the pool of hired hands, one body for each profile, their rest points on the pavement, the
// one-day worker's template, and the dialogs the player talks to them with. Build it after the place, whose bin the
// workers empty boxes into, and before the player, whose phone offers the one-day worker.
void BuildWorkers(Object& parent);

} // namespace foil
