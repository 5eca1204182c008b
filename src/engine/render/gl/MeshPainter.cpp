/*
 * Gathers draws of the same Look and hands them to the card in one instanced call. Add flushes
 * when the look changes, then either adds an instance of a rigid part or appends worked-out
 * vertices to a stream that all streamed draws of the batch share. Begin sets the view, uniforms
 * and lighting that later calls use, and drops what is still pending, so a caller has to Flush
 * after its last Add. Silhouettes and rehearsals set a look of their own and go through the same
 * Flush.
 */
#include "engine/render/gl/MeshPainter.h"

#include "engine/render/gl/Shaders.h"

#include <bit>
#include <unordered_map>
#include <unordered_set>

namespace foil::gl
{

// Kept by the mesh part itself, so every painter that draws the part shares one upload.
struct UploadedPart
{
    Buffer vertices;
    Buffer indices;
};

namespace
{

// Attributes 0 to 4 belong to the vertex; the four vectors of an Instance take 5 to 8.
constexpr int kFirstInstanceAttribute = 5;

// The lighting bits go to lit materials only, so unlit ones keep one variant whatever the lights.
// Foil counts only together with gloss: a material with foil but no gloss of its own or its mesh's
// gets neither bit.
unsigned OptionsOf(const Material& material, bool hasGloss, unsigned lighting)
{
    const bool isFoil = material.m_IsLit && material.m_Foil > 0;
    const bool isGlossy = material.m_IsLit && (hasGloss || material.m_Gloss > 0);
    const std::pair<bool, unsigned> choices[] = {
        {material.m_Texture != nullptr, kMeshTextured},
        {material.m_Print != nullptr, kMeshPrinted},
        {material.m_IsLit, kMeshLit | lighting},
        {isGlossy, kMeshGlossy},
        {isGlossy && isFoil, kMeshFoil},
        {material.m_Blend == Blend::Cutout, kMeshCutout},
        {material.IsSeeThrough(), kMeshBlended},
    };
    unsigned options = 0;
    for (const auto& [isOn, option] : choices)
        options |= isOn ? option : 0;
    return options;
}

Pixel Multiplied(Pixel a, Pixel b)
{
    // Adding 255 before the shift keeps white neutral: 255 times 128 gives 32895 >> 8 = 128, and
    // 255 times 255 gives 255. Zero stays zero.
    const auto product = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 255) >> 8); };
    return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

// A shape this small is cheaper written out beside others of its material than drawn on its own: far goods, mostly.
constexpr size_t kMostStreamedVertices = 48;
// So is a larger one that is in view only a few times: near goods of many kinds, one of each kind of furniture. A draw
// call each would cost more than writing them out.
constexpr int kFewInstances = 3;
constexpr size_t kMostStreamedFewVertices = 640;

// Counts are by part, whatever the material, and must be complete before any draw is changed. A
// part of 600 vertices is written out when listed three times but stays an instance when listed
// four times; one of 700 stays so either way.
void StreamTheFew(std::vector<MeshDraw>& draws)
{
    std::unordered_map<const MeshPart*, int> instances;
    for (const MeshDraw& draw : draws)
        if (!draw.isStreamed)
            ++instances[draw.part];
    for (MeshDraw& draw : draws)
        if (!draw.isStreamed && instances[draw.part] <= kFewInstances &&
            draw.part->vertices.size() <= kMostStreamedFewVertices)
            draw.isStreamed = true;
}

} // namespace

// The draws keep pointers to the visual, the placement and the mesh's parts, so all of these have
// to stay in place until the draws have been added.
void ListDraws(const Visual& visual, const Visual::Placement& placement, float shareOfScreen, float depth,
               std::vector<MeshDraw>& draws)
{
    const Mesh* mesh = visual.MeshAt(shareOfScreen);
    const bool isDeformed = visual.IsDeformed();
    // Without a mesh the loop still runs once, for a shape that the visual writes out itself.
    for (int index = 0; index < (mesh ? Count(mesh->parts) : 1); ++index)
    {
        const MeshPart* part = mesh ? &mesh->parts[index] : nullptr;
        const Material* material = visual.MaterialOfPart(index);
        if (material && (!part || !part->indices.empty()))
        {
            // An instance carries a single matrix and colour, so bent shapes and parts with
            // several tints can't be instances.
            const bool isStreamed =
                !part || isDeformed || part->hasTintSlots || part->vertices.size() <= kMostStreamedVertices;
            draws.push_back({&visual, &placement, part, material, isStreamed, depth});
        }
    }
}

