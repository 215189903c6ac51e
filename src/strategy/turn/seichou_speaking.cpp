// The officers' conversations in a city: the choice of who speaks at each talk and the line each
// speaker says.
#include "strategy/turn/seichou_speaking.h"

#include <algorithm>

#include "gamedata/action_unit.h"
#include "gamedata/adjust_param.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/technology.h"
#include "rules/design_util.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "shell/game_system.h"
#include "strategy/screen/tac_domain_city.h"
#include "text/msg_args.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/str_enum_text.h"

namespace seichou_speaking {

// The last slot of the talk count table: DoSeichouSpeaking holds the city number to 0..39 before
// it indexes the table.
constexpr int32_t kTalkCityLast = 39;
// The size of the worker list gathered for a talk; workers found after the list is full are left
// out of the draw.
constexpr int32_t kTalkHouseSlots = 12;
constexpr int32_t kResidentNum = 5;
// The residents in their order before the shuffle.
constexpr int32_t kResidents[kResidentNum] = {1356, 1357, 1358, 1359, 1352};
// Both speakers of the later talks are also entries of kResidents, so they can turn up with their
// ordinary line at the first two talks as well.
constexpr int32_t kResidentPlans = 1358;
constexpr int32_t kResidentAncients = 1359;
// The ancient officers whose unlocking ends the talk about them.
constexpr int32_t kAncients[] = {1162, 1163, 1164};
// Plans 0..59 have their uses added up for the later talks.
constexpr int32_t kTalkPlans = 60;

// The chance of a worker's line at the first and the second talk, and the plan-use target.
constexpr int32_t kParamFirstTalk = 434;
// This and its neighbours are indices handed to nAdjustParam, not the chances or the target
// themselves.
constexpr int32_t kParamSecondTalk = 435;
constexpr int32_t kParamPlanTarget = 428;
// The draw runs over 0..100 and passes when it is at most the chance, so a chance of 0 still
// passes on a draw of 0 and a chance of 100 always passes.
constexpr int32_t kTalkDrawMax = 100;

// Lines.
constexpr uint32_t kMsgPlansHint = 11440;
constexpr uint32_t kMsgPlanUses = 11443;
constexpr uint32_t kMsgPlansTalk = 11447;
constexpr uint32_t kMsgAncientsTalk = 11448;
// The able line carries the speaker's strongest side as number 0; the other line gets the city but
// no number.
constexpr uint32_t kMsgAbleUnassigned = 11521;
constexpr uint32_t kMsgPoorUnassigned = 11527;
// Lines of the workers by facility kind 0..7.
constexpr uint32_t kWorkerLines[HOUSE_DESIGN_KIND_NUM] = {11455, 11449, 11461, 11467, 11471, 11477, 11481, 11495};
// Lines of the residents, in the order of kResidents.
constexpr uint32_t kResidentLines[kResidentNum] = {11501, 11506, 11507, 11514, 11515};

// An able unassigned officer's strongest side, the number his line carries.
constexpr int32_t kSideLeadership = 1;
constexpr int32_t kSideWar = 2;
constexpr int32_t kSideIntelligence = 3;
constexpr int32_t kSidePolitics = 4;

// The able and incompetent officers' bounds.
constexpr int32_t kAbleMax = 85;
constexpr int32_t kAbleSum = 320;
constexpr int32_t kPoorMax = 70;
// Each pair of bounds is joined by "or", so the two groups can overlap, and an officer with a best
// of 80 and a sum of 300 is in neither.
constexpr int32_t kPoorSum = 220;

// The appointment number of the search facility's line: the target officer named, or none.
constexpr int32_t kAppointedOfficer = 1;
// The value 0 is also passed, for work that is not an appointment.
constexpr int32_t kAppointedNobody = 2;

// Swaps entry i of the n entries with the keyed draw for every i.
void ShuffleByCity(int32_t* list, int32_t n, ECity city) {
    // An entry can move more than once. With {a, b, c} and the draws 2, 0, 1 the list becomes {c,
    // b, a}, then {b, c, a}, then {b, a, c}. With n at 0 the loop does not run, so the clamp never
    // sees an upper bound below 0.
    for (int32_t i = 0; i < n; ++i) {
        const int32_t j = std::clamp(quorfunc::RandI(n - 1, i, city, 0, 0), 0, n - 1);
        std::swap(list[i], list[j]);
    }
}

// Ties go to leadership first, then war, then intelligence; politics wins only when it is above
// all three others. With intelligence and politics both 90 and the rest lower the result is 3.
int32_t nStrongestSide(const CPerson& p) {
    const int32_t lead = p.nGetTousotsuBase();
    const int32_t war = p.nGetBuryokuBase();
    const int32_t intel = p.nGetChiryokuBase();
    const int32_t pol = p.nGetSeijiBase();
    if (pol > war && pol > intel && pol > lead) {
        return kSidePolitics;
    }
    if (intel > war && intel >= pol && intel > lead) {
        return kSideIntelligence;
    }
    if (war >= intel && war >= pol && war > lead) {
        return kSideWar;
    }
    // Reached when leadership is highest or shares the highest value, since each test above asks
    // its side to be strictly greater than leadership.
    return kSideLeadership;
}

// The second talk's fallback in the player's city: one of the unassigned officers who are able or
// incompetent speaks; false when there is none.
bool bUnassignedSpeaks(CCity& city, const CPerson& listener) {
    // One buffer serves every call and is refilled each time, so its contents mean nothing after
    // the return and the function must not be entered again while it runs.
    static EPerson s_aeOrderable[CPerson::kPersonNum];
    int32_t count = 0;
    quorfunc::GetEnableOrderPersonArray(&city, s_aeOrderable, count, 0, 0, 0);
    count = std::clamp(count, 0, CPerson::kPersonNum);
    int32_t kept = 0;
    for (int32_t i = 0; i < count; ++i) {
        const CPerson* p = realm_lookup::pcValidPerson(s_aeOrderable[i]);
        // The two ability tests don't look at the officer's post, so the check for no house
        // belongs here. The sovereign is left out because he is the one being spoken to.
        if (p != nullptr && !p->IsSovereign() && p->eGetHouse() == -1 &&
            (isMihaizokuYuunouBushou(p) || isMihaizokuMunouBushou(p))) {
            // The list is compacted in place; kept never passes i, so no entry is overwritten
            // before it has been read.
            s_aeOrderable[kept++] = s_aeOrderable[i];
        }
    }
    // Must come before the draw, whose upper bound kept - 1 would otherwise be -1. The caller then
    // lets a resident speak.
    if (kept == 0) {
        return false;
    }
    const int32_t pick = std::clamp(quorfunc::RandI(kept - 1, city.eGetNumber(), 0, 0, 0), 0, kept - 1);
    const CPerson* speaker = realm_lookup::pcValidPerson(s_aeOrderable[pick]);
    // The able test decides the line, so an officer who meets both, such as one with a best of 90
    // and a sum of 210, speaks as an able one.
    const bool able = isMihaizokuYuunouBushou(speaker);
    CMsgArgs args = turn_realm::MakeSpeechArgs(able ? kMsgAbleUnassigned : kMsgPoorUnassigned, speaker, &listener);
    args.SetBase(0, &city);
    if (able) {
        args.SetNum(0, nStrongestSide(*speaker));
    }
    turn_realm::Speak(speaker, args);
    return true;
}

// The third and later talks: the residents on the plans and the ancient officers.
void TalkOfSecrets(const CCity& city, const CPerson& listener) {
    const CGame* game = pGetGame();
    int32_t uses = 0;
    for (int32_t h = 0; game != nullptr && h < kTalkPlans; ++h) {
        uses += game->GetCntHisaku(static_cast<EHisaku>(h));
    }
    // Without a game object this starts false, which also keeps the loop below from calling
    // through the null pointer; option 1 then stays open and uses stays 0.
    bool allAncients = game != nullptr;
    for (const int32_t p : kAncients) {
        allAncients = allAncients && game->IsFlagInishie(static_cast<EPerson>(p));
    }
    int32_t options[4];
    int32_t n = 0;
    options[n++] = 0;
    if (!allAncients) {
        // Only option 1 depends on the ancient officers. Once all three are flagged the list is
        // {0, 2, 3}, and a draw of 1 gives choice 2, not 1: the draw picks a position, not a
        // choice.
        options[n++] = 1;
    }
    options[n++] = 2;
    options[n++] = 3;
    const int32_t choice = options[std::clamp(quorfunc::RandI(n - 1, city.eGetNumber(), 0, 0, 0), 0, n - 1)];
    // Even choices belong to one resident and odd ones to the other; kLines below is indexed by
    // the same choice, so the two must be changed together.
    const int32_t resident = choice == 0 || choice == 2 ? kResidentPlans : kResidentAncients;
    static constexpr uint32_t kLines[4] = {kMsgPlansHint, kMsgPlanUses, kMsgPlansTalk, kMsgAncientsTalk};
    const CPerson* speaker = realm_lookup::pcValidPerson(static_cast<EPerson>(resident));
    CMsgArgs args = turn_realm::MakeSpeechArgs(kLines[choice], speaker, &listener);
    if (choice <= 1) {
        args.SetBase(0, &city);
    }
    if (choice == 0) {
        args.SetNum(0, 1);
    } else if (choice == 1) {
        args.SetNum(0, uses);
        // What is left to the target: with a parameter of 20 and 12 uses the line carries 12 and
        // 8.
        args.SetNum(1, nAdjustParam(kParamPlanTarget) - uses);
    }
    turn_realm::Speak(speaker, args);
}

}  // namespace seichou_speaking

