// The district pane: its rows, the commander's face, the force chip, the minimap, the paging through
// the district list, and its controller's modal run.
#include "ui/panes/detail_info_district.h"

#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/rank.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "params/param_district.h"
#include "params/param_rank.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/param_view2.h"
#include "ui/lists/sel_data.h"
#include "ui/panes/di_minimap_view.h"
#include "ui/panes/pane_parts.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace detail_info_district_cpp {

using pane_parts::SRow;
using SLayout = CParamView2::SLayoutParam;

// The row layouts are shared by column. The figure and troops layouts differ only in their fifth
// value (40 against 80), and stores, policy and plan only in their sixth.
constexpr SLayout kDistrictFigure{10, 40, 2, 70, 40, 1, 0};
constexpr SLayout kDistrictTroops{10, 40, 2, 70, 80, 1, 0};
constexpr SLayout kDistrictStores{10, 80, 2, 110, 80, 1, 0};
constexpr SLayout kDistrictPolicy{10, 80, 2, 110, 80, 0, 0};
constexpr SLayout kDistrictPlan{10, 80, 2, 110, 80, 2, 0};

// Order matters here, because code elsewhere reaches rows by index: 0 for the name, 2 for the
// rank, and kFirstPlanRow (16, the str_plan row) to the end for policies and plans. Inserting a
// row means moving those constants and kRowNum with it. The two rows with a null getter get their
// text in UpdateDistrict.
const SRow kaDistrictRow[CDetailsInfoDistrict::kRowNum] = {
    {nullptr, "", {191, 9, 260, 36}, {30, 220, 0, 0, 0, 0, 2}},
    {&SParamDistrict::str_force, "\x90\xa8\x97\xcd", {451, 9, 170, 36}, {10, 40, 2, 70, 80, 0, 0}},
    {nullptr, "\x8a\xaf\x8e\xdd", {611, 9, 170, 36}, {10, 40, 2, 70, 80, 0, 0}},
    {&SParamDistrict::str_citynum, "\x93\x73\x8e\x73", {311, 49, 130, 36}, kDistrictFigure},
    {&SParamDistrict::str_personnum, "\x8c\xbb\x96\xf0", {311, 79, 130, 36}, kDistrictFigure},
    {&SParamDistrict::str_soldier, "\x95\xba\x97\xcd", {431, 49, 170, 36}, kDistrictTroops},
    {&SParamDistrict::str_woundsoldier, "\x8f\x9d\x95\xba", {431, 79, 170, 36}, kDistrictTroops},
    {&SParamDistrict::str_shousha, "\x8f\xd5\x8e\xd4", {431, 109, 170, 36}, kDistrictTroops},
    {&SParamDistrict::str_touseki, "\x93\x8a\x90\xce", {431, 139, 170, 36}, kDistrictTroops},
    {&SParamDistrict::str_money, "\x8b\xe0", {591, 49, 210, 36}, kDistrictStores},
    {&SParamDistrict::str_money_income, "\x8b\xe0\x8e\xfb\x93\xfc", {591, 79, 210, 36}, kDistrictStores},
    {&SParamDistrict::str_money_expend, "\x8b\xe0\x8e\x78\x8f\x6f", {591, 109, 210, 36}, kDistrictStores},
    {&SParamDistrict::str_money_forecast, "\x97\x5c\x91\x7a\x8b\xe0", {591, 139, 210, 36}, kDistrictStores},
    {&SParamDistrict::str_food, "\x95\xba\x97\xc6", {791, 49, 210, 36}, kDistrictStores},
    {&SParamDistrict::str_food_income, "\x95\xba\x97\xc6\x8e\xfb\x93\xfc", {791, 79, 210, 36}, kDistrictStores},
    {&SParamDistrict::str_food_forecast, "\x97\x5c\x91\x7a\x95\xba\x97\xc6", {791, 109, 210, 36}, kDistrictStores},
    {&SParamDistrict::str_plan, "\x8d\x55\x97\xaa\x95\xfb\x90\x6a", {191, 209, 210, 36}, kDistrictPolicy},
    {&SParamDistrict::str_target, "\x8d\x55\x97\xaa\x96\xda\x95\x57", {191, 239, 210, 36}, kDistrictPolicy},
    {&SParamDistrict::str_trans_plan, "\x97\x41\x91\x97\x95\xfb\x90\x6a", {191, 269, 210, 36}, kDistrictPolicy},
    {&SParamDistrict::str_trans_target, "\x97\x41\x91\x97\x96\xda\x95\x57", {191, 299, 210, 36}, kDistrictPolicy},
    {&SParamDistrict::str_naisei_plan1, "\x8e\x7b\x90\xdd\x8c\x9a\x91\xd6", {391, 209, 210, 36}, kDistrictPlan},
    {&SParamDistrict::str_naisei_plan2, "\x93\x6f\x97\x70", {391, 239, 210, 36}, kDistrictPlan},
    {&SParamDistrict::str_naisei_plan3, "\x8f\xd5\x8e\xd4\x90\xbb\x91\xa2", {391, 269, 210, 36}, kDistrictPlan},
    {&SParamDistrict::str_naisei_plan4, "\x93\x8a\x90\xce\x90\xbb\x91\xa2", {391, 299, 210, 36}, kDistrictPlan},
    {&SParamDistrict::str_naisei_plan5, "\x95\xe5\x95\xba", {591, 209, 210, 36}, kDistrictPlan},
    {&SParamDistrict::str_naisei_plan6, "\x8f\x84\x8e\x40", {591, 239, 210, 36}, kDistrictPlan},
    {&SParamDistrict::str_naisei_plan7, "\x8b\xe0\x92\xb2\x92\x42", {591, 269, 210, 36}, kDistrictPlan},
    {&SParamDistrict::str_naisei_plan8, "\x95\xba\x97\xc6\x92\xb2\x92\x42", {591, 299, 210, 36}, kDistrictPlan},
};
// The rank belongs to the ruler's person record, not the district, so this row cannot use a
// district getter and is filled by index.
constexpr int32_t kDistrictRankRow = 2;