// Serves to group draws, not to prove them alike: Add compares whole looks, so two looks that
// share a hash cost extra flushes but are not drawn as one.
size_t MeshPainter::Look::Hash() const
{
    size_t hash = options;
    const auto mix = [&hash](size_t value) { hash = hash * 1000003 + value; };
    for (const void* pointer : std::initializer_list<const void*>{rigidPart, texture, print})
        mix(std::hash<const void*>()(pointer));
    mix(isTwoSided * 2 + isMirrored);
    // Unequal weights tell apart parameters whose components are swapped: (1, 0, 0, 0) gives 1 and
    // (0, 1, 0, 0) gives 3.
    for (const Vec4& parameter : parameters)
        mix(std::bit_cast<std::uint32_t>(glm::dot(parameter, Vec4(1, 3, 7, 13))));
    return hash;
}

size_t MeshPainter::Look::State() const
{
    // A stand-in is sampled as the picture it stands in for, so it tells the kind of sampling.
    const auto sampling = [](const Texture* picture) {
        return std::hash<const void*>()(picture ? Texture::StandInFor(*picture).get() : nullptr);
    };
    // The part and the parameters stay out, so looks that differ only in those count as one state.
    size_t state = options;
    const auto mix = [&state](size_t value) { state = state * 1000003 + value; };
    mix(sampling(texture));
    mix(sampling(print));
    mix(isTwoSided * 2 + isMirrored);
    return state;
}

void MeshPainter::Begin(const View& view, const ViewUniforms& uniforms, unsigned lighting)
{
    m_Viewpoint = view;
    m_Lighting = lighting;
    m_Instances.clear();
    m_Stream.vertices.clear();
    m_Stream.indices.clear();

    std::vector block{uniforms};
    // The matrix comes from the view and not from the caller's uniforms, so one set of uniforms
    // can serve several views.
    block[0].viewProjection = view.m_ViewProjection;
    m_UniformBuffer.Fill(GL_UNIFORM_BUFFER, block);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, m_UniformBuffer.GetName());
}

MeshPainter::Look MeshPainter::LookOf(const MeshDraw& draw) const
{
    const MeshPart* rigidPart = draw.isStreamed ? nullptr : draw.part;
    // With the material left out, all streamed silhouettes share one look. Being two-sided, they
    // need no word on mirroring.
    if (m_Lighting == kMeshSilhouette)
        return {.rigidPart = rigidPart, .options = kMeshSilhouette, .isTwoSided = true};

    const Material& material = *draw.material;
    const Vec3 emission = ToVec4(material.m_EmissionColor);
    // Figures are small on screen and many: better one glossy draw for all than two kinds.
    const bool hasGloss = draw.part && (draw.isStreamed || draw.part->hasGloss);
    const float mipBias = material.m_Texture ? material.m_Texture->MipBias() : 0;
    // Streamed draws have no part here, which lets different shapes of one material join. Colours
    // and tints are left out too, since they travel with the instance or the vertices and need not
    // break a batch.
    return {.rigidPart = rigidPart,
            .texture = material.m_Texture.get(),
            .print = material.m_Print.get(),
            .options = OptionsOf(material, hasGloss, m_Lighting),
            .isTwoSided = material.m_IsTwoSided || !draw.part,
            .isMirrored = draw.placement->isMirrored,
            .parameters = {{material.m_TextureTiling, material.m_TextureOffset},
                           {emission * emission, material.m_Glow},
                           {material.m_Gloss, material.m_Foil, material.m_Blend != Blend::Additive, mipBias}}};
}

void MeshPainter::Add(const MeshDraw& draw)
{
    if (const Look look = LookOf(draw); look != m_Look)
    {
        // What is pending must be drawn with the old look, so this comes before the change.
        Flush();
        m_Look = look;
    }
    if (draw.isStreamed)
        return AddStreamed(draw);
    // Read even for silhouettes, so a draw needs a material here in any case.
    const Material& material = *draw.material;
    AddInstance(draw.placement->matrix, material.m_Color * material.m_BaseColor * material.m_Tint);
}

void MeshPainter::AddInBestOrder(std::vector<MeshDraw>& draws)
{
    StreamTheFew(draws);
    // Hashed only now, because being streamed changes the look.
    for (MeshDraw& draw : draws)
        draw.batch = LookOf(draw).Hash();
    // Puts the nearest draw of each batch first, which the sort of the batches below relies on.
    std::ranges::sort(draws, {}, [](const MeshDraw& draw) { return std::pair(draw.batch, draw.depth); });

    std::vector<std::span<const MeshDraw>> batches;
    // Closes a batch where the hash changes or the list ends: for hashes A A B, it takes the first
    // two at end 2 and the last at end 3. An empty list gives no batches.
    for (size_t first = 0, end = 1; first < draws.size(); ++end)
        if (end == draws.size() || draws[end].batch != draws[first].batch)
        {
            batches.push_back(std::span(draws).subspan(first, end - first));
            first = end;
        }
    // Whole batches go by their nearest draw: one with depths 2 and 90 comes before one that
    // starts at 5.
    std::ranges::sort(batches, {}, [](std::span<const MeshDraw> batch) { return batch.front().depth; });

    for (const std::span<const MeshDraw> batch : batches)
        for (const MeshDraw& draw : batch)
            Add(draw);
}

