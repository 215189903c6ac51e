// The structure check of a G1S header block: tables, index entries, sampler tables and programs.
#include "gfx/g1s/g1s_check.h"

#include <cstring>

#include "gfx/g1s/g1s_file_header.h"
#include "gfx/g1s/shader_file.h"

namespace ovra {

namespace g1s_check {

using H = S_G1S_FILEHEADER;

// A table of count records of size bytes at the offset the header names (not read when empty).
bool bTableInside(const H& header, uint32_t countField, uint64_t recordSize, uint32_t offsetField, uint32_t blockSize)
{
    const uint64_t count = header.uiGet(countField);
    return count == 0 || bG1SInside(header.uiGet(offsetField), count * recordSize, blockSize);
}

// The sampler table at offset: its header and its records (a constant-time test per entry).
bool bSamplerTableInside(const S_G1S_BLOCK& block, uint32_t offset)
{
    return block.bInside(offset, kG1SSamplerTableHeaderSize) &&
           block.bInside(uint64_t{offset} + kG1SSamplerTableHeaderSize,
                         uint64_t{wReadBe16(block.pData + offset)} * kG1SSamplerRecordSize);
}

// Every program of a table lies inside the shader data.
bool bProgramsInside(const uint8_t* block, uint32_t tableOffset, uint32_t count, uint32_t dataSize)
{
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* entry = block + tableOffset + i * kG1SProgramEntrySize;
        if (!bG1SInside(uiReadBe32(entry), uiReadBe32(entry + 4), dataSize)) {
            return false;
        }
    }
    return true;
}

}  // namespace g1s_check

S_G1S_BLOCK::S_G1S_BLOCK(const uint8_t* data, uint32_t size) : pData(data), uiSize(size), ullEndOfStrings(0)
{
    for (uint32_t i = size; i > 0; --i) {
        if (data[i - 1] == 0) {
            ullEndOfStrings = i;
            break;
        }
    }
}

bool bCheckG1SHeaderBlock(const uint8_t* block, uint32_t blockSize, uint32_t dataSize)
{
    using namespace g1s_check;
    if (block == nullptr || blockSize <= kG1SHeaderSize) {
        return false;
    }
    const H& header = *reinterpret_cast<const H*>(block);
    const S_G1S_BLOCK view(block, blockSize);
    // A file without passes has an empty index table that every shader made from it would read.
    if (header.uiGet(H::kPassCount) == 0) {
        return false;
    }
    const uint32_t nameOffset = header.uiGet(H::kNameOffset);
    if (nameOffset == 0 ? std::memchr(block + H::kName, 0, H::kNameBytes) == nullptr
                        : !view.bTerminatedAt(nameOffset)) {
        return false;
    }
    const struct {
        uint32_t uiCount;
        uint64_t ullSize;
        uint32_t uiTable;
    } tables[] = {
        {H::kSceneCount, kG1SSceneSettingSize, H::kSceneTable},
        {H::kInstancingCount, kG1SInstancingSettingSize, H::kInstancingTable},
        {H::kSkinningCount, kG1SSkinningSettingSize, H::kSkinningTable},
        {H::kMaterialCount, kG1SMaterialSettingSize, H::kMaterialTable},
        {H::kTexBlendCount, kG1STexBlendSettingSize, H::kTexBlendTable},
        {H::kMRTCount, kG1SMRTSettingSize, H::kMRTTable},
        {H::kOptionCount, header.uiGet(H::kOptionRecordSize), H::kOptionTable},
        {H::kVSCount, kG1SProgramEntrySize, H::kVSTable},
        {H::kPSCount, kG1SProgramEntrySize, H::kPSTable},
        {H::kAccessoryCount, 4, H::kAccessoryTable},
    };
    for (const auto& t : tables) {
        if (!bTableInside(header, t.uiCount, t.ullSize, t.uiTable, blockSize)) {
            return false;
        }
    }
    const uint32_t vsCount = header.uiGet(H::kVSCount);
    const uint32_t psCount = header.uiGet(H::kPSCount);
    if (!bProgramsInside(block, header.uiGet(H::kVSTable), vsCount, dataSize) ||
        !bProgramsInside(block, header.uiGet(H::kPSTable), psCount, dataSize)) {
        return false;
    }
    // The index table: its entry count bounded by what the block can hold before it is multiplied
    // out, then every entry.
    const uint64_t entries = CShaderFile::GetShaderIndicesNum(header);
    const uint32_t indexTable = header.uiGet(H::kIndexTable);
    if (entries == 0 || entries > blockSize / kG1SIndexEntrySize ||
        !bG1SInside(indexTable, entries * kG1SIndexEntrySize, blockSize)) {
        return false;
    }
    for (uint64_t i = 0; i < entries; ++i) {
        const S_G1S_SHADER_INDEX index = CShaderFile::ReadShaderIndex(block + indexTable + i * kG1SIndexEntrySize);
        if ((index.sVertexShader >= 0 && static_cast<uint32_t>(index.sVertexShader) >= vsCount) ||
            (index.sPixelShader >= 0 && static_cast<uint32_t>(index.sPixelShader) >= psCount)) {
            return false;
        }
        if (!bSamplerTableInside(view, index.uiSamplerTable)) {
            return false;
        }
    }
    const uint32_t userData = header.uiGet(H::kUserData);
    if (userData != 0 && !bG1SInside(userData, header.uiGet(H::kUserDataSize), blockSize)) {
        return false;
    }
    return bCheckG1SAccessories(view) && bCheckG1SAnnotations(view);
}

}  // namespace ovra
