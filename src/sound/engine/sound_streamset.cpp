// The sound device's stream sets: the "G1L_" container header (or the whole container) copied after
// the object, checked against itself and the container, and the stream set's own stream file opened
// over a named file, data in memory, an engine handle or the copy itself.
#include "core/fs/input_stream.h"
#include "core/memory/memory_allocator_if.h"
#include "core/system/cafe_system.h"
#include "platform/kernel/os_byte_order.h"
#include "sound/engine/sound_device.h"
#include "sound/engine/sound_resources.h"

#include <cstring>
#include <new>

namespace ovra {

namespace {

// Turns a container into a reference-counted stream set. The factory overloads meet in
// pCreateStreamset, which checks and copies the header, opens the embedded file on the chosen
// source and validates the offset table against that file's size; bGetStream later answers from
// the copy. Set and file depend on each other: a driver using the file holds a reference on the
// set, and the set's destructor closes or detaches the file.
constexpr uint32_t kStreamsetObject = (sizeof(CCafeSoundStreamset) + 63u) & ~63u;
constexpr uint32_t kTotalField = 8;
constexpr uint32_t kHeaderField = 12;
constexpr uint32_t kCountField = 20;

}  // namespace

bool bStreamsetHeaderValid(const uint8_t* header, uint32_t copied, uint64_t containerSize)
{
    const uint32_t headerSize = uiLoadBigEndian(header + kHeaderField, 4);
    const uint32_t count = uiLoadBigEndian(header + kCountField, 4);
    // The lower bound is tested first, so the subtraction cannot wrap, and dividing keeps a huge
    // count from overflowing a multiplication. A 32-byte header has room for (32 - 24) / 4 = 2
    // offsets, so a count of 3 is refused.
    if (headerSize < kStreamsetHeader || headerSize > copied || count > (headerSize - kStreamsetHeader) / 4) {
        return false;
    }
    for (uint32_t k = 0; k < count; ++k) {
        // An offset equal to the container's size passes, which allows an empty last stream. The
        // order of the offsets is not checked here; bGetStream does that for the pair it reads.
        if (uiLoadBigEndian(header + kStreamsetHeader + 4 * k, 4) > containerSize) {
            return false;
        }
    }
    return true;
}

CCafeSoundStreamset::CCafeSoundStreamset(CSoundDevice* device, S_G1L_HEADER* header, IMemoryAllocator* allocator)
    : m_pDevice(device), m_pHeader(header), m_pAllocator(allocator), m_file(this)
{
    m_file.SetAllocator(allocator);
    SoundAddRef(device);
}

CCafeSoundStreamset::~CCafeSoundStreamset()
{
    // An attached handle belongs to whoever gave it, so it is let go without closing the engine
    // file.
    if (m_file.IsAttached()) {
        m_file.Detach();
    } else {
        m_file.Close(nullptr);
    }
    SoundRelease(m_pDevice);
}

void CCafeSoundStreamset::InterRelease() { m_pDevice->DeleteSoundStreamset(this); }

uint32_t CCafeSoundStreamset::uiGetStreamCount() const
{
    return uiLoadBigEndian(reinterpret_cast<const uint8_t*>(m_pHeader) + kCountField, 4);
}

bool CCafeSoundStreamset::bGetStream(uint32_t stream, uint32_t* offset, uint32_t* size) const
{
    const uint8_t* header = reinterpret_cast<const uint8_t*>(m_pHeader);
    const uint32_t count = uiGetStreamCount();
    const uint64_t fileSize = m_file.GetFileSize();
    if (stream >= count) {
        return false;
    }
    const uint32_t at = uiLoadBigEndian(header + kStreamsetHeader + 4 * stream, 4);
    // A stream ends where the next begins, the last one at the end of the file: with offsets 64
    // and 1064 in a file of 5000 bytes, the sizes are 1000 and 3936.
    const uint64_t end = stream + 1 < count ? uiLoadBigEndian(header + kStreamsetHeader + 4 * (stream + 1), 4) : fileSize;
    if (at > end || end > fileSize) {
        return false;
    }
    *offset = at;
    *size = static_cast<uint32_t>(end - at);
    return true;
}

void CCafeSoundStreamset::CMySoundStreamFile::OnAttach() { AddRefResource(m_pOwner); }

// This may be the set's last reference; the set, and this file inside it, are then gone when the
// call returns.
void CCafeSoundStreamset::CMySoundStreamFile::OnDetach() { bReleaseResource(m_pOwner); }

CCafeSoundStreamset* CSoundDevice::pCreateStreamset(IInputStream* stream, const char* path, const void* data,
                                                    uint32_t size, uint64_t handle, IMemoryAllocator* allocator)
{
    uint8_t head[kStreamsetHeader];
    if (stream == nullptr || uiReadStream(stream, head, sizeof(head)) != sizeof(head) || std::memcmp(head, "G1L_", 4) != 0
        || std::memcmp(head + 4, "0000", 4) != 0) {
        return nullptr;
    }
    allocator = allocator != nullptr ? allocator : m_pAllocator;
    // With a path or data, only the header is copied; otherwise the total size is, since the last
    // way of opening below reads from the copy itself.
    const bool bPart = path != nullptr || data != nullptr;
    const uint32_t total = uiLoadBigEndian(head + kTotalField, 4);
    const uint32_t copy = bPart ? uiLoadBigEndian(head + kHeaderField, 4) : total;
    const uint64_t left = stream->ullBytesLeft();
    // What is copied must be at least the 24 bytes read, lie in the container and in the stream.
    if (copy < kStreamsetHeader || copy > total || copy > 0xFFFFFFFFu - kStreamsetObject
        || (left != IInputStream::kBytesLeftUnknown && copy - kStreamsetHeader > left)) {
        return nullptr;
    }
    uint8_t* block = static_cast<uint8_t*>(allocator->Alloc(kStreamsetObject + copy, MakeAllocInfo(kSoundAllocTag)));
    if (block == nullptr) {
        return nullptr;
    }
    uint8_t* header = block + kStreamsetObject;
    CCafeSoundStreamset* set = new (block) CCafeSoundStreamset(this, reinterpret_cast<S_G1L_HEADER*>(header), allocator);
    std::memcpy(header, head, sizeof(head));
    bool bOk = true;
    // The stream already stands past the 24 bytes in head, so a copy of 2048 bytes reads 2024 more
    // and places them behind those.
    const uint32_t rest = copy - kStreamsetHeader;
    if (rest > 0) {
        void* temporary = allocator->AlignZ(rest, 64, MakeAllocInfo(kSoundAllocTag));
        bOk = temporary != nullptr && uiReadStream(stream, temporary, rest) == rest;
        if (bOk) {
            std::memcpy(header + kStreamsetHeader, temporary, rest);
        }
        if (temporary != nullptr) {
            allocator->Free(temporary);
        }
    }
    CCafeSoundStreamset::CMySoundStreamFile* file = set->pGetStreamFile();
    if (bOk) {
        if (path != nullptr) {
            bOk = file->Open(path, nullptr) == 0;
        } else if (data != nullptr) {
            bOk = file->Open(data, size, nullptr) == 0;
        } else if (handle != 0) {
            bOk = file->Attach(handle) == 0;
        } else {
            bOk = file->Open(header, copy, nullptr) == 0;
        }
    }
    // The stream table must lie in the header and name streams inside what the file holds.
    if (!bOk || !bStreamsetHeaderValid(header, copy, file->GetFileSize())) {
        set->~CCafeSoundStreamset();
        allocator->Free(block);
        return nullptr;
    }
    WithSystemLock([set] { set->SetRefCount(1); });
    return set;
}

CCafeSoundStreamset* CSoundDevice::CreateSoundStreamset(IInputStream* stream, const char* path, void*,
                                                        IMemoryAllocator* allocator)
{
    // A null path is refused here, because pCreateStreamset would take it as a request for the
    // whole container.
    return path != nullptr ? pCreateStreamset(stream, path, nullptr, 0, 0, allocator) : nullptr;
}

CCafeSoundStreamset* CSoundDevice::CreateSoundStreamset(IInputStream* stream, const void* data, uint32_t size,
                                                        IMemoryAllocator* allocator)
{
    return data != nullptr ? pCreateStreamset(stream, nullptr, data, size, 0, allocator) : nullptr;
}

CCafeSoundStreamset* CSoundDevice::CreateSoundStreamset(IInputStream* stream, uint64_t handle,
                                                        IMemoryAllocator* allocator)
{
    // A handle of 0 is not refused: it gives the same result as the overload without a source, a
    // set over the copied container.
    return pCreateStreamset(stream, nullptr, nullptr, 0, handle, allocator);
}

CCafeSoundStreamset* CSoundDevice::CreateSoundStreamset(IInputStream* stream, IMemoryAllocator* allocator)
{
    return pCreateStreamset(stream, nullptr, nullptr, 0, 0, allocator);
}

void CSoundDevice::DeleteSoundStreamset(CCafeSoundStreamset* streamset)
{
    // The block goes back to the allocator it came from, which may be the caller's own. It is read
    // before the destructor, which ends the object and may release the device's last reference.
    IMemoryAllocator* allocator = streamset->m_pAllocator;
    streamset->~CCafeSoundStreamset();
    allocator->Free(streamset);
}

}  // namespace ovra
