// The sound device's bank resources: a bank header file ("WBH_") copied after its object in one
// zero-filled block, a bank data file ("WBD_") read straight into a 64-byte aligned block with its
// object after the body. Both files' sizes are checked against the stream before anything is taken.
#include "core/fs/input_stream.h"
#include "core/memory/memory_allocator_if.h"
#include "platform/kernel/os_byte_order.h"
#include "sound/engine/sound_device.h"
#include "sound/engine/sound_resources.h"

#include <cstring>
#include <new>

namespace ovra {

namespace {

// The body size of a bank file after its 12 bytes are read: 0 bytes or more, or -1 for no stream, a
// short read, a wrong magic or version, a total size below the 12 bytes, or a body longer than what
// the stream still holds.
int64_t llBankBody(IInputStream* stream, const char* magic)
{
    uint8_t head[kSoundBankFileHeader];
    if (stream == nullptr || uiReadStream(stream, head, sizeof(head)) != sizeof(head) || std::memcmp(head, magic, 4) != 0
        || std::memcmp(head + 4, "0000", 4) != 0) {
        return -1;
    }
    const uint32_t total = uiLoadBigEndian(head + 8, 4);
    if (total < kSoundBankFileHeader) {
        return -1;
    }
    const uint64_t left = stream->ullBytesLeft();
    const uint32_t body = total - kSoundBankFileHeader;
    if (left != IInputStream::kBytesLeftUnknown && body > left) {
        return -1;
    }
    return body;
}

}  // namespace

uint32_t uiReadStream(IInputStream* stream, void* dst, uint32_t size)
{
    uint32_t done = 0;
    while (done < size) {
        const uint32_t got = stream->Read(static_cast<char*>(dst), done, size - done);
        if (got == 0) {
            break;
        }
        done += got;
    }
    return done;
}

CSoundBankHeaderData* CSoundDevice::CreateSoundBankHeaderData(IInputStream* stream, IMemoryAllocator* allocator)
{
    allocator = allocator != nullptr ? allocator : m_pAllocator;
    const int64_t body = llBankBody(stream, "WBH_");
    const uint32_t objectSize = (sizeof(CSoundBankHeaderData) + 63u) & ~63u;
    if (body < 0 || static_cast<uint64_t>(body) + objectSize > 0xFFFFFFFFu) {
        return nullptr;
    }
    const uint32_t bodySize = static_cast<uint32_t>(body);
    uint8_t* block = static_cast<uint8_t*>(allocator->AllocZ(bodySize + objectSize, MakeAllocInfo(kSoundAllocTag)));
    if (block == nullptr) {
        return nullptr;
    }
    CSoundBankHeaderData* header = new (block) CSoundBankHeaderData(this, allocator);
    void* temporary = allocator->AlignZ(bodySize > 0 ? bodySize : 1, 64, MakeAllocInfo(kSoundAllocTag));
    if (temporary == nullptr || uiReadStream(stream, temporary, bodySize) != bodySize) {
        if (temporary != nullptr) {
            allocator->Free(temporary);
        }
        header->~CSoundBankHeaderData();
        allocator->Free(block);
        return nullptr;
    }
    std::memcpy(block + objectSize, temporary, bodySize);
    allocator->Free(temporary);
    header->m_pBody = block + objectSize;
    header->m_uiBodySize = bodySize;
    header->SetRefCount(1);
    return header;
}

CSoundBankData* CSoundDevice::CreateSoundBankData(IInputStream* stream, IMemoryAllocator* allocator)
{
    allocator = allocator != nullptr ? allocator : m_pAllocator;
    const int64_t body = llBankBody(stream, "WBD_");
    if (body < 0 || static_cast<uint64_t>(body) + 64 + sizeof(CSoundBankData) > 0xFFFFFFFFu) {
        return nullptr;
    }
    // The object goes right after the body, on its own alignment.
    const uint32_t bodySize = static_cast<uint32_t>(body);
    const uint32_t objectAt = (bodySize + alignof(CSoundBankData) - 1) & ~uint32_t{alignof(CSoundBankData) - 1};
    uint8_t* block = static_cast<uint8_t*>(
        allocator->Align(objectAt + static_cast<uint32_t>(sizeof(CSoundBankData)), 64, MakeAllocInfo(kSoundAllocTag)));
    if (block == nullptr) {
        return nullptr;
    }
    CSoundBankData* data = new (block + objectAt) CSoundBankData(this, allocator);
    if (uiReadStream(stream, block, bodySize) != bodySize) {
        data->~CSoundBankData();
        allocator->Free(block);
        return nullptr;
    }
    data->m_pBody = block;
    data->m_uiBodySize = bodySize;
    data->SetRefCount(1);
    return data;
}

void CSoundBankHeaderData::InterRelease() { m_pDevice->DeleteSoundBankHeaderData(this); }
void CSoundBankData::InterRelease() { m_pDevice->DeleteSoundBankData(this); }

void CSoundDevice::DeleteSoundBankHeaderData(CSoundBankHeaderData* header)
{
    IMemoryAllocator* allocator = header->m_pAllocator;
    header->~CSoundBankHeaderData();
    allocator->Free(header);
}

void CSoundDevice::DeleteSoundBankData(CSoundBankData* data)
{
    IMemoryAllocator* allocator = data->m_pAllocator;
    void* block = const_cast<void*>(data->m_pBody);
    data->~CSoundBankData();
    allocator->Free(block);
}

}  // namespace ovra
