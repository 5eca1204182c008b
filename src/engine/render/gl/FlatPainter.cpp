/*
 * Turns flat batches and quads into triangles already moved by their placement, gathers them in
 * one vector, and draws that vector when the textures to read change. Whatever adds vertices calls
 * SetSources first, so all those gathered read m_Sources. The clip matrix is applied at Flush
 * rather than on adding, so a caller has to flush before it calls Begin for another view: Begin
 * drops what is still waiting.
 */
#include "engine/render/gl/FlatPainter.h"

#include "engine/render/Material.h"

#include <array>

namespace foil::gl
{

namespace
{

// Each value is the bit for its name's place in kOptions: kMasked is 2, bit 1, and so defines
// kOptions[1]. The two must change together.
enum Option
{
    kTextured = 1,
    kMasked = 2,
};
constexpr const char* kOptions[] = {"TEXTURED", "MASKED"};

constexpr Shader kShader{R"(
VARYING vec4 vUv;
VARYING vec4 vColor;
#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aUv;
layout(location = 2) in vec4 aColor;
void main()
{
    vUv = aUv;
    vColor = aColor;
    gl_Position = mat4(uParameters[0], uParameters[1], uParameters[2], uParameters[3]) * vec4(aPosition, 1.0);
}
#else
const float kSharpen = -0.4;
void main()
{
    oColor = vColor;
#ifdef TEXTURED
    oColor *= texture(uTexture, vUv.xy, kSharpen);
#endif
#ifdef MASKED
    oColor *= texture(uSecond, vUv.zw).a;
#endif
}
#endif
)",
                         kOptions};

// Premultiplied colour without alpha adds to what is behind it, so one way of blending serves both.
Pixel Premultiplied(Color color, bool isAdditive)
{
    return ToPixel(color.Scaled(Clamp01(color.a)).WithAlpha(isAdditive ? 0 : color.a));
}

} // namespace

FlatPainter::FlatPainter()
{
    // The layout records the buffer that is bound while the attributes are described, so the
    // binding comes first. Flush can then draw from m_Buffer by binding the layout.
    glBindVertexArray(m_Layout);
    m_Buffer.Bind(GL_ARRAY_BUFFER);
    Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    // Four floats starting at uv take in maskUv as well, which must stay right behind it in
    // Vertex. The shader splits them into vUv.xy and vUv.zw.
    Attribute(1, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void FlatPainter::Begin(const Mat4& toClip)
{
    m_ToClip = toClip;
    m_Vertices.clear();
}

void FlatPainter::Add(const DrawList& list, const Mat4& placement, Color tint)
{
    for (const FlatBatch& batch : list.batches)
        Add(list, batch, placement, tint);
}

FlatPainter::Sources FlatPainter::SourcesOf(const FlatBatch& batch)
{
    // A batch's own texture wins over its material's. With neither, the batch is painted in plain
    // colour.
    Texture* texture = batch.texture ? batch.texture.get() : batch.material ? batch.material->m_Texture.get() : nullptr;
    return {texture, batch.mask.get()};
}

void FlatPainter::Add(const DrawList& list, const FlatBatch& batch, const Mat4& placement, Color tint)
{
    const Material plain;
    const Material& material = batch.material ? *batch.material : plain;
    SetSources(SourcesOf(batch));
    tint = tint * material.m_Color * material.m_Tint;
    const bool isAdditive = material.m_Blend == Blend::Additive;

    for (int i = 0; i < batch.vertexCount; ++i)
    {
        const FlatVertex& vertex = list.vertices.at(batch.firstVertex + i);
        // The product's w is dropped here, so a placement with perspective would come out wrong.
        m_Vertices.push_back({placement * Vec4(vertex.position, 0, 1),
                              vertex.uv * material.m_TextureTiling + material.m_TextureOffset, vertex.maskUv,
                              Premultiplied(ToColor(vertex.color) * tint, isAdditive)});
    }
}

void FlatPainter::AddQuad(const Rect& area, const Mat4& placement, Color tint, const Target* picture, const Rect& uv)
{
    SetSources({.picture = picture});
    const Pixel color = Premultiplied(tint, false);
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(1, 0)})
        m_Vertices.push_back(
            {placement * Vec4(area.min + area.Size() * corner, 0, 1), uv.min + uv.Size() * corner, {}, color});
}

void FlatPainter::Rehearse(const Target* picture, Vec3 at, Vec3 right, Vec3 up)
{
    // Text and icons are pictures of any size, cut out by masks or not.
    const std::array<Texture*, 3> textures{nullptr, Texture::StandIn(true, Tiling::Clamp).get(),
                                           Texture::StandIn(false, Tiling::Clamp).get()};
    const std::array<Texture*, 2> masks{nullptr, Texture::StandIn(true, Tiling::Clamp).get()};
    std::vector<Sources> kinds;
    for (Texture* texture : textures)
        for (Texture* mask : masks)
            kinds.push_back({texture, mask});
    if (picture)
        kinds.push_back({.picture = picture});
    for (const Sources& sources : kinds)
    {
        // Three textures by two masks, and the picture if given, make up to seven kinds. Each is
        // flushed by itself to get its own draw.
        SetSources(sources);
        for (const Vec3& corner : {at, at + right, at + up})
            m_Vertices.push_back({corner, {}, {}, {0, 0, 0, 0}}); // clear, and so unseen where it blends
        Flush();
    }
}

void FlatPainter::SetSources(const Sources& sources)
{
    if (sources == m_Sources)
        return;
    // Must come before the sources change, since Flush binds m_Sources for the vertices already
    // gathered.
    Flush();
    m_Sources = sources;
}

void FlatPainter::Flush()
{
    if (m_Vertices.empty())
        return;
    const auto& [texture, mask, picture] = m_Sources;
    if (texture)
        texture->Bind(kTextureUnit);
    if (picture)
        picture->BindTexture(kTextureUnit);
    if (mask)
        mask->Bind(kSecondUnit);

    Device& device = Device::Get();
    device.Use(kShader, (texture || picture ? kTextured : 0) | (mask ? kMasked : 0),
               {m_ToClip[0], m_ToClip[1], m_ToClip[2], m_ToClip[3]});
    // A placement may mirror a picture, which turns the winding of its triangles round.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(m_Layout);
    m_Buffer.Fill(GL_ARRAY_BUFFER, m_Vertices);
    glDrawArrays(GL_TRIANGLES, 0, Count(m_Vertices));
    device.CountDraw(Count(m_Vertices) / 3);
    m_Vertices.clear();
}

} // namespace foil::gl
