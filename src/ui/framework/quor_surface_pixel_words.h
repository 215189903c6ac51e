// Whether a surface's picture holds one 32-bit word a pixel: the pictures whose pixels are read
// one by one (a block-compressed or narrower picture is not read so).
#pragma once

class CQuorSurface;

// True for a surface with an image of one 32-bit word a pixel, not block-compressed.
bool bSurfaceHasPixelWords(const CQuorSurface& surface);
