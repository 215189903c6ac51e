// The NEX library's basic memory functions: every allocation of the library goes through them. The
// C runtime's malloc and free until its user installs its own (the adapter does, from its start-up to
// its cleanup).
#pragma once

#include <cstddef>

namespace nn::nex {

using BasicAllocFunction = void* (*)(size_t size);
using BasicFreeFunction = void (*)(void* block);

// Installs the pair (both or neither: a null in either restores malloc and free).
void SetBasicMemoryFunctions(BasicAllocFunction allocate, BasicFreeFunction release);
BasicAllocFunction GetBasicAllocFunction();
BasicFreeFunction GetBasicFreeFunction();
// The library's own allocations, through the installed pair (any thread).
void* BasicAlloc(size_t size);
void BasicFree(void* block);

}  // namespace nn::nex
