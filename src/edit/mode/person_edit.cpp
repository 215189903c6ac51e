// The officer editor's working copy and rules: the copy of the officer table with the shown officer's
// snapshot, the history-mode flags, the comparison with the scenario and the stored records, decide,
// cancel, the return of officers to their scenario values and the pages' write-backs.
#include "edit/mode/person_edit.h"

#include <cstring>

#include "core/lowlib/func_min_max.h"
#include "edit/creation/edit_person.h"
#include "edit/creation/edit_view_parts.h"
#include "edit/creation/person_edit_manager.h"
#include "edit/creation/person_edit_util.h"
#include "gamedata/game_data.h"
#include "gamedata/tactics.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"

namespace person_edit_cpp {

using S = SPersonSaveData;
using SE = SEditPersonSaveData;

constexpr uint32_t kMsgDropTactic = 5258;

// Officer numbers run to 1,499 but edited-officer records only to 1,299, so a number such as 1,350
// gives null and the callers have to test for it.
CEditPerson* pcEditRecord(uint32_t n)
{
    return n < CPersonEdit::kEditNum ? g_PersonEditManager.pcGetEditPerson(static_cast<EEditPerson>(n)) : nullptr;
}

// A negative number means no tactic and gives null before the table is asked.
const CTactics* pcTacticOf(int32_t t)
{
    return t < 0 ? nullptr : pcValid(cGetTacticsElement()->pcGetTactics(static_cast<ETactics>(t)));
}

}  // namespace person_edit_cpp

// The base constructor runs before this class's arrays are initialised, so it receives their
// addresses and must not depend on their contents yet.
CPersonEdit::CPersonEdit() : CEditFrameDlg(NAV_PAD_RING, m_apcButton, kButtonNum, &m_pcHeaderRow, 1, m_apcRow, kRowNum)
{
    m_dwButtonFlags = kDecide | kCancel;
}

// The base destructor can no longer reach this class's override, so the views have to be released
// here; the qualified name fixes which version runs.
CPersonEdit::~CPersonEdit() { CPersonEdit::DeleteViews(); }

void CPersonEdit::Initialize(SQuorDialogParam& param)
{
    // The result is dropped on purpose: without a copy the dialog still initialises, and
    // RestorePersonData later stops at its isCreated test.
    static_cast<void>(BackupPersonData(param.pAllocator));
    CStrategyBaseCmdDialog2::Initialize(param);
}

bool CPersonEdit::BackupPersonData(ovra::IMemoryAllocator* allocator)
{
    if (!m_Copy.bCreate(cGetPersonElement(), pWidgetAllocator(allocator))) {
        return false;
    }
    // The mode must be set before this point, because the flags are read only here. Officers from
    // 1,300 on have no record and keep the flag 0.
    if (m_bHistory) {
        for (uint32_t n = 0; n < kEditNum; ++n) {
            const CEditPerson* edit = person_edit_cpp::pcEditRecord(n);
            if (edit != nullptr) {
                m_abInitEdited[n] = m_abEdited[n] = edit->IsDataValid() ? 1 : 0;
            }
        }
    }
    return true;
}

void CPersonEdit::SetPerson(EPerson person)
{
    m_pcPerson = pcBound(cGetPersonElement()->pcGetPerson(person));
    if (m_pcPerson != nullptr) {
        SetPersonData(person);
    }
    // Stored last, because SetPersonData compares the previous officer in m_ePerson with the new
    // one; stored earlier, the two would be equal and a change to the previous officer would not
    // be noted as pending.
    m_ePerson = person;
}

void CPersonEdit::SetPersonData(EPerson person)
{
    // IsChangedData answers only for the officer now shown, so a change must be latched before the
    // copy moves on. With officer 12 changed and officer 40 then shown, IsChangedData(12) gives 0
    // and m_bPending alone still tells cancel to ask.
    if (m_ePerson >= 0 && m_ePerson != person && IsChangedData(m_ePerson) != 0) {
        m_bPending = true;
    }
    const auto n = static_cast<uint32_t>(person);
    if (n < kPersonNum && m_Copy.bSetRecord(n)) {
        // Touched means shown or cleared, not necessarily changed; in history mode decide looks
        // only at touched officers.
        m_abTouched[n] = 1;
    }
}

