// The background-music manager: its start with the music player, requests and stops, the per-frame
// step that waits for the old music to fall silent before the new file opens, the start of a file on
// the player (interactive music in its start state), the stream set given back, volumes and pitch.
#include "sound/sound_bgm_manager.h"

#include "platform/kernel/os_time.h"
#include "sound/engine/sound_device.h"
#include "sound/engine/sound_resources.h"
#include "sound/sound_at_stream_player.h"
#include "sound/sound_manager.h"
#include "core/system/cafe_system.h"
#include "platform/kernel/os_byte_order.h"

#include <cstring>

namespace {

float fClamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// A larger fade is cut to 30000. The parameter is unsigned, so a negative fade cast on its way in
// becomes a huge number and also ends up as 30000.
unsigned uiCapFade(unsigned fade) { return fade > kBgmMaxFade ? kBgmMaxFade : fade; }

// Presents one frame, so that the display keeps moving while the caller blocks in a wait loop.
void WorkStep()
{
    if (ovra::CSoundDevice* device = ovra::CSoundDevice::pGetSoundDevice()) {
        device->Present();
    }
}

}  // namespace

bool IsATSBGM(eBGM_ID id)
{
    switch (static_cast<int32_t>(id)) {
    case 14: case 15: case 16: case 17: case 18: case 19: case 20: case 21:
    case 27: case 30: case 32: case 33: case 38: case 39: case 40: case 41:
        return true;
    default:
        return false;
    }
}

// Ids 15 to 20 map straight to states 1 to 6, so 17 gives 3; the rest are looked up singly. An
// interactive id with no entry, such as 14 or 27, starts in state 0.
int32_t nGetATSState(eBGM_ID id)
{
    const int32_t n = static_cast<int32_t>(id);
    if (n >= 15 && n <= 20) {
        return n - 14;
    }
    switch (n) {
    case 21: return 8;
    case 33: return 1;
    case 38: return 9;
    case 39: return 7;
    case 40: return 1;
    case 41: return 1;
    default: return 0;
    }
}

CBgmManager::CBgmManager()
{
    // An empty string stands for no file; OnPlay tests the requested name this way, so both
    // buffers must be terminated before the first step.
    m_szCurrentFile[0] = '\0';
    m_szRequestedFile[0] = '\0';
}

bool CBgmManager::OnInitSndStr(unsigned, ovra::IMemoryAllocator* alloc)
{
    m_uiFadeTime = 15000;
    m_uiPitchFadeTime = 0;
    m_nLoopValue = 10000;
    m_pStreamset = nullptr;
    m_pPlayer = nullptr;
    m_fPitch = 0.0f;
    m_fVolume = 1.0f;
    CheckDSound();
    const ovra::S_SATSP_INIT_PARAMS params{ovra::CSoundDevice::pGetSoundDevice(), 65536, 2, 524288, 524288, 0, 0,
                                           ovra::OVRA_SIMPLETHREAD_PRIO_6, 0};
    if (params.device == nullptr) {
        return false;
    }
    m_pPlayer = ovra::CSoundATStreamPlayer::CreateSoundATStreamPlayer(params, alloc);
    if (m_pPlayer == nullptr) {
        return false;
    }
    m_pPlayer->pGetEngine()->SetPrepareTime(5000);
    m_pPlayer->SetMasterVolume(m_fVolume * 45.0f / 100.0f, 15000);
    m_pPlayer->SetVolume(1.0f, 15000);
    m_pPlayer->SetPitch(0.0f, 0);
    return true;
}

void CBgmManager::OnDestroySndStr()
{
    // The order matters: FreeStreamResource still stops and polls the player, so the player is
    // released last, after the stream set is given back and any leftover job thread is joined.
    // This wait for silence has no limit on its rounds.
    if (m_pPlayer != nullptr) {
        m_pPlayer->Stop(0, 0);
        if (ovra::CSoundDevice::pGetSoundDevice() != nullptr) {
            WorkStep();
            while (IsPlaying()) {
                WorkStep();
                OSSleepTicks(int64_t{kBusClockSpeed} / 4 / 1000);
            }
        }
    }
    FreeStreamResource();
    EndStreamOpenCloseThread();
    if (m_pPlayer != nullptr) {
        ovra::bReleaseResource(m_pPlayer);
        m_pPlayer = nullptr;
    }
}

