// The officer edit view: its controls by mode, the display of the officer, the candidate blocks, the
// clears of relations and the slide between its two pages.
#include "edit/creation/person_edit_view.h"

#include <cstdio>

#include "core/lowlib/ring_string_buffer.h"
#include "edit/creation/edit_view_parts.h"
#include "edit/creation/person_age_view.h"
#include "edit/creation/person_edit_manager.h"
#include "edit/creation/person_edit_util.h"
#include "gamedata/game_data.h"
#include "params/param_person.h"
#include "rules/skill_util.h"
#include "sound/sound_manager.h"
#include "startup/newgame/newgame_view_parts.h"
#include "startup/startup_util.h"
#include "text/msg_args.h"
#include "text/str_enum_text.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area_base.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/dialog.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"

namespace person_edit_view {

using S = SPersonSaveData;
using SItem = CParamView2::SLayoutParamBase;
using SLayout = CParamView2::SLayoutParam;

// Offsets added to the view's own priority, so the layers keep their spacing wherever the view is
// placed: plates at 1, then face, rows, markers and age view at 2, buttons, tabs and guides at 3,
// and the slide sprite well apart at 8.
constexpr uint32_t kPanelPriority = 1;
constexpr uint32_t kRowPriority = 2;
constexpr uint32_t kButtonPriority = 3;
constexpr uint32_t kSlidePriority = 8;
constexpr int32_t kBackgroundGroup = 44;
constexpr int32_t kBackgroundFirst = 537;
constexpr int32_t kBackgroundLast = 545;
constexpr int32_t kTabScrollGroup = 50;
constexpr int32_t kTabScrollFirst = 577;
constexpr int32_t kTabScrollLast = 579;
constexpr int32_t kTabGroup = 82;
constexpr int32_t kTabPart = 876;
constexpr int32_t kButtonPart = 303;
constexpr int32_t kDecidePart = 739;
constexpr int32_t kDecideGroups[4] = {225, 226, 227, 228};
constexpr int32_t kFocusGroup = 82;
// Officer columns.
constexpr int32_t kColumnName = 0;
constexpr int32_t kColumnSex = 10;
constexpr int32_t kColumnBirth = 12;
constexpr int32_t kColumnDeath = 13;
// First of four neighbouring columns. Rows 15 to 18 take their captions from kColumnAbility + 0 to
// + 3, that is columns 15, 16, 17 and 18, and UpdateUI writes the values in the same order, so a
// change to one order has to be made in the other.
constexpr int32_t kColumnAbility = 15;
constexpr int32_t kColumnHeika = 23;
constexpr int32_t kColumnBravery = 26;
constexpr int32_t kColumnVoice = 53;
constexpr int32_t kColumnGiri = 55;

// Texts.
constexpr const char* kSpan = "\x8e\xf5\x96\xbd";        // 寿命
constexpr const char* kHisaku = "\x94\xe9\x8d\xf4";      // 秘策
constexpr const char* kPageGuideL = "\x87\x5f";          // ㍉
constexpr const char* kPageGuideR = "\x87\x62";          // ㍍
constexpr const char* kClearGuide = "\x87\x64\x89\xf0\x8f\x9c";  // ㌧解除
constexpr const char* kTabLabels[2] = {"\x8a\xee\x96\x7b", "\x8c\xc2\x90\x6c"};  // 基本, 個人
constexpr const char* kPromotedHeadings[4] = {
    "\x94\x5c\x97\xcd", "\x93\xc1\x8b\x5a\x82\x50", "\x93\xc1\x8b\x5a\x82\x51", "\x90\xed\x96\x40"};
// Indexed by button number, which is why entry 11 stays as an empty string: bHasButton1 refuses
// button 11, but taking the entry out would move the labels of buttons 12 and 13 down by one.
constexpr const char* kButton1Labels[CPersonEditView::kButton1Num] = {
    "\x8a\xe7\x95\xcf\x8d\x58", "\x90\xa9", "\x96\xbc", "\x90\xa9\x96\xbc\x93\xc7", "\x8e\x9a", "\x8e\x9a\x93\xc7",
    "\x95\xcf\x8d\x58", "\x90\x6c\x95\xa8", "\x94\x5c\x97\xcd", "\x93\xc1\x8b\x5a\x82\x50", "\x93\xc1\x8b\x5a\x82\x51",
    "", "\x90\xed\x96\x40", "\x8c\x88\x92\xe8"};
constexpr const char* kButton2Labels[CPersonEditView::kButton2Num] = {
    "\x90\xb6\x96\x76", "\x95\x83\x90\x65", "\x95\xea\x90\x65", "\x94\x7a\x8b\xf4\x8e\xd2", "\x8b\x60\x8c\x5a\x92\xed",
    "\x91\x8a\x90\xab", "\x90\x65\x88\xa4", "\x8c\x99\x88\xab", "\x94\xe9\x8d\xf4", "\x8c\x88\x92\xe8"};
// The disabled messages of page-two buttons 1..4 (no candidate).
constexpr uint32_t kNoCandidateMsg[4] = {5259, 5261, 5262, 5263};

// ---- layout ----
constexpr int32_t kLineY[5] = {16, 60, 104, 148, 192};
constexpr int32_t kButtonX = 200;
constexpr int32_t kRowX = 316;
constexpr int32_t kRightX = 640;
constexpr int32_t kButtonW = 110;
constexpr int32_t kButtonH = 40;
constexpr int32_t kAbilityY = 284;
constexpr int32_t kSkillY = 332;
constexpr int32_t kSkillPitch = 42;
// The tighter pitch makes room for the extra line of the promoted page. Two skill lines end at 332
// + 2 * 39 = 410, exactly where kTacticYPromoted begins, and the secret plan line follows at 452.
// A change here has to move those two constants as well.
constexpr int32_t kSkillPitchPromoted = 39;
constexpr int32_t kTacticY = 422;
constexpr int32_t kTacticYPromoted = 410;
constexpr int32_t kHisakuYPromoted = 452;
constexpr int32_t kMarkerW = 64;
// Two dots more than kMarkerW, which is the gap between neighbouring skill markers.
constexpr int32_t kMarkerPitchX = 66;
constexpr int32_t kMarkerH = 36;
constexpr CREGION kFace{24, 60, 160, 200};
constexpr CREGION kDecide1{846, 480, 150, 48};
constexpr CREGION kDecide1Promoted{846, 440, 150, 48};
// Page two's first and last lines (the years, the secret plans) stand above and below the face,
// which stays shown on both pages (the first line high enough that the focus frame round its button
// stays off the face); its relation lines stand beside the face, as page one's lines do.
constexpr int32_t kPage2ButtonX = 24;
constexpr int32_t kPage2TopY = 12;
constexpr int32_t kPage2RowX = 140;
constexpr int32_t kPage2FirstY = 72;
constexpr int32_t kPage2Pitch = 42;
// 316 + 414 = 730. The relation rows run from 316 to 716, so the clear guides start 14 dots after
// them.
constexpr int32_t kPage2GuideX = kRowX + 414;
constexpr int32_t kPage2HisakuY = 380;
constexpr CREGION kDecide2{846, 480, 150, 48};
constexpr CREGION kAgeArea{200, 540, 600, 132};
// The page tabs are as large as their part (104 x 48), which their buttons copy unscaled: a larger
// button would show its plain fill beside the part. The page keys' guides stand level with them.
constexpr CREGION kTabs[2] = {{78, 508, 104, 48}, {204, 508, 104, 48}};
// The guides flank the tabs with 14 dots on either side: the left one ends at 64 before the tab at
// 78, and the right one starts at 322 after the tab that ends at 308. Their y of 516 with height
// 32 gives the same middle, 532, as the tabs' 508 with height 48.
constexpr CREGION kPageGuides[2] = {{24, 516, 40, 32}, {322, 516, 40, 32}};
// A half-width cell of the guides' font: the guides' texts are centred on their plates by their own
// widths.
constexpr int32_t kGuideHalfCell = 10;
constexpr CREGION kPanels1[CPersonEditView::kPanel1Num] = {
    {308, 8, 700, 228}, {308, 276, 700, 136}, {308, 414, 700, 52}};
constexpr CREGION kPanels2[CPersonEditView::kPanel2Num] = {{130, 8, 880, 52}, {130, 64, 880, 360}};

// In these layouts the first two numbers are the x and width of the left slot, the fourth and
// fifth those of the right slot. A pair of zeros marks a slot the row does not use, so text for a
// name, text or explanation row must go in on the left, and text for a relation row on the right.
constexpr SLayout kNameRow = {10, 280, 0, 0, 0, 0, 0};
// The traits' rows: the value 10 dots after the caption, clear of the end part of the caption's plate
// (at 150 the value's first strokes stood under it).
constexpr SLayout kParamRow = {10, 140, 0, 160, 190, 0, 0};
constexpr SLayout kTextRow = {10, 340, 0, 0, 0, 0, 0};
constexpr SLayout kAbilityRow = {10, 70, 0, 80, 70, 1, 0};
constexpr SLayout kExplanationRow = {10, 530, 0, 0, 0, 0, 0};
constexpr SLayout kHeadingRow = {0, 110, 2, 0, 0, 0, 0};
constexpr SLayout kYearRow = {10, 90, 0, 100, 90, 1, 0};
constexpr SLayout kRelationRow = {0, 0, 0, 10, 380, 0, 0};
// The secret plans' row: five names, one every 150, each 130 wide, so that the divider before each
// appended name stands over the 20 between two names.
constexpr SLayout kHisakuRow = {10, 90, 0, 110, 130, 0, 0};
// Continues the right slot of kHisakuRow, which starts at 110, in steps of 150: 260, 410, 560 and
// 710. The last name ends at 840, inside the row's width of 860.
constexpr CParamView2::SAppendLayoutParam kHisakuAppend[4] = {
    {260, 130, 0, 1}, {410, 130, 0, 1}, {560, 130, 0, 1}, {710, 130, 0, 1}};

// The layout is held by pointer to one of the constants above, which live as long as the program,
// so a place may be returned by value and kept.
struct SRowPlace {
    CREGION region;
    const SLayout* pLayout;
};

// Place and layout of a page-one row. Several places serve two rows, one for each mode: rows 5 and
// 9 both stand at the top right, and bHasRow1 admits row 5 in the normal mode and row 9 in the
// promoted one. Check both functions together before giving a row to another mode.
SRowPlace Row1Place(int32_t row, bool promoted)
{
    if (row <= 4) {
        return {CREGION(kRowX, kLineY[row], 300, 36), &kNameRow};
    }
    switch (row) {
    case 5: return {CREGION(kRightX, kLineY[0], 360, 36), &kParamRow};
    case 6: return {CREGION(kRightX, kLineY[1], 360, 36), &kParamRow};
    case 7: return {CREGION(kRightX, kLineY[2], 360, 36), &kParamRow};
    case 8: return {CREGION(kRightX, kLineY[3], 360, 36), &kParamRow};
    case 9: return {CREGION(kRightX, kLineY[0], 360, 36), &kTextRow};
    case 10: return {CREGION(kRightX, kLineY[4], 360, 36), &kParamRow};
    case 11: return {CREGION(kButtonX, kAbilityY, kButtonW, 36), &kHeadingRow};
    case 12: return {CREGION(kButtonX, kSkillY, kButtonW, 36), &kHeadingRow};
    case 13: return {CREGION(kButtonX, kSkillY + kSkillPitchPromoted, kButtonW, 36), &kHeadingRow};
    case 14: return {CREGION(kButtonX, kTacticYPromoted, kButtonW, 36), &kHeadingRow};
    case 15:
    case 16:
    case 17:
    // The four abilities stand side by side, 170 apart and 160 wide. Row 17, for example, starts
    // at 316 + 170 * 2 = 656.
    case 18: return {CREGION(kRowX + 170 * (row - 15), kAbilityY, 160, 36), &kAbilityRow};
    // Starts 130 after kRowX because the tactic's marker, 120 wide, stands in front of the
    // explanation on the same line, and it follows that marker when the promoted page moves the
    // line up.
    case 19: return {CREGION(kRowX + 130, promoted ? kTacticYPromoted : kTacticY, 550, 36), &kExplanationRow};
    // Reached for row 20, which changes its role with the mode: the heading of the secret plan
    // line on the promoted page, otherwise the name caption above the face. CreateParam chooses
    // the matching text.
    default: return {promoted ? CREGION(kButtonX, kHisakuYPromoted, kButtonW, 36) : CREGION(24, 16, 160, 36), &kHeadingRow};
    }
}

// Place of a page-one button. Buttons 1 to 5 stand on the lines of rows 0 to 4, hence the button -
// 1: button 3 takes kLineY[2] = 104, beside row 2. Button numbers without a case fall through to
// the decide button's place, so a new button needs its own case here as well as an entry in
// bHasButton1.
CREGION Button1Place(int32_t button, bool promoted)
{
    if (button >= 1 && button <= 5) {
        return CREGION(kButtonX, kLineY[button - 1], kButtonW, kButtonH);
    }
    switch (button) {
    case 0: return CREGION(kFace.x, kFace.y + kFace.height + 10, kFace.width, kButtonH);
    case 6: return CREGION(kRightX, kLineY[1], kButtonW, kButtonH);
    case 7: return CREGION(kRightX, 236, kButtonW, kButtonH);
    case 8: return CREGION(kButtonX, kAbilityY, kButtonW, kButtonH);
    case 9: return CREGION(kButtonX, kSkillY, kButtonW, kButtonH);
    case 10: return CREGION(kButtonX, kSkillY + kSkillPitch, kButtonW, kButtonH);
    case 12: return CREGION(kButtonX, kTacticY, kButtonW, kButtonH);
    default: return promoted ? kDecide1Promoted : kDecide1;
    }
}

// The y of page-two line k (rows 3..9 and buttons 1..7 stand on lines 0..6), the campaign shift
// taken for lines 4..6.
int32_t nPage2Y(int32_t line, bool campaign)
{
    return kPage2FirstY + kPage2Pitch * line - (campaign && line >= 4 ? CPersonEditView::kCampaignShift : 0);
}

CREGION Row2Place(int32_t row, bool campaign)
{
    if (row <= 2) {
        return CREGION(kPage2RowX + 210 * row, kPage2TopY, 200, 36);
    }
    if (row == 10) {
        return CREGION(kPage2RowX, kPage2HisakuY, 860, 36);
    }
    return CREGION(kRowX, nPage2Y(row - 3, campaign), 400, 36);
}

CREGION Button2Place(int32_t button, bool campaign)
{
    if (button == 0) {
        return CREGION(kPage2ButtonX, kPage2TopY, kButtonW, kButtonH);
    }
    if (button == 8) {
        return CREGION(kPage2ButtonX, kPage2HisakuY, kButtonW, kButtonH);
    }
    if (button == 9) {
        return kDecide2;
    }
    return CREGION(kButtonX, nPage2Y(button - 1, campaign), kButtonW, kButtonH);
}

using edit_view_parts::PlaySe;
using edit_view_parts::pcPersonOf;

// The full name of officer n, "" when he is none.
const char* pszFullName(int32_t n)
{
    const CPerson* p = pcPersonOf(n);
    return p != nullptr ? p->strGetFullName() : "";
}

// The SRawBytes constant carries the byte offset and length of the field, so a name is read at its
// place in the officer's save record and not through a CPerson getter.
const char* pszField(const S* record, SRawBytes field)
{
    return edit_view_parts::pszRecordField(record->aby + field.uiOffset, field.uiLength);
}

// A number as the catalogue writes it.
const char* pszNumber(int32_t value) { return SParam::ParamStr(value, 0); }

// Visibility and enabling change together, so that a hidden control is not left enabled. The null
// test is needed in normal use: the row, marker and button arrays have gaps wherever the mode
// leaves an element out.
template <class T>
void SetShown(T* control, int32_t on)
{
    if (control != nullptr) {
        control->SetVisible(on);
        control->SetEnable(on);
    }
}

}  // namespace person_edit_view

