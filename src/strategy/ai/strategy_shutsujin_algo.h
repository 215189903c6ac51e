// The strategy AI's decision on sorties.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/ai/strategy_base_algo.h"

class CCity;
class CForce;

// The way a sortie goes out.
enum EShutsujinMethod : int32_t {
    SHUTSUJIN_METHOD_SENRYOU = 0,  // the target belongs to no force: occupation
    SHUTSUJIN_METHOD_JAKU = 1,     // the target is weak: few soldiers, no food or nobody at home
    SHUTSUJIN_METHOD_KYOUDOU = 2,  // joint attack with an ally asked to attack the target
    SHUTSUJIN_METHOD_TSUUJOU = 3,  // ordinary sortie
    SHUTSUJIN_METHOD_NONE = 4,     // no sortie
};

class CStrategyShutsujinAlgo : public CStrategyBaseAlgo {
public:
    void Update(CTacMainBase* screen) override;

    // Asks an ally, by an envoy, to join an attack from source on target; at most one request per call.
    void ExecuteYouseinDecideShutsujinLoopCity(CCity* source, CCity* target);

    // ---- The run's working data ----
    static constexpr int32_t kCityNum = 40;
    static constexpr int32_t kTargetNum = 6;
    // Officers listed for one city's formation.
    static constexpr int32_t kPersonNum = 1500;

    // ---- The sortie decision ----
    // The gates of the run: fills the source cities and each source's targets (by city number); true
    // when some source has a target.
    bool bCheckExecute(ECity* src, int32_t& srcCount, ECity (*targets)[kTargetNum], int32_t* targetCount);
    // Takes the sources from the end of their sorted list and sends at most one army from each.
    void LoopCity(CTacMainBase* tac, ECity* src, int32_t& srcCount, ECity (*targets)[kTargetNum],
                  int32_t* targetCount);
    // Orders one source's targets so that the one to attack stands last; false without targets.
    bool bDecideTargetLoopCity(CForce* force, ECity* targets, int32_t& count, const ECity* requestMap);
    // The way of the sortie from S on T; allyCity receives the ally's city of a joint attack.
    EShutsujinMethod eDecideShutsujinLoopCity(const ECity* requestMap, CCity* S, CCity* T, CCity* reinforceCity,
                                              int32_t reinforce, CCity* helpCity, int32_t helpNow, int32_t attack,
                                              int32_t attackOwn, int32_t defence, int32_t helpCut,
                                              int32_t defenceCut, CCity*& allyCity);
    // True when every officer of S can take an order; otherwise tries plan 20 and a proposal, holds S
    // back a month and gives false.
    bool bDecidePersonLoopCity(CCity* S, CCity* T, ECity* src, int32_t& srcCount, ECity (*targets)[kTargetNum],
                               int32_t* targetCount, int32_t attackOwn, EShutsujinMethod method,
                               CTacMainBase* tac);
    // Every officer on duty in the city can take an order (true for null).
    bool bDecideShutsujinable(CCity* city) const;
    // Holds S (and the reinforcing city) back a month: the force's next plan attempt waits a month,
    // the reinforcing city leaves the sources and no other source attacks T this month. Always false.
    bool bShutsujinEnki(CCity* S, CCity* T, ECity* src, int32_t& srcCount, ECity (*targets)[kTargetNum],
                        int32_t* targetCount, CCity* reinforceCity);
    // Forms the army of S against T within the sortie's budget (trial: the formation only asked what
    // it would cost). persons receives the leaders first; unitCount the units formed.
    void ExecuteHenseiLoopCity(CForce* force, CCity* S, CCity* T, int32_t attackOwn, EShutsujinMethod method,
                               EPerson* persons, int32_t& personCount, EHeika* arms, int32_t* soldiers,
                               int32_t& reserve, int32_t& unitCount, EPerson& strategist, EHisaku& battlePlan,
                               int32_t& planPoints, int32_t trial);
    // The city named as the army's reinforcement: none for occupations and weak targets, the ally's
    // city for a joint attack, else the own reinforcing city.
    CCity* pcGetReinforceCityLoopCity(CCity* reinforceCity, CCity* allyCity, EShutsujinMethod method) const;
    // Commits the sortie.
    void ExecuteShutsujinLoopCity(CCity* S, CCity* T, CCity* R, const EPerson* persons, int32_t personCount,
                                  const EHeika* arms, const int32_t* soldiers, int32_t reserve, int32_t unitCount,
                                  EPerson strategist, EHisaku battlePlan, int32_t planPoints);
    // After a sortie: S and the reinforcing city wait, R leaves the sources, T leaves every target list.
    void ExecutePostProcessLoopCity(CCity* S, ECity T, ECity R, ECity* src, int32_t& srcCount,
                                    ECity (*targets)[kTargetNum], int32_t* targetCount, CCity* reinforceCity);

