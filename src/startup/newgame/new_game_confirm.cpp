// The new game's confirmation: the summary view (date, force, face, the fourteen settings) and the
// dialog that accepts with the decide button or a release of the right face button.
#include "startup/newgame/new_game_confirm.h"

#include <algorithm>
#include <cstdio>

#include "gamedata/game_data.h"
#include "rules/cmd_ctrl_util.h"
#include "rules/realm_lookup.h"
#include "shell/game_system.h"
#include "startup/newgame/newgame_view_parts.h"
#include "startup/newgame/scenario_select.h"
#include "startup/startup_setting_texts.h"
#include "startup/startup_util.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/font_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace new_game_confirm {

using newgame_parts::SItem;
using newgame_parts::rgItem;
using newgame_parts::pszMessage;
using newgame_parts::Drop;

// Where the items stand on the opening screen, before rgItem turns them into regions. The panel is
// wider than the 1024 of the dialog by 80 on either side: it starts at -80 and ends at -80 + 1184
// = 1104.
constexpr SItem kPanelItem{-80, 0, 1184, 416};
constexpr SItem kPlateItem{13, 5, 328, 48};
constexpr SItem kFrameItem{13, 49, 200, 36};
constexpr SItem kFaceItem{40, 74, 240, 342};
// Only the corner of this item is used: CreateParam takes each row's size from kRowSize. Seven
// rows at a step of 42 end at 115 + 6 * 42 + 40 = 407, just inside the panel's 416, so a taller
// row or an eighth one per column would need a new layout.
constexpr SItem kRowOrigin{321, 115, 340, 36};
constexpr SItem kHeadingItem{324, 71, 684, 30};
constexpr CNPOINT kRowSize{340, 40};
constexpr int32_t kRowStep = 42;
constexpr int32_t kColumnStep = 347;
constexpr int32_t kColumnRows = 7;
constexpr CParamView2::SLayoutParam kRowLayout{10, 120, 0, 149, 170, 0, 0};
// The heading is a line plate across both columns, composed to its row's 30 lines, its text standing
// in the row's middle.
constexpr CParamView2::SLayoutParam kHeadingLayout{10, 664, 0, 0, 0, 0, CParamView2::kStylePlate70};
constexpr int32_t kRowFont = 20;
// The texts stand inside the plate and the frame.
constexpr CNPOINT kTextInset{12, 12};
constexpr int32_t kPanelGroup = 44;
constexpr int32_t kPanelParts[2] = {537, 545};
constexpr int32_t kPlatePart = 1254;
constexpr int32_t kFrameParts[2] = {1390, 1398};
constexpr int32_t kSpriteGroups[4] = {68, 93, 37, 36};
// Added to the view's own priority, and the order among them matters: the texts (144, 145) stand
// over the plate and frame (48, 49), and the face (4098) over the frame it overlaps.
constexpr uint32_t kPlatePriority = 48;
constexpr uint32_t kFramePriority = 49;
constexpr uint32_t kFacePriority = 4098;
constexpr uint32_t kDatePriority = 144;
constexpr uint32_t kForcePriority = 145;
constexpr uint32_t kRowPriority = 128;
constexpr uint32_t kFaceColour = 0x40404040u;
// "担当勢力：%s"
constexpr char kForceFormat[] = "\x92\x53\x93\x96\x90\xa8\x97\xcd\x81\x46%s";

// Hides the helper of the same name in newgame_parts and draws the text as well, left-aligned in
// colour 0. A sprite that could not be allocated is passed on as null, which DrawText accepts.
CFontSprite* pMakeText(CField* parent, ovra::IMemoryAllocator* allocator, const CREGION& region, uint32_t priority,
                       const char* text)
{
    CFontSprite* sprite = newgame_parts::pMakeText(parent, allocator, region, priority);
    newgame_parts::DrawText(sprite, text, TEXT_LOCATE_LEFT, static_cast<EFontColor>(0));
    return sprite;
}

