// The registered officers of a new game: the availability filter and the tests, counts, flows and list
// checks over the loaded scenario's officer records, and the snapshot of the four realm tables.
#include "startup/newgame/new_bushou.h"

#include "core/memory/memory_allocator_if.h"
#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "shell/game_system.h"
#include "startup/newgame/new_force.h"
#include "startup/newgame/startup_list_openers.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/framework/view.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/draw_list_line.h"
#include "ui/widgets/list_box.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

// On false some of the buffers may still be held, so DeleteData is needed after a failure as well.
bool CNBManageBackup::CreateData(ovra::IMemoryAllocator* allocator)
{
    const ovra::S_MEM_ALLOC_INFO info = ovra::MakeAllocInfo(ovra::kAllocTagGame);
    if (allocator == nullptr) {
        return false;
    }
    m_pForce = allocator->Alloc(sizeof(SForceElementBackup), info);
    m_pDistrict = allocator->Alloc(sizeof(SDistrictElementBackup), info);
    m_pCity = allocator->Alloc(sizeof(SCityElementBackup), info);
    m_pPerson = allocator->Alloc(sizeof(SPersonElementBackup), info);
    return m_pForce != nullptr && m_pDistrict != nullptr && m_pCity != nullptr && m_pPerson != nullptr;
}

// Null entries are skipped, so a partly created set can be released too. The allocator must be the
// one given to CreateData. Clearing the pointers means that a second call finds nothing to free.
void CNBManageBackup::DeleteData(ovra::IMemoryAllocator* allocator)
{
    for (void** buffer : {&m_pPerson, &m_pCity, &m_pDistrict, &m_pForce}) {
        if (*buffer != nullptr && allocator != nullptr) {
            allocator->Free(*buffer);
        }
        *buffer = nullptr;
    }
}

// The buffers must have been created first. The four tables are copied together so that Restore
// brings back one consistent moment.
void CNBManageBackup::Backup() const
{
    g_GameData.cGetForceElement()->Backup(static_cast<SForceElementBackup*>(m_pForce));
    g_GameData.cGetDistrictElement()->Backup(static_cast<SDistrictElementBackup*>(m_pDistrict));
    g_GameData.cGetCityElement()->Backup(static_cast<SCityElementBackup*>(m_pCity));
    g_GameData.cGetPersonElement()->Backup(static_cast<SPersonElementBackup*>(m_pPerson));
}

// Overwrites the four tables as a whole: every change made to them since Backup is lost, not just
// those to the officers being placed.
void CNBManageBackup::Restore() const
{
    g_GameData.cGetForceElement()->Restore(static_cast<const SForceElementBackup*>(m_pForce));
    g_GameData.cGetDistrictElement()->Restore(static_cast<const SDistrictElementBackup*>(m_pDistrict));
    g_GameData.cGetCityElement()->Restore(static_cast<const SCityElementBackup*>(m_pCity));
    g_GameData.cGetPersonElement()->Restore(static_cast<const SPersonElementBackup*>(m_pPerson));
}

namespace STARTUP_UTIL {

namespace {

constexpr int32_t kPersonNum = 1500;
constexpr int32_t kRegisteredFirst = 1000;
constexpr int32_t kRegisteredLast = 1299;
// From this number up to kFirstListedPerson an officer also needs his unlock flag, see
// IsAvailablePerson.
constexpr int32_t kAncientFirst = 1150;
// Both ends of this range are excluded from the candidates, although the numbers lie inside the
// registered range.
constexpr int32_t kLockedFirst = 1232;
constexpr int32_t kLockedLast = 1259;
constexpr uint32_t kAgelessMask = 0x8000;
constexpr int32_t kGrownUpAge = 15;
constexpr int32_t kCityNum = 40;

constexpr uint32_t kMsgNoChange = 5008;
constexpr uint32_t kMsgNoneSelected = 5005;
constexpr uint32_t kMsgCancelDeploy = 5018;
constexpr uint32_t kMsgServeForce = 5238;
constexpr uint32_t kMsgServeForceAgeless = 5239;
constexpr uint32_t kMsgFreeInCity = 5240;
constexpr uint32_t kMsgFreeInCityAgeless = 5241;

// Shared by the deployment flow and the checks of its list's buttons. DeployNewBushou clears it at
// the start and PlaceInCity sets it; it keeps its value after the flow ends, even when the
// placements were taken back.
bool s_bDeployChanged = false;

bool isIn(int32_t n, int32_t first, int32_t last) { return n >= first && n <= last; }

CPerson* pcPersonAt(int32_t n) { return g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n)); }

