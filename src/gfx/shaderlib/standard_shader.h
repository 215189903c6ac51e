// The standard and anisotropic-lighting material shaders: the shader object as it is, under the
// names the material-shader templates take as their bases.
#pragma once

#include "gfx/shaderlib/shader.h"

namespace ovra {

class CStandardShader : public CShader {};
class CAnisotropicLightingShader : public CShader {};

}  // namespace ovra
