// The streamed-music back end's streams: the "WiiBGM" header and its checks, the work buffer cut into
// the staging area and one ring per channel, the start of a play on the command thread, the read
// thread that keeps the rings ahead of the voices, the play position tracked every audio frame and
// the end of a play-once stream.
#include "core/lowlib/raw_field.h"
#include "sound/mela/ax_user_section.h"
#include "sound/mela/mela_str_file.h"
#include "sound/mela/mela_types.h"
#include "sound/mela/wii_bgm.h"
#include "sound/mela/wii_se.h"
#include "sound/mela/wii_voice.h"

#include <cstring>

namespace {

// The header's fields, and those of each channel's ADPCM header.
constexpr SRawBytes kMagic = RawBytes(0x00, 6);
constexpr SRawField kLength = RawU32(0x10);
constexpr SRawField kLoopStart = RawU32(0x14);
constexpr SRawField kLoopEnd = RawU32(0x18);
constexpr SRawField kDataSize = RawU32(0x1C);
constexpr SRawField kChannels = RawU32(0x20);
constexpr SRawField kSampleRate = RawI32(0x24);
constexpr uint32_t kChannelHeaderStart = 0x40;
constexpr uint32_t kChannelHeaderBytes = 0x60;
// The least a looping stream must have in each ring before its voices start, in bytes per channel.
constexpr uint32_t kShortTailBytes = 4096;
constexpr uint32_t kTailSilenceBytes = 4096;
// Counted over all channels together: uiRefillWanted divides it by the channel count, so two
// channels refill once more than 6144 bytes of each ring are free.
constexpr uint32_t kRefillThreshold = 12288;
// Bytes of one channel still unplayed, below which TrackPosition stops the voices.
constexpr int64_t kStarveBytes = 2048;

bool bPlayedChannelCount(uint32_t channels)
{
    return channels == 1 || channels == 2 || channels == 4 || channels == 6 || channels == 12;
}

}  // namespace

// The ring of each channel is a multiple of 1024 bytes, so it holds whole 8-byte ADPCM frames and
// none straddles the wrap. With 100000 bytes left after the staging area and two channels, each
// ring gets 49152. A buffer with no room beyond staging gives 0.
uint32_t uiBgmRingSize(uint32_t workBufferSize, uint32_t channels)
{
    if (channels == 0 || workBufferSize <= kBgmStagingBytes) {
        return 0;
    }
    return (workBufferSize - kBgmStagingBytes) / (channels * 1024u) * 1024u;
}

