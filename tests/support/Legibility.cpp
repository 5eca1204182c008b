#include "support/Legibility.h"

namespace foil
{

namespace
{

std::string Describe(const ui::VisibleText& text, std::string_view fault)
{
    return fmt::format("\"{}\" ({}) {}", text.text, text.name, fault);
}

// A sign in the world may leave the view, or pass behind a panel, as the player looks about; but it is not cut off
// by its own edge, and nothing of its own lies over it.
std::string WorldFaultOf(const ui::VisibleText& text)
{
    if (text.isClipped)
        return "is cut off";
    if (!text.coveredBy.empty() && text.isCoveredOnItsCanvas)
        return fmt::format("lies under {}", text.coveredBy);
    return {};
}

} // namespace

std::string FaultOf(const ui::VisibleText& text)
{
    if (text.isClipped)
        return "is cut off";
    if (text.isPastScreen)
        return "runs past the screen's edge";
    if (!text.coveredBy.empty())
        return fmt::format("lies under {}", text.coveredBy);
    return {};
}

std::vector<std::string> UnreadableScreenTexts()
{
    std::vector<std::string> faults;
    for (const ui::VisibleText& text : ui::VisibleTexts())
        if (const std::string fault = text.isInWorld ? WorldFaultOf(text) : FaultOf(text); !fault.empty())
            faults.push_back(Describe(text, fault));
    return faults;
}

testing::AssertionResult IsReadable(std::string_view textOrKey)
{
    bool isShown = false;
    for (const ui::VisibleText& text : ui::VisibleTexts())
    {
        if (text.text != textOrKey && text.key != textOrKey)
            continue;
        isShown = true;
        if (const std::string fault = FaultOf(text); !fault.empty())
            return testing::AssertionFailure() << Describe(text, fault);
    }
    if (!isShown)
        return testing::AssertionFailure() << "\"" << textOrKey << "\" is not shown";
    return testing::AssertionSuccess();
}

} // namespace foil