    // ---- Strength estimates (soldiers) ----
    // The strength cap the rating of own allows against other.
    int32_t nGetKakudukeMaxSenryoku(EForce own, EForce other) const;
    // The most soldiers city can mobilise in a fight between origin (the attacker) and target.
    int32_t nGetMaxDouinHeiryoku(CCity* city, CCity* origin, CCity* target, int32_t reserve) const;
    // The soldiers src keeps at home when it attacks target; alert: the enemy cities around src
    // (sorted in place when there are several).
    int32_t nGetStandHeiryoku(CCity* src, CCity* target, ECity* alert, int32_t alertCount) const;
    // The attack strength of src against target with the reinforcement help.
    int32_t nGetAttackSenryoku(CCity* src, CCity* target, ECity* alert, int32_t alertCount, int32_t help) const;
    // The defence of target with the help available now; defenceCut with the help under the supply cut.
    int32_t nGetDefenceSenryoku(CCity* src, CCity* target, EForce helpForce, int32_t helpNow, int32_t helpCut,
                                int32_t& defenceCut) const;
    // The best own reinforcement for the attack and the best help for the defence; with no helper
    // helpCity is null and helpNow and helpCut are left as they are.
    void GetReinforceHeiryokuAndDefenceHeiryoku(CCity* src, CCity* target, CCity*& reinforceCity,
                                                int32_t& reinforce, CCity*& helpCity, int32_t& helpNow,
                                                int32_t& helpCut) const;
    // The attack has a margin over the defence.
    bool bCheckYoyuu(int32_t attack, int32_t defence) const;
    // The ordinary judgement whether src attacks target.
    bool bShutsujinTuujouHantei(CCity* src, CCity* target, int32_t attack, int32_t defence) const;
    // The target's recovering wounded would spoil the attack.
    bool bCheckDokusen(CCity* target, int32_t attack) const;
    // The target's force has exactly one month left of plan 22, 23 or 6 run against it.
    bool bCheckLastChance(CCity* target) const;
    // The command capacity of the n officers on duty in the city who command most.
    int32_t nCalcTotalShikiHeiryoku(CCity* city, int32_t n) const;

