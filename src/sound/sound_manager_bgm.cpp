// The sound manager's music operations: changes, plays and stops by music id (the music table gives
// the file), the next music, the music volumes and the per-frame step, all handed to the music manager.
#include "sound/res/sndres.h"
#include "sound/sound_manager.h"
#include "sound/sound_paths.h"

#include <cstring>

namespace {

// Row id's path of the music table, completed, in a 260-character buffer.
void MusicPath(eBGM_ID id, char (&path)[CBgmManager::kPathChars])
{
    std::memset(path, 0, sizeof(path));
    if (const char* file = BgmFileTable[static_cast<uint32_t>(id)].path) {
        std::strncpy(path, file, sizeof(path) - 1);
    }
    GetDataPath(path);
}

bool bMusicId(eBGM_ID id) { return static_cast<uint32_t>(id) < static_cast<uint32_t>(kBgmIdEnd); }

}  // namespace

eBGM_ID CSoundManager::ChangeBGM(eBGM_ID id, int32_t loop, int32_t fade, int32_t withFade)
{
    const eBGM_ID prev = static_cast<eBGM_ID>(m_nLastBGM);
    if (prev == id && m_nBGMLoop == loop) {
        return prev;
    }
    StopBGM(fade);
    if (bMusicId(id)) {
        char path[CBgmManager::kPathChars];
        MusicPath(id, path);
        m_bgm.PlayFile(path, loop, withFade != 0 ? fade : 0);
    }
    m_nLastBGM = id;
    m_nCurrentBGM = id;
    m_nBGMLoop = loop;
    if (id == m_nNextBGM) {
        m_nNextBGM = -1;
    }
    return prev;
}

bool CSoundManager::PlayBGM(eBGM_ID id, int32_t loop, int32_t fade)
{
    // A negative id has no row: refused, the music unchanged. Ids from 42 on stop the music.
    if (m_nBGMInitialised == 0 || static_cast<int32_t>(id) < 0) {
        return false;
    }
    if (!bMusicId(id)) {
        StopBGM(0);
        return true;
    }
    if (id == m_nLastBGM && loop == m_nBGMLoop) {
        return true;
    }
    char path[CBgmManager::kPathChars];
    MusicPath(id, path);
    m_bgm.PlayFile(path, loop, fade);
    m_nLastBGM = id;
    m_nCurrentBGM = id;
    m_nBGMLoop = loop;
    return true;
}

void CSoundManager::StopBGM(int32_t fade)
{
    if (m_nBGMInitialised == 0) {
        return;
    }
    m_nLastBGM = m_nCurrentBGM = m_nNextBGM = -1;
    m_bgm.PlayStop(fade);
}

bool CSoundManager::SetNextPlayBGM(eBGM_ID id, int32_t loop)
{
    if (m_nBGMInitialised == 0 || !bMusicId(id)) {
        return false;
    }
    if (IsBGMPlaying()) {
        m_nNextBGM = id;
        return true;
    }
    return PlayBGM(id, loop, 0);
}

// The volume 0-100 stored as the music volume while the system is active; the level played: that
// volume, or inactive while the system is not active.
float CSoundManager::fMusicLevel(int32_t volume, int32_t inactive)
{
    volume = volume < 0 ? 0 : (volume > 100 ? 100 : volume);
    if (m_nSystemActive != 0) {
        m_nBGMVolume = volume;
    } else {
        volume = inactive;
    }
    return static_cast<float>(volume) / 100.0f;
}

bool CSoundManager::SetBGMVolume(int32_t volume, unsigned fade)
{
    return m_nBGMInitialised != 0 && m_bgm.SetVolume(fMusicLevel(volume, 0), fade > kBgmMaxFade ? kBgmMaxFade : fade);
}

bool CSoundManager::SetMasterVolume(int32_t volume, unsigned fade)
{
    return m_nBGMInitialised != 0
           && m_bgm.SetMasterVolume(fMusicLevel(volume, -10000), fade > kBgmMaxFade ? kBgmMaxFade : fade);
}

void CSoundManager::OnPlay()
{
    if (m_nBGMInitialised != 0) {
        m_bgm.OnPlay();
    }
}