// The force's ruler when the force is below 40 and both exist; null otherwise.
const CPerson* pcRuler(int32_t force)
{
    // The range is tested before the cast, so the "no force" value -1 never reaches the lookup.
    // Both callers take null: the face stays undrawn and the force line empty.
    if (force < 0 || force >= 40) {
        return nullptr;
    }
    const CForce* record = realm_lookup::pcValidForce(static_cast<EForce>(force));
    return record != nullptr ? realm_lookup::pcValidPerson(record->eGetSovereign()) : nullptr;
}

}  // namespace new_game_confirm

using namespace new_game_confirm;

// ======== the view ========

CStartupConfirmationView::~CStartupConfirmationView() { Destroy(); }

// The sign of the year picks the format, and year 0 counts as positive. Year 184 with month 0
// prints the numbers 184 and 1; year -5 with month 11 prints 5 and 12 behind the prefix, because
// the year is negated. A title too long for the buffer is cut at size - 1 bytes.
void CStartupConfirmationView::FormatDateLine(int32_t year, int32_t month, const char* title, char* out, uint32_t size)
{
    if (year >= 0) {
        std::snprintf(out, size, "%3d\x94\x4e%2d\x8c\x8e  %s", year, month + 1, title);
    } else {
        std::snprintf(out, size, "\x8b\x49\x8c\xb3\x91\x4f%3d\x94\x4e%2d\x8c\x8e\x81\x40%s", -year, month + 1, title);
    }
}

// The scenario must already be loaded, since the texts come from the current game data and not
// from the scenario number. The allocator and force are stored first because the creation steps
// read them, and CView::Create runs before those steps because they build their ids and priorities
// from the view's own.
void CStartupConfirmationView::Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                                      ovra::IMemoryAllocator* allocator, int32_t scenario, int32_t force)
{
    m_pAllocator = pWidgetAllocator(allocator);
    m_nScenario = scenario;
    m_nForce = force;
    CView::Create(id, priority, region, parent, m_pAllocator);
    m_pcPanel = newgame_parts::pcCreatePanel(*this, kPanelGroup, kPanelItem, kPanelParts, m_pAllocator);
    CreateSprite();
    CreateText();
    CreateParam();
    g_WindowSystem.SetFocusView(this, 0);
}

void CStartupConfirmationView::CreateSprite()
{
    // The part groups have to be loaded while the plate and frame are composed. They are let go at
    // the end of this method in the opposite order, so a new drawing step belongs between the two
    // loops.
    for (const int32_t group : kSpriteGroups) {
        LoadDialogParts(group, 1);
    }
    const uint32_t q = uiGetPriority();
    const CREGION plate = rgItem(kPlateItem);
    m_pcPlate = STARTUP_UTIL::pMakeSprite(this, m_pAllocator, CNPOINT(plate.x, plate.y),
                                          CNPOINT(plate.width, plate.height), q + kPlatePriority);
    if (m_pcPlate != nullptr) {
        LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(kPlatePart), m_pcPlate->pGetOwnSurface(),
                                            CREGION(0, 0, plate.width, plate.height), static_cast<DRAW_TYPE>(2),
                                            static_cast<DRAW_ACCESS_MODE>(1));
    }
    const CREGION frame = rgItem(kFrameItem);
    m_pcFrame = STARTUP_UTIL::pMakeSprite(this, m_pAllocator, CNPOINT(frame.x, frame.y),
                                          CNPOINT(frame.width, frame.height), q + kFramePriority);
    if (m_pcFrame != nullptr) {
        CQuorSurface* surface = m_pcFrame->pGetOwnSurface();
        LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kFrameParts[0]),
                                       static_cast<ESurfaceParts>(kFrameParts[1]), surface,
                                       CREGION(0, 0, frame.width, frame.height), 1, m_pAllocator,
                                       static_cast<DRAW_TYPE>(1), 0);
    }
    const CREGION face = rgItem(kFaceItem);
    m_pcFace = STARTUP_UTIL::pMakeSprite(this, m_pAllocator, CNPOINT(face.x, face.y), CNPOINT(face.width, face.height),
                                         q + kFacePriority);
    // Without a ruler, or without a picture for him, the face sprite stays empty and m_nShownFace
    // keeps its value. The face number is recorded only after the picture has really been drawn,
    // so it tells what is on the screen and not what was asked for.
    const CPerson* ruler = pcRuler(m_nForce);
    if (m_pcFace != nullptr && ruler != nullptr) {
        CQuorSurface* picture = nullptr;
        CREGION from;
        cmdctrl_util::GetKaoSurface(ruler, static_cast<enDiffSize>(0), &picture, from);
        if (picture != nullptr) {
            LayoutHelper::DrawSurface(m_pcFace->pGetOwnSurface(), picture, from, CREGION(0, 0, face.width, face.height),
                                      kFaceColour, 255, static_cast<DRAW_ACCESS_MODE>(1), static_cast<DRAW_TYPE>(2));
            m_nShownFace = ruler->nGetFace();
        }
    }
    for (int32_t k = 3; k >= 0; --k) {
        LoadDialogParts(kSpriteGroups[k], 0);
    }
}

