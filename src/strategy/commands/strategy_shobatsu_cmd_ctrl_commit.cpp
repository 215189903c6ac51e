// The judgement command's commit: executions, releases and banishments with their fame, hatred,
// items, cleared recruitment orders and the reports the player hears.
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
#include "rules/quorfunc.h"
#include "rules/quorfunc_death.h"
#include "rules/quorfunc_mibun.h"
#include "rules/quorfunc_recruit.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "sound/sound_manager.h"
#include "strategy/commands/commit_fields.h"
#include "strategy/commands/strategy_shobatsu_cmd_ctrl.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"

namespace {

// Commits one verdict on a list of officers. PostProcess journals the record, finds the judging
// district and force, and has the list checked and sorted into SShobatsuJudged. That goes to
// ShobatsuExecute or ShobatsuReleaseOrBanish, which both play the scenes, change fame, seize items
// and clear recruitment orders before they touch the officers' own standing. Fame is measured
// before and after the verdict, so a net loss can be told to the player.
constexpr int32_t kShobatsuSeExecute = 28;
constexpr int32_t kShobatsuSeRelease = 26;
constexpr int32_t kShobatsuSeReleaseOther = 23;
constexpr int32_t kShobatsuSeItems = 22;
constexpr int32_t kVoiceExecuteOwn = 14;
constexpr int32_t kVoiceExecuteOther = 13;
constexpr uint32_t kShobatsuMsgExecuteSpeech = 10610;
constexpr uint32_t kShobatsuMsgExecuted = 10613;
constexpr uint32_t kShobatsuMsgExecutedOther = 10614;
constexpr uint32_t kShobatsuMsgItemsExecuted = 10617;
constexpr uint32_t kShobatsuMsgItemsBanished = 10618;
constexpr uint32_t kShobatsuMsgReleaseSpeech = 10619;
constexpr uint32_t kShobatsuMsgReleased = 10623;
constexpr uint32_t kShobatsuMsgReleasedOther = 10624;
constexpr uint32_t kShobatsuMsgFameLost = 5044;
constexpr int32_t kParamExecuteFame = 50;
constexpr int32_t kParamReleaseFame = 51;

// The judged officers, checked and in the order they are taken.
struct SShobatsuJudged {
    // apPerson and abCaptive run in parallel: index i describes one officer in both. Entries from
    // nCount on are leftovers and must not be read.
    CPerson* apPerson[SStrategyShobatsuCmdParam::kPersonMax];
    // Captivity as it was when the list was gathered; fame and item seizure go by this.
    bool abCaptive[SStrategyShobatsuCmdParam::kPersonMax];
    int32_t nCount = 0;

    bool bIncludes(EPerson p, bool withCaptives) const {
        for (int32_t i = 0; i < nCount; ++i) {
            if (apPerson[i]->eGetNumber() == p) {
                // The first entry with this number decides. A listed captive counts as absent when
                // withCaptives is false, which is how his items stay with him on release.
                return withCaptives || !abCaptive[i];
            }
        }
        return false;
    }
};

// The listed officers that exist, sorted by natural rank, then number (missing ones skipped).
void GatherShobatsuJudged(SStrategyShobatsuCmdParam& param, int32_t count, SShobatsuJudged& out) {
    // Room for the whole list, provided the caller has already held count to kPersonMax.
    EPerson sorted[SStrategyShobatsuCmdParam::kPersonMax];
    int32_t valid = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (realm_lookup::pcValidPerson(param.aePerson[i]) != nullptr) {
            sorted[valid++] = param.aePerson[i];
        }
    }
    const E_PERSONSORT keys[] = {PERSONSORT_NATURE_RANK, PERSONSORT_NUMBER};
    const int32_t ascending[] = {1, 1};
    sort_func::bPersonSort(sorted, static_cast<uint32_t>(valid), keys, ascending, 2, static_cast<EPerson>(-1),
                           nullptr, nullptr);
    for (int32_t i = 0; i < valid; ++i) {
        // The sorted order is written back to the caller's record, while its nCount stays as it
        // was. From a list of 30, an unknown number and 10, two officers remain, so slots 0 and 1
        // are rewritten and slot 2 keeps its old value. Later steps must use out.nCount.
        param.aePerson[i] = sorted[i];
        out.apPerson[i] = realm_lookup::pcValidPerson(sorted[i]);
        out.abCaptive[i] = out.apPerson[i]->IsHoryo();
    }
    out.nCount = valid;
}

