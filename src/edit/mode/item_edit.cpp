// The item editor: the working copy of the item table with each item's force and owner, the lists that
// choose a holder, the release key, the rows that show the item and its holder, decide and cancel, and
// the entry that runs the editor modally.
#include "edit/mode/item_edit.h"

#include <cstdio>

#include "core/lowlib/func_min_max.h"
#include "edit/creation/edit_view_parts.h"
#include "edit/mode/edit_header_text.h"
#include "edit/mode/edit_panes.h"
#include "edit/mode/edit_record_sprites.h"
#include "edit/mode/edit_ux_main.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/force.h"
#include "params/param_force.h"
#include "params/param_item.h"
#include "params/param_person.h"
#include "rules/skill_util.h"
#include "startup/newgame/newgame_view_parts.h"
#include "text/msg_args.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area_base.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"
#include "ui/panes/pane_parts.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/widget_alloc.h"

namespace item_edit_cpp {

using SI = SItemSaveData;
using SLayout = CParamView2::SLayoutParam;

// Force numbers run from 0 to 39. EditForce sizes its row array with this constant and bounds its
// loop by it, so the two must stay equal.
constexpr int32_t kForceNum = 40;
// Both the size of EditPerson's row block and the limit of its loop over officer numbers, so the
// rows written cannot outgrow the block.
constexpr uint32_t kPersonRows = 1300;
constexpr uint32_t kListPriority = 0x58000;
constexpr auto kCaptionForce = static_cast<E_DLGCAPTION>(80);
constexpr auto kCaptionPerson = static_cast<E_DLGCAPTION>(113);
// The columns of the rows: item columns 2, 5, 8, 7, 4, then officer columns 15 to 18.
constexpr int32_t kItemColumns[5] = {2, 5, 8, 7, 4};
constexpr int32_t kPersonColumnFirst = 15;
// The right stick's picture and "解除" (release), beside each button.
constexpr const char* kReleaseGuide = "\x87\x64\x89\xf0\x8f\x9c";
// Width given to the release guide per unit of length that nStrLen reports for its text.
constexpr int32_t kGuideHalfCell = 10;
// 所有勢力 所有武将
constexpr const char* kButtonLabels[CItemEdit::kButtonNum] = {"\x8f\x8a\x97\x4c\x90\xa8\x97\xcd",
                                                              "\x8f\x8a\x97\x4c\x95\x90\x8f\xab"};
// What each button runs.
constexpr void (CItemEdit::*kPages[CItemEdit::kButtonNum])() = {&CItemEdit::EditForce, &CItemEdit::EditPerson};
constexpr SLayout kRowLayout = {10, 140, 0, 160, 200, 2, 0};
// The pictures: the item's at the left with the skill plates under it in four columns of five, the
// separators under the header and between the item's and the holder's rows, the holder's portrait
// under the buttons with his name plate below it.
constexpr CREGION kPicture = {30, 40, 246, 246};
constexpr CREGION kFace = {740, 176, 96, 134};
constexpr CREGION kPlate = {740, 316, 180, 28};
// The second line covers y 228 to 231. The rows start at 80 and are 30 high, so row 4 ends at 230
// and row 5 begins there, which puts the line on the border between item rows and holder rows.
constexpr CREGION kLines[2] = {{300, 74, 400, 4}, {300, 228, 400, 4}};
constexpr int32_t kSkillX = 20;
constexpr int32_t kSkillY = 294;
constexpr int32_t kSkillPitchX = 68;
constexpr int32_t kSkillPitchY = 26;
constexpr int32_t kSkillRows = 5;
constexpr uint32_t kSkillId = 0x1380;
// Marker parts of a skill plate. CreateViews makes the plates with the held part, and UpdateHolder
// then picks one of the two for the current holder.
constexpr int32_t kSkillHeld = 38;
constexpr int32_t kSkillNotHeld = 42;
// The empty portrait of an item nobody holds.
constexpr int32_t kEmptyFacePart = 4924;
constexpr int32_t kEmptyFaceGroup = 282;

// The unsigned cast folds both range checks into one: -1 becomes 4,294,967,295 and fails, 39
// passes, 40 fails.
bool isForce(int32_t f) { return static_cast<uint32_t>(f) < static_cast<uint32_t>(kForceNum); }

// A negative number means nobody and gives null before the table is asked. The upper end is not
// checked here.
CPerson* pcPersonOf(int32_t p) { return p < 0 ? nullptr : pcBound(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p))); }

