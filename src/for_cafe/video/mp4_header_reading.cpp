// The header reader of the demux framework: the demultiplexer is fed the pieces of the file it asks
// for until the movie header is read, then one video and one audio track are taken, the H.264
// parameter-set header is built from the AVC configuration and the container is reported. The same
// reading runs when the demultiplexer asks for header data while a movie plays.
#include <cstring>

#include "for_cafe/video/media_work.h"
#include "for_cafe/video/mp4_demux_core.h"

namespace ovra::video::for_cafe {

namespace {

// Asks the demultiplexer which piece of the file it wants next, reads that piece through
// nReadThroughUnit and hands it over, until the header is complete or the reading fails. One loop,
// nReadLoop, serves both the first pass in MP4DMXFW_ExecuteForHeader and the reading in play. Its
// progress is kept in SHeaderState and the caller's work position, so a reading that runs out of
// data in play can be taken up again. Tracks, coded size and parameter sets land in the
// MP4DemuxCore that both forms share. The name table's order must follow the numeric order of the
// codes.
constexpr const char* kCodeNames[] = {
    "MP4DMX_RET_FOUND_MOOV_BOX", "MP4DMX_RET_FOUND_MOOF_BOX", "MP4DMX_RET_FOUND_MFRA_BOX",
    "MP4DMX_RET_FOUND_MFRO_BOX", "MP4DMX_RET_NOT_FOUND_BOX",  "MP4DMX_RET_FOUND_FTYP_BOX",
    "MP4DMX_RET_FIND_HEADER",    "MP4DMX_RET_READ_HEADER",    "MP4DMX_RET_EXECUTE_NORMAL",
    "MP4DMX_RET_EXECUTE_WARNING", "MP4DMX_RET_INPUT_CONTINUE", "MP4DMX_RET_UNKOWN",
};
constexpr int32_t kUnknownName = 11;
// Demultiplexer calls in a row that ask for nothing and leave the header incomplete: the header
// then never completes, and the reading fails instead of going round for ever.
constexpr int32_t kMaxIdleCalls = 16;

// The range covers the moov, moof, mfra and mfro answers. NOT_FOUND_BOX comes right after them and
// must stay out, because it sends the loop back to MP4DMXFindHeader.
bool bIsReadHeaderCode(int32_t code)
{
    return (code >= MP4DMX_RET_FOUND_MOOV_BOX && code <= MP4DMX_RET_FOUND_MFRO_BOX) ||
           code == MP4DMX_RET_FOUND_FTYP_BOX || code == MP4DMX_RET_READ_HEADER || code == MP4DMX_RET_INPUT_CONTINUE;
}

bool bIsComplete(int32_t code) { return code == MP4DMX_RET_EXECUTE_NORMAL || code == MP4DMX_RET_EXECUTE_WARNING; }

// Joins prefix and field in 64 bytes, cutting longer names, and pads to 32 columns so that the
// equals signs line up. value is printed with %s and must be a terminated string.
void Line(const char* prefix, const char* field, const char* value)
{
    char name[64];
    std::snprintf(name, sizeof(name), "%s%s", prefix, field);
    CustomOSReport("%-32s= %s\n", name, value);
}

void Number(const char* prefix, const char* field, long long value)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%lld", value);
    Line(prefix, field, text);
}

void Wide(const char* prefix, const char* field, uint64_t value)
{
    char text[32];
    std::snprintf(text, sizeof(text), "0x%016llX", static_cast<unsigned long long>(value));
    Line(prefix, field, text);
}

// Shows the code in hex and as its four characters, highest byte first: 0x61766331 prints as
// 0x61766331(avc1).
void FourCc(const char* prefix, const char* field, uint32_t code)
{
    char text[32];
    std::snprintf(text, sizeof(text), "0x%X(%c%c%c%c)", code, char(code >> 24), char(code >> 16), char(code >> 8),
                  char(code));
    Line(prefix, field, text);
}

// Rounds up to the 16-pixel macroblock grid of H.264: 1080 becomes 1088 and 1920 stays. Values
// above 0xFFFFFFF0 are held there, as adding 15 would wrap them round to a small number.
uint32_t uiRoundUp16(uint32_t v) { return v > 0xFFFFFFF0u ? 0xFFFFFFF0u : (v + 15u) & ~15u; }

// Builds the parameter-set header: 00 00 01 and each sequence, then each picture parameter set, as
// read from the file. A set whose read fails, or one that would not fit the header buffer, is left
// out.
void BuildParameterSets(MP4DemuxCore* core, bool playing)
{
    uint32_t written = 0;
    const MP4DMXAvcConfig& c = core->avcConfig;
    const uint32_t counts[2] = {c.spsCount < 32 ? c.spsCount : 32, c.ppsCount < 256 ? c.ppsCount : 256};
    for (int kind = 0; kind < 2; ++kind) {
        const MP4DMXAvcParameterSet* sets = kind == 0 ? c.sps : c.pps;
        for (uint32_t i = 0; i < counts[kind]; ++i) {
            const uint32_t length = sets[i].length;
            // length is bounded first, so the sum written + 3 + length cannot wrap. A skipped set
            // does not end the loop: a shorter one after it may still fit.
            if (length == 0 || length > kH264HeaderBufferSize - 3 || written + 3 + length > kH264HeaderBufferSize) {
                continue;
            }
            const uint32_t ask = playing ? length : length + 3;
            if (nReadThroughUnit(core, sets[i].offset, ask) != kCbDone || core->readData.buffer == nullptr ||
                core->ReadUnit.reader < length) {
                continue;
            }
            // Each set takes length + 3 bytes: a 20-byte sequence set and a 4-byte picture set
            // fill 23 and 7 bytes, and HeaderLength becomes 30.
            uint8_t* out = core->H264HeaderBuffer + written;
            out[0] = 0;
            out[1] = 0;
            out[2] = 1;
            std::memcpy(out + 3, core->readData.buffer, length);
            written += 3 + length;
        }
    }
    core->HeaderLength = written;
}

void TakeVideoTrack(MP4DemuxCore* core, void* handle, uint32_t trackId)
{
    core->cbHandle.videoTrackId = trackId;
    MP4DMXGetVideoTrackInf(trackId, &core->videoTrack, handle);
    printVideoTrackInfo(&core->videoTrack);
    core->profile = core->videoTrack.profile;
    core->codedWidth = uiRoundUp16(core->videoTrack.width);
    core->codedHeight = uiRoundUp16(core->videoTrack.height);
    core->level = core->videoTrack.level & 0xFFu;
}

// Takes the tracks of the movie header: the first video and the first audio track at the header
// pass (refusing audio beyond the limits), the last of each kind when a new header comes in play.
int32_t nTakeTracks(MP4DemuxCore* core, void* handle, bool playing)
{
    MP4DMXMpoMp4HeaderInf header{};
    MP4DMXGetHeaderInf(&header, handle);
    printHeaderInfo(&header);
    // The duration is set at the first pass and left alone in play. A length of 900,000 at a
    // timescale of 90,000 gives 10,000 ms; a zero timescale gives 0 instead of a division by zero.
    if (!playing) {
        core->DurationMs = header.timescale != 0
                               ? static_cast<uint32_t>(header.presentationLength * 1000u / header.timescale)
                               : 0;
    }
    for (uint32_t i = 0; i < header.track_num; ++i) {
        MP4DMXMpoMp4TrackInf track{};
        if (MP4DMXGetTrackInf(i, &track, handle) != 0) {
            continue;
        }
        printTrackInfo(&track);
        // At the first pass HasVideo and HasAudio must come in as 0, otherwise no track of that
        // kind is taken. In play the flags keep their value, and each matching track overwrites
        // the one before.
        if (track.type == 1 && (playing || core->HasVideo == 0)) {
            TakeVideoTrack(core, handle, track.track_ID);
            core->HasVideo = playing ? core->HasVideo : 1;
        } else if (track.type == 2 && (playing || core->HasAudio == 0)) {
            core->cbHandle.audioTrackId = track.track_ID;
            MP4DMXGetAudioTrackInf(track.track_ID, &core->audioTrack, handle);
            if (playing) {
                continue;
            }
            uint32_t size = 0;
            MP4DMXGetDecoderSpecificInf(track.track_ID, 1, nullptr, &size, handle);
            if (size >= 2) {
                core->audioTrack.channel_count = core->audioTrack.channel_mode;
            }
            // Only what the sample routing can decode and convert: one or two channels at a rate of
            // the sampling-frequency table up to 48,000 Hz.
            const MP4DMXMpoMp4AudioTrackInf& a = core->audioTrack;
            // One audio track outside these limits fails the whole header pass; no later audio
            // track is tried.
            if (a.channel_count == 0 || a.channel_count > kMaxAudioChannels || a.sample_rate > kOutputRate ||
                SMPiFreq2Index(static_cast<int32_t>(a.sample_rate)) > 11) {
                return kFwFailed;
            }
            printAudioTrackInfo(&core->audioTrack);
            core->HasAudio = 1;
        }
    }
    if (core->HasVideo != 0) {
        // Video that is not avc1 is refused here, before its AVC configuration is asked for and
        // any parameter set is read.
        if (core->videoTrack.mediatype != MP4DMX_FOURCC('a', 'v', 'c', '1')) {
            return kFwRefused;
        }
        std::memset(&core->avcConfig, 0, sizeof(core->avcConfig));
        if (MP4DMXGetAVCSpecificInf(1, &core->avcConfig, handle) == 0) {
            BuildParameterSets(core, playing);
        }
    }
    return kFwOk;
}

// The reading loop of both forms. 1 when the header is complete; otherwise the result to return.
int32_t nReadLoop(MP4DemuxCore* core, void* handle, SHeaderState* state, uint64_t* workPosition, bool playing)
{
    // A reference into the state: when play leaves the loop early, the next call goes on with the
    // code reached here.
    int32_t& code = state->code;
    int32_t idle = 0;
    while (!bIsComplete(code)) {
        const uint8_t* data = nullptr;
        uint32_t length = 0;
        if (state->pendingLength != 0) {
            // opening marks the first piece of a box. Pieces that follow INPUT_CONTINUE must not
            // set it, or startCode would lose the code the box was found with.
            if (state->continuing == 0) {
                state->opening = 1;
            }
            length = state->pendingLength > kMaxHeaderRead ? kMaxHeaderRead : state->pendingLength;
            CustomOSReport("readfile, offset = 0x%016llX, length = %d\n",
                           static_cast<unsigned long long>(state->pendingOffset), static_cast<int32_t>(length));
            const int32_t answer = nReadThroughUnit(core, state->pendingOffset, length);
            data = core->readData.buffer;
            if (playing) {
                CustomOSReport("readfile end, offset = 0x%016llX, length = %d %p\n",
                               static_cast<unsigned long long>(state->pendingOffset), static_cast<int32_t>(length),
                               static_cast<const void*>(data));
            } else {
                CustomOSReport("readfile end, offset = 0x%016llX, length = %p\n",
                               static_cast<unsigned long long>(state->pendingOffset), static_cast<const void*>(data));
            }
            if (answer != kCbDone) {
                // In play, having no data yet is not a failure: offset, length and code are
                // untouched, so the next call asks for the same piece. Any other answer, or no
                // data at the first pass, ends the reading as failed.
                return playing && answer == kCbNoData ? kFwOk : kFwFailed;
            }
            // The demultiplexer is handed what came, never more than was asked for.
            length = core->ReadUnit.reader < length ? core->ReadUnit.reader : length;
            idle = 0;
        } else if (++idle > kMaxIdleCalls) {
            // Sixteen calls in a row without a request are allowed; the seventeenth round ends
            // here, before the demultiplexer is called.
            return kFwFailed;
        }
        if (code == MP4DMX_RET_NOT_FOUND_BOX || code == MP4DMX_RET_FIND_HEADER) {
            code = MP4DMXFindHeader(data, length, &state->pendingOffset, &state->pendingLength, handle);
            if (playing) {
                CustomOSReport("end MP4DMXFindHeader(), return value = %d, %s %d\n", code, pcReturnValueName(code),
                               getReturnValue(code));
            }
        } else if (bIsReadHeaderCode(code)) {
            if (state->opening != 0) {
                state->startCode = code;
                state->opening = 0;
            }
            // pendingLength works both ways: it goes in as the number of bytes in data and is used
            // afterwards as the next request, so it has to be set before the call.
            state->pendingLength = length;
            code = MP4DMXReadHeader(data, workPosition, &state->pendingOffset, &state->pendingLength, handle);
            state->continuing = code == MP4DMX_RET_INPUT_CONTINUE ? 1 : 0;
            if (playing) {
                CustomOSReport("end MP4DMXReadHeader(), return value = %d offset %d\n", code,
                               static_cast<int32_t>(state->pendingOffset));
                // A new movie header renews the tracks and the parameter sets.
                if (code >= 0 && code != MP4DMX_RET_INPUT_CONTINUE && state->startCode == MP4DMX_RET_FOUND_MOOV_BOX) {
                    // Cleared so that one movie header renews the tracks once. If a box found as
                    // FOUND_MOOV_BOX is read in three pieces, the first two calls return
                    // INPUT_CONTINUE; startCode still holds the moov code after the third, and
                    // only then are the tracks taken.
                    state->startCode = 0;
                    const int32_t taken = nTakeTracks(core, handle, true);
                    if (taken != kFwOk) {
                        return taken;
                    }
                }
            }
        } else {
            return playing ? kFwOk : kFwFailed;
        }
        if (code < 0) {
            CustomOSReport(playing ? "MP4DMXFW_Execute Failed. ret = %d\n"
                                   : "MP4DMXFW_ExecuteForHeader Failed. ret = %d\n",
                           code);
            return kFwFailed;
        }
    }
    return 1;
}

}  // namespace

