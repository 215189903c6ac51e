// The officer and face menus: their two entries over the start-up room, the loops that run the chosen
// entry and open the menu again, and the face editing of the historical officers with the edit table
// kept for the face menu's whole run.
#include "edit/creation/person_face_menu.h"

#include <algorithm>

#include "edit/creation/edit_view_parts.h"
#include "edit/creation/face_edit_view.h"
#include "edit/creation/person_edit_manager.h"
#include "edit/creation/person_edit_util.h"
#include "gamedata/game_data.h"
#include "rules/sort_func.h"
#include "shell/game_system.h"
#include "startup/newgame/startup_list_openers.h"
#include "startup/startup_util.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/framework/window_system.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace person_face_menu {

using SE = SEditPersonSaveData;

// "新武将\n登録", "武将\n顔編集", "顔編集", "初期化"
constexpr const char* kLabelMakePerson = "\x90\x56\x95\x90\x8f\xab\n\x93\x6f\x98\x5e";
// The newline inside a label is what makes it a two-line one: isTwoLines finds it and
// CreateStrButton then picks the taller text region. A label without it is laid out as a single
// line.
constexpr const char* kLabelPersonFace = "\x95\x90\x8f\xab\n\x8a\xe7\x95\xd2\x8f\x57";
constexpr const char* kLabelFaceEdit = "\x8a\xe7\x95\xd2\x8f\x57";
constexpr const char* kLabelFaceInit = "\x8f\x89\x8a\xfa\x89\xbb";
// A label of one line and of two lines on the entry button.
constexpr CREGION kOneLineRegion{27, 51, 110, 22};
// Starts 15 higher than the one-line region and is 48 high instead of 22, with the same left edge
// and width.
constexpr CREGION kTwoLineRegion{27, 36, 110, 48};
constexpr int32_t kEmblemInset = 19;
constexpr uint32_t kKeyGuide = 7116;
constexpr uint32_t kMsgFaceInitQuestion = 5283;
constexpr uint32_t kMenuPriority = 0x50000;
constexpr uint32_t kMenuId = 0x1000;
constexpr int32_t kFaceGroup = 95;
// Bounds both the officer loops and the static row arrays below, so a list can never hold more
// rows than its array.
constexpr int32_t kHistoryNum = 900;
constexpr int32_t kFaceMax = CPersonEditManager::kFaceMax;
constexpr E_DLGCAPTION kListCaption = static_cast<E_DLGCAPTION>(CFaceEditMenuDialog::kCaption);

// Looks at single bytes although the labels are Shift-JIS. That works because a trail byte there
// is 0x40 or higher and so can't be mistaken for a newline. The label must not be null.
bool isTwoLines(const char* label)
{
    for (const char* c = label; *c != 0; ++c) {
        if (*c == '\n') {
            return true;
        }
    }
    return false;
}

// The historical officer n when he exists and is valid.
CPerson* pcHistoryPerson(int32_t n)
{
    CPerson* p = edit_view_parts::pcPersonOf(n);
    return p != nullptr && p->IsDataValid() ? p : nullptr;
}

// Can give null, which is why SetRecordFace, IsAnyEditPerson and FaceInit test the result before
// using it.
CEditPerson* pcEditOf(int32_t n) { return g_PersonEditManager.pcGetEditPerson(static_cast<EEditPerson>(n)); }

void ClearSelected(CSelData* rows, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i) {
        rows[i].SetSelected(false);
    }
}

// Runs the menu until the player leaves it, each decided entry then run.
template <class TDialog, class FRun>
void RunMenu(ovra::IMemoryAllocator* allocator, FRun run)
{
    // One dialog object serves all rounds, and DoModal opens it anew after each entry has run.
    TDialog dialog;
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    SQuorDialogParam param = STARTUP_UTIL::MakeDialogParam(allocator, kMenuPriority, CREGION(0, 0, screen.x, screen.y),
                                                           kMenuId, TDialog::kCaption);
    dialog.Initialize(param);
    // A result other than 1 leaves the menu. So does a decision without a valid entry: kEntryNone
    // is 2, which is not below the count of a two-button menu.
    while (dialog.DoModal(nullptr) == 1 && dialog.nGetSelect() >= 0 && dialog.nGetSelect() < dialog.nGetButtonCount()) {
        run(dialog.nGetSelect());
    }
}

// Officer n's face given to the record, clamped; the record is edited exactly while it differs from
// the scenario.
void SetRecordFace(int32_t n, int32_t face)
{
    CEditPerson* edit = pcEditOf(n);
    if (edit == nullptr) {
        return;
    }
    if (!edit->IsDataValid()) {
        // An unedited record holds defaults: the scenario's values first, so the face is his one edit.
        g_PersonEditManager.RestoreEditPerson(static_cast<uint32_t>(n));
    }
    // The face has to be written before the edited flag is worked out, since the comparison with
    // the scenario must see the new value. Giving an officer his scenario face when nothing else
    // differs therefore sets the flag to 0, while any other remaining difference keeps it at 1.
    edit->pGetRecord()->Set<SE::kFace>(std::clamp(face, 0, kFaceMax));
    edit->pGetRecord()->Set<SE::kEdited>(g_PersonEditManager.IsChangedFromScenario(static_cast<uint32_t>(n)) ? 1 : 0);
}

}  // namespace person_face_menu

