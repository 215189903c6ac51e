// Test writer of G1S shader containers: a description (counts, settings, index entries with their
// sampler tables, programs, accessories, annotations, user data) laid out as the loader reads it,
// with where each part went, so that tests can damage one field at a time.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "gfx/g1s/g1s_file_header.h"
#include "gfx/g1s/shader_settings.h"

namespace g1s_writer {

using Bytes = std::vector<uint8_t>;
using H = ovra::S_G1S_FILEHEADER;

// Becomes a 12-byte record: the four 16-bit values in this order, then the file offset of the
// name.
struct SSampler {
    int16_t sUsage = 1;
    int16_t sAlphaUsage = 0;
    int16_t sIndex = 0;
    int16_t sSlot = 0;
    std::string strName = "sampler";
};
// Becomes 8 bytes: two 16-bit program numbers and the offset of a sampler table. Program number -1
// stands for none, which is what Build fills in when a stage has no programs.
struct SIndex {
    int16_t sVertex = 0;
    int16_t sPixel = 0;
    uint32_t uiSamplerTable = 0;  // which of the sampler tables
};
// The name is stored both as a hash and as text, but the options keep just the hash of their name
// and their value.
struct SAccessory {
    std::string strName;
    uint32_t uiFlags = 0;
    std::vector<std::pair<std::string, uint32_t>> options;
};
struct SAnnotation {
    uint32_t uiFlags = 0;
    uint32_t uiType = 0;
    std::string strName;
    std::vector<float> defaults;  // none when empty
    std::string strData;          // none when empty
    // A non-zero value is written as it is, so a test can claim a different number of elements
    // than it gives defaults.
    uint32_t uiElements = 0;      // 0: the number of defaults
};

struct SG1S {
    std::string strName = "test_shader";
    // Chooses between the fixed field inside the header, where a long name is cut, and a string
    // elsewhere reached through an offset.
    bool bNameInHeader = false;
    uint16_t wTarget = 0;
    int32_t nRevision = 0x10010;
    uint32_t uiPasses = 1;
    uint64_t ullOptionalMask = 0;
    // Setting counts: scene, instancing, skinning, material, texture blend, MRT, option.
    uint32_t auiCounts[7] = {};
    // Also sets how many zero bytes each counted option gets when no option bytes are given.
    uint32_t uiOptionRecordSize = 0;
    // Bytes of each setting table (zeros of the counted size when empty).
    Bytes aSettings[7];
    // Starts with one empty table, so that the default index entries have a table 0 to point at.
    std::vector<std::vector<SSampler>> samplerTables = {{}};
    // The index table (when empty: every entry programs 0 and 0 when they exist, else none, sampler
    // table 0).
    std::vector<SIndex> indices;
    std::vector<Bytes> vertexPrograms;
    std::vector<Bytes> pixelPrograms;
    std::vector<SAccessory> accessories;
    bool bAnnotations = false;
    // Build copies exactly four characters of this and no terminator.
    std::string strAnnotationVersion = "0005";
    std::vector<SAnnotation> annotations;
    Bytes userData;
};

// Where the writer put things (offsets from the file start).
struct SLayout {
    uint32_t uiIndexTable = 0;
    std::vector<uint32_t> samplerTables;
    std::vector<uint32_t> accessories;
    uint32_t uiAnnotations = 0;
    std::vector<uint32_t> annotationRecords;
    // Also the file offset where the shader data starts; program offsets count from there.
    uint32_t uiBlockSize = 0;
};

// Overwrites bytes that must already exist; nothing here grows the buffer. The high byte goes
// first, so 0x10010 is stored as 00 01 00 10.
inline void PutBe32(Bytes& b, size_t at, uint32_t v)
{
    b[at] = static_cast<uint8_t>(v >> 24);
    b[at + 1] = static_cast<uint8_t>(v >> 16);
    b[at + 2] = static_cast<uint8_t>(v >> 8);
    b[at + 3] = static_cast<uint8_t>(v);
}
inline void PutBe16(Bytes& b, size_t at, uint16_t v)
{
    b[at] = static_cast<uint8_t>(v >> 8);
    b[at + 1] = static_cast<uint8_t>(v);
}
// Returns the offset of the new bytes. Callers keep offsets rather than pointers, because a later
// append may move the vector's storage.
inline uint32_t AppendZeros(Bytes& b, size_t n)
{
    const auto at = static_cast<uint32_t>(b.size());
    b.resize(b.size() + n, 0);
    return at;
}
inline uint32_t AppendString(Bytes& b, const std::string& s)
{
    // The extra zero byte is the terminator, so just the characters need copying.
    const uint32_t at = AppendZeros(b, s.size() + 1);
    std::memcpy(b.data() + at, s.data(), s.size());
    return at;
}
// Pads with zeros up to the next multiple of four: 5 bytes become 8, and 8 stay 8.
inline void Align4(Bytes& b) { b.resize((b.size() + 3) & ~size_t{3}, 0); }

// A setting kind with no records still counts as one choice in the index table, or the product of
// the counts would be zero.
inline uint32_t AtLeastOne(uint32_t n) { return n == 0 ? 1 : n; }

// The accessory and option name hash, written out here independently of the loader's.
inline uint32_t NameHash(const std::string& name)
{
    uint32_t h = 0;
    for (char c : name) {
        // Going through signed char gives the same hash whether or not plain char is signed: byte
        // 0x80 adds -128, not 128. The sum wraps at 32 bits. For "ab" it is 97 * 27 + 98 = 2717.
        h = h * 27u + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
    }
    return h;
}

// Setting records appended to a table's bytes as the file holds them.
inline void AppendWords(Bytes& b, std::initializer_list<uint32_t> words)
{
    for (uint32_t w : words) {
        PutBe32(b, AppendZeros(b, 4), w);
    }
}
// Twelve words, the last always zero. These overloads only append, so several calls on the same
// bytes build a table of several records. Build does not count them: the caller sets the matching
// entry of auiCounts.
inline void AppendSetting(Bytes& b, const ovra::S_SHLIB_SCENE_SETTING& s)
{
    const auto& n = s.light.auiCount;
    AppendWords(b, {s.uiFlags, n[0], n[1], n[2], n[3], s.uiMainLightType, s.uiFogType, s.uiFogFormula,
                    s.uiShadowMode, s.uiShadowSetting0, s.uiShadowSetting1, 0});
}
inline void AppendSetting(Bytes& b, const ovra::S_SHLIB_INSTANCING_SETTING& s) { AppendWords(b, {s.uiFlags}); }
inline void AppendSetting(Bytes& b, const ovra::S_SHLIB_SKINNING_SETTING& s)
{
    AppendWords(b, {s.uiFlags, s.uiWeightNum, s.uiPaletteSize, s.uiPaletteLimit});
}
inline void AppendSetting(Bytes& b, const ovra::S_SHLIB_MATERIAL_SETTING& s)
{
    AppendWords(b, {s.uiRelaxation, s.uiFlags});
}
inline void AppendSetting(Bytes& b, const ovra::S_SHLIB_TEXBLEND_SETTING& s)
{
    AppendWords(b, {s.uiFlags, s.uiStageNum});
    // Every stage of the array is written whatever uiStageNum says, which keeps the record size
    // fixed. Each stage packs its two operations into one word, colour first.
    for (const ovra::S_SHLIB_TEXBLEND_STAGE& stage : s.aStage) {
        const uint32_t at = AppendZeros(b, 4);
        PutBe16(b, at, static_cast<uint16_t>(stage.sColorOp));
        PutBe16(b, at + 2, static_cast<uint16_t>(stage.sAlphaOp));
    }
}
inline void AppendSetting(Bytes& b, const ovra::S_SHLIB_MRT_SETTING& s)
{
    // Three value bytes are filled in and the fourth stays zero as padding.
    const uint32_t at = AppendZeros(b, 4);
    for (int k = 0; k < 3; ++k) {
        b[at + k] = static_cast<uint8_t>(s.acValue[k]);
    }
}

// Appends the parts one after another and, once a part's offset is known, patches it into the
// header or table that refers to it. Everything up to the final alignment forms the header block;
// the program bytes follow it. Passing a layout also reports where the parts landed.
inline Bytes Build(const SG1S& d, SLayout* layout = nullptr)
{
    // The order here, in the table fields and in the record sizes must match that of auiCounts,
    // since one index k runs through all of them.
    static constexpr uint32_t kCountFields[7] = {H::kSceneCount,    H::kInstancingCount, H::kSkinningCount,
                                                 H::kMaterialCount, H::kTexBlendCount,   H::kMRTCount,
                                                 H::kOptionCount};
    static constexpr uint32_t kTableFields[7] = {H::kSceneTable,    H::kInstancingTable, H::kSkinningTable,
                                                 H::kMaterialTable, H::kTexBlendTable,   H::kMRTTable,
                                                 H::kOptionTable};
    const uint32_t recordSizes[7] = {ovra::kG1SSceneSettingSize,    ovra::kG1SInstancingSettingSize,
                                     ovra::kG1SSkinningSettingSize, ovra::kG1SMaterialSettingSize,
                                     ovra::kG1STexBlendSettingSize, ovra::kG1SMRTSettingSize,
                                     d.uiOptionRecordSize};
    SLayout local;
    SLayout& out = layout != nullptr ? *layout : local;
    // The header starts as zeros, so a field that nothing below fills in reads as 0.
    Bytes b(ovra::kG1SHeaderSize, 0);
    std::memcpy(b.data(), "ZSHL0117", 8);
    PutBe16(b, H::kTarget, d.wTarget);
    PutBe32(b, H::kCompilerRevision, static_cast<uint32_t>(d.nRevision));
    PutBe32(b, H::kPassCount, d.uiPasses);
    PutBe32(b, H::kOptionalMaskHigh, static_cast<uint32_t>(d.ullOptionalMask >> 32));
    PutBe32(b, H::kOptionalMaskLow, static_cast<uint32_t>(d.ullOptionalMask));
    if (d.bNameInHeader) {
        // Copies at most one byte less than the field holds, so a cut name still ends in a zero.
        std::memcpy(b.data() + H::kName, d.strName.data(), std::min<size_t>(d.strName.size(), H::kNameBytes - 1));
    } else {
        PutBe32(b, H::kNameOffset, AppendString(b, d.strName));
    }
    for (int k = 0; k < 7; ++k) {
        Align4(b);
        PutBe32(b, kCountFields[k], d.auiCounts[k]);
        const Bytes& given = d.aSettings[k];
        // Given bytes decide the table's size on their own, so a test can pair a count with a
        // table too short or too long for it.
        const size_t size = given.empty() ? size_t{d.auiCounts[k]} * recordSizes[k] : given.size();
        const uint32_t at = AppendZeros(b, size);
        if (!given.empty()) {
            std::memcpy(b.data() + at, given.data(), given.size());
        }
        PutBe32(b, kTableFields[k], at);
    }
    PutBe32(b, H::kOptionRecordSize, d.uiOptionRecordSize);
    // Sampler tables, then the index table naming them.
    out.samplerTables.clear();
    for (const std::vector<SSampler>& table : d.samplerTables) {
        Align4(b);
        // Four bytes of head, a 16-bit count and two zeros, then 12 bytes per sampler.
        const uint32_t at = AppendZeros(b, 4 + 12 * table.size());
        PutBe16(b, at, static_cast<uint16_t>(table.size()));
        out.samplerTables.push_back(at);
        for (size_t i = 0; i < table.size(); ++i) {
            const size_t r = at + 4 + 12 * i;
            PutBe16(b, r, static_cast<uint16_t>(table[i].sUsage));
            PutBe16(b, r + 2, static_cast<uint16_t>(table[i].sAlphaUsage));
            PutBe16(b, r + 4, static_cast<uint16_t>(table[i].sIndex));
            PutBe16(b, r + 6, static_cast<uint16_t>(table[i].sSlot));
            // Names go behind the whole table, because the records have to stay contiguous. They
            // leave the size uneven, hence the alignment before the next table.
            const uint32_t name = AppendString(b, table[i].strName);
            PutBe32(b, r + 8, name);
        }
    }
    // One entry per combination of pass and settings: 2 passes with 3 scene and 2 material
    // settings, and nothing else, give 2 * 3 * 2 = 12. The product is kept in 64 bits because
    // 32-bit counts can exceed 32 bits when multiplied.
    uint64_t entries = d.uiPasses;
    for (uint32_t c : d.auiCounts) {
        entries *= AtLeastOne(c);
    }
    std::vector<SIndex> indices = d.indices;
    if (indices.empty()) {
        indices.assign(entries, SIndex{static_cast<int16_t>(d.vertexPrograms.empty() ? -1 : 0),
                                       static_cast<int16_t>(d.pixelPrograms.empty() ? -1 : 0), 0});
    }
    Align4(b);
    out.uiIndexTable = AppendZeros(b, 8 * indices.size());
    PutBe32(b, H::kIndexTable, out.uiIndexTable);
    for (size_t i = 0; i < indices.size(); ++i) {
        PutBe16(b, out.uiIndexTable + 8 * i, static_cast<uint16_t>(indices[i].sVertex));
        PutBe16(b, out.uiIndexTable + 8 * i + 2, static_cast<uint16_t>(indices[i].sPixel));
        // A number with no matching table is written unchanged as the offset, which lets a test
        // plant a bad one: 99 with one table is stored as offset 99.
        PutBe32(b, out.uiIndexTable + 8 * i + 4,
                indices[i].uiSamplerTable < out.samplerTables.size() ? out.samplerTables[indices[i].uiSamplerTable]
                                                                      : indices[i].uiSamplerTable);
    }
    // Program tables; the programs go into the shader data part, vertex ones first.
    uint32_t data = 0;
    // The running offset is not reset between the two stages, so pixel programs continue where the
    // vertex ones end.
    for (const auto& [programs, countField, tableField] :
         {std::tuple{&d.vertexPrograms, H::kVSCount, H::kVSTable}, std::tuple{&d.pixelPrograms, H::kPSCount, H::kPSTable}}) {
        const uint32_t at = AppendZeros(b, 8 * programs->size());
        PutBe32(b, countField, static_cast<uint32_t>(programs->size()));
        PutBe32(b, tableField, at);
        for (size_t i = 0; i < programs->size(); ++i) {
            PutBe32(b, at + 8 * i, data);
            PutBe32(b, at + 8 * i + 4, static_cast<uint32_t>((*programs)[i].size()));
            // The table keeps the true size while the offset moves on in steps of 16: after a
            // 20-byte program at 0, the next one starts at 32.
            data += static_cast<uint32_t>(((*programs)[i].size() + 15) & ~size_t{15});
        }
    }
    // Accessories: the offset table, then the records (offsets from the table start).
    Align4(b);
    const uint32_t accessoryTable = AppendZeros(b, 4 * d.accessories.size());
    PutBe32(b, H::kAccessoryCount, static_cast<uint32_t>(d.accessories.size()));
    PutBe32(b, H::kAccessoryTable, accessoryTable);
    out.accessories.clear();
    for (size_t i = 0; i < d.accessories.size(); ++i) {
        const SAccessory& a = d.accessories[i];
        Align4(b);
        const uint32_t at = AppendZeros(b, 12 + 8 * a.options.size());
        out.accessories.push_back(at);
        PutBe32(b, at, NameHash(a.strName));
        PutBe32(b, at + 4, a.uiFlags);
        PutBe32(b, at + 8, static_cast<uint32_t>(a.options.size()));
        for (size_t k = 0; k < a.options.size(); ++k) {
            PutBe32(b, at + 12 + 8 * k, NameHash(a.options[k].first));
            PutBe32(b, at + 16 + 8 * k, a.options[k].second);
        }
        AppendString(b, a.strName);
        // Counted from the start of the offset table, unlike the sampler and index tables, whose
        // offsets count from the file start.
        PutBe32(b, accessoryTable + 4 * i, at - accessoryTable);
    }
    // Annotations: the block header, its offset table and the records.
    out.annotationRecords.clear();
    if (d.bAnnotations) {
        Align4(b);
        // Of the 24 bytes only the version at 4, the record count at 8 and the table offset at 20
        // are filled in.
        const uint32_t block = AppendZeros(b, 24);
        out.uiAnnotations = block;
        std::memcpy(b.data() + block + 4, d.strAnnotationVersion.data(), 4);
        PutBe32(b, block + 8, static_cast<uint32_t>(d.annotations.size()));
        const uint32_t table = AppendZeros(b, 4 * d.annotations.size());
        PutBe32(b, block + 20, table - block);
        PutBe32(b, H::kAnnotations, block);
        for (size_t i = 0; i < d.annotations.size(); ++i) {
            const SAnnotation& a = d.annotations[i];
            Align4(b);
            const uint32_t at = AppendZeros(b, 40);
            out.annotationRecords.push_back(at);
            // Three bases are in use here: the table is located from the block, each record from
            // the table, and a record's name, defaults and data from the record itself.
            PutBe32(b, table + 4 * i, at - table);
            PutBe32(b, at, a.uiFlags);
            PutBe32(b, at + 4, a.uiType);
            PutBe32(b, at + 8, a.uiElements != 0 ? a.uiElements : static_cast<uint32_t>(a.defaults.size()));
            PutBe32(b, at + 16, AppendString(b, a.strName) - at);
            // With no defaults the offset at 32 stays 0, which is how the record says it has none.
            if (!a.defaults.empty()) {
                Align4(b);
                const uint32_t values = AppendZeros(b, 4 * a.defaults.size());
                for (size_t k = 0; k < a.defaults.size(); ++k) {
                    // Stores the float's bit pattern rather than a converted integer: 1.0f becomes
                    // 3F 80 00 00.
                    PutBe32(b, values + 4 * k, std::bit_cast<uint32_t>(a.defaults[k]));
                }
                PutBe32(b, at + 32, values - at);
            }
            if (!a.strData.empty()) {
                PutBe32(b, at + 36, AppendString(b, a.strData) - at);
            }
        }
    }
    if (!d.userData.empty()) {
        const uint32_t at = AppendZeros(b, d.userData.size());
        std::memcpy(b.data() + at, d.userData.data(), d.userData.size());
        PutBe32(b, H::kUserData, at);
        PutBe32(b, H::kUserDataSize, static_cast<uint32_t>(d.userData.size()));
    }
    Align4(b);
    // Taken after the last alignment and before any program is appended, since the size must cover
    // exactly the header block.
    out.uiBlockSize = static_cast<uint32_t>(b.size());
    PutBe32(b, H::kHeaderBlockSize, out.uiBlockSize);
    PutBe32(b, H::kShaderDataSize, data);
    PutBe32(b, H::kFileSize, out.uiBlockSize + data);
    // Must repeat the stage order and the rounding to 16 used for the program tables, or their
    // offsets would point at the wrong bytes. Vertex programs of 20 and 16 bytes and a pixel
    // program of 8 land at 0, 32 and 48, and the data part is 64 bytes, as already written in the
    // header.
    for (const std::vector<Bytes>* programs : {&d.vertexPrograms, &d.pixelPrograms}) {
        for (const Bytes& p : *programs) {
            const uint32_t at = AppendZeros(b, (p.size() + 15) & ~size_t{15});
            if (!p.empty()) {
                std::memcpy(b.data() + at, p.data(), p.size());
            }
        }
    }
    return b;
}

}  // namespace g1s_writer
