#pragma once

#include "engine/ui/Label.h"
#include "framework/singletons/CSingleton.h"

namespace foil
{

// One text that floats above someone and faces the camera. It is free while its object is off, and switches itself off.
class PricePopupUI : public Component
{
public:
    void Show(std::string_view text, Color color, float offsetUp, Object& followTransform);

    Required<ui::Label> m_Text{*this, "m_Text"};

private:
    void OnLateFrame() override;

    Ref<Object> m_FollowTransform;
    float m_OffsetUp = 0;
};

// Shows what customers pay and say. A popup is dropped while a screen is up or all are in use.
class PricePopupSpawner : public CSingleton<PricePopupSpawner>
{
public:
    void ShowPricePopup(float amount, float offsetUp, Object& followTransform) const;
    void ShowTextPopup(std::string_view text, float offsetUp, Object& followTransform) const;

    RefList<PricePopupUI> m_PricePopupList;
    Color m_AddMoneyColor;

private:
    void Show(std::string_view text, Color color, float offsetUp, Object& followTransform) const;
};

} // namespace foil
