// Edit mode's district editor and its page.
#include "edit/mode/district_edit.h"

#include <cstring>

#include "core/lowlib/func_min_max.h"
#include "edit/mode/edit_caption.h"
#include "edit/mode/edit_panes.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/rank.h"
#include "params/param_district.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/param_view2.h"
#include "ui/panes/di_minimap_view.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/widget_alloc.h"
#include "startup/newgame/newgame_view_parts.h"

namespace district_edit {

using SLayout = CParamView2::SLayoutParam;

constexpr const char* kHeading = "\x8c\x52\x92\x63";  // 軍団
constexpr const char* kRankTitle = "\x8a\xaf\x8e\xdd";  // 官爵
// The same column numbers serve the page's two sliders and the last two entries of kColumns, so a
// money row and its slider share one parameter description.
constexpr int32_t kColumnGold = 9;
constexpr int32_t kColumnFood = 14;
// The information rows' columns (-1: a row of its own).
constexpr int32_t kColumns[CDistrictEdit::kRowNum] = {-1, 3, -1, 4, 5, 7, 8, 9, 14};
constexpr SLayout kRowLayout = {10, 160, 0, 180, 260, 2, 0};
// The minimap at the size its dots are laid out for.
constexpr CREGION kMinimap = {600, 40, 206, 172};
// The separator lines under the ruler's rows and above the money rows.
constexpr CREGION kSeparators[2] = {{40, 168, 520, 4}, {40, 344, 520, 4}};

// Built on the first call and kept for the life of the program, since every page object is
// constructed from this one description. Food takes the gold maximum as its upper bound, which is
// also the bound WriteDistrictPage clamps both values to.
const CEditSliderPageDlg::SPage& Page()
{
    static const CEditSliderPageDlg::SPage page = {
        800, 224, kHeading, 2,
        {{SParamDistrict::GetListParam(kColumnGold), 0, CDistrict::kGoldMax, 1000},
         {SParamDistrict::GetListParam(kColumnFood), 0, CDistrict::kGoldMax, 1000}}};
    return page;
}

}  // namespace district_edit

CDistrictEditDistrictDlg::CDistrictEditDistrictDlg() : CEditSliderPageDlg(district_edit::Page()) {}

void CDistrictEditDistrictDlg::SetDistrict(CDistrict* district)
{
    if (district == nullptr || district->pGetRecord() == nullptr) {
        return;
    }
    SetValue(SLIDER_GOLD, static_cast<uint32_t>(district->nGetGold()));
    SetValue(SLIDER_FOOD, static_cast<uint32_t>(district->nGetFood()));
}

// ======== the editor ========

CDistrictEdit::CDistrictEdit()
    : CEditFrameDlg(NAV_FOCUS_LIST, &m_pcPage, 1, nullptr, 0, m_apcRow, kRowNum)
{
}

// The call is qualified because the base destructor could no longer reach this class's override,
// and the views made in CreateViews would stay behind.
CDistrictEdit::~CDistrictEdit() { CDistrictEdit::DeleteViews(); }

void CDistrictEdit::Initialize(SQuorDialogParam& param)
{
    static_cast<void>(BackupDistrictData(param.pAllocator));
    CStrategyBaseCmdDialog2::Initialize(param);
}

bool CDistrictEdit::BackupDistrictData(ovra::IMemoryAllocator* allocator)
{
    return m_Copy.bCreate(g_GameData.cGetDistrictElement(), pWidgetAllocator(allocator));
}

// The whole district table goes back, not just the record being shown.
void CDistrictEdit::RestoreDistrictData() { m_Copy.Commit(g_GameData.cGetDistrictElement()); }

void CDistrictEdit::SetDistrict(EDistrict district)
{
    // m_pcReal has to be set before SetDistrictData, because pcGetWorking returns null without it
    // and the city list would not be rebuilt. With an invalid district it stays null, and the
    // update and write methods then return early.
    m_pcReal = pcValid(g_GameData.cGetDistrictElement()->pcGetDistrict(district));
    if (m_pcReal != nullptr) {
        SetDistrictData(district);
    }
    m_eDistrict = district;
}

