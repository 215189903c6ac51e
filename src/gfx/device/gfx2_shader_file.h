// Compiled-shader files ("Gfx2", big-endian): the file header, the block walk, and size-aware
// readers of one shader's header block (host shader id, GLSL ES source, uniform, sampler and
// attribute tables) and program block. Every offset, count and name of a file from outside is
// checked before a reader answers; the views it fills point into the caller's bytes, which must
// outlive them.
#pragma once
#include <cstdint>

namespace ovra {

inline constexpr uint32_t kGfx2Magic = 0x47667832u;       // "Gfx2"
inline constexpr uint32_t kGfx2BlockMagic = 0x424C4B7Bu;  // "BLK{"
inline constexpr uint32_t kGfx2Version = 1;
inline constexpr uint32_t kGfx2HeaderSize = 32;
inline constexpr uint32_t kGfx2BlockHeaderSize = 16;
// Block types: each shader is a header block followed (anywhere later) by its program block; the
// n-th header of a stage pairs with the n-th program of that stage. The end block closes the file.
inline constexpr uint32_t kGfx2BlockEnd = 0;
inline constexpr uint32_t kGfx2BlockVertexHeader = 1;
inline constexpr uint32_t kGfx2BlockVertexProgram = 2;
inline constexpr uint32_t kGfx2BlockPixelHeader = 3;
inline constexpr uint32_t kGfx2BlockPixelProgram = 4;
// The most blocks one file may hold.
inline constexpr uint32_t kGfx2MaxBlocks = 1024;
// The register file of each stage (four floats per register), the sampler units and the attribute
// locations a shader may name.
inline constexpr uint32_t kGfx2Registers = 256;
inline constexpr uint32_t kGfx2Samplers = 16;
inline constexpr uint32_t kGfx2Attributes = 16;
// Fixed part of a shader header block and its table entries, in bytes.
inline constexpr uint32_t kGfx2ShaderFixedSize = 32;
inline constexpr uint32_t kGfx2UniformEntrySize = 16;
inline constexpr uint32_t kGfx2SamplerEntrySize = 8;
inline constexpr uint32_t kGfx2AttributeEntrySize = 12;

enum E_GFX2_STAGE : uint32_t {
    E_GFX2_STAGE_VERTEX = 0,
    E_GFX2_STAGE_PIXEL = 1,
};

// A file whose header and block chain were checked.
struct S_GFX2_FILE {
    const uint8_t* pData;
    uint32_t uiSize;
    uint32_t auiShaderCount[2];  // by stage
};

// One uniform: registers [uiRegister, uiRegister + uiArrayCount * uiRegistersPerElement).
struct S_GFX2_UNIFORM {
    const char* pcName;
    uint32_t uiRegister;
    uint32_t uiArrayCount;
    uint32_t uiRegistersPerElement;  // 1-4
};
struct S_GFX2_SAMPLER {
    const char* pcName;
    uint32_t uiLocation;  // below kGfx2Samplers
};
struct S_GFX2_ATTRIBUTE {
    const char* pcName;
    uint32_t uiLocation;    // below kGfx2Attributes
    uint32_t uiComponents;  // 1-4
};

// One checked shader: its tables stay big-endian in the file; the entry readers below decode them.
struct S_GFX2_SHADER {
    E_GFX2_STAGE eStage;
    uint32_t uiHostId;
    uint32_t uiRegisterCount;  // registers the shader's uniforms may use, at most kGfx2Registers
    const char* pcSource;      // GLSL ES body, terminated
    uint32_t uiSourceLength;
    const uint8_t* pProgram;
    uint32_t uiProgramSize;
    uint32_t uiUniformCount;
    uint32_t uiSamplerCount;
    uint32_t uiAttributeCount;
    const uint8_t* pBlock;  // the header block's data
    uint32_t uiBlockSize;
};

// Checks the file header (magic, header size, version, reserved words) and walks every block
// header to the end block: magic, header size, type, data within the file, at most kGfx2MaxBlocks,
// and the numbers of header and program blocks of each stage equal to the header's counts. False
// for anything else; out is filled only on success.
bool bGfx2OpenFile(const void* data, uint32_t size, S_GFX2_FILE* out);

// The index-th shader of a stage with every check of its header block: register count within the
// register file, at most 16 samplers and 16 attributes (pixel shaders none), tables within the
// block, every name offset inside the block with its terminator there, uniform registers inside
// the register count, sampler locations below 16, attribute locations below 16, the source with its
// terminator in the block, and the program size within its program block. False otherwise.
bool bGfx2GetShader(const S_GFX2_FILE& file, E_GFX2_STAGE stage, uint32_t index, S_GFX2_SHADER* out);

// Entries of a shader that bGfx2GetShader answered; false for an index past the count.
bool bGfx2GetUniform(const S_GFX2_SHADER& shader, uint32_t index, S_GFX2_UNIFORM* out);
bool bGfx2GetSampler(const S_GFX2_SHADER& shader, uint32_t index, S_GFX2_SAMPLER* out);
bool bGfx2GetAttribute(const S_GFX2_SHADER& shader, uint32_t index, S_GFX2_ATTRIBUTE* out);

// Look-ups by exact name (byte-wise). A uniform's handle is its entry in the header block.
const void* pGfx2FindUniform(const S_GFX2_SHADER& shader, const char* name);
// The uniform of a handle that pGfx2FindUniform gave for this shader; false for any other pointer.
bool bGfx2UniformOfHandle(const S_GFX2_SHADER& shader, const void* handle, S_GFX2_UNIFORM* out);
// The sampler called name; false when the shader has none.
bool bGfx2FindSampler(const S_GFX2_SHADER& shader, const char* name, S_GFX2_SAMPLER* out);

// A uniform upload of floatCount floats at float offset firstFloat, clamped to the register file
// (kGfx2Registers registers of four floats): the floats that may be written, 0 when the offset is
// outside. A clamped upload is logged and counted.
uint32_t uiGfx2ClampUniformUpload(uint32_t firstFloat, uint32_t floatCount);
uint32_t uiGfx2ClampedUploadCount();
void Gfx2ResetClampedUploadCount();

}  // namespace ovra
