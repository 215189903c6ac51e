// The three start-up blocks taken from the platform's default heap: the engine pool, the
// small-object pool (32 blocks of 32 bytes) and the online-library pool (2,048 blocks of 64 bytes).
#pragma once
#include <cstddef>
#include <cstdint>

// Creates the small-object pool and the online-library pool (each only once), then takes size
// bytes from the default heap and stores the pointer through out (null on failure). Returns 0 when
// that last allocation succeeded, -1 otherwise.
int32_t sys_memory_allocate(uint32_t size, void** out);
// Releases p (when not null) to the default heap, then both pools' areas; returns 0.
int32_t sys_memory_free(void* p);

// One fixed-block pool: the request size, the block area, one in-use flag per slot, the slot
// count, the block size and the pool's next-search index. Round-robin search from the index; null
// when the request exceeds the block size or no slot is free (the index then becomes slot 1).
// Takes no lock: the caller serialises access to one pool.
void* pAllocFromPoolCore(uint32_t size, void* base, uint8_t* flags, uint32_t count, uint32_t blockSize,
                         uint32_t& next);
// Frees the block that contains p when p lies inside the pool's area; false otherwise.
bool bFreeToPoolCore(void* p, void* base, uint8_t* flags, uint32_t count, uint32_t blockSize);

// The small-object pool, under its own lock. A request of 0 to 32 bytes is served while a slot is
// free; the release is false for a pointer the pool does not own.
void* pCafeAllocFromPool(uint32_t size);
bool bCafeFreeToPool(void* p);

// The online-library pool, under its own lock; null when align exceeds 64.
void* pCafeAllocFromNexPool(uint32_t size, uint32_t align);
bool bCafeFreeToNexPool(void* p);

// Size of the engine pool: 0x33200000 bytes.
uint32_t GetOVRAPoolSize();
// Takes the engine pool from the default heap (creating the two fixed-block pools first); null on
// failure.
void* pCreateOVRAPool();
