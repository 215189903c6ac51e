// The game-server stand-in's frames, as both ends read and write them: a header {payload length u32,
// request id u32, op u16}, big-endian, then the payload, at most 64 KiB of it. A byte stream is cut
// into frames by CFrameAssembler, which answers a length beyond the bound with an error at once,
// before any payload is read.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plat::gameserver {

constexpr uint32_t kFrameHeaderSize = 10;
constexpr uint32_t kFrameMaxPayload = 65536;
// The bytes an assembler's buffer must hold: one whole frame.
constexpr uint32_t kFrameBufferSize = kFrameHeaderSize + kFrameMaxPayload;

struct SFrameHeader {
    uint32_t uiPayloadSize;
    uint32_t uiRequestId;
    uint16_t uiOp;
};

// A whole frame inside an assembler's buffer (valid until the assembler moves on).
struct SFrameView {
    SFrameHeader header;
    const uint8_t* pPayload;
};

// Writes the header at out (kFrameHeaderSize bytes).
void WriteFrameHeader(uint8_t* out, const SFrameHeader& header);
// Reads a header from kFrameHeaderSize bytes; false for a payload length beyond kFrameMaxPayload.
bool bReadFrameHeader(const uint8_t* bytes, SFrameHeader* out);

enum EFrameResult : int32_t {
    FRAME_READY = 0,     // a whole frame is there (eNext's view)
    FRAME_NEED_MORE = 1,
    FRAME_TOO_LONG = 2,  // the header's length is beyond the bound: the stream is unusable
};

// Cuts a byte stream into frames inside a buffer of kFrameBufferSize bytes given by its owner.
class CFrameAssembler {
public:
    CFrameAssembler(uint8_t* buffer, size_t capacity) : m_pBuffer(buffer), m_uiCapacity(capacity) {}

    // Copies as much of data as the buffer takes; the bytes taken. Takes nothing while a frame is
    // ready (eNext) or the stream has failed.
    size_t Feed(const uint8_t* data, size_t size);
    // The next whole frame, if any; it stays until Consume.
    EFrameResult eNext(SFrameView* out);
    // Drops the frame eNext handed out.
    void Consume();
    // Bytes held that do not yet make a whole frame.
    size_t uiGetHeld() const { return m_uiHeld; }

private:
    uint8_t* m_pBuffer;
    size_t m_uiCapacity;
    size_t m_uiHeld = 0;
    // The size of the frame handed out by eNext, 0 while none is.
    size_t m_uiReady = 0;
    bool m_bFailed = false;
};

}  // namespace plat::gameserver
