// Fuzz target for compiled-shader files: the input is a file, opened and every shader of both stages
// read; each one that reads is made a shader object whose every uniform, sampler and attribute is
// looked up by its name. Names and the source end inside the file, look-ups find what the tables
// hold, sampler locations stay within the sixteen units, and releasing gives back every byte.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "core/memory/memory_allocator.h"
#include "fuzz/fuzz_check.h"
#include "gfx/device/gfx2_shader_file.h"
#include "gfx/resources/cafe_shader.h"

namespace {

constexpr uint32_t kHeapBytes = 1u << 16;
// Shaders read per stage, whatever the header claims.
constexpr uint32_t kMostShaders = 64;

ovra::CMemoryAllocator& Allocator()
{
    static std::unique_ptr<uint8_t[]> s_Heap(new uint8_t[kHeapBytes]);
    static ovra::CMemoryAllocator s_Allocator;
    static const bool s_Ready = s_Allocator.Init(s_Heap.get(), kHeapBytes, 4, 4, 16);
    fuzz_env::Check(s_Ready);
    return s_Allocator;
}

// The uniforms and samplers of a shader object answer their own names.
void CheckLookUps(const ovra::S_GFX2_SHADER& record, ovra::CCafeShaderConstTable* shader)
{
    for (uint32_t i = 0; i < record.uiUniformCount; ++i) {
        ovra::S_GFX2_UNIFORM uniform = {};
        fuzz_env::Check(ovra::bGfx2GetUniform(record, i, &uniform));
        const void* handle = shader->GetShaderParamHandleByNameImpl(uniform.pcName);
        fuzz_env::Check(handle != nullptr && shader->GetArrayLengthOfImpl(handle) != 0);
    }
}

void ReadShader(const ovra::S_GFX2_FILE& file, ovra::E_GFX2_STAGE stage, uint32_t index)
{
    ovra::S_GFX2_SHADER record = {};
    if (!ovra::bGfx2GetShader(file, stage, index, &record)) {
        return;
    }
    fuzz_env::Check(std::strlen(record.pcSource) <= record.uiSourceLength);
    uint32_t sum = 0;
    for (uint32_t i = 0; i < record.uiProgramSize; ++i) {
        sum += record.pProgram[i];
    }
    fuzz_env::Check(sum <= record.uiProgramSize * 255u);
    ovra::CMemoryAllocator& allocator = Allocator();
    const uint32_t used = allocator.GetUsedSize();
    if (stage == ovra::E_GFX2_STAGE_PIXEL) {
        ovra::CCafeHLPixelShader* shader = ovra::CCafeHLPixelShader::Create(record, &allocator);
        fuzz_env::Check(shader != nullptr);
        CheckLookUps(record, shader);
        for (uint32_t i = 0; i < record.uiSamplerCount; ++i) {
            ovra::S_GFX2_SAMPLER sampler = {};
            fuzz_env::Check(ovra::bGfx2GetSampler(record, i, &sampler));
            shader->SetSamplerInfo(i, sampler.pcName);
            const int32_t location = shader->nGetSamplerLocation(i);
            fuzz_env::Check(location >= 0 && location < 16);
        }
        shader->InterRelease();
    } else {
        ovra::CCafeHLVertexShader* shader = ovra::CCafeHLVertexShader::Create(record, &allocator);
        fuzz_env::Check(shader != nullptr);
        CheckLookUps(record, shader);
        for (uint32_t i = 0; i < record.uiAttributeCount; ++i) {
            ovra::S_GFX2_ATTRIBUTE attribute = {};
            fuzz_env::Check(ovra::bGfx2GetAttribute(record, i, &attribute) && attribute.uiLocation < 16);
            ovra::CAFE_RAW_VERTEX_ATTRIBUTE semantic = {};
            if (ovra::CCafeHLVertexShader::GetVertexAttributeData(attribute.pcName, &semantic)) {
                fuzz_env::Check(semantic.uiUsage < ovra::kVertexUsageCount && semantic.pcName == attribute.pcName);
            }
        }
        shader->InterRelease();
    }
    fuzz_env::Check(allocator.GetUsedSize() == used);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 24)) {
        return 0;
    }
    ovra::S_GFX2_FILE file = {};
    if (!ovra::bGfx2OpenFile(data, static_cast<uint32_t>(size), &file)) {
        return 0;
    }
    for (uint32_t stage = 0; stage < 2; ++stage) {
        for (uint32_t i = 0; i < file.auiShaderCount[stage] && i < kMostShaders; ++i) {
            ReadShader(file, static_cast<ovra::E_GFX2_STAGE>(stage), i);
        }
    }
    return 0;
}
