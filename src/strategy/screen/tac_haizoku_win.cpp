// The officer assignment window of the city view: its faces of the city's officers who can take an
// order, the yield panel before and after, the full list, the automatic assignment and its results.
#include "strategy/screen/tac_haizoku_win.h"

#include <cstdio>

#include "gamedata/adjust_param.h"
#include "gamedata/data_kind.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/city_economy.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/skill.h"
#include "params/param_person.h"
#include "rules/cmd_ctrl_util.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/dialogs/haizoku_cmd_dialog.h"
#include "strategy/screen/city_window_kit.h"
#include "strategy/screen/panel_text.h"
#include "text/help_ctrl.h"
#include "text/msg_args.h"
#include "text/one_narration_view_manager.h"
#include "ui/dialogs/quor_dialog.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_typed.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/quor_button.h"
#include "ui/widgets/widget_alloc.h"

namespace {

constexpr CREGION kHaizokuWindow(43, 487, 1196, 211);
// The plates end flush with the window: the frame's 55 + 156 gives the height of 211, and the
// header plate's 847 + 349 gives the width of 1196. A change to kHaizokuWindow has to be carried
// into both.
constexpr CREGION kHaizokuFrame(0, 55, 1196, 156);
constexpr CREGION kHaizokuTitlePlate(0, 15, 316, 45);
constexpr CREGION kHaizokuTitlePicture(56, 23, 204, 36);
constexpr CREGION kHaizokuHeaderPlate(847, 0, 349, 60);
constexpr CREGION kHaizokuHeaderText(890, 5, 251, 50);
constexpr CREGION kHaizokuFaces(72, 59, 1040, 118);
constexpr CREGION kHaizokuBalloonArea(359, 0, 531, 551);
constexpr CREGION kHaizokuPanel(56, 76, 188, 396);
// The surface reaches exactly to the panel's far corner, 56 + 188 = 244 and 76 + 396 = 472, so
// moving or growing kHaizokuPanel means changing this size too.
constexpr CNPOINT kHaizokuPanelSurface(244, 472);

constexpr int32_t kHaizokuTitlePart = 1522;
constexpr int32_t kHaizokuPanelPart = 4919;
constexpr int32_t kHaizokuHeaderMsg = 7236;
constexpr int32_t kHaizokuFaceVisible = 10;
constexpr int32_t kHaizokuColourLabel = 20;
constexpr int32_t kHaizokuColourSkill = 8;
constexpr uint32_t kHaizokuListPriorityStep = 4096;

// Entry i pairs with m_abLoaded[i]; the third flag of that array belongs to the button parts and
// not to a group.
constexpr EG1T kHaizokuGroups[2] = {static_cast<EG1T>(82), static_cast<EG1T>(282)};
// This group and the next are held just for the blocks of DrawSubInfoSprite that draw with them,
// unlike kHaizokuGroups, which Create loads for the window's life.
constexpr EG1T kHaizokuGroupPips = static_cast<EG1T>(95);
constexpr EG1T kHaizokuGroupSkill = static_cast<EG1T>(38);

// Labels: fame, gold, food, soldiers; before and after.
constexpr const char* kHaizokuLabel[4] = {"\x96\xbc\x90\xba", "\x8b\xe0", "\x95\xba\x97\xc6", "\x95\xba\x97\xcd"};
constexpr const char* kHaizokuBefore = "\x94\x7a\x91\xae\x91\x4f";
constexpr const char* kHaizokuAfter = "\x94\x7a\x91\xae\x8c\xe3";
// Yield captions of kinds 0, 1, 2 and 7: gold income, food income, recruits, fame gained.
constexpr const char* kHaizokuCaptionGold = "\x8b\xe0\x8e\xfb\x93\xfc";
constexpr const char* kHaizokuCaptionFood = "\x95\xba\x97\xc6\x8e\xfb\x93\xfc";
constexpr const char* kHaizokuCaptionRecruit = "\x95\xe5\x95\xba\x97\xca";
constexpr const char* kHaizokuCaptionFame = "\x96\xbc\x90\xba\x8f\xe3\x8f\xb8\x97\xca";
// "%d/month +%2d" and the full-width minus.
constexpr const char* kHaizokuFameFormat = "%d/\x8c\x8e +%2d";
constexpr const char* kHaizokuNone = "\x81\x7c";

// Cells inside the panel: the four figures, the design, the pips, the yields and the skills.
constexpr CREGION kCellLabel[4] = {{11, 27, 40, 20}, {11, 52, 40, 20}, {11, 77, 40, 20}, {11, 102, 40, 20}};
constexpr CREGION kCellValue[4] = {{92, 27, 80, 20}, {92, 52, 80, 20}, {92, 77, 80, 20}, {92, 102, 80, 20}};
constexpr CREGION kCellDesignName(11, 132, 60, 20);
constexpr CREGION kCellDesignLevel(142, 132, 30, 20);
constexpr CREGION kCellCaption(42, 172, 100, 20);
constexpr CREGION kCellBeforeLabel(17, 202, 60, 20);
constexpr CREGION kCellBeforeValue(87, 202, 80, 20);
constexpr CREGION kCellAfterLabel(17, 232, 60, 20);
constexpr CREGION kCellAfterValue(87, 232, 80, 20);
constexpr CREGION kCellSkillPlate[2] = {{16, 280, 48, 28}, {16, 330, 48, 28}};
constexpr CREGION kCellSkillText[2] = {{67, 272, 100, 42}, {67, 326, 100, 42}};

ESurfaceParts eHaizokuPart(int32_t part) { return static_cast<ESurfaceParts>(part); }

// Shifts a cell from panel coordinates to the panel surface's own. The first value cell (92, 27,
// 80, 20) becomes (148, 103, 80, 20).
CREGION rgInPanel(const CREGION& cell)
{
    return CREGION(kHaizokuPanel.x + cell.x, kHaizokuPanel.y + cell.y, cell.width, cell.height);
}

}  // namespace

