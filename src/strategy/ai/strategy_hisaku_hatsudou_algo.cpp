// The secret-plan activation decision: its gate, the order in which the plans are asked, the plans
// without a target, and the commit.
#include "strategy/ai/strategy_hisaku_hatsudou_algo.h"

#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "gamedata/action_unit.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/force_cities.h"
#include "gamedata/record_table.h"
#include "rules/quorfunc_domestic.h"
#include "rules/quorfunc_wish.h"
#include "rules/realm_lookup.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/commands/strategy_hisaku_cmd_ctrl.h"

namespace ai_hisaku_hatsudou {

// Tuning parameters.
constexpr int32_t kParamWakeTurn = 112;
// The kParam constants are parameter numbers that nAdjustParam turns into values, not the limits
// themselves. A comparison has to go through that lookup.
constexpr int32_t kParamEloquence = 764;
constexpr int32_t kParamMeikouGold = 767;
constexpr int32_t kParamMeikouRoom = 768;
constexpr int32_t kParamSecondPassPoints = 1166;


// A score at which a scored plan is taken at once.
constexpr int32_t kScoreAtOnce = 100;
// Envoys on missions of at most this many turns are worth hastening.
constexpr int32_t kShortMission = 1;
// The eloquence skill.
constexpr ESkill kSkillEloquence = static_cast<ESkill>(9);
// While another force's plan 1 works on the force, a talent search is worth it only with some
// serving officer below this loyalty.
constexpr int32_t kRikanLoyalty = 85;
// Ceiling for the turn number handed to SetHisakuKaikin, the largest a signed 16-bit integer
// holds: at turn 32767 the next turn stays 32767.
constexpr int32_t kTurnMax = 32767;

// Purposes and supply kinds of a mission and the tuning parameter whose threshold the friendship
// must stay below; -1 where the mission does not count.
constexpr int32_t kPurposeAlliance = 0;
constexpr int32_t kPurposeGoods = 5;
constexpr int32_t kPurposeExtension = 6;
// Indexed by supply kind, so the order of the entries matters and follows no numeric order: kind 2
// gives parameter 532, kind 3 gives 529.
constexpr int32_t kGoodsThreshold[] = {531, 534, 532, 529, 530, 535};

// Gives a parameter number, which bDecideSesshouSub later looks up, so callers must drop -1 before
// passing it on. Purpose 5 with supply kind 1 gives 534; purpose 5 with kind 6 is past the table
// and gives -1.
int32_t nSesshouThreshold(int32_t purpose, int32_t supplyKind) {
    if (purpose == kPurposeAlliance) {
        return 524;
    }
    if (purpose == kPurposeExtension) {
        return 525;
    }
    if (purpose == kPurposeGoods && supplyKind >= 0 &&
        supplyKind < static_cast<int32_t>(sizeof(kGoodsThreshold) / sizeof(kGoodsThreshold[0]))) {
        return kGoodsThreshold[supplyKind];
    }
    return -1;
}

}  // namespace ai_hisaku_hatsudou

// Runs one decision in strict order: the gate, the listing of executors and points, the choice,
// then the commit. The two arrays are indexed by plan number and carry the listing's result
// through the later stages.
void CStrategyHisakuHatsudouAlgo::Update(CTacMainBase* screen) {
    if (m_pDistrict == nullptr) {
        return;
    }
    EPerson executors[kHisakuNum];
    int32_t points[kHisakuNum];
    // A slot the listing leaves alone must read as "no executor", because bCheckPass rejects a
    // plan by its -1.
    for (int32_t h = 0; h < kHisakuNum; ++h) {
        executors[h] = static_cast<EPerson>(-1);
        points[h] = 0;
    }
    CForce* force = pGetForce();
    // The tests stop at the first failure, so the arrays are filled after the gate has let the
    // force through.
    if (force == nullptr || !bCheckExecute(force) || !bListupHisaku(executors, points, force)) {
        return;
    }
    // Stays null for a plan that names no other force; ExecuteHatsudou then aims the plan at the
    // force itself.
    CForce* target = nullptr;
    const EHisaku plan = eDeciceHisaku(executors, points, force, target);
    if (plan != kNoPlan) {
        ExecuteHatsudou(screen, plan, force, executors, points, target);
    }
}

// Each condition is evaluated after the ones before it hold, so the district is known to exist
// before it is asked whether it is a player's; a player's district is refused.
bool CStrategyHisakuHatsudouAlgo::bCheckExecute(CForce* force) {
    using namespace ai_hisaku_hatsudou;
    return force != nullptr && m_pDistrict != nullptr && !m_pDistrict->IsPlayers() &&
           bCheckWakeTurn(nAdjustParam(kParamWakeTurn)) &&
           quorfunc::ExpressHisakuActivatable(force, 0) == HISAKU_ACTIVATABLE_OK && bCheckHisakuWakeTurn() &&
           bCheckHisakuDifficultyNaturalRank();
}