// A negative location comes back as -1, the same value the holder setters store for an item that
// has no city. The officer must not be null.
int32_t nCityOf(const CPerson* p)
{
    const int32_t city = static_cast<int32_t>(p->eGetLocationCity());
    return city < 0 ? -1 : FuncMinMax(0, city, kForceNum - 1);
}

}  // namespace item_edit_cpp

// The base gets the addresses of the button, header row and row pointers, which CreateViews fills
// in later. The -1 in both holder arrays means no holder and stands until BackupItemData reads the
// table.
CItemEdit::CItemEdit() : CEditFrameDlg(NAV_PAD_RING, m_apcButton, kButtonNum, &m_pcHeaderRow, 1, m_apcRow, kRowNum)
{
    for (uint32_t n = 0; n < kItemNum; ++n) {
        m_anForce[n] = -1;
        m_anOwner[n] = -1;
    }
    m_dwButtonFlags = kDecide | kCancel;
}

// The qualified name makes plain that this class's own DeleteViews runs: virtual calls in a
// destructor do not reach a further derived class, and the base destructor could no longer reach
// this override.
CItemEdit::~CItemEdit() { CItemEdit::DeleteViews(); }

void CItemEdit::Initialize(SQuorDialogParam& param)
{
    // The allocator is taken from param directly because the base has not been initialized with it
    // yet.
    static_cast<void>(BackupItemData(param.pAllocator));
    CStrategyBaseCmdDialog2::Initialize(param);
}

// Copies the item table, then lifts the force and owner of each record into m_anForce and
// m_anOwner. Holder edits change just these arrays while the records keep the values read here,
// which is what IsChangedData compares against and why RestoreItemData writes the holders
// separately. On failure it returns before touching the arrays.
bool CItemEdit::BackupItemData(ovra::IMemoryAllocator* allocator)
{
    using namespace item_edit_cpp;
    if (!m_Copy.bCreate(cGetItemElement(), pWidgetAllocator(allocator))) {
        return false;
    }
    for (uint32_t n = 0; n < kItemNum; ++n) {
        const SI* r = m_Copy.pGetRecord(n);
        m_anForce[n] = r->nGet<SI::kForce>();
        m_anOwner[n] = r->nGet<SI::kOwner>();
    }
    return true;
}

// m_eItem must change last: SetItemData compares the new item with the one still in m_eItem to see
// whether an edited item is being left. When no element is bound, the working copy is not moved,
// and UpdateItem stops at the null m_pcItem.
void CItemEdit::SetItem(EItem item)
{
    m_pcItem = pcBound(cGetItemElement()->pcGetItem(item));
    if (m_pcItem != nullptr) {
        SetItemData(item);
    }
    m_eItem = item;
}

void CItemEdit::SetItemData(EItem item)
{
    // This test has to come before bSetRecord. IsChangedData compares record contents just for the
    // shown record, so once the copy has moved on, an edit to the item being left would go
    // unnoticed. m_nChanged keeps that fact.
    if (m_eItem >= 0 && m_eItem != item && IsChangedData(m_eItem)) {
        m_nChanged = 1;
    }
    static_cast<void>(m_Copy.bSetRecord(static_cast<uint32_t>(item)));
}

// The record's contents are tested for the shown item alone, but the holders are tested over the
// whole table. With item 3 shown and untouched, and item 7's owner changed from 12 to -1,
// IsChangedData(3) is still true.
bool CItemEdit::IsChangedData(EItem item) const
{
    using namespace item_edit_cpp;
    const auto n = static_cast<uint32_t>(item);
    if (n >= kItemNum || !m_Copy.isCreated()) {
        return false;
    }
    if (n == m_Copy.uiGetShown() && m_Copy.IsChanged(n)) {
        return true;
    }
    for (uint32_t i = 0; i < kItemNum; ++i) {
        const SI* r = m_Copy.pGetRecord(i);
        if (m_anForce[i] != r->nGet<SI::kForce>() || m_anOwner[i] != r->nGet<SI::kOwner>()) {
            return true;
        }
    }
    return false;
}

