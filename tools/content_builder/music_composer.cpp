// Music composed by code: chords, a melody, bass, pad and drums of a mood, rendered round the loop.
#include "content_builder/music_composer.h"

#include <algorithm>
#include <cmath>

namespace content_builder {

namespace {

constexpr uint32_t kRate = 32000;
constexpr uint32_t kBlock = 1792;
constexpr double kPi = 3.14159265358979323846;

// What a mood is made of: its scale (semitones over the root), its root (a MIDI note), its beat in
// blocks, its chords (scale degrees, one a bar), the lead's voice and what plays under it.
enum class EVoice { ZITHER, FLUTE, BRASS };
struct SMood {
    std::vector<int32_t> scale;
    int32_t nRoot;
    uint32_t uiBeatBlocks;
    std::vector<int32_t> chords;
    EVoice eLead;
    double dNotesPerBeat;  // how busy the melody is: 1 a note a beat, 2 eighths
    bool bDrums;
    bool bDrivingBass;     // the bass on every eighth instead of the bar's first and third beats
    double dRest;          // the share of the melody's places left silent
};

const SMood& Mood(EMusicMood mood)
{
    static const SMood kMoods[] = {
        // Title: major pentatonic on D, slow and stately, drums on the bars.
        {{0, 2, 4, 7, 9}, 62, 13, {0, 3, 4, 0, 2, 3, 1, 0}, EVoice::BRASS, 1.0, true, false, 0.15},
        // Peace: major pentatonic on G, zither over a pad.
        {{0, 2, 4, 7, 9}, 67, 11, {0, 2, 3, 0, 1, 3, 4, 0}, EVoice::ZITHER, 2.0, false, false, 0.3},
        // Tension: a minor mode (natural minor) on A, low drums.
        {{0, 2, 3, 5, 7, 8, 10}, 57, 11, {0, 5, 3, 4, 0, 5, 6, 4}, EVoice::ZITHER, 1.5, true, false, 0.25},
        // Battle: minor pentatonic on E, fast, driving.
        {{0, 3, 5, 7, 10}, 64, 8, {0, 0, 3, 4, 0, 2, 3, 4}, EVoice::BRASS, 2.0, true, true, 0.2},
        // Victory: major on C, a fanfare.
        {{0, 2, 4, 5, 7, 9, 11}, 60, 9, {0, 3, 4, 0, 5, 3, 4, 0}, EVoice::BRASS, 2.0, true, false, 0.1},
        // Defeat: minor on D, slow and sparse.
        {{0, 2, 3, 5, 7, 8, 10}, 62, 15, {0, 5, 3, 4, 0, 3, 4, 0}, EVoice::FLUTE, 1.0, false, false, 0.4},
        // Event: a minor pentatonic on B flat, a flute.
        {{0, 3, 5, 7, 10}, 58, 12, {0, 2, 3, 1, 0, 2, 4, 0}, EVoice::FLUTE, 1.0, false, false, 0.25},
    };
    return kMoods[std::min(static_cast<uint32_t>(mood), static_cast<uint32_t>(EMusicMood::COUNT) - 1)];
}

// A small deterministic generator.
class CRandom {
public:
    explicit CRandom(uint32_t seed) : m_uiState(seed * 2654435761u + 0x9E3779B9u) {}
    uint32_t uiNext()
    {
        m_uiState ^= m_uiState << 13;
        m_uiState ^= m_uiState >> 17;
        m_uiState ^= m_uiState << 5;
        return m_uiState;
    }
    double dUnit() { return static_cast<double>(uiNext() % 10000u) / 10000.0; }

private:
    uint32_t m_uiState;
};

// sin(2 pi x) for x in cycles, from a table with linear steps between its entries: the pieces sum a
// few million partials.
double Sine(double cycles)
{
    constexpr uint32_t kSize = 4096;
    static const std::vector<double> table = [] {
        std::vector<double> t(kSize + 1);
        for (uint32_t i = 0; i <= kSize; ++i) {
            t[i] = std::sin(2.0 * kPi * i / kSize);
        }
        return t;
    }();
    const double x = (cycles - std::floor(cycles)) * kSize;
    const uint32_t i = std::min(static_cast<uint32_t>(x), kSize - 1);
    return table[i] + (table[i + 1] - table[i]) * (x - i);
}

double dHz(int32_t midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// The MIDI note of scale degree d (any integer: octaves up and down).
int32_t nDegreeNote(const std::vector<int32_t>& scale, int32_t root, int32_t degree)
{
    const int32_t n = static_cast<int32_t>(scale.size());
    const int32_t octave = degree >= 0 ? degree / n : -((-degree + n - 1) / n);
    return root + 12 * octave + scale[static_cast<size_t>(degree - octave * n)];
}

// The stereo buffer the notes are added into; in the loop each sample past the end wraps to the
// loop start, so that what sounds over the end sounds again at the start.
class CMix {
public:
    CMix(uint32_t intro, uint32_t loop) : m_uiIntro(intro), m_uiLoop(loop), m_L(intro + loop), m_R(intro + loop) {}

    void Add(uint64_t at, double l, double r)
    {
        // An intro's note ends within the intro; a loop's wraps round.
        if (at >= m_uiIntro) {
            at = m_uiIntro + (at - m_uiIntro) % m_uiLoop;
        }
        if (at < m_L.size()) {
            m_L[at] += l;
            m_R[at] += r;
        }
    }
    // A note: a voice's sound at hz from sample start for a length, at a level and a pan (-1 left .. 1 right).
    void Note(EVoice voice, uint64_t start, uint32_t length, double hz, double level, double pan, bool inIntro)
    {
        const uint32_t release = kRate / 20;
        uint32_t sounding = length + release;
        if (inIntro && start + sounding > m_uiIntro) {
            sounding = start < m_uiIntro ? static_cast<uint32_t>(m_uiIntro - start) : 0;
        }
        const double gl = level * std::sqrt(0.5 * (1.0 - pan));
        const double gr = level * std::sqrt(0.5 * (1.0 + pan));
        const double rise = voice == EVoice::FLUTE ? 0.06 : voice == EVoice::BRASS ? 0.03 : 0.004;
        // The decays exp(-k t) of the partials, stepped sample by sample.
        const double d3 = std::exp(-3.0 / kRate), d4 = std::exp(-4.0 / kRate);
        const double d6 = std::exp(-9.0 / kRate), d9 = std::exp(-12.0 / kRate), d12 = std::exp(-15.0 / kRate);
        double e3 = 1.0, e4 = 1.0, e6 = 1.0, e9 = 1.0, e12 = 1.0;
        double cycles = 0.0;
        for (uint32_t i = 0; i < sounding; ++i) {
            const double t = static_cast<double>(i) / kRate;
            // The envelope: a short rise, the voice's own decay, a release after the note's length, and
            // a fade over the last samples an intro's note is cut to.
            double env = std::min(1.0, t / rise);
            if (i >= length) {
                env *= 1.0 - static_cast<double>(i - length) / release;
            }
            if (sounding - i < kRate / 100) {
                env *= static_cast<double>(sounding - i) / (kRate / 100);
            }
            const double vibrato = voice == EVoice::ZITHER ? 0.0 : 0.004 * Sine(5.5 * t) * std::min(1.0, t * 3.0);
            const double c = cycles;
            cycles += hz * (1.0 + vibrato) / kRate;
            double v = 0.0;
            switch (voice) {
            case EVoice::ZITHER:
                // A plucked string: bright harmonics that die away faster than the fundamental.
                v = (Sine(c) + 0.5 * Sine(2 * c) * e6 + 0.3 * Sine(3 * c) * e9 + 0.15 * Sine(4 * c) * e12) * e3;
                break;
            case EVoice::FLUTE:
                v = Sine(c) + 0.18 * Sine(2 * c) + 0.05 * Sine(3 * c);
                break;
            case EVoice::BRASS:
                v = (Sine(c) + 0.6 * Sine(2 * c) + 0.4 * Sine(3 * c) + 0.25 * Sine(4 * c) + 0.12 * Sine(5 * c)) *
                    (0.75 + 0.25 * e4);
                break;
            }
            e3 *= d3;
            e4 *= d4;
            e6 *= d6;
            e9 *= d9;
            e12 *= d12;
            Add(start + i, v * env * gl, v * env * gr);
        }
    }
    // A held chord's soft pad: a few detuned tones that swell in and out.
    void Pad(uint64_t start, uint32_t length, const std::vector<double>& hz, double level, bool inIntro)
    {
        if (inIntro && start + length > m_uiIntro) {
            length = start < m_uiIntro ? static_cast<uint32_t>(m_uiIntro - start) : 0;
        }
        const double swell = std::min(0.25, static_cast<double>(length) / kRate / 3.0);
        for (uint32_t i = 0; i < length; ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double left = static_cast<double>(length - i) / kRate;
            const double env = std::min({1.0, t / swell, left / swell});
            double l = 0.0, r = 0.0;
            for (const double f : hz) {
                l += Sine(f * 0.997 * t) + 0.2 * Sine(2.0 * f * 0.997 * t);
                r += Sine(f * 1.003 * t) + 0.2 * Sine(2.0 * f * 1.003 * t);
            }
            Add(start + i, l * env * level, r * env * level);
        }
    }
    // A drum: a low tone falling in pitch with a burst of noise, or a lighter rim stroke.
    void Drum(uint64_t start, bool heavy, double level, CRandom& noise)
    {
        const uint32_t length = heavy ? kRate * 2 / 5 : kRate / 10;
        double phase = 0.0;
        for (uint32_t i = 0; i < length; ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double hz = heavy ? 55.0 + 70.0 * std::exp(-t * 25.0) : 320.0;
            phase += hz / kRate;
            const double hiss = (noise.dUnit() * 2.0 - 1.0) * std::exp(-t * (heavy ? 60.0 : 40.0));
            const double fade = static_cast<double>(length - i) / length;
            const double s = (Sine(phase) * std::exp(-t * (heavy ? 7.0 : 30.0)) + 0.35 * hiss) * fade;
            Add(start + i, s * level, s * level);
        }
    }

    // The two channels, scaled so that the loudest sample stands at peak of full scale.
    void Take(double peak, std::vector<int16_t>* left, std::vector<int16_t>* right) const
    {
        double most = 1e-9;
        for (size_t i = 0; i < m_L.size(); ++i) {
            most = std::max({most, std::fabs(m_L[i]), std::fabs(m_R[i])});
        }
        const double k = peak * 32767.0 / most;
        left->resize(m_L.size());
        right->resize(m_R.size());
        for (size_t i = 0; i < m_L.size(); ++i) {
            (*left)[i] = static_cast<int16_t>(std::lround(m_L[i] * k));
            (*right)[i] = static_cast<int16_t>(std::lround(m_R[i] * k));
        }
    }

private:
    uint64_t m_uiIntro;
    uint64_t m_uiLoop;
    std::vector<double> m_L;
    std::vector<double> m_R;
};

}  // namespace

uint32_t uiComposedBeatSamples(const SMusicPieceSpec& spec)
{
    // Variants run a little faster or slower, by a block a beat.
    const uint32_t blocks = Mood(spec.eMood).uiBeatBlocks + spec.uiVariant % 3 - 1;
    return std::max(blocks, 4u) * kBlock;
}

SComposedMusic ComposeMusic(const SMusicPieceSpec& spec)
{
    const SMood& mood = Mood(spec.eMood);
    const uint32_t beat = uiComposedBeatSamples(spec);
    const uint32_t bar = 4 * beat;
    const uint32_t bars = std::max(spec.uiBars, 1u);
    const uint32_t intro = spec.uiIntroBars * bar;
    CMix mix(intro, bars * bar);
    CRandom random(static_cast<uint32_t>(spec.eMood) * 131u + spec.uiVariant * 7919u + 1u);
    // Each variant moves the key by a few semitones and turns the chord order round.
    const int32_t root = mood.nRoot + static_cast<int32_t>((spec.uiVariant * 5u) % 7u) - 3;
    const size_t turn = spec.uiVariant % mood.chords.size();
    const auto chordOf = [&](uint32_t b) {
        // The loop's last bar comes home to the first chord, so that the loop start follows it.
        return b + 1 == bars ? 0 : mood.chords[(b + turn) % mood.chords.size()];
    };
    const auto chordHz = [&](int32_t degree, int32_t octave) {
        return std::vector<double>{dHz(nDegreeNote(mood.scale, root - 12 * octave, degree)),
                                   dHz(nDegreeNote(mood.scale, root - 12 * octave, degree + 2)),
                                   dHz(nDegreeNote(mood.scale, root - 12 * octave, degree + 4))};
    };
    // The intro: the first chord swelling, its notes rising one a beat.
    for (uint32_t b = 0; b < spec.uiIntroBars; ++b) {
        mix.Pad(uint64_t{b} * bar, bar, chordHz(0, 1), 0.05, true);
        for (uint32_t k = 0; k < 4; ++k) {
            mix.Note(mood.eLead, uint64_t{b} * bar + k * beat, beat - beat / 8,
                     dHz(nDegreeNote(mood.scale, root, static_cast<int32_t>(k) * 2 - 2)), 0.16, -0.2, true);
        }
    }
    // The loop: the pad and bass under the chords, the drums, and a melody that walks the scale, on the
    // chord's notes at the bars' strong beats, home on the root at the loop's end.
    const uint32_t step = static_cast<uint32_t>(beat / mood.dNotesPerBeat) / 8 * 8;
    int32_t degree = 0;
    for (uint32_t b = 0; b < bars; ++b) {
        const uint64_t at = intro + uint64_t{b} * bar;
        const int32_t chord = chordOf(b);
        mix.Pad(at, bar, chordHz(chord, 1), 0.045, false);
        const int32_t bass = nDegreeNote(mood.scale, root - 24, chord);
        if (mood.bDrivingBass) {
            for (uint32_t e = 0; e < 8; ++e) {
                mix.Note(EVoice::ZITHER, at + e * (beat / 2), beat / 2 - beat / 10, dHz(bass + (e % 4 == 3 ? 12 : 0)), 0.22, 0, false);
            }
        } else {
            mix.Note(EVoice::FLUTE, at, beat * 2 - beat / 6, dHz(bass), 0.2, 0, false);
            mix.Note(EVoice::FLUTE, at + 2 * beat, beat * 2 - beat / 6, dHz(bass + (b % 2 == 0 ? 7 : 0)), 0.18, 0, false);
        }
        if (mood.bDrums) {
            for (uint32_t k = 0; k < 4; ++k) {
                const bool heavy = k == 0 || (mood.bDrivingBass && k == 2);
                mix.Drum(at + k * beat, heavy, heavy ? 0.35 : 0.12, random);
                if (mood.bDrivingBass) {
                    mix.Drum(at + k * beat + beat / 2, false, 0.08, random);
                }
            }
        }
        for (uint32_t place = 0; place * step < bar; ++place) {
            const uint32_t offset = place * step;
            const bool strong = offset % (2 * beat) == 0;
            const bool last = b + 1 == bars && offset + step >= bar;
            if (!strong && !last && random.dUnit() < mood.dRest) {
                continue;
            }
            if (last) {
                degree = 0;
            } else if (strong) {
                // A chord note near the melody's place.
                const int32_t target = chord + 2 * static_cast<int32_t>(random.uiNext() % 3u);
                degree = std::abs(target - degree) <= std::abs(target - 5 - degree) ? target : target - 5;
            } else {
                degree += static_cast<int32_t>(random.uiNext() % 5u) - 2;
            }
            degree = std::clamp(degree, -2, 8);
            const uint32_t room = bar - offset;
            const uint32_t length = last ? room - room / 6 : step - step / 6;
            mix.Note(mood.eLead, at + offset, length, dHz(nDegreeNote(mood.scale, root, degree)), 0.3, -0.15, false);
        }
    }
    SComposedMusic out;
    mix.Take(0.45, &out.left, &out.right);
    out.uiLoopStart = intro;
    return out;
}

}  // namespace content_builder