CTacHaizokuWin::CTacHaizokuWin() = default;

// The qualified call names this class's own Destroy. If the window was already torn down, the null
// allocator makes it return at once.
CTacHaizokuWin::~CTacHaizokuWin() { CTacHaizokuWin::Destroy(); }

// ---- rules ----

int32_t CTacHaizokuWin::nCalcYield(const CHouse& house, const CPerson* officer)
{
    // A house without a force keeps the three bonuses at zero, so its yield without an officer is
    // 0.
    const CForce* force = house.pGetForce();
    int32_t bonus[3] = {};
    if (force != nullptr) {
        force->GetRevenueUpgradeBonus(bonus[0], bonus[1], bonus[2]);
    }
    const int32_t kind = house.eGetKind();
    // Without an officer every production type counts as 0, which leaves just the force's bonus in
    // the cases below.
    const auto income = [&](int32_t type) {
        return officer != nullptr ? house.CalcOneHouseIncome(static_cast<EProductionType>(type), officer, nullptr) : 0;
    };
    switch (kind) {
    case HOUSE_DESIGN_KIND_ICHIBA:
        // The two terms exclude each other: with an officer the result is the house's income
        // alone, without one it is the bonus alone.
        return income(0) + (officer == nullptr ? bonus[0] : 0);
    case HOUSE_DESIGN_KIND_HATAKE:
        return income(1) + (officer == nullptr ? bonus[1] : 0);
    case HOUSE_DESIGN_KIND_BOHEIJO:
        // The recruit bonus is scaled as a percentage, multiplied before it is divided: a bonus of
        // 7 at a rate of 50 gives 350 / 100, returned as 3.
        return income(2) + (officer == nullptr ? bonus[2] * city_economy::nGetRecruitRate() / 100 : 0);
    case HOUSE_DESIGN_KIND_JUNSATSU:
        return income(3);
    default:
        return 0;
    }
}

int32_t CTacHaizokuWin::nKeyColumn(int32_t ability)
{
    // Indexed by ability. Ability 4 breaks the run with column 56, and ability 5 has no column, so
    // it gives -1 just like an index outside 0 to 7.
    static constexpr int32_t kColumns[8] = {15, 16, 17, 18, 56, -1, 23, 24};
    return ability >= 0 && ability < 8 ? kColumns[ability] : -1;
}

// Each supported kind owns two consecutive messages, one per slot. The bases do not follow the
// order of the kinds (kind 1 starts at 10561, kind 0 at 10563), so the number cannot be computed
// from the kind. Kind 1 with slot 1 gives 10562.
int32_t CTacHaizokuWin::nSkillMessage(int32_t kind, int32_t slot)
{
    if (slot < 0 || slot > 1) {
        return -1;
    }
    switch (kind) {
    case 0:
        return 10563 + slot;
    case 1:
        return 10561 + slot;
    case 2:
        return 10565 + slot;
    case 4:
        return 10567 + slot;
    case 7:
        return 10569 + slot;
    default:
        return -1;
    }
}

// Kinds 0 to 7 have a tab, for example kind 6 gives 11. For the -1 of other values SelectFromList
// falls back to the general tab set.
int32_t CTacHaizokuWin::nRelatedTab(int32_t kind)
{
    static constexpr int32_t kTabs[8] = {2, 3, 4, 5, 6, 7, 11, 13};
    return kind >= 0 && kind < 8 ? kTabs[kind] : -1;
}

// The bound is the number of rows and not m_nPersonNum, which a later GatherPersons may change.
// The result is also null for a row whose officer could not be looked up, so callers test it
// before use.
const CPerson* CTacHaizokuWin::pcRowPerson(int32_t i) const
{
    return i >= 0 && i < static_cast<int32_t>(m_uiRowNum) ? static_cast<const CPerson*>(m_acRow[i].pGetData()) : nullptr;
}

// ---- creation ----

