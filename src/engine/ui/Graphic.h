#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Box.h"

namespace foil::ui
{

class Painter;

// The way a partly filled graphic grows.
enum class FillDirection
{
    Rightward,
    Upward,
    Clockwise, // from twelve o'clock
};

// Something painted in a box. Parents are painted under their children, and earlier siblings under later ones.
// Disabling the component hides it alone.
class Graphic : public Widget
{
public:
    explicit Graphic(Color color);

    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { Change(m_Color, color); }

    // How much of it shows, 0..1.
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) { Change(m_FillAmount, amount > 0 ? Clamp01(amount) : 0); }
    void SetFillDirection(FillDirection direction) { Change(m_FillDirection, direction); }
    FillDirection GetFillDirection() const { return m_FillDirection; }

    // For the toolkit.
    virtual void Paint(Painter& painter, const Rect& rect) = 0;
    virtual float PreferredWidth() { return 0; }
    virtual float PreferredHeight(float /*width*/) { return 0; }

protected:
    void OnEnable() override { GetBox().Repaint(); }
    void OnDisable() override { GetBox().Repaint(); }

    template <class T>
    void Change(T& property, const std::type_identity_t<T>& value)
    {
        if (property == value)
            return;
        property = value;
        GetBox().Repaint();
    }

private:
    Color m_Color;
    float m_FillAmount = 1;
    FillDirection m_FillDirection = FillDirection::Rightward;
};

} // namespace foil::ui
