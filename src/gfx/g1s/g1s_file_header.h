// The G1S shader container's 184-byte header: kept as the file's big-endian bytes and read by field
// offset; the record sizes of its tables; and the magic and version test.
#pragma once
#include <cstdint>

#include "core/lowlib/big_endian.h"

namespace ovra {

inline constexpr uint32_t kG1SHeaderSize = 184;
// Record sizes of the tables the header block holds.
inline constexpr uint32_t kG1SSceneSettingSize = 48;
inline constexpr uint32_t kG1SInstancingSettingSize = 4;
inline constexpr uint32_t kG1SSkinningSettingSize = 16;
inline constexpr uint32_t kG1SMaterialSettingSize = 8;
inline constexpr uint32_t kG1STexBlendSettingSize = 40;
inline constexpr uint32_t kG1SMRTSettingSize = 4;
inline constexpr uint32_t kG1SIndexEntrySize = 8;
inline constexpr uint32_t kG1SProgramEntrySize = 8;
inline constexpr uint32_t kG1SSamplerTableHeaderSize = 4;
inline constexpr uint32_t kG1SSamplerRecordSize = 12;
inline constexpr uint32_t kG1SAccessoryFixedSize = 12;
inline constexpr uint32_t kG1SAccessoryOptionSize = 8;
// The optional parameter of the world-view matrix, which a target-1 file may not ask for.
inline constexpr uint32_t kG1SOptionalWorldView = 35;

struct S_G1S_FILEHEADER {
    // Field offsets.
    static constexpr uint32_t kMagic = 0x00;
    static constexpr uint32_t kVersion = 0x04;
    static constexpr uint32_t kFileSize = 0x08;
    static constexpr uint32_t kTarget = 0x0E;  // u16
    static constexpr uint32_t kName = 0x10;    // 40 bytes
    static constexpr uint32_t kNameBytes = 40;
    static constexpr uint32_t kCompilerRevision = 0x38;
    static constexpr uint32_t kPassCount = 0x3C;
    static constexpr uint32_t kOptionalMaskHigh = 0x40;  // bits 32-63
    static constexpr uint32_t kOptionalMaskLow = 0x44;   // bits 0-31
    static constexpr uint32_t kSceneCount = 0x48;
    static constexpr uint32_t kInstancingCount = 0x4C;
    static constexpr uint32_t kSkinningCount = 0x50;
    static constexpr uint32_t kMaterialCount = 0x54;
    static constexpr uint32_t kTexBlendCount = 0x58;
    static constexpr uint32_t kMRTCount = 0x5C;
    static constexpr uint32_t kOptionCount = 0x60;
    static constexpr uint32_t kOptionRecordSize = 0x64;
    static constexpr uint32_t kVSCount = 0x68;
    static constexpr uint32_t kPSCount = 0x6C;
    static constexpr uint32_t kAccessoryCount = 0x70;
    static constexpr uint32_t kNameOffset = 0x74;
    static constexpr uint32_t kSceneTable = 0x78;
    static constexpr uint32_t kInstancingTable = 0x7C;
    static constexpr uint32_t kSkinningTable = 0x80;
    static constexpr uint32_t kMaterialTable = 0x84;
    static constexpr uint32_t kTexBlendTable = 0x88;
    static constexpr uint32_t kMRTTable = 0x8C;
    static constexpr uint32_t kOptionTable = 0x90;
    static constexpr uint32_t kIndexTable = 0x94;
    static constexpr uint32_t kVSTable = 0x98;
    static constexpr uint32_t kPSTable = 0x9C;
    static constexpr uint32_t kAccessoryTable = 0xA0;
    static constexpr uint32_t kUserData = 0xA4;
    static constexpr uint32_t kUserDataSize = 0xA8;
    static constexpr uint32_t kAnnotations = 0xAC;
    static constexpr uint32_t kHeaderBlockSize = 0xB0;
    static constexpr uint32_t kShaderDataSize = 0xB4;

    uint8_t abyData[kG1SHeaderSize];

    uint32_t uiGet(uint32_t offset) const { return uiReadBe32(abyData + offset); }
    uint16_t wGet(uint32_t offset) const { return wReadBe16(abyData + offset); }
    // The optional-parameter mask as one 64-bit word.
    uint64_t ullOptionalMask() const
    {
        return uint64_t{uiGet(kOptionalMaskHigh)} << 32 | uiGet(kOptionalMaskLow);
    }
};
static_assert(sizeof(S_G1S_FILEHEADER) == kG1SHeaderSize);

// The magic is "ZSHL" and the version "0117".
bool IsG1SHeaderValid(const S_G1S_FILEHEADER& header);

}  // namespace ovra
