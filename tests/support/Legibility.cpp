/*
 * Turns what the UI reports about its visible texts into short fault phrases, where an empty
 * string means nothing is wrong. UnreadableScreenTexts judges labels in the world by the milder
 * WorldFaultOf and the others by FaultOf, while IsReadable holds every match to FaultOf.
 * CoverOverInWorld starts from an object instead: it projects the object's box onto the screen,
 * looks for covers there, and then looks at the object's labels.
 */
#include "support/Legibility.h"

#include "engine/physics/Collider.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Visual.h"
#include "engine/ui/Label.h"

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
    // Something on another canvas may pass in front as the view moves, so only a cover on the
    // label's own canvas counts.
    if (!text.coveredBy.empty() && text.isCoveredOnItsCanvas)
        return fmt::format("lies under {}", text.coveredBy);
    return {};
}

// The crosshair stands over whatever is aimed at, by its nature.
std::string CoverOver(const Rect& pixels)
{
    for (std::string& cover : ui::ScreenCoversOver(pixels))
        if (cover != "Crosshair")
            return cover;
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

std::string CoverOverInWorld(const Object& target)
{
    // What the player aims at is its body; where it has none, what is drawn of it.
    const Ref<Camera> camera = Camera::Main();
    Bounds bounds;
    for (const Ref<Collider>& collider : target.GetAllInChildren<Collider>())
        if (collider->IsEnabled() && collider->GetObject().IsActiveInScene())
        {
            const Bounds part = collider->WorldBox().GetBounds();
            bounds.Include(part.min);
            bounds.Include(part.max);
        }
    // Visuals are used only when no active collider gave a box, so a drawn part that reaches
    // beyond the collider does not widen it.
    if (bounds.IsEmpty())
        for (const Ref<Visual>& visual : target.GetAllInChildren<Visual>())
            if (visual->IsEnabled() && visual->GetObject().IsActiveInScene() && !visual->WorldBounds().IsEmpty())
            {
                bounds.Include(visual->WorldBounds().min);
                bounds.Include(visual->WorldBounds().max);
            }
    if (camera && !bounds.IsEmpty())
    {
        // Starts inside out, so the first projected corner sets both ends. With every corner
        // behind the eye it stays that way and no cover is looked for.
        Rect pixels{Vec2(kInfinity), Vec2(-kInfinity)};
        // Each bit of the number picks min or max on one axis: corner 5 is binary 101, so max x,
        // min y and max z.
        for (int corner = 0; corner < 8; ++corner)
        {
            const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                             corner & 4 ? bounds.max.z : bounds.min.z};
            const Vec3 onScreen = camera->WorldToScreen(point);
            if (onScreen.z <= 0)
                continue; // behind the eye
            pixels.min = glm::min(pixels.min, Vec2(onScreen));
            pixels.max = glm::max(pixels.max, Vec2(onScreen));
        }
        // Parts outside the view cannot be covered, so only the visible piece is tested.
        pixels = pixels.Intersection({{0, 0}, Application::ScreenSize()});
        if (!pixels.IsEmpty())
            if (const std::string cover = CoverOver(pixels); !cover.empty())
                return fmt::format("{} lies over {}", cover, target.Name());
    }
    // A label can be covered where the body is not. It is matched to the target by object name and
    // shown text together, and CoverOver is asked again so that the crosshair alone does not
    // count.
    for (const ui::VisibleText& text : ui::VisibleTexts())
        if (text.isInWorld && !text.coveredBy.empty() && !text.isCoveredOnItsCanvas)
            for (const Ref<ui::Label>& label : target.GetAllInChildren<ui::Label>())
                if (label->GetObject().Name() == text.name && label->ShownText() == text.text)
                    if (const std::string cover = CoverOver(text.rect); !cover.empty())
                        return fmt::format("{} lies over \"{}\" of {}", cover, text.text, target.Name());
    return {};
}

testing::AssertionResult IsReadable(std::string_view textOrKey)
{
    bool isShown = false;
    for (const ui::VisibleText& text : ui::VisibleTexts())
    {
        if (text.text != textOrKey && text.key != textOrKey)
            continue;
        // Without this, a text that is nowhere on screen would pass, as the loop would find no
        // fault.
        isShown = true;
        if (const std::string fault = FaultOf(text); !fault.empty())
            return testing::AssertionFailure() << Describe(text, fault);
    }
    if (!isShown)
        return testing::AssertionFailure() << "\"" << textOrKey << "\" is not shown";
    return testing::AssertionSuccess();
}

} // namespace foil
