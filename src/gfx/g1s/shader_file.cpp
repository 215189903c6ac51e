// The G1S loader: the header block read and checked, the shader data loaded whole or read program
// by program, the index arithmetic and the readers of index entries and sampler tables.
#include "gfx/g1s/shader_file.h"

#include <cstring>
#include <iterator>
#include <new>
#include <utility>

#include "core/fs/cafe_file_system.h"
#include "core/fs/input_stream.h"
#include "core/memory/memory_allocator_if.h"
#include "core/system/cafe_system.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/g1s/g1s_check.h"
#include "gfx/g1s/shader_annotations.h"

namespace ovra {

namespace shader_file {

using H = S_G1S_FILEHEADER;

// The object's fields come first in its block; the header block follows at this offset.
constexpr uint32_t kBlockOffset = (sizeof(CShaderFile) + 15u) & ~15u;

uint32_t uiAtLeastOne(uint32_t count) { return count == 0 ? 1 : count; }

// a x b, held at the largest value instead of wrapping.
uint64_t ullSaturatingProduct(uint64_t a, uint64_t b)
{
    if (a != 0 && b > ~uint64_t{0} / a) {
        return ~uint64_t{0};
    }
    return a * b;
}

CCafeFileSystem* pFileSystem()
{
    CCafeSystem* system = CCafeSystem::pGetSystem();
    return system != nullptr ? system->pGetFileSystem() : nullptr;
}

}  // namespace shader_file

bool IsG1SHeaderValid(const S_G1S_FILEHEADER& header)
{
    return std::memcmp(header.abyData + S_G1S_FILEHEADER::kMagic, "ZSHL", 4) == 0 &&
           std::memcmp(header.abyData + S_G1S_FILEHEADER::kVersion, "0117", 4) == 0;
}

template <typename Read>
CShaderFile* CShaderFile::pReadHeaderBlock(Read read, uint64_t limit, IMemoryAllocator* allocator)
{
    using namespace shader_file;
    H header;
    if (allocator == nullptr || read(header.abyData, kG1SHeaderSize) != kG1SHeaderSize || !IsG1SHeaderValid(header)) {
        return nullptr;
    }
    const uint32_t blockSize = header.uiGet(H::kHeaderBlockSize);
    const uint32_t dataSize = header.uiGet(H::kShaderDataSize);
    const uint64_t fileSize = uint64_t{blockSize} + dataSize;
    if (blockSize <= kG1SHeaderSize || header.uiGet(H::kFileSize) != fileSize || fileSize > limit ||
        uint64_t{kBlockOffset} + blockSize > 0xFFFFFFFFu) {
        return nullptr;
    }
    // A target-1 file may not ask for the world-view matrix.
    if (header.wGet(H::kTarget) == 1 && (header.ullOptionalMask() >> kG1SOptionalWorldView & 1u) != 0) {
        return nullptr;
    }
    void* memory = allocator->Align(kBlockOffset + blockSize, 16, MakeAllocInfo(kAllocTagShaderFile));
    if (memory == nullptr) {
        return nullptr;
    }
    uint8_t* block = static_cast<uint8_t*>(memory) + kBlockOffset;
    std::memcpy(block, header.abyData, kG1SHeaderSize);
    const uint32_t rest = blockSize - kG1SHeaderSize;
    if (read(block + kG1SHeaderSize, rest) != rest || !bCheckG1SHeaderBlock(block, blockSize, dataSize)) {
        allocator->Free(memory);
        return nullptr;
    }
    CShaderFile* file = new (memory) CShaderFile(allocator, block);
    file->m_ullEndOfStrings = S_G1S_BLOCK(block, blockSize).ullEndOfStrings;
    file->SetRefCount(1);
    return file;
}

CShaderFile* CShaderFile::CreateInstance(IInputStream* stream, IMemoryAllocator* allocator)
{
    if (stream == nullptr) {
        return nullptr;
    }
    auto read = [stream](uint8_t* to, uint32_t size) {
        return stream->Read(reinterpret_cast<char*>(to), 0, size);
    };
    // A stream that knows its length bounds the sizes before anything is allocated for them.
    const uint64_t left = stream->ullBytesLeft();
    CShaderFile* file = pReadHeaderBlock(read, left == IInputStream::kBytesLeftUnknown ? ~uint64_t{0} : left, allocator);
    if (file == nullptr) {
        return nullptr;
    }
    const uint32_t dataSize = file->GetHeader().uiGet(S_G1S_FILEHEADER::kShaderDataSize);
    if (dataSize != 0) {
        file->m_pShaderData =
            static_cast<uint8_t*>(allocator->Align(dataSize, 16, MakeAllocInfo(kAllocTagShaderFile)));
        if (file->m_pShaderData == nullptr || read(file->m_pShaderData, dataSize) != dataSize) {
            file->Release();
            return nullptr;
        }
    }
    return file;
}

CShaderFile* CShaderFile::CreateInstance(uint64_t handle, IMemoryAllocator* allocator)
{
    CCafeFileSystem* fs = shader_file::pFileSystem();
    if (fs == nullptr || handle == 0) {
        return nullptr;
    }
    auto read = [fs, handle](uint8_t* to, uint32_t size) -> uint32_t {
        uint64_t done = 0;
        return fs->ReadFile(handle, to, size, &done, 0) == OVRA_FS_OK && done <= size ? static_cast<uint32_t>(done) : 0;
    };
    CShaderFile* file = pReadHeaderBlock(read, fs->GetFileSize(handle), allocator);
    if (file == nullptr) {
        fs->CloseFile(handle, 0);
        return nullptr;
    }
    file->m_ullHandle = handle;
    // The reading buffer holds the largest program (each one was found inside the shader data).
    const S_G1S_FILEHEADER& header = file->GetHeader();
    uint32_t largest = 0;
    for (const auto& [table, count] : {std::pair{S_G1S_FILEHEADER::kVSTable, S_G1S_FILEHEADER::kVSCount},
                                       std::pair{S_G1S_FILEHEADER::kPSTable, S_G1S_FILEHEADER::kPSCount}}) {
        const uint8_t* entries = file->m_pBlock + header.uiGet(table);
        for (uint32_t i = 0; i < header.uiGet(count); ++i) {
            const uint32_t size = uiReadBe32(entries + i * kG1SProgramEntrySize + 4);
            largest = size > largest ? size : largest;
        }
    }
    if (largest == 0) {
        file->Close();
        return file;
    }
    file->m_pShaderData = static_cast<uint8_t*>(allocator->Align(largest, 16, MakeAllocInfo(kAllocTagShaderFile)));
    if (file->m_pShaderData == nullptr) {
        file->Release();
        return nullptr;
    }
    return file;
}

void CShaderFile::Close()
{
    if (m_ullHandle != 0) {
        if (CCafeFileSystem* fs = shader_file::pFileSystem()) {
            fs->CloseFile(m_ullHandle, 0);
        }
        m_ullHandle = 0;
    }
    if (m_pShaderData != nullptr) {
        m_pAllocator->Free(m_pShaderData);
        m_pShaderData = nullptr;
    }
}

void CShaderFile::InterRelease()
{
    Close();
    IMemoryAllocator* allocator = m_pAllocator;
    this->~CShaderFile();
    allocator->Free(this);
}

void CShaderFile::Release()
{
    SetRefCount(0);
    InterRelease();
}

const char* CShaderFile::GetShaderName() const
{
    const uint32_t offset = GetHeader().uiGet(S_G1S_FILEHEADER::kNameOffset);
    return reinterpret_cast<const char*>(m_pBlock + (offset == 0 ? S_G1S_FILEHEADER::kName : offset));
}

const uint8_t* CShaderFile::GetAnnotations() const
{
    const uint32_t offset = GetHeader().uiGet(S_G1S_FILEHEADER::kAnnotations);
    if (offset == 0) {
        return nullptr;
    }
    const uint8_t* annotations = m_pBlock + offset;
    return bIsAnnotationVersionKnown(annotations) ? annotations : nullptr;
}

const uint8_t* CShaderFile::GetUserData() const
{
    const uint32_t offset = GetHeader().uiGet(S_G1S_FILEHEADER::kUserData);
    return offset == 0 ? nullptr : m_pBlock + offset;
}

uint32_t CShaderFile::GetIndex(uint32_t option, uint32_t pass) const
{
    return option * GetHeader().uiGet(S_G1S_FILEHEADER::kPassCount) + pass;
}

uint32_t CShaderFile::GetIndex(uint32_t mrt, uint32_t option, uint32_t pass) const
{
    using namespace shader_file;
    return mrt * GetIndex(uiAtLeastOne(GetHeader().uiGet(H::kOptionCount)), 0) + GetIndex(option, pass);
}

uint32_t CShaderFile::GetIndex(uint32_t texBlend, uint32_t mrt, uint32_t option, uint32_t pass) const
{
    using namespace shader_file;
    return texBlend * GetIndex(uiAtLeastOne(GetHeader().uiGet(H::kMRTCount)), 0, 0) + GetIndex(mrt, option, pass);
}

uint32_t CShaderFile::GetIndex(uint32_t material, uint32_t texBlend, uint32_t mrt, uint32_t option,
                               uint32_t pass) const
{
    using namespace shader_file;
    return material * GetIndex(uiAtLeastOne(GetHeader().uiGet(H::kTexBlendCount)), 0, 0, 0) +
           GetIndex(texBlend, mrt, option, pass);
}

uint32_t CShaderFile::GetIndex(uint32_t skinning, uint32_t material, uint32_t texBlend, uint32_t mrt,
                               uint32_t option, uint32_t pass) const
{
    using namespace shader_file;
    return skinning * GetIndex(uiAtLeastOne(GetHeader().uiGet(H::kMaterialCount)), 0, 0, 0, 0) +
           GetIndex(material, texBlend, mrt, option, pass);
}

uint32_t CShaderFile::GetIndex(uint32_t instancing, uint32_t skinning, uint32_t material, uint32_t texBlend,
                               uint32_t mrt, uint32_t option, uint32_t pass) const
{
    using namespace shader_file;
    return instancing * GetIndex(uiAtLeastOne(GetHeader().uiGet(H::kSkinningCount)), 0, 0, 0, 0, 0) +
           GetIndex(skinning, material, texBlend, mrt, option, pass);
}

const uint8_t* CShaderFile::GetShaderIndices(uint32_t scene, uint32_t instancing, uint32_t skinning,
                                             uint32_t material, uint32_t texBlend, uint32_t mrt,
                                             uint32_t option) const
{
    using namespace shader_file;
    const H& header = GetHeader();
    const uint64_t perScene = GetIndex(uiAtLeastOne(header.uiGet(H::kInstancingCount)), 0, 0, 0, 0, 0, 0);
    const uint64_t entry = uint64_t{scene} * perScene + GetIndex(instancing, skinning, material, texBlend, mrt, option, 0);
    // Each coordinate must lie inside its own count, or the number would name another combination.
    const uint32_t coordinates[] = {instancing, skinning, material, texBlend, mrt, option};
    const uint32_t counts[] = {H::kInstancingCount, H::kSkinningCount, H::kMaterialCount,
                               H::kTexBlendCount,   H::kMRTCount,      H::kOptionCount};
    for (size_t i = 0; i < std::size(coordinates); ++i) {
        if (coordinates[i] >= uiAtLeastOne(header.uiGet(counts[i]))) {
            return nullptr;
        }
    }
    if (scene >= uiAtLeastOne(header.uiGet(H::kSceneCount)) || entry >= GetShaderIndicesNum(header)) {
        return nullptr;
    }
    return m_pBlock + header.uiGet(H::kIndexTable) + entry * kG1SIndexEntrySize;
}

uint64_t CShaderFile::GetShaderIndicesNum(const S_G1S_FILEHEADER& header)
{
    using namespace shader_file;
    uint64_t n = header.uiGet(H::kPassCount);
    for (uint32_t field : {H::kSceneCount, H::kInstancingCount, H::kSkinningCount, H::kMaterialCount, H::kTexBlendCount,
                           H::kMRTCount, H::kOptionCount}) {
        n = ullSaturatingProduct(n, uiAtLeastOne(header.uiGet(field)));
    }
    return n;
}

S_G1S_SHADER_INDEX CShaderFile::ReadShaderIndex(const uint8_t* entry)
{
    return S_G1S_SHADER_INDEX{static_cast<int16_t>(wReadBe16(entry)), static_cast<int16_t>(wReadBe16(entry + 2)),
                              uiReadBe32(entry + 4)};
}

uint16_t CShaderFile::GetSamplerCount(uint32_t table) const { return wReadBe16(m_pBlock + table); }

uint16_t CShaderFile::GetExtraSamplerCount(uint32_t table) const { return wReadBe16(m_pBlock + table + 2); }

S_SHLIB_SAMPLER_INFO CShaderFile::GetSampler(uint32_t table, uint32_t i) const
{
    const uint8_t* record = m_pBlock + table + kG1SSamplerTableHeaderSize + i * kG1SSamplerRecordSize;
    const uint32_t name = uiReadBe32(record + 8);
    return S_SHLIB_SAMPLER_INFO{static_cast<int16_t>(wReadBe16(record)), static_cast<int16_t>(wReadBe16(record + 2)),
                                static_cast<int16_t>(wReadBe16(record + 4)), static_cast<int16_t>(wReadBe16(record + 6)),
                                name < m_ullEndOfStrings ? reinterpret_cast<const char*>(m_pBlock + name) : ""};
}

int32_t CShaderFile::GetShaderSamplerIndex(int16_t stored)
{
    return (stored & 0x40) == 0 ? stored : 64 - stored;
}

bool CShaderFile::bGetProgram(uint32_t tableOffset, uint32_t count, uint32_t index, uint32_t& offset,
                              uint32_t& size) const
{
    if (index >= GetHeader().uiGet(count)) {
        return false;
    }
    const uint8_t* entry = m_pBlock + GetHeader().uiGet(tableOffset) + index * kG1SProgramEntrySize;
    offset = uiReadBe32(entry);
    size = uiReadBe32(entry + 4);
    return true;
}

const uint8_t* CShaderFile::pProgramBytes(uint32_t offset, uint32_t size)
{
    if (m_pShaderData == nullptr) {
        return nullptr;
    }
    if (m_ullHandle == 0) {
        return m_pShaderData + offset;
    }
    CCafeFileSystem* fs = shader_file::pFileSystem();
    uint64_t position = 0;
    uint64_t done = 0;
    if (fs == nullptr ||
        fs->SeekFile(m_ullHandle, static_cast<int64_t>(uint64_t{GetHeaderBlockSize()} + offset), OVRA_FS_SEEK_SET,
                     &position, 0) != OVRA_FS_OK ||
        fs->ReadFile(m_ullHandle, m_pShaderData, size, &done, 0) != OVRA_FS_OK || done != size) {
        return nullptr;
    }
    return m_pShaderData;
}

CCafeHLVertexShader* CShaderFile::CreateVertexShader(CCafeGraphicsDevice* device, uint32_t index)
{
    uint32_t offset = 0;
    uint32_t size = 0;
    if (device == nullptr || !bGetProgram(S_G1S_FILEHEADER::kVSTable, S_G1S_FILEHEADER::kVSCount, index, offset, size)) {
        return nullptr;
    }
    const uint8_t* program = pProgramBytes(offset, size);
    return program != nullptr ? device->CreateHLVertexShader(program, size) : nullptr;
}

CCafeHLPixelShader* CShaderFile::CreatePixelShader(CCafeGraphicsDevice* device, uint32_t index)
{
    uint32_t offset = 0;
    uint32_t size = 0;
    if (device == nullptr || !bGetProgram(S_G1S_FILEHEADER::kPSTable, S_G1S_FILEHEADER::kPSCount, index, offset, size)) {
        return nullptr;
    }
    const uint8_t* program = pProgramBytes(offset, size);
    return program != nullptr ? device->CreateHLPixelShader(program, size) : nullptr;
}

uint32_t CShaderFile::HashAccessoryOptionName(const char* name)
{
    uint32_t h = 0;
    for (const char* c = name; c != nullptr && *c != '\0'; ++c) {
        h = h * 27u + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*c)));
    }
    return h;
}

}  // namespace ovra
