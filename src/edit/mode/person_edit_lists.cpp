// The officer editor's lists: the two halves of the skills, the tactic that suits the troop arm, the
// secret plans, the favoured and the hated officers, and the face editor of history mode.
#include <new>

#include "core/lowlib/func_min_max.h"
#include "edit/mode/person_edit.h"
#include "edit/creation/face_edit_view.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/skill.h"
#include "gamedata/tactics.h"
#include "params/param_hisaku.h"
#include "params/param_person.h"
#include "params/param_skill.h"
#include "params/param_tactics.h"
#include "startup/startup_util.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"
#include "rules/sort_func.h"
#include "ui/widgets/widget_alloc.h"

namespace person_edit_lists {

using S = SPersonSaveData;

constexpr uint32_t kListPriority = 0x58000;
constexpr auto kCancelList = static_cast<ECancel>(2);
constexpr auto kKindSkill = static_cast<EDataKind>(91);
constexpr auto kKindTactics = static_cast<EDataKind>(92);
constexpr auto kKindHisaku = static_cast<EDataKind>(58);
constexpr auto kKindPerson = static_cast<EDataKind>(78);
constexpr auto kCaptionSkill = static_cast<E_DLGCAPTION>(95);
constexpr auto kCaptionTactics = static_cast<E_DLGCAPTION>(94);
constexpr auto kCaptionHisaku = static_cast<E_DLGCAPTION>(46);
constexpr auto kCaptionFavorite = static_cast<E_DLGCAPTION>(101);
constexpr auto kCaptionHate = static_cast<E_DLGCAPTION>(102);
// Serves as the number of tactics tried, the size of the row array and, less one, the highest
// number that may be stored: 254.
constexpr int32_t kTacticsNum = 255;
constexpr int32_t kHisakuNum = 60;
// The bound of the officer scan and the size of the row buffer at once. They must stay equal, as
// every officer scanned may become a row.
constexpr uint32_t kPersonRows = 1300;
constexpr int32_t kFaceDialogId = 4096;

// A list control of the editor's own for one run: the active one put aside, the views fixed, the
// background off in history mode; the answer of nOpen.
int32_t nOpenList(CPersonEdit& editor, CListCtrl& list, EDataKind kind, E_DLGCAPTION caption, CSelData* rows,
                  uint32_t count, int32_t minChoice, int32_t maxChoice, ELBMode mode, LIST_TAB_PARAM* tabs)
{
    // nOpen runs with no other list active, and the one found here is put back afterwards. The
    // caption is added and removed in the same way around the call, so this function must not
    // return in between.
    CListCtrl* active = CListManager::pGetActiveListCtrl();
    CListManager::SetActiveListCtrl(nullptr);
    list.SetFlag(CListCtrl::FLAG_KIRIKAE, 0);
    if (editor.isHistoryMode()) {
        list.SetFlag(CListCtrl::FLAG_NOT_DRAW_BG, 1);
    }
    ovra::IMemoryAllocator* allocator = editor.pGetAllocator();
    auto* work = const_cast<ovra::CMemoryAllocator*>(allocator->AsCMemoryAllocator());
    CListManager::AddCaption(caption);
    // The ticks are left in the caller's rows, which therefore have to outlive this call. For a
    // multiple choice the answer says only whether the list was decided, not which rows were
    // chosen.
    const int32_t answer = list.nOpen(LISTTYPE_NORMAL, kind, rows, count, minChoice, maxChoice, mode, &editor, tabs,
                                      kListPriority, kCancelList, allocator, work, -1, 0, nullptr, 0);
    CListManager::RemoveCaption(caption);
    CListManager::SetActiveListCtrl(active);
    return answer;
}

// A single-choice list's answer that chooses: 0 to count - 1 (a value equal to the count or above it
// chooses nothing).
bool bChosen(int32_t answer, uint32_t count) { return answer >= 0 && static_cast<uint32_t>(answer) < count; }

// A multiple-choice list's answer that was decided: 0 to count, the count itself when the decide left
// no row ticked (the rows' flags hold the choice); negative (cancelled) or above the count: nothing.
bool bDecided(int32_t answer, uint32_t count) { return answer >= 0 && static_cast<uint32_t>(answer) <= count; }

}  // namespace person_edit_lists

