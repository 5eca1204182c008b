#include "scenes/Scenes.h"

namespace foil
{

void RegisterScenes()
{
    // TODO(framework): register the splash, "Title" and "Start"
}

} // namespace foil
