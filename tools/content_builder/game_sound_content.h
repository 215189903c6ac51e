// The game's sound content: the seven sound-effect banks of the bank table (".hdw" and ".bdw" files)
// and every voice file of the voice table (a stream-set container over one "WiiVoice" DSP-ADPCM
// channel), and the music files of the music table (game_music_content.h). The tests' banks have each
// program a short tone whose pitch tells its number and the tests' voices tones of 50 to 300 ms (48
// tones, each encoded once); the game's content has them synthesised (sound_effect_synth.h).
#pragma once
#include "content_builder/se_bank_content.h"

#include <cstdint>
#include <string>
#include <vector>

namespace content_builder {

// The pitch of program n of any game bank.
double GameBankProgramHz(uint32_t program);
// The bank's two files: its header file and its data file in the engine's bank containers, each
// program a tone of its pitch (the tests' banks).
SSeBankFiles BuildGameSoundBank(int32_t bank);
// The same bank with each program synthesised as what it is for (sound_effect_synth.h): the game's.
SSeBankFiles BuildPlayerSoundBank(int32_t bank);
// A "WiiVoice" file over the samples at rate (one DSP-ADPCM channel) and its stream-set container.
SeBytes BuildWiiVoice(const std::vector<int16_t>& pcm, uint32_t rate);
SeBytes BuildVoiceFile(int32_t id);
// The game's voice file of a voice table's path: voiced syllables of its speaker's kind of voice.
SeBytes BuildPlayerVoiceFile(const std::string& path);
// The length in milliseconds and the pitch of voice id's tone.
uint32_t VoiceToneMs(int32_t id);
double VoiceToneHz(int32_t id);

struct SGameSoundFile {
    std::string name;
    SeBytes bytes;
};
// The sample six-channel in-memory music beside the voices: a "WiiBGM" file of six 400 ms tones (channel
// k at 220 x (k + 1) Hz), not looping, in a stream-set container.
inline const char* const kSixChannelMusicName = "SND\\VOICE\\Music6ch.g1l";
SeBytes BuildSixChannelMusic();
// Every bank file and every voice file (and the six-channel music), named as the game opens them.
std::vector<SGameSoundFile> BuildGameSoundFiles();

}  // namespace content_builder
