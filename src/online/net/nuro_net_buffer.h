// The transport's buffers: every socket owns one work buffer, a block taken from the library
// allocator at its open and given back at its close, out of which everything else it uses while it
// runs is carved (bump allocation, 32-byte steps); a bank buffer hands out fixed-size slots in
// contiguous runs (packet nodes, taken on one thread and given back on another, so it alone has a
// lock); a socket buffer is a byte buffer with a read and a write position.
//
// Every carve is checked against what is left: a request larger than the rest fails and leaves the
// buffer as it was, whatever its size (no size arithmetic wraps). All functions record the code they
// return as the library's last error.
#pragma once

#include <cstdint>

#include "platform/kernel/os_mutex.h"

struct NuroNetWorkBuffer {
    uint8_t* base;
    uint8_t* next;
    uint32_t size;
};

// One directory entry of a bank: the slot's offset from the directory, and its run flag.
struct NuroNetBankSlot {
    uint32_t offset;
    uint8_t flag;
    uint8_t pad[3];
};
static_assert(sizeof(NuroNetBankSlot) == 8);

// Run flags of a bank slot.
enum : uint8_t { NURO_NET_BANK_FREE = 0, NURO_NET_BANK_CONTINUED = 1, NURO_NET_BANK_LAST = 2 };

struct NuroNetBankBuffer {
    plat::SMutex mutex;
    uint32_t slotCount;
    // Written under the mutex.
    uint32_t usedSlots;
    uint32_t slotSize;
    // The directory (slotCount entries), followed by the slots, in the work buffer.
    NuroNetBankSlot* directory;
};

struct NuroNetSocketBuffer {
    uint8_t* base;
    uint8_t* read;
    uint8_t* write;
    uint32_t size;
};

int32_t _nuroNetWorkBufferInitialize(NuroNetWorkBuffer* buffer, uint32_t size);
void _nuroNetWorkBufferFinalize(NuroNetWorkBuffer* buffer);
// size rounded up to 32 (0 takes 32); a negative size or more than is free: null and 0x80280001.
int32_t _nuroNetWorkBufferAlloc(NuroNetWorkBuffer* buffer, void** out, int32_t size);
// The same for an unsigned size (any value; more than is free fails as above).
int32_t _nuroNetWorkBufferCarve(NuroNetWorkBuffer* buffer, void** out, uint32_t size);
uint32_t _nuroNetWorkBufferGetFreeSize(const NuroNetWorkBuffer* buffer);
uint32_t _nuroNetWorkBufferGetUsedSize(const NuroNetWorkBuffer* buffer);

int32_t _nuroNetBankBufferInitialize(NuroNetBankBuffer* bank, NuroNetWorkBuffer* work, uint32_t bytes,
                                     uint32_t slotSize);
void _nuroNetBankBufferFinalize(NuroNetBankBuffer* bank);
int32_t _nuroNetBankBufferAlloc(NuroNetBankBuffer* bank, uint32_t size, uint32_t* handle, void** address);
void _nuroNetBankBufferFree(NuroNetBankBuffer* bank, uint32_t handle);
// Slots in use, read under the mutex.
uint32_t _nuroNetBankBufferGetUsedSlots(NuroNetBankBuffer* bank);

int32_t _nuroNetSocketBufferInitialize(NuroNetSocketBuffer* buffer, NuroNetWorkBuffer* work, uint32_t size);
void _nuroNetSocketBufferFinalize(NuroNetSocketBuffer* buffer);
void _nuroNetSocketBufferClear(NuroNetSocketBuffer* buffer);
uint32_t _nuroNetSocketBufferGetFreeSize(const NuroNetSocketBuffer* buffer);
uint32_t _nuroNetSocketBufferGetUsedSize(const NuroNetSocketBuffer* buffer);
uint32_t _nuroNetSocketBufferGetReadSize(const NuroNetSocketBuffer* buffer);
// Copies size bytes at the write position: the free bytes after it, or -1 (0x80280004) when size is
// negative or above the free bytes, copying nothing.
int32_t _nuroNetSocketBufferPutData(NuroNetSocketBuffer* buffer, const void* data, int32_t size);
// Zero-fills size bytes at the write position and reports where: the free bytes after it, or -1
// (0x80280004, at null) unless size is below the free bytes. Size 0 only reports.
int32_t _nuroNetSocketBufferReserve(NuroNetSocketBuffer* buffer, int32_t size, void** at);
// Moves the read position to upTo (null: clears the buffer; upTo equal to the write position
// clears it too): the unread bytes afterwards, or -1 (0x80280002) for a position before the buffer
// or past the write position.
int32_t _nuroNetSocketBufferClearData(NuroNetSocketBuffer* buffer, void* upTo);
