#pragma once

// For the files of this folder only: nothing outside it sees GL.

#include <GLES3/gl3.h>

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace spud::gl {

/// Owns one GL object.
template <auto generate, auto destroy>
class Name {
public:
    Name() { generate(1, &id); }
    ~Name() { destroy(1, &id); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    operator GLuint() const { return id; }

private:
    GLuint id = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// Each texture has a unit to itself, and each sampler of that name in a shader reads it.
enum class Unit { Items, ShadowMap, Atlas, Portraits, Typeface, Resolved };

class Texture {
public:
    Texture(Unit unit, GLint filter);

    /// Binds it and makes its unit the active one.
    void Bind() const;
    /// Replaces the picture with one of bytes: one channel or four. Without `pixels` it is cleared.
    void Load(glm::ivec2 size, int channels, const void* pixels) const;
    void BuildMipmaps() const;
    GLuint Id() const { return name; }

private:
    Name<glGenTextures, glDeleteTextures> name;
    Unit unit;
};

struct ShaderSource {
    std::string_view vertex;
    std::string_view fragment;
    std::string_view defines;
};

/// Compiled when it is first used, so that a frame waits only for what it shows.
class Program {
public:
    explicit Program(ShaderSource source) : source(source) {}
    ~Program() { glDeleteProgram(id); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Throws with the driver's message when the source is refused.
    void Use();
    GLint Uniform(const char* name) const { return glGetUniformLocation(id, name); }

private:
    void Link();

    ShaderSource source;
    GLuint id = 0;
};

/// A vertex array with its vertices and indices.
struct Geometry {
    struct Attribute {
        GLint size;
        GLenum type;
        bool normalized;
        size_t offset;
    };

    /// The attributes take the locations from 0 on.
    Geometry(GLsizei stride, std::initializer_list<Attribute> attributes);

    /// Leaves the array bound.
    template <class VertexType>
    void Load(const std::vector<VertexType>& vertexData, const std::vector<uint32_t>& indexData,
              GLenum usage) const {
        glBindVertexArray(array);
        Fill(GL_ARRAY_BUFFER, vertices, std::as_bytes(std::span{vertexData}), usage);
        Fill(GL_ELEMENT_ARRAY_BUFFER, indices, std::as_bytes(std::span{indexData}), usage);
    }
    static void Fill(GLenum target, GLuint buffer, std::span<const std::byte> bytes, GLenum usage);

    VertexArray array;
    Buffer vertices;
    Buffer indices;
};

/// Throws unless the bound framebuffer can be drawn into.
void RequireCompleteFramebuffer();

/// Multisampled colour and depth, and the texture on Unit::Resolved that they end up in.
class SmoothTarget {
public:
    explicit SmoothTarget(glm::ivec2 size);

    glm::ivec2 Size() const { return size; }
    /// Binds it, sets the viewport and clears it.
    void Begin() const;
    /// Leaves the texture bound, and also as the framebuffer to read from.
    void Resolve() const;

private:
    glm::ivec2 size;
    Renderbuffer colors;
    Renderbuffer depths;
    Framebuffer sampled;
    Texture texture{Unit::Resolved, GL_NEAREST};
    Framebuffer resolved;
};

enum class Depth { Ignore, Test, TestAndWrite };

/// All blending is of premultiplied colours.
struct DrawState {
    Depth depth = Depth::Ignore;
    bool blends = false;
    bool cullsBackFaces = false;
    /// Pushes the depth away from the eye, or pulls it nearer when negative, by about this many pixels' slope.
    float depthBias = 0;
};

void Apply(const DrawState& state);

}  // namespace spud::gl
