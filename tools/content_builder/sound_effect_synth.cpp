// The player's sound effects and voices, synthesised from tones, noise and simple filters.
#include "content_builder/sound_effect_synth.h"

#include <algorithm>
#include <cmath>

#include "sound/res/sndres.h"

namespace content_builder {

namespace {

// Turns a sound effect id, a bank's program or a voice file's name into 16-bit samples, with no
// recorded material. An effect is first resolved to a kind and a variant, then mixed in a CSound
// buffer from tones, filtered noise and rings, and scaled by Take as the last step. A voice goes
// from its path to a small key, and the key alone sets its pitch, vowels and length. All
// randomness comes from seeded generators, so the same arguments give the same samples on each
// run.
constexpr double kPi = 3.14159265358979323846;

// A deterministic noise source, -1 to 1.
class CNoise {
public:
    // The seed is scrambled because callers pass neighbouring values (variant, variant + 1), which
    // would otherwise start from neighbouring states.
    explicit CNoise(uint32_t seed) : m_uiState(seed * 747796405u + 2891336453u) {}
    double dNext()
    {
        // The state wraps modulo 2^32 by unsigned arithmetic. The low 8 bits are dropped, and the
        // remaining 24 bits divided by 2^23 give 0 to just under 2, hence -1 up to but not
        // including 1.
        m_uiState = m_uiState * 1664525u + 1013904223u;
        return static_cast<double>(m_uiState >> 8) / 8388608.0 - 1.0;
    }

private:
    uint32_t m_uiState;
};

// A buffer of seconds at rate that sounds are added into.
class CSound {
public:
    // The length is fixed here: 0.22 s at 22050 Hz makes 4851 samples. Tone and Noise stop at the
    // buffer's end rather than enlarge it.
    CSound(double seconds, uint32_t rate) : m_uiRate(rate), m_Samples(static_cast<size_t>(seconds * rate), 0.0) {}
    size_t uiSize() const { return m_Samples.size(); }
    double dRate() const { return m_uiRate; }
    double& At(size_t i) { return m_Samples[i]; }

    // A tone gliding from hz to toHz, from start for seconds, with a rise and an exponential decay.
    void Tone(double start, double seconds, double hz, double toHz, double level, double decay, double harmonics = 0.0)
    {
        // The phase is summed step by step instead of computed as frequency times time, so that a
        // glide keeps the wave continuous while its frequency changes.
        double phase = 0.0;
        const size_t from = static_cast<size_t>(start * m_uiRate);
        const size_t n = static_cast<size_t>(seconds * m_uiRate);
        for (size_t i = 0; i < n && from + i < m_Samples.size(); ++i) {
            const double t = static_cast<double>(i) / m_uiRate;
            const double f = hz + (toHz - hz) * t / seconds;
            phase += 2.0 * kPi * f / m_uiRate;
            // Three factors: a 4 ms rise, the decay, and a fade over the last 10 ms that brings
            // the tone to nothing, so neither end clicks.
            const double env = std::min(1.0, t / 0.004) * std::exp(-decay * t) * std::min(1.0, (seconds - t) / 0.01);
            // Added, not assigned, so overlapping sounds mix. The second harmonic has the strength
            // given, the third half of it.
            m_Samples[from + i] += level * env * (std::sin(phase) + harmonics * std::sin(2 * phase) + harmonics * 0.5 * std::sin(3 * phase));
        }
    }
    // Noise through a resonant band-pass at hz (to toHz) of width q, with a rise, a hold and a decay.
    void Noise(double start, double seconds, double hz, double toHz, double q, double level, double rise, double decay,
               uint32_t seed)
    {
        CNoise noise(seed);
        // The filter's memory starts empty with each call, so noises laid over each other don't
        // disturb one another's resonance.
        double low = 0.0, band = 0.0;
        const size_t from = static_cast<size_t>(start * m_uiRate);
        const size_t n = static_cast<size_t>(seconds * m_uiRate);
        for (size_t i = 0; i < n && from + i < m_Samples.size(); ++i) {
            const double t = static_cast<double>(i) / m_uiRate;
            // The cap at 0.22 of the rate keeps the filter's coefficient below about 1.28, since
            // the recursion blows up when it grows too large. At 22050 Hz a glide to 5500 Hz
            // therefore stays at 4851 Hz once it gets there.
            const double f = std::min(hz + (toHz - hz) * t / seconds, m_uiRate * 0.22);
            const double k = 2.0 * std::sin(kPi * f / m_uiRate);
            const double x = noise.dNext();
            // A state-variable filter's band output.
            low += k * band;
            // q is the damping, so a smaller value rings longer and narrower. The low output must
            // be updated before this line and the band after it, as each step uses the one before.
            const double high = x - low - q * band;
            band += k * high;
            // rise must be above zero, because the first sample has t = 0 and would divide zero by
            // zero.
            const double env = std::min(1.0, t / rise) * std::exp(-decay * t) * std::min(1.0, (seconds - t) / 0.01);
            m_Samples[from + i] += level * env * band;
        }
    }
    // A metallic ring: inharmonic partials that die away at their own rates.
    void Ring(double start, double seconds, double hz, double level, double decay)
    {
        static const double kRatios[] = {1.0, 2.76, 5.40, 8.93};
        for (size_t p = 0; p < 4; ++p) {
            // Higher partials start weaker and fade sooner: the fourth has a quarter of the
            // first's level and 2.8 times its decay. Each also sinks by 0.2 percent over its
            // length.
            Tone(start, seconds, hz * kRatios[p], hz * kRatios[p] * 0.998, level / (1.0 + p), decay * (1.0 + 0.6 * p));
        }
    }