void CTacHaizokuWin::GatherPersons()
{
    m_nPersonNum = 0;
    // The array comes back in gathering order. Create and ResetOpen sort it next and fill the rows
    // last, because the rows copy the order they find here.
    quorfunc::GetEnableOrderPersonArray(m_pCity, m_aePerson, kRowCapacity, m_nPersonNum, 0, 0, 0);
}

bool CTacHaizokuWin::Create(uint32_t id, uint32_t priority, CHouse* house, CCity* city, CField* parent,
                            ovra::IMemoryAllocator* allocator, ovra::CMemoryAllocator* listAllocator)
{
    // 1. What the window works on; its part groups.
    m_uPriority = priority;
    // Besides serving allocations, this pointer marks the window as created: Destroy does nothing
    // while it is null.
    m_pAllocator = allocator;
    m_pListAllocator = listAllocator;
    m_pCity = city;
    m_pHouse = house;
    LayoutHelper::LoadHanyouBtnParts(1);
    // Remembered so that Destroy undoes the button parts once and not for a window that never
    // loaded them.
    m_abLoaded[2] = true;
    city_window::LoadGroups(kHaizokuGroups, m_abLoaded, 2);
    // 2.-3. The view and its composed base surface.
    CView::Create(id, priority, kHaizokuWindow, parent, allocator);
    m_pBaseSurface = city_window::pCreateBaseSurface(*this, kHaizokuWindow, allocator);
    if (m_pBaseSurface != nullptr) {
        city_window::ComposeFrame(m_pBaseSurface, kHaizokuFrame, kHaizokuTitlePlate, kHaizokuTitlePart,
                                  kHaizokuTitlePicture, kHaizokuHeaderPlate, allocator);
        CTextArea title(m_pBaseSurface);
        PutPanelText(title, kHaizokuHeaderText, TEXT_LOCATE_LEFT, 0, "%s", CreateMessage(CMsgArgs(kHaizokuHeaderMsg)));
    }
    // 4. The officers, sorted for the house's design.
    GatherPersons();
    const CHouseDesign* design = house != nullptr ? house->pGetDesign() : nullptr;
    // Sorting must come before the rows are filled. The house's worker is placed first, so the
    // first face is the one step 9 shows. Without a design the key is -1.
    SortByParam(design != nullptr ? design->nGetKanrenParam() : -1, 1);
    // 5. The rows.
    m_eWorker = house != nullptr ? house->eGetWorker() : static_cast<EPerson>(-1);
    // The choice starts at the present worker, so picking that same officer again counts as no
    // change in DoImageListSelection.
    m_eSelected = m_eWorker;
    // Fixed here for the window's life: the face list is built for this many rows, and ResetOpen
    // refills them without adding any.
    m_uiRowNum = static_cast<uint32_t>(m_nPersonNum);
    for (int32_t i = 0; i < m_nPersonNum; ++i) {
        CPerson* person = realm_lookup::pcValidPerson(m_aePerson[i]);
        // A failed lookup still takes up its row, with a null officer, so row i and m_aePerson[i]
        // stay aligned. The last argument marks the present worker as selected.
        m_acRow[i] = CSelData(person, 1, person != nullptr && m_aePerson[i] == m_eWorker ? 1 : 0);
    }
    // 6. The faces.
    m_anColumnA[0] = design != nullptr ? nKeyColumn(design->nGetKanrenParam()) : -1;
    m_anColumnB[0] = design != nullptr ? nSkillColumn(design->eGetSkill(0)) : -1;
    m_anColumnB[1] = design != nullptr ? nSkillColumn(design->eGetSkill(1)) : -1;
    // With no officers there is no face list at all, which is why later uses of m_pImageList allow
    // for null.
    if (m_uiRowNum > 0) {
        // The list is given the window's own m_acRow, so the array has to outlive it; Destroy
        // removes the list while the rows still exist.
        m_pImageList = pNewWidgetObject<CPersonImageListCtrl>(
            pWidgetAllocator(allocator), priority, kHaizokuFaces, m_uiRowNum, static_cast<uint32_t>(kRowCapacity),
            m_acRow, 0U, m_anColumnA, m_anColumnB, kHaizokuFaceVisible, CImageListPersonBtn::MARKER_WORKPLACE, this,
            allocator, 0x10000U);
        if (m_pImageList != nullptr) {
            m_pImageList->SetBalloonType(0);
            m_pImageList->SetVisibleBase(0);
            m_pImageList->SetBalloonEnableRgn(kHaizokuBalloonArea);
        }
    }
    // 7. The panel.
    city_window::CreateSurfaceSprite(m_pSubInfoSurface, m_cSubInfoSprite, kHaizokuPanelSurface,
                                     CREGION(0, 0, kHaizokuPanelSurface.x, kHaizokuPanelSurface.y), priority,
                                     allocator);
    // Worker and candidate are the same here, so before and after agree. Step 9 paints over this
    // when there is a first officer.
    DrawSubInfoSprite(city, house, m_eWorker);
    // 8. Running, shown and focused; the narration bar and the balloons away.
    m_bOpen = 1;
    m_bChanged = 0;
    SetVisible(1);
    // Read before the window takes the focus, otherwise Destroy would have nothing but this window
    // to hand it back to.
    m_pPrevFocus = g_WindowSystem.pGetFocusView();
    g_WindowSystem.SetFocusView(this, 0);
    if (m_pImageList != nullptr) {
        // Asked for after the window's own focus, so that the faces end up with it.
        g_WindowSystem.SetFocusView(m_pImageList, 0);
    }
    city_window::TakeNarrationBarAway();
    if (m_pImageList != nullptr) {
        m_pImageList->SetBtnBalloonVisible(0);
    }
    // 9. The first face's officer shown.
    if (const CPerson* first = pcRowPerson(0)) {
        DrawSubInfoSprite(city, house, first->eGetNumber());
        // Records whose figures the panel holds, which lets EventHandle skip a repaint when the
        // focus lands on the same officer.
        m_eShown = first->eGetNumber();
    }
    return true;
}

