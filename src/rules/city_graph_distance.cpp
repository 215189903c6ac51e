// The cities' tables: the fixed distance table read from the city-distance resource (or computed from
// the map when it cannot be read) and the drivers that recompute the movement-cost tables.
#include <cstring>

#include "core/file/file_res_man_stream.h"
#include "core/resource/res_manager.h"
#include "gamedata/realm/city_kinds.h"
#include "gamedata/realm/district.h"
#include "rules/city_graph_lookup.h"
#include "rules/city_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_city_graph.h"

namespace city_util {

namespace {

using graph::kCityNum;

// The city-distance resource: "DIST", the city count (40), then 40 rows of 40 big-endian signed
// 32-bit distances, row i holding the distances from city i.
constexpr uint32_t kResIdCityDistance = 504;
constexpr char kDistanceMagic[4] = {'D', 'I', 'S', 'T'};
constexpr uint32_t kDistanceRowsBytes = kCityNum * kCityNum * 4;

uint32_t uiBe32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
           static_cast<uint32_t>(p[3]);
}

// Reads exactly size bytes from the stream (the caller has checked that they lie inside the resource:
// a read past its end would run on into the bundle's next member).
bool bReadAll(CResManFileInputStream& stream, uint8_t* buffer, uint32_t size) {
    return stream.Read(reinterpret_cast<char*>(buffer), 0, size, 0) == size;
}

// The distance rows of the resource into rows; false when it cannot be opened or is malformed.
bool bReadDistanceResource(uint8_t (&rows)[kDistanceRowsBytes]) {
    CResManFileInputStream stream;
    if (!stream.Open(kResIdCityDistance, 0)) {
        return false;
    }
    uint8_t header[8] = {};
    const bool read = stream.GetFileSize() >= sizeof(header) + kDistanceRowsBytes &&
                      bReadAll(stream, header, sizeof(header)) &&
                      std::memcmp(header, kDistanceMagic, sizeof(kDistanceMagic)) == 0 &&
                      uiBe32(header + 4) == static_cast<uint32_t>(kCityNum) &&
                      bReadAll(stream, rows, kDistanceRowsBytes);
    stream.Close();
    return read;
}

// The rows as last read, with the opening of the bundles they came from. Every game-data
// initialisation asks for them; the bundles do not change while they stay open, so a good read is
// kept until the bundles are opened again (a failed one is tried again next time).
struct SKeptDistanceRows {
    uint32_t uiOpening = 0;
    uint8_t aby[kDistanceRowsBytes] = {};
};

// The resource's rows, read once for each opening of the bundles; null when they cannot be read.
const uint8_t* pbyDistanceRows() {
    static SKeptDistanceRows kept;
    const CResManager* manager = pGetResManager();
    if (manager == nullptr || manager->uiGetOpening() == 0) {
        return nullptr;
    }
    if (kept.uiOpening != manager->uiGetOpening()) {
        kept.uiOpening = 0;
        if (!bReadDistanceResource(kept.aby)) {
            return nullptr;
        }
        kept.uiOpening = manager->uiGetOpening();
    }
    return kept.aby;
}

}  // namespace

bool bLoadCityDistanceData() {
    const uint8_t* rows = pbyDistanceRows();
    const bool read = rows != nullptr;
    for (int32_t c = 0; c < kCityNum; ++c) {
        CCity* city = graph::pcCity(c);
        if (city == nullptr) {
            continue;
        }
        SCityCostData& table = city->GetCityDistanceData();
        if (!read) {
            nGetEnableIdouCost(static_cast<ECity>(c), table, 1, 0);
            continue;
        }
        // The distances are plain values; nothing indexes by them.
        const uint8_t* row = rows + static_cast<uint32_t>(c) * kCityNum * 4;
        for (int32_t j = 0; j < kCityNum; ++j) {
            table.anCost[j] = static_cast<int32_t>(uiBe32(row + static_cast<uint32_t>(j) * 4));
        }
    }
    return read;
}

}  // namespace city_util

namespace quorfunc {

void CalcAllCityDistanceData() { city_util::CalcEveryCityCostData(); }

void CalcCityCostData() {
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        if (const CForce* force = city_util::graph::pcForce(f)) {
            force->CalcCityCostData();
        }
    }
}

}  // namespace quorfunc
