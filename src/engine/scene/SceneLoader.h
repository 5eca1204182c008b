#pragma once

namespace foil
{

// Takes a requested scene load one step further. The engine calls this between frames.
void AdvanceSceneLoad();

} // namespace foil
