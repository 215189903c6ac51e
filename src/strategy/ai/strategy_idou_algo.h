// The strategy AI's decision on officer movement: ranks a district's officers, works out how many each
// city should hold, pulls lower-ranked officers back from the front line and from overstaffed cities
// into interior cities that lack officers, then sends main officers to the cities still short.
#pragma once

#include <cstdint>

#include "strategy/ai/strategy_base_algo.h"

class CStrategyIdouAlgo : public CStrategyBaseAlgo {
public:
    static constexpr int32_t kCityNum = 40;
    static constexpr int32_t kPersonNum = 1500;

    // What one run gathers: the district's cities in its order, the officers (ranked by the run when
    // some are temp officers: the first nMain are the main officers), the counts (n officers; a, b
    // the facility slots and c, d the number of front-line and interior cities; s the shadow
    // strikers), the source cities (their pools of officers who can take orders live in the
    // manager's officer tables) and the per-city numbers.
    struct SIdouWork {
        ECity aeCity[kCityNum];
        int32_t nCity;
        EPerson aePerson[kPersonNum];
        int32_t n, a, b, c, d, s;
        int32_t nMain, nTemp;
        ECity aeSource[kCityNum];
        int32_t nSource;
        int32_t anStandard[kCityNum];
        int32_t anCurrent[kCityNum];
        int32_t anSurplus[kCityNum];
        int32_t anLack[kCityNum];
        // Officers present who are staff candidates with a battle plan / with a strategist effect or
        // skill 19 (normal movement only).
        int32_t anHisakuStaff[kCityNum];
        int32_t anGunshiStaff[kCityNum];
    };

    void Update(CTacMainBase* screen) override;

    // The start test and the gathering, the officers in the order of their cities; false when the run
    // ends here (no source city among others).
    bool bCheckExecute(SIdouWork& w);
    // Ranks list[0..count): with flag 1, officers whose tactic places them in an army first, then
    // staff candidates, then the greater fighting strength, then the lower number (flag 0 reverses).
    static void SortPersonYuusenBushou(EPerson* list, int32_t count, int32_t flag);
    // Orders list[0..count) for the city's idle finished facilities, the best first: by politics for
    // a market or fields, else intelligence for a workshop or search office, else leadership for a
    // recruiting office, else war for a shrine (then the lower number); by number alone otherwise.
    static void SortPersonKouhouToshi(EPerson* list, int32_t count, const CCity* city);

    // The main officers' number from n officers, a / b front-line / interior slots, c / d front-line /
    // interior cities and s shadow strikers.
    static int32_t nGetTempMainPersonNum(int32_t n, int32_t a, int32_t b, int32_t c, int32_t d, int32_t s);
    // The temp officers' number n - main; 0 when it differs from temp.
    static int32_t nGetTempDemotionPersonNum(int32_t n, int32_t main, int32_t temp);
    // How many officers the city should hold; a figure of 8 to 12 becomes the city's facility slots.
    int32_t nGetStandardPersonNum(const CCity* city, const SIdouWork& w) const;

    // The demotion phase; false when the run ends (no source left, or a missing record).
    bool bDecideDemotion(SIdouWork& w);
    // Takes the temp officers out of the source pools; false when no source is left.
    bool bReadyNormalMovement(SIdouWork& w);
    // The normal-movement phase: main officers to the cities still short of their number.
    void DecideNormalMovement(SIdouWork& w);

    // Remove every entry equal to the value, keeping the order of the rest.
    static void RemovePersonFromList(EPerson person, EPerson* list, int32_t& count);
    static void RemoveCityFromList(ECity city, ECity* list, int32_t& count);

private:
    // Front line in the wide sense (an enemy, weakly bound or unowned neighbour) and strictly (an
    // enemy neighbour); false for null.
    static bool bIsIdouFront(const CCity* city);
    static bool bIsIdouStrictFront(const CCity* city);
    // Fills the city's standard, current, surplus and lack from the ranked entries [from, w.n), and
    // clears the staff counts.
    bool bCountCities(SIdouWork& w, int32_t from);
    // Counts, per city, the officers present who are staff candidates with a battle plan and those
    // with a strategist effect or skill 19 (every entry of the list).
    static void CountStaff(SIdouWork& w);
    // The officer leaves the pool of city; the city leaves the sources when its pool is empty or holds
    // one officer while strictly front-line. False when no source is left.
    bool bTakeFromPool(SIdouWork& w, ECity city, EPerson person);
    // Commits the move of the officer from the city he stands in to target.
    static void CommitMove(const CPerson* person, const CCity* from, const CCity* target);
};
