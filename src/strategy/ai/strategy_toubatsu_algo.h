// The strategy AI's decision on subjugation of foreign tribes: a city of the district with a foreign
// tribe's army staying in it attacks that army with its own troops when it is strong enough.
#pragma once

#include <cstdint>

#include "strategy/ai/strategy_base_algo.h"

class CStrategyToubatsuAlgo : public CStrategyBaseAlgo {
public:
    static constexpr int32_t kCityNum = 40;

    void Update(CTacMainBase* screen) override;

    // The gates (force, conquest plan 0 or 3 for a player's district, food of at least
    // eat(F, 1) x 50,000 / 100) and the candidate cities, in the district's order (room for 40).
    bool bCheckExecute(ECity* cities, int32_t& count) const;
    // The best own neighbour to reinforce the city and the soldiers it can send; null and 0 when none.
    int32_t nGetReinforceHeiryoku(CCity* city, CCity*& reinforceCity) const;
    // The soldiers the city keeps at home: tuning parameter 31 for a front-line city, else 0.
    int32_t nGetStandHeiryoku(const CCity* city) const;
    // The soldiers the city can attack with (with its reinforcement unless noReinforce), held to what
    // the district's food feeds.
    int32_t nGetAttackSenryoku(CCity* city, int32_t noReinforce) const;
    // The soldiers of the foreign army staying in the city; 0 when none.
    int32_t nGetDefenceSenryoku(const CCity* city) const;
    // Forms the city's subjugation army (persons has room for 1,500; arms and soldiers for 6).
    void ExecuteHenseiLoopCity(CCity* city, EPerson* persons, int32_t& personCount, EHeika* arms, int32_t* soldiers,
                               int32_t& reserve, int32_t& unitCount, EPerson& strategist, EHisaku& battlePlan,
                               int32_t& planPoints) const;
    // Whether the city attacks its staying army: enough soldiers against parameter 802, and the formed
    // army's power against the tribe's by parameter 1180.
    bool bShutsujinTuujouHantei(CCity* city) const;
    // The power of count units: the sum of fighting strength x (direct attack + protection of the
    // troop arm), in 64 bits (abilities and arms of the data can pass 2^31 together); a missing
    // officer or troop arm adds nothing.
    static int64_t nCalcUnitPower(const EPerson* officers, const EHeika* arms, int32_t count);
    // The subjugations: the candidates by soldiers, each committing at most once.
    void LoopCity(CTacMainBase* screen, ECity* cities, int32_t count);
};
