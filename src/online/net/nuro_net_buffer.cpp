// The transport's work, bank and socket buffers.
#include "online/net/nuro_net_buffer.h"

#include <cstring>

#include "online/net/nuro_core.h"
#include "online/net/nuro_net_context.h"
#include "online/net/nuro_net_errors.h"

namespace {

constexpr uint32_t kWorkAlignment = 32;

}  // namespace

int32_t _nuroNetWorkBufferInitialize(NuroNetWorkBuffer* buffer, uint32_t size)
{
    if (buffer == nullptr) {
        return _nuroFail(NURO_NET_ERROR_INVALID_PARAM);
    }
    *buffer = NuroNetWorkBuffer{};
    if (size == 0) {
        return _nuroFail(NURO_NET_ERROR_INVALID_SIZE);
    }
    void* block = _nuroMalloc(kWorkAlignment, size, "_nuroNetWorkBufferInitialize", _nuroNetGetAllocatorType());
    if (block == nullptr) {
        return _nuroFail(NURO_NET_ERROR_NO_MEMORY);
    }
    buffer->base = static_cast<uint8_t*>(block);
    buffer->next = buffer->base;
    buffer->size = size;
    return 0;
}

void _nuroNetWorkBufferFinalize(NuroNetWorkBuffer* buffer)
{
    if (buffer == nullptr) {
        return;
    }
    if (buffer->base != nullptr) {
        _nuroFree(buffer->base, "_nuroNetWorkBufferFinalize", _nuroNetGetAllocatorType());
    }
    *buffer = NuroNetWorkBuffer{};
}

uint32_t _nuroNetWorkBufferGetFreeSize(const NuroNetWorkBuffer* buffer)
{
    return buffer->size - _nuroNetWorkBufferGetUsedSize(buffer);
}

uint32_t _nuroNetWorkBufferGetUsedSize(const NuroNetWorkBuffer* buffer)
{
    return static_cast<uint32_t>(buffer->next - buffer->base);
}

int32_t _nuroNetWorkBufferCarve(NuroNetWorkBuffer* buffer, void** out, uint32_t size)
{
    if (out != nullptr) {
        *out = nullptr;
    }
    if (buffer == nullptr || out == nullptr || buffer->base == nullptr) {
        return _nuroFail(NURO_NET_ERROR_NO_MEMORY);
    }
    // In 64 bits, so that a size near 4 GiB does not round to a small one.
    const uint64_t rounded = size == 0 ? kWorkAlignment : (uint64_t{size} + kWorkAlignment - 1) / kWorkAlignment * kWorkAlignment;
    if (rounded > _nuroNetWorkBufferGetFreeSize(buffer)) {
        return _nuroFail(NURO_NET_ERROR_NO_MEMORY);
    }
    *out = buffer->next;
    buffer->next += rounded;
    return 0;
}

int32_t _nuroNetWorkBufferAlloc(NuroNetWorkBuffer* buffer, void** out, int32_t size)
{
    if (size < 0) {
        if (out != nullptr) {
            *out = nullptr;
        }
        return _nuroFail(NURO_NET_ERROR_NO_MEMORY);
    }
    return _nuroNetWorkBufferCarve(buffer, out, static_cast<uint32_t>(size));
}

int32_t _nuroNetBankBufferInitialize(NuroNetBankBuffer* bank, NuroNetWorkBuffer* work, uint32_t bytes,
                                     uint32_t slotSize)
{
    if (bank == nullptr || work == nullptr || bytes <= 31 || slotSize == 0) {
        return _nuroFail(NURO_NET_ERROR_INVALID_SIZE);
    }
    _nuroNetBankBufferFinalize(bank);
    plat::MutexInit(&bank->mutex);
    const uint32_t taken = bytes / 32 * 32;
    void* memory = nullptr;
    const int32_t carved = _nuroNetWorkBufferCarve(work, &memory, taken);
    if (carved != 0) {
        return carved;
    }
    // slotSize + 8 in 64 bits: a slot size near 4 GiB makes no slot instead of dividing by a wrapped sum.
    bank->slotCount = static_cast<uint32_t>(taken / (uint64_t{slotSize} + sizeof(NuroNetBankSlot)));
    bank->slotSize = slotSize;
    bank->directory = static_cast<NuroNetBankSlot*>(memory);
    for (uint32_t i = 0; i < bank->slotCount; ++i) {
        bank->directory[i] = NuroNetBankSlot{bank->slotCount * 8 + i * slotSize, NURO_NET_BANK_FREE, {}};
    }
    return 0;
}

void _nuroNetBankBufferFinalize(NuroNetBankBuffer* bank)
{
    if (bank == nullptr) {
        return;
    }
    bank->slotCount = 0;
    bank->usedSlots = 0;
    bank->slotSize = 0;
    bank->directory = nullptr;
}

int32_t _nuroNetBankBufferAlloc(NuroNetBankBuffer* bank, uint32_t size, uint32_t* handle, void** address)
{
    if (size == 0) {
        return _nuroFail(NURO_NET_ERROR_INVALID_SIZE);
    }
    if (bank != nullptr && bank->slotSize != 0 && bank->directory != nullptr) {
        const uint64_t n = (uint64_t{size} + bank->slotSize - 1) / bank->slotSize;
        if (n <= bank->slotCount) {
            plat::CMutexLock lock(&bank->mutex);
            NuroNetBankSlot* dir = bank->directory;
            uint32_t i = 0;
            while (i <= bank->slotCount - n) {
                if (dir[i].flag != NURO_NET_BANK_FREE) {
                    ++i;
                    continue;
                }
                uint32_t j = 1;
                while (j < n && dir[i + j].flag == NURO_NET_BANK_FREE) {
                    ++j;
                }
                if (j < n) {
                    i += j + 1;
                    continue;
                }
                for (uint32_t k = 0; k + 1 < n; ++k) {
                    dir[i + k].flag = NURO_NET_BANK_CONTINUED;
                }
                dir[i + n - 1].flag = NURO_NET_BANK_LAST;
                bank->usedSlots += static_cast<uint32_t>(n);
                if (handle != nullptr) {
                    *handle = i;
                }
                if (address != nullptr) {
                    *address = reinterpret_cast<uint8_t*>(dir) + dir[i].offset;
                }
                return 0;
            }
        }
    }
    if (address != nullptr) {
        *address = nullptr;
    }
    return _nuroFail(NURO_NET_ERROR_NO_ROOM);
}

