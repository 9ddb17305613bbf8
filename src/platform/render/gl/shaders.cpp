/*
 * Holds the GLSL text of the renderer's programs and pairs it into vertex and fragment sources.
 * The shadow, solid and blended programs share one mesh vertex shader, and defines select what
 * each needs of the mesh code. Sky and copy share a triangle that covers the viewport, while the
 * overlay has a pair of its own. The stages rely on the prelude for the version, the precision,
 * the Scene block and SkyColor. Colours leave the shaders premultiplied by alpha, as the blending
 * expects.
 */
#include "platform/render/gl/shaders.h"

namespace spud::gl {
namespace {

// Texels 0 to 2 are the rows of the item's transform, hence the vector on the left of the product.
// A tint of 0 keeps the vertex colour, 1 multiplies it by field 3 and 2 by field 4. The finish
// holds gloss, the share of unlit colour, the picture's source and a factor for the normal, of
// which only the sign survives the normalizing. The uv field is a rectangle: 0.5 between 0.25 and
// 0.75 lands on 0.5. The floor of 1e-30 avoids dividing by zero when the normal vanishes. The
// shadow lookup is lifted by 0.4 texels facing the sun and 2.3 edge-on.
constexpr std::string_view kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aTint;
layout(location = 5) in float aItem;  // per vertex when merged; constant, the first item, when instanced

uniform highp sampler2D uItems;  // ItemData: 8 texels each, 128 to a row

#ifndef SHADOW
out vec4 vColor;
out vec3 vNormal;
out vec3 vFromEye;
out vec4 vSun;  // in the shadow map; w is the depth in front of the eye
out vec3 vFinish;
out vec2 vUv;
#endif

void main() {
    int item = int(aItem) + gl_InstanceID;
    ivec2 at = ivec2((item & 127) * 8, item >> 7);
    #define FIELD(index) texelFetch(uItems, at + ivec2(index, 0), 0)
    mat3x4 rows = mat3x4(FIELD(0), FIELD(1), FIELD(2));
    vec3 world = vec4(aPosition, 1.0) * rows;
#ifdef SHADOW
    gl_Position = worldToSun * vec4(world, 1.0);
#else
    gl_Position = worldToClip * vec4(world, 1.0);
    vec4 color = FIELD(3);
    vec4 finish = FIELD(5);
    vec4 uv = FIELD(6);
    vec3 tint = aTint < 0.5 ? vec3(1.0) : aTint < 1.5 ? color.rgb : FIELD(4).rgb;
    vColor = aColor * vec4(tint, color.a);
    vFinish = finish.xyz;
    vUv = mix(uv.xy, uv.zw, aUv);
    vFromEye = world - eye.xyz;

    // The cofactors keep normals square to the surface under any scale, even a flat one.
    vec3 x = rows[0].xyz, y = rows[1].xyz, z = rows[2].xyz;
    vec3 normal = aNormal * mat3(cross(y, z), cross(z, x), cross(x, y)) * finish.w;
    vNormal = normal * inversesqrt(max(dot(normal, normal), 1e-30));

    // Looking the shadow up a little off the surface, more so at a slant, keeps it from shading itself.
    float slant = length(cross(vNormal, toSun.xyz));
    vec3 lifted = world + vNormal * eye.w * (0.4 + 1.9 * slant);
    vSun = vec4((worldToSun * vec4(lifted, 1.0)).xyz * 0.5 + 0.5, dot(vFromEye, ahead.xyz));
#endif
}
)";

// Shadows fade over the last fifth of their distance, so at 50 they weaken from about 40 on, and
// over the outer 0.025 of the map, so neither limit shows as a line. The tap weights add up to 3
// along each axis, whence the division by 9: a part of 0.25 gives 1.75 and 1.25. Light is reckoned
// on squared colours, and the square root in main turns them back after Compress, which leaves
// peaks up to 0.9 alone. Fog comes last and mixes towards SkyColor for the same ray, so far things
// melt into the sky drawn behind them.
constexpr std::string_view kMeshFragment = R"(
in vec4 vColor;
in vec3 vNormal;
in vec3 vFromEye;
in vec4 vSun;
in vec3 vFinish;
in vec2 vUv;
out vec4 result;

uniform highp sampler2DShadow uShadowMap;
uniform sampler2D uAtlas;
uniform sampler2D uPortraits;

// 1 in the sun, 0 in shadow.
float Sunshine() {
    vec2 fromMiddle = abs(vSun.xy - 0.5);
    float strength = clamp((ahead.w - vSun.w) / (0.2 * ahead.w + 0.001), 0.0, 1.0) *
                     clamp((0.5 - max(fromMiddle.x, fromMiddle.y)) * 40.0, 0.0, 1.0);
    if (strength <= 0.0) return 1.0;

    // Four filtered taps, placed between texels so that they add up to a box three texels wide.
    float pixels = float(textureSize(uShadowMap, 0).x);
    vec2 at = vSun.xy * pixels - 0.5;
    vec2 part = fract(at);
    vec2 base = at - part + 0.5;
    vec2 lowWeight = 2.0 - part, highWeight = 1.0 + part;
    vec2 low = (base - 1.0 + 1.0 / lowWeight) / pixels;
    vec2 high = (base + 1.0 + part / highWeight) / pixels;
    #define TAP(u, v) textureLod(uShadowMap, vec3(u, v, vSun.z), 0.0)
    float lit = lowWeight.y * (lowWeight.x * TAP(low.x, low.y) + highWeight.x * TAP(high.x, low.y)) +
                highWeight.y * (lowWeight.x * TAP(low.x, high.y) + highWeight.x * TAP(high.x, high.y));
    return mix(1.0, lit / 9.0, strength);
}

// What a mirror would show: bright ground, a thin dark band that gives metal its contrast, a bright horizon, sky.
// The ground varies from side to side, because upright faces show nothing else to a camera that looks down.
vec3 Surroundings(vec3 ray) {
    float streak = 0.5 + 0.5 * sin(ray.x * 4.0 + 2.4);
    vec3 ground = mix(vec3(0.52, 0.5, 0.58), vec3(1.1, 1.05, 1.0), streak);
    ground = mix(ground, vec3(0.26, 0.23, 0.36), smoothstep(-0.4, -0.05, ray.y));
    vec3 sky = mix(vec3(1.5, 1.45, 1.35), 0.55 + 0.45 * skylight.rgb, smoothstep(0.15, 0.8, ray.y));
    return mix(ground, sky, smoothstep(-0.04, 0.14, ray.y));
}

// Colours are near enough linear when squared.
vec3 Shade(vec3 albedo, vec3 normal, vec3 toEye, float gloss) {
    float facing = dot(normal, toSun.xyz);
    float sunshine = Sunshine() * smoothstep(-0.05, 0.3, facing);

    // Shade is lit by the sky from above and the ground from below. It leans to violet and is richer in the
    // surface's own hue, because plain darkening turns warm colours to mud.
    vec3 above = 0.46 * skylight.rgb + 0.15 * sunlight.rgb + vec3(0.04, 0.0, 0.2);
    vec3 below = vec3(0.44, 0.33, 0.5) * sunlight.rgb + 0.04 * skylight.rgb;
    vec3 shade = mix(below, above, normal.y * 0.5 + 0.5) * (1.0 + 0.16 * facing);
    vec3 hue = albedo / max(max(albedo.r, albedo.g), max(albedo.b, 0.001));
    shade *= mix(vec3(1.0), hue, 0.3) * (1.15 - 0.15 * min(min(hue.r, hue.g), hue.b));

    // Wrapped, and scaled so that level ground in the sun shows its colour as it was picked.
    float wrapped = (facing + 0.2) / (max(toSun.y, 0.5) + 0.2);
    vec3 sunlit = 0.72 * sunlight.rgb + 0.5 * skylight.rgb;
    sunlit *= mix(vec3(1.12, 1.0, 0.78), vec3(1.0), min(wrapped, 1.0));
    vec3 color = albedo * mix(shade, sunlit, sunshine * clamp(wrapped, 0.0, 1.1));

    float metal = smoothstep(0.55, 0.9, gloss);
    vec3 mirrored = Surroundings(reflect(-toEye, normal));
    mirrored *= mix(hue, vec3(1.0), min(mirrored.g * 0.6 + 0.35, 1.0));  // gold darkens to orange, not olive
    color = mix(color, albedo * mirrored * (0.7 + 0.3 * sunshine), metal * 0.75);

    // Level ground takes no rim, or it would turn pale with distance.
    float edge = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
    float rim = edge * edge * edge * (1.0 - smoothstep(0.75, 1.0, normal.y)) * (0.65 + 0.35 * normal.y);
    color += rim * (0.4 + 0.35 * gloss) * mix(albedo, skylight.rgb, 0.22);

    float spot = pow(max(dot(normal, normalize(toEye + toSun.xyz)), 0.0), 12.0 + 110.0 * gloss * gloss);
    return color + spot * sunshine * gloss * (0.25 + 1.1 * gloss) * sunlight.rgb * mix(vec3(1.0), hue, 0.3 + 0.2 * metal);
}

// Rolls off what is brighter than white, keeping its hue at first, so that pale things keep their form.
vec3 Compress(vec3 color) {
    float peak = max(max(color.r, color.g), max(color.b, 0.001));
    float over = max(peak - 0.9, 0.0);
    float kept = min(peak, 0.9) + 0.1 * (1.0 - exp(-over / 0.1));
    return mix(color * (kept / peak), vec3(1.0), 0.7 * smoothstep(1.1, 2.4, peak));
}

void main() {
    // Multisampling reads a little outside thin triangles, where values overshoot.
    vec4 surface = clamp(vColor, 0.0, 1.0);
#ifdef BLENDED
    vec2 across = dFdx(vUv) * 0.7, up = dFdy(vUv) * 0.7;
    vec4 picture = vec4(1.0);
    if (vFinish.z > 1.5) picture = textureGrad(uPortraits, vUv, across, up);
    else if (vFinish.z > 0.5) picture = textureGrad(uAtlas, vUv, across, up);
    if (picture.a < 0.02) discard;
    surface *= vec4(picture.rgb / picture.a, picture.a);
#else
    surface.a = 1.0;
#endif
    float range = length(vFromEye);
    vec3 lit = Shade(surface.rgb * surface.rgb, normalize(vNormal), -vFromEye / range, vFinish.x);
    vec3 color = mix(sqrt(Compress(max(lit, 0.0))), surface.rgb, vFinish.y);
    color = mix(color, SkyColor(vFromEye.y / range), smoothstep(skyTop.w, skyHorizon.w, range));
    result = vec4(color, 1.0) * surface.a;
}
)";

