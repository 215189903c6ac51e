// The sound manager's suspension while the program is in the background: what plays is paused (the
// music, the voice tracks that were playing, the sound effects) and only that is resumed.
#include "platform/kernel/os_time.h"
#include "sound/engine/sound_device.h"
#include "sound/engine/sound_resources.h"
#include "sound/sound_at_stream_player.h"
#include "sound/sound_manager.h"

namespace {

// Device work steps, each followed by 10 ms of sleep, that let a pause take effect.
void WorkAndWait(int32_t passes)
{
    // The sleep happens even without a device, so 11 passes take about 110 ms at least. The device
    // is fetched afresh on each pass.
    for (int32_t i = 0; i < passes; ++i) {
        if (ovra::CSoundDevice* device = ovra::CSoundDevice::pGetSoundDevice()) {
            device->Present();
        }
        OSSleepTicks(OSMillisecondsToTicks(10));
    }
}

}  // namespace

void CSoundManager::InitForProcBG()
{
    for (int32_t& word : m_suspend) {
        word = 0;
    }
}

bool CSoundManager::SuspendBGMForProcBG(unsigned)
{
    ovra::CSoundATStreamPlayer* player = m_bgm.pGetPlayer();
    // False when no music plays, which keeps the later resume from touching it.
    if (player == nullptr || !m_bgm.IsPlaying()) {
        return false;
    }
    player->Pause(0);
    DeviceWork();
    return true;
}

void CSoundManager::ResumeBGMFromProcBG(unsigned)
{
    if (ovra::CSoundATStreamPlayer* player = m_bgm.pGetPlayer()) {
        player->Resume(0);
        DeviceWork();
    }
}

bool CSoundManager::SuspendSEForProcBG()
{
    return m_pSEManager != nullptr && m_pSEManager->pGetManager()->AllPause() >= 0;
}

void CSoundManager::ResumeSEFromProcBG()
{
    if (m_pSEManager != nullptr) {
        m_pSEManager->pGetManager()->AllResume();
    }
}

void CSoundManager::SuspendForProcBG()
{
    if (ovra::CSoundDevice::pGetSoundDevice() == nullptr) {
        return;
    }
    // m_suspend[1] records the music, [2] the sound effects, [3] the voice tracks as a mask, and
    // [0] that a suspension is in force.
    m_suspend[1] = SuspendBGMForProcBG(0) ? 1 : 0;
    uint32_t mask = 0;
    if (m_pStreamPlayer != nullptr) {
        CMelaImsPlayer* player = m_pStreamPlayer->pGetPlayer();
        for (uint32_t track = 0; track < 4; ++track) {
            MELAIMSSTATUS status{};
            // A track already paused is left out, so the resume will not start it. With tracks 0
            // and 2 playing the mask is 5.
            if (player->GetTrackStatus(track, &status, nullptr) == 0 && (status.status & MELA_IMSSTAT_PLAYING) != 0 &&
                (status.status & MELA_IMSSTAT_PAUSED) == 0) {
                mask |= 1u << track;
            }
        }
        if (mask != 0) {
            player->SetTrackPause(mask, 1, 100);
        }
    }
    m_suspend[3] = static_cast<int32_t>(mask);
    // Music and voices are paused first and given 11 passes; the sound effects follow with 4 more.
    WorkAndWait(11);
    m_suspend[2] = SuspendSEForProcBG() ? 1 : 0;
    WorkAndWait(4);
    // Set last, so ResumeFromProcBG does nothing until every step above is done.
    m_suspend[0] = 1;
}

void CSoundManager::ResumeFromProcBG()
{
    ovra::CSoundDevice* device = ovra::CSoundDevice::pGetSoundDevice();
    // Returning here leaves the record untouched, so a call made without a device can be repeated
    // later.
    if (device == nullptr || m_suspend[0] == 0) {
        return;
    }
    if (m_suspend[1] != 0) {
        ResumeBGMFromProcBG(0);
        // Each word is cleared once acted on, so a second call resumes nothing twice.
        m_suspend[1] = 0;
    }
    if (m_suspend[3] != 0) {
        if (m_pStreamPlayer != nullptr) {
            m_pStreamPlayer->pGetPlayer()->SetTrackPause(static_cast<uint32_t>(m_suspend[3]), 0, 100);
        }
        m_suspend[3] = 0;
    }
    if (m_suspend[2] != 0) {
        ResumeSEFromProcBG();
        m_suspend[2] = 0;
    }
    // One device pass follows the resumes before the suspension is marked as over.
    device->Present();
    m_suspend[0] = 0;
}
