// The search action: a talent facility's officer looks for undiscovered officers, gold and unowned
// items, recruits when he finds none of them, gives the player the yearly appointment notice and
// records the turn's outcome in the facility's result record.
#include "strategy/turn/cmd_action_tansaku.h"

#include <algorithm>
#include <cstdint>

#include "gamedata/action_unit.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/result.h"
#include "rules/design_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_mibun.h"
#include "rules/quorfunc_produce.h"
#include "rules/quorfunc_recruit.h"
#include "rules/quorfunc_shuffle.h"
#include "rules/realm_lookup.h"
#include "sound/sound_manager.h"
#include "strategy/commands/strategy_touyou_cmd_ctrl.h"
#include "strategy/turn/cmd_action_talent_dialog.h"
#include "strategy/turn/cmd_action_touyou.h"
#include "strategy/turn/cmd_unit_fill.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"

namespace {

using realm_lookup::pcBoundCity;
using realm_lookup::pcValidDistrict;
using realm_lookup::pcValidForce;
using realm_lookup::pcValidPerson;

constexpr int32_t kTansakuCmd = 7;
constexpr int32_t kTansakuSkillShuushuu = 5;  // finds gold and items
constexpr int32_t kTansakuSkillJinmyaku = 6;  // recruits from the neighbouring cities too
// Gold has two chances in a turn: the first is tried before the items, the second after them and
// only if neither gold nor an item has turned up. Both draw the amount from the same base.
constexpr int32_t kTansakuParamGoldFirst = 342;
constexpr int32_t kTansakuParamGoldBase = 343;
constexpr int32_t kTansakuParamGoldSecond = 375;
constexpr int32_t kTansakuGoldDraw = 300;
constexpr int32_t kTansakuMessenger = 1350;
constexpr int32_t kTansakuSeGold = 22;
constexpr int32_t kTansakuSeFound = 23;
constexpr int32_t kTansakuVoiceJoin = 11;
constexpr int32_t kTansakuBunkanFamous = 52;
constexpr uint32_t kTansakuMsgFamousRefuses = 10138;
constexpr uint32_t kTansakuMsgRefuses = 10139;
constexpr uint32_t kTansakuMsgWouldServe = 10140;
constexpr uint32_t kTansakuMsgJoins = 10142;
constexpr uint32_t kTansakuMsgFamousJoinsOther = 10144;
constexpr uint32_t kTansakuMsgFamousJoinsOwn = 10145;
constexpr uint32_t kTansakuMsgItem = 10146;
constexpr uint32_t kTansakuMsgNotice = 10148;
constexpr uint32_t kTansakuMsgGold = 10149;
// The appointment notice's chance: 50, plus the aptitude above 70 and again above 90, at most 100.
constexpr int32_t kTansakuNoticeBase = 50;
constexpr int32_t kTansakuNoticeFirst = 70;
constexpr int32_t kTansakuNoticeSecond = 90;
constexpr int32_t kTansakuNoticeMax = 100;

// Result kinds of a search turn.
constexpr int32_t kTansakuResultNothing = 2;
// Kind 3 says there was nothing to find: no hidden officer counted and no item listed. Kind 2 says
// something was there, but the turn brought nothing.
constexpr int32_t kTansakuResultEmpty = 3;
constexpr int32_t kTansakuResultDiscovered = 8;
constexpr int32_t kTansakuResultRecruitedFound = 9;
constexpr int32_t kTansakuResultItem = 10;
constexpr int32_t kTansakuResultRecruited = 11;
constexpr int32_t kTansakuResultGold = 13;

bool bTansakuSkill(const CPerson* person, int32_t skill) {
    return person != nullptr && person->IsGetSkills(static_cast<ESkill>(skill));
}

bool bTansakuUserDistrict(const CDistrict* district) { return district != nullptr && district->IsUserDistrict(); }

// The officer's line: message with officers 0 and 1 as given (either may be null) and officer 2
// when there is one.
void SpeakTansaku(const CPerson* speaker, uint32_t message, const CPerson* o0, const CPerson* o1, const CPerson* o2) {
    CMsgArgs args(message);
    args.SetBase(0, o0);
    args.SetBase(1, o1);
    if (o2 != nullptr) {
        args.SetBase(2, o2);
    }
    turn_realm::Speak(speaker, args);
}

// A famous officer discovered outside the player's seat district is told by the messenger, with the
// civil official's voice; place is the district or force the message names (slot 0), or null.
void AnnounceFamousTansaku(uint32_t message, const CPerson& found, const CObject* place) {
    CPerson* messenger = pcValidPerson(static_cast<EPerson>(kTansakuMessenger));
    sndmgrPlayBunkanVoice(static_cast<E_SENRYAKU_VOICE_BASE>(kTansakuBunkanFamous), 1);
    CMsgArgs args(message);
    args.SetBase(0, messenger);
    args.SetBase(1, quorfunc::pGetUserSovereign());
    args.SetBase(2, &found);
    if (place != nullptr) {
        args.SetBase(0, place);
    }
    turn_realm::Speak(messenger, args);
}

// The officer discovered would serve: the player decides in his seat district, a computer-run
// district by its own judgement; one who is taken joins the district in the home city (recruited
// set). One passed over refuses the force. True when the search stops here (he joined, or the player
// declined him); false when it goes on with the next city (the computer passed him over, or he stands
// in another force's city).
bool bSettleWillingTansaku(const CPerson& searcher, CPerson& found, const CCity& city, const CCity& home,
                           const CHouse& facility, CDistrict& district, const CForce& force, int32_t& recruited,
                           CTacMainBase* main) {
    const bool user = bTansakuUserDistrict(&district);
    // The player's own district skips this judgement because its dialog asks him below. The
    // refusal is recorded for the whole force, not only for this district.
    if (!user && !district.TouyouHantei(found.eGetNumber())) {
        found.SetRefusalForce(force.eGetNumber());
        return false;
    }
    // This test follows the computer's judgement, so an officer judged unfit is marked as refused
    // even in another force's city, while a fit one there stays discovered and unmarked. It comes
    // before the dialog, so the player is not asked about an officer he cannot take from there.
    if (city.eGetForce() != force.eGetNumber()) {
        return false;
    }
    CPerson* userRuler = quorfunc::pGetUserSovereign();
    if (user) {
        turn_realm::PlaySE(kTansakuSeFound);
        SpeakTansaku(&searcher, kTansakuMsgWouldServe, &searcher, userRuler, &found);
        SStrategyTouyouCmdParam param = talent_dialog::MakeParam(&searcher, &found, facility.eGetNumber(), &home);
        talent_dialog::RunDialog(&CStrategyTouyouCmdCtrl::DoTansakuCommand, param, main);
        // The dialog answers through the record it was given by reference: a target that is null
        // afterwards means the player declined. The search still stops, with recruited left as it
        // was, so the turn counts as a discovery only.
        if (param.pTarget == nullptr) {
            found.SetRefusalForce(force.eGetNumber());
            return true;
        }
        recruited = 1;
        sndmgrPlaySenryakuVoice(&found, userRuler, static_cast<E_SENRYAKU_VOICE>(kTansakuVoiceJoin));
        SpeakTansaku(&found, kTansakuMsgJoins, &found, userRuler, nullptr);
    } else {
        recruited = 1;
    }
    // In the player's directly ruled district he has just seen the officer himself, so the
    // messenger speaks only for the others. A district that is the player's but not directly ruled
    // is named itself; for another force the force is named.
    if (quorfunc::pGetUserForce() != nullptr && !user && found.IsFamous()) {
        if (district.IsPlayers()) {
            AnnounceFamousTansaku(kTansakuMsgFamousJoinsOwn, found, &district);
        } else {
            AnnounceFamousTansaku(kTansakuMsgFamousJoinsOther, found, &force);
        }
    }
    // The officer joins at the searcher's home city, not where he was found. His status becomes
    // kMibunGeneki here, replacing the kMibunZaiya he was given on discovery.
    quorfunc::ChangeBushouDistrict(found.eGetNumber(), district.eGetNumber(), static_cast<ELocation>(home.eGetNumber()),
                                   static_cast<EMibun>(kMibunGeneki), 0, 0, 0,
                                   static_cast<EForeignerDistrict>(kNoIndex));
    return true;
}

// The officer discovered will not serve: a famous one is told outside the player's seat district;
// in it the searcher reports him and the player sees him.
void ShowRefusingTansaku(const CPerson& searcher, CPerson& found, const CCity& home, const CHouse& facility,
                         const CDistrict& district, CTacMainBase* main) {
    const bool user = bTansakuUserDistrict(&district);
    if (quorfunc::pGetUserForce() != nullptr && !user && found.IsFamous()) {
        AnnounceFamousTansaku(kTansakuMsgFamousRefuses, found, nullptr);
    }
    if (user) {
        turn_realm::PlaySE(kTansakuSeFound);
        SpeakTansaku(&searcher, kTansakuMsgRefuses, &searcher, quorfunc::pGetUserSovereign(), &found);
        // Unlike the dialog for a willing officer, nothing is read back from the record
        // afterwards: the player only sees the officer, who stays discovered in his city.
        SStrategyTouyouCmdParam param = talent_dialog::MakeParam(&searcher, &found, facility.eGetNumber(), &home);
        talent_dialog::RunDialog(&CStrategyTouyouCmdCtrl::DoKakunin, param, main);
    }
}

// Resets the facility's result record for this turn's search: its design, the searcher's district
// and the searcher as worker, both values none.
void ResetTansakuResult(const CHouse& facility, const CPerson& searcher) {
    // The result record has the same number as the facility, so each facility has one. The kind is
    // not touched here; Action writes it with the final values at the end of the turn.
    CResult* result = pcBound(cGetResultElement()->pcGetResult(static_cast<EResult>(facility.eGetNumber())));
    if (result == nullptr) {
        return;
    }
    result->SetDesign(facility.eGetDesign());
    result->SetDistrict(searcher.eGetDistrict());
    result->SetPerson(searcher.eGetNumber());
    result->SetResultValue(0, kNoIndex);
    result->SetResultValue(1, kNoIndex);
}

// Recruitment when the search found nothing: the home city's candidates whom the officer would win
// at his facility's design; one of them is approached. 1 when he joined.
int32_t nRecruitInTansaku(CActionUnit* unit, const CPerson& searcher, const CCity& home, const CHouse& facility,
                          const CForce& force, CPerson*& found, CTacMainBase* main) {
    EPerson candidates[quorfunc::kTouyouTargetMax];
    EPerson enabledList[quorfunc::kTouyouTargetMax];
    const int32_t nearby = bTansakuSkill(&searcher, kTansakuSkillJinmyaku) ? 1 : 0;
    const int32_t count =
        quorfunc::nGetTouyouTargetArray(candidates, home.eGetNumber(), force.eGetNumber(), nearby, 0, 0);
    int32_t enabled = 0;
    CStraegyTouyouCmdAction::GetTouyouEnablePerson(&searcher, candidates, count, enabledList, enabled,
                                                   facility.pGetDesign());
    // With nobody the officer could win, Action_Touyou is not run and found stays null, which
    // leaves the way open for the appointment notice.
    if (enabled == 0) {
        return 0;
    }
    return CStraegyTouyouCmdAction::Action_Touyou(unit, enabledList, static_cast<uint32_t>(enabled), nullptr, found,
                                                  main);
}

// The yearly appointment notice in the player's seat district: when the aptitude's chance beats the
// draw, every target city is marked for this player turn; the first marking tells the player and
// sets flag A.
void GiveTansakuNotice(CActionUnit& unit, const CPerson& searcher, const CForce& force,
                       const STansakuOutcome& outcome) {
    const int32_t aptitude = design_util::nGetKanrenValue(&searcher);
    // An aptitude of 70 or less gives 50. An aptitude of 95 gives 50 + 25 + 5 = 80, which beats a
    // draw of 79 but not one of 80. From 105 on the sum reaches the limit of 100.
    const int32_t chance =
        std::min(kTansakuNoticeMax, kTansakuNoticeBase + std::max(0, aptitude - kTansakuNoticeFirst) +
                                        std::max(0, aptitude - kTansakuNoticeSecond));
    if (chance <= quorfunc::RandI(99, 0, 0, 0, 0)) {
        return;
    }
    bool fresh = false;
    for (int32_t i = 0; i < outcome.nCityCount; ++i) {
        CCity* city = pcBoundCity(outcome.aeCity[i]);
        if (city == nullptr) {
            continue;
        }
        // The old mark has to be read before it is overwritten. With three target cities, two of
        // them already marked, the third makes the notice fresh. If all three were marked, nothing
        // is said and flag A stays 0, so the unit may try again on a later turn.
        fresh = fresh || city->nGetTouyouNotice() == 0;
        city->SetTouyouNotice(1);
    }
    if (fresh) {
        SpeakTansaku(&searcher, kTansakuMsgNotice, &searcher, pcValidPerson(force.eGetSovereign()), nullptr);
        unit.pGetRecord()->Set<SActionUnitSaveData::kFlagA>(1);
    }
}

}  // namespace