// "基本", "軍団"
constexpr const char* kaDistrictTabText[1] = {"\x8a\xee\x96\x7b"};
constexpr const char* kDistrictCaption = "\x8c\x52\x92\x63";
constexpr int32_t kaDistrictNarrowImage[6] = {1108, 1109, 1110, 1110, 1111, 1111};

// Indices into m_apcSprite, so they must stay below kSpriteNum. Showing, adding and deleting walk
// the whole array and need no change when a sprite is added within that size.
enum EDistrictSprite : int32_t { DISTRICT_SPRITE_PLATE = 0, DISTRICT_SPRITE_FACE = 1, DISTRICT_SPRITE_CHIP = 2, DISTRICT_SPRITE_CHIP_FRAME = 3 };

// The list lines and row 0 of the pane both take the name from str_ruler, so the two agree for a
// given district.
const char* strDistrictRuler(void* district) { return SParamDistrict::str_ruler(district); }

}  // namespace detail_info_district_cpp

using namespace detail_info_district_cpp;

CRenderDistrict::CRenderDistrict() : CRenderNameLine(&strDistrictRuler) {}

// Kinds 1 and 2 are the two related lists. The same numbers are used for the narrow buttons in
// Open and for the ids kNarrowId + 1 and kNarrowId + 2 in EventHandle.
CDetailsInfoDistrict::CDetailsInfoDistrict()
{
    for (int32_t k : {1, 2}) {
        SetKindPresent(k, 1);
        SetKindEnabled(k, 1);
    }
}

// bRemoveFromManager also runs DeleteContent, so it has to tolerate a second call with the
// contents already gone.
CDetailsInfoDistrict::~CDetailsInfoDistrict() { DeleteContent(); }

// Index and record are always set together. Nothing is redrawn here, so a caller changing the
// district of an open pane must follow with UpdateDistrict.
void CDetailsInfoDistrict::SetDistrict(EDistrict district)
{
    m_eDistrict = district;
    m_pcDistrict = pcValid(g_GameData.cGetDistrictElement()->pcGetDistrict(district));
}

