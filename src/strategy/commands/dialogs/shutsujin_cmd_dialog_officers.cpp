// The sortie formation dialog's officers: the commander of each unit and of several at once, the
// strategist and his advice at opening, the city asked for reinforcements, the armies' rosters and
// the clearing of a unit.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "gamedata/adjust_param.h"
#include "gamedata/data_kind.h"
#include "gamedata/heika.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "params/param_city.h"
#include "params/param_person.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_houshin.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "core/lowlib/sjis_string.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/butai.h"
#include "ui/dialogs/dialog_util.h"
#include "strategy/commands/dialogs/shutsujin_cmd_dialog.h"
#include "text/msg_args.h"
#include "text/person_mes.h"
#include "ui/lists/list_manager.h"
#include "ui/widgets/nar_button.h"

namespace shutsujin_cmd_dialog_officers_cpp {

// The kinds tell the list control what its rows hold: persons for the officer lists, cities for
// the request map.
constexpr EDataKind kOfficerKind = static_cast<EDataKind>(78);
constexpr EDataKind kCityKind = static_cast<EDataKind>(28);
// Index of an adjust parameter that DoStrategistAdvice compares with a draw; a larger value makes
// the advice more frequent.
constexpr int32_t kParamAdvice = 988;
constexpr uint32_t kMsgAdvice = 10695;
constexpr uint32_t kMsgCannotAsk = 10663;
constexpr int32_t kPlanZetsudou = 6;
constexpr int32_t kSkillStrategist = 18;
// Size of the request map's arrays and number of its rows; a row's index is the city's number.
constexpr int32_t kCityNum = 40;
constexpr int32_t kHisakuNum = 60;
// Soldiers a new unit starts with, and the floor below which ApplyBulkPersons does not cut the
// other units.
constexpr int32_t kUnitSoldier = 1000;
// The officer lists' columns: the commanders' choice and the strategist's open on the command set with
// their related tab first; the armies' rosters on their own set.
constexpr int32_t kRelatedTabCommander = 16;
constexpr int32_t kRelatedTabStrategist = 35;
constexpr int32_t kTabSetRoster = 14;

// The request map's context: the cities listed but unable to go, with the reason each gave.
struct SRequestMapContext {
    // Indexed by city number, and meaningful only where abDisabled is set for the same city.
    int32_t anReason[kCityNum];
    bool abDisabled[kCityNum];
};

// Called by the list control for a map button, with the context registered in EnterEngunButton.
// Only cities marked as disabled get a message; the others return before the context's reason is
// read.
void RequestMapButton(void* context, void* button, int32_t city) {
    // The untyped pointers must be exactly what EnterEngunButton registered and what the map
    // creates, since the casts check nothing.
    const auto* map = static_cast<const SRequestMapContext*>(context);
    auto* nar = static_cast<CQuorNarButton*>(button);
    if (map == nullptr || nar == nullptr || city < 0 || city >= kCityNum || !map->abDisabled[city]) {
        return;
    }
    const CCity* handle = realm_lookup::pcBoundCity(static_cast<ECity>(city));
    CMsgArgs args(kMsgCannotAsk);
    args.SetForce(0, handle != nullptr ? realm_lookup::pcValidForce(handle->eGetForce()) : nullptr);
    args.SetHisaku(0, cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(kPlanZetsudou)));
    args.SetNum(0, map->anReason[city]);
    nar->SetDisableMsg(CreateMessage(args));
}

}  // namespace shutsujin_cmd_dialog_officers_cpp

using namespace shutsujin_cmd_dialog_officers_cpp;

// Searches all kUnitNum rows. Asking for kNoPerson finds the first row without a commander, so a
// result of 0 or more does not by itself mean that a person was found.
int32_t CShutsujinCmdDialog::nGetChoiceIndex(EPerson person) const {
    for (int32_t row = 0; row < kUnitNum; ++row) {
        const CPerson* commander = m_Record.sUnit[row].pcPerson;
        if ((commander == nullptr && person == kNoPerson) ||
            (commander != nullptr && commander->eGetNumber() == person)) {
            return row;
        }
    }
    return -1;
}

// Looks only at the rows this sortie may use, so it can return -1 while rows beyond m_nMaxUnit are
// empty.
int32_t CShutsujinCmdDialog::nGetEmptyUnitIndex() const {
    for (int32_t row = 0; row < m_nMaxUnit; ++row) {
        if (m_Record.sUnit[row].pcPerson == nullptr) {
            return row;
        }
    }
    return -1;
}

