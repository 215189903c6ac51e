// The UI-part group table the program carries itself: the rows it knows (parts_mgr_rows.h), and the
// remaining part numbers shared out over the other groups, so that every part except the 15 of no
// group has a group.
#include "core/resource/res_manager.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/parts_mgr_rows.h"

namespace {

// Archive of a group whose archive the program does not know: no resource, so such a group cannot
// load until a table from the content names its archive (CPartsMgr::bLoadGroupTable).
constexpr uint32_t kUnknownArchive = kResIdCount;

constexpr bool bPartOfNoGroup(uint32_t part) { return (part >= 649 && part <= 660) || (part >= 733 && part <= 735); }

// The known rows; then each run of consecutive parts that no known row holds is cut into pieces of
// nearly equal size for the other groups, taken in group order. Every run gets one of those groups,
// and the rest are shared out in proportion to the runs' lengths, so the pieces stay small (at most a
// few dozen parts) and a short run between two known rows still has its group.
constexpr std::array<SG1TGroup, EG1T_COUNT> MakeDefaultTable()
{
    std::array<SG1TGroup, EG1T_COUNT> rows{};
    for (SG1TGroup& row : rows) {
        row = {kUnknownArchive, UINT32_MAX, 0};  // no parts, until given a piece below
    }
    bool known[EG1T_COUNT] = {};
    bool held[ESURFACEPARTS_COUNT] = {};
    auto take = [&](const SG1TKnownRow& k) {
        rows[k.uiGroup] = SG1TGroup{k.uiArchiveId, k.uiFirstPart, k.uiLastPart};
        known[k.uiGroup] = true;
        for (uint32_t part = k.uiFirstPart; part <= k.uiLastPart; ++part) {
            held[part] = true;
        }
    };
    for (const SG1TKnownRow& k : kG1TGameRows) {
        take(k);
    }
    for (const SG1TKnownRow& k : kG1TWidgetRows) {
        take(k);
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

    uint32_t runs = 0;
    for (uint32_t part = 0; part < ESURFACEPARTS_COUNT; ++part) {
        runs += !held[part] && (part == 0 || held[part - 1]) ? 1 : 0;
    }
    const uint32_t shared = freeGroups - runs;  // the groups beyond one a run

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
        const uint32_t pieces = 1 + (before + length) * shared / freeParts - before * shared / freeParts;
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
