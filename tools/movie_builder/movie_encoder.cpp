// The sample movies' encoder over libavcodec (libx264 and the native AAC encoder) and libavformat.
#include "movie_encoder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
}

namespace movie_builder {

namespace {

// BandColour picks an entry with three bits of the frame number, so the eight entries cover every
// possible index. Reordering them changes which number a set of bands stands for.
constexpr SRgb kPalette[8] = {{220, 40, 40},  {40, 200, 60},   {40, 60, 220},  {230, 220, 40},
                              {40, 210, 220}, {210, 50, 200},  {235, 235, 235}, {240, 140, 30}};

// The seven segments of each digit: a top, b upper right, c lower right, d bottom, e lower left,
// f upper left, g middle.
constexpr uint8_t kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// An RGB canvas stored row by row without padding. DrawFrame fills it through Fill and Digit or
// through the raw pixels, and ToYuv then converts the result into the encoder's frame.
class CPicture {
public:
    CPicture(uint32_t width, uint32_t height) : m_uiWidth(width), m_uiHeight(height), m_Pixels(width * height) {}

    // The ranges are half-open: x1 and y1 are not painted. Both ends are cut to the picture, so a
    // rectangle reaching past the right or bottom edge is clipped, and an empty range paints
    // nothing.
    void Fill(uint32_t x0, uint32_t x1, uint32_t y0, uint32_t y1, SRgb c)
    {
        for (uint32_t y = y0; y < std::min(y1, m_uiHeight); ++y) {
            for (uint32_t x = x0; x < std::min(x1, m_uiWidth); ++x) {
                m_Pixels[y * m_uiWidth + x] = c;
            }
        }
    }

    // Digit d with its top left at (x, y), w wide and h high.
    void Digit(uint32_t d, uint32_t x, uint32_t y, uint32_t w, uint32_t h, SRgb c)
    {
        // Bars are a fifth of the digit's width but at least 2 pixels. For w = 40 and h = 80, t is
        // 8 and the middle bar covers y + 36 up to y + 44, centred on mid.
        const uint32_t t = std::max(2u, w / 5);
        const uint32_t mid = y + h / 2;
        const uint8_t s = kSegments[d % 10];
        if (s & 0x01) Fill(x, x + w, y, y + t, c);
        if (s & 0x02) Fill(x + w - t, x + w, y, mid, c);
        if (s & 0x04) Fill(x + w - t, x + w, mid, y + h, c);
        if (s & 0x08) Fill(x, x + w, y + h - t, y + h, c);
        if (s & 0x10) Fill(x, x + t, mid, y + h, c);
        if (s & 0x20) Fill(x, x + t, y, mid, c);
        if (s & 0x40) Fill(x, x + w, mid - t / 2, mid - t / 2 + t, c);
    }

    SRgb* pPixels() { return m_Pixels.data(); }

