// The H.264 decoder over libavcodec: one decoder context per open memory block, single-threaded and
// without reordering delay, each submitted access unit decoded at once and the picture converted to
// the two-plane layout in the caller's frame buffer, bounded by the size the memory was made for.
#include "platform/h264/h264dec.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
#include <libavutil/pixfmt.h>
}

namespace {

constexpr uint32_t kMagic = 0x48323634;  // "H264"
// Time stamps of the access units in flight, by the packet number they were sent with.
constexpr uint32_t kStampRing = 64;

struct SH264State {
    uint32_t magic;
    uint32_t capacity;  // bytes of the largest picture the memory was made for
    H264DECOutputFunc pOutput;
    void* pUserMemory;
    AVCodecContext* pContext;
    AVPacket* pPacket;
    AVFrame* pFrame;
    bool bHasBitstream;
    int64_t nextNumber;
    double stamps[kStampRing];
};

SH264State* pState(void* memory)
{
    SH264State* s = static_cast<SH264State*>(memory);
    return s != nullptr && s->magic == kMagic ? s : nullptr;
}

bool bOpenContext(SH264State* s)
{
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    if (codec == nullptr) {
        return false;
    }
    s->pContext = avcodec_alloc_context3(codec);
    if (s->pContext == nullptr) {
        return false;
    }
    s->pContext->thread_count = 1;
    s->pContext->flags |= AV_CODEC_FLAG_LOW_DELAY;
    if (avcodec_open2(s->pContext, codec, nullptr) < 0) {
        avcodec_free_context(&s->pContext);
        return false;
    }
    return true;
}

// Writes the frame in the two-plane layout; false when it is not 8-bit 4:2:0 or does not fit.
bool bWriteFrame(const SH264State* s, const AVFrame* f, uint8_t* out)
{
    if ((f->format != AV_PIX_FMT_YUV420P && f->format != AV_PIX_FMT_YUVJ420P) || f->width <= 0 || f->height <= 0) {
        return false;
    }
    const uint32_t width = static_cast<uint32_t>(f->width);
    const uint32_t height = static_cast<uint32_t>(f->height);
    if (H264DecFrameBytes(width, height) > s->capacity) {
        return false;
    }
    const uint32_t pitch = H264DecPitch(width);
    const uint32_t coded = H264DecCodedSize(height);
    for (uint32_t y = 0; y < height; ++y) {
        std::memcpy(out + static_cast<size_t>(y) * pitch, f->data[0] + static_cast<ptrdiff_t>(y) * f->linesize[0],
                    width);
    }
    uint8_t* chroma = out + static_cast<size_t>(pitch) * coded;
    const uint32_t cw = (width + 1) / 2;
    for (uint32_t y = 0; y < (height + 1) / 2; ++y) {
        const uint8_t* cb = f->data[1] + static_cast<ptrdiff_t>(y) * f->linesize[1];
        const uint8_t* cr = f->data[2] + static_cast<ptrdiff_t>(y) * f->linesize[2];
        uint8_t* row = chroma + static_cast<size_t>(y) * pitch;
        for (uint32_t x = 0; x < cw; ++x) {
            row[2 * x] = cb[x];
            row[2 * x + 1] = cr[x];
        }
    }
    return true;
}

// Forgets every picture and access unit in the decoder (begin and end alike: with no reordering
// delay nothing is held back to hand out).
int32_t nFlush(void* memory)
{
    SH264State* s = pState(memory);
    if (s == nullptr || s->pContext == nullptr) {
        return H264DEC_ERR_STATE;
    }
    avcodec_flush_buffers(s->pContext);
    s->bHasBitstream = false;
    return 0;
}

}  // namespace

int32_t H264DECMemoryRequirement(int32_t /*profile*/, int32_t /*level*/, int32_t width, int32_t height,
                                 int32_t* size)
{
    if (size == nullptr || width <= 0 || height <= 0 || width > 4096 || height > 4096) {
        return H264DEC_ERR_PARAM;
    }
    *size = static_cast<int32_t>(sizeof(SH264State) +
                                 H264DecFrameBytes(static_cast<uint32_t>(width), static_cast<uint32_t>(height)));
    return 0;
}

namespace {

// The memory checks still to reject in the test mode.
std::atomic<uint32_t> s_uiRejections{0};

}  // namespace

void H264DecRejectMemoryChecks(uint32_t count) { s_uiRejections.store(count); }

uint32_t uiH264DecRejectionsLeft() { return s_uiRejections.load(); }

int32_t H264DECCheckMemSegmentation(void* memory, uint32_t /*size*/)
{
    // A host block is always usable; the test mode rejects as the console's decoder rejects a block it
    // cannot use.
    uint32_t left = s_uiRejections.load();
    while (memory != nullptr && left != 0) {
        if (s_uiRejections.compare_exchange_weak(left, left - 1)) {
            return H264DEC_ERR_MEMORY;
        }
    }
    return 0;
}