// Parses and checks a header in memory. size is the number of bytes at hand, while available is
// what the file holds from the header on. *out is written only after every check has passed, so a
// refused header leaves it as it was.
int32_t nBgmReadHeader(const uint8_t* bytes, uint32_t size, uint64_t available, uint32_t workBufferSize,
                       SBgmHeader* out)
{
    if (bytes == nullptr || out == nullptr || size < kBgmHeaderCopyBytes
        || std::memcmp(bytes + kMagic.uiOffset, "WiiBGM", kMagic.uiLength) != 0) {
        return MELA_ERR_PARAM;
    }
    SBgmHeader h{};
    h.length = static_cast<uint32_t>(nGetRawField(bytes, kLength));
    h.loopStart = static_cast<uint32_t>(nGetRawField(bytes, kLoopStart));
    h.loopEnd = static_cast<uint32_t>(nGetRawField(bytes, kLoopEnd));
    h.dataSize = static_cast<uint32_t>(nGetRawField(bytes, kDataSize));
    h.channels = static_cast<uint32_t>(nGetRawField(bytes, kChannels));
    h.sampleRate = nGetRawField(bytes, kSampleRate);
    if (!bPlayedChannelCount(h.channels) || h.dataSize < 8 || h.sampleRate <= 0) {
        return MELA_ERR_PARAM;
    }
    // The data lies wholly in the file; the samples fit the data's frames.
    if (available < kBgmHeaderBytes || uint64_t{h.dataSize} * h.channels > available - kBgmHeaderBytes) {
        return MELA_ERR_PARAM;
    }
    // An 8-byte frame holds 14 samples and a partial frame counts as a whole one: 20 bytes make 3
    // frames, or 42 samples.
    const uint64_t frameSamples = (uint64_t{h.dataSize} + 7) / 8 * 14;
    if (h.length == 0 || h.length > frameSamples || h.loopStart >= h.length) {
        return MELA_ERR_PARAM;
    }
    // A loop end of 0 means that none is given, and the lap then runs to the end of the data.
    if (h.loopEnd != 0 && (h.loopEnd <= h.loopStart || h.loopEnd > h.length)) {
        return MELA_ERR_PARAM;
    }
    // Each ring takes the first read with its fill and the short loop tail.
    const uint32_t ring = uiBgmRingSize(workBufferSize, h.channels);
    if (ring < kBgmStagingBytes / h.channels + 8 || ring < 2 * kShortTailBytes) {
        return MELA_ERR_PARAM;
    }
    for (uint32_t k = 0; k < h.channels; ++k) {
        const uint8_t* c = bytes + kChannelHeaderStart + k * kChannelHeaderBytes;
        SBgmChannelHeader& ch = h.channel[k];
        AXVoiceOffsets offsets{};
        AXPBADPCM adpcm{};
        WiiVoiceReadChannel(c, &offsets, &adpcm);
        ch.sampleRate = WiiVoiceChannelRate(c);
        ch.initialAddress = offsets.currentAddress;
        for (uint32_t i = 0; i < 16; ++i) {
            ch.coefs[i] = adpcm.coefs[i];
        }
        ch.gain = adpcm.gain;
        ch.predScale = adpcm.predScale;
        ch.yn1 = adpcm.yn1;
        ch.yn2 = adpcm.yn2;
        // The initial address is in nibbles, so the ring's limit is twice its size in bytes.
        if (ch.sampleRate == 0 || ch.sampleRate > 192000 || ch.initialAddress >= 2 * ring) {
            return MELA_ERR_PARAM;
        }
    }
    *out = h;
    return MELA_OK;
}

// Puts every per-play field back to its idle value; the caller holds the audio section, as the
// frame callback reads the same fields. Resetting m_out also clears envelopeStarted, so the next
// play's voices fade in afresh. The ducking gains go to 1, which leaves the level unchanged.
void CWiiBgm::StrParameterInitialize()
{
    for (uint8_t*& ring : m_pRing) {
        ring = nullptr;
    }
    m_uiRingSize = 0;
    m_uiWritePos = 0;
    m_uiPlayPos = 0;
    m_uiPrevPlayPos = 0;
    m_uiEndOfData = 0;
    m_uiLoopStart = 0;
    m_uiNextRead = 0;
    m_uiTailFill = 0;
    m_bEndOfData = 0;
    m_bTailSilence = 0;
    m_ulBytesPlayed = 0;
    m_lBytesBuffered = 0;
    m_uiStartOffset = 0;
    m_bStarved = 0;
    m_bDropped = 0;
    m_nState.store(STATE_IDLE);
    m_bPreparing.store(0);
    m_bOneShot = 0;
    m_uiStreamRate = 0;
    m_nLoopCount = 0;
    m_uiBaseOffset = 0;
    m_nPaused = 0;
    m_nPausePhase = 0;
    m_fSavedVolume = 0.0f;
    m_nNotStarted = 0;
    m_bFadeActive = 0;
    m_fVolume = 0.0f;
    m_uiFadeTime = 0;
    m_uiFadeStart = 0;
    m_fFadeTarget = 0.0f;
    m_fFadeFrom = 0.0f;
    m_bStopping = 0;
    m_bFadingIn = 0;
    m_uiFadeElapsed = 0;
    m_fPitch = 0.0f;
    m_fPitchFrom = 0.0f;
    m_uiPitchTime = 0;
    m_uiPitchStart = 0;
    m_fPitchTarget = 0.0f;
    m_bPitchFade = 0;
    m_nOutput = 0;
    m_uiPlayFlags = 0;
    m_uiKeptFadeIn = 0;
    m_uiKeptFadeCurve = 0;
    m_bLpf = 0;
    m_fEffectSend = 0.0f;
    m_fDuckTv = 1.0f;
    m_fDuckDrc = 1.0f;
    m_byRoute = 1;
    for (SBgmChannelOut& out : m_out) {
        out = SBgmChannelOut{};
    }
}

