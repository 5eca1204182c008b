/*
 * Keeps a chosen index within the options and builds the popup list anew at each opening. Choosing
 * an entry closes the list and then sets the value; frames are asked for only while it is open, to
 * notice a fade.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/paint/Walk.h"

namespace foil::ui
{

namespace
{

constexpr float kListGap = 6;
constexpr float kBeyondAnyScreen = 20000;

} // namespace

Dropdown::Dropdown()
{
    m_OnClick.Add(*this, [this] { IsOpen() ? Close() : Open(); });
    SetWantsFrames(false);
}

void Dropdown::SetOptions(std::vector<std::string> options)
{
    // The open entries carry indices into the old options.
    Close();
    m_Options = std::move(options);
    SetValueSilently(m_Value);
}

void Dropdown::SetValue(int index)
{
    const int before = m_Value;
    SetValueSilently(index);
    if (m_Value != before)
        m_OnChanged(m_Value);
}

void Dropdown::SetValueSilently(int index)
{
    // With 3 options an index of 5 becomes 2; with none the value is 0 and the caption's key is
    // empty.
    m_Value = Clamp(index, 0, std::max(Count(m_Options) - 1, 0));
    m_Caption->SetKey(m_Options.empty() ? "" : m_Options[m_Value]);
}

void Dropdown::Open()
{
    if (IsOpen())
        return;
    const Node popup = Node(*this).AddChild("Options");
    popup->Fill().ShowOnTop();
    m_Popup = popup;
    SetWantsFrames(true);

    // Added before the list, so it lies under it and takes only the presses that miss the list.
    const Node outside = popup.AddChild("Outside");
    outside->SetSize(Vec2(kBeyondAnyScreen));
    outside.Add<Button>().m_OnClick.Add(*this, &Dropdown::Close);

    const Node list = popup.AddChild("List");
    list->Place(kBottom, {0, -kListGap}).SetPivot(kTop).SetMinSize({GetBox().Size().x, 0}).BlockPointer();
    m_BuildList(list);
    for (int i = 0; i < Count(m_Options); ++i)
        m_BuildEntry(list, m_Options[i], i == m_Value).m_OnClick.Add(*this, [this, i] {
            // Closed first, so listeners of m_OnChanged find the list gone.
            Close();
            SetValue(i);
        });
    KeepOnCanvas(Box::Of(list.GetObject()));
}

void Dropdown::Close()
{
    // m_Popup is cleared before the teardown, so a Close called during it finds nothing to
    // destroy.
    if (const Ref<Object> popup = std::exchange(m_Popup, {}))
    {
        popup->SetActive(false);
        popup->Destroy();
    }
    SetWantsFrames(false);
}

// A screen may hide by fading, which disables nothing.
void Dropdown::OnFrame()
{
    if (!GetBox().IsShown())
        Close();
}

void Dropdown::KeepOnCanvas(Box& list)
{
    const Rect local = list.LocalRect();
    const Rect rect = Walk::ToCanvas(list) * local;
    const Rect room = Insets(kListGap).Shrink(list.GetCanvas()->GetBox().LocalRect());
    // Moves the list by what sticks out: a bottom edge at -380 with room down to -354 shifts it up
    // by 26.
    list.SetOffset(list.Offset() + glm::max(room.min - rect.min, 0.0f) + glm::min(room.max - rect.max, 0.0f));
}

} // namespace foil::ui
