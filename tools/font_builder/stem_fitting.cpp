// Stem fitting of small glyph cells.
#include "font_builder/stem_fitting.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace font_builder {

namespace stem_fitting {

// The least coverage of a stroke's core texels, and the most of a gap's.
constexpr uint8_t kStemCore = 0xC0;
constexpr uint8_t kStemGap = 0x60;
// The fewest core texels in a line that make a stroke.
constexpr int32_t kStemRun = 3;

// A cell read and written along lines: rows (texel k of line i at (k, i)) or columns (at (i, k)).
class CLines {
public:
    CLines(int32_t width, int32_t height, bool columns, uint8_t* texels)
        : m_nWidth(width), m_bColumns(columns), m_nLines(columns ? width : height), m_nLength(columns ? height : width),
          m_pbyTexels(texels)
    {
    }
    int32_t nLines() const { return m_nLines; }
    int32_t nLength() const { return m_nLength; }
    bool isLine(int32_t i) const { return i >= 0 && i < m_nLines; }
    // Texel k of line i; 0 outside the cell.
    uint8_t byAt(int32_t i, int32_t k) const { return isLine(i) ? m_pbyTexels[uiOffset(i, k)] : 0; }
    uint8_t& Texel(int32_t i, int32_t k) { return m_pbyTexels[uiOffset(i, k)]; }

private:
    size_t uiOffset(int32_t i, int32_t k) const
    {
        return m_bColumns ? static_cast<size_t>(k) * m_nWidth + i : static_cast<size_t>(i) * m_nWidth + k;
    }
    int32_t m_nWidth;
    bool m_bColumns;
    int32_t m_nLines;
    int32_t m_nLength;
    uint8_t* m_pbyTexels;
};

// Whether texel k of line i + side may take the stroke's texel: it is ink already, or the texel
// beyond it (in the cell as this direction has grown it so far) is gap.
bool isFree(const CLines& fitted, int32_t i, int32_t side, int32_t k)
{
    return fitted.byAt(i + side, k) >= kStemCore || fitted.byAt(i + 2 * side, k) < kStemGap;
}

// Thickens the run [first, last) of core texels of line i of painted into fitted.
void FitRun(const CLines& painted, CLines& fitted, int32_t i, int32_t first, int32_t last)
{
    int32_t beside = 0;
    uint32_t before = 0;
    uint32_t after = 0;
    for (int32_t k = first; k < last; ++k) {
        beside += painted.byAt(i - 1, k) >= kStemCore || painted.byAt(i + 1, k) >= kStemCore ? 1 : 0;
        before += painted.byAt(i - 1, k);
        after += painted.byAt(i + 1, k);
    }
    const int32_t length = last - first;
    if (2 * beside >= length) {
        return;  // two texels thick already
    }
    const int32_t preferred = before > after ? -1 : 1;
    for (const int32_t side : {preferred, -preferred}) {
        if (!painted.isLine(i + side)) {
            continue;
        }
        int32_t free = 0;
        for (int32_t k = first; k < last; ++k) {
            free += isFree(fitted, i, side, k) ? 1 : 0;
        }
        if (2 * free < length) {
            continue;
        }
        for (int32_t k = first; k < last; ++k) {
            if (isFree(fitted, i, side, k)) {
                uint8_t& texel = fitted.Texel(i + side, k);
                texel = std::max(texel, painted.byAt(i, k));
            }
        }
        return;
    }
}

}  // namespace stem_fitting

void FitStems(int32_t width, int32_t height, uint8_t* coverage)
{
    if (width <= 0 || height <= 0) {
        return;
    }
    // Each direction thickens a copy of the painted cell, so that a gap it keeps is one between
    // strokes of its own direction; where strokes of the two directions meet, both grow.
    const size_t texels = static_cast<size_t>(width) * static_cast<size_t>(height);
    std::vector<uint8_t> painted(coverage, coverage + texels);
    for (const bool columns : {false, true}) {
        std::vector<uint8_t> grown = painted;
        const stem_fitting::CLines from(width, height, columns, painted.data());
        stem_fitting::CLines to(width, height, columns, grown.data());
        for (int32_t i = 0; i < from.nLines(); ++i) {
            for (int32_t k = 0; k < from.nLength();) {
                if (from.byAt(i, k) < stem_fitting::kStemCore) {
                    ++k;
                    continue;
                }
                int32_t end = k;
                while (end < from.nLength() && from.byAt(i, end) >= stem_fitting::kStemCore) {
                    ++end;
                }
                if (end - k >= stem_fitting::kStemRun) {
                    stem_fitting::FitRun(from, to, i, k, end);
                }
                k = end;
            }
        }
        for (size_t t = 0; t < texels; ++t) {
            coverage[t] = std::max(coverage[t], grown[t]);
        }
    }
}

}  // namespace font_builder