// The district should be set beforehand, since its record goes to the scroll view and the first
// fill. CreateBase comes first because the widgets below are attached to the dialog view fetched
// after it.
void CDetailsInfoDistrict::Open()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CreateBase();
    CView* view = pcGetDialogView();
    CreateButton();
    pane_parts::MakeRows(allocator, view, kaDistrictRow, kRowNum, uiIdBase(), uiGetPriority() + 2, m_apcRow);
    m_apcSprite[DISTRICT_SPRITE_PLATE] =
        pane_parts::pcTitlePlate(allocator, view, 162, uiGetPriority() + 3);
    m_apcSprite[DISTRICT_SPRITE_FACE] = pane_parts::pcOwnSprite(allocator, view, CREGION(206, 51, 96, 122), uiGetPriority() + 1);
    // The chip lies 2 right and 2 down of its frame, (201, 17) against (199, 15), and one priority
    // step above it. Move the two together to keep the border even.
    m_apcSprite[DISTRICT_SPRITE_CHIP] = pane_parts::pcPartSprite(allocator, view, CNPOINT(201, 17), uiGetPriority() + 3, 1126, 84);
    m_apcSprite[DISTRICT_SPRITE_CHIP_FRAME] =
        pane_parts::pcPartSprite(allocator, view, CNPOINT(199, 15), uiGetPriority() + 2, 1127, 84);
    m_pcCaption = pane_parts::pcTitleCaption(allocator, view, uiGetPriority() + 3, kDistrictCaption);
    // The tab count of 1 has to match both the text array and GetTabNum.
    CreateTabButtons(kaDistrictTabText, 1, 0, 94, 1, kTabId, CNPOINT(3, -3));
    m_pcMinimap = pNewWidgetObject<CDIMinimapView>(allocator);
    if (m_pcMinimap != nullptr) {
        m_pcMinimap->Create(uiIdBase() + kMinimapId, uiGetPriority() + 1, CREGION(797, 186, 206, 172), view, allocator,
                            0);
    }
    // The two LoadDialogParts calls, with 1 and then 0, bracket the making of the narrow buttons,
    // so keep button creation between them.
    LoadDialogParts(84, 1);
    pcCreateNarrowButton(1, 0, kNarrowId, strKindLabel(1), kaDistrictNarrowImage);
    pcCreateNarrowButton(2, 1, kNarrowId, strKindLabel(2), kaDistrictNarrowImage);
    LoadDialogParts(84, 0);
    CreateScrollView(kListRegion, kLineRegion, m_pcDistrict);
    CDetailsInfoBase::Open();
    // The fill comes last, when the rows, sprites and minimap it writes to have been created.
    UpdateAll();
}

// Choosing another district in the list goes straight to UpdateDistrict and does not pass through
// here.
void CDetailsInfoDistrict::UpdateAll()
{
    UpdateDistrict();
    UpdateOneNarration();
}

// Copies the current record into the existing widgets. With no record it returns at once and
// leaves the pane as it was. Each widget is checked for null before it is written directly here.
void CDetailsInfoDistrict::UpdateDistrict()
{
    if (m_pcDistrict == nullptr) {
        return;
    }
    CDistrict* district = m_pcDistrict;
    const CPerson* ruler = pcValid(g_GameData.cGetPersonElement()->pcGetPerson(district->eGetRuler()));
    // The general fill must run before the special cases below, which overwrite some of its
    // results.
    pane_parts::FillRows(m_apcRow, kaDistrictRow, kRowNum, district);
    if (m_apcRow[0] != nullptr) {
        // Name and reading are joined into one text for the left side of row 0, while the other
        // special rows set only their right side.
        char label[64];
        pane_parts::NameAndReading(SParamDistrict::str_ruler(district), 8, SParamDistrict::str_ruler_rubi(district),
                                   24, label, sizeof(label));
        m_apcRow[0]->set_left(label);
    }
    if (m_apcRow[kDistrictRankRow] != nullptr) {
        // Without a ruler or a valid rank the row gets an empty text, which clears the rank of the
        // district shown before.
        const CRank* rank =
            ruler != nullptr ? pcBound(g_GameData.cGetRankElement()->pcGetRank(ruler->eGetRank())) : nullptr;
        m_apcRow[kDistrictRankRow]->set_right(rank != nullptr ? SParamRank::str_name(const_cast<CRank*>(rank)) : "");
    }
    // For a sovereign district the values of rows 16 to 27 are blanked after FillRows has written
    // them. Only the right side is touched, so the labels remain.
    if (district->IsSovereignDistrict()) {
        for (int32_t r = kFirstPlanRow; r < kRowNum; ++r) {
            if (m_apcRow[r] != nullptr) {
                m_apcRow[r]->set_right("");
            }
        }
    }
    if (ruler != nullptr) {
        pane_parts::DrawFace(m_apcSprite[DISTRICT_SPRITE_FACE], ruler->nGetFace(), pGetParamAllocator());
    }
    if (const CForce* force = pcValid(g_GameData.cGetForceElement()->pcGetForce(district->eGetForce()))) {
        // The colour is narrowed to a signed byte, so 255 would arrive as -1. It is stored even if
        // the chip sprite is missing, and dwGetChipColour reports the stored value.
        m_dwColour = dwPaneForceColour(static_cast<int8_t>(force->nGetColor()));
        if (m_apcSprite[DISTRICT_SPRITE_CHIP] != nullptr) {
            m_apcSprite[DISTRICT_SPRITE_CHIP]->SetColour(m_dwColour);
        }
    }
    if (m_pcMinimap != nullptr) {
        m_pcMinimap->HighlightDistrict(district);
    }
}

