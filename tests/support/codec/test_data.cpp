// Test-only sample data for the codecs, from a small xorshift generator.
#include "support/codec/test_data.h"

namespace testcodec {

namespace {

// Fills buffers with sample bytes that depend only on kind, size and seed. MakeSample sets up one
// generator and hands it to the filler of the chosen kind, so the order and number of draws shape
// the result: one extra draw changes everything drawn after it. The state must not be 0, from
// which the shifts never escape; a zero seed gets a fixed state, and the odd multiplier can't turn
// another seed into 0.
class CXorShift {
public:
    explicit CXorShift(uint32_t seed) : m_uiState(seed == 0 ? 0x9E3779B9u : seed * 0x9E3779B9u) {}
    uint32_t uiNext()
    {
        m_uiState ^= m_uiState << 13;
        m_uiState ^= m_uiState >> 17;
        m_uiState ^= m_uiState << 5;
        return m_uiState;
    }

private:
    uint32_t m_uiState;
};

void FillText(std::vector<uint8_t>& out, CXorShift& rng)
{
    static const char* const kWords[] = {
        "the ",      "city ",      "of ",      "officer ",  "gold ",     "troops ",   "rice ",
        "\x8f\xe9 ", "\x95\x90\x8f\xab ", "\x8c\x52\x90\xa8 ", "\x82\xcc", "\x82\xf0", "\x82\xaa", "\x81\x41",
        "\x81\x42\n", "\x94\x4e ", "\x8c\x8e ", "%d ", "[", "]\n"};
    constexpr uint32_t kCount = sizeof(kWords) / sizeof(kWords[0]);
    size_t i = 0;
    while (i < out.size()) {
        // Skewed choice: early words are common, as in real text.
        const uint32_t r = rng.uiNext();
        // The product of two draws, divided by the count, leans towards the front: 10 and 10 of 20
        // words give index 5, and a 0 in either gives the first word.
        const char* w = kWords[(r % kCount) * ((r >> 8) % kCount) / kCount];
        // The last word is cut where the buffer ends, even between the two bytes of a character.
        for (size_t k = 0; w[k] != '\0' && i < out.size(); ++k) {
            out[i++] = static_cast<uint8_t>(w[k]);
        }
    }
}

void FillImage(std::vector<uint8_t>& out, CXorShift& rng)
{
    constexpr uint32_t kWidth = 256;
    uint32_t boxX = 40, boxW = 60, boxColour = 0xFF3060A0u;
    for (size_t i = 0; i < out.size(); i += 4) {
        const uint32_t pixel = static_cast<uint32_t>(i / 4);
        const uint32_t x = pixel % kWidth;
        const uint32_t y = pixel / kWidth;
        // A new box is drawn at the start of every 32nd row and holds for the rows between.
        if (x == 0 && y % 32 == 0) {
            boxX = rng.uiNext() % kWidth;
            boxW = 8 + rng.uiNext() % 96;
            boxColour = rng.uiNext() | 0xFF000000u;
        }
        uint32_t colour;
        // A box reaching past column 255 is cut at the row's end and does not wrap into the next.
        if (x >= boxX && x < boxX + boxW) {
            colour = boxColour;  // a flat area
        } else if ((x / 16 + y / 16) % 7 == 0) {
            colour = 0;  // transparent
        } else {
            const uint32_t noise = rng.uiNext() & 0x03u;
            const uint32_t r = (x + y / 2 + noise) & 0xFF;
            const uint32_t g = (y + noise) & 0xFF;
            const uint32_t b = (128 + x / 4) & 0xFF;
            colour = 0xFF000000u | b << 16 | g << 8 | r;
        }
        // Writes the bytes lowest first, so red leads and alpha comes last; a size that is no
        // multiple of 4 cuts the last pixel short.
        for (size_t k = 0; k < 4 && i + k < out.size(); ++k) {
            out[i + k] = static_cast<uint8_t>(colour >> (8 * k));
        }
    }
}

}  // namespace

std::vector<uint8_t> MakeSample(ESampleKind kind, size_t size, uint32_t seed)
{
    std::vector<uint8_t> out(size);
    CXorShift rng(seed);
    size_t i = 0;
    switch (kind) {
    case ESampleKind::Text:
        FillText(out, rng);
        break;
    case ESampleKind::Image:
        FillImage(out, rng);
        break;
    case ESampleKind::Random:
        for (uint8_t& b : out) {
            b = static_cast<uint8_t>(rng.uiNext() >> 11);
        }
        break;
    case ESampleKind::Runs:
        while (i < size) {
            const uint8_t v = static_cast<uint8_t>(rng.uiNext() % 4);
            // Runs reach 20,000 bytes, more than the 16,387 one LZP run command can hold, so some
            // need splitting.
            for (size_t n = 1 + rng.uiNext() % 20000; n > 0 && i < size; --n) {
                out[i++] = v;
            }
        }
        break;
    case ESampleKind::Pattern:
        while (i < size) {
            const size_t period = 1 + rng.uiNext() % 5;
            for (size_t n = 3 + rng.uiNext() % 40; n > 0 && i < size; --n, ++i) {
                // Copying from period bytes back repeats the latest bytes: after A B, period 2
                // goes on A B A B. Too near the start there is nothing to copy, so a drawn byte
                // stands in.
                out[i] = i >= period ? out[i - period] : static_cast<uint8_t>(rng.uiNext());
            }
            // One drawn byte between stretches usually breaks the pattern.
            if (i < size) {
                out[i++] = static_cast<uint8_t>(rng.uiNext());
            }
        }
        break;
    }
    return out;
}

}  // namespace testcodec
