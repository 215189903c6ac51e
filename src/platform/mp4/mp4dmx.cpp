// The MP4 demultiplexer over libavformat: a custom I/O context whose reads go through the caller's
// input callback, the movie's information taken from the opened format, and windows of packets
// handed to the output callback with their file offsets and times in milliseconds.
#include "platform/mp4/mp4dmx.h"

#include "platform/mp4/mp4_sample_tables.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <new>
#include <string>
#include <vector>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
}

namespace {

// Serves libavformat from the caller's input callback and turns its packets into units for the
// caller's output callback. One heap handle carries the state between calls: opening stores the
// callbacks, the header call builds the format context, the getters read from it, and execute
// calls either seek or deliver a window of packets up to a given time. A non-null format pointer
// marks the header as read, and the getters and execute refuse to work before that. A packet read
// past the end of a window stays in the handle and opens the next one. A process-wide test script
// can answer header and execute calls in place of the real work.
constexpr int kIoBufferSize = 32768;
// Header bytes kept while the header is read, to find the parameter sets' file offsets.
constexpr size_t kHeaderKeepLimit = 8u << 20;

// One unbroken run of file bytes. Reads that follow each other are joined into the same region, so
// a record that straddles two reads can still be found by a plain search.
struct SRegion {
    uint64_t offset;
    std::vector<uint8_t> bytes;
};

struct SDemux {
    MP4DMXOutputCallback output{};
    MP4DMXInputCallback input{};
    // Null until OpenFormat succeeds and again after CloseFormat; the public calls use it as the
    // test for a header that has been read.
    AVFormatContext* pFormat = nullptr;
    AVIOContext* pIo = nullptr;
    AVPacket* pPending = nullptr;  // the packet that opens the next window
    // A flag over pPending, not a second packet: it says the packet there has not been handed out
    // yet.
    bool bHasPending = false;
    bool bEnded = false;            // no more packets
    uint64_t ullPosition = 0;       // the I/O context's file position
    uint64_t ullSize = 0;           // the file's size, 0 when not known
    bool bKeepHeader = false;
    size_t keptBytes = 0;
    std::vector<SRegion> header;   // bytes read while the header was read
    int videoIndex = -1;
    int audioIndex = -1;
};

SDemux* pDemux(void* handle) { return static_cast<SDemux*>(handle); }

// libavformat's read callback: returns the count of bytes placed in buffer, or a negative AVERROR.
// It may return fewer than asked, and the library then calls again from the advanced position.
int ReadPacket(void* opaque, uint8_t* buffer, int size)
{
    SDemux* d = static_cast<SDemux*>(opaque);
    const uint8_t* data = nullptr;
    uint32_t got = 0;
    uint32_t length = static_cast<uint32_t>(std::min(size, kIoBufferSize));
    // With a known size the request is cut to what is left, so the halving below matters mainly
    // when the size is 0. Example: 5,000 bytes left and a 32,768-byte request goes to 16,384,
    // 8,192, then 4,096, which fits; the next call serves 512 of the remaining 904.
    if (d->ullSize != 0) {
        if (d->ullPosition >= d->ullSize) {
            return AVERROR_EOF;
        }
        length = static_cast<uint32_t>(std::min<uint64_t>(length, d->ullSize - d->ullPosition));
    }
    // The input serves only reads that lie wholly inside the file: near its end the request is
    // halved until what is left fits.
    for (;;) {
        if (d->input.pFunc == nullptr || d->input.pFunc(d->input.pContext, d->ullPosition, length, &data, &got) != 0) {
            return AVERROR(EIO);
        }
        // The callback's count is held to the length asked for, since the copy below trusts it and
        // buffer has room for no more than size bytes.
        got = std::min(got, length);
        if (got != 0 && data != nullptr) {
            break;
        }
        // Not even one byte could be had at this position, which is taken as the end of the file.
        if (length == 1) {
            return AVERROR_EOF;
        }
        length /= 2;
    }
    std::memcpy(buffer, data, got);
    // A read that would pass the limit is left out whole rather than cut. Recording is on only
    // while OpenFormat runs, so playback adds nothing here.
    if (d->bKeepHeader && d->keptBytes + got <= kHeaderKeepLimit) {
        // A new region starts when the library has seeked. After 32,768 bytes at offset 0, a read
        // at 32,768 extends that region, while a read at 1,000,000 opens another.
        if (d->header.empty() || d->header.back().offset + d->header.back().bytes.size() != d->ullPosition) {
            d->header.push_back(SRegion{d->ullPosition, {}});
        }
        d->header.back().bytes.insert(d->header.back().bytes.end(), data, data + got);
        d->keptBytes += got;
    }
    d->ullPosition += got;
    return static_cast<int>(got);
}

// libavformat's seek callback. It only moves ullPosition and reads nothing, so a position past the
// end is accepted and shows up as end of file at the next read when the size is known.
int64_t SeekIo(void* opaque, int64_t offset, int whence)
{
    SDemux* d = static_cast<SDemux*>(opaque);
    // AVSEEK_FORCE is a modifier bit that may be joined to whence, so it is masked off before the
    // cases are compared.
    switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET:
        if (offset < 0) {
            return -1;
        }
        d->ullPosition = static_cast<uint64_t>(offset);
        return offset;
    case SEEK_CUR:
        if (offset < 0 && static_cast<uint64_t>(-offset) > d->ullPosition) {
            return -1;
        }
        // A negative offset becomes a large unsigned number, and the addition wraps to the right
        // result: position 100 with offset -40 gives 60. The check above keeps it from going below
        // 0.
        d->ullPosition += static_cast<uint64_t>(offset);
        return static_cast<int64_t>(d->ullPosition);
    // Here libavformat asks for the file's size without moving; -1 tells it that the size is not
    // known.
    case AVSEEK_SIZE:
        return d->ullSize != 0 ? static_cast<int64_t>(d->ullSize) : -1;
    default:
        return -1;
    }
}