// Deducts the commanders only; a strategist already named is still counted. Eight candidates and
// three units give 5.
int32_t CShutsujinCmdDialog::nGetNotSetKanouBushouNum() const {
    int32_t formed = 0;
    for (const SShutsujinUnitParam& unit : m_Record.sUnit) {
        formed += unit.pcPerson != nullptr ? 1 : 0;
    }
    return m_nCandidate - formed;
}

// The caller's array must have room for every candidate, as no size is passed. A null array gives
// -1 and no suitable person gives 0. The candidates keep their order.
int32_t CShutsujinCmdDialog::GetStrategistCandidate(EPerson* out) const {
    if (out == nullptr) {
        return -1;
    }
    int32_t count = 0;
    for (int32_t i = 0; i < m_nCandidate; ++i) {
        const CPerson* person = realm_lookup::pcValidPerson(m_aeCandidate[i]);
        if (person != nullptr && person->IsAbleToSangun()) {
            out[count++] = m_aeCandidate[i];
        }
    }
    return count;
}

// Puts a commander in a row with his own arm and a first number of soldiers, or empties the row
// when there is no person. The display is not refreshed here; callers run UpdateAll afterwards.
void CShutsujinCmdDialog::SetUnitPerson(int32_t row, CPerson* person) {
    if (!bRow(row)) {
        return;
    }
    if (person == nullptr) {
        ClearUnit(row);
        return;
    }
    SShutsujinUnitParam& unit = m_Record.sUnit[row];
    unit.pcPerson = person;
    unit.eHeika = person->eGetHeika();
    // The previous commander's soldiers must go before the next step asks what may still be sent,
    // or they would be deducted from the new unit's share. In a city of 5,000 with 4,500 in this
    // row, only 500 would seem to remain instead of 5,000.
    unit.nHeiryoku = 0;
    unit.nWord = 0;
    // What may still be sent can be negative once food limits the formation: the unit then takes none.
    unit.nHeiryoku = std::clamp(nGetShutsujinEnableNokoriHeiryoku(), 0, kUnitSoldier);
    // A person holds one post at a time, so taking a command gives up the strategist's place.
    // SetStrategist does the reverse.
    if (person->eGetNumber() == m_eStrategist) {
        m_eStrategist = kNoPerson;
    }
}

void CShutsujinCmdDialog::ClearUnit(int32_t row) {
    if (bRow(row)) {
        m_Record.sUnit[row] = SShutsujinUnitParam{nullptr, static_cast<EHeika>(0), 0, 0};
    }
}

// Soldiers are accepted only for a row with a commander, and a negative number becomes 0. There is
// no upper check here, so the caller must bring a number within the slider's limit.
void CShutsujinCmdDialog::SetUnitHeiryoku(int32_t row, int32_t soldiers) {
    if (bRow(row) && m_Record.sUnit[row].pcPerson != nullptr) {
        m_Record.sUnit[row].nHeiryoku = std::max(0, soldiers);
    }
}

// Naming a strategist takes that person out of any unit he commands, along with its soldiers.
// kNoPerson empties the post and must return before the search, as there is no commander to look
// for.
void CShutsujinCmdDialog::SetStrategist(EPerson person) {
    m_eStrategist = person;
    if (person == kNoPerson) {
        return;
    }
    for (int32_t row = 0; row < m_nMaxUnit; ++row) {
        SShutsujinUnitParam& unit = m_Record.sUnit[row];
        if (unit.pcPerson != nullptr && unit.pcPerson->eGetNumber() == person) {
            unit.pcPerson = nullptr;
            unit.nHeiryoku = 0;
        }
    }
}

// Common opening of the officer lists. The shared settings in SParamPerson describe this dialog's
// sortie only while the list is open, so both are reset before returning. A maxChoice above 1
// selects the mode for several choices. The callers read a negative result as cancelled and a
// result equal to count as nobody.
int32_t CShutsujinCmdDialog::nOpenPersonList(CSelData* rows, int32_t count, int32_t maxChoice, LIST_TAB_PARAM* tabs) {
    SParamPerson::bZetsudou = bZetsudou() ? 1 : 0;
    SetListArmy(true);
    const int32_t result =
        m_ListCtrl.nOpen(LISTTYPE_NORMAL, kOfficerKind, rows, static_cast<uint32_t>(count), 0, maxChoice,
                         maxChoice > 1 ? LBMODE_NORMAL : LBMODE_SINGLE_DECIDE, this, tabs,
                         rGetParam().uiPriority + 0x1000, static_cast<ECancel>(2), pAllocator(), nullptr, 0, 0,
                         nullptr, 0);
    SParamPerson::bZetsudou = 0;
    SetListArmy(false);
    return result;
}