// Turns a code into an index of kCodeNames: FOUND_MOOV_BOX gives 0, and a code outside the range
// up to INPUT_CONTINUE gives 11, the last entry. This keeps the lookup in pcReturnValueName inside
// the table.
int32_t getReturnValue(int32_t code)
{
    if (code >= MP4DMX_RET_FOUND_MOOV_BOX && code <= MP4DMX_RET_INPUT_CONTINUE) {
        return code - MP4DMX_RET_FOUND_MOOV_BOX;
    }
    return kUnknownName;
}

const char* pcReturnValueName(int32_t code) { return kCodeNames[getReturnValue(code)]; }

void printHeaderInfo(MP4DMXMpoMp4HeaderInf* info)
{
    const char* p = "headerInfo->";
    Number(p, "size", info->size);
    Wide(p, "duration", info->duration);
    Number(p, "track_num", info->track_num);
    Line(p, "major_brand", info->major_brand);
    char minor[16];
    std::snprintf(minor, sizeof(minor), "0x%X", info->minor_version);
    Line(p, "minor_version", minor);
    Line(p, "compatible_brands", info->compatible_brands);
}

// Runs for each track whose record could be read, including those that are not taken afterwards.
void printTrackInfo(MP4DMXMpoMp4TrackInf* info)
{
    const char* p = "trackInfo->";
    Number(p, "track_ID", info->track_ID);
    Number(p, "timescale", info->timescale);
    Wide(p, "duration", info->duration);
    Number(p, "type", info->type);
    Number(p, "supported_flag", info->supported_flag);
    Number(p, "stts_exist_flag", info->stts_exist_flag);
    Number(p, "tfra_exist_flag", info->tfra_exist_flag);
    Number(p, "num_of_entry", info->num_of_entry);
}

