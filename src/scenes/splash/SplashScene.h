#pragma once

namespace foil
{

void BuildSplashScene();

} // namespace foil
