// The goods-negotiation decision: a computer-run district that has no envoy on the way asks a force
// that would receive its envoy for what it wants most (its officers held prisoner, then technologies,
// soldiers, food, gold, and items of the player's force), settling the terms with the negotiation
// planner, and sends the envoy that force is likeliest to welcome.
#include "strategy/ai/strategy_busshi_koushou_algo.h"

#include <algorithm>
#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/record_table.h"
#include "rules/city_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_gaikou_eval.h"
#include "rules/quorfunc_gaikou_terms.h"
#include "rules/quorfunc_wish.h"
#include "rules/realm_lookup.h"
#include "strategy/ai/strategy_algo_util.h"
#include "strategy/commands/strategy_gaikou_cmd_ctrl.h"

// File-local helpers, named for the library's unity batches.
namespace ai_busshi_koushou {

constexpr EGaikouPurpose kPurposeBusshi = 5;
// The secret plan a scenario must define for the decision to run.
constexpr EHisaku kRequiredHisaku = static_cast<EHisaku>(7);
// Tuning parameters.
constexpr int32_t kParamWakeTurn = 124;
constexpr int32_t kParamLeastGold = 483;
constexpr int32_t kParamLeastFood = 484;
constexpr int32_t kParamLeastSoldier = 485;
constexpr int32_t kParamFriendFood = 529;
constexpr int32_t kParamFriendGold = 530;
constexpr int32_t kParamFriendHoryo = 531;
constexpr int32_t kParamFriendSoldier = 532;
constexpr int32_t kParamFriendGihou = 534;
constexpr int32_t kParamFriendItem = 535;

// The supply kind the diplomacy unit carries for goods of the kind; -1 for other kinds.
int32_t nSupplyKind(EGaikouNaiyou kind) {
    switch (kind) {
    case GAIKOU_NAIYOU_GOLD: return 4;
    case GAIKOU_NAIYOU_HYOUROU: return 3;
    case GAIKOU_NAIYOU_MEIHIN: return 5;
    case GAIKOU_NAIYOU_HORYO: return 0;
    case GAIKOU_NAIYOU_GIHOU: return 1;
    case GAIKOU_NAIYOU_HEIRYOKU: return 2;
    default: return kNoIndex;
    }
}

// The friendship below which the envoy is chosen for eloquence first; 0 for other kinds.
int32_t nFriendThreshold(EGaikouNaiyou kind) {
    switch (kind) {
    case GAIKOU_NAIYOU_GOLD: return nAdjustParam(kParamFriendGold);
    case GAIKOU_NAIYOU_HYOUROU: return nAdjustParam(kParamFriendFood);
    case GAIKOU_NAIYOU_MEIHIN: return nAdjustParam(kParamFriendItem);
    case GAIKOU_NAIYOU_HORYO: return nAdjustParam(kParamFriendHoryo);
    case GAIKOU_NAIYOU_GIHOU: return nAdjustParam(kParamFriendGihou);
    case GAIKOU_NAIYOU_HEIRYOKU: return nAdjustParam(kParamFriendSoldier);
    default: return 0;
    }
}

bool bListed(const EForce* forces, int32_t n, EForce f) { return std::find(forces, forces + n, f) != forces + n; }

// The negotiation of the kind with the candidates; the force it settles on (other given, or derived
// from the first candidate when null), or null. leastAmount: the demand must reach it.
CForce* pcSettle(CForce* self, CPerson* envoy, EGaikouNaiyou kind, const int32_t* candidates, int32_t n,
                 CForce* other, int32_t leastAmount) {
    EGaikouNaiyou demandKind = GAIKOU_NAIYOU_NONE;
    EGaikouNaiyou offerKind = GAIKOU_NAIYOU_NONE;
    int32_t demandAmount = 0;
    int32_t offerAmount = 0;
    if (!CStrategyAlgoUtil::bDecideAlgoKoushouCondition(self, envoy, kind, n > 0 ? candidates : nullptr, n, other,
                                                        nullptr, nullptr, 0, demandKind, demandAmount, offerKind,
                                                        offerAmount, -1, 0, 1)) {
        return nullptr;
    }
    return demandAmount >= leastAmount ? pcBound(other) : nullptr;
}

// The amount force f would give self of a kind of goods (soldiers, food or gold).
using PFN_SHOUDAKU = int32_t (*)(CForce*, CForce*);

// Soldiers, food or gold: one of the forces that would give more than the least amount, at random.
CForce* pcSettleAmount(CForce* self, CPerson* envoy, EGaikouNaiyou kind, const EForce* forces, int32_t forceCount,
                       PFN_SHOUDAKU shoudaku, int32_t leastAmount) {
    EForce givers[CStrategyBaseAlgo::kGaikouForceMax];
    int32_t n = 0;
    for (int32_t i = 0; i < forceCount; ++i) {
        CForce* f = realm_lookup::pcValidForce(forces[i]);
        if (f != nullptr && shoudaku(self, f) > leastAmount) {
            givers[n++] = forces[i];
        }
    }
    if (n == 0) {
        return nullptr;
    }
    CForce* other = realm_lookup::pcValidForce(givers[quorfunc::RandI(n - 1, self->eGetNumber(), 0, 0, 0)]);
    return other != nullptr ? pcSettle(self, envoy, kind, nullptr, 0, other, leastAmount) : nullptr;
}

}  // namespace ai_busshi_koushou

void CStrategyBusshiKoushouAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
    if (m_pDistrict == nullptr) {
        return;
    }
    CForce* force = pGetForce();
    EForce forces[kGaikouForceMax];
    int32_t forceCount = 0;
    EPerson envoys[kGaikouPersonMax];
    int32_t envoyCount = 0;
    if (!bCheckExecute(force, forces, forceCount, envoys, envoyCount) ||
        cGetHisakuElement()->pcGetHisaku(ai_busshi_koushou::kRequiredHisaku) == nullptr) {
        return;
    }
    CPerson* tempPerson = pcDecideGaikouTempPerson(envoys, envoyCount);
    if (tempPerson == nullptr) {
        return;
    }
    EGaikouNaiyou kind = GAIKOU_NAIYOU_NONE;
    CForce* target = pcDecideKibouBusshi(force, forces, forceCount, tempPerson, kind);
    if (target == nullptr) {
        return;
    }
    CPerson* envoy = pcDecidePerson(force, target, kind, envoys, envoyCount, tempPerson);
    if (envoy != nullptr) {
        ExecuteBusshiKoushou(envoy, target, kind);
    }
}

bool CStrategyBusshiKoushouAlgo::bCheckExecute(CForce* force, EForce* forces, int32_t& forceCount, EPerson* envoys,
                                               int32_t& envoyCount) {
    using namespace ai_busshi_koushou;
    forceCount = 0;
    envoyCount = 0;
    if (force == nullptr || m_pDistrict == nullptr || m_pDistrict->IsPlayers()) {
        return false;
    }
    if (!bCheckWakeTurn(nAdjustParam(kParamWakeTurn)) || !bCheckDifficulty() || !bCheckNaturalRank() ||
        bExistShishaUnit(force, nullptr, nullptr, 0)) {
        return false;
    }
    const CPerson* ruler = realm_lookup::pcValidPerson(force->eGetSovereign());
    if (ruler == nullptr) {
        return false;
    }
    for (int32_t f = 0; f < kGaikouForceMax; ++f) {
        CForce* other = realm_lookup::pcValidForce(static_cast<EForce>(f));
        if (other == nullptr || other == force) {
            continue;
        }
        EGaikouDenyReason reason = GAIKOU_DENY_NONE;
        if (quorfunc::HanteiMenkai(force, other, ruler->eGetNumber(), reason) == 0 ||
            (other->IsPlayers() && force->nGetDiplomaPermissionTurn() > 0) || ruler->IsHate(other->eGetSovereign())) {
            continue;
        }
        forces[forceCount++] = other->eGetNumber();
    }
    if (forceCount == 0) {
        return false;
    }
    GetGaikouPerson(envoys, envoyCount, force);
    return envoyCount > 0;
}

