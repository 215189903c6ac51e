// The strategy AI's decision on technique research: the technology to research, the city with two
// finished academies and the two officers nearest to it; officers elsewhere are summoned first, and a
// district without such a city builds academies instead.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/ai/strategy_base_algo.h"

class CForce;
class CTechnology;

class CStrategyGihouKenkyuuAlgo : public CStrategyBaseAlgo {
public:
    static constexpr int32_t kCityMax = 40;
    static constexpr int32_t kKouhoCityMax = 10;
    static constexpr int32_t kPersonMax = 1500;

    void Update(CTacMainBase* screen) override;

    // The start test and the technology to research; fills the cities whose AI turn has come. Null
    // when the district should not research this month.
    CTechnology* pcCheckExecute(ECity* cities, int32_t& n, CForce* force);
    // The officers of the cities who can research tech, most intelligent first (then the higher number).
    void ListupKouhoPerson(const ECity* cities, int32_t n, const CTechnology* tech, EPerson* persons,
                           int32_t& count) const;
    // The district's research candidate cities that are among cities, in their order, at most 10.
    void ListupKouhoCity(const ECity* cities, int32_t n, ECity* kouho, int32_t& count);
    // The research city and its two officers (persons[0..1], count 2): the pair that arrives soonest,
    // a qualified pair winning when it arrives a turn sooner than counted; -1 (count 0) when none.
    ECity eDecideCityAndPerson(const ECity* kouho, int32_t n, const CTechnology* tech, EPerson* persons,
                               int32_t& count, CForce* force) const;
    // The district can pay the research (plus parameter 120) and the city has two finished academies.
    bool bCheckKenkyuuable(const CTechnology* tech, ECity city) const;
    // Orders the research at the city's two best finished academies; true when an officer is not in
    // the city or not free yet (nothing ordered: they must be summoned first).
    bool bExecuteKenkyuu(const CTechnology* tech, const EPerson* persons, ECity city);
    // Summons the officers not yet in the city whose cities can spare them, and holds the city back a
    // month.
    void ExecuteWait(EPerson* persons, int32_t& count, ECity city);
    // Builds academies in the best city that can hold two: false when money ran short or there is
    // no city to try, true otherwise.
    bool bExecuteKensetsu(ECity* cities, int32_t& n);

    // The city's academies: finished ones only (status 1) when finishedOnly, else any state.
    static int32_t nGetGakushaNum(const CCity& city, int32_t finishedOnly);
};