// Edits the ten skills from first on. The working officer is written only after the list was
// decided, so a cancelled list leaves him untouched.
void CPersonEdit::EditSkill(int32_t first)
{
    using namespace person_edit_lists;
    static_cast<void>(bRunPage(
        [this, first] {
            CPerson* p = pcGetWorking();
            // Ten rows match the ten skills of the loop below; the two numbers have to change
            // together.
            CSelData rows[10];
            uint32_t count = 0;
            for (int32_t s = first; s < first + 10; ++s) {
                CSkill* skill = cGetSkillElement()->pcGetSkill(static_cast<ESkill>(s));
                if (pcBound(skill) != nullptr) {
                    // The row starts ticked when the working officer holds the skill.
                    rows[count++] = CSelData(skill, 1, p->nGetSkillWord(static_cast<uint32_t>(s)) != 0 ? 1 : 0);
                }
            }
            CListCtrl list;
            // With a minimum of 0 and a maximum of count, all the skills of this half may be
            // ticked or none.
            const int32_t answer = nOpenList(*this, list, kKindSkill, kCaptionSkill, rows, count, 0,
                                             static_cast<int32_t>(count), LBMODE_MULTI,
                                             SParamSkill::pGetTabSet(SParamSkill::kTabSetFeature));
            if (!bDecided(answer, count)) {
                return false;
            }
            for (uint32_t i = 0; i < count; ++i) {
                const auto* skill = static_cast<const CSkill*>(rows[i].pGetData());
                // The number comes from the row's skill and not from i, because a skill skipped
                // above shifts the rows after it. It is held within 0 to kSkillNum - 1 before it
                // serves as an index into the record.
                const int32_t s = FuncMinMax(0, static_cast<int32_t>(skill->eGetNumber()), kSkillNum - 1);
                // Writes 0 for an unticked row as well, so a skill can be taken away. The other
                // half of the skills is not touched.
                p->pGetRecord()->SetAt<S::kSkill>(static_cast<uint32_t>(s), rows[i].isSelected() ? 1 : 0);
            }
            return true;
        },
        false));
}

// Offers only tactics that can be chosen for the officer's present troop arm, and stores the
// number of the one picked.
void CPersonEdit::EditTactics()
{
    using namespace person_edit_lists;
    static_cast<void>(bRunPage(
        [this] {
            CPerson* p = pcGetWorking();
            CSelData rows[kTacticsNum];
            uint32_t count = 0;
            for (int32_t t = 0; t < kTacticsNum; ++t) {
                CTactics* tactic = pcValid(cGetTacticsElement()->pcGetTactics(static_cast<ETactics>(t)));
                // Left out are tactics without a cost, numbers 69 and 70 whatever their data, and
                // those that do not suit the troop arm. If the officer's present tactic is among
                // them, the list opens with no row ticked.
                if (tactic == nullptr || tactic->nGetCost() == 0 || t == 69 || t == 70 ||
                    tactic->IsGetEquipHeika(p->eGetHeika()) == 0) {
                    continue;
                }
                rows[count++] = CSelData(tactic, 1, static_cast<int32_t>(p->eGetTactics()) == t ? 1 : 0);
            }
            CListCtrl list;
            const int32_t answer =
                nOpenList(*this, list, kKindTactics, kCaptionTactics, rows, count, 1, 1, LBMODE_NORMAL,
                          SParamTactics::pGetTabSet(SParamTactics::kTabSetFeature));
            if (!bChosen(answer, count)) {
                return false;
            }
            // The answer is a row and not a tactic's number. If tactics 0 and 1 were left out, row
            // 0 holds tactic 2.
            const auto* tactic = static_cast<const CTactics*>(rows[answer].pGetData());
            p->pGetRecord()->SetMinMax<S::kTactics, 0, kTacticsNum - 1>(
                tactic->pGetRecord()->nGet<STacticsSaveData::kNumber>());
            return true;
        },
        false));
}

// Lets up to kListNum plans be ticked and then rewrites all of the officer's plan slots from the
// ticks.
void CPersonEdit::EditSecretplan()
{
    using namespace person_edit_lists;
    static_cast<void>(bRunPage(
        [this] {
            CPerson* p = pcGetWorking();
            CSelData rows[kHisakuNum];
            uint32_t count = 0;
            for (int32_t h = 0; h < kHisakuNum; ++h) {
                CHisaku* plan = pcValid(cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(h)));
                if (plan != nullptr) {
                    rows[count++] = CSelData(plan, 1, p->IsHisaku(static_cast<EHisaku>(h)) ? 1 : 0);
                }
            }
            // Sorted once all rows are built. Each row carries its plan and its tick together, so
            // from here on a row's place says nothing about the plan's number.
            sort_func::bParamSort(rows, count, SParamHisaku::GetListParam, 0, 1);
            CListCtrl list;
            list.SetFlag(CListCtrl::FLAG_PERSON_EDIT_HISAKU, 1);
            const int32_t answer =
                nOpenList(*this, list, kKindHisaku, kCaptionHisaku, rows, count, 1, kListNum, LBMODE_MULTI,
                          SParamHisaku::pGetTabSet(SParamHisaku::kTabSetEditor));
            if (!bDecided(answer, count)) {
                return false;
            }
            uint32_t slot = 0;
            for (uint32_t i = 0; i < count; ++i) {
                if (rows[i].isSelected()) {
                    // Slots are filled in the order of the rows, not in the order of ticking or of
                    // the old slots. The maximum of kListNum given to the list is what keeps slot
                    // in range.
                    p->SetHisaku(slot++, static_cast<const CHisaku*>(rows[i].pGetData())->eGetIndex());
                }
            }
            // The slots left over are set to -1, or plans from the earlier choice would remain.
            // With two plans ticked, slots 0 and 1 are written and the rest emptied.
            for (; slot < static_cast<uint32_t>(kListNum); ++slot) {
                p->SetHisaku(slot, static_cast<EHisaku>(-1));
            }
            return true;
        },
        false));
}

