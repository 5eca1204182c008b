#include "support/ShownText.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/paint/Walk.h"
#include "scenes/shop/player/Notices.h"
#include "ui/hud/NotEnoughResourceTextPopup.h"

#include <gtest/gtest.h>

namespace foil
{

namespace
{

constexpr float kPastToastTime = kToastSeconds + 0.1f;

bool Says(const ui::VisibleText& shown, std::string_view text)
{
    return shown.text == text || shown.key == text;
}

bool SaysOnLabel(const ui::Placement& placement, std::string_view text)
{
    const Ref<ui::Label> label = placement.box->GetObject().Get<ui::Label>();
    return label && label->IsEnabled() && (label->ShownText() == text || (label->ShowsKey() && label->Key() == text));
}

bool Paints(const ui::Placement& placement)
{
    return placement.opacity > 0 && std::ranges::any_of(*placement.graphics, [](const Ref<ui::Graphic>& graphic) {
               return graphic->IsEnabled() && graphic->GetColor().a > 0;
           });
}

std::optional<Rect> OnScreen(const ui::Canvas& canvas, const ui::Placement& placement, const Rect& rect)
{
    const Rect part = (placement.toCanvas * rect).Intersection(placement.clip);
    return part.IsEmpty() ? std::nullopt : canvas.ToScreen(part);
}

// The screen's canvases as they are painted, from the back to the front.
std::vector<ui::Canvas*> ScreenCanvasesInPaintOrder()
{
    std::vector<ui::Canvas*> canvases;
    std::ranges::copy_if(ui::Canvas::All(), std::back_inserter(canvases),
                         [](const ui::Canvas* canvas) { return canvas->IsOnScreen(); });
    std::ranges::stable_sort(canvases, {}, &ui::Canvas::m_Order);
    return canvases;
}

// Whether something painted after the label that shows the text lies over its words.
bool IsCovered(std::string_view text)
{
    std::optional<Rect> words;
    const Object* owner = nullptr;
    bool isCovered = false;
    for (ui::Canvas* canvas : ScreenCanvasesInPaintOrder())
        ui::Walk::Over(*canvas, [&](const ui::Placement& placement) {
            if (!words && SaysOnLabel(placement, text))
            {
                ui::Label& label = *placement.box->GetObject().Get<ui::Label>();
                words = OnScreen(*canvas, placement, label.TextRect(placement.rect));
                owner = &label.GetObject();
                return;
            }
            if (!words || isCovered || !Paints(placement) || placement.box->GetObject().IsWithin(*owner))
                return;
            const std::optional<Rect> painted = OnScreen(*canvas, placement, placement.rect);
            isCovered = painted && !painted->Intersection(*words).IsEmpty();
        });
    return isCovered;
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
    const std::optional<ui::VisibleText> shown = FindShown(text);
    ASSERT_TRUE(shown) << "\"" << text << "\" is not on the screen, which shows " << AllShownTexts();
    EXPECT_FALSE(shown->isClipped) << "\"" << text << "\" is cut off";
    EXPECT_FALSE(IsCovered(text)) << "\"" << text << "\" is covered";
}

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

void ExpectToast(ENotEnoughResourceText reason)
{
    const Ref<NotEnoughResourceTextPopup> toast = NotEnoughResourceTextPopup::Existing();
    ASSERT_TRUE(toast);
    ExpectToast(toast->m_StringList.at(ToInt(reason)));
}

void ExpectToastThenGone(Driver& play, std::string_view text)
{
    ExpectToast(text);
    play.Wait(kPastToastTime);
    EXPECT_FALSE(FindShown(text)) << "\"" << text << "\" is still up after its time";
}

} // namespace foil