// ======== life ========

CPersonEditView::CPersonEditView() = default;

// An earlier call of Destroy does no harm here, because it leaves m_pAllocator null and the second
// call then returns at once.
CPersonEditView::~CPersonEditView() { CPersonEditView::Destroy(); }

CPerson* CPersonEditView::pcGetPerson() { return edit_view_parts::pcCurrentPerson(); }

// Decides which page-one rows exist. Normal mode has rows 0 to 8, 10 and those from 15 on;
// promoted mode has 0 to 4, 9 and 11 to 20. CreateParam leaves the other entries null, so code
// that touches a row must test its pointer.
bool CPersonEditView::bHasRow1(int32_t row) const
{
    if (m_nPromoted != 0) {
        return row <= 4 || row == 9 || (row >= 11 && row <= 20);
    }
    return row != 9 && (row < 11 || row > 14);
}

// A promoted officer has no second page. In a campaign the rows for father, mother, spouse and
// sworn brother (3 to 6) and the secret plans (10) are left out, which leaves the years and the
// rows 7 to 9.
bool CPersonEditView::bHasRow2(int32_t row) const
{
    if (m_nPromoted != 0) {
        return false;
    }
    return m_nCampaign == 0 || !((row >= 3 && row <= 6) || row == 10);
}

// kDecide1 is the class's button number here, not the region of the same name in person_edit_view.
// Inside a member function the class member is found first, even where CreateButton has a using
// directive for that namespace.
bool CPersonEditView::bHasButton1(int32_t button) const
{
    if (button == 11) {
        return false;
    }
    if (m_nPromoted != 0) {
        return (button >= 1 && button <= 6) || button == kDecide1;
    }
    return button != 6;
}

