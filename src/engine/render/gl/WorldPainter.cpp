#include "engine/render/gl/WorldPainter.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/gl/Shaders.h"

namespace foil::gl
{

namespace
{

constexpr float kSpeck = 0.005f; // of the screen's height
constexpr float kDepthPerOrder = 0.01f;
// A picture with a material may shimmer, which is only worth painting live when it is at least this large.
constexpr float kShimmerPixels = 110;
// Pictures painted into the atlas, new or again, in a frame that spreads its painting. A card face costs a few
// milliseconds and a few draws; fifty that come into view together take a quarter of a second to fill in, nearest
// first.
constexpr int kNewCopiesPerFrame = 4;

constexpr float kContactLift = 0.012f;
constexpr float kSmallContactShadowPixels = 32; // across
constexpr float kContactFadeHeight = 0.6f;
constexpr Color kContactColor = Rgb(0x1A0E0C);

constexpr int kOutlineCopies = 8;
constexpr float kOutlineScreenHeight = 720;
constexpr Vec2 kOutlineWidths{2, 8};
// An outline is pulled this much towards the eye, so that the floor under an object does not hide it.
constexpr float kOutlinePull = 0.04f;
// The rim is drawn from an outlined thing's coarsest look: a few pixels wide, it cannot show a bevel, and it is drawn
// eight times over.
constexpr float kRimShareOfScreen = 0;

bool IsShownBy(const Camera& camera, const Object& object)
{
    return camera.m_Layers.Has(object.GetLayer()) && (!camera.m_Subject || object.IsWithin(*camera.m_Subject));
}

const Material* OutlineOf(const Visual& visual)
{
    for (const MaterialPtr& material : visual.Materials())
        if (material && material->m_Outline > 0)
            return material.get();
    return nullptr;
}

// Has the list's textures read on worker threads, and says whether all of them can be painted without waiting.
bool IsAtHand(const DrawList& list)
{
    bool isAtHand = true;
    for (const FlatBatch& batch : list.batches)
        for (const TexturePtr& texture : {batch.texture, batch.mask})
            if (texture)
            {
                texture->ReadAhead();
                isAtHand = isAtHand && texture->IsAtHand();
            }
    return isAtHand;
}

// Nine pieces of a soft dot: its middle is stretched over the footprint, and its rim fades out round that. One that
// is only a few pixels across is the one piece of the whole dot, which looks the same there.
void LayOutPatch(DrawList& patch, Vec2 size, float softness, bool isSmall)
{
    const Vec2 inner = glm::max(size / 2.0f - softness * 0.7f, 0.0f);
    const Vec2 outer = size / 2.0f + softness;
    const Vec2 stops[] = {-outer, -inner, inner, outer};
    constexpr float kUvStops[] = {0, 0.5f, 0.5f, 1};
    patch.vertices.clear();
    const int pieces = isSmall ? 1 : 9;
    for (int piece = 0; piece < pieces; ++piece)
        for (const Int2& corner : {Int2(0, 0), Int2(0, 1), Int2(1, 1), Int2(0, 0), Int2(1, 1), Int2(1, 0)})
        {
            const Int2 at = isSmall ? corner * 3 : Int2(piece % 3, piece / 3) + corner;
            patch.vertices.push_back(
                {{stops[at.x].x, stops[at.y].y}, {kUvStops[at.x], kUvStops[at.y]}, {}, {255, 255, 255, 255}});
        }
    patch.batches = {{.texture = ParticleSystem::SoftDot(), .vertexCount = Count(patch.vertices)}};
}

void BeginSeeThrough(const WorldPainter::Canvas& canvas)
{
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    if (!canvas.isMultisampled)
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    // A label that lies on a surface wins over it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -4);
}

void EndSeeThrough()
{
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
}

// The silhouettes of what is outlined go into the stencil only.
void BeginOutlineMasks()
{
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 1);
    glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
}

// The rims, moved copies of the silhouettes, show only outside them.
void BeginOutlineRims()
{
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_EQUAL, 0, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

// The share of the screen at which a visual wears its finest look.
constexpr float kNearestLook = 1;

// Visuals with the same shapes and materials draw alike, wherever they stand.
size_t ShapeAndMaterialsOf(const Visual& visual)
{
    size_t hash = std::hash<const void*>()(visual.MeshAt(kNearestLook));
    const auto mix = [&hash](const void* pointer) { hash = hash * 1000003 + std::hash<const void*>()(pointer); };
    mix(visual.MeshAt(kRimShareOfScreen));
    hash = hash * 2 + (visual.IsDeformed() ? 1 : 0);
    for (const MaterialPtr& material : visual.Materials())
        mix(material.get());
    return hash;
}

void BeginCanvas(const View& view, WorldPainter::Canvas& canvas)
{
    (canvas.isMultisampled ? canvas.samples : canvas.picture).Begin(view.m_Size);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
}

} // namespace

void WorldPainter::Stage::Clear()
{
    solid.clear();
    solidInViewingLight.clear();
    seeThrough.clear();
    outlined.clear();
    outlineRims.clear();
    flats.clear();
}

void WorldPainter::Draw(const Camera& camera, Int2 size, Canvas& canvas, Renderer::Painting painting)
{
    const Object& eye = camera.GetObject();
    const View view({eye.Position(), eye.Rotation()}, camera.Projection(static_cast<float>(size.x) / size.y), size);
    m_World.Clear();
    m_Foreground.Clear();
    // An atlas started afresh paints everything it showed at once: spread, it would blank them all for a moment.
    const bool hasAtlasRestarted = m_Atlas.Begin();
    m_SpreadsPainting = painting == Renderer::Painting::Spread && !hasAtlasRestarted;
    m_Unpainted.clear();
    m_Zones.Look(view, static_cast<bool>(camera.m_Subject));
    m_Occlusion.Build(view, static_cast<bool>(camera.m_Subject));
    for (FlatDrawable* flat : std::vector(FlatDrawable::Live()))
        if (flat->m_Space == FlatDrawable::Space::World && IsShownBy(camera, flat->GetObject()))
            Log::Contain(*flat, [&] { FindFlat(*flat, view); });
    PaintNearestUnpainted();
    FindVisuals(camera, view);
    m_Atlas.PaintPending(m_Flats);
    m_Lighting.Prepare(view, camera.m_UsesStudioLight, m_Meshes);

    (canvas.isMultisampled ? canvas.samples : canvas.picture).Begin(size);
    const Color background = camera.m_Background.Scaled(camera.m_Background.a);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    m_IsViewingLit = true;
    LightMeshes(view, false);
    m_Flats.Begin(view.m_ViewProjection);

    DrawSolids(m_World, view);
    if (camera.m_ShowsSky)
        m_Lighting.DrawSky(view);
    if (!camera.m_UsesStudioLight)
        DrawContactShadows(camera, view);
    DrawOutlines(m_World, view);
    DrawSeeThrough(m_World, view, canvas);
    if (!m_Foreground.IsEmpty())
    {
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        DrawSolids(m_Foreground, view);
        DrawOutlines(m_Foreground, view);
        DrawSeeThrough(m_Foreground, view, canvas);
    }
    glDisable(GL_DEPTH_TEST);
    if (!canvas.isMultisampled)
        return;

    canvas.picture.Begin(size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, canvas.samples.Framebuffer());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void WorldPainter::Rehearse(const Camera& camera, Int2 size, Canvas& canvas)
{
    const Object& eye = camera.GetObject();
    const View view({eye.Position(), eye.Rotation()}, camera.Projection(static_cast<float>(size.x) / size.y), size);
    m_Lighting.Prepare(view, camera.m_UsesStudioLight, m_Meshes);
    m_Atlas.Rehearse(m_Flats); // first, since it draws into a target of its own
    BeginCanvas(view, canvas);
    if (camera.m_ShowsSky)
    {
        // Into a pixel, in the state the world leaves when the sky is drawn.
        glDisable(GL_BLEND);
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 1, 1);
        m_Lighting.DrawSky(view);
        glDisable(GL_SCISSOR_TEST);
    }
    RehearseMeshes(camera, view, canvas);
    RehearseFlats(view, canvas);
    glDisable(GL_DEPTH_TEST);
    // Until the first frame, what casts may still be placed: its patches would take many frames to catch up, while one
    // whole map drawn then does it at once.
    m_Lighting.ForgetShadows();
}

void WorldPainter::RehearseAhead(const Camera& camera, Int2 size, Canvas& canvas, const Material& look,
                                 bool isWrittenOut)
{
    const Object& eye = camera.GetObject();
    const View view({eye.Position(), eye.Rotation()}, camera.Projection(static_cast<float>(size.x) / size.y), size);
    m_Lighting.Prepare(view, camera.m_UsesStudioLight, m_Meshes);
    BeginCanvas(view, canvas);
    const MeshPart mesh;
    const Visual::Placement nowhere;
    const MeshDraw draw{nullptr, &nowhere, &mesh, &look, isWrittenOut, 0};
    m_Meshes.Begin(view, m_Lighting.m_Uniforms, m_Lighting.m_MeshOptions);
    if (look.IsSeeThrough())
    {
        BeginSeeThrough(canvas);
        m_Meshes.RehearseAlone(draw);
        EndSeeThrough();
    }
    else
    {
        glDisable(GL_BLEND);
        m_Meshes.RehearseAlone(draw);
    }
    glDisable(GL_DEPTH_TEST);
    m_Lighting.ForgetShadows();
}

// Each look of everything shown, switched on or not, as the solid or see-through pass draws it, in the scene's light,
// whose programs serve every hour and the viewing light too; and the rims of outlines.
void WorldPainter::RehearseMeshes(const Camera& camera, const View& view, const Canvas& canvas)
{
    const int holdersRevision = Visual::HoldersRevision();
    std::vector<MeshDraw> solid;
    std::vector<MeshDraw> seeThrough;
    std::vector<MeshDraw> parts;
    bool hasOutlines = false;
    // Also what is switched off: people waiting in a pool, goods in shut boxes, what a screen shows once opened. Goods
    // of a kind come in thousands, alike in shape and materials: one of each is enough.
    std::unordered_set<size_t> alike;
    for (Visual* visual : Visual::All())
    {
        if (!IsShownBy(camera, visual->GetObject()) || !alike.insert(ShapeAndMaterialsOf(*visual)).second)
            continue;
        // Even one with nothing to show yet, such as particles before the first is sent out.
        const Visual::Placement& place = visual->GetPlacement(holdersRevision);
        for (const float share : {kNearestLook, kRimShareOfScreen})
            ListDraws(*visual, place, share, 0, parts);
        hasOutlines = hasOutlines || OutlineOf(*visual) != nullptr;
    }
    // Plain looks that what is switched on later commonly wears: highlights, markers.
    static const MaterialPtr kPlainLooks[] = {Material::Unlit(), Material::Transparent()};
    static const Visual::Placement kNowhere;
    for (const MaterialPtr& plain : kPlainLooks)
        parts.push_back({nullptr, &kNowhere, nullptr, plain.get(), true, 0});
    for (const MeshDraw& part : parts)
        (part.material->IsSeeThrough() ? seeThrough : solid).push_back(part);

    // What the viewing light lights, and what is seen by night, is drawn with the same programs.
    m_Meshes.Begin(view, m_Lighting.m_Uniforms, m_Lighting.m_MeshOptions);
    glDisable(GL_BLEND);
    m_Meshes.Rehearse(solid);
    BeginSeeThrough(canvas);
    m_Meshes.Rehearse(seeThrough);
    EndSeeThrough();
    if (!hasOutlines || solid.empty())
        return;
    m_Meshes.Begin(view, m_Lighting.m_Uniforms, kMeshSilhouette);
    BeginOutlineMasks();
    m_Meshes.Rehearse(std::span(solid).first(1));
    BeginOutlineRims();
    m_Meshes.Rehearse(std::span(solid).first(1));
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_TRUE);
}