// The depth is written without any output from here, but OpenGL ES links no program that lacks a
// fragment shader.
constexpr std::string_view kDepthOnlyFragment = "void main() {}\n";

/// One triangle that covers the viewport, as far away as can be.
constexpr std::string_view kCoverVertex = R"(
out vec2 vClip;

void main() {
    vClip = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(vClip, 0.999999, 1.0);
}
)";

// The ray is normalized for each pixel, since its length changes across the triangle and SkyColor
// expects the height of a unit ray.
constexpr std::string_view kSkyFragment = R"(
in vec2 vClip;
out vec4 result;

void main() { result = vec4(SkyColor(normalize(mat3(clipToRay) * vec3(vClip, 1.0)).y), 1.0); }
)";

// Maps clip coordinates from -1 to 1 onto texture coordinates from 0 to 1. The target has the
// viewport's size, so each pixel reads the middle of its own texel.
constexpr std::string_view kCopyFragment = R"(
in vec2 vClip;
out vec4 result;
uniform sampler2D uResolved;

void main() { result = vec4(texture(uResolved, vClip * 0.5 + 0.5).rgb, 1.0); }
)";

// Premultiplies both colours before they are interpolated: white at half alpha becomes 0.5 in all
// four channels. The style arrives as raw bytes, so width and greyness are divided by 255, while
// the source stays a whole number.
constexpr std::string_view kOverlayVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutline;
layout(location = 4) in vec3 aStyle;  // outline width, OverlaySource, greyness