// ======== the holder ========

void CItemEdit::SetItemForce(EForce force)
{
    using namespace item_edit_cpp;
    CItem* item = pcGetWorking();
    const auto n = static_cast<uint32_t>(m_eItem);
    if (item == nullptr || n >= kItemNum) {
        return;
    }
    // The former force is read before the array entry is overwritten, because the release path
    // below needs it to find a city for the item.
    const int32_t old = m_anForce[n];
    const int32_t f = static_cast<int32_t>(force);
    m_anForce[n] = f;
    item->SetStatus(static_cast<EItemStatus>(isForce(f) ? 1 : 0));
    // A force as holder excludes an officer and a city. Giving the item to force 5 leaves force 5,
    // owner -1, city -1 and status 1.
    if (isForce(f)) {
        m_anOwner[n] = -1;
        item->SetCity(static_cast<ECity>(-1));
        return;
    }
    // Release: the item is put in the city where the former force's ruler is. If there was no
    // former force, or it has no ruler, the item's city stays as it was.
    const CForce* previous = isForce(old) ? pcValid(cGetForceElement()->pcGetForce(static_cast<EForce>(old))) : nullptr;
    const CPerson* ruler = previous != nullptr ? pcPersonOf(static_cast<int32_t>(previous->eGetSovereign())) : nullptr;
    if (ruler != nullptr) {
        item->SetCity(static_cast<ECity>(nCityOf(ruler)));
    }
}

void CItemEdit::SetItemPerson(EPerson person)
{
    using namespace item_edit_cpp;
    CItem* item = pcGetWorking();
    const auto n = static_cast<uint32_t>(m_eItem);
    if (item == nullptr || n >= kItemNum) {
        return;
    }
    // Kept for the release path, which places the item where its former owner is.
    const int32_t old = m_anOwner[n];
    const int32_t p = static_cast<int32_t>(person);
    m_anOwner[n] = p;
    // An officer as holder excludes a force, so the force entry goes to -1 and UpdateItem derives
    // the force to show from the officer. The status is 1 if one of the three officer checks
    // holds, otherwise 0.
    if (const CPerson* officer = pcPersonOf(p)) {
        m_anForce[n] = -1;
        item->SetStatus(static_cast<EItemStatus>(officer->IsZaiya() || officer->IsGeneki() || officer->IsHoryo() ? 1 : 0));
        item->SetCity(static_cast<ECity>(-1));
        return;
    }
    // Reached when person names nobody. With a former owner the item goes to status 0 and to his
    // city; without one neither value is touched, so releasing an unowned item changes nothing in
    // the record.
    if (const CPerson* previous = pcPersonOf(old)) {
        item->SetStatus(static_cast<EItemStatus>(0));
        item->SetCity(static_cast<ECity>(nCityOf(previous)));
    }
}

// Turns a list answer into a holder number: -2 leaves the holder alone, -1 releases, and 0 or more
// is the new holder. With 3 rows, answers -1 and 4 give -2 and answer 3 gives -1. Answer 1 on a
// row for number 12 gives 12, or -1 if 12 is already the holder, so picking the present holder
// again releases the item.
int32_t CItemEdit::nChoiceOf(int32_t answer, const CSelData* rows, uint32_t count, int32_t present, bool force)
{
    if (answer < 0 || static_cast<uint32_t>(answer) > count) {
        return -2;
    }
    if (static_cast<uint32_t>(answer) == count) {
        return -1;
    }
    // The row data is an untyped pointer, so the force argument must match what the caller put in
    // the rows: CForce for true, CPerson for false.
    const void* data = rows[answer].pGetData();
    const int32_t chosen = force ? static_cast<int32_t>(static_cast<const CForce*>(data)->eGetNumber())
                                 : static_cast<int32_t>(static_cast<const CPerson*>(data)->eGetNumber());
    return chosen == present ? -1 : chosen;
}

