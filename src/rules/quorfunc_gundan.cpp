// Merging and dissolving army corps (districts), and the fall of a force that loses its last one.
#include "rules/quorfunc_gundan.h"

#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/item.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_game_end.h"
#include "rules/quorfunc_kaisou.h"
#include "rules/quorfunc_mibun.h"
#include "rules/quorfunc_war.h"
#include "rules/realm_lookup.h"
#include "shell/game_system.h"
#include "sound/sound_manager.h"
#include "strategy/screen/tac_main_base.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/still_mes.h"

namespace quorfunc {

namespace {

// The rules' officer, action-unit and item walks.
constexpr int32_t kOfficerWalk = 1300;

// The fall of a force: its still message, sound and the union's end.
constexpr uint32_t kMsgForceFell = 5077;
constexpr uint32_t kMsgUnionTargetFell = 5078;
// This line is filled with the union's target, while the one above is filled with the force that
// fell.
constexpr uint32_t kMsgUnionMemberFell = 5079;
constexpr int32_t kStillKindFall = 0;
constexpr int32_t kStillPictureFall = 48;
constexpr int32_t kSeFall = 125;
constexpr int32_t kSeFadeFall = 200;
constexpr int32_t kGameOverKind = 1;
// A union ends when a member falls and no more than this many members (the fallen one included) are left.
constexpr int32_t kUnionMembersToEnd = 2;

CDistrict* pcDistrictOf(EDistrict d) { return cGetDistrictElement()->pcGetDistrict(d); }

// The first district 0..39 other than from that belongs to the force and has a ruler; null when none.
CDistrict* pcOtherRuledDistrict(EForce force, EDistrict from) {
    // The walk goes upwards, so the lowest-numbered match is taken.
    for (int32_t d = 0; d < CDistrict::kDistrictNum; ++d) {
        CDistrict* district = pcDistrictOf(static_cast<EDistrict>(d));
        if (d != from && district != nullptr && district->eGetForce() == force && district->eGetRuler() != kNoIndex) {
            return district;
        }
    }
    return nullptr;
}

// Everything of district from (cities, officers, action units, armies, prisoners, funds) passes to to.
void MoveDistrictContents(CDistrict& from, CDistrict& to) {
    const EDistrict fromNumber = from.eGetNumber();
    const EDistrict toNumber = to.eGetNumber();
    // The receiver's city list is emptied and rebuilt in the walk below, which adds its former
    // cities and the newly transferred ones alike.
    to.ResetAllManagingCities();
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        CCity* city = cGetCityElement()->pcGetCity(static_cast<ECity>(c));
        if (city == nullptr) {
            continue;
        }
        // The transfer must precede the next test. When district 5 merges into 2, a city of 5 is
        // renumbered to 2 here and then passes the test for 2, so it enters the list in the same
        // step.
        if (city->eGetDistrict() == fromNumber) {
            city->SetDistrict(toNumber);
        }
        if (city->eGetDistrict() == toNumber) {
            to.AddManagingCities(static_cast<ECity>(c));
        }
    }
    for (int32_t p = 0; p < kOfficerWalk; ++p) {
        CPerson* person = pcBound(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)));
        if (person != nullptr && person->eGetDistrict() == fromNumber) {
            // The district is written straight into the record, without the update call that
            // DisappearGundan makes for prisoners. Location and status are not set here.
            person->pGetRecord()->SetMinMaxKeepNone<SPersonSaveData::kDistrict, 0, 39>(toNumber);
        }
    }
    for (int32_t u = 0; u < CActionUnit::kActionUnitNum; ++u) {
        CActionUnit* unit = pcBound(cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(u)));
        // Units without a command are passed over and keep whatever district their record holds.
        if (unit != nullptr && unit->eGetCommand() != kNoIndex && unit->eGetDistrict() == fromNumber) {
            unit->pGetRecord()->SetMinMaxKeepNone<SActionUnitSaveData::kDistrict, 0, 39>(toNumber);
        }
    }
    for (int32_t g = 0; g < CGunzei::kGunzeiNum; ++g) {
        CGunzei* army = pcBound(cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(g)));
        if (army != nullptr && army->IsUsed() && army->eGetDistrict() == fromNumber) {
            army->SetDistrict(toNumber);
        }
    }
    // The prisoners are added to the receiver but not taken off the old list here. CombineGundan
    // clears the old district afterwards.
    for (int32_t i = 0; i < from.nGetPrisonerNum(); ++i) {
        to.AddPrisoners(from.eGetPrisoner(i));
    }
    // Gold and food share one cap: 9,900,000 and 300,000 give 10,000,000, and the excess is lost.
    // The giving district still holds its amounts afterwards, so a second call before it is
    // cleared would add them again.
    to.SetGold(FuncMin(CDistrict::kGoldMax, to.nGetGold() + from.nGetGold()));
    to.SetFood(FuncMin(CDistrict::kGoldMax, to.nGetFood() + from.nGetFood()));
}

