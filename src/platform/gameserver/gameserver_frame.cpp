// Frame headers and the cutting of a byte stream into frames.
#include "platform/gameserver/gameserver_frame.h"

#include <cstring>

#include "platform/kernel/os_byte_cursor.h"

namespace plat::gameserver {

// Converts frame headers to and from ten bytes and cuts a received stream into frames. The caller
// alternates Feed, eNext and Consume: Feed takes nothing while a frame is handed out, since its
// view points into the buffer, so bytes not taken must be offered again after Consume.
void WriteFrameHeader(uint8_t* out, const SFrameHeader& header)
{
    CByteWriter writer(out, kFrameHeaderSize);
    writer.bWriteU32(header.uiPayloadSize);
    writer.bWriteU32(header.uiRequestId);
    writer.bWriteU16(header.uiOp);
}

bool bReadFrameHeader(const uint8_t* bytes, SFrameHeader* out)
{
    CByteReader reader(bytes, kFrameHeaderSize);
    SFrameHeader header{};
    reader.bReadU32(&header.uiPayloadSize);
    reader.bReadU32(&header.uiRequestId);
    reader.bReadU16(&header.uiOp);
    if (!reader.bOk() || header.uiPayloadSize > kFrameMaxPayload) {
        return false;
    }
    *out = header;
    return true;
}

size_t CFrameAssembler::Feed(const uint8_t* data, size_t size)
{
    if (m_bFailed || m_uiReady != 0 || data == nullptr || m_uiHeld >= m_uiCapacity) {
        return 0;
    }
    const size_t room = m_uiCapacity - m_uiHeld;
    const size_t taken = size < room ? size : room;
    std::memcpy(m_pBuffer + m_uiHeld, data, taken);
    m_uiHeld += taken;
    return taken;
}

EFrameResult CFrameAssembler::eNext(SFrameView* out)
{
    if (m_bFailed) {
        return FRAME_TOO_LONG;
    }
    if (m_uiHeld < kFrameHeaderSize) {
        return FRAME_NEED_MORE;
    }
    SFrameHeader header{};
    // The second test covers a buffer smaller than a full frame: such a frame could never
    // complete, and eNext would ask for more forever. Failure is permanent.
    if (!bReadFrameHeader(m_pBuffer, &header) || kFrameHeaderSize + size_t{header.uiPayloadSize} > m_uiCapacity) {
        m_bFailed = true;
        return FRAME_TOO_LONG;
    }
    const size_t whole = kFrameHeaderSize + size_t{header.uiPayloadSize};
    if (m_uiHeld < whole) {
        return FRAME_NEED_MORE;
    }
    m_uiReady = whole;
    out->header = header;
    out->pPayload = m_pBuffer + kFrameHeaderSize;
    return FRAME_READY;
}

void CFrameAssembler::Consume()
{
    if (m_uiReady == 0) {
        return;
    }
    // Bytes of the next frame move to the front: with 40 held and a 15-byte frame consumed, 25
    // remain. The ranges may overlap, hence memmove.
    std::memmove(m_pBuffer, m_pBuffer + m_uiReady, m_uiHeld - m_uiReady);
    m_uiHeld -= m_uiReady;
    m_uiReady = 0;
}

}  // namespace plat::gameserver
