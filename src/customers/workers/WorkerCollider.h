#pragma once

#include "engine/scene/Object.h"

namespace foil
{

class Worker;

// The click target on a worker's body. The player's aiming ray finds it on the worker's layer.
class WorkerCollider : public Component
{
public:
    void OnMousePress() const;

    Ref<Worker> m_Worker;
};

} // namespace foil