    // ---- Secret plans and proposals before a sortie ----
    bool bCheckHisakuCommon(CForce* F, EShutsujinMethod method) const;
    bool bCheckZetsudou(CCity* S, CCity* T, CCity* helpCity, const EPerson* executors, const int32_t* costs,
                        int32_t attack, int32_t defence, int32_t defenceCut, int32_t helpNow, int32_t helpCut) const;
    // Tries plan 20 against T's force and commits it.
    bool bCheckHisaku(CCity* S, CCity* T, int32_t attack, EShutsujinMethod method, CTacMainBase* tac);
    // The secret-plan choice before a sortie; postponed is set to 1 when the sortie waits a month and
    // to 0 when it goes on after a plan was chosen, else left as it is.
    void DecideHisakuHatsudouLoopCity(CTacMainBase* tac, CCity* S, CCity* T, CForce* F, CCity* helpCity,
                                      EShutsujinMethod method, int32_t attack, int32_t attackOwn, int32_t defence,
                                      int32_t defenceCut, int32_t helpNow, int32_t helpCut, ECity* src,
                                      int32_t& srcCount, ECity (*targets)[kTargetNum], int32_t* targetCount,
                                      CCity* reinforceCity, CCity* allyCity, int32_t& postponed);
    bool bCheckDice(EHisaku plan, int32_t strict, CCity* S, CCity* T, int32_t attack, int32_t defence,
                    int32_t defenceCut) const;
    bool bCheckUgou(int32_t strict, CCity* S, CCity* T, int32_t attack, int32_t defence, int32_t defenceCut) const;
    bool bCheckBougi(int32_t strict, CCity* S, CCity* T, int32_t attack, int32_t defence, int32_t defenceCut) const;
    bool bCheckFuuto(int32_t strict, CCity* S, CCity* T, int32_t attack, int32_t defence, int32_t defenceCut) const;
    // The defensive city technologies enabled in the city, in order, into out (room for 4).
    int32_t nGatherBougyoCityTech(CCity* city, ECityTech* out) const;
    bool bCheckBougiUgouFuutoYoushuuCommon(CCity* S, CCity* T, int32_t attack, int32_t defence,
                                           int32_t defenceCut) const;
    bool bCheckYuusenYoushuu(CCity* S, CCity* T, const EPerson* executors, const int32_t* costs, int32_t attack,
                             int32_t attackOwn, int32_t defence, int32_t defenceCut) const;
    bool bCheckYoushuu(CCity* S, CCity* T, const EPerson* executors, const int32_t* costs, int32_t attack,
                       int32_t attackOwn, int32_t defence, int32_t defenceCut) const;
    bool bCheckYoushuuTokushuKensaku(CCity* S, int32_t attackOwn, int32_t plain) const;
    // Whether proposals may be made; lists the officers able to make one (room for 3 each).
    bool bCheckKensakuCommon(CForce* F, EShutsujinMethod method, int32_t& n, EPerson* officers,
                             EKensakuKind* kinds, int32_t* powers, int32_t* chances, int32_t* costs) const;
    // A proposal while plan 20 runs against T's force.
    bool bCheckKensaku(CCity* S, CCity* T, EShutsujinMethod method);
    // A proposal before a sortie.
    void DecideKensakuLoopCity(CCity* S, CForce* F, CCity* T, int32_t attackOwn, EShutsujinMethod method);

private:
    // Ends F's running plan, then activates plan against target with the executor at its cost.
    void ActivateHisaku(CTacMainBase* tac, CForce* F, EHisaku plan, EForce target, EPerson executor,
                        int32_t cost);
    // An army formed for a sortie: its leaders first in aePerson, their arms and soldiers, the
    // reserve, the units, the staff officer and the battle plan with its points.
    struct SHensei {
        EPerson aePerson[kPersonNum];
        EHeika aeHeika[kTargetNum];
        int32_t anSoldier[kTargetNum] = {};
        int32_t nPersonNum = 0;
        int32_t nReserve = 0;
        int32_t nUnitNum = 0;
        EPerson eStrategist = static_cast<EPerson>(-1);
        EHisaku eBattlePlan = static_cast<EHisaku>(-1);
        int32_t nPlanPoint = 0;
    };
    // Forms the army of S against T into out (trial: as a trial formation).
    void FormArmy(CForce* F, CCity* S, CCity* T, int32_t attackOwn, EShutsujinMethod method, SHensei& out,
                  int32_t trial);
    // The plan points the battle plan of S's army against T would need.
    int32_t nGetHenseiHisakuPoint(CForce* F, CCity* S, CCity* T, int32_t attackOwn, EShutsujinMethod method,
                                  int32_t trial);
};
