// The online configuration the compose tests run with: every training table value t, entry 22 (the
// same kind) and entry 23 (per material level) as given, the level thresholds E(0)..E(7), a card
// limit of 200 and a new card's level cap of 8.
#pragma once

#include <cstdint>
#include <map>

namespace compose_test_config {

constexpr int32_t kThresholds[8] = {10, 30, 60, 100, 150, 210, 280, 360};

inline std::map<int32_t, int32_t> Config(int32_t t, int32_t same, int32_t other,
                                         const int32_t (&thresholds)[8] = kThresholds)
{
    std::map<int32_t, int32_t> c = {{317, 200}, {318, 200}, {89, 8}, {22, same}, {23, other}};
    for (int32_t i = 6; i <= 21; ++i) {
        c[i] = t;
    }
    for (int32_t k = 0; k < 8; ++k) {
        c[24 + k] = thresholds[k];
    }
    return c;
}

}  // namespace compose_test_config