    // Full-range BT.601 into the frame's three planes.
    void ToYuv(AVFrame* f) const
    {
        // Rows in the frame are addressed by linesize, not width, because FFmpeg may pad each row
        // for alignment.
        for (uint32_t y = 0; y < m_uiHeight; ++y) {
            for (uint32_t x = 0; x < m_uiWidth; ++x) {
                const SRgb p = m_Pixels[y * m_uiWidth + x];
                f->data[0][y * f->linesize[0] + x] = Clamp(0.299 * p.r + 0.587 * p.g + 0.114 * p.b);
            }
        }
        // Each chroma sample is the mean of a 2x2 pixel block: k / 2 selects the row and k % 2 the
        // column. Greys give 128 in both planes, since the coefficients of each formula sum to
        // zero.
        for (uint32_t y = 0; y < m_uiHeight / 2; ++y) {
            for (uint32_t x = 0; x < m_uiWidth / 2; ++x) {
                double r = 0, g = 0, b = 0;
                for (uint32_t k = 0; k < 4; ++k) {
                    const SRgb p = m_Pixels[(2 * y + k / 2) * m_uiWidth + 2 * x + k % 2];
                    r += p.r / 4.0;
                    g += p.g / 4.0;
                    b += p.b / 4.0;
                }
                f->data[1][y * f->linesize[1] + x] = Clamp(128 - 0.168736 * r - 0.331264 * g + 0.5 * b);
                f->data[2][y * f->linesize[2] + x] = Clamp(128 + 0.5 * r - 0.418688 * g - 0.081312 * b);
            }
        }
    }

private:
    // Rounding can step just past the range: pure blue gives 128 + 127.5 = 255.5, which rounds to
    // 256 and would wrap to 0 in a byte without the clamp.
    static uint8_t Clamp(double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

    uint32_t m_uiWidth;
    uint32_t m_uiHeight;
    std::vector<SRgb> m_Pixels;
};

void DrawFrame(CPicture& picture, uint32_t n, uint32_t width, uint32_t height, const SMovieSpec& spec)
{
    // A paint callback replaces the numbered drawing entirely. It writes straight into the
    // row-by-row pixel array, with no clipping to protect it.
    if (spec.paint) {
        spec.paint(n, picture.pPixels());
        return;
    }
    picture.Fill(0, width, 0, height, SRgb{24, 24, 24});
    for (uint32_t k = 0; k < kBandCount; ++k) {
        uint32_t x0, x1, y0, y1;
        BandRect(width, height, k, &x0, &x1, &y0, &y1);
        picture.Fill(x0, x1, y0, y1, BandColour(n, k));
    }
    // The number in four large digits below the bands.
    const uint32_t top = height / 3 + 4;
    const uint32_t h = height - top - 4;
    // The width limit keeps four digits and three gaps within 95% of the picture, so the
    // subtraction for x cannot wrap. At 320x180, top is 64, h 112, w 56 and gap 14, and the first
    // digit starts at x = 27.
    const uint32_t w = std::min(h / 2, width / 5);
    const uint32_t gap = w / 4;
    uint32_t x = (width - 4 * w - 3 * gap) / 2;
    // Only the last four decimal digits are shown, with leading zeros: frame 42 reads 0042 and
    // frame 10000 reads 0000.
    const uint32_t digits[4] = {n / 1000 % 10, n / 100 % 10, n / 10 % 10, n % 10};
    for (uint32_t d : digits) {
        picture.Digit(d, x, top, w, h, SRgb{235, 235, 235});
        x += w + gap;
    }
}

// Owns everything one encoding run allocates, so bEncodeMovie can return at any step and the
// destructor releases what exists so far. The two stream pointers are borrowed: they belong to
// pFormat and are freed with it.
struct SEncoder {
    AVFormatContext* pFormat = nullptr;
    AVCodecContext* pVideo = nullptr;
    AVCodecContext* pAudio = nullptr;
    AVStream* pVideoStream = nullptr;
    AVStream* pAudioStream = nullptr;
    AVFrame* pFrame = nullptr;
    AVPacket* pPacket = nullptr;

