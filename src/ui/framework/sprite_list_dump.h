// The structure dump of the active sprite screen for tests and frame dumps: its sprites in draw order
// with what decides their drawing (priority, area, source region, surface and its content, alpha,
// colour, draw type, visibility, outside-batch flag), as records and as text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/lowlib/geometry.h"

struct SSpriteDumpRecord {
    uint32_t uiPriority;
    CREGION rcArea;    // on the screen (the parents' positions added)
    CREGION rcSource;  // inside the surface
    // The surface as the order in which the dump met it (0 for the first surface, the same number for
    // the same surface), -1 without surface; and a hash of its image (0 without image).
    int32_t nSurfaceId;
    uint64_t ullSurfaceHash;
    uint8_t byAlpha;
    uint32_t dwColour;
    int32_t nDrawType;
    bool bVisible;
    int32_t nOutsideBatch;
};

// The active sprite screen's sprites in draw order; empty without an active screen.
std::vector<SSpriteDumpRecord> SpriteListDump();
// One line per record: "priority area(x,y,w,h) src(x,y,w,h) surface id hash alpha colour type visible
// outside".
std::string strFormatSpriteListDump(const std::vector<SSpriteDumpRecord>& records);