// One body for both relations; hate selects the candidate test, the present ticks, the caption and
// the slots written.
void CPersonEdit::EditRelation(bool hate)
{
    using namespace person_edit_lists;
    ovra::IMemoryAllocator* allocator = pGetAllocator();
    if (allocator == nullptr) {
        return;
    }
    // Room for 1300 rows comes from the allocator, whereas the shorter lists keep theirs on the
    // stack. If there is none to be had, the list does not open.
    void* memory = allocator->Alloc(sizeof(CSelData) * kPersonRows, ovra::MakeAllocInfo(edit_working_copy::kEditAllocTag));
    if (memory == nullptr) {
        return;
    }
    auto* rows = static_cast<CSelData*>(memory);
    static_cast<void>(bRunPage(
        [this, hate, rows] {
            CPerson* p = pcGetWorking();
            uint32_t count = 0;
            for (uint32_t n = 0; n < kPersonRows; ++n) {
                CPerson* c = pcBound(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n)));
                // Only candidates become rows. Since the slots are rewritten from the rows on a
                // decision, an officer who is no longer a candidate loses his slot then, even if
                // nothing else was changed.
                if (c == nullptr || (hate ? IsHatesCandidate(p, c) : IsFavoritesCandidate(p, c)) == 0) {
                    continue;
                }
                const bool on = hate ? p->IsHate(static_cast<EPerson>(n)) : p->IsFavorite(static_cast<EPerson>(n));
                // The buffer is raw memory, so each row is built in place. Only the first count
                // rows exist, and nothing may read beyond them.
                new (&rows[count++]) CSelData(c, 1, on ? 1 : 0);
            }
            CListCtrl list;
            const int32_t answer = nOpenList(*this, list, kKindPerson, hate ? kCaptionHate : kCaptionFavorite, rows,
                                             count, 0, kListNum, LBMODE_MULTI, SParamPerson::pGetTabSet(1));
            if (!bDecided(answer, count)) {
                return false;
            }
            uint32_t slot = 0;
            for (uint32_t i = 0; i < count; ++i) {
                if (!rows[i].isSelected()) {
                    continue;
                }
                // The officer's own number is stored, as the rows skip those who are no candidates
                // and i is therefore not his number.
                const EPerson chosen = static_cast<const CPerson*>(rows[i].pGetData())->eGetNumber();
                hate ? p->SetHates(slot, chosen) : p->SetFavorites(slot, chosen);
                ++slot;
            }
            // Empties the slots beyond the last ticked officer, so unticking everyone clears the
            // whole relation.
            for (; slot < static_cast<uint32_t>(kListNum); ++slot) {
                hate ? p->SetHates(slot, static_cast<EPerson>(-1)) : p->SetFavorites(slot, static_cast<EPerson>(-1));
            }
            return true;
        },
        false));
    // Reached after a decision and after a cancel, since the returns above only leave the inner
    // function. The rows must not be freed earlier, because that function works on them by
    // pointer.
    allocator->Free(memory);
}

void CPersonEdit::EditFace()
{
    using namespace person_edit_lists;
    static_cast<void>(bRunPage(
        [this] {
            // The dialog is given the working officer himself and lives only for this modal run.
            CFaceEditDlg dialog(pcGetWorking());
            const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
            ovra::IMemoryAllocator* allocator = pGetAllocator();
            // The region covers the whole screen at its present size, asked for anew at each
            // opening.
            SQuorDialogParam param = STARTUP_UTIL::MakeDialogParam(allocator, 0x50000, CREGION(0, 0, screen.x, screen.y),
                                                                   kFaceDialogId, CFaceEditDlg::kCaption);
            dialog.Initialize(param);
            // A nonzero answer counts as a decided edit and 0 as one given up, the same meaning as
            // the lists' true and false.
            return dialog.DoModal(nullptr) != 0;
        },
        false));
}
