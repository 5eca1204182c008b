#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Node.h"

namespace foil::ui
{

// A button that shows one of several options and unfolds the list of them. Options are translation keys.
class Dropdown final : public Button
{
public:
    Dropdown();

    Signal<int> m_OnChanged;
    Required<Label> m_Caption{*this, "m_Caption"};
    // Fills the unfolded list's node with its backing and a Layout, and adds one entry to it.
    std::function<void(Node list)> m_BuildList;
    std::function<Button&(Node list, const std::string& option, bool isChosen)> m_BuildEntry;

    const std::vector<std::string>& Options() const { return m_Options; }
    void SetOptions(std::vector<std::string> options);

    int Value() const { return m_Value; }
    void SetValue(int index); // clamped; tells m_OnChanged of a change
    void SetValueSilently(int index);

    bool IsOpen() const { return static_cast<bool>(m_Popup); }
    void Open();
    void Close();

private:
    void OnFrame() override;
    void OnDisable() override { Close(); }
    void KeepOnCanvas(Box& list);

    std::vector<std::string> m_Options;
    int m_Value = 0;
    Ref<Object> m_Popup;
};

} // namespace foil::ui