CForce* CStrategyBusshiKoushouAlgo::pcDecideKibouBusshi(CForce* force, const EForce* forces, int32_t forceCount,
                                                        CPerson* tempPerson, EGaikouNaiyou& kind) {
    using namespace ai_busshi_koushou;
    kind = GAIKOU_NAIYOU_NONE;
    if (force == nullptr || tempPerson == nullptr) {
        return nullptr;
    }
    // Prisoners: the wanted officers held in a city of a force that would receive the envoy.
    {
        EPerson wanted[quorfunc::kKibouHoryoRoom];
        const int32_t n = FuncMinMax<int32_t>(0, quorfunc::GatherKibouHoryo(wanted, force, nullptr),
                                              quorfunc::kKibouHoryoRoom);
        int32_t held[quorfunc::kKibouHoryoRoom];
        int32_t heldCount = 0;
        bool broken = false;
        for (int32_t i = 0; i < n && !broken; ++i) {
            const CPerson* prisoner = realm_lookup::pcValidPerson(wanted[i]);
            const CCity* city = prisoner != nullptr ? pcValid(prisoner->pGetLocationCity()) : nullptr;
            if (city == nullptr) {
                broken = true;
            } else if (bListed(forces, forceCount, city->eGetForce())) {
                held[heldCount++] = wanted[i];
            }
        }
        if (!broken && heldCount > 0) {
            if (CForce* other = pcSettle(force, tempPerson, GAIKOU_NAIYOU_HORYO, held, heldCount, nullptr, 0)) {
                kind = GAIKOU_NAIYOU_HORYO;
                return other;
            }
        }
    }
    // Technologies: a force with technologies to give, at random, asked for those wanted of it. The
    // lists only read the realm: the wishes of a force are gathered when they are first asked, the
    // givers first, then the forces in order until one is wanted of, then the one picked.
    {
        ETechnology wanted[kGaikouForceMax][quorfunc::kKibouGihouRoom];
        int32_t wantedCount[kGaikouForceMax] = {};
        bool wantedKnown[kGaikouForceMax] = {};
        auto nWanted = [&](int32_t i, CForce* f) {
            if (!wantedKnown[i]) {
                wantedCount[i] = FuncMinMax<int32_t>(0, quorfunc::GatherKibouGihou(wanted[i], force, f),
                                                     quorfunc::kKibouGihouRoom);
                wantedKnown[i] = true;
            }
            return wantedCount[i];
        };
        EForce givers[kGaikouForceMax];
        int32_t giverWanted[kGaikouForceMax];
        int32_t giverCount = 0;
        for (int32_t i = 0; i < forceCount; ++i) {
            CForce* f = realm_lookup::pcValidForce(forces[i]);
            ETechnology given[quorfunc::kGaikouTechnologyRoom];
            if (f != nullptr &&
                quorfunc::GatherGaikouShoudakuTechnology(f, force, given, 0, static_cast<ETechnology>(kNoIndex)) > 0) {
                givers[giverCount] = forces[i];
                giverWanted[giverCount++] = i;
            }
        }
        bool anyWanted = false;
        for (int32_t i = 0; giverCount > 0 && i < forceCount && !anyWanted; ++i) {
            CForce* f = realm_lookup::pcValidForce(forces[i]);
            anyWanted = f != nullptr && nWanted(i, f) > 0;
        }
        if (anyWanted && giverCount > 0) {
            const int32_t pick = quorfunc::RandI(giverCount - 1, force->eGetNumber(), 0, 0, 0);
            const int32_t row = giverWanted[pick];
            nWanted(row, realm_lookup::pcValidForce(forces[row]));
            int32_t candidates[quorfunc::kKibouGihouRoom];
            std::copy(wanted[row], wanted[row] + wantedCount[row], candidates);
            CForce* other = realm_lookup::pcValidForce(givers[pick]);
            if (other != nullptr) {
                if (CForce* settled =
                        pcSettle(force, tempPerson, GAIKOU_NAIYOU_GIHOU, candidates, wantedCount[row], other, 0)) {
                    kind = GAIKOU_NAIYOU_GIHOU;
                    return settled;
                }
            }
        }
    }
    // Soldiers, food and gold, each only while wanted. The wishes only read the realm, so each is
    // asked when its turn comes: a kind settled on spares the tests of the kinds after it.
    struct SAmountKind {
        EGaikouNaiyou eKind;
        int32_t (*pfnWanted)(CForce*);
        PFN_SHOUDAKU pfnShoudaku;
        int32_t nParam;
    };
    static constexpr SAmountKind kAmounts[] = {
        {GAIKOU_NAIYOU_HEIRYOKU, [](CForce* f) { return quorfunc::IsHeiryokuKibou(f, 0); },
         quorfunc::CalcGaikouShoudakuSoldier, kParamLeastSoldier},
        {GAIKOU_NAIYOU_HYOUROU, quorfunc::IsHyourouKibou, quorfunc::CalcGaikouShoudakuFood, kParamLeastFood},
        {GAIKOU_NAIYOU_GOLD, quorfunc::IsKinKibou, quorfunc::CalcGaikouShoudakuGold, kParamLeastGold},
    };
    for (const SAmountKind& entry : kAmounts) {
        if (entry.pfnWanted(force) == 0) {
            continue;
        }
        if (CForce* other = pcSettleAmount(force, tempPerson, entry.eKind, forces, forceCount, entry.pfnShoudaku,
                                           nAdjustParam(entry.nParam))) {
            kind = entry.eKind;
            return other;
        }
    }
    // Items: only those of the player's force, when it would receive the envoy and part with them.
    {
        EItem wanted[quorfunc::kKibouItemRoom];
        const int32_t n =
            FuncMinMax<int32_t>(0, quorfunc::GatherKibouItem(wanted, force, nullptr), quorfunc::kKibouItemRoom);
        int32_t items[quorfunc::kKibouItemRoom];
        int32_t itemCount = 0;
        for (int32_t i = 0; i < n; ++i) {
            const CItem* item = pcBound(cGetItemElement()->pcGetItem(wanted[i]));
            CForce* owner = item != nullptr ? realm_lookup::pcValidForce(item->eGetForce()) : nullptr;
            if (owner != nullptr && owner->IsPlayers() && bListed(forces, forceCount, owner->eGetNumber()) &&
                quorfunc::bGaikouShoudakuItem(owner, wanted[i], 0)) {
                items[itemCount++] = wanted[i];
            }
        }
        if (itemCount > 0) {
            if (CForce* other = pcSettle(force, tempPerson, GAIKOU_NAIYOU_MEIHIN, items, itemCount, nullptr, 0)) {
                kind = GAIKOU_NAIYOU_MEIHIN;
                return other;
            }
        }
    }
    return nullptr;
}

