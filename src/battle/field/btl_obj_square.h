// The squares a field object covers: a square block of map squares from its top-left square.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

// Whether a map square lies in the side x side block whose top-left square is origin.
inline bool bIsInSquareBlock(const CNPOINT& origin, int32_t side, const CNPOINT& square)
{
    return square.x >= origin.x && square.x < origin.x + side && square.y >= origin.y && square.y < origin.y + side;
}
