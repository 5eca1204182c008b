#pragma once

#include "engine/render/gl/Gl.h"
#include "engine/render/gl/View.h"

#include <unordered_set>

namespace foil::gl
{

// One part of a visual, to be drawn.
struct MeshDraw
{
    const Visual* visual;
    const Visual::Placement* placement;
    const MeshPart* part; // none for a shape without a mesh
    const Material* material;
    bool isStreamed; // worked out on the processor, in place of being an instance of an uploaded mesh
    float depth;
    size_t batch = 0; // draws that can be joined have the same
};

// Lists the parts of a visual that have something to show.
void ListDraws(const Visual& visual, const Visual::Placement& placement, float shareOfScreen, float depth,
               std::vector<MeshDraw>& draws);

// Draws meshes, joining neighbours with like materials: rigid ones as instances, deformed ones end to end.
class MeshPainter
{
public:
    // `lighting` holds the MeshOptions of lit materials; kMeshSilhouette ignores materials altogether.
    void Begin(const View& view, const ViewUniforms& uniforms, unsigned lighting);
    void Add(const MeshDraw& draw);
    // Reorders the draws so that as many as possible are joined, and near ones hide far ones early. Meshes that only a
    // few draws show are written out with the rest of their material.
    void AddInBestOrder(std::vector<MeshDraw>& draws);
    void Flush();

    // Draws a part in one colour, once for each move in the world.
    void DrawSilhouettes(const MeshDraw& draw, std::span<const Mat4> moves, Color color);

    // Draws a speck in front of the eye for each kind of draw among these, with stand-ins for their pictures, so that
    // the driver compiles now the code that drawing them will want, in the state the caller has set. Says how many
    // kinds there were.
    int Rehearse(std::span<const MeshDraw> draws);
    // The same for the one draw alone, as it says: as an instance of a mesh, or written out.
    void RehearseAlone(const MeshDraw& draw);

private:
    struct Instance
    {
        Vec4 rows[3];
        Vec4 color;
    };

    // Everything about a draw that joined ones must share.
    struct Look
    {
        const MeshPart* rigidPart = nullptr;
        Texture* texture = nullptr;
        Texture* print = nullptr;
        unsigned options = 0;
        bool isTwoSided = false;
        bool isMirrored = false;
        Vec4 parameters[3];

        bool operator==(const Look&) const = default;
        size_t Hash() const;
        // What the driver compiles its code for, besides the program: how each picture is sampled, which faces are
        // culled. Blending goes with the options.
        size_t State() const;
    };

    Look LookOf(const MeshDraw& draw) const;
    void AddInstance(const Mat4& matrix, Color color);
    void AddStreamed(const MeshDraw& draw);
    Vec3 SpeckPlace() const;
    void RehearseLook(const MeshDraw& draw, Vec3 at, std::unordered_set<size_t>& rehearsed);
    void HideMasked(const Material& material, size_t firstIndex);
    int BindGeometry();

    Viewpoint m_Viewpoint;
    unsigned m_Lighting = 0;
    Look m_Look;
    std::vector<Instance> m_Instances;
    Geometry m_Stream;
    Buffer m_UniformBuffer;
    Buffer m_InstanceBuffer;
    Buffer m_StreamVertices;
    Buffer m_StreamIndices;
    Name m_Layout{glGenVertexArrays, glDeleteVertexArrays};
};

} // namespace foil::gl
