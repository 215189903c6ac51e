// The battle record: static storage for the last battle's statistics, cleared before each battle, with
// the forts' holding time and the officers each unit annihilated.
#include "battle/scene/btl_record.h"

#include "battle/field/btl_obj_manager.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_src.h"
#include "battle/scene/btl_entry.h"
#include "gamedata/stand_in_journal.h"

// One table serves two ways of addressing. psGetBtlRecord counts 16 rows per side, so side 1's
// index 0 is row 16, while the three record getters below go by object: units at rows 0..35,
// headquarters at 36 and 37, forts at 38..43. Initialize has to run before Create, because it
// would wipe the officers that Create enters. Counting follows, and the totals stay readable until
// the next Initialize because everything here is static.
SBtlRecord CBtlRecord::s_aRecord[kRowNum] = {};
int32_t CBtlRecord::s_nBattleTime = 0;
int32_t CBtlRecord::s_nBattleTimeLimit = 0;
int32_t CBtlRecord::s_anHeadQuartersHeiryoku[kSideNum] = {};
int32_t CBtlRecord::s_anHeadQuartersShouhei[kSideNum] = {};
// The plans start at -1 because 0 would read as a plan. The rows' officers are plain 0 until the
// first Initialize writes -1 into them.
EHisaku CBtlRecord::s_aeEffectedHisaku[kSideNum] = {static_cast<EHisaku>(-1), static_cast<EHisaku>(-1)};
bool CBtlRecord::s_bLastLineFallen = false;
bool CBtlRecord::s_bZenmetsu = false;
bool CBtlRecord::s_bAllRetreat = false;
int32_t CBtlRecord::s_aanHoldFort[kFortNum][kSideNum] = {};
bool CBtlRecord::s_abHeadQuartersAttacked[kSideNum] = {};
bool CBtlRecord::s_bHeadQuartersStage39 = false;
bool CBtlRecord::s_bSpecialFortAttacked = false;
bool CBtlRecord::s_bOrdinaryFortAttacked = false;
bool CBtlRecord::s_bGateAttacked = false;

void CBtlRecord::Initialize() {
    g_StandInJournal.Record("CBtlRecord::Initialize");
    for (int32_t n = 0; n < kRowNum; ++n) {
        SBtlRecord& row = s_aRecord[n];
        // Zeroes the whole row, so the -1 marks have to be written after it.
        row = SBtlRecord{};
        row.ePerson = static_cast<EPerson>(-1);
        for (EPerson& officer : row.aeAnnihilateBushou) {
            // SetAnnihilateBushouID looks for -1 as the mark of an empty entry, so the unit rows
            // need it. The headquarters and fort rows keep 0, as that method cannot reach them.
            officer = static_cast<EPerson>(n < kUnitRowNum ? -1 : 0);
        }
    }
    for (auto& fort : s_aanHoldFort) {
        fort[0] = 0;
        fort[1] = 0;
    }
    s_abHeadQuartersAttacked[0] = false;
    s_abHeadQuartersAttacked[1] = false;
    s_bHeadQuartersStage39 = false;
    s_bSpecialFortAttacked = false;
    s_bOrdinaryFortAttacked = false;
    s_bGateAttacked = false;
    s_nBattleTime = 0;
    s_nBattleTimeLimit = 0;
    for (int32_t side = 0; side < kSideNum; ++side) {
        s_anHeadQuartersHeiryoku[side] = 0;
        s_anHeadQuartersShouhei[side] = 0;
        s_aeEffectedHisaku[side] = static_cast<EHisaku>(-1);
    }
    s_bLastLineFallen = false;
    s_bZenmetsu = false;
    s_bAllRetreat = false;
    SetBtlQuitGame(false);
}

SBtlRecord* CBtlRecord::psGetBtlRecord(int32_t side, int32_t index) {
    // The unsigned comparison also rejects negative indices: -1 becomes 4294967295, far above 16.
    // Rows 32..35 cannot be reached this way, only by unit id.
    if (!bSide(side) || static_cast<uint32_t>(index) >= static_cast<uint32_t>(kIndexMax)) {
        return nullptr;
    }
    return &s_aRecord[side * kIndexMax + index];
}

const SBtlRecord* CBtlRecord::pcRow(int32_t side, int32_t index) { return psGetBtlRecord(side, index); }

EPerson CBtlRecord::eGetPerson(int32_t side, int32_t index) {
    const SBtlRecord* row = pcRow(side, index);
    return row != nullptr ? row->ePerson : static_cast<EPerson>(-1);
}

int32_t CBtlRecord::nGetDamageCount(int32_t side, int32_t index) {
    const SBtlRecord* row = pcRow(side, index);
    return row != nullptr ? row->nDamageCount : 0;
}

int32_t CBtlRecord::nGetAttackCount(int32_t side, int32_t index) {
    const SBtlRecord* row = pcRow(side, index);
    return row != nullptr ? row->nAttackCount : 0;
}

uint8_t CBtlRecord::byDebacleCount(int32_t side, int32_t index) {
    const SBtlRecord* row = pcRow(side, index);
    return row != nullptr ? row->byDebacle : 0;
}

uint8_t CBtlRecord::byAnnihilateCount(int32_t side, int32_t index) {
    const SBtlRecord* row = pcRow(side, index);
    return row != nullptr ? row->byAnnihilate : 0;
}

uint8_t CBtlRecord::byTacticsCount(int32_t side, int32_t index) {
    const SBtlRecord* row = pcRow(side, index);
    return row != nullptr ? row->byTactics : 0;
}