// Returns the handle to its state before the header was read, keeping the callbacks and the
// packet, so OpenFormat can run again. It copes with a half-built state, which lets each failure
// path of OpenFormat call it.
void CloseFormat(SDemux* d)
{
    // The format goes first because it still refers to the I/O context. With AVFMT_FLAG_CUSTOM_IO
    // set, closing it leaves that context to be freed below.
    if (d->pFormat != nullptr) {
        avformat_close_input(&d->pFormat);
    }
    if (d->pIo != nullptr) {
        // The buffer is freed through the context's own pointer, because the library may have
        // replaced the one it was given. Freeing the context does not free the buffer.
        av_freep(&d->pIo->buffer);
        avio_context_free(&d->pIo);
    }
    d->bHasPending = false;
    d->bEnded = false;
    d->videoIndex = -1;
    d->audioIndex = -1;
    d->header.clear();
    d->keptBytes = 0;
}

// length bytes of the file at offset into out, through the input; false when they are not all there.
bool bReadAt(SDemux* d, uint64_t offset, uint32_t length, uint8_t* out)
{
    // The range is compared by subtraction, so a huge offset plus length cannot wrap past the
    // check. With a size of 0 the decision is left to the callback.
    if (d->input.pFunc == nullptr || (d->ullSize != 0 && (offset > d->ullSize || length > d->ullSize - offset))) {
        return false;
    }
    uint32_t done = 0;
    while (done < length) {
        const uint8_t* data = nullptr;
        uint32_t got = 0;
        // Short answers are gathered until length is reached, but unlike ReadPacket a refused
        // request is not retried with a smaller one. ullPosition is not touched.
        if (d->input.pFunc(d->input.pContext, offset + done, length - done, &data, &got) != 0 || data == nullptr ||
            got == 0) {
            return false;
        }
        got = std::min(got, length - done);
        std::memcpy(out + done, data, got);
        done += got;
    }
    return true;
}