CPerson* CStrategyBusshiKoushouAlgo::pcDecidePerson(CForce* force, CForce* target, EGaikouNaiyou kind,
                                                   EPerson* envoys, int32_t& envoyCount, CPerson* tempPerson) const {
    if (force == nullptr || target == nullptr) {
        return nullptr;
    }
    const int32_t friendship = target->nGetFriendship(force->eGetNumber());
    const int32_t eloquenceFirst =
        ai_busshi_koushou::nSupplyKind(kind) != kNoIndex && friendship < ai_busshi_koushou::nFriendThreshold(kind) ? 1 : 0;
    return pcGetGaikouPerson(envoys, envoyCount, target, 0, eloquenceFirst, tempPerson);
}

void CStrategyBusshiKoushouAlgo::ExecuteBusshiKoushou(CPerson* envoy, CForce* target, EGaikouNaiyou kind) {
    if (envoy == nullptr || target == nullptr) {
        return;
    }
    CCity* city = pcBound(envoy->pGetLocationCity());
    const CPerson* ruler = realm_lookup::pcValidPerson(target->eGetSovereign());
    const CCity* rulerCity = ruler != nullptr ? pcBound(ruler->pGetLocationCity()) : nullptr;
    if (city == nullptr || rulerCity == nullptr) {
        return;
    }
    SStrategyGaikouCmdParam param;
    param.pPerson = envoy;
    param.pCity = city;
    param.pForce = target;
    param.nTurn = city_util::nGetIdouNeedTurnForGaikou(city->eGetNumber(), rulerCity->eGetNumber(), 0);
    param.ePurpose = ai_busshi_koushou::kPurposeBusshi;
    param.nSupplyKind = ai_busshi_koushou::nSupplyKind(kind);
    param.nTarget = kNoIndex;
    CStrategyGaikouCmdCtrl::PostProcess(param);
}