void CWiiBgm::PlayFailed(CMelaStrFile* file)
{
    {
        // m_pFile is cleared under the section before the file is detached, so a read that
        // finishes later sees a different file in bReadChunk and drops its data.
        CAxUserSection user;
        m_pFile = nullptr;
        m_bPreparing.store(0);
    }
    if (file != nullptr) {
        file->DriverDetach();
        file->OnSetIoExclusiveMode(0);
        file->OnChangeIoPriority(CMelaStrFile::PRIORITY_3);
    }
}

void CWiiBgm::BgmPlayExec(const SMelaStrPlayerReq& req)
{
    CMelaStrFile* const file = req.file;
    // Unit 3 is no valid start unit. The request is turned down before anything is touched, so a
    // stream already playing goes on.
    if (((req.play.flags & MELA_STRPLAY_UNIT_MASK) >> MELA_STRPLAY_UNIT_SHIFT) == 3) {
        if (file != nullptr) {
            GiveBackFile(file);
        }
        return;
    }
    if (m_nState.load() == STATE_PLAYING) {
        BgmStopExec(SMelaStrPlayerReq{});
    }
    {
        CAxUserSection user;
        StrParameterInitialize();
        m_bVoicesReleased = 0;
        if (m_pWork != nullptr) {
            std::memset(m_pWork, 0, m_uiWorkSize);
        }
        m_uiBaseOffset = req.baseOffset;
        m_pFile = file;
        // Marks the time in which the stream is neither idle nor playing; both the failure path
        // and the success path clear it.
        m_bPreparing.store(1);
    }
    if (file == nullptr) {
        PlayFailed(nullptr);
        return;
    }
    // The file has exclusive I/O while the header and the first blocks are read; it is given up
    // again on success as well as in PlayFailed.
    file->OnSetIoExclusiveMode(1);
    if (!bPlaySetUp(req)) {
        PlayFailed(file);
        return;
    }
    {
        CAxUserSection user;
        m_nState.store(STATE_PLAYING);
        m_bPreparing.store(0);
    }
    file->OnSetIoExclusiveMode(0);
    file->OnChangeIoPriority(CMelaStrFile::PRIORITY_3);
}