bool CTacHaizokuWin::bAddToManager()
{
    return city_window::bAddParts(*this, m_pImageList, {&m_cSubInfoSprite});
}

bool CTacHaizokuWin::bRemoveFromManager() { return city_window::bRemoveParts(*this, {&m_cSubInfoSprite}); }

void CTacHaizokuWin::SetVisible(int32_t visible)
{
    city_window::ShowParts(m_pImageList, {&m_cSubInfoSprite}, visible);
    if (m_pImageList != nullptr) {
        // Hiding the window also disables the faces, so they take no input while the full list
        // stands in front.
        m_pImageList->SetEnable(visible);
    }
    CView::SetVisible(visible);
}

// Starts the dimming at the window's priority, and Close ends it. Create and Destroy call neither,
// so the owner has to pair the two.
void CTacHaizokuWin::Open() { city_window::BeginDimming(m_uPriority); }

void CTacHaizokuWin::Close() { city_window::EndDimming(); }

// ---- re-targets and results ----

void CTacHaizokuWin::SortByParam(int32_t key, int32_t withWorker)
{
    // Nothing is sorted without a house, as both its design and its worker go into the order.
    if (m_pHouse == nullptr || m_nPersonNum <= 0) {
        return;
    }
    const EPerson worker = withWorker != 0 ? m_pHouse->eGetWorker() : static_cast<EPerson>(-1);
    // This reorders m_aePerson alone. The rows keep their old order until they are filled again,
    // as UpdateImageList does.
    CHaizokuCmdDialog::SortPerson(key, m_aePerson, m_nPersonNum, m_pHouse->pGetDesign(), worker);
}

void CTacHaizokuWin::MarkSelected()
{
    // Rows are compared by officer number, so the mark follows the officer wherever a sort has put
    // him. The flags are set before the buttons are refreshed, since the redraw has to show the
    // new state.
    for (uint32_t i = 0; i < m_uiRowNum; ++i) {
        const CPerson* person = pcRowPerson(static_cast<int32_t>(i));
        m_acRow[i].SetSelected(person != nullptr && person->eGetNumber() == m_eSelected);
    }
    if (m_pImageList != nullptr) {
        m_pImageList->RefreshBtn();
    }
}

void CTacHaizokuWin::ResetOpen(CHouse* house)
{
    // A null house leaves the window on its present one with all its state.
    if (house == nullptr) {
        return;
    }
    m_bChanged = 0;
    // Set before the sort below, which takes the design and the worker from m_pHouse and not from
    // the argument.
    m_pHouse = house;
    m_bOpen = 1;
    m_eWorker = house->eGetWorker();
    // Must be set before UpdateImageList, whose closing MarkSelected reads it to mark the new
    // house's worker.
    m_eSelected = m_eWorker;
    DrawSubInfoSprite(m_pCity, house, m_eWorker);
    // The officers again; the faces keep the count Create built them with.
    GatherPersons();
    const CHouseDesign* design = house->pGetDesign();
    if (design != nullptr) {
        SortByParam(design->nGetKanrenParam(), 1);
    }
    UpdateImageList(design);
}

// Unlike ResetOpen this keeps the officers, their order and the columns. It reads the worker
// again, because handling the choice may have changed him, and makes him the choice the next pick
// is compared with.
void CTacHaizokuWin::KeepOpen()
{
    m_bOpen = 1;
    m_bChanged = 0;
    m_eWorker = m_pHouse != nullptr ? m_pHouse->eGetWorker() : static_cast<EPerson>(-1);
    m_eSelected = m_eWorker;
    DrawSubInfoSprite(m_pCity, m_pHouse, m_eWorker);
    if (m_pImageList != nullptr) {
        MarkSelected();
    }
}

