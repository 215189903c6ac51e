// The movie player's memory functions: every block of the movie module comes from the current
// player's allocate callback and goes back through its free callback (installed when the player is
// initialised); before any player has set its callbacks the blocks come from the platform heap.
#pragma once
#include <cstdint>

namespace ovra::video::for_cafe {

using VideoAllocFunc = void* (*)(void* context, uint32_t size, int32_t alignment);
using VideoFreeFunc = void (*)(void* context, void* memory);

// Sets the callbacks (null, null: the platform heap); a test counts or refuses blocks with them.
void SetVideoMemoryFunctions(VideoAllocFunc alloc, VideoFreeFunc free, void* context);

// A block of size bytes at the alignment (a power of two, at least 4), or null.
void* VideoCustomMemAlloc(uint32_t size, int32_t alignment);
// Gives back a block of VideoCustomMemAlloc; null does nothing.
void VideoCustomMemFree(void* memory);

}  // namespace ovra::video::for_cafe
