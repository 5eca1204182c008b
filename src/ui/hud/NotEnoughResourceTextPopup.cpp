/*
 * Remembers the latest reason and writes its text into the first line that is free; OnFrame
 * forgets the reason after the quiet time.
 */
#include "ui/hud/NotEnoughResourceTextPopup.h"

#include "engine/ui/Label.h"

namespace foil
{

namespace
{

constexpr float kQuietSeconds = 2;

} // namespace

void NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText notEnoughResourceText)
{
    if (const Ref<NotEnoughResourceTextPopup> popup = Existing())
        popup->Show(notEnoughResourceText);
}

ENotEnoughResourceText NotEnoughResourceTextPopup::CurrentReason()
{
    const Ref<NotEnoughResourceTextPopup> popup = Existing();
    return popup ? popup->m_CurrentNotEnoughResourceText : ENotEnoughResourceText::None;
}

void NotEnoughResourceTextPopup::OnFrame()
{
    m_ResetTimer += Time::Delta();
    if (m_ResetTimer <= kQuietSeconds)
        return;
    m_CurrentNotEnoughResourceText = ENotEnoughResourceText::None;
    SetWantsFrames(false);
}

void NotEnoughResourceTextPopup::Show(ENotEnoughResourceText reason)
{
    // A repeat returns before the timer is reset, so it does not prolong the quiet time: refused
    // at 0 and 1.5 seconds, a reason can show again just after 2.
    if (std::exchange(m_CurrentNotEnoughResourceText, reason) == reason)
        return;
    m_ResetTimer = 0;
    SetWantsFrames(true);
    if (!IsIndexOf(m_StringList, ToInt(reason)))
        return;

    for (int i = 0; i < Count(m_ShowTextObjectList); ++i)
    {
        if (m_ShowTextObjectList[i]->IsActive())
            continue;
        // Both lists are read with the same index, so they must match in order and length.
        m_ShowTextList[i]->SetKey(m_StringList[ToInt(reason)]);
        m_ShowTextObjectList[i]->SetActive(true);
        return;
    }
}

} // namespace foil