// Pictures in the world, as the see-through pass draws them, from their own textures or from the atlas. They are not
// painted for it: a picture out of view need not be.
void WorldPainter::RehearseFlats(const View& view, const Canvas& canvas)
{
    constexpr float kAhead = 0.5f;
    constexpr float kSpeckSize = 0.001f;
    m_Flats.Begin(view.m_ViewProjection);
    BeginSeeThrough(canvas);
    m_Flats.Rehearse(&m_Atlas.Picture(), view.position + view.rotation * kForward * kAhead,
                     view.rotation * kRight * kSpeckSize, view.rotation * kUp * kSpeckSize);
    EndSeeThrough();
}

void WorldPainter::FindVisuals(const Camera& camera, const View& view)
{
    const int holdersRevision = Visual::HoldersRevision();
    std::vector<MeshDraw> parts;
    for (Visual* visual : Visual::Live())
    {
        if (visual->m_OnlyCasts || visual->m_IsOutOfView)
            continue;
        const Visual::Placement& place = visual->GetPlacement(holdersRevision);
        if (place.radius < 0 || !view.Sees(place.bounds) ||
            (!place.isInForeground && (!m_Zones.Sees(place.bounds) || m_Occlusion.Hides(place.bounds))))
            continue;
        const float share = view.ShareOfScreen(place.center, place.radius);
        const float distance = glm::distance(place.center, view.position);
        if (share < kSpeck || distance - place.radius > visual->m_DrawDistance ||
            !IsShownBy(camera, visual->GetObject()))
            continue;

        // Solids go by their far side, which puts walls and floors after what stands before them.
        parts.clear();
        ListDraws(*visual, place, share, distance + place.radius, parts);
        Stage& stage = place.isInForeground ? m_Foreground : m_World;
        const bool isOutlined = OutlineOf(*visual) != nullptr;
        for (const MeshDraw& part : parts)
        {
            if (part.material->IsSeeThrough())
                stage.seeThrough.emplace_back(part).depth = view.DepthOf(place.center);
            else
                (place.isViewingLit ? stage.solidInViewingLight : stage.solid).push_back(part);
            if (isOutlined)
                stage.outlined.push_back(part);
        }
        if (isOutlined)
            ListDraws(*visual, place, kRimShareOfScreen, distance + place.radius, stage.outlineRims);
    }
}

