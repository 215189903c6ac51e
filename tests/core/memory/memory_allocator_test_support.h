// Shared fixtures for the engine heap's tests: an aligned backing buffer and a failure recorder.
#pragma once
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/memory/memory_allocator.h"
#include "platform/kernel/os_heap_checker.h"

namespace memtest {

// A zero-filled buffer whose start lies `skew` bytes past a 4 KiB boundary.
class CBackingBuffer {
public:
    explicit CBackingBuffer(uint32_t size, uint32_t skew = 0) : m_storage(new uint8_t[size + 8192]())
    {
        const uintptr_t raw = reinterpret_cast<uintptr_t>(m_storage.get());
        m_pData = reinterpret_cast<uint8_t*>(((raw + 4095) & ~static_cast<uintptr_t>(4095)) + skew);
        m_uiSize = size;
    }
    uint8_t* pData() const { return m_pData; }
    uint32_t uiSize() const { return m_uiSize; }

private:
    std::unique_ptr<uint8_t[]> m_storage;
    uint8_t* m_pData = nullptr;
    uint32_t m_uiSize = 0;
};

// Records every failure notification as (slot, pointer, size, align, tag).
class CRecordingCallBack : public ovra::ICMemoryAllocatorCallBack {
public:
    struct SEvent {
        int32_t slot;
        const void* p;
        uint32_t size;
        uint32_t align;
        uint16_t tag;
        bool operator==(const SEvent&) const = default;
    };
    void OnAllocFailed(uint32_t size, const ovra::S_MEM_ALLOC_INFO& info) override
    {
        events.push_back({1, nullptr, size, 0, info.tag});
    }
    void OnAlignFailed(uint32_t size, uint32_t align, const ovra::S_MEM_ALLOC_INFO& info) override
    {
        events.push_back({2, nullptr, size, align, info.tag});
    }
    void OnReallocFailed(void* p, uint32_t size, const ovra::S_MEM_ALLOC_INFO& info) override
    {
        events.push_back({3, p, size, 0, info.tag});
    }
    void OnRealignFailed(void* p, uint32_t size, uint32_t align, const ovra::S_MEM_ALLOC_INFO& info) override
    {
        events.push_back({4, p, size, align, info.tag});
    }
    std::vector<SEvent> events;
};

inline ovra::S_MEM_ALLOC_INFO Tag(uint16_t tag) { return ovra::S_MEM_ALLOC_INFO{tag, 0, 0}; }

// Header word access for tests that damage a heap on purpose.
inline uint32_t* pHeaderWords(void* payload) { return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(payload) - 16); }
// The tests of the heap's layout write and read whole payloads and free space on purpose. Where the
// address checker watches the heap, the bytes past a block's asked size are out of bounds to the
// program, so these accesses go unchecked.
QUOR_HEAP_INTERNALS inline void WriteUnchecked(void* p, uint8_t value) { *static_cast<volatile uint8_t*>(p) = value; }
QUOR_HEAP_INTERNALS inline void FillUnchecked(void* p, uint8_t value, uint32_t n)
{
    volatile uint8_t* bytes = static_cast<volatile uint8_t*>(p);
    for (uint32_t i = 0; i < n; ++i) {
        bytes[i] = value;
    }
}
QUOR_HEAP_INTERNALS inline bool bHoldsUnchecked(const void* p, uint8_t value, uint32_t n)
{
    const volatile uint8_t* bytes = static_cast<const volatile uint8_t*>(p);
    for (uint32_t i = 0; i < n; ++i) {
        if (bytes[i] != value) {
            return false;
        }
    }
    return true;
}

// Where the address checker watches the heap, the header before payload and the 16 bytes after it
// (the next header, for a block's payload of 16) are made usable for such damage.
inline void AllowHeaderDamage(void* payload) { plat::HeapCheckerAllow(pHeaderWords(payload), 32); }

}  // namespace memtest
