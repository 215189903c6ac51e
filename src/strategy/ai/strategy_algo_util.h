// The strategy AI's shared helpers (CStrategyAlgoUtil): how much food, gold and soldiers a force may
// still take in before it holds enough, and its judgements of officers.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CForce;
class CPerson;

class CStrategyAlgoUtil {
public:
    // The food the force may still receive: min(tuning 67, all soldiers x food per 100 per month /
    // 100 x tuning 372 / 100) less the food of the sovereign's district, rounded down to a multiple
    // of 500 (negative when that district holds more). 0 for a null force or no sovereign district.
    static int32_t nCalcJuryouLimitFood(const CForce* force);
    // The gold the force may still receive: tuning 367 less the gold of the sovereign's district, not
    // below 0, rounded down to a multiple of 500. 0 for a null force or no sovereign district.
    static int32_t nCalcJuryouLimitGold(const CForce* force);
    // The soldiers the force may still receive: 999,999 less all its soldiers, rounded down to a
    // multiple of 500. 0 for a null force.
    static int32_t nCalcJuryouLimitSoldier(const CForce* force);

    // Every other force owning a city next to one of the force's cities, each once, in the order of
    // those cities (only enemy forces when enemiesOnly); the number listed goes to count. Nothing is
    // listed for a null force; out may be null to count only, else it has room for 40.
    static void GatherNearbyForce(const CForce* force, EForce* out, int32_t& count, int32_t enemiesOnly);

    // Officer judgements of the army formation, also read by the officers' sort keys.
    // A staff-officer candidate: a sovereign or a holder of skill 18 who (unless noEffect) has a
    // strategist effect or skill 19, or else (unless noPlans) holds a battle plan. False for null.
    static bool bIsSangunKouho(const CPerson* person, int32_t noEffect, int32_t noPlans);
    // His tactic decides where he stands when an army is formed. False for null.
    static bool bIsSenpouDecidePersonInExecuteHensei(const CPerson* person);
    // Fighting strength from leadership, war and intelligence (base + growth with baseOnly, else the
    // effective values) and the tactic, skill and own-arm bonuses; 0 for a missing officer.
    static int32_t nCalcSentouryoku(EPerson person, int32_t attacking, int32_t baseOnly);
    // His own troop arm is one of the officer-specific arms (12..17). False for null.
    static bool bSenyouHeikaBushou(const CPerson* person);
};