void CTacHaizokuWin::UpdateImageList(const CHouseDesign* design)
{
    // Without a design there is no key ability or skill to show, so rows, columns and marks all
    // stay as they were.
    if (design == nullptr) {
        return;
    }
    for (uint32_t i = 0; i < m_uiRowNum; ++i) {
        // Two limits apply: the rows cannot grow past what the list was built for, and m_aePerson
        // is read no further than the officers just gathered.
        if (static_cast<int32_t>(i) < m_nPersonNum) {
            if (CPerson* person = realm_lookup::pcValidPerson(m_aePerson[i])) {
                // Written unselected; the mark is put back by MarkSelected once all rows are in
                // place.
                m_acRow[i] = CSelData(person, 1, 0);
            }
        }
    }
    m_anColumnA[0] = nKeyColumn(design->nGetKanrenParam());
    m_anColumnB[0] = nSkillColumn(design->eGetSkill(0));
    m_anColumnB[1] = nSkillColumn(design->eGetSkill(1));
    if (m_pImageList != nullptr) {
        // The list is told of the new columns before MarkSelected refreshes the buttons.
        m_pImageList->SetParam(m_anColumnA, m_anColumnB);
    }
    MarkSelected();
}

void CTacHaizokuWin::DoImageListSelection()
{
    // 1.-3. The first selected face with an officer; none given back keeps the old choice.
    const EPerson old = m_eSelected;
    // Cleared first, so that -1 after the loop means no row was found selected.
    m_eSelected = static_cast<EPerson>(-1);
    for (uint32_t i = 0; i < m_uiRowNum; ++i) {
        const CPerson* person = pcRowPerson(static_cast<int32_t>(i));
        // The face list is asked where there is one; otherwise the flags in the rows decide.
        const bool selected = m_pImageList != nullptr ? m_pImageList->IsSelect(i) : m_acRow[i].isSelected();
        if (person != nullptr && selected) {
            m_eSelected = person->eGetNumber();
            break;
        }
    }
    // Picking the current officer again leaves the window running. With 12 as the old choice, face
    // 12 returns here, while face 30 goes on to close the window with 30.
    if (m_eSelected != -1 && m_eSelected == old) {
        return;
    }
    // No face is selected. If there was no choice before either, nothing happens. An old choice of
    // 12 is put back, and the window still asks to close with m_bChanged set.
    if (m_eSelected == -1) {
        if (old == -1) {
            return;
        }
        m_eSelected = old;
    }
    // 4. The window asks to close with a choice.
    m_bOpen = 0;
    // Raised here and by the automatic assignment, both times together with clearing m_bOpen, so a
    // running window has it at 0. The city view then reads the choice from m_eSelected.
    m_bChanged = 1;
}

int32_t CTacHaizokuWin::SelectFromList()
{
    // The window is hidden for as long as the list is open and shown again whatever the result.
    SetVisible(0);
    const int32_t kind = m_pHouse != nullptr ? m_pHouse->eGetKind() : -1;
    const int32_t related = nRelatedTab(kind);
    LIST_TAB_PARAM* tabs = related != -1 ? SParamPerson::pUseRelatedTab(related) : SParamPerson::pGetTabSet(1);
    // Has to be matched by the RemoveCaption after nOpen; an early return in between would leave
    // the caption behind.
    CListManager::AddCaption(static_cast<E_DLGCAPTION>(kListCaption));
    CListCtrl list;
    // The list works on the same m_acRow as the faces, so a choice made there is picked up by
    // DoImageListSelection afterwards. It opens above this window: at priority 100 the list gets
    // 4196.
    const int32_t result =
        list.nOpen(static_cast<E_LISTTYPE>(0), static_cast<EDataKind>(78), m_acRow, m_uiRowNum, 1, 1, LBMODE_NORMAL,
                   this, tabs, m_uPriority + kHaizokuListPriorityStep, static_cast<ECancel>(2), m_pAllocator,
                   m_pListAllocator, -1, 0, nullptr, 0);
    CListManager::RemoveCaption(static_cast<E_DLGCAPTION>(kListCaption));
    SetVisible(1);
    return result;
}

void CTacHaizokuWin::Help()
{
    CHelpCtrl::DoCommand(m_pAllocator, static_cast<EHelpId>(kHelpTopic), this, 0);
}

// ---- the panel ----

CREGION CTacHaizokuWin::rgCalcPut() const { return kHaizokuPanel; }

