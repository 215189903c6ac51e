// How the realm's monthly steps (union, countdowns, cities, disasters) report to the player: sound
// effects, narrations, speeches, still pictures and the force map's blinks, in the forms these steps
// use them.
#pragma once

#include <cstdint>

#include "text/msg_args.h"

class CPerson;

namespace turn_realm {

// Plays a sound effect with the announcements' cancel type.
void PlaySE(int32_t id);
// The message built from args as a narration (no position) and waits.
void Narrate(const CMsgArgs& args);
// The message built from args as the officer's speech and waits.
void Speak(const CPerson* speaker, const CMsgArgs& args);
// The arguments of a message speaker says to listener: officer 0 the speaker, officer 1 the listener.
CMsgArgs MakeSpeechArgs(uint32_t message, const CPerson* speaker, const CPerson* listener);
// The message built from args over still picture `picture` and waits.
void Still(int32_t picture, const CMsgArgs& args);
// Blinks the flagged cities (40 entries) on the force map with the blink kind; nothing without a map.
void BlinkCities(int32_t* flags, int32_t kind);

}  // namespace turn_realm