// Builds the I/O context, checks the sample tables, opens the format and picks the tracks. Any
// earlier format is closed first, and a failure closes everything again, so pFormat is non-null
// only after success.
int32_t OpenFormat(SDemux* d)
{
    CloseFormat(d);
    uint8_t* buffer = static_cast<uint8_t*>(av_malloc(kIoBufferSize));
    if (buffer == nullptr) {
        return MP4DMX_ERR_MEMORY;
    }
    d->pIo = avio_alloc_context(buffer, kIoBufferSize, 0, d, &ReadPacket, nullptr, &SeekIo);
    if (d->pIo == nullptr) {
        // No context took the buffer over, so it has to be freed here; CloseFormat could not reach
        // it.
        av_free(buffer);
        return MP4DMX_ERR_MEMORY;
    }
    d->pFormat = avformat_alloc_context();
    if (d->pFormat == nullptr) {
        CloseFormat(d);
        return MP4DMX_ERR_MEMORY;
    }
    d->pFormat->pb = d->pIo;
    d->pFormat->flags |= AVFMT_FLAG_CUSTOM_IO;
    // A second open on the same handle must start from the file's first byte, not from where
    // playback stopped.
    d->ullPosition = 0;
    d->ullSize = d->input.pSize != nullptr ? d->input.pSize(d->input.pContext) : 0;
    // Sample tables that claim more entries than their boxes hold or sample bytes past the file's
    // end, and fragments with a track they cannot be matched to, are refused before the library
    // allocates and walks an index of them.
    const auto readAt = [d](uint64_t offset, uint32_t length, uint8_t* out) {
        return bReadAt(d, offset, length, out);
    };
    if (!mp4_sample_tables::bSampleTablesFit(readAt, d->ullSize)) {
        CloseFormat(d);
        return MP4DMX_ERR_FORMAT;
    }
    // Recording covers both the open and the stream probing, so that MP4DMXGetAVCSpecificInf can
    // later find the decoder record among these bytes.
    d->bKeepHeader = true;
    // Naming the format skips libavformat's probing, so other kinds of file are not opened by a
    // different demultiplexer.
    const AVInputFormat* mov = av_find_input_format("mp4");
    AVDictionary* options = nullptr;
    // The movie's times start at 0: the AAC priming frame is the caller's business.
    av_dict_set(&options, "ignore_editlist", "1", 0);
    const int opened = avformat_open_input(&d->pFormat, nullptr, mov, &options);
    // The open call leaves the options it did not use in the dictionary, which stays the caller's
    // to free.
    av_dict_free(&options);
    if (opened < 0) {
        d->pFormat = nullptr;  // freed by the failed open
        d->bKeepHeader = false;
        CloseFormat(d);
        return MP4DMX_ERR_FORMAT;
    }
    // The streams' rates and sizes, from their first packets where the header leaves them open.
    if (avformat_find_stream_info(d->pFormat, nullptr) < 0) {
        d->bKeepHeader = false;
        CloseFormat(d);
        return MP4DMX_ERR_FORMAT;
    }
    d->bKeepHeader = false;
    // A header cut short leaves no track with samples to play, or sample tables that point past
    // the end of the file.
    bool samples = false;
    bool outside = false;
    for (unsigned i = 0; i < d->pFormat->nb_streams; ++i) {
        AVStream* st = d->pFormat->streams[i];
        const int count = avformat_index_get_entries_count(st);
        samples = samples || count > 0;
        // The check is skipped when the size is unknown. An entry may end exactly at the file's
        // end: position 900 with size 100 fits a file of 1,000 bytes, position 901 does not.
        for (int k = 0; d->ullSize != 0 && k < count; ++k) {
            const AVIndexEntry* e = avformat_index_get_entry(st, k);
            outside = outside || e == nullptr || e->pos < 0 ||
                      static_cast<uint64_t>(e->pos) + static_cast<uint64_t>(e->size) > d->ullSize;
        }
    }
    if (!samples || outside) {
        CloseFormat(d);
        return MP4DMX_ERR_FORMAT;
    }
    for (unsigned i = 0; i < d->pFormat->nb_streams; ++i) {
        const AVCodecParameters* par = d->pFormat->streams[i]->codecpar;
        // The first video and the first audio stream become the played ones. Further tracks still
        // appear in the track information, but MP4DMXExecute passes over their packets.
        if (par->codec_type == AVMEDIA_TYPE_VIDEO && d->videoIndex < 0) {
            d->videoIndex = static_cast<int>(i);
        } else if (par->codec_type == AVMEDIA_TYPE_AUDIO && d->audioIndex < 0) {
            d->audioIndex = static_cast<int>(i);
        }
    }
    if (d->pFormat->nb_streams == 0) {
        CloseFormat(d);
        return MP4DMX_ERR_FORMAT;
    }
    return 0;
}

uint64_t ullMs(int64_t t, AVRational base)
{
    if (t == AV_NOPTS_VALUE || t < 0) {
        return 0;
    }
    return static_cast<uint64_t>(av_rescale_q_rnd(t, base, AVRational{1, 1000}, AV_ROUND_DOWN));
}

// The mov demultiplexer stores the file's track id in the stream's id, which is how a caller's
// track id is matched here. Null when no stream has it or no header was read.
AVStream* pStreamOfTrack(SDemux* d, uint32_t trackId)
{
    if (d->pFormat == nullptr) {
        return nullptr;
    }
    for (unsigned i = 0; i < d->pFormat->nb_streams; ++i) {
        if (static_cast<uint32_t>(d->pFormat->streams[i]->id) == trackId) {
            return d->pFormat->streams[i];
        }
    }
    return nullptr;
}

// The next packet of the movie (the pending one first); false at the end or on a read failure.
bool bNextPacket(SDemux* d)
{
    // The kept packet is still in pPending, so clearing the flag is all it takes to hand it out
    // again.
    if (d->bHasPending) {
        d->bHasPending = false;
        return true;
    }
    if (d->bEnded) {
        return false;
    }
    // The previous packet's data is released before the next read fills the same packet; pointers
    // taken from it are dead from here on.
    av_packet_unref(d->pPending);
    if (av_read_frame(d->pFormat, d->pPending) < 0) {
        // The end is remembered, so later calls do not read again until a seek, a begin or a new
        // open clears it.
        d->bEnded = true;
        return false;
    }
    return true;
}

