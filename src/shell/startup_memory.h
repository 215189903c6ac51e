// Start-up and shut-down of the engine system over the engine pool, and the game's 23 fixed heaps
// carved from it.
#pragma once
#include <cstdint>

#include "core/system/cafe_system.h"

// The fixed heaps, in the order they are carved.
enum EGlobalHeap : int32_t {
    GLOBAL_HEAP_GRAPHICS = 0,
    GLOBAL_HEAP_RESOURCE,
    GLOBAL_HEAP_ARCHIVE,
    GLOBAL_HEAP_WORK,
    GLOBAL_HEAP_PARTS,
    GLOBAL_HEAP_LINK_FILE,
    GLOBAL_HEAP_LOADER,
    GLOBAL_HEAP_LOADING_SCREEN,
    GLOBAL_HEAP_SCENE,
    GLOBAL_HEAP_EFFECT,
    GLOBAL_HEAP_MOVIE,
    GLOBAL_HEAP_SOUND,
    GLOBAL_HEAP_VOICE,
    GLOBAL_HEAP_SOUND_EFFECT,
    GLOBAL_HEAP_FRAME_BUFFER,
    GLOBAL_HEAP_EVENT,
    GLOBAL_HEAP_RESERVED_A,
    GLOBAL_HEAP_ONLINE,
    GLOBAL_HEAP_MESSAGE,
    GLOBAL_HEAP_RESERVED_B,
    GLOBAL_HEAP_FONT,
    GLOBAL_HEAP_MESSAGE_WINDOW,
    GLOBAL_HEAP_NETWORK,
    GLOBAL_HEAP_COUNT
};

// Creates the engine system over the engine pool (from pCreateOVRAPool) and records the pool; on
// success sets the file system's current directory to "/vol/content" and starts the pad manager.
// The engine system, or null.
ovra::CCafeSystem* pInitOVRASystemForCafe(void* pool);
// Gives each fixed heap its block from the engine system's allocator (tag 40).
void InitGrobalMemories();
// Stops the pad manager, drops the start-up reference of the engine system and forgets the pool.
void TermOVRASystemForCafe();

// The recorded engine pool (null and 0 outside the engine system's life).
void* pGetOVRAPoolPtrInfo();
uint32_t GetOVRAPoolSizeInfo();

// A fixed heap, its block and its size.
ovra::CSafeMemoryAllocator* pGetGlobalHeap(EGlobalHeap heap);
void* pGetGlobalHeapBlock(EGlobalHeap heap);
uint32_t GetGlobalHeapSize(EGlobalHeap heap);
// Terminates the heap, gives its block back to the engine system's allocator when one exists and
// forgets the block. Nothing for a heap without block.
void FreeGlobalHeap(EGlobalHeap heap);

// The engine pool's size for the next start-up: the program's 0x33200000 bytes, or less for tests.
uint32_t GetStartupPoolSize();
// Divides the engine pool and the heaps of 16 MiB and more by divisor (1: the program's sizes), so
// tests can start the whole system in little memory; the smaller heaps keep their sizes, as their
// users need them whole. Takes effect at the next carving.
void SetStartupMemoryDivisor(uint32_t divisor);
