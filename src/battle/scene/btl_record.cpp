// The battle record: static storage for the last battle's statistics, cleared before each battle.
#include "battle/scene/btl_record.h"

#include "battle/scene/btl_entry.h"
#include "gamedata/stand_in_journal.h"

SBtlRecord CBtlRecord::s_aRecord[kRowNum] = {};
int32_t CBtlRecord::s_nBattleTime = 0;
int32_t CBtlRecord::s_nBattleTimeLimit = 0;
int32_t CBtlRecord::s_anHeadQuartersHeiryoku[kSideNum] = {};
int32_t CBtlRecord::s_anHeadQuartersShouhei[kSideNum] = {};
EHisaku CBtlRecord::s_aeEffectedHisaku[kSideNum] = {static_cast<EHisaku>(-1), static_cast<EHisaku>(-1)};
bool CBtlRecord::s_bLastLineFallen = false;
bool CBtlRecord::s_bZenmetsu = false;

void CBtlRecord::Initialize() {
    g_StandInJournal.Record("CBtlRecord::Initialize");
    for (SBtlRecord& row : s_aRecord) {
        row = SBtlRecord{};
        row.ePerson = static_cast<EPerson>(-1);
        for (EPerson& officer : row.aeAnnihilateBushou) {
            officer = static_cast<EPerson>(-1);
        }
    }
    s_nBattleTime = 0;
    s_nBattleTimeLimit = 0;
    for (int32_t side = 0; side < kSideNum; ++side) {
        s_anHeadQuartersHeiryoku[side] = 0;
        s_anHeadQuartersShouhei[side] = 0;
        s_aeEffectedHisaku[side] = static_cast<EHisaku>(-1);
    }
    s_bLastLineFallen = false;
    s_bZenmetsu = false;
    SetBtlQuitGame(false);
}

SBtlRecord* CBtlRecord::psGetBtlRecord(int32_t side, int32_t index) {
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
    constexpr int32_t kFortRows = kRowNum - kUnitRowNum - kSideNum;
    return fort >= 0 && fort < kFortRows ? &s_aRecord[kUnitRowNum + kSideNum + fort] : nullptr;
}
