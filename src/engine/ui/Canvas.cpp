/*
 * Turns a tree of boxes into a DrawList and maps points between canvas units and screen pixels.
 * Paint settles the tree, returns the kept picture while IsPictureCurrent holds, and otherwise
 * walks the placements through a Painter, recording the density, atlas generation and box poses
 * that the next check compares. Likeness builds on Paint and remakes its quads only when the
 * picture's revision has moved. Live canvases sit in two per-run lists, which OnEnable and
 * OnDisable keep; SettleScreen walks the one for the screen.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/PerRun.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/paint/Painter.h"
#include "engine/ui/paint/Walk.h"

namespace foil::ui
{

namespace
{

struct LiveCanvases
{
    std::vector<Canvas*> all;
    std::vector<Canvas*> onScreen;
};

// At least one pixel a side, since a zero size would make the density 0, which FitScreen and
// FromScreen divide by.
Vec2 ScreenSize()
{
    return glm::max(Application::ScreenSize(), 1);
}

} // namespace

Canvas::Canvas(int order) : m_Box(Box::Of(GetObject())), m_IsRaycastEnabled(true)
{
    m_Order = order;
    m_Box->MadeRoles().canvas = *this;
    m_Box->m_Parent = {};
    FitScreen();
}

// The delegated constructor sets up a screen canvas, so its settings are replaced here. At 800
// units shown 2 metres wide the scale is 0.0025; size.x must not be 0.
Canvas::Canvas(Vec2 size, float metresWide) : Canvas()
{
    m_Space = Space::World;
    m_IsRaycastEnabled = false;
    m_Box->SetSize(size);
    GetObject().SetLocalScale(Vec3(metresWide / size.x));
}

// On the screen the tighter axis decides: 1920x1200 gives ratios of 1.5 and 1.67, so 1.5, and
// FitScreen then makes the box 1280x800 units. In the world a cached canvas spreads m_CachedPixels
// over its longer side, taken as at least 1 to avoid dividing by zero.
float Canvas::PixelsPerUnit() const
{
    if (IsOnScreen())
    {
        const Vec2 ratio = ScreenSize() / kReferenceSize;
        return std::min(ratio.x, ratio.y);
    }
    const float longerSide = std::max({m_Box->m_Size.x, m_Box->m_Size.y, 1.0f});
    return m_CachedPixels > 0 ? static_cast<float>(m_CachedPixels) / longerSide : m_Sharpness;
}

std::optional<Rect> Canvas::ToScreen(const Rect& rect) const
{
    if (IsOnScreen())
        return Rect{rect.min * PixelsPerUnit() + ScreenSize() / 2.0f, rect.max * PixelsPerUnit() + ScreenSize() / 2.0f};

    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return {};
    // Grows around the four projected corners, so for a tilted canvas it is larger than the shape
    // seen. A single corner at or behind the camera leaves no answer.
    Rect around{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const Vec2& corner : {kBottomLeft, kBottomRight, kTopLeft, kTopRight})
    {
        const Vec3 seen = camera->WorldToScreen(GetObject().ToWorld({rect.min + rect.Size() * corner, 0}));
        if (seen.z <= 0)
            return {};
        around = {glm::min(around.min, Vec2(seen)), glm::max(around.max, Vec2(seen))};
    }
    return around;
}

// Meets the ray through the pixel with the canvas's plane. The point may lie outside the box, as
// no bounds are tested here.
std::optional<Vec2> Canvas::FromScreen(Vec2 pixel) const
{
    if (IsOnScreen())
        return (pixel - ScreenSize() / 2.0f) / PixelsPerUnit();

    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return {};
    const Ray ray = camera->RayThrough(pixel);
    const Vec3 normal = GetObject().Forward();
    const float facing = glm::dot(ray.direction, normal);
    // A ray along the plane would divide by zero below; a negative product means that the canvas
    // is seen from behind.
    if (facing == 0 || (facing < 0 && !m_IsSeenFromBehind))
        return {};
    const float distance = glm::dot(GetObject().Position() - ray.origin, normal) / facing;
    return distance > 0 ? std::optional<Vec2>(GetObject().ToLocal(ray.At(distance))) : std::nullopt;
}

const std::vector<Canvas*>& Canvas::All()
{
    return PerRun<LiveCanvases>().all;
}

void Canvas::SettleScreen()
{
    for (Canvas* canvas : PerRun<LiveCanvases>().onScreen)
        canvas->Settle();
}

void Canvas::Settle()
{
    // The size comes first, as the boxes are arranged within it.
    FitScreen();
    if (!m_Box->IsFadedOut())
        m_Box->ArrangeTree();
}

Bounds Canvas::WorldBounds()
{
    const Rect rect = m_Box->CurrentRect();
    return Bounds{{rect.min, 0}, {rect.max, 0}}.Transformed(GetObject().WorldMatrix());
}

const DrawList& Canvas::Paint()
{
    Settle();
    if (IsPictureCurrent())
        return m_Picture;

    Atlas& atlas = PerRun<Atlas>();
    atlas.Tidy();
    // Recorded after Tidy but before the walk: if painting moves the generation on, the next check
    // fails and the tree is painted again.
    m_PaintedAtlas = atlas.Generation();
    m_PaintedDensity = PixelsPerUnit();
    m_PaintedPoses.clear();
    // The old picture is kept for the comparison below, and the one before it gives up its storage
    // for reuse.
    std::swap(m_Picture, m_LastPicture);
    m_Picture.vertices.clear();
    m_Picture.batches.clear();

    const Affine toOutput =
        IsOnScreen() ? Affine{{m_PaintedDensity, 0}, {0, m_PaintedDensity}, ScreenSize() / 2.0f} : Affine();
    m_Picture.bounds = toOutput * m_Box->CurrentRect();
    Painter painter(m_Picture, toOutput, m_PaintedDensity, IsOnScreen());
    Walk::Over(*this, [&](const Placement& placement) {
        painter.PaintBox(placement);
        Object& object = placement.box->GetObject();
        // The canvas's own pose is left out, as it moves the whole picture without changing what
        // is in it.
        if (&object != &GetObject())
            m_PaintedPoses.push_back({object, object.LocalPosition(), object.LocalRotation(), object.LocalScale()});
    });
    m_NeedsPainting = false;
    // A tree shown again or changed back, such as a card face turned to the eye again, often paints what it painted
    // before; the renderer's copies of the old picture then serve as they are.
    const bool isUnchanged = m_Picture.bounds == m_LastPicture.bounds && m_Picture.vertices == m_LastPicture.vertices &&
                             m_Picture.batches == m_LastPicture.batches;
    // An equal picture keeps its number, say 7, so Likeness keeps its quads too; a different one
    // becomes 8.
    m_Picture.revision = m_LastPicture.revision + (isUnchanged ? 0 : 1);
    return m_Picture;
}

const DrawList* Canvas::Likeness()
{
    if (!m_LikenessSheet || !m_LikenessSheet->GetTexture())
        return nullptr;
    const DrawList& picture = Paint();
    if (m_LikenessRevision != picture.revision)
        MakeLikeness(picture);
    return m_Likeness.batches.empty() ? nullptr : &m_Likeness;
}

// Each picture that the sheet has a copy of, and each panel whose mask it has a copy of, as quads cut to the tree's
// clipping. They share the sheet's texture, so the likeness is one batch.
void Canvas::MakeLikeness(const DrawList& picture)
{
    m_LikenessRevision = picture.revision;
    m_Likeness.vertices.clear();
    m_Likeness.batches.clear();
    m_Likeness.bounds = picture.bounds;
    ++m_Likeness.revision;
    const PictureSheet& sheet = *m_LikenessSheet;
    Walk::Over(*this, [&](const Placement& placement) {
        for (const Ref<Graphic>& graphic : *placement.graphics)
        {
            if (!graphic || !graphic->IsEnabled())
                continue;
            if (const auto* image = dynamic_cast<const Image*>(graphic.Get()))
                AddLikenessOf(*image, placement, sheet);
            else if (const auto* panel = dynamic_cast<const Panel*>(graphic.Get()))
                AddLikenessOf(*panel, placement, sheet);
        }
    });
    if (!m_Likeness.vertices.empty())
        m_Likeness.batches.push_back({.texture = sheet.GetTexture(), .vertexCount = Count(m_Likeness.vertices)});
}

// Takes only the place, texture part and colour of the image; its radius and material are not
// carried over.
void Canvas::AddLikenessOf(const Image& image, const Placement& placement, const PictureSheet& sheet)
{
    const std::optional<Rect> copy = image.GetTexture() ? sheet.Find(image.GetTexture()->LoadedAs()) : std::nullopt;
    if (!copy)
        return;
    const auto [rect, uv] = image.Fit(placement.rect);
    const Rect shown = placement.toCanvas * rect;
    const Color color = image.GetColor();
    const Pixel ink = ToPixel(color.WithAlpha(color.a * placement.opacity));
    // Texture coordinates run down a picture, while the canvas's y runs up.
    AddLikenessQuad(
        shown.Intersection(placement.clip),
        [&](Vec2 point) {
            // Measured in the uncut rectangle, so a clipped quad shows a clipped picture: cut at
            // 25 of 100 units, along.x is 0.25.
            const Vec2 along = (point - shown.min) / shown.Size();
            return copy->min +
                   Vec2(glm::mix(uv.min.x, uv.max.x, along.x), glm::mix(uv.max.y, uv.min.y, along.y)) * copy->Size();
        },
        [ink](Vec2) { return ink; });
}

// A panel is only worth a likeness where a picture shapes it, as the sheen of a foil card: its colours over the copy
// of its mask, which is white where it lets the panel show.
void Canvas::AddLikenessOf(const Panel& panel, const Placement& placement, const PictureSheet& sheet)
{
    const TexturePtr* mask = placement.mask;
    const std::optional<Rect> copy = mask && *mask ? sheet.Find((*mask)->LoadedAs()) : std::nullopt;
    if (!copy || placement.maskToCanvas.Area() == 0)
        return;
    const Rect shown = placement.toCanvas * placement.rect;
    AddLikenessQuad(
        shown.Intersection(placement.clip),
        [&](Vec2 point) {
            // The clamp keeps points beyond the mask on its own edge instead of a neighbour's copy
            // on the sheet.
            return copy->min + glm::clamp(placement.maskToCanvas.Undo(point), 0.0f, 1.0f) * copy->Size();
        },
        [&](Vec2 point) {
            const Color color = panel.ColorAt(placement.rect, placement.toCanvas.Undo(point));
            return ToPixel(color.WithAlpha(color.a * placement.opacity));
        });
}

void Canvas::AddLikenessQuad(const Rect& cut, const std::function<Vec2(Vec2)>& uvAt,
                             const std::function<Pixel(Vec2)>& colorAt)
{
    if (cut.IsEmpty())
        return;
    const Vec2 corners[] = {cut.min, {cut.min.x, cut.max.y}, cut.max, {cut.max.x, cut.min.y}};
    for (const int corner : {0, 1, 2, 0, 2, 3})
        m_Likeness.vertices.push_back({corners[corner], uvAt(corners[corner]), {}, colorAt(corners[corner])});
}

void Canvas::OnEnable()
{
    FlatDrawable::OnEnable();
    PerRun<LiveCanvases>().all.push_back(this);
    // m_Space is read once here, so it must not change while the canvas is enabled.
    if (IsOnScreen())
        PerRun<LiveCanvases>().onScreen.push_back(this);
}

void Canvas::OnDisable()
{
    FlatDrawable::OnDisable();
    // Both lists hold bare pointers, so a canvas must leave them before it is destroyed. Erasing
    // one that is not listed does nothing.
    std::erase(PerRun<LiveCanvases>().all, this);
    std::erase(PerRun<LiveCanvases>().onScreen, this);
}

void Canvas::FitScreen()
{
    if (IsOnScreen())
        m_Box->SetSize(ScreenSize() / PixelsPerUnit());
}

// Comparing poses here, in drawn frames only, is what lets anything move a box without telling the UI.
bool Canvas::IsPictureCurrent() const
{
    // A destroyed object counts as moved, so its box leaves the picture at the next Paint.
    const auto isUnmoved = [](const PaintedPose& pose) {
        const Object* object = pose.object.Get();
        return object && object->LocalPosition() == pose.position && object->LocalRotation() == pose.rotation &&
               object->LocalScale() == pose.scale;
    };
    return !m_NeedsPainting && m_PaintedDensity == PixelsPerUnit() && m_PaintedAtlas == PerRun<Atlas>().Generation() &&
           std::ranges::all_of(m_PaintedPoses, isUnmoved);
}

} // namespace foil::ui