namespace item_edit_cpp {

// A list of the editor's own over rows, on the kind's standard tabs; the active list control put
// aside meanwhile.
int32_t nOpenHolderList(CItemEdit& editor, E_LISTTYPE type, EDataKind kind, E_DLGCAPTION caption, CSelData* rows,
                        uint32_t count)
{
    LIST_TAB_PARAM* tabs = nullptr;
    CListCtrl::SetTabParam(kind, &tabs, kind);
    // The active list control, the editor's visibility and the caption are changed for the time of
    // the list and put back in reverse order after it. A return added in between would leave the
    // editor hidden and the caption in place.
    CListCtrl* active = CListManager::pGetActiveListCtrl();
    CListManager::SetActiveListCtrl(nullptr);
    editor.SetVisible(0);
    CListCtrl list;
    // The list draws on the editor's allocator, both directly and as the work allocator obtained
    // from it.
    ovra::IMemoryAllocator* a = editor.pGetAllocator();
    auto* work = const_cast<ovra::CMemoryAllocator*>(a->AsCMemoryAllocator());
    CListManager::AddCaption(caption);
    // The call gives back the answer itself, so rows need to live just until it returns; nChoiceOf
    // then reads the same rows with that answer.
    const int32_t answer = list.nOpen(type, kind, rows, count, 0, 1, LBMODE_NORMAL, &editor, tabs, kListPriority,
                                      CANCEL_CLOSE, a, work, -1, 0, nullptr, 0);
    CListManager::RemoveCaption(caption);
    editor.SetVisible(1);
    CListManager::SetActiveListCtrl(active);
    return answer;
}

}  // namespace item_edit_cpp

void CItemEdit::EditForce()
{
    using namespace item_edit_cpp;
    const auto n = static_cast<uint32_t>(m_eItem);
    if (n >= kItemNum || pcGetWorking() == nullptr) {
        return;
    }
    // One slot per force number. The loop adds at most one row for each, and numbers without a
    // valid force are left out, so a row's index can differ from its force number; nChoiceOf
    // therefore reads the number from the row's data.
    CSelData rows[kForceNum];
    uint32_t count = 0;
    for (int32_t f = 0; f < kForceNum; ++f) {
        if (CForce* force = pcValid(cGetForceElement()->pcGetForce(static_cast<EForce>(f)))) {
            // The last argument marks the row of the force that holds the item now.
            rows[count++] = CSelData(force, 1, m_anForce[n] == f ? 1 : 0);
        }
    }
    // The list opens in the middle map type if the main menu's force list was last in that type,
    // and in the normal type otherwise, including when there is no such list.
    const CListCtrl* menuList = pcGetEditUxListCtrl(CEditUxMainDlg::BTN_FORCE);
    const E_LISTTYPE type =
        menuList != nullptr && menuList->eGetLastListType() == LISTTYPE_MIDDLEMAP ? LISTTYPE_MIDDLEMAP : LISTTYPE_NORMAL;
    const int32_t answer = nOpenHolderList(*this, type, kListDataForce, kCaptionForce, rows, count);
    const int32_t chosen = nChoiceOf(answer, rows, count, m_anForce[n], true);
    if (chosen != -2) {
        SetItemForce(static_cast<EForce>(chosen));
    }
    // Runs after a cancelled list too; the holder is then unchanged and the same values are shown
    // again.
    UpdateAll();
}