void SetMibun(CPerson* person, int32_t mibun) { SetPersonMibun(person, mibun); }

// Every officer in list order (1,297 first, then 0..1,499) that is available and passes test.
template <class TTest, class TVisit>
uint32_t uiForEachListed(TTest test, TVisit visit)
{
    // Rows are capped at kListRowMax, which keeps the callers' fixed arrays from overflowing.
    // Availability is tested before the caller's test because it rejects null officers, which the
    // tests would dereference.
    uint32_t count = 0;
    auto one = [&](int32_t n) {
        CPerson* person = pcPersonAt(n);
        if (count < kListRowMax && IsAvailablePerson(person) && test(person)) {
            visit(person);
            ++count;
        }
    };
    one(kFirstListedPerson);
    // The officer already visited first is left out here, otherwise he would be listed twice.
    for (int32_t n = 0; n < kPersonNum; ++n) {
        if (n != kFirstListedPerson) {
            one(n);
        }
    }
    return count;
}

template <class TTest>
uint32_t uiCount(TTest test)
{
    // Unlike the list walk this has no cap, so a count can be higher than the number of rows a
    // list shows.
    uint32_t count = 0;
    for (int32_t n = 0; n < kPersonNum; ++n) {
        const CPerson* person = pcPersonAt(n);
        if (IsAvailablePerson(person) && test(person)) {
            ++count;
        }
    }
    return count;
}

// The question, the parent hidden while it is asked.
bool bAsk(const CMsgArgs& args, CView* parent)
{
    // The parent is made visible again after the answer whatever its state was before, so a caller
    // that wants it hidden has to hide it afterwards.
    if (parent != nullptr) {
        parent->SetVisible(0);
    }
    const bool yes = bYesNoNarration(CreateMessage(args), nullptr);
    if (parent != nullptr) {
        parent->SetVisible(1);
    }
    return yes;
}

// The open list's decide button and row source; false when either is missing.
bool bListParts(CListBox* box, CQuorNarButton** button, CDrawListLine** source, CListBox::EButtonState which)
{
    *button = box != nullptr ? box->pcGetButtonState(which) : nullptr;
    *source = box != nullptr ? box->pcGetSource() : nullptr;
    // Both outputs are written even on failure and may be null, so callers must stop on false.
    return *button != nullptr && *source != nullptr;
}

// Puts the reason on the button and returns the 0 that the list checks use for a disabled button,
// so that a check can refuse in one expression. The button must not be null.
int32_t nRefuse(CQuorNarButton* button, uint32_t message)
{
    button->SetDisableMsg(CreateMessage(CMsgArgs(message)));
    return 0;
}

// The officer whose status an entered officer starts with: undiscovered when grown up by the start
// year, else not yet appeared.
int32_t nEnteredMibun(const CPerson* person)
{
    // Goes by the scenario's start year, while PlaceInCity judges age by the current year.
    return IsGrownUp(person, nGetStartYear()) ? kMibunMihakken : kMibunMitoujou;
}

}  // namespace

void SetPersonMibun(CPerson* person, int32_t mibun) { person->pGetRecord()->Set<SPersonSaveData::kMibun>(mibun); }

// Callers pass -1 for an officer without a district; a real district lies in 0..39.
void SetPersonDistrict(CPerson* person, int32_t district)
{
    person->pGetRecord()->SetMinMaxKeepNone<SPersonSaveData::kDistrict, 0, 39>(district);
}

bool bAskHidden(uint32_t message, CView* parent) { return bAsk(CMsgArgs(message), parent); }

// Numbers from 1150 to kFirstListedPerson need their unlock flag; numbers on either side, such as
// 1149, pass on valid data alone. The other tests call this first and rely on it to reject null.
bool IsAvailablePerson(const CPerson* person)
{
    if (person == nullptr || person->pGetRecord() == nullptr || !person->IsDataValid()) {
        return false;
    }
    const int32_t n = person->eGetNumber();
    return !isIn(n, kAncientFirst, kFirstListedPerson) || pGetGame()->IsFlagInishie(static_cast<EPerson>(n));
}

int32_t nGetStartYear() { return g_GameData.pGetScenarioHeader()->nGet<SScenarioHeader::kStartYear>(); }

bool IsAgeless()
{
    return (static_cast<uint32_t>(g_GameData.pGetScenarioHeader()->nGet<SScenarioHeader::kFlags>()) & kAgelessMask) != 0;
}

