#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace foil::ui
{

// One line of typed text. A click starts the edit with everything selected. Enter, Escape, a press elsewhere (before
// that press does anything) or being hidden ends it.
class TextField final : public Button
{
public:
    TextField();

    Signal<const std::string&> m_OnSelect;
    Signal<const std::string&> m_OnChanged;
    Signal<const std::string&> m_OnEndEdit;

    Required<Label> m_Label{*this, "m_Label"};
    Ref<Label> m_Placeholder; // shown while there is no text
    Color m_SelectionColor = Rgb(0x3399FF, 0.3f);
    int m_CharacterLimit = 100;

    const std::string& Text() const { return m_Text; }
    void SetText(std::string_view text); // fires nothing
    // As if the player had typed this over the text and pressed Enter: for the gamepad's keyboard.
    void Submit(std::string_view text);

    bool IsEditing() const { return m_IsEditing; }
    void BeginEdit();
    void EndEdit();

private:
    friend class Pointers;

    void OnDisable() override { EndEdit(); }
    void OnDestroy() override { EndEdit(); }
    void ReadKeys();
    void Insert(std::string_view typed);
    void Erase(int from, int to);
    int Neighbour(int direction) const;
    void Refresh();

    std::string m_Text;
    int m_Caret = 0;
    bool m_IsEditing = false;
    bool m_IsAllSelected = false;
};

} // namespace foil::ui