uniform mat4 uToClip;

out vec2 vUv;
out vec4 vColor;
out vec4 vOutline;
out vec3 vStyle;

void main() {
    gl_Position = uToClip * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = vec4(aColor.rgb, 1.0) * aColor.a;
    vOutline = vec4(aOutline.rgb, 1.0) * aOutline.a;
    vStyle = aStyle / vec3(255.0, 1.0, 255.0);
}
)";

// Sources 1, 2 and 3 are the atlas, the portraits and a glyph, and 0 is plain colour; the
// thresholds lie halfway between, out of reach of interpolation error. A glyph's edge is where its
// field is 0.5, softened over one pixel: at 0.1 per pixel, 0.45 is empty and 0.55 full. An outline
// width of 0.4 moves the outer edge down to 0.3. The floor under fieldPerPixel prevents a division
// by zero where the field is flat.
constexpr std::string_view kOverlayFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vOutline;
in vec3 vStyle;
out vec4 result;

uniform sampler2D uAtlas;
uniform sampler2D uPortraits;
uniform sampler2D uTypeface;

vec4 Glyph(float field, float fieldPerPixel) {
    float fill = clamp((field - 0.5) / fieldPerPixel + 0.5, 0.0, 1.0);
    // The field ends at 0, and an outline that reached it would fill the glyph's whole quad.
    float outer = max(0.5 - 0.5 * vStyle.x, 0.5 * fieldPerPixel + 0.01);
    float outlined = vStyle.x > 0.0 ? clamp((field - outer) / fieldPerPixel + 0.5, 0.0, 1.0) : 0.0;
    return mix(vOutline * outlined, vColor, fill);
}