using namespace person_face_menu;

// ======== the menus ========

CPersonFaceMenuDialog::CPersonFaceMenuDialog(int32_t caption, const char* label0, const char* label1)
    : CExtrasMenuDlg(2, kEntryNone, caption), m_apszLabels{label0, label1}
{
    // Clears this one bit and keeps the other frame flags set by the base constructor.
    m_dwFrameFlags &= ~kFlagHelp;
}

int32_t CPersonFaceMenuDialog::nButtonX(int32_t i) const
{
    // Entry 0 stands at the base position and entry 1 one pitch to its right; nEmblemX builds on
    // this, so emblems move with their buttons.
    return rgButtonBase().x + i * CAchievementMenuDlg::nPitch();
}

int32_t CPersonFaceMenuDialog::nEmblemX(int32_t i) const { return nButtonX(i) + kEmblemInset; }

void CPersonFaceMenuDialog::CreateStrButton()
{
    LoadDialogParts(kButtonGroup, 1);
    LayoutHelper::LoadHanyouBtnParts(1);
    // m_apszLabels has two elements, so the button count must stay at the 2 given to the base
    // constructor.
    for (int32_t i = 0; i < m_nButtons; ++i) {
        pMakeStrButton(i, m_apszLabels[i], isTwoLines(m_apszLabels[i]) ? kTwoLineRegion : kOneLineRegion);
    }
    LoadDialogParts(kButtonGroup, 0);
}

void CPersonFaceMenuDialog::Open()
{
    CExtrasMenuDlg::Open();
    DrawRoomSprite(static_cast<E_OPBASE_ROOM>(kRoom));
    // Virtual: does nothing in the officer menu, while the face menu sets its second entry here,
    // after the base class has opened.
    UpdateUI();
    DrawKeyGuide(CreateMessage(CMsgArgs(kKeyGuide)));
}

void CPersonFaceMenuDialog::SetVisible(int32_t visible)
{
    CExtrasMenuDlg::SetVisible(visible);
    UpdateUI();
}

CPersonMenuDialog::CPersonMenuDialog() : CPersonFaceMenuDialog(kCaption, kLabelMakePerson, kLabelPersonFace) {}

CFaceEditMenuDialog::CFaceEditMenuDialog() : CPersonFaceMenuDialog(kCaption, kLabelFaceEdit, kLabelFaceInit) {}

bool CFaceEditMenuDialog::IsAnyEditPerson()
{
    for (uint32_t n = 0; n < CEditPersonElement::kEditPersonNum; ++n) {
        const CEditPerson* edit = pcEditOf(static_cast<int32_t>(n));
        if (edit != nullptr && edit->IsDataValid()) {
            return true;
        }
    }
    return false;
}

void CFaceEditMenuDialog::UpdateUI()
{
    // The slot can be empty when this runs, so the button is tested before its state is set.
    auto* button = static_cast<CQuorStrNarButton*>(m_apcButton[ENTRY_FACE_INIT]);
    if (button == nullptr) {
        return;
    }
    const bool enabled = IsAnyEditPerson();
    button->SetPushable(enabled ? 1 : 0);
    button->SetDisableMsg(enabled ? nullptr : CreateMessage(CMsgArgs(kMsgNoneEdited)));
}

// ======== the menu loops and the face editing ========