void CStartupConfirmationView::CreateText()
{
    // The header is that of the loaded scenario. Both lines are formatted into member buffers,
    // which also serve the getters, so those answer even when a text sprite could not be made.
    const SScenarioHeader& header = *g_GameData.pGetScenarioHeader();
    char title[CStartupScenarioView::kTitleMax + 1];
    CStartupScenarioView::GetTitle(header, title);
    FormatDateLine(header.nGet<SScenarioHeader::kStartYear>(), header.nGet<SScenarioHeader::kStartMonth>(), title,
                   m_szDate, sizeof(m_szDate));
    const CPerson* ruler = pcRuler(m_nForce);
    m_szForce[0] = '\0';
    if (ruler != nullptr) {
        std::snprintf(m_szForce, sizeof(m_szForce), kForceFormat, ruler->strGetFullName());
    }
    const CREGION plate = rgItem(kPlateItem);
    const CREGION frame = rgItem(kFrameItem);
    // The inset moves the corner and is taken off the size once, so the text region still ends at
    // the plate's right and lower edges: in item units 13 + 12 = 25 and 328 - 12 = 316, which
    // again ends at 341.
    m_pcDate = pMakeText(this, m_pAllocator,
                         CREGION(plate.x + kTextInset.x, plate.y + kTextInset.y, plate.width - kTextInset.x,
                                 plate.height - kTextInset.y),
                         uiGetPriority() + kDatePriority, m_szDate);
    // The face is drawn over the frame's lower part: the force line stands centred in the part above it.
    const CREGION face = rgItem(kFaceItem);
    const int32_t lineHeight = CFontMgr::ptGetTypeCellSize(FONT_TYPE_20).y;
    // With the items' own numbers and a cell 20 high, the free part is 74 - 49 = 25, so the line
    // starts at 49 + (25 - 20) / 2 = 51 and gets 74 - 51 = 23 lines. A cell taller than the free
    // part would make the offset negative; max keeps the line at the frame's top and gives it its
    // full height. The region is twice as wide as the frame, so a long name may run past it.
    const int32_t lineTop = frame.y + std::max(0, (face.y - frame.y - lineHeight) / 2);
    m_pcForce = pMakeText(this, m_pAllocator,
                          CREGION(frame.x + kTextInset.x, lineTop, frame.width * 2, std::max(lineHeight, face.y - lineTop)),
                          uiGetPriority() + kForcePriority, m_szForce);
}

