#pragma once

namespace foil
{

void BuildTitleScene();

} // namespace foil
