// The map steps of the player's secret-plan command: an own-force plan's area shown for confirmation,
// the target of a plan against another force chosen on the map, and the question when another force
// already aims the same plan at that target.
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/hisaku_cities.h"
#include "strategy/commands/hisaku_middle_map_data.h"
#include "strategy/commands/middle_map_select.h"
#include "strategy/commands/strategy_hisaku_cmd_ctrl.h"
#include "strategy/commands/strategy_middle_map_ctrl.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"

namespace hisaku_middle_map_select_cpp {

// Sizes the force arrays and the city arrays alike, so it has to agree with kForceNum and kCityNum
// in SMiddleMapHisakuData and with the 40 entries nCalcHisakuCities fills.
constexpr int32_t kNum = 40;
constexpr int32_t kPlanFuuin = 8;
constexpr uint32_t kMapFlags = 0x50100;
constexpr ECancel kMapCancel = static_cast<ECancel>(2);
constexpr int32_t kStartCity = 14;
constexpr E_DLGCAPTION kCaption = static_cast<E_DLGCAPTION>(12);
constexpr uint32_t kMsgOverlap = 10221;
// The plans that ask before a second force aims them at the same target.
constexpr int32_t kOverlapPlans[] = {6, 8, 20, 22, 23, 24};

const CHisaku* pcPlan(EHisaku plan) { return pcValid(cGetHisakuElement()->pcGetHisaku(plan)); }

// The force of a city that exists, else null.
const CForce* pcCityForce(ECity city) {
    const CCity* record = realm_lookup::pcBoundCity(city);
    return record != nullptr ? realm_lookup::pcValidForce(record->eGetForce()) : nullptr;
}

// The plan data in the list manager's current-data slot for the life of the scope.
class CMapDataScope {
public:
    // The slot gets the address of data, so data must be declared before the scope and outlive it.
    explicit CMapDataScope(SMiddleMapHisakuData& data) {
        CListManager::SetMiddleMapTarget(&data, static_cast<EDataKind>(-1));
    }
    // Leaves null in the slot, not what was there before, so an inner scope would empty the slot
    // of an outer one.
    ~CMapDataScope() { CListManager::SetMiddleMapTarget(nullptr, static_cast<EDataKind>(-1)); }
    CMapDataScope(const CMapDataScope&) = delete;
    CMapDataScope& operator=(const CMapDataScope&) = delete;
};

}  // namespace hisaku_middle_map_select_cpp

// True lets the command go on: the plan is not in kOverlapPlans, no force matches, or the player
// answers yes. Only a no gives false. It reads param.eTargetForce, which therefore has to be set
// first.
bool bCheckHisakuOverlap(SStrategyHisakuCmdParam& param) {
    using namespace hisaku_middle_map_select_cpp;
    bool asks = false;
    for (const int32_t plan : kOverlapPlans) {
        asks = asks || plan == param.eHisaku;
    }
    if (!asks) {
        return true;
    }
    for (int32_t f = 0; f < kNum; ++f) {
        const CForce* force = realm_lookup::pcValidForce(static_cast<EForce>(f));
        // All three conditions must hold. With plan 8 aimed at force 3, a force running plan 8
        // against force 3 raises the question; one running it against force 4, or one whose
        // bFuuinKouka is true, is passed over.
        if (force == nullptr || force->eGetHisakuActiveRaw() != param.eHisaku ||
            force->eGetHisakuTargetForce() != param.eTargetForce || force->bFuuinKouka()) {
            continue;
        }
        const CForce* target = realm_lookup::pcValidForce(param.eTargetForce);
        CMsgArgs question(kMsgOverlap);
        question.SetBase(0, target != nullptr ? realm_lookup::pcValidPerson(target->eGetSovereign()) : nullptr);
        question.SetBase(0, pcPlan(param.eHisaku));
        // The first match in force order settles the result, so the player is asked once at most,
        // however many forces match.
        return bYesNoNarration(CreateMessage(question), nullptr);
    }
    return true;
}

// Chooses the map step by the plan's type. An unknown plan or another type gives 0 without opening
// a map; a null allocator a gives -1 from either step.
int32_t bSelectAndShowMiddleMap(SStrategyHisakuCmdParam& param, ECity city, CView* parent, ovra::IMemoryAllocator* a,
                                ovra::IMemoryAllocator* b) {
    using namespace hisaku_middle_map_select_cpp;
    const CHisaku* plan = pcPlan(param.eHisaku);
    if (plan == nullptr) {
        return 0;
    }
    switch (plan->eGetType()) {
    case HISAKU_TYPE_OWN:
        return bShowHisakuEffectedAreaMiddleMapBase(param, city, parent, kMapFlags, kMapCancel, a, b);
    case HISAKU_TYPE_OTHER:
        return bSelectForceHisakuMiddleMapBase(param, city, parent, kMapFlags, kMapCancel, a, b);
    default:
        return 0;
    }
}

