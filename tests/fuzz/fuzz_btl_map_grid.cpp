// Fuzz target for the battle map's grid files and the path finder's map-info file. The input describes
// a file: byte 0 picks the reader (0 heights and square attributes, 1 a rendered grid of plane byte 1
// mod 4, 2 cell depths, 3 the bitmap-to-metre table, 4 the map-info file), bytes 2..5 the file's length
// (big-endian, held to the reader's whole file and 64 bytes more), bytes 6..9 a pattern repeated over
// the file, then patches: an offset (4 bytes big-endian, modulo the length), a count byte and that many
// bytes written there. The seeds are the sample stages' files' headers and counts. A reader that
// refuses leaves its table as it was; one that reads writes no entry past the counts its file gives;
// the map-info tables that were read answer every area and distance lookup inside the grid.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "battle/field/btl_map_grid.h"
#include "battle/field/btl_path_finder.h"
#include "core/fs/input_stream.h"
#include "core/lowlib/big_endian.h"
#include "fuzz/fuzz_buffer.h"
#include "fuzz/fuzz_check.h"
#include "support/test_heap.h"

namespace {

using namespace btl_map_grid;

constexpr uint32_t kHeader = 10;
constexpr uint32_t kSlack = 64;
constexpr uint8_t kUntouched = 0xA5;
constexpr uint32_t kHeightFileBytes = kSqrAttrAt + kSquareNum * 4;
constexpr uint32_t kRenderdFileBytes = kRenderdHeaderBytes + kGridPointNum * 8;
constexpr uint32_t kFileBytes[5] = {kHeightFileBytes, kRenderdFileBytes, kCellDepthFileBytes, kBmp2MeterFileBytes,
                                    CBtlPathFinder::kMapInfoBytes};
constexpr uint32_t kHeapBytes = 2u << 20;

struct SEnvironment {
    fuzz_env::CExactBuffer file{CBtlPathFinder::kMapInfoBytes + kSlack};
    std::vector<uint8_t> work = std::vector<uint8_t>(kHeightBytes);
    CTestHeap heap{kHeapBytes};
    std::unique_ptr<CBtlPathFinder> finder = std::make_unique<CBtlPathFinder>();
    std::vector<uint16_t> masks = std::vector<uint16_t>(CBtlPathFinder::kNodeNum);
    std::vector<uint8_t> regions = std::vector<uint8_t>(CBtlPathFinder::kNodeNum);

