// Where the campaign's stage map shows what follows the campaign officer made at random (screen
// pixels of the TV frame): his portrait, his name row and the bond count. Picture comparisons of the
// map blank them.
#pragma once

#include <array>
#include <cstdint>

namespace campaign_officer_boxes {

struct SBox {
    uint32_t x, y, w, h;
};
inline constexpr std::array<SBox, 3> kaBoxes = {{{96, 425, 230, 228}, {338, 492, 100, 36}, {440, 580, 80, 32}}};

}  // namespace campaign_officer_boxes