CActionUnit* CStraegyTansakuCmdAction::ExecuteCommand(const SStrategyTansakuCmdParam& param) {
    // A search has no target, so kNoIndex is stored in its place.
    return cmd_unit_fill::pMakeHouseUnit(static_cast<EQuorCmd>(kTansakuCmd), param.pPerson, param.eHouse, kNoIndex, 0,
                                         0);
}

int32_t CStraegyTansakuCmdAction::Action(CActionUnit* unit, CTacMainBase* main) {
    if (pcBound(unit) == nullptr) {
        return kCmdResultNothing;
    }
    CPerson* officer = pcBound(unit->pGetTopPerson());
    if (officer == nullptr) {
        Clear(unit);
        return kCmdResultNothing;
    }
    const CCity* home = pcBoundCity(quorfunc::eGetPersonShozokuCity(officer->eGetNumber()));
    CDistrict* district = home != nullptr ? pcValidDistrict(home->eGetDistrict()) : nullptr;
    const CForce* force = home != nullptr ? pcValidForce(home->eGetForce()) : nullptr;
    // The unit is kept here, unlike one without an officer or facility, so the search can go on
    // once his city has a valid district and force.
    if (district == nullptr || force == nullptr) {
        return kCmdResultNothing;
    }
    const CHouse* facility = pcBound(cGetHouseElement()->pcGetHouse(officer->eGetHouse()));
    if (facility == nullptr) {
        Clear(unit);
        return kCmdResultNothing;
    }
    // Flag A holds the notice back once it has been given. It is cleared on every turn this unit
    // runs in month 0, which makes the notice yearly.
    if (g_GameData.eGetCurrentMonth() == 0) {
        unit->pGetRecord()->Set<SActionUnitSaveData::kFlagA>(0);
    }

    STansakuOutcome outcome;
    SearchSteps(unit, officer, home, facility, district, outcome, main);
    int32_t recruited = 0;
    CPerson* approached = nullptr;
    // Recruitment is the last resort of an empty-handed turn. With nBushou at 0 the officer search
    // has left no one in pFound, so writing the approached officer over it loses nothing.
    if (outcome.nBushou == 0 && outcome.nItemFound == 0 && outcome.nGoldFound == 0) {
        recruited = nRecruitInTansaku(unit, *officer, *home, *facility, *force, approached, main);
        outcome.pFound = approached;
    }
    // An officer in pFound holds the notice back even if he did not join, and so does an item that
    // was listed but not found. Gold does not: a turn that brought only gold can still give the
    // notice.
    if (outcome.pFound == nullptr && outcome.nItemFound == 0 && outcome.nListed == 0 && outcome.nRecruited == 0 &&
        bTansakuUserDistrict(district) && !unit->IsFlagA()) {
        GiveTansakuNotice(*unit, *officer, *force, outcome);
    }

    int32_t kind = kTansakuResultNothing;
    int32_t value = kNoIndex;
    const int32_t foundNumber =
        outcome.pFound != nullptr ? static_cast<int32_t>(outcome.pFound->eGetNumber()) : kNoIndex;
    // The order matters. nRecruited is set only together with nBushou, so it is tested first;
    // otherwise an officer who was found and joined would be recorded as merely discovered. The
    // value is the item, the officer or the amount of gold, whichever the kind calls for.
    if (outcome.nItemFound != 0) {
        kind = kTansakuResultItem;
        value = outcome.eItem;
    } else if (outcome.nRecruited != 0) {
        kind = kTansakuResultRecruitedFound;
        value = foundNumber;
    } else if (outcome.nBushou != 0) {
        kind = kTansakuResultDiscovered;
        value = foundNumber;
    } else if (recruited != 0) {
        kind = kTansakuResultRecruited;
        value = foundNumber;
    } else if (outcome.nGoldFound != 0) {
        kind = kTansakuResultGold;
        value = outcome.nGold;
    } else if (outcome.nHidden == 0 && outcome.nListed == 0) {
        kind = kTansakuResultEmpty;
    }
    quorfunc::SetResult(facility->eGetNumber(), static_cast<EResultKind>(kind), value, kNoIndex);
    // A search does not finish by itself: a completed turn gives the under-way result, whatever
    // was found.
    return kCmdResultUnderWay;
}

