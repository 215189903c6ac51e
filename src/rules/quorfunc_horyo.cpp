// Prisoners: setting one free, releasing a force's and its allies' men held in a city, and a
// victor's recruitment of the prisoners of a city.
#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "core/lowlib/ring_string_buffer.h"
#include "events/event_situation.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "params/param_person.h"
#include "rules/list_work_block.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_recruit.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "shell/game_system.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/person_mes.h"
#include "text/yes_no_narration.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/sel_data.h"

namespace {

// Moves prisoners out of captivity, either back to their own side or into the service of the force
// that holds the city. ReleaseHoryo finds one man's destination from his district, force and rank,
// and ForceReleaseHoryo applies it to the matching prisoners of a city. TouyouHoryoAll screens the
// prisoners by their chance of joining, lets the player or the sovereign's own attempts settle who
// is taken, then moves them and may trigger an event. Both city-wide methods collect officer
// numbers in local arrays first, because moving a man changes the list he is read from.
constexpr int32_t kParamTouyouRateMin = 992;  // the least chance the pre-selection accepts
constexpr int32_t kParamGiriPenalty = 1121;   // chance lost per point of righteousness

constexpr uint32_t kMsgReleased = 5040;
constexpr uint32_t kMsgAdviserProposes = 5145;
constexpr uint32_t kMsgConfirmTicked = 5146;
constexpr uint32_t kMsgConfirmNone = 5147;
constexpr uint32_t kMsgRecruited = 5148;

// The officer who becomes the event officer whenever he is among those taken.
constexpr EPerson kEventPerson = static_cast<EPerson>(245);

// The caption shown while the list of officers is open.
constexpr E_DLGCAPTION kCaptionTouyou = static_cast<E_DLGCAPTION>(3);
// The captives' columns the list opens on.
constexpr int32_t kRelatedTabCaptives = 28;

using realm_lookup::pcPerson;

using realm_lookup::pcValidForce;

// Turns a record that exists but holds no valid data into null, so callers need a single test.
const CForeignerForce* pcValidForeignerForce(EForeignerForce f) {
    const CForeignerForce* force = g_GameData.cGetForeignerForceElement()->pcGetForeignerForce(f);
    return force != nullptr && force->IsDataValid() ? force : nullptr;
}

// The home city (0..5) of the foreign force's tribe; -1 when it names none.
int32_t nTribeCity(const CForeignerForce& force) {
    const CForeigner* tribe = g_GameData.cGetForeignerElement()->pcGetForeigner(force.eGetForeigner());
    const int32_t n = tribe != nullptr ? tribe->eGetForeignerCity() : -1;
    // The unsigned comparison rejects negative numbers along with those that are too large, as -1
    // becomes a huge value.
    return static_cast<uint32_t>(n) < static_cast<uint32_t>(CPerson::kForeignerNum) ? n : -1;
}

// One location number covers both kinds of city: a home city is passed as it is, a foreign one as
// kLocationForeignerCityFirst plus its number.
void SetServing(EPerson officer, int32_t location) {
    quorfunc::ChangeMibun(officer, static_cast<EMibun>(kMibunGeneki), static_cast<ELocation>(location), 0);
}

// A released sovereign's city: of his own district's cities, the one where he is held or next to it
// first, then the cheapest to reach from there, then the one with most neighbours of his force, then
// the lowest number; -1 when the district has none.
ECity eSovereignReleaseCity(const CPerson& sovereign, const CForce& force) {
    const CDistrict* district = cGetDistrictElement()->pcGetDistrict(sovereign.eGetDistrict());
    if (district == nullptr) {
        return static_cast<ECity>(-1);
    }
    ECity list[CDistrict::kManagingCityMax];
    int32_t count = 0;
    for (int32_t i = 0; i < district->nGetManagingCityNum() && count < CDistrict::kManagingCityMax; ++i) {
        const CCity* city = district->pcGetManagingCity(i);
        if (city == nullptr) {
            continue;
        }
        int32_t friends = 0;
        for (uint32_t n = 0; n < static_cast<uint32_t>(CCity::kNearbyNum); ++n) {
            const CCity* next = cGetCityElement()->pcGetCity(city->eGetNearbyCity(n));
            if (next != nullptr && next->eGetForce() == force.eGetNumber()) {
                ++friends;
            }
        }
        // Leaves the count in the sort module's temporary data, where the CITYSORT_TMP_DATA key
        // below picks it up. It has to be set for each listed city before the sort.
        sort_func::SetCityTmpData(city->eGetNumber(), friends);
        list[count++] = city->eGetNumber();
    }
    if (count == 0) {
        return static_cast<ECity>(-1);
    }
    // The reference city is shared state of the sort module, read by the first two keys, so it
    // must be set before the sort is called.
    sort_func::pcSortRefCity = cGetCityElement()->pcGetCity(quorfunc::eGetPersonShozokuCity(sovereign.eGetNumber()));
    const E_CITYSORT keys[] = {CITYSORT_NEAR_REF, CITYSORT_COST_FROM_REF, CITYSORT_TMP_DATA, CITYSORT_NUMBER};
    // Matches the keys by position, 1 for ascending and 0 for descending. Of two cities equally
    // near and equally costly to reach, one with 3 friendly neighbours comes before one with 2.
    const int32_t ascending[] = {0, 1, 0, 1};
    sort_func::bCitySort(list, static_cast<uint32_t>(count), keys, ascending, 4, static_cast<ECity>(-1));
    return list[0];
}

// The recruiter of the pre-selection: the force's serving officer of the highest intelligence other
// than its sovereign (the first by number on a tie), else the sovereign.
const CPerson* pcPreSelectionRecruiter(const CForce& force) {
    const EPerson sovereign = force.eGetSovereign();
    const CPerson* best = nullptr;
    const CPersonElement* persons = cGetPersonElement();
    for (int32_t p = 0; p < CPerson::kPersonNum; ++p) {
        const CPerson* person = persons->pcGetPerson(static_cast<EPerson>(p));
        if (person == nullptr || p == sovereign || !person->IsGeneki() || person->eGetForce() != force.eGetNumber()) {
            continue;
        }
        // The strict comparison keeps the earlier officer on a tie: if numbers 12 and 40 both have
        // 90, number 12 stays.
        if (best == nullptr || person->nGetChiryoku() > best->nGetChiryoku()) {
            best = person;
        }
    }
    return best != nullptr ? best : pcPerson(sovereign);
}

// The player ticks the officers to take among the candidates, confirming with yes; returns how many
// were ticked (written to taken), or -1 when the list's working memory cannot be had.
int32_t nPlayerChoice(const CCity& city, const CDistrict& district, const CForce& force, const EPerson* candidates,
                      int32_t count, EPerson* taken) {
    // Returns -1 before anything is shown. The caller gives up on that as it does on 0, but the
    // two stay distinct: 0 means the player confirmed taking nobody.
    CListWorkBlock work;
    if (!work.bIsReady()) {
        return -1;
    }
    const CPerson* adviser = pcPerson(quorfunc::eGetAdviserPerson(force.eGetNumber()));
    CMsgArgs proposal(kMsgAdviserProposes);
    proposal.SetBase(0, adviser);
    proposal.SetBase(1, pcPerson(force.eGetSovereign()));
    proposal.SetBase(0, &city);
    PersonMes(adviser, CreateMessage(proposal), 1, 0);

    CSelData rows[CCity::kStayerMax];
    CPersonElement* persons = g_GameData.cGetPersonElement();
    for (int32_t i = 0; i < count; ++i) {
        rows[i] = CSelData(persons->pcGetPerson(candidates[i]));
    }
    int32_t ticked = 0;
    // Repeats until the player answers yes. A no opens the list again with the ticks cleared, so
    // each round starts afresh.
    for (bool confirmed = false; !confirmed;) {
        for (int32_t i = 0; i < count; ++i) {
            rows[i].SetSelected(false);
        }
        CListManager::AddCaption(kCaptionTouyou);
        CListCtrl list;
        list.nOpen(LISTTYPE_NORMAL, kListDataPerson, rows, static_cast<uint32_t>(count), 0, count, LBMODE_NORMAL,
                   nullptr, SParamPerson::pUseRelatedTab(kRelatedTabCaptives), kListPriorityOverDialog, CANCEL_NONE, work.pGetAllocator(),
                   work.pGetAllocator(), 0, 0, nullptr, 0);
        CListManager::RemoveCaption(kCaptionTouyou);
        // Reset in each round, so that taken is overwritten from its start and a rejected
        // selection leaves nothing behind.
        ticked = 0;
        int32_t stipends = 0;
        for (int32_t i = 0; i < count; ++i) {
            if (!rows[i].isSelected()) {
                continue;
            }
            taken[ticked++] = candidates[i];
            int32_t wish = 0;
            // Adds up what each ticked officer wishes to be paid by this force, for the forecast
            // in the question.
            persons->pcGetPerson(candidates[i])->CalcKibouHouroku(wish, force.eGetNumber(), 0);
            stipends += wish;
        }
        if (ticked > 0) {
            CMsgArgs question(kMsgConfirmTicked);
            question.SetNum(0, ticked);
            question.SetNum(1, district.nGetGold());
            // The district's balance as it would be with the new men: 500 with wishes of 120 and
            // 80 shows 300. It is passed as text, so a negative result such as -150 keeps its
            // sign.
            question.SetStr(0, g_RingStringBuffer.strFormat("%d", district.CalcMoneyIncomeAndExpenditure() - stipends));
            confirmed = bYesNoNarration(CreateMessage(question), nullptr);
        } else {
            // Taking nobody needs a yes as well, so an empty selection cannot slip through by
            // mistake.
            confirmed = bYesNoNarration(CreateMessage(CMsgArgs(kMsgConfirmNone)), nullptr);
        }
    }
    return ticked;
}

}  // namespace