void printVideoTrackInfo(MP4DMXMpoMp4VideoTrackInf* info)
{
    const char* p = "mp4VideoTrackInf->";
    Number(p, "size", info->size);
    FourCc(p, "mediatype", info->mediatype);
    Number(p, "width", info->width);
    Number(p, "height", info->height);
    Number(p, "maxbitrate", info->maxbitrate);
    Number(p, "avgbitrate", info->avgbitrate);
    Number(p, "framerate", info->framerate);
    Number(p, "profile", info->profile);
    Number(p, "level", info->level);
}

void printAudioTrackInfo(MP4DMXMpoMp4AudioTrackInf* info)
{
    const char* p = "mp4AudioTrackInf->";
    Number(p, "size", info->size);
    FourCc(p, "mediatype", info->mediatype);
    Number(p, "channel_count", info->channel_count);
    Number(p, "sample_size", info->sample_size);
    Number(p, "sample_rate", info->sample_rate);
    Number(p, "avgbitrate", info->avgbitrate);
    Number(p, "maxbitrate", info->maxbitrate);
    Number(p, "channel_mode", info->channel_mode);
}

// Passes on 1 for a completed header and kFwOk when data has run out for now, so the caller must
// tell the two apart. The codec is tested on completion as well, because the loop can finish
// without taking tracks anew.
int32_t nReadHeaderInPlay(MP4DemuxCore* core, void* handle, SHeaderState* state, uint64_t* workPosition)
{
    const int32_t result = nReadLoop(core, handle, state, workPosition, true);
    if (result == 1 && core->HasVideo != 0 && core->videoTrack.mediatype != MP4DMX_FOURCC('a', 'v', 'c', '1')) {
        return kFwRefused;
    }
    return result;
}