void CDistrictEdit::SetDistrictData(EDistrict district)
{
    if (m_Copy.bSetRecord(static_cast<uint32_t>(district))) {
        ResetDistrictManagingCities();
    }
}

bool CDistrictEdit::IsChangedData(EDistrict district) const
{
    return m_Copy.IsChanged(static_cast<uint32_t>(district));
}

// Rebuilds the working district's city list from the live city table, so the list follows what
// each city says about its district. If only cities 3 and 7 name district 2, showing district 2
// leaves exactly those two to be added.
void CDistrictEdit::ResetDistrictManagingCities()
{
    if (pcGetWorking() == nullptr) {
        return;
    }
    rWorking().ResetAllManagingCities();
    // The district the working handle shows: SetDistrict names it only after binding the handle.
    const auto shown = static_cast<EDistrict>(m_Copy.uiGetShown());
    for (int32_t c = 0; c < 40; ++c) {
        const CCity* city = pcValid(g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
        // The test against -1 keeps a city without a district from matching, even if the shown
        // index were itself -1.
        if (city != nullptr && city->eGetDistrict() != -1 && city->eGetDistrict() == shown) {
            rWorking().AddManagingCities(static_cast<ECity>(c));
        }
    }
}

void CDistrictEdit::WriteDistrictPage(uint32_t gold, uint32_t food)
{
    if (pcGetWorking() == nullptr) {
        return;
    }
    // The comparison is made unsigned, before the cast, so a huge value cannot turn negative:
    // 3,000,000,000 becomes 10,000,000, while 25,000 passes through. No lower check is needed
    // because the input cannot be below 0.
    const auto clamp = [](uint32_t v) {
        return static_cast<int32_t>(v > static_cast<uint32_t>(CDistrict::kGoldMax) ? CDistrict::kGoldMax : v);
    };
    rWorking().SetGold(clamp(gold));
    rWorking().SetFood(clamp(food));
}

void CDistrictEdit::EditDistrict()
{
    CDistrictEditDistrictDlg page;
    page.InitializePage(pGetParamAllocator());
    page.SetDistrict(pcGetWorking());
    // The editor is hidden while the page runs and shown again whatever the result; only a result
    // of 1 writes the slider values into the working copy.
    SetVisible(0);
    if (page.DoModal() == 1) {
        WriteDistrictPage(page.dwGetValue(CDistrictEditDistrictDlg::SLIDER_GOLD),
                          page.dwGetValue(CDistrictEditDistrictDlg::SLIDER_FOOD));
    }
    SetVisible(1);
    UpdateAll();
}

void CDistrictEdit::EnterDecideButton()
{
    // isAnyChange looks at both the left flag and the shown record, so the flag is cleared and the
    // record is bound again after the commit, before the base handler takes over.
    m_Copy.ClearLeft();
    RestoreDistrictData();
    SetDistrictData(m_eDistrict);
    CStrategyBaseCmdDialog2::EnterDecideButton();
}

void CDistrictEdit::UpdateDistrict()
{
    using namespace district_edit;
    CDistrict* working = pcGetWorking();
    if (working == nullptr) {
        return;
    }
    const CPerson* ruler = pcValid(g_GameData.cGetPersonElement()->pcGetPerson(working->eGetRuler()));
    edit_caption::JoinNameRuby(m_szHeader, sizeof(m_szHeader), ruler != nullptr ? ruler->strGetFullName() : "", 8,
                               ruler != nullptr ? ruler->strGetFullNameRuby() : "", 24);
    const CRank* rank = ruler != nullptr ? pcValid(g_GameData.cGetRankElement()->pcGetRank(ruler->eGetRank())) : nullptr;
    // At most 31 bytes are copied, so the last byte keeps its initial zero and the text stays
    // terminated. A shorter rank name clears the rest of a longer one, as strncpy pads with zeros.
    std::strncpy(m_szRank, rank != nullptr ? rank->strGetName() : "", sizeof(m_szRank) - 1);
    for (int32_t r = 0; r < kRowNum; ++r) {
        CParamView2* row = m_apcRow[r];
        if (row == nullptr) {
            continue;
        }
        // Rows 0 and 2 have no column and are filled below from the header and rank buffers.
        if (kColumns[r] >= 0) {
            row->set_right(SParamDistrict::GetListParam(kColumns[r]), working);
        }
    }
    if (m_apcRow[0] != nullptr) {
        m_apcRow[0]->set_left(m_szHeader);
    }
    if (m_apcRow[2] != nullptr) {
        m_apcRow[2]->set_right(m_szRank);
    }
    m_Sprites.Update(pcValid(g_GameData.cGetForceElement()->pcGetForce(working->eGetForce())), ruler,
                     pGetParamAllocator());
    // Visibility is applied again after the update, so refreshing a hidden editor does not bring
    // the sprites up.
    m_Sprites.Show(isVisible() ? 1 : 0);
    if (m_pcMinimap != nullptr) {
        // The map is given the live district, not the working copy.
        m_pcMinimap->HighlightDistrict(m_pcReal);
    }
}

void CDistrictEdit::CreateViews()
{
    using namespace district_edit;
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CView* view = pcGetDialogView();
    const uint32_t priority = rGetParam().uiPriority;
    for (int32_t r = 0; r < kRowNum; ++r) {
        // Rows are 40 high at a pitch of 44, leaving gaps of 4 that the separators fill: row 2
        // ends at 168, where the first line starts, and row 6 ends at 344, where the second one
        // does. Changing the pitch means moving kSeparators too.
        m_apcRow[r] = newgame_parts::pMakeRow(view, allocator, view->uiGetId() + 1 + static_cast<uint32_t>(r),
                                              priority + 2, CREGION(40, 40 + 44 * r, 520, 40), kRowLayout, nullptr);
        if (m_apcRow[r] != nullptr && kColumns[r] >= 0) {
            m_apcRow[r]->set_left(SParamDistrict::GetListParam(kColumns[r]));
        }
    }
    if (m_apcRow[2] != nullptr) {
        m_apcRow[2]->set_left(kRankTitle);
    }
    LayoutHelper::LoadHanyouBtnParts(1);
    // The offset of 5120 keeps the button's id clear of the rows, which use 1 to 9 above the
    // view's id.
    pcMakePageButton(0, view->uiGetId() + kPageButtonId, priority + 3, CREGION(600, 370, 160, 48), kHeading,
                     &m_aFocus[0]);
    LayoutHelper::LoadHanyouBtnParts(0);
    m_pcMinimap = pcMakeMinimap(kMinimap, priority + 2);
    m_Sprites.Create(*view, allocator, priority, CNPOINT(548, 48), CREGION(870, 350, 96, 134), kSeparators);
}

void CDistrictEdit::DeleteViews()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    // The destructor also comes through here, so an editor that never received its parameters has
    // no allocator and leaves at once.
    if (allocator == nullptr) {
        return;
    }
    newgame_parts::DropView(m_pcMinimap, allocator);
    static_cast<void>(bDropPageButtons());
    m_Sprites.Drop(allocator);
    DropRows();
}

