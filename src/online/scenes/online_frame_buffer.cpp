// The online mode's frame buffer (least form).
#include "online/scenes/online_frame_buffer.h"

#include "gamedata/stand_in_journal.h"

namespace ofb {

void onlineFramebuffer::ReadMemoryToBuffer(int32_t kind, const void* buffer, uint32_t size)
{
    g_StandInJournal.Record("ofb::onlineFramebuffer::ReadMemoryToBuffer", kind, static_cast<int32_t>(size));
    if (kind < 0 || kind >= kGrpFileNum) {
        return;
    }
    m_apImage[kind] = buffer;
    m_auiImageSize[kind] = buffer != nullptr ? size : 0;
}

void onlineFramebuffer::CleareBuffer(int32_t kind)
{
    g_StandInJournal.Record("ofb::onlineFramebuffer::CleareBuffer", kind);
    if (kind < 0 || kind >= kGrpFileNum) {
        return;
    }
    m_apImage[kind] = nullptr;
    m_auiImageSize[kind] = 0;
}

const void* onlineFramebuffer::pGetMemoryImage(int32_t kind) const
{
    return kind >= 0 && kind < kGrpFileNum ? m_apImage[kind] : nullptr;
}

uint32_t onlineFramebuffer::uiGetMemoryImageSize(int32_t kind) const
{
    return kind >= 0 && kind < kGrpFileNum ? m_auiImageSize[kind] : 0;
}

}  // namespace ofb

namespace {
constinit COnlineFrameBuffer s_OnlineFrameBuffer;
}

COnlineFrameBuffer* GetOnlineFrameBuffer() { return &s_OnlineFrameBuffer; }

int32_t COnlineFrameBuffer::create(int32_t /*picture*/, enOnlineDiffSize /*size*/, CQuorSurface*& surface,
                                   int32_t& index, tagRECT& rect)
{
    surface = nullptr;
    index = 0;
    rect = tagRECT{0, 0, 0, 0};
    return kCreateFail;
}

void COnlineFrameBuffer::release(int32_t /*picture*/, enOnlineDiffSize /*size*/) {}