// The test mode's script, shared by every handle (one movie plays at a time).
struct SScript {
    std::mutex lock;
    // Set while a script waits for its execute call or is giving its answers. The flow is armed,
    // then asking, then neither.
    bool bArmed = false;
    bool bAsking = false;  // the request was answered; the steps are under way
    SMP4DMXHeaderScript script;
    // Execute calls counted since the script was set, starting at 1.
    uint32_t calls = 0;
    size_t step = 0;
    // Header calls answered by the script, kept until they are taken or a new script is set.
    std::vector<SMP4DMXHeaderCall> seen;
};

SScript& Script()
{
    static SScript s;
    return s;
}

// An execute call that the script answers with its request: true with *code set.
bool bScriptRequests(uint64_t* offset, uint32_t* length, int32_t* code)
{
    SScript& s = Script();
    std::lock_guard<std::mutex> guard(s.lock);
    // The order of the tests matters: a call is counted only while the script is armed and not yet
    // asking. With executeCall 3, two calls go through to the movie and the third gets the
    // request.
    if (!s.bArmed || s.bAsking || ++s.calls != s.script.executeCall) {
        return false;
    }
    // A script without steps is finished once its request is given; otherwise it stays armed until
    // the last step is answered.
    s.bAsking = !s.script.steps.empty();
    s.bArmed = s.bAsking;
    *offset = s.script.offset;
    *length = s.script.length;
    *code = s.script.request;
    return true;
}

// A header call that the script answers with its next step: true with *code set.
// size: the bytes of data handed.
bool bScriptAnswers(bool readHeader, const void* data, uint32_t size, uint64_t* offset, uint32_t* length,
                    int32_t* code)
{
    SScript& s = Script();
    std::lock_guard<std::mutex> guard(s.lock);
    if (!s.bAsking) {
        return false;
    }
    // Recorded before the step is written out, because offset still holds the caller's value at
    // this point and is overwritten below.
    SMP4DMXHeaderCall call{readHeader, *offset, size, {}};
    if (data != nullptr) {
        const uint8_t* bytes = static_cast<const uint8_t*>(data);
        call.bytes.assign(bytes, bytes + size);
    }
    s.seen.push_back(std::move(call));
    // The index cannot run past the steps: bAsking is set only when there is at least one, and is
    // cleared as the last is used.
    const SMP4DMXHeaderStep& step = s.script.steps[s.step++];
    *offset = step.nextOffset;
    *length = step.nextLength;
    *code = step.answer;
    if (s.step == s.script.steps.size()) {
        s.bAsking = false;
        s.bArmed = false;
    }
    return true;
}

// Cuts text that is too long and still ends it with a zero byte, so the fixed-size fields hold
// proper strings. Null gives an empty string.
void CopyText(char* out, size_t size, const char* text)
{
    std::snprintf(out, size, "%s", text != nullptr ? text : "");
}

}  // namespace

// Creates the handle from a parameter list and reads nothing of the movie yet. The caller's handle
// is written only on success, and MP4DMXClose releases it.
int32_t MP4DMXOpen(const MP4DMXMpoPARAMETER* params, void** handle, void* /*allocator*/)
{
    // The libraries' own messages stay out of the program's output.
    av_log_set_level(AV_LOG_QUIET);
    if (params == nullptr || handle == nullptr) {
        return MP4DMX_ERR_PARAM;
    }
    SDemux* d = new (std::nothrow) SDemux;
    if (d == nullptr) {
        return MP4DMX_ERR_MEMORY;
    }
    // The list ends at its end mark or after MP4DMX_MAX_PARAMETERS entries, whichever comes first.
    // If an id appears twice, the later entry wins.
    for (int i = 0; i < MP4DMX_MAX_PARAMETERS && params[i].id != MP4DMX_PARAM_END; ++i) {
        if (params[i].id == MP4DMX_PARAM_OUTPUT_CALLBACK && params[i].value != 0) {
            // The value carries the address of a callback structure. It is copied, so the
            // structure itself need not outlive this call; the functions and contexts it names
            // must.
            d->output = *reinterpret_cast<const MP4DMXOutputCallback*>(params[i].value);
        } else if (params[i].id == MP4DMX_PARAM_INPUT_CALLBACK && params[i].value != 0) {
            d->input = *reinterpret_cast<const MP4DMXInputCallback*>(params[i].value);
        }
    }
    d->pPending = av_packet_alloc();
    if (d->output.pFunc == nullptr || d->input.pFunc == nullptr || d->pPending == nullptr) {
        // Both callbacks and the packet are required. Freeing a null packet is allowed, so one
        // path serves all three cases.
        av_packet_free(&d->pPending);
        delete d;
        return MP4DMX_ERR_PARAM;
    }
    *handle = d;
    return 0;
}

