// The house plot: which walkers stand by a building in each of its states, spawned anew whenever the
// building's design or state changes.
#include "gamedata/realm/house.h"
#include "strategy/mapfx/citizen_base_obj.h"
#include "strategy/mapfx/citizen_manager.h"
#include "strategy/mapfx/citizen_road.h"

namespace {

// One walker standing by a building: its kind, creation state, offset from the plot (mm) and pose.
struct SSpawnEntry {
    ECitizenObjType eType;
    ECitizenObjState eState;
    CNPOINT ptOffset;
    int32_t nPose;
};
// Table offsets are written in units of 1024, so E(kCra, -100, -50, 11) stores the offset
// (-102400, -51200).
constexpr int32_t kM = 1024;
constexpr ECitizenObjState kAt = CITIZEN_STATE_AT_POINT;
constexpr SSpawnEntry kEnd = {CITIZEN_NONE, CITIZEN_STATE_NONE, CNPOINT(0, 0), -1};
constexpr SSpawnEntry E(ECitizenObjType type, int32_t x, int32_t y, int32_t pose)
{
    return SSpawnEntry{type, kAt, CNPOINT(x * kM, y * kM), pose};
}
constexpr ECitizenObjType kMer = CITIZEN_SHOUNIN, kCra = CITIZEN_SHOKUNIN, kFar = CITIZEN_NOUMIN,
                          kTra = CITIZEN_TABIBITO, kSol = CITIZEN_HEISHI, kOff = CITIZEN_BUNKAN;

using SSpawnRow = SSpawnEntry[3];
// Serves kinds outside 0-7 and, for a kind other than -1, spawn state 3, which has no column in
// the table below.
constexpr SSpawnRow kDefaultRow = {E(kCra, -100, -50, 11), E(kCra, -50, 100, 3), kEnd};
// By facility kind 0-7, then spawn state 0-2.
constexpr SSpawnRow kSpawnRows[8][3] = {
    {{E(kMer, 0, -50, 0), E(kMer, 50, 100, 4), kEnd},
     {E(kMer, 0, -50, 0), E(kMer, 50, 100, 3), kEnd},
     {E(kMer, 0, -50, 0), E(kMer, 50, 100, 4), E(kCra, -125, 125, 3)}},
    {{E(kFar, -100, -100, 2), E(kFar, 50, 100, 8), kEnd},
     {E(kFar, -100, -100, 2), E(kFar, 50, 100, 10), kEnd},
     {E(kCra, 25, -150, 3), E(kFar, 50, 100, 8), kEnd}},
    {{E(kSol, -50, -25, 9), E(kSol, -25, 50, 9), kEnd},
     {E(kSol, -75, -50, 3), E(kSol, -50, 0, 3), E(kSol, 50, -25, 9)},
     {E(kCra, 0, -50, 8), E(kSol, 25, 75, 9), kEnd}},
    {{E(kCra, 0, -5, 0), E(kCra, 75, 50, 8), kEnd},
     {E(kCra, -25, -5, 0), E(kCra, 50, 50, 8), kEnd},
     {E(kCra, 50, -5, 8), kEnd, kEnd}},
    {{E(kOff, 0, -25, 0), E(kMer, 25, 0, 7), kEnd},
     {E(kOff, 0, -25, 0), E(kMer, 25, 0, 7), kEnd},
     {E(kOff, 0, 0, 2), E(kCra, 50, 50, 4), kEnd}},
    {{E(kOff, 75, 100, 4), kEnd, kEnd},
     {E(kOff, -100, 100, 7), kEnd, kEnd},
     {E(kOff, -100, 100, 7), E(kCra, 150, 100, 7), kEnd}},
    {{E(kTra, 25, 35, 6), kEnd, kEnd},
     {E(kTra, 25, 35, 6), kEnd, kEnd},
     {E(kCra, 25, 35, 8), kEnd, kEnd}},
    {{E(kOff, -50, 50, 6), kEnd, kEnd},
     {E(kOff, -50, 50, 6), kEnd, kEnd},
     {E(kOff, -50, 150, 6), E(kCra, 0, 100, 7), kEnd}},
};

// Any one of the three marks ends a row. A full row of three carries no end mark, so the reading
// loop must also stop at index 3.
bool isRowEnd(const SSpawnEntry& e) { return e.eType == CITIZEN_NONE || e.eState == CITIZEN_STATE_NONE || e.nPose == -1; }

}  // namespace

