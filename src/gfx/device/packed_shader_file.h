// A compiled-shader file the shader packer embedded: the entry type of the packer's fragments (which
// a source includes after naming this type) and the look-up of an entry by its manifest name.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace ovra {

struct SPackedShaderFile {
    const char* pcName;
    const uint8_t* pData;
    uint32_t uiSize;
};

// The entry called name, or null.
template <size_t N>
const SPackedShaderFile* pFindPackedShaderFile(const SPackedShaderFile (&files)[N], const char* name)
{
    for (const SPackedShaderFile& file : files) {
        if (std::strcmp(file.pcName, name) == 0) {
            return &file;
        }
    }
    return nullptr;
}

}  // namespace ovra