// The shared pointer refers to this dialog's own record, so it must be cleared once the list is
// closed or it could outlive the dialog.
void CShutsujinCmdDialog::SetListArmy(bool open) { SParamPerson::pShutsujinParam = open ? &m_Record : nullptr; }

void CShutsujinCmdDialog::EnterPersonButton(int32_t row) {
    if (!bRow(row)) {
        return;
    }
    // One place more than the candidates, because the present commander is put in first even if he
    // is not among them.
    EPerson list[kCandidateMax + 1];
    int32_t count = 0;
    const CPerson* current = m_Record.sUnit[row].pcPerson;
    if (current != nullptr) {
        list[count++] = current->eGetNumber();
    }
    for (int32_t i = 0; i < m_nCandidate; ++i) {
        // Free candidates are listed. Those in use elsewhere are passed to the list manager
        // instead, and the present commander is skipped because he is already in the list.
        if (!IsChoicePerson(m_aeCandidate[i])) {
            list[count++] = m_aeCandidate[i];
        } else if (current == nullptr || m_aeCandidate[i] != current->eGetNumber()) {
            CListManager::SetComboPerson(m_aeCandidate[i]);
        }
    }
    if (count == 0) {
        // The persons passed to the list manager are shared state, so they are cleared on this
        // early exit as well as after the list closes.
        CListManager::ClearComboPerson();
        return;
    }
    static constexpr E_PERSONSORT kKeys[] = {PERSONSORT_IS_REF_PERSON, PERSONSORT_SHIKI_HEIRYOKU, PERSONSORT_NUMBER};
    static constexpr int32_t kAscending[] = {0, 0, 1};
    // The present commander is the reference person for the first sort key; leadership and then
    // number order the others.
    sort_func::bPersonSort(list, static_cast<uint32_t>(count), kKeys, kAscending, 3,
                           current != nullptr ? current->eGetNumber() : kNoPerson, nullptr, nullptr);
    CSelData rows[kCandidateMax + 1];
    for (int32_t i = 0; i < count; ++i) {
        // The present commander is the one person in this list who is in use, so he alone opens as
        // selected.
        rows[i] = CSelData(realm_lookup::pcBoundPerson(list[i]), 1, IsChoicePerson(list[i]) ? 1 : 0);
    }
    const int32_t result = nOpenPersonList(rows, count, 1, SParamPerson::pUseRelatedTab(kRelatedTabCommander));
    CListManager::ClearComboPerson();
    if (result < 0) {
        return;
    }
    // Cancelling has already returned and left the unit as it was. With 12 rows, a result of 12
    // means nobody was chosen, and the null person then clears the unit.
    const CSelData* chosen = result == count ? nullptr : CListManager::pGetSelectedData(rows, static_cast<uint32_t>(count));
    SetUnitPerson(row, chosen != nullptr ? static_cast<CPerson*>(chosen->pGetData()) : nullptr);
    UpdateAll();
}