// The settings are read once, here; the rows do not follow a later change of the game.
void CStartupConfirmationView::CreateParam()
{
    const CGame* game = pGetGame();
    const CREGION origin = rgItem(kRowOrigin);
    for (int32_t i = 0; i < kRowNum; ++i) {
        CParamView2* row = pNewWidgetObject<CParamView2>(m_pAllocator);
        // A row that cannot be allocated leaves its slot null and the others keep their places,
        // since position and id come from the index. The getters and Destroy allow for the gap.
        if (row == nullptr) {
            continue;
        }
        // Rows fill the left column first. Row 9 falls in column 9 / 7 = 1 at place 9 % 7 = 2, so
        // it stands 347 to the right of the origin and 84 below it.
        const int32_t column = i / kColumnRows;
        const SItem at{origin.x + kColumnStep * column, origin.y + kRowStep * (i % kColumnRows), kRowSize.x,
                       kRowSize.y};
        row->Create(uiGetId() + kRowIdOffset + static_cast<uint32_t>(i), uiGetPriority() + kRowPriority, &at,
                    &kRowLayout, this, m_pAllocator, kRowFont);
        m_apszLabel[i] = STARTUP_UTIL::pszGameSettingName(i);
        m_apszValue[i] = STARTUP_UTIL::pszGameSettingValueText(game, i);
        row->set(m_apszLabel[i], m_apszValue[i]);
        AddView(row);
        m_apcRow[i] = row;
    }
    m_pcHeading = pNewWidgetObject<CParamView2>(m_pAllocator);
    if (m_pcHeading != nullptr) {
        const CREGION heading = rgItem(kHeadingItem);
        const SItem at{heading.x, heading.y, heading.width, heading.height};
        // The heading takes the id after the last row: the rows use 4099 to 4112 and the heading
        // 4113.
        m_pcHeading->Create(uiGetId() + kRowIdOffset + kRowNum, uiGetPriority() + kRowPriority, &at, &kHeadingLayout,
                            this, m_pAllocator, kRowFont);
        m_pcHeading->set_left(STARTUP_UTIL::pszGameSettingHeading());
        AddView(m_pcHeading);
    }
}

const char* CStartupConfirmationView::pszGetRowLabel(int32_t row) const
{
    // The range test must come before the array is read. The answer is never null: a bad index, a
    // row that was not made and a missing text all give the empty string.
    return row >= 0 && row < kRowNum && m_apcRow[row] != nullptr && m_apszLabel[row] != nullptr ? m_apszLabel[row] : "";
}

const char* CStartupConfirmationView::pszGetRowValue(int32_t row) const
{
    return row >= 0 && row < kRowNum && m_apcRow[row] != nullptr && m_apszValue[row] != nullptr ? m_apszValue[row] : "";
}

// The sprites and texts are members of this class and are switched one by one, then the base takes
// its turn. Those whose creation failed are skipped.
void CStartupConfirmationView::SetVisible(int32_t visible)
{
    for (CImageSprite* sprite : {m_pcFace, m_pcPlate, m_pcFrame}) {
        if (sprite != nullptr) {
            sprite->SetVisible(visible);
        }
    }
    for (CFontSprite* text : {m_pcDate, m_pcForce}) {
        if (text != nullptr) {
            text->SetVisible(visible);
        }
    }
    CView::SetVisible(visible);
}

// Only the base's result is returned; what the single sprites and texts answer is not looked at.
bool CStartupConfirmationView::bAddToManager()
{
    for (CImageSprite* sprite : {m_pcFace, m_pcPlate, m_pcFrame}) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    for (CFontSprite* text : {m_pcDate, m_pcForce}) {
        if (text != nullptr) {
            text->bAddToManager();
        }
    }
    return CView::bAddToManager();
}

