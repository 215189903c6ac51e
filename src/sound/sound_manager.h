// The sound manager: its start, frame update and stop, and its entries for sound effects and the
// background music.
#pragma once

#include <cstdint>

#include "sound/sound_manager_object.h"

namespace ovra {
class IMemoryAllocator;
}

enum eSE_ID : int32_t;
enum eSE_CANCEL_TYPE : int32_t;
enum eBGM_ID : int32_t;

class CPerson;

// The cancel type the game's rules and announcements play their sound effects with.
inline constexpr int32_t kSeCancelType = 3;

// ---- the sndmgr call interface ----
// Every call forwards to the one sound manager; without one it does nothing and gives the fixed
// result named. Truth results are exactly 0 or 1. Calls that change sound write the sound call log
// (their name and numbers), the record other subsystems' tests read.

class CBgmManager;
enum ETacticsType : int32_t;
enum EPerson : int32_t;
class CTactics;

// The sound manager and its music manager (null without a manager).
CSoundManager* sndmgrGetSoundManager();
CBgmManager* sndmgrGetBgmManager();

// Plays sound effect or voice id; the slot it plays in (-1 refused; 0 without a manager). Logged
// ("sndmgrPlaySE": id, flag, cancel type). The cancel type is not handed on.
int32_t sndmgrPlaySE(eSE_ID id, bool flag, eSE_CANCEL_TYPE type);
// Plays id at a position (a 2-D sound without one); cancel type 1, and 3 for the system sounds,
// play without asking; the answer to the asking is never "cancel". Logged ("sndmgrPlaySE3D").
int32_t sndmgrPlaySE(eSE_ID id, float x, float y, float z, bool flag, eSE_CANCEL_TYPE type);
// Whether a sound about to play is cancelled: never.
bool sndmgrCancelPlaySE(eSE_ID id, bool);
// The interface's system sounds, ids 0-5 (negative ids are not).
bool IsSystemSE(eSE_ID id);
// Loads id into slot unless the slot holds it, then plays it; false when either fails.
bool sndmgrReadPlaySE(int32_t slot, eSE_ID id, bool flag, uint32_t a, uint32_t b);
// Plays id in slot at a position: the same id already playing there goes on untouched (false);
// another is stopped first; id is loaded unless the slot holds it.
bool sndmgrPlay3DSE(int32_t slot, eSE_ID id, float x, float y, float z, bool, uint32_t);
// Stops: one slot, every slot, the 2-D ones, those events started, the positional ones, the voices.
void sndmgrStopSE(int32_t slot, int32_t fade);
void sndmgrStopAllSE(uint32_t fade);
void sndmgrStopAll2DSE(uint32_t fade);
void sndmgrStopAllEV2DSE(uint32_t fade);
void sndmgrStopAll3DSE(uint32_t fade);
void sndmgrStopAllVoiceSE(uint32_t fade);
bool sndmgrIsPlayingSE(int32_t slot);
bool sndmgrIsPlaying2DVoice();
bool sndmgrLock_SE_CHANNEL_3D(int32_t& slot, int32_t n);

// Volumes: the options' sound-effect volume (every slot but the voices'), one slot's, the voices'.
bool sndmgrSetVolumeSE(int32_t volume);
bool sndmgrSetVolumeSE(int32_t slot, int32_t volume);
int32_t sndmgrGetVolumeSE(int32_t slot);
bool sndmgrSetVolumeVoiceSE(int32_t volume);

// Voice preloading and voice streams.
bool sndmgrLoadVoice(eSE_ID id);
void sndmgrClearLoadVoice();
void sndmgrReleaseLoadVoice();
void sndmgrClearVoiceSEID();
void sndmgrReleaseAllVoiceStream(int32_t force);
void sndmgrSetReleaseVoiceStreamFlag(int32_t flag);

// Positional sound and the listener (outputs untouched without a manager).
bool sndmgrIsListenableRange(float x, float y, float z);
bool sndmgrSet3DSEPosition(int32_t slot, float x, float y, float z, bool flag);
bool sndmgrGet3DSEPosition(int32_t slot, float* x, float* y, float* z);
bool sndmgrSet3DListenerPosition(float x, float y, float z, bool flag);
bool sndmgrGet3DListenerPosition(float* x, float* y, float* z);
bool sndmgrSet3DListenerOrientation(float fx, float fy, float fz, float ux, float uy, float uz, bool flag);
bool sndmgrGet3DListenerOrientation(float* fx, float* fy, float* fz, float* ux, float* uy, float* uz);
// The hearing radius of positional sounds: a sound farther from the listener does not start.
void sndmgrSetListenableRadius(float radius);
bool sndmgrCommitDeferredSettings();

// Background music. A change stops the old music over fade / 2 and starts the new one at full volume
// once it is silent; the manager's answer, -1 without a manager.
int32_t sndmgrChangeBGM(eBGM_ID id, bool loop, int32_t fade);
bool sndmgrPlayBGM(eBGM_ID id, bool loop, int32_t fade);
void sndmgrStopBGM();
// A fade of 0 or less becomes 1: a fade-out is never the immediate stop.
void sndmgrFadeOutBGM(int32_t fade);
bool sndmgrPauseBGM();
bool sndmgrResumeBGM();
bool sndmgrIsPlayingBGM();
// The music requested last; -1 without a manager.
int32_t sndmgrGetLastBGMID();
bool sndmgrIsLastBGMLoop();
// The state (variation) of the interactive music.
void sndmgrSetBgmStateId(int32_t state);
// The music volume 0-100 (-10000 without a manager or music); set over fade ms, or with the fade
// chosen: 300 ms down, 1,000 ms up or equal.
int32_t sndmgrGetVolumeBGM();
bool sndmgrSetVolumeBGM(int32_t volume, uint32_t fade);
bool sndmgrSetVolumeBGM(int32_t volume);