void CTacHaizokuWin::DrawSubInfoSprite(CCity* city, CHouse* house, EPerson candidate)
{
    // On any missing piece, here or in the check below, the method returns before drawing, so the
    // earlier picture and m_Panel both remain.
    if (city == nullptr || house == nullptr || m_pSubInfoSurface == nullptr) {
        return;
    }
    const CDistrict* district = realm_lookup::pcValidDistrict(city->eGetDistrict());
    const CForce* force = realm_lookup::pcValidForce(city->eGetForce());
    const CHouseDesign* design = house->pGetDesign();
    // The district is not drawn; it just has to be valid, like the force and the design.
    if (district == nullptr || force == nullptr || design == nullptr) {
        return;
    }
    // 1. The background.
    CQuorSurface* surface = m_pSubInfoSurface;
    // Wiped before the background is blended on, because blending alone would let the previous
    // officer's text show through.
    surface->DrawFillClear(0);
    city_window::BlendPart(surface, kHaizokuPanelPart, kHaizokuPanel);
    CTextArea text(surface);
    // 2. Fame, gold, food, soldiers.
    const int32_t figures[4] = {force->CalcMeisei(), force->nGetGoldTotal(), force->nGetFoodTotal(), city->nGetSoldier()};
    for (int32_t i = 0; i < 4; ++i) {
        PutPanelText(text, rgInPanel(kCellLabel[i]), TEXT_LOCATE_CENTER, kHaizokuColourLabel, "%s", kHaizokuLabel[i]);
        // Padded to eight characters, so 1234 is drawn with four spaces in front. The cast matches
        // the unsigned format.
        PutPanelText(text, rgInPanel(kCellValue[i]), TEXT_LOCATE_LEFT, kColourValue, "%8u",
                     static_cast<uint32_t>(figures[i]));
    }
    // 3. The design and its level.
    const std::string_view name = house->strGetDesignName();
    // The name is a string view, which need not end in a zero, so its length is passed along as
    // the int that the format expects.
    PutPanelText(text, rgInPanel(kCellDesignName), TEXT_LOCATE_LEFT, kColourValue, "%.*s",
                 static_cast<int>(name.size()), name.data());
    const int32_t designLevel = house->nGetDesignLevel();
    PutPanelText(text, rgInPanel(kCellDesignLevel), TEXT_LOCATE_LEFT, kColourValue, "Lv%u",
                 static_cast<uint32_t>(designLevel));
    // 4. The yield caption.
    SPanel panel;
    // The results are collected in a local copy and stored in m_Panel at the very end, so readers
    // of rGetPanel see a complete drawing.
    panel.nKind = house->eGetKind();
    switch (panel.nKind) {
    case 0:
        panel.pszCaption = kHaizokuCaptionGold;
        break;
    case 1:
        panel.pszCaption = kHaizokuCaptionFood;
        break;
    case 2:
        panel.pszCaption = kHaizokuCaptionRecruit;
        break;
    case 7:
        panel.pszCaption = kHaizokuCaptionFame;
        break;
    default:
        break;
    }
    if (panel.pszCaption != nullptr) {
        PutPanelText(text, rgInPanel(kCellCaption), TEXT_LOCATE_CENTER, kHaizokuColourLabel, "%s", panel.pszCaption);
    }
    // 5. Before and after.
    const CPerson* worker = house->pGetWorker();
    // No candidate and a candidate who cannot be looked up are treated alike: both show the yield
    // without an officer.
    const CPerson* other = candidate != -1 ? realm_lookup::pcValidPerson(candidate) : nullptr;
    panel.nBeforeYield = nCalcYield(*house, worker);
    panel.nAfterYield = nCalcYield(*house, other);
    // Used by the kind 7 text alone. A house of level 3 with a parameter value of 2 gives a step
    // of 6.
    const int32_t step = house->nGetLevel() * nAdjustParam(391);
    const auto format = [&](char* out, const CPerson* officer, int32_t yield, ETextLocate& locate) {
        locate = TEXT_LOCATE_LEFT;
        // Negative yields are displayed as 0, but the colour comparison further down still uses
        // the raw values.
        const int32_t shown = yield > 0 ? yield : 0;
        if (panel.nKind == 7) {
            locate = TEXT_LOCATE_RIGHT;
            if (officer == nullptr) {
                std::snprintf(out, SPanel::kTextMax, "0");
            } else {
                // Shows the yield and then the step padded to two characters: 40 and 6 come out as
                // 40 per month followed by "+ 6".
                std::snprintf(out, SPanel::kTextMax, kHaizokuFameFormat, shown, step);
            }
        } else if (panel.nKind == 4 && yield == 0) {
            // The test is on the raw yield, so a negative one in kind 4 goes to the last branch
            // and prints 0 instead of this mark.
            locate = TEXT_LOCATE_RIGHT;
            std::snprintf(out, SPanel::kTextMax, "%s", kHaizokuNone);
        } else {
            std::snprintf(out, SPanel::kTextMax, "%8d", shown);
        }
    };
    // Brings the number into line with the plain "0" that format writes for kind 7 without an
    // officer; the block below does the same for the worker.
    if (panel.nKind == 7 && other == nullptr) {
        panel.nAfterYield = 0;
    }
    if (panel.nKind == 7 && worker == nullptr) {
        panel.nBeforeYield = 0;
    }
    ETextLocate beforeLocate = TEXT_LOCATE_LEFT;
    ETextLocate afterLocate = TEXT_LOCATE_LEFT;
    format(panel.szBefore, worker, panel.nBeforeYield, beforeLocate);
    format(panel.szAfter, other, panel.nAfterYield, afterLocate);
    // Before 120 and after 95 takes the lower colour, after 130 the higher one, and equal yields
    // the normal one.
    panel.nAfterColour = panel.nAfterYield < panel.nBeforeYield
                             ? kColourLower
                             : (panel.nAfterYield > panel.nBeforeYield ? kColourHigher : kColourValue);
    // An empty kind 7 cell would otherwise take the lower colour whenever the present worker
    // yields something. It is kept neutral, and this must follow the comparison above to override
    // it.
    if (panel.nKind == 7 && other == nullptr) {
        panel.nAfterColour = kColourValue;
    }
    PutPanelText(text, rgInPanel(kCellBeforeLabel), TEXT_LOCATE_CENTER, kHaizokuColourLabel, "%s", kHaizokuBefore);
    PutPanelText(text, rgInPanel(kCellBeforeValue), beforeLocate, kColourValue, "%s", panel.szBefore);
    PutPanelText(text, rgInPanel(kCellAfterLabel), TEXT_LOCATE_CENTER, kHaizokuColourLabel, "%s", kHaizokuAfter);
    PutPanelText(text, rgInPanel(kCellAfterValue), afterLocate, panel.nAfterColour, "%s", panel.szAfter);
    // 6. The level pips.
    {
        // The hold lasts until the closing brace, so the pips have to be drawn inside this block.
        const city_window::CPartGroupHold pips(kHaizokuGroupPips);
        const int32_t level = house->nGetLevel();
        // Limited to 0 to 5, as anPip has five entries: a design level of 7 draws five pips and a
        // negative one draws none.
        panel.nPipNum = designLevel < 5 ? (designLevel > 0 ? designLevel : 0) : 5;
        for (int32_t i = 0; i < panel.nPipNum; ++i) {
            // Below design level 5 each pip has its own part, while at 5 all share 4917. Pips the
            // house's level has not reached become 4918. Design level 4 with house level 2 gives
            // 4913, 4914, 4918, 4918; design level 5 with house level 3 gives 4917 three times,
            // then 4918 twice.
            int32_t part = designLevel == 5 ? 4917 : 4913 + i;
            if (level < designLevel && i >= level) {
                part = 4918;
            }
            panel.anPip[i] = part;
            // Pips stand 32 apart starting at 12, so the third one lies at x = 76 within the
            // panel.
            city_window::BlendPart(surface, part, rgInPanel(CREGION(12 + 32 * i, 153, 32, 8)));
        }
    }
    // 7. The design's skills with their explanations.
    {
        const city_window::CPartGroupHold skills(kHaizokuGroupSkill);
        for (uint32_t s = 0; s < 2; ++s) {
            const ESkill skill = design->eGetSkill(s);
            if (skill == -1) {
                // An empty slot draws nothing and leaves its message at -1, while the other slot
                // keeps its own place.
                continue;
            }
            LayoutHelper::bCreateFromParts(eHaizokuPart(483), eHaizokuPart(491), surface, rgInPanel(kCellSkillPlate[s]),
                                           0, m_pAllocator, static_cast<DRAW_TYPE>(2), 0);
            // Without a record the plate stays nameless, but the explanation below is still drawn.
            if (const CSkill* record = cGetSkillElement()->pcGetSkill(skill)) {
                const CREGION plate = rgInPanel(kCellSkillPlate[s]);
                PutPanelText(text, CREGION(plate.x + 4, plate.y + 4, plate.width - 4, plate.height - 4),
                             TEXT_LOCATE_LEFT, kHaizokuColourSkill, "%s", record->strGetName());
            }
            // The explanation follows from the house's kind and the slot, not from which skill
            // sits there, so a new skill in a design gets the text of its slot.
            panel.anSkillMsg[s] = nSkillMessage(panel.nKind, static_cast<int32_t>(s));
            if (panel.anSkillMsg[s] != -1) {
                PutPanelText(text, rgInPanel(kCellSkillText[s]), TEXT_LOCATE_LEFT, 0, "%s",
                             CreateMessage(CMsgArgs(static_cast<uint32_t>(panel.anSkillMsg[s]))));
            }
        }
    }
    m_Panel = panel;
}