// In a campaign buttons 0, 5, 6, 7 and 9 remain. kRingCampaign in CreateFocusList lists the same
// five, so both have to change together.
bool CPersonEditView::bHasButton2(int32_t button) const
{
    if (m_nPromoted != 0) {
        return false;
    }
    return m_nCampaign == 0 || !((button >= 1 && button <= 4) || button == 8);
}

// Builds the view once the promoted and campaign modes are known, since they decide which controls
// are made. The base is created first because the children take their ids and priorities from it.
// Rows, sprites, markers and buttons belong to both modes; the age view, guides, tabs and
// candidate blocks belong to the normal one.
void CPersonEditView::Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                             ovra::IMemoryAllocator* allocator)
{
    m_pAllocator = pWidgetAllocator(allocator);
    CView::Create(id, priority, region, parent, m_pAllocator);
    if (m_nPromoted == 0) {
        CreateBackground();
        // Without its background the normal view stops here with no controls at all. DeleteAll
        // copes with that, since the pointers it works through may be null.
        if (m_pcBackground == nullptr) {
            return;
        }
    }
    CreateParam();
    CreateSprites();
    CreateMarker();
    CreateButton();
    if (m_nPromoted == 0) {
        m_pcAge = pNewWidgetObject<CPersonAgeView>(m_pAllocator);
        if (m_pcAge != nullptr) {
            m_pcAge->Create(uiGetId() + 0x1600, uiGetPriority() + person_edit_view::kRowPriority, person_edit_view::kAgeArea, this,
                            m_pAllocator);
            AddView(m_pcAge);
        }
        CreateGuides();
        CreateTabs();
        // Must come before UpdateUI, which reads the candidate counts to decide whether the four
        // relation buttons can be pushed.
        UpdateAllSelData();
    } else {
        AutoName();
    }
    UpdateUI();
}

void CPersonEditView::CreateBackground()
{
    using namespace person_edit_view;
    m_pcBackground = edit_view_parts::pcCreateFrameBase(*this, kBackgroundGroup, kBackgroundFirst, kBackgroundLast,
                                                        rcGetArea(), m_pAllocator);
}

void CPersonEditView::CreateParam()
{
    using namespace person_edit_view;
    const bool promoted = m_nPromoted != 0;
    for (int32_t r = 0; r < kRow1Num; ++r) {
        if (!bHasRow1(r)) {
            continue;
        }
        const SRowPlace place = Row1Place(r, promoted);
        m_apcRow1[r] = newgame_parts::pMakeRow(this, m_pAllocator, uiGetId() + 1 + static_cast<uint32_t>(r),
                                               uiGetPriority() + kRowPriority, place.region, *place.pLayout, nullptr);
    }
    // Fixed captions.
    const int32_t titles[][2] = {{5, kColumnSex}, {6, kColumnGiri}, {7, kColumnBravery}, {8, kColumnHeika},
                                 {10, kColumnVoice}, {15, kColumnAbility}, {16, kColumnAbility + 1},
                                 {17, kColumnAbility + 2}, {18, kColumnAbility + 3}};
    // The table pairs a row with the officer column that names it. Rows of the other mode are null
    // and skipped, so on a promoted page just the ability captions of rows 15 to 18 are set. These
    // captions stay, because UpdateUI later writes the right side of the rows alone.
    for (const auto& t : titles) {
        if (m_apcRow1[t[0]] != nullptr) {
            m_apcRow1[t[0]]->set_left(SParamPerson::GetListParam(t[1]));
        }
    }
    for (int32_t k = 0; k < 4; ++k) {
        if (m_apcRow1[11 + k] != nullptr) {
            m_apcRow1[11 + k]->set_left(kPromotedHeadings[k]);
        }
    }
    if (m_apcRow1[19] != nullptr) {
        m_apcRow1[19]->SetSlotColour(CParamView2::SPRITE_LEFT, static_cast<EFontColor>(0));
    }
    if (m_apcRow1[20] != nullptr) {
        if (promoted) {
            m_apcRow1[20]->set_left(kHisaku);
        } else {
            m_apcRow1[20]->set_left(SParamPerson::GetListParam(kColumnName));
        }
    }
    const bool campaign = m_nCampaign != 0;
    for (int32_t r = 0; r < kRow2Num; ++r) {
        if (!bHasRow2(r)) {
            continue;
        }
        // Three layouts for the second page: caption and number for the years, five names for the
        // secret plans, and a bare name for the relations, whose captions are the buttons beside
        // them.
        const SLayout& layout = r <= 2 ? kYearRow : (r == 10 ? kHisakuRow : kRelationRow);
        m_apcRow2[r] = newgame_parts::pMakeRow(this, m_pAllocator, uiGetId() + 1 + static_cast<uint32_t>(r),
                                               uiGetPriority() + kRowPriority, Row2Place(r, campaign), layout, nullptr);
    }
    if (m_apcRow2[0] != nullptr) {
        m_apcRow2[0]->set_left(SParamPerson::GetListParam(kColumnBirth));
    }
    if (m_apcRow2[1] != nullptr) {
        m_apcRow2[1]->set_left(SParamPerson::GetListParam(kColumnDeath));
    }
    if (m_apcRow2[2] != nullptr) {
        m_apcRow2[2]->set_left(kSpan);
    }
    if (m_apcRow2[10] != nullptr) {
        m_apcRow2[10]->set_left(kHisaku);
        // The row's right slot holds the first plan and the four appended slots the others, five
        // in total. UpdateUI fills them through set_append, so they have to exist before it runs.
        m_apcRow2[10]->CreateAppend(kHisakuAppend, 4, 0);
        m_apcRow2[10]->DrawKugiri();
    }
}

// Makes the face for both modes and then, for the normal mode, the plates behind the rows. The
// plates are drawn once into a surface of page size, at the same coordinates they have on the
// screen, and small sprites show cut-outs of it. RenderPagesToSlide uses the same surface again
// for the moving picture.
void CPersonEditView::CreateSprites()
{
    using namespace person_edit_view;
    const uint32_t priority = uiGetPriority() + kPanelPriority;
    m_pcFace = STARTUP_UTIL::pMakeSprite(this, m_pAllocator, CNPOINT(kFace.x, kFace.y),
                                         CNPOINT(kFace.width, kFace.height), uiGetPriority() + kRowPriority);
    if (m_nPromoted != 0) {
        return;
    }
    // The panel plates of both pages share one tab-scroll surface.
    LoadDialogParts(kTabScrollGroup, 1);
    m_pcTabScroll = CQuorSurface::pNewFromAllocator(m_pAllocator);
    if (m_pcTabScroll != nullptr &&
        m_pcTabScroll->bCreateEmptyImage(kPageWidth, kPageHeight, m_pAllocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        // The surface starts out fully transparent, so that what lies between the plates lets the
        // background through.
        m_pcTabScroll->DrawFillClear(0);
        for (const CREGION& panel : kPanels1) {
            LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kTabScrollFirst),
                                           static_cast<ESurfaceParts>(kTabScrollLast), m_pcTabScroll, panel, 1,
                                           m_pAllocator, static_cast<DRAW_TYPE>(1), 0);
        }
        for (const CREGION& panel : kPanels2) {
            LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kTabScrollFirst),
                                           static_cast<ESurfaceParts>(kTabScrollLast), m_pcTabScroll, panel, 1,
                                           m_pAllocator, static_cast<DRAW_TYPE>(1), 0);
        }
    } else if (m_pcTabScroll != nullptr) {
        // When the image cannot be made the surface is given up and the pointer cleared. makePanel
        // then returns null for each plate and the view goes on without them.
        m_pcTabScroll->Clear();
        m_pcTabScroll = nullptr;
    }
    LoadDialogParts(kTabScrollGroup, 0);
    auto makePanel = [&](const CREGION& region) -> CQuorSprite* {
        if (m_pcTabScroll == nullptr) {
            return nullptr;
        }
        auto* sprite = pNewWidgetObject<CQuorSprite>(m_pAllocator);
        if (sprite != nullptr) {
            sprite->Initialize(priority, region, this, static_cast<DRAW_TYPE>(2));
            sprite->SetSurface(m_pcTabScroll);
            // One region serves as place and as source, because the plate was drawn into the
            // surface at its screen position. Moving a panel constant moves both, and the plate
            // with it.
            sprite->SetSrcRegion(region);
        }
        return sprite;
    };
    for (int32_t i = 0; i < kPanel1Num; ++i) {
        m_apcPanel1[i] = makePanel(kPanels1[i]);
    }
    for (int32_t i = 0; i < kPanel2Num; ++i) {
        m_apcPanel2[i] = makePanel(kPanels2[i]);
    }
}