    ~SEncoder()
    {
        avcodec_free_context(&pVideo);
        avcodec_free_context(&pAudio);
        av_frame_free(&pFrame);
        av_packet_free(&pPacket);
        // The output file has to be closed first, because its handle is reached through pFormat.
        if (pFormat != nullptr) {
            if (pFormat->pb != nullptr) {
                avio_closep(&pFormat->pb);
            }
            avformat_free_context(pFormat);
        }
    }
};

std::string strAvError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof(text));
    return text;
}

// Sends a frame (null: flush) and writes every packet that comes out.
bool bEncode(SEncoder& e, AVCodecContext* codec, AVStream* stream, AVFrame* frame, std::string& error)
{
    int r = avcodec_send_frame(codec, frame);
    if (r < 0) {
        error = "encoding failed: " + strAvError(r);
        return false;
    }
    while ((r = avcodec_receive_packet(codec, e.pPacket)) >= 0) {
        // The encoder's priming samples come first, at time 0: no track starts before the other and
        // the file needs no edit list, fragmented or not.
        if (codec->codec_type == AVMEDIA_TYPE_AUDIO) {
            // The audio codec's time base is one sample, so initial_padding, a sample count, can
            // be added directly. This must happen before the rescaling below changes the unit.
            e.pPacket->pts += codec->initial_padding;
            e.pPacket->dts += codec->initial_padding;
        }
        // The muxer may replace a stream's time base when the header is written, so timestamps are
        // converted from the codec's unit to whatever the stream now uses.
        av_packet_rescale_ts(e.pPacket, codec->time_base, stream->time_base);
        e.pPacket->stream_index = stream->index;
        // This call takes over the packet's data and leaves the packet blank, so the same pPacket
        // can be reused on the next round without an unref.
        r = av_interleaved_write_frame(e.pFormat, e.pPacket);
        if (r < 0) {
            error = "writing failed: " + strAvError(r);
            return false;
        }
    }
    // EAGAIN means the encoder wants another frame before it can output more, and EOF that a flush
    // has drained it. Both are normal ends of the loop.
    return r == AVERROR(EAGAIN) || r == AVERROR_EOF;
}

bool bOpenVideo(SEncoder& e, const SMovieSpec& spec, std::string& error)
{
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_H264);
    if (codec == nullptr) {
        error = "no H.264 encoder in this FFmpeg (libavcodec without libx264)";
        return false;
    }
    e.pVideo = avcodec_alloc_context3(codec);
    e.pVideo->width = static_cast<int>(spec.width);
    e.pVideo->height = static_cast<int>(spec.height);
    e.pVideo->time_base = AVRational{1, static_cast<int>(spec.framesPerSecond)};
    e.pVideo->framerate = AVRational{static_cast<int>(spec.framesPerSecond), 1};
    e.pVideo->pix_fmt = AV_PIX_FMT_YUV420P;
    // Must agree with ToYuv, which produces full-range values. Tagged as limited range, the
    // picture would be decoded with the wrong contrast.
    e.pVideo->color_range = AVCOL_RANGE_JPEG;
    // One second of frames per group, so a key frame comes at least once a second even when
    // keyFramesMs is empty.
    e.pVideo->gop_size = static_cast<int>(spec.framesPerSecond);
    e.pVideo->keyint_min = static_cast<int>(spec.framesPerSecond);
    e.pVideo->max_b_frames = 0;
    e.pVideo->thread_count = 1;
    // MP4 keeps the codec's parameter sets in its header instead of in the packets. The flag only
    // takes effect if set before avcodec_open2.
    if (e.pFormat->oformat->flags & AVFMT_GLOBALHEADER) {
        e.pVideo->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    av_opt_set(e.pVideo->priv_data, "preset", "veryfast", 0);
    av_opt_set(e.pVideo->priv_data, "x264-params", "scenecut=0:bframes=0:force-cfr=1", 0);
    av_opt_set(e.pVideo->priv_data, "forced-idr", "1", 0);
    av_opt_set(e.pVideo->priv_data, "crf", "20", 0);
    const int r = avcodec_open2(e.pVideo, codec, nullptr);
    if (r < 0) {
        error = "cannot open the H.264 encoder: " + strAvError(r);
        return false;
    }
    e.pVideoStream = avformat_new_stream(e.pFormat, nullptr);
    e.pVideoStream->time_base = e.pVideo->time_base;
    e.pVideoStream->avg_frame_rate = e.pVideo->framerate;
    // Copied after the encoder is opened, because opening it creates the extradata the header
    // needs.
    avcodec_parameters_from_context(e.pVideoStream->codecpar, e.pVideo);
    return true;
}

bool bOpenAudio(SEncoder& e, const SMovieSpec& spec, std::string& error)
{
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (codec == nullptr) {
        error = "no AAC encoder in this FFmpeg";
        return false;
    }
    e.pAudio = avcodec_alloc_context3(codec);
    // Planar float: each channel has its own buffer, which is how bWriteAudio fills the frame.
    e.pAudio->sample_fmt = AV_SAMPLE_FMT_FLTP;
    e.pAudio->sample_rate = static_cast<int>(spec.audioRate);
    av_channel_layout_default(&e.pAudio->ch_layout, static_cast<int>(spec.audioChannels));
    e.pAudio->bit_rate = spec.audioBitRate;
    e.pAudio->time_base = AVRational{1, static_cast<int>(spec.audioRate)};
    if (e.pFormat->oformat->flags & AVFMT_GLOBALHEADER) {
        e.pAudio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    const int r = avcodec_open2(e.pAudio, codec, nullptr);
    if (r < 0) {
        error = "cannot open the AAC encoder: " + strAvError(r);
        return false;
    }
    e.pAudioStream = avformat_new_stream(e.pFormat, nullptr);
    e.pAudioStream->time_base = e.pAudio->time_base;
    avcodec_parameters_from_context(e.pAudioStream->codecpar, e.pAudio);
    return true;
}

bool bWriteVideo(SEncoder& e, const SMovieSpec& spec, uint32_t n, std::string& error)
{
    AVFrame* f = e.pFrame;
    // The one frame serves both video and audio, and the encoder may still hold references to its
    // last buffers. Dropping them and allocating anew avoids overwriting data in use.
    av_frame_unref(f);
    f->format = AV_PIX_FMT_YUV420P;
    f->width = static_cast<int>(spec.width);
    f->height = static_cast<int>(spec.height);
    f->color_range = AVCOL_RANGE_JPEG;
    if (av_frame_get_buffer(f, 0) < 0) {
        error = "out of memory";
        return false;
    }
    CPicture picture(spec.width, spec.height);
    DrawFrame(picture, n, spec.width, spec.height, spec);
    picture.ToYuv(f);
    f->pts = n;
    const uint32_t ms = n * 1000 / spec.framesPerSecond;
    const uint32_t before = n == 0 ? 0 : (n - 1) * 1000 / spec.framesPerSecond;
    f->pict_type = AV_PICTURE_TYPE_NONE;
    // A requested key time goes to the first frame at or after it. At 25 frames per second, frame
    // 10 covers times above 360 up to 400 ms, so a request for 390 marks it. Frame 0 is skipped
    // because a stream starts with a key frame anyway.
    for (uint32_t key : spec.keyFramesMs) {
        if (n > 0 && key > before && key <= ms) {
            f->pict_type = AV_PICTURE_TYPE_I;
        }
    }
    return bEncode(e, e.pVideo, e.pVideoStream, f, error);
}

bool bWriteAudio(SEncoder& e, const SMovieSpec& spec, uint64_t first, std::string& error)
{
    AVFrame* f = e.pFrame;
    av_frame_unref(f);
    f->format = AV_SAMPLE_FMT_FLTP;
    f->sample_rate = e.pAudio->sample_rate;
    av_channel_layout_copy(&f->ch_layout, &e.pAudio->ch_layout);
    // The encoder sets frame_size when opened, so bOpenAudio must have succeeded. The caller
    // advances by the same amount.
    f->nb_samples = e.pAudio->frame_size;
    if (av_frame_get_buffer(f, 0) < 0) {
        error = "out of memory";
        return false;
    }
    for (int i = 0; i < f->nb_samples; ++i) {
        const uint64_t t = first + static_cast<uint64_t>(i);
        const uint32_t second = static_cast<uint32_t>(t / spec.audioRate);
        // The phase comes from the absolute sample position, so the wave runs on smoothly between
        // frames. ToneHz gives whole numbers of cycles per second, so the pitch changes at a zero
        // crossing too.
        const double v = 0.5 * std::sin(2.0 * M_PI * ToneHz(second) * static_cast<double>(t) / spec.audioRate);
        for (int c = 0; c < f->ch_layout.nb_channels; ++c) {
            // The right channel (and the others) at half the left one's level.
            reinterpret_cast<float*>(f->extended_data[c])[i] = static_cast<float>(c == 0 ? v : v / 2);
        }
    }
    f->pts = static_cast<int64_t>(first);
    return bEncode(e, e.pAudio, e.pAudioStream, f, error);
}

}  // namespace

// Each band shows one octal digit of the frame number, the lowest in band 0. Frame 10 is octal 12,
// so band 0 gets entry 2 and band 1 entry 1.
SRgb BandColour(uint32_t frame, uint32_t band) { return kPalette[(frame >> (3 * band)) & 7]; }

void BandRect(uint32_t width, uint32_t height, uint32_t band, uint32_t* x0, uint32_t* x1, uint32_t* y0, uint32_t* y1)
{
    *x0 = width * band / kBandCount;
    *x1 = width * (band + 1) / kBandCount;
    *y0 = 0;
    *y1 = height / 3;
}

// Every second has its own pitch, 250 Hz, then 375, then 500, so a position in the sound can be
// told by ear or by measurement.
double ToneHz(uint32_t second) { return 250.0 + 125.0 * second; }

// Runs in a fixed order: open the encoders and add their streams, open the file, write the header,
// feed frames, flush both encoders, write the trailer. The header describes the streams, so none
// can be added later.
bool bEncodeMovie(const std::string& path, const SMovieSpec& spec, std::string& error)
{
    // This setting is global to the process, so it also affects other users of libavutil.
    av_log_set_level(AV_LOG_ERROR);
    SEncoder e;
    if (avformat_alloc_output_context2(&e.pFormat, nullptr, "mp4", path.c_str()) < 0 || e.pFormat == nullptr) {
        error = "no MP4 muxer";
        return false;
    }
    e.pFrame = av_frame_alloc();
    e.pPacket = av_packet_alloc();
    if ((spec.video && !bOpenVideo(e, spec, error)) ||
        (spec.audioChannels > 0 && !bOpenAudio(e, spec, error))) {
        return false;
    }
    // Opened only after the encoders, so a missing codec does not create or truncate the output
    // file.
    int r = avio_open(&e.pFormat->pb, path.c_str(), AVIO_FLAG_WRITE);
    if (r < 0) {
        error = path + ": " + strAvError(r);
        return false;
    }
    AVDictionary* options = nullptr;
    av_dict_set(&options, "movflags", spec.fragmented ? "frag_keyframe+empty_moov+default_base_moof" : "faststart",
                0);
    r = avformat_write_header(e.pFormat, &options);
    // The muxer removes the options it used and leaves the rest in the dictionary, which still has
    // to be freed on success and on failure.
    av_dict_free(&options);
    if (r < 0) {
        error = "cannot write the header: " + strAvError(r);
        return false;
    }
    const uint32_t frames = spec.video ? spec.durationMs * spec.framesPerSecond / 1000 : 0;
    const uint64_t samples = spec.audioChannels > 0 ? uint64_t{spec.durationMs} * spec.audioRate / 1000 : 0;
    uint32_t n = 0;
    uint64_t sample = 0;
    // Interleaved by time, so that the file's samples alternate.
    while (n < frames || sample < samples) {
        // Compares n / framesPerSecond with sample / audioRate by cross-multiplying, which avoids
        // rounding. Ties go to audio, so it comes first at time 0. Once one kind is used up, the
        // other runs to its end.
        const bool videoNext = n < frames && (sample >= samples || uint64_t{n} * spec.audioRate <
                                                                        sample * spec.framesPerSecond);
        if (videoNext) {
            if (!bWriteVideo(e, spec, n++, error)) {
                return false;
            }
        } else {
            if (!bWriteAudio(e, spec, sample, error)) {
                return false;
            }
            // Audio advances by whole encoder frames, so the track can run slightly past the
            // duration: 1000 ms at 48000 Hz with 1024-sample frames takes 47 frames, or 48128
            // samples.
            sample += static_cast<uint64_t>(e.pAudio->frame_size);
        }
    }
    // The encoders may still hold delayed packets. Flushing must come before the trailer, which
    // completes the file's index.
    if ((e.pVideo != nullptr && !bEncode(e, e.pVideo, e.pVideoStream, nullptr, error)) ||
        (e.pAudio != nullptr && !bEncode(e, e.pAudio, e.pAudioStream, nullptr, error))) {
        return false;
    }
    r = av_write_trailer(e.pFormat);
    if (r < 0) {
        error = "cannot finish the file: " + strAvError(r);
        return false;
    }
    return true;
}

}  // namespace movie_builder
