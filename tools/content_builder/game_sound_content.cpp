// The game's sound content: the banks of the bank table, the voices of the voice table and the
// six-channel in-memory music; the tests' tones and the player's synthesised sounds.
#include "content_builder/game_sound_content.h"
#include "content_builder/bgm_stream_content.h"
#include "content_builder/game_music_content.h"
#include "content_builder/parallel_each.h"
#include "content_builder/sound_container_content.h"
#include "content_builder/sound_effect_synth.h"
#include "sound/res/sndres.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

namespace content_builder {

namespace {

constexpr uint32_t kBankRate = 16000;
constexpr uint32_t kBankToneMs = 40;
constexpr uint32_t kVoiceRate = 8000;
constexpr uint32_t kWiiVoiceHeader = 32;

void PutWord(SeBytes* out, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        (*out)[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
    }
}

// The number of programs of a bank: one past the highest position the sound-effect table names.
uint32_t uiBankPrograms(int32_t bank)
{
    uint32_t count = 0;
    for (const SSeData& row : SeDataTable) {
        if (row.bank == bank) {
            count = std::max(count, static_cast<uint32_t>(row.indexInBank) + 1);
        }
    }
    return count;
}

}  // namespace

double GameBankProgramHz(uint32_t program) { return 200.0 + 25.0 * program; }

namespace {

// A bank of the game's banks with the sound of each program that pcmOf(n) gives, as 16-bit PCM or (the
// player's longer sounds, so that the banks stay small) DSP-ADPCM.
template <class F>
SSeBankFiles BuildBank(int32_t bank, F&& pcmOf, bool adpcm)
{
    SSeBankSpec spec;
    const uint32_t programs = uiBankPrograms(bank);
    spec.samples.resize(programs);
    spec.programs.resize(programs);
    for (uint32_t n = 0; n < programs; ++n) {
        spec.samples[n].pcm = pcmOf(n);
        spec.samples[n].uiRate = kBankRate;
        spec.samples[n].bAdpcm = adpcm;
        spec.samples[n].nLengthMs = static_cast<int32_t>(spec.samples[n].pcm.size() * 1000 / kBankRate);
        spec.programs[n].parts = {SSePartSpec{}};
        spec.programs[n].parts[0].sSample = static_cast<int16_t>(n);
        if (bank == 6) {
            // The positional bank: heard from 100 to 5,000 library units.
            spec.programs[n].nMinDistance = 100;
            spec.programs[n].nMaxDistance = 5000;
        }
    }
    const SSeBankFiles bare = BuildSeBank(spec);
    return {WrapSoundBankFile("WBH_", bare.header), WrapSoundBankFile("WBD_", bare.data)};
}

}  // namespace

SSeBankFiles BuildGameSoundBank(int32_t bank)
{
    return BuildBank(bank, [](uint32_t n) { return SeTone(GameBankProgramHz(n), kBankToneMs, kBankRate, 0.5); }, false);
}

SSeBankFiles BuildPlayerSoundBank(int32_t bank)
{
    return BuildBank(bank, [bank](uint32_t n) {
        uint32_t variant = 0;
        const ESeKind kind = SeKindOfProgram(bank, n, &variant);
        return SynthSoundEffect(kind, variant, kBankRate);
    }, true);
}

SeBytes BuildWiiVoice(const std::vector<int16_t>& pcm, uint32_t rate)
{
    const SeBytes channel = EncodeDspAdpcm(pcm, rate, false, 0);
    SeBytes out(kWiiVoiceHeader, 0);
    std::memcpy(out.data(), "WiiVoice", 8);
    PutWord(&out, 0x08, kWiiVoiceHeader);
    PutWord(&out, 0x10, static_cast<uint32_t>(kWiiVoiceHeader + channel.size()));
    out.insert(out.end(), channel.begin(), channel.end());
    return out;
}

// Six lengths and sixteen pitches, repeating every 48 ids: the builder encodes each tone once.
uint32_t VoiceToneMs(int32_t id) { return 50 + 50 * static_cast<uint32_t>(id % 6); }

double VoiceToneHz(int32_t id) { return 150.0 + 25.0 * static_cast<double>(id % 16); }

// The file cached under key, built by build() the first time it is asked for (builds may run on
// several threads at once; the build itself runs outside the lock).
template <class TKey, class FBuild>
SeBytes CachedVoiceFile(std::mutex& lock, std::map<TKey, SeBytes>& cache, TKey key, FBuild build)
{
    {
        std::lock_guard<std::mutex> hold(lock);
        const auto found = cache.find(key);
        if (found != cache.end()) {
            return found->second;
        }
    }
    SeBytes file = build();
    std::lock_guard<std::mutex> hold(lock);
    return cache.emplace(key, std::move(file)).first->second;
}

SeBytes BuildVoiceFile(int32_t id)
{
    static std::mutex s_lock;
    static std::map<int32_t, SeBytes> s_tones;
    return CachedVoiceFile(s_lock, s_tones, id % 48, [id] {
        return BuildSoundStreamset({BuildWiiVoice(SeTone(VoiceToneHz(id), VoiceToneMs(id), kVoiceRate, 0.5), kVoiceRate)});
    });
}

SeBytes BuildPlayerVoiceFile(const std::string& path)
{
    // Each voice sound encoded once.
    static std::mutex s_lock;
    static std::map<uint32_t, SeBytes> s_sounds;
    return CachedVoiceFile(s_lock, s_sounds, uiVoiceSoundKey(path),
                           [&path] { return BuildSoundStreamset({BuildWiiVoice(SynthVoice(path, kVoiceRate), kVoiceRate)}); });
}

SeBytes BuildSixChannelMusic()
{
    SBgmStreamSpec spec;
    for (int k = 0; k < 6; ++k) {
        spec.channels.push_back(SeTone(220.0 * (k + 1), 400, 32000, 0.4));
    }
    spec.bLoop = false;
    return BuildSoundStreamset({BuildBgmStream(spec)});
}

std::vector<SGameSoundFile> BuildGameSoundFiles()
{
    std::vector<SGameSoundFile> files;
    for (const SSoundBank& bank : SoundBankTable) {
        SSeBankFiles built = BuildPlayerSoundBank(bank.id);
        files.push_back({std::string(bank.name) + ".hdw", std::move(built.header)});
        files.push_back({std::string(bank.name) + ".bdw", std::move(built.data)});
    }
    const SVoiceData* voices = VoiceDataTable();
    const size_t first = files.size();
    files.resize(first + (voices != nullptr ? kVoiceCount : 0));
    ForEachOnThreads(files.size() - first, [&](size_t row) {
        files[first + row] = {voices[row].path, BuildPlayerVoiceFile(voices[row].path)};
    });
    files.push_back({kSixChannelMusicName, BuildSixChannelMusic()});
    for (SMusicFile& music : BuildGameMusicFiles()) {
        files.push_back({std::move(music.name), std::move(music.bytes)});
    }
    return files;
}

}  // namespace content_builder
