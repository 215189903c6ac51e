// The strategy AI's shared helpers (CStrategyAlgoUtil): how much food, gold and soldiers a force may
// still take in before it holds enough, and its judgements of officers.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

enum EResultExpAvailTechno : int32_t;
enum EGaikouNaiyou : int32_t;

class CCity;
class CForce;
class CTechnology;
class CGunzei;
class CPerson;

class CStrategyAlgoUtil {
public:
    // The food the force may still receive: min(tuning 67, all soldiers x food per 100 per month /
    // 100 x tuning 372 / 100) less the food of the sovereign's district, rounded toward zero to a
    // multiple of 500 (negative when that district holds more). 0 for a null force or no sovereign district.
    static int32_t nCalcJuryouLimitFood(const CForce* force);
    // The gold the force may still receive: tuning 367 less the gold of the sovereign's district, not
    // below 0, rounded toward zero to a multiple of 500. 0 for a null force or no sovereign district.
    static int32_t nCalcJuryouLimitGold(const CForce* force);
    // The soldiers the force may still receive: 999,999 less all its soldiers, rounded toward zero
    // to a multiple of 500. 0 for a null force.
    static int32_t nCalcJuryouLimitSoldier(const CForce* force);

    // ---- Negotiation contents ----
    // The room a list of offers needs; a list that would grow past it is not made.
    static constexpr int32_t kTeijiNaiyouMax = 3769;
    // Whether the exclusion list kinds/amounts[0..count) holds the content (same kind and amount).
    static bool bIsExistJJogaiList(EGaikouNaiyou kind, int32_t amount, const EGaikouNaiyou* kinds,
                                   const int32_t* amounts, int32_t count);
    // What presenter can offer other for the demand (demandKind 0: no demand, the offers are sized
    // to move other's trust to trustTarget), best offer last within each group: gold, food, soldiers,
    // items, prisoners, technologies, none of them on the exclusion list; totals instead of what
    // presenter would part with when useTotals. kinds/amounts have room for capacity entries (at
    // most kTeijiNaiyouMax). False when nothing is listed or the list would outgrow its room.
    static bool bListUpTeijiNaiyou(EGaikouNaiyou* kinds, int32_t* amounts, int32_t& count, int32_t demandCandidate,
                                   const EGaikouNaiyou* exKinds, const int32_t* exAmounts, int32_t exCount,
                                   const EGaikouNaiyou& demandKind, const int32_t& demandAmount, CForce* presenter,
                                   CForce*& other, CPerson* envoy, int32_t trustTarget, int32_t useTotals,
                                   int32_t capacity = kTeijiNaiyouMax);
    // Chooses a demand of demandKind (first amount from candidates[0..candidateCount) or from what
    // other would give) and one offer that other accepts, with the largest amount that still passes;
    // other is found from the first candidate when null (the item's owner, the prisoner's holder).
    // trustTarget -1: other's present friendship toward self. byRate: judge by the success rate
    // instead of the drawn judgement. False when none was found (outputs may be partly written).
    static bool bDecideAlgoKoushouCondition(CForce* self, CPerson* envoy, EGaikouNaiyou demandKind,
                                            const int32_t* candidates, int32_t candidateCount, CForce*& other,
                                            const EGaikouNaiyou* exKinds, const int32_t* exAmounts, int32_t exCount,
                                            EGaikouNaiyou& outDemandKind, int32_t& outDemandAmount,
                                            EGaikouNaiyou& outOfferKind, int32_t& outOfferAmount,
                                            int32_t trustTarget, int32_t useTotals, int32_t byRate);

    // Every other force owning a city next to one of the force's cities, each once, in the order met
    // (the managed districts, their cities, each city's six neighbour slots; only enemy forces when
    // enemiesOnly); the number listed goes to count. Nothing is listed for a null force; out may be
    // null to count only, else it has room for 40.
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

    // ---- AI utilities: the game's checks of dates and events, technology, plans ----
    // Whether the game counts as off the historical course: the event setting, then (kind 0 only)
    // the number of forces and the player's lead in cities, the historical windows of events 11 and
    // 13, the event deadlines, the rulers of events 14 and 56, and last the year.
    static bool bCheckIF(int32_t kind);
    // The event's flag in the event record; false without that record or for an unknown event.
    static bool bIsDoneEventCheckIF(EEventIdentify event);
    // The current year is later than year, or equal and the current month (from 1) is at least month.
    static bool bIsPassDate(int32_t year, int32_t month);
    // The technology the force researches next among those whose verdict in reasons[0..21] is 0
    // (the most desired one); null for none, a null force or null verdicts.
    static CTechnology* pcDecideTechnology(CForce* force, const EResultExpAvailTechno* reasons);
    // Whether the city may raise its officers' command limits for a sortie of soldiers (with a
    // secret plan for it, or with the plan held already); false for a null city.
    static bool bDecideYoushuu(CCity* city, int32_t soldiers, int32_t withPlan, int32_t planHeld);
    // Whether the plan counts as available to the force: any of a, b, c set, the plan under
    // development, held, or active. False for a null force.
    static bool bCheckEffectiveHisaku(CForce* force, EHisaku plan, int32_t a, int32_t b, int32_t c);
    // Whether the scripted temporary surrender of a historical officer is in effect (after event 38,
    // before event 40, until year 201 month 6).
    static bool bIsTolvuKoufukuchuu();
    // The city's serving officers into out (room for 1,300), most commandable soldiers first, then by
    // number; returns their number (0 for a null city).
    static int32_t nGatherShikiHeiryokuOrder(const CCity* city, EPerson* out);

    // ---- Army formation and the battle secret-plan choice ----
    // What an army is formed for.
    enum ESituation : int32_t {
        SITUATION_SHUTSUJIN = 0,     // a sortie against another city
        SITUATION_ENGUN = 1,         // a reinforcement of a sortie
        SITUATION_UNUSED = 2,        // no caller
        SITUATION_GEIGEKI = 3,       // a battle at the army's own city: interception, subjugation
        SITUATION_GEIGEKI_ENGUN = 4, // a reinforcement of such a battle
    };
    // Forms an army from the candidates persons[0..count) of city from: on return the first units
    // entries of persons are the leaders; heika and unitSoldiers (6 entries each) their arms and
    // soldiers; reserve the reserve soldiers; sangun, hisaku, hisakuPoint the staff officer and plan.
    static void ExecuteHensei(const CCity* from, const CCity* target, EPerson* persons, int32_t count,
                              ESituation situation, int32_t& units, int32_t soldiers, EHeika* heika,
                              int32_t* unitSoldiers, int32_t& reserve, EPerson& sangun, EHisaku& hisaku,
                              int32_t& hisakuPoint, int32_t attackPlans, const CGunzei* army, int32_t ignorePoints);
    // Chooses the battle plan, its executor and the staff officer among persons (preset -1: none).
    static void CalcExecBtlHisaku(int32_t attack, const EPerson* persons, int32_t count, int32_t units,
                                  int32_t soldiers, const CCity* target, EHisaku& hisaku, EPerson& strategist,
                                  int32_t& point, EPerson preset, const CGunzei* army, int32_t ignorePoints,
                                  int32_t attackPlans);
    // The staff-officer step of the formation: may take him out of persons and lower units.
    static void DecideSangun(const CCity* from, const CCity* target, ESituation situation, int32_t& units,
                             int32_t soldiers, int32_t ignorePoints, const CGunzei* army, EPerson& sangun,
                             EHisaku& hisaku, int32_t& point, EPerson* persons, int32_t& count, int32_t attackPlans);
};