bool isMihaizokuYuunouBushou(const CPerson* person) {
    using namespace seichou_speaking;
    return person != nullptr && (person->nGet4ParamBaseMax() >= kAbleMax || person->nGet4ParamBaseSum() >= kAbleSum);
}

bool isMihaizokuMunouBushou(const CPerson* person) {
    using namespace seichou_speaking;
    return person != nullptr && (person->nGet4ParamBaseMax() < kPoorMax || person->nGet4ParamBaseSum() < kPoorSum);
}

// The facility's kind picks both the line and the extra arguments; the target of the current work
// fills them in, or -1 when there is no work unit.
void ShowBushouKaiwa(const CCity* city, const CPerson* listener, EHouse house) {
    using namespace seichou_speaking;
    const CHouse* facility = pcBound(cGetHouseElement()->pcGetHouse(house));
    const CPerson* worker = facility != nullptr ? realm_lookup::pcValidPerson(facility->eGetWorker()) : nullptr;
    const int32_t kind = facility != nullptr ? facility->eGetKind() : -1;
    // The range check on kind also guards the index into kWorkerLines.
    if (worker == nullptr || kind < 0 || kind >= HOUSE_DESIGN_KIND_NUM) {
        return;
    }
    const CActionUnit* unit = pcBound(facility->pGetWorkActionUnit());
    const int32_t target = unit != nullptr ? unit->nGetTarget() : -1;
    CMsgArgs args = turn_realm::MakeSpeechArgs(kWorkerLines[kind], worker, listener);
    if (kind != HOUSE_DESIGN_KIND_TANSAKU) {
        args.SetBase(0, city);
    }
    switch (kind) {
        case HOUSE_DESIGN_KIND_KOUBOU:
            args.SetNum(0, target);  // the arm, for a text that names it in its own words
            args.SetStr(0, str::strGetHeisou(static_cast<EHeisou>(target)));
            break;
        case HOUSE_DESIGN_KIND_GAKUSHA:
            // Slots are counted separately for each type of object, so the technology in slot 0
            // stands beside the city in slot 0.
            args.SetBase(0, pcValid(cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(target))));
            args.SetNum(0, design_util::nGetKanrenValue(facility->pGetDesign(), worker));
            break;
        case HOUSE_DESIGN_KIND_TANSAKU: {
            const bool appointment = unit != nullptr && unit->eGetCommand() == kQuorCmdTouyou;
            const CPerson* appointed = realm_lookup::pcValidPerson(static_cast<EPerson>(target));
            args.SetBase(2, appointed);
            // Gives 0 for work other than an appointment, 1 when the target is a valid officer and
            // 2 when it is not.
            args.SetNum(0, !appointment ? 0 : appointed != nullptr ? kAppointedOfficer : kAppointedNobody);
            break;
        }
        default:
            break;
    }
    turn_realm::Speak(worker, args);
}