void NarrateUnionFall(uint32_t message, const CForce* force) {
    CMsgArgs args(message);
    args.SetBase(0, force);
    Narration(CreateMessage(args), nullptr, 1, 0);
}

// The fall's still message between the music's silence and its return.
void ShowFall(const CForce& force) {
    // The volume is remembered before it is set to 0, so the player's own setting comes back after
    // the message. The sound's slot is kept for the same kind of reason: it names the sound to be
    // stopped.
    const int32_t volume = sndmgrGetVolumeBGM();
    sndmgrSetVolumeBGM(0);
    const int32_t slot = sndmgrPlaySE(static_cast<eSE_ID>(kSeFall), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
    CMsgArgs args(kMsgForceFell);
    args.SetBase(0, &force);
    StillMes(kStillKindFall, kStillPictureFall, CreateMessage(args), 1, 0);
    sndmgrStopSE(slot, kSeFadeFall);
    sndmgrSetVolumeBGM(volume);
}

int32_t nCountPlayerForces() {
    int32_t count = 0;
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        const CForce* force = pcBound(cGetForceElement()->pcGetForce(static_cast<EForce>(f)));
        count += force != nullptr && force->IsPlayers() ? 1 : 0;
    }
    return count;
}

// The union after force fell: it ends when the force was its target, or a member with at most one
// other member left.
void EndUnionOnFall(const CForce& force, int32_t silent) {
    const EForce self = force.eGetNumber();
    const EForce target = static_cast<EForce>(g_GameData.pGetGameBlock()->nGet<SGameBlock::kUnionField>());
    const bool wasTarget = target == self;
    // The fall of the target ends the union however many members remain, so the members are
    // counted only in the other case.
    bool ends = wasTarget;
    if (!ends && force.IsUnionMember()) {
        int32_t members = 0;
        for (int32_t f = 0; f < CForce::kForceNum; ++f) {
            const CForce* other = realm_lookup::pcValidForce(static_cast<EForce>(f));
            // The fallen force is still valid at this point and counts itself. With three members
            // the union goes on, since 3 is above 2; with two it ends, as a single member would
            // remain.
            members += other != nullptr && other->IsUnionMember() ? 1 : 0;
        }
        ends = members <= kUnionMembersToEnd;
    }
    if (!ends) {
        return;
    }
    // Silence suppresses the narration alone. The union is dissolved below either way.
    if (pGetGame()->isGameRunning() && silent == 0) {
        if (wasTarget) {
            NarrateUnionFall(kMsgUnionTargetFell, &force);
        } else {
            NarrateUnionFall(kMsgUnionMemberFell, cGetForceElement()->pcGetForce(target));
        }
    }
    g_GameData.DissolveUnion(silent);
}

// The force that fell leaves every other force's truces, alliances and friendship.
void EndRelationsOnFall(const CForce& force) {
    const EForce self = force.eGetNumber();
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        CForce* other = realm_lookup::pcValidForce(static_cast<EForce>(f));
        if (f == self || other == nullptr) {
            continue;
        }
        // A truce or alliance counts as running while its value is above 0, and only those are
        // cancelled. The friendship is reset for every other valid force, on that force's side.
        if (force.nGetNoWarfare(f) > 0) {
            UnlockWar(self, static_cast<EForce>(f), 0);
        }
        if (force.nGetAliance(f) > 0) {
            CancelAliance(self, static_cast<EForce>(f), 0);
        }
        other->SetFriendship(self, -1);
    }
}

}  // namespace

