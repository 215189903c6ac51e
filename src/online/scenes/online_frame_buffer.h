// The online mode's frame buffer: the seven graphics files of record-card parts and card buttons,
// each taken from a memory image the memory caches hold (least form until the online screens exist:
// it keeps the memory image of each file and records the calls).
#pragma once
#include <cstdint>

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

class COnlineFrameBuffer : public ofb::onlineFramebuffer {
public:
    constexpr COnlineFrameBuffer() = default;
};

// The one online frame buffer.
COnlineFrameBuffer* GetOnlineFrameBuffer();