void WorldPainter::FindFlat(FlatDrawable& flat, const View& view)
{
    const Bounds bounds = flat.WorldBounds();
    if (flat.m_Tint.a <= 0 || bounds.IsEmpty() || !view.Sees(bounds))
        return;
    const Object& object = flat.GetObject();
    if (!Foreground::Holds(object) && (!m_Zones.Sees(bounds) || m_Occlusion.Hides(bounds)))
        return;
    const Vec3 center = bounds.Center();
    const Vec3 sight = view.HasPerspective() ? center - view.position : view.rotation * kForward;
    if (!flat.m_IsSeenFromBehind && glm::dot(sight, object.Forward()) <= 0)
        return;
    if (view.ShareOfScreen(center, glm::length(bounds.Size()) / 2) < kSpeck)
        return;
    const DrawList& list = flat.Paint();
    if (list.batches.empty())
        return;

    FlatDraw draw{&flat, &list, {}, view.DepthOf(center) - static_cast<float>(flat.m_Order) * kDepthPerOrder};
    const Vec2 metres = list.bounds.Size() * glm::abs(Vec2(object.WorldScale()));
    const float pixels =
        view.ShareOfScreen(center, std::max(metres.x, metres.y) / 2) * static_cast<float>(view.m_Size.y);
    const auto hasMaterial = [](const FlatBatch& batch) { return batch.material != nullptr; };
    const bool shimmers = pixels > kShimmerPixels && std::ranges::any_of(list.batches, hasMaterial);
    const bool isInForeground = Foreground::Holds(object);
    if (pixels < static_cast<float>(flat.m_CachedPixels) && !shimmers && !list.bounds.IsEmpty())
    {
        if (m_SpreadsPainting && m_Atlas.NeedsPainting(flat, list, pixels))
        {
            m_Unpainted.push_back({draw, pixels, isInForeground});
            return;
        }
        draw.inAtlas = m_Atlas.Reserve(flat, list, pixels);
    }
    else if (m_SpreadsPainting && flat.m_CachedPixels > 0 && !IsAtHand(list))
    {
        // Drawn whole now, it would wait for its pictures' files, such as card art that gave up its copy on the card.
        // Until workers have read them, it shows what the atlas has of it, or its likeness.
        draw.inAtlas = m_Atlas.StandIn(flat, list);
        if (!draw.inAtlas)
            draw.inAtlas = m_Atlas.ReserveLikeness(flat, list, pixels);
    }
    (isInForeground ? m_Foreground : m_World).flats.push_back(draw);
}