// Works in a fixed order: header checked, positions worked out, fields published, rings filled,
// voices set up, volume set, voices run. Each step relies on the one before: bReadChunk reads the
// published fields, and the voices take their loop scale from a filled ring. On false, the caller
// cleans up through PlayFailed.
bool CWiiBgm::bPlaySetUp(const SMelaStrPlayerReq& req)
{
    CMelaStrFile* const file = req.file;
    if (m_pWork == nullptr || m_uiWorkSize <= kBgmStagingBytes) {
        return false;
    }
    const uint64_t fileSize = file->GetFileSize();
    if (req.baseOffset >= fileSize || file->Read(m_pWork, kBgmHeaderBytes, req.baseOffset, nullptr) != MELA_OK) {
        return false;
    }
    SBgmHeader header{};
    if (nBgmReadHeader(m_pWork, kBgmHeaderBytes, fileSize - req.baseOffset, m_uiWorkSize, &header) != MELA_OK) {
        return false;
    }
    const uint32_t ch = header.channels;
    const uint32_t ring = uiBgmRingSize(m_uiWorkSize, ch);
    // An offset from the start of the header across all interleaved channels, whereas dataSize,
    // tailFill and lapBytes count one channel. The fill rounds a channel up to whole frames: 20
    // bytes take 4 more.
    uint32_t endOfData = kBgmHeaderBytes + header.dataSize * ch;
    uint32_t tailFill = (header.dataSize % 8) != 0 ? 8 - header.dataSize % 8 : 0;
    const int32_t loopCount = req.play.loopCount;
    // A loop count of 0 or 1 plays once; any other value loops.
    const bool bOneShot = loopCount == 0 || loopCount == 1;
    uint32_t loopStart = 0;
    if (!bOneShot) {
        // Rounded down to the frame that holds the loop start: sample 1400 is byte 800 of a
        // channel, or 1600 in a two-channel block.
        loopStart = ch * (header.loopStart / 14 * 8);
        if (header.loopEnd != 0) {
            // The lap ends with the frame that holds the loop end's last sample.
            const uint32_t lapBytes = (header.loopEnd + 13) / 14 * 8;
            if (lapBytes < header.dataSize) {
                endOfData = kBgmHeaderBytes + lapBytes * ch;
                tailFill = 0;
            }
        }
    }
    const uint32_t lapEnd = (endOfData - kBgmHeaderBytes) / ch;
    // The start position in samples, then in bytes of each channel.
    uint64_t start = 0;
    switch ((req.play.flags & MELA_STRPLAY_UNIT_MASK) >> MELA_STRPLAY_UNIT_SHIFT) {
    case 0:
        start = req.play.start.u;
        break;
    case 1:
        // Milliseconds to samples, widened to 64 bits for the product: 500 at 32000 Hz is sample
        // 16000.
        start = uint64_t{req.play.start.u} * static_cast<uint32_t>(header.sampleRate) / 1000;
        break;
    default: {
        const float f = req.play.start.f;
        // Written as a negated comparison so that a NaN also becomes 0.
        const float clamped = !(f >= 0.0f) ? 0.0f : (f > 1.0f ? 1.0f : f);
        start = static_cast<uint64_t>(clamped * static_cast<float>(header.length));
        break;
    }
    }
    uint64_t offset = 0;
    if (bOneShot) {
        if (start >= header.length) {
            return false;
        }
        // Rounded down to a pair of frames, 28 samples in 16 bytes: sample 100 starts at byte 48,
        // which is sample 84.
        offset = start / 28 * 16;
        if (offset > header.dataSize - 8) {
            return false;
        }
    } else {
        // A start past the end of a looping stream wraps around its length, and one exactly at the
        // end begins at 0. An offset outside the shortened lap also falls back to 0, since
        // bReadChunk refuses to read from beyond m_uiEndOfData.
        if (start > header.length) {
            offset = start % header.length / 28 * 16;
        } else if (start < header.length) {
            offset = start / 28 * 16;
        }
        if (offset > header.dataSize - 8 || offset >= lapEnd) {
            offset = 0;
        }
    }
    {
        CAxUserSection user;
        m_header = header;
        m_uiRingSize = ring;
        for (uint32_t k = 0; k < ch; ++k) {
            m_pRing[k] = m_pWork + kBgmStagingBytes + k * ring;
        }
        m_uiEndOfData = endOfData;
        m_uiTailFill = tailFill;
        m_bOneShot = bOneShot ? 1 : 0;
        m_uiLoopStart = loopStart;
        m_nLoopCount = loopCount;
        m_uiStartOffset = static_cast<uint32_t>(offset);
        // Counts from the start offset, not from 0, because TrackPosition compares it with the
        // whole data size to find the end.
        m_ulBytesPlayed = offset;
        m_uiWritePos = 0;
        m_uiNextRead = kBgmHeaderBytes + static_cast<uint32_t>(offset) * ch;
    }
    // The first block, as much as the staging area holds.
    if (!bReadChunk(kBgmStagingBytes / ch)) {
        return false;
    }
    // A looping stream whose first block is short reads on from the loop start.
    uint32_t filled = 0;
    {
        CAxUserSection user;
        filled = m_uiWritePos;
    }
    while (!bOneShot && filled < kShortTailBytes) {
        if (!bReadChunk(kShortTailBytes)) {
            return false;
        }
        CAxUserSection user;
        // A write position of 0 after a read means that the ring was filled to its end, not that
        // it is empty.
        filled = m_uiWritePos == 0 ? ring : m_uiWritePos;
    }
    CAxUserSection user;
    m_uiPlayFlags = req.play.flags;
    m_byRoute = req.play.duckingRoute != 0 ? req.play.duckingRoute : m_byDefaultRoute;
    // The flag for both outputs wins over the one for the GamePad alone.
    m_nOutput = (m_uiPlayFlags & MELA_STRPLAY_TV_AND_DRC) != 0 ? 1 : ((m_uiPlayFlags & MELA_STRPLAY_DRC_ONLY) != 0 ? 2 : 0);
    m_fPitch = (m_uiPlayFlags & MELA_STRPLAY_PITCH) != 0 ? req.play.pitch : 0.0f;
    m_fPitch = m_fPitch < -2.0f ? -2.0f : (m_fPitch > 1.0f ? 1.0f : m_fPitch);
    m_fEffectSend = (m_uiPlayFlags & MELA_STRPLAY_EFFECT_SEND) != 0 ? req.play.effectSend : 0.0f;
    const float volume = req.play.volume < 0.0f ? 0.0f : (req.play.volume > 1.0f ? 1.0f : req.play.volume);
    // The state is playing for the mix; a failure below resets it.
    m_nState.store(STATE_PLAYING);
    if (VoicePlayActually() != 1) {
        m_nState.store(STATE_IDLE);
        return false;
    }
    if ((m_uiPlayFlags & MELA_STRPLAY_LPF) != 0) {
        m_bLpf = 1;
        ApplyLpf(req.play.lpfCutoff, true);
    }
    const uint32_t fadeIn = req.play.fadeInTime;
    if ((m_uiPlayFlags & MELA_STRPLAY_START_PAUSED) != 0) {
        // The voices stay stopped, and the volume and fade-in are put aside for BgmResumeExec.
        m_nPaused = 1;
        m_nNotStarted = 1;
        m_fSavedVolume = volume;
        m_uiKeptFadeIn = fadeIn;
        m_uiKeptFadeCurve = req.play.fadeInCurve;
        m_fVolume = 0.0f;
        SetVolumeActually();
    } else if (fadeIn > 0) {
        // The silent mix is set before the voices run, so the fade-in doesn't begin with a burst
        // at another level.
        m_fVolume = 0.0f;
        SetVolumeActually();
        StartFade(fadeIn, volume, req.play.fadeInCurve);
        m_bFadingIn = 1;
        SetVoicesState(AX_VOICE_RUN);
    } else {
        m_fVolume = volume;
        SetVolumeActually();
        SetVoicesState(AX_VOICE_RUN);
    }
    return true;
}

