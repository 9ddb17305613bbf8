/*
 * Wraps the GL objects that drawing needs: textures, programs, vertex layouts, a multisampled
 * target and the fixed draw state. The calls work through GL's current bindings and mostly leave
 * what they bound in place, so their order matters. A program is linked on its first Use, and a
 * SmoothTarget is drawn into between Begin and Resolve. Shaders or framebuffers that the driver
 * refuses end in an exception.
 */
#include "platform/render/gl/gl_objects.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/render/gl/shaders.h"

namespace spud::gl {
namespace {

// An upper limit: AttachSampled takes fewer where the driver allows fewer.
constexpr GLint kSamples = 4;
/// Smaller levels would let neighbours on a page bleed into each other.
constexpr GLint kLastMipLevel = 2;
/// In the order of Unit.
constexpr const char* kSamplerNames[] = {"uItems",     "uShadowMap", "uAtlas",
                                         "uPortraits", "uTypeface",  "uResolved"};

template <class GetLog>
[[noreturn]] void ThrowLog(GetLog getLog, GLuint object) {
    char log[1024] = "";
    getLog(object, sizeof log, nullptr, log);
    throw std::runtime_error(std::string("The graphics driver refused a shader: ") + log);
}

void AttachShader(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    // Joined into one string because GL is given no length and reads up to the terminating zero.
    // The defines precede the body so that they take effect in it.
    const std::string text = std::string(kShaderPrelude).append(defines).append(body);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) ThrowLog(glGetShaderInfoLog, shader);
    glDeleteShader(shader);  // it lasts as long as the program, but in a browser its name goes at once
}

// Colour and depth both come through here and so ask for the same number of samples, which a
// complete framebuffer requires.
void AttachSampled(GLuint renderbuffer, GLenum attachment, GLenum format, glm::ivec2 size) {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(kSamples, mostSamples), format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

Texture::Texture(Unit unit, GLint filter) : unit(unit) {
    // The parameters below go to whichever texture is bound, so this one must be bound first.
    Bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Bind() const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, name);
}

void Texture::Load(glm::ivec2 size, int channels, const void* pixels) const {
    // Without pixels the texture is filled with zeros, as GL would otherwise leave its contents
    // undefined.
    const std::vector<uint8_t> clear(pixels ? 0 : static_cast<size_t>(size.x) * size.y * channels);
    Bind();
    // GL expects rows padded to 4 bytes by default and would read a row of 5 one-byte pixels as 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, channels == 1 ? GL_R8 : GL_RGBA8, size.x, size.y, 0,
                 channels == 1 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels ? pixels : clear.data());
}

// Call it after Load, since the smaller levels are made from the full picture. It also replaces
// the minifying filter set by the constructor.
void Texture::BuildMipmaps() const {
    Bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLastMipLevel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glGenerateMipmap(GL_TEXTURE_2D);
}

void Program::Use() {
    if (id == 0) Link();
    glUseProgram(id);
}

void Program::Link() {
    id = glCreateProgram();
    AttachShader(id, GL_VERTEX_SHADER, source.defines, source.vertex);
    AttachShader(id, GL_FRAGMENT_SHADER, source.defines, source.fragment);
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) ThrowLog(glGetProgramInfoLog, id);

    // glUniform1i writes to the program in use. The values stay with the program, so setting the
    // samplers once is enough.
    glUseProgram(id);
    GLint unit = 0;
    for (const char* sampler : kSamplerNames) glUniform1i(Uniform(sampler), unit++);
}

// Locations are handed out in list order from 0, so the list must match the shaders' inputs. The
// vertex array remembers the buffer bound here for each attribute.
Geometry::Geometry(GLsizei stride, std::initializer_list<Attribute> attributes) {
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // GL takes an offset into the bound buffer where its signature has a pointer.
        glVertexAttribPointer(
            location++, attribute.size, attribute.type, attribute.normalized, stride,
            reinterpret_cast<const void*>(attribute.offset));  // NOLINT(performance-no-int-to-ptr)
    }
}

// An index buffer is recorded in the vertex array bound at the time, so bind the right one before
// filling it.
void Geometry::Fill(GLenum target, GLuint buffer, std::span<const std::byte> bytes, GLenum usage) {
    glBindBuffer(target, buffer);
    // Fresh storage each time: writing into the old would wait for the calls that still read it.
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

void RequireCompleteFramebuffer() {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;
    throw std::runtime_error("The graphics driver refused a framebuffer");
}

// Multisampled renderbuffers cannot be read as a texture, hence a second framebuffer whose colours
// are a plain texture of the same size.
SmoothTarget::SmoothTarget(glm::ivec2 size) : size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, sampled);
    AttachSampled(colors, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    AttachSampled(depths, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
    RequireCompleteFramebuffer();

    texture.Load(size, 4, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
    RequireCompleteFramebuffer();
}

void SmoothTarget::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, sampled);
    glViewport(0, 0, size.x, size.y);
    // Clearing obeys the depth mask, and an earlier Apply may have switched it off.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SmoothTarget::Resolve() const {
    // Only the draw side is rebound, so `sampled` must still be bound for reading, as Begin left
    // it.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Spares a phone writing the samples out to memory.
    const GLenum spent[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, 2, spent);
    // The resolved framebuffer stays bound, so the caller must bind another before drawing with
    // this texture.
    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    texture.Bind();
}

// Sets every state it covers on each call, so nothing carries over from the previous draw.
void Apply(const DrawState& state) {
    Switch(GL_DEPTH_TEST, state.depth != Depth::Ignore);
    // At equal depth the face drawn later wins.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(state.depth == Depth::TestAndWrite);
    Switch(GL_BLEND, state.blends);
    // Expects premultiplied colours: white at half alpha is 0.5 in all four channels, giving 0.5
    // over black and 1 over white.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_CULL_FACE, state.cullsBackFaces);
    glFrontFace(GL_CW);  // space is left-handed
    Switch(GL_POLYGON_OFFSET_FILL, state.depthBias != 0);
    // The first value grows with the face's slope and the second is constant, so a bias of 2
    // passes 2 and 8.
    glPolygonOffset(state.depthBias, state.depthBias * 4);
}

}  // namespace spud::gl
