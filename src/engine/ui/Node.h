#pragma once

#include "engine/ui/Box.h"

namespace foil::ui
{

// What layouts pass around: one object of a UI tree. Any object or component converts to it, `->` reaches its Box, and
// it can be stored in a Ref<Object> or a Ref<Box>.
//     ui::Node badge = card.AddChild("Badge");
//     badge->Place(ui::kTopRight).SetSize({32, 32});
//     badge.Add<ui::Panel>(kWhite, ui::kRound);
class Node
{
public:
    Node(Object& object) : m_Box(Box::Of(object)) {}
    Node(const Component& component) : Node(component.GetObject()) {}

    Box* operator->() const { return &*m_Box; }
    Object& GetObject() const { return m_Box->GetObject(); }
    operator Ref<Object>() const { return GetObject(); }
    operator Ref<Box>() const { return m_Box; }

    Node AddChild(std::string name) const { return GetObject().AddChild(std::move(name)); }

    template <class T, class... Args>
    T& Add(Args&&... args) const
    {
        return GetObject().Add<T>(std::forward<Args>(args)...);
    }

private:
    Ref<Box> m_Box;
};

} // namespace foil::ui
