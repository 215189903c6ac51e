// Parameter annotations: record readers, the block's records and the check of a block from outside.
#include "gfx/g1s/shader_annotations.h"

#include <bit>
#include <cstring>

#include "core/lowlib/big_endian.h"
#include "gfx/g1s/g1s_check.h"
#include "gfx/g1s/g1s_file_header.h"
#include "gfx/g1s/shader_file.h"

namespace ovra {

namespace shader_annotations {

constexpr uint32_t kBlockHeaderSize = 24;
constexpr uint32_t kCountField = 8;
constexpr uint32_t kTableField = 20;

// The offset table of a block (from the block start).
const uint8_t* pTable(const uint8_t* annotations) { return annotations + uiReadBe32(annotations + kTableField); }

}  // namespace shader_annotations

bool bIsAnnotationVersionKnown(const uint8_t* annotations)
{
    return std::memcmp(annotations + 4, "0004", 4) == 0 || std::memcmp(annotations + 4, "0005", 4) == 0;
}

uint32_t CShaderParameterAnnotations::uiGetFlags() const { return uiReadBe32(m_pRecord); }
uint32_t CShaderParameterAnnotations::uiGetType() const { return uiReadBe32(m_pRecord + 4); }

uint32_t CShaderParameterAnnotations::uiGetElementCount() const
{
    const uint32_t n = uiReadBe32(m_pRecord + 8);
    return n < kMaxElements ? n : kMaxElements;
}

const char* CShaderParameterAnnotations::pcGetName() const
{
    return reinterpret_cast<const char*>(m_pRecord + uiReadBe32(m_pRecord + 16));
}

const uint8_t* CShaderParameterAnnotations::GetDefaultValues() const
{
    const uint32_t offset = uiReadBe32(m_pRecord + 32);
    return offset == 0 ? nullptr : m_pRecord + offset;
}

float CShaderParameterAnnotations::fGetDefaultValue(uint32_t i) const
{
    const uint8_t* values = GetDefaultValues();
    return values != nullptr && i < uiGetElementCount() ? std::bit_cast<float>(uiReadBe32(values + i * 4)) : 0.0f;
}

const char* CShaderParameterAnnotations::GetDataString() const
{
    const uint32_t offset = uiReadBe32(m_pRecord + 36);
    return offset == 0 ? nullptr : reinterpret_cast<const char*>(m_pRecord + offset);
}

uint32_t GetAnnotationCount(const CShaderFile& file)
{
    const uint8_t* annotations = file.GetAnnotations();
    return annotations == nullptr ? 0 : uiReadBe32(annotations + shader_annotations::kCountField);
}

CShaderParameterAnnotations GetAnnotation(const CShaderFile& file, uint32_t i)
{
    const uint8_t* table = shader_annotations::pTable(file.GetAnnotations());
    return CShaderParameterAnnotations(table + uiReadBe32(table + i * 4));
}

bool bCheckG1SAnnotations(const S_G1S_BLOCK& view)
{
    using namespace shader_annotations;
    const uint8_t* block = view.pData;
    const uint64_t at = reinterpret_cast<const S_G1S_FILEHEADER*>(block)->uiGet(S_G1S_FILEHEADER::kAnnotations);
    if (at == 0) {
        return true;
    }
    if (!view.bInside(at, kBlockHeaderSize)) {
        return false;
    }
    if (!bIsAnnotationVersionKnown(block + at)) {
        return true;  // read as absent
    }
    const uint64_t count = uiReadBe32(block + at + kCountField);
    const uint64_t table = at + uiReadBe32(block + at + kTableField);
    if (!view.bInside(table, count * 4)) {
        return false;
    }
    for (uint64_t i = 0; i < count; ++i) {
        const uint64_t record = table + uiReadBe32(block + table + i * 4);
        if (!view.bInside(record, CShaderParameterAnnotations::kRecordSize)) {
            return false;
        }
        const CShaderParameterAnnotations annotation(block + record);
        const uint64_t values = uiReadBe32(block + record + 32);
        const uint64_t text = uiReadBe32(block + record + 36);
        if (!view.bTerminatedAt(record + uiReadBe32(block + record + 16)) ||
            (values != 0 && !view.bInside(record + values, uint64_t{annotation.uiGetElementCount()} * 4)) ||
            (text != 0 && !view.bTerminatedAt(record + text))) {
            return false;
        }
    }
    return true;
}

}  // namespace ovra
