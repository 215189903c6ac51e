// What the material shaders share on top of the shader object: option words, option-check terms,
// the stage serving a usage and the commit of option requests with the usage-table refresh.
#include "gfx/shaderlib/material_options.h"

#include <algorithm>

#include "core/lowlib/raw_field.h"
#include "gfx/g1s/shader_file.h"
#include "gfx/shaderlib/shader.h"
#include "gfx/shaderlib/shader_state_table.h"

namespace ovra::material_options {

// Gives the material shaders access to the 32-bit words of their option records and bounds each
// access by the record size in the file header. Setters change the requested record and mark it
// pending; CommitRequestsAndUsage later commits it and brings the usage table up to date. A word
// that does not exist reads as a fallback and is never written, so shaders can name words that a
// shorter record lacks.
uint32_t uiRecordSize(const CShader& shader)
{
    const CShaderFile* file = shader.pGetShaderFile();
    return file != nullptr ? file->GetHeader().uiGet(S_G1S_FILEHEADER::kOptionRecordSize) : 0u;
}

namespace {

// The division drops a partial word at the end: a 14-byte record has words 0 to 2, and word 3 is
// refused.
bool bHasWord(const CShader& shader, const uint8_t* record, uint32_t k)
{
    return record != nullptr && k < uiRecordSize(shader) / 4u;
}

}  // namespace

int32_t nWord(const CShader& shader, const uint8_t* record, uint32_t k, int32_t fallback)
{
    return bHasWord(shader, record, k) ? static_cast<int32_t>(uiLoadBigEndian(record + 4u * k, 4)) : fallback;
}

int32_t nCurrentWord(const CShader& shader, uint32_t k, int32_t fallback)
{
    return nWord(shader, shader.pGetCurrentOption(), k, fallback);
}

void RequestWord(CShader& shader, uint32_t k, int32_t value)
{
    uint8_t* request = shader.pGetRequestedOption();
    // An equal value returns before the request is marked, so callers may set the same option at
    // every commit without causing a new request.
    if (!bHasWord(shader, request, k) || nWord(shader, request, k, 0) == value) {
        return;
    }
    StoreBigEndian(request + 4u * k, 4, static_cast<uint32_t>(value));
    shader.SetOptionRequest();
}

void RequestSwitch(CShader& shader, uint32_t k, bool on)
{
    const uint8_t* request = shader.pGetRequestedOption();
    // A word that is already non-zero keeps its value when switched on: 2 stays 2 and does not
    // become 1.
    if (bHasWord(shader, request, k) && (nWord(shader, request, k, 0) != 0) != on) {
        RequestWord(shader, k, on ? 1 : 0);
    }
}

bool bEqual(const CShader& shader, const uint8_t* candidate, const uint8_t* request, uint32_t k)
{
    // A word missing on both sides reads as 0 twice and so passes.
    return nWord(shader, candidate, k, 0) == nWord(shader, request, k, 0);
}

bool bSameZeroness(const CShader& shader, const uint8_t* candidate, const uint8_t* request, uint32_t k)
{
    return (nWord(shader, candidate, k, 0) != 0) == (nWord(shader, request, k, 0) != 0);
}

bool bCoordinateServes(const CShader& shader, const uint8_t* candidate, const uint8_t* request, uint32_t k)
{
    const int32_t c = nWord(shader, candidate, k, 0);
    const int32_t r = nWord(shader, request, k, 0);
    // The rule runs one way: candidate 1 serves request 0, but candidate 0 does not serve request
    // 1, and -1 matches just -1.
    return c == r || (c == 1 && r == 0);
}

void MarkElements(CShaderStateTable* table, uint32_t index, uint32_t first, uint32_t count)
{
    if (table == nullptr || index >= table->uiGetParameterCount() || table->pGetData(index) == nullptr) {
        return;
    }
    S_SHLIB_SHADER_PARAM_STATE& state = table->GetStates()[index];
    // The range is cut to the elements the parameter has. With 4 elements, first 2 and count 4
    // become elements 2 and 3; first 6 becomes an empty range at 4.
    const uint32_t end = std::min<uint32_t>(first + count, state.usElementCount);
    first = std::min(first, end);
    table->SetModifiedBit(index);
    CShaderStateTable::UpdateModifiedIndex(state, first, end - first);
}

int32_t nStageServing(const CShader& shader, uint32_t usage)
{
    const CTextureUsageTable::S_SLOT* slot = shader.GetUsageTable().pGetSlot(usage, false);
    if (slot == nullptr) {
        return -1;
    }
    const S_SHLIB_TEXTURE_STAGES& stages = shader.GetTextureStages();
    const uint32_t s = slot->uiStage;
    if (s >= stages.usStageCount || s >= kShlibMaxTextureStages || stages.aStage[s].usUsage != usage) {
        return -1;
    }
    return static_cast<int32_t>(s);
}

void CommitRequestsAndUsage(CShader& shader)
{
    shader.CommitOptionRequest();
    shader.UpdateShaderIndices();
    // The flag is read after the two calls above, so staleness they cause is handled here too.
    if ((shader.uiGetFlags() & CShader::kFlagUsageTableStale) != 0 && !shader.GetUsageTable().isEmpty()) {
        shader.CommitTexUsageTableBody();
    }
    shader.ClearFlags(CShader::kFlagUsageTableStale);
}

}  // namespace ovra::material_options