void _nuroNetBankBufferFree(NuroNetBankBuffer* bank, uint32_t handle)
{
    if (bank == nullptr || bank->directory == nullptr) {
        return;
    }
    plat::CMutexLock lock(&bank->mutex);
    for (uint32_t i = handle; i < bank->slotCount; ++i) {
        const uint8_t flag = bank->directory[i].flag;
        if (flag == NURO_NET_BANK_FREE) {
            break;
        }
        bank->directory[i].flag = NURO_NET_BANK_FREE;
        --bank->usedSlots;
        if (flag == NURO_NET_BANK_LAST) {
            break;
        }
    }
}

uint32_t _nuroNetBankBufferGetUsedSlots(NuroNetBankBuffer* bank)
{
    plat::CMutexLock lock(&bank->mutex);
    return bank->usedSlots;
}

int32_t _nuroNetSocketBufferInitialize(NuroNetSocketBuffer* buffer, NuroNetWorkBuffer* work, uint32_t size)
{
    if (buffer == nullptr) {
        return _nuroFail(NURO_NET_ERROR_INVALID_PARAM);
    }
    *buffer = NuroNetSocketBuffer{};
    if (size == 0) {
        return 0;
    }
    void* memory = nullptr;
    const int32_t carved = _nuroNetWorkBufferCarve(work, &memory, size);
    if (carved != 0) {
        return carved;
    }
    buffer->base = static_cast<uint8_t*>(memory);
    buffer->read = buffer->base;
    buffer->write = buffer->base;
    buffer->size = size;
    return 0;
}

void _nuroNetSocketBufferFinalize(NuroNetSocketBuffer* buffer)
{
    if (buffer != nullptr) {
        *buffer = NuroNetSocketBuffer{};
    }
}

void _nuroNetSocketBufferClear(NuroNetSocketBuffer* buffer)
{
    buffer->read = buffer->base;
    buffer->write = buffer->base;
}

uint32_t _nuroNetSocketBufferGetFreeSize(const NuroNetSocketBuffer* buffer)
{
    return buffer->size - static_cast<uint32_t>(buffer->write - buffer->base);
}

uint32_t _nuroNetSocketBufferGetUsedSize(const NuroNetSocketBuffer* buffer)
{
    return static_cast<uint32_t>(buffer->write - buffer->read);
}

uint32_t _nuroNetSocketBufferGetReadSize(const NuroNetSocketBuffer* buffer)
{
    return static_cast<uint32_t>(buffer->read - buffer->base);
}

int32_t _nuroNetSocketBufferPutData(NuroNetSocketBuffer* buffer, const void* data, int32_t size)
{
    const uint32_t free = _nuroNetSocketBufferGetFreeSize(buffer);
    if (size < 0 || static_cast<uint32_t>(size) > free) {
        _nuroFail(NURO_NET_ERROR_NO_ROOM);
        return -1;
    }
    if (size == 0) {
        return static_cast<int32_t>(free);
    }
    std::memmove(buffer->write, data, static_cast<size_t>(size));
    buffer->write += size;
    return static_cast<int32_t>(free - static_cast<uint32_t>(size));
}

int32_t _nuroNetSocketBufferReserve(NuroNetSocketBuffer* buffer, int32_t size, void** at)
{
    const uint32_t free = _nuroNetSocketBufferGetFreeSize(buffer);
    if (size < 0 || (size > 0 && static_cast<uint32_t>(size) >= free)) {
        if (at != nullptr) {
            *at = nullptr;
        }
        _nuroFail(NURO_NET_ERROR_NO_ROOM);
        return -1;
    }
    if (at != nullptr) {
        *at = buffer->write;
    }
    if (size == 0) {
        return static_cast<int32_t>(free);
    }
    std::memset(buffer->write, 0, static_cast<size_t>(size));
    buffer->write += size;
    return static_cast<int32_t>(free - static_cast<uint32_t>(size));
}

int32_t _nuroNetSocketBufferClearData(NuroNetSocketBuffer* buffer, void* upTo)
{
    if (upTo == nullptr) {
        _nuroNetSocketBufferClear(buffer);
        return 0;
    }
    // Compared as addresses, so that a position from another block is refused, not subtracted.
    const uintptr_t position = reinterpret_cast<uintptr_t>(upTo);
    const uintptr_t base = reinterpret_cast<uintptr_t>(buffer->base);
    // Past the write position the read position would run ahead of the data (and the unread count
    // below zero); the write position never lies past base + size.
    if (buffer->base == nullptr || position < base || position > reinterpret_cast<uintptr_t>(buffer->write)) {
        _nuroFail(NURO_NET_ERROR_INVALID_PARAM);
        return -1;
    }
    buffer->read = static_cast<uint8_t*>(upTo);
    if (buffer->read == buffer->write) {
        _nuroNetSocketBufferClear(buffer);
    }
    return static_cast<int32_t>(_nuroNetSocketBufferGetUsedSize(buffer));
}