    // The samples, scaled so that the loudest stands at peak of full scale.
    std::vector<int16_t> Take(double peak) const
    {
        // The tiny floor keeps a silent buffer from dividing by zero; its samples simply stay 0.
        double most = 1e-9;
        for (const double s : m_Samples) {
            most = std::max(most, std::fabs(s));
        }
        std::vector<int16_t> out(m_Samples.size());
        for (size_t i = 0; i < out.size(); ++i) {
            // Because of this scaling, the levels given to Tone, Noise and Ring matter only
            // relative to each other within one sound. With peak 0.5 the loudest sample becomes
            // 16384 in size; a peak above 1 would not fit 16 bits.
            out[i] = static_cast<int16_t>(std::lround(m_Samples[i] / most * peak * 32767.0));
        }
        return out;
    }

private:
    uint32_t m_uiRate;
    std::vector<double> m_Samples;
};

// A semitone step of the variant: sounds of a kind differ in pitch.
double dStep(uint32_t variant, uint32_t span) { return std::pow(2.0, static_cast<double>(variant % span) / 12.0); }

}  // namespace

// The variant is the id itself, set before the search so that it is valid whichever way the
// function returns. Ids in the table keep their kind whatever their bank; the rest are spread over
// their bank's kinds by remainder.
ESeKind SeKindOf(int32_t seId, uint32_t* variant)
{
    static const struct {
        int32_t nId;
        ESeKind eKind;
    } kNamed[] = {
        {1, ESeKind::DECIDE},   {2, ESeKind::PAGE},     {3, ESeKind::CANCEL},  {4, ESeKind::DECIDE},
        {5, ESeKind::REFUSE},   {6, ESeKind::CURSOR},   {8, ESeKind::CURSOR},  {11, ESeKind::STAMP},
        {21, ESeKind::BELLS},   {22, ESeKind::GOOD},    {23, ESeKind::FANFARE}, {24, ESeKind::BAD},
        {25, ESeKind::WARNING}, {26, ESeKind::HORN},    {30, ESeKind::GONG},   {35, ESeKind::WHOOSH},
        {39, ESeKind::BELLS},   {42, ESeKind::RUMBLE},  {43, ESeKind::WHOOSH}, {44, ESeKind::CLASH},
        {45, ESeKind::THUD},    {84, ESeKind::THUD},    {125, ESeKind::RUMBLE}, {129, ESeKind::GONG},
        {131, ESeKind::GONG},   {132, ESeKind::THUD},   {133, ESeKind::HORN},  {134, ESeKind::DRUMS},
        {143, ESeKind::CLASH},  {144, ESeKind::CLASH},  {146, ESeKind::CHEER}, {147, ESeKind::WHOOSH},
        {153, ESeKind::SHOUT},  {154, ESeKind::CHEER},  {156, ESeKind::THUD},  {157, ESeKind::HORN},
        {165, ESeKind::ARROWS}, {166, ESeKind::SHOUT},  {169, ESeKind::CLASH}, {170, ESeKind::HORSES},
        {171, ESeKind::ARROWS}, {174, ESeKind::RUMBLE}, {182, ESeKind::HORSES}, {184, ESeKind::GONG},
        {193, ESeKind::CHEER},  {195, ESeKind::ARROWS}, {198, ESeKind::HORSES}, {206, ESeKind::ARROWS},
    };
    *variant = static_cast<uint32_t>(seId);
    for (const auto& named : kNamed) {
        if (named.nId == seId) {
            return named.eKind;
        }
    }
    // The others by their bank: the menus' soft tones, the announcements' chimes, the openings' gongs
    // and drums, the duel's blows, and the battle's sounds of the field (fire among them).
    static constexpr ESeKind kField[] = {ESeKind::FIRE, ESeKind::CLASH, ESeKind::HORSES, ESeKind::SHOUT, ESeKind::FIRE,
                                         ESeKind::ARROWS, ESeKind::DRUMS, ESeKind::THUD};
    // The id is used directly as the row's position, so it is checked against the table's count
    // first. A negative or too large id gets bank -1 and ends as a BLIP.
    const int32_t bank = seId >= 0 && seId < kBankSeCount ? SeDataTable[static_cast<size_t>(seId)].bank : -1;
    switch (bank) {
    case 0: return ESeKind::BLIP;
    case 1: return seId % 2 == 0 ? ESeKind::GOOD : ESeKind::BELLS;
    case 2: return seId % 3 == 0 ? ESeKind::BELLS : seId % 3 == 1 ? ESeKind::GOOD : ESeKind::BLIP;
    case 3:
    case 4: return seId % 2 == 0 ? ESeKind::DRUMS : ESeKind::GONG;
    case 5: return seId % 2 == 0 ? ESeKind::BLOW : ESeKind::CLASH;
    // Remainders 0 and 4 both give FIRE, so it comes up twice as often as the other kinds: id 220
    // would give 220 % 8 = 4. The id cannot be negative here, as bank 6 is only found for an id in
    // range.
    case 6: return kField[static_cast<uint32_t>(seId) % 8];
    default: return ESeKind::BLIP;
    }
}

// Several effects may share a program; the first matching row decides both kind and variant, so
// the order of the table matters. A program without a row uses its own number as the variant and a
// kind chosen by bank.
ESeKind SeKindOfProgram(int32_t bank, uint32_t program, uint32_t* variant)
{
    for (const SSeData& row : SeDataTable) {
        if (row.bank == bank && row.indexInBank == program) {
            return SeKindOf(row.id, variant);
        }
    }
    *variant = program;
    return bank == 0 ? ESeKind::BLIP : bank == 6 ? ESeKind::FIRE : ESeKind::BELLS;
}

// The variant works in two ways: through dStep it shifts the pitch, and as a seed it changes the
// noise. CANCEL, REFUSE, BAD and WARNING use neither, so all their variants sound the same. The
// value given to Take sets how loud each kind is against the others.
std::vector<int16_t> SynthSoundEffect(ESeKind kind, uint32_t variant, uint32_t rate)
{
    // Zero to four semitones up: variant 7 gives 7 % 5 = 2 steps, a factor of about 1.12.
    const double up = dStep(variant, 5);
    switch (kind) {
    case ESeKind::DECIDE: {
        CSound s(0.22, rate);
        s.Tone(0.0, 0.09, 880 * up, 880 * up, 0.8, 18, 0.2);
        // A fifth above the first note, starting 20 ms before that one ends so that the two run
        // together.
        s.Tone(0.07, 0.15, 1318 * up, 1318 * up, 0.8, 16, 0.2);
        return s.Take(0.5);
    }
    case ESeKind::CANCEL: {
        CSound s(0.2, rate);
        s.Tone(0.0, 0.08, 784, 784, 0.8, 18, 0.3);
        s.Tone(0.06, 0.14, 523, 523, 0.8, 18, 0.3);
        return s.Take(0.45);
    }
    case ESeKind::CURSOR: {
        CSound s(0.05, rate);
        s.Tone(0.0, 0.045, 1760 * up, 1760 * up, 0.8, 70);
        return s.Take(0.35);
    }
    case ESeKind::BLIP: {
        CSound s(0.08, rate);
        s.Tone(0.0, 0.075, 660 * dStep(variant, 12), 660 * dStep(variant, 12), 0.8, 35, 0.2);
        return s.Take(0.35);
    }
    case ESeKind::PAGE: {
        CSound s(0.18, rate);
        s.Noise(0.0, 0.17, 1500, 4500, 0.7, 1.0, 0.05, 8, variant);
        return s.Take(0.4);
    }
    case ESeKind::REFUSE: {
        CSound s(0.25, rate);
        s.Tone(0.0, 0.24, 150, 140, 0.7, 6, 0.9);
        return s.Take(0.45);
    }
    case ESeKind::STAMP: {
        CSound s(0.2, rate);
        s.Tone(0.0, 0.18, 120, 70, 0.8, 25);
        s.Noise(0.0, 0.05, 800, 400, 1.0, 0.6, 0.001, 60, variant);
        return s.Take(0.5);
    }
    case ESeKind::GOOD: {
        CSound s(0.5, rate);
        const double base = 659 * dStep(variant, 7);
        s.Tone(0.0, 0.45, base, base, 0.6, 7, 0.15);
        // The factors 1.26 and 1.5 are a major third and a fifth, so the three staggered notes
        // build up a major chord.
        s.Tone(0.08, 0.4, base * 1.26, base * 1.26, 0.6, 7, 0.15);
        s.Tone(0.16, 0.34, base * 1.5, base * 1.5, 0.6, 7, 0.15);
        return s.Take(0.45);
    }
    case ESeKind::BAD: {
        CSound s(0.5, rate);
        s.Tone(0.0, 0.25, 494, 494, 0.7, 6, 0.3);
        s.Tone(0.2, 0.3, 392, 370, 0.7, 6, 0.3);
        return s.Take(0.45);
    }
    case ESeKind::FANFARE: {
        CSound s(0.7, rate);
        static const double kNotes[] = {523, 659, 784, 1047};
        for (int i = 0; i < 4; ++i) {
            // Notes start 0.12 s apart and last 0.13 s, overlapping slightly; the last is held for
            // 0.34 s, which ends at 0.36 + 0.34 = 0.7 s, the buffer's length.
            s.Tone(0.12 * i, i == 3 ? 0.34 : 0.13, kNotes[i] * up, kNotes[i] * up, 0.7, 2, 0.6);
        }
        return s.Take(0.5);
    }
    case ESeKind::WARNING: {
        CSound s(0.5, rate);
        for (int i = 0; i < 4; ++i) {
            const double hz = i % 2 == 0 ? 330 : 262;
            s.Tone(0.12 * i, 0.11, hz, hz, 0.7, 3, 0.5);
        }
        return s.Take(0.45);
    }
    case ESeKind::GONG: {
        CSound s(0.9, rate);
        s.Ring(0.0, 0.88, 110 * dStep(variant, 5), 1.0, 3.5);
        // A 50 ms burst of noise stands for the mallet's strike, over the ring that carries on.
        s.Noise(0.0, 0.05, 600, 300, 1.0, 0.3, 0.001, 50, variant);
        return s.Take(0.5);
    }
    case ESeKind::WHOOSH: {
        CSound s(0.35, rate);
        s.Noise(0.0, 0.34, 400, 3000, 0.5, 1.0, 0.15, 4, variant);
        return s.Take(0.4);
    }
    case ESeKind::CLASH: {
        CSound s(0.45, rate);
        s.Noise(0.0, 0.03, 4000, 3000, 0.8, 1.0, 0.0005, 90, variant);
        s.Ring(0.0, 0.44, 1250 * dStep(variant, 4), 0.8, 9);
        return s.Take(0.5);
    }
    case ESeKind::THUD: {
        CSound s(0.35, rate);
        s.Tone(0.0, 0.34, 90, 45, 1.0, 10);
        s.Noise(0.0, 0.08, 500, 200, 1.0, 0.5, 0.001, 40, variant);
        return s.Take(0.5);
    }
    case ESeKind::ARROWS: {
        // Many short rising hisses close together: the volley leaves, then lands.
        CSound s(0.7, rate);
        // A generator of its own places the hisses, so their times depend on the variant and not
        // on the noise inside them.
        CNoise place(variant);
        for (int i = 0; i < 14; ++i) {
            // Maps -1 to 1 onto 0 to 1, so the hisses start between 0.02 and 0.32 s and the last
            // is over by 0.54 s.
            const double at = 0.02 + 0.3 * (place.dNext() * 0.5 + 0.5);
            // Multiplying by 31, more than the 14 hisses, keeps the seeds of different small
            // variants from meeting.
            s.Noise(at, 0.22, 2500, 5500, 0.25, 0.35, 0.05, 12, variant * 31 + static_cast<uint32_t>(i));
        }
        for (int i = 0; i < 6; ++i) {
            s.Noise(0.45 + 0.03 * i, 0.05, 900, 600, 0.8, 0.4, 0.001, 60, variant + 100 + static_cast<uint32_t>(i));
        }
        return s.Take(0.45);
    }
    case ESeKind::HORSES: {
        // Hooves in threes, a gallop: short low knocks.
        CSound s(0.8, rate);
        static const double kBeats[] = {0.0, 0.08, 0.15, 0.32, 0.40, 0.47, 0.64, 0.72};
        for (const double at : kBeats) {
            // The beat's time in milliseconds goes into the seed, so each hoof has different
            // noise.
            s.Noise(at, 0.06, 350, 200, 1.0, 1.0, 0.001, 60, variant + static_cast<uint32_t>(at * 1000));
            s.Tone(at, 0.06, 110, 80, 0.5, 50);
        }
        return s.Take(0.5);
    }
    case ESeKind::FIRE: {
        // A low roar with crackles scattered over it.
        CSound s(0.8, rate);
        s.Noise(0.0, 0.79, 300, 250, 0.8, 0.5, 0.1, 0.5, variant);
        CNoise place(variant + 7);
        for (int i = 0; i < 18; ++i) {
            const double at = 0.75 * (place.dNext() * 0.5 + 0.5);
            // Crackles are only 15 ms long with a 0.5 ms rise, which makes them snap instead of
            // hiss.
            s.Noise(at, 0.015, 3500, 2500, 0.5, 0.8, 0.0005, 200, variant * 17 + static_cast<uint32_t>(i));
        }
        return s.Take(0.45);
    }
    case ESeKind::SHOUT:
    case ESeKind::CHEER: {
        // Many voices: buzzes at scattered pitches through an open vowel's formants, rising for cheers.
        const bool cheer = kind == ESeKind::CHEER;
        CSound s(0.9, rate);
        CNoise pitch(variant + 3);
        for (int v = 0; v < 8; ++v) {
            // Voices lie between 140 and 220 Hz, or 200 and 280 Hz for a cheer. The pitch is drawn
            // before the start time from the same generator, so swapping the two lines would
            // change each sound.
            const double hz = 140 + 80 * (pitch.dNext() * 0.5 + 0.5) + (cheer ? 60 : 0);
            const double at = 0.05 * (pitch.dNext() * 0.5 + 0.5);
            s.Tone(at, 0.8, hz, hz * (cheer ? 1.25 : 0.9), 0.25, 1.5, 0.8);
        }
        s.Noise(0.0, 0.85, 800, 1000, 0.4, 0.6, 0.08, 1.5, variant);
        return s.Take(0.45);
    }
    case ESeKind::DRUMS: {
        CSound s(0.8, rate);
        for (int i = 0; i < 10; ++i) {
            // The level climbs from 0.4 to 0.94 over the ten strokes, so the roll swells.
            s.Tone(0.07 * i, 0.2, 100, 70, 0.4 + 0.06 * i, 12);
            s.Noise(0.07 * i, 0.04, 700, 300, 1.0, 0.25, 0.001, 60, variant + static_cast<uint32_t>(i));
        }
        return s.Take(0.5);
    }
    case ESeKind::HORN: {
        CSound s(0.8, rate);
        s.Tone(0.0, 0.78, 196 * up, 220 * up, 0.8, 1.0, 0.9);
        return s.Take(0.45);
    }
    case ESeKind::RUMBLE: {
        CSound s(0.9, rate);
        s.Noise(0.0, 0.88, 120, 60, 0.6, 1.0, 0.05, 2.5, variant);
        s.Tone(0.0, 0.6, 60, 40, 0.4, 4);
        return s.Take(0.5);
    }
    case ESeKind::BELLS: {
        CSound s(0.6, rate);
        const double base = 1568 * dStep(variant, 9);
        s.Ring(0.0, 0.5, base, 0.6, 7);
        // A second bell about a fourth higher, 0.1 s later; 0.1 + 0.5 fills the 0.6 s buffer
        // exactly.
        s.Ring(0.1, 0.5, base * 1.335, 0.5, 7);
        return s.Take(0.4);
    }
    case ESeKind::BLOW: {
        CSound s(0.4, rate);
        s.Noise(0.0, 0.15, 600, 2500, 0.6, 0.7, 0.08, 6, variant);
        // The hit comes in at 0.14 s, just as the swing's 0.15 s of noise runs out.
        s.Tone(0.14, 0.2, 110, 60, 1.0, 14);
        s.Noise(0.14, 0.06, 900, 400, 1.0, 0.6, 0.001, 50, variant + 1);
        return s.Take(0.5);
    }
    case ESeKind::COUNT:
        break;
    }
    // COUNT and values outside the enumeration get 0.05 s of silence rather than an empty sound.
    return CSound(0.05, rate).Take(0.0);
}

uint32_t uiVoiceSoundKey(const std::string& path)
{
    // The speaker's kind from the file's name (its first field), the syllables from the rest.
    const size_t slash = path.find_last_of('\\');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Both hashes are 32-bit FNV-1a, each starting from the usual offset basis.
    uint32_t speaker = 2166136261u;
    uint32_t line = 2166136261u;
    // Without an underscore this is npos, so the whole name goes to the speaker and the line hash
    // keeps its starting value. With one, the underscore and all after it, extension included,
    // count for the line.
    const size_t cut = name.find('_');
    for (size_t i = 0; i < name.size(); ++i) {
        (i < cut ? speaker : line) = ((i < cut ? speaker : line) ^ static_cast<uint8_t>(name[i])) * 16777619u;
    }
    return speaker % kVoiceKinds * kVoiceLines + (line ^ (line >> 16)) % kVoiceLines;
}

std::vector<int16_t> SynthVoice(const std::string& path, uint32_t rate)
{
    // From here on the path no longer matters, so files with the same key give identical samples
    // at the same rate. Anything that should change the sound must go through the key.
    const uint32_t key = uiVoiceSoundKey(path);
    const uint32_t speaker = key / kVoiceLines;
    const uint32_t line = (key % kVoiceLines) * 2654435761u;
    // Six kinds of voice: low, middle and high men, an old man, a woman, a young woman.
    static const struct {
        double dPitch;
        double dFormantScale;
    } kVoices[] = {{95, 0.9}, {120, 1.0}, {145, 1.05}, {105, 0.95}, {210, 1.17}, {250, 1.22}};
    const auto& voice = kVoices[speaker % 6];
    // The vowels' first two formants.
    static const double kVowels[5][2] = {{800, 1200}, {350, 2200}, {300, 800}, {500, 1800}, {450, 900}};
    const uint32_t syllables = 2 + line % 3;
    const double syllable = 0.14 + 0.02 * static_cast<double>(line / 3 % 4);
    CSound s(syllables * syllable + 0.08, rate);
    const size_t length = s.uiSize();
    CNoise breath(line);
    double phase = 0.0;
    double f1Low = 0, f1Band = 0, f2Low = 0, f2Band = 0;
    for (size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / rate;
        // Capped because the tail lies past the last syllable, where the division would give one
        // too many; within then stays at 1.
        const uint32_t k = std::min(static_cast<uint32_t>(t / syllable), syllables - 1);
        const double within = std::clamp((t - k * syllable) / syllable, 0.0, 1.0);
        // The vowel of this syllable gliding towards the next one's; the pitch falls over the line,
        // with a rise on the first syllable of a question-like line.
        const double* a = kVowels[(line >> (3 * k)) % 5];
        // This is the vowel the next syllable starts from, so the formants don't jump at the
        // border. Squaring the glide holds the syllable near its own vowel at first: halfway
        // through, only a quarter of the way is covered.
        const double* b = kVowels[(line >> (3 * (k + 1))) % 5];
        const double glide = within * within;
        const double f1 = (a[0] + (b[0] - a[0]) * glide) * voice.dFormantScale;
        const double f2 = (a[1] + (b[1] - a[1]) * glide) * voice.dFormantScale;
        // Falls from 1.15 to 0.90 of the voice's pitch over the syllables, 138 to 108 Hz for the
        // 120 Hz voice, with a 3 percent vibrato five times a second.
        const double pitch = voice.dPitch * (1.15 - 0.25 * t / (syllables * syllable)) *
                             (1.0 + 0.03 * std::sin(2 * kPi * 5 * t));
        // Counted in cycles, not radians, and kept between 0 and 1 so that the saw below can be
        // read straight from it.
        phase += pitch / rate;
        phase -= std::floor(phase);
        // A glottal buzz (a falling saw) with a breath of noise.
        const double source = (1.0 - 2.0 * phase) * 0.8 + 0.08 * breath.dNext();
        // Two resonances, in parallel.
        const auto band = [&](double f, double& low, double& bandState) {
            // The same filter step and frequency cap as in Noise, with light damping of 0.15. The
            // states come in by reference, so each formant keeps its own from sample to sample.
            const double c = 2.0 * std::sin(kPi * std::min(f, rate * 0.22) / rate);
            low += c * bandState;
            const double high = source - low - 0.15 * bandState;
            bandState += c * high;
            return bandState;
        };
        const double voiced = band(f1, f1Low, f1Band) + 0.6 * band(f2, f2Low, f2Band);
        // Each syllable swells and closes; the consonant between is a short dip.
        const double env = std::sin(kPi * std::min(1.0, within * 1.1)) * std::min(1.0, t / 0.01) *
                           std::min(1.0, (static_cast<double>(length - i) / rate) / 0.03) *
                           (t < syllables * syllable ? 1.0 : 0.0);
        // The sine reaches zero at about 91 percent of a syllable and stays there, which makes the
        // gap before the next one; past the last syllable the envelope is 0, so the tail is
        // silent.
        s.At(i) = voiced * env;
    }
    return s.Take(0.5);
}

}  // namespace content_builder
