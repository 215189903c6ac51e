// The material shaders with a normal map: the normal-map feature over each material shader, its
// option block placed after the words the material shader owns.
#pragma once

#include "gfx/shaderlib/multi_brdf_env_map_shader.h"
#include "gfx/shaderlib/multi_brdf_shader.h"
#include "gfx/shaderlib/ndf_shader.h"
#include "gfx/shaderlib/normal_map_shader_template.h"
#include "gfx/shaderlib/skin_shader.h"
#include "gfx/shaderlib/static_illumination_shader.h"

namespace ovra {

class CStaticIlluminationNormalMapShader
    : public CNormalMapShaderTemplate<CStaticIlluminationShader, 0> {};
class CNDFNormalMapShader : public CNormalMapShaderTemplate<CNDFShader, 2> {};
class CSkinNormalMapShader : public CNormalMapShaderTemplate<CSkinShader, 3> {};
class CMultiBRDFNormalMapShader : public CNormalMapShaderTemplate<CMultiBRDFShader, 3> {};
class CMultiBRDFNormalMapEnvMapShader
    : public CNormalMapShaderTemplate<CMultiBRDFEnvMapShader, 7> {};

}  // namespace ovra
