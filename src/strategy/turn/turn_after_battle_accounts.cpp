// The result step of the after-battle settlement: one account per army, the loser's rations,
// soldiers and wounded shared among the winners by merit, captured strategists, captured and killed
// units, the result shown, an officer of the winner grown, and the accounts booked into the armies and
// their districts.
#include <algorithm>
#include <cstdint>

#include "battle/scene/btl_record.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_gundan.h"
#include "strategy/turn/turn_after_battle_accounts.h"
#include "strategy/turn/turn_after_battle_display.h"
#include "strategy/turn/turn_after_battle_growth.h"
#include "strategy/turn/turn_battle_lookup.h"
#include "strategy/turn/turn_fallen_city.h"

namespace {

constexpr int32_t kAccountsUnitInField = 0;
constexpr int32_t kAccountsUnitCaptured = 2;
constexpr int32_t kAccountsUnitKilled = 3;
constexpr int32_t kAccountsLoserNone = 2;
constexpr int32_t kAccountsRecordGroupRows = 8;
constexpr int32_t kAccountsTimeUnit = 100;
constexpr int32_t kAccountsForceNum = 40;
constexpr int64_t kAccountsDistrictFoodMax = 10'000'000;

int32_t nAccountsSide(int32_t position) { return position / kBattleMeritNum; }

// The side that lost: 1 when the attacker won, 0 when the defender won, none (2) otherwise.
int32_t nAccountsLoserSide(EBTL_SIDE winner) {
    if (winner == kBattleSideAttacker) {
        return kBattleSideDefender;
    }
    return winner == kBattleSideDefender ? kBattleSideAttacker : kAccountsLoserNone;
}

bool IsAccountsTakenUnit(const CButai& unit) {
    return unit.nGetStatus() == kAccountsUnitCaptured || unit.nGetStatus() == kAccountsUnitKilled;
}

// The unit in sortie slot of the army; null for an empty slot or a number outside the table.
CButai* pcAccountsUnit(const CGunzei& army, uint32_t slot) { return pcBtlUnit(army.eGetButai(slot)); }

// The attack count of the unit in slot of the army at the position: the battle record's row of the
// side, group 0 for the side's first position and 1 for the others.
int32_t nAccountsAttackCount(int32_t position, uint32_t slot) {
    const int32_t group = position % kBattleMeritNum == 0 ? 0 : 1;
    return CBtlRecord::nGetAttackCount(nAccountsSide(position),
                                       group * kAccountsRecordGroupRows + static_cast<int32_t>(slot));
}

int32_t nAccountsClampToInt(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// The army's account before any sharing: its soldiers at departure, standing and wounded, the loss,
// and the rations left for the part of the battle's time that was fought (elapsed / limit of half a
// month's food of the departure soldiers, in hundredths of the time).
void FillAccountsOfArmy(SGunzeiAfterBattle& account, const CGunzei& army, int32_t position, int64_t elapsedUnits,
                        int64_t limitUnits) {
    account.nDeparture = army.nGetDepartureSoldier();
    int64_t standing = army.nGetYobihei();
    int64_t wounded = army.nGetWounded();
    for (uint32_t slot = 0; slot < kBtlSortieUnitSlots; ++slot) {
        if (const CButai* unit = pcAccountsUnit(army, slot)) {
            standing += unit->nGetHeiryoku();
            wounded += unit->nGetWounded();
        }
    }
    account.nStanding = nAccountsClampToInt(standing);
    account.nWounded = nAccountsClampToInt(wounded);
    account.nLost = nAccountsClampToInt(int64_t{account.nDeparture} - standing - wounded);
    const EForce force = army.eGetForce();
    int64_t food = 0;
    if (force >= 0 && force < kAccountsForceNum) {
        const int32_t defending = nAccountsSide(position) == kBattleSideDefender ? 1 : 0;
        food = nGetEatFoodOneMonth(account.nDeparture, force, defending, 0);
    }
    account.nRations = nAccountsClampToInt(elapsedUnits * food * 5 / limitUnits / 10);
}

// What one share of the loser's troops takes: the city's count, the headquarters figure, the account
// fields gained and deducted, and the unit's count.
struct SAccountsTroopKind {
    int32_t (*pfnCityCount)(const CCity& city);
    void (*pfnClearCity)(CCity& city);
    int32_t (*pfnHeadQuarters)(int32_t side);
    int32_t SGunzeiAfterBattle::*pAcquired;
    int32_t SGunzeiAfterBattle::*pDeducted;
    int32_t (*pfnUnitCount)(const CButai& unit);
    void (*pfnClearUnit)(CButai& unit);
};

constexpr SAccountsTroopKind kAccountsSoldiers = {
    [](const CCity& city) { return city.nGetSoldier(); },
    [](CCity& city) { city.SetSoldier(0); },
    CBtlRecord::nGetHeadQuartersHeiryoku,
    &SGunzeiAfterBattle::nAcquiredSoldiers,
    &SGunzeiAfterBattle::nStanding,
    [](const CButai& unit) { return unit.nGetHeiryoku(); },
    [](CButai& unit) { unit.SetHeiryoku(0); },
};

constexpr SAccountsTroopKind kAccountsWoundedKind = {
    [](const CCity& city) { return city.nGetWoundSoldier(); },
    [](CCity& city) { city.SetWoundSoldier(0); },
    CBtlRecord::nGetHeadQuartersShouhei,
    &SGunzeiAfterBattle::nAcquiredWounded,
    &SGunzeiAfterBattle::nWounded,
    [](const CButai& unit) { return unit.nGetWounded(); },
    [](CButai& unit) { unit.pGetRecord()->SetMinMax<SButaiSaveData::kWounded, 0, CButai::kMaxSoldier>(0); },
};

// The loser's troops of one kind: the pool (the city's when the attacker took it, the headquarters'
// when they were cut off or wiped out) shared by merit, and the troops of captured and killed units
// moved to their captors.
void ShareAccountsLoserTroops(const SAccountsTroopKind& kind, SGunzeiAfterBattle* accounts, int32_t total,
                              const int32_t* weights, EBTL_SIDE winner, const EGunzei* armies, CCity* city) {
    if (accounts == nullptr || armies == nullptr || city == nullptr) {
        return;
    }
    const int32_t headQuarters = kind.pfnHeadQuarters(nAccountsLoserSide(winner));
    int64_t pool = 0;
    bool headQuartersTaken = false;
    if (winner == kBattleSideAttacker) {
        pool = kind.pfnCityCount(*city);
        headQuartersTaken = AffterBattle_GetTaikyakuCity(city) == kNoIndex || CBtlRecord::IsZenmetsu();
    } else {
        headQuartersTaken = CBtlRecord::IsZenmetsu();
    }
    if (headQuartersTaken) {
        pool += headQuarters;
    }

    for (int32_t position = 0; position < kBattleArmyListNum; ++position) {
        const CGunzei* army = pcBtlArmyAt(armies, position);
        if (army == nullptr) {
            continue;
        }
        SGunzeiAfterBattle& account = accounts[position];
        if (nAccountsSide(position) == winner) {
            const int32_t weight = weights != nullptr ? weights[position % kBattleMeritNum] : 0;
            if (weight > 0 && total >= 1) {
                account.*kind.pAcquired = nAccountsClampToInt(account.*kind.pAcquired + pool * weight / total);
            }
            continue;
        }
        // Only the shown standing of the loser's first armies reflects the headquarters taken.
        if (headQuartersTaken && position % 2 == 0) {
            account.*kind.pDeducted -= headQuarters;
        }
        for (uint32_t slot = 0; slot < kBtlSortieUnitSlots; ++slot) {
            CButai* unit = pcAccountsUnit(*army, slot);
            const CGunzei* captor =
                unit != nullptr && IsAccountsTakenUnit(*unit) ? pcBtlArmy(unit->eGetGunzei()) : nullptr;
            if (captor == nullptr) {
                continue;
            }
            const int32_t count = kind.pfnUnitCount(*unit);
            for (int32_t q = 0; q < kBattleArmyListNum; ++q) {
                if (pcBtlArmyAt(armies, q) == captor) {
                    accounts[q].*kind.pAcquired += count;
                }
            }
            account.*kind.pDeducted -= count;
            kind.pfnClearUnit(*unit);
        }
        account.*kind.pAcquired = 0;
    }
    if (winner == kBattleSideAttacker) {
        kind.pfnClearCity(*city);
    }
}

// Captured units' officers become prisoners (where the captor army stands, or in the city just taken
// when the attacking main army took them), killed units' officers die; their weapons go to the
// captor. A unit whose captor army does not exist stays as it is.
void SettleAccountsTakenUnits(const EGunzei* armies, EBTL_SIDE winner, const CCity* city, EPerson* capturedRulers,
                              EPerson* captors) {
    const CGunzei* attackerMain = pcBtlArmyAt(armies, kBattleAttackerMain);
    for (int32_t position = 0; position < kBattleArmyListNum; ++position) {
        const CGunzei* army = pcBtlArmyAt(armies, position);
        for (uint32_t slot = 0; army != nullptr && slot < kBtlSortieUnitSlots; ++slot) {
            CButai* unit = pcAccountsUnit(*army, slot);
            if (unit == nullptr || !IsAccountsTakenUnit(*unit)) {
                continue;
            }
            CGunzei* captor = pcBtlArmy(unit->eGetGunzei());
            CPerson* person = pcBtlPerson(unit->eGetCommander());
            if (captor == nullptr || person == nullptr) {
                continue;
            }
            const EPerson officer = person->eGetNumber();
            if (unit->nGetStatus() == kAccountsUnitCaptured) {
                person->SetRefusalForce(static_cast<EForce>(kNoIndex));
                person->SetRefusalForceCounter(0);
                ECity place = captor->eGetCity();
                if (winner == kBattleSideAttacker && captor == attackerMain && city != nullptr) {
                    place = city->eGetNumber();
                }
                quorfunc::ChangeMibun(officer, static_cast<EMibun>(kMibunHoryo), static_cast<ELocation>(place), 0);
                if (person->IsSovereign()) {
                    if (capturedRulers != nullptr) {
                        capturedRulers[position] = officer;
                    }
                    if (captors != nullptr) {
                        captors[position] = captor->eGetLeader();
                    }
                }
            } else {
                quorfunc::KillPerson(officer, kNoPerson, 0, 0);
            }
            AddHeisou(captor, unit);
        }
    }
}

// The gains go into the armies' reserve and wounded (each at most 800,000).
void BookAccountsTroops(const SGunzeiAfterBattle* accounts, const EGunzei* armies) {
    for (int32_t position = 0; position < kBattleArmyListNum; ++position) {
        if (CGunzei* army = pcBtlArmyAt(armies, position)) {
            const SGunzeiAfterBattle& account = accounts[position];
            army->SetWounded(static_cast<int32_t>(
                std::min<int64_t>(CGunzei::kMaxSoldier, int64_t{army->nGetWounded()} + account.nAcquiredWounded)));
            army->SetYobihei(static_cast<int32_t>(
                std::min<int64_t>(CGunzei::kMaxSoldier, int64_t{army->nGetYobihei()} + account.nAcquiredSoldiers)));
        }
    }
}

// Captured and killed units and captured strategists leave their armies; the rations go to each
// army's district; an army left without units loses its reserve and wounded and is dissolved.
void BookAccountsArmies(const SGunzeiAfterBattle* accounts, const EGunzei* armies) {
    for (int32_t position = 0; position < kBattleArmyListNum; ++position) {
        CGunzei* army = pcBtlArmyAt(armies, position);
        if (army == nullptr) {
            continue;
        }
        for (uint32_t slot = 0; slot < kBtlSortieUnitSlots; ++slot) {
            const CButai* unit = pcAccountsUnit(*army, slot);
            if (unit != nullptr && IsAccountsTakenUnit(*unit)) {
                army->RemoveButai(army->eGetButai(slot), 0, 0);
            }
        }
        if (army->IsStrategistCaptured()) {
            army->RemoveStrategist(0, 0);
        }
        if (CDistrict* district = pcBtlDistrict(army->eGetDistrict())) {
            district->SetFood(static_cast<int32_t>(std::min<int64_t>(
                kAccountsDistrictFoodMax, int64_t{district->nGetFood()} + accounts[position].nRations)));
        }
        if (army->CalcButaiNum() != 0) {
            continue;
        }
        army->SetYobihei(0);
        army->SetWounded(0);
        if (army->eGetForeignerDistrict() == kNoIndex) {
            quorfunc::ShutsujinFlagOpe(army->eGetCity());
        }
        army->DissolveGunzei();
    }
}

}  // namespace

void AfterBattle_ResultDisplay(EPerson* capturedRulers, EPerson* captors, CCity* city, EGunzei* armies,
                               EBTL_SIDE winner, EPerson* capturedInCity, int32_t capturedInCityCount,
                               int32_t& lostSide0, int32_t& lostSide1, ovra::IMemoryAllocator* allocator,
                               int32_t shown) {
    lostSide0 = 0;
    lostSide1 = 0;
    if (armies == nullptr) {
        return;
    }
    SGunzeiAfterBattle accounts[kBattleArmyListNum] = {};
    const int32_t limit = std::max(0, CBtlRecord::nGetBattleTimeLimit());
    const int64_t elapsedUnits = std::clamp(CBtlRecord::nGetBattleTime(), 0, limit) / kAccountsTimeUnit;
    const int64_t limitUnits = std::max(1, limit / kAccountsTimeUnit);
    for (int32_t position = 0; position < kBattleArmyListNum; ++position) {
        if (const CGunzei* army = pcBtlArmyAt(armies, position)) {
            FillAccountsOfArmy(accounts[position], *army, position, elapsedUnits, limitUnits);
        }
    }

    int32_t total = 0;
    int32_t weights[kBattleMeritNum] = {};
    GetWinnerBukun(&total, weights, armies, winner);
    CalcAcquiredHyourou(accounts, total, weights, winner, armies);
    CalcAcquiredHeiryoku(accounts, total, weights, winner, armies, city);
    CalcAcquiredShouhei(accounts, total, weights, winner, armies, city);
    ProcessStrategist(armies, winner, capturedRulers, captors);
    SettleAccountsTakenUnits(armies, winner, city, capturedRulers, captors);

    if (shown != 0) {
        AfterBattle_ShowResult(accounts, armies, winner, capturedInCity, capturedInCityCount, allocator);
    }
    for (int32_t position = 0; position < kBattleArmyListNum; ++position) {
        if (pcBtlArmyAt(armies, position) != nullptr) {
            (nAccountsSide(position) == kBattleSideAttacker ? lostSide0 : lostSide1) += accounts[position].nLost;
        }
    }
    AfterBattle_Growing(armies, winner);
    BookAccountsTroops(accounts, armies);
    BookAccountsArmies(accounts, armies);
}

void GetWinnerBukun(int32_t* total, int32_t* weights, EGunzei* armies, EBTL_SIDE winner) {
    if (total == nullptr || weights == nullptr) {
        return;
    }
    *total = 0;
    std::fill(weights, weights + kBattleMeritNum, 0);
    for (int32_t position = 0; position < kBattleArmyListNum; ++position) {
        const CGunzei* army = nAccountsSide(position) == winner ? pcBtlArmyAt(armies, position) : nullptr;
        for (uint32_t slot = 0; army != nullptr && slot < kBtlSortieUnitSlots; ++slot) {
            const CButai* unit = pcAccountsUnit(*army, slot);
            if (unit == nullptr || unit->nGetStatus() != kAccountsUnitInField) {
                continue;
            }
            const int32_t count = nAccountsAttackCount(position, slot);
            weights[position % kBattleMeritNum] += count;
            *total += count;
        }
    }
}

void CalcAcquiredHyourou(SGunzeiAfterBattle* accounts, int32_t total, int32_t* weights, EBTL_SIDE winner,
                         EGunzei* armies) {
    if (accounts == nullptr) {
        return;
    }
    const int32_t loser = nAccountsLoserSide(winner);
    int64_t taken = 0;
    for (int32_t position = 0; position < kBattleArmyListNum; ++position) {
        if (nAccountsSide(position) == loser && pcBtlArmyAt(armies, position) != nullptr) {
            taken += accounts[position].nRations;
            accounts[position].nRations = 0;
        }
    }
    if (total < 1 || weights == nullptr || (winner != kBattleSideAttacker && winner != kBattleSideDefender)) {
        return;
    }
    for (int32_t k = 0; k < kBattleMeritNum; ++k) {
        SGunzeiAfterBattle& account = accounts[winner * kBattleMeritNum + k];
        account.nRations = nAccountsClampToInt(account.nRations + taken * weights[k] / total);
    }
}

void CalcAcquiredHeiryoku(SGunzeiAfterBattle* accounts, int32_t total, int32_t* weights, EBTL_SIDE winner,
                          EGunzei* armies, CCity* city) {
    ShareAccountsLoserTroops(kAccountsSoldiers, accounts, total, weights, winner, armies, city);
}

void CalcAcquiredShouhei(SGunzeiAfterBattle* accounts, int32_t total, int32_t* weights, EBTL_SIDE winner,
                         EGunzei* armies, CCity* city) {
    ShareAccountsLoserTroops(kAccountsWoundedKind, accounts, total, weights, winner, armies, city);
}

void ProcessStrategist(EGunzei* armies, EBTL_SIDE winner, EPerson* capturedRulers, EPerson* captors) {
    if (armies == nullptr || capturedRulers == nullptr || captors == nullptr) {
        return;
    }
    const CGunzei* attackerMain = pcBtlArmyAt(armies, kBattleAttackerMain);
    const CGunzei* defenderMain = pcBtlArmyAt(armies, kBattleDefenderMain);
    if (attackerMain == nullptr || defenderMain == nullptr) {
        return;
    }
    const bool attackerWon = winner == kBattleSideAttacker;
    for (int32_t position = 0; position < kBattleArmyListNum; ++position) {
        const CGunzei* army = pcBtlArmyAt(armies, position);
        CPerson* strategist = army != nullptr && army->IsStrategistCaptured() ? pcBtlPerson(army->eGetStrategist())
                                                                               : nullptr;
        if (strategist == nullptr) {
            continue;
        }
        strategist->SetRefusalForce(static_cast<EForce>(kNoIndex));
        strategist->SetRefusalForceCounter(0);
        const ECity place = attackerWon ? attackerMain->eGetTargetCity() : defenderMain->eGetCity();
        quorfunc::ChangeMibun(strategist->eGetNumber(), static_cast<EMibun>(kMibunHoryo), static_cast<ELocation>(place),
                              1);
        if (!strategist->IsSovereign()) {
            continue;
        }
        const int32_t entry = attackerWon ? kBattleDefenderMain : kBattleAttackerMain;
        capturedRulers[entry] = strategist->eGetNumber();
        captors[entry] = (attackerWon ? attackerMain : defenderMain)->eGetLeader();
    }
}
