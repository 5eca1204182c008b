/*
 * Owns the graphics card's objects, counts the bytes they take, and compiles shaders when they are
 * first used. A Target makes its storage in Begin when its size changes, and reports the bytes
 * through HeldBytes, whose changes go into totals for the run that RendererMemoryUse reads. Device
 * keeps one linked program for each pair of shader and variant; the passes call Use before they
 * draw and CountDraw after. Most functions act on whatever is bound in the current context, so the
 * order of binding matters throughout.
 */
#include "engine/render/gl/Gl.h"

#include "engine/core/PerRun.h"
#include "engine/render/MemoryUse.h"

#include <fmt/format.h>

#include <array>
#include <atomic>

namespace foil::gl
{

namespace
{

constexpr int kSamples = 4;
// Bytes a pixel of each format the targets use.
constexpr int kColourBytes = 4;
// These follow the formats chosen in Target::Allocate: 16 bits of depth here, 24 of depth and 8 of
// stencil below.
constexpr int kDepthBytes = 2;
constexpr int kDepthStencilBytes = 4;

// The run's totals of what the renderer holds, by kind. Owners on worker threads (pictures made there) count too.
struct HeldTotals
{
    // One total for each value of Held, found by its number, so a new kind needs a larger array.
    std::array<std::atomic<std::int64_t>, 4> bytes{};
};

std::atomic<std::int64_t>& TotalOf(Held kind)
{
    return PerRun<HeldTotals>().bytes.at(static_cast<size_t>(kind));
}

// A target's bytes a pixel, all its attachments together.
int BytesPerPixel(Target::Kind kind)
{
    switch (kind)
    {
    case Target::Kind::Picture:
        return kColourBytes;
    case Target::Kind::Depth:
        return kDepthBytes;
    case Target::Kind::Scene:
        return kColourBytes + kDepthStencilBytes;
    case Target::Kind::Multisampled:
        // Each sample has its own colour and depth: 4 * (4 + 4) = 32 bytes a pixel.
        return kSamples * (kColourBytes + kDepthStencilBytes);
    }
    return 0;
}
constexpr std::pair<const char*, Unit> kSamplers[] = {
    {"uTexture", kTextureUnit}, {"uSecond", kSecondUnit}, {"uShadow", kShadowUnit}, {"uLamps", kLampUnit}};

constexpr const char* kPreamble = R"(
precision highp float;
precision highp sampler2DShadow;
#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
out vec4 oColor;
#endif
uniform sampler2D uTexture, uSecond, uLamps;
uniform sampler2DShadow uShadow;
uniform vec4 uParameters[5];

// Mirrors ViewUniforms. Amounts of light are linear; colours that are shown as they are, are not.
layout(std140) uniform View
{
    mat4 uViewProjection;
    mat4 uToShadow;
    vec4 uEye;          // w: the floor's height
    vec4 uToSun;        // w: the shadow's strength
    vec4 uSunLight;     // w: how far a surface is lifted out of its own shadow
    vec4 uToFill;
    vec4 uFillLight;
    vec4 uSkyLight;     // w: the height at which lamp light ends
    vec4 uGroundLight;
    vec4 uToLampMap;    // scale and offset
    vec4 uHaze;         // w: one over the square of its distance
};

vec2 FullScreenCorner(int index)
{
    return vec2(index == 1 ? 3.0 : -1.0, index == 2 ? 3.0 : -1.0);
}
)";

void AttachStage(GLuint program, GLenum stage, const std::string& body)
{
    // The version has to be the very first line, and the stage's define has to precede the
    // preamble, which tests it.
    const std::string text = fmt::format("#version 300 es\n#define {}\n{}{}",
                                         stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", kPreamble, body);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    char report[1024] = {};
    glGetShaderInfoLog(shader, sizeof report, nullptr, report);
    glAttachShader(program, shader);
    // An attached shader is merely marked here and goes with its program. Doing so before the
    // check spares the failing path a cleanup of its own.
    glDeleteShader(shader);
    if (!isCompiled)
        throw std::runtime_error(fmt::format("a shader does not compile: {}", report));
}

// Attaches to the framebuffer bound at the time. Zero samples give ordinary storage. The caller
// must keep the returned Name, or the buffer is freed.
Name AttachSamples(Int2 size, int samples, GLenum format, GLenum attachment)
{
    Name buffer(glGenRenderbuffers, glDeleteRenderbuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

} // namespace

HeldBytes& HeldBytes::operator=(HeldBytes&& other) noexcept
{
    if (this == &other)
        return *this;
    // Gives back the old bytes while m_Kind still names the total they were counted in. The
    // other's bytes then change hands without touching any total.
    Set(0);
    m_Kind = other.m_Kind;
    m_Bytes = std::exchange(other.m_Bytes, 0);
    return *this;
}

void HeldBytes::Set(std::int64_t bytes)
{
    if (bytes == m_Bytes)
        return;
    // Adds just the difference, in one atomic step: going from 100 to 160 adds 60.
    TotalOf(m_Kind) += bytes - std::exchange(m_Bytes, bytes);
}

std::int64_t HeldBytes::Total(Held kind)
{
    return TotalOf(kind).load();
}

// A 4x2 picture has levels of 4x2, 2x1 and 1x1, 11 pixels in all, so 44 bytes at 4 bytes a pixel.
// The shorter side stays at 1 while the longer one still halves.
std::int64_t BytesWithMips(Int2 size, int bytesPerPixel)
{
    std::int64_t bytes = 0;
    for (Int2 level = size;; level = glm::max(level / 2, Int2(1)))
    {
        bytes += static_cast<std::int64_t>(level.x) * level.y * bytesPerPixel;
        if (level == Int2(1))
            return bytes;
    }
}

Name& Name::operator=(Name&& other) noexcept
{
    // What this owned passes to the other, whose destructor frees it. When a temporary is
    // assigned, that is at the end of the statement.
    std::swap(m_Name, other.m_Name);
    std::swap(m_Free, other.m_Free);
    return *this;
}

Name::~Name()
{
    if (m_Name != 0)
        m_Free(1, &m_Name);
}

void Attribute(int location, int count, GLenum type, size_t stride, size_t offset, bool isPerInstance)
{
    glEnableVertexAttribArray(location);
    // Reads from the buffer bound to GL_ARRAY_BUFFER at this call. Types other than float are
    // normalised, so a byte of 255 arrives as 1.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, isPerInstance);
}

void Switch(GLenum capability, bool isOn)
{
    if (isOn)
        glEnable(capability);
    else
        glDisable(capability);
}

bool IsSoftwareRasteriser()
{
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

// The default filter reads mips, and a texture given a single level by glTexImage2D would count as
// incomplete without this.
void ClampWithoutMips()
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Target::Begin(Int2 size)
{
    if (std::exchange(m_Size, size) != size)
        Allocate();
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void Target::BindTexture(int unit) const
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_Texture);
}

void Target::Allocate()
{
    // Storage from glTexStorage2D cannot change size, so a new size takes new objects; assigning
    // them frees the old ones.
    m_Framebuffer = Name(glGenFramebuffers, glDeleteFramebuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    switch (m_Kind)
    {
    case Kind::Picture:
        AttachTexture(GL_RGBA8, GL_COLOR_ATTACHMENT0);
        break;
    case Kind::Depth:
        AttachTexture(GL_DEPTH_COMPONENT16, GL_DEPTH_ATTACHMENT);
        // Lets a sampler2DShadow compare depths. It acts on the texture that AttachTexture has
        // left bound.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        break;
    case Kind::Scene:
        AttachTexture(GL_RGBA8, GL_COLOR_ATTACHMENT0);
        m_Depth = AttachSamples(m_Size, 0, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
        break;
    case Kind::Multisampled:
        m_Color = AttachSamples(m_Size, kSamples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        m_Depth = AttachSamples(m_Size, kSamples, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
        break;
    }
    m_Held.Set(static_cast<std::int64_t>(m_Size.x) * m_Size.y * BytesPerPixel(m_Kind));
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE)
        return;
    m_Held.Set(0);
    // Forgetting the size makes the next Begin try again instead of drawing into an incomplete
    // framebuffer.
    const Int2 size = std::exchange(m_Size, Int2(0));
    throw std::runtime_error(fmt::format("cannot draw a picture of {}x{}", size.x, size.y));
}

void Target::AttachTexture(GLenum format, GLenum attachment)
{
    m_Texture = Name(glGenTextures, glDeleteTextures);
    BindTexture(kTextureUnit);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, m_Size.x, m_Size.y);
    ClampWithoutMips();
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, m_Texture, 0);
}

Device& Device::Get()
{
    return PerRun<Device>();
}

Device::~Device()
{
    // A program in use would outlive its deletion until another replaced it.
    glUseProgram(0);
    for (const auto& [key, program] : m_Programs)
        glDeleteProgram(program.name);
}

void Device::Use(const Shader& shader, unsigned variant, std::initializer_list<Vec4> parameters)
{
    // A pair not seen before gets an entry with name 0, which leads to linking it now. If Link
    // throws, the name stays 0 and the next use tries again.
    Program& program = m_Programs[{&shader, variant}];
    if (program.name == 0)
    {
        program = Link(shader, variant);
        ++m_Stats.programsLinked;
        ++m_LinkedInRun;
    }
    glUseProgram(program.name);
    if (parameters.size() > 0)
        glUniform4fv(program.parameters, Count(parameters), &parameters.begin()->x);
}

void Device::DrawFullScreen()
{
    glBindVertexArray(m_NoAttributes);
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    CountDraw(1);
}

void Device::CountDraw(int triangles)
{
    ++m_Stats.drawCalls;
    m_Stats.triangles += triangles;
}

void Device::CountState(size_t state)
{
    if (m_States.insert(state).second)
        ++m_StatesInRun;
}

Device::Program Device::Link(const Shader& shader, unsigned variant)
{
    std::string body;
    // Variant 2 of the options TEXTURED and MASKED defines MASKED alone; variant 3 defines both.
    for (size_t bit = 0; bit < shader.options.size(); ++bit)
        if (variant >> bit & 1)
            body += fmt::format("#define {}\n", shader.options[bit]);
    body += shader.source;

    const GLuint program = glCreateProgram();
    AttachStage(program, GL_VERTEX_SHADER, body);
    AttachStage(program, GL_FRAGMENT_SHADER, body);
    glLinkProgram(program);
    GLint isLinked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked)
        throw std::runtime_error("a shader does not link");

    // glUniform1i sets the program in use. A sampler the shader does not read has location -1,
    // which GL ignores.
    glUseProgram(program);
    for (const auto& [name, unit] : kSamplers)
        glUniform1i(glGetUniformLocation(program, name), unit);
    return {program, glGetUniformLocation(program, "uParameters")};
}

} // namespace foil::gl

namespace foil
{

// The totals are read one after another, so they need not belong to the same instant while worker
// threads change them.
MemoryUse RendererMemoryUse()
{
    using gl::Held;
    using gl::HeldBytes;
    return {.picturesOnCard = HeldBytes::Total(Held::PicturesOnCard),
            .targetsOnCard = HeldBytes::Total(Held::TargetsOnCard),
            .meshesOnCard = HeldBytes::Total(Held::MeshesOnCard),
            .picturesInMemory = HeldBytes::Total(Held::PicturesInMemory)};
}

} // namespace foil