// ---- input ----

void CTacHaizokuWin::EventHandle(SEventRecord& record)
{
    // The subtraction is unsigned and wraps for ids below the base, so row has a meaning only when
    // onFace holds.
    const uint32_t row = record.uiId - CImageListBase::kButtonIdBase;
    const bool onFace = record.uiId >= CImageListBase::kButtonIdBase && row < m_uiRowNum;
    switch (record.nType) {
    case SEventRecord::kTypeFocus:
        if (onFace) {
            const CPerson* person = pcRowPerson(static_cast<int32_t>(row));
            // Skips the full repaint when the panel already shows this officer.
            if (person != nullptr && person->eGetNumber() != m_eShown) {
                DrawSubInfoSprite(m_pCity, m_pHouse, person->eGetNumber());
                m_eShown = person->eGetNumber();
            }
        }
        break;
    case SEventRecord::kTypeKillFocus:
        if (onFace && m_eShown != -1) {
            // Only the record is forgotten and the picture stays. The next focus on a face, even
            // the same one, therefore draws the panel afresh.
            m_eShown = static_cast<EPerson>(-1);
        }
        break;
    case SEventRecord::kTypePush: {
        if (onFace) {
            DoImageListSelection();
        }
        switch (cmdctrl_util::GetEventID2Button(record.uiId, static_cast<EQuorCmd>(kCmdButtons))) {
        case BUTTON_CANCEL:
            // Cancelling leaves no choice and no change, which tells it apart from the automatic
            // assignment, where m_eSelected is also -1 but m_bChanged is 1.
            m_eSelected = static_cast<EPerson>(-1);
            PlayButtonSE(3);
            m_bOpen = 0;
            m_bChanged = 0;
            break;
        case BUTTON_LIST:
            // A cancelled list returns -1, and the choice and the running window are then left
            // alone.
            if (SelectFromList() != -1) {
                DoImageListSelection();
            }
            break;
        case BUTTON_AUTO:
            // The assignment is carried out right here, not left to the city view as with a chosen
            // officer. It has to run before the loop below, which reads the house's new worker.
            city_window::AssignWholeCity(m_pCity);
            m_bOpen = 0;
            m_bChanged = 1;
            m_eSelected = static_cast<EPerson>(-1);
            // MarkSelected cannot do this, as it compares with m_eSelected, which was just
            // cleared.
            for (uint32_t i = 0; i < m_uiRowNum; ++i) {
                const CPerson* person = pcRowPerson(static_cast<int32_t>(i));
                m_acRow[i].SetSelected(person != nullptr && m_pHouse != nullptr &&
                                       person->eGetNumber() == m_pHouse->eGetWorker());
            }
            if (m_pImageList != nullptr) {
                m_pImageList->RefreshBtn();
            }
            break;
        case BUTTON_HELP:
            Help();
            break;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
}

// Ends the window the same way as the cancel button: no choice, no change.
int32_t CTacHaizokuWin::on_rd_up(EVENT_DATA* event)
{
    static_cast<void>(event);
    m_eSelected = static_cast<EPerson>(-1);
    PlayButtonSE(3);
    m_bOpen = 0;
    m_bChanged = 0;
    return 0;
}

void CTacHaizokuWin::OnMouseRightUp(EVENT_DATA* event)
{
    static_cast<void>(event);
    m_eSelected = static_cast<EPerson>(-1);
    PlayButtonSE(3);
    m_bOpen = 0;
}

int32_t CTacHaizokuWin::on_st_up(EVENT_DATA* event)
{
    static_cast<void>(event);
    city_window::ToggleBalloons(m_pImageList);
    return 0;
}

int32_t CTacHaizokuWin::on_se_up(EVENT_DATA* event)
{
    static_cast<void>(event);
    PlayButtonSE(1);
    Help();
    return 0;
}

int32_t CTacHaizokuWin::on_l2_up(EVENT_DATA* event)
{
    static_cast<void>(event);
    PlayButtonSE(1);
    // The same path as the list button, with the sound played here first.
    if (SelectFromList() != -1) {
        DoImageListSelection();
    }
    return 0;
}

// ---- tear-down ----

void CTacHaizokuWin::Destroy()
{
    // Covers a window that was never created as well as a second call, so the narration bar and
    // the focus are not given back twice.
    if (m_pAllocator == nullptr) {
        return;
    }
    city_window::BringNarrationBarBack();
    city_window::DestroySurfaceSprite(m_pSubInfoSurface, m_cSubInfoSprite);
    // Needs the allocator the list was created with, so it must run before m_pAllocator is
    // cleared.
    city_window::DestroyList(*this, m_pImageList, m_pAllocator);
    city_window::ReleaseGroups(kHaizokuGroups, m_abLoaded, 2);
    if (m_abLoaded[2]) {
        LayoutHelper::LoadHanyouBtnParts(0);
        m_abLoaded[2] = false;
    }
    city_window::ReleaseBase(*this, m_pBaseSurface);
    CView::Destroy();
    // Comes after the view itself is gone, handing the focus to the view that had it when Create
    // ran.
    city_window::RestoreFocus(m_pPrevFocus);
    // Cleared after its last use above; from here on another Destroy returns at once. The choice
    // and m_bChanged are not reset.
    m_pAllocator = nullptr;
    m_pListAllocator = nullptr;
    m_pCity = nullptr;
    m_pHouse = nullptr;
    // With no rows left pcRowPerson returns null for every index, so the officers still stored in
    // m_acRow are not reached through it.
    m_uiRowNum = 0;
    m_nPersonNum = 0;
}
