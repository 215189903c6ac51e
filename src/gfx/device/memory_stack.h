// A stack of variable-sized records in a caller's block of 32-bit words: each record is followed by
// a word holding its length in words, and the block starts with a 0 word (the bottom sentinel), so
// popping walks down the lengths. The device keeps its render-target stack in one.
#pragma once
#include <cstdint>

namespace ovra {

class CMemoryStack {
public:
    CMemoryStack() = default;

    // Words one record of bytes bytes takes, its length word included.
    static constexpr uint32_t WCOfPush(uint32_t bytes) { return (bytes + 3) / 4 + 1; }
    // Words a block needs to hold records records of bytes bytes each, the sentinel included.
    static constexpr uint32_t uiWordsFor(uint32_t records, uint32_t bytes) { return 1 + records * WCOfPush(bytes); }

    // Takes the block (words 32-bit words, at least 1) and empties the stack. A null block or no
    // words leaves the stack unusable: every push fails.
    void Init(uint32_t* block, uint32_t words);
    // Forgets the block.
    void Term();

    // Room for bytes bytes on top, or null when they do not fit (nothing changes then).
    void* Push(uint32_t bytes);
    // Removes the top record and returns its data; null when the stack is empty.
    void* Pop();
    // The data of the top record; null when the stack is empty.
    void* GetStackPointer() const;

    uint32_t uiGetUsedWords() const { return m_uiUsed; }
    uint32_t uiGetCapacityWords() const { return m_uiCapacity; }

private:
    uint32_t* m_pTop = nullptr;  // the length word of the top record, or the sentinel
    uint32_t m_uiUsed = 0;
    uint32_t m_uiCapacity = 0;
};

}  // namespace ovra