int32_t MP4DMXBegin(void* handle)
{
    SDemux* d = pDemux(handle);
    if (d == nullptr) {
        return MP4DMX_ERR_PARAM;
    }
    // A begin after the header was read goes back to the first window.
    if (d->pFormat != nullptr) {
        d->bHasPending = false;
        d->bEnded = false;
        // The video track leads when there is one, as in MP4DMXExecute, so both rewind on the same
        // timeline.
        const int index = d->videoIndex >= 0 ? d->videoIndex : d->audioIndex;
        if (index >= 0) {
            av_seek_frame(d->pFormat, index, 0, AVSEEK_FLAG_BACKWARD);
        }
    }
    return 0;
}

int32_t MP4DMXFindHeader(const void* data, uint32_t size, uint64_t* offset, uint32_t* length, void* handle)
{
    SDemux* d = pDemux(handle);
    if (d == nullptr || offset == nullptr || length == nullptr) {
        return MP4DMX_ERR_PARAM;
    }
    int32_t scripted = 0;
    // The script is asked before any work, so a scripted call leaves the open movie untouched.
    if (bScriptAnswers(false, data, size, offset, length, &scripted)) {
        return scripted;
    }
    // The data handed in is not parsed: the whole header is read through the input callback. A
    // repeated call closes and reopens the movie.
    const int32_t result = OpenFormat(d);
    if (result != 0) {
        return result;
    }
    *offset = d->ullPosition;
    *length = 0;
    return MP4DMX_RET_EXECUTE_NORMAL;
}

int32_t MP4DMXReadHeader(const void* data, uint64_t* /*workPosition*/, uint64_t* offset, uint32_t* length,
                         void* handle)
{
    // Everything is read by MP4DMXFindHeader; a read request for the header answers that it is done.
    SDemux* d = pDemux(handle);
    if (d == nullptr || offset == nullptr || length == nullptr) {
        return MP4DMX_ERR_PARAM;
    }
    int32_t scripted = 0;
    // The incoming length is the size of the data, passed by value before the script overwrites it
    // with the next request.
    if (bScriptAnswers(true, data, *length, offset, length, &scripted)) {
        return scripted;
    }
    if (d->pFormat == nullptr) {
        return MP4DMXFindHeader(data, *length, offset, length, handle);
    }
    *length = 0;
    return MP4DMX_RET_EXECUTE_NORMAL;
}

int32_t MP4DMXGetHeaderInf(MP4DMXMpoMp4HeaderInf* info, void* handle)
{
    SDemux* d = pDemux(handle);
    if (d == nullptr || d->pFormat == nullptr || info == nullptr) {
        return MP4DMX_ERR_STATE;
    }
    *info = MP4DMXMpoMp4HeaderInf{};
    info->size = sizeof(*info);
    // Durations in this structure are in milliseconds. libavformat counts in microseconds, so
    // 5,005,000 becomes 5,005.
    info->timescale = 1000;
    // The movie's length, else the longest track's.
    int64_t duration = d->pFormat->duration > 0 ? av_rescale(d->pFormat->duration, 1000, AV_TIME_BASE) : 0;
    for (unsigned i = 0; duration == 0 && i < d->pFormat->nb_streams; ++i) {
        const AVStream* st = d->pFormat->streams[i];
        if (st->duration > 0) {
            duration = std::max<int64_t>(duration, av_rescale_q(st->duration, st->time_base, AVRational{1, 1000}));
        }
    }
    info->duration = static_cast<uint64_t>(duration);
    info->presentationLength = info->duration;
    info->track_num = d->pFormat->nb_streams;
    const AVDictionaryEntry* major = av_dict_get(d->pFormat->metadata, "major_brand", nullptr, 0);
    const AVDictionaryEntry* minor = av_dict_get(d->pFormat->metadata, "minor_version", nullptr, 0);
    const AVDictionaryEntry* compatible = av_dict_get(d->pFormat->metadata, "compatible_brands", nullptr, 0);
    CopyText(info->major_brand, sizeof(info->major_brand), major != nullptr ? major->value : nullptr);
    info->minor_version = minor != nullptr ? static_cast<uint32_t>(std::strtoul(minor->value, nullptr, 10)) : 0;
    CopyText(info->compatible_brands, sizeof(info->compatible_brands),
             compatible != nullptr ? compatible->value : nullptr);
    return 0;
}

// Takes a position from 0 up to the track count, not a track id. The track_ID filled in here is
// what the video, audio and decoder getters expect.
int32_t MP4DMXGetTrackInf(uint32_t index, MP4DMXMpoMp4TrackInf* info, void* handle)
{
    SDemux* d = pDemux(handle);
    if (d == nullptr || d->pFormat == nullptr || info == nullptr || index >= d->pFormat->nb_streams) {
        return MP4DMX_ERR_STATE;
    }
    const AVStream* st = d->pFormat->streams[index];
    *info = MP4DMXMpoMp4TrackInf{};
    info->track_ID = static_cast<uint32_t>(st->id);
    // The duration below is in this track's own ticks, not in milliseconds as in the movie's
    // information, and must be read together with this timescale.
    info->timescale = static_cast<uint32_t>(st->time_base.den);
    info->duration = st->duration > 0 ? static_cast<uint64_t>(st->duration) : 0;
    info->type = st->codecpar->codec_type == AVMEDIA_TYPE_VIDEO   ? 1u
                 : st->codecpar->codec_type == AVMEDIA_TYPE_AUDIO ? 2u
                                                                   : 0u;
    info->supported_flag = 1;
    info->stts_exist_flag = 1;
    // The count is 0 when the library does not know it.
    info->num_of_entry = static_cast<uint32_t>(st->nb_frames > 0 ? st->nb_frames : 0);
    return 0;
}

