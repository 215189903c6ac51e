// The packer's manifest: which shaders a container set holds, each with its stage, GLSL ES body
// file, host shader id and the uniform, sampler and attribute tables the body is written against.
//
// One statement a line; '#' starts a comment. A shader line opens a shader; the lines after it
// describe that shader:
//   shader <name> <vertex|pixel> <body file, relative to the manifest> <host id>
//   uniform <name> <first register> <array count> <registers per element: 1 (vec4) or 4 (mat4)>
//   sampler <name> <texture unit 0-15> [2d|cube]
//   attribute <name> <location 0-15> <components 1-4>     (vertex shaders only)
// Names are GLSL identifiers; a uniform may end in "[0]" (an array by its first element), which
// the body leaves off.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shader_packer/gfx2_writer.h"

namespace shader_packer {

enum class EShaderStage : uint32_t { Vertex, Pixel };

struct SManifestSampler {
    std::string name;
    uint32_t uiUnit;
    bool bCube;
};

struct SManifestShader {
    std::string name;
    EShaderStage eStage;
    std::string bodyFile;
    uint32_t uiHostId;
    std::vector<SUniform> uniforms;
    std::vector<SManifestSampler> samplers;
    std::vector<SAttribute> attributes;
};

// Parses a manifest: every shader with its checked tables (ranges of registers, units, locations
// and components; no name, unit or location twice; unique shader names). False, with
// "line <n>: <reason>" in *error, for anything else.
bool bParseManifest(const std::string& text, std::vector<SManifestShader>* out, std::string* error);

// The GLSL name of a table name: a trailing "[0]" left off.
std::string GlslName(const std::string& tableName);

}  // namespace shader_packer