int32_t bShowHisakuEffectedAreaMiddleMapBase(SStrategyHisakuCmdParam& param, ECity city, CView* parent, uint32_t flags,
                                             ECancel /*cancel*/, ovra::IMemoryAllocator* a,
                                             ovra::IMemoryAllocator* b) {
    using namespace hisaku_middle_map_select_cpp;
    if (a == nullptr) {
        return -1;
    }
    SMiddleMapHisakuData data;
    data.eHisaku = param.eHisaku;
    data.eCity = city;
    data.ePerson = param.ePerson;
    // An own-force plan has its own force as target. This is written before the checks below, so
    // it stays changed even when they return 0.
    param.eTargetForce = param.eForce;
    const CForce* force = pcCityForce(city);
    if (force == nullptr || pcPlan(param.eHisaku) == nullptr) {
        return 0;
    }
    // Not initialised here: the loop below reads all 40 entries, so nCalcHisakuCities has to fill
    // each one on every path.
    uint32_t colours[kNum];
    nCalcHisakuCities(param.eHisaku, force, realm_lookup::pcValidForce(force->eGetHisakuTargetForce()), 0, 0, colours);
    CSelData rows[kNum];
    for (int32_t c = 0; c < kNum; ++c) {
        // The row's pointer carries the colour value itself, not an address, and must not be
        // dereferenced.
        rows[c] = CSelData(reinterpret_cast<void*>(static_cast<uintptr_t>(colours[c])), 1, 0);
        data.adwCityColor[c] = colours[c];
    }
    // The return expression runs the map before the scope ends, so the slot holds data for the
    // whole run.
    const CMapDataScope scope(data);
    return CStrategyMiddleMapCtrl::DoCommand(
        a, b, parent, MakeMiddleMapParam(MIDDLEMAP_HISAKU_AREA, rows, kNum, 0, 0, LBMODE_NORMAL, flags, kStartCity));
}

// Returns 1 once a target is confirmed and the overlap question passed, 0 for a missing force or
// plan, a cancelled map or a refused question. A refusal comes after param.eTargetForce is
// written, so the target counts only with 1.
int32_t bSelectForceHisakuMiddleMapBase(SStrategyHisakuCmdParam& param, ECity city, CView* parent, uint32_t flags,
                                        ECancel /*cancel*/, ovra::IMemoryAllocator* a, ovra::IMemoryAllocator* b) {
    using namespace hisaku_middle_map_select_cpp;
    if (a == nullptr) {
        return -1;
    }
    const CForce* force = pcCityForce(city);
    if (force == nullptr || pcPlan(param.eHisaku) == nullptr) {
        return 0;
    }
    SMiddleMapHisakuData data;
    data.eHisaku = param.eHisaku;
    data.eCity = city;
    data.ePerson = param.ePerson;
    int32_t candidate[kNum] = {};
    force->nCalcTargetHisaku(candidate);
    const bool fuuin = param.eHisaku == kPlanFuuin;
    CSelData rows[kNum];
    for (int32_t f = 0; f < kNum; ++f) {
        CForce* other = realm_lookup::pcBoundForce(static_cast<EForce>(f));
        // Under plan 8 a force already running plan 8 cannot be picked, though it remains a
        // candidate: its row is disabled, yet its success rate is still worked out.
        const bool sealedOut = fuuin && other != nullptr && other->eGetHisakuActiveRaw() == kPlanFuuin;
        // Row f stands for force f even when that force is null; the search after the map relies
        // on this.
        rows[f] = CSelData(other, candidate[f] != 0 && !sealedOut ? 1 : 0, 0);
        data.anSuccessRate[f] =
            candidate[f] != 0 && other != nullptr ? other->nCalcExecHisakuRate(param.eHisaku, param.ePerson) : -1;
    }
    ECity start = static_cast<ECity>(-1);
    for (int32_t c = 0; c < kNum; ++c) {
        const CForce* owner = pcCityForce(static_cast<ECity>(c));
        // A city without a valid force keeps the colour 0 that data starts with.
        if (owner == nullptr) {
            continue;
        }
        const int32_t o = owner->eGetNumber();
        if (candidate[o] == 0) {
            data.adwCityColor[c] = kHisakuCityNotReached;
            continue;
        }
        // The map starts at the lowest-numbered city of a candidate force, sealed ones included.
        // If cities 0 to 6 have no candidate owner and city 7 has, start is 7; with none it stays
        // -1 and the call below passes 0.
        if (start < 0) {
            start = static_cast<ECity>(c);
        }
        if (fuuin && owner->eGetHisakuActiveRaw() == kPlanFuuin) {
            data.adwCityColor[c] = kHisakuCitySealed;
        } else {
            // Only a certain success gets the own-area colour: a rate of 100 does, 99 gets the
            // candidate colour.
            data.adwCityColor[c] = data.anSuccessRate[o] == 100 ? kHisakuCityOwnArea : kHisakuCityCandidate;
        }
    }
    int32_t confirmed = 0;
    {
        // The block ends the scope before the overlap question, so the slot no longer points at
        // data by then.
        const CMapDataScope scope(data);
        // The dialog reads the top caption for its key guide and to let on_rr_up decide, so it
        // must be pushed before DoCommand and removed on both outcomes.
        CListManager::AddCaption(kCaption);
        confirmed = CStrategyMiddleMapCtrl::DoCommand(
            a, b, parent,
            MakeMiddleMapParam(MIDDLEMAP_HISAKU_FORCE, rows, kNum, 0, 1, LBMODE_NORMAL, flags, start < 0 ? 0 : start));
        CListManager::RemoveCaption(kCaption);
    }
    if (confirmed == 0) {
        return 0;
    }
    for (int32_t f = 0; f < kNum; ++f) {
        if (rows[f].isSelected()) {
            param.eTargetForce = static_cast<EForce>(f);
            break;
        }
    }
    return bCheckHisakuOverlap(param) ? 1 : 0;
}
