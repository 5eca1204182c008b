/*
 * Keeps a tree of rectangles in place in two stages. A change marks the box and its ancestors
 * through Invalidate, and boxes that hang from anchors move at once, with FollowAnchors and
 * CarryChildren passing the new size downwards. Measuring content and running layouts waits until
 * Settle or a size query, which works from the canvas down, because a child's place depends on its
 * parent's final size. The cached preferred sizes and the flags m_NeedsArranging and
 * m_HasWorkBelow decide what is worked out again.
 */
#include "engine/ui/Box.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Group.h"
#include "engine/ui/Layout.h"
#include "engine/ui/paint/Walk.h"

namespace foil::ui
{

namespace
{

template <class Visit>
void ForEachChild(const Box& box, Visit visit)
{
    for (const Object* object : box.GetObject().Children())
        if (const Ref<Box> child = object->Get<Box>())
            visit(*child);
}

} // namespace

// Works upwards by recursion, so a whole chain of plain objects below a box gets boxes, each
// filling its parent.
Box& Box::Of(Object& object)
{
    if (const Ref<Box> box = object.Get<Box>())
        return *box;
    // A plain object between two boxes would cut the tree in two.
    if (const Ref<Object> parent = object.Parent(); parent && !parent->Get<Box>() && parent->GetInParents<Box>())
        Of(*parent).Fill();
    return object.Add<Box>();
}

Box::Box()
{
    WatchMoves();
    // Finds the parent and the anchor point that SetOffset needs, so that the object's present
    // position becomes its offset.
    OnRearranged();
    SetOffset(GetObject().LocalPosition());
}

void Box::OnRearranged()
{
    // The top box of a canvas has no parent box, even when its object sits below another box.
    const Ref<Object> above = OwnCanvas() ? nullptr : GetObject().Parent();
    const Ref<Box> parent = above ? above->Get<Box>() : nullptr;
    if (parent != m_Parent)
    {
        if (m_Parent)
            m_Parent->Invalidate();
        m_Parent = parent;
        // Only the reference point changes here: the box stays where it is, and its offset is now
        // measured within the new parent.
        m_AnchorPoint = AnchorPoint();
    }
    if (m_Parent)
        m_Parent->Invalidate();
}

Box& Box::Place(Vec2 anchor, Vec2 offset)
{
    // With anchor and pivot alike, {1, 1} and an offset of {-10, -10} leave the box's top right
    // corner 10 units inside the parent's.
    m_Anchors = {anchor, anchor};
    m_Pivot = anchor;
    m_Insets = {};
    // Changed() renews the anchor point of a hanging box, so it has to run before the offset is
    // added to that point.
    return Changed().SetOffset(offset);
}

Box& Box::Fill(Insets insets)
{
    m_IsFloating = true;
    return Span({kBottomLeft, kTopRight}, insets);
}

Box& Box::Span(Rect anchors, Insets insets)
{
    m_Anchors = anchors;
    m_Insets = insets;
    for (const int axis : {0, 1})
        m_Pivot[axis] = Stretches(axis) ? 0.5f : anchors.min[axis];
    return Changed().SetOffset({});
}

Box& Box::SetPivot(Vec2 pivot)
{
    m_Pivot = pivot;
    return Changed();
}

Box& Box::SetOffset(Vec2 offset)
{
    MoveTo(m_AnchorPoint + offset);
    return *this;
}

Vec2 Box::Offset() const
{
    return Vec2(GetObject().LocalPosition()) - m_AnchorPoint;
}

Box& Box::SetInsets(Insets insets)
{
    m_Insets = insets;
    return Changed();
}

Box& Box::SetSize(Vec2 size)
{
    return std::exchange(m_WantedSize, size) == size ? *this : Changed();
}

Box& Box::SetMinSize(Vec2 size)
{
    m_MinSize = size;
    return Changed();
}

Box& Box::SetMaxSize(Vec2 size)
{
    m_MaxSize = size;
    return Changed();
}

Box& Box::Grow(float weight)
{
    m_Growth = weight;
    return Changed();
}

Box& Box::Float()
{
    m_IsFloating = true;
    return Changed();
}

Box& Box::Clip()
{
    m_Clips = true;
    Repaint();
    return *this;
}

Box::Roles& Box::MadeRoles()
{
    if (!m_Roles)
        m_Roles = std::make_unique<Roles>();
    return *m_Roles;
}

Box& Box::SetMask(TexturePtr mask)
{
    MadeRoles().mask = std::move(mask);
    Repaint();
    return *this;
}

Box& Box::ShowOnTop()
{
    m_IsOnTop = true;
    Repaint();
    return *this;
}

Box& Box::BlockPointer(bool blocks)
{
    m_BlocksPointer = blocks;
    return *this;
}

void Box::Settle()
{
    ArrangeAncestors();
    ArrangeTree();
}

Vec2 Box::Size()
{
    ArrangeAncestors();
    return m_Size;
}

Rect Box::LocalRect()
{
    ArrangeAncestors();
    return CurrentRect();
}

Rect Box::ScreenRect()
{
    const Rect rect = LocalRect();
    const Ref<Canvas> canvas = GetCanvas();
    return canvas ? canvas->ToScreen(Walk::ToCanvas(*this) * rect).value_or(Rect()) : Rect();
}

Vec2 Box::FromScreen(Vec2 pixel)
{
    ArrangeAncestors();
    const Affine toCanvas = Walk::ToCanvas(*this);
    const std::optional<Vec2> point = GetCanvas()->FromScreen(pixel);
    return point && toCanvas.Area() != 0 ? toCanvas.Undo(*point) : Vec2(0);
}

Ref<Canvas> Box::GetCanvas() const
{
    if (m_Parent)
        return m_Parent->GetCanvas();
    return m_Roles ? m_Roles->canvas : Ref<Canvas>();
}

bool Box::IsShown() const
{
    return GetObject().IsActiveInScene() && !IsFadedOut() && (!m_Parent || m_Parent->IsShown());
}

void Box::Repaint()
{
    // Whatever shows a hidden box again also repaints from above it.
    if (Canvas* canvas = OwnCanvas())
        canvas->m_NeedsPainting = true;
    else if (m_Parent && GetObject().IsActive() && !IsFadedOut())
        m_Parent->Repaint();
}

// Marks all the way up, since each ancestor's fitted size may depend on this box. Repainting
// starts at the parent because Repaint on an inactive or faded box would stop there.
void Box::Invalidate()
{
    for (Box* box = this; box; box = box->m_Parent.Get())
    {
        box->m_PreferredWidth.reset();
        box->m_HeightForWidth.reset();
        box->m_NeedsArranging = box->m_HasWorkBelow = true;
    }
    (m_Parent ? *m_Parent : *this).Repaint();
}

bool Box::IsFadedOut() const
{
    const Group* group = OwnGroup();
    return group && group->Opacity() <= 0;
}

bool Box::IsLaidOut() const
{
    return !m_IsFloating && m_Parent && m_Parent->OwnLayout();
}

Box& Box::Changed()
{
    Invalidate();
    if (!IsLaidOut())
        FollowAnchors(false);
    // A new pivot moves the rectangle without resizing it, so the children are carried here as
    // well as in Resize.
    CarryChildren();
    return *this;
}

float Box::PreferredWidth()
{
    // A fixed size is returned as it is; the limits apply only to fitted ones: content of 120 with
    // a maximum of 100 gives 100.
    if (m_WantedSize.x >= 0)
        return m_WantedSize.x;
    if (!m_PreferredWidth)
    {
        Layout* layout = OwnLayout();
        float width = layout ? layout->PreferredWidth() : 0;
        for (const Ref<Graphic>& graphic : m_Graphics)
            width = std::max(width, graphic ? graphic->PreferredWidth() : 0);
        m_PreferredWidth = Clamp(width, m_MinSize.x, m_MaxSize.x);
    }
    return *m_PreferredWidth;
}

float Box::PreferredHeight(float width)
{
    if (m_WantedSize.y >= 0)
        return m_WantedSize.y;
    // Only the height for the last width is kept, and another width measures again.
    if (!m_HeightForWidth || m_HeightForWidth->x != width)
    {
        Layout* layout = OwnLayout();
        float height = layout ? layout->PreferredHeight(width) : 0;
        for (const Ref<Graphic>& graphic : m_Graphics)
            height = std::max(height, graphic ? graphic->PreferredHeight(width) : 0);
        m_HeightForWidth = Vec2(width, Clamp(height, m_MinSize.y, m_MaxSize.y));
    }
    return m_HeightForWidth->y;
}

Rect Box::AnchorArea() const
{
    // A centred parent of 200 by 100 spans (-100, -50) to (100, 50); filling it with insets of 10
    // gives (-90, -40) to (90, 40).
    const Rect parent = m_Parent ? m_Parent->CurrentRect() : Rect();
    return m_Insets.Shrink({parent.min + parent.Size() * m_Anchors.min, parent.min + parent.Size() * m_Anchors.max});
}

Vec2 Box::AnchorPoint() const
{
    const Rect area = AnchorArea();
    return area.min + area.Size() * m_Pivot;
}

// Measuring shapes text, so it waits until the result is needed; until then a fitted side stays as it is.
void Box::FollowAnchors(bool mayMeasure)
{
    // Insets may cross: the box then shows nothing, but children that reach out of it again come out right.
    const Vec2 span = glm::min(AnchorArea().Size(), m_MaxSize);
    Vec2 size = m_Size;
    if (Stretches(0))
        size.x = span.x;
    else if (mayMeasure || m_WantedSize.x >= 0)
        size.x = PreferredWidth();
    // Height comes second because it is measured for the width just found.
    if (Stretches(1))
        size.y = span.y;
    else if (mayMeasure || m_WantedSize.y >= 0)
        size.y = PreferredHeight(size.x);

    if (const Vec2 anchorPoint = AnchorPoint(); m_Parent && anchorPoint != m_AnchorPoint)
    {
        // Offset() still uses the old anchor point, so the new one is stored afterwards: moving it
        // from 0 to 50 takes a position of 10 to 60.
        MoveTo(anchorPoint + Offset());
        m_AnchorPoint = anchorPoint;
    }
    Resize(size);
}

void Box::Resize(Vec2 size)
{
    // Stops the walk down the tree where nothing changed.
    if (size == m_Size)
        return;
    m_Size = size;
    m_NeedsArranging = m_HasWorkBelow = true;
    Repaint();
    CarryChildren();
}

void Box::CarryChildren() const
{
    ForEachChild(*this, [](Box& child) {
        if (child.m_Parent && !child.IsLaidOut())
            child.FollowAnchors(false);
    });
}

void Box::MoveTo(Vec2 position)
{
    const Vec3 current = GetObject().LocalPosition();
    if (Vec2(current) != position)
        GetObject().SetLocalPosition({position, current.z});
}

void Box::ArrangeChildren()
{
    if (!std::exchange(m_NeedsArranging, false))
        return;
    // A disabled layout arranges nothing, yet while it is held IsLaidOut keeps its children off
    // their anchors.
    if (Layout* layout = OwnLayout(); layout && layout->IsEnabled())
        layout->Arrange();
    ForEachChild(*this, [](Box& child) {
        if (child.m_Parent && !child.IsLaidOut() && child.GetObject().IsActive())
            child.FollowAnchors(true);
    });
}

void Box::ArrangeAncestors()
{
    if (m_Parent)
    {
        // The recursion reaches the canvas first, so each ancestor has its final size before it
        // arranges its children.
        m_Parent->ArrangeAncestors();
        m_Parent->ArrangeChildren();
    }
    else if (Canvas* canvas = OwnCanvas())
        canvas->FitScreen();
}

void Box::ArrangeTree()
{
    if (!std::exchange(m_HasWorkBelow, false))
        return;
    ArrangeChildren();
    ForEachChild(*this, [](Box& child) {
        // Hidden children are skipped but keep their own flags, so their work is done once an
        // Invalidate has marked the way down to them again.
        if (child.m_Parent && child.GetObject().IsActive() && !child.IsFadedOut())
            child.ArrangeTree();
    });
}

} // namespace foil::ui
