// The multi-BRDF library: the "SLCB" block read from a stream with every size bounded by what the
// stream holds, the name block walked into name offsets, the look-ups by index and name.
#include "gfx/g1s/multi_brdf_data.h"

#include <bit>
#include <cstring>
#include <new>

#include "core/fs/input_stream.h"
#include "core/lowlib/big_endian.h"
#include "core/memory/memory_allocator_if.h"
#include "core/system/cafe_system.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/g1s/shader_file.h"
#include "gfx/resources/cafe_tex_context.h"

namespace ovra {

namespace multi_brdf_data {

constexpr uint32_t kMagic = 0x534C4342u;    // "SLCB"
constexpr uint32_t kVersion = 0x30303031u;  // "0001"
constexpr uint32_t kCountField = 0x0C;
constexpr uint32_t kNameOffsetField = 0x10;
constexpr uint32_t kNameSizeField = 0x14;
constexpr uint32_t kTextureOffsetField = 0x18;
constexpr uint32_t kRecordNameField = 0x3C;
// The object's fields come first in its block; the records follow at this offset.
constexpr uint32_t kRecordsOffset = (sizeof(CMultiBRDFData) + 15u) & ~15u;

float fAt(const S_SHLIB_LCB_DATA& record, uint32_t offset) { return std::bit_cast<float>(uiReadBe32(record.abyData + offset)); }

bool bReadAll(IInputStream* stream, void* to, uint32_t size)
{
    return size == 0 || stream->Read(static_cast<char*>(to), 0, size) == size;
}

}  // namespace multi_brdf_data

float S_SHLIB_LCB_DATA::fScale(uint32_t i) const { return multi_brdf_data::fAt(*this, 0x04 + 4 * i); }
float S_SHLIB_LCB_DATA::fOffset(uint32_t i) const { return multi_brdf_data::fAt(*this, 0x10 + 4 * i); }
float S_SHLIB_LCB_DATA::fSize(uint32_t i) const { return multi_brdf_data::fAt(*this, 0x20 + 4 * i); }
float S_SHLIB_LCB_DATA::fAmbient(uint32_t i) const { return multi_brdf_data::fAt(*this, 0x50 + 4 * i); }
uint32_t S_SHLIB_LCB_DATA::uiNameOffset() const { return uiReadBe32(abyData + multi_brdf_data::kRecordNameField); }

void S_SHLIB_LCB_DATA::SetNameOffset(uint32_t offset)
{
    uint8_t* p = abyData + multi_brdf_data::kRecordNameField;
    p[0] = static_cast<uint8_t>(offset >> 24);
    p[1] = static_cast<uint8_t>(offset >> 16);
    p[2] = static_cast<uint8_t>(offset >> 8);
    p[3] = static_cast<uint8_t>(offset);
}

CMultiBRDFData* CMultiBRDFData::CreateMultiBRDFData(IInputStream* stream, CCafeGraphicsDevice* device,
                                                    IMemoryAllocator* allocator, bool withNames)
{
    using namespace multi_brdf_data;
    if (allocator == nullptr && CCafeSystem::pGetSystem() != nullptr) {
        allocator = CCafeSystem::pGetSystem()->pGetAllocator();
    }
    uint8_t header[kHeaderSize];
    if (stream == nullptr || device == nullptr || allocator == nullptr || !bReadAll(stream, header, kHeaderSize) ||
        uiReadBe32(header) != kMagic || uiReadBe32(header + 4) != kVersion) {
        return nullptr;
    }
    const uint32_t count = uiReadBe32(header + kCountField);
    const uint32_t namesAt = uiReadBe32(header + kNameOffsetField);
    const uint32_t namesSize = uiReadBe32(header + kNameSizeField);
    const uint32_t textureAt = uiReadBe32(header + kTextureOffsetField);
    const uint64_t recordBytes = uint64_t{count} * S_SHLIB_LCB_DATA::kSize;
    // The records end where the name block starts; the texture follows the names. A block whose
    // parts overlap or run backwards, or that claims more than the stream holds, is refused.
    const uint64_t left = stream->ullBytesLeft();
    if (count == 0 || count > kMaxRecords || namesAt != kHeaderSize + recordBytes ||
        uint64_t{textureAt} < uint64_t{namesAt} + namesSize ||
        (left != IInputStream::kBytesLeftUnknown && recordBytes + namesSize > left)) {
        return nullptr;
    }
    withNames = withNames && namesSize != 0;
    // One block: the object, the records, and the names with a closing zero of their own.
    const uint64_t total = kRecordsOffset + recordBytes + (withNames ? uint64_t{namesSize} + 1 : 0);
    void* memory = total <= 0xFFFFFFFFu
                       ? allocator->Align(static_cast<uint32_t>(total), 16, MakeAllocInfo(kAllocTagShaderFile))
                       : nullptr;
    if (memory == nullptr) {
        return nullptr;
    }
    auto* records = reinterpret_cast<S_SHLIB_LCB_DATA*>(static_cast<uint8_t*>(memory) + kRecordsOffset);
    CMultiBRDFData* data = new (memory) CMultiBRDFData(allocator, records, count);
    data->SetRefCount(1);
    bool ok = bReadAll(stream, records, static_cast<uint32_t>(recordBytes));
    if (ok && withNames) {
        char* names = reinterpret_cast<char*>(records) + recordBytes;
        ok = bReadAll(stream, names, namesSize);
        names[namesSize] = '\0';
        data->m_pcNames = names;
        data->m_uiNamesSize = namesSize + 1;
        // Record 0 starts the block; each zero byte followed by more of the block starts the next
        // record's name. Records the block does not name get no name.
        uint32_t named = 1;
        records[0].SetNameOffset(0);
        for (uint32_t p = 1; ok && p < namesSize && named < count; ++p) {
            if (names[p] == '\0' && p + 1 < namesSize) {
                records[named++].SetNameOffset(p + 1);
            }
        }
        for (uint32_t i = named; i < count; ++i) {
            records[i].SetNameOffset(data->m_uiNamesSize);
        }
        ok = ok && stream->Skip(textureAt - namesAt - namesSize) == textureAt - namesAt - namesSize;
    } else if (ok) {
        ok = stream->Skip(textureAt - namesAt) == textureAt - namesAt;
    }
    if (ok) {
        data->m_pTexContext = device->CreateTexContext(stream);
    }
    if (!ok || data->m_pTexContext == nullptr) {
        data->SetRefCount(0);
        data->InterRelease();
        return nullptr;
    }
    return data;
}

const S_SHLIB_LCB_DATA* CMultiBRDFData::FindData(const char* name) const
{
    const int32_t index = FindIndex(name);
    return index < 0 ? nullptr : &m_pRecords[index];
}

int32_t CMultiBRDFData::FindIndex(const char* name) const
{
    if (name == nullptr || m_pcNames == nullptr) {
        return -1;
    }
    for (uint32_t i = 0; i < m_uiCount; ++i) {
        const char* own = GetBRDFName(i);
        if (own != nullptr && std::strcmp(own, name) == 0) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

const S_SHLIB_LCB_DATA* CMultiBRDFData::GetData(uint32_t index) const
{
    return index < m_uiCount ? &m_pRecords[index] : nullptr;
}

const char* CMultiBRDFData::GetBRDFName(uint32_t index) const
{
    if (m_pcNames == nullptr || index >= m_uiCount || m_pRecords[index].uiNameOffset() >= m_uiNamesSize) {
        return nullptr;
    }
    return m_pcNames + m_pRecords[index].uiNameOffset();
}

uint32_t CMultiBRDFData::GetBRDFNameLength(uint32_t index) const
{
    // For the blocks a writer makes this is the next name's offset less this one's less one; the
    // name itself is measured so that a block whose names are not back to back (an empty first name
    // is passed over by the walk) cannot give a length other than the name's.
    const char* name = GetBRDFName(index);
    return name == nullptr ? 0 : static_cast<uint32_t>(std::strlen(name));
}

void CMultiBRDFData::InterRelease()
{
    if (m_pTexContext != nullptr) {
        bReleaseResource(m_pTexContext);
        m_pTexContext = nullptr;
    }
    m_uiCount = 0;
    m_pcNames = nullptr;
    m_pRecords = nullptr;
    IMemoryAllocator* allocator = m_pAllocator;
    this->~CMultiBRDFData();
    allocator->Free(this);
}

}  // namespace ovra
