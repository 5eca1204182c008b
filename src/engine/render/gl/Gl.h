#pragma once

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/HeldBytes.h"

#include <GLES3/gl3.h>

#include <initializer_list>
#include <map>
#include <span>
#include <unordered_set>
#include <utility>

// Thin owners of the graphics card's objects. Private to the renderer.
namespace foil::gl
{

// The texture units that the shaders' samplers of the same names read.
enum Unit
{
    kTextureUnit,
    kSecondUnit,
    kShadowUnit,
    kLampUnit,
};

class Name
{
public:
    using Make = void (*)(GLsizei, GLuint*);
    using Free = void (*)(GLsizei, const GLuint*);

    Name() = default;
    Name(Make make, Free free) : m_Free(free) { make(1, &m_Name); }
    Name(Name&& other) noexcept { *this = std::move(other); }
    Name& operator=(Name&& other) noexcept;
    ~Name();

    operator GLuint() const { return m_Name; }

private:
    GLuint m_Name = 0;
    Free m_Free = nullptr;
};

class Buffer
{
public:
    // Replaces the contents, and leaves the buffer bound.
    template <class T>
    void Fill(GLenum target, const std::vector<T>& items, GLenum usage = GL_STREAM_DRAW)
    {
        const auto bytes = static_cast<GLsizeiptr>(items.size() * sizeof(T));
        glBindBuffer(target, m_Name);
        glBufferData(target, bytes, items.data(), usage);
        m_Held.Set(bytes);
    }
    void Bind(GLenum target) const { glBindBuffer(target, m_Name); }
    GLuint GetName() const { return m_Name; }

private:
    Name m_Name{glGenBuffers, glDeleteBuffers};
    HeldBytes m_Held{Held::MeshesOnCard};
};

// Describes an attribute in the bound buffer. Bytes are read as 0..1.
void Attribute(int location, int count, GLenum type, size_t stride, size_t offset, bool isPerInstance = false);

// Something to draw into.
class Target
{
public:
    enum class Kind
    {
        Picture,      // colours that can be sampled
        Depth,        // depths that can be compared against
        Scene,        // a Picture with depth and stencil
        Multisampled, // colour, depth and stencil, to be copied into a Picture
    };

    explicit Target(Kind kind) : m_Kind(kind) {}

    // Makes it the one drawn into, at this size. A change of size loses the contents.
    void Begin(Int2 size);
    void BindTexture(int unit) const;
    GLuint Framebuffer() const { return m_Framebuffer; }
    Int2 Size() const { return m_Size; }

private:
    void Allocate();
    void AttachTexture(GLenum format, GLenum attachment);

    Kind m_Kind;
    Int2 m_Size{0};
    Name m_Framebuffer;
    Name m_Texture;
    Name m_Color;
    Name m_Depth;
    HeldBytes m_Held{Held::TargetsOnCard};
};

// Both stages in one text, which tells them apart by VERTEX and FRAGMENT. Bit n of a variant defines options[n].
struct Shader
{
    const char* source;
    std::span<const char* const> options = {};
};

// What all passes share: the compiled shaders and the count of what was drawn.
class Device
{
public:
    static Device& Get();
    Device() = default;
    Device(const Device&) = delete;
    ~Device();

    // `parameters` fill the shader's array uParameters.
    void Use(const Shader& shader, unsigned variant, std::initializer_list<Vec4> parameters);
    // One triangle that covers the target, for a shader without attributes.
    void DrawFullScreen();
    void CountDraw(int triangles);
    // Besides the program, the driver compiles code for each drawing state it first draws in (how each picture is
    // sampled, which faces are culled): counts each state not drawn in before.
    void CountState(size_t state);

    Renderer::Stats m_Stats;
    int m_LinkedInRun = 0;
    int m_StatesInRun = 0;

private:
    std::unordered_set<size_t> m_States; // drawn in so far
    struct Program
    {
        GLuint name = 0;
        GLint parameters = -1;
    };

    static Program Link(const Shader& shader, unsigned variant);

    std::map<std::pair<const Shader*, unsigned>, Program> m_Programs;
    Name m_NoAttributes{glGenVertexArrays, glDeleteVertexArrays};
};

bool IsSoftwareRasteriser();
void Switch(GLenum capability, bool isOn);
// Sets how the bound texture is sampled.
void ClampWithoutMips();

inline Vec4 ToVec4(Color color)
{
    return {color.r, color.g, color.b, color.a};
}

} // namespace foil::gl