// Age counts the year of birth as one. Someone born in 180 is 194 - 180 + 1 = 15 in 194 and grown
// up; someone born in 181 is 14 and is not. In an ageless scenario everybody is grown up.
bool IsGrownUp(const CPerson* person, int32_t year)
{
    return IsAgeless() || year - person->nGetBirthYear() + 1 >= kGrownUpAge;
}

bool IsEnterNewBushouCandidate(const CPerson* person)
{
    if (!IsAvailablePerson(person)) {
        return false;
    }
    const int32_t n = person->eGetNumber();
    // The death year must lie after the start year: with a start in 200, a death year of 200 is
    // refused and 201 is accepted. An ageless scenario drops this condition.
    return isIn(n, kRegisteredFirst, kRegisteredLast) && !isIn(n, kLockedFirst, kLockedLast) &&
           !person->IsScenarioReserved() && (IsAgeless() || person->nGetDeathYearBase() > nGetStartYear());
}

// Asks for no place but says nothing about status, so officers who are entered but not yet placed
// stay in the list and can be withdrawn there.
bool IsEnterable(const CPerson* person) { return IsEnterNewBushouCandidate(person) && person->eGetLocation() == -1; }

// The status kMibunShibou doubles as the mark of a registered officer who does not take part in
// this game.
bool IsEntered(const CPerson* person) { return IsEnterNewBushouCandidate(person) && !person->IsShibou(); }

bool IsDeployable(const CPerson* person) { return IsEntered(person) && !person->IsSovereign(); }

// Having a city is what counts. A sovereign is left out, so his placement cannot be cancelled
// through this list.
bool IsCancelableDeployment(const CPerson* person)
{
    return IsEnterNewBushouCandidate(person) && !person->IsSovereign() && person->eGetLocation() != -1;
}

// Requires the undiscovered status, so an officer who entered too young, with the not yet appeared
// status, cannot be chosen.
bool IsSovereignCandidate(const CPerson* person)
{
    return IsEnterNewBushouCandidate(person) && person->IsMihakken() && person->eGetLocation() == -1;
}

uint32_t unGetEnterNewBushouCandidateNum() { return uiCount(IsEnterNewBushouCandidate); }
uint32_t unGetEnterableNum() { return uiCount(IsEnterable); }
uint32_t unGetEnteredNum() { return uiCount(IsEntered); }
uint32_t unGetEnteredNum(int32_t grownUp, int32_t placedOnly)
{
    const int32_t year = g_GameData.nGetCurrentYear();
    // Splits the entered officers by age: with grownUp 0 it counts those under age, which gives 0
    // in an ageless scenario.
    return uiCount([&](const CPerson* person) {
        return IsEntered(person) && IsGrownUp(person, year) == (grownUp != 0) &&
               (placedOnly == 0 || person->eGetLocation() != -1);
    });
}
uint32_t unGetDeployableNum() { return uiCount(IsDeployable); }
uint32_t unGetCancelableDeploymentNum() { return uiCount(IsCancelableDeployment); }
uint32_t unGetSovereignCandidate() { return uiCount(IsSovereignCandidate); }

bool IsResetable()
{
    // Sovereigns and placed officers count here too, unlike in the lists for deployment.
    return uiCount([](const CPerson* person) { return IsEnterNewBushouCandidate(person) && !person->IsShibou(); }) > 0;
}

// The array must have room for kListRowMax rows. Each row keeps the officer's pointer, which the
// flows read back through pGetData.
uint32_t uiMakePersonRows(CSelData* rows, bool (*test)(const CPerson*))
{
    uint32_t count = 0;
    return uiForEachListed(test, [&](CPerson* person) { rows[count++] = CSelData(person, true); });
}

uint32_t uiMakePersonRows(CSelData* rows, bool (*test)(const CPerson*, const void*), const void* context)
{
    uint32_t count = 0;
    return uiForEachListed([&](const CPerson* person) { return test(person, context); },
                           [&](CPerson* person) { rows[count++] = CSelData(person, true); });
}

void EnterNewBushou(ovra::IMemoryAllocator* allocator, CView* parent)
{
    CSelData rows[kListRowMax];
    const uint32_t count = uiMakePersonRows(rows, IsEnterable);
    for (uint32_t i = 0; i < count; ++i) {
        // The marks must show the present state, because after the decision the selection is
        // applied to every row: an entered officer left unmarked would be withdrawn.
        rows[i].SetSelected(IsEntered(static_cast<const CPerson*>(rows[i].pGetData())));
    }
    if (PersonListMultiEnter(rows, count, count, allocator, kCaptionEnter, parent) < 0) {
        return;
    }
    for (uint32_t i = 0; i < count; ++i) {
        auto* person = static_cast<CPerson*>(rows[i].pGetData());
        if (rows[i].isSelected()) {
            // Officers who had already entered go through this as well and receive their starting
            // status again.
            SetMibun(person, nEnteredMibun(person));
        } else {
            SetMibun(person, kMibunShibou);
            person->SetLocationCity(static_cast<ECity>(-1));
        }
    }
}

