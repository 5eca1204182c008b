#include "engine/ui/Inspect.h"

#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/paint/Walk.h"

#include <span>

namespace foil::ui
{

namespace
{

constexpr float kEdgeSlack = 1;
constexpr float kOverlapSlack = 2; // touching edges and anti-aliased fringes are no cover
constexpr float kOpaque = 0.9f;
constexpr float kFaintTint = 0.1f; // a stripe this faint behind the lines of a screen in the world is read through

// Something painted over the screen: a panel or picture over its box, or a label over its text.
struct Cover
{
    const Object* object;
    const Canvas* worldCanvas; // on which it covers only its own labels; none for the screen
    std::string name;          // a label by its text
    Rect pixels;
    bool isBackdrop = false; // spans the whole screen
    bool isOpaque = false;   // a panel or picture that nothing shows through
};

struct ShownLabelAt
{
    const Object* label;
    const Canvas* canvas;
    size_t firstLaterCover;
};

bool FacesViewer(const Canvas& canvas)
{
    if (canvas.IsOnScreen() || canvas.m_IsSeenFromBehind)
        return true;
    const Ref<Camera> camera = Camera::Main();
    const Object& object = canvas.GetObject();
    return camera && glm::dot(object.Position() - camera->GetObject().Position(), object.Forward()) > 0;
}

void WalkEverything(const std::function<void(Canvas&, const Placement&)>& visit)
{
    for (Canvas* canvas : Canvas::All())
        if (FacesViewer(*canvas))
            Walk::Over(*canvas, [&](const Placement& placement) { visit(*canvas, placement); });
}

Rect Screen()
{
    return {{0, 0}, Application::ScreenSize()};
}

// The pixels that a rectangle of a box shows on.
std::optional<Rect> ShownPart(const Canvas& canvas, const Placement& placement, const Rect& rect)
{
    const Rect part = (placement.toCanvas * rect).Intersection(placement.clip);
    const std::optional<Rect> pixels = part.IsEmpty() ? std::nullopt : canvas.ToScreen(part);
    return pixels && !pixels->Intersection(Screen()).IsEmpty() ? pixels : std::nullopt;
}

bool IsPastCanvas(const Canvas& canvas, const Placement& placement, Label& label)
{
    const Rect text = placement.toCanvas * label.TextRect(placement.rect);
    return text.Intersection(Insets(-kEdgeSlack).Shrink(canvas.GetBox().LocalRect())) != text;
}

Ref<Label> ShownLabel(const Placement& placement)
{
    const Ref<Label> label = placement.box->GetObject().Get<Label>();
    return label && label->IsEnabled() && label->GetColor().a > 0 && !label->Text().empty() ? label : nullptr;
}

bool Answers(const Object& object, std::string_view wanted)
{
    const Ref<Label> label = object.Get<Label>();
    // A translated label also answers to its key, so a script finds it in every language.
    return object.Name() == wanted || (label && label->IsEnabled() &&
                                       (label->ShownText() == wanted || (label->ShowsKey() && label->Key() == wanted)));
}

bool Exists(std::string_view wanted)
{
    for (const Object* top : Scene::TopObjects())
        for (const Ref<Box>& box : top->GetAllInChildren<Box>(Search::Everything))
            if (Answers(box->GetObject(), wanted))
                return true;
    return false;
}

struct Candidate
{
    Ref<Object> object;
    Rect pixels;
};

// The middle is tried first; something small may lie over it.
std::optional<Vec2> FreePoint(const Candidate& candidate, bool needsControl)
{
    for (const Vec2& part : {kCenter, Vec2(0.2f, 0.5f), Vec2(0.8f, 0.5f), Vec2(0.5f, 0.2f), Vec2(0.5f, 0.8f)})
    {
        const Vec2 point = candidate.pixels.min + candidate.pixels.Size() * part;
        const Hit hit = Pointers::HitAt(point);
        if (!hit.box || (needsControl && !hit.box->GetObject().Get<Control>()))
            continue;
        const Object& struck = hit.box->GetObject();
        if (candidate.object->IsWithin(struck) || (!needsControl && struck.IsWithin(*candidate.object)))
            return point;
    }
    return {};
}

// Screen canvases are painted over the world, in ascending order; within a canvas the walk goes back to front.
// Which of two world canvases is in front depends on depth, so one is never said to cover the other.
std::vector<Canvas*> PaintingOrder()
{
    std::vector<Canvas*> canvases;
    std::ranges::copy_if(Canvas::All(), std::back_inserter(canvases),
                         [](const Canvas* canvas) { return FacesViewer(*canvas); });
    std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) {
        return std::pair(canvas->IsOnScreen(), canvas->IsOnScreen() ? canvas->m_Order : 0);
    });
    return canvases;
}

VisibleText Describe(const Canvas& canvas, const Placement& placement, Label& label, const Rect& text)
{
    // The edge of the view cutting a sign in the world is no fault of the layout, but the edge of its canvas is.
    const bool isPast = text.Intersection(Insets(-kEdgeSlack).Shrink(Screen())) != text;
    const bool isCut = canvas.IsOnScreen() ? isPast : IsPastCanvas(canvas, placement, label);
    return {label.ShownText(),
            label.GetObject().Name(),
            text,
            isCut || label.Overflows(placement.rect),
            label.ShowsKey() ? label.Key() : std::string(),
            !canvas.IsOnScreen(),
            isPast};
}

// How opaque the panels and pictures of a box are painted; its words are covers of their own.
float PaintedOpacity(const Placement& placement)
{
    float opacity = 0;
    if (placement.graphics)
        for (const Ref<Graphic>& graphic : *placement.graphics)
            if (graphic->IsEnabled() && !dynamic_cast<Label*>(graphic.Get()))
                opacity = std::max(opacity, graphic->GetColor().a * placement.opacity);
    return opacity;
}

