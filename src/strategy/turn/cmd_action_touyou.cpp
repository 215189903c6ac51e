// The recruitment action: a talent facility's recruiter approaches the officer sought or one of the
// area's candidates, tells the player what became of a directed recruitment, searches when an open
// one has nobody to approach, and records the turn's outcome in the facility's result record.
#include "strategy/turn/cmd_action_touyou.h"

#include <algorithm>
#include <cstdint>

#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/result.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_recruit.h"
#include "rules/realm_lookup.h"
#include "sound/sound_manager.h"
#include "strategy/commands/strategy_touyou_cmd_ctrl.h"
#include "strategy/turn/cmd_action_talent_dialog.h"
#include "strategy/turn/cmd_action_tansaku.h"
#include "strategy/turn/cmd_unit_fill.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"

namespace {

using realm_lookup::pcBoundCity;
using realm_lookup::pcValidDistrict;
using realm_lookup::pcValidForce;
using realm_lookup::pcValidPerson;

constexpr int32_t kTouyouCmd = 8;
constexpr int32_t kTouyouSkillJinmyaku = 6;  // recruits from the neighbouring cities too
constexpr int32_t kTouyouNaiseiPlanRecruit = 1;  // the district plan that lets the computer recruit
// Number in the person table, looked up when the loss of an officer is told; it is not an offset
// or a message number.
constexpr int32_t kTouyouMessenger = 1350;
constexpr int32_t kTouyouSeElsewhere = 21;
constexpr int32_t kTouyouSeApproach = 23;
constexpr int32_t kTouyouSeReport = 25;
constexpr int32_t kTouyouVoiceJoin = 11;
constexpr int32_t kTouyouBunkanLost = 50;
constexpr uint32_t kTouyouMsgNone = 10150;
constexpr uint32_t kTouyouMsgOwnForce = 10153;
constexpr uint32_t kTouyouMsgFriendForce = 10154;
constexpr uint32_t kTouyouMsgDead = 10155;
constexpr uint32_t kTouyouMsgGone = 10156;
constexpr uint32_t kTouyouMsgHopeless = 10157;
constexpr uint32_t kTouyouMsgApproach = 10158;
constexpr uint32_t kTouyouMsgJoins = 10162;
constexpr uint32_t kTouyouMsgTakenFromPlayer = 10163;
constexpr uint32_t kTouyouMsgJoinsFree = 10164;
constexpr uint32_t kTouyouMsgJoinsFromForce = 10166;

// Result kinds of a recruitment turn.
constexpr int32_t kTouyouResultNothingOpen = 2;
constexpr int32_t kTouyouResultNone = 4;
// Default of a directed turn, as kind 2 is of an open one. It stays when the officer sought is
// still a candidate but did not join, for instance because the rules do not let the recruiter win
// him yet.
constexpr int32_t kTouyouResultNothingSought = 5;
constexpr int32_t kTouyouResultHopeless = 6;
constexpr int32_t kTouyouResultGone = 7;
constexpr int32_t kTouyouResultDiscovered = 8;
constexpr int32_t kTouyouResultRecruitedFound = 9;
constexpr int32_t kTouyouResultItem = 10;
constexpr int32_t kTouyouResultJoinedOpen = 11;
constexpr int32_t kTouyouResultJoinedSought = 12;
constexpr int32_t kTouyouResultGold = 13;
// Highest design number that the result record is given; larger ones are cut down to it.
constexpr int32_t kTouyouDesignMax = 39;

// The places a recruiter works from: his facility, its city, district and force, and the ruler.
struct STouyouPlace {
    // After bFindTouyouPlace has returned true, this and the fields down to pForce are non-null
    // and are used without further tests. pRuler alone may still be null.
    CPerson* pRecruiter = nullptr;
    const CHouse* pFacility = nullptr;
    CCity* pCity = nullptr;
    CDistrict* pDistrict = nullptr;
    CForce* pForce = nullptr;
    CPerson* pRuler = nullptr;
};

// The unit's top officer and the places he works from; false when any of them is missing.
bool bFindTouyouPlace(const CActionUnit& unit, STouyouPlace& place) {
    place.pRecruiter = pcBound(unit.pGetTopPerson());
    if (place.pRecruiter == nullptr) {
        return false;
    }
    // Each lookup runs only when the one before it succeeded, so a gap anywhere in the chain of
    // facility, city, district and force ends as a null pForce. That is why the single test below
    // covers all four.
    place.pFacility = pcBound(cGetHouseElement()->pcGetHouse(place.pRecruiter->eGetHouse()));
    place.pCity = place.pFacility != nullptr ? pcBoundCity(place.pFacility->eGetCity()) : nullptr;
    place.pDistrict = place.pCity != nullptr ? pcValidDistrict(place.pCity->eGetDistrict()) : nullptr;
    place.pForce = place.pDistrict != nullptr ? pcValidForce(place.pDistrict->eGetForce()) : nullptr;
    if (place.pForce == nullptr) {
        return false;
    }
    // A missing ruler does not make the place fail; he is only handed on to messages and voices.
    place.pRuler = pcValidPerson(place.pForce->eGetSovereign());
    return true;
}

// Linear search by officer number over the first count entries. A null person and an empty list
// both give false.
bool bTouyouListed(const EPerson* list, int32_t count, const CPerson* person) {
    return person != nullptr && std::find(list, list + count, person->eGetNumber()) != list + count;
}

// The recruitment score of the officer for the recruiter, without a design.
int32_t nTouyouScore(const CPerson* recruiter, const CPerson* officer) {
    // The verdict that IsTouyouSuccess returns is dropped here; only the score counts. Starting
    // from 0 means that a score left unwritten reads as hopeless, since the callers take 0 or
    // below as such.
    int32_t score = 0;
    quorfunc::IsTouyouSuccess(recruiter, officer, score, nullptr, 0);
    return score;
}

// The recruiter's report to the player, after sound effect 25: officers 0 the recruiter, 1 the ruler
// and 2 the officer sought (left out when there is none); number 0 when given.
void ReportTouyou(uint32_t message, const STouyouPlace& place, const CPerson* sought, const int32_t* number) {
    turn_realm::PlaySE(kTouyouSeReport);
    CMsgArgs args(message);
    args.SetBase(0, place.pRecruiter);
    args.SetBase(1, place.pRuler);
    if (sought != nullptr) {
        args.SetBase(2, sought);
    }
    if (number != nullptr) {
        args.SetNum(0, *number);
    }
    turn_realm::Speak(place.pRecruiter, args);
}

// What became of the officer sought who is no longer among the candidates.
uint32_t uiTouyouGoneMessage(const CForce& force, const CPerson& sought) {
    // The order of the tests decides the message: own force first, then another valid force that
    // is not hostile. An officer serving a hostile force, or none, falls through to the last line
    // and is reported as dead or gone.
    const EForce serving = sought.eGetForce();
    if (serving == force.eGetNumber()) {
        return kTouyouMsgOwnForce;
    }
    if (pcValidForce(serving) != nullptr && !force.IsTeki(serving)) {
        return kTouyouMsgFriendForce;
    }
    return sought.IsShibou() ? kTouyouMsgDead : kTouyouMsgGone;
}

// The joining is told: in the player's seat district the officer greets his ruler; an officer taken
// from the player's force is reported by the messenger; elsewhere a narration tells it.
void AnnounceTouyouJoin(const STouyouPlace& place, CPerson& chosen) {
    // Must run while the officer still has his old force, district and city, because the branches
    // below read them to choose and fill the message.
    if (place.pDistrict->IsUserDistrict()) {
        sndmgrPlaySenryakuVoice(&chosen, place.pRuler, static_cast<E_SENRYAKU_VOICE>(kTouyouVoiceJoin));
        CMsgArgs args(kTouyouMsgJoins);
        args.SetBase(0, &chosen);
        args.SetBase(1, place.pRuler);
        turn_realm::Speak(&chosen, args);
        return;
    }
    if (chosen.IsPlayers()) {
        CPerson* messenger = pcValidPerson(static_cast<EPerson>(kTouyouMessenger));
        turn_realm::PlaySE(kTouyouSeReport);
        sndmgrPlayBunkanVoice(static_cast<E_SENRYAKU_VOICE_BASE>(kTouyouBunkanLost), 1);
        CMsgArgs args(kTouyouMsgTakenFromPlayer);
        args.SetBase(0, messenger);
        args.SetBase(1, place.pRuler);
        args.SetBase(2, &chosen);
        args.SetBase(0, place.pForce);
        args.SetBase(0, pcBoundCity(quorfunc::eGetPersonShozokuCity(chosen.eGetNumber())));
        turn_realm::Speak(messenger, args);
        return;
    }
    turn_realm::PlaySE(kTouyouSeElsewhere);
    // One flag picks both the message and its argument, so the former force is filled in only for
    // the text used when he leaves a district.
    const bool hadDistrict = pcValidDistrict(chosen.eGetDistrict()) != nullptr;
    CMsgArgs args(hadDistrict ? kTouyouMsgJoinsFromForce : kTouyouMsgJoinsFree);
    args.SetBase(0, &chosen);
    args.SetBase(0, place.pForce);
    if (hadDistrict) {
        args.SetBase(1, pcValidForce(chosen.eGetForce()));
    }
    turn_realm::Narrate(args);
}

// The result record of the facility for the turn, written directly.
void WriteTouyouResult(const STouyouPlace& place, int32_t kind, int32_t value) {
    // Result records are indexed by facility number, one for each facility, so the turn's record
    // is written over what that facility's record held before.
    CResult* result = pcBound(cGetResultElement()->pcGetResult(static_cast<EResult>(place.pFacility->eGetNumber())));
    if (result == nullptr) {
        return;
    }
    // Out-of-range designs go to the nearest end: -1 is stored as 0, and 45 as 39.
    const int32_t design = std::clamp<int32_t>(place.pFacility->eGetDesign(), 0, kTouyouDesignMax);
    result->SetDesign(static_cast<EHouseDesign>(design));
    result->SetDistrict(place.pDistrict->eGetNumber());
    result->SetPerson(place.pRecruiter->eGetNumber());
    result->SetResultKind(static_cast<EResultKind>(kind));
    // What the value means depends on the kind: an officer number, an amount of gold, an item
    // number, or kNoIndex when there is nothing to name.
    result->SetResultValue(0, value);
}

}  // namespace