// Makes the units match the chosen officers. Units whose commander was not chosen are cleared,
// those chosen again keep their row and arm, and the rest go into empty rows. The soldiers are
// then settled in further passes.
void CShutsujinCmdDialog::ApplyBulkPersons(const EPerson* chosen, int32_t count) {
    const auto isChosen = [&](EPerson p) { return std::find(chosen, chosen + count, p) != chosen + count; };
    for (int32_t row = 0; row < kUnitNum; ++row) {
        const CPerson* person = m_Record.sUnit[row].pcPerson;
        if (person != nullptr && !isChosen(person->eGetNumber())) {
            ClearUnit(row);
        }
    }
    // Marks the rows filled in this call, since the passes below treat new units differently from
    // those that stayed.
    bool fresh[kUnitNum] = {};
    for (int32_t i = 0; i < count; ++i) {
        // Searched anew each time, because the previous officer may just have filled the row found
        // before.
        const int32_t row = nGetEmptyUnitIndex();
        CPerson* person = realm_lookup::pcValidPerson(chosen[i]);
        if (row < 0 || person == nullptr || IsChoicePerson(chosen[i])) {
            continue;
        }
        SShutsujinUnitParam& unit = m_Record.sUnit[row];
        const bool held = unit.nHeiryoku != 0;
        unit = SShutsujinUnitParam{person, person->eGetHeika(), held ? 0 : kUnitSoldier, 0};
        if (chosen[i] == m_eStrategist) {
            m_eStrategist = kNoPerson;
        }
        fresh[row] = true;
    }
    // The new units' soldiers: what may still be sent is reckoned with the 1,000 each new unit took
    // above; when that falls short, the unit keeps its 1,000 and the shortfall is taken back from the
    // other units; else it gets at most what its commander can lead.
    int32_t newRows = 0;
    // Counts the new units whose commander leads fewer than 1,000; compared with newRows below to
    // see whether evening out can help.
    int32_t limited = 0;
    for (int32_t row = 0; row < kUnitNum; ++row) {
        if (!fresh[row]) {
            continue;
        }
        ++newRows;
        SShutsujinUnitParam& unit = m_Record.sUnit[row];
        // Asked again for every new unit, as the cuts made for the one before change the answer.
        const int32_t available = nGetShutsujinEnableNokoriHeiryoku();
        if (available < 0) {
            unit.nHeiryoku = kUnitSoldier;
            int32_t shortfall = -available;
            int32_t others[kUnitNum];
            int32_t n = 0;
            for (int32_t r = 0; r < kUnitNum; ++r) {
                // Only units above 1,000 can give soldiers up, so no unit is cut below that
                // number.
                if (r != row && m_Record.sUnit[r].pcPerson != nullptr && m_Record.sUnit[r].nHeiryoku > kUnitSoldier) {
                    others[n++] = r;
                }
            }
            // Smallest units first, so that what they cannot give is passed on to the larger ones.
            std::stable_sort(others, others + n, [this](int32_t a, int32_t b) {
                return m_Record.sUnit[a].nHeiryoku < m_Record.sUnit[b].nHeiryoku;
            });
            for (int32_t i = 0; i < n && shortfall > 0; ++i) {
                int32_t& soldiers = m_Record.sUnit[others[i]].nHeiryoku;
                // A shortfall of 3,000 over units of 1,500, 4,000 and 6,000 takes 500 from the
                // first, which is all it can give. The 2,500 left is then split evenly, 1,250 from
                // each of the others.
                const int32_t take = std::min(shortfall / (n - i), soldiers - kUnitSoldier);
                soldiers -= take;
                shortfall -= take;
            }
        } else {
            const int32_t shiki = nGetShikiHeiryoku(unit.pcPerson);
            limited += shiki < kUnitSoldier ? 1 : 0;
            unit.nHeiryoku = std::max(0, std::min(kUnitSoldier, shiki));
        }
    }
    // If every new commander leads fewer than 1,000, each unit is already at its limit and nothing
    // can be moved between them.
    if (limited != newRows && newRows > 0) {
        int64_t pool = 0;
        for (int32_t row = 0; row < kUnitNum; ++row) {
            pool += fresh[row] ? m_Record.sUnit[row].nHeiryoku : 0;
        }
        // Spreads the new units' soldiers evenly. Leaderships of 800, 5,000 and 5,000 start with
        // 800, 1,000 and 1,000, a pool of 2,800 and a share of 933. The units get 800, 933 and
        // 933, and 134 remain for the next loop.
        const int64_t share = pool / newRows;
        for (int32_t row = 0; row < kUnitNum; ++row) {
            if (fresh[row]) {
                SShutsujinUnitParam& unit = m_Record.sUnit[row];
                unit.nHeiryoku = static_cast<int32_t>(std::min<int64_t>(share, nGetShikiHeiryoku(unit.pcPerson)));
                pool -= unit.nHeiryoku;
            }
        }
        // Hands out what capped commanders and the rounding left over, in row order, up to each
        // commander's limit. In the example above the second unit takes all 134 and ends at 1,067.
        for (int32_t row = 0; row < kUnitNum && pool > 0; ++row) {
            if (fresh[row]) {
                SShutsujinUnitParam& unit = m_Record.sUnit[row];
                const int64_t raise = std::min<int64_t>(pool, nGetShikiHeiryoku(unit.pcPerson) - unit.nHeiryoku);
                if (raise > 0) {
                    unit.nHeiryoku += static_cast<int32_t>(raise);
                    pool -= raise;
                }
            }
        }
    }
    UpdateAll();
}