int32_t MP4DMXGetVideoTrackInf(uint32_t trackId, MP4DMXMpoMp4VideoTrackInf* info, void* handle)
{
    const AVStream* st = pStreamOfTrack(pDemux(handle), trackId);
    if (st == nullptr || info == nullptr || st->codecpar->codec_type != AVMEDIA_TYPE_VIDEO) {
        return MP4DMX_ERR_STATE;
    }
    const AVCodecParameters* par = st->codecpar;
    *info = MP4DMXMpoMp4VideoTrackInf{};
    info->size = sizeof(*info);
    info->width = static_cast<uint32_t>(std::max(par->width, 0));
    info->height = static_cast<uint32_t>(std::max(par->height, 0));
    // Only one rate is available, so the maximum and the average are given the same value.
    info->maxbitrate = static_cast<uint32_t>(std::max<int64_t>(par->bit_rate, 0));
    info->avgbitrate = info->maxbitrate;
    const uint32_t tag = par->codec_tag;
    // The tag as the file holds it: its first character in the lowest byte.
    info->mediatype = MP4DMX_FOURCC(char(tag), char(tag >> 8), char(tag >> 16), char(tag >> 24));
    const AVRational rate = st->r_frame_rate.num > 0 ? st->r_frame_rate : st->avg_frame_rate;
    // Frames per second times 1,000: 30000/1001 gives 29,970. A rate that is not known gives -1.
    info->framerate = rate.num > 0 && rate.den > 0 ? static_cast<int32_t>(av_rescale(rate.num, 1000, rate.den)) : -1;
    // Unknown profiles are negative and become 0. The cast also drops libavcodec's flag bits above
    // the low byte: constrained baseline, 578, becomes 66.
    info->profile = static_cast<uint8_t>(par->profile > 0 ? par->profile : 0);
    info->level = static_cast<uint32_t>(par->level > 0 ? par->level : 0);
    return 0;
}

int32_t MP4DMXGetAudioTrackInf(uint32_t trackId, MP4DMXMpoMp4AudioTrackInf* info, void* handle)
{
    const AVStream* st = pStreamOfTrack(pDemux(handle), trackId);
    if (st == nullptr || info == nullptr || st->codecpar->codec_type != AVMEDIA_TYPE_AUDIO) {
        return MP4DMX_ERR_STATE;
    }
    const AVCodecParameters* par = st->codecpar;
    *info = MP4DMXMpoMp4AudioTrackInf{};
    info->size = sizeof(*info);
    info->channel_count = static_cast<uint32_t>(std::max(par->ch_layout.nb_channels, 0));
    info->sample_size = 16;
    info->sample_rate = static_cast<uint32_t>(std::max(par->sample_rate, 0));
    info->maxbitrate = static_cast<uint32_t>(std::max<int64_t>(par->bit_rate, 0));
    info->avgbitrate = info->maxbitrate;
    const uint32_t tag = par->codec_tag;
    info->mediatype = MP4DMX_FOURCC(char(tag), char(tag >> 8), char(tag >> 16), char(tag >> 24));
    // The channel configuration: bits 9 to 12 of the audio specific configuration.
    if (par->extradata != nullptr && par->extradata_size >= 2) {
        // The four bits sit in the second byte below its top bit. For the bytes 0x12 0x10, 0x10
        // shifted right by 3 is 2, meaning two channels.
        info->channel_mode = (par->extradata[1] >> 3) & 0x0F;
    }
    return 0;
}

// Serves both to ask for the size and to fetch the bytes. With a buffer, size must hold its
// capacity on entry; on return it is the full size, so a value above the capacity means the copy
// was cut short.
int32_t MP4DMXGetDecoderSpecificInf(uint32_t trackId, uint32_t /*description*/, void* buffer, uint32_t* size,
                                    void* handle)
{
    const AVStream* st = pStreamOfTrack(pDemux(handle), trackId);
    if (st == nullptr || size == nullptr) {
        return MP4DMX_ERR_STATE;
    }
    const uint32_t have = static_cast<uint32_t>(std::max(st->codecpar->extradata_size, 0));
    if (buffer != nullptr) {
        std::memcpy(buffer, st->codecpar->extradata, std::min(have, *size));
    }
    *size = have;
    return 0;
}

