#pragma once

#include "engine/render/FlatDrawable.h"
#include "engine/render/gl/Gl.h"

namespace foil::gl
{

// Paints unlit triangles in order, joining neighbours that share their textures into one draw.
class FlatPainter
{
public:
    FlatPainter();

    // Depth testing is the caller's to set. Nothing is certain to be drawn until Flush.
    void Begin(const Mat4& toClip);
    void Add(const DrawList& list, const Mat4& placement, Color tint);
    void Add(const DrawList& list, const FlatBatch& batch, const Mat4& placement, Color tint);
    // Shows a region of a target; without one, paints the area in the tint.
    void AddQuad(const Rect& area, const Mat4& placement, Color tint, const Target* picture, const Rect& uv = {});
    void Flush();

    // Paints a clear speck at `at` with each kind of texture and mask, and with `picture` if any, so that the driver
    // compiles now the code that painting pictures will want, in the state the caller has set.
    void Rehearse(const Target* picture, Vec3 at, Vec3 right, Vec3 up);

    // What a draw reads. Batches in a row that read the same are one draw.
    struct Sources
    {
        Texture* texture = nullptr;
        Texture* mask = nullptr;
        const Target* picture = nullptr;

        bool operator==(const Sources&) const = default;
    };
    static Sources SourcesOf(const FlatBatch& batch);

private:
    struct Vertex
    {
        Vec3 position;
        Vec2 uv;
        Vec2 maskUv;
        Pixel color; // premultiplied
    };

    void SetSources(const Sources& sources);

    Mat4 m_ToClip{1};
    Sources m_Sources;
    std::vector<Vertex> m_Vertices;
    Buffer m_Buffer;
    Name m_Layout{glGenVertexArrays, glDeleteVertexArrays};
};

} // namespace foil::gl