namespace {

// Places the chosen officers in city, asking what the city's force (or its absence) asks; true when
// anybody moved.
void PlaceInCity(CSelData* rows, uint32_t count, CCity* city, CView* parent)
{
    // One question covers the whole group and is asked when at least one chosen officer is grown
    // up.
    const int32_t year = g_GameData.nGetCurrentYear();
    bool anyGrownUp = false;
    for (uint32_t i = 0; i < count; ++i) {
        anyGrownUp = anyGrownUp || (rows[i].isSelected() && IsGrownUp(static_cast<CPerson*>(rows[i].pGetData()), year));
    }
    const ECity at = city->eGetNumber();
    // Applies a placement rule to each selected officer, then moves him to the city and records
    // the change. The questions come before this runs, so a refusal can return with nothing
    // altered.
    const auto each = [&](auto place) {
        for (uint32_t i = 0; i < count; ++i) {
            if (rows[i].isSelected()) {
                auto* person = static_cast<CPerson*>(rows[i].pGetData());
                place(person, IsGrownUp(person, year));
                person->SetLocationCity(at);
            }
        }
        s_bDeployChanged = true;
    };
    if (!anyGrownUp) {
        // With no grown-up among them the officers just receive the city; status and district stay
        // as they were.
        each([](CPerson*, bool) {});
        return;
    }
    const EForce owner = city->eGetForce();
    CForce* force = owner >= 0 ? g_GameData.cGetForceElement()->pcGetForce(owner) : nullptr;
    if (force == nullptr) {
        // Without a force in the city, No abandons the placement and the flow goes back to its
        // list.
        if (!bAsk(CMsgArgs(IsAgeless() ? kMsgFreeInCityAgeless : kMsgFreeInCity), parent)) {
            return;
        }
        each([](CPerson* person, bool grownUp) {
            if (grownUp) {
                SetMibun(person, kMibunZaiya);
            }
            SetPersonDistrict(person, -1);
        });
        return;
    }
    CMsgArgs question(IsAgeless() ? kMsgServeForceAgeless : kMsgServeForce);
    question.SetBase(0, force);
    // No is not a cancel here: the officers are still placed in the city, but the grown-ups become
    // kMibunZaiya instead of serving the force.
    const bool serve = bAsk(question, parent);
    const int32_t district = city->eGetDistrict();
    each([&](CPerson* person, bool grownUp) {
        if (grownUp) {
            SetMibun(person, serve ? kMibunGeneki : kMibunZaiya);
            // In a city of district 7, Yes gives a grown-up kMibunGeneki and district 7, while No
            // gives kMibunZaiya and -1. Those under age get -1 and keep their status either way.
            SetPersonDistrict(person, serve && district != -1 ? district : -1);
        } else {
            SetPersonDistrict(person, -1);
        }
    });
}

}  // namespace

// Placements are written to the live records at once, so the list can show them on the next round.
// The snapshot taken before the first round is what makes a cancel possible; it is restored on
// cancel and discarded on a decision.
void DeployNewBushou(ovra::IMemoryAllocator* allocator, CView* parent)
{
    ovra::IMemoryAllocator* heap = pWidgetAllocator(allocator);
    s_bDeployChanged = false;
    CNBManageBackup backup;
    backup.CreateData(heap);
    backup.Backup();
    for (;;) {
        // Rebuilt on each round, so the rows follow the changed records and the earlier selection
        // is dropped, also after the city list was cancelled.
        CSelData rows[kListRowMax];
        const uint32_t count = uiMakePersonRows(rows, IsDeployable);
        const int32_t result = PersonListMultiDeploy(rows, count, count, allocator, kCaptionDeploy, parent);
        // The list's result steers the loop: the row count means decided, a negative value means
        // cancelled, and anything else asks for a city for the selected officers.
        if (result == static_cast<int32_t>(count)) {
            break;
        }
        if (result < 0) {
            // The question is asked when something has been placed; answering No returns to the
            // list with the placements intact.
            if (s_bDeployChanged && !bAsk(CMsgArgs(kMsgCancelDeploy), parent)) {
                continue;
            }
            backup.Restore();
            break;
        }
        CCity* city = CityList(allocator, kCaptionDeploy, parent, kCancelAllowed);
        if (city == nullptr) {
            continue;
        }
        PlaceInCity(rows, count, city, parent);
        ResetLists();
    }
    backup.DeleteData(heap);
}

