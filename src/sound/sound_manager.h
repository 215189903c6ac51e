// The sound manager: its start, frame update and stop, and its entries for sound effects and the
// background music.
#pragma once

#include <cstdint>

namespace ovra {
class IMemoryAllocator;
}

enum eSE_ID : int32_t;
enum eSE_CANCEL_TYPE : int32_t;
enum eBGM_ID : int32_t;
enum E_SENRYAKU_VOICE : int32_t;
enum E_SENTOU_VOICE : int32_t;
enum E_SENRYAKU_VOICE_BASE : int32_t;

class CPerson;

// The cancel type the game's rules and announcements play their sound effects with.
inline constexpr int32_t kSeCancelType = 3;

// Plays sound effect id and returns the slot it plays in. Stand-in: records the call ("sndmgrPlaySE":
// id, the flag, the cancel type) and answers slot 0.
int32_t sndmgrPlaySE(eSE_ID id, bool flag, eSE_CANCEL_TYPE type);
// Stops the sound effect playing in slot, fading out over fade. Stand-in: records the call
// ("sndmgrStopSE": slot, fade).
void sndmgrStopSE(int32_t slot, int32_t fade);

// Plays speaker's strategy-map voice of a kind, spoken towards listener (either may be null). Stand-in:
// records the call ("sndmgrPlaySenryakuVoice": speaker's number, listener's number, -1 for null,
// kind); no voice plays.
void sndmgrPlaySenryakuVoice(CPerson* speaker, CPerson* listener, E_SENRYAKU_VOICE kind);
// Plays the officer's battle voice of a kind (0..10); face is his portrait number, which the sound
// does not use. Stand-in: records the call ("sndmgrPlaySentouVoice": the officer's number, -1 for
// null, face, kind); no voice plays.
void sndmgrPlaySentouVoice(CPerson* person, int32_t face, E_SENTOU_VOICE kind);
// Plays the civil official's voice of a base (randomVariant: one of the base's variants, chosen at
// random). Stand-in: records the call ("sndmgrPlayBunkanVoice": base, randomVariant); no voice plays.
void sndmgrPlayBunkanVoice(E_SENRYAKU_VOICE_BASE base, int32_t randomVariant);

// The duel's voice lines: line n of an officer (0 to 4), or of a voice type.
enum E_IKKIUCHI_VOICE : int32_t { IKKIUCHI_VOICE_0 = 0 };
enum E_IKKIUCHI_VOICE_BASE : int32_t { IKKIUCHI_VOICE_BASE_0 = 0 };
enum EVoiceType : int32_t;
// The voice type an officer speaks the duel's lines with. Stand-in: the officer's number modulo 45,
// -1 for null.
EVoiceType eGetVoiceTypeForVoice(CPerson* person, int32_t parameter);
// Plays the duel voice line of an officer, or of a voice type. Stand-in: records the call
// ("sndmgrPlayIkkiuchiVoice": the officer's number or -1 for null, parameter, line; for a voice type
// "sndmgrPlayIkkiuchiVoiceType": type, line); no voice plays.
void sndmgrPlayIkkiuchiVoice(CPerson* person, int32_t parameter, E_IKKIUCHI_VOICE voice);
void sndmgrPlayIkkiuchiVoice(EVoiceType type, E_IKKIUCHI_VOICE_BASE voice);

// The background music's volume. Least form until sound output exists: a plain value (100 at start)
// that only sndmgrSetVolumeBGM changes; each setting is recorded ("sndmgrSetVolumeBGM": volume).
int32_t sndmgrGetVolumeBGM();
void sndmgrSetVolumeBGM(int32_t volume);
// The volumes of the player's settings, applied once the system data is loaded: the music's (the
// same value; the second argument is recorded with it), the sound effects' and the voices'. Least
// form: each is kept and recorded ("sndmgrSetVolumeBGM": volume, second; "sndmgrSetVolumeSE": volume;
// "sndmgrSetVolumeVoiceSE": volume).
void sndmgrSetVolumeBGM(int32_t volume, int32_t second);
void sndmgrSetVolumeSE(int32_t volume);
void sndmgrSetVolumeVoiceSE(int32_t volume);
int32_t sndmgrGetVolumeSE();
int32_t sndmgrGetVolumeVoiceSE();