int32_t MP4DMXFW_ExecuteForHeader(void* handle, MP4DMXFW_CtrlParam* ctrl, int threadnum)
{
    MP4DemuxCore* core = pDemuxCore(threadnum);
    if (core == nullptr || ctrl == nullptr) {
        return kFwFailed;
    }
    // Has to come before the loop, whose reads go through these units.
    PrepareUnits(core, ctrl);
    SHeaderState state{MP4DMX_RET_NOT_FOUND_BOX, 0, 8, 0, 1, 0};
    uint64_t workPosition = 0;
    const int32_t read = nReadLoop(core, handle, &state, &workPosition, false);
    if (read != 1) {
        return read;
    }
    const int32_t taken = nTakeTracks(core, handle, false);
    if (taken != kFwOk) {
        return taken;
    }
    SMediaInfo& m = core->MediaInfo;
    m = SMediaInfo{};
    // No decoded output belongs to this report, so buffer is null and the byte count and time
    // stamp are -1.
    m.byteCount = -1;
    m.pts = -1;
    if (core->HasVideo != 0) {
        const MP4DMXMpoMp4VideoTrackInf& v = core->videoTrack;
        // The track's own size, not the rounded one: a 1080-line picture is reported as 1080 while
        // codedHeight is 1088.
        m.width = static_cast<int32_t>(v.width);
        m.height = static_cast<int32_t>(v.height);
        // The division drops the fraction: a framerate of 29970 is reported as 29.
        m.framesPerSecond = v.framerate > 0 ? v.framerate / 1000 : 0;
        m.videoMaxBitRate = static_cast<int32_t>(v.maxbitrate);
        m.profile = v.profile;
        m.level = static_cast<int32_t>(v.level & 0xFFu);
    }
    if (core->HasAudio != 0) {
        if (core->audioTrack.mediatype != MP4DMX_FOURCC('m', 'p', '4', 'a')) {
            return kFwRefused;
        }
        m.channels = static_cast<int32_t>(core->audioTrack.channel_count);
        m.outputRate = kOutputRate;
        m.audioMaxBitRate = static_cast<int32_t>(core->audioTrack.maxbitrate);
        core->audioRateInUse = kOutputRate;
    }
    MP4DMXFW_UNIT& unit = core->OutputUnit;
    unit = MP4DMXFW_UNIT{kUnitRead, kMediaNone, -1, 0, -1, 0, 0xFFFFFFFFu, 0xFFFFFFFFu, -1, &core->MediaInfo, threadnum};
    // The callback must answer kCbDone to accept the movie; a missing callback or any other answer
    // refuses it.
    if (core->cbSample == nullptr || core->cbSample(&unit, nullptr) != kCbDone) {
        return kFwRefused;
    }
    // Saved last, so a failed or refused movie leaves core->header as it was.
    core->header = state;
    return kFwOk;
}

}  // namespace ovra::video::for_cafe