void CItemEdit::EditPerson()
{
    using namespace item_edit_cpp;
    const auto n = static_cast<uint32_t>(m_eItem);
    ovra::IMemoryAllocator* a = pGetAllocator();
    // All of these are checked before the row block is allocated, so the early returns have
    // nothing to free. The button check also keeps a kKindSeal item from getting an officer
    // through this method.
    if (a == nullptr || n >= kItemNum || pcGetWorking() == nullptr || !isPersonButtonEnabled()) {
        return;
    }
    void* memory = a->Alloc(sizeof(CSelData) * kPersonRows, ovra::MakeAllocInfo(edit_working_copy::kEditAllocTag));
    if (memory == nullptr) {
        return;
    }
    auto* rows = static_cast<CSelData*>(memory);
    uint32_t count = 0;
    for (uint32_t p = 0; p < kPersonRows; ++p) {
        CPerson* officer = pcValid(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)));
        // Officers for whom IsShibou holds are left out, so row indexes and officer numbers drift
        // apart here as well.
        if (officer != nullptr && !officer->IsShibou()) {
            rows[count++] = CSelData(officer, 1, m_anOwner[n] == static_cast<int32_t>(p) ? 1 : 0);
        }
    }
    const int32_t answer = nOpenHolderList(*this, LISTTYPE_NORMAL, kListDataPerson, kCaptionPerson, rows, count);
    const int32_t chosen = nChoiceOf(answer, rows, count, m_anOwner[n], false);
    // Freed after nChoiceOf and not before, because that call still reads the chosen row.
    a->Free(memory);
    if (chosen != -2) {
        SetItemPerson(static_cast<EPerson>(chosen));
    }
    UpdateAll();
}

// Releases the holder that belongs to the focused button: the force for button 0, the officer for
// button 1. With the focus elsewhere nothing is released, but the views are still refreshed and
// the event returns 1.
int32_t CItemEdit::on_r3_up(EVENT_DATA* /*event*/)
{
    const CView* focus = g_WindowSystem.pGetFocusView();
    if (focus != nullptr && focus == m_apcButton[0]) {
        SetItemForce(static_cast<EForce>(-1));
    } else if (focus != nullptr && focus == m_apcButton[1]) {
        SetItemPerson(static_cast<EPerson>(-1));
    }
    UpdateAll();
    return 1;
}

// The kind is read from the table's own item, not from the working record. Without a bound item
// the answer is false.
bool CItemEdit::isPersonButtonEnabled() const
{
    return m_pcItem != nullptr && static_cast<int32_t>(m_pcItem->eGetKind()) != kKindSeal;
}

// ======== decide and cancel ========

void CItemEdit::RestoreItemData()
{
    CItemElement* table = cGetItemElement();
    // The copied records still carry the holders read by BackupItemData, since edits went to the
    // arrays. The loop therefore sets force and owner after the commit, so that the edited holders
    // are the ones that remain in the table.
    m_Copy.Commit(table);
    for (uint32_t n = 0; n < kItemNum; ++n) {
        CItem* item = pcValid(table->pcGetItem(static_cast<EItem>(n)));
        if (item == nullptr) {
            continue;
        }
        item->SetForce(static_cast<EForce>(m_anForce[n]));
        item->SetOwner(static_cast<EPerson>(m_anOwner[n]));
    }
}

void CItemEdit::EnterDecideButton()
{
    m_nChanged = 0;
    RestoreItemData();
    // Selects the record again after the write. The item equals m_eItem, so SetItemData skips its
    // change test and m_nChanged stays 0 from above.
    SetItemData(m_eItem);
    CStrategyBaseCmdDialog2::EnterDecideButton();
}

// ======== showing ========