// The judged officers' items (of captives too when withCaptives) go to the force's store; reports
// the number and the most valuable one (the first among equals).
int32_t nShobatsuSeizeItems(const SShobatsuJudged& judged, bool withCaptives, EForce force, const CItem*& best) {
    int32_t moved = 0;
    best = nullptr;
    for (int32_t n = 0; n < CItem::kItemNum; ++n) {
        const CItem* item = pcValid(cGetItemElement()->pcGetItem(static_cast<EItem>(n)));
        // Items without an owner are ruled out before the list is searched.
        if (item == nullptr || item->eGetOwner() == -1 || !judged.bIncludes(item->eGetOwner(), withCaptives)) {
            continue;
        }
        quorfunc::ChangeItemLocation(static_cast<EItem>(n), force, static_cast<EPerson>(-1), 0);
        ++moved;
        // The strict comparison keeps the earlier item on a tie: with ranks 3, 5, 5 the second
        // item is reported.
        if (best == nullptr || item->nGetRank() > best->nGetRank()) {
            best = item;
        }
    }
    return moved;
}

// Recruitment orders of the force aimed at a judged officer lose their target.
void ClearShobatsuRecruitOrders(const SShobatsuJudged& judged, EForce force) {
    for (int32_t u = 0; u < CActionUnit::kActionUnitNum; ++u) {
        CActionUnit* unit = pcBound(cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(u)));
        // Only this force's own recruitment orders are touched; other forces may still aim at the
        // same officers.
        if (unit == nullptr || unit->eGetCommand() != kQuorCmdTouyou || unit->eGetForce() != force) {
            continue;
        }
        for (int32_t i = 0; i < judged.nCount; ++i) {
            if (unit->nGetTarget() == judged.apPerson[i]->eGetNumber()) {
                unit->SetTarget(-1);
                unit->SetFlagA(false);
                // A unit has a single target, so no further officer can match once it is cleared.
                break;
            }
        }
    }
}

// Fills a message that speaks for the whole list: one named officer, the judging force and the
// total. For five officers it names the first and gives the number 5.
CMsgArgs MakeShobatsuVerdictArgs(uint32_t message, const CPerson* person, const CForce& force, int32_t number) {
    CMsgArgs args(message);
    args.SetBase(0, person);
    args.SetForce(0, &force);
    args.SetNum(0, number);
    return args;
}

void ShobatsuReportItems(const CDistrict& district, uint32_t message, int32_t moved, const CItem* best) {
    // Reports only in the player's own district and only when something moved. A positive moved
    // also means that best was set, so the message has an item to show.
    if (!district.IsUserDistrict() || moved <= 0) {
        return;
    }
    turn_realm::PlaySE(kShobatsuSeItems);
    CMsgArgs args(message);
    args.SetItem(0, best);
    args.SetNum(0, moved);
    turn_realm::Narrate(args);
}

bool bShobatsuPlayersForce(EForce f) {
    const CForce* force = realm_lookup::pcValidForce(f);
    // An officer whose force number names no valid force counts as not the player's.
    return force != nullptr && force->IsPlayers();
}

void ShobatsuExecute(const SShobatsuJudged& judged, const CDistrict& district, CForce& force, CPerson* ruler) {
    // The caller must pass at least one officer, since the first stands for the list in the
    // scenes.
    CPerson* first = judged.apPerson[0];
    // The first officer's force alone decides this for the whole list, even when the others come
    // from elsewhere.
    const bool fromPlayer = bShobatsuPlayersForce(first->eGetForce());
    if (district.IsUserDistrict()) {
        turn_realm::PlaySE(kShobatsuSeExecute);
        sndmgrPlaySenryakuVoice(first, ruler,
                                static_cast<E_SENRYAKU_VOICE>(fromPlayer ? kVoiceExecuteOwn : kVoiceExecuteOther));
        turn_realm::Speak(first, turn_realm::MakeSpeechArgs(kShobatsuMsgExecuteSpeech, first, ruler));
        turn_realm::Narrate(MakeShobatsuVerdictArgs(kShobatsuMsgExecuted, first, force, judged.nCount));
    } else if (fromPlayer) {
        turn_realm::PlaySE(kShobatsuSeExecute);
        // Executions elsewhere are told one officer at a time, whereas a release elsewhere gives
        // one message with the total.
        for (int32_t i = 0; i < judged.nCount; ++i) {
            CMsgArgs args(kShobatsuMsgExecutedOther);
            args.SetBase(0, judged.apPerson[i]);
            args.SetForce(0, &force);
            turn_realm::Narrate(args);
        }
    }
    int32_t gain = 0;
    for (int32_t i = 0; i < judged.nCount; ++i) {
        // Captives add nothing here. With three subordinates, two captives and a parameter of 10,
        // the gain is 30.
        gain += judged.abCaptive[i] ? 0 : nAdjustParam(kParamExecuteFame);
    }
    force.ChangeMeisei(gain, 0);
    const EPerson hated = ruler != nullptr ? ruler->eGetNumber() : static_cast<EPerson>(-1);
    for (int32_t i = 0; i < judged.nCount; ++i) {
        quorfunc::UpdateHatePerson(judged.apPerson[i]->eGetNumber(), hated, 1);
    }
    const CItem* best = nullptr;
    // Passing true takes the captives' items as well.
    const int32_t moved = nShobatsuSeizeItems(judged, true, force.eGetNumber(), best);
    ShobatsuReportItems(district, kShobatsuMsgItemsExecuted, moved, best);
    ClearShobatsuRecruitOrders(judged, force.eGetNumber());
    for (int32_t i = 0; i < judged.nCount; ++i) {
        // The deaths come last because the steps above still work with the officers as living
        // owners, targets and haters.
        quorfunc::KillPerson(judged.apPerson[i]->eGetNumber(), static_cast<EPerson>(-1), 0, 0);
    }
}

