#include "engine/render/Renderer.h"

#include "engine/platform/Application.h"
#include "engine/platform/GlContext.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/WorldPainter.h"

#include <glm/gtc/matrix_transform.hpp>

#include <chrono>

namespace foil::Renderer
{

namespace
{

using gl::Target;
using Clock = std::chrono::steady_clock;

constexpr GLuint kWindow = 0;
constexpr Color kWithoutCamera = Rgb(0x20242E);
constexpr float kBloomThreshold = 0.92f;
constexpr int kBloomHeight = 120;
constexpr float kBloomSteps[] = {1.5f, 2.5f};
// Each frame hands pictures read ahead to the card for about this long, so that few wait for their first sight.
constexpr float kUploadMilliseconds = 3;
// Each frame looks at this many things that are drawn, in turn, and reads ahead the pictures that they wear.
constexpr size_t kVisualsReadAhead = 250;

class Painter
{
public:
    // The whole frame: cameras with targets, the main camera, the post-process and the screen's pictures.
    void DrawFrame(GLuint framebuffer, Int2 size, Painting painting);
    const Target& DrawAside(const Camera& camera, Int2 size);
    void Prepare();
    void PrepareAhead(const Material& look, bool isWrittenOut);

    Target m_Capture{Target::Kind::Picture};

private:
    void DrawIntoTexture(const Camera& camera);
    const Target& DrawBloom(const Target& picture);
    void Finish(const PostProcess* post);
    void DrawScreenFlats();
    void ReadAheadWhatIsWorn();

    gl::WorldPainter m_World;
    // With several samples a software rasteriser shades hidden surfaces too, which doubles the cost of a frame.
    gl::WorldPainter::Canvas m_MainCanvas{.isMultisampled = !gl::IsSoftwareRasteriser()};
    gl::WorldPainter::Canvas m_SideCanvas{.isMultisampled = true};
    gl::FlatPainter m_Flats;
    Target m_Bloom[2] = {Target(Target::Kind::Picture), Target(Target::Kind::Picture)};
    gl::Name m_TextureFramebuffer{glGenFramebuffers, glDeleteFramebuffers};
    size_t m_NextVisual = 0; // of Visual::Live(), whose pictures to read ahead next
};

// Also mends whatever state an exception in the middle of a frame left behind.
Painter& BeginDrawing()
{
    EnsureGlContext();
    gl::Device::Get().m_Stats = {};
    for (const GLenum capability : {GL_DITHER, GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_DEPTH_TEST, GL_POLYGON_OFFSET_FILL})
        glDisable(capability);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    return PerRun<Painter>();
}

void EndDrawing(Clock::time_point start)
{
    PerRun<Stats>() = gl::Device::Get().m_Stats;
    PerRun<Stats>().milliseconds = std::chrono::duration<float, std::milli>(Clock::now() - start).count();
}

Bitmap ReadBack(const Target& target, Clock::time_point start)
{
    glFinish();
    EndDrawing(start);
    Bitmap picture(target.Size().x, target.Size().y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.Framebuffer());
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    for (int y = 0; y < picture.height / 2; ++y)
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + picture.width, &picture.At(0, picture.height - 1 - y));
    return picture;
}

void Painter::DrawFrame(GLuint framebuffer, Int2 size, Painting painting)
{
    for (const Camera* camera : std::vector(Camera::Live()))
        if (camera->m_Target)
            DrawIntoTexture(*camera);

    const Ref<Camera> camera = Camera::Main();
    const PostProcess* post = camera && !PostProcess::Live().empty() ? PostProcess::Live().back() : nullptr;
    if (camera)
        m_World.Draw(*camera, size, m_MainCanvas, painting);
    glDisable(GL_BLEND);
    if (post)
        DrawBloom(m_MainCanvas.picture).BindTexture(gl::kSecondUnit);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    if (camera)
    {
        Finish(post);
    }
    else
    {
        glClearColor(kWithoutCamera.r, kWithoutCamera.g, kWithoutCamera.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    DrawScreenFlats();
    ReadAheadWhatIsWorn();
    Texture::UploadRead(kUploadMilliseconds);
    Texture::GiveUpUndrawn();
}

// The pictures on what stands about are read before it comes into view: a few hundred things a frame go round them all
// in a moment. Cards and screens paint their pictures into caches, which read them when they are first painted.
void Painter::ReadAheadWhatIsWorn()
{
    const std::vector<Visual*>& visuals = Visual::Live();
    for (size_t i = 0; i < std::min(kVisualsReadAhead, visuals.size()); ++i, ++m_NextVisual)
    {
        m_NextVisual %= visuals.size();
        for (const MaterialPtr& material : visuals[m_NextVisual]->Materials())
        {
            if (!material)
                continue;
            for (const TexturePtr& texture : {material->m_Texture, material->m_Print, material->m_ShadowMap})
                if (texture)
                    texture->ReadAhead();
            for (const TexturePtr& mask : material->m_Masks)
                if (mask)
                    mask->ReadAhead();
        }
    }
}

void Painter::Prepare()
{
    const Int2 size = Application::ScreenSize();
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    m_World.Rehearse(*camera, size, m_MainCanvas);
    // The passes round the world, into a pixel of each target: every frame draws them again whole.
    const PostProcess* post = PostProcess::Live().empty() ? nullptr : PostProcess::Live().back();
    glDisable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    if (post)
        DrawBloom(m_MainCanvas.picture).BindTexture(gl::kSecondUnit);
    glBindFramebuffer(GL_FRAMEBUFFER, kWindow);
    glViewport(0, 0, size.x, size.y);
    Finish(post);
    glDisable(GL_SCISSOR_TEST);
    glFinish();
}

void Painter::PrepareAhead(const Material& look, bool isWrittenOut)
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    m_World.RehearseAhead(*camera, Application::ScreenSize(), m_MainCanvas, look, isWrittenOut);
    glFinish();
}

const Target& Painter::DrawAside(const Camera& camera, Int2 size)
{
    m_World.Draw(camera, size, m_SideCanvas, Painting::Whole);
    return m_SideCanvas.picture;
}

void Painter::DrawIntoTexture(const Camera& camera)
{
    const Int2 size = camera.m_Target->Size();
    const GLuint picture = DrawAside(camera, size).Framebuffer();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_TextureFramebuffer);
    const GLuint texture = camera.m_Target->Bind(gl::kTextureUnit);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // Upside down, because a texture's first row is its top.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, size.y, size.x, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glGenerateMipmap(GL_TEXTURE_2D);
}

const Target& Painter::DrawBloom(const Target& picture)
{
    const Int2 size(std::max(1, picture.Size().x * kBloomHeight / picture.Size().y), kBloomHeight);
    const Target* source = &picture;
    const auto blur = [&](float step, float threshold) {
        Target& next = m_Bloom[source == &m_Bloom[0]];
        next.Begin(size);
        std::exchange(source, &next)->BindTexture(gl::kTextureUnit);
        gl::Device::Get().Use(gl::kBlurShader, 0, {{step / Vec2(size), threshold, 0}});
        gl::Device::Get().DrawFullScreen();
    };
    blur(0.25f, kBloomThreshold);
    for (const float step : kBloomSteps)
        blur(step, 0);
    return *source;
}

void Painter::Finish(const PostProcess* post)
{
    const unsigned options = (post ? gl::kFinishGraded : 0u) | (m_MainCanvas.isMultisampled ? 0u : gl::kFinishSmoothed);
    const Vec4 grade = post ? Vec4(post->m_Bloom, post->m_Saturation, post->m_Vignette, 0) : Vec4(0);
    m_MainCanvas.picture.BindTexture(gl::kTextureUnit);
    gl::Device::Get().Use(gl::kFinishShader, options, {grade, {1.0f / Vec2(m_MainCanvas.picture.Size()), 0, 0}});
    gl::Device::Get().DrawFullScreen();
}

void Painter::DrawScreenFlats()
{
    std::vector<FlatDrawable*> flats;
    std::ranges::copy_if(FlatDrawable::Live(), std::back_inserter(flats), [](const FlatDrawable* flat) {
        return flat->m_Space == FlatDrawable::Space::Screen && flat->m_Tint.a > 0;
    });
    std::ranges::stable_sort(flats, {}, &FlatDrawable::m_Order);

    std::vector<std::pair<const FlatDrawable*, const DrawList*>> lists;
    for (FlatDrawable* flat : flats)
        Log::Contain(*flat, [&] { lists.emplace_back(flat, &flat->Paint()); });
    // A screen's pictures that are not on the card, such as card art that gave up its copy, are all read on the
    // reading threads together, so that the frame waits for about the slowest of them rather than for them all.
    for (const auto& [flat, list] : lists)
        for (const FlatBatch& batch : list->batches)
            for (const TexturePtr& texture : {batch.texture, batch.mask})
                if (texture)
                    texture->ReadAhead();

    const Vec2 screen = Application::ScreenSize();
    glEnable(GL_BLEND);
    m_Flats.Begin(glm::ortho(0.0f, screen.x, 0.0f, screen.y));
    for (const auto& [flat, list] : lists)
        Log::Contain(*flat, [&] { m_Flats.Add(*list, Mat4(1), flat->m_Tint); });
    m_Flats.Flush();
}

} // namespace