// Marker 0 is the tactic, marker 1 the promoted page's secret plan, and from marker 2 on there is
// one per skill, so skill s is found at m_apcMarker[2 + s]. UpdateUI depends on this shift of two.
void CPersonEditView::CreateMarker()
{
    using namespace person_edit_view;
    const bool promoted = m_nPromoted != 0;
    const int32_t tacticY = promoted ? kTacticYPromoted : kTacticY;
    const int32_t pitch = promoted ? kSkillPitchPromoted : kSkillPitch;
    for (int32_t i = 0; i < kMarkerNum; ++i) {
        if (i == 1 && !promoted) {
            continue;
        }
        auto* marker = pNewWidgetObject<CMarkerView>(m_pAllocator);
        if (marker == nullptr) {
            continue;
        }
        CREGION region;
        EG1T kind = static_cast<EG1T>(37);
        if (i == 0) {
            region = CREGION(kRowX, tacticY, 120, kMarkerH);
        } else if (i == 1) {
            region = CREGION(kRowX, kHisakuYPromoted, 120, kMarkerH);
            kind = static_cast<EG1T>(35);
        } else {
            const int32_t s = i - 2;
            region = CREGION(kRowX + kMarkerPitchX * (s % kSkillColumns), kSkillY + pitch * (s / kSkillColumns),
                             kMarkerW, kMarkerH);
            kind = static_cast<EG1T>(42);
        }
        marker->Create(uiGetId() + kMarkerId + static_cast<uint32_t>(i), uiGetPriority() + kRowPriority, region, kind,
                       this, m_pAllocator);
        AddView(marker);
        m_apcMarker[i] = marker;
        if (i >= 2) {
            marker->SetString(skill_util::strGetSkillName(static_cast<ESkill>(i - 2)));
            marker->SetSkill(i - 2);
        }
    }
}

void CPersonEditView::CreateButton()
{
    using namespace person_edit_view;
    const bool promoted = m_nPromoted != 0;
    const bool campaign = m_nCampaign != 0;
    // The common button parts are requested here and given back at the end of the function, after
    // both button loops have applied them. The decide buttons need other part groups, which are
    // held just while that one button is made.
    LayoutHelper::LoadHanyouBtnParts(1);
    auto makeButton = [&](uint32_t id, const CREGION& region, const char* label, int32_t part) {
        auto* button = pNewWidgetObject<CQuorStrNarButton>(m_pAllocator);
        if (button == nullptr) {
            return button;
        }
        // The id is the view's own id plus kButton1Id or kButton2Id plus the button number.
        // EventHandle subtracts the same amounts to find out which button was pushed, so the
        // numbering must not change on one side alone.
        button->Create(id, uiGetPriority() + kButtonPriority, region, this, m_pAllocator);
        LayoutHelper::SetButtonMultiParts(button, static_cast<ESurfaceParts>(part));
        button->SetString(label, nullptr, TEXT_LOCATE_CENTER);
        button->SetNarrationMsg("", "");
        AddView(button);
        return button;
    };
    for (int32_t b = 0; b < kButton1Num; ++b) {
        if (!bHasButton1(b)) {
            continue;
        }
        const bool decide = b == kDecide1;
        if (decide) {
            newgame_parts::LoadGroups(kDecideGroups, 1);
        }
        m_apcButton1[b] = makeButton(uiGetId() + kButton1Id + static_cast<uint32_t>(b), Button1Place(b, promoted),
                                     kButton1Labels[b], decide ? kDecidePart : kButtonPart);
        if (decide) {
            newgame_parts::LoadGroups(kDecideGroups, 0);
        }
    }
    for (int32_t b = 0; b < kButton2Num; ++b) {
        if (!bHasButton2(b)) {
            continue;
        }
        const bool decide = b == kDecide2;
        if (decide) {
            newgame_parts::LoadGroups(kDecideGroups, 1);
        }
        m_apcButton2[b] = makeButton(uiGetId() + kButton2Id + static_cast<uint32_t>(b), Button2Place(b, campaign),
                                     kButton2Labels[b], decide ? kDecidePart : kButtonPart);
        if (decide) {
            newgame_parts::LoadGroups(kDecideGroups, 0);
        }
        // Buttons 1 to 4 can be disabled by UpdateUI when they have no candidate, so each gets a
        // message for that state. The table starts at button 1: button 3 takes kNoCandidateMsg[2],
        // which is 5262.
        if (b >= 1 && b <= 4 && m_apcButton2[b] != nullptr) {
            m_apcButton2[b]->SetDisableMsg(CreateMessage(CMsgArgs(kNoCandidateMsg[b - 1])));
        }
    }
    LayoutHelper::LoadHanyouBtnParts(0);
    // Follows both loops, because the focus rings are linked from the buttons that really exist.
    CreateFocusList();
    // Called from within CreateButton, so the rows, markers, buttons and focus rings are there,
    // but the age view, guides and tabs are not: Create makes those afterwards.
    if (campaign && !promoted) {
        InitForCampaign();
    }
}

CDialog* CPersonEditView::pcDialog() const { return edit_view_parts::pcDialogOf(pcGetParentView()); }

