// The sample content's city-distance resource: its header, its size and the step counts of its rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "content_builder/sample_distance.h"

namespace sample_distance_test {
namespace {

using content_builder::Bytes;
using content_builder::SCityMap;

int32_t nDistance(const Bytes& b, int32_t from, int32_t to) {
    const size_t at = 8 + 4 * (static_cast<size_t>(from) * 40 + static_cast<size_t>(to));
    return static_cast<int32_t>(static_cast<uint32_t>(b[at]) << 24 | static_cast<uint32_t>(b[at + 1]) << 16 |
                                static_cast<uint32_t>(b[at + 2]) << 8 | static_cast<uint32_t>(b[at + 3]));
}

// A ring of six cities (one of them listing a slot of no city), a pair, and cities 8..39 alone.
SCityMap MakeMap() {
    SCityMap map;
    for (auto& slots : map.anNearby) {
        for (int32_t& n : slots) {
            n = -1;
        }
    }
    const int32_t ring[6][2] = {{1, 5}, {0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 0}};
    for (int32_t c = 0; c < 6; ++c) {
        map.anNearby[c][0] = ring[c][0];
        map.anNearby[c][1] = ring[c][1];
    }
    map.anNearby[3][2] = 40;   // no such city
    map.anNearby[4][5] = -7;
    map.anNearby[6][0] = 7;
    map.anNearby[7][3] = 6;
    return map;
}

TEST(SampleDistanceTest, HeaderAndStepCountsOfEveryRow) {
    const Bytes b = content_builder::BuildCityDistanceResource(MakeMap());
    ASSERT_EQ(b.size(), 8u + 40u * 40u * 4u);
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 8), (Bytes{'D', 'I', 'S', 'T', 0, 0, 0, 40}));
    struct SCase {
        int32_t from, to, expected;
    };
    const SCase cases[] = {
        {0, 0, 0}, {0, 1, 1}, {0, 3, 3}, {0, 4, 2}, {3, 0, 3}, {2, 5, 3},  // around the ring both ways
        {6, 7, 1}, {7, 6, 1}, {6, 0, -1}, {0, 6, -1},                      // the pair is apart
        {20, 20, 0}, {20, 21, -1}, {39, 0, -1},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(nDistance(b, c.from, c.to), c.expected) << c.from << "->" << c.to;
    }
}

}  // namespace
}  // namespace sample_distance_test
