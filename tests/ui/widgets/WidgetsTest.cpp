/*
 * Drives a paging strip, a value slider and a screen-ratio scaler with pointer events, key events
 * and frames, and checks where things end up. Each test adds its components and sets their fields
 * inside a wiring scope, and closes it before it runs frames or sends input. The fixture supplies
 * a root for the components and a canvas for what they move.
 */
#include "engine/platform/Application.h"
#include "engine/ui/Box.h"
#include "scenes/kit/Kit.h"
#include "support/UiTest.h"
#include "ui/widgets/ScreenRatioScaler.h"
#include "ui/widgets/SliderManager.h"
#include "ui/widgets/SliderUI.h"

namespace foil
{
namespace
{

class WidgetsTest : public UiTest
{
protected:
    // How far the pointer must move for the canvas to see `units` of movement along x.
    float Pixels(float units)
    {
        ui::Box& box = ui::Box::Of(m_Canvas.GetObject());
        // The two points lie 10 pixels apart, so this holds the units in ten pixels and is divided
        // by 10 below. If ten pixels span 5 units, 20 units need 40 pixels.
        const float perPixel = box.FromScreen({110, 100}).x - box.FromScreen({100, 100}).x;
        return units / (perPixel / 10);
    }

    // Must stay above m_Canvas, whose initialiser uses it; members are initialised in declaration
    // order.
    Object& m_Root = Object::Create("Root");
    ui::Node m_Canvas = kit::ScreenCanvas(m_Root, "Canvas");
};

TEST_F(WidgetsTest, APagerChoosesASetOnceTheStripGoesATenthPastItsBoundary)
{
    constexpr float kSpacing = 100;
    std::optional<Object::Wiring> wiring(std::in_place);
    Object& strip = m_Canvas.AddChild("Strip").GetObject();
    strip.Add<LerpSlider>();
    auto& pager = m_Root.AddChild("Pager").Add<SliderManager>();
    pager.m_Slider = strip;
    pager.m_ScrollYAxis = false;
    pager.m_ScrollButtonOffsetX = kSpacing;
    pager.m_MaxItemInABox = 3;
    pager.m_CurrentBtnSetIndex = 1;
    wiring.reset();
    RunSeconds(2); // glides to the first set
    EXPECT_NEAR(strip.LocalPosition().x, -kSpacing, 0.5f);

    const Vec2 start(400, 300);
    Send(MouseMoveEvent{start});
    Send(KeyEvent{Key::Mouse0, true});
    const auto dragTo = [&](float stripX) {
        // Measured from where the strip is now, so each call names an absolute place. From -100 to
        // -89 is 11 units, for which the pointer moves 11 / 1.5, about 7.3.
        const float travelled = stripX - strip.LocalPosition().x;
        Send(MouseMoveEvent{Input::PointerPosition() + Vec2(Pixels(travelled / 1.5f), 0)});
    };
    dragTo(-0.89f * kSpacing);
    EXPECT_NEAR(strip.LocalPosition().x, -0.89f * kSpacing, 0.5f) << "the strip follows at one and a half times";
    // Set 1 rests at -100. At -89 the strip is 11 away, more than a tenth of the spacing, so set 0
    // is chosen; at -94 it is only 6 away and set 1 returns.
    EXPECT_EQ(pager.m_CurrentBtnSetIndex, 0);
    dragTo(-0.94f * kSpacing);
    EXPECT_EQ(pager.m_CurrentBtnSetIndex, 1) << "going back, the boundary lies at nine tenths";
    EXPECT_EQ(pager.m_PreviousBtnSetIndex, 0);
    dragTo(-5 * kSpacing);
    EXPECT_NEAR(strip.LocalPosition().x, -2 * kSpacing, 0.5f) << "held at the far end";
    EXPECT_EQ(pager.m_CurrentBtnSetIndex, 2);
    Send(KeyEvent{Key::Mouse0, false});
    dragTo(-1.5f * kSpacing);
    RunSeconds(2);
    EXPECT_NEAR(strip.LocalPosition().x, -2 * kSpacing, 0.5f) << "released, it rests on its set";

    // Just after it is switched on again it ignores a press.
    pager.SetEnabled(false);
    pager.SetEnabled(true);
    // Had this press counted, the drag below would carry the strip from -200 to -100.
    Send(KeyEvent{Key::Mouse0, true});
    dragTo(-kSpacing);
    RunFrames(2);
    EXPECT_NEAR(strip.LocalPosition().x, -2 * kSpacing, 0.5f);
}

TEST_F(WidgetsTest, AValueSliderShowsItsFractionScaled)
{
    std::optional<Object::Wiring> wiring(std::in_place);
    const ui::Node track = m_Canvas.AddChild("Track");
    track->SetSize({300, 40});
    auto& slider = m_Root.AddChild("Slider").Add<SliderUI>();
    slider.m_PercentText = kit::Text(m_Canvas);
    slider.m_SliderIcon = track.AddChild("Handle").GetObject();
    slider.m_StartPoint = track.AddChild("Start").GetObject();
    slider.m_EndPoint = track.AddChild("End").GetObject();
    slider.m_StartPoint->SetLocalPosition({-100, 0, 0});
    slider.m_EndPoint->SetLocalPosition({100, 0, 0});
    wiring.reset();
    std::vector<float> heard;
    slider.m_SliderEvent.Add(slider, [&heard](float percent) { heard.push_back(percent); });

    struct Case
    {
        float percent;
        float decimals;
        const char* shown;
    };
    // The text is the fraction times 255: 0.5 gives 127.5, which without decimals is shown as 127,
    // not 128.
    for (const Case& test : {Case{0.5f, 0, "127"}, Case{0.5f, 1, "127.5"}, Case{1, 0, "255"}, Case{0, 2, "0.00"}})
    {
        slider.m_DecimalAmount = test.decimals;
        slider.SetSliderPosByPercent(test.percent);
        EXPECT_EQ(slider.m_PercentText->Text(), test.shown);
        EXPECT_FLOAT_EQ(slider.m_SliderIcon->LocalPosition().x, -100 + 200 * test.percent);
    }
    EXPECT_TRUE(heard.empty()) << "placing the handle tells no one";

    // Dragged past the end, it stops there.
    Send(MouseMoveEvent{ui::Box::Of(track.GetObject()).ScreenRect().Center() + Vec2(Pixels(400), 0)});
    slider.m_DecimalAmount = 0;
    slider.OnSliderDrag(0);
    // One drag reports once, with the fraction held at 1 although the pointer went 400 units from
    // the track's middle.
    EXPECT_EQ(heard, std::vector<float>{1});
    EXPECT_FLOAT_EQ(slider.m_SliderIcon->LocalPosition().x, 100);
}

TEST_F(WidgetsTest, AScalerShrinksUiOnNarrowScreensOnly)
{
    // Each call makes a new panel at 0.5 with its own scaler, so no case starts from a scale left
    // by another.
    const auto scaleOn = [&](Int2 screen, bool maxOnly) {
        Application::SetScreenSize(screen);
        Object& panel = m_Canvas.AddChild("Panel").GetObject();
        panel.SetLocalScale(Vec3(0.5f));
        std::optional<Object::Wiring> wiring(std::in_place);
        auto& scaler = m_Root.AddChild("Scaler").Add<ScreenRatioScaler>();
        scaler.m_Transform = panel;
        scaler.m_UseMaxScaleOnly = maxOnly;
        wiring.reset();
        RunFrames(1);
        return panel.LocalScale().x;
    };
    // 1024 by 768 is 1.3333, and 1.3333 / 1.6 is 0.8333, which gives about 0.821. With the maximum
    // only, that share counts as 1: 0.3 + 0.625 = 0.925.
    EXPECT_NEAR(scaleOn({1024, 768}, false), 0.3f + 0.625f * (1.3333f / 1.6f), 0.001f);
    EXPECT_FLOAT_EQ(scaleOn({1024, 768}, true), 0.925f);
    EXPECT_FLOAT_EQ(scaleOn({1920, 1080}, false), 0.5f) << "a wide screen keeps the scale it had";
}

} // namespace
} // namespace foil