// Links the buttons of each page into a closed ring for the pad and registers them with the
// dialog's focus list. The order arrays name the buttons from top to bottom and leave out those
// the mode does not have; a button whose creation failed is passed over, and the ring closes
// around the gap.
void CPersonEditView::CreateFocusList()
{
    static constexpr int32_t kOrderNormal[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 13};
    static constexpr int32_t kOrderPromoted[] = {1, 2, 3, 4, 5, 6, 13};
    static constexpr int32_t kRingNormal[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    static constexpr int32_t kRingCampaign[] = {0, 5, 6, 7, 9};
    CDialog* dialog = pcDialog();
    const CREGION area = rcGetArea();
    auto link = [&](CQuorStrNarButton* const* buttons, LayoutHelper::SLayout* layouts, const int32_t* order,
                    int32_t count) {
        CView* views[kButton1Num] = {};
        int32_t n = 0;
        for (int32_t i = 0; i < count; ++i) {
            if (CQuorStrNarButton* b = buttons[order[i]]) {
                views[n++] = b;
                const CREGION r = b->rcGetArea();
                // The button's area is relative to this view, while the dialog gets positions with
                // the view's own corner added. With the view at (10, 20), button 1 at (200, 16) is
                // listed at (210, 36). The dialog is handed the address of the entry, which is why
                // the layouts live in member arrays and not on the stack.
                layouts[order[i]] = LayoutHelper::SLayout{area.x + r.x, area.y + r.y, r.width, r.height};
                if (dialog != nullptr) {
                    dialog->AddFocusList(b, &layouts[order[i]]);
                }
            }
        }
        for (int32_t i = 0; i < n; ++i) {
            // The remainder closes the ring. With n = 12, entry 0 has entry 11 before it and entry
            // 11 has entry 0 after it; adding n first keeps the index from going below zero. The
            // two flags mark the first and the last link.
            AddPadInfo(views[i], views[(i + n - 1) % n], views[(i + 1) % n], nullptr, nullptr, i == 0 ? 1 : 0,
                       i == n - 1 ? 1 : 0, 0, 0, 0);
        }
        return n > 0 ? views[0] : nullptr;
    };
    CView* first = m_nPromoted != 0 ? link(m_apcButton1, m_aFocus1, kOrderPromoted, 7)
                                    : link(m_apcButton1, m_aFocus1, kOrderNormal, 12);
    if (m_nPromoted == 0) {
        if (m_nCampaign != 0) {
            link(m_apcButton2, m_aFocus2, kRingCampaign, 5);
        } else {
            link(m_apcButton2, m_aFocus2, kRingNormal, 10);
        }
    }
    if (first != nullptr) {
        g_WindowSystem.SetFocusView(first, 0);
    }
}

// Guides 0 and 1 belong to the page keys and stay up on both pages. Guides 2 to 8 stand beside the
// relation buttons 1 to 7, so the guide of button k is at index k + 1; ApplyVisibility relies on
// this when it switches the guides from index 2 on with the second page.
void CPersonEditView::CreateGuides()
{
    using namespace person_edit_view;
    auto makeGuide = [&](int32_t i, const CREGION& region, const char* text) {
        auto* guide = pNewWidgetObject<CKeyGuideHelper>(m_pAllocator);
        if (guide == nullptr) {
            return;
        }
        if (!guide->bInitialize(CNPOINT(region.x, region.y), uiGetPriority() + kButtonPriority,
                                CNPOINT(region.width, region.height), this, m_pAllocator)) {
            // A guide that fails to initialise is deleted at once and its slot in m_apcGuide stays
            // null, so no half-made guide reaches the rest of the view.
            DeleteWidgetObject(guide, m_pAllocator);
            return;
        }
        guide->SetText(text, CTextAreaBase::nStrLen(text) * kGuideHalfCell, nullptr, 0, 0);
        m_apcGuide[i] = guide;
    };
    makeGuide(0, kPageGuides[0], kPageGuideL);
    makeGuide(1, kPageGuides[1], kPageGuideR);
    for (int32_t k = 1; k <= 7; ++k) {
        if (m_nCampaign != 0 && k <= 4) {
            continue;
        }
        // Button k stands on line k - 1, and the guide takes its y from the same function. For k =
        // 7 outside a campaign that is 72 + 42 * 6 = 324.
        makeGuide(k + 1, CREGION(kPage2GuideX, nPage2Y(k - 1, m_nCampaign != 0), 120, 36), kClearGuide);
    }
}

void CPersonEditView::CreateTabs()
{
    using namespace person_edit_view;
    LoadDialogParts(kTabGroup, 1);
    m_pcTabGroup = pNewWidgetObject<CGroupButton>(m_pAllocator);
    if (m_pcTabGroup != nullptr) {
        m_pcTabGroup->Create(uiGetPriority() + kButtonPriority, CREGION(0, 0, 1, 1), 2, GBMODE_RADIO, this,
                             m_pAllocator);
        AddView(m_pcTabGroup);
    }
    for (int32_t t = 0; t < 2; ++t) {
        auto* tab = pNewWidgetObject<CQuorStrButton>(m_pAllocator);
        if (tab == nullptr) {
            continue;
        }
        tab->Create(uiGetId() + kTabId + static_cast<uint32_t>(t), uiGetPriority() + kButtonPriority, kTabs[t], this,
                    m_pAllocator);
        LayoutHelper::SetButtonMultiParts(tab, static_cast<ESurfaceParts>(kTabPart));
        tab->SetFontType(FONT_TYPE_24);
        tab->SetString(kTabLabels[t], nullptr, TEXT_LOCATE_CENTER);
        m_apcTab[t] = tab;
        // The radio group normally owns the marking of the chosen tab. If the group could not be
        // made, the tabs are added to the view directly, so they still appear, and ChangePage then
        // skips the marking.
        if (m_pcTabGroup != nullptr) {
            m_pcTabGroup->AddButton(tab);
        } else {
            AddView(tab);
        }
    }
    if (m_pcTabGroup != nullptr && m_apcTab[0] != nullptr) {
        m_pcTabGroup->SetSelect(m_apcTab[0], 0);
    }
    LoadDialogParts(kTabGroup, 0);
    // The slide shows both pages side by side.
    m_pcSlideSurface = CQuorSurface::pNewFromAllocator(m_pAllocator);
    // Twice the page's width, with page one on the left half and page two on the right. If this
    // image cannot be made there is no slide sprite either. The timer in Update still runs, and
    // the page changes when it ends.
    if (m_pcSlideSurface != nullptr && !m_pcSlideSurface->bCreateEmptyImage(kPageWidth * 2, kPageHeight, m_pAllocator,
                                                                            ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        m_pcSlideSurface->Clear();
        m_pcSlideSurface = nullptr;
    }
    if (m_pcSlideSurface != nullptr) {
        m_pcSlideSprite = pNewWidgetObject<CQuorSprite>(m_pAllocator);
        if (m_pcSlideSprite != nullptr) {
            m_pcSlideSprite->Initialize(uiGetPriority() + kSlidePriority, CREGION(0, 0, kPageWidth, kPageHeight), this,
                                        static_cast<DRAW_TYPE>(2));
            m_pcSlideSprite->SetSurface(m_pcSlideSurface);
            // The sprite is one page wide and looks at the double-wide surface through this source
            // region. Update moves the region's x to make the slide; the sprite itself stays where
            // it is, hidden until a slide begins.
            m_pcSlideSprite->SetSrcRegion(CREGION(0, 0, kPageWidth, kPageHeight));
            m_pcSlideSprite->SetVisible(0);
        }
    }
}

// A null m_pAllocator means the view was not created or has been taken down already, which makes
// repeated calls harmless. The children go first, while the base view and the allocator they were
// made with are still there.
void CPersonEditView::Destroy()
{
    if (m_pAllocator == nullptr) {
        return;
    }
    DeleteAll();
    CView::Destroy();
    m_pAllocator = nullptr;
}

// Takes the parts down roughly in the reverse order of their making. Sprites go before the surface
// they show: the slide sprite before the slide surface, and the panels of both pages before the
// shared tab-scroll surface.
void CPersonEditView::DeleteAll()
{
    using namespace person_edit_view;
    if (m_pcSlideSprite != nullptr) {
        m_pcSlideSprite->Destroy();
        DeleteWidgetObject(m_pcSlideSprite, m_pAllocator);
    }
    if (m_pcSlideSurface != nullptr) {
        m_pcSlideSurface->Clear();
        m_pcSlideSurface = nullptr;
    }
    for (CQuorStrButton*& tab : m_apcTab) {
        // A tab leaves the radio group before it is dropped, and the group itself goes after the
        // tabs, so the group does not keep a pointer to a deleted button.
        if (tab != nullptr && m_pcTabGroup != nullptr) {
            m_pcTabGroup->DelButton(tab);
        }
        newgame_parts::DropView(tab, m_pAllocator);
    }
    newgame_parts::DropView(m_pcTabGroup, m_pAllocator);
    edit_view_parts::DropSprites(m_apcGuide, m_pAllocator);
    newgame_parts::DropView(m_pcAge, m_pAllocator);
    edit_view_parts::DropViews(m_apcButton2, m_pAllocator);
    edit_view_parts::DropViews(m_apcButton1, m_pAllocator);
    edit_view_parts::DropViews(m_apcMarker, m_pAllocator);
    auto dropPanels = [this](auto& panels) {
        for (CQuorSprite*& panel : panels) {
            if (panel != nullptr) {
                panel->Destroy();
                DeleteWidgetObject(panel, m_pAllocator);
            }
        }
    };
    dropPanels(m_apcPanel2);
    dropPanels(m_apcPanel1);
    if (m_pcTabScroll != nullptr) {
        m_pcTabScroll->Clear();
        m_pcTabScroll = nullptr;
    }
    newgame_parts::Drop(m_pcFace, m_pAllocator);
    for (CParamView2*& row : m_apcRow2) {
        newgame_parts::DropRow(row, m_pAllocator);
    }
    for (CParamView2*& row : m_apcRow1) {
        newgame_parts::DropRow(row, m_pAllocator);
    }
    // Matches Create, which makes the background in the normal mode alone.
    if (m_nPromoted == 0) {
        edit_view_parts::DropFrameBase(*this, m_pcBackground);
    }
    SMarkerBalloon{}.Hide();
}

// The sprites are registered directly and the child views through AddChildViews. Failures of the
// single calls are not reported; the result is that of the base class.
bool CPersonEditView::bAddToManager()
{
    using namespace edit_view_parts;
    if (m_pcFace != nullptr) {
        m_pcFace->bAddToManager();
    }
    AddSpritesToManager(m_apcPanel1);
    AddSpritesToManager(m_apcPanel2);
    AddSpritesToManager(m_apcGuide);
    if (m_pcSlideSprite != nullptr) {
        m_pcSlideSprite->bAddToManager();
    }
    AddChildViews(*this, m_apcRow1);
    AddChildViews(*this, m_apcRow2);
    AddChildViews(*this, m_apcMarker);
    AddChildViews(*this, m_apcButton1);
    AddChildViews(*this, m_apcButton2);
    CView* const single[2] = {m_pcAge, m_pcTabGroup};
    AddChildViews(*this, single);
    return CView::bAddToManager();
}

// ======== display ========

void CPersonEditView::SetRow1(int32_t row, const char* left, const char* right)
{
    // Keeps a plain copy of what was passed in, even when the row does not exist in this mode. A
    // null side is left alone on the row, which is how captions survive an update. SetRow1(6,
    // nullptr, "5") stores "|5" and SetRow1(0, "A", nullptr) stores "A"; longer text is cut to the
    // size of the buffer.
    std::snprintf(m_aszRow1[row], sizeof(m_aszRow1[row]), "%s%s%s", left != nullptr ? left : "",
                  right != nullptr ? "|" : "", right != nullptr ? right : "");
    if (CParamView2* r = m_apcRow1[row]) {
        if (left != nullptr) {
            r->set_left(left);
        }
        if (right != nullptr) {
            r->set_right(right);
        }
    }
}

// Works as SetRow1 does, for the rows and text copies of the second page. For row 10 the copy
// covers the first plan alone, so UpdateUI writes it again afterwards with all five.
void CPersonEditView::SetRow2(int32_t row, const char* left, const char* right)
{
    std::snprintf(m_aszRow2[row], sizeof(m_aszRow2[row]), "%s%s%s", left != nullptr ? left : "",
                  right != nullptr ? "|" : "", right != nullptr ? right : "");
    if (CParamView2* r = m_apcRow2[row]) {
        if (left != nullptr) {
            r->set_left(left);
        }
        if (right != nullptr) {
            r->set_right(right);
        }
    }
}

// Writes the current officer into the controls of both pages, whichever of them is showing, so a
// page change has nothing to fetch. It reads the officer afresh on each call and ends by setting
// which controls are shown. Callers that change a parent, spouse or sworn brother must rebuild the
// candidate blocks first, because the relation buttons follow their counts.
void CPersonEditView::UpdateUI()
{
    using namespace person_edit_view;
    // During a slide the controls are hidden behind the moving picture, and the ApplyVisibility
    // call at the end of this function would bring them back over it.
    if (m_fSlide > 0.0f) {
        return;
    }
    CPerson* person = pcGetPerson();
    const bool promoted = m_nPromoted != 0;
    if (person == nullptr) {
        // No officer: empty rows, nothing written.
        for (int32_t r = 0; r <= 4; ++r) {
            SetRow1(r, "", nullptr);
        }
        ApplyVisibility();
        return;
    }
    S* record = person->pGetRecord();
    const SRawBytes fields[5] = {S::kSeiName, S::kMeiName, S::kRuby, S::kAzaName, S::kAzaRuby};
    for (int32_t r = 0; r < 5; ++r) {
        SetRow1(r, pszField(record, fields[r]), nullptr);
    }
    if (!promoted) {
        SetRow1(5, nullptr, str::strGetSex(static_cast<ESex>(person->nGetSex())));
        // This trait and the bravery below count from 0 in the data and from 1 on the screen: a
        // stored 2 is shown as 3.
        SetRow1(6, nullptr, pszNumber(person->nGetGiri() + 1));
        SetRow1(7, nullptr, pszNumber(person->nGetBravery() + 1));
        if (const CHeika* heika = pcBound(cGetHeikaElement()->pcGetHeika(person->eGetHeika()))) {
            SetRow1(8, nullptr, heika->strGetName());
        }
        SetRow1(10, nullptr, str::strGetVoiceType(static_cast<EVoiceType>(person->nGetVoiceType())));
    } else {
        // Goes to the left slot, since kTextRow gives the right one no width.
        SetRow1(9, SParamPerson::str_voicetype(person), nullptr);
    }
    const int32_t abilities[4] = {person->nGetTousotsuBase(), person->nGetBuryokuBase(), person->nGetChiryokuBase(),
                                  person->nGetSeijiBase()};
    for (int32_t k = 0; k < 4; ++k) {
        SetRow1(15 + k, nullptr, pszNumber(abilities[k]));
    }
    const CTactics* tactics = pcBound(cGetTacticsElement()->pcGetTactics(person->eGetTactics()));
    SetRow1(19, tactics != nullptr ? tactics->strGetExplanation() : "", nullptr);
    if (m_pcFace != nullptr && m_pcFace->pGetOwnSurface() != nullptr) {
        CQuorSurface* surface = m_pcFace->pGetOwnSurface();
        // The face is drawn into the sprite's own surface. Clearing it first removes the former
        // officer's picture, which could otherwise remain wherever the new one is transparent, and
        // the flag set afterwards marks the surface as changed.
        surface->DrawFillClear(0);
        LayoutHelper::CopyKaoSurface(surface, person->nGetFace(), static_cast<enDiffSize>(0),
                                     CREGION(0, 0, kFace.width, kFace.height));
        surface->SetFlag(CQuorSurface::kFlagUpdate);
    }
    if (!promoted) {
        SetRow2(0, nullptr, pszNumber(person->nGetBirthYear()));
        SetRow2(1, nullptr, pszNumber(person->nGetDeathYearBase()));
        // Both the year of birth and the year of death count, hence the + 1: 160 to 200 gives 41.
        SetRow2(2, nullptr, pszNumber(person->nGetDeathYearBase() - person->nGetBirthYear() + 1));
        const CMakePerson* slot = g_PersonEditManager.pcGetMakePerson();
        // The order is that of rows 3 to 9. The sworn brother goes through eGetBrotherInLawShow
        // because the head of a sworn group stores his own number, and reading the field directly
        // would show an officer as his own brother. The affinity source comes from the editor's
        // slot and not from the officer, and counts as none without a slot. Of the favourites and
        // hates the first is shown.
        const int32_t related[7] = {person->eGetFather(),
                                    person->eGetMother(),
                                    person->eGetMatePerson(0),
                                    PERSON_EDIT_UTIL::eGetBrotherInLawShow(person),
                                    slot != nullptr ? static_cast<int32_t>(slot->eGetAishou()) : -1,
                                    person->eGetFavorites(0),
                                    person->eGetHates(0)};
        for (int32_t k = 0; k < 7; ++k) {
            SetRow2(3 + k, nullptr, pszFullName(related[k]));
        }
        if (CParamView2* row = m_apcRow2[10]) {
            // Empty plan slots are skipped, so the names close up to the left: with plans in slots
            // 0 and 2 the row shows them side by side in the first two places, and the rest stay
            // as empty strings that wipe older names.
            const char* names[CPerson::kHisakuSlots] = {"", "", "", "", ""};
            uint32_t n = 0;
            for (uint32_t s = 0; s < CPerson::kHisakuSlots; ++s) {
                if (const CHisaku* plan = pcBound(cGetHisakuElement()->pcGetHisaku(person->eGetHisaku(s)))) {
                    names[n++] = plan->strGetName();
                }
            }
            SetRow2(10, nullptr, names[0]);
            for (int32_t k = 0; k < 4; ++k) {
                row->set_append(k, names[k + 1]);
            }
            // Replaces the copy that SetRow2 has just made, which holds the first name alone. Two
            // plans A and B give "|A/B///".
            std::snprintf(m_aszRow2[10], sizeof(m_aszRow2[10]), "|%s/%s/%s/%s/%s", names[0], names[1], names[2],
                          names[3], names[4]);
        }
    }
    if (m_apcMarker[0] != nullptr) {
        m_apcMarker[0]->SetString(tactics != nullptr ? tactics->strGetName() : "");
    }
    if (promoted && m_apcMarker[1] != nullptr) {
        for (uint32_t s = 0; s < CPerson::kHisakuSlots; ++s) {
            const CHisaku* plan = pcBound(cGetHisakuElement()->pcGetHisaku(person->eGetHisaku(s)));
            // Plans with an index from 0 to 59 are put on the single marker. Each match overwrites
            // the one before, so with several such plans the one in the highest slot stays.
            if (plan != nullptr && plan->eGetIndex() >= 0 && plan->eGetIndex() < 60) {
                m_apcMarker[1]->SetMarkerBase(static_cast<EG1T>(35), 1);
                m_apcMarker[1]->SetString(plan->strGetName());
            }
        }
    }
    for (int32_t s = 0; s < static_cast<int32_t>(CPerson::kSkillNum); ++s) {
        if (CMarkerView* marker = m_apcMarker[2 + s]) {
            // Skills are read from the save record, one value per skill, and any value but zero
            // counts as held. The plate and the font colour change together; a skill he lacks gets
            // plate 42, the one CreateMarker starts with.
            const bool held = record->nGetAt<S::kSkill>(static_cast<uint32_t>(s)) != 0;
            marker->SetMarkerBase(static_cast<EG1T>(held ? 38 : 42), 1);
            marker->SetFontColor(static_cast<EFontColor>(held ? 8 : 9));
        }
    }
    if (!promoted && m_pcAge != nullptr) {
        m_pcAge->UpdateAge(person->nGetBirthYear(), person->nGetDeathYearBase());
    }
    // A relation without candidates cannot be pushed and answers with the message CreateButton
    // gave it. Count k belongs to button k + 1, so the order of the candidate kinds must stay
    // father, mother, spouse, sworn brother. In a campaign these buttons are not made.
    if (!promoted && m_nCampaign == 0) {
        for (int32_t k = 0; k < 4; ++k) {
            if (m_apcButton2[1 + k] != nullptr) {
                m_apcButton2[1 + k]->SetPushable(m_anSelNum[k] > 0 ? 1 : 0);
            }
        }
    }
    ApplyVisibility();
}

// Shows the controls of the current page and hides those of the other. The face and the two
// page-key guides are not touched, which keeps them up on both pages.
void CPersonEditView::ApplyVisibility()
{
    using namespace person_edit_view;
    // While the view itself is hidden the children must stay as SetVisible left them, or a mere
    // data update would bring some of them back.
    if (!isVisible()) {
        return;
    }
    const int32_t one = m_nPage == 0 ? 1 : 0;
    const int32_t two = m_nPage == 1 ? 1 : 0;
    for (CParamView2* row : m_apcRow1) {
        SetShown(row, one);
    }
    for (CMarkerView* marker : m_apcMarker) {
        SetShown(marker, one);
    }
    for (CQuorStrNarButton* button : m_apcButton1) {
        SetShown(button, one);
    }
    edit_view_parts::ShowAll(m_apcPanel1, one);
    for (CParamView2* row : m_apcRow2) {
        SetShown(row, two);
    }
    for (CQuorStrNarButton* button : m_apcButton2) {
        SetShown(button, two);
    }
    edit_view_parts::ShowAll(m_apcPanel2, two);
    for (int32_t g = 2; g < kGuideNum; ++g) {
        newgame_parts::Show(m_apcGuide[g], two);
    }
    // The age view is put away on both pages whenever the display is refreshed, also after
    // SetVisible has just switched it on with the rest.
    SetShown(m_pcAge, 0);
}

void CPersonEditView::SetVisible(int32_t visible)
{
    auto both = [visible](CView* view) {
        if (view != nullptr) {
            view->SetEnable(visible);
            view->SetVisible(visible);
        }
    };
    for (CParamView2* row : m_apcRow1) {
        both(row);
    }
    for (CParamView2* row : m_apcRow2) {
        both(row);
    }
    for (CMarkerView* marker : m_apcMarker) {
        both(marker);
    }
    for (CQuorStrNarButton* button : m_apcButton1) {
        both(button);
    }
    for (CQuorStrNarButton* button : m_apcButton2) {
        both(button);
    }
    both(m_pcAge);
    for (CQuorStrButton* tab : m_apcTab) {
        both(tab);
    }
    newgame_parts::Show(m_pcFace, visible);
    edit_view_parts::ShowAll(m_apcPanel1, visible);
    edit_view_parts::ShowAll(m_apcPanel2, visible);
    edit_view_parts::ShowAll(m_apcGuide, visible);
    // The order matters: ApplyVisibility asks isVisible(), so the base has to know the new state
    // first. When showing, the loops above have switched on both pages and ApplyVisibility then
    // hides the one not in use; when hiding, it returns at once.
    CView::SetVisible(visible);
    ApplyVisibility();
}

// ======== the candidate blocks ========

void CPersonEditView::UpdateSelData(E_SEL_DATA kind)
{
    // Reset before the officer is looked up, so that without an officer the block counts as empty
    // and does not offer the candidates of the one before.
    m_anSelNum[kind] = 0;
    CPerson* s = pcGetPerson();
    if (s == nullptr) {
        return;
    }
    // One array holds the four blocks, each kSelBlock entries long. The loop below does not test
    // for the end of its block, so kSelBlock must cover the largest number of officers a candidate
    // test can accept; otherwise one kind would run into the next.
    CSelData* block = &m_aSelData[kind * kSelBlock];
    for (int32_t n = 0; n < CPerson::kSearchPersonNum; ++n) {
        CPerson* c = person_edit_view::pcPersonOf(n);
        if (c == nullptr) {
            continue;
        }
        bool accepted = false;
        bool selected = false;
        switch (kind) {
        case SEL_FATHER:
            accepted = PERSON_EDIT_UTIL::IsFatherCandidate(s, c);
            selected = s->eGetFather() == c->eGetNumber();
            break;
        case SEL_MOTHER:
            accepted = PERSON_EDIT_UTIL::IsMotherCandidate(s, c);
            selected = s->eGetMother() == c->eGetNumber();
            break;
        case SEL_MATE:
            accepted = PERSON_EDIT_UTIL::IsMatePersonCandidate(s, c);
            selected = s->eGetMatePerson(0) == c->eGetNumber();
            break;
        case SEL_BROTHER:
            accepted = PERSON_EDIT_UTIL::IsBrotherCandidate(s, c);
            // The stored number is that of the group's head, so the head is the one marked as
            // selected and other members of the same group are not. The test for -1 keeps an
            // officer without a group from matching.
            selected = s->nGetBrotherInLaw() != -1 && s->nGetBrotherInLaw() == c->eGetNumber();
            break;
        default:
            break;
        }
        if (accepted) {
            // Accepted officers are packed without gaps in order of their numbers. A present
            // relative who fails the test is not listed, so a block may have no selected entry
            // although the relation is set.
            block[m_anSelNum[kind]++] = CSelData(c, 1, selected ? 1 : 0);
        }
    }
}

void CPersonEditView::UpdateFatherSelData() { UpdateSelData(SEL_FATHER); }
void CPersonEditView::UpdateMotherSelData() { UpdateSelData(SEL_MOTHER); }
void CPersonEditView::UpdateMatePersonSelData() { UpdateSelData(SEL_MATE); }
void CPersonEditView::UpdateBrotherSelData() { UpdateSelData(SEL_BROTHER); }

// The four blocks are rebuilt together because the candidate tests look at the other ties as well:
// a new father, for instance, changes who may still be a spouse without confusing the blood lines.
void CPersonEditView::UpdateAllSelData()
{
    UpdateFatherSelData();
    UpdateMotherSelData();
    UpdateMatePersonSelData();
    UpdateBrotherSelData();
}

// The pointer leads into the view's own array, so it ends with the view and its contents change
// with the next rebuild. Read no more entries than nGetSelDataNum gives for the same kind. Both
// treat a kind out of range as the first one, so pointer and count still belong together.
CSelData* CPersonEditView::pcGetSelData(E_SEL_DATA kind)
{
    const int32_t k = kind >= 0 && kind < kSelKindNum ? kind : 0;
    return &m_aSelData[k * kSelBlock];
}

int32_t CPersonEditView::nGetSelDataNum(E_SEL_DATA kind) const
{
    return m_anSelNum[kind >= 0 && kind < kSelKindNum ? kind : 0];
}

// ======== clearing relations ========

void CPersonEditView::ClearFather()
{
    // The shared function is used because the officer's paternal line, and that of his made
    // descendants, has to follow the change. A missing officer is left to it, as it does nothing
    // for null.
    PERSON_EDIT_UTIL::ClearFather(pcGetPerson());
    UpdateAllSelData();
    UpdateUI();
}

void CPersonEditView::ClearMother()
{
    if (CPerson* p = pcGetPerson()) {
        // The mother can be written directly: the paternal line hangs on the father alone, so no
        // descendants need to follow. That also means the null test has to be made here.
        p->pGetRecord()->Set<SPersonSaveData::kMother>(-1);
    }
    UpdateAllSelData();
    UpdateUI();
}

void CPersonEditView::ClearMatePerson()
{
    // Passing null removes the tie from both sides where the former spouse is a made or registered
    // officer, which writing the officer's own record would not do.
    PERSON_EDIT_UTIL::UpdateMatePerson(pcGetPerson(), nullptr);
    UpdateAllSelData();
    UpdateUI();
}

void CPersonEditView::ClearBrother()
{
    PERSON_EDIT_UTIL::UpdateBrother(pcGetPerson(), nullptr);
    UpdateAllSelData();
    UpdateUI();
}

void CPersonEditView::ClearAffinity()
{
    // Without a source the officer gets a random affinity, and made officers who refer to him take
    // it over. The candidate blocks are not rebuilt, because their tests do not ask for the
    // affinity.
    PERSON_EDIT_UTIL::UpdateAffinity(pcGetPerson(), nullptr);
    UpdateUI();
}

void CPersonEditView::ClearFavorite()
{
    if (CPerson* p = pcGetPerson()) {
        // Clears the whole list although the row shows its first entry alone; otherwise the hidden
        // ones would stay in force.
        for (uint32_t i = 0; i < CPerson::kFavoriteNum; ++i) {
            p->SetFavorites(i, static_cast<EPerson>(-1));
        }
    }
    UpdateUI();
}

void CPersonEditView::ClearHate()
{
    if (CPerson* p = pcGetPerson()) {
        for (uint32_t i = 0; i < CPerson::kFavoriteNum; ++i) {
            p->SetHates(i, static_cast<EPerson>(-1));
        }
    }
    UpdateUI();
}

void CPersonEditView::ClearFocusData()
{
    CView* focus = g_WindowSystem.pGetFocusView();
    for (int32_t b = 1; b <= 7; ++b) {
        // The test for null is not idle. In a campaign buttons 1 to 4 do not exist and their
        // entries are null, so with nothing in focus the comparison alone would match button 1 and
        // clear the father.
        if (focus == nullptr || focus != m_apcButton2[b]) {
            continue;
        }
        switch (b) {
        case 1: ClearFather(); break;
        case 2: ClearMother(); break;
        case 3: ClearMatePerson(); break;
        case 4: ClearBrother(); break;
        case 5: ClearAffinity(); break;
        case 6: ClearFavorite(); break;
        default: ClearHate(); break;
        }
        // Reached only when a relation button had the focus, so the key makes no sound elsewhere.
        person_edit_view::PlaySe(3);
        return;
    }
}

// ======== pages ========

void CPersonEditView::EnterTab(int32_t page)
{
    if (page == m_nPage) {
        return;
    }
    // The old page is kept because nGetSlideSourceX compares the two to find the direction. The
    // time starts the slide; of the two flags, one makes Update draw the picture once at the start
    // and the other makes it restore the controls once at the end.
    m_nPrevPage = m_nPage;
    m_nPage = page;
    m_fSlide = kSlideSeconds;
    m_nSlideStart = 1;
    m_nSlideEnd = 1;
}

// Page change by key. A promoted officer has a single page, and a slide that is still running is
// left to finish before another can start.
void CPersonEditView::ChangePage(int32_t step)
{
    if (m_nPromoted != 0 || m_fSlide > 0.0f) {
        return;
    }
    // Adding 2 keeps the sum from going negative: page 0 with step -1 gives (0 - 1 + 2) % 2 = 1.
    // With two pages both keys therefore lead to the other page.
    const int32_t page = (m_nPage + step + 2) % 2;
    if (m_pcTabGroup != nullptr) {
        for (CQuorStrButton* tab : m_apcTab) {
            if (tab != nullptr) {
                m_pcTabGroup->SetCancel(tab, 0);
            }
        }
        if (m_apcTab[page] != nullptr) {
            m_pcTabGroup->SetSelect(m_apcTab[page], 0);
        }
    }
    // The focused button belongs to the page that is about to be hidden. The focus stays empty
    // during the slide, and FocusPageStart sets it again at the end.
    g_WindowSystem.SetFocusView(nullptr, 1);
    person_edit_view::PlaySe(2);
    EnterTab(page);
}

int32_t CPersonEditView::on_l1_up(EVENT_DATA* /*event*/)
{
    ChangePage(-1);
    return 1;
}

int32_t CPersonEditView::on_r1_up(EVENT_DATA* /*event*/)
{
    ChangePage(1);
    return 1;
}

int32_t CPersonEditView::on_r3_up(EVENT_DATA* /*event*/)
{
    // Clearing waits until a slide is over, since UpdateUI returns early during one and the rows
    // would go on showing the old relation.
    if (m_fSlide <= 0.0f) {
        ClearFocusData();
    }
    return 1;
}

void CPersonEditView::OnSysKeyDown(EVENT_DATA* event)
{
    // A hidden view does not react to the key itself but still passes it to the base class.
    if (isVisible()) {
        KeyFlick(event);
    }
    CView::OnSysKeyDown(event);
}

void CPersonEditView::OnSyskeyUp(EVENT_DATA* event)
{
    if (isVisible()) {
        KeyFlick(event);
    }
    CView::OnSyskeyUp(event);
}

// Page one lies at x 0 of the slide surface and page two at kPageWidth. Going forward, the x grows
// with the time passed: after a quarter of the slide it is a quarter of the width. Going back, it
// falls with the time remaining: after a quarter it is still three quarters of the width.
int32_t CPersonEditView::nGetSlideSourceX() const
{
    const float remaining = m_fSlide;
    const float x = m_nPage < m_nPrevPage ? kPageWidth * remaining / kSlideSeconds
                                          : kPageWidth * (kSlideSeconds - remaining) / kSlideSeconds;
    return static_cast<int32_t>(x);
}

void CPersonEditView::RenderPagesToSlide()
{
    if (m_pcSlideSurface == nullptr) {
        return;
    }
    // The surface is used again for each slide, so the previous picture has to go first.
    m_pcSlideSurface->DrawFillClear(0);
    // The panel plates first, from the tab-scroll surface, then the rows and markers over them.
    if (m_pcTabScroll != nullptr) {
        for (int32_t page = 0; page < 2; ++page) {
            const CREGION* panels = page == 0 ? person_edit_view::kPanels1 : person_edit_view::kPanels2;
            const int32_t count = page == 0 ? kPanel1Num : kPanel2Num;
            for (int32_t i = 0; i < count; ++i) {
                const CREGION& r = panels[i];
                // Source and target have the same size and y; page two is merely moved right by
                // one page width, so its plate at x 130 lands at kPageWidth + 130.
                LayoutHelper::DrawSurface(m_pcSlideSurface, m_pcTabScroll, r,
                                          CREGION(page * kPageWidth + r.x, r.y, r.width, r.height), 255,
                                          static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(2));
            }
        }
    }
    for (int32_t page = 0; page < 2; ++page) {
        const CNPOINT offset(page * kPageWidth, 0);
        CParamView2* const* rows = page == 0 ? m_apcRow1 : m_apcRow2;
        const int32_t count = page == 0 ? kRow1Num : kRow2Num;
        for (int32_t r = 0; r < count; ++r) {
            if (rows[r] != nullptr) {
                const CREGION a = rows[r]->rcGetArea();
                // Rows are drawn by a direct call, so it does not matter that Update has just
                // hidden them. Buttons are not drawn into the picture and are therefore absent
                // while it moves.
                rows[r]->Render(m_pcSlideSurface, CNPOINT(offset.x + a.x, offset.y + a.y), static_cast<DRAW_TYPE>(2));
            }
        }
        if (page == 0) {
            for (CMarkerView* marker : m_apcMarker) {
                if (marker != nullptr) {
                    const CREGION a = marker->rcGetArea();
                    marker->Render(m_pcSlideSurface, CNPOINT(a.x, a.y));
                }
            }
        }
    }
    m_pcSlideSurface->SetFlag(CQuorSurface::kFlagUpdate);
}

// Puts the focus on the first button of the page now shown. On page one it falls back to button 1
// where button 0 does not exist, as for a promoted officer. The dialog is told last, so that it
// works with the new focus.
void CPersonEditView::FocusPageStart()
{
    CQuorStrNarButton* first = m_nPage == 0 ? m_apcButton1[0] : m_apcButton2[0];
    if (first == nullptr && m_nPage == 0) {
        first = m_apcButton1[1];
    }
    if (first != nullptr) {
        g_WindowSystem.SetFocusView(first, 0);
    }
    if (CDialog* dialog = pcDialog()) {
        dialog->UpdateFocus(1);
    }
}

void CPersonEditView::Update(float seconds)
{
    if (m_fSlide > 0.0f) {
        // The time left is held at zero and does not go below. A frame longer than the rest of the
        // slide goes straight to the ending below, even if the picture was not yet drawn.
        m_fSlide = m_fSlide - seconds > 0.0f ? m_fSlide - seconds : 0.0f;
        if (m_fSlide > 0.0f) {
            // Done in the first frame of a slide only. The controls are hidden, the picture is
            // drawn, and the sprite appears after that, so it does not show the contents of the
            // last slide.
            if (m_nSlideStart != 0) {
                // Both pages' controls go into the slide picture and hide while it moves.
                for (CParamView2* row : m_apcRow1) {
                    person_edit_view::SetShown(row, 0);
                }
                for (CParamView2* row : m_apcRow2) {
                    person_edit_view::SetShown(row, 0);
                }
                for (CMarkerView* marker : m_apcMarker) {
                    person_edit_view::SetShown(marker, 0);
                }
                for (CQuorStrNarButton* button : m_apcButton1) {
                    person_edit_view::SetShown(button, 0);
                }
                for (CQuorStrNarButton* button : m_apcButton2) {
                    person_edit_view::SetShown(button, 0);
                }
                edit_view_parts::ShowAll(m_apcPanel1, 0);
                edit_view_parts::ShowAll(m_apcPanel2, 0);
                RenderPagesToSlide();
                newgame_parts::Show(m_pcSlideSprite, 1);
                m_nSlideStart = 0;
            }
            if (m_pcSlideSprite != nullptr) {
                m_pcSlideSprite->SetSrcRegion(CREGION(nGetSlideSourceX(), 0, kPageWidth, kPageHeight));
            }
        }
    }
    // The flag makes this run once per slide instead of in each idle frame. By now the time left
    // is zero and m_nPage is the new page, so ApplyVisibility brings up the right controls, and
    // the focus is set after that, when its button is visible again.
    if (m_fSlide <= 0.0f && m_nSlideEnd != 0) {
        m_nSlideEnd = 0;
        if (m_pcSlideSurface != nullptr) {
            m_pcSlideSurface->DrawFillClear(0);
        }
        newgame_parts::Show(m_pcSlideSprite, 0);
        ApplyVisibility();
        FocusPageStart();
    }
    CView::Update(seconds);
}

// ======== commands ========

void CPersonEditView::EventHandle(SEventRecord& record)
{
    if (record.nType != SEventRecord::kTypePush) {
        return;
    }
    // The subtraction is unsigned, so an id below the view's own wraps to a very large number and
    // fails both range tests.
    const uint32_t command = record.uiId - uiGetId();
    // Buttons 1 to 5 become text fields 0 to 4: button 3 asks for field 2. The other buttons,
    // apart from the voice button below, are not handled here.
    if (command >= kButton1Id + 1 && command <= kButton1Id + 5) {
        InputString(static_cast<E_PARAM>(command - kButton1Id - 1));
    } else if (command == kButton1Id + 6) {
        LoadDialogParts(86, 1);
        // The dialog parts are held around this call alone. UpdateUI follows, so the row shows the
        // voice as it stands after the selection.
        BattekiSelectVoice();
        LoadDialogParts(86, 0);
        UpdateUI();
    }
}