// Opens one list for all commanders and passes the selection to ApplyBulkPersons. The limit is
// taken from the present formation, whose soldiers count as available again.
void CShutsujinCmdDialog::EnterBulkPersonButton() {
    const int32_t limit = nGetBulkSelectMax();
    if (m_nCandidate <= 0) {
        return;
    }
    static constexpr E_PERSONSORT kKeys[] = {PERSONSORT_SHIKI_HEIRYOKU, PERSONSORT_NUMBER};
    static constexpr int32_t kAscending[] = {0, 1};
    // Sorts the dialog's own candidate array, not a copy, because rows and candidates must share
    // the same index when the selection is read back below.
    sort_func::bPersonSort(m_aeCandidate, static_cast<uint32_t>(m_nCandidate), kKeys, kAscending, 2, kNoPerson,
                           nullptr, nullptr);
    CSelData rows[kCandidateMax];
    for (int32_t i = 0; i < m_nCandidate; ++i) {
        // The strategist is not preselected, since every selected row is read back as a commander.
        rows[i] = CSelData(realm_lookup::pcBoundPerson(m_aeCandidate[i]), 1,
                           IsChoicePerson(m_aeCandidate[i]) && m_aeCandidate[i] != m_eStrategist ? 1 : 0);
    }
    SetVisible(0);
    const int32_t result =
        nOpenPersonList(rows, m_nCandidate, std::max(1, limit), SParamPerson::pUseRelatedTab(kRelatedTabCommander));
    // The dialog is shown again before the result is tested, so it also returns after a cancelled
    // list.
    SetVisible(1);
    if (result < 0) {
        return;
    }
    // Holds one commander for each unit; the loop stops at kUnitNum even if more rows are
    // selected.
    EPerson chosen[kUnitNum];
    int32_t count = 0;
    for (int32_t i = 0; i < m_nCandidate && count < kUnitNum; ++i) {
        if (rows[i].isSelected()) {
            chosen[count++] = m_aeCandidate[i];
        }
    }
    ApplyBulkPersons(chosen, count);
}

// Offers the candidates able to serve as strategist, including those who command a unit;
// SetStrategist takes the chosen one out of it. Without such a candidate or a user sovereign no
// list opens.
void CShutsujinCmdDialog::EnterStrategistButton() {
    EPerson list[kCandidateMax];
    const int32_t count = GetStrategistCandidate(list);
    if (count <= 0 || quorfunc::pGetUserSovereign() == nullptr) {
        return;
    }
    static constexpr E_PERSONSORT kKeys[] = {PERSONSORT_CHIRYOKU, PERSONSORT_AFFINITY_DIFFERENCE};
    static constexpr int32_t kAscending[] = {0, 0};
    sort_func::bPersonSort(list, static_cast<uint32_t>(count), kKeys, kAscending, 2, kNoPerson, nullptr, nullptr);
    CSelData rows[kCandidateMax];
    for (int32_t i = 0; i < count; ++i) {
        rows[i] = CSelData(realm_lookup::pcBoundPerson(list[i]), 1, list[i] == m_eStrategist ? 1 : 0);
    }
    const int32_t result = nOpenPersonList(rows, count, 1, SParamPerson::pUseRelatedTab(kRelatedTabStrategist));
    if (result < 0) {
        return;
    }
    // As with the commanders, a result equal to count means nobody, and here it empties the
    // strategist's post.
    const CSelData* chosen = result == count ? nullptr : CListManager::pGetSelectedData(rows, static_cast<uint32_t>(count));
    const CPerson* person = chosen != nullptr ? static_cast<const CPerson*>(chosen->pGetData()) : nullptr;
    SetStrategist(person != nullptr ? person->eGetNumber() : kNoPerson);
    UpdateAll();
}

// City and force are set together, so the two cannot refer to different requests. A city that is
// not found resets both.
void CShutsujinCmdDialog::SetYouseiCity(ECity city) {
    const CCity* handle = realm_lookup::pcBoundCity(city);
    m_eYouseiCity = handle != nullptr ? city : static_cast<ECity>(-1);
    m_pcYouseiForce = handle != nullptr ? realm_lookup::pcValidForce(handle->eGetForce()) : nullptr;
}