CPerson* CPersonEdit::pcGetWorking() { return pcBound(&m_Copy.rGetWorking()); }

int32_t CPersonEdit::IsChangedData(EPerson n) const
{
    // The cast turns -1 into a huge number, so the range test also refuses the state without a
    // shown officer.
    const auto i = static_cast<uint32_t>(n);
    return i < kPersonNum && i == m_Copy.uiGetShown() && m_Copy.IsChanged(i) ? 1 : 0;
}

// Fields not set here keep what out held before, so callers start from a full record and not an
// empty one. The abilities are the base values without their growth, so two officers who differ
// only in growth give the same record.
void CPersonEdit::CopyPersonToEditRecord(SEditPersonSaveData& out, const SPersonSaveData& p)
{
    using namespace person_edit_cpp;
    out.Set<SE::kPerson>(p.nGet<S::kNumber>());
    out.Set<SE::kFace>(p.nGet<S::kFace>());
    out.Set<SE::kSex>(p.nGet<S::kSex>());
    out.Set<SE::kDeathYear>(p.nGet<S::kDeathYear>());
    out.Set<SE::kTousotsu>(p.nGet<S::kTousotsuBase>());
    out.Set<SE::kBuryoku>(p.nGet<S::kBuryokuBase>());
    out.Set<SE::kChiryoku>(p.nGet<S::kChiryokuBase>());
    out.Set<SE::kSeiji>(p.nGet<S::kSeijiBase>());
    out.Set<SE::kHeika>(p.nGet<S::kHeika>());
    out.Set<SE::kTactics>(p.nGet<S::kTactics>());
    for (uint32_t s = 0; s < SE::kSkill.uiCount; ++s) {
        out.SetAt<SE::kSkill>(s, p.nGetAt<S::kSkill>(s));
    }
    out.Set<SE::kBravery>(p.nGet<S::kBravery>());
    out.Set<SE::kAffinity>(p.nGet<S::kAffinity>());
    for (uint32_t i = 0; i < CEditPerson::kListNum; ++i) {
        out.SetAt<SE::kFavorites>(i, p.nGetAt<S::kFavorites>(i));
        out.SetAt<SE::kHates>(i, p.nGetAt<S::kHates>(i));
        out.SetAt<SE::kHisaku>(i, p.nGetAt<S::kHisaku>(i));
    }
    out.Set<SE::kVoiceType>(p.nGet<S::kVoiceType>());
    out.Set<SE::kGiri>(p.nGet<S::kGiri>());
}

namespace person_edit_cpp {

// Whether p's fields over a copy of base differ from base.
int32_t nDiffers(const CPerson* p, const SE* base)
{
    if (p == nullptr || p->pGetRecord() == nullptr || base == nullptr) {
        return 0;
    }
    // The probe starts as a copy of base, so the fields an officer does not carry are equal on
    // both sides and the comparison of the whole record sees only the copied ones.
    SE probe = *base;
    CPersonEdit::CopyPersonToEditRecord(probe, *p->pGetRecord());
    return std::memcmp(probe.aby, base->aby, sizeof(SE)) != 0 ? 1 : 0;
}

// Has no null test of its own; callers check the officer and his record first.
uint32_t uiNumberOf(const CPerson* p) { return static_cast<uint32_t>(p->pGetRecord()->nGet<S::kNumber>()); }

}  // namespace person_edit_cpp

int32_t CPersonEdit::IsChangedEditData(const CPerson* p) const
{
    using namespace person_edit_cpp;
    if (p == nullptr || p->pGetRecord() == nullptr) {
        return 0;
    }
    return nDiffers(p, g_PersonEditManager.pcGetScenarioRecord(uiNumberOf(p)));
}

