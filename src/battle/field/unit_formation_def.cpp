// The formation definitions: the cell, count and front-rank tables, their loading and the lookups.
#include "battle/field/unit_formation_def.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "battle/field/btl_map_grid.h"
#include "battle/field/btl_res_pass_stream.h"
#include "core/file/err_log_file.h"
#include "core/file/file_res_man_stream.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"

namespace unit_formation_def {

namespace {

struct STables {
    int32_t anCell[kCellNum] = {};
    int32_t anCount[kCountNum] = {};
    uint8_t abyFront[kCellNum] = {};
    // The opening of the bundles whose two files the tables hold as LoadFormationDefs read them
    // whole (0: none; any other write of the tables forgets it).
    uint32_t uiHeldOpening = 0;
};

STables& rTables()
{
    static STables s_Tables;
    return s_Tables;
}

// The arms types whose formations hold a siege machine.
bool isSiegeArms(EHeika arms) { return arms == 3 || arms == 4; }

constexpr int32_t kThreshold[FORMATION_SIZE_NUM] = {26'000, 22'000, 18'000, 14'000, 10'000, 7'500, 5'000, 2'500, 1, 0};

bool bInside(int32_t type, int32_t kind, int32_t size, int32_t row, int32_t column)
{
    return type >= 0 && type < FORMATION_TYPE_NUM && kind >= 0 && kind < kKindNum && size >= 0 &&
           size < FORMATION_SIZE_NUM && row >= 0 && row < kGridSide && column >= 0 && column < kGridSide;
}

void ErrLog(const char* what, uint32_t resource, uint32_t size, uint32_t expected)
{
    char line[160];
    std::snprintf(line, sizeof(line), "battle: formation %s (resource %u) holds %u bytes, not %u: the table is kept\n",
                  what, static_cast<unsigned>(resource), static_cast<unsigned>(size), static_cast<unsigned>(expected));
    g_ErrLogFile.Write(line);
}

// The words of a table read into words; through a pass stream (the pass of a held file) the reads
// are taken for their count and the bytes not looked at.
bool bTakeWords(ovra::IInputStream* stream, std::vector<int32_t>& words, uint32_t count)
{
    words.resize(count);
    return btl_map_grid::bReadBeWords(stream, count,
                                      [&](uint32_t i, uint32_t v) { words[i] = static_cast<int32_t>(v); });
}
bool bTakeWords(CBtlResPassStream* stream, std::vector<int32_t>&, uint32_t count)
{
    return btl_map_grid::bPassPieces(stream, count * 4);
}

// A table of words read whole into a copy first, so that a short read changes nothing (a pass stream
// leaves the table untouched).
template <class TStream>
bool bReadWords(TStream* stream, uint32_t size, int32_t* table, uint32_t count, const char* what, uint32_t resource)
{
    if (stream == nullptr) {
        return false;
    }
    if (size != count * 4) {
        ErrLog(what, resource, size, count * 4);
        return false;
    }
    std::vector<int32_t> words;
    const bool read = bTakeWords(stream, words, count);
    if (!read) {
        ErrLog(what, resource, 0, count * 4);
        return false;
    }
    if (table != nullptr) {
        std::copy(words.begin(), words.end(), table);
    }
    return true;
}

bool bOpen(CResManFileInputStream& stream, uint32_t resource) { return stream.Open(resource, 0); }
bool bOpen(CBtlResPassStream& stream, uint32_t resource) { return stream.Open(resource); }

// One file of resource into its table through the resource stream, or, with pass set, its reads
// passed (the same opening, sizes, results, error-log lines and wait passes; the table untouched).
template <class TStream>
bool bLoadWith(uint32_t resource, int32_t* table, uint32_t count, const char* what)
{
    TStream stream;
    if (!bOpen(stream, resource)) {
        return false;
    }
    const bool read = bReadWords(&stream, stream.GetFileSize(), table, count, what, resource);
    stream.Close();
    return read;
}

bool bLoad(uint32_t resource, int32_t* table, uint32_t count, const char* what, bool pass)
{
    return pass ? bLoadWith<CBtlResPassStream>(resource, nullptr, count, what)
                : bLoadWith<CResManFileInputStream>(resource, table, count, what);
}

void BuildFrontRankOf(STables& t)
{
    std::fill(std::begin(t.abyFront), std::end(t.abyFront), uint8_t{0});
    for (int32_t type = 0; type < FORMATION_TYPE_NUM; ++type) {
        for (int32_t kind = 0; kind < kKindNum; ++kind) {
            for (int32_t size = 0; size < FORMATION_SIZE_NUM; ++size) {
                for (int32_t column = 0; column < kGridSide; ++column) {
                    for (int32_t row = 0; row < kFrontRows; ++row) {
                        const uint32_t at = uiCellIndex(type, kind, size, row, column);
                        if (t.anCell[at] != kCellEmpty) {
                            t.abyFront[at] = 1;
                            break;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace

bool bReadCells(ovra::IInputStream* stream, uint32_t size)
{
    rTables().uiHeldOpening = 0;
    return bReadWords(stream, size, rTables().anCell, kCellNum, "cells", kCellResource);
}

bool bReadCounts(ovra::IInputStream* stream, uint32_t size)
{
    rTables().uiHeldOpening = 0;
    return bReadWords(stream, size, rTables().anCount, kCountNum, "counts", kCountResource);
}

void BuildFrontRank()
{
    rTables().uiHeldOpening = 0;
    BuildFrontRankOf(rTables());
}

void LoadFormationDefs()
{
    // Files the tables hold as read from these bundles (which do not change while they stay open)
    // would give the same tables again: their reads are passed, for the time they take, and the
    // tables and the front rank stay.
    STables& t = rTables();
    const uint32_t opening = CBtlResPassStream::uiGetBundleOpening();
    const bool held = opening != 0 && t.uiHeldOpening == opening;
    const bool cells = bLoad(kCellResource, t.anCell, kCellNum, "cells", held);
    const bool counts = bLoad(kCountResource, t.anCount, kCountNum, "counts", held);
    if (!held) {
        BuildFrontRankOf(t);
    }
    t.uiHeldOpening = cells && counts ? opening : 0;
}

void Clear() { rTables() = STables(); }

int32_t nGetCell(int32_t type, int32_t kind, int32_t size, int32_t row, int32_t column)
{
    return bInside(type, kind, size, row, column) ? rTables().anCell[uiCellIndex(type, kind, size, row, column)] : 0;
}

bool isFrontRank(int32_t type, int32_t kind, int32_t size, int32_t row, int32_t column)
{
    return bInside(type, kind, size, row, column) &&
           rTables().abyFront[uiCellIndex(type, kind, size, row, column)] != 0;
}

int32_t nGetCount(int32_t kind, int32_t size)
{
    if (!bInside(0, kind, size, 0, 0)) {
        return 0;
    }
    int32_t cells = 0;
    for (int32_t row = 0; row < kGridSide; ++row) {
        for (int32_t column = 0; column < kGridSide; ++column) {
            cells += nGetCell(FORMATION_TYPE_NORMAL, kind, size, row, column) != kCellEmpty ? 1 : 0;
        }
    }
    return std::clamp(rTables().anCount[kind * FORMATION_SIZE_NUM + size], 0, cells);
}

int32_t nGetKind(EHeika arms)
{
    const CHeika* heika = pcBound(cGetHeikaElement()->pcGetHeika(arms));
    if (heika == nullptr) {
        return 0;
    }
    const int32_t kind = heika->pGetRecord()->nGet<SHeikaSaveData::kFormation>();
    if (kind >= 0 && kind < kKindNum) {
        return kind;
    }
    char line[128];
    std::snprintf(line, sizeof(line), "battle: arms %d has formation kind %d: kind 0 is taken\n",
                  static_cast<int>(arms), static_cast<int>(kind));
    g_ErrLogFile.Write(line);
    return 0;
}

EFormationSize eGetFormationSize(int32_t troops)
{
    for (int32_t size = 0; size < FORMATION_SIZE_NUM; ++size) {
        if (kThreshold[size] <= troops) {
            return static_cast<EFormationSize>(size);
        }
    }
    return FORMATION_SIZE_SMALLEST;
}

EFormationSize eGetFormationSize(int32_t troops, int32_t mapWar, EHeika arms)
{
    const EFormationSize size = eGetFormationSize(troops);
    if (mapWar == 0) {
        return size;
    }
    const EFormationSize floor = isSiegeArms(arms) ? FORMATION_SIZE_MAPWAR_SIEGE : FORMATION_SIZE_SMALLEST;
    return std::max(size, floor);
}

}  // namespace unit_formation_def