// Changes the background music to id (loop: play it again when it ends; fade: the change-over time).
// Stand-in: records the call ("sndmgrChangeBGM": id, loop, fade); no music plays.
void sndmgrChangeBGM(eBGM_ID id, bool loop, int32_t fade);
// Fades the background music out over fade ms. Stand-in: records the call ("sndmgrFadeOutBGM": fade).
void sndmgrFadeOutBGM(int32_t fade);
// Stops every sound effect, fading out over fade ms. Stand-in: records the call ("sndmgrStopAllSE":
// fade); nothing plays.
void sndmgrStopAllSE(uint32_t fade);
// Stops every voice, fading out over fade ms. Stand-in: records the call ("sndmgrStopAllVoiceSE":
// fade); nothing plays.
void sndmgrStopAllVoiceSE(uint32_t fade);
// Whether sound effect id is playing. Least form: records the call ("sndmgrIsPlayingSE": id) and
// answers false, since nothing plays.
bool sndmgrIsPlayingSE(int32_t id);

// The sound manager object. Least form until sound output exists: whether music plays is a flag
// that only SetBGMPlaying changes (off at start), so that callers' waits can be exercised; the
// silence of a background period is a flag that SuspendForProcBG sets and ResumeFromProcBG clears.
class CSoundManager {
public:
    constexpr CSoundManager() = default;

    // Loads every sound effect. Least form: records the call ("CSoundManager::LoadAllSE"); nothing
    // is loaded, since nothing plays.
    void LoadAllSE();

    // The frames the manager has been updated (UpdateSNDMGR) since it was started.
    uint32_t uiGetUpdateCount() const { return m_uiUpdateCount; }
    void CountUpdate() { ++m_uiUpdateCount; }

    bool IsBGMPlaying() const { return m_bBGMPlaying; }
    void SetBGMPlaying(bool playing) { m_bBGMPlaying = playing; }

    // Silences all sound while the process is in the background, and resumes it after.
    void SuspendForProcBG() { m_bSuspendedForProcBG = true; }
    void ResumeFromProcBG() { m_bSuspendedForProcBG = false; }
    bool isSuspendedForProcBG() const { return m_bSuspendedForProcBG; }

private:
    bool m_bBGMPlaying = false;
    bool m_bSuspendedForProcBG = false;
    uint32_t m_uiUpdateCount = 0;
};

// Starts the sound manager on the sound heap (kind: the output kind; start-up passes 1). Least form:
// the manager starts in its initial state and plays nothing; the volume settings are kept apart
// from it and survive a restart. A second start keeps the running manager. Records the call
// ("InitSNDMGR": kind); false when the start fails (a failure scripted in the stand-in journal).
bool InitSNDMGR(int32_t kind, ovra::IMemoryAllocator* heap);
// Stops the sound manager started on heap (recorded: "TermSNDMGR"); pSNDMGR is null afterwards.
void TermSNDMGR(ovra::IMemoryAllocator* heap);
// One frame of the sound manager: counts the frame on the running manager (recorded: "UpdateSNDMGR").
void UpdateSNDMGR();

// The one sound manager: null before InitSNDMGR and after TermSNDMGR.
CSoundManager* pSNDMGR();

// The event system's sound entries. Least forms until game sound is built: each change is recorded
// ("sndmgrSetVolumeSE": category, volume; "sndmgrStopAllEV2DSE": fade; "sndmgrReleaseAllVoiceStream":
// stop) and nothing plays. The volume of sound-effect category (or slot) category, kept per category
// (100 at start, 0 outside 0-15).
int32_t sndmgrGetVolumeSE(int32_t category);
void sndmgrSetVolumeSE(int32_t category, int32_t volume);
// The background music requested last by sndmgrChangeBGM; -1 before any.
int32_t sndmgrGetLastBGMID();
// Stops every 2-D sound effect that events started, fading out over fade ms (0: at once).
void sndmgrStopAllEV2DSE(uint32_t fade);
// Releases the voice streams of the sound-effect channels 7-10 (stop 1: stopped first).
void sndmgrReleaseAllVoiceStream(int32_t stop);