// Gives the parameter sets as file offsets and lengths rather than bytes, so the record must first
// be located in the file. The library's extradata only supplies the content to search for.
int32_t MP4DMXGetAVCSpecificInf(uint32_t /*description*/, MP4DMXAvcConfig* config, void* handle)
{
    SDemux* d = pDemux(handle);
    if (d == nullptr || d->pFormat == nullptr || config == nullptr || d->videoIndex < 0) {
        return MP4DMX_ERR_STATE;
    }
    const AVCodecParameters* par = d->pFormat->streams[d->videoIndex]->codecpar;
    const uint8_t* rec = par->extradata;
    const size_t size = par->extradata_size > 0 ? static_cast<size_t>(par->extradata_size) : 0;
    // The AVC decoder configuration record: version 1, then the NAL length size and the sets.
    if (rec == nullptr || size < 7 || rec[0] != 1) {
        return MP4DMX_ERR_FORMAT;
    }
    // The record's place in the file, among the header bytes read.
    int64_t base = -1;
    for (const SRegion& region : d->header) {
        // The whole record has to lie in one region to be found, which is why ReadPacket joins
        // neighbouring reads.
        const auto found = std::search(region.bytes.begin(), region.bytes.end(), rec, rec + size);
        if (found != region.bytes.end()) {
            base = static_cast<int64_t>(region.offset + static_cast<uint64_t>(found - region.bytes.begin()));
            break;
        }
    }
    // The sets' offsets are stored in 32 bits, so a record that ends beyond that range is refused
    // before any offset is cut.
    if (base < 0 || static_cast<uint64_t>(base) + size > UINT32_MAX) {
        return MP4DMX_ERR_FORMAT;
    }
    *config = MP4DMXAvcConfig{};
    // The low two bits hold the length size minus one: 0xFF gives 4-byte NAL lengths.
    config->lengthSize = (rec[4] & 3u) + 1u;
    size_t at = 5;
    // The first pass reads the sequence sets, the second the picture sets; at runs on from one to
    // the other.
    for (int kind = 0; kind < 2; ++kind) {
        if (at >= size) {
            return MP4DMX_ERR_FORMAT;
        }
        // The sequence count shares its byte with three reserved bits, which are masked off; the
        // picture count uses the whole byte.
        const uint32_t count = kind == 0 ? (rec[at] & 0x1Fu) : rec[at];
        ++at;
        if (count > (kind == 0 ? 32u : 256u)) {
            return MP4DMX_ERR_FORMAT;
        }
        MP4DMXAvcParameterSet* sets = kind == 0 ? config->sps : config->pps;
        for (uint32_t i = 0; i < count; ++i) {
            if (at + 2 > size) {
                return MP4DMX_ERR_FORMAT;
            }
            const uint32_t length = (uint32_t(rec[at]) << 8) | rec[at + 1];
            at += 2;
            if (at + length > size) {
                return MP4DMX_ERR_FORMAT;
            }
            // Example: with the record at file offset 1,000 and the first set's length bytes 0x00
            // 0x19 at positions 6 and 7, the set is stored as offset 1,008 and length 25, and the
            // next one starts at position 33.
            sets[i] = MP4DMXAvcParameterSet{static_cast<uint32_t>(base + static_cast<int64_t>(at)), length};
            at += length;
        }
        (kind == 0 ? config->spsCount : config->ppsCount) = count;
    }
    return 0;
}