void CItemEdit::CreateViews()
{
    using namespace item_edit_cpp;
    ovra::IMemoryAllocator* a = pGetParamAllocator();
    CView* base = pcGetDialogView();
    const uint32_t priority = rGetParam().uiPriority + 2;
    const uint32_t id = rGetParam().uiDialogId;
    m_pcHeaderRow = newgame_parts::pMakeRow(base, a, id + 1, priority, CREGION(300, 40, 600, 30),
                                            SLayout{10, 580, 0, 0, 0, 0, 0}, nullptr);
    for (int32_t r = 0; r < kRowNum; ++r) {
        m_apcRow[r] = newgame_parts::pMakeRow(base, a, id + 2 + static_cast<uint32_t>(r), priority,
                                              CREGION(300, 80 + 30 * r, 400, 30), kRowLayout, nullptr);
        if (m_apcRow[r] != nullptr) {
            // Rows 0 to 4 take their labels from kItemColumns, rows 5 and up from the officer
            // columns: row 5 is column 15, row 8 is column 18. UpdateItem fills the right-hand
            // values with the same split.
            m_apcRow[r]->set_left(r < 5 ? SParamItem::GetListParam(kItemColumns[r])
                                        : SParamPerson::GetListParam(kPersonColumnFirst + r - 5));
        }
    }
    for (int32_t k = 0; k < kSkillNum; ++k) {
        auto* plate = pNewWidgetObject<CMarkerView>(a);
        if (plate == nullptr) {
            continue;
        }
        plate->Create(id + kSkillId + static_cast<uint32_t>(k), priority,
                      CREGION(kSkillX + kSkillPitchX * (k / kSkillRows), kSkillY + kSkillPitchY * (k % kSkillRows),
                              kSkillPitchX - 2, kSkillPitchY - 2),
                      static_cast<EG1T>(kSkillHeld), base, a);
        plate->SetString(skill_util::strGetSkillName(static_cast<ESkill>(k)));
        plate->SetSkill(k);
        base->AddView(plate);
        m_apcSkill[k] = plate;
    }
    m_apcSprite[SPRITE_PICTURE] = pane_parts::pcOwnSprite(a, base, kPicture, priority);
    m_apcSprite[SPRITE_FACE] = pane_parts::pcOwnSprite(a, base, kFace, priority);
    for (int32_t n = 0; n < 2; ++n) {
        m_apcSprite[SPRITE_LINE1 + n] = pcMakeEditSeparator(*base, a, kLines[n], priority);
    }
    m_apcSprite[SPRITE_PLATE] = pane_parts::pcPlateSprite(a, base, kPlate, priority, 583, 591, 52);
    // The name is inset in the plate, at 744, 318 with a size of 172 by 24, and has a priority one
    // above the plate's.
    m_pcName = pane_parts::pcTextSprite(a, base, CNPOINT(kPlate.x + 4, kPlate.y + 2),
                                        CNPOINT(kPlate.width - 8, kPlate.height - 4), priority + 1, "",
                                        TEXT_LOCATE_CENTER, 0);
    // The buttons made below use these parts; DeleteViews unloads them once the buttons are
    // dropped.
    LayoutHelper::LoadHanyouBtnParts(1);
    for (int32_t i = 0; i < kButtonNum; ++i) {
        pcMakePageButton(i, id + kForceButtonId + static_cast<uint32_t>(i), priority, CREGION(740, 80 + 44 * i, 200, 36),
                         kButtonLabels[i]);
    }
    // The guides repeat the button rows: buttons lie at y 80 and 80 + 44 = 124 and end at x 940, 8
    // before the guides. Moving the buttons means moving these too.
    const CREGION guides[kButtonNum] = {{948, 80, 100, 36}, {948, 124, 100, 36}};
    edit_view_parts::MakeKeyGuides(*base, m_apcGuide, guides, kButtonNum, priority, a);
    for (CKeyGuideHelper* guide : m_apcGuide) {
        if (guide != nullptr) {
            guide->SetText(kReleaseGuide, CTextAreaBase::nStrLen(kReleaseGuide) * kGuideHalfCell, nullptr, 0, 0);
        }
    }
    MakePadRing();
}

void CItemEdit::DeleteViews()
{
    // The destructor comes through here as well, also for an editor that was never given an
    // allocator; the drops below need one, so there is nothing to do without it.
    if (pGetParamAllocator() == nullptr) {
        return;
    }
    // The button parts stay loaded while the buttons live.
    if (bDropPageButtons()) {
        LayoutHelper::LoadHanyouBtnParts(0);
    }
    newgame_parts::Drop(m_pcName, pGetParamAllocator());
    edit_view_parts::DropSprites(m_apcGuide, pGetParamAllocator());
    for (CImageSprite*& sprite : m_apcSprite) {
        newgame_parts::Drop(sprite, pGetParamAllocator());
    }
    edit_view_parts::DropViews(m_apcSkill, pGetParamAllocator());
    DropRows();
}