// ---- officers' voices ----
// What is said: strategy kinds 0-25, battle kinds 0-10, single-combat kinds 0-6, and the table
// columns (bases) they lead to.
enum E_SENRYAKU_VOICE : int32_t;
enum E_SENRYAKU_VOICE_BASE : int32_t;
enum E_SENTOU_VOICE : int32_t;
enum E_SENTOU_VOICE_BASE : int32_t { SENTOU_VOICE_BASE_0 = 0 };
enum E_IKKIUCHI_VOICE : int32_t { IKKIUCHI_VOICE_0 = 0 };
enum E_IKKIUCHI_VOICE_BASE : int32_t { IKKIUCHI_VOICE_BASE_0 = 0 };
enum EVoiceType : int32_t;

// The voice type an officer speaks with (0 for null; face 1126 with type 23 speaks type 3; a type
// beyond the 45 voices speaks generic type 0).
EVoiceType eGetVoiceTypeForVoice(CPerson* person, int32_t face);
// One of the recorded variants of voice id, drawn from the game's random sequence.
int32_t sndmgrGetVoicePattern(eSE_ID id);
// Strategy lines: spoken to the speaker's sovereign, or to listener (may be null), by kind; by voice
// type, kind and rank; by voice type and base (a random variant); by table row and base. Each gives
// sndmgrPlaySE's answer, or -1. The officer form with a listener is logged ("sndmgrPlaySenryakuVoice":
// speaker's and listener's numbers, -1 for null, kind).
int32_t sndmgrPlaySenryakuVoice(CPerson* speaker, E_SENRYAKU_VOICE kind);
int32_t sndmgrPlaySenryakuVoice(CPerson* speaker, CPerson* listener, E_SENRYAKU_VOICE kind);
int32_t sndmgrPlaySenryakuVoice(EVoiceType type, E_SENRYAKU_VOICE kind, int32_t isSovereign, int32_t isSuperior);
int32_t sndmgrPlaySenryakuVoice(EVoiceType type, E_SENRYAKU_VOICE_BASE base);
int32_t sndmgrPlaySenryakuVoice(int32_t row, E_SENRYAKU_VOICE_BASE base, int32_t randomVariant);
// The messenger's lines (bases 44-46) and the civil official's (bases 47-53; logged
// "sndmgrPlayBunkanVoice": base, randomVariant); another base plays -1, which is refused.
int32_t sndmgrPlayDenreiVoice(E_SENRYAKU_VOICE_BASE base, int32_t randomVariant);
int32_t sndmgrPlayBunkanVoice(E_SENRYAKU_VOICE_BASE base, int32_t randomVariant);
// Battle lines of an officer by kind (logged "sndmgrPlaySentouVoice": number, face, kind), or of a
// voice type by base.
int32_t sndmgrPlaySentouVoice(CPerson* person, int32_t face, E_SENTOU_VOICE kind);
int32_t sndmgrPlaySentouVoice(EVoiceType type, E_SENTOU_VOICE_BASE base);
// Single-combat lines of an officer by kind (one of two lines at random; logged
// "sndmgrPlayIkkiuchiVoice": number, face, kind), or of a voice type by base (logged
// "sndmgrPlayIkkiuchiVoiceType"); and the voice id of a line without playing it (-1 for a type of 45
// or more).
int32_t sndmgrPlayIkkiuchiVoice(CPerson* person, int32_t face, E_IKKIUCHI_VOICE kind);
int32_t sndmgrPlayIkkiuchiVoice(EVoiceType type, E_IKKIUCHI_VOICE_BASE base);
eSE_ID eGetIkkiuchiVoiceID(EVoiceType type, E_IKKIUCHI_VOICE_BASE base);
// Tactic lines: the officer's line for a tactic (his own tactic when null), the same officer always
// saying the same line; preloaded before the presentation; the number of candidates (0-5).
int32_t sndmgrPlayTacticsVoice(CPerson* officer, int32_t face, const CTactics* tactic);
int32_t sndmgrPlayTacticsVoice(EPerson officer, EVoiceType type, ETacticsType tacticType);
void sndmgrLoadTacticsVoice(CPerson* officer, int32_t face, const CTactics* tactic);
int32_t sndmgrGetTacticsVoicePatternNum(EVoiceType type, ETacticsType tacticType);

// Starts the sound manager from alloc (the shell's sound heap; enable: the sound mode, 1): the manager
// is made and kept whatever follows; with enable 0 it refuses every call quietly. Then the music and
// the sound effects start on the one sound device. Null when the manager cannot be made or is
// disabled; failures go to the error log. Recorded in the sound call log ("InitSNDMGR": enable).
CSoundManager* InitSNDMGR(unsigned enable, ovra::IMemoryAllocator* alloc);
// Shuts the audio output down at exit: a thread of its own quits the platform audio; the manager and
// its sound objects stay. Recorded ("TermSNDMGR").
void TermSNDMGR(ovra::IMemoryAllocator* alloc);
// Waits for the audio shutdown thread that TermSNDMGR started; nothing without one.
void WaitAudioTermThread();
// One frame: the device's work step, the music step and the release of silent voice streams.
// Recorded ("UpdateSNDMGR").
void UpdateSNDMGR();

// The one sound manager: null before InitSNDMGR and after a failed allocation.
CSoundManager* pSNDMGR();
// Tests and restarts: destroys the manager (its sound objects and the device reference released) and
// gives it back to the allocator it came from; pSNDMGR is null afterwards.
void DiscardSNDMGR();

