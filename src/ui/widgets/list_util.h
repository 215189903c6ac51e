// Helpers the list windows share: their work surfaces and their sound effects.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

class CQuorSurface;
namespace ovra {
class IMemoryAllocator;
}

// An empty cleared surface of the size (pixel format 9, a render target; with textAlpha the surface's
// text-alpha flag) from allocator; null for an empty size or when it cannot be made.
CQuorSurface* pMakeListSurface(int32_t width, int32_t height, ovra::IMemoryAllocator* allocator, int32_t textAlpha);
// The whole of a surface as a region; empty for null.
CREGION rcListSurface(const CQuorSurface* surface);
// Plays sound effect id with cancel type 3.
void PlayListSE(int32_t id);