bool CItemEdit::bAddToManager()
{
    if (CView* base = pcGetDialogView()) {
        edit_view_parts::AddChildViews(*base, m_apcButton);
    }
    for (CImageSprite* sprite : m_apcSprite) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    if (m_pcName != nullptr) {
        m_pcName->bAddToManager();
    }
    edit_view_parts::AddSpritesToManager(m_apcGuide);
    return CQuorDialog::bAddToManager();
}

void CItemEdit::SetVisible(int32_t visible)
{
    // The plate and the name are switched on with the rest here, and UpdateVisible then hides them
    // again if no officer holds the item. It must run after CQuorDialog::SetVisible because it
    // asks isVisible.
    ShowPageButtons(visible);
    CQuorDialog::SetVisible(visible);
    edit_view_parts::ShowAll(m_apcSkill, visible);
    for (CImageSprite* sprite : m_apcSprite) {
        newgame_parts::Show(sprite, visible);
    }
    newgame_parts::Show(m_pcName, visible);
    edit_view_parts::ShowAll(m_apcGuide, visible);
    UpdateVisible();
}

bool CItemEdit::isHolderShown() const
{
    using namespace item_edit_cpp;
    const auto n = static_cast<uint32_t>(m_eItem);
    return n < kItemNum && pcPersonOf(m_anOwner[n]) != nullptr;
}

void CItemEdit::UpdateVisible()
{
    // While the dialog is hidden the holder's plate and name must not be shown on their own, which
    // could happen as UpdateItem ends with this call.
    if (!isVisible()) {
        return;
    }
    const int32_t holder = isHolderShown() ? 1 : 0;
    newgame_parts::Show(m_apcSprite[SPRITE_PLATE], holder);
    newgame_parts::Show(m_pcName, holder);
}

// Draws the holder's portrait, name and skills. Without a holder the empty portrait is drawn and
// the skill plates go to the not-held look; the old name stays in its sprite, but UpdateVisible
// hides it.
void CItemEdit::UpdateHolder(const CPerson* holder)
{
    using namespace item_edit_cpp;
    ovra::IMemoryAllocator* a = pGetParamAllocator();
    if (holder != nullptr) {
        pane_parts::DrawFace(m_apcSprite[SPRITE_FACE], holder->nGetFace(), a);
        pane_parts::SetSpriteText(m_pcName, SParamPerson::str_name(const_cast<CPerson*>(holder)), TEXT_LOCATE_CENTER, 0);
    } else if (CQuorSurface* face = m_apcSprite[SPRITE_FACE] != nullptr ? m_apcSprite[SPRITE_FACE]->pGetOwnSurface() : nullptr) {
        // The surface is cleared first so that nothing of the previous portrait remains around or
        // under the empty one, then flagged as updated.
        face->DrawFillClear(0);
        pane_parts::ComposePlate(face, CREGION(0, 0, kFace.width, kFace.height), kEmptyFacePart, kEmptyFacePart,
                                 kEmptyFaceGroup, a);
        face->SetFlag(CQuorSurface::kFlagUpdate);
    }
    for (int32_t k = 0; k < kSkillNum; ++k) {
        if (CMarkerView* plate = m_apcSkill[k]) {
            const bool held = holder != nullptr && holder->IsGetSkills(static_cast<ESkill>(k));
            plate->SetMarkerBase(static_cast<EG1T>(held ? kSkillHeld : kSkillNotHeld), 1);
            plate->SetFontColor(static_cast<EFontColor>(held ? 8 : 9));
        }
    }
}

// Button 0 runs EditForce and button 1 EditPerson. The labels, on_r3_up and UpdateAll go by the
// same order, so a reordering has to cover them all.
bool CItemEdit::bOnPageButton(int32_t n) { return bRunPage(*this, item_edit_cpp::kPages, n, false); }

void CItemEdit::UpdateAll()
{
    UpdateItem();
    // Refreshed along with the item because whether an officer may hold it depends on the item's
    // kind.
    if (m_apcButton[1] != nullptr) {
        m_apcButton[1]->SetPushable(isPersonButtonEnabled() ? 1 : 0);
    }
}

