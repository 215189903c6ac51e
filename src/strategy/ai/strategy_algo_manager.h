// The strategy AI's manager: the tally of soldiers committed in action units and the per-city roles
// of its turn analysis. (The AI's shared helpers, CStrategyAlgoUtil, are declared in
// strategy/ai/strategy_algo_util.h.)
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/ai/strategy_haizoku_algo.h"

class CActionUnit;
class CForce;
class CTacMainBase;

class CStrategyAlgoManager {
public:
    // Made once at start-up. Recorded: "CStrategyAlgoManager::CStrategyAlgoManager".
    CStrategyAlgoManager();

    // Builds the decision objects for one pass; false when they cannot be built. Least form until the
    // decisions exist: records the call ("CStrategyAlgoManager::bCreate") and fails only when a test
    // scripted a failure; after a success the assignment decision is offered.
    bool bCreate();
    // Runs the decision objects for each district of force that the player does not rule directly
    // (every district in the no-player mode), on screen. Least form until the decisions exist:
    // records the call ("CStrategyAlgoManager::Update": the force's number, -1 for none).
    void Update(const CForce* force, CTacMainBase* screen);
    // Frees what bCreate built: the assignment decision is no longer offered. Least form: records the
    // call ("CStrategyAlgoManager::Destory").
    void Destory();
    // The assignment decision between bCreate and Destory; null otherwise.
    CStrategyHaizokuAlgo* pGetHaizokuAlgo() { return m_bCreated ? &m_HaizokuAlgo : nullptr; }

    // Updates the AI's tally of the soldiers committed in action units (made: 1 when the unit is made,
    // 0 when it ends). Stand-in until the AI exists: records the call with the unit's slot and made.
    static void UpdateJissitsuHeisou(CActionUnit* unit, int32_t made);

    // Per-city roles from the AI's turn analysis, one flag each over the 40 cities: a real front-line
    // city, a neighbour of a real front-line city, and a shadow striker (a city that strikes from
    // behind the front). False for a city outside 0..39.
    static bool bIsJissitsuZensenCity(ECity city);
    static bool bIsJissitsuZensenNearbyCity(ECity city);
    static bool bIsShadowStriker(ECity city);
    // A midfielder: neither a real front-line city nor a shadow striker, but next to a real
    // front-line city.
    static bool bIsMidFielder(ECity city);
    // The turn analysis writes a city's three flags here (ignored outside 0..39); until it exists,
    // every flag stays clear unless a caller sets it.
    static void SetCityRoles(ECity city, bool zensen, bool zensenNearby, bool shadowStriker);
    // Every city's flags cleared.
    static void ClearCityRoles();

private:
    CStrategyHaizokuAlgo m_HaizokuAlgo;
    bool m_bCreated = false;
};

// The one strategy AI manager of the program, made by start-up; null until then.
extern CStrategyAlgoManager* g_pStrategyAlgoManager;