// Of the pictures the atlas has no good copy of, paints the nearest few whose textures are read. The rest wait for a
// later frame, and have their textures read meanwhile, showing what the atlas still has of them or else their
// likeness, which is quick to paint.
void WorldPainter::PaintNearestUnpainted()
{
    std::ranges::sort(m_Unpainted, {}, [](const Unpainted& unpainted) { return unpainted.draw.depth; });
    int painted = 0;
    for (Unpainted& unpainted : m_Unpainted)
    {
        FlatDraw& draw = unpainted.draw;
        const bool isPainted = painted < kNewCopiesPerFrame && IsAtHand(*draw.list);
        painted += isPainted ? 1 : 0;
        draw.inAtlas = isPainted ? m_Atlas.Reserve(*draw.flat, *draw.list, unpainted.pixels)
                                 : m_Atlas.StandIn(*draw.flat, *draw.list);
        if (!isPainted && !draw.inAtlas)
            draw.inAtlas = m_Atlas.ReserveLikeness(*draw.flat, *draw.list, unpainted.pixels);
        if (isPainted || draw.inAtlas)
            (unpainted.isInForeground ? m_Foreground : m_World).flats.push_back(draw);
        else
            Device::Get().m_Stats.leftBlank.emplace_back(*draw.flat);
    }
}