void ShowJuuninKaiwa(const CCity* city, const CPerson* listener, EPerson resident) {
    using namespace seichou_speaking;
    // The position in the unshuffled kResidents is also the index of the line: resident 1358 is at
    // position 2 and speaks 11507.
    const int32_t* found = std::find(std::begin(kResidents), std::end(kResidents), static_cast<int32_t>(resident));
    if (found == std::end(kResidents)) {
        return;
    }
    const CPerson* speaker = realm_lookup::pcValidPerson(resident);
    CMsgArgs args = turn_realm::MakeSpeechArgs(kResidentLines[found - std::begin(kResidents)], speaker, listener);
    args.SetBase(0, city);
    turn_realm::Speak(speaker, args);
}

// The first two talks try a worker, then an unassigned officer (second talk only), then a
// resident; later talks go to TalkOfSecrets. The stored count is only raised here, so the caller
// must pass the number of the talk.
ECity DoSeichouSpeaking(ECity city, int32_t talkCount) {
    using namespace seichou_speaking;
    const int32_t index = std::clamp(static_cast<int32_t>(city), 0, kTalkCityLast);
    CCity* place = pcValid(cGetCityElement()->pcGetCity(city));
    const CForce* user = pcValid(quorfunc::pGetUserForce());
    const CPerson* listener = user != nullptr ? realm_lookup::pcValidPerson(user->eGetSovereign()) : nullptr;
    if (place != nullptr && listener != nullptr && talkCount >= 0) {
        const bool own = place->eGetForce() == user->eGetNumber();
        int32_t workers[kTalkHouseSlots];
        int32_t workerNum = 0;
        // The house slots are read up to the first null one. The ruler's own post is skipped, or
        // he could be picked to report to himself.
        for (int32_t k = 0; const CHouse* house = place->pcGetHouseSlot(k); ++k) {
            if (workerNum < kTalkHouseSlots && house->eGetWorker() != -1 &&
                house->eGetWorker() != listener->eGetNumber()) {
                workers[workerNum++] = house->eGetNumber();
            }
        }
        if (workerNum >= 2) {
            ShuffleByCity(workers, workerNum, city);
        }
        // A copy is shuffled because kResidents itself must keep the order that matches
        // kResidentLines.
        int32_t residents[kResidentNum];
        std::copy(std::begin(kResidents), std::end(kResidents), residents);
        ShuffleByCity(residents, kResidentNum, city);

        if (talkCount <= 1) {
            const int32_t chance = nAdjustParam(talkCount == 0 ? kParamFirstTalk : kParamSecondTalk);
            const bool draw = quorfunc::RandI(kTalkDrawMax, city, 0, 0, 0) <= chance;
            // Talk 0 needs one worker and talk 1 needs two, which keeps workers[talkCount] inside
            // the filled part of the list.
            if (draw && own && workerNum > talkCount) {
                ShowBushouKaiwa(place, listener, static_cast<EHouse>(workers[talkCount]));
            } else if (talkCount == 0 || !own || !bUnassignedSpeaks(*place, *listener)) {
                // The order of the tests matters: bUnassignedSpeaks speaks its line itself when it
                // succeeds, so it may only be reached at the second talk in an own city.
                ShowJuuninKaiwa(place, listener, static_cast<EPerson>(residents[talkCount]));
            }
        } else {
            TalkOfSecrets(*place, *listener);
        }
    }
    // Raised even when no line was spoken, such as for a negative talkCount or a missing ruler.
    CTacDomainCity::GetSeichouTalkCount()[index] += 1;
    return static_cast<ECity>(index);
}
