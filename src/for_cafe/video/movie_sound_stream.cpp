// The movie's sound-stream track: one stream of a sound stream set played on an engine stream player
// next to the pictures, started paused with the movie, paused, resumed and stopped with it, given the
// movie's volume, and its play time, which paces the pictures. Each command to the library player is
// followed by one work step of the device for that player alone.
#include <cstring>

#include "for_cafe/video/cafe_pd_video_player.h"
#include "for_cafe/video/media_work.h"
#include "for_cafe/video/movie_audio_output.h"
#include "for_cafe/video/movie_clock.h"
#include "sound/engine/sound_device.h"
#include "sound/engine/sound_resources.h"
#include "sound/mela/mela_str_player.h"

namespace ovra::video::for_cafe {

namespace {

constexpr uint32_t kPlayFlags = 0x9;  // start paused, volume given
constexpr uint32_t kRouteGamePad = 0x20000;
constexpr uint32_t kRouteBoth = 0x10000;
constexpr int32_t kPrepareTries = 10;

CMelaStrPlayer* pMela(const CSoundStreamPlayer* player) { return player != nullptr ? player->pGetPlayer() : nullptr; }

void WorkStep(const CSoundStreamPlayer* player)
{
    CMelaStrPlayer* mela = pMela(player);
    CSoundDevice* device = player != nullptr ? player->pGetDevice() : nullptr;
    if (mela == nullptr || device == nullptr || device->pGetMelaDevice() == nullptr) {
        return;
    }
    device->pGetMelaDevice()->DoWork(0x100u << mela->GetInstanceId());
}

bool bActive(const CSoundStreamPlayer* player)
{
    return pMela(player) != nullptr && (pMela(player)->GetStatus() & MELA_STRSTAT_ACTIVE) != 0;
}

// Stops the player and waits, a work step a millisecond, until it is no longer active.
void StopAndWait(CSoundStreamPlayer* player)
{
    if (!bActive(player)) {
        return;
    }
    pMela(player)->Stop(0, 0);
    WorkStep(player);
    while (bActive(player)) {
        MovieSleepMs();
        WorkStep(player);
    }
}

}  // namespace

int32_t InitSoundStream(CCafePDVideoPlayerBase* player)
{
    if (player->pSoundSet == nullptr) {
        return 1;
    }
    if (player->pSoundDevice == nullptr) {
        return 0;
    }
    if (player->pSoundPlayer == nullptr) {
        player->pSoundPlayer = player->pSoundDevice->CreateSoundStreamPlayer();
        if (player->pSoundPlayer == nullptr) {
            return 0;
        }
    } else {
        StopAndWait(player->pSoundPlayer);
    }
    CMelaStrPlayer* mela = pMela(player->pSoundPlayer);
    if (mela == nullptr) {
        return 0;
    }
    MELASTRSTATUS status{};
    if (mela->GetStatus(&status) == 0) {
        player->savedMasterVolume = status.masterVolume;
    }
    mela->SetMasterVolume(1.0f, 0);
    uint32_t offset = 0;
    uint32_t size = 0;
    if (!player->pSoundSet->bGetStream(player->soundIndex, &offset, &size)) {
        return 1;  // no such stream: the movie plays without its track
    }
    MELASTRPLAYPARAM param;
    std::memset(&param, 0, sizeof(param));
    param.flags = kPlayFlags;
    if (player->audioOutputDevice == 2) {
        param.flags |= kRouteGamePad;
    } else if (player->audioOutputDevice != 1) {
        param.flags |= kRouteBoth;
    }
    param.volume = player->volume;
    if (mela->Play(player->pSoundSet->pGetStreamFile(), offset, param) == 0) {
        WorkStep(player->pSoundPlayer);
        for (int32_t k = 0; k < kPrepareTries; ++k) {
            if ((mela->GetStatus() & MELA_STRSTAT_PREPARING) != 0) {
                while ((mela->GetStatus() & MELA_STRSTAT_PREPARING) != 0) {
                    WorkStep(player->pSoundPlayer);
                    MovieSleepMs();
                }
                break;
            }
            MovieSleepMs();
        }
    }
    return 1;
}

void TermSoundStream(CCafePDVideoPlayerBase* player)
{
    CSoundStreamPlayer* sound = player->pSoundPlayer;
    player->pSoundPlayer = nullptr;
    if (sound == nullptr) {
        return;
    }
    StopAndWait(sound);
    if (CMelaStrPlayer* mela = pMela(sound)) {
        mela->SetMasterVolume(player->savedMasterVolume, 0);
        WorkStep(sound);
    }
    SoundRelease(sound);
}

void StopSoundStream(CCafePDVideoPlayerBase* player)
{
    if (CMelaStrPlayer* mela = pMela(player->pSoundPlayer)) {
        mela->Stop(0, 0);
        WorkStep(player->pSoundPlayer);
    }
}

void PauseSoundStream(CCafePDVideoPlayerBase* player)
{
    if (CMelaStrPlayer* mela = pMela(player->pSoundPlayer)) {
        mela->Pause(0);
        WorkStep(player->pSoundPlayer);
    }
}

void ResumeSoundStream(CCafePDVideoPlayerBase* player)
{
    if (CMelaStrPlayer* mela = pMela(player->pSoundPlayer)) {
        mela->Resume(0);
        WorkStep(player->pSoundPlayer);
    }
}

void ApplySoundVolume(CCafePDVideoPlayerBase* player)
{
    if (PlayerCtl.volumeChanged.exchange(0) == 0) {
        return;
    }
    AudioPlayerSetVolume(player->volume);
    if (CMelaStrPlayer* mela = pMela(player->pSoundPlayer)) {
        mela->SetVolume(player->volume, 0);
        WorkStep(player->pSoundPlayer);
    }
}

int32_t GetSoundStreamPlayTime(CCafePDVideoPlayerBase* player)
{
    CMelaStrPlayer* mela = pMela(player->pSoundPlayer);
    MELASTRSTATUS status{};
    if (mela == nullptr || mela->GetStatus(&status) != 0 || (status.status & MELA_STRSTAT_ACTIVE) == 0
        || status.sampleRate == 0) {
        return -1;
    }
    return static_cast<int32_t>(static_cast<uint32_t>(status.samplesPlayed * 1000u / status.sampleRate));
}

}  // namespace ovra::video::for_cafe