namespace {

// One channel's bytes of an interleaved block (every ch-th byte from src) copied to dst; the stride a
// constant (fixed) for the usual channel counts, so that the copy goes several bytes at a time.
template <uint32_t fixed>
void CopyChannelBy(const uint8_t* src, uint8_t* dst, uint32_t count, uint32_t ch)
{
    const uint32_t stride = fixed != 0 ? fixed : ch;
    for (uint32_t i = 0; i < count; ++i) {
        dst[i] = src[i * stride];
    }
}

void CopyChannel(const uint8_t* src, uint8_t* dst, uint32_t count, uint32_t ch)
{
    switch (ch) {
    case 1:
        CopyChannelBy<1>(src, dst, count, ch);
        break;
    case 2:
        CopyChannelBy<2>(src, dst, count, ch);
        break;
    case 4:
        CopyChannelBy<4>(src, dst, count, ch);
        break;
    // Streams of 6 and 12 channels come here, with the stride taken from ch at run time.
    default:
        CopyChannelBy<0>(src, dst, count, ch);
        break;
    }
}

}  // namespace

// The staging block is interleaved byte by byte: with two channels, bytes 0, 2, 4 go to the first
// ring and 1, 3, 5 to the second. The caller must have cut the bytes and the fill to what is left
// before the ring's end, as nothing wraps here.
void CWiiBgm::Deinterleave(uint32_t ringPos, uint32_t perChannel, uint32_t fill)
{
    const uint32_t ch = m_header.channels;
    for (uint32_t c = 0; c < ch; ++c) {
        uint8_t* const dst = m_pRing[c] + ringPos;
        CopyChannel(m_pWork + c, dst, perChannel, ch);
        std::memset(dst + perChannel, 0, fill);
    }
}