// Checks the request from the asked city's side: its army would come as reinforcements, so the
// type passed on is the reinforcing counterpart of this sortie's type. Without a force of its own
// the dialog passes -1.
bool CShutsujinCmdDialog::bCanAskCity(ECity city, int32_t& reason) const {
    const bool interception = m_Record.eType == SHUTSUZIN_GEIGEKI;
    return quorfunc::IsAtackable(city, reason, eEnemyForce(), interception ? SHUTSUZIN_GEIGEKI_ENGUN : SHUTSUZIN_ENGUN,
                                 m_pcForce != nullptr ? m_pcForce->eGetNumber() : -1);
}

// The array must hold kCityNum entries. Interceptions and subjugations ask for cities that can
// help at the dialog's own city, with a flag of 1; other sorties ask about the target, with a flag
// of 0. Without a target the count stays 0.
int32_t CShutsujinCmdDialog::nGetYouseiCandidates(ECity* out) const {
    int32_t count = 0;
    if (m_pcCity == nullptr || out == nullptr) {
        return 0;
    }
    const bool interception = m_Record.eType == SHUTSUZIN_GEIGEKI || bSubjugation();
    if (interception) {
        m_pcCity->GetYouseiEnableCity(m_pcCity->eGetNumber(), 1, out, count);
    } else if (m_pcTargetCity != nullptr) {
        m_pcCity->GetYouseiEnableCity(m_pcTargetCity->eGetNumber(), 0, out, count);
    }
    // The callers use the count as the end of a range in their array, so it must not exceed the
    // array's size.
    return std::clamp(count, 0, kCityNum);
}

// Opens the city map for choosing whom to ask for reinforcements. Every city gets a row, but only
// those both listed and able to go can be chosen.
void CShutsujinCmdDialog::EnterEngunButton() {
    ECity listed[kCityNum];
    const int32_t count = nGetYouseiCandidates(listed);
    SRequestMapContext context{};
    CSelData rows[kCityNum];
    for (int32_t c = 0; c < kCityNum; ++c) {
        const bool isListed = std::find(listed, listed + count, static_cast<ECity>(c)) != listed + count;
        int32_t reason = 0;
        const bool can = isListed && bCanAskCity(static_cast<ECity>(c), reason);
        // Only listed cities that must refuse get a reason for their button. Cities not listed
        // cannot be chosen either, but show no message.
        if (isListed && !can) {
            context.abDisabled[c] = true;
            context.anReason[c] = reason;
        }
        rows[c] = CSelData(realm_lookup::pcBoundCity(static_cast<ECity>(c)), can ? 1 : 0, c == m_eYouseiCity ? 1 : 0);
    }
    CListManager::SetMiddleMapTarget(const_cast<CCity*>(m_pcCity), kCityKind);
    // The context lives on this function's stack, so the callback has to be taken off again right
    // after the map closes.
    m_ListCtrl.SetMapButtonCreateFunc(RequestMapButton, &context);
    const int32_t result = m_ListCtrl.nOpen(LISTTYPE_MIDDLEMAP, kCityKind, rows, kCityNum, 0, 1, LBMODE_SINGLE_DECIDE,
                                            this, SParamCity::pUseTemplateTab(SParamCity::kTemplateEngun),
                                            rGetParam().uiPriority + 0x1000, static_cast<ECancel>(2),
                                            pAllocator(), nullptr, 0, 0, nullptr, 0);
    m_ListCtrl.SetMapButtonCreateFunc(nullptr, nullptr);
    CListManager::SetMiddleMapTarget(nullptr, kListDataNone);
    // Only results from 0 to 39 are cities; with anything else the request is cleared.
    SetYouseiCity(result >= 0 && result < kCityNum ? static_cast<ECity>(result) : static_cast<ECity>(-1));
    UpdateAll();
}

// Collects the commanders of up to three armies in one roster, in the order c, a, b. Missing
// armies and slots without a valid unit or commander are skipped, so the list has no gaps.
void CShutsujinCmdDialog::EnterListButton(const CGunzei* a, const CGunzei* b, const CGunzei* c) {
    EPerson list[3 * 10];
    int32_t count = 0;
    for (const CGunzei* army : {c, a, b}) {
        if (army == nullptr) {
            continue;
        }
        // Remembers where this army begins, so that the sort covers its own commanders and the
        // armies stay in separate groups.
        const int32_t first = count;
        for (uint32_t slot = 0; slot < 10; ++slot) {
            const CButai* unit = pcBound(cGetButaiElement()->pcGetButai(army->eGetButai(slot)));
            const CPerson* person = unit != nullptr ? realm_lookup::pcValidPerson(unit->eGetCommander()) : nullptr;
            if (person != nullptr) {
                list[count++] = person->eGetNumber();
            }
        }
        static constexpr E_PERSONSORT kKeys[] = {PERSONSORT_GUNZEI_COMMANDER};
        sort_func::bPersonSort(list + first, static_cast<uint32_t>(count - first), kKeys, 1);
    }
    OpenRoster(list, count);
}

