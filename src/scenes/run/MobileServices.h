#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

#include <vector>

// The mobile services of the run: the advert controller, device settings, analytics, the facade of the calling
// points, the session ticker, attribution, the connectivity guard and the rate prompt, on one object that outlives
// scenes; and the calling points of the title and the shop.
namespace foil
{

class AdCallingGamePlayMenu;

// Once a run, in the first scene.
void BuildMobileServices();

AdCallingGamePlayMenu& BuildShopCallingPoints(Object& root);
void BuildTitleCallingPoints(Object& root);
// A board that shows a native advert while the player stands before it.
void BuildNativeAdKiosk(Object& parent, Vec3 position, float yaw, std::vector<TexturePtr> pictures);

} // namespace foil