// Takes officers out of their cities but keeps them entered: they return to their starting status
// without city or district, and can then be placed again or withdrawn.
void UndeployNewBushou(ovra::IMemoryAllocator* allocator, CView* parent)
{
    CSelData rows[kListRowMax];
    const uint32_t count = uiMakePersonRows(rows, IsCancelableDeployment);
    const int32_t result = PersonListMultiUndeploy(rows, count, count, allocator, kCaptionUndeploy, parent);
    if (nChosenRow(result, count) < 0) {
        return;
    }
    for (uint32_t i = 0; i < count; ++i) {
        if (rows[i].isSelected()) {
            auto* person = static_cast<CPerson*>(rows[i].pGetData());
            SetMibun(person, nEnteredMibun(person));
            person->SetLocationCity(static_cast<ECity>(-1));
            SetPersonDistrict(person, -1);
        }
    }
}

void ResetNewBushouAndNewForce()
{
    // The new forces are deleted first, so the officer loop has the last word on status, city and
    // district.
    for (uint32_t k = 0; k < kNewForceNum; ++k) {
        const EForce number = eGetNewForce(k);
        CForce* force = number >= 0 ? g_GameData.cGetForceElement()->pcGetForce(number) : nullptr;
        if (force != nullptr && force->IsDataValid()) {
            DeleteNewForce(force);
        }
    }
    // Covers the whole registered range, with neither the death year test nor the gap of 1232 to
    // 1259 that the candidates have. Officers reserved by the scenario are left alone.
    for (int32_t n = kRegisteredFirst; n <= kRegisteredLast; ++n) {
        CPerson* person = pcPersonAt(n);
        if (IsAvailablePerson(person) && !person->IsScenarioReserved()) {
            SetMibun(person, kMibunShibou);
            person->SetLocationCity(static_cast<ECity>(-1));
            SetPersonDistrict(person, -1);
        }
    }
}

bool IsDeployChanged() { return s_bDeployChanged; }

// Enables the decision once at least one mark differs from the records, which stay unchanged while
// the list is open.
int32_t IsEnableEnterListDecide(CListBox* box)
{
    CQuorNarButton* button = nullptr;
    CDrawListLine* source = nullptr;
    if (!bListParts(box, &button, &source, CListBox::BTN_DECIDE)) {
        return 0;
    }
    for (uint32_t line = 0; line < kListRowMax; ++line) {
        const CSelData* row = source->pcGetSelData(line);
        const auto* person = row != nullptr ? static_cast<const CPerson*>(row->pGetData()) : nullptr;
        if (person == nullptr) {
            break;
        }
        // Equality means a difference: a marked officer who has not entered, or an unmarked one
        // who has. An entered officer who is still marked compares true with false and the search
        // goes on.
        if (row->isSelected() == person->IsShibou()) {
            return 1;
        }
    }
    return nRefuse(button, kMsgNoChange);
}

int32_t IsEnableDeployListDecide(CListBox* box)
{
    CQuorNarButton* button = nullptr;
    CDrawListLine* source = nullptr;
    if (!bListParts(box, &button, &source, CListBox::BTN_DECIDE)) {
        return 0;
    }
    // The selection does not matter here, since placements are already written; deciding just
    // accepts them.
    return s_bDeployChanged ? 1 : nRefuse(button, kMsgNoChange);
}

int32_t IsEnableDeployListDeploy(CListBox* box)
{
    CQuorNarButton* button = nullptr;
    CDrawListLine* source = nullptr;
    // The placing button is the list's third one, so the refusal text must go to that button and
    // not to the decide button.
    if (!bListParts(box, &button, &source, CListBox::BTN_THIRD)) {
        return 0;
    }
    return source->uiGetSelectNum() > 0 ? 1 : nRefuse(button, kMsgNoneSelected);
}

int32_t IsEnableUndeployListDecide(CListBox* box)
{
    CQuorNarButton* button = nullptr;
    CDrawListLine* source = nullptr;
    if (!bListParts(box, &button, &source, CListBox::BTN_DECIDE)) {
        return 0;
    }
    // The marks start out meaning nothing here, so any selected row is enough, without a
    // comparison against the records.
    return source->uiGetSelectNum() > 0 ? 1 : nRefuse(button, kMsgNoneSelected);
}

}  // namespace STARTUP_UTIL
