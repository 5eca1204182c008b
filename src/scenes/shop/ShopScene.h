#pragma once

#include <functional>
#include <vector>

namespace foil
{

void BuildShopScene();

// What the loading screen reads ahead, so that the shop does not stutter over it later.
std::vector<std::function<void()>> ShopPreloads();

} // namespace foil
