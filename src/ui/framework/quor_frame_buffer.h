// The portrait cache: face images by face number and size class, each handed out as a surface and the
// rectangle of the face on it. Least form until portraits are loaded: one blank sheet per size class,
// every face standing at its top-left corner, each request recorded in the draw journal.
#pragma once

#include <cstdint>

class CQuorSurface;

// The size class of a face image.
enum enDiffSize : int32_t {};

// A rectangle by its left, top, right and bottom edges (right and bottom exclusive).
struct RECT {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

class CQuorFrameBuffer {
public:
    static constexpr int32_t kSizeClassNum = 4;

    // The sheet of a size class (null for another class) and the face's size in it.
    CQuorSurface* pGetSheet(enDiffSize size);
    void GetFaceSize(enDiffSize size, int32_t& width, int32_t& height) const;
    // The faces the cache does not have answer 0 (for tests: a face number below 0 never exists).
    int32_t nCreate(int32_t face, enDiffSize size, CQuorSurface*& surface, int32_t& index, RECT& rect);
};

// The one portrait cache.
CQuorFrameBuffer* GetQuorFrameBuffer();

namespace quorframebuffer {
// The surface and rectangle of face at size class size, loaded into the cache when needed; returns
// the cache's answer (1 found, 0 none, with surface null).
int32_t create(int32_t face, enDiffSize size, CQuorSurface*& surface, int32_t& index, RECT& rect);
}  // namespace quorframebuffer

namespace ovra {
class IMemoryAllocator;
}

// Starts the image cache with its heap (the start-up's frame-buffer heap) / ends it; the cache answers
// requests also when not started (least form).
void InitQuorFrameBuffer(ovra::IMemoryAllocator* heap);
void TermQuorFrameBuffer();
// Whether InitQuorFrameBuffer ran and TermQuorFrameBuffer did not since.
bool isQuorFrameBufferInit();
