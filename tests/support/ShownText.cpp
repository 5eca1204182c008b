/*
 * Looks up what the screen shows and turns it into test expectations. The finders and the checks
 * built on them read the visible texts afresh at each call, so they describe the screen as it is
 * after the frames run so far.
 */
#include "support/ShownText.h"

#include "support/Legibility.h"

#include "scenes/shop/player/Notices.h"
#include "ui/hud/NotEnoughResourceTextPopup.h"

#include <gtest/gtest.h>

namespace foil
{

namespace
{

// The small margin keeps the check from falling on the very moment the toast ends.
constexpr float kPastToastTime = kToastSeconds + 0.1f;

bool Says(const ui::VisibleText& shown, std::string_view text)
{
    return shown.text == text || shown.key == text;
}

} // namespace

std::optional<ui::VisibleText> FindShown(std::string_view text)
{
    for (ui::VisibleText& shown : ui::VisibleTexts())
        if (Says(shown, text))
            return std::move(shown);
    return std::nullopt;
}

int CountShown(std::string_view text)
{
    return static_cast<int>(
        std::ranges::count_if(ui::VisibleTexts(), [text](const ui::VisibleText& shown) { return Says(shown, text); }));
}

std::optional<std::string> ShownBy(std::string_view name)
{
    for (ui::VisibleText& shown : ui::VisibleTexts())
        if (shown.name == name)
            return std::move(shown.text);
    return std::nullopt;
}

std::string AllShownTexts()
{
    std::string all;
    for (const ui::VisibleText& shown : ui::VisibleTexts())
        all += "\"" + shown.text + "\" ";
    return all;
}

void ExpectReadable(std::string_view text)
{
    EXPECT_TRUE(IsReadable(text)) << "the screen shows " << AllShownTexts();
}

// The preview must be right before Enter is pressed, and the set figure two frames after it. The
// stored amount is not compared here.
void TypeAmount(Driver& play, const AmountField& field, const TypedAmount& amount)
{
    play.Press(field.input);
    play.Send(TextEvent{amount.typed});
    EXPECT_EQ(ShownBy(field.whileTyping), amount.shown) << "while typing, the amount it will be";
    play.Tap(Key::Return);
    play.Step(2);
    EXPECT_EQ(ShownBy(field.set), amount.shown);
    ExpectReadable(amount.field);
}

void ExpectToast(std::string_view text)
{
    SCOPED_TRACE("the warning toast");
    ExpectReadable(text);
}

// The enum value is the index into the popup's list of strings. The popup must already exist, or
// the test fails here.
void ExpectToast(ENotEnoughResourceText reason)
{
    const Ref<NotEnoughResourceTextPopup> toast = NotEnoughResourceTextPopup::Existing();
    ASSERT_TRUE(toast);
    ExpectToast(toast->m_StringList.at(ToInt(reason)));
}

void ExpectToastThenGone(Driver& play, std::string_view text)
{
    ExpectToast(text);
    // Counted from this call, so the toast should have only just appeared.
    play.Wait(kPastToastTime);
    EXPECT_FALSE(FindShown(text)) << "\"" << text << "\" is still up after its time";
}

} // namespace foil
