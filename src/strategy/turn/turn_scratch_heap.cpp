// The scratch heap of the month's modal dialogs: a checked 2 MiB block of the game allocator.
#include "strategy/turn/turn_scratch_heap.h"

#include <string>

#include "core/file/err_log_file.h"
#include "core/system/cafe_system.h"

namespace {

// The heaps of the program all use these shapes.
constexpr int32_t kScratchAlignShift = 4;
constexpr int32_t kScratchClassShift = 4;
constexpr int32_t kScratchClassCount = 16;

void WriteScratchHeapError(const char* user, const char* reason) {
    std::string line = "the 2 MiB scratch heap of ";
    line += user != nullptr ? user : "a dialog";
    line += " cannot be had: ";
    line += reason;
    line += '\n';
    g_ErrLogFile.Write(line.c_str());
}

}  // namespace

bool CTurnScratchHeap::bCreate(const char* user) {
    if (m_pBlock != nullptr) {
        return true;
    }
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    ovra::IMemoryAllocator* source = system != nullptr ? system->pGetAllocator() : nullptr;
    if (source == nullptr) {
        WriteScratchHeapError(user, "no game allocator");
        return false;
    }
    void* block = source->Alloc(kScratchHeapSize, ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (block == nullptr) {
        WriteScratchHeapError(user, "the game allocator has no such block free");
        return false;
    }
    // The block must be whole: an allocator that reports it smaller than asked is not trusted.
    if (source->SizeOf(block) < kScratchHeapSize ||
        !m_Heap.Init(block, kScratchHeapSize, kScratchAlignShift, kScratchClassShift, kScratchClassCount)) {
        source->Free(block);
        WriteScratchHeapError(user, "the block is not fit for a heap");
        return false;
    }
    m_pBlock = block;
    m_pSource = source;
    return true;
}

void CTurnScratchHeap::Destroy() {
    if (m_pBlock == nullptr) {
        return;
    }
    m_Heap.Term();
    m_pSource->Free(m_pBlock);
    m_pBlock = nullptr;
    m_pSource = nullptr;
}