int32_t CPersonEdit::IsChangedEditPersonSaveData(const CPerson* p)
{
    using namespace person_edit_cpp;
    if (p == nullptr || p->pGetRecord() == nullptr) {
        return 0;
    }
    const CEditPerson* edit = pcEditRecord(uiNumberOf(p));
    return edit != nullptr ? nDiffers(p, edit->pGetRecord()) : 0;
}

// ======== decide and cancel ========

bool CPersonEdit::RestorePersonData()
{
    using namespace person_edit_cpp;
    if (!m_Copy.isCreated()) {
        return false;
    }
    // Direct mode commits the whole table and still returns false, since the result reports only
    // edited-officer records written.
    if (!m_bHistory) {
        m_Copy.Commit(cGetPersonElement());
        return false;
    }
    if (!g_PersonEditManager.isEditPersonCreated()) {
        return false;
    }
    bool written = false;
    for (uint32_t n = 0; n < kPersonNum; ++n) {
        if (m_abTouched[n] == 0 || !PERSON_EDIT_UTIL::IsEnableHistoryPersonEdit(static_cast<EPerson>(n))) {
            continue;
        }
        CEditPerson* edit = pcEditRecord(n);
        if (edit == nullptr) {
            return false;
        }
        // Built on the stored record so that its remaining bits survive. The record must be stored
        // before ReflectEditPerson, which gets only the officer's number and so depends on the
        // record already holding the new values.
        SE record = *edit->pGetRecord();
        CopyPersonToEditRecord(record, *m_Copy.pGetRecord(n));
        // An officer taken back to the scenario is touched with the flag 0, so this write also
        // removes an earlier edited flag.
        record.Set<SE::kEdited>(m_abEdited[n]);
        edit->InitializeDataCopy(SEditPersonInit{&record});
        g_PersonEditManager.ReflectEditPerson(static_cast<EPerson>(n));
        written = true;
    }
    if (written) {
        if (CListCtrl* list = CListManager::pGetActiveListCtrl()) {
            list->SetFlag(CListCtrl::FLAG_CHANGED, 1);
        }
    }
    return written;
}

void CPersonEdit::EnterDecideButton()
{
    m_bPending = false;
    static_cast<void>(RestorePersonData());
    // Showing the same officer again renews his snapshot after the write, so with m_bPending
    // cleared above isAnyChange finds nothing left to ask about.
    SetPersonData(m_ePerson);
    CStrategyBaseCmdDialog2::EnterDecideButton();
}

// ======== back to the scenario (history mode) ========

int32_t CPersonEdit::on_l3_up(EVENT_DATA* /*event*/)
{
    if (!m_bHistory) {
        return 1;
    }
    // The sound tells the two outcomes apart: 1 when the clearing runs, 5 when the shown officer
    // is not edited or the edit table is absent.
    if (m_pcPerson != nullptr && m_bShownEdited && g_PersonEditManager.isEditPersonCreated()) {
        edit_view_parts::PlaySe(1);
        ClearEdit(static_cast<int32_t>(m_ePerson));
    } else {
        edit_view_parts::PlaySe(5);
    }
    return 1;
}

int32_t CPersonEdit::on_r3_up(EVENT_DATA* /*event*/)
{
    if (!m_bHistory) {
        return 1;
    }
    if (m_bAnyEdited && g_PersonEditManager.isEditPersonCreated()) {
        edit_view_parts::PlaySe(1);
        ClearEdit(-1);
    } else {
        edit_view_parts::PlaySe(5);
    }
    return 1;
}

