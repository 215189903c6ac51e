// Packing one shader of a manifest: the host source the gl backend compiles (a prelude that names
// the body's uniforms, samplers and attributes, then the body) and the shader record of the
// compiled-shader file.
//
// The body is GLSL ES 3.20 without a version line. The prelude gives it:
// - each uniform as a name over the stage's register file (uniform vec4 gx2_VS[256] or gx2_PS[256],
//   four floats a register): a 1-register uniform is a vec4, a 4-register one a mat4 whose columns
//   are its registers (so `m * v` is the row vector v times the matrix whose rows are the
//   registers); an array takes the element index as an argument, `name(i)`;
// - each sampler as a name for the sampler of its texture unit (gx2_Tex<unit>);
// - each attribute as an input at its location, a float or vec2-vec4 by its components.
// Vertex bodies write gl_Position as the GPU takes it, pixel bodies gx2_Color0. What the pipeline
// does around the shaders the gl backend adds to every host source (GX2VertexShader in
// gx2_records.h): the version line, the vertex stage's y flip (memory rows run top down), depth
// mapped through the viewport's range and point size, and the alpha test after the pixel stage.
#pragma once
#include <string>

#include "shader_packer/gfx2_writer.h"
#include "shader_packer/shader_manifest.h"

namespace shader_packer {

// The host source of a shader with the given body.
std::string HostSource(const SManifestShader& shader, const std::string& body);

// The shader record: host id, register count (the end of its last uniform), the host source, the
// tables, and a program of eight bytes standing in for the console's compiled form (the host id and
// a hash of the host source).
SShader PackShader(const SManifestShader& shader, const std::string& body);

// A compiled-shader file holding the one shader.
SFile PackFile(const SManifestShader& shader, const std::string& body);

}  // namespace shader_packer
