// The UI-part group table the program carries itself: the rows it knows, and the remaining part
// numbers shared out over the other groups, so that every part except the 15 of no group has a group.
#include "core/resource/res_manager.h"
#include "ui/framework/parts_mgr.h"

namespace {

// Archive of a group whose archive the program does not know: no resource, so such a group cannot
// load until a table from the content names its archive (CPartsMgr::bLoadGroupTable).
constexpr uint32_t kUnknownArchive = kResIdCount;

struct SKnownRow {
    uint32_t uiGroup;
    SG1TGroup row;
};

constexpr SKnownRow kKnownRows[] = {
    {0, {1400, 0, 226}},
    {1, {1398, 227, 290}},
    {2, {233, 291, 293}},
    {3, {234, 294, 296}},
    {4, {235, 297, 299}},
    {5, {236, 300, 302}},
    {6, {237, 303, 305}},
    {7, {238, 306, 308}},
    {8, {239, 309, 311}},
    {9, {240, 312, 314}},
    {82, {315, 817, 1011}},
    {86, {325, 1207, 1329}},
    // The now-loading strip: lettering, glow, flare and relief.
    {87, {326, 1330, 1334}},
    {107, {kUnknownArchive, 1609, 1818}},
    {124, {kUnknownArchive, 1604, 1608}},
    // Resident from start-up to the end.
    {279, {1680, 5041, 5056}},
    {289, {1681, 5136, 5180}},
    {341, {664, 5181, 5185}},
};

constexpr bool bPartOfNoGroup(uint32_t part) { return (part >= 649 && part <= 660) || (part >= 733 && part <= 735); }

// The known rows; then each run of consecutive parts that no known row holds is cut into pieces of
// nearly equal size for the other groups, taken in group order. A run gets a share of those groups in
// proportion to its length, so the pieces stay small (at most a few dozen parts).
constexpr std::array<SG1TGroup, EG1T_COUNT> MakeDefaultTable()
{
    std::array<SG1TGroup, EG1T_COUNT> rows{};
    for (SG1TGroup& row : rows) {
        row = {kUnknownArchive, UINT32_MAX, 0};  // no parts, until given a piece below
    }
    bool known[EG1T_COUNT] = {};
    bool held[ESURFACEPARTS_COUNT] = {};
    for (const SKnownRow& k : kKnownRows) {
        rows[k.uiGroup] = k.row;
        known[k.uiGroup] = true;
        for (uint32_t part = k.row.uiFirstPart; part <= k.row.uiLastPart; ++part) {
            held[part] = true;
        }
    }
    uint32_t freeParts = 0;
    for (uint32_t part = 0; part < ESURFACEPARTS_COUNT; ++part) {
        held[part] = held[part] || bPartOfNoGroup(part);
        freeParts += held[part] ? 0 : 1;
    }
    uint32_t freeGroups = 0;
    for (bool k : known) {
        freeGroups += k ? 0 : 1;
    }

    uint32_t group = 0;   // next group to hand out
    uint32_t before = 0;  // free parts in the runs already shared out
    uint32_t part = 0;
    while (part < ESURFACEPARTS_COUNT) {
        if (held[part]) {
            ++part;
            continue;
        }
        uint32_t end = part;  // one past the run
        while (end < ESURFACEPARTS_COUNT && !held[end]) {
            ++end;
        }
        const uint32_t length = end - part;
        const uint32_t pieces = (before + length) * freeGroups / freeParts - before * freeGroups / freeParts;
        for (uint32_t j = 0; j < pieces; ++j) {
            while (known[group]) {
                ++group;
            }
            rows[group] = {kUnknownArchive, part + j * length / pieces, part + (j + 1) * length / pieces - 1};
            ++group;
        }
        before += length;
        part = end;
    }
    return rows;
}

constexpr std::array<SG1TGroup, EG1T_COUNT> kTable = MakeDefaultTable();

}  // namespace

extern const std::array<SG1TGroup, EG1T_COUNT> kDefaultG1TGroups = kTable;
