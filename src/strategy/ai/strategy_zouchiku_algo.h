// The strategy AI's decision on facility extension: three passes (markets while gold runs short,
// facilities the city technologies and the delegation plans want, then shrines, plot offices, search
// offices and academies), each extending its best candidates one at a time while money allows.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/ai/strategy_base_algo.h"

class CForce;
class CHouse;

class CStrategyZouchikuAlgo : public CStrategyBaseAlgo {
public:
    void Update(CTacMainBase* screen) override;

    // The house can take an extension: design level below 5, not under construction, no extension
    // running.
    static bool bIsZouchikuable(const CHouse& house);
    // The force's plot-office shortage: parameter 705 minus (finished levels plus plot offices being
    // built or extended) times parameter 704. May be negative.
    int32_t nGetKeiryakufuFusokuLv(CForce* force) const;
    // The force's academy shortage: parameter 502 minus (the technique-facility level plus academies
    // being built or extended). May be negative.
    int32_t nGetGihoujoFusokuLv(CForce* force) const;

    // The start test; techAvailable: the force can research something; belowTarget: the
    // technique-facility level is below parameter 502.
    bool bCheckExecute(int32_t& techAvailable, int32_t& belowTarget);
    void DecideMostPriority();
    // False when the priority pass's own start test fails (the run ends then).
    bool bDecidePriority(int32_t techAvailable);
    // False when the normal pass's start test fails.
    bool bDecideNormal(int32_t belowTarget);

    // Extends the best of list[0..count) one at a time, re-sorting after each commit, until none is
    // left that can be paid. count ends at 0.
    void ExecuteZouchiku(EHouse* list, int32_t& count, int32_t mostPriority);
    // Keeps, in order, the candidates whose next level (plus the pass's margin) is affordable and
    // covered by gold plus balance.
    void RemoveHouseList(EHouse* list, int32_t& count, int32_t mostPriority, int32_t balance);

private:
    // Every market of the district that can be extended and paid with parameter 125 as margin.
    bool bDecideIchibaMostPriority(EHouse* list, int32_t& count);
    // The district is rich for a pass (the player's force, or parameter 127 affordable or covered).
    bool bIsRich() const;
    // The next level of house (base cost plus margin) is affordable and covered by gold plus balance
    // (the current monthly balance when null).
    bool bCanPayNextLevel(const CHouse& house, int32_t margin, const int32_t* balance) const;
};