// A list for viewing only: nothing is preselected and the result is not used. An empty list does
// not open, and more than 30 persons are cut to the size of the row array.
void CShutsujinCmdDialog::OpenRoster(const EPerson* list, int32_t count) {
    constexpr int32_t kRosterMax = 3 * 10;
    if (list == nullptr || count <= 0) {
        return;
    }
    count = count < kRosterMax ? count : kRosterMax;
    CSelData rows[kRosterMax];
    for (int32_t i = 0; i < count; ++i) {
        rows[i] = CSelData(realm_lookup::pcBoundPerson(list[i]), 1, 0);
    }
    SetVisible(0);
    nOpenPersonList(rows, count, 1, SParamPerson::pGetTabSet(kTabSetRoster));
    SetVisible(1);
}

// Clears whatever has the focus: a unit, the request for reinforcements or the strategist. The
// latter two need their button to exist. With the focus elsewhere nothing happens, not even the
// sound.
void CShutsujinCmdDialog::ClearUnitCommand() {
    const int32_t focus = nFocus();
    if (focus >= 0 && focus < kUnitNum) {
        PlayDialogSE(3);
        ClearUnit(focus);
        m_Record.sUnit[focus].eHeika = static_cast<EHeika>(0);
        UpdateBalloon();
        UpdateAll();
    } else if (focus == kFocusRequest && m_pcRequest != nullptr) {
        PlayDialogSE(3);
        SetYouseiCity(static_cast<ECity>(-1));
        UpdateAll();
    } else if (focus == kFocusStrategist && m_pcStrategistBtn != nullptr) {
        PlayDialogSE(3);
        SetStrategist(kNoPerson);
        UpdateBalloon();
        UpdateAll();
    }
}

// Passes the dialog's own record, so the mark that advice was given stays with this sortie.
void CShutsujinCmdDialog::RunStrategistAdvice() {
    DoStrategistAdvice(m_Record, m_nCandidate, m_aeCandidate);
}

