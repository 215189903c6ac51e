// Compiled-shader files: the checked block walk and the shader readers.
#include "gfx/device/gfx2_shader_file.h"

#include <atomic>
#include <cstring>

#include "core/lowlib/big_endian.h"
#include "core/system/debug_log.h"

namespace ovra {

namespace gfx2_shader_file {

// A block as found by the walk.
struct SBlock {
    // At most kGfx2BlockPixelProgram once bReadBlock has succeeded, so it can index an array of
    // five.
    uint32_t uiType;
    // Counted from the start of the file and pointing past the block header.
    uint32_t uiDataOffset;
    uint32_t uiDataSize;
};

// One counter for the whole process, shared by both stages; atomic, so increments from several
// threads are not lost.
std::atomic<uint32_t> s_ClampedUploads{0};

// Reads the block header at offset; false when it is malformed or its data runs past the file.
bool bReadBlock(const uint8_t* data, uint32_t size, uint32_t offset, SBlock* out)
{
    // The first test keeps the unsigned subtraction from wrapping. With size 40 and offset 32, 8
    // bytes remain, too few for a 16-byte header.
    if (offset > size || size - offset < kGfx2BlockHeaderSize) {
        return false;
    }
    const uint8_t* p = data + offset;
    if (uiReadBe32(p) != kGfx2BlockMagic || uiReadBe32(p + 4) != kGfx2BlockHeaderSize) {
        return false;
    }
    const uint32_t type = uiReadBe32(p + 8);
    const uint32_t dataSize = uiReadBe32(p + 12);
    const uint32_t dataOffset = offset + kGfx2BlockHeaderSize;
    // Compares against the bytes left instead of adding dataOffset and dataSize, a sum that could
    // wrap for a huge dataSize. The subtraction cannot wrap, as the header was shown to fit. An
    // unknown type fails too, so it is not skipped.
    if (type > kGfx2BlockPixelProgram || dataSize > size - dataOffset) {
        return false;
    }
    *out = {type, dataOffset, dataSize};
    return true;
}

// Finds the index-th block of type; the file was walked by bGfx2OpenFile.
bool bFindBlock(const S_GFX2_FILE& file, uint32_t type, uint32_t index, SBlock* out)
{
    uint32_t offset = kGfx2HeaderSize;
    // Each call walks again from the first block, under the same block limit as bGfx2OpenFile.
    for (uint32_t n = 0; n < kGfx2MaxBlocks; ++n) {
        SBlock block = {};
        if (!bReadBlock(file.pData, file.uiSize, offset, &block) || block.uiType == kGfx2BlockEnd) {
            return false;
        }
        if (block.uiType == type) {
            if (index == 0) {
                *out = block;
                return true;
            }
            // Only blocks of the wanted type count down: in the sequence 1, 2, 1, 2, index 1 of
            // type 1 is the third block.
            --index;
        }
        // The next header follows the data directly, with no alignment gap.
        offset = block.uiDataOffset + block.uiDataSize;
    }
    return false;
}

// The name at offset of a block: inside it and terminated there; null otherwise.
const char* pcBlockName(const uint8_t* block, uint32_t blockSize, uint32_t offset)
{
    if (offset >= blockSize) {
        return nullptr;
    }
    // The scan stops at the block's end, so an unterminated name yields null instead of running
    // into the next block.
    for (uint32_t i = offset; i < blockSize; ++i) {
        if (block[i] == 0) {
            return reinterpret_cast<const char*>(block + offset);
        }
    }
    return nullptr;
}

// Where each table starts in the header block: right after the fixed part, in this order.
uint32_t uiUniformTable() { return kGfx2ShaderFixedSize; }
// Each table's start depends on the counts before it: with 2 uniforms and 1 sampler, samplers
// start at 32 + 2 * 16 = 64 and attributes at 64 + 8 = 72. The 32-bit sums cannot wrap once
// bGfx2GetShader has limited the counts.
uint32_t uiSamplerTable(const S_GFX2_SHADER& s) { return uiUniformTable() + s.uiUniformCount * kGfx2UniformEntrySize; }
uint32_t uiAttributeTable(const S_GFX2_SHADER& s)
{
    return uiSamplerTable(s) + s.uiSamplerCount * kGfx2SamplerEntrySize;
}

// Decoders of one entry; the name is null when its offset or terminator is bad.
S_GFX2_UNIFORM ReadUniform(const S_GFX2_SHADER& s, uint32_t index)
{
    // No index check here: callers keep index below the count. The name offset in the entry is
    // relative to the header block, not to the table.
    const uint8_t* p = s.pBlock + uiUniformTable() + index * kGfx2UniformEntrySize;
    return {pcBlockName(s.pBlock, s.uiBlockSize, uiReadBe32(p)), uiReadBe32(p + 4), uiReadBe32(p + 8),
            uiReadBe32(p + 12)};
}
S_GFX2_SAMPLER ReadSampler(const S_GFX2_SHADER& s, uint32_t index)
{
    const uint8_t* p = s.pBlock + uiSamplerTable(s) + index * kGfx2SamplerEntrySize;
    return {pcBlockName(s.pBlock, s.uiBlockSize, uiReadBe32(p)), uiReadBe32(p + 4)};
}
S_GFX2_ATTRIBUTE ReadAttribute(const S_GFX2_SHADER& s, uint32_t index)
{
    const uint8_t* p = s.pBlock + uiAttributeTable(s) + index * kGfx2AttributeEntrySize;
    return {pcBlockName(s.pBlock, s.uiBlockSize, uiReadBe32(p)), uiReadBe32(p + 4), uiReadBe32(p + 8)};
}

// Every entry of the three tables: names, registers within the shader's count, locations.
bool bEntriesValid(const S_GFX2_SHADER& s)
{
    for (uint32_t i = 0; i < s.uiUniformCount; ++i) {
        const S_GFX2_UNIFORM u = ReadUniform(s, i);
        // Computed in 64 bits because count times size can exceed 32 bits. Register 4 with 3
        // elements of 4 registers ends at 16, which passes when the shader's register count is 16
        // or more.
        const uint64_t end = uint64_t{u.uiRegister} + uint64_t{u.uiArrayCount} * u.uiRegistersPerElement;
        if (u.pcName == nullptr || u.uiArrayCount == 0 || u.uiRegistersPerElement == 0 ||
            u.uiRegistersPerElement > 4 || end > s.uiRegisterCount) {
            return false;
        }
    }
    for (uint32_t i = 0; i < s.uiSamplerCount; ++i) {
        const S_GFX2_SAMPLER t = ReadSampler(s, i);
        if (t.pcName == nullptr || t.uiLocation >= kGfx2Samplers) {
            return false;
        }
    }
    for (uint32_t i = 0; i < s.uiAttributeCount; ++i) {
        const S_GFX2_ATTRIBUTE a = ReadAttribute(s, i);
        if (a.pcName == nullptr || a.uiLocation >= kGfx2Attributes || a.uiComponents == 0 || a.uiComponents > 4) {
            return false;
        }
    }
    return true;
}

}  // namespace gfx2_shader_file

bool bGfx2OpenFile(const void* data, uint32_t size, S_GFX2_FILE* out)
{
    using namespace gfx2_shader_file;
    const auto* bytes = static_cast<const uint8_t*>(data);
    if (bytes == nullptr || out == nullptr || size < kGfx2HeaderSize) {
        return false;
    }
    if (uiReadBe32(bytes) != kGfx2Magic || uiReadBe32(bytes + 4) != kGfx2HeaderSize ||
        uiReadBe32(bytes + 8) != kGfx2Version || uiReadBe32(bytes + 24) != 0 || uiReadBe32(bytes + 28) != 0) {
        return false;
    }
    // Shader counts as the header states them, vertex then pixel; they are believed only after the
    // walk confirms them.
    const uint32_t counts[2] = {uiReadBe32(bytes + 12), uiReadBe32(bytes + 16)};
    // Indexed by block type. Slot 0 stays unused, since the end block leaves the loop before the
    // increment.
    uint32_t found[5] = {};
    uint32_t offset = kGfx2HeaderSize;
    for (uint32_t n = 0;; ++n) {
        SBlock block = {};
        // The end block counts towards the limit, so at most 1023 others can precede it. A file
        // without an end block fails here once the walk runs out of bytes.
        if (n >= kGfx2MaxBlocks || !bReadBlock(bytes, size, offset, &block)) {
            return false;
        }
        if (block.uiType == kGfx2BlockEnd) {
            break;
        }
        ++found[block.uiType];
        offset = block.uiDataOffset + block.uiDataSize;
    }
    // Equal numbers of headers and programs let bGfx2GetShader pair them by index; 2 vertex
    // headers with 1 vertex program are refused.
    if (found[kGfx2BlockVertexHeader] != counts[0] || found[kGfx2BlockVertexProgram] != counts[0] ||
        found[kGfx2BlockPixelHeader] != counts[1] || found[kGfx2BlockPixelProgram] != counts[1]) {
        return false;
    }
    *out = {bytes, size, {counts[0], counts[1]}};
    return true;
}

bool bGfx2GetShader(const S_GFX2_FILE& file, E_GFX2_STAGE stage, uint32_t index, S_GFX2_SHADER* out)
{
    using namespace gfx2_shader_file;
    // The stage is tested before it indexes the two-slot count array.
    if (out == nullptr || stage > E_GFX2_STAGE_PIXEL || index >= file.auiShaderCount[stage]) {
        return false;
    }
    const bool vertex = stage == E_GFX2_STAGE_VERTEX;
    SBlock header = {};
    SBlock program = {};
    // The size test at the end guards the eight words read from the fixed part below.
    if (!bFindBlock(file, vertex ? kGfx2BlockVertexHeader : kGfx2BlockPixelHeader, index, &header) ||
        !bFindBlock(file, vertex ? kGfx2BlockVertexProgram : kGfx2BlockPixelProgram, index, &program) ||
        header.uiDataSize < kGfx2ShaderFixedSize) {
        return false;
    }
    const uint8_t* p = file.pData + header.uiDataOffset;
    S_GFX2_SHADER s = {};
    s.eStage = stage;
    s.pBlock = p;
    s.uiBlockSize = header.uiDataSize;
    s.uiHostId = uiReadBe32(p);
    s.uiRegisterCount = uiReadBe32(p + 4);
    s.uiProgramSize = uiReadBe32(p + 8);
    const uint32_t sourceOffset = uiReadBe32(p + 12);
    // The length leaves out the terminator, which needs a byte of its own: offset 100 and length
    // 50 require a block of at least 151 bytes.
    s.uiSourceLength = uiReadBe32(p + 16);
    s.uiUniformCount = uiReadBe32(p + 20);
    s.uiSamplerCount = uiReadBe32(p + 24);
    s.uiAttributeCount = uiReadBe32(p + 28);
    // A pixel shader must state 0 attributes.
    if (s.uiRegisterCount > kGfx2Registers || s.uiProgramSize > program.uiDataSize ||
        s.uiSamplerCount > kGfx2Samplers || s.uiAttributeCount > (vertex ? kGfx2Attributes : 0)) {
        return false;
    }
    // More uniforms than registers cannot fit the register file (and bounds the tables' size).
    const uint64_t tables = uint64_t{kGfx2ShaderFixedSize} + uint64_t{s.uiUniformCount} * kGfx2UniformEntrySize +
                            uint64_t{s.uiSamplerCount} * kGfx2SamplerEntrySize +
                            uint64_t{s.uiAttributeCount} * kGfx2AttributeEntrySize;
    // The sum is 64-bit, so even a huge uniform count cannot wrap it before this test. 3 uniforms,
    // 1 sampler and 2 attributes need 32 + 48 + 8 + 24 = 112 bytes.
    if (s.uiUniformCount > kGfx2Registers || tables > s.uiBlockSize) {
        return false;
    }
    // The source: inside the block with its terminator right after it.
    if (uint64_t{sourceOffset} + s.uiSourceLength >= s.uiBlockSize || p[sourceOffset + s.uiSourceLength] != 0) {
        return false;
    }
    s.pcSource = reinterpret_cast<const char*>(p + sourceOffset);
    s.pProgram = file.pData + program.uiDataOffset;
    // Runs last because the entry readers rely on the block pointer, its size and the limited
    // counts. out is written only after it passes.
    if (!bEntriesValid(s)) {
        return false;
    }
    *out = s;
    return true;
}

bool bGfx2GetUniform(const S_GFX2_SHADER& shader, uint32_t index, S_GFX2_UNIFORM* out)
{
    if (out == nullptr || index >= shader.uiUniformCount) {
        return false;
    }
    *out = gfx2_shader_file::ReadUniform(shader, index);
    return true;
}

bool bGfx2GetSampler(const S_GFX2_SHADER& shader, uint32_t index, S_GFX2_SAMPLER* out)
{
    if (out == nullptr || index >= shader.uiSamplerCount) {
        return false;
    }
    *out = gfx2_shader_file::ReadSampler(shader, index);
    return true;
}

bool bGfx2GetAttribute(const S_GFX2_SHADER& shader, uint32_t index, S_GFX2_ATTRIBUTE* out)
{
    if (out == nullptr || index >= shader.uiAttributeCount) {
        return false;
    }
    *out = gfx2_shader_file::ReadAttribute(shader, index);
    return true;
}

// Returns the address of the raw big-endian entry, which bGfx2UniformOfHandle decodes later. The
// scan is linear, and the first of several equal names wins.
const void* pGfx2FindUniform(const S_GFX2_SHADER& shader, const char* name)
{
    if (name == nullptr) {
        return nullptr;
    }
    for (uint32_t i = 0; i < shader.uiUniformCount; ++i) {
        const S_GFX2_UNIFORM u = gfx2_shader_file::ReadUniform(shader, i);
        if (u.pcName != nullptr && std::strcmp(u.pcName, name) == 0) {
            return shader.pBlock + gfx2_shader_file::uiUniformTable() + i * kGfx2UniformEntrySize;
        }
    }
    return nullptr;
}

bool bGfx2UniformOfHandle(const S_GFX2_SHADER& shader, const void* handle, S_GFX2_UNIFORM* out)
{
    if (out == nullptr || handle == nullptr || shader.pBlock == nullptr) {
        return false;
    }
    // Compared as integers, because ordering pointers into unrelated objects is not defined by the
    // language.
    const auto table = reinterpret_cast<uintptr_t>(shader.pBlock + gfx2_shader_file::uiUniformTable());
    const auto entry = reinterpret_cast<uintptr_t>(handle);
    if (entry < table) {
        return false;
    }
    const auto at = static_cast<uint64_t>(entry - table);
    // The handle must hit the start of an entry: 32 bytes into the table is index 2, while 40 is
    // refused. The count test also keeps the index small enough for the 32-bit cast.
    if (at % kGfx2UniformEntrySize != 0 || at / kGfx2UniformEntrySize >= shader.uiUniformCount) {
        return false;
    }
    *out = gfx2_shader_file::ReadUniform(shader, static_cast<uint32_t>(at / kGfx2UniformEntrySize));
    return true;
}

bool bGfx2FindSampler(const S_GFX2_SHADER& shader, const char* name, S_GFX2_SAMPLER* out)
{
    if (name == nullptr || out == nullptr) {
        return false;
    }
    for (uint32_t i = 0; i < shader.uiSamplerCount; ++i) {
        const S_GFX2_SAMPLER t = gfx2_shader_file::ReadSampler(shader, i);
        if (t.pcName != nullptr && std::strcmp(t.pcName, name) == 0) {
            *out = t;
            return true;
        }
    }
    return false;
}

uint32_t uiGfx2ClampUniformUpload(uint32_t firstFloat, uint32_t floatCount)
{
    constexpr uint32_t kFloats = kGfx2Registers * 4;
    // Tests the offset first so that the subtraction cannot wrap. With 1024 floats in all, 40
    // floats at 1000 leave room for 24, and an offset of 1024 or more leaves 0.
    const uint32_t room = firstFloat < kFloats ? kFloats - firstFloat : 0;
    if (floatCount <= room) {
        return floatCount;
    }
    // Counts each shortened upload once, including those cut to 0.
    gfx2_shader_file::s_ClampedUploads.fetch_add(1);
    // A warning of the debug log: written only where its level is enabled (never in the game).
    CDebugLogControl::PrintDebugString(OVRA_DEBUG_TRACE_WAR1_R, false, __FILE__, __LINE__, __func__,
                                       "uniform upload of %u floats at %u clamped to %u\n", floatCount, firstFloat,
                                       room);
    return room;
}

uint32_t uiGfx2ClampedUploadCount() { return gfx2_shader_file::s_ClampedUploads.load(); }
void Gfx2ResetClampedUploadCount() { gfx2_shader_file::s_ClampedUploads.store(0); }

}  // namespace ovra
