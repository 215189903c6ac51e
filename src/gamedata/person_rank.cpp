// An officer's change of rank with its reminiscence entries, and the union's test that a force
// always executes him.
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city_kinds.h"
#include "rules/quorfunc.h"

namespace {

// Sets an officer's rank and, unless told to be quiet, records the event with a text naming the
// kingdom or the rank. A separate test decides whether a union member's force must execute him,
// from his tie to the sovereign of the union's target.
constexpr int32_t kKaisouKingdom = 14;  // a sovereign founded a kingdom (rank 0)
constexpr int32_t kKaisouRank = 13;     // a sovereign took a rank

}  // namespace

void CPerson::ChangeRank(ERank r, int32_t quiet) {
    // The rank is stored before any early return, so it stands even when no entry is written.
    SetRank(r);
    if (r == -1 || quiet != 0) {
        return;
    }
    const EForce f = eGetForce();
    const CForce* force = cGetForceElement()->pcGetForce(f);
    const int32_t players = IsPlayers() ? 1 : 0;
    const char* text = nullptr;
    int32_t kind = 0;
    if (r == 0) {
        if (force == nullptr) {
            return;
        }
        // The force must already carry its kingdom when rank 0 is given, or the founding goes
        // unrecorded.
        const CKingdom* kingdom = cGetKingdomElement()->pcGetKingdom(force->eGetKingdom());
        if (kingdom == nullptr) {
            return;
        }
        text = strGetRecordText(kingdom->pGetRecord()->pbyGet<SKingdomSaveData::kName>(),
                                SKingdomSaveData::kName.uiLength);
        kind = kKaisouKingdom;
    } else {
        const CRank* rank = cGetRankElement()->pcGetRank(r);
        // Ranks given to officers who are not sovereigns leave no entry.
        if (!IsSovereign() || rank == nullptr) {
            return;
        }
        text = rank->strGetName();
        kind = kKaisouRank;
    }
    quorfunc::RegistKaisou(static_cast<EKaisouDataKind>(kind), f, eGetLocationCity(), eGetNumber(), players, 0, text,
                           nullptr, nullptr);
}

bool CPerson::IsAbsoluteExecution(EForce f) const {
    const CForce* force = cGetForceElement()->pcGetForce(f);
    if (force == nullptr || !force->IsUnionMember()) {
        return false;
    }
    const EForce target = static_cast<EForce>(g_GameData.pGetGameBlock()->nGet<SGameBlock::kUnionField>());
    const CForce* targetForce = cGetForceElement()->pcGetForce(target);
    // He must serve the very force the union is aimed at; kinship with its sovereign from
    // elsewhere is not enough.
    if (targetForce == nullptr || eGetForce() != target) {
        return false;
    }
    const EPerson sovereign = targetForce->eGetSovereign();
    return sovereign == eGetNumber() || IsKyoudai(sovereign) || IsOyako(sovereign) || IsGikyoudai(sovereign);
}