// Succeeds as soon as one plan has an executor. With none, every later bCheckPass would fail, so
// the run ends here.
bool CStrategyHisakuHatsudouAlgo::bListupHisaku(EPerson* executors, int32_t* points, CForce* force) {
    if (force == nullptr) {
        return false;
    }
    force->nCalcExecHisaku(executors, points, 1, 1, 1, 0, 0, nullptr, nullptr);
    for (int32_t h = 0; h < kHisakuNum; ++h) {
        if (executors[h] != -1) {
            return true;
        }
    }
    return false;
}

// Decides in three stages: the two plans that call for an officer with the search skill, two
// passes of plain yes-or-no questions, then the scored plans. The first yes in the early stages
// ends the decision, so the order of the calls is the order of priority.
EHisaku CStrategyHisakuHatsudouAlgo::eDeciceHisaku(const EPerson* executors, const int32_t* points, CForce* force,
                                                   CForce*& target) {
    using namespace ai_hisaku_hatsudou;
    target = nullptr;
    if (bDecideMeikouTokushuKensaku(executors, points, force, target)) {
        return kMeikou;
    }
    if (bDecideKyuuzaiTokushuKensaku(executors, points, force, target)) {
        return kKyuuzai;
    }
    // The second pass relaxes the conditions of the plans that take it, but bCheckPass then asks
    // for a minimum of plan points. Plans guarded by second == 0 get one question here.
    for (int32_t second = 0; second < 2; ++second) {
        if (bDecideSesshou(executors, points, force, target, second)) {
            return kSesshou;
        }
        if (bDecideFuuin(executors, points, force, target, second)) {
            return kFuuin;
        }
        // The 0 and the null pointer ask for a plain answer without a score; the scored stage
        // calls the same method again with 1 and a place for the score.
        if (second == 0 && bDecideRikan(executors, points, force, target, 0, nullptr)) {
            return kRikan;
        }
        if (bDecideSenryou(executors, points, force, target, second)) {
            return kSenryou;
        }
        if (bDecideMeikou(executors, points, force, target, second)) {
            return kMeikou;
        }
        if (second == 0 && bDecideShuudatsu(executors, points, force, target, 0, nullptr)) {
            return kShuudatsu;
        }
        if (second == 0 && bDecideKyuuzai(executors, points, force, target)) {
            return kKyuuzai;
        }
    }

    // The scored stage: the best chance of success wins, the earlier plan on a tie; the target is the
    // one found with the best score.
    EHisaku best = kNoPlan;
    int32_t bestScore = 0;
    CForce* bestTarget = nullptr;
    // Returns true when the plan just offered leads with 100 or more, which ends the search.
    // Scores of 40, 70 and 70 leave the second plan leading, and a score of 0 cannot win because
    // the best starts at 0.
    const auto consider = [&](EHisaku plan, bool answered, int32_t score, CForce* found) {
        if (answered && score > bestScore) {
            best = plan;
            bestScore = score;
            bestTarget = found;
        }
        return best == plan && bestScore >= kScoreAtOnce;
    };
    struct SScored {
        EHisaku plan;
        bool (CStrategyHisakuHatsudouAlgo::*decide)(const EPerson*, const int32_t*, CForce*, CForce*&, int32_t,
                                                    int32_t*);
    };
    // The order of the rows settles ties, and a row that reaches 100 keeps the later ones from
    // being asked.
    static constexpr SScored kScored[] = {
        {kShuudatsu, &CStrategyHisakuHatsudouAlgo::bDecideShuudatsu},
        {kDokusen, &CStrategyHisakuHatsudouAlgo::bDecideDokusen},
        {kRikan, &CStrategyHisakuHatsudouAlgo::bDecideRikan},
        {kBougi, &CStrategyHisakuHatsudouAlgo::bDecideBougi},
        {kUgou, &CStrategyHisakuHatsudouAlgo::bDecideUgou},
    };
    for (const SScored& s : kScored) {
        // Each plan gets its own target and score, so a losing plan cannot overwrite the target
        // kept for the leader.
        CForce* found = nullptr;
        int32_t score = 0;
        const bool answered = (this->*s.decide)(executors, points, force, found, 1, &score);
        if (consider(s.plan, answered, score, found)) {
            target = bestTarget;
            return best;
        }
    }
    CForce* found = nullptr;
    int32_t score = 0;
    // Asked last and taken on a strictly higher score; with nothing left to compare, it needs no
    // test against 100. If it loses, the leader is returned, or kNoPlan with a null target when no
    // plan scored.
    if (bDecideFuuto(executors, points, force, found, 1, &score) && score > bestScore) {
        target = found;
        return kFuuto;
    }
    target = bestTarget;
    return best;
}

