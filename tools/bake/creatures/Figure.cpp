/*
 * Turns a recipe into a flat, back-to-front list of strokes. Assembly walks the parts from the
 * root in layer order: shapes become strokes at once, while sockets recurse into the fittings
 * named for them or else into their default part. Placements multiply on the way down, and the
 * random sway comes from one Whim shared by the whole walk.
 */
#include "bake/creatures/Figure.h"

#include <fmt/format.h>

#include <set>

namespace foil
{

namespace
{

constexpr int kDeepestNesting = 12;

float ScaleOf(const Placement& placement)
{
    // The determinant is the area factor, so its root is a mean length factor: scaling by 2 and 8
    // gives 4. The absolute value allows for mirrored placements.
    return std::sqrt(std::abs(glm::determinant(placement)));
}

struct Assembly
{
    const PartLibrary& library;
    const Recipe& recipe;
    Whim& whim;
    Figure figure;
    std::set<const Fitting*> fitted;

    // The palette is a copy, so a repaint reaches this part and what is fitted into it, but not
    // its siblings.
    void AddPart(const std::string& name, const std::string& paint, const Placement& at, Palette palette, int depth)
    {
        if (depth > kDeepestNesting)
            throw std::runtime_error(fmt::format("'{}' is fitted into itself", name));
        const Part& part = library.Get(name);
        if (!paint.empty())
            palette.Set(part.keyPaint, palette.Get(paint));
        for (const auto& layer : part.layers)
        {
            if (const Shape* shape = std::get_if<Shape>(&layer))
                AddShape(*shape, at, palette);
            else
                FillSocket(std::get<Socket>(layer), at, palette, depth + 1);
        }
    }

    void AddShape(const Shape& shape, Placement at, const Palette& palette)
    {
        // A mirrored placement would flip the glint; a second mirror in the glint's own space
        // cancels that.
        if (shape.style == Style::Glint && glm::determinant(at) < 0)
            at *= Place({}, 0, {-1, 1});
        figure.strokes.push_back({shape.outline.Placed(at), shape.style,
                                  palette.Get(shape.paint).WithAlpha(shape.opacity), shape.lineWidth * ScaleOf(at)});
    }

    void FillSocket(const Socket& socket, const Placement& parent, const Palette& palette, int depth)
    {
        // Draws one random number per socket even when the sway is 0, so adding a socket changes
        // the sway of those after it.
        const Placement at = parent * socket.placement * Place({}, whim.Between(-socket.sway, socket.sway));
        bool isFilled = false;
        for (const Fitting& fitting : recipe.fittings)
        {
            if (fitting.socket != socket.name)
                continue;
            AddPart(fitting.part, fitting.paint, at * fitting.placement, palette, depth);
            fitted.insert(&fitting);
            isFilled = true;
        }
        if (!isFilled && !socket.part.empty())
            AddPart(socket.part, socket.paint, at, palette, depth);
    }
};

} // namespace

Whim::Whim(const std::string& name)
{
    std::seed_seq seed(name.begin(), name.end());
    m_Engine.seed(seed);
}

float Whim::Between(float low, float high)
{
    // Divides the raw engine output, which the standard fixes, so the result does not hang on a
    // library's own distribution.
    return Lerp(low, high, static_cast<float>(m_Engine()) / static_cast<float>(std::mt19937::max()));
}

Figure Figure::Assemble(const PartLibrary& library, const std::string& root, const Recipe& recipe, Whim& whim)
{
    Assembly assembly{library, recipe, whim};
    assembly.AddPart(root, "", Placement(1), recipe.palette, 0);
    for (const Fitting& fitting : recipe.fittings)
    {
        // Compared by address, so two equal fittings are still told apart.
        if (!assembly.fitted.contains(&fitting))
            throw std::runtime_error(fmt::format("'{}' finds no socket '{}'", fitting.part, fitting.socket));
    }
    return std::move(assembly.figure);
}

Extent Figure::Measure() const
{
    // If no stroke counts, low stays at infinity and high at minus infinity.
    Extent extent;
    for (const Stroke& stroke : strokes)
    {
        if (stroke.style != Style::Glow && stroke.style != Style::Mark)
            stroke.outline.AddTo(extent);
    }
    return extent;
}

void Figure::Move(const Placement& placement)
{
    for (Stroke& stroke : strokes)
    {
        stroke.outline = stroke.outline.Placed(placement);
        stroke.lineWidth *= ScaleOf(placement);
    }
}

} // namespace foil
