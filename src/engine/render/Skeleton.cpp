/*
 * Turns a flat list of joints, placed in the figure's space, into a tree of objects placed
 * relative to their parents.
 */
#include "engine/render/Skeleton.h"

#include <span>

namespace foil
{

Object& Skeleton::Spawn(Object& figure) const
{
    const Joint& top = joints.at(0);
    Object& root = figure.AddChild(top.name, top.position);
    for (const Joint& joint : std::span(joints).subspan(1))
    {
        // Unturned parents make a plain difference enough: a joint at height 1.5 under one at 1.2
        // gets 0.3.
        const Vec3 offset = joint.position - PositionOf(joint.parent);
        Object& parent = joint.parent == top.name ? root : *root.FindDescendant(joint.parent);
        parent.AddChild(joint.name, offset);
    }
    return root;
}

Vec3 Skeleton::PositionOf(std::string_view name) const
{
    const auto joint = std::ranges::find(joints, name, &Joint::name);
    if (joint == joints.end())
        throw std::invalid_argument(fmt::format("the skeleton has no joint \"{}\"", name));
    return joint->position;
}

} // namespace foil