void CItemEdit::UpdateItem()
{
    using namespace item_edit_cpp;
    CItem* item = pcGetWorking();
    const auto n = static_cast<uint32_t>(m_eItem);
    if (m_pcItem == nullptr || item == nullptr || n >= kItemNum) {
        return;
    }
    edit_header_text::Format(m_szHeader, sizeof(m_szHeader), item->strGetName(), 12, item->strGetYomi(), 24);
    if (m_pcHeaderRow != nullptr) {
        m_pcHeaderRow->set_left(m_szHeader);
    }
    // Row 0 is left out here: its force may have to come from the holder, so it is filled further
    // down.
    for (int32_t r = 1; r < 5; ++r) {
        if (m_apcRow[r] != nullptr) {
            m_apcRow[r]->set_right(SParamItem::GetListParam(kItemColumns[r]), item);
        }
    }
    pane_parts::DrawItemStill(m_apcSprite[SPRITE_PICTURE], item->nGetStill(), pGetParamAllocator());
    CPerson* holder = pcPersonOf(m_anOwner[n]);
    UpdateHolder(holder);
    for (int32_t r = 5; r < kRowNum; ++r) {
        // Emptied first, so that the four ability rows go blank when the item has no officer,
        // instead of keeping the last one's numbers.
        m_aszRow[r][0] = '\0';
        if (holder != nullptr) {
            const int32_t value = r == 5   ? holder->nGetTousotsu()
                                  : r == 6 ? holder->nGetBuryoku()
                                  : r == 7 ? holder->nGetChiryoku()
                                           : holder->nGetSeiji();
            std::snprintf(m_aszRow[r], sizeof(m_aszRow[r]), "%d", static_cast<int>(value));
        }
        if (m_apcRow[r] != nullptr) {
            m_apcRow[r]->set_right(m_aszRow[r]);
        }
    }
    const CForce* force = nullptr;
    // An item without a force of its own shows the force of the officer who holds it: with force
    // -1 and an owner serving force 3, row 0 names force 3. If neither gives a valid force, the
    // row is blank.
    if (m_anForce[n] < 0 && holder != nullptr && holder->IsDataValid()) {
        force = pcValid(cGetForceElement()->pcGetForce(holder->eGetForce()));
    } else if (isForce(m_anForce[n])) {
        force = pcValid(cGetForceElement()->pcGetForce(static_cast<EForce>(m_anForce[n])));
    }
    std::snprintf(m_aszRow[0], sizeof(m_aszRow[0]), "%s", force != nullptr ? force->strGetName() : "");
    if (m_apcRow[0] != nullptr) {
        m_apcRow[0]->set_right(m_aszRow[0]);
    }
    UpdateVisible();
}

// ======== the entry ========

void CItemEditCtrl::DoCommand(ovra::IMemoryAllocator* a1, ovra::IMemoryAllocator* a2, EItem item, int32_t flag)
{
    static_cast<void>(a2);
    CItemEdit editor;
    SQuorDialogParam param = EditFrameParam(a1, 144, 464, CNPOINT(585, 397));
    // Initialize has to come before SetItem, because it creates the working copy in which SetItem
    // selects the record.
    editor.Initialize(param);
    editor.SetItem(item);
    if (flag != 0) {
        editor.m_eBackground = CQuorDialog::BG_NO_CAPTION;
    }
    // A registered run function takes the place of the modal loop and gets the editor fully set
    // up. The editor is a local, so the function must not keep the reference after it returns.
    if (item_edit_ctrl_script::PFN_RUN run = item_edit_ctrl_script::pfnGetRun()) {
        run(editor);
        return;
    }
    static_cast<void>(editor.DoModal(nullptr));
}

namespace item_edit_ctrl_script {

namespace {
PFN_RUN s_pfnRun = nullptr;
}

// Passing null restores the modal loop in DoCommand.
void SetRun(PFN_RUN run) { s_pfnRun = run; }
PFN_RUN pfnGetRun() { return s_pfnRun; }

}  // namespace item_edit_ctrl_script