bool CombineGundan(EDistrict from, EDistrict to) {
    CDistrict* source = pcBound(pcDistrictOf(from));
    if (source == nullptr) {
        return false;
    }
    const EForce forceNumber = source->eGetForce();
    CForce* force = pcBound(cGetForceElement()->pcGetForce(forceNumber));
    if (force == nullptr) {
        return false;
    }
    CDistrict* target = pcBound(pcDistrictOf(to));
    // An unusable receiver, such as -1, is replaced by the sovereign's district. If that is
    // missing or is the very district being merged, the first other district with a ruler is
    // tried.
    if (target == nullptr || !target->IsDataValid()) {
        target = pcBound(pcDistrictOf(force->eGetSovereignDistrict()));
        if (target == nullptr || target == source) {
            target = pcOtherRuledDistrict(forceNumber, from);
        }
    }
    // Merging a district into itself would clear it with its cities still naming it, and merging into
    // another force's district would hand cities over without any change of owner: neither is done.
    if (target == nullptr || target == source || target->eGetForce() != forceNumber) {
        return false;
    }
    // The sovereign's district has to survive, so the roles are exchanged when it was the one to
    // be merged. If he rules 3 and the call merges 3 into 7, the contents of 7 pass to 3 and 7 is
    // cleared. From here on, source and not from names the district that goes.
    if (force->eGetSovereign() == source->eGetRuler()) {
        CDistrict* kept = source;
        source = target;
        target = kept;
    }
    MoveDistrictContents(*source, *target);
    // The number is taken before the record is cleared, because the force's list still has to be
    // told which district to drop.
    const EDistrict cleared = source->eGetNumber();
    source->Clear();
    force->RemoveManagingDistricts(cleared);
    return true;
}

// Ends a district in one of two ways. If the force manages another one, the contents are merged
// and the force lives on. Otherwise the force itself falls: its prisoners, items and cities are
// released first, the message and game over follow, and its record is invalidated near the end
// because the steps before still read it.
void DisappearGundan(EDistrict d, int32_t silent, CTacMainBase* screen) {
    CDistrict* district = pcBound(pcDistrictOf(d));
    if (district == nullptr) {
        return;
    }
    CForce* force = pcBound(cGetForceElement()->pcGetForce(district->eGetForce()));
    if (force == nullptr) {
        return;
    }
    int32_t count = 0;
    CDistrict* const* managed = force->pGetManagingDistrictsArray(&count);
    for (int32_t i = 0; i < count; ++i) {
        if (managed[i] != nullptr && managed[i] != district) {
            CombineGundan(d, static_cast<EDistrict>(kNoIndex));
            return;
        }
    }

    const EForce self = force->eGetNumber();
    for (int32_t p = 0; p < kOfficerWalk; ++p) {
        CPerson* person = pcBound(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)));
        if (person == nullptr) {
            continue;
        }
        // Handles officers of this force who are held as prisoners. Their district is set to none
        // before the update call is given the same value.
        if (person->eGetForce() == self && person->IsHoryo()) {
            person->pGetRecord()->Set<SPersonSaveData::kDistrict>(kNoIndex);
            UpdateDataOnChangingBushouDistrict(static_cast<EPerson>(p), static_cast<EDistrict>(kNoIndex), 0, 0,
                                               static_cast<EForeignerDistrict>(kNoIndex));
        }
        // Tested apart from the prisoner case, so it reaches officers of any force who had this
        // one recorded.
        if (person->eGetRefusalForce() == self) {
            person->SetRefusalForce(static_cast<EForce>(kNoIndex));
        }
    }
    for (int32_t i = 0; i < CItem::kItemNum; ++i) {
        const CItem* item = pcBound(cGetItemElement()->pcGetItem(static_cast<EItem>(i)));
        if (item != nullptr && item->IsDataValid() && item->eGetForce() == self) {
            ChangeItemLocation(static_cast<EItem>(i), static_cast<EForce>(kNoIndex), static_cast<EPerson>(kNoIndex), 0);
        }
    }
    ECity cities[CCity::kCityNum];
    // The inner call runs first: it fills the array and returns the number of cities, which the
    // outer call then uses. The array has room for every city of the game.
    BlankCities(cities, GatherForceManagingCity(self, cities));
    if (screen != nullptr) {
        screen->RedrawMap(static_cast<EForce>(kNoIndex));
    }
    if (silent == 0) {
        ShowFall(*force);
    }
    // The falling force is still counted here, so a count of 1 means that no other player's force
    // is left. The clean-up below goes on after the game over is raised.
    if (force->IsPlayers() && nCountPlayerForces() == 1 && silent == 0) {
        pGetGame()->GameOver(kGameOverKind);
    }
    // The union and the relations are ended before the force is invalidated, because both read its
    // number, membership and treaties, and the member count relies on it still being valid.
    district->Clear();
    EndUnionOnFall(*force, silent);
    EndRelationsOnFall(*force);
    force->InvalidateData();
    // These checks come after the invalidation, so they judge a world without the force. A silent
    // fall skips them along with the messages.
    if (silent == 0) {
        HanteiGameEnd();
        CalcExsistBundan();
        CHisaku::CheckHisakuMukouka();
    }
}

}  // namespace quorfunc