// Reads up to wanted bytes per channel into staging and moves them to the rings at the write
// position. The state is copied under the audio section, the file is read outside it so that the
// audio frame isn't held up, and the result is committed under it again. False means nothing to
// read, a failed read, or a play that changed in the meantime.
bool CWiiBgm::bReadChunk(uint32_t wanted)
{
    uint32_t next = 0;
    uint32_t w = 0;
    uint32_t ch = 0;
    uint32_t ring = 0;
    uint32_t endOfData = 0;
    uint32_t fill = 0;
    CMelaStrFile* file = nullptr;
    uint32_t base = 0;
    {
        CAxUserSection user;
        next = m_uiNextRead;
        w = m_uiWritePos;
        ch = m_header.channels;
        ring = m_uiRingSize;
        endOfData = m_uiEndOfData;
        fill = m_uiTailFill;
        file = m_pFile;
        base = m_uiBaseOffset;
    }
    if (file == nullptr || ch == 0 || ring == 0 || next >= endOfData) {
        return false;
    }
    uint32_t bytes = wanted;
    bool bLast = false;
    if (uint64_t{next} + uint64_t{bytes} * ch >= endOfData) {
        bytes = (endOfData - next) / ch;
        bLast = true;
    } else {
        // Away from the end only whole frames are read, so the next read begins on a frame too.
        bytes &= ~7u;
    }
    // A read stops at the ring's end and the rest is left to a later call. With a ring of 49152
    // and the write position at 45056, a wish for 8192 yields 4096 and the position returns to 0.
    // The data's end isn't reached then, so bLast is withdrawn.
    if (bytes > ring - w) {
        bytes = ring - w;
        bLast = false;
    }
    if (!bLast) {
        fill = 0;
    }
    if (fill > ring - w - bytes) {
        fill = ring - w - bytes;
    }
    if (bytes > 0 && file->Read(m_pWork, bytes * ch, uint64_t{base} + next, nullptr) != MELA_OK) {
        return false;
    }
    CAxUserSection user;
    // The play may have ended or been replaced during the read; its data then must not reach the
    // rings.
    if (m_pFile != file || m_uiRingSize == 0) {
        return false;
    }
    Deinterleave(w, bytes, fill);
    // New data at the ring's start brings a new scale byte, which the voices need when they next
    // wrap. During set-up there are no voices yet, and VoicePlayActually sets the loop itself.
    if (w == 0 && bAllVoices()) {
        for (uint32_t c = 0; c < ch; ++c) {
            const AXPBADPCMLOOP loop{m_pRing[c][0], 0, 0};
            AXSetVoiceAdpcmLoop(m_pVoice[c], &loop);
        }
    }
    const uint32_t written = bytes + fill;
    m_uiWritePos = w + written >= ring ? 0 : w + written;
    if (bLast && m_bOneShot != 0) {
        // A play-once stream is now fully read: uiRefillWanted stops asking, and ReadPass still
        // owes the silence after the last data.
        m_bEndOfData = 1;
        m_bTailSilence = 1;
    }
    m_lBytesBuffered += written;
    m_uiNextRead = next + bytes * ch;
    // The lap is complete, so a looping stream reads on from its loop start.
    if (m_uiNextRead >= m_uiEndOfData) {
        m_uiNextRead = kBgmHeaderBytes + m_uiLoopStart;
    }
    return true;
}

bool CWiiBgm::bAllVoices() const
{
    if (m_header.channels == 0) {
        return false;
    }
    for (uint32_t c = 0; c < m_header.channels && c < kBgmMaxChannels; ++c) {
        if (m_pVoice[c] == nullptr) {
            return false;
        }
    }
    return true;
}

// The hardware address is in nibbles, hence the halving to bytes. Callers must have checked that
// the first voice is held.
uint32_t CWiiBgm::uiPlayPosition() const
{
    AXVoiceOffsets offsets{};
    AXGetVoiceOffsets(m_pVoice[0], &offsets);
    return offsets.currentAddress / 2;
}

void CWiiBgm::BgmReadThread()
{
    for (;;) {
        if (m_bQuit.load() != 0) {
            m_bReadBusy.store(0);
            return;
        }
        // Taken before the pass and stored as served after it, so a wake that arrives during the
        // pass isn't counted as served by it.
        const uint32_t wakes = m_uiReadWakes.load();
        m_bReadBusy.store(1);
        if (m_nState.load() == STATE_PLAYING) {
            ReadPass();
        }
        m_bReadBusy.store(0);
        m_uiReadServed.store(wakes);
        plat::EventWait(&m_readWake);
    }
}

// Free bytes from the write position forward to play position p. With a ring of 8192, writing at
// 6144 and playing at 1024, that is 3072. Equal positions give 0, so a full ring is never taken
// for an empty one.
uint32_t CWiiBgm::uiSpaceTo(uint32_t p) const
{
    const uint32_t w = m_uiWritePos;
    return p >= w ? p - w : m_uiRingSize - w + p;
}