// The destructor runs this too, so it has to bear being called again after an earlier Destroy.
void CStartupConfirmationView::Destroy()
{
    Drop(m_pcFace, m_pAllocator);
    Drop(m_pcPlate, m_pAllocator);
    Drop(m_pcFrame, m_pAllocator);
    Drop(m_pcDate, m_pAllocator);
    Drop(m_pcForce, m_pAllocator);
    // The slots are listed by hand, as addresses, so that the delete works on the member itself.
    // When kRowNum changes, this list must change with it, or a row is left behind.
    for (CParamView2** row : {&m_apcRow[0], &m_apcRow[1], &m_apcRow[2], &m_apcRow[3], &m_apcRow[4], &m_apcRow[5],
                              &m_apcRow[6], &m_apcRow[7], &m_apcRow[8], &m_apcRow[9], &m_apcRow[10], &m_apcRow[11],
                              &m_apcRow[12], &m_apcRow[13], &m_pcHeading}) {
        if (*row != nullptr) {
            (*row)->Destroy();
            DelView(*row);
            DeleteWidgetObject(*row, m_pAllocator);
        }
    }
    // The base sprite shows the panel's surface, so it goes before the surface is cleared. The
    // pointer is then set to null so that a second call does not clear it again.
    DestroyBaseSprite();
    if (m_pcPanel != nullptr) {
        m_pcPanel->Clear();
        m_pcPanel = nullptr;
    }
    CView::Destroy();
}

// ======== the dialog ========

CStartupConfirmationDialog::~CStartupConfirmationDialog() { DeleteMainView(); }

// Both numbers are stored before the base is initialised, so they are in place whenever the base
// comes to call CreateMainView, which reads them.
void CStartupConfirmationDialog::Initialize(SQuorDialogParam& param, int32_t scenario, int32_t force)
{
    m_nScenario = scenario;
    m_nForce = force;
    CStartupBaseDialog::Initialize(param);
}

void CStartupConfirmationDialog::CreateMainView()
{
    newgame_parts::CreateScreenView(*this, m_pcView, m_nScenario, m_nForce);
}

void CStartupConfirmationDialog::Open()
{
    CStartupViewDialog::Open();
    // pszMessage gives an empty text for a missing message, so the guide is never handed null.
    DrawKeyGuide(pszMessage(kKeyGuideMessage));
}

void CStartupConfirmationDialog::SetVisible(int32_t visible)
{
    // The dialog can be shown or hidden while it has no view yet.
    if (m_pcView != nullptr) {
        m_pcView->SetVisible(visible);
    }
    CStartupBaseDialog::SetVisible(visible);
}

// Takes the same way as the decide button, so both kinds of acceptance end the dialog alike.
int32_t CStartupConfirmationDialog::on_rr_up(EVENT_DATA* /*event*/)
{
    EnterDecideButton();
    return 0;
}

void CStartupConfirmationDialog::EventHandle(SEventRecord& record)
{
    // Deactivation records stop here, so the base does not react to them; every other record
    // passes on unchanged.
    if (record.nType == SEventRecord::kTypeDeactivate) {
        return;
    }
    CStartupBaseDialog::EventHandle(record);
}

// The dialog lives on the stack for the length of the modal run, and its destructor removes the
// view. Cancelling makes DoModal return 0, which becomes the reopen status.
ESTARTUP_STATUS CheckConfirm(ESTARTUP_STATUS /*status*/, int32_t scenario, int32_t force)
{
    CStartupConfirmationDialog dialog;
    SQuorDialogParam param;
    param.pAllocator = pWidgetAllocator(nullptr);
    param.rgRequest = CREGION(0, 0, 1024, 425);
    param.rgBase = CREGION(0, 0, 1024, 576);
    param.uiPriority = 0x50000;
    param.uiDialogId = 0x10000;
    dialog.Initialize(param, scenario, force);
    // The button bits are added to the flags after Initialize, which keeps those already set, and
    // before DoModal, so that both buttons are there from the first frame.
    dialog.m_dwFrameFlags |= CStartupBaseDialog::kFlagDecide | CStartupBaseDialog::kFlagCancel;
    dialog.m_eDecideKind = static_cast<CStartupBaseDialog::E_DECIDEBTN>(0);
    dialog.m_eCancelKind = static_cast<CStartupBaseDialog::E_CANCELBTN>(0);
    return dialog.DoModal() != 0 ? STARTUP_STATUS_SELECTED : STARTUP_STATUS_REOPEN;
}
