// The UI-part group table the program carries itself: the rows it knows (parts_mgr_rows.h), the
// remaining part numbers shared out over the other groups, so that every part except the 15 of no
// group has a group, and the named and split rows laid over that.
#include <algorithm>

#include "core/resource/res_manager.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/parts_mgr_rows.h"

namespace {

// Archive of a group whose archive the program does not know: no resource, so such a group cannot
// load until a table from the content names its archive (CPartsMgr::bLoadGroupTable).
constexpr uint32_t kUnknownArchive = kResIdCount;

// Not usable in a constant expression: a table built at compile time that reaches it does not compile.
inline void TableFault(const char*) {}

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

// Owner of a part while rows are laid: a group number, or none.
constexpr int32_t kNoOwner = -1;
using TPartOwners = std::array<int32_t, ESURFACEPARTS_COUNT>;

// A derived row whose parts other rows took keeps the longest run of what it still owns (no parts when
// it owns none: first above last); the parts of the other runs are left without owner.
constexpr void KeepLongestPiece(SG1TGroup& row, int32_t g, TPartOwners& owner)
{
    uint32_t bestFirst = 1;
    uint32_t bestLast = 0;
    for (uint32_t part = row.uiFirstPart; part <= row.uiLastPart; ++part) {
        if (owner[part] != g || (part > row.uiFirstPart && owner[part - 1] == g)) {
            continue;
        }
        uint32_t last = part;
        while (last < row.uiLastPart && owner[last + 1] == g) {
            ++last;
        }
        if (bestFirst > bestLast || last - part > bestLast - bestFirst) {
            bestFirst = part;
            bestLast = last;
        }
    }
    for (uint32_t part = row.uiFirstPart; part <= row.uiLastPart; ++part) {
        if (owner[part] == g && (part < bestFirst || part > bestLast)) {
            owner[part] = kNoOwner;
        }
    }
    row.uiFirstPart = bestFirst;
    row.uiLastPart = bestLast;
}

// The split and named rows laid over the derived table. A split row takes the upper end of the widget
// row it lies in, a named row its parts from the derived rows that held them; the parts either leaves
// (its own derived range) and the pieces of a derived row cut in two (it keeps its longest piece) are
// runs without a group. A derived row left with no parts takes such a run, in part order; the other
// runs join the derived row next to them, below first. When more derived rows are left empty than
// there are runs, the longest derived rows give up their upper halves. Every other row stays as it
// was.
constexpr std::array<SG1TGroup, EG1T_COUNT> LayNamedRows(std::array<SG1TGroup, EG1T_COUNT> rows)
{
    constexpr int32_t kNone = kNoOwner;
    TPartOwners owner{};
    owner.fill(kNone);
    bool derived[EG1T_COUNT] = {};
    for (int32_t g = 0; g < EG1T_COUNT; ++g) {
        derived[g] = rows[g].uiArchiveId == kUnknownArchive;
        for (uint32_t part = rows[g].uiFirstPart; part <= rows[g].uiLastPart && part < ESURFACEPARTS_COUNT; ++part) {
            owner[part] = g;
        }
    }
    // A game row of no archive holds its range only: a named row may take its parts, as it takes a
    // derived row's.
    for (const SG1TKnownRow& k : kG1TGameRows) {
        derived[k.uiGroup] = k.uiArchiveId == kUnknownArchive;
    }
    // The split rows: each lies inside one widget row or loaded derived row. One at the row's lower end
    // (of a widget row only) takes the parts up to its last, and the row keeps those above; the others
    // take the row's parts from the split rows' first on, the row keeps the parts below, and every part
    // above them goes to a split row.
    bool loaded[EG1T_COUNT] = {};
    for (const SG1TKnownRow& d : kG1TLoadedDerivedRows) {
        loaded[d.uiGroup] = true;
    }
    std::array<uint32_t, EG1T_COUNT> widgetLast{};
    widgetLast.fill(UINT32_MAX);
    for (const SG1TKnownRow& s : kG1TSplitRows) {
        const int32_t widget = owner[s.uiFirstPart];
        if (widget == kNone || (derived[widget] && !loaded[widget]) || owner[s.uiLastPart] != widget ||
            !derived[s.uiGroup]) {
            TableFault("a split row does not lie inside one widget row");
        }
        const bool lower = rows[widget].uiFirstPart == s.uiFirstPart;
        if (lower && (loaded[widget] || s.uiLastPart >= rows[widget].uiLastPart)) {
            TableFault("a split row takes the lower end of a loaded row or the whole of a widget row");
        }
        derived[s.uiGroup] = false;
        for (uint32_t part = 0; part < ESURFACEPARTS_COUNT; ++part) {
            if (owner[part] == static_cast<int32_t>(s.uiGroup)) {
                owner[part] = kNone;
            }
        }
        for (uint32_t part = s.uiFirstPart; part <= s.uiLastPart; ++part) {
            owner[part] = static_cast<int32_t>(s.uiGroup);
        }
        if (lower) {
            rows[widget].uiFirstPart = s.uiLastPart + 1;
            continue;
        }
        // A loaded derived row's parts above its split rows are left without owner, as the parts a
        // named row cuts from a derived row are.
        for (uint32_t part = s.uiLastPart + 1; loaded[widget] && part <= rows[widget].uiLastPart; ++part) {
            bool split = false;
            for (const SG1TKnownRow& t : kG1TSplitRows) {
                split = split || (part >= t.uiFirstPart && part <= t.uiLastPart);
            }
            owner[part] = owner[part] == widget && !split ? kNone : owner[part];
        }
        widgetLast[widget] = widgetLast[widget] == UINT32_MAX && !loaded[widget] ? rows[widget].uiLastPart
                                                                                 : widgetLast[widget];
        rows[widget].uiLastPart = std::min(rows[widget].uiLastPart, s.uiFirstPart - 1);
    }
    for (int32_t g = 0; g < EG1T_COUNT; ++g) {
        for (uint32_t part = rows[g].uiLastPart + 1; widgetLast[g] != UINT32_MAX && part <= widgetLast[g]; ++part) {
            if (owner[part] == kNone || owner[part] == g) {
                TableFault("a widget row keeps parts above a split row");
            }
        }
    }
    // The widened rows first: each keeps its known row's parts and takes those below and above from
    // the derived rows, as a named row takes its own.
    for (const SG1TKnownRow& w : kG1TWidenedRows) {
        if (derived[w.uiGroup] || rows[w.uiGroup].uiFirstPart < w.uiFirstPart ||
            rows[w.uiGroup].uiLastPart > w.uiLastPart) {
            TableFault("a widened row does not hold its known row's parts");
        }
        for (uint32_t part = w.uiFirstPart; part <= w.uiLastPart; ++part) {
            if (owner[part] != kNone && owner[part] != static_cast<int32_t>(w.uiGroup) && !derived[owner[part]]) {
                TableFault("a widened row overlaps a known row");
            }
            owner[part] = static_cast<int32_t>(w.uiGroup);
        }
    }
    for (const SG1TKnownRow& n : kG1TNamedRows) {
        if (!derived[n.uiGroup]) {
            TableFault("a named row's group is a known row or named twice");
        }
        derived[n.uiGroup] = false;
        for (uint32_t part = 0; part < ESURFACEPARTS_COUNT; ++part) {
            if (owner[part] == static_cast<int32_t>(n.uiGroup)) {
                owner[part] = kNone;
            }
        }
        for (uint32_t part = n.uiFirstPart; part <= n.uiLastPart; ++part) {
            if (owner[part] != kNone && !derived[owner[part]]) {
                TableFault("a named row overlaps a known or named row");
            }
            owner[part] = static_cast<int32_t>(n.uiGroup);
        }
    }
    // Each derived row keeps its longest piece.
    for (int32_t g = 0; g < EG1T_COUNT; ++g) {
        if (derived[g]) {
            KeepLongestPiece(rows[g], g, owner);
        }
    }
    auto isEmpty = [&](int32_t g) { return derived[g] && rows[g].uiFirstPart > rows[g].uiLastPart; };
    auto nextEmpty = [&]() {
        for (int32_t g = 0; g < EG1T_COUNT; ++g) {
            if (isEmpty(g)) {
                return g;
            }
        }
        return kNone;
    };
    // The runs without a group.
    for (uint32_t part = 0; part < ESURFACEPARTS_COUNT; ++part) {
        if (owner[part] != kNone || bPartOfNoGroup(part)) {
            continue;
        }
        uint32_t last = part;
        while (last + 1 < ESURFACEPARTS_COUNT && owner[last + 1] == kNone && !bPartOfNoGroup(last + 1)) {
            ++last;
        }
        int32_t g = nextEmpty();
        if (g == kNone && part > 0 && owner[part - 1] != kNone && derived[owner[part - 1]]) {
            g = owner[part - 1];
        }
        if (g == kNone && last + 1 < ESURFACEPARTS_COUNT && owner[last + 1] != kNone && derived[owner[last + 1]]) {
            g = owner[last + 1];
        }
        if (g == kNone) {
            TableFault("a run of parts between known rows has no group");
        }
        const bool wasEmpty = isEmpty(g);
        rows[g].uiFirstPart = wasEmpty ? part : (rows[g].uiFirstPart < part ? rows[g].uiFirstPart : part);
        rows[g].uiLastPart = wasEmpty ? last : (rows[g].uiLastPart > last ? rows[g].uiLastPart : last);
        for (uint32_t p = part; p <= last; ++p) {
            owner[p] = g;
        }
        part = last;
    }
    // Empty derived rows left: the longest derived rows give up their upper halves.
    for (int32_t g = nextEmpty(); g != kNone; g = nextEmpty()) {
        int32_t longest = kNone;
        for (int32_t h = 0; h < EG1T_COUNT; ++h) {
            if (derived[h] && !isEmpty(h) &&
                (longest == kNone || rows[h].uiLastPart - rows[h].uiFirstPart >
                                         rows[longest].uiLastPart - rows[longest].uiFirstPart)) {
                longest = h;
            }
        }
        if (longest == kNone || rows[longest].uiFirstPart == rows[longest].uiLastPart) {
            TableFault("no derived row to share");
            break;
        }
        const uint32_t half = (rows[longest].uiFirstPart + rows[longest].uiLastPart + 1) / 2;
        rows[g] = {kUnknownArchive, half, rows[longest].uiLastPart};
        rows[longest].uiLastPart = half - 1;
    }
    for (const SG1TKnownRow& n : kG1TNamedRows) {
        rows[n.uiGroup] = {n.uiArchiveId, n.uiFirstPart, n.uiLastPart};
    }
    for (const SG1TKnownRow& w : kG1TWidenedRows) {
        rows[w.uiGroup] = {w.uiArchiveId, w.uiFirstPart, w.uiLastPart};
    }
    for (const SG1TKnownRow& s : kG1TSplitRows) {
        rows[s.uiGroup] = {s.uiArchiveId, s.uiFirstPart, s.uiLastPart};
    }
    for (const SG1TKnownRow& d : kG1TLoadedDerivedRows) {
        if (!derived[d.uiGroup] || rows[d.uiGroup].uiFirstPart != d.uiFirstPart ||
            rows[d.uiGroup].uiLastPart != d.uiLastPart) {
            TableFault("a loaded derived row is not the derived row");
        }
        rows[d.uiGroup].uiArchiveId = d.uiArchiveId;
    }
    return rows;
}

template <size_t N>
constexpr bool bInRows(const SG1TKnownRow (&list)[N], int32_t g)
{
    for (const SG1TKnownRow& k : list) {
        if (static_cast<int32_t>(k.uiGroup) == g) {
            return true;
        }
    }
    return false;
}

// Whether a group's row is laid before the settled rows (known, named, split, widened or loaded).
constexpr bool bLaidRow(int32_t g)
{
    return bInRows(kG1TGameRows, g) || bInRows(kG1TWidgetRows, g) || bInRows(kG1TNamedRows, g) ||
           bInRows(kG1TWidenedRows, g) || bInRows(kG1TSplitRows, g) || bInRows(kG1TLoadedDerivedRows, g);
}

// Whether a group's row is the program's own (laid or settled), not one the derived table shares out.
constexpr bool bOwnRow(int32_t g) { return bLaidRow(g) || bInRows(kG1TSettledRows, g); }

// The settled rows laid over the finished table (parts_mgr_rows.h). The runs left without a group (a
// settled row's derived range, the pieces of a derived row cut in two) go, in part order, to a derived
// row the settled rows emptied, else to the derived row of no archive next to them (below first), else
// to the first derived row of no archive whose parts the derived row beside it can take over.
constexpr std::array<SG1TGroup, EG1T_COUNT> LaySettledRows(std::array<SG1TGroup, EG1T_COUNT> rows)
{
    TPartOwners owner{};
    owner.fill(kNoOwner);
    for (int32_t g = 0; g < EG1T_COUNT; ++g) {
        for (uint32_t part = rows[g].uiFirstPart; part <= rows[g].uiLastPart; ++part) {
            owner[part] = g;
        }
    }
    auto isFree = [&rows](int32_t g) {
        return g != kNoOwner && !bOwnRow(g) && rows[g].uiArchiveId == kUnknownArchive;
    };
    // A settled row not laid yet still holds its derived parts: an earlier settled row may take them,
    // and it gives up only what is left it.
    bool settled[EG1T_COUNT] = {};
    bool touched[EG1T_COUNT] = {};
    for (const SG1TKnownRow& s : kG1TSettledRows) {
        const int32_t g = static_cast<int32_t>(s.uiGroup);
        if (bLaidRow(g) || settled[g] || rows[g].uiArchiveId != kUnknownArchive) {
            TableFault("a settled row's group is not a derived row");
        }
        for (uint32_t part = rows[g].uiFirstPart; part <= rows[g].uiLastPart; ++part) {
            owner[part] = owner[part] == g ? kNoOwner : owner[part];
        }
        for (uint32_t part = s.uiFirstPart; part <= s.uiLastPart; ++part) {
            const int32_t was = owner[part];
            if (was != kNoOwner) {
                if (bLaidRow(was) || settled[was] || rows[was].uiArchiveId != kUnknownArchive) {
                    TableFault("a settled row overlaps a row of the program's own");
                }
                touched[was] = true;
            }
            owner[part] = g;
        }
        rows[g] = {s.uiArchiveId, s.uiFirstPart, s.uiLastPart};
        settled[g] = true;
    }
    bool emptied[EG1T_COUNT] = {};
    for (int32_t g = 0; g < EG1T_COUNT; ++g) {
        if (touched[g] && !settled[g]) {
            KeepLongestPiece(rows[g], g, owner);
            emptied[g] = rows[g].uiFirstPart > rows[g].uiLastPart;
        }
    }
    for (uint32_t part = 0; part < ESURFACEPARTS_COUNT; ++part) {
        if (owner[part] != kNoOwner || bPartOfNoGroup(part)) {
            continue;
        }
        uint32_t last = part;
        while (last + 1 < ESURFACEPARTS_COUNT && owner[last + 1] == kNoOwner && !bPartOfNoGroup(last + 1)) {
            ++last;
        }
        int32_t g = kNoOwner;
        for (int32_t e = 0; e < EG1T_COUNT && g == kNoOwner; ++e) {
            g = emptied[e] ? e : kNoOwner;
        }
        bool fresh = g != kNoOwner;
        if (g == kNoOwner && part > 0 && isFree(owner[part - 1])) {
            g = owner[part - 1];
        }
        if (g == kNoOwner && last + 1 < ESURFACEPARTS_COUNT && isFree(owner[last + 1])) {
            g = owner[last + 1];
        }
        for (int32_t h = 0; h < EG1T_COUNT && g == kNoOwner; ++h) {
            const SG1TGroup& row = rows[h];
            if (!isFree(h) || row.uiFirstPart > row.uiLastPart) {
                continue;
            }
            const int32_t below = row.uiFirstPart > 0 ? owner[row.uiFirstPart - 1] : kNoOwner;
            const int32_t above = row.uiLastPart + 1 < ESURFACEPARTS_COUNT ? owner[row.uiLastPart + 1] : kNoOwner;
            const int32_t heir = isFree(below) ? below : isFree(above) ? above : kNoOwner;
            if (heir == kNoOwner) {
                continue;
            }
            rows[heir].uiFirstPart = std::min(rows[heir].uiFirstPart, row.uiFirstPart);
            rows[heir].uiLastPart = std::max(rows[heir].uiLastPart, row.uiLastPart);
            for (uint32_t p = row.uiFirstPart; p <= row.uiLastPart; ++p) {
                owner[p] = heir;
            }
            g = h;
            fresh = true;
        }
        if (g == kNoOwner) {
            TableFault("a run of parts left by a settled row has no group");
            break;
        }
        rows[g].uiFirstPart = fresh ? part : std::min(rows[g].uiFirstPart, part);
        rows[g].uiLastPart = fresh ? last : std::max(rows[g].uiLastPart, last);
        emptied[g] = false;
        for (uint32_t p = part; p <= last; ++p) {
            owner[p] = g;
        }
        part = last;
    }
    for (bool e : emptied) {
        if (e) {
            TableFault("a derived row emptied by the settled rows has no parts left");
        }
    }
    return rows;
}

constexpr std::array<SG1TGroup, EG1T_COUNT> kTable = LaySettledRows(LayNamedRows(MakeDefaultTable()));

}  // namespace

extern const std::array<SG1TGroup, EG1T_COUNT> kDefaultG1TGroups = kTable;