// Waits until more than the silence's length is free, as the zeros would otherwise overwrite data
// still to be played.
bool CWiiBgm::bTailSilenceDue(uint32_t p) const { return m_bTailSilence != 0 && uiSpaceTo(p) > kTailSilenceBytes; }

uint32_t CWiiBgm::uiRefillWanted(uint32_t p) const
{
    const uint32_t ch = m_header.channels;
    if (m_bEndOfData != 0 || p == m_uiWritePos) {
        return 0;
    }
    const uint32_t space = uiSpaceTo(p);
    if (space <= kRefillThreshold / ch) {
        return 0;
    }
    // Limited to what the staging area holds for each channel; bReadChunk rounds it down to frames
    // and cuts it at the ring's end.
    return space < kBgmStagingBytes / ch ? space : kBgmStagingBytes / ch;
}

// Makes the same tests as ReadPass without changing anything, so that the audio frame can decide
// whether a wake is worthwhile.
bool CWiiBgm::bReadPassFinds() const
{
    if (m_nState.load() != STATE_PLAYING || !bAllVoices() || m_uiRingSize == 0) {
        return false;
    }
    const uint32_t p = uiPlayPosition() % m_uiRingSize;
    return bTailSilenceDue(p) || uiRefillWanted(p) != 0;
}

void CWiiBgm::ReadPass()
{
    uint32_t wanted = 0;
    {
        CAxUserSection user;
        if (m_nState.load() != STATE_PLAYING || !bAllVoices() || m_uiRingSize == 0) {
            return;
        }
        const uint32_t ring = m_uiRingSize;
        const uint32_t w = m_uiWritePos;
        const uint32_t ch = m_header.channels;
        const uint32_t p = uiPlayPosition() % ring;
        if (bTailSilenceDue(p)) {
            for (uint32_t c = 0; c < ch; ++c) {
                // The silence may wrap: writing at 6144 in a ring of 8192 puts 2048 zeros at the
                // end and 2048 at the start. The write position doesn't move, as no data follows.
                const uint32_t first = ring - w < kTailSilenceBytes ? ring - w : kTailSilenceBytes;
                std::memset(m_pRing[c] + w, 0, first);
                std::memset(m_pRing[c], 0, kTailSilenceBytes - first);
            }
            m_bTailSilence = 0;
        }
        wanted = uiRefillWanted(p);
        if (wanted == 0) {
            return;
        }
    }
    // Called after the section has been left, because it reads the file and enters the section
    // itself.
    bReadChunk(wanted);
}

void CWiiBgm::TrackPosition()
{
    if (m_pVoice[0] == nullptr || m_uiRingSize == 0) {
        return;
    }
    const uint32_t p = uiPlayPosition() % m_uiRingSize;
    m_uiPrevPlayPos = m_uiPlayPos;
    m_uiPlayPos = p;
    // Handles one wrap between frames: from 49000 to 200 in a ring of 49152 is 352 bytes. A voice
    // that went a full lap in one frame couldn't be told from one that stood still.
    const uint32_t moved = p >= m_uiPrevPlayPos ? p - m_uiPrevPlayPos : m_uiRingSize + p - m_uiPrevPlayPos;
    m_ulBytesPlayed += moved;
    // When the reads fall behind, the voices are stopped before they run into old ring contents.
    // After the end of the data a shrinking remainder is expected, so the check no longer applies.
    if (m_bStarved == 0 && m_bEndOfData == 0) {
        m_lBytesBuffered -= moved;
        if (m_lBytesBuffered < kStarveBytes) {
            m_bStarved = 1;
            SetVoicesState(AX_VOICE_STOP);
        }
    }
    // The end comes when the bytes played reach one channel's data size; the silence behind the
    // data covers the distance until this frame notices. m_bVoicesReleased keeps the release to
    // once per play.
    if (m_bOneShot != 0 && m_bEndOfData != 0 && m_ulBytesPlayed >= m_header.dataSize && m_bVoicesReleased == 0) {
        ReleaseVoices();
        m_bVoicesReleased = 1;
    }
}
