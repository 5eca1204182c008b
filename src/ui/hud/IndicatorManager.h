#pragma once

#include "engine/scene/Template.h"
#include "framework/singletons/CSingleton.h"
#include "ui/hud/ArrowIndicatorUI.h"

namespace foil
{

// A pool of arrows to hang on objects. One comes back by itself when its object is hidden, and is replaced when its
// object is destroyed with it. The first manager lasts the whole run.
class IndicatorManager : public CSingleton<IndicatorManager>
{
public:
    static constexpr int kArrowCount = 6;

    // Does nothing while all are in use.
    static void ShowArrowIndicator(Object& parent, float posYOffset, float scale);
    static void HideAllIndicator();

    Template<ArrowIndicatorUI> m_ArrowTemplate;

private:
    void OnCreate() override { KeepFirstInstance(); }
    void OnFrame() override;
    void TakeBack(ArrowIndicatorUI& arrow);

    std::array<Ref<ArrowIndicatorUI>, kArrowCount> m_ArrowIndicatorUIList; // each made when first needed
};

} // namespace foil
