// Parameter annotations of a G1S file: the block ("0004" or "0005"), its records (flags, parameter
// type, element count, name, default values, data string) read from the checked header block.
#pragma once
#include <cstdint>

namespace ovra {

class CShaderFile;

// One annotation record (its bytes stay big-endian in the header block).
class CShaderParameterAnnotations {
public:
    // The most elements a parameter's defaults are read for.
    static constexpr uint32_t kMaxElements = 64;
    static constexpr uint32_t kRecordSize = 40;
    static constexpr uint32_t kFlagNoDefaults = 0x8;

    explicit CShaderParameterAnnotations(const uint8_t* record) : m_pRecord(record) {}

    uint32_t uiGetFlags() const;
    uint32_t uiGetType() const;
    // The element count, held to kMaxElements.
    uint32_t uiGetElementCount() const;
    const char* pcGetName() const;
    // The default values (big-endian floats, one per element) or null; fGetDefaultValue reads one.
    const uint8_t* GetDefaultValues() const;
    float fGetDefaultValue(uint32_t i) const;
    // The items separated by ";", or null.
    const char* GetDataString() const;

private:
    const uint8_t* m_pRecord;
};

// The block version is "0004" or "0005" (any other and the block counts as absent).
bool bIsAnnotationVersionKnown(const uint8_t* annotations);

// The annotations of a file (none when it has no block or the block's version is unknown).
uint32_t GetAnnotationCount(const CShaderFile& file);
CShaderParameterAnnotations GetAnnotation(const CShaderFile& file, uint32_t i);

}  // namespace ovra
