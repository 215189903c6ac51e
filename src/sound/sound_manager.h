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
enum E_SENRYAKU_VOICE : int32_t;
enum E_SENTOU_VOICE : int32_t;
enum E_SENRYAKU_VOICE_BASE : int32_t;

class CPerson;

// The cancel type the game's rules and announcements play their sound effects with.
inline constexpr int32_t kSeCancelType = 3;

// Plays sound effect or voice id and returns the slot it plays in (-1 when it does not play; 0
// without a sound manager). Recorded in the sound call log ("sndmgrPlaySE": id, the flag, the cancel
// type).
int32_t sndmgrPlaySE(eSE_ID id, bool flag, eSE_CANCEL_TYPE type);
// Stops the sound playing in slot (a voice fades out over fade). Recorded ("sndmgrStopSE": slot, fade).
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
// The voice number of a duel line of a voice type. Stand-in: type x 12 + line (-1 for a type below 0).
eSE_ID eGetIkkiuchiVoiceID(EVoiceType type, E_IKKIUCHI_VOICE_BASE line);
// Forgets the preloaded voices, and preloads one voice for the duel. Stand-ins: recorded
// ("sndmgrClearLoadVoice"; "sndmgrLoadVoice": the voice number); nothing is read.
void sndmgrClearLoadVoice();
void sndmgrLoadVoice(eSE_ID id);

// The background music's volume. Least form until the music manager plays: a plain value (100 at start)
// that only sndmgrSetVolumeBGM changes; each setting is recorded ("sndmgrSetVolumeBGM": volume).
int32_t sndmgrGetVolumeBGM();
void sndmgrSetVolumeBGM(int32_t volume);
// The volumes of the player's settings, applied once the system data is loaded: the music's (the
// same value; the second argument is recorded with it), the sound effects' (slots 0-6 and 11-63) and
// the voices' (slots 7-10). Each is kept, handed to the sound manager's slots and recorded
// ("sndmgrSetVolumeBGM": volume, second; "sndmgrSetVolumeSE": volume; "sndmgrSetVolumeVoiceSE": volume).
void sndmgrSetVolumeBGM(int32_t volume, int32_t second);
void sndmgrSetVolumeSE(int32_t volume);
void sndmgrSetVolumeVoiceSE(int32_t volume);
int32_t sndmgrGetVolumeSE();
int32_t sndmgrGetVolumeVoiceSE();

// Changes the background music to id (loop: play it again when it ends; fade: the change-over time;
// the old music fades out over fade / 2 and the new one starts at full volume once it is silent).
// Recorded ("sndmgrChangeBGM": id, loop, fade).
void sndmgrChangeBGM(eBGM_ID id, bool loop, int32_t fade);
// Switches the playing interactive music to one of its variations (states). Recorded
// ("sndmgrSetBgmStateId": state).
void sndmgrSetBgmStateId(int32_t state);
// Fades the background music out over fade ms (0 or less: 1 ms). Recorded ("sndmgrFadeOutBGM": fade).
void sndmgrFadeOutBGM(int32_t fade);
// Stops the background music at once. Recorded ("sndmgrStopBGM").
void sndmgrStopBGM();
// Whether music plays (false without a sound manager).
bool sndmgrIsPlayingBGM();
// Stops every positional sound effect, fading out over fade ms. Recorded ("sndmgrStopAll3DSE": fade).
void sndmgrStopAll3DSE(uint32_t fade);
// Stops every sound of slots 0-63 (voices fade out over fade ms). Recorded ("sndmgrStopAllSE": fade).
void sndmgrStopAllSE(uint32_t fade);
// The hearing radius of positional sounds, in game units: a sound farther from the listener does not
// start. Recorded ("sndmgrSetListenableRadius": the radius, whole units).
void sndmgrSetListenableRadius(float radius);
// Stops every voice (slots 7-10), fading out over fade ms. Recorded ("sndmgrStopAllVoiceSE": fade).
void sndmgrStopAllVoiceSE(uint32_t fade);
// Whether the sound effect in slot still sounds (false without a sound manager). Recorded
// ("sndmgrIsPlayingSE": slot).
bool sndmgrIsPlayingSE(int32_t slot);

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

// The event system's sound entries. Least forms until the call interface is built: each change is recorded
// ("sndmgrSetVolumeSE": category, volume; "sndmgrStopAllEV2DSE": fade; "sndmgrReleaseAllVoiceStream":
// stop) and nothing plays. The volume of sound-effect category (or slot) category, kept per category
// (100 at start, 0 outside 0-15).
int32_t sndmgrGetVolumeSE(int32_t category);
void sndmgrSetVolumeSE(int32_t category, int32_t volume);
// The background music requested last; -1 before any and without a sound manager.
int32_t sndmgrGetLastBGMID();
// Stops every 2-D sound effect that events started, fading out over fade ms (0: at once).
void sndmgrStopAllEV2DSE(uint32_t fade);
// Releases the voice streams of the sound-effect channels 7-10 (stop 1: stopped first).
void sndmgrReleaseAllVoiceStream(int32_t stop);
// Reads sound effect id into slot and starts it (loop: again and again; fade: its fade-in in ms; the
// fourth argument is handed on). Least form: recorded ("sndmgrReadPlaySE": slot, id, loop, fade);
// nothing plays.
void sndmgrReadPlaySE(int32_t slot, eSE_ID id, bool loop, int32_t arg, int32_t fade);