void MeshPainter::AddInstance(const Mat4& matrix, Color color)
{
    // Transposed, since glm stores columns. The last row of a placement is 0, 0, 0, 1 and is not
    // sent.
    const Mat4 rows = glm::transpose(matrix);
    m_Instances.push_back({{rows[0], rows[1], rows[2]}, ToVec4(color)});
}

// The tints go into the vertices, which is what lets differently dressed figures share a draw.
void MeshPainter::AddStreamed(const MeshDraw& draw)
{
    // Streamed vertices are already in the world, so one unmoved instance serves the whole stream.
    // A second would draw every figure in it twice.
    if (m_Instances.empty())
        AddInstance(Mat4(1), kWhite);
    // Where this draw begins in the shared stream: masks and tints below must not touch the
    // figures before it.
    const size_t first = m_Stream.vertices.size();
    const size_t firstIndex = m_Stream.indices.size();
    draw.visual->WriteGeometry(draw.part, m_Viewpoint, m_Stream);

    const Material& material = *draw.material;
    if (material.HasMask())
        HideMasked(material, firstIndex);
    const Color base = material.m_Color * material.m_BaseColor;
    // In the order of the vertex's tint value, which is the index: the main tint, the three slots,
    // and last no tint. The hair colour goes into the third slot alone.
    const std::array tints{ToPixel(base * material.m_Tint), ToPixel(base * material.m_TintR),
                           ToPixel(base * material.m_TintG), ToPixel(base * material.m_TintB * material.m_HairColor),
                           ToPixel(base)};
    for (Vertex& vertex : std::span(m_Stream.vertices).subspan(first))
    {
        vertex.color = Multiplied(vertex.color, tints[static_cast<size_t>(vertex.tint)]);
        // Only textured vertices have a place in the picture to look up; the shade is baked into
        // their colour, so it needs no texture of its own when drawing.
        if (material.m_ShadowMap && vertex.textured != 0)
            vertex.color = Multiplied(vertex.color, material.m_ShadowMap->At(vertex.uv));
    }
}

// Skin under clothes is never seen, so it is not drawn either.
void MeshPainter::HideMasked(const Material& material, size_t firstIndex)
{
    const auto isHidden = [&](std::uint32_t index) {
        const Vertex& vertex = m_Stream.vertices[index];
        return vertex.textured != 0 && std::ranges::any_of(material.m_Masks, [&](const TexturePtr& mask) {
                   return mask && !mask->IsOpaqueAt(vertex.uv);
               });
    };
    std::vector<std::uint32_t>& indices = m_Stream.indices;
    // Packs the kept triangles towards the front in place. If the first of two is hidden, the
    // second moves down by three indices and the resize cuts off the rest; the vertices stay,
    // unused.
    size_t kept = firstIndex;
    for (size_t corner = firstIndex; corner + 2 < indices.size(); corner += 3)
    {
        // A triangle with even one corner in sight is kept, so no gap opens along the edge of the
        // clothes.
        if (isHidden(indices[corner]) && isHidden(indices[corner + 1]) && isHidden(indices[corner + 2]))
            continue;
        std::copy_n(indices.begin() + static_cast<std::ptrdiff_t>(corner), 3,
                    indices.begin() + static_cast<std::ptrdiff_t>(kept));
        kept += 3;
    }
    indices.resize(kept);
}

void MeshPainter::DrawSilhouettes(const MeshDraw& draw, std::span<const Mat4> moves, Color color)
{
    Flush();
    m_Look = {.rigidPart = draw.isStreamed ? nullptr : draw.part, .options = kMeshSilhouette, .isTwoSided = true};
    if (draw.isStreamed)
        draw.visual->WriteGeometry(draw.part, m_Viewpoint, m_Stream);
    // Streamed vertices are in the world already and need only the move; a rigid part is first
    // placed, then moved. The geometry is written once, however many moves there are.
    for (const Mat4& move : moves)
        AddInstance(draw.isStreamed ? move : move * draw.placement->matrix, color);
    Flush();
}

// A triangle of a millimetre, half a metre ahead: any triangle will do, since the code is chosen by the state.
Vec3 MeshPainter::SpeckPlace() const
{
    constexpr float kAhead = 0.5f;
    return m_Viewpoint.position + m_Viewpoint.rotation * kForward * kAhead;
}