// Only records the request; OnPlay opens the file on a later step, so true does not mean that the
// file exists. A null path leaves an earlier request in place.
bool CBgmManager::PlayFile(const char* path, int32_t loop, int32_t fade)
{
    if (IsPlaying()) {
        // With music playing, a fade of 1000 becomes 500 for the stop, and 500 is also what is
        // stored; in silence the full 1000 is stored.
        fade >>= 1;
        PlayStop(fade);
    }
    if (path != nullptr) {
        std::strncpy(m_szRequestedFile, path, kPathChars - 1);
        // strncpy writes no terminator when the path fills the space, so a longer path is cut to
        // 259 characters and ended here.
        m_szRequestedFile[kPathChars - 1] = '\0';
    }
    m_uiFadeTime = uiCapFade(static_cast<unsigned>(fade));
    m_nLoopValue = loop != 0 ? 10000 : 0;
    return true;
}

void CBgmManager::PlayStop(int32_t fade)
{
    if (m_pPlayer != nullptr) {
        // Zero is raised to 1, because Stop with 0 is kept for the immediate stop in PlayStopEx.
        m_pPlayer->Stop(fade == 0 ? 1u : static_cast<uint32_t>(fade), 0);
    }
    m_szCurrentFile[0] = '\0';
    // Tells OnPlay to give the stream set back once the player is silent. A waiting request is
    // left alone and starts after that.
    m_nStopPending = 1;
}

void CBgmManager::PlayStopEx()
{
    if (m_pPlayer != nullptr) {
        m_pPlayer->Stop(0, 0);
    }
    FreeStreamResource();
    m_nStopPending = 0;
}

void CBgmManager::OnPlay()
{
    // While the old music fades, each step returns here. On the first silent step PlayStopEx frees
    // the stream set, and the same call goes on to start a waiting request.
    if (m_nStopPending != 0) {
        if (IsPlaying()) {
            return;
        }
        PlayStopEx();
    }
    if (IsPlaying()) {
        return;
    }
    if (m_szRequestedFile[0] != '\0') {
        PlayFileEx();
    }
}

bool CBgmManager::PlayFileEx()
{
    if (m_szRequestedFile[0] == '\0') {
        return true;
    }
    std::memcpy(m_szCurrentFile, m_szRequestedFile, kPathChars);
    // The request is used up before the open, so a file that fails to open is not tried again on
    // every step.
    m_szRequestedFile[0] = '\0';
    if (m_pStreamset != nullptr) {
        FreeStreamResource();
        return false;
    }
    if (m_pPlayer == nullptr || ovra::CSoundDevice::pGetSoundDevice() == nullptr) {
        FreeStreamResource();
        return false;
    }
    // The container header that makes the library open the named file: one stream, at its start.
    uint8_t header[28] = {'G', '1', 'L', '_', '0', '0', '0', '0'};
    // StreamOpenFunc reads these four bytes back, high byte first, as the length of the header
    // stream.
    StoreBigEndian(header + 8, 4, 28);
    StoreBigEndian(header + 12, 4, 28);
    StoreBigEndian(header + 20, 4, 1);
    StoreBigEndian(header + 24, 4, 0);
    // The job keeps only the pointer to the name, so it is given the member buffer, which stays
    // unchanged until the job is joined.
    SetUpStreamOpenThread(reinterpret_cast<const ovra::S_G1L_HEADER*>(header), m_szCurrentFile);
    m_pStreamset = pWaitStreamOpenCloseThread();
    CleanUpStreamOpenThread();
    if (m_pPlayer == nullptr || m_pStreamset == nullptr) {
        FreeStreamResource();
        return false;
    }
    ovra::S_SOUND_STREAM_PLAY_PARAM param{};
    param.flags = 0x10008;
    param.volume = m_fVolume;
    param.loopCount = m_nLoopValue > 0 ? -1 : 0;
    // The start state follows the sound manager's last music id, not the file name, so that id
    // must already belong to this file. Id 39 starts in state 7; an id that is not interactive
    // gives 0.
    const eBGM_ID last = static_cast<eBGM_ID>(sndmgrGetLastBGMID());
    const int32_t state = IsATSBGM(last) ? nGetATSState(last) : 0;
    m_pPlayer->Play(m_pStreamset, 0, param, state);
    SetLoop();
    return true;
}

