// The strategy AI's decision on transport: cities with spare soldiers send soldiers and siege arms to
// the cities of the force that lack them, the most urgent first, one transport per source a month.
#pragma once

#include <cstdint>

#include "strategy/ai/strategy_base_algo.h"

class CJissitsuSnapshot;

class CStrategyYusouAlgo : public CStrategyBaseAlgo {
public:
    static constexpr int32_t kCityNum = 40;
    static constexpr int32_t kHeisouNum = 7;
    // The transport levels: 0 a front-line city lacks soldiers against its enemies ... 4 no city wants
    // soldiers.
    static constexpr int32_t kLevelNone = 4;

    void Update(CTacMainBase* screen) override;

    // Strengths of a city (0 for null): what it should hold; its shortage against its alert
    // neighbours; its room below what it should hold; the soldiers it can spare against its alert
    // neighbours; its surplus over what it should hold; the soldiers it keeps back.
    int32_t nCalcMaxSenryoku(const CCity* city) const;
    int32_t nCalcFusokuHeiryoku(const CCity* city) const;
    int32_t nCalcMaxFusokuHeiryoku(const CCity* city) const;
    int32_t nCalcYusouYoryoku(const CCity* city) const;
    int32_t nCalcMaxYojouHeiryoku(const CCity* city) const;
    int32_t nCalcBackDeployHeiryoku(const CCity* city) const;
    // No valid force has more soldiers than this force; false without a force.
    bool bTopTotalHeiryoku() const;
    // The transport level 0..4 of the district.
    int32_t eGetYusouLevel() const;
    // Whether a transport of soldiers and arms[0..6] is worth making.
    bool bCheckMinResorce(int32_t soldiers, const int32_t* arms) const;
    // The gates, the sources (with their officers who can take an order, in the manager's officer
    // tables) and the targets (room for 40 each).
    bool bCheckExecute(ECity* sources, int32_t& nSources, ECity* targets, int32_t& nTargets);
    // The transports, one per source at most, the last source first.
    void LoopCity(CTacMainBase* screen, ECity* sources, int32_t& nSources, ECity* targets, int32_t& nTargets);

private:
    // A city's de-facto strength: from the snapshot bCheckExecute takes while it only asks, else the
    // city's own.
    int32_t nJissitsu(const CCity* city) const;
    // The alert strength a city measures itself against.
    int32_t nGetKeikaiHeiryoku(const CCity* city) const;
    bool bZensen(const CCity* city) const;
    bool bShadow(const CCity* city) const;
    bool bMid(const CCity* city) const;

    const CJissitsuSnapshot* m_pcStrengths = nullptr;
};
