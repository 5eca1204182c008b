#include "engine/render/Renderer.h"

#include "engine/platform/Application.h"
#include "engine/platform/GlContext.h"
#include "engine/render/gl/FlatPainter.h"

#include <glm/gtc/matrix_transform.hpp>

namespace foil::Renderer
{

namespace
{

struct Painters
{
    gl::FlatPainter flat;
    gl::Target capture{gl::Target::Kind::Picture};
};

void DrawScreen()
{
    PerRun<Stats>() = {};
    glClearColor(0.125f, 0.14f, 0.18f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    std::vector<FlatDrawable*> flats = FlatDrawable::Live();
    std::ranges::stable_sort(flats, {}, &FlatDrawable::m_Order);
    const Vec2 size = Application::ScreenSize();
    gl::FlatPainter& painter = PerRun<Painters>().flat;
    painter.Begin(glm::ortho(0.0f, size.x, 0.0f, size.y));
    for (FlatDrawable* flat : flats)
        if (flat->m_Space == FlatDrawable::Space::Screen)
            painter.Add(flat->Paint(), Mat4(1), flat->m_Tint);
    painter.Flush();
}

} // namespace

void DrawToWindow()
{
    EnsureGlContext();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Application::ScreenSize().x, Application::ScreenSize().y);
    DrawScreen();
}

Bitmap Capture(int scale)
{
    EnsureGlContext();
    const Int2 size = Application::ScreenSize() * scale;
    PerRun<Painters>().capture.Begin(size);
    DrawScreen();
    Bitmap picture(size.x, size.y);
    for (int y = 0; y < size.y; ++y)
        glReadPixels(0, y, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, &picture.At(0, size.y - 1 - y));
    return picture;
}

const Stats& LastStats()
{
    return PerRun<Stats>();
}

} // namespace foil::Renderer