void DrawToWindow()
{
    Painter& painter = BeginDrawing();
    const Clock::time_point start = Clock::now();
    painter.DrawFrame(kWindow, Application::ScreenSize(), Painting::Spread);
    EndDrawing(start);
}

Bitmap Capture(int scale, Painting painting)
{
    Painter& painter = BeginDrawing();
    const Clock::time_point start = Clock::now();
    painter.m_Capture.Begin(Application::ScreenSize() * scale);
    painter.DrawFrame(painter.m_Capture.Framebuffer(), painter.m_Capture.Size(), painting);
    Bitmap picture = ReadBack(painter.m_Capture, start);
    for (Pixel& pixel : picture.pixels)
        pixel.a = UINT8_MAX;
    return picture;
}

Bitmap Capture(const Camera& camera, Int2 size)
{
    Painter& painter = BeginDrawing();
    const Clock::time_point start = Clock::now();
    Bitmap picture = ReadBack(painter.DrawAside(camera, size), start);
    for (Pixel& pixel : picture.pixels)
        if (pixel.a > 0 && pixel.a < UINT8_MAX)
            pixel = ToPixel(ToColor(pixel).Scaled(1 / ToColor(pixel).a));
    return picture;
}

void Prepare()
{
    if (!HasGlContext())
        return;
    Painter& painter = BeginDrawing();
    const Clock::time_point start = Clock::now();
    painter.Prepare();
    EndDrawing(start);
}

void PrepareAhead(const Material& look, bool isWrittenOut)
{
    if (!HasGlContext())
        return;
    Painter& painter = BeginDrawing();
    const Clock::time_point start = Clock::now();
    painter.PrepareAhead(look, isWrittenOut);
    EndDrawing(start);
}

const Stats& LastStats()
{
    return PerRun<Stats>();
}

int ProgramsLinked()
{
    return HasGlContext() ? gl::Device::Get().m_LinkedInRun : 0;
}

int DrawingStatesUsed()
{
    return HasGlContext() ? gl::Device::Get().m_StatesInRun : 0;
}

} // namespace foil::Renderer
