// The foreign tribes' shuffle of a short list: 2n keyed swaps.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

namespace foreigner_shuffle {

// Shuffles the n entries of list by 2n swaps: swap i (0..2n-1) exchanges the entries at draw(i) and
// draw(i + n) when they differ; draw(j) gives a keyed draw of 0..n-1 (held to that range).
template <class T, class TDraw>
void Shuffle(T* list, int32_t n, TDraw draw) {
    if (list == nullptr || n < 2) {
        return;
    }
    for (int32_t i = 0; i < 2 * n; ++i) {
        const int32_t a = std::clamp(draw(i), 0, n - 1);
        const int32_t b = std::clamp(draw(i + n), 0, n - 1);
        if (a != b) {
            std::swap(list[a], list[b]);
        }
    }
}

}  // namespace foreigner_shuffle