void WorldPainter::LightMeshes(const View& view, bool isViewingLit)
{
    if (std::exchange(m_IsViewingLit, isViewingLit) == isViewingLit)
        return;
    m_Meshes.Flush();
    if (isViewingLit)
        m_Meshes.Begin(view, m_Lighting.m_ViewingUniforms, m_Lighting.m_MeshOptions);
    else
        m_Meshes.Begin(view, m_Lighting.m_Uniforms, m_Lighting.m_MeshOptions);
}

// What the scene lights first, then what the viewing light does; both hide each other by depth alone.
void WorldPainter::DrawSolids(Stage& stage, const View& view)
{
    glDisable(GL_BLEND);
    m_Meshes.AddInBestOrder(stage.solid);
    m_Meshes.Flush();
    if (stage.solidInViewingLight.empty())
        return;
    LightMeshes(view, true);
    m_Meshes.AddInBestOrder(stage.solidInViewingLight);
    LightMeshes(view, false);
}

void WorldPainter::DrawContactShadows(const Camera& camera, const View& view)
{
    const float floor = Environment::Live().empty() ? 0 : Environment::Live().back()->m_FloorHeight;
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    DrawList patch;
    for (const ContactShadow* shadow : ContactShadow::Live())
    {
        const Object& object = shadow->GetObject();
        Vec3 center = object.ToWorld(shadow->m_Center);
        const float lift = shadow->m_IsOnFloor ? center.y - floor : 0;
        const float strength = shadow->m_Strength * (1 - Clamp01(std::abs(lift) / kContactFadeHeight));
        center.y += (shadow->m_IsOnFloor ? kContactLift : kContactLift / 4) - lift;
        const Vec3 scale = glm::abs(object.WorldScale());
        const Vec2 size = shadow->m_Size * Vec2(scale.x, scale.z);
        if (strength <= 0 || !view.Sees(center, glm::length(size) / 2 + shadow->m_Softness) ||
            !IsShownBy(camera, object))
            continue;

        const float pixels =
            view.ShareOfScreen(center, glm::length(size) / 2 + shadow->m_Softness) * static_cast<float>(view.m_Size.y);
        LayOutPatch(patch, size, shadow->m_Softness, pixels < kSmallContactShadowPixels);
        const Quat lying = Euler(90, EulerAngles(object.Rotation()).y, 0);
        m_Flats.Add(patch, Compose(center, lying, Vec3(1)), kContactColor.WithAlpha(strength));
    }
    m_Flats.Flush();
    glDepthMask(GL_TRUE);
}

