#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/services/Adverts.h"
#include "engine/ui/Image.h"

// A native advert in the shop: shown while the player stands in its zone, fetched anew a while after they leave.
namespace foil
{

// The local stand-in's panel: it shows the house pictures in turn, a new one after each reset of its fetch.
class NativeAdPanel : public Component, public services::NativeAdHolder
{
public:
    void ShowAd(bool hide) override;
    void ResetFetchCondition() override;

    std::vector<TexturePtr> m_HousePictures;
    Required<Object> m_Panel{*this, "m_Panel"}; // shown while the advert is
    Required<ui::Image> m_Picture{*this, "m_Picture"};

private:
    void OnCreate() override;
    int m_Shown = 0;
    bool m_IsFetchDue = true;
};

class NativeAdExitHandler : public Component
{
public:
    static constexpr float kRefetchDelay = 15;

    void OnPlayerEnter();
    void OnPlayerExit();

    Ref<NativeAdPanel> nativeAdHolder;

private:
    void OnStart() override;
    Sequence ResetLater();
};

} // namespace foil
