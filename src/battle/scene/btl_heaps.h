// The three heaps of one battle: blocks of 16 MiB (the main battle heap), 1 MiB and 503,808 bytes
// taken from the program's global safe allocator, each run by an allocator of the caller's, and given
// back when the battle is torn down.
#pragma once

#include <cstdint>

namespace ovra {
class CMemoryAllocator;
class IMemoryAllocator;
}  // namespace ovra

namespace btl_heap {

inline constexpr uint32_t kMainSize = 16u * 1024u * 1024u;
// The console's second and third heaps held 256 KiB and 251,904 bytes (0x3D800). The objects a shown
// battle takes from them are larger here (a surface object 656 bytes, a face button 4,784): with ten
// units a side the command bars alone took the whole 256 KiB and the battle could not start; with six
// units a side the council's and cut-ins' objects left the duel screen, which is made on the third
// heap too, too little for its gauge, its field and its name plates. Each unit takes some 12.6 KiB of
// the second heap and 1.7 KiB of the third, so the 28 units the field takes need about 490 KiB and
// 256 KiB before a duel: the second heap is four times the console's, the third twice.
inline constexpr uint32_t kSecondSize = 4u * 256u * 1024u;
inline constexpr uint32_t kThirdSize = 2u * 0x3D800u;

// Takes a block of size bytes and runs heap over it. False, with block null and a line in the error
// log, when the block cannot be had or the allocator cannot be set over it; nothing is then held.
bool bTake(ovra::CMemoryAllocator* heap, void*& block, uint32_t size);
// Ends heap and gives its block back; nothing for a block not taken. block becomes null.
void Release(ovra::CMemoryAllocator* heap, void*& block);

// Where the blocks come from: the engine system's allocator, or the one a test sets (null: the
// engine's again).
ovra::IMemoryAllocator* pGetBlockSource();
void SetBlockSource(ovra::IMemoryAllocator* source);

}  // namespace btl_heap
