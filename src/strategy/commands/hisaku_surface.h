// A secret plan's picture drawn into a surface, as the secret-plan command draws it.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

class CQuorSurface;

// Draws picture number picture (0..59) into region of surface; nothing for another number or a null
// surface.
void CreateHisakuSurface(CQuorSurface* surface, const CREGION& region, int32_t picture);