void CStraegyTansakuCmdAction::SearchSteps(CActionUnit* unit, CPerson* searcher, const CCity* home,
                                           const CHouse* facility, CDistrict* district, STansakuOutcome& outcome,
                                           CTacMainBase* main) {
    // The steps run in a fixed order and share the outcome. A discovered officer ends them even if
    // he did not join; otherwise gold is tried, then items, then gold again with the second
    // chance. A searcher without skill 5 gets no gold, but his item step still runs, because it
    // also counts the items to be found.
    outcome.nBushou = Action_SearchBushou(searcher, home, facility, outcome.aeCity, outcome.nCityCount,
                                          outcome.nRecruited, outcome.nHidden, outcome.pFound, main);
    const bool shuushuu = bTansakuSkill(searcher, kTansakuSkillShuushuu);
    if (outcome.nBushou == 0 && shuushuu) {
        outcome.nGoldFound =
            Action_SearchGold(unit, searcher, district, outcome.nGold, nAdjustParam(kTansakuParamGoldFirst));
    }
    if (outcome.nBushou == 0 && outcome.nGoldFound == 0) {
        outcome.nItemFound = Action_SearchItem(unit, searcher, home, outcome.eItem, outcome.nListed);
        if (outcome.nItemFound == 0 && shuushuu) {
            outcome.nGoldFound =
                Action_SearchGold(unit, searcher, district, outcome.nGold, nAdjustParam(kTansakuParamGoldSecond));
        }
    }
}

