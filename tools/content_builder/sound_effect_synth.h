// The player's sound effects and voices, synthesised: each program of the game's sound-effect banks a
// sound of what it is for (the menus' decide, cancel, cursor and page sounds, the announcements'
// chimes, the battle's clashes, arrows, horses, fire, shouts and cheers, the duel's blows), and each
// voice file a short voiced syllable of its speaker's kind of voice.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace content_builder {

enum class ESeKind : uint32_t {
    BLIP,      // a short soft tone
    DECIDE,    // two notes up
    CANCEL,    // two notes down
    CURSOR,    // a short tick
    PAGE,      // a paper swish
    REFUSE,    // a low buzz
    STAMP,     // a seal pressed down
    GOOD,      // a bright chime
    BAD,       // a falling minor chime
    FANFARE,   // a short brass call
    WARNING,   // two low notes in turn
    GONG,      // a struck gong
    WHOOSH,    // air rushing past
    CLASH,     // blades meeting: a metallic ring
    THUD,      // a heavy blow
    ARROWS,    // a volley of arrows
    HORSES,    // galloping hooves
    FIRE,      // crackling flames
    SHOUT,     // a war cry of many
    CHEER,     // cheers rising
    DRUMS,     // a drum roll
    HORN,      // a war horn
    RUMBLE,    // a fall or flood: a low roar
    BELLS,     // small bells
    BLOW,      // a duel's blow: a swing and a hit
    COUNT,
};

// The kind of sound a sound effect id plays; the variant tells sounds of one kind apart.
ESeKind SeKindOf(int32_t seId, uint32_t* variant);
// The kind of program `program` of bank `bank`: that of the first sound effect that plays it.
ESeKind SeKindOfProgram(int32_t bank, uint32_t program, uint32_t* variant);
// The sound at rate, peaking at about half of full scale.
std::vector<int16_t> SynthSoundEffect(ESeKind kind, uint32_t variant, uint32_t rate);

// A voice file's syllables at rate: a voiced sound (a buzz through two moving formants) whose pitch
// and formants follow its speaker's kind of voice, taken from the file's name. Six kinds of voice
// speak 24 lines each: the sound of a file is that of its key (kind times lines plus line), so that
// the builder makes each of them once.
inline constexpr uint32_t kVoiceKinds = 6;
inline constexpr uint32_t kVoiceLines = 24;
uint32_t uiVoiceSoundKey(const std::string& path);
std::vector<int16_t> SynthVoice(const std::string& path, uint32_t rate);

}  // namespace content_builder