CActionUnit* CStraegyTouyouCmdAction::ExecuteCommand(const SStrategyTouyouCmdParam& param) {
    if (pcBound(param.pPerson) == nullptr) {
        return nullptr;
    }
    const CPerson* target = pcBound(param.pTarget);
    int32_t hopeless = 0;
    if (target != nullptr) {
        // Judged once, when the order is given. Action reads it back as flag A and then neither
        // judges the officer hopeless again nor reports him so.
        hopeless = nTouyouScore(param.pPerson, target) <= 0 ? 1 : 0;
    }
    return cmd_unit_fill::pMakeHouseUnit(static_cast<EQuorCmd>(kTouyouCmd), param.pPerson, param.eHouse,
                                         target != nullptr ? target->eGetNumber() : kNoIndex, 0, hopeless);
}

void CStraegyTouyouCmdAction::GetTouyouEnablePerson(const CPerson* recruiter, const EPerson* candidates, int32_t count,
                                                    EPerson* enabled, int32_t& enabledCount, CHouseDesign* design) {
    // Reset before the null checks, so that a caller always gets a valid count.
    enabledCount = 0;
    if (candidates == nullptr || enabled == nullptr) {
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        int32_t score = 0;
        if (quorfunc::IsTouyouSuccess(recruiter, pcBound(cGetPersonElement()->pcGetPerson(candidates[i])), score,
                                      design, 0)) {
            // Kept entries close up: candidates 12, 30, 45 with 30 failing become 12, 45 and a
            // count of 2. The result is never longer than the input, so enabled needs room for
            // count entries.
            enabled[enabledCount++] = candidates[i];
        }
    }
}