// A tint over a whole face in the world, such as its shade in dim light, hides nothing.
bool IsTintOfItsFace(const Canvas& canvas, const Placement& placement)
{
    const Rect face = canvas.GetBox().LocalRect();
    return !canvas.IsOnScreen() && (placement.toCanvas * placement.rect).Intersection(face) == face;
}

bool CanCover(const Cover& cover, const ShownLabelAt& label)
{
    return !label.label->IsWithin(*cover.object) && (!cover.worldCanvas || cover.worldCanvas == label.canvas);
}

// Words wholly under an opaque panel, as a screen hides the one it was opened from, are not on the screen at all.
bool IsHiddenWhole(const ShownLabelAt& label, const Rect& text, std::span<const Cover> later)
{
    return std::ranges::any_of(later, [&](const Cover& cover) {
        return CanCover(cover, label) && cover.isOpaque && cover.pixels.Intersection(text) == text;
    });
}

// The first thing painted later that lies over part of the text, unless a backdrop puts the text out of play.
const Cover* CoverOver(const ShownLabelAt& label, const Rect& text, std::span<const Cover> later)
{
    const Cover* over = nullptr;
    for (const Cover& cover : later)
    {
        if (!CanCover(cover, label))
            continue;
        if (cover.isBackdrop)
            return nullptr;
        const Rect overlap = cover.pixels.Intersection(text);
        if (!over && !overlap.IsEmpty() && glm::all(glm::greaterThan(overlap.Size(), Vec2(kOverlapSlack))))
            over = &cover;
    }
    return over;
}

} // namespace

std::vector<VisibleText> VisibleTexts()
{
    std::vector<VisibleText> texts;
    std::vector<ShownLabelAt> labels;
    std::vector<Cover> covers;
    for (Canvas* canvas : PaintingOrder())
        Walk::Over(*canvas, [&, world = canvas->IsOnScreen() ? nullptr : canvas](const Placement& placement) {
            if (const Ref<Label> label = ShownLabel(placement))
                if (const std::optional<Rect> text = ShownPart(*canvas, placement, label->TextRect(placement.rect)))
                {
                    texts.push_back(Describe(*canvas, placement, *label, *text));
                    labels.push_back({&label->GetObject(), canvas, covers.size()});
                    covers.push_back({&label->GetObject(), world, fmt::format("\"{}\"", label->ShownText()), *text});
                }
            const float opacity = PaintedOpacity(placement);
            if (opacity <= 0 || (world && opacity < kFaintTint) || IsTintOfItsFace(*canvas, placement))
                return;
            if (const std::optional<Rect> pixels = ShownPart(*canvas, placement, placement.rect))
                covers.push_back({&placement.box->GetObject(), world, placement.box->GetObject().Name(), *pixels,
                                  !world && pixels->Intersection(Screen()) == Screen(), opacity >= kOpaque});
        });
    std::vector<VisibleText> shown;
    for (size_t i = 0; i < texts.size(); ++i)
    {
        const std::span<const Cover> later = std::span(covers).subspan(labels[i].firstLaterCover + 1);
        if (IsHiddenWhole(labels[i], texts[i].rect, later))
            continue;
        if (const Cover* over = CoverOver(labels[i], texts[i].rect, later))
        {
            texts[i].coveredBy = over->name;
            texts[i].isCoveredOnItsCanvas = over->worldCanvas != nullptr;
        }
        shown.push_back(std::move(texts[i]));
    }
    return shown;
}

std::vector<std::string> ScreenCoversOver(const Rect& pixels)
{
    constexpr float kSliver = 0.15f; // of the area: a crosshair or the tip of a pointing hand hides nothing
    constexpr float kSeenThrough = 0.3f;
    const float area = pixels.Size().x * pixels.Size().y;
    std::vector<std::string> over;
    for (Canvas* canvas : PaintingOrder())
    {
        if (!canvas->IsOnScreen())
            continue;
        Walk::Over(*canvas, [&](const Placement& placement) {
            const Ref<Label> label = ShownLabel(placement);
            const Rect box = label ? label->TextRect(placement.rect) : placement.rect;
            if (!label && PaintedOpacity(placement) < kSeenThrough)
                return;
            const std::optional<Rect> shown = ShownPart(*canvas, placement, box);
            const Rect overlap = shown ? shown->Intersection(pixels) : Rect{};
            if (overlap.IsEmpty() || overlap.Size().x * overlap.Size().y <= kSliver * area)
                return;
            over.push_back(label ? fmt::format("\"{}\"", label->ShownText()) : placement.box->GetObject().Name());
        });
    }
    return over;
}

Vec2 FindPressPoint(std::string_view textOrObjectName)
{
    std::vector<Candidate> candidates;
    WalkEverything([&](Canvas& canvas, const Placement& placement) {
        Object& object = placement.box->GetObject();
        if (!Answers(object, textOrObjectName))
            return;
        if (const std::optional<Rect> rect = ShownPart(canvas, placement, placement.rect))
            candidates.push_back({object, rect->Intersection(Screen())});
    });

    // A button wins over a title with the same words.
    for (const bool needsControl : {true, false})
        for (const Candidate& candidate : candidates)
        {
            if (!needsControl && candidate.object->GetInParents<Control>())
                continue;
            if (const std::optional<Vec2> point = FreePoint(candidate, needsControl))
                return *point;
        }
    const char* fault = !candidates.empty() ? "covered" : (Exists(textOrObjectName) ? "hidden" : "missing");
    throw std::runtime_error(fmt::format("\"{}\" is {}", textOrObjectName, fault));
}

} // namespace foil::ui