void CBgmManager::SetLoop()
{
    if (m_pPlayer != nullptr) {
        m_pPlayer->SetLoopCount(static_cast<uint32_t>(m_nLoopValue));
        m_pPlayer->SetLoop(m_nLoopValue > 0);
    }
}

void CBgmManager::FreeStreamResource()
{
    if (m_pStreamset != nullptr && m_pPlayer != nullptr) {
        m_pPlayer->Stop(1, 0);
    }
    if (ovra::CSoundDevice::pGetSoundDevice() != nullptr) {
        WorkStep();
        // At most 33 rounds, each with a frame and a sleep of about a millisecond, so a player
        // that never falls silent cannot hold up the close.
        for (int32_t round = 0; round < 33 && IsPlaying(); ++round) {
            WorkStep();
            OSSleepTicks(int64_t{kBusClockSpeed} / 4 / 1000);
        }
    }
    if (m_pStreamset != nullptr) {
        SetUpStreamCloseThread(m_pStreamset);
        // The close job leaves null as its result, which clears the member. If no thread could be
        // made, the set itself comes back and stays held for a later call.
        m_pStreamset = pWaitStreamOpenCloseThread();
        CleanUpStreamCloseThread();
    }
}

bool CBgmManager::IsPlaying() const
{
    // With sound off this is false whatever the player does, so the loops that wait for silence
    // end at once.
    if (!bSoundModeOn() || m_pPlayer == nullptr) {
        return false;
    }
    return (m_pPlayer->GetStatus() & 3u) != 0;
}

bool CBgmManager::SetVolume(float v, unsigned fade)
{
    if (m_pPlayer == nullptr) {
        return false;
    }
    m_fVolume = fClamp01(v);
    m_pPlayer->SetVolume(m_fVolume, uiCapFade(fade));
    return true;
}

bool CBgmManager::SetMasterVolume(float v, unsigned fade)
{
    if (m_pPlayer == nullptr) {
        return false;
    }
    m_fVolume = fClamp01(v);
    // The stored volume is the clamped one, before scaling: 2.0 is kept as 1.0 and reaches the
    // player as 0.35.
    m_pPlayer->SetMasterVolume(m_fVolume * 35.0f / 100.0f, uiCapFade(fade));
    return true;
}

float CBgmManager::GetPitch()
{
    // The limited value is written back, so a stored pitch of -3.0 is -2.0 from the first read on.
    m_fPitch = m_fPitch < -2.0f ? -2.0f : (m_fPitch > 1.0f ? 1.0f : m_fPitch);
    return m_fPitch;
}

void CBgmManager::SetPitch()
{
    if (m_pPlayer != nullptr) {
        m_pPlayer->SetPitch(GetPitch(), m_uiPitchFadeTime);
    }
}

void CBgmManager::SetBgmStateId(int32_t state)
{
    if (m_pPlayer != nullptr) {
        m_pPlayer->SetStateId(state);
    }
}

void CBgmManager::SndStrEventCallback(void* manager, unsigned)
{
    if (manager != nullptr) {
        // The untyped pointer must be the CBgmManager itself, since the cast is unchecked; each
        // call runs one step of the music.
        static_cast<CBgmManager*>(manager)->OnPlay();
    }
}
