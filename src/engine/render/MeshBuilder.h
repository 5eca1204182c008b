#pragma once

#include "engine/render/Mesh.h"

#include <functional>
#include <optional>

namespace foil
{

struct Skeleton;

// Regions of a texture run from (0, 0) at its top left to (1, 1).
inline constexpr Rect kWholeTexture{{0, 0}, {1, 1}};
// One cell of a texture that is divided evenly, counted in reading order.
Rect TextureCell(int index, Int2 columnsAndRows);

// What is printed on a box. These faces show the texture's own colours; the others keep the brush's paint.
// As with every flat picture, the front is what one sees looking along +z.
struct BoxPrints
{
    std::optional<Rect> front, back, left, right, top, bottom;
};

// Flat outlines to extrude, centred on the origin.
using Outline = std::vector<Vec2>;
Outline RoundedOutline(Vec2 size, float cornerRadius, int cornerSteps = 3);
Outline CircleOutline(float radius, int sides = 16);
Outline StarOutline(int points, float outerRadius, float innerRadius);

// Models are written with this: set the brush, add shapes, build. Faces always come out the right way round.
//
//     MeshBuilder stool;
//     stool.Paint(kOak).Gloss(0.3f).Cylinder({0, 0.42f, 0}, {0, 0.46f, 0}, 0.17f, 0.01f);
//     stool.Paint(kSteel).Around(3, [&] { stool.Cone({0.16f, 0, 0}, {0.1f, 0.42f, 0}, 0.012f, 0.02f); });
//     object.Add<MeshRenderer>(stool.Build());
//
// Colour, gloss and glow live in the vertices, so a whole model usually needs one plain material and one draw.
class MeshBuilder
{
public:
    using Steps = std::function<void()>;

    // The brush. Each setting holds for the shapes that follow.
    MeshBuilder& Paint(Color color);
    MeshBuilder& Gradient(Color bottom, Color top); // over each shape's own height
    MeshBuilder& Gloss(float amount);               // 0 matt .. 1 polished
    MeshBuilder& Glow(float amount);                // 0 .. 1, as bright as its paint even in the dark
    MeshBuilder& Tint(TintSlot slot);
    MeshBuilder& Faceted(bool isFaceted = true); // flat faces in place of smooth shading
    MeshBuilder& Sides(int count);               // of round shapes; 12 at first
    MeshBuilder& Bevelled(bool isBevelled);      // false leaves every bevel off, as for a far mesh
    // Leaves out shapes that span less than this every way, once placed: details too small to see from afar.
    MeshBuilder& LeaveOutBelow(float metres);
    // For a coarser look of the same steps: round shapes get this share of the sides that Sides asks for, and sheets of
    // their cells, never fewer than `fewestSides` (nor more than asked). It holds for the whole build.
    MeshBuilder& Coarser(float shareOfSides, int fewestSides);
    MeshBuilder& Part(int index); // which of the renderer's materials paints it

    // How the material's texture lies on the shapes that follow. It multiplies the paint.
    MeshBuilder& Plain();                              // not at all, as at first
    MeshBuilder& Printed(Rect region = kWholeTexture); // once over each face, or once round a round shape
    MeshBuilder& Tiled(float metresPerRepeat);         // seamlessly across shapes; load it with Tiling::Repeat

    // Groups. Shapes inside are placed relative to the group, and the brush is put back afterwards.
    MeshBuilder& At(Vec3 position, const Steps& steps);
    MeshBuilder& At(Vec3 position, Quat rotation, const Steps& steps);
    MeshBuilder& At(Vec3 position, Quat rotation, Vec3 scale, const Steps& steps);
    MeshBuilder& Mirrored(const Steps& steps);                                    // as it is, and again with x reversed
    MeshBuilder& Around(int count, const Steps& steps);                           // evenly turned about y
    MeshBuilder& Bent(const std::function<Vec3(Vec3)>& bend, const Steps& steps); // every point is moved by `bend`