// Lets an officer propose a plan, at most once for a record. Every early return leaves bAdvised
// unset, so a later call may try again. It works on its arguments alone and needs none of the
// dialog's members.
void CShutsujinCmdDialog::DoStrategistAdvice(SStrategyShutsujinCmdParam& record, int32_t n, const EPerson* list) {
    const CCity* source = realm_lookup::pcBoundCity(record.eCity);
    const CCity* target = realm_lookup::pcBoundCity(record.eTargetCity);
    if (list == nullptr || !CShutsujinCmdDialog::IsAbleToSangun(record.eType) || record.bAdvised != 0 ||
        target == nullptr || realm_lookup::pcValidForce(target->eGetForce()) == nullptr) {
        return;
    }
    const int32_t draw = quorfunc::RandI(99, record.eCity, record.eTargetCity, 0, 0);
    // The parameter must exceed the draw: a value of 30 lets draws from 0 to 29 through. At least
    // two candidates are needed, since the sovereign may be one of them and is not counted as an
    // adviser.
    if (nAdjustParam(kParamAdvice) <= draw || n < 2) {
        return;
    }
    const CForce* force = source != nullptr ? realm_lookup::pcValidForce(source->eGetForce()) : nullptr;
    if (force == nullptr) {
        return;
    }
    EPerson copy[CShutsujinCmdDialog::kCandidateMax];
    int32_t count = std::min(n, CShutsujinCmdDialog::kCandidateMax);
    std::copy(list, list + count, copy);
    for (int32_t i = 0; i < count; ++i) {
        if (copy[i] == force->eGetSovereign()) {
            // The last entry takes the sovereign's place and the count shrinks by one. The order
            // is lost, which does not matter in this copy; the caller's list is unchanged.
            copy[i] = copy[--count];
            break;
        }
    }
    EPerson who[kHisakuNum];
    int32_t cost[kHisakuNum];
    // Every plan starts without an officer, so after the calculation an entry other than kNoPerson
    // marks a plan that somebody can carry out.
    std::fill(std::begin(who), std::end(who), kNoPerson);
    int32_t candidates = count;
    force->nCalcExecHisaku(who, cost, 1, 1, 1, 1, 1, copy, &candidates);
    EHisaku plans[kHisakuNum];
    int32_t planCount = 0;
    for (int32_t h = 0; h < kHisakuNum; ++h) {
        if (who[h] != kNoPerson) {
            plans[planCount++] = static_cast<EHisaku>(h);
        }
    }
    if (planCount == 0) {
        return;
    }
    // The clamp keeps the index inside the filled part of the array, whatever the draw returns.
    const EHisaku plan = plans[std::clamp(quorfunc::RandI(planCount - 1, record.eCity, record.eTargetCity, 0, 0), 0,
                                          planCount - 1)];
    EPerson advisers[CShutsujinCmdDialog::kCandidateMax];
    int32_t adviserCount = 0;
    // Goes through the caller's full list, so the sovereign has to be excluded again. An adviser
    // must know the plan drawn and have the skill; the officer found for the plan above need not
    // be the one who speaks.
    for (int32_t i = 0; i < std::min(n, CShutsujinCmdDialog::kCandidateMax); ++i) {
        const CPerson* person = realm_lookup::pcValidPerson(list[i]);
        if (person != nullptr && person->IsHisaku(plan) && list[i] != force->eGetSovereign() &&
            person->IsGetSkills(static_cast<ESkill>(kSkillStrategist))) {
            advisers[adviserCount++] = list[i];
        }
    }
    if (adviserCount == 0) {
        return;
    }
    const EPerson adviser = advisers[std::clamp(
        quorfunc::RandI(adviserCount - 1, force->eGetNumber(), record.eCity, 0, 0), 0, adviserCount - 1)];
    const CPerson* speaker = realm_lookup::pcValidPerson(adviser);
    CMsgArgs args(kMsgAdvice);
    args.SetSp(0, speaker);
    args.SetSp(1, realm_lookup::pcValidPerson(force->eGetSovereign()));
    args.SetHisaku(0, cGetHisakuElement()->pcGetHisaku(plan));
    PersonMes(speaker, CreateMessage(args), 1, 0);
    // Set only after the message has been shown, which keeps the advice from being repeated for
    // this record.
    record.bAdvised = 1;
}

// Writes a short label for the strategist's plans: the name of the first one, with a mark when
// there are more. The dash written first remains if there is no strategist, no user force or no
// suitable plan.
void CShutsujinCmdDialog::MakePlanLabel(const CPerson* strategist, char (&out)[64]) {
    std::snprintf(out, sizeof(out), "-");
    const CForce* user = quorfunc::pGetUserForce();
    if (strategist == nullptr || user == nullptr) {
        return;
    }
    EHisaku plans[5];
    uint32_t count = 0;
    for (uint32_t i = 0; i < 5; ++i) {
        const EHisaku plan = strategist->eGetHisaku(i);
        const CHisaku* record = plan >= 0 ? cGetHisakuElement()->pcGetHisaku(plan) : nullptr;
        // Counts only plans of type 2 whose cost for this strategist is within the user force's
        // present points, so the label can change as points are spent.
        if (record != nullptr && record->pGetRecord()->nGet<SHisakuSaveData::kType>() == 2 &&
            strategist->nCalcHisakuPoint(plan) <= user->nGetHisakuPoint()) {
            plans[count++] = plan;
        }
    }
    if (count == 0) {
        return;
    }
    static constexpr E_HISAKUSORT kKeys[] = {static_cast<E_HISAKUSORT>(6), static_cast<E_HISAKUSORT>(0)};
    static constexpr int32_t kAscending[] = {0, 1};
    sort_func::bHisakuSort(plans, count, kKeys, kAscending, 2, static_cast<EHisaku>(-1));
    // Must follow the sort, which decides which of the plans gives its name to the label.
    const CHisaku* first = cGetHisakuElement()->pcGetHisaku(plans[0]);
    // The name shortened to its first three bytes, cut back to the last whole character.
    char name[4] = {};
    // Three bytes and the closing zero fill the array, and a plan without a record gives an empty
    // name. With a single plan the format below has one %s, and the surplus argument is ignored.
    szStrNCpy(name, first != nullptr ? first->strGetName() : "", 3);
    // "他" (and others) after the first plan when there are more.
    std::snprintf(out, sizeof(out), count > 1 ? "%s %s" : "%s", name, "\x91\xbc");
}