int32_t CStraegyTansakuCmdAction::Action_SearchBushou(const CPerson* searcher, const CCity* home,
                                                      const CHouse* facility, ECity* cities, int32_t& cityCount,
                                                      int32_t& recruited, int32_t& hidden, CPerson*& found,
                                                      CTacMainBase* main) {
    if (pcBound(searcher) == nullptr || pcBound(home) == nullptr || pcBound(facility) == nullptr || cities == nullptr) {
        return 0;
    }
    // The district and force are those of the searcher himself, while the cities to be searched
    // are chosen around his home city.
    CDistrict* district = pcValidDistrict(searcher->eGetDistrict());
    const CForce* force = district != nullptr ? pcValidForce(district->eGetForce()) : nullptr;
    if (force == nullptr) {
        return 0;
    }
    cityCount = quorfunc::nGetTansakuTargetCityArray(cities, home->eGetNumber(), 0);
    hidden = 0;
    int32_t result = 0;
    for (int32_t i = 0; i < cityCount; ++i) {
        CCity* city = pcBoundCity(cities[i]);
        if (city == nullptr) {
            continue;
        }
        const int32_t h = city->nGetStayerNum(CCity::STAYERS_MIHAKKEN);
        // The count is added before the draw, so it includes cities where the searcher found no
        // one. Cities after the one where the search stops are not counted.
        hidden += h;
        ResetTansakuResult(*facility, *searcher);
        // The find chance must be above the draw: a chance of 40 succeeds on 39 and fails on 40. A
        // city with no hidden officer is passed over whatever the draw, which also keeps the h - 1
        // below from going negative.
        if (quorfunc::nGetPersonFind(searcher, h) <= quorfunc::RandI(99, i, 0, 0, 0) || h <= 0) {
            continue;
        }
        CPerson* discovered = pcBound(city->pcGetStayer(CCity::STAYERS_MIHAKKEN, quorfunc::RandI(h - 1, i, 0, 0, 0)));
        if (discovered == nullptr) {
            continue;
        }
        // From here on the turn counts as a discovery, even if the officer is passed over and the
        // search goes on. An officer discovered in a later city then replaces him, so the last one
        // is the one recorded.
        found = discovered;
        result = 1;
        // The status changes before his willingness is tested, so he stays discovered whether he
        // joins, refuses or is passed over.
        quorfunc::ChangeMibun(discovered, static_cast<EMibun>(kMibunZaiya), city);
        int32_t score = 0;
        if (quorfunc::IsTouyouSuccess(searcher, discovered, score, nullptr, 1)) {
            if (bSettleWillingTansaku(*searcher, *discovered, *city, *home, *facility, *district, *force, recruited,
                                      main)) {
                return 1;
            }
            // He was willing but could not be taken, so the next city gets its turn. An officer
            // who refuses ends the search instead.
            continue;
        }
        ShowRefusingTansaku(*searcher, *discovered, *home, *facility, *district, main);
        return 1;
    }
    // This is reached when no city yielded an officer, giving 0, or when each one discovered was
    // passed over, giving 1.
    return result;
}