// The common entry test of the plan questions shown here. The unsigned comparison turns away
// negative plan numbers as well as those past the end before executors is indexed.
bool CStrategyHisakuHatsudouAlgo::bCheckPass(EHisaku plan, const EPerson* executors, const CForce* force,
                                             int32_t second) const {
    using namespace ai_hisaku_hatsudou;
    if (force == nullptr || executors == nullptr || static_cast<uint32_t>(plan) >= static_cast<uint32_t>(kHisakuNum) ||
        executors[plan] == -1) {
        return false;
    }
    return second == 0 || force->nGetHisakuPoint() >= nAdjustParam(kParamSecondPassPoints);
}

bool CStrategyHisakuHatsudouAlgo::bDecideMeikouTokushuKensaku(const EPerson* executors, const int32_t* /*points*/,
                                                              CForce* force, CForce*& /*target*/) {
    using namespace ai_hisaku_hatsudou;
    return bCheckPass(kMeikou, executors, force, 0) && bExistBushouEnableOrderAndHasKensakuSkill(kMeikou, force) &&
           bCheckMeikou();
}

bool CStrategyHisakuHatsudouAlgo::bDecideKyuuzaiTokushuKensaku(const EPerson* executors, const int32_t* /*points*/,
                                                               CForce* force, CForce*& /*target*/) {
    using namespace ai_hisaku_hatsudou;
    if (!bCheckPass(kKyuuzai, executors, force, 0) || !bExistBushouEnableOrderAndHasKensakuSkill(kKyuuzai, force) ||
        !bCheckKyuuzai()) {
        return false;
    }
    // Set once all the checks have passed. ExecuteHatsudou reads this flag to decide whether the
    // loyalty of the serving officers must be looked at, and clears it after posting a plan.
    if (m_pManager != nullptr) {
        m_pManager->m_nTalentSearch = 1;
    }
    return true;
}

bool CStrategyHisakuHatsudouAlgo::bDecideSesshou(const EPerson* executors, const int32_t* points, CForce* force,
                                                 CForce*& /*target*/, int32_t second) {
    using namespace ai_hisaku_hatsudou;
    if (!bCheckPass(kSesshou, executors, force, second)) {
        return false;
    }
    // Affordability is tested here in the first pass; for the second pass, that test is left to
    // ExecuteHatsudou.
    if (second == 0 && !bCheckExecuteHatsudou(kSesshou, force, executors, points, nullptr, nullptr, nullptr, nullptr)) {
        return false;
    }
    bool found = false;
    ForEachManagingCity(*force, [&](const CCity& city) {
        // The callback has no return value to stop the walk over the cities, so the found flag
        // makes the loop do nothing in those that remain.
        for (int32_t k = 0; k < city.nGetStayerNum(CCity::STAYERS_GENEKI) && !found; ++k) {
            const CPerson* person = city.pcGetStayer(CCity::STAYERS_GENEKI, k);
            const CActionUnit* unit = person != nullptr ? person->pGetLocationActionUnit() : nullptr;
            if (unit == nullptr || unit->eGetCommand() != kQuorCmdGaikou || unit->nGetCounterStart() > kShortMission) {
                continue;
            }
            // In the second pass one envoy on a short enough mission suffices, whatever its
            // purpose or the friendship.
            if (second != 0) {
                found = true;
                break;
            }
            // The target is a plain number, so its range is checked before it is cast to a force.
            const int32_t aim = unit->nGetTarget();
            const CForce* other =
                aim >= 0 && aim < CForce::kForceNum ? realm_lookup::pcValidForce(static_cast<EForce>(aim)) : nullptr;
            const int32_t threshold = nSesshouThreshold(unit->eGetGaikouPurpose(), unit->eGetSupplyKind());
            if (other == nullptr || threshold < 0) {
                continue;
            }
            const CPerson* envoy = realm_lookup::pcValidPerson(unit->eGetPerson(0));
            const int32_t eloquent = envoy != nullptr && envoy->IsGetSkills(kSkillEloquence) ? 1 : 0;
            // The friendship is the one the other force's record holds for this force.
            found = bDecideSesshouSub(other->nGetFriendship(force->eGetNumber()), eloquent, threshold);
        }
    });
    return found;
}

bool CStrategyHisakuHatsudouAlgo::bDecideSesshouSub(int32_t friendship, int32_t eloquent, int32_t threshold) const {
    using namespace ai_hisaku_hatsudou;
    // Eloquence raises the friendship before the comparison, making the plan less likely. If the
    // bonus were 10 and the threshold 60, a friendship of 50 would pass without the skill, but
    // reach 60 and fail with it. The sum is 64-bit so that it cannot overflow.
    const int64_t value = static_cast<int64_t>(friendship) + (eloquent != 0 ? nAdjustParam(kParamEloquence) : 0);
    return value < nAdjustParam(threshold);
}

