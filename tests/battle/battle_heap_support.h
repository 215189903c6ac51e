// Test support for the battle: a heap of the engine's allocator over a block of the test's own, and
// field objects of any kind standing in for headquarters, forts and the like.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "battle/field/btl_focusable_obj.h"
#include "core/file/err_log_file.h"
#include "core/memory/memory_allocator.h"
#include "platform/kernel/os_heap_checker.h"

namespace battle_test {

// An engine heap over its own block of the given size.
class CTestHeap {
public:
    explicit CTestHeap(uint32_t size) : m_Block(new uint8_t[size + 16]) {
        uint8_t* aligned = m_Block.get() + ((16 - reinterpret_cast<uintptr_t>(m_Block.get()) % 16) % 16);
        EXPECT_TRUE(m_Heap.Init(aligned, size, 4, 4, 16));
    }
    ~CTestHeap() { m_Heap.Term(); }
    ovra::CMemoryAllocator* pGet() { return &m_Heap; }

private:
    std::unique_ptr<uint8_t[]> m_Block;
    ovra::CMemoryAllocator m_Heap;
};

// A heap that fills every block it gets back with 0xA5 before taking it back: memory used after its
// release reads as garbage.
class CPoisoningHeap : public ovra::IMemoryAllocator {
public:
    explicit CPoisoningHeap(uint32_t size) : m_Heap(size) {}
    uint32_t GetMaxFreeAreaSize() const override { return Inner()->GetMaxFreeAreaSize(); }
    uint32_t GetUsedSize() const override { return Inner()->GetUsedSize(); }
    uint32_t GetUsedSize(uint16_t tag) const override { return Inner()->GetUsedSize(tag); }
    uint32_t GetPoolSize() const override { return Inner()->GetPoolSize(); }
    void* Alloc(uint32_t size, const ovra::S_MEM_ALLOC_INFO& info) override { return Inner()->Alloc(size, info); }
    void* Align(uint32_t size, uint32_t align, const ovra::S_MEM_ALLOC_INFO& info) override {
        return Inner()->Align(size, align, info);
    }
    void* Realloc(void* p, uint32_t size, const ovra::S_MEM_ALLOC_INFO& info) override {
        return Inner()->Realloc(p, size, info);
    }
    void* Realign(void* p, uint32_t size, uint32_t align, const ovra::S_MEM_ALLOC_INFO& info) override {
        return Inner()->Realign(p, size, align, info);
    }
    void Free(void* p) override {
        if (p != nullptr) {
            // The whole block, past the bytes asked for, which the address checker holds out of bounds
            // where it watches the heap (the heap's Free holds the block out of bounds again).
            plat::HeapCheckerAllow(p, Inner()->SizeOf(p));
            std::memset(p, 0xA5, Inner()->SizeOf(p));
        }
        Inner()->Free(p);
    }
    int32_t Dump() const override { return Inner()->Dump(); }
    uint32_t GetWaterMark() const override { return Inner()->GetWaterMark(); }
    void ClearWaterMark() override { Inner()->ClearWaterMark(); }
    uint32_t SizeOf(const void* p) const override { return Inner()->SizeOf(p); }
    bool IsSafe() const override { return false; }
    const ovra::S_MEM_ALLOC_INFO* GetAllocInfoOf(const void* p) const override { return Inner()->GetAllocInfoOf(p); }

private:
    ovra::CMemoryAllocator* Inner() const { return const_cast<CTestHeap&>(m_Heap).pGet(); }
    CTestHeap m_Heap;
};

// A battle-field object of a chosen kind.
class CTestObj : public IBtlFocusableObj {
public:
    explicit CTestObj(EBtlObjType type = BTL_OBJ_FORT) : m_eType(type) {}
    void ManagedUpdate() override {}
    EBtlObjType eGetObjType() const override { return m_eType; }
    bool isAttackTargetable() const override { return true; }
    void ptGetTargetMilliMeterPos(CNPOINT& out) const override { out = CNPOINT(); }

private:
    EBtlObjType m_eType;
};

// The texts written to the error log while it lives.
class CErrLogCapture {
public:
    CErrLogCapture() { CErrLogFile::SetTap(&CErrLogCapture::Sink, this); }
    ~CErrLogCapture() { CErrLogFile::SetTap(nullptr, nullptr); }
    const std::vector<std::string>& Lines() const { return m_Lines; }

private:
    static void Sink(void* context, const char* text) { static_cast<CErrLogCapture*>(context)->m_Lines.emplace_back(text); }
    std::vector<std::string> m_Lines;
};

}  // namespace battle_test