int32_t CStraegyTansakuCmdAction::Action_SearchGold(const CActionUnit* unit, const CPerson* searcher,
                                                    CDistrict* district, int32_t& amount, int32_t chance) {
    if (pcBound(unit) == nullptr || pcBound(searcher) == nullptr || pcBound(district) == nullptr) {
        return 0;
    }
    // The caller supplies the chance, which is how one method serves both gold attempts. At 25 a
    // draw of 24 finds gold and 25 does not; amount is then left untouched.
    if (chance <= quorfunc::RandI(99, searcher->eGetNumber(), 0, 0, 0)) {
        return 0;
    }
    amount = nAdjustParam(kTansakuParamGoldBase) +
             quorfunc::RandI(kTansakuGoldDraw, searcher->eGetNumber(), district->nGetGold(), 0, 0);
    // The sum is made in 64 bits so that it cannot overflow before it is limited. The amount
    // itself is not cut: a district 100 short of kGoldMax that finds 250 ends at the maximum,
    // while the message and the result still say 250.
    const int64_t gold = static_cast<int64_t>(district->nGetGold()) + amount;
    district->SetGold(static_cast<int32_t>(std::clamp<int64_t>(gold, 0, CDistrict::kGoldMax)));
    if (district->IsUserDistrict()) {
        turn_realm::PlaySE(kTansakuSeGold);
        // Without a valid sovereign only the spoken line is dropped; the gold has already been
        // added.
        if (const CPerson* sovereign = pcValidPerson(searcher->eGetSovereign()); sovereign != nullptr) {
            CMsgArgs args(kTansakuMsgGold);
            args.SetBase(0, searcher);
            args.SetBase(1, sovereign);
            args.SetNum(0, amount);
            turn_realm::Speak(searcher, args);
        }
    }
    return 1;
}

