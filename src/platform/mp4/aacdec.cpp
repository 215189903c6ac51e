// The AAC-LC decoder over libavcodec: the decoder context is made for the frames' rate and channels
// (its configuration written from the parameters) and its planar output converted to 16 bits.
#include "platform/mp4/aacdec.h"

#include <algorithm>
#include <cmath>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
}

namespace {

// Decodes one AAC frame per call into 16-bit left and right buffers, with its state kept in the
// caller's work block. AACDECOpen must come first: it marks the block with the magic word that the
// other calls check. The codec context is made at the first frame and made again when the rate
// index or channel count changes. AACDECClose releases the libavcodec objects the block points to.
struct SAacState {
    uint32_t magic;
    AVCodecContext* pContext;
    AVPacket* pPacket;
    AVFrame* pFrame;
    uint16_t frequencyIndex;
    uint16_t channels;
};
// The state is written straight into the caller's block, so a field that outgrows it must fail the
// build.
static_assert(sizeof(SAacState) <= AACDEC_WORK_SIZE);

constexpr uint32_t kMagic = 0x41414344;  // "AACD"

SAacState* pState(void* work)
{
    SAacState* s = static_cast<SAacState*>(work);
    return s != nullptr && s->magic == kMagic ? s : nullptr;
}

// Also sets the pointer to null and accepts one that is null already, so it can run before any
// context exists.
void FreeContext(SAacState* s)
{
    avcodec_free_context(&s->pContext);
}

// A decoder for frames of this rate index and channel count, with its two-byte configuration.
bool bMakeContext(SAacState* s, uint16_t frequencyIndex, uint16_t channels)
{
    FreeContext(s);
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_AAC);
    if (codec == nullptr) {
        return false;
    }
    s->pContext = avcodec_alloc_context3(codec);
    if (s->pContext == nullptr) {
        return false;
    }
    // The context takes ownership of this buffer and frees it with itself, hence the library's
    // allocator and the zeroed padding.
    uint8_t* config = static_cast<uint8_t*>(av_mallocz(2 + AV_INPUT_BUFFER_PADDING_SIZE));
    if (config == nullptr) {
        FreeContext(s);
        return false;
    }
    // Five bits of object type (2, AAC-LC), four of rate index, four of channels, three left 0.
    // Index 3 with 2 channels gives 0x1190, stored as 0x11, 0x90.
    const uint32_t word = (2u << 11) | (uint32_t(frequencyIndex & 0xF) << 7) | (uint32_t(channels & 0xF) << 3);
    config[0] = static_cast<uint8_t>(word >> 8);
    config[1] = static_cast<uint8_t>(word);
    s->pContext->extradata = config;
    s->pContext->extradata_size = 2;
    if (avcodec_open2(s->pContext, codec, nullptr) < 0) {
        FreeContext(s);
        return false;
    }
    // Recorded only once the decoder is open, for AACDECExecute to compare with the next frame's
    // parameters.
    s->frequencyIndex = frequencyIndex;
    s->channels = channels;
    return true;
}

int16_t nToPcm16(float v)
{
    // Clamping first keeps the result within -32767 to 32767: 1.5 becomes 32767 instead of
    // overflowing.
    const float scaled = std::clamp(v, -1.0f, 1.0f) * 32767.0f;
    return static_cast<int16_t>(std::lrintf(scaled));
}

}  // namespace

int32_t AACDECOpen(void* work)
{
    // The libraries' own messages stay out of the program's output.
    av_log_set_level(AV_LOG_QUIET);
    if (work == nullptr) {
        return AACDEC_ERR_PARAM;
    }
    // Overwrites the block whatever it held, so an open one must be closed first.
    SAacState* s = static_cast<SAacState*>(work);
    *s = SAacState{kMagic, nullptr, av_packet_alloc(), av_frame_alloc(), 0xFFFF, 0};
    if (s->pPacket == nullptr || s->pFrame == nullptr) {
        // Works on a half-made state: the magic is set already and the free calls accept null.
        AACDECClose(s);
        return AACDEC_ERR_MEMORY;
    }
    return 0;
}

int32_t AACDECExecute(const void* frame, int16_t* left, int16_t* right, const AACDECParam* param, void* work)
{
    SAacState* s = pState(work);
    if (s == nullptr || frame == nullptr || left == nullptr || right == nullptr || param == nullptr ||
        param->channels < 1 || param->channels > 2 || param->frequencyIndex > 11 || param->inputSize == 0) {
        return AACDEC_ERR_PARAM;
    }
    if ((s->pContext == nullptr || s->frequencyIndex != param->frequencyIndex || s->channels != param->channels) &&
        !bMakeContext(s, param->frequencyIndex, param->channels)) {
        return AACDEC_ERR_DECODE;
    }
    // The packet owns a padded copy: the decoder may read a little past the frame.
    if (av_new_packet(s->pPacket, param->inputSize) < 0) {
        return AACDEC_ERR_MEMORY;
    }
    std::memcpy(s->pPacket->data, frame, param->inputSize);
    const int sent = avcodec_send_packet(s->pContext, s->pPacket);
    // Released before the result is checked, so a failed send leaves no data in the reused packet.
    av_packet_unref(s->pPacket);
    if (sent < 0) {
        return AACDEC_ERR_DECODE;
    }
    // Each packet must yield its frame at once; a decoder asking for more input counts as an error
    // too.
    const int received = avcodec_receive_frame(s->pContext, s->pFrame);
    if (received < 0) {
        return AACDEC_ERR_DECODE;
    }
    const AVFrame* f = s->pFrame;
    const int samples = std::min<int>(f->nb_samples, AACDEC_FRAME_SAMPLES);
    const int channels = std::min(f->ch_layout.nb_channels, 2);
    if (f->format != AV_SAMPLE_FMT_FLTP || channels < 1) {
        av_frame_unref(s->pFrame);
        return AACDEC_ERR_DECODE;
    }
    int16_t* outs[2] = {left, right};
    // A mono frame writes only left; right keeps what it held.
    for (int c = 0; c < channels; ++c) {
        const float* in = reinterpret_cast<const float*>(f->extended_data[c]);
        for (int i = 0; i < samples; ++i) {
            outs[c][i] = nToPcm16(in[i]);
        }
        // A short frame is filled up with silence, so a written channel always has
        // AACDEC_FRAME_SAMPLES values.
        std::fill(outs[c] + samples, outs[c] + AACDEC_FRAME_SAMPLES, int16_t{0});
    }
    av_frame_unref(s->pFrame);
    return 0;
}

int32_t AACDECRestart(void* work)
{
    SAacState* s = pState(work);
    if (s == nullptr) {
        return AACDEC_ERR_PARAM;
    }
    if (s->pContext != nullptr) {
        // Drops what earlier frames left in the decoder but keeps the context and its
        // configuration.
        avcodec_flush_buffers(s->pContext);
    }
    return 0;
}

int32_t AACDECClose(void* work)
{
    SAacState* s = pState(work);
    if (s == nullptr) {
        return work != nullptr ? 0 : AACDEC_ERR_PARAM;  // nothing open: nothing to close
    }
    FreeContext(s);
    av_packet_free(&s->pPacket);
    av_frame_free(&s->pFrame);
    // With the magic gone, a second close returns 0 and the other calls refuse the block until it
    // is opened again.
    s->magic = 0;
    return 0;
}