namespace quorfunc {

// Checks from the outside in: a district of either kind, then a force of either kind, then whether
// he rules it. Several paths return without moving him, and he then stays where he is held. The
// quiet flag matters just to the two paths that end in DoGeya.
void ReleaseHoryo(EPerson officer, int32_t quiet) {
    CPerson* person = g_GameData.cGetPersonElement()->pcGetPerson(officer);
    if (person == nullptr) {
        return;
    }
    const CDistrict* district = cGetDistrictElement()->pcGetDistrict(person->eGetDistrict());
    const bool hasDistrict = district != nullptr && district->IsDataValid();
    const CForeignerDistrict* foreignerDistrict =
        g_GameData.cGetForeignerDistrictElement()->pcGetForeignerDistrict(person->eGetForeignerDistrict());
    const bool hasForeignerDistrict = foreignerDistrict != nullptr && foreignerDistrict->IsDataValid();
    // Belonging to neither kind of district, he has no side to go back to.
    if (!hasDistrict && !hasForeignerDistrict) {
        person->DoGeya(static_cast<EForce>(-1), quiet);
        return;
    }
    const CForce* force = pcValidForce(person->eGetForce());
    const CForeignerForce* foreigner = pcValidForeignerForce(person->eGetForeignerForce());
    // He has a district but neither force is valid, so no destination can be worked out and
    // nothing is changed.
    if (force == nullptr && foreigner == nullptr) {
        return;
    }
    const bool ruler = (force != nullptr && force->eGetSovereign() == officer) ||
                       (foreigner != nullptr && foreigner->eGetSovereign() == officer);
    if (!ruler) {
        // Home to his sovereign's city, else to his chief's foreign city.
        const ECity home = eGetPersonShozokuCity(force != nullptr ? force->eGetSovereign() : static_cast<EPerson>(-1));
        // The range test also covers the case without a home force, where -1 was passed as the
        // sovereign; the search then goes on to the foreign chief.
        if (static_cast<uint32_t>(home) < static_cast<uint32_t>(CCity::kCityNum)) {
            SetServing(officer, home);
            return;
        }
        const EForeignerCity chiefCity = eGetPersonShozokuForeignerCity(
            foreigner != nullptr ? foreigner->eGetSovereign() : static_cast<EPerson>(-1));
        // If this fails too, his ruler has no city of either kind and the officer remains a
        // prisoner.
        if (static_cast<uint32_t>(chiefCity) < static_cast<uint32_t>(CPerson::kForeignerNum)) {
            SetServing(officer, CPerson::kLocationForeignerCityFirst + chiefCity);
        }
        return;
    }
    // A valid foreign force takes precedence: a ruler who has one skips this branch and goes to
    // the tribe's city below.
    if (force != nullptr && force->CalcTotalCityNum() > 0 && foreigner == nullptr) {
        const ECity city = eSovereignReleaseCity(*person, *force);
        // With -1 he stays a prisoner; the return below keeps him from reaching DoGeya, which is
        // for rulers whose force has no city left.
        if (city != -1) {
            SetServing(officer, city);
        }
        return;
    }
    if (foreigner != nullptr) {
        const int32_t n = nTribeCity(*foreigner);
        if (n != -1) {
            SetServing(officer, CPerson::kLocationForeignerCityFirst + n);
        }
        return;
    }
    // Reached just by the sovereign of a force that holds no city and who has no foreign force.
    person->DoGeya(static_cast<EForce>(-1), quiet);
}

// Releases the men of force f and of its allies; the other prisoners stay. The silent flag
// suppresses the message here but is not handed on, as ReleaseHoryo is called with quiet 0.
void ForceReleaseHoryo(ECity c, EForce f, int32_t silent) {
    const CCity* city = cGetCityElement()->pcGetCity(c);
    if (city == nullptr) {
        return;
    }
    // The list changes with every release: walk a copy.
    EPerson prisoners[CCity::kStayerMax];
    // Capped at the size of the local array.
    const int32_t count = FuncMin(city->nGetStayerNum(CCity::STAYERS_HORYO), CCity::kStayerMax);
    for (int32_t i = 0; i < count; ++i) {
        prisoners[i] = city->pcGetStayer(CCity::STAYERS_HORYO, i)->eGetNumber();
    }
    const CForce* force = cGetForceElement()->pcGetForce(f);
    for (int32_t i = 0; i < count; ++i) {
        const CPerson* p = pcPerson(prisoners[i]);
        if (p == nullptr) {
            continue;
        }
        const CDistrict* district = cGetDistrictElement()->pcGetDistrict(p->eGetDistrict());
        // Men of f itself are released whatever their district. A man of another force needs both
        // a valid district and an alliance value of at least 1 with f; if f has no record, nobody
        // counts as allied.
        if (p->eGetForce() != f) {
            const bool allied = force != nullptr && force->nGetAliance(p->eGetForce()) >= 1;
            if (district == nullptr || !district->IsDataValid() || !allied) {
                continue;
            }
        }
        // Told just for men of the user's districts, and before the release, while the man is
        // still in the city the message names.
        if (silent == 0 && district != nullptr && district->IsUserDistrict() && pGetGame()->isGameRunning()) {
            CMsgArgs args(kMsgReleased);
            args.SetBase(0, p);
            args.SetBase(0, city);
            Narration(CreateMessage(args), nullptr, 1, 0);
        }
        ReleaseHoryo(prisoners[i], 0);
    }
}

// Works in stages: screening, choice, message, move, event. Each stage before the message can end
// the call, and the prisoners then stay as they were.
void TouyouHoryoAll(CCity* city) {
    if (city == nullptr) {
        return;
    }
    const CDistrict* district = cGetDistrictElement()->pcGetDistrict(city->eGetDistrict());
    if (district == nullptr || !district->IsDataValid()) {
        return;
    }
    const CForce* force = pcValidForce(district->eGetForce());
    const CPerson* sovereign = force != nullptr ? pcPerson(force->eGetSovereign()) : nullptr;
    if (sovereign == nullptr || city->nGetStayerNum(CCity::STAYERS_HORYO) == 0) {
        return;
    }

    // Pre-selection by the force's wisest officer.
    const CPerson* recruiter = pcPreSelectionRecruiter(*force);
    EPerson candidates[CCity::kStayerMax];
    int32_t candidateCount = 0;
    const int32_t prisonerCount = FuncMin(city->nGetStayerNum(CCity::STAYERS_HORYO), CCity::kStayerMax);
    for (int32_t i = 0; i < prisonerCount; ++i) {
        const CPerson* prisoner = city->pcGetStayer(CCity::STAYERS_HORYO, i);
        int32_t rate = 0;
        const bool success = quorfunc::IsTouyouSuccess(recruiter, prisoner, rate, nullptr, 0);
        // Righteousness lowers the chance, with 0 as the floor: a rate of 70, 10 points and a
        // penalty of 3 give 70 - 30 = 40, while a rate of 20 gives 0 rather than -10.
        const int32_t chance = FuncMax(rate - prisoner->nGetGiri() * nGetAdjustParam(static_cast<EAdjustParam>(kParamGiriPenalty)), 0);
        // Both tests must pass: a high chance does not help when the attempt itself failed, nor a
        // success when the reduced chance is below the minimum.
        if (success && chance >= nGetAdjustParam(static_cast<EAdjustParam>(kParamTouyouRateMin))) {
            candidates[candidateCount++] = prisoner->eGetNumber();
        }
    }
    if (candidateCount == 0) {
        return;
    }

    EPerson taken[CCity::kStayerMax];
    int32_t takenCount = 0;
    if (force->IsPlayers()) {
        takenCount = nPlayerChoice(*city, *district, *force, candidates, candidateCount, taken);
        // The list could not be opened, so nobody is taken.
        if (takenCount < 0) {
            return;
        }
    } else {
        const E_PERSONSORT keys[] = {PERSONSORT_4PARAM_MAX, PERSONSORT_NUMBER};
        const int32_t ascending[] = {0, 1};
        sort_func::bPersonSort(candidates, static_cast<uint32_t>(candidateCount), keys, ascending, 2,
                               static_cast<EPerson>(-1), nullptr, nullptr);
        for (int32_t i = 0; i < candidateCount; ++i) {
            int32_t rate = 0;
            // A second attempt, made by the sovereign instead of the screening officer. Its result
            // counts as it is, without the righteousness penalty or the minimum chance. The
            // player's choice has no such second attempt.
            if (quorfunc::IsTouyouSuccess(sovereign, pcPerson(candidates[i]), rate, nullptr, 0)) {
                taken[takenCount++] = candidates[i];
            }
        }
    }
    if (takenCount == 0) {
        return;
    }

    // Puts both kinds of choice into one order. It decides who is taken[0], the man the message
    // names, and who wins a tie for the event below.
    const E_PERSONSORT keys[] = {PERSONSORT_IS_PLAYERS, PERSONSORT_FAMOUS, PERSONSORT_4PARAM_MAX, PERSONSORT_NUMBER};
    const int32_t ascending[] = {0, 0, 0, 1};
    sort_func::bPersonSort(taken, static_cast<uint32_t>(takenCount), keys, ascending, 4, static_cast<EPerson>(-1),
                           nullptr, nullptr);
    if (pGetGame()->isGameRunning()) {
        CMsgArgs args(kMsgRecruited);
        args.SetBase(0, pcPerson(taken[0]));
        args.SetBase(0, force);
        args.SetBase(0, city);
        args.SetNum(0, takenCount);
        Narration(CreateMessage(args), nullptr, 1, 0);
    }
    // Drawn once before the loop, so that the candidates for the event are measured against the
    // same number.
    const int32_t r = RandI(100, g_GameData.nGetCurrentTurn(), takenCount, 0, 0);
    EPerson eventPerson = static_cast<EPerson>(-1);
    bool eventFixed = false;
    int32_t eventDistance = 0;
    for (int32_t i = 0; i < takenCount; ++i) {
        const CPerson* p = pcPerson(taken[i]);
        // This officer replaces a choice made earlier in the loop and, through eventFixed, shuts
        // out those after him.
        if (!eventFixed && taken[i] == kEventPerson) {
            eventPerson = taken[i];
            eventFixed = true;
        } else if (!eventFixed && p != nullptr && p->eGetForce() == -1) {
            // The larger of the two differences is the absolute distance: a base of 62 against r =
            // 50 gives max(12, -12) = 12.
            const int32_t distance = FuncMax(p->nGetTousotsuBase() - r, r - p->nGetTousotsuBase());
            // The first candidate is accepted whatever his distance; later ones must be strictly
            // nearer. Distances of 12, 8 and 8 select the second man.
            if (eventPerson == -1 || distance < eventDistance) {
                eventPerson = taken[i];
                eventDistance = distance;
            }
        }
        // Must follow the test above, which looks for men without a force: the move gives the
        // officer a new district, after which that test could no longer be relied on.
        ChangeBushouDistrict(taken[i], district->eGetNumber(), static_cast<ELocation>(city->eGetNumber()),
                             static_cast<EMibun>(kMibunGeneki), 0, 1, 0, static_cast<EForeignerDistrict>(-1));
    }
    // Triggered after the loop, when each man taken has been moved. A player's force gets no event
    // if the men taken all had a force and kEventPerson was not among them.
    if (force->IsPlayers() && eventPerson != -1) {
        EventPullTrigger(event_situation::Prisoners(force->eGetNumber(), eventPerson));
    }
}

}  // namespace quorfunc