// Works in two modes. With seek set, it moves to the requested time and reports the time reached,
// giving out no packets; otherwise it delivers the packets that decode before endMs.
int32_t MP4DMXExecute(const void* /*data*/, int32_t seek, int32_t /*track*/, int32_t /*kind*/, uint64_t endMs,
                      uint64_t* time, uint64_t* offset, uint32_t* length, void* handle)
{
    SDemux* d = pDemux(handle);
    if (d == nullptr || time == nullptr || offset == nullptr || length == nullptr) {
        return MP4DMX_ERR_PARAM;
    }
    *offset = 0;
    *length = 0;
    if (d->pFormat == nullptr) {
        return MP4DMX_ERR_STATE;
    }
    int32_t scripted = 0;
    // The script comes before the seek and the window, so a scripted request consumes no packet.
    if (bScriptRequests(offset, length, &scripted)) {
        return scripted;
    }
    if (seek != 0) {
        const int index = d->videoIndex >= 0 ? d->videoIndex : d->audioIndex;
        if (index < 0) {
            return MP4DMX_ERR_STATE;
        }
        const AVStream* st = d->pFormat->streams[index];
        const int64_t target = av_rescale_q(static_cast<int64_t>(*time), AVRational{1, 1000}, st->time_base);
        // A packet kept from the old position must not open the window after the seek.
        d->bHasPending = false;
        d->bEnded = false;
        // Seeking backward lands on a key frame at or before the target, so the time reached can
        // be earlier than the time asked for.
        if (av_seek_frame(d->pFormat, index, target, AVSEEK_FLAG_BACKWARD) < 0) {
            return MP4DMX_ERR_FORMAT;
        }
        // The first packet of the leading track names the time reached; earlier packets of the
        // other track are skipped.
        while (bNextPacket(d)) {
            if (d->pPending->stream_index == index) {
                *time = ullMs(d->pPending->dts, st->time_base);
                d->bHasPending = true;
                return 0;
            }
        }
        // No packet of the leading track followed: the call still succeeds, and time keeps the
        // requested value.
        return 0;
    }
    while (bNextPacket(d)) {
        const AVPacket* pkt = d->pPending;
        const AVStream* st = d->pFormat->streams[pkt->stream_index];
        if (pkt->stream_index != d->videoIndex && pkt->stream_index != d->audioIndex) {
            continue;
        }
        const uint64_t dts = ullMs(pkt->dts, st->time_base);
        // The end is exclusive: with endMs 2,000, a packet at 1,999 is delivered and one at 2,000
        // waits for the next call.
        if (dts >= endMs) {
            d->bHasPending = true;  // opens the next window
            break;
        }
        // A unit needs a known place in the file that fits its 32-bit offset; packets without one,
        // and empty packets, are passed over.
        if (pkt->pos < 0 || static_cast<uint64_t>(pkt->pos) > UINT32_MAX || pkt->size <= 0) {
            continue;
        }
        const int64_t pts = pkt->pts != AV_NOPTS_VALUE ? pkt->pts : pkt->dts;
        MP4DMXMpoUNIT unit{};
        unit.size = static_cast<uint32_t>(pkt->size);
        unit.offset = static_cast<uint32_t>(pkt->pos);
        unit.decodeTime = dts;
        int64_t offsetTicks = 0;
        // The subtraction can leave the 64-bit range, for instance when the decode time is
        // missing, since AV_NOPTS_VALUE is the lowest value there is.
        if (__builtin_sub_overflow(pts, pkt->dts, &offsetTicks)) {
            offsetTicks = 0;  // times no file can mean
        }
        const int64_t offsetMs = av_rescale_q(offsetTicks, st->time_base, AVRational{1, 1000});
        // Clamped so that a huge difference does not wrap when narrowed to 32 bits. The value can
        // be negative.
        unit.compositionOffset = static_cast<int32_t>(std::clamp<int64_t>(offsetMs, INT32_MIN, INT32_MAX));
        unit.keyFrame = (pkt->flags & AV_PKT_FLAG_KEY) != 0 ? 1u : 0u;
        MP4DMXMpoDATA data{&unit, 1};
        // The unit lives on this stack frame and is valid only during the callback. A nonzero
        // answer stops the window, and as this packet is already consumed, the next call goes on
        // with the one after it.
        if (d->output.pFunc(&data, st->id, d->output.pHandle) != 0) {
            return MP4DMX_ERR_OUTPUT;
        }
    }
    *time = endMs;
    // Reaching the end of the movie looks the same as a full window: success, with time set to
    // endMs.
    return 0;
}

// Drops the kept packet but leaves the format open, so MP4DMXBegin can start again without reading
// the header.
int32_t MP4DMXEnd(void* handle)
{
    SDemux* d = pDemux(handle);
    if (d == nullptr) {
        return MP4DMX_ERR_PARAM;
    }
    d->bHasPending = false;
    return 0;
}

int32_t MP4DMXClose(void* handle, void* /*allocator*/)
{
    SDemux* d = pDemux(handle);
    if (d == nullptr) {
        return MP4DMX_ERR_PARAM;
    }
    // The format and I/O context go before the handle, because the I/O context holds the handle as
    // its opaque pointer.
    CloseFormat(d);
    av_packet_free(&d->pPending);
    delete d;
    return 0;
}

// Replaces any script, even one under way, and forgets the calls recorded so far. Null switches
// scripting off.
void MP4DMXSetHeaderScript(const SMP4DMXHeaderScript* script)
{
    SScript& s = Script();
    std::lock_guard<std::mutex> guard(s.lock);
    s.bArmed = script != nullptr;
    s.bAsking = false;
    s.script = script != nullptr ? *script : SMP4DMXHeaderScript{};
    s.calls = 0;
    s.step = 0;
    s.seen.clear();
}

std::vector<SMP4DMXHeaderCall> MP4DMXTakeHeaderCalls()
{
    SScript& s = Script();
    std::lock_guard<std::mutex> guard(s.lock);
    std::vector<SMP4DMXHeaderCall> calls;
    // The swap hands the record over and leaves it empty, so each call is returned once; the
    // script's progress does not change.
    calls.swap(s.seen);
    return calls;
}
