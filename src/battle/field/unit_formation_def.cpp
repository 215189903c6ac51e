// The formation definitions: the cell, count and front-rank tables, their loading and the lookups.
#include "battle/field/unit_formation_def.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "battle/field/btl_map_grid.h"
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

// A table of words read whole into a copy first, so that a short read changes nothing.
bool bReadWords(ovra::IInputStream* stream, uint32_t size, int32_t* table, uint32_t count, const char* what,
                uint32_t resource)
{
    if (stream == nullptr) {
        return false;
    }
    if (size != count * 4) {
        ErrLog(what, resource, size, count * 4);
        return false;
    }
    std::vector<int32_t> words(count);
    if (!btl_map_grid::bReadBeWords(stream, count, [&](uint32_t i, uint32_t v) { words[i] = static_cast<int32_t>(v); })) {
        ErrLog(what, resource, 0, count * 4);
        return false;
    }
    std::copy(words.begin(), words.end(), table);
    return true;
}

bool bLoad(uint32_t resource, bool (*read)(ovra::IInputStream*, uint32_t))
{
    CResManFileInputStream stream;
    if (!stream.Open(resource, 0)) {
        return false;
    }
    const bool read_ = read(&stream, stream.GetFileSize());
    stream.Close();
    return read_;
}

}  // namespace

bool bReadCells(ovra::IInputStream* stream, uint32_t size)
{
    return bReadWords(stream, size, rTables().anCell, kCellNum, "cells", kCellResource);
}

bool bReadCounts(ovra::IInputStream* stream, uint32_t size)
{
    return bReadWords(stream, size, rTables().anCount, kCountNum, "counts", kCountResource);
}

void BuildFrontRank()
{
    STables& t = rTables();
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

void LoadFormationDefs()
{
    bLoad(kCellResource, &bReadCells);
    bLoad(kCountResource, &bReadCounts);
    BuildFrontRank();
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