bool CStrategyHisakuHatsudouAlgo::bDecideSenryou(const EPerson* executors, const int32_t* /*points*/, CForce* force,
                                                 CForce*& /*target*/, int32_t second) {
    using namespace ai_hisaku_hatsudou;
    if (!bCheckPass(kSenryou, executors, force, second)) {
        return false;
    }
    // The first pass also needs IsHyourouKibou to answer non-zero; in the second, bCheckPass alone
    // decides.
    return second != 0 || quorfunc::IsHyourouKibou(force) != 0;
}

// Reads m_pDistrict without a test of its own and relies on Update having returned early when it
// is null.
bool CStrategyHisakuHatsudouAlgo::bDecideMeikou(const EPerson* executors, const int32_t* /*points*/, CForce* force,
                                                CForce*& /*target*/, int32_t second) {
    using namespace ai_hisaku_hatsudou;
    if (!bCheckPass(kMeikou, executors, force, second)) {
        return false;
    }
    // Adds up both kinds of room over the cities of the district, not of the whole force. The
    // first pass holds the total and the district's gold against parameters; the second is content
    // with a total of 1.
    int64_t room = 0;
    for (int32_t c = 0; c < m_pDistrict->nGetManagingCityNum(); ++c) {
        if (const CCity* city = m_pDistrict->pcGetManagingCity(c)) {
            room += static_cast<int64_t>(city->nGetAkichiNum()) + city->nGetZouchikableNum();
        }
    }
    if (second != 0) {
        return room >= 1;
    }
    return m_pDistrict->nGetGold() >= nAdjustParam(kParamMeikouGold) && room >= nAdjustParam(kParamMeikouRoom);
}

bool CStrategyHisakuHatsudouAlgo::bDecideKyuuzai(const EPerson* executors, const int32_t* /*points*/, CForce* force,
                                                 CForce*& /*target*/) {
    return bCheckPass(kKyuuzai, executors, force, 0);
}

bool CStrategyHisakuHatsudouAlgo::bCheckExecuteHatsudou(EHisaku plan, CForce* force, const EPerson* executors,
                                                        const int32_t* /*points*/, int32_t* stock, int32_t* point,
                                                        int32_t* searchMax, int32_t* reserved) {
    // The record is looked up first, so a plan without a valid one is refused before its number
    // indexes executors.
    const CHisaku* record = pcValid(cGetHisakuElement()->pcGetHisaku(plan));
    if (record == nullptr || executors == nullptr) {
        return false;
    }
    return bCheckHisakuPoint(force, plan, realm_lookup::pcValidPerson(executors[plan]), stock, point, searchMax,
                             reserved);
}

// Ends in one of two ways once the arguments are valid: the plan is posted, or nothing is posted
// and the next turn is recorded through SetHisakuKaikin.
void CStrategyHisakuHatsudouAlgo::ExecuteHatsudou(CTacMainBase* screen, EHisaku plan, CForce* force,
                                                  const EPerson* executors, const int32_t* points, CForce* target) {
    using namespace ai_hisaku_hatsudou;
    if (force == nullptr || static_cast<uint32_t>(plan) >= static_cast<uint32_t>(kHisakuNum)) {
        return;
    }
    const bool affordable = bCheckExecuteHatsudou(plan, force, executors, points, nullptr, nullptr, nullptr, nullptr);
    const int32_t nextTurn = FuncMin(g_GameData.nGetCurrentTurn() + 1, kTurnMax);
    if (m_pManager != nullptr && m_pManager->m_nTalentSearch != 0 && force->bHisakuTarget(kRikan)) {
        // One officer below the limit is enough: a base loyalty of 84 counts, 85 does not. If none
        // is found, the plan is put off even when it is affordable.
        bool wavering = false;
        ForEachManagingCity(*force, [&](const CCity& city) {
            for (int32_t k = 0; k < city.nGetStayerNum(CCity::STAYERS_GENEKI) && !wavering; ++k) {
                const CPerson* person = city.pcGetStayer(CCity::STAYERS_GENEKI, k);
                wavering = person != nullptr && person->nGetChuuseiBase() < kRikanLoyalty;
            }
        });
        if (!wavering) {
            force->SetHisakuKaikin(nextTurn);
            return;
        }
    }
    if (!affordable) {
        force->SetHisakuKaikin(nextTurn);
        return;
    }
    // The command needs a force number in any case, so a null target becomes the acting force's
    // own number.
    const EForce aimed = target != nullptr ? target->eGetNumber() : force->eGetNumber();
    SStrategyHisakuCmdParam param{plan, force->eGetNumber(), aimed, executors[plan], points[plan]};
    CStrategyHisakuCmdCtrl::PostProcess(param, screen);
    if (m_pManager != nullptr) {
        m_pManager->m_nTalentSearch = 0;
    }
}
