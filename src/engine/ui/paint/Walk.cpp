/*
 * Walks a canvas's tree of boxes and hands the visitor one Placement per shown box, parents before
 * their children. Enter takes its placement by value, so what a box adds reaches its descendants
 * but not its siblings. Boxes marked as on top are set aside in m_OnTop with their parent's
 * placement, and Over enters them after the rest.
 */
#include "engine/ui/paint/Walk.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Group.h"

namespace foil::ui
{

namespace
{

Affine LocalTransform(const Object& object)
{
    const Vec3 scale = object.LocalScale();
    const Quat rotation = object.LocalRotation();
    if (rotation == kNoRotation)
        return {{scale.x, 0}, {0, scale.y}, object.LocalPosition()};
    return {rotation * kRight * scale.x, rotation * kUp * scale.y, object.LocalPosition()};
}

} // namespace

bool Placement::Contains(Vec2 canvasPoint) const
{
    // A box scaled to nothing has no inverse, so the area is tested before Undo.
    return toCanvas.Area() != 0 && clip.Contains(canvasPoint) && rect.Contains(toCanvas.Undo(canvasPoint));
}

void Walk::Over(Canvas& canvas, const Visitor& visit)
{
    canvas.Settle();
    Walk walk(visit);
    walk.Enter(canvas.GetBox(), {});
    // Entering a box can append to m_OnTop, so the loop goes by index, reads the size anew each
    // time and works on a copy of the entry.
    for (size_t i = 0; i < walk.m_OnTop.size(); ++i)
    {
        auto [box, placement] = walk.m_OnTop[i];
        // Only clip and mask are dropped; opacity and pointer settings still come from the parent.
        placement.clip = Placement().clip;
        placement.mask = nullptr;
        walk.Enter(*box, placement);
    }
}

Affine Walk::ToCanvas(const Box& box)
{
    return box.m_Parent ? ToCanvas(*box.m_Parent) * LocalTransform(box.GetObject()) : Affine();
}

void Walk::Enter(Box& box, Placement placement)
{
    if (box.IsFadedOut())
        return;
    if (const Group* group = box.OwnGroup())
    {
        placement.opacity *= group->Opacity();
        placement.isInteractable &= group->IsInteractable();
        placement.takesPointer &= group->BlocksPointer();
    }
    if (!box.OwnCanvas())
        placement.toCanvas = placement.toCanvas * LocalTransform(box.GetObject());
    placement.box = &box;
    placement.graphics = &box.m_Graphics;
    placement.rect = box.CurrentRect();
    Control* control = box.OwnControl();
    placement.control = control && control->IsEnabled() ? control : nullptr;
    // A disabled control was just replaced by null, so it stops the pointer only if its box does.
    placement.stopsPointer = placement.takesPointer && (placement.control || box.m_BlocksPointer);
    const TexturePtr* mask = box.Mask();
    if (box.m_Clips || mask)
        placement.clip = placement.clip.Intersection(placement.toCanvas * placement.rect);
    if (mask)
    {
        // Texture coordinates run down from the top left, hence the negative height. For a rect
        // from (0, 0) to (100, 50), (0, 0) maps to (0, 50) and (1, 1) to (100, 0).
        const Vec2 topLeft(placement.rect.min.x, placement.rect.max.y);
        placement.mask = mask;
        placement.maskToCanvas = placement.toCanvas * Affine{{box.m_Size.x, 0}, {0, -box.m_Size.y}, topLeft};
    }
    m_Visit(placement);

    for (const Object* object : box.GetObject().Children())
    {
        Box* child = object->IsActive() ? object->Get<Box>().Get() : nullptr;
        if (!child || child->OwnCanvas())
            continue;
        if (child->m_IsOnTop)
            m_OnTop.emplace_back(child, placement);
        else
            Enter(*child, placement);
    }
}

} // namespace foil::ui