    // The grid built once (its nodes know their places and their region bytes); no map-info file.
    SEnvironment()
    {
        fuzz_env::Check(heap.isReady() && finder->bCreate(heap.pGet()));
    }
};

// Whether every byte of a run holds the mark.
bool isMarked(const uint8_t* bytes, size_t size)
{
    static const std::vector<uint8_t> marks(1u << 16, kUntouched);
    for (size_t at = 0; at < size; at += marks.size()) {
        const size_t n = size - at < marks.size() ? size - at : marks.size();
        if (std::memcmp(bytes + at, marks.data(), n) != 0) {
            return false;
        }
    }
    return true;
}

// Whether every byte of a table outside the entries written, from and on for count, holds the mark.
template <class T, size_t N>
bool isUntouched(const T (&table)[N], size_t from = 0, size_t count = 0)
{
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(table);
    const size_t end = from + count < N ? from + count : N;
    return isMarked(bytes, from * sizeof(T)) && isMarked(bytes + end * sizeof(T), (N - end) * sizeof(T));
}

// Whether a kind is one that an old kind becomes (or one old and new files share).
bool isNewKindOfOld(uint32_t kind)
{
    for (uint8_t converted : kOldTerrainKinds) {
        if (converted == kind) {
            return true;
        }
    }
    return kind >= sizeof(kOldTerrainKinds);
}

template <class T, size_t N>
void Mark(T (&table)[N])
{
    std::memset(table, kUntouched, sizeof(table));
}

uint32_t uiCut(uint32_t a, uint32_t b, uint32_t limit)
{
    const uint64_t count = uint64_t{a} * b;
    return count < limit ? static_cast<uint32_t>(count) : limit;
}

void CheckMapInfo(SEnvironment& env, bool read)
{
    CBtlPathFinder& finder = *env.finder;
    if (!read) {
        for (int32_t i = 0; i < CBtlPathFinder::kNodeNum; ++i) {
            const SBtlPathNode* node = finder.psGetNode(i / CBtlPathFinder::kNodeSide, i % CBtlPathFinder::kNodeSide);
            fuzz_env::Check(finder.wGetCastleMask(i) == env.masks[i] && *node->pbyRegion == env.regions[i]);
        }
        return;
    }
    finder.CreateArea2NodeArray();
    const SBtlPathNode* first = finder.psGetNode(0, 0);
    const SBtlPathNode* last = finder.psGetNode(CBtlPathFinder::kNodeSide - 1, CBtlPathFinder::kNodeSide - 1);
    for (int32_t a = 0; a < CBtlPathFinder::kAreaNum; ++a) {
        const SBtlPathNode* node = finder.psGetAreaNode(a);
        fuzz_env::Check(node == nullptr || (node >= first && node <= last));
    }
    // Distances between nodes spread over the grid: every lookup stays inside the distance table.
    for (int32_t i = 0; i < CBtlPathFinder::kNodeNum; i += 509) {
        const SBtlPathNode* a = finder.psGetNode(i / CBtlPathFinder::kNodeSide, i % CBtlPathFinder::kNodeSide);
        const SBtlPathNode* b = finder.psGetNode(i % CBtlPathFinder::kNodeSide, i / CBtlPathFinder::kNodeSide);
        fuzz_env::Check(finder.nGetNodeDistanceMilliMeter(a, b) == finder.byGetNodeDistance(a, b) * 61440);
    }
    finder.UpdateOutsideCastle();
    for (int32_t i = 0; i < CBtlPathFinder::kNodeNum; ++i) {
        const SBtlPathNode* node = finder.psGetNode(i / CBtlPathFinder::kNodeSide, i % CBtlPathFinder::kNodeSide);
        env.masks[i] = finder.wGetCastleMask(i);
        env.regions[i] = *node->pbyRegion;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static SEnvironment env;
    if (size < kHeader) {
        return 0;
    }
    const uint32_t reader = data[0] % 5;
    const uint32_t limit = kFileBytes[reader] + kSlack;
    const uint32_t length = uiReadBe32(data + 2) % (limit + 1);
    uint8_t* file = env.file.pTakeToFill(length);
    fuzz_env::FillRepeated(file, length, data + 6, 4);
    for (size_t at = kHeader; at + 5 <= size && length != 0;) {
        const uint32_t offset = uiReadBe32(data + at) % length;
        const uint32_t count = data[at + 4];
        at += 5;
        for (uint32_t i = 0; i < count && at < size; ++i, ++at) {
            file[(offset + i) % length] = data[at];
        }
    }
    ovra::CByteArrayInputStream stream;
    fuzz_env::Check(stream.Open(file, 0, length));

    switch (reader) {
    case 0: {
        Mark(GetHeightTable());
        Mark(GetSqrAttrTable());
        const bool read = bReadGridHeightData(&stream, length, env.work.data());
        const uint32_t heights = read ? uiCut(uiReadBe32(file + 8), uiReadBe32(file + 12), kGridPointNum) : 0;
        const uint32_t records =
            read ? uiCut(uiReadBe32(file + kSqrAttrCountsAt), uiReadBe32(file + kSqrAttrCountsAt + 4), kSquareNum) : 0;
        fuzz_env::Check(isUntouched(GetHeightTable(), 0, heights) && isUntouched(GetSqrAttrTable(), 0, records));
        fuzz_env::Check(!read || uint64_t{records} * 4 + kSqrAttrAt <= length);
        const bool old = read && uiReadBe32(file + 4) == kVersion2001;
        for (uint32_t i = 0; old && i < records; ++i) {
            fuzz_env::Check(isNewKindOfOld(GetSqrAttrTable()[i].uiGetTerrain()));
        }
        break;
    }
    case 1: {
        const EGridType plane = static_cast<EGridType>(data[1] % 4);
        Mark(GetRenderdTable());
        const bool read = bReadGridsRenderd(&stream, length, plane);
        const uint32_t points = read ? uiCut(uiReadBe32(file), uiReadBe32(file + 4), kGridPointNum) : 0;
        fuzz_env::Check(!read || plane < kGridTypeNum);
        fuzz_env::Check(isUntouched(GetRenderdTable(), read ? static_cast<size_t>(plane) * kGridPointNum : 0, points));
        break;
    }
    case 2: {
        Mark(GetCellDepthTable());
        const bool read = bReadCellDepth(&stream, length);
        fuzz_env::Check(read == (length >= kCellDepthFileBytes) && (read || isUntouched(GetCellDepthTable())));
        break;
    }
    case 3: {
        Mark(GetBmp2MeterTable());
        const bool read = bReadBmp2MeterTbl(&stream, length);
        fuzz_env::Check(read || isUntouched(GetBmp2MeterTable()));
        fuzz_env::Check(!read || (length >= kBmp2MeterFileBytes && uiReadBe32(file) == kMagic70QV));
        break;
    }
    default: {
        const bool read = env.finder->bReadMapInfo(&stream, length);
        fuzz_env::Check(read == (length >= CBtlPathFinder::kMapInfoBytes));
        CheckMapInfo(env, read);
        break;
    }
    }
    return 0;
}
