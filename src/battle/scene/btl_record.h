// The battle record: the statistics of the last battle (per-unit, headquarters and fort rows, the
// forts' holding times, the objects attacked, time, headquarters figures, the plans in effect and the
// end flags), kept in static storage from one Initialize to the next so that the settlement and the
// result screens can read them after the battle scene is gone.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

// One statistics row: the unit's officer and what it did in the battle. The byte counters wrap at 256.
struct SBtlRecord {
    static constexpr int32_t kAnnihilateMax = 10;

    EPerson ePerson;         // the officer of the row's unit; -1 none
    int32_t nDamageCount;    // troops the unit lost
    int32_t nAttackCount;    // enemy troops the unit removed
    uint8_t byDebacle;       // enemy units it brought to zero troops (routs)
    uint8_t byAnnihilate;    // enemy units it annihilated
    uint8_t byTactics;       // tactics it used
    uint8_t byDebacled;      // times it was routed
    uint8_t byAnnihilated;   // times it was annihilated
    EPerson aeAnnihilateBushou[kAnnihilateMax];  // officers of the units it annihilated; -1 empty
};
static_assert(sizeof(SBtlRecord) == 60);

class CBtlRecord {
public:
    static constexpr int32_t kSideNum = 2;
    static constexpr int32_t kIndexMax = 16;   // unit rows per side
    static constexpr int32_t kUnitRowNum = 36;  // rows addressed by unit id
    static constexpr int32_t kRowNum = 44;      // unit rows, two headquarters rows, six fort rows
    static constexpr int32_t kTimeLimitOffline = 900'000;
    static constexpr int32_t kTimeLimitOnline = 500'000;

    CBtlRecord() = delete;

    // Clears every row (officers -1, counters 0, annihilated officers -1), the time and its limit, the
    // headquarters figures and the flags (the battle scene's quit flag too), and sets both sides'
    // plans to -1. The call is also recorded ("CBtlRecord::Initialize") so that the battles' callers
    // can be checked for clearing first.
    static void Initialize();

    static constexpr int32_t kFortNum = 6;

    // Every unit row of a unit in the unit manager's list of all units takes the unit's officer.
    static void Create();
    // Adds milliseconds to the holding time of every fort slot holding a fort for the fort's side (none
    // for side 2).
    static void UpdateTimeHoldForts(int32_t milliseconds);
    // The side's share of all fort holding time in percent; 0 for a side outside 0..1 and when no fort
    // was held at all.
    static int32_t nGetRateHoldForts(int32_t side);
    static int32_t nGetTimeHoldFort(int32_t fort, int32_t side);
    // The routs of the side's 16 unit rows together.
    static int32_t nGetTotalDebacleCountForSide(int32_t side);
    // The officer into the first empty entry of the unit row's annihilated officers (nothing when all
    // ten are filled or outside the unit rows); whether one of them is the officer.
    static void SetAnnihilateBushouID(int32_t unit, EPerson officer);
    static bool IsAnnihilateBushouID(int32_t unit, EPerson officer);
    // The objects attacked: a side's headquarters, on stage 39, a fort of kind 0..5, another fort, a gate.
    static bool IsHeadQuartersAttacked(int32_t side) { return bSide(side) && s_abHeadQuartersAttacked[side]; }
    static void SetHeadQuartersAttacked(int32_t side)
    {
        if (bSide(side)) {
            s_abHeadQuartersAttacked[side] = true;
        }
    }
    static bool IsHeadQuartersAttackedOnStage39() { return s_bHeadQuartersStage39; }
    static void SetHeadQuartersAttackedOnStage39() { s_bHeadQuartersStage39 = true; }
    static bool IsSpecialFortAttacked() { return s_bSpecialFortAttacked; }
    static bool IsOrdinaryFortAttacked() { return s_bOrdinaryFortAttacked; }
    static void SetFortAttacked(bool special) { (special ? s_bSpecialFortAttacked : s_bOrdinaryFortAttacked) = true; }
    static bool IsGateAttacked() { return s_bGateAttacked; }
    static void SetGateAttacked() { s_bGateAttacked = true; }

