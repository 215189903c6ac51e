// Writes the city-distance resource from a 40-city map: breadth-first step counts from every city.
#include "content_builder/sample_distance.h"

namespace content_builder {

namespace {

bool IsCity(int32_t c) { return static_cast<uint32_t>(c) < static_cast<uint32_t>(kDistanceCityNum); }

// Steps from city `from` to every city into row (-1 unreachable).
void FillRow(const SCityMap& map, int32_t from, int32_t (&row)[kDistanceCityNum])
{
    for (int32_t& d : row) {
        d = -1;
    }
    int32_t queue[kDistanceCityNum];
    int32_t head = 0;
    int32_t tail = 0;
    row[from] = 0;
    queue[tail++] = from;
    while (head < tail) {
        const int32_t c = queue[head++];
        for (int32_t i = 0; i < kDistanceNearbyNum; ++i) {
            const int32_t n = map.anNearby[c][i];
            if (IsCity(n) && row[n] == -1) {
                row[n] = row[c] + 1;
                queue[tail++] = n;
            }
        }
    }
}

}  // namespace

Bytes BuildCityDistanceResource(const SCityMap& map)
{
    Bytes out = {'D', 'I', 'S', 'T'};
    AppendBe32(out, static_cast<uint32_t>(kDistanceCityNum));
    for (int32_t from = 0; from < kDistanceCityNum; ++from) {
        int32_t row[kDistanceCityNum];
        FillRow(map, from, row);
        for (int32_t d : row) {
            AppendBe32(out, static_cast<uint32_t>(d));
        }
    }
    return out;
}

}  // namespace content_builder
