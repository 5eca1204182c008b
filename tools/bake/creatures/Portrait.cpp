/*
 * Poses a creature and its backdrop once, then makes up to three SVG pictures from the result. The
 * constructor assembles both figures, and each picture method works on copies, so they can be
 * called in any order and as often as needed. Framed centres the creature on the origin and sizes
 * it; the picture methods then move, strip or recolour that copy before painting it. The two fades
 * work on the finished bitmaps instead of the SVG.
 */
#include "bake/creatures/Portrait.h"

#include "bake/creatures/Painter.h"

namespace foil
{

namespace
{

constexpr Vec2 kStage{356, 304}; // what the card's window and border leave free
constexpr float kGround = 150;
constexpr float kSink = 0.7f; // a small creature stands this far from the middle toward the front edge
constexpr float kSceneryPan = 70;
constexpr float kSkyTint = 0.06f;

constexpr float kInkReach = 3.4f;
constexpr float kStickerReach = 7;
constexpr Color kGroundShadow = kInk.WithAlpha(0.55f);

constexpr Color kGhostTones[] = {Rgb(0x241A66), Rgb(0x5B54D6), Rgb(0x6FB6F5), Rgb(0xA8F5EE), kWhite};
constexpr float kGhostLift = 0.72f; // dark creatures must still show on a black card
constexpr Color kGhostAura = Rgb(0x7FE8FF, 0.2f);
constexpr float kGhostAuraReaches[] = {20, 14, 9};

constexpr float kEdgeFade = 0.07f;
constexpr float kFeetFade = 0.24f;

// Maps brightness onto the ghost tones and keeps the alpha. A brightness of 0.25 is lifted to
// about 0.37, which is step 1.47 of 4: tone 1 blended 47% toward tone 2. Full brightness gives
// step 4, so `below` is held at 3 to leave a tone above it.
Color Spectral(Color color)
{
    const float brightness = 0.3f * color.r + 0.55f * color.g + 0.15f * color.b;
    const float step = std::pow(brightness, kGhostLift) * (Count(kGhostTones) - 1);
    const int below = std::min(FloorToInt(step), Count(kGhostTones) - 2);
    return Lerp(kGhostTones[below], kGhostTones[below + 1], step - below).WithAlpha(color.a);
}

// From back to front, the widest first: the ink covers the inner 3.4 of the white's 7 and leaves a
// white rim outside it.
void PaintSticker(Painter& painter, const Figure& figure)
{
    painter.PaintSilhouette(figure, kWhite, kStickerReach);
    painter.PaintSilhouette(figure, kInk, kInkReach);
    painter.Paint(figure);
}

// `opacityAt` gets 0 for the top row and 1 for the bottom one. It may return values beyond 0 to 1,
// which are clamped before smoothing.
template <class Opacity>
void FadeRows(Bitmap& bitmap, Opacity opacityAt)
{
    for (int y = 0; y < bitmap.height; ++y)
    {
        const float opacity = SmoothStep(Clamp01(opacityAt(static_cast<float>(y) / (bitmap.height - 1))));
        for (int x = 0; x < bitmap.width; ++x)
            bitmap.At(x, y).a = static_cast<std::uint8_t>(RoundToInt(bitmap.At(x, y).a * opacity));
    }
}

} // namespace

Portrait::Portrait(const PartLibrary& library, const Recipe& creature, const Recipe& backdrop)
    : m_SkyTop(Lerp(backdrop.palette.Get("main"), creature.palette.Get("accent"), kSkyTint)),
      m_SkyBottom(backdrop.palette.Get("pale")), m_Size(creature.size), m_IsAfloat(creature.isAfloat)
{
    // One whim, made from the creature's name, serves the pose, the scenery, the facing and the
    // pan in turn. Adding or moving a call may change the later draws, and with them the pictures.
    Whim whim(creature.name);
    m_Creature = Figure::Assemble(library, "creature", creature, whim);
    m_Scenery = Figure::Assemble(library, "backdrop", backdrop, whim);
    const float facing = whim.Between(-1, 1) < 0 ? -1 : 1;
    m_Scenery.Move(Place({whim.Between(-kSceneryPan, kSceneryPan), 0}, 0, {facing, 1}));
}

std::string Portrait::InScenery() const
{
    Figure figure = Framed(m_Size);
    Figure scenery = m_Scenery;
    if (!m_IsAfloat)
    {
        // Feet at 100 are moved 0.7 of the way to the ground at 150, so they end at 135.
        figure.Move(Place({0, (kGround - figure.Measure().high.y) * kSink}));
        const Extent extent = figure.Measure();
        // Added last to the scenery, the shadow lies over the backdrop but under the creature. It
        // needs the extent measured after the move, and its radii make it 1.1 times as wide as the
        // figure.
        scenery.strokes.push_back(
            {Outline::Ellipse({0, extent.high.y}, extent.Size().x * Vec2(0.55f, 0.09f)), Style::Glow, kGroundShadow});
    }

    Painter painter;
    painter.PaintSky(m_SkyTop, m_SkyBottom);
    painter.Paint(scenery);
    PaintSticker(painter, figure);
    return painter.ToSvg();
}

std::string Portrait::CutOut() const
{
    Figure figure = Framed(1);
    // A glow would be cut off square at the edge of the picture.
    std::erase_if(figure.strokes, [](const Stroke& stroke) { return stroke.style == Style::Glow; });
    const Vec2 size = figure.Measure().Size();
    // The glows are already gone, so they do not count in the size. The longer side becomes kSide
    // less 21, three sticker reaches, of which the white rim takes two.
    figure.Move(Place({}, 0, Vec2((Painter::kSide - 3 * kStickerReach) / std::max(size.x, size.y))));

    Painter painter;
    PaintSticker(painter, figure);
    return painter.ToSvg();
}

std::string Portrait::AsGhost() const
{
    Figure figure = Framed(1);
    std::erase_if(figure.strokes, [](const Stroke& stroke) { return stroke.style == Style::Glow; });
    for (Stroke& stroke : figure.strokes)
        stroke.color = Spectral(stroke.color);

    Painter painter;
    // The reaches run from wide to narrow, so the faint layers pile up and the aura is densest
    // next to the body.
    for (const float reach : kGhostAuraReaches)
        painter.PaintSilhouette(figure, kGhostAura, reach);
    painter.PaintSilhouette(figure, kGhostTones[0], kInkReach);
    painter.Paint(figure);
    return painter.ToSvg();
}

void Portrait::FadeTopAndBottom(Bitmap& scenery)
{
    // The outermost rows become clear, and full opacity is reached 7% of the height in from either
    // edge.
    FadeRows(scenery, [](float depth) { return std::min(depth, 1 - depth) / kEdgeFade; });
}

void Portrait::FadeFeet(Bitmap& ghost)
{
    // Opaque down to a depth of 0.69, half faded at 0.81 and clear from 0.93 on.
    FadeRows(ghost, [](float depth) { return (1 - kEdgeFade - depth) / kFeetFade; });
}

Figure Portrait::Framed(float share) const
{
    Figure figure = m_Creature;
    const Extent extent = figure.Measure();
    const Vec2 fit = kStage * share / extent.Size();
    // The right-hand placement applies first: the middle goes to the origin, then the scale works
    // around it. The smaller of the two fits is used, so a figure of 200 by 400 at a share of 0.5
    // is scaled by 0.38, to 76 by 152.
    figure.Move(Place({}, 0, Vec2(std::min(fit.x, fit.y))) * Place(-extent.Middle()));
    return figure;
}

} // namespace foil