int32_t CBtlRecord::nGetHeadQuartersHeiryoku(int32_t side) { return bSide(side) ? s_anHeadQuartersHeiryoku[side] : 0; }

int32_t CBtlRecord::nGetHeadQuartersShouhei(int32_t side) { return bSide(side) ? s_anHeadQuartersShouhei[side] : 0; }

void CBtlRecord::SetHeadQuartersEnd(int32_t side, int32_t soldiers, int32_t wounded) {
    if (bSide(side)) {
        s_anHeadQuartersHeiryoku[side] = soldiers;
        s_anHeadQuartersShouhei[side] = wounded;
    }
}

EHisaku CBtlRecord::eGetEffectedHisaku(int32_t side) {
    return bSide(side) ? s_aeEffectedHisaku[side] : static_cast<EHisaku>(-1);
}

void CBtlRecord::SetEffectedHisaku(int32_t side, EHisaku plan) {
    if (bSide(side)) {
        s_aeEffectedHisaku[side] = plan;
    }
}

SBtlRecord* CBtlRecord::psGetUnitRecord(int32_t unit)
{
    return unit >= 0 && unit < kUnitRowNum ? &s_aRecord[unit] : nullptr;
}

SBtlRecord* CBtlRecord::psGetHeadQuartersRecord(int32_t side)
{
    return bSide(side) ? &s_aRecord[kUnitRowNum + side] : nullptr;
}

SBtlRecord* CBtlRecord::psGetFortRecord(int32_t fort)
{
    // 44 - 36 - 2 leaves 6 fort rows, so fort 0 is row 38 and fort 5 is row 43, the last of the
    // table.
    constexpr int32_t kFortRows = kRowNum - kUnitRowNum - kSideNum;
    return fort >= 0 && fort < kFortRows ? &s_aRecord[kUnitRowNum + kSideNum + fort] : nullptr;
}

void CBtlRecord::Create()
{
    const CUnitManager* units = g_pUnitManager;
    if (units == nullptr) {
        return;
    }
    // Rows of units that are not created or have no source are left untouched, so they keep the -1
    // from Initialize. The second bound keeps the id within the unit manager's own range.
    for (int32_t id = 0; id < kUnitRowNum && id < CUnitManager::kUnitNum; ++id) {
        const CUnitFormation* unit = units->pcGetUnit(id);
        if (unit != nullptr && unit->isCreated() && unit->pcGetSource() != nullptr) {
            s_aRecord[id].ePerson = unit->pcGetSource()->ePerson;
        }
    }
}

void CBtlRecord::UpdateTimeHoldForts(int32_t milliseconds)
{
    const CBtlObjManager* objects = g_pBtlObjManager;
    // Without an object manager the loop ends before its first pass and no time is added.
    for (int32_t fort = 0; fort < kFortNum && objects != nullptr; ++fort) {
        const int32_t side = objects->nGetFortSide(fort);
        if (bSide(side)) {
            // Added as unsigned numbers, since a signed sum running past the int32 range would be
            // undefined behaviour.
            s_aanHoldFort[fort][side] = static_cast<int32_t>(static_cast<uint32_t>(s_aanHoldFort[fort][side]) +
                                                             static_cast<uint32_t>(milliseconds));
        }
    }
}

int32_t CBtlRecord::nGetTimeHoldFort(int32_t fort, int32_t side)
{
    return fort >= 0 && fort < kFortNum && bSide(side) ? s_aanHoldFort[fort][side] : 0;
}

int32_t CBtlRecord::nGetRateHoldForts(int32_t side)
{
    if (!bSide(side)) {
        return 0;
    }
    // 64-bit sums, because six forts' times and the multiplication by 100 can pass the int32
    // range. With 30000 ms against 60000 ms the shares are 3000000 / 90000 = 33 and 66: both are
    // cut down, so together they may give 99 rather than 100.
    int64_t total[kSideNum] = {};
    for (const auto& fort : s_aanHoldFort) {
        total[0] += fort[0];
        total[1] += fort[1];
    }
    const int64_t all = total[0] + total[1];
    return all > 0 ? static_cast<int32_t>(total[side] * 100 / all) : 0;
}

int32_t CBtlRecord::nGetTotalDebacleCountForSide(int32_t side)
{
    int32_t total = 0;
    // The side test sits in the loop condition, so an invalid side gives 0 without touching the
    // table. Side 1 adds up rows 16..31.
    for (int32_t index = 0; bSide(side) && index < kIndexMax; ++index) {
        total += s_aRecord[side * kIndexMax + index].byDebacle;
    }
    return total;
}

void CBtlRecord::SetAnnihilateBushouID(int32_t unit, EPerson officer)
{
    SBtlRecord* row = psGetUnitRecord(unit);
    if (row == nullptr) {
        return;
    }
    // Entries fill from the front and the search stops at the first -1. Officers already entered
    // are not looked for, so the same officer given twice takes two of the ten places.
    for (EPerson& entry : row->aeAnnihilateBushou) {
        if (static_cast<int32_t>(entry) == -1) {
            entry = officer;
            return;
        }
    }
}

bool CBtlRecord::IsAnnihilateBushouID(int32_t unit, EPerson officer)
{
    const SBtlRecord* row = psGetUnitRecord(unit);
    if (row == nullptr) {
        return false;
    }
    // Compares all ten entries, the empty ones too, so asking for officer -1 gives true while a
    // place is still free.
    for (EPerson entry : row->aeAnnihilateBushou) {
        if (entry == officer) {
            return true;
        }
    }
    return false;
}