int MeshPainter::Rehearse(std::span<const MeshDraw> draws)
{
    const Vec3 at = SpeckPlace();
    std::unordered_set<size_t> rehearsed;
    for (const MeshDraw& listed : draws)
        for (const bool isStreamed : {listed.isStreamed, true}) // a few copies of a mesh are written out, glossy
        {
            MeshDraw draw = listed;
            draw.isStreamed = isStreamed;
            RehearseLook(draw, at, rehearsed);
        }
    return Count(rehearsed);
}

void MeshPainter::RehearseAlone(const MeshDraw& draw)
{
    // A fresh set, so the speck is drawn even if an earlier call has rehearsed the same look.
    std::unordered_set<size_t> rehearsed;
    RehearseLook(draw, SpeckPlace(), rehearsed);
}

// Once for each look, with the pictures' stand-ins and without the parameters, which are not compiled in.
void MeshPainter::RehearseLook(const MeshDraw& draw, Vec3 at, std::unordered_set<size_t>& rehearsed)
{
    constexpr float kSpeckSize = 0.001f;
    const auto standIn = [](const Texture* texture) { return texture ? Texture::StandInFor(*texture).get() : nullptr; };
    Look look = LookOf(draw);
    // Without a part, the speck comes from the stream, and meshes of the same kind fall together
    // as one look.
    look.rigidPart = nullptr;
    look.texture = standIn(look.texture);
    look.print = standIn(look.print);
    std::ranges::fill(look.parameters, Vec4(0));
    if (!rehearsed.insert(look.Hash()).second)
        return;
    // Empties the stream as well, so the speck's indices can start at 0.
    Flush();
    m_Look = look;
    AddInstance(Mat4(1), kWhite);
    for (const Vec3& corner : {Vec3(0), kRight * kSpeckSize, kUp * kSpeckSize})
        m_Stream.vertices.push_back({.position = at + m_Viewpoint.rotation * corner, .normal = -kForward});
    m_Stream.indices = {0, 1, 2};
    Flush();
}

// Leaves the vertex buffer bound for the attributes that Flush sets next, and returns the number
// of indices to draw.
int MeshPainter::BindGeometry()
{
    const MeshPart* part = m_Look.rigidPart;
    if (!part)
    {
        m_StreamVertices.Fill(GL_ARRAY_BUFFER, m_Stream.vertices);
        m_StreamIndices.Fill(GL_ELEMENT_ARRAY_BUFFER, m_Stream.indices);
        return Count(m_Stream.indices);
    }
    // Uploaded at the first rigid draw and kept; while this is set, changes to the part's vertices
    // don't reach the card from here.
    if (!part->uploaded)
    {
        part->uploaded = std::make_shared<UploadedPart>();
        part->uploaded->vertices.Fill(GL_ARRAY_BUFFER, part->vertices, GL_STATIC_DRAW);
        part->uploaded->indices.Fill(GL_ELEMENT_ARRAY_BUFFER, part->indices, GL_STATIC_DRAW);
    }
    part->uploaded->vertices.Bind(GL_ARRAY_BUFFER);
    part->uploaded->indices.Bind(GL_ELEMENT_ARRAY_BUFFER);
    return Count(part->indices);
}

void MeshPainter::Flush()
{
    if (m_Instances.empty())
        return;
    // Bound before the geometry, because the index buffer's binding belongs to the vertex array.
    glBindVertexArray(m_Layout);
    const int indexCount = BindGeometry();
    Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Attribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    Attribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    Attribute(4, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, gloss));
    // An attribute takes the buffer bound when it is set, so the vertex attributes come before
    // this and the instance's after it.
    m_InstanceBuffer.Fill(GL_ARRAY_BUFFER, m_Instances);
    for (int i = 0; i < static_cast<int>(sizeof(Instance) / sizeof(Vec4)); ++i)
        Attribute(kFirstInstanceAttribute + i, 4, GL_FLOAT, sizeof(Instance), i * sizeof(Vec4), true);

    if (m_Look.texture)
        m_Look.texture->Bind(kTextureUnit);
    if (m_Look.print)
        m_Look.print->Bind(kSecondUnit);
    Device& device = Device::Get();
    device.Use(kMeshShader, m_Look.options, {m_Look.parameters[0], m_Look.parameters[1], m_Look.parameters[2]});
    device.CountState(m_Look.State());
    Switch(GL_CULL_FACE, !m_Look.isTwoSided);
    // Mirroring turns the corners' order round, so the other winding has to count as the front, or
    // culling would take the wrong faces.
    glFrontFace(m_Look.isMirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, Count(m_Instances));
    // Counted in triangles: 36 indices and 5 instances make 60.
    device.CountDraw(indexCount / 3 * Count(m_Instances));

    // The look is kept, so another draw like the last can start a new batch at once.
    m_Instances.clear();
    m_Stream.vertices.clear();
    m_Stream.indices.clear();
}

} // namespace foil::gl
