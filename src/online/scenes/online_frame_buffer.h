// The online mode's frame buffer: the seven graphics files of record-card parts and card buttons,
// each taken from a memory image the memory caches hold, and the pictures composed from them (least
// form until the online screens exist: it keeps the memory image of each file, records the calls and
// composes no picture).
#pragma once
#include <cstdint>

#include "ui/framework/frame_buffer.h"

class CQuorSurface;

namespace ofb {

class onlineFramebuffer {
public:
    static constexpr int32_t kGrpFileNum = 7;

    constexpr onlineFramebuffer() = default;
    virtual ~onlineFramebuffer() = default;

    // Takes graphics file kind (0..6) from size bytes of memory at buffer; another kind is ignored.
    void ReadMemoryToBuffer(int32_t kind, const void* buffer, uint32_t size);
    // Drops graphics file kind's memory image.
    void CleareBuffer(int32_t kind);

    // The memory image of a graphics file (null and 0 when it has none).
    const void* pGetMemoryImage(int32_t kind) const;
    uint32_t uiGetMemoryImageSize(int32_t kind) const;

private:
    const void* m_apImage[kGrpFileNum] = {};
    uint32_t m_auiImageSize[kGrpFileNum] = {};
};

}  // namespace ofb

// The size classes of the online pictures (record cards: decoration 0, base 1, frame 2, plate 3,
// title 4).
enum enOnlineDiffSize : int32_t {};

class COnlineFrameBuffer : public ofb::onlineFramebuffer {
public:
    static constexpr int32_t kCreateFail = -1;

    constexpr COnlineFrameBuffer() = default;

    // The composed online picture of a number at a size class: its surface and rectangle. Least form:
    // no picture is composed yet; kCreateFail, a null surface and an empty rectangle.
    int32_t create(int32_t picture, enOnlineDiffSize size, CQuorSurface*& surface, int32_t& index, tagRECT& rect);
    // Gives a picture back after use.
    virtual void release(int32_t picture, enOnlineDiffSize size);
};

// The one online frame buffer.
COnlineFrameBuffer* GetOnlineFrameBuffer();
