#pragma once

#include "platform/render/gl/gl_objects.h"

namespace spud::gl {

/// What every shader knows of the view and the light: the block `Scene` of the prelude.
struct SceneUniforms {
    Mat4 worldToClip;
    Mat4 worldToSun;
    Vec4 eye;    ///< w: the size of a shadow texel in metres
    Vec4 ahead;  ///< w: the shadow distance, 0 for no shadows
    Vec4 toSun;
    Vec4 sunlight;    ///< linear
    Vec4 skylight;    ///< linear
    Vec4 skyTop;      ///< w: where the fog starts
    Vec4 skyHorizon;  ///< w: where it ends
    Mat4 clipToRay;   ///< from (x, y, 1, 0) to the way that pixel looks
};

/// Put before every shader.
extern const std::string_view kShaderPrelude;

extern const ShaderSource kShadowShader;
extern const ShaderSource kSolidShader;
extern const ShaderSource kBlendedShader;
extern const ShaderSource kSkyShader;
extern const ShaderSource kCopyShader;
extern const ShaderSource kOverlayShader;

}  // namespace spud::gl
