// The strategy AI's decision on recruitment and search.
#pragma once

#include <cstdint>

#include "strategy/ai/strategy_base_algo.h"

class CCity;
class CDistrict;

class CStrategyTouyouTansakuAlgo : public CStrategyBaseAlgo {
public:
    static constexpr int32_t kPersonMax = 1500;
    // What a talent facility's officers are sent to do.
    enum EHantei : int32_t {
        HANTEI_PERSON = 0,  // search for undiscovered officers
        HANTEI_ITEM = 1,    // search for items
        HANTEI_GOLD = 2,    // search for gold
        HANTEI_TOUYOU = 3,  // recruitment
    };

    // Runs the district's talent facilities city by city, after the talent-seeking plan and a
    // proposal under it when the force has a reason to seek talent.
    void Update(CTacMainBase* screen) override;

    // The district's cities (cities[0..count)) with their officers who can take an order, written to
    // the rows officers(city) of the manager's tables; false when no city has any (or the district
    // does not delegate the talent facilities).
    bool bCheckExecute(ECity* cities, int32_t& count);
    // Launches plan 0 when bCheckKyuuken finds a reason; otherwise the force's next attempt waits a
    // month. True only when launched.
    bool bCheckHisakuHatsudou(CForce* force, CTacMainBase* screen);
    // Whether plan 0 is wanted, with its executor and cost.
    bool bCheckKyuuken(CForce* force, EPerson& executor, int32_t& cost);
    // A neighbour of city belonging to district has an officer on duty with skill 6.
    bool bJinmyakuRinsetsuCity(const CCity* city, const CDistrict* district) const;
    // Commits plan 0 when the points allow.
    bool bCheckHatsudou(CForce* force, EPerson executor, int32_t cost, CTacMainBase* screen);
    // A proposal while plan 0 runs; true unless the force is missing.
    bool bCheckKensaku(CForce* force);
    // The city loop, from the last city down.
    void LoopCity(ECity* cities, int32_t& count, int32_t* touyouCache, CForce* force);
    // The city's talent facilities, the one to staff first last; false when a house record is missing.
    bool bListupHouse(EHouse* houses, int32_t& n, const CCity* city) const;
    // The force's active plan is not 0 and the city has tuning parameter 150 officers on duty.
    bool bCheckBushouNum(const CCity* city, const CForce* force) const;
    // Releases the staff of the listed facilities.
    void DecideKaijo(const EHouse* houses, int32_t n);
    bool bDecidePersonTouyou(EPerson* officers, int32_t n, int32_t* touyouCache, CForce* force, const EHouse* houses,
                             int32_t& nHouses, CCity* city);
    bool bDecidePersonTansaku(EPerson* officers, int32_t n, const EHouse* houses, int32_t& nHouses, CCity* city);
    bool bDecideItemTansaku(EPerson* officers, int32_t n, const EHouse* houses, int32_t& nHouses, CCity* city);
    bool bDecideKinTansaku(EPerson* officers, int32_t n, const EHouse* houses, int32_t& nHouses, CCity* city);
    // Assigns officers from the end of their sorted list to facilities from the end of theirs.
    void ExecuteHaizoku(EPerson* officers, int32_t& n, const EHouse* houses, int32_t& nHouses, int32_t byAbility,
                        int32_t preferSkill6, int32_t& targets, EHantei kind);
    // Builds a talent facility (design 30) in a free slot or in place of a facility to give up.
    void ExecuteKensetsu(int32_t& nHouses, CCity* city);
};