// Gathers the candidates, works out the states gone, hopeless and none, reports them to the
// player, then either approaches an officer or searches, and last records the outcome. The states
// are fixed before the approach, which can change whom the officer serves.
int32_t CStraegyTouyouCmdAction::Action(CActionUnit* unit, CTacMainBase* main) {
    if (pcBound(unit) == nullptr) {
        return kCmdResultNothing;
    }
    STouyouPlace place;
    const int32_t target = unit->nGetTarget();
    CPerson* sought = target != kNoIndex ? pcBound(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(target)))
                                         : nullptr;
    // A target of kNoIndex is an open recruitment and valid; a target that is set but finds no
    // officer cancels the unit.
    if (!bFindTouyouPlace(*unit, place) || (target != kNoIndex && sought == nullptr)) {
        Clear(unit);
        return kCmdResultNothing;
    }
    CPerson& recruiter = *place.pRecruiter;

    EPerson candidates[quorfunc::kTouyouTargetMax];
    const int32_t count =
        quorfunc::nGetTouyouTargetArray(candidates, place.pCity->eGetNumber(), place.pForce->eGetNumber(),
                                        recruiter.IsGetSkills(static_cast<ESkill>(kTouyouSkillJinmyaku)) ? 1 : 0, 0, 0);
    // The officer sought counts as gone once the rules no longer list him as a candidate, whatever
    // the cause; the cause is worked out only for the report.
    const bool gone = sought != nullptr && !bTouyouListed(candidates, count, sought);
    bool none = count == 0;
    EPerson enabled[quorfunc::kTouyouTargetMax];
    int32_t enabledCount = 0;
    GetTouyouEnablePerson(&recruiter, candidates, count, enabled, enabledCount);

    const bool wellEnough = recruiter.nGetHealth() == 0;
    bool hopeless = false;
    if (sought != nullptr && !gone && !unit->IsFlagA() && wellEnough) {
        // Hopeless is more than failing now: a score above 0 that does not yet succeed leaves the
        // target in place for another try next turn.
        hopeless = nTouyouScore(&recruiter, sought) <= 0;
    }
    if (!none && wellEnough && (gone || !unit->IsFlagA())) {
        bool anyone = false;
        for (int32_t i = 0; i < count && !anyone; ++i) {
            // With candidates present, none still becomes true when not one of them scores above
            // 0; the loop stops at the first who does.
            anyone = nTouyouScore(&recruiter, pcBound(cGetPersonElement()->pcGetPerson(candidates[i]))) > 0;
        }
        none = !anyone;
    }

    if (place.pDistrict->IsUserDistrict()) {
        if (gone) {
            ReportTouyou(uiTouyouGoneMessage(*place.pForce, *sought), place, sought, nullptr);
        } else if (hopeless) {
            ReportTouyou(kTouyouMsgHopeless, place, sought, nullptr);
        } else if (none && g_GameData.eGetCurrentMonth() == 0) {
            // Limited to month index 0 so that the notice is not repeated all year. The number
            // given is that of the candidates, not of the winnable ones: four who all score 0 or
            // below are reported as 4.
            ReportTouyou(kTouyouMsgNone, place, nullptr, &count);
        }
    }

    int32_t joined = 0;
    bool approached = false;
    CPerson* chosen = nullptr;
    // A directed recruitment goes ahead only when the officer sought can himself be won now; other
    // winnable officers are not approached in his place.
    if (enabledCount > 0 && (sought == nullptr || bTouyouListed(enabled, enabledCount, sought))) {
        joined = Action_Touyou(unit, enabled, static_cast<uint32_t>(enabledCount), sought, chosen, main);
        // Set even when the officer is then passed over, so that such a turn does not go on to
        // search as well.
        approached = true;
    }
    STansakuOutcome search;
    if (!approached && sought == nullptr) {
        CStraegyTansakuCmdAction::SearchSteps(unit, &recruiter, place.pCity, place.pFacility, place.pDistrict, search,
                                              main);
    }

    const bool soughtJoined = sought != nullptr && joined != 0;
    // The first matching case below wins. Recruited must stand before discovered, because an
    // officer who was found and joined sets both and would otherwise be recorded as merely
    // discovered.
    int32_t kind = sought != nullptr ? kTouyouResultNothingSought : kTouyouResultNothingOpen;
    if (soughtJoined) {
        kind = kTouyouResultJoinedSought;
    } else if (gone) {
        kind = kTouyouResultGone;
    } else if (hopeless) {
        kind = kTouyouResultHopeless;
    } else if (search.nGoldFound != 0) {
        kind = kTouyouResultGold;
    } else if (search.nItemFound != 0) {
        kind = kTouyouResultItem;
    } else if (search.nRecruited != 0) {
        kind = kTouyouResultRecruitedFound;
    } else if (search.nBushou != 0) {
        kind = kTouyouResultDiscovered;
    } else if (joined != 0) {
        kind = kTouyouResultJoinedOpen;
    } else if (none) {
        kind = kTouyouResultNone;
    }
    // An officer approached but passed over is recorded too: an open turn then has kind 2 with his
    // number as the value.
    const CPerson* officer = chosen != nullptr ? chosen : search.pFound;
    int32_t value = sought != nullptr ? static_cast<int32_t>(sought->eGetNumber()) : kNoIndex;
    if (officer != nullptr) {
        value = officer->eGetNumber();
    } else if (search.nGoldFound != 0) {
        value = search.nGold;
    } else if (search.nItemFound != 0) {
        value = search.eItem;
    }
    WriteTouyouResult(place, kind, value);

    if (gone || hopeless || soughtJoined) {
        // Without a target the unit runs as an open recruitment from the next turn on. In the
        // other cases the target stays and the same officer is tried again.
        unit->pGetRecord()->Set<SActionUnitSaveData::kTarget>(kNoIndex);
    }
    return kCmdResultUnderWay;
}