// Handles list and narrow button pushes, then passes every record on to the base, including those
// handled here.
void CDetailsInfoDistrict::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypePush) {
        // The subtraction is unsigned: an id one below the base becomes 0xFFFFFFFF, so ids under
        // the base do not match the small offsets tested below.
        const uint32_t id = record.uiId - uiIdBase();
        if (id == kListId && m_pcList != nullptr) {
            // The cast requires the list's entries to be CDistrict records. Only the number is
            // taken from the entry; SetDistrict looks the record up again in the game data. An
            // entry numbered -1 is ignored.
            const CDistrict* shown = static_cast<const CDistrict*>(pTakeListCursor());
            if (shown != nullptr && shown->eGetNumber() != -1) {
                SetDistrict(shown->eGetNumber());
                UpdateDistrict();
            }
        } else if (id == kNarrowId + 1 || id == kNarrowId + 2) {
            // The offset from kNarrowId is the kind itself, so kNarrowId + 2 enters kind 2.
            EnterNarrowDown(static_cast<int32_t>(id - kNarrowId));
        }
    }
    CDetailsInfoBase::EventHandle(record);
}

// Sprites and caption are registered separately from the dialog view, so they are switched here
// one by one. The rows and minimap are added as its child views and are not touched.
void CDetailsInfoDistrict::SetVisible(int32_t visible)
{
    CDetailsInfoBase::SetVisible(visible);
    ShowEach(m_apcSprite, visible);
    if (m_pcCaption != nullptr) {
        m_pcCaption->SetVisible(visible);
    }
}

// The pane's own parts are added first and the base last, whose result is returned.
bool CDetailsInfoDistrict::bAddToManager()
{
    CView* view = pcGetDialogView();
    AddChildViews(view, m_apcRow);
    if (view != nullptr && m_pcMinimap != nullptr) {
        view->AddView(m_pcMinimap);
    }
    AddSprites(m_apcSprite);
    if (m_pcCaption != nullptr) {
        m_pcCaption->bAddToManager();
    }
    return CDetailsInfoBase::bAddToManager();
}

// Releases what Open built, using the same parameter allocator that created it. A new member
// widget created in Open needs a matching drop here.
void CDetailsInfoDistrict::DeleteContent()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    DropChildView(m_pcMinimap, allocator);
    DropListAndButtons();
    DropTerminated(m_pcCaption, allocator);
    DropEachTerminated(m_apcSprite, allocator);
    DropEach(m_apcRow, allocator);
}

bool CDetailsInfoDistrict::bRemoveFromManager()
{
    DeleteContent();
    // Pairs with CreateButton in Open and runs before the base removes itself.
    DeleteButton();
    return CDetailsInfoBase::bRemoveFromManager();
}

int32_t CDetailsInfoDistrictCtrl::DoCommand(ovra::IMemoryAllocator* allocator, CSelData* rows, uint32_t count,
                                            CView* parent, EDistrict district, int32_t& exit, int32_t& closeAll,
                                            int32_t mode)
{
    // The shared runner does the work, and the callback gives the new pane its district. It
    // captures by reference, so it must not be kept beyond this call. The exit and closeAll
    // references are handed through for the runner to set.
    return nRunDetailPane<CDetailsInfoDistrict>("district", "CDetailsInfoDistrictCtrl::DoCommand", district, 0,
                                                allocator, rows, count, parent, 29, exit, closeAll, mode,
                                                [&](CDetailsInfoDistrict& pane) { pane.SetDistrict(district); });
}