int32_t H264DECInitParam(int32_t size, void* memory)
{
    if (memory == nullptr || size < static_cast<int32_t>(sizeof(SH264State))) {
        return H264DEC_ERR_PARAM;
    }
    SH264State* s = new (memory) SH264State{};
    s->magic = kMagic;
    s->capacity = static_cast<uint32_t>(size) - static_cast<uint32_t>(sizeof(SH264State));
    return 0;
}

int32_t H264DECSetParam_FPTR_OUTPUT(void* memory, H264DECOutputFunc output)
{
    SH264State* s = pState(memory);
    if (s == nullptr || output == nullptr) {
        return H264DEC_ERR_PARAM;
    }
    s->pOutput = output;
    return 0;
}

int32_t H264DECSetParam_OUTPUT_PER_FRAME(void* memory, int32_t /*value*/)
{
    return pState(memory) != nullptr ? 0 : H264DEC_ERR_PARAM;
}

int32_t H264DECSetParam_USER_MEMORY(void* memory, void** userMemory)
{
    SH264State* s = pState(memory);
    if (s == nullptr || userMemory == nullptr) {
        return H264DEC_ERR_PARAM;
    }
    s->pUserMemory = *userMemory;
    return 0;
}

int32_t H264DECOpen(void* memory)
{
    // The libraries' own messages stay out of the program's output.
    av_log_set_level(AV_LOG_QUIET);
    SH264State* s = pState(memory);
    if (s == nullptr || s->pContext != nullptr) {
        return H264DEC_ERR_STATE;
    }
    s->pPacket = av_packet_alloc();
    s->pFrame = av_frame_alloc();
    if (s->pPacket == nullptr || s->pFrame == nullptr || !bOpenContext(s)) {
        H264DECClose(memory);
        return H264DEC_ERR_MEMORY;
    }
    return 0;
}

int32_t H264DECBegin(void* memory) { return nFlush(memory); }

int32_t H264DECSetBitstream(void* memory, const uint8_t* data, uint32_t length, double timeStamp)
{
    SH264State* s = pState(memory);
    if (s == nullptr || s->pContext == nullptr || data == nullptr || length == 0 || length > INT32_MAX / 2) {
        return H264DEC_ERR_PARAM;
    }
    // The packet owns a padded copy: the decoder reads a little past the access unit.
    av_packet_unref(s->pPacket);
    if (av_new_packet(s->pPacket, static_cast<int>(length)) < 0) {
        return H264DEC_ERR_MEMORY;
    }
    std::memcpy(s->pPacket->data, data, length);
    s->pPacket->pts = s->nextNumber;
    s->stamps[s->nextNumber % kStampRing] = timeStamp;
    ++s->nextNumber;
    s->bHasBitstream = true;
    return 0;
}

uint32_t H264DECExecute(void* memory, void* frameBuffer)
{
    SH264State* s = pState(memory);
    if (s == nullptr || s->pContext == nullptr || frameBuffer == nullptr) {
        return H264DEC_EXEC_ERR_NO_STREAM;
    }
    if (!s->bHasBitstream) {
        return H264DEC_EXEC_ERR_NO_STREAM;
    }
    s->bHasBitstream = false;
    uint32_t result = 0;
    if (avcodec_send_packet(s->pContext, s->pPacket) < 0) {
        result |= H264DEC_EXEC_ERR_DECODE;
    }
    av_packet_unref(s->pPacket);
    // With no reordering delay a picture comes out per access unit; one frame buffer holds one.
    bool taken = false;
    while (avcodec_receive_frame(s->pContext, s->pFrame) >= 0) {
        if (!taken && bWriteFrame(s, s->pFrame, static_cast<uint8_t*>(frameBuffer))) {
            taken = true;
            const int64_t number = s->pFrame->pts != AV_NOPTS_VALUE ? s->pFrame->pts : s->nextNumber - 1;
            H264DecResult picture{s->stamps[static_cast<uint64_t>(number) % kStampRing], frameBuffer,
                                  static_cast<uint32_t>(s->pFrame->width), static_cast<uint32_t>(s->pFrame->height)};
            H264DecResult* list[1] = {&picture};
            H264DecOutput output{1, list, s->pUserMemory};
            av_frame_unref(s->pFrame);
            if (s->pOutput != nullptr) {
                s->pOutput(&output);
            }
            continue;
        }
        if (!taken) {
            result |= H264DEC_EXEC_ERR_SIZE;
        }
        av_frame_unref(s->pFrame);
    }
    return result | (taken ? H264DEC_EXEC_BUFFER_TAKEN : 0u);
}

int32_t H264DECEnd(void* memory) { return nFlush(memory); }

int32_t H264DECClose(void* memory)
{
    SH264State* s = pState(memory);
    if (s == nullptr) {
        return memory != nullptr ? 0 : H264DEC_ERR_PARAM;  // nothing open: nothing to close
    }
    avcodec_free_context(&s->pContext);
    av_packet_free(&s->pPacket);
    av_frame_free(&s->pFrame);
    s->magic = 0;
    return 0;
}
