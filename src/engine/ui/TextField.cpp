/*
 * Edits a line of UTF-8 text, keeping the caret as a byte offset that rests between characters.
 * BeginEdit takes the focus, ReadKeys applies a frame's typing and keys, and EndEdit gives the
 * focus back. Changes go through Insert and Erase, which leave the label alone, so their callers
 * finish with Refresh. Signals are sent after it, once the field is consistent, and carry a copy
 * of the text because a listener may change m_Text.
 */
#include "engine/ui/TextField.h"

#include "engine/input/Input.h"
#include "engine/ui/Pointers.h"

namespace foil::ui
{

namespace
{

// In UTF-8 the later bytes of a character have the form 10xxxxxx; any other byte begins one.
bool StartsCharacter(char byte)
{
    return (byte & 0xC0) != 0x80;
}

// Whatever else is typed reaches the field's owner, who reads it as it must: a price field reads letters as nothing.
bool IsControlCharacter(std::string_view character)
{
    return static_cast<unsigned char>(character.front()) < ' ';
}

} // namespace

TextField::TextField()
{
    m_OnClick.Add(*this, &TextField::BeginEdit);
}

void TextField::SetText(std::string_view text)
{
    if (text == m_Text)
        return;
    m_Text = text;
    m_Caret = Count(m_Text);
    Refresh();
}

void TextField::Submit(std::string_view text)
{
    // Copied first, since the view may point into m_Text, which Erase is about to change.
    const std::string typed(text);
    BeginEdit();
    Erase(0, Count(m_Text));
    Insert(typed);
    Refresh();
    m_OnChanged(std::string(m_Text));
    EndEdit();
}

void TextField::BeginEdit()
{
    m_Caret = Count(m_Text);
    // The click that starts the edit selects everything; a further click only drops the selection
    // and puts the caret at the end.
    m_IsAllSelected = !m_IsEditing;
    if (!std::exchange(m_IsEditing, true))
    {
        Pointers::Get().SetFocus(*this);
        m_OnSelect(std::string(m_Text));
    }
    Refresh();
}

void TextField::EndEdit()
{
    // The flag is cleared before anything else, so a nested or repeated call returns here and
    // m_OnEndEdit fires once per edit.
    if (!std::exchange(m_IsEditing, false))
        return;
    m_IsAllSelected = false;
    Pointers::Get().SetFocus({});
    Refresh();
    m_OnEndEdit(std::string(m_Text));
}

void TextField::ReadKeys()
{
    const std::string before = m_Text;
    Insert(Input::TypedText());
    for (const auto& [key, direction] : {std::pair(Key::Backspace, -1), std::pair(Key::Delete, 1)})
        if (Input::Repeated(key))
            m_IsAllSelected ? Erase(0, Count(m_Text)) : Erase(m_Caret, Neighbour(direction));
    // Built after the insertion and erasing above, so these offsets fit the text as it now is.
    for (const auto& [key, caret] : {std::pair(Key::LeftArrow, Neighbour(-1)), std::pair(Key::RightArrow, Neighbour(1)),
                                     std::pair(Key::Home, 0), std::pair(Key::End, Count(m_Text))})
        if (Input::Repeated(key))
        {
            m_Caret = caret;
            m_IsAllSelected = false;
        }
    Refresh();

    if (m_Text != before)
        m_OnChanged(std::string(m_Text));
    // Comes after m_OnChanged, so listeners get the last change before the end. Escape keeps the
    // typed text too.
    if (Input::WentDown(Key::Return) || Input::WentDown(Key::KeypadEnter) || Input::WentDown(Key::Escape) ||
        !GetBox().IsShown())
        EndEdit();
}

void TextField::Insert(std::string_view typed)
{
    while (!typed.empty())
    {
        const auto next = std::find_if(typed.begin() + 1, typed.end(), StartsCharacter);
        const std::string_view character(typed.begin(), next);
        typed.remove_prefix(character.size());
        if (IsControlCharacter(character))
            continue;
        // Erasing before the limit is checked lets a full field be typed over. Control characters
        // never get here, so they leave the selection alone.
        if (m_IsAllSelected)
            Erase(0, Count(m_Text));
        // Counts characters, not bytes: a two-byte é uses up one.
        if (std::ranges::count_if(m_Text, StartsCharacter) >= m_CharacterLimit)
            return;
        m_Text.insert(m_Caret, character);
        m_Caret += Count(character);
    }
}

void TextField::Erase(int from, int to)
{
    m_Caret = std::min(from, to);
    m_Text.erase(m_Caret, std::abs(to - from));
    m_IsAllSelected = false;
}

// The byte one character before or after the caret.
int TextField::Neighbour(int direction) const
{
    int at = Clamp(m_Caret + direction, 0, Count(m_Text));
    // Steps over the later bytes of a character: with the caret at 2 behind a two-byte é, going
    // back tries 1 and settles on 0.
    while (at > 0 && at < Count(m_Text) && !StartsCharacter(m_Text[at]))
        at += direction;
    return at;
}

void TextField::Refresh()
{
    m_Label->SetPlainText(m_Text);
    m_Label->SetCaret(m_IsEditing ? std::optional(m_Caret) : std::nullopt);
    m_Label->SetHighlight(m_IsAllSelected ? m_SelectionColor : kClear);
    if (m_Placeholder)
        m_Placeholder->SetEnabled(m_Text.empty());
    RefreshLook();
}

} // namespace foil::ui