void CPersonEdit::ClearEditSub(uint32_t n)
{
    using namespace person_edit_cpp;
    CEditPerson* edit = pcEditRecord(n);
    SPersonSaveData* working = m_Copy.pGetRecord(n);
    // An officer with neither a valid edited record nor a touch in this session has nothing to
    // take back and stays untouched.
    if (edit == nullptr || working == nullptr || (!edit->IsDataValid() && m_abTouched[n] == 0)) {
        return;
    }
    // The stored record serves only as a passage: it is restored, reflected into the working copy
    // and then put back from kept. Without the last step a later cancel would leave the stored
    // record changed.
    const SE kept = *edit->pGetRecord();
    g_PersonEditManager.RestoreEditPerson(n);
    CPerson temporary;
    // The temporary handle is bound to the working record, so the reflected values land in the
    // copy and not in the game's officer table.
    temporary.Initialize(SPersonInit{working});
    CPersonEditManager::ReflectEditPerson(&temporary, edit);
    g_PersonEditManager.RestoreEditRecord(n, &kept);
    // Marked even if the officer was never shown, otherwise decide would pass over him and his old
    // edit would remain.
    m_abTouched[n] = 1;
    m_abEdited[n] = 0;
}

void CPersonEdit::ClearEdit(int32_t n)
{
    if (n < 0) {
        for (uint32_t i = 0; i < kEditNum; ++i) {
            ClearEditSub(i);
        }
    } else {
        ClearEditSub(static_cast<uint32_t>(n));
    }
    SetPersonData(m_ePerson);
    // Set after SetPersonData, whose new snapshot already equals the cleared values; IsChangedData
    // alone would report no change and cancel would not ask.
    m_bPending = true;
    UpdateAll();
    UpdateInitFlag(1);
}

// An edited shown officer settles both flags without a scan. If he is not edited and scanAll is 0,
// m_bAnyEdited keeps its previous value; a full scan is needed after clearing, which may have
// removed the last edited officer.
void CPersonEdit::UpdateInitFlag(int32_t scanAll)
{
    const auto shown = static_cast<uint32_t>(m_ePerson);
    if (shown >= kEditNum || person_edit_cpp::pcEditRecord(shown) == nullptr) {
        return;
    }
    if (m_abEdited[shown] != 0) {
        m_bShownEdited = m_bAnyEdited = true;
        return;
    }
    m_bShownEdited = false;
    if (scanAll == 0) {
        return;
    }
    m_bAnyEdited = false;
    for (uint32_t n = 0; n < kEditNum && person_edit_cpp::pcEditRecord(n) != nullptr; ++n) {
        if (m_abEdited[n] != 0) {
            m_bAnyEdited = true;
            break;
        }
    }
}

// ======== the pages' write-backs ========

void CPersonEdit::EditAbility(const int32_t (&totals)[kAbilityNum])
{
    using person_edit_cpp::S;
    CPerson* p = pcGetWorking();
    if (p == nullptr) {
        return;
    }
    constexpr SRawField kBase[kAbilityNum] = {S::kTousotsuBase, S::kBuryokuBase, S::kChiryokuBase, S::kSeijiBase};
    constexpr SRawField kGrow[kAbilityNum] = {S::kTousotsuGrow, S::kBuryokuGrow, S::kChiryokuGrow, S::kSeijiGrow};
    for (int32_t i = 0; i < kAbilityNum; ++i) {
        // A total is split at 100 into base and growth: 87 gives 87 and 0, 134 gives 100 and 34. A
        // total of 0 is raised to base 1, and 250 ends at 100 and 120, so 220 is the highest sum.
        const int32_t total = totals[i];
        SetRawField(p->pGetRecord()->aby, kBase[i], FuncMinMax(1, total < 100 ? total : 100, 100));
        SetRawField(p->pGetRecord()->aby, kGrow[i], FuncMinMax(0, total > 100 ? total - 100 : 0, 120));
    }
}

void CPersonEdit::EditPersonal(int32_t loyalty, int32_t salary)
{
    using person_edit_cpp::S;
    if (CPerson* p = pcGetWorking()) {
        p->pGetRecord()->SetMinMax<S::kChuusei, 0, 255>(loyalty);
        p->pGetRecord()->SetMinMax<S::kHouroku, 0, 5000>(salary);
    }
}

void CPersonEdit::EditLife(int32_t lifeSpan)
{
    using person_edit_cpp::S;
    if (CPerson* p = pcGetWorking()) {
        // The birth year counts as the first year of life: born in 155 with a span of 66, the
        // officer dies in 220. Born in 300 with a span of 70 the sum is 369, which is held at 353.
        p->pGetRecord()->SetMinMax<S::kDeathYear, -300, 353>(p->nGetBirthYear() + lifeSpan - 1);
    }
}

