#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

#include <optional>

namespace foil::ui
{

class Canvas;
class Control;
class Graphic;
class Group;
class Layout;

// As a width or height: as large as the content asks for, or as a layout stretches it.
inline constexpr float kFit = -1;

// Points of a rectangle, as fractions from its bottom left.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kMiddleLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kMiddleRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

// Distances inward from four edges.
struct Insets
{
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float bottom, float right, float top)
        : left(left), bottom(bottom), right(right), top(top)
    {
    }

    Vec2 Total() const { return {left + right, bottom + top}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

// The rectangle of one UI object, in UI units with y up. The object's position is the rectangle's pivot, so it can be
// moved, turned and scaled like any object, and it follows its anchor from wherever it was put.
//
// A parent with a Layout places its children; any other box hangs from its anchors. Anchors take effect at once.
// Layouts and fitted sizes are worked out before the next frame, or earlier by Settle().
class Box final : public Component
{
public:
    // The object's box, which is added if it has none.
    static Box& Of(Object& object);
    Box();

    // Anchoring. A new box is centred in its parent and fits its content.
    Box& Place(Vec2 anchor, Vec2 offset = {});   // puts this point of the box on the same point of the parent
    Box& Fill(Insets insets = {});               // covers the parent, whatever its layout
    Box& Span(Rect anchors, Insets insets = {}); // stretches on the axes where the anchors differ
    Box& SetPivot(Vec2 pivot);
    Box& SetOffset(Vec2 offset);
    Box& SetInsets(Insets insets);
    Vec2 Offset() const;
    const Insets& GetInsets() const { return m_Insets; }

    // Size, on the axes that do not stretch.
    Box& SetSize(Vec2 size);
    Box& SetWidth(float width) { return SetSize({width, m_WantedSize.y}); }
    Box& SetHeight(float height) { return SetSize({m_WantedSize.x, height}); }
    Box& SetMinSize(Vec2 size);
    Box& SetMaxSize(Vec2 size);

    // Within a layout.
    Box& Grow(float weight = 1); // takes a share of the room that is left over
    Box& Float();                // is left out of the layout and hangs from its anchors

    // What it does to itself and everything below it.
    Box& Clip();                           // nothing shows or is hit outside the rectangle
    Box& SetMask(TexturePtr mask);         // clips, and multiplies by the picture's alpha stretched over the rectangle
    Box& ShowOnTop();                      // over the rest of the canvas, whatever its ancestors clip
    Box& BlockPointer(bool blocks = true); // presses stop here, as they do at a control

    // Results. All of these settle first.
    void Settle();
    Vec2 Size();
    Rect LocalRect();
    Rect ScreenRect();           // pixels from the bottom left
    Vec2 FromScreen(Vec2 pixel); // the point of the box's own space that lies under a pixel

    Ref<Canvas> GetCanvas() const;
    // Active in the scene, and in no group that has faded to nothing.
    bool IsShown() const;

    // For widgets: what they show has changed, or the room that they need has.
    void Repaint();
    void Invalidate();

private:
    friend class Canvas;
    friend class Control;
    friend class Graphic;
    friend class Group;
    friend class Layout;
    friend class Walk;

    void OnEnable() override { Invalidate(); }
    void OnDisable() override { Invalidate(); }
    void OnRearranged() override;

    Rect CurrentRect() const { return {-m_Pivot * m_Size, (Vec2(1) - m_Pivot) * m_Size}; }
    bool IsFadedOut() const;
    bool IsLaidOut() const;
    bool Stretches(int axis) const { return m_Anchors.min[axis] != m_Anchors.max[axis]; }
    Box& Changed();

    float PreferredWidth();
    float PreferredHeight(float width);
    Rect AnchorArea() const;
    Vec2 AnchorPoint() const;
    void FollowAnchors(bool mayMeasure);
    void Resize(Vec2 size);
    void CarryChildren() const;
    void MoveTo(Vec2 position);
    void ArrangeChildren();
    void ArrangeAncestors();
    void ArrangeTree();

    // What few boxes are: the top of a canvas, a control's, a group's, a layout's, or masked. Kept apart, since a
    // canvas may hold thousands of plain parts.
    struct Roles
    {
        Ref<Canvas> canvas; // on the top box only
        Ref<Control> control;
        Ref<Group> group;
        Ref<Layout> layout;
        TexturePtr mask;
    };
    Roles& MadeRoles();
    Canvas* OwnCanvas() const { return m_Roles ? m_Roles->canvas.Get() : nullptr; }
    Control* OwnControl() const { return m_Roles ? m_Roles->control.Get() : nullptr; }
    Group* OwnGroup() const { return m_Roles ? m_Roles->group.Get() : nullptr; }
    Layout* OwnLayout() const { return m_Roles ? m_Roles->layout.Get() : nullptr; }
    const TexturePtr* Mask() const { return m_Roles && m_Roles->mask ? &m_Roles->mask : nullptr; }

    Ref<Box> m_Parent;
    std::unique_ptr<Roles> m_Roles; // none for a plain box
    RefList<Graphic> m_Graphics;

    Rect m_Anchors{kCenter, kCenter};
    Insets m_Insets;
    Vec2 m_Pivot = kCenter;
    Vec2 m_WantedSize{kFit};
    Vec2 m_MinSize{0};
    Vec2 m_MaxSize{kInfinity};
    float m_Growth = 0;
    bool m_IsFloating = false;
    bool m_Clips = false;
    bool m_IsOnTop = false;
    bool m_BlocksPointer = false;

    Vec2 m_Size{0};
    Vec2 m_AnchorPoint{0};
    std::optional<float> m_PreferredWidth;
    std::optional<Vec2> m_HeightForWidth;
    bool m_NeedsArranging = true;
    bool m_HasWorkBelow = true;
};

// The base of the components that sit on a box.
class Widget : public Component
{
public:
    Widget() : m_Box(Box::Of(GetObject())) {}

    Box& GetBox() const { return *m_Box; }

private:
    Ref<Box> m_Box;
};

} // namespace foil::ui
