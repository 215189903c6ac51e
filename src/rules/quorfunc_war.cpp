// Truces and alliances between two forces: making and ending them, and whether two forces touch.
#include "rules/quorfunc_war.h"

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc_city_tech.h"
#include "rules/quorfunc_houshin.h"
#include "rules/quorfunc_kaisou.h"
#include "rules/quorfunc_recruit.h"
#include "rules/realm_lookup.h"
#include "sound/sound_manager.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace quorfunc {

namespace {

// Officers whose prisoners an alliance sets free: the scenario and registered officers.
constexpr int32_t kReleasablePersonNum = 1300;

constexpr EAdjustParam kParamTruceAdd = static_cast<EAdjustParam>(539);
constexpr EAdjustParam kParamAlianceAdd = static_cast<EAdjustParam>(538);
constexpr EAdjustParam kParamMissionPenalty = static_cast<EAdjustParam>(307);

// The district-plan withdrawal reasons handed on after a truce, resp. an alliance, changed.
constexpr int32_t kHoushinReasonAliance = 1;
constexpr int32_t kHoushinReasonTruce = 2;

constexpr int32_t kSePlayerFameLost = 24;
constexpr int32_t kSeFameLost = 21;
constexpr uint32_t kMsgMissionFameLost = 10981;

// The force when it exists (has a ruler); null otherwise.
using realm_lookup::pcValidForce;

// The force's mission aims at a city that force owner holds now; false when the mission city is missing.
bool IsMissionAgainst(const CForce& holder, EForce owner) {
    const CCity* city = cGetCityElement()->pcGetCity(holder.eGetMissionCity());
    return city != nullptr && city->eGetForce() == owner;
}

// Cancels the holder's own mission (no fame change) when it aims at a city of owner.
void CancelMissionAgainst(CForce& holder, EForce owner, int32_t silent) {
    if (IsMissionAgainst(holder, owner)) {
        holder.CancelMission(0, silent == 0 ? 1 : 0);
    }
}

// The forces that commissioned missions against the new partner lose fame: every force X with a
// ruler whose mission, commissioned by a (b), aims at a city of b (a) has it cancelled, and its client
// loses fame by tuning parameter 307; the loss is told when the fame really fell.
void PenalizeCommissionedMissions(EForce a, EForce b) {
    CForce* marked[CForce::kForceNum] = {};
    int32_t count = 0;
    for (int32_t x = 0; x < CForce::kForceNum; ++x) {
        CForce* holder = pcValidForce(static_cast<EForce>(x));
        if (holder == nullptr) {
            continue;
        }
        const EForce client = holder->eGetMissionClient();
        if ((client == a && IsMissionAgainst(*holder, b)) || (client == b && IsMissionAgainst(*holder, a))) {
            marked[count++] = holder;
        }
    }
    for (int32_t i = 0; i < count; ++i) {
        CForce* holder = marked[i];
        CForce* client = pcValidForce(holder->eGetMissionClient());
        holder->CancelMission(0, 0);
        if (client == nullptr) {
            continue;
        }
        const int32_t before = client->CalcMeisei();
        client->ChangeMeisei(nGetAdjustParam(kParamMissionPenalty), 0);
        const int32_t after = client->CalcMeisei();
        if (after >= before) {
            continue;
        }
        sndmgrPlaySE(static_cast<eSE_ID>(client->IsPlayers() ? kSePlayerFameLost : kSeFameLost), false,
                     static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
        CMsgArgs args(kMsgMissionFameLost);
        args.SetBase(0, client);
        args.SetBase(1, holder);
        args.SetNum(0, before - after);
        Narration(CreateMessage(args), nullptr, 1, 0);
    }
}

// Withdraws the district plans of force `against` that aim at the cities of force `owner`.
void WithdrawPlansAgainst(EForce owner, EForce against, int32_t reason, int32_t silent) {
    ECity cities[CCity::kCityNum];
    const int32_t count = GatherForceManagingCity(owner, cities);
    const EForce forces[] = {against};
    InitializeGundanHoushin(cities, count, forces, 1, reason, silent);
}

// Releases officer p when he belongs to force `of` and force `holder` holds him prisoner.
void ReleasePrisonersOf(EPerson p, const CPerson& person, EForce of, const CForce& holder) {
    if (person.eGetForce() == of && holder.IsHoryo(p)) {
        ReleaseHoryo(p, 0);
    }
}

}  // namespace

void LockWar(EForce a, EForce b, int32_t add, int32_t term, int32_t silent) {
    CForce* forceA = pcValidForce(a);
    CForce* forceB = pcValidForce(b);
    if (forceA == nullptr || forceB == nullptr) {
        return;
    }
    if (add != 0) {
        const int32_t more = nGetAdjustParam(kParamTruceAdd);
        forceA->AddNoWarfare(b, more);
        forceB->AddNoWarfare(a, more);
    } else {
        forceA->SetNoWarfare(b, term);
        forceB->SetNoWarfare(a, term);
    }
    CancelMissionAgainst(*forceA, b, silent);
    CancelMissionAgainst(*forceB, a, silent);
    PenalizeCommissionedMissions(a, b);
    WithdrawPlansAgainst(b, a, kHoushinReasonTruce, silent);
    WithdrawPlansAgainst(a, b, kHoushinReasonTruce, silent);
    UpdateCityTechEffect(a);
    UpdateCityTechEffect(b);
}

void UnlockWar(EForce a, EForce b, int32_t silent) {
    CForce* forceA = pcValidForce(a);
    CForce* forceB = pcValidForce(b);
    if (forceA == nullptr || forceB == nullptr) {
        return;
    }
    forceA->SetNoWarfare(b, 0);
    forceB->SetNoWarfare(a, 0);
    const EForce forces[] = {a, b};
    InitializeGundanHoushin(nullptr, 0, forces, 2, kHoushinReasonTruce, silent);
}

void MakeAlliace(EForce a, EForce b, int32_t add, int32_t term, int32_t silent) {
    CForce* forceA = pcValidForce(a);
    CForce* forceB = pcValidForce(b);
    if (forceA == nullptr || forceB == nullptr) {
        return;
    }
    if (add != 0) {
        const int32_t more = nGetAdjustParam(kParamAlianceAdd);
        forceA->AddAliance(b, more);
        forceB->AddAliance(a, more);
    } else {
        forceA->SetAliance(b, term);
        forceB->SetAliance(a, term);
    }
    if (!(forceA->IsUnionMember() && forceB->IsUnionMember())) {
        forceA->SetNoWarfare(b, 0);
        forceB->SetNoWarfare(a, 0);
    }
    const bool cancelA = IsMissionAgainst(*forceA, b);
    const bool cancelB = IsMissionAgainst(*forceB, a);
    if (cancelA) {
        forceA->CancelMission(0, silent == 0 ? 1 : 0);
    }
    if (cancelB) {
        forceB->CancelMission(0, silent == 0 ? 1 : 0);
    }
    for (int32_t p = 0; p < kReleasablePersonNum; ++p) {
        const CPerson* person = cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p));
        if (person == nullptr || person->pGetRecord() == nullptr || !person->IsDataValid()) {
            continue;
        }
        ReleasePrisonersOf(static_cast<EPerson>(p), *person, a, *forceB);
        ReleasePrisonersOf(static_cast<EPerson>(p), *person, b, *forceA);
    }
    PenalizeCommissionedMissions(a, b);
    WithdrawPlansAgainst(b, a, kHoushinReasonAliance, silent);
    WithdrawPlansAgainst(a, b, kHoushinReasonAliance, silent);
    UpdateCityTechEffect(a);
    UpdateCityTechEffect(b);
}

void CancelAliance(EForce a, EForce b, int32_t silent) {
    CForce* forceA = pcValidForce(a);
    CForce* forceB = pcValidForce(b);
    if (forceA == nullptr || forceB == nullptr) {
        return;
    }
    forceA->SetAliance(b, 0);
    forceB->SetAliance(a, 0);
    CancelMissionAgainst(*forceA, b, silent);
    CancelMissionAgainst(*forceB, a, silent);
    const EForce forces[] = {a, b};
    InitializeGundanHoushin(nullptr, 0, forces, 2, kHoushinReasonAliance, silent);
}

bool IsNearbyForce(EForce a, EForce b) {
    const CForce* forceA = pcValidForce(a);
    return forceA != nullptr && forceA->IsNearByForce(b);
}

}  // namespace quorfunc
