#pragma once

#include "framework/screens/GenericSliderScreen.h"
#include "framework/screens/UIElementBase.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Navigation.h"

// Ties kit layouts to the classes that run screens. Call these inside a scene's or a template's builder:
//
//     auto& shop = kit::AddScreen<BellShop>(canvas, "BellShop");
//     const ui::Node list = kit::ScrollingList(kit::Window(shop, "Bells", kit::Closing(shop)), shop);
//     for (int i = 0; i < kBellCount; ++i)
//         BuildBellEntry(kit::AddEntry<BellEntry>(list, "Bell"));
//     kit::PadGrid(shop);
namespace foil::kit
{

// A closed screen that covers its parent. It converts to the ui::Node to build its layout on.
template <std::derived_from<UIScreenBase> T>
T& AddScreen(ui::Node parent, std::string name)
{
    const ui::Node node = Screen(parent, std::move(name));
    node.GetObject().Get<ui::Group>()->SetShown(false);
    node.Add<ControllerScreenUIExtension>();
    T& screen = node.Add<T>();
    screen.m_ScreenGroup = node;
    return screen;
}

inline Action Closing(UIScreenBase& screen)
{
    return {screen, &UIScreenBase::CloseScreen};
}

// The screen's list, in the room that `parent` has left. Returns the content to add entries to. It ends after the last
// active entry, unless the screen names another. A RaycasterManager above the canvas keeps drags from clicking.
ui::Node ScrollingList(ui::Node parent, GenericSliderScreen& screen, int columns = 1);

// A tile in such a list that is pressed as a whole. For one with buttons of its own, ListTile.
template <std::derived_from<UIElementBase> T>
T& AddEntry(ui::Node list, std::string name, ui::Flow flow = ui::Flow::Row)
{
    ui::Button& tile = TileButton(list, std::move(name), {}, flow == ui::Flow::Column);
    tile.GetBox().SetPivot(ui::kBottom);
    T& entry = tile.GetObject().Add<T>();
    entry.m_TopUIGrp = entry.m_UIGrp = tile.GetObject();
    tile.m_OnClick.Add(entry, &UIElementBase::OnPressButton);
    return entry;
}

// Its position is its bottom edge, so that it can be named as the list's last entry.
ui::Node ListTile(ui::Node list, ui::Flow flow = ui::Flow::Row);

} // namespace foil::kit
