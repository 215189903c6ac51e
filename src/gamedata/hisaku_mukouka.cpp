// Secret plans: the invalidation of active plans whose target force has disappeared or is no longer
// an enemy neighbour.
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "gamedata/realm/force.h"
#include "shell/game_system.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace {

constexpr int32_t kForceNum = 40;

// The force runs no plan any more: plan and target none, no months left, both plan flags clear.
void ClearActiveHisaku(CForce* force)
{
    force->SetHisakuActive(static_cast<EHisaku>(-1));
    force->SetHisakuTargetForce(static_cast<EForce>(-1));
    force->SetHisakuCounter(0);
    force->SetHisakuSearched(false);
    force->SetHisakuBoost(false);
}

const CPerson* pcGetRuler(const CForce* force)
{
    return cGetPersonElement()->pcGetPerson(force->eGetSovereign());
}

// Narrates message id: the force's ruler as officer 0, the target's ruler as officer 1 when given,
// and the plan.
void NarrateInvalidation(uint32_t id, const CPerson* ruler, const CPerson* targetRuler, bool withTarget,
                         const CHisaku* plan)
{
    CMsgArgs args(id);
    args.SetBase(0, ruler);
    if (withTarget) {
        args.SetBase(1, targetRuler);
    }
    args.SetBase(0, plan);
    Narration(CreateMessage(args), nullptr, 1, 0);
}

}  // namespace

void CHisaku::CheckHisakuMukouka()
{
    CForceElement* forces = cGetForceElement();
    for (int32_t f = 0; f < kForceNum; ++f) {
        CForce* force = forces->pcGetForce(static_cast<EForce>(f));
        if (force == nullptr || !force->IsDataValid()) {
            continue;
        }
        const CPerson* ruler = pcGetRuler(force);
        const CHisaku* plan = cGetHisakuElement()->pcGetHisaku(force->eGetHisakuActive());
        if (ruler == nullptr || plan == nullptr || plan->eGetType() != HISAKU_TYPE_OTHER) {
            continue;
        }
        const EForce t = force->eGetHisakuTargetForce();
        const CForce* target = forces->pcGetForce(t);
        if (target == nullptr) {
            continue;
        }
        const bool playerConcerned = force->IsPlayers() || target->IsPlayers();
        if (!target->IsDataValid()) {
            ClearActiveHisaku(force);
            const int32_t end = pGetGame()->nGetGameEndState();
            if (end == CGame::kGameEndOver || end == CGame::kGameEndClear) {
                return;
            }
            if (playerConcerned) {
                NarrateInvalidation(kMsgTargetGone, ruler, nullptr, false, plan);
            }
            // The forces after this one are looked at in the next run.
            return;
        }
        if (force->IsEnemy(t) && force->IsNearByForce(t)) {
            continue;
        }
        ClearActiveHisaku(force);
        if (playerConcerned) {
            NarrateInvalidation(kMsgTargetUnfit, ruler, pcGetRuler(target), true, plan);
        }
    }
}