namespace PERSON_EDIT_UTIL {

void PersonMenu(ovra::IMemoryAllocator* allocator)
{
    static_cast<void>(pGetGame()->LoadScenario(static_cast<EScenario>(0)));
    ovra::IMemoryAllocator* heap = pWidgetAllocator(allocator);
    RunMenu<CPersonMenuDialog>(heap, [heap](int32_t entry) {
        if (entry == CPersonMenuDialog::ENTRY_MAKE_PERSON) {
            MakePersonMenu(heap, nullptr);
        } else {
            FaceEditMenu(heap);
        }
    });
}

void FaceEditMenu(ovra::IMemoryAllocator* allocator)
{
    // Loaded here too, so that the stored edits are laid over scenario values whichever way the
    // menu was reached.
    static_cast<void>(pGetGame()->LoadScenario(static_cast<EScenario>(0)));
    ovra::IMemoryAllocator* heap = pWidgetAllocator(allocator);
    static_cast<void>(bLoadMakePersonData());
    // The table must exist before the stored records are loaded into it. When it can't be created
    // the menu doesn't open, and nothing is left to free.
    if (!g_PersonEditManager.bCreateEditPerson(heap)) {
        return;
    }
    if (bLoadEditPersonData()) {
        g_PersonEditManager.ReflectEditPerson();
    }
    bool changed = false;
    RunMenu<CFaceEditMenuDialog>(heap, [heap, &changed](int32_t entry) {
        const bool done = entry == CFaceEditMenuDialog::ENTRY_FACE_EDIT ? FaceEdit(heap, nullptr) : FaceInit(heap, nullptr);
        // Once true it stays true, so a later visit that changes nothing doesn't cancel the save.
        changed = done || changed;
    });
    if (changed) {
        // Must come before DeleteEditPerson, which ends the table that holds the records.
        static_cast<void>(bSaveEditPersonData());
    }
    g_PersonEditManager.DeleteEditPerson(heap);
}

bool FaceEdit(ovra::IMemoryAllocator* allocator, CView* parent)
{
    ovra::IMemoryAllocator* heap = pWidgetAllocator(allocator);
    // Static arrays keep their contents between calls. Each call refills them from the start, and
    // only the first count elements are valid.
    static EPerson s_aeOrder[kHistoryNum];
    static CSelData s_aRows[kHistoryNum];
    uint32_t count = 0;
    for (int32_t n = 0; n < kHistoryNum; ++n) {
        if (pcHistoryPerson(n) != nullptr) {
            s_aeOrder[count++] = static_cast<EPerson>(n);
        }
    }
    static constexpr E_PERSONSORT kKeys[2] = {PERSONSORT_NAME, PERSONSORT_NUMBER};
    static constexpr int32_t kAscending[2] = {1, 1};
    sort_func::bPersonSort(s_aeOrder, count, kKeys, kAscending, 2, static_cast<EPerson>(-1), nullptr, nullptr);
    // Rows are built after the sort, so they take over its order.
    for (uint32_t i = 0; i < count; ++i) {
        s_aRows[i] = CSelData(pcHistoryPerson(static_cast<int32_t>(s_aeOrder[i])));
    }
    LoadDialogParts(kFaceGroup, 1);
    bool changed = false;
    const CPerson* last = nullptr;
    int32_t lastRow = 0;
    for (;;) {
        // The rows outlive each round, so the mark of the previous choice is removed before the
        // list opens again.
        ClearSelected(s_aRows, count);
        CPerson* chosen = STARTUP_UTIL::PersonListFaceEdit(s_aRows, count, heap, kListCaption, parent,
                                                           STARTUP_UTIL::kCancelAllowed, last, &lastRow);
        if (chosen == nullptr) {
            // Leaves the loop instead of returning, so that the face parts are still released
            // below.
            break;
        }
        last = chosen;
        const int32_t n = static_cast<int32_t>(chosen->eGetNumber());
        CFaceEditDlg dialog(chosen);
        const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
        SQuorDialogParam param = STARTUP_UTIL::MakeDialogParam(heap, kMenuPriority, CREGION(0, 0, screen.x, screen.y),
                                                               kMenuId, CFaceEditDlg::kCaption);
        dialog.Initialize(param);
        if (dialog.DoModal(nullptr) == 1) {
            // The new face is read back from the officer himself. Any other dialog result leaves
            // his record untouched. A decision counts as a change even when the face is the same
            // as before.
            SetRecordFace(n, chosen->nGetFace());
            changed = true;
        }
    }
    LoadDialogParts(kFaceGroup, 0);
    return changed;
}

bool FaceInit(ovra::IMemoryAllocator* allocator, CView* parent)
{
    ovra::IMemoryAllocator* heap = pWidgetAllocator(allocator);
    static CSelData s_aRows[kHistoryNum];
    bool changed = false;
    for (;;) {
        // The list is gathered anew each round because a reset can turn records unedited. With two
        // officers reset, one with only his face edited and one with a further edit, the next
        // round lists just the second.
        uint32_t count = 0;
        for (int32_t n = 0; n < kHistoryNum; ++n) {
            CPerson* p = pcHistoryPerson(n);
            const CEditPerson* edit = pcEditOf(n);
            if (p != nullptr && edit != nullptr && edit->IsDataValid()) {
                s_aRows[count++] = CSelData(p);
            }
        }
        if (count == 0) {
            break;
        }
        ClearSelected(s_aRows, count);
        if (!STARTUP_UTIL::PersonListMultiFaceEditInit(s_aRows, count, count, heap, kListCaption, parent)) {
            break;
        }
        if (!bYesNoNarration(CreateMessage(CMsgArgs(kMsgFaceInitQuestion)), nullptr)) {
            // A no goes back to the list with the choices cleared, not out to the menu.
            continue;
        }
        for (uint32_t i = 0; i < count; ++i) {
            auto* p = static_cast<CPerson*>(s_aRows[i].pGetData());
            if (!s_aRows[i].isSelected() || p == nullptr) {
                continue;
            }
            const int32_t n = static_cast<int32_t>(p->eGetNumber());
            const int32_t face = std::clamp(g_PersonEditManager.GetScenarioFaceID(static_cast<uint32_t>(n)), 0, kFaceMax);
            // The officer and his edit record are separate objects, so both get the face; clamping
            // it beforehand keeps the two equal.
            p->pGetRecord()->Set<SPersonSaveData::kFace>(face);
            SetRecordFace(n, face);
            changed = true;
        }
    }
    return changed;
}

}  // namespace PERSON_EDIT_UTIL