int32_t CStraegyTansakuCmdAction::Action_SearchItem(const CActionUnit* unit, const CPerson* searcher,
                                                    const CCity* home, EItem& item, int32_t& listed) {
    // The district is taken from the unit here, not from the searcher as in the officer search.
    const CDistrict* district = pcBound(unit) != nullptr ? pcValidDistrict(unit->eGetDistrict()) : nullptr;
    const CForce* force = district != nullptr ? pcValidForce(district->eGetForce()) : nullptr;
    if (force == nullptr || pcBound(searcher) == nullptr || pcBound(home) == nullptr) {
        return 0;
    }
    EItem items[quorfunc::kTansakuTargetItemMax];
    // The list is filled without passing its size, so the buffer must have room for every item in
    // the game.
    static_assert(quorfunc::kTansakuTargetItemMax >= CItem::kItemNum);
    listed = quorfunc::nGetTansakuTargetItemArray(items, home->eGetNumber(), 0);
    // The items are listed before the skill is tested, so listed is right for a searcher without
    // skill 5 too. Action needs that count for the notice and for telling an empty turn from an
    // unlucky one.
    if (!bTansakuSkill(searcher, kTansakuSkillShuushuu) || listed <= 0) {
        return 0;
    }
    // The first item whose rate beats its draw ends the loop, so at most one is found in a turn.
    // Without the shuffle, the items at the head of the list would be favoured every time.
    quorfunc::ShuffleBuffer(items, listed);
    EItem hit = static_cast<EItem>(kNoIndex);
    for (int32_t j = 0; j < listed; ++j) {
        if (quorfunc::CalcItemHakkenRate(searcher, items[j]) > quorfunc::RandI(99, searcher->eGetNumber(), j, 0, 0)) {
            hit = items[j];
            break;
        }
    }
    if (hit == kNoIndex) {
        return 0;
    }
    quorfunc::ChangeItemLocation(hit, force->eGetNumber(), kNoPerson, 0);
    // For a force other than the player's the item has already changed hands, but the method gives
    // 0 and leaves item unset. The caller therefore goes on to the second gold attempt.
    if (!district->IsPlayers()) {
        return 0;
    }
    turn_realm::PlaySE(kTansakuSeFound);
    if (const CPerson* ruler = pcValidPerson(force->eGetSovereign()); ruler != nullptr) {
        CMsgArgs args(kTansakuMsgItem);
        args.SetBase(0, searcher);
        args.SetBase(1, ruler);
        args.SetBase(0, pcBound(cGetItemElement()->pcGetItem(hit)));
        turn_realm::Speak(searcher, args);
    }
    // The item is handed back even when no ruler was there to be told, so the result record still
    // names it.
    item = hit;
    return 1;
}
