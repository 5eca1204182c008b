#pragma once

#include "engine/render/FlatDrawable.h"
#include "engine/render/PictureSheet.h"
#include "engine/ui/Box.h"

namespace foil::ui
{

class Image;
class Panel;
struct Placement;

// A screen canvas is at least this large in UI units, and grows on one axis to cover the screen.
inline constexpr Vec2 kReferenceSize{1280, 720};

// The top of a UI tree. It paints the tree when a frame is drawn and something has changed.
class Canvas final : public FlatDrawable
{
public:
    // Over the screen, above canvases of a lower order. Leave its object unmoved and unscaled: positions below it are
    // then UI units from the middle of the screen.
    explicit Canvas(int order = 0);
    // In the world: `size` UI units, shown `metresWide` across. This sets the object's scale.
    Canvas(Vec2 size, float metresWide);

    // Whether presses reach it: on for the screen, off for the world. A control that is held keeps its pointer.
    bool IsRaycastEnabled() const { return m_IsRaycastEnabled; }
    void SetRaycastEnabled(bool isEnabled) { m_IsRaycastEnabled = isEnabled; }
    // In the world: a captured pointer presses what is in the middle of the view.
    bool m_TakesCapturedPointer = false;
    // In the world, unless cached: how finely text and corners are drawn, in pixels per UI unit.
    float m_Sharpness = 1.5f;

    Box& GetBox() const { return *m_Box; }
    bool IsOnScreen() const { return m_Space == Space::Screen; }
    float PixelsPerUnit() const;
    // Between the canvas's own space and pixels. In the world there is no answer behind the camera.
    std::optional<Rect> ToScreen(const Rect& rect) const;
    std::optional<Vec2> FromScreen(Vec2 pixel) const;

    // The live ones, in the order they were enabled.
    static const std::vector<Canvas*>& All();
    // Follows the screen's size and arranges what is shown.
    void Settle();
    static void SettleScreen(); // every live canvas on the screen

    Bounds WorldBounds() override;
    const DrawList& Paint() override;
    // In the world and cached: small copies of pictures that the tree shows. Its likeness (FlatDrawable::Likeness) is
    // then those pictures in their places, cut as the tree cuts them, with the panels that they mask, and without its
    // texts and other pictures.
    const PictureSheet* m_LikenessSheet = nullptr;
    const DrawList* Likeness() override;

private:
    friend class Box;

    // Where a box was when it was painted.
    struct PaintedPose
    {
        Ref<Object> object;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    void OnEnable() override;
    void OnDisable() override;
    void FitScreen();
    bool IsPictureCurrent() const;
    void MakeLikeness(const DrawList& picture);
    void AddLikenessOf(const Image& image, const Placement& placement, const PictureSheet& sheet);
    void AddLikenessOf(const Panel& panel, const Placement& placement, const PictureSheet& sheet);
    void AddLikenessQuad(const Rect& cut, const std::function<Vec2(Vec2)>& uvAt,
                         const std::function<Pixel(Vec2)>& colorAt);

    Ref<Box> m_Box;
    bool m_IsRaycastEnabled;
    DrawList m_Picture;
    DrawList m_LastPicture; // holding its textures, it keeps new ones from being made where they were
    DrawList m_Likeness;
    int m_LikenessRevision = -1; // of the picture it was made from
    std::vector<PaintedPose> m_PaintedPoses;
    float m_PaintedDensity = 0;
    int m_PaintedAtlas = 0;
    bool m_NeedsPainting = true;
};

} // namespace foil::ui