    // Solids. A box is 12 triangles, or 44 with a bevel.
    MeshBuilder& Box(Vec3 center, Vec3 size, float bevel = 0, const BoxPrints& prints = {});
    MeshBuilder& BoxBetween(Vec3 corner, Vec3 oppositeCorner, float bevel = 0);
    MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius, float bevel = 0);
    MeshBuilder& Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius);
    MeshBuilder& Sphere(Vec3 center, float radius);
    MeshBuilder& Ellipsoid(Vec3 center, Vec3 radii);
    MeshBuilder& Capsule(Vec3 from, Vec3 to, float radius);
    MeshBuilder& Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius);
    MeshBuilder& Ring(Vec3 center, float radius, float thickness); // lying flat
    // Turns (radius, height) points about y. Go up the outside; coming down again makes an inside. Gentle corners are
    // shaded round, sharp ones stay sharp.
    MeshBuilder& Lathe(Vec3 base, const std::vector<Vec2>& profile);
    // An outline in x and y that does not cross itself, given thickness along z.
    MeshBuilder& Extrude(Vec3 center, Outline outline, float depth, float bevel = 0);
    // A closed tube through the points, which may taper.
    MeshBuilder& Tube(const std::vector<Vec3>& path, float radius, std::optional<float> endRadius = {});

    // Sheets, seen from one side.
    MeshBuilder& Quad(Vec3 center, Vec2 size);  // upright, seen looking along +z
    MeshBuilder& Floor(Vec3 center, Vec2 size); // seen from above, its top towards +z
    MeshBuilder& Quad(Vec3 bottomLeft, Vec3 topLeft, Vec3 topRight, Vec3 bottomRight);
    // Any curved sheet. `point` gets (0, 0) for its top left to (1, 1) for its bottom right, as seen from outside.
    MeshBuilder& Sheet(Int2 cells, const std::function<Vec3(Vec2)>& point);

    // Another mesh with its own looks, multiplied by the paint. Its parts count on from the current one.
    MeshBuilder& Append(const Mesh& mesh);
    MeshBuilder& Append(const Geometry& geometry, const Mat4& placement);

    // Skinning. After Rig, shapes follow the brush's bone, or a chain of bones with bends `softness` metres long.
    MeshBuilder& Rig(const Skeleton& skeleton);
    MeshBuilder& Bone(std::string_view name);
    MeshBuilder& Bones(const std::vector<std::string>& chain, float softness = 0.1f);
    // `offset` says how far each point of the finished mesh moves at full weight.
    MeshBuilder& BlendShape(std::string name, std::function<Vec3(Vec3)> offset);

    // Give things that come in hundreds a far mesh of a dozen triangles or fewer.
    MeshBuilder& Far(MeshPtr mesh, float belowShareOfScreen = 0.08f);

    MeshPtr Build() const;
    // What is built so far, cut into meshes by the square cell of the ground that each shape's middle lies over, and
    // without the shapes that span less than `smallest` every way, as LeaveOutBelow would have left them out.
    std::vector<MeshPtr> BuildInCells(float cellMetres, float smallest) const;

private:
    enum class Mapping
    {
        Plain,
        Printed,
        Tiled,
    };

    struct Brush
    {
        Mat4 placement{1};
        std::function<Vec3(Vec3)> bend; // applies after the placement
        Color bottom;
        Color top;
        float gloss = 0;
        float glow = 0;
        TintSlot tint = TintSlot::Main;
        bool isFaceted = false;
        int sides = 12;
        bool isBevelled = true;
        float smallestKept = 0;
        int part = 0;
        Mapping mapping = Mapping::Plain;
        Rect region = kWholeTexture;
        float repeat = 1;
        std::vector<int> bones{0};
        float softness = 0;
    };

    MeshBuilder& Along(Vec3 from, Vec3 to, const std::vector<Vec2>& profile);
    // Takes a shape with positions, normals and uv in 0..1, and applies the brush. A gradient spans `whole`, if given.
    MeshBuilder& Emit(Geometry shape, const std::optional<Bounds>& whole = {});
    void Place(Geometry& shape, const Mat4& placement) const;
    void Store(const Geometry& shape);
    MeshPtr Finished(Mesh mesh) const; // with its blend shapes
    BoneWeight WeightAt(Vec3 position) const;
    int Coarsened(int count) const; // of the sides or cells that a shape asks for

    // Where each shape lies in its part, and how far it spans its widest way.
    struct StoredShape
    {
        int part;
        size_t firstVertex, endVertex, firstIndex, endIndex;
        Vec3 middle;
        float span;
    };

    Brush m_Brush;
    std::vector<StoredShape> m_Shapes;
    float m_ShareOfSides = 1;
    int m_FewestSides = 3;
    Mesh m_Mesh;
    std::vector<std::function<Vec3(Vec3)>> m_ShapeOffsets;
};

} // namespace foil