// The index is ignored because this editor has a single page.
bool CDistrictEdit::bOnPageButton(int32_t /*n*/)
{
    EditDistrict();
    return false;
}

void CDistrictEdit::SetVisible(int32_t visible)
{
    CStrategyBaseCmdDialog2::SetVisible(visible);
    ShowFrame(visible);
    newgame_parts::Show(m_pcMinimap, visible);
    m_Sprites.Show(visible);
}

bool CDistrictEdit::bAddToManager()
{
    // Rows and sprites are added ahead of the base class's own step, whose result is returned.
    AddRowsToView();
    m_Sprites.AddToManager();
    return CStrategyBaseCmdDialog2::bAddToManager();
}

// ======== the entry ========

void CDistrictEditCtrl::DoCommand(ovra::IMemoryAllocator* list, ovra::IMemoryAllocator* pane, EDistrict district,
                                  int32_t mode)
{
    SQuorDialogParam param = EditFrameParam(list, CDistrictEdit::kCaption);
    static_cast<void>(pWidgetAllocator(pane));
    CDistrictEdit editor;
    // Initialize creates the working copy that SetDistrict then binds to a record, so the two
    // cannot be swapped. The editor is a local object, so its views and copy last only until
    // RunEntry returns.
    editor.Initialize(param);
    editor.SetDistrict(district);
    editor.RunEntry(mode);
}