int32_t CStraegyTouyouCmdAction::Action_Touyou(CActionUnit* unit, const EPerson* list, uint32_t count, CPerson* sought,
                                               CPerson*& chosen, CTacMainBase* main) {
    STouyouPlace place;
    if (pcBound(unit) == nullptr || list == nullptr || !bFindTouyouPlace(*unit, place)) {
        return 0;
    }
    if (sought != nullptr) {
        chosen = sought;
    } else if (count > 1) {
        // The first argument is the last index, so a list of four passes 3. A list of one takes
        // its entry without a draw.
        chosen = cGetPersonElement()->pcGetPerson(list[quorfunc::RandI(static_cast<int32_t>(count) - 1, 0, 0, 0, 0)]);
    } else if (count == 1) {
        chosen = cGetPersonElement()->pcGetPerson(list[0]);
    }
    chosen = pcBound(chosen);
    if (chosen == nullptr) {
        return 0;
    }
    const EForce force = place.pForce->eGetNumber();
    if (place.pDistrict->IsUserDistrict()) {
        turn_realm::PlaySE(kTouyouSeApproach);
        CMsgArgs args(kTouyouMsgApproach);
        args.SetBase(0, place.pRecruiter);
        args.SetBase(1, place.pRuler);
        args.SetBase(2, chosen);
        args.SetBase(3, sought);
        turn_realm::Speak(place.pRecruiter, args);
        SStrategyTouyouCmdParam param =
            talent_dialog::MakeParam(place.pRecruiter, chosen, place.pFacility->eGetNumber(), place.pCity);
        // In an open recruitment sought is null and chosen is not, so the comparison also tells
        // the two kinds of recruitment apart.
        if (chosen == sought) {
            talent_dialog::RunDialog(&CStrategyTouyouCmdCtrl::DoKakuninHoryoTouyou, param, main);
        } else {
            talent_dialog::RunDialog(&CStrategyTouyouCmdCtrl::DoTansakuCommand, param, main);
            // The dialog answers through param: a null target afterwards means that the player
            // passed the officer over.
            if (param.pTarget == nullptr) {
                chosen->SetRefusalForce(force);
                return 0;
            }
        }
    } else if ((place.pDistrict->IsPlayers() && place.pDistrict->IsGetNaiseiPlan(kTouyouNaiseiPlanRecruit) == 0) ||
               !place.pDistrict->TouyouHantei(chosen->eGetNumber())) {
        // Reached when a district of the player's that he does not rule directly lacks the
        // recruiting plan, or when the district's own judgement turns the officer down. Districts
        // of other forces skip the plan test.
        chosen->SetRefusalForce(force);
        return 0;
    }

    if (place.pForce->IsPlayers() || chosen->IsUserForce() || chosen->IsFamous()) {
        // Has to come before the transfer below, which would replace the former allegiance that
        // the announcement names. Joinings that involve neither the player nor a famous officer
        // pass without notice.
        AnnounceTouyouJoin(place, *chosen);
    }
    quorfunc::ChangeBushouDistrict(chosen->eGetNumber(), place.pDistrict->eGetNumber(),
                                   static_cast<ELocation>(place.pCity->eGetNumber()), static_cast<EMibun>(kMibunGeneki),
                                   0, 0, 0, static_cast<EForeignerDistrict>(kNoIndex));
    return 1;
}
