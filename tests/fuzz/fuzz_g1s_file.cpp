// Fuzz target for G1S shader containers: the input is a file loaded whole from a stream. A file that
// loads is walked as the shader library walks it: the name, every index entry with its programs and
// sampler table (names read to their end, stored indices decoded) and the sampler layout a shader
// names from the entry's own scene and texture blend records, the accessories with their
// options and the size query, the annotations with their defaults and data strings. Entries name
// programs inside the tables, and releasing gives back every byte.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "core/fs/input_stream.h"
#include "core/memory/memory_allocator.h"
#include "fuzz/fuzz_check.h"
#include "gfx/g1s/shader_accessory.h"
#include "gfx/g1s/shader_annotations.h"
#include "gfx/g1s/shader_file.h"
#include "gfx/shaderlib/shader_sampler_layout.h"

namespace {

using fuzz_env::Check;
using H = ovra::S_G1S_FILEHEADER;

constexpr uint32_t kHeapBytes = 1u << 20;

ovra::CMemoryAllocator& Allocator()
{
    static std::unique_ptr<uint8_t[]> s_Heap(new uint8_t[kHeapBytes]);
    static ovra::CMemoryAllocator s_Allocator;
    static const bool s_Ready = s_Allocator.Init(s_Heap.get(), kHeapBytes, 4, 4, 16);
    Check(s_Ready);
    return s_Allocator;
}

// The names a shader gives the samplers of index entry number entry: every one at 0-15.
void WalkSamplerLayout(const ovra::CShaderFile& file, uint64_t entry, uint32_t samplerTable)
{
    const H& header = file.GetHeader();
    uint32_t scene = 0;
    uint32_t texBlend = 0;
    ovra::shader_sampler_layout::EntrySettings(header, entry, &scene, &texBlend);
    const uint32_t scenes = header.uiGet(H::kSceneCount);
    const uint32_t blends = header.uiGet(H::kTexBlendCount);
    Check(scene < (scenes == 0 ? 1u : scenes) && texBlend < (blends == 0 ? 1u : blends));
    const uint8_t* block = file.GetHeaderBlock();
    const ovra::S_SHLIB_TEXBLEND_SETTING blend =
        texBlend < blends ? ovra::ReadTexBlendSetting(block + file.GetTextureBlendSettingOffset() +
                                                       texBlend * ovra::kG1STexBlendSettingSize)
                          : ovra::S_SHLIB_TEXBLEND_SETTING{};
    const uint32_t shadowMode =
        scene < scenes
            ? ovra::ReadSceneSetting(block + file.GetSceneSettingOffset() + scene * ovra::kG1SSceneSettingSize).uiShadowMode
            : 0;
    const ovra::shader_sampler_layout::SCounts counts = ovra::shader_sampler_layout::ForEachSampler(
        &file, blend, shadowMode, samplerTable, [&file](uint32_t sampler, const char* name) {
            Check(sampler < 16 && std::strlen(name) < file.GetHeaderBlockSize());
        });
    Check(counts.nShadowSampler < 16 && counts.uiBlendSlotCount <= 9);
}

void WalkIndices(const ovra::CShaderFile& file)
{
    const H& header = file.GetHeader();
    const uint64_t entries = ovra::CShaderFile::GetShaderIndicesNum(header);
    const uint8_t* table = file.GetShaderIndices(0, 0, 0, 0, 0, 0, 0);
    Check(table != nullptr);
    for (uint64_t i = 0; i < entries; ++i) {
        const ovra::S_G1S_SHADER_INDEX index = ovra::CShaderFile::ReadShaderIndex(table + i * ovra::kG1SIndexEntrySize);
        Check(index.sVertexShader < 0 || static_cast<uint32_t>(index.sVertexShader) < header.uiGet(H::kVSCount));
        Check(index.sPixelShader < 0 || static_cast<uint32_t>(index.sPixelShader) < header.uiGet(H::kPSCount));
        for (uint32_t s = 0; s < file.GetSamplerCount(index.uiSamplerTable); ++s) {
            const ovra::S_SHLIB_SAMPLER_INFO sampler = file.GetSampler(index.uiSamplerTable, s);
            Check(std::strlen(sampler.pcName) < file.GetHeaderBlockSize());
            (void)ovra::CShaderFile::GetShaderSamplerIndex(sampler.sSamplerIndex);
        }
        WalkSamplerLayout(file, i, index.uiSamplerTable);
    }
}

void WalkAccessoriesAndAnnotations(const ovra::CShaderFile& file)
{
    for (uint32_t i = 0; i < ovra::GetAccessoryCount(file); ++i) {
        const ovra::S_SHLIB_SHADER_ACCESSORY accessory = ovra::GetAccessory(file, i);
        Check(std::strlen(accessory.pcName()) < file.GetHeaderBlockSize());
        ovra::S_SHLIB_ACCESSORY_OPTION option{};
        (void)accessory.GetOption("power", &option);
    }
    uint32_t size = 0;
    uint32_t parameters = 0;
    (void)ovra::GetAccessorySize(file, &size, &parameters);
    for (uint32_t i = 0; i < ovra::GetAnnotationCount(file); ++i) {
        const ovra::CShaderParameterAnnotations annotation = ovra::GetAnnotation(file, i);
        Check(std::strlen(annotation.pcGetName()) < file.GetHeaderBlockSize());
        Check(annotation.uiGetElementCount() <= ovra::CShaderParameterAnnotations::kMaxElements);
        float sum = 0.0f;
        for (uint32_t k = 0; k < annotation.uiGetElementCount(); ++k) {
            sum += annotation.fGetDefaultValue(k);
        }
        (void)sum;
        if (const char* data = annotation.GetDataString()) {
            Check(std::strlen(data) < file.GetHeaderBlockSize());
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ovra::CMemoryAllocator& allocator = Allocator();
    Check(allocator.GetUsedSize() == 0);
    ovra::CByteArrayInputStream stream;
    Check(stream.Open(data, 0, static_cast<uint32_t>(size)));
    ovra::CShaderFile* file = ovra::CShaderFile::CreateInstance(&stream, &allocator);
    if (file == nullptr) {
        Check(allocator.GetUsedSize() == 0);
        return 0;
    }
    Check(std::strlen(file->GetShaderName()) < file->GetHeaderBlockSize());
    WalkIndices(*file);
    WalkAccessoriesAndAnnotations(*file);
    Check(file->bDecRef());
    file->InterRelease();
    Check(allocator.GetUsedSize() == 0);
    return 0;
}