// An outline is the silhouette moved every way, minus the silhouette itself. That works for any mesh, however sharp.
void WorldPainter::DrawOutlines(const Stage& stage, const View& view)
{
    if (stage.outlined.empty())
        return;
    BeginOutlineMasks();
    for (const MeshDraw& draw : stage.outlined)
        m_Meshes.DrawSilhouettes(draw, std::array{Mat4(1)}, kWhite);
    BeginOutlineRims();
    const float pull = view.HasPerspective() ? kOutlinePull : 0;
    const Mat4 pulled = Compose(view.position * pull, kNoRotation, Vec3(1 - pull));
    for (const MeshDraw& draw : stage.outlineRims)
    {
        const Material& material = *OutlineOf(*draw.visual);
        const float width = Clamp(material.m_Outline, kOutlineWidths.x, kOutlineWidths.y) / kOutlineScreenHeight;
        std::array<Mat4, kOutlineCopies> moves;
        for (int i = 0; i < kOutlineCopies; ++i)
        {
            const Vec3 way = view.rotation * Euler(0, 0, 360.0f * i / kOutlineCopies) * kUp;
            // A shear, so that near and far parts move by the same number of pixels.
            const Vec4 depthRow = glm::transpose(view.m_ViewProjection)[3];
            const Vec4 step(way * (2 * width / view.m_Projection[1][1]), 0);
            moves[i] = (Mat4(1) + glm::outerProduct(step, depthRow)) * pulled;
        }
        m_Meshes.DrawSilhouettes(draw, moves, material.m_OutlineColor.WithAlpha(1));
    }
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_TRUE);
}

void WorldPainter::DrawSeeThrough(Stage& stage, const View& view, const Canvas& canvas)
{
    std::ranges::stable_sort(stage.seeThrough, std::greater(), &MeshDraw::depth);
    std::ranges::stable_sort(stage.flats, std::greater(), &FlatDraw::depth);
    BeginSeeThrough(canvas);

    auto mesh = stage.seeThrough.begin();
    const auto drawMeshesBeyond = [&](float depth) {
        for (; mesh != stage.seeThrough.end() && mesh->depth > depth; ++mesh)
        {
            m_Flats.Flush();
            LightMeshes(view, mesh->placement->isViewingLit);
            m_Meshes.Add(*mesh);
        }
        m_Meshes.Flush();
    };
    for (const auto& [flat, list, inAtlas, depth] : stage.flats)
    {
        drawMeshesBeyond(depth);
        const Mat4& matrix = flat->GetObject().WorldMatrix();
        if (inAtlas)
            m_Flats.AddQuad(inAtlas->extent, matrix, flat->m_Tint, &m_Atlas.Picture(), inAtlas->uv);
        else
            m_Flats.Add(*list, matrix, flat->m_Tint);
    }
    m_Flats.Flush();
    drawMeshesBeyond(-kInfinity);
    LightMeshes(view, false);
    EndSeeThrough();
}

} // namespace foil::gl
