/*
 * Builds a mesh by running a model's recipe, a small language of statements, against a mesh
 * builder. Build runs the whole recipe once for each look the model asks for, with a fresh
 * Modeller each time, and chains the meshes together. Run tries each statement as a `let`, a brush
 * setting, a shape and a block, and takes what is left for a call to a part, whose body goes
 * through Run again. Brush settings live in the builder and affect the shapes after them, so
 * statement order matters, while variables are handed down by value.
 */
#include "bake/models/Modeller.h"

#include <fmt/format.h>

#include <numbers>

namespace foil
{

namespace
{

constexpr float kMetresPerUnit = 0.01f;
constexpr int kDefaultSides = 12;
constexpr int kFewestFarSides = 4;
constexpr int kFewestFarthestSides = 3;
// From where the farthest look shows, four metres off and more, a few centimetres are a pixel or two.
constexpr float kFarthestSmallestShape = 0.035f;
// A speck is seen from ten metres and more.
constexpr float kSpeckSmallestShape = 0.06f;
constexpr int kDeepestCall = 32;

constexpr std::pair<std::string_view, std::optional<Rect> BoxPrints::*> kBoxSides[] = {
    {"front", &BoxPrints::front}, {"back", &BoxPrints::back}, {"left", &BoxPrints::left},
    {"right", &BoxPrints::right}, {"top", &BoxPrints::top},   {"bottom", &BoxPrints::bottom},
};

// One side of a sealed bag: flat at the seams and along the crimped ends, full in between.
Vec3 PillowPoint(Vec2 share, Vec3 size)
{
    // 0 in the middle and 1 at the edges. The middle of the sheet bulges by the full depth, toward
    // negative z. It is flat at both side seams and, as the smoothstep ends at 0.92, over the last
    // 4% of the height at either end.
    const Vec2 fromMiddle = glm::abs(share * 2.0f - 1.0f);
    const float fullness = (1 - std::pow(fromMiddle.x, 3.0f)) * (1 - glm::smoothstep(0.35f, 0.92f, fromMiddle.y));
    return Vec3(share.x - 0.5f, 0.5f - share.y, -fullness) * size;
}

// The twenty faces of an icosahedron of radius 1, clockwise from outside.
std::vector<std::array<Vec3, 3>> IcosahedronFaces()
{
    constexpr float kPhi = std::numbers::phi_v<float>;
    std::vector<Vec3> corners;
    for (const float a : {-1.0f, 1.0f})
        for (const float b : {-kPhi, kPhi})
            for (const Vec3& corner : {Vec3(0, a, b), Vec3(a, b, 0), Vec3(b, 0, a)})
                corners.push_back(Normalized(corner));

    // Neighbouring corners of an icosahedron have a dot product of about 0.45, and all other pairs
    // a negative one, so the sign alone tells them apart.
    const auto areNeighbours = [&](int a, int b) { return a != b && glm::dot(corners[a], corners[b]) > 0; };
    std::vector<std::array<Vec3, 3>> faces;
    // `a` is the lowest index of its face, so no face is found from two corners. `b` and `c` are
    // tried both ways round, and the triple product keeps the one with the right winding. The
    // order of the faces decides their numbers in AddDie.
    for (int a = 0; a < Count(corners); ++a)
        for (int b = a + 1; b < Count(corners); ++b)
            for (int c = a + 1; c < Count(corners); ++c)
                if (areNeighbours(a, b) && areNeighbours(b, c) && areNeighbours(a, c) &&
                    glm::dot(glm::cross(corners[b], corners[c]), corners[a]) > 0)
                    faces.push_back({corners[a], corners[b], corners[c]});
    return faces;
}

Variables Merged(Variables variables, const Variables& overrides)
{
    for (const auto& [name, value] : overrides)
        variables[name] = value;
    return variables;
}

} // namespace

// The settings are the shares of the screen below which a coarser look takes over, and 0 leaves
// that look out. They must shrink from far to farthest to speck, and a speck needs a farthest
// look, though a farthest look can do without a far one.
MeshPtr Modeller::Build(RecipeBook& book, const RecipeBook::Model& model)
{
    const auto shareOfScreen = [&](const char* setting) {
        return Arguments({model.settings.at(setting)}, {}).Number(0);
    };
    const float farBelow = shareOfScreen("far");
    const float farthestBelow = shareOfScreen("farthest");
    const float speckBelow = shareOfScreen("speck");
    if (farthestBelow > 0 && farBelow > 0 && farthestBelow >= farBelow)
        throw std::runtime_error("its farthest look would take over before its far look");
    if (speckBelow > 0 && (farthestBelow <= 0 || speckBelow >= farthestBelow))
        throw std::runtime_error("its speck would take over before its farthest look");

    // Built from the coarsest look in, each the far mesh of the one before it.
    MeshPtr coarser;
    float coarserBelow = 0;
    // With far at 0.3, farthest at 0.1 and no speck, the farthest mesh is built first, the far one
    // takes it over below 0.1, and the near one takes the far one over below 0.3. The near look's
    // own 1 only keeps it from being skipped.
    for (const auto& [look, below] : {std::pair(Look::Speck, speckBelow), std::pair(Look::Farthest, farthestBelow),
                                      std::pair(Look::Far, farBelow), std::pair(Look::Near, 1.0f)})
    {
        if (below <= 0)
            continue;
        Modeller modeller(book, model, look);
        if (coarser)
            modeller.m_Builder.Far(coarser, coarserBelow);
        // The builder must be told of the coarser mesh before this call, which completes the mesh.
        coarser = modeller.m_Builder.Build();
        coarserBelow = below;
    }
    return coarser;
}

Modeller::Modeller(RecipeBook& book, const RecipeBook::Model& model, Look look)
    : m_Book(book), m_Model(model), m_Look(look)
{
    // Set before the recipe runs, so that they hold from its first shape.
    m_Builder.Sides(SidesFor(kDefaultSides));
    m_Builder.LeaveOutBelow(look == Look::Speck      ? kSpeckSmallestShape
                            : look == Look::Farthest ? kFarthestSmallestShape
                                                     : 0);
    // Recipes are written in centimetres, and this outermost scale turns all their positions and
    // sizes into metres. Lengths that are not part of the geometry, such as the tile size in
    // SetBrush, have to be converted on their own.
    m_Builder.At({}, kNoRotation, Vec3(kMetresPerUnit), [&] { Run(model.recipe.body, {}); });
}

// The default of 12 sides becomes 6, 4 and 3 in the coarser looks. The outer min keeps a shape
// from gaining sides: one with 3 stays at 3 in the far look, although the floor there is 4.
int Modeller::SidesFor(int sides) const
{
    switch (m_Look)
    {
    case Look::Near:
        return sides;
    case Look::Far:
        return std::min(sides, std::max(kFewestFarSides, sides / 2));
    case Look::Farthest:
        return std::min(sides, std::max(kFewestFarthestSides, sides / 3));
    case Look::Speck:
        return std::min(sides, std::max(kFewestFarthestSides, sides / 4));
    }
    return sides;
}

// `variables` is this call's own copy. A `let` holds for the statements after it and the blocks
// inside them, and is gone when the list ends.
void Modeller::Run(const std::vector<Statement>& statements, Variables variables)
{
    for (const Statement& statement : statements)
        Blaming(statement.where, [&] {
            // Worked out anew for each statement, so it sees every `let` before it.
            const Arguments arguments(statement.words, variables);
            if (statement.verb == "let")
                variables = Merged(variables, arguments.Named());
            else if (!SetBrush(statement.verb, arguments, variables) &&
                     !AddShape(statement.verb, arguments, variables) && !RunBlock(statement, arguments, variables))
                CallPart(Arguments({statement.verb}, variables).Text(0), arguments, variables);
        });
}

// Returns false for a verb it does not know, without touching the builder, so that Run can try the
// next kind. AddShape and RunBlock do the same.
bool Modeller::SetBrush(const std::string& verb, const Arguments& a, const Variables& variables)
{
    // With a single colour the first and last arguments are the same, which gives an even paint;
    // with two it runs from one to the other.
    if (verb == "paint")
        m_Builder.Plain().Gradient(m_Book.ColorOf(a.Text(0)), m_Book.ColorOf(a.Text(a.Size() - 1)));
    else if (verb == "print")
        m_Builder.Paint(a.Size() > 1 ? m_Book.ColorOf(a.Text(1)) : kWhite)
            .Printed(Print(a.Text(0), Merged(variables, a.Named())));
    else if (verb == "region")
        m_Builder.Printed({a.Pair(0), a.Pair(1)});
    else if (verb == "tiled")
        m_Builder.Tiled(a.Number(0) * kMetresPerUnit);
    else if (verb == "gloss")
        m_Builder.Gloss(a.Number(0));
    else if (verb == "glow")
        m_Builder.Glow(a.Number(0));
    else if (verb == "faceted" || verb == "smooth")
        m_Builder.Faceted(verb == "faceted");
    else if (verb == "sides")
        m_Builder.Sides(SidesFor(RoundToInt(a.Number(0))));
    else if (verb == "slot")
        m_Builder.Part(RoundToInt(a.Number(0)));
    else
        return false;
    return true;
}

// Sizes are passed on in recipe units, since the scale set in the constructor applies to them.
// Optional arguments carry their default as the second value, such as a bevel of 0 or a capsule
// whose second radius equals its first.
bool Modeller::AddShape(const std::string& verb, const Arguments& a, const Variables& variables)
{
    if (verb == "box")
        AddBox(a, variables);
    else if (verb == "cylinder")
        m_Builder.Cylinder(a.Triple(0), a.Triple(1), a.Number(2), Bevel(a.Number(3, 0)));
    else if (verb == "cone")
        m_Builder.Cone(a.Triple(0), a.Triple(1), a.Number(2), a.Number(3, 0));
    else if (verb == "ball")
        m_Builder.Ellipsoid(a.Triple(0), a.Triple(1));
    else if (verb == "capsule")
        m_Builder.Capsule(a.Triple(0), a.Triple(1), a.Number(2), a.Number(3, a.Number(2)));
    else if (verb == "ring")
        m_Builder.Ring(a.Triple(0), a.Number(1), a.Number(2));
    else if (verb == "lathe")
        m_Builder.Lathe(a.Triple(0), a.PairsFrom(1));
    else if (verb == "tube")
        m_Builder.Tube(a.TriplesFrom(1), a.Pair(0).x, a.Pair(0).y);
    else if (verb == "extrude")
        m_Builder.Extrude(a.Triple(0), a.PairsFrom(3), a.Number(1), Bevel(a.Number(2)));
    else if (verb == "slab")
        m_Builder.Extrude(a.Triple(0), RoundedOutline(a.Triple(1), a.Number(2), IsFar() ? 1 : 3), a.Triple(1).z,
                          Bevel(a.Number(3, 0)));
    else if (verb == "star")
        m_Builder.Extrude(a.Triple(0), StarOutline(RoundToInt(a.Number(1)), a.Pair(2).x, a.Pair(2).y), a.Number(3),
                          Bevel(a.Number(4, 0)));
    else if (verb == "disc")
        m_Builder.Extrude(a.Triple(0), CircleOutline(a.Number(1), RoundToInt(a.Number(3))), a.Number(2));
    else if (verb == "quad")
        m_Builder.Quad(a.Triple(0), a.Pair(1));
    else if (verb == "floor")
        m_Builder.Floor(a.Triple(0), a.Pair(1));
    else if (verb == "pillow")
        m_Builder.Sheet(a.Pair(2), [&](Vec2 share) { return a.Triple(0) + PillowPoint(share, a.Triple(1)); });
    else if (verb == "die")
        AddDie(a.Triple(0), a.Number(1), a.Text(2), variables);
    else
        return false;
    return true;
}

bool Modeller::RunBlock(const Statement& statement, const Arguments& a, const Variables& variables)
{
    const std::string& verb = statement.verb;
    // Each run gets a fresh copy of the variables, so a `let` inside a block neither leaks out nor
    // carries over from one copy to the next.
    const auto body = [&] { Run(statement.body, variables); };
    if (verb == "at")
        m_Builder.At(a.Triple(0), Euler(a.Triple(1, Vec3(0))), a.Triple(2, Vec3(1)), body);
    else if (verb == "mirror")
        m_Builder.Mirrored(body);
    else if (verb == "around")
        m_Builder.Around(RoundToInt(a.Number(0)), body);
    else if (verb == "repeat")
        for (int i = 0; i < RoundToInt(a.Number(0)); ++i)
            m_Builder.At(a.Triple(1, Vec3(0)) * static_cast<float>(i), [&] {
                // `i` counts from 0, so the first copy stands where the block does. In a nested
                // repeat the inner `i` hides the outer one.
                Run(statement.body, Merged(variables, {{"i", std::to_string(i)}}));
            });
    else if (verb == "near" || verb == "far")
    {
        if (IsFar() == (verb == "far"))
            m_Builder.At({}, body);
    }
    else
        return false;
    // Also reached when a near or far block is left out of this look; returning false there would
    // make Run look for a part of that name.
    return true;
}

// The body sees the caller's variables as well as its parameters, which replace any of the same
// name.
void Modeller::CallPart(const std::string& name, const Arguments& arguments, Variables variables)
{
    const auto part = m_Book.parts.find(name);
    if (part == m_Book.parts.end())
        throw std::runtime_error(fmt::format("{} is neither a verb nor a part", name));
    const std::vector<std::string>& heading = part->second.words;
    // The heading's first word is not a parameter, so a heading of three words takes two arguments
    // at most.
    if (arguments.Size() >= Count(heading))
        throw std::runtime_error(fmt::format("{} is given too many arguments", name));

    variables = Merged(variables, arguments.Named());
    // For a heading "leg height width=4" called with just 30, height takes the 30 and width its
    // default of 4. A parameter given by name still uses up its position, so the arguments after
    // it do not shift.
    for (int i = 0; i + 1 < Count(heading); ++i)
    {
        const std::string& word = heading[i + 1];
        const std::string parameter = word.substr(0, word.find('='));
        if (arguments.Named().contains(parameter))
            continue;
        const bool takesDefault = i >= arguments.Size() && parameter != word;
        // Defaults are worked out with the variables as they are by now, so one can refer to a
        // parameter to its left.
        variables[parameter] = takesDefault ? Arguments({word}, variables).Named().at(parameter) : arguments.Text(i);
    }

    // Nesting deeper than 32 calls is taken for a part that calls itself, and stopped before it
    // exhausts the stack.
    if (++m_Depth > kDeepestCall)
        throw std::runtime_error(fmt::format("{} calls itself", name));
    m_Builder.At({}, [&] { Run(part->second.body, variables); });
    --m_Depth;
}

void Modeller::AddBox(const Arguments& arguments, const Variables& variables)
{
    BoxPrints prints;
    // Named arguments such as front or top choose the print for that side, and sides not named get
    // none.
    for (const auto& [side, print] : kBoxSides)
        if (const auto named = arguments.Named().find(side); named != arguments.Named().end())
            prints.*print = Print(named->second, variables);
    m_Builder.Box(arguments.Triple(0), arguments.Triple(1), Bevel(arguments.Number(2, 0)), prints);
}

void Modeller::AddDie(Vec3 center, float radius, const std::string& print, Variables variables)
{
    // The faces have a radius of 1, so scaling by the radius gives the die its size.
    m_Builder.At(center, kNoRotation, Vec3(radius), [&] {
        int number = 0;
        for (const auto& [a, b, c] : IcosahedronFaces())
        {
            // The template is filled once a face, with `number` running from 1 to 20. Giving the
            // last corner twice turns the quad into a triangle.
            variables["number"] = std::to_string(++number);
            m_Builder.Printed(Print(print, variables)).Quad(a, b, c, c);
        }
    });
}

Rect Modeller::Print(const std::string& name, Variables variables)
{
    const auto atlas = m_Book.atlases.find(m_Model.settings.at("atlas"));
    if (atlas == m_Book.atlases.end())
        throw std::runtime_error("the model has no atlas to print on");
    // Values that name one of the book's colours are swapped for the colour itself, since the SVG
    // template knows nothing of the book. This changes only the copy, so the caller keeps the
    // names.
    for (auto& [variable, value] : variables)
        if (const auto color = m_Book.colors.find(value); color != m_Book.colors.end())
            value = color->second;
    // The rectangle is the print's place in the atlas, which the builder takes as the region to
    // print from.
    return atlas->second.Add(FillTemplate(m_Book.folder / "prints" / (name + ".svg"), variables));
}

} // namespace foil
