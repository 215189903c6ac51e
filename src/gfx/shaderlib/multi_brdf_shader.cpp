// The multi-BRDF material shader: its BRDF library, the per-stage arrays, the variant its textures
// ask for, the names of property sets and the list items of its "MBIdx" annotations.
#include "gfx/shaderlib/multi_brdf_shader.h"

#include <algorithm>
#include <cstring>

#include "core/fs/input_stream.h"
#include "core/memory/memory_allocator_if.h"
#include "core/system/cafe_system.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/g1s/multi_brdf_data.h"
#include "gfx/g1s/shader_annotations.h"
#include "gfx/g1s/shader_file.h"
#include "gfx/resources/cafe_tex_context.h"
#include "gfx/shaderlib/material_options.h"
#include "gfx/shaderlib/shader_state_table.h"

namespace ovra {

namespace multi_brdf_shader {

// Drives a material shader that mixes several BRDFs, one per stage, chosen by a stage count and an
// index array. Initialize reads the BRDF library from the shader file's user data and attaches the
// per-stage arrays to the parameter table. When the choice changes, CommitChanges copies the
// chosen records into those arrays, marks them modified and requests the matching options. The
// remaining methods present the library's entries as list items and turn BRDF names in property
// sets into indices.
constexpr uint8_t kP = kShlibParamPixel;
// The position in this table is the parameter index, so the order must follow the parameter
// enumeration. CommitChanges also relies on the last four, "MBOff" to "MBAmb", being adjacent, as
// it marks them in one loop.
constexpr S_SHLIB_SHADER_PARAM_DECL kDecls[] = {
    {"MBNum", 0, OVRA_SHLIB_PARAM_INT, 0},
    {"MBIdx", 0, OVRA_SHLIB_PARAM_INT, CMultiBRDFShader::kStages},
    {"rDirt", kP, OVRA_SHLIB_PARAM_FLOAT, 0},
    {"MBOff", kP, OVRA_SHLIB_PARAM_FLOAT4, CMultiBRDFShader::kStages},
    {"MBSiz", kP, OVRA_SHLIB_PARAM_FLOAT4, CMultiBRDFShader::kStages},
    {"MBsc", kP, OVRA_SHLIB_PARAM_FLOAT4, CMultiBRDFShader::kStages},
    {"MBAmb", kP, OVRA_SHLIB_PARAM_FLOAT4, CMultiBRDFShader::kStages},
};
// Option words.
constexpr uint32_t kWordStageNum = 0;
constexpr uint32_t kWordDirt = 1;
// Words 0 to 2 are taken here. CMultiBRDFEnvMapShader goes on at word 3 and
// CMultiBRDFNormalMapShader places its normal-map block there, so a new word would have to move
// both.
constexpr uint32_t kWordMask = 2;
// Settings-mask bit: the file has more than one option setting.
constexpr uint32_t kSeveralOptions = 1u << 13;
// Texture-blend flag that keeps separate coordinate sets.
constexpr uint32_t kBlendKeepsOwnCoordinates = 1u << 3;

// The decimal digits of n; their count.
uint32_t uiDigits(uint32_t n, char* out)
{
    // Ten characters hold the largest 32-bit value, 4294967295.
    char reversed[10];
    uint32_t count = 0;
    // The body runs at least once, so 0 yields the digit "0". Digits come out lowest first, 120 as
    // 0, 2, 1, and the loop below turns them round; no terminator is written.
    do {
        reversed[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    for (uint32_t i = 0; i < count; ++i) {
        out[i] = reversed[count - 1 - i];
    }
    return count;
}

}  // namespace multi_brdf_shader

namespace mbs = multi_brdf_shader;
namespace mo = material_options;

const S_SHLIB_SHADER_PARAM_DECL_LIST CMultiBRDFShader::s_ParamDecls = {nullptr, 0, kParamCount, mbs::kDecls};

void CMultiBRDFShader::SetMultiBRDFData(CMultiBRDFData* data)
{
    // The new data is referenced before the old is released, so setting the same object again
    // cannot destroy it. Null just drops the reference held.
    AddRefResource(data);
    bReleaseResource(m_pData);
    m_pData = data;
}

int32_t CMultiBRDFShader::GetMultiBRDFStageNum() const { return mo::nCurrentWord(*this, mbs::kWordStageNum, 0); }

// The fallback is -1, the value nCoordinateOption gives for a usage without a texture stage; the
// mask option falls back to 0 instead.
int32_t CMultiBRDFShader::GetDirtTexCoordOption() const { return mo::nCurrentWord(*this, mbs::kWordDirt, -1); }

int32_t CMultiBRDFShader::GetMaskTexCoordOption() const { return mo::nCurrentWord(*this, mbs::kWordMask, 0); }

void CMultiBRDFShader::SetDirtTexCoordOption(int32_t option) { mo::RequestWord(*this, mbs::kWordDirt, option); }

void CMultiBRDFShader::SetMaskTexCoordOption(int32_t option) { mo::RequestWord(*this, mbs::kWordMask, option); }

// Fills the member arrays of one stage and marks nothing; the caller has to mark the elements, as
// CommitChanges does. A stage past the last is ignored.
void CMultiBRDFShader::SetStageData(uint32_t stage, const S_SHLIB_LCB_DATA* record)
{
    if (stage >= kStages) {
        return;
    }
    // Without a record, size, colour scale and ambient become zero and the scale's w becomes 1,
    // while the offset keeps its earlier value.
    if (record == nullptr) {
        m_aSize[stage] = {0.0f, 0.0f, 0.0f, 0.0f};
        m_aScale[stage] = {0.0f, 0.0f, 0.0f, 1.0f};
        m_aAmbient[stage] = {0.0f, 0.0f, 0.0f, 0.0f};
        return;
    }
    // The scale is written by component to spare w, where CMultiBRDFEnvMapShader keeps the RGBS
    // range for stage 0.
    m_aScale[stage].x = record->fScale(0);
    m_aScale[stage].y = record->fScale(1);
    m_aScale[stage].z = record->fScale(2);
    m_aOffset[stage] = {record->fOffset(0), record->fOffset(1), record->fOffset(2), record->fOffset(3)};
    m_aSize[stage] = {record->fSize(0), record->fSize(1), record->fSize(2), record->fSize(3)};
    m_aAmbient[stage] = {record->fAmbient(0), record->fAmbient(1), record->fAmbient(2), record->fAmbient(3)};
}

void CMultiBRDFShader::InterRelease()
{
    // The library goes first, so that no member is touched after the base's release.
    SetMultiBRDFData(nullptr);
    CShader::InterRelease();
}

bool CMultiBRDFShader::Initialize()
{
    if (!CShader::Initialize()) {
        return false;
    }
    const CShaderFile* file = pGetShaderFile();
    // A file without user data, or a shader without a device, still initializes; m_pData is then
    // left as it was and the commit skips the stage records.
    if (file != nullptr && file->GetUserDataSize() != 0 && file->GetUserData() != nullptr && pGetDevice() != nullptr) {
        CByteArrayInputStream stream;
        if (stream.Open(file->GetUserData(), 0, file->GetUserDataSize())) {
            const bool names = file->GetHeader().uiGet(S_G1S_FILEHEADER::kAnnotations) != 0;
            CMultiBRDFData* data = CMultiBRDFData::CreateMultiBRDFData(&stream, pGetDevice(),
                                                                       pGetDevice()->pGetDeviceAllocator(), names);
            // The created object's reference is taken over as it is, with no further count.
            // Releasing the old library first keeps a repeated Initialize from leaking it.
            bReleaseResource(m_pData);
            m_pData = data;  // the creation's reference
        }
    }
    // The arrays must be attached here because MarkElements ignores a parameter without data, and
    // later stage changes would then not be marked.
    if (CShaderStateTable* table = pGetParameterTable()) {
        table->SetDataReference(kOffset, m_aOffset, sizeof(m_aOffset));
        table->SetDataReference(kSize, m_aSize, sizeof(m_aSize));
        table->SetDataReference(kScale, m_aScale, sizeof(m_aScale));
        table->SetDataReference(kAmbient, m_aAmbient, sizeof(m_aAmbient));
        const float dirt = 1.0f;
        table->SetParameter(kDirt, OVRA_SHLIB_PARAM_FLOAT, &dirt, pGetDevice());
    }
    // The shader starts with one stage that uses BRDF 0; the other indices are zero as well until
    // a material sets them.
    const int32_t one = 1;
    const int32_t zeros[kStages] = {};
    SetParameter(kStageNum, OVRA_SHLIB_PARAM_INT, 1, &one, nullptr);
    SetParameter(kIndices, OVRA_SHLIB_PARAM_INT, kStages, zeros, nullptr);
    return true;
}

// Gives -1 when no stage serves the usage, 0 when its texture shares the base coordinate set and 1
// when it needs its own.
int32_t CMultiBRDFShader::nCoordinateOption(uint32_t usage) const
{
    const int32_t s = mo::nStageServing(*this, usage);
    if (s < 0) {
        return -1;
    }
    const S_SHLIB_TEXTURE_STAGES& stages = GetTextureStages();
    // The base set is that of stage 0 when there are blend stages, otherwise set 0. If stage 0
    // uses set 0, a mask on set 1 gives 1 and a mask on set 0 gives 0, unless the blend flag keeps
    // coordinates separate, which makes it 1.
    const uint32_t base = stages.usBlendStageCount != 0 ? stages.aStage[0].usTexCoord : 0u;
    const bool shares = stages.aStage[s].usTexCoord == base;
    const S_SHLIB_TEXBLEND_SETTING* blend = GetTextureBlendSetting();
    const bool keep = blend != nullptr && (blend->uiFlags & mbs::kBlendKeepsOwnCoordinates) != 0;
    return shares && !keep ? 0 : 1;
}

// Works in a fixed order: stage records and the stage-count request, then the coordinate options,
// then the lookup texture, and the base's commit last so that it sees all of these changes.
void CMultiBRDFShader::CommitChanges()
{
    CShaderStateTable* table = pGetParameterTable();
    constexpr uint64_t kChoice = (1u << kStageNum) | (1u << kIndices);
    // The records are copied again just when the stage count or the indices were modified; a
    // commit with the same choice skips the work.
    if (m_pData != nullptr && table != nullptr && table->uiGetParameterCount() >= kParamCount &&
        (table->ullGetModifiedMask() & kChoice) != 0) {
        const S_SHLIB_SHADER_PARAM_STATE* s = table->GetStates();
        // The count comes from the material and is forced into the array bounds. With four stages,
        // 7 becomes 4 and -2 becomes 0.
        const auto count = static_cast<uint32_t>(std::clamp(s[kStageNum].value.an[0], 0, int32_t{kStages}));
        mo::RequestWord(*this, mbs::kWordStageNum, static_cast<int32_t>(count));
        for (uint32_t i = 0; i < count; ++i) {
            SetStageData(i, m_pData->GetData(static_cast<uint32_t>(s[kIndices].value.an[i])));
        }
        // SetStageData changes the arrays without the table's knowledge, so the written elements
        // are marked here: for a count of 2, elements 0 and 1 of each array.
        for (uint32_t p = kOffset; p <= kAmbient; ++p) {
            mo::MarkElements(table, p, 0, count);
        }
    }
    // A file with a single option setting offers no variant to choose, so the coordinate options
    // are not worked out.
    if ((uiGetSettingsMask() & mbs::kSeveralOptions) != 0) {
        // nCoordinateOption finds its stage through the usage table, so a stale table must be
        // refreshed before the two calls below.
        if ((uiGetFlags() & kFlagUsageTableStale) != 0) {
            mo::CommitRequestsAndUsage(*this);
        }
        SetMaskTexCoordOption(nCoordinateOption(kUsageMask));
        SetDirtTexCoordOption(nCoordinateOption(kUsageDirt));
        CommitOptionRequest();
        UpdateShaderIndices();
        // Committing the coordinate options can select another variant and make the usage table
        // stale once more, hence the second refresh.
        if ((uiGetFlags() & kFlagUsageTableStale) != 0) {
            mo::CommitRequestsAndUsage(*this);
        }
    }
    // Without a library, or a texture context in it, a null element goes to the sampler instead of
    // the lookup texture of an earlier one.
    CCafeTexContext* lookup = m_pData != nullptr ? m_pData->pGetTexContext() : nullptr;
    SetTextureBinding(m_uiLookupSampler, lookup != nullptr ? lookup->pGetHandle(0) : nullptr);
    CShader::CommitChanges();
}

void CMultiBRDFShader::GetTextureUsageTable(CTextureUsageTable& table)
{
    // The lookup sampler is searched for after the base has filled the table; CommitChanges uses
    // the number kept here.
    CShader::GetTextureUsageTable(table);
    m_uiLookupSampler = uiSamplerOrSink(table, kUsageLookup);
}

bool CMultiBRDFShader::IsOptionSettingOK(const uint8_t* candidate, const uint8_t* request) const
{
    if (!CShader::IsOptionSettingOK(candidate, request)) {
        return false;
    }
    // When neither side has a mask, the stage count need not match: a candidate built for 4 stages
    // may serve a request for 2. With a mask on either side the counts must be equal.
    const bool noMask = mo::nWord(*this, candidate, mbs::kWordMask, 0) == -1 &&
                        mo::nWord(*this, request, mbs::kWordMask, 0) == -1;
    return (noMask || mo::bEqual(*this, candidate, request, mbs::kWordStageNum)) &&
           mo::bCoordinateServes(*this, candidate, request, mbs::kWordDirt) &&
           mo::bCoordinateServes(*this, candidate, request, mbs::kWordMask);
}

// ---- names ----

namespace multi_brdf_shader {

bool bIsIndexAnnotation(const CShaderParameterAnnotations* annotations)
{
    return annotations != nullptr && annotations->pcGetName() != nullptr &&
           std::strcmp(annotations->pcGetName(), "MBIdx") == 0;
}

}  // namespace multi_brdf_shader

// The list for "MBIdx" has one item per BRDF of the library and is empty without one; other
// annotations go to the base.
uint32_t CMultiBRDFShader::GetUIListItemNum(const CShaderParameterAnnotations* annotations) const
{
    if (!mbs::bIsIndexAnnotation(annotations)) {
        return CShader::GetUIListItemNum(annotations);
    }
    return m_pData != nullptr ? m_pData->uiGetCount() : 0u;
}

uint32_t CMultiBRDFShader::GetUIListItemString(char* buffer, uint32_t size,
                                               const CShaderParameterAnnotations* annotations, uint32_t index) const
{
    if (!mbs::bIsIndexAnnotation(annotations)) {
        return CShader::GetUIListItemString(buffer, size, annotations, index);
    }
    // The buffer is emptied first, so the paths that return without copying leave a valid empty
    // string.
    if (buffer != nullptr && size != 0) {
        buffer[0] = '\0';
    }
    if (m_pData == nullptr) {
        return 0;
    }
    if (m_pData->bHasNames()) {
        const char* name = m_pData->GetBRDFName(index);
        const uint32_t length = m_pData->GetBRDFNameLength(index);
        // A name is copied whole or not at all, and the terminator needs one byte more than its
        // length. The length is returned in both cases, so a caller can learn the size it needs.
        if (name != nullptr && buffer != nullptr && length < size) {
            std::memcpy(buffer, name, length);
            buffer[length] = '\0';
        }
        return length;
    }
    if (index >= m_pData->uiGetCount()) {
        return 0;
    }
    char digits[10];
    const uint32_t count = mbs::uiDigits(index, digits);
    // Without names the item text is the index itself. Index 12 has two digits and needs a size of
    // 3; a smaller size returns 0, unlike the name case above.
    if (count >= size) {
        return 0;
    }
    if (buffer != nullptr) {
        std::memcpy(buffer, digits, count);
        buffer[count] = '\0';
    }
    return count;
}

// Writes the library index of the n-th name in text into indices[n]. It uses m_pData unchecked, so
// the caller must have made sure that a library with names is present.
void CMultiBRDFShader::ResolveNames(const char* text, uint32_t length, int32_t* indices, uint32_t count)
{
    IMemoryAllocator* allocator = pGetAllocator();
    if (text == nullptr || length == 0 || allocator == nullptr) {
        return;
    }
    // Each name is looked up as a terminated string of its own.
    auto* name = static_cast<char*>(allocator->Alloc(length + 1, MakeAllocInfo(kAllocTagShaderLib)));
    if (name == nullptr) {
        return;
    }
    uint32_t stage = 0;
    SplitBRDFNames(text, length, [&](const char* start, uint32_t n) {
        if (stage >= count) {
            return false;
        }
        // The copy fits because a piece is no longer than the text, and the block has one byte
        // more for the terminator.
        std::memcpy(name, start, n);
        name[n] = '\0';
        const int32_t found = m_pData->FindIndex(name);
        // An unknown name leaves the index already stored there, and the stage still advances.
        // With three names of which the second is unknown, indices 0 and 2 are replaced and index
        // 1 stays, so later names keep their places.
        if (found >= 0) {
            indices[stage] = found;
        }
        ++stage;
        return stage < count;
    });
    allocator->Free(name);
}

// Lets a property set name its BRDFs: names in "MBName" overwrite the numbers in "MBIdx", which
// therefore still hold after the library's order changes. The values are changed inside the set
// itself, so its memory must be writable.
void CMultiBRDFShader::ValidateParameterID(S_MD_PROPERTYSET* set)
{
    CShader::ValidateParameterID(set);
    if (set == nullptr || set->pProperties == nullptr || m_pData == nullptr || !m_pData->bHasNames()) {
        return;
    }
    // The property record's second word counts its value: elements of "MBIdx", bytes of "MBName".
    int32_t* indices = nullptr;
    uint32_t count = 0;
    // Takes the first "MBIdx" that has a value and limits its length to the stage count, which
    // bounds the writes in ResolveNames.
    for (uint32_t p = 0; p < set->uiCount && indices == nullptr; ++p) {
        const S_MD_PROPERTY& property = set->pProperties[p];
        if (property.pcName != nullptr && std::strcmp(property.pcName, "MBIdx") == 0) {
            indices = static_cast<int32_t*>(const_cast<void*>(property.pValue));
            count = std::min<uint32_t>(property.usValueCount, kStages);
        }
    }
    if (indices == nullptr) {
        return;
    }
    // A second pass is needed because "MBName" may stand before "MBIdx" in the set, and the target
    // array must be known first.
    for (uint32_t p = 0; p < set->uiCount; ++p) {
        const S_MD_PROPERTY& property = set->pProperties[p];
        if (property.pcName != nullptr && std::strcmp(property.pcName, "MBName") == 0) {
            ResolveNames(static_cast<const char*>(property.pValue), property.usValueCount, indices, count);
        }
    }
}

}  // namespace ovra