void main() {
    // Derivatives are only sound outside branches. The factor picks a slightly sharper mipmap.
    vec2 across = dFdx(vUv) * 0.7, up = dFdy(vUv) * 0.7;
    float field = textureLod(uTypeface, vUv, 0.0).r;
    float fieldPerPixel = max(length(vec2(dFdx(field), dFdy(field))), 0.001);

    result = vColor;
    if (vStyle.y > 2.5) result = Glyph(field, fieldPerPixel);
    else if (vStyle.y > 1.5) result *= textureGrad(uPortraits, vUv, across, up);
    else if (vStyle.y > 0.5) result *= textureGrad(uAtlas, vUv, across, up);
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.3, 0.59, 0.11))), vStyle.z);
}
)";

}  // namespace

// Has to stand first in a shader, because GLSL accepts nothing but comments and blanks before
// #version. The block must list its members in the order and types of SceneUniforms, whose bytes
// are uploaded as they are; with only vec4 and mat4 in it, std140 adds no padding. In w, eye holds
// the shadow texel size, ahead the shadow distance, and skyTop and skyHorizon the start and end of
// the fog.
const std::string_view kShaderPrelude = R"(#version 300 es
precision highp float;
precision highp int;

layout(std140) uniform Scene {
    mat4 worldToClip;
    mat4 worldToSun;
    vec4 eye;
    vec4 ahead;
    vec4 toSun;
    vec4 sunlight;
    vec4 skylight;
    vec4 skyTop;
    vec4 skyHorizon;
    mat4 clipToRay;
};

// By the y of a unit ray. The blue comes early, since a camera that looks down sees little above the horizon.
vec3 SkyColor(float height) {
    float low = 1.0 - clamp(height * 3.5, 0.0, 1.0);
    return mix(skyTop.rgb, skyHorizon.rgb, low * low);
}
)";

// SHADOW removes the vertex outputs, which the empty fragment shader would not read, and projects
// by the sun's matrix.
const ShaderSource kShadowShader{kMeshVertex, kDepthOnlyFragment, "#define SHADOW\n"};
// Without BLENDED no picture is sampled and alpha is forced to 1, so a solid surface ignores its
// item's alpha.
const ShaderSource kSolidShader{kMeshVertex, kMeshFragment};
// BLENDED divides the picture by its alpha, as lighting needs the plain colour, and multiplies
// again at the end. Discarding below 0.02 avoids dividing by zero and keeps empty parts of a
// picture from writing depth.
const ShaderSource kBlendedShader{kMeshVertex, kMeshFragment, "#define BLENDED\n"};
const ShaderSource kSkyShader{kCoverVertex, kSkyFragment};
const ShaderSource kCopyShader{kCoverVertex, kCopyFragment};
const ShaderSource kOverlayShader{kOverlayVertex, kOverlayFragment};

}  // namespace spud::gl
