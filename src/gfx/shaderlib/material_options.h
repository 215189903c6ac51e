// What the material shaders share on top of the shader object: the words of its option records
// (big-endian, bounded by the file's record size), the option-word comparisons of their option
// checks, the texture stage that serves a usage, and the commit of option requests with the
// refresh of the usage table.
#pragma once
#include <cstdint>

namespace ovra {

class CShader;
class CShaderStateTable;

namespace material_options {

// Bytes of one option record of the shader's file (0 without a file or records).
uint32_t uiRecordSize(const CShader& shader);
// Word k of an option record of the shader; fallback without the record or when the record is
// shorter than the word.
int32_t nWord(const CShader& shader, const uint8_t* record, uint32_t k, int32_t fallback);
// Word k of the current record.
int32_t nCurrentWord(const CShader& shader, uint32_t k, int32_t fallback);
// Stores value into word k of the requested record when it differs there and marks the request
// pending; nothing without the word.
void RequestWord(CShader& shader, uint32_t k, int32_t value);
// The same for a switch word: 1 for on, 0 for off, stored only when its zero-ness differs.
void RequestSwitch(CShader& shader, uint32_t k, bool on);

// Option-check terms of word k of a candidate against a request.
bool bEqual(const CShader& shader, const uint8_t* candidate, const uint8_t* request, uint32_t k);
bool bSameZeroness(const CShader& shader, const uint8_t* candidate, const uint8_t* request, uint32_t k);
// A coordinate option: equal, or the candidate has its own set (1) where the request shares (0).
bool bCoordinateServes(const CShader& shader, const uint8_t* candidate, const uint8_t* request, uint32_t k);

// Marks elements [first, first + count) of a parameter modified when it has data attached.
void MarkElements(CShaderStateTable* table, uint32_t index, uint32_t first, uint32_t count);

// The texture stage recorded for usage in the colour grid of the usage table, when it lies below the
// stage count and its own colour usage is that usage; -1 otherwise.
int32_t nStageServing(const CShader& shader, uint32_t usage);
// The option requests committed, the shader indices updated and, when the usage table is stale and
// not empty, its stage entries refreshed; the stale flag cleared.
void CommitRequestsAndUsage(CShader& shader);

}  // namespace material_options
}  // namespace ovra