void ShobatsuReleaseOrBanish(const SShobatsuJudged& judged, const CDistrict& district, CForce& force, const CPerson* ruler) {
    CPerson* first = judged.apPerson[0];
    if (district.IsUserDistrict()) {
        turn_realm::PlaySE(kShobatsuSeRelease);
        turn_realm::Speak(first, turn_realm::MakeSpeechArgs(kShobatsuMsgReleaseSpeech, first, ruler));
        turn_realm::Narrate(MakeShobatsuVerdictArgs(kShobatsuMsgReleased, first, force, judged.nCount));
    } else if (bShobatsuPlayersForce(first->eGetForce())) {
        turn_realm::PlaySE(kShobatsuSeReleaseOther);
        turn_realm::Narrate(MakeShobatsuVerdictArgs(kShobatsuMsgReleasedOther, first, force, judged.nCount));
    }
    int32_t gain = 0;
    for (int32_t i = 0; i < judged.nCount; ++i) {
        // The reverse of the execution rule: here captives bring the fame and subordinates add
        // nothing.
        gain += judged.abCaptive[i] ? nAdjustParam(kParamReleaseFame) : 0;
    }
    const CItem* best = nullptr;
    // Passing false takes only the subordinates' items. This has to run while the officers still
    // own them, so it precedes the dismissals.
    const int32_t moved = nShobatsuSeizeItems(judged, false, force.eGetNumber(), best);
    ShobatsuReportItems(district, kShobatsuMsgItemsBanished, moved, best);
    ClearShobatsuRecruitOrders(judged, force.eGetNumber());
    force.ChangeMeisei(gain, force.IsPlayers() ? 1 : 0);
    for (int32_t i = 0; i < judged.nCount; ++i) {
        CPerson* person = judged.apPerson[i];
        // The officer's present state is read here, not abCaptive. One who is neither a captive
        // nor serving is left as he is.
        if (person->IsHoryo()) {
            quorfunc::ReleaseHoryo(person->eGetNumber(), 0);
        } else if (person->IsGeneki()) {
            person->DoGeya(force.eGetNumber(), 0);
        }
    }
}

}  // namespace

void CStrategyShobatsuCmdCtrl::PostProcess(SStrategyShobatsuCmdParam& param) {
    // The journal gets the raw nCount, but the list is cut to the held count: 1,500 is logged as
    // 1,500 with at most 1,300 officers, and -5 gives an empty list. Logging before the sort keeps
    // the officers in the caller's order.
    const int32_t count = std::clamp(param.nCount, 0, SStrategyShobatsuCmdParam::kPersonMax);
    CCommitFields()
        .Add(param.nVerdict)
        .Add(param.nCount)
        .Add(param.eCity)
        .AddList(param.aePerson, count)
        .Append("CStrategyShobatsuCmdCtrl::PostProcess");

    const CCity* city = realm_lookup::pcBoundCity(param.eCity);
    const CDistrict* district = city != nullptr ? realm_lookup::pcValidDistrict(city->eGetDistrict()) : nullptr;
    CForce* force = city != nullptr ? realm_lookup::pcValidForce(city->eGetForce()) : nullptr;
    // Without both a valid district and a valid force nothing but the journal entry happens.
    if (district == nullptr || force == nullptr) {
        return;
    }
    static SShobatsuJudged s_Judged;
    // The static list survives between calls, so its count is reset before it is filled again.
    s_Judged.nCount = 0;
    GatherShobatsuJudged(param, count, s_Judged);
    if (s_Judged.nCount == 0) {
        return;
    }
    // Must be read before the verdict runs, because the loss is worked out from the difference.
    const int32_t fameBefore = force->CalcMeisei();
    CPerson* ruler = realm_lookup::pcValidPerson(force->eGetSovereign());
    // Any verdict other than kVerdictExecute is handled as a release or banishment.
    if (param.nVerdict == SStrategyShobatsuCmdParam::kVerdictExecute) {
        ShobatsuExecute(s_Judged, *district, *force, ruler);
    } else {
        ShobatsuReleaseOrBanish(s_Judged, *district, *force, ruler);
    }
    // Covers the net effect of every step above: 120 before and 95 after gives a loss of 25. A
    // gain makes this negative and no message follows.
    const int32_t lost = fameBefore - force->CalcMeisei();
    if (force->IsPlayers() && lost > 0) {
        CMsgArgs args(kShobatsuMsgFameLost);
        args.SetForce(0, force);
        args.SetNum(0, lost);
        turn_realm::Narrate(args);
    }
}