void CPersonEdit::EditPerson(const SPersonPage& page)
{
    using person_edit_cpp::S;
    CPerson* p = pcGetWorking();
    if (p == nullptr) {
        return;
    }
    S* r = p->pGetRecord();
    r->SetMinMax<S::kVoiceType, 0, 44>(page.nVoice);
    r->SetMinMax<S::kBravery, 0, 3>(page.nBravery);
    r->SetMinMax<S::kGiri, 0, 4>(page.nGiri);
    r->SetMinMax<S::kHeika, 0, 17>(page.nHeika);
    if (page.nTactics >= 0) {
        r->SetMinMax<S::kTactics, 0, 254>(page.nTactics);
    }
}

void CPersonEdit::DecidePersonPage(SPersonPage& page) const
{
    using namespace person_edit_cpp;
    // The cast is needed because pcGetWorking is not const; the officer is only read here and the
    // answer goes into page.
    auto* self = const_cast<CPersonEdit*>(this);
    const CPerson* p = self->pcGetWorking();
    if (p == nullptr) {
        return;
    }
    // Whatever tactic the page brought is discarded: the result is -1 to leave it alone, or 0
    // after a yes.
    page.nTactics = -1;
    const CTactics* present = pcTacticOf(static_cast<int32_t>(p->eGetTactics()));
    if (present == nullptr || present->IsGetEquipHeika(static_cast<EHeika>(page.nHeika)) != 0) {
        return;
    }
    CMsgArgs args(kMsgDropTactic);
    args.SetStr(0, present->strGetName());
    const CTactics* first = pcTacticOf(0);
    args.SetStr(1, first != nullptr ? first->strGetName() : "");
    if (bYesNoNarration(CreateMessage(args), nullptr)) {
        page.nTactics = 0;
    } else {
        // On no, the present arm replaces the chosen one, so EditPerson afterwards writes back an
        // arm and tactic that were already together.
        page.nHeika = static_cast<int32_t>(p->eGetHeika());
    }
}

// ======== the candidates of the officer lists ========

namespace person_edit_cpp {

bool bRelationCandidate(const CPerson* officer, const CPerson* candidate, bool hate)
{
    if (officer == nullptr || candidate == nullptr || officer->pGetRecord() == nullptr ||
        candidate->pGetRecord() == nullptr) {
        return false;
    }
    const int32_t c = static_cast<int32_t>(candidate->eGetNumber());
    // Together with the next test this admits 0 to 899, 1,000 to 1,231 and 1,260 to 1,297: 900
    // fails here, 1,240 fails below.
    if (!((c >= 0 && c < 900) || (c >= 1000 && c <= 1299))) {
        return false;
    }
    if (c == 1298 || c == 1299 || (c >= 1232 && c <= 1259) || !candidate->IsDataValid() ||
        c == static_cast<int32_t>(officer->eGetNumber())) {
        return false;
    }
    for (uint32_t i = 0; i < CPerson::kFavoriteNum; ++i) {
        // The opposite list is searched, so nobody can be both favoured and hated; an officer
        // already on the list being edited stays a candidate. Negative entries are empty slots and
        // match nobody.
        const EPerson other = hate ? officer->eGetFavorites(i) : officer->eGetHates(i);
        if (static_cast<int32_t>(other) >= 0 && static_cast<int32_t>(other) == c) {
            return false;
        }
    }
    return true;
}

}  // namespace person_edit_cpp

int32_t CPersonEdit::IsFavoritesCandidate(const CPerson* officer, const CPerson* candidate)
{
    return person_edit_cpp::bRelationCandidate(officer, candidate, false) ? 1 : 0;
}

int32_t CPersonEdit::IsHatesCandidate(const CPerson* officer, const CPerson* candidate)
{
    return person_edit_cpp::bRelationCandidate(officer, candidate, true) ? 1 : 0;
}
