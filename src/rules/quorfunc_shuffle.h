// The keyed shuffle of a short list (cities, items): the order a search looks through them in.
#pragma once

#include <cstdint>
#include <utility>

#include "rules/quorfunc.h"

namespace quorfunc {

// Shuffles the first n entries of list in place: with m running from n - 1 down to 2, entry m - 1
// swaps with entry RandI(m, 0, 0, 0, 0). Lists of fewer than three entries keep their order; the
// draws share their keys, so the order is fixed for the turn.
template <class T>
void ShuffleBuffer(T* list, int32_t n) {
    if (list == nullptr) {
        return;
    }
    for (int32_t m = n - 1; m >= 2; --m) {
        std::swap(list[m - 1], list[RandI(m, 0, 0, 0, 0)]);
    }
}

}  // namespace quorfunc