// Spawns nobody itself; Update fills the places. A null house is accepted and makes Update return
// at once.
bool CCitizenHouse::bCreate(CNPOINT pos, CHouse* house)
{
    ResetData();
    if (!CCitizenBasePoint::bCreate(pos)) {
        return false;
    }
    m_pHouse = house;
    return true;
}

// Picks the table column 0-2, or 3 for no column. The order of the tests settles overlaps: with a
// design set and a construct counter of 5, status 0 gives 3 but status 1 gives 2. The house must
// not be null.
int32_t CCitizenHouse::nSpawnState(const CHouse* house)
{
    const int32_t design = house->eGetDesign();
    const int32_t status = house->nGetStatus();
    if (design != -1 && status == 0) {
        return 3;
    }
    // Tested before the missing design below, so a plot with design -1 and a running counter still
    // gets state 2.
    if (house->nGetConstructCounter() > 0) {
        return 2;
    }
    if (design == -1 || status != 1) {
        return 3;
    }
    return house->IsMaxLevel() ? 1 : 0;
}

void CCitizenHouse::Update(uint32_t /*elapsedMs*/)
{
    if (m_pHouse == nullptr) {
        return;
    }
    const int32_t design = static_cast<int8_t>(m_pHouse->eGetDesign());
    const int32_t state = nSpawnState(m_pHouse);
    // Without this early return the walkers would be destroyed and created again on every call.
    if (design == m_nLastDesign && state == m_nLastSpawnState) {
        return;
    }
    // The loop variable is a reference so that the null reaches the array. Clearing all places
    // first matters because the new row may be shorter than the old one.
    for (CCitizenBaseObj*& place : m_apOccupant) {
        if (place != nullptr && place->isValid()) {
            place->Destroy();
        }
        place = nullptr;
    }
    const int32_t kind = m_pHouse->eGetKind();
    const SSpawnEntry* row = nullptr;
    // An unset kind in state 3 leaves the plot empty; in states 0-2 it falls through to the
    // default row.
    if (kind == -1 && state == 3) {
        row = nullptr;
    } else if (kind < 0 || kind >= 8 || state == 3) {
        row = kDefaultRow;
    } else {
        row = kSpawnRows[kind][state];
    }
    for (int32_t i = 0; row != nullptr && i < 3 && !isRowEnd(row[i]); ++i) {
        m_apOccupant[i] = g_pCitizenManager != nullptr
                              ? g_pCitizenManager->pcCreateCitizenBaseObjOnHouse(row[i].eType, row[i].eState,
                                                                                 row[i].ptOffset, row[i].nPose, this)
                              : nullptr;
    }
    // Stored even when the row was empty or no walker was created, so the next attempt waits for a
    // change of design or state.
    m_nLastDesign = design;
    m_nLastSpawnState = state;
}

CCitizenBaseObj* CCitizenHouse::pcGetExistCitizenBaseObj(const CCitizenBaseObj* self, const CNPOINT& dir, int32_t a,
                                                         int32_t b) const
{
    // A walker found on this plot wins; only then is the first link asked, with the same
    // arguments. The result is null when neither has one.
    if (CCitizenBaseObj* found = pcGetInternExistCitizenBaseObj(self, dir, a, b)) {
        return found;
    }
    return m_apLink[0] != nullptr ? m_apLink[0]->pcGetInternExistCitizenBaseObj(self, dir, a, b) : nullptr;
}