    // Rows per side (16).
    static int32_t nGetIndexMax() { return kIndexMax; }
    // Row side x 16 + index; null for a side outside 0..1 or an index outside 0..15.
    static SBtlRecord* psGetBtlRecord(int32_t side, int32_t index);
    // The row of unit id 0..35, of side 0..1's headquarters and of fort 0..5 (the field objects count
    // the troops their shots take there); null outside.
    static SBtlRecord* psGetUnitRecord(int32_t unit);
    static SBtlRecord* psGetHeadQuartersRecord(int32_t side);
    static SBtlRecord* psGetFortRecord(int32_t fort);
    // The row's fields; -1 (officer) or 0 for a row that psGetBtlRecord does not give.
    static EPerson eGetPerson(int32_t side, int32_t index);
    static int32_t nGetDamageCount(int32_t side, int32_t index);
    static int32_t nGetAttackCount(int32_t side, int32_t index);
    static uint8_t byDebacleCount(int32_t side, int32_t index);
    static uint8_t byAnnihilateCount(int32_t side, int32_t index);
    static uint8_t byTacticsCount(int32_t side, int32_t index);

    // The battle's elapsed time and its limit in milliseconds, as the battle's end step stores them.
    static int32_t nGetBattleTime() { return s_nBattleTime; }
    static int32_t nGetBattleTimeLimit() { return s_nBattleTimeLimit; }
    static void SetBattleTime(int32_t elapsed, int32_t limit) {
        s_nBattleTime = elapsed;
        s_nBattleTimeLimit = limit;
    }
    // Per side: the headquarters soldiers and wounded at the end; 0 for a side outside 0..1.
    static int32_t nGetHeadQuartersHeiryoku(int32_t side);
    static int32_t nGetHeadQuartersShouhei(int32_t side);
    // Nothing for a side outside 0..1.
    static void SetHeadQuartersEnd(int32_t side, int32_t soldiers, int32_t wounded);
    // Per side: the secret plan put into effect in the battle; -1 none and for a side outside 0..1.
    static EHisaku eGetEffectedHisaku(int32_t side);
    static void SetEffectedHisaku(int32_t side, EHisaku plan);
    // Set when the defence's last line falls.
    static bool IsLastLineFallen() { return s_bLastLineFallen; }
    static void SetLastLineFallen() { s_bLastLineFallen = true; }
    // The settlement consumes the flag once it has damaged the city.
    static void ClearLastLineFallen() { s_bLastLineFallen = false; }
    // Set when no side that has not won keeps a unit that is neither captured nor killed.
    static bool IsZenmetsu() { return s_bZenmetsu; }
    static void SetZenmetsu() { s_bZenmetsu = true; }
    // Set when a side's first army ordered all its units to retreat; the tutorial then says nothing
    // more at the battle's end.
    static bool IsAllRetreat() { return s_bAllRetreat; }
    static void SetAllRetreat() { s_bAllRetreat = true; }

private:
    static bool bSide(int32_t side) { return static_cast<uint32_t>(side) < static_cast<uint32_t>(kSideNum); }
    static const SBtlRecord* pcRow(int32_t side, int32_t index);

    static SBtlRecord s_aRecord[kRowNum];
    static int32_t s_nBattleTime;
    static int32_t s_nBattleTimeLimit;
    static int32_t s_anHeadQuartersHeiryoku[kSideNum];
    static int32_t s_anHeadQuartersShouhei[kSideNum];
    static EHisaku s_aeEffectedHisaku[kSideNum];
    static bool s_bLastLineFallen;
    static bool s_bZenmetsu;
    static bool s_bAllRetreat;
    static int32_t s_aanHoldFort[kFortNum][kSideNum];
    static bool s_abHeadQuartersAttacked[kSideNum];
    static bool s_bHeadQuartersStage39;
    static bool s_bSpecialFortAttacked;
    static bool s_bOrdinaryFortAttacked;
    static bool s_bGateAttacked;
};
