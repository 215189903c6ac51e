// The strategy main screen's base: its layout, its creation in eighteen steps, its tear-down in a fixed
// order, its registration with the managers, and the requests it hands back to the turn loop.
#include "strategy/screen/tac_main_base.h"

#include <cstring>

#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/force.h"
#include "gamedata/stand_in_journal.h"
#include "rules/cmd_ctrl_util.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "shell/game_system.h"
#include "shell/zero_nin_mode.h"
#include "text/msg_args.h"
#include "text/one_narration_view_manager.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/tuto_circle.h"
#include "ui/framework/effect_anime.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area_base.h"
#include "ui/framework/window_system.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// The window covers this whole area, and the cursor starts near its middle: 1280 / 2 - 20 = 620
// and 720 / 2 - 20 = 340.
constexpr int32_t kBaseDisplayWidth = 1280;
constexpr int32_t kBaseDisplayHeight = 720;
constexpr uint32_t kWindowId = 20000;
constexpr uint32_t kWindowPriority = 0x800;
constexpr EG1T kBaseGroupCommon = static_cast<EG1T>(0);
constexpr EG1T kBaseGroupScreen = static_cast<EG1T>(280);
constexpr EG1T kBaseGroupCursor = static_cast<EG1T>(23);
// The sub-command buttons' pad runs, one per menu (first and last button).
constexpr int32_t kPadRuns[7][2] = {{11, 14}, {15, 16}, {17, 19}, {20, 21}, {22, 23}, {24, 27}, {28, 30}};

// The screen's layers are priorities around the window's own 0x800: the panels lie one below it,
// the buttons, upper pieces and icons just above it, and the sub-command base, its cursor and its
// buttons far above, in that order. A new part has to fit between these values to keep its place
// in the stack.
constexpr uint32_t kPriorityPanel = 0x7ff;
constexpr uint32_t kPriorityButton = 0x801;
constexpr uint32_t kPriorityUpper = 0x802;
constexpr uint32_t kPriorityIcon = 0x803;
constexpr uint32_t kPrioritySubBase = 0x86e;
constexpr uint32_t kPrioritySubCursor = 0x8a5;
constexpr uint32_t kPrioritySub = 0x8e6;
// Stands in for a button index when the sub-command base asks for its event id. It lies far above
// the indices 0 to 30, so it is never taken for a place in the button tables.
constexpr uint32_t kSubBaseId = 100000;

// The heap screens not deleted yet (NoteHeapScreen): a turn holds few at once (the pass's and those
// its steps put in its place); past the table's end a screen goes unnoted.
constexpr int32_t kHeapScreenNum = 8;
// The table only points at the screens and does not own them. The destructor empties a screen's
// entries, so a non-null entry is a screen whose destructor has not yet run.
CTacMainBase* s_apHeapScreens[kHeapScreenNum] = {};

// Moves the command strip to the right on the force map only; rgCalcPut applies it, so everything
// laid out from the strip moves along.
constexpr int32_t kForceMapStripShift = 71;
// Screens other than the city's have no first main command. Moving the strip left by one button
// step puts the second command at 70 * 2 - 70 = 70, the offset the first one has on the city
// screen.
constexpr int32_t kOtherScreenButtonShift = 70;
// Half a button step, given back to buttons 15 and 16 on the other screens: with the strip moved
// left by 70, these two end up only 35 further left than on the city screen.
constexpr int32_t kOtherScreenMenuShift = 35;

// Panel regions by kind.
constexpr CREGION kPanelRegion[CTacMainBase::kPanelNum] = {
    CREGION(30, 23, 776, 40), CREGION(56, 69, 186, 471), CREGION(56, 508, 186, 70), CREGION(321, 566, 570, 106),
    CREGION(881, 337, 316, 316)};
// The sprites' kinds by slot.
constexpr int32_t kSlotKind[CTacMainBase::kPanelNum] = {0, 4, 1, 2, 3};

// Parts of the buttons by index (tabs, city type, main and sub-commands).
constexpr int32_t kButtonPart[CTacMainBase::kButtonNum] = {
    4745, 4747, 4749, 154, 117, 122, 102, 107, 92, 112, 97,                     // 0-10
    56,   60,   64,   84,  76,  88,  8,   4741, 16, 32, 12, 4737, 4733, 52, 24,  // 11-25
    36,   4,    0,    20,  28};                                                  // 26-30
// Offsets from the strip's left edge, one per sub-command from index 11 to 30. Each menu of
// kPadRuns starts again at its own offset, so values repeat between menus: 153 serves both button
// 12 and button 17. Within a menu the step is 70, apart from the 69 between 22 and 23.
constexpr int32_t kSubCmdX[CTacMainBase::kButtonSubLast - CTacMainBase::kButtonSubFirst + 1] = {
    83, 153, 223, 293, 118, 188, 153, 223, 293, 258, 328, 314, 383, 293, 363, 433, 503, 363, 433, 503};
// This button is 84 wide where the other sub-commands are 56.
constexpr int32_t kWideSubCmd = 23;
// The buttons the tutorial circles stand on.
constexpr int32_t kTutoButton[CTacMainBase::kTutoCircleNum] = {4, 12, 11};

constexpr int32_t kPartMarker = 4751;
constexpr int32_t kPartSwitchBase = 4839;
constexpr int32_t kPartSwitchArrow[2] = {4518, 4521};
constexpr int32_t kPartCursorFirst = 360;
constexpr int32_t kPartCursorLast = 368;
constexpr int32_t kPartAttention = 171;
constexpr int32_t kMsgTurnCaption = 10182;
constexpr const char* kBaseKeyGuideInfo = "\x87\x68\x8a\xc8\x88\xd5\x8f\xee\x95\xf1";  // button glyph, "simple information"
constexpr int32_t kKeyGuideInfoWidth = 100;

ESurfaceParts eBasePart(int32_t part) { return static_cast<ESurfaceParts>(part); }

// Turns a region given relative to a panel into display coordinates; the size is kept and only the
// origin is added.
CREGION rgBaseOffset(const CREGION& region, const CREGION& origin)
{
    return CREGION(origin.x + region.x, origin.y + region.y, region.width, region.height);
}

}  // namespace

// ---- tracing ----

CTacMainBase::CTrace::CTrace(CTacMainBase& screen, const char* name) : m_rScreen(screen)
{
    // Only the outermost traced call on a screen is recorded. The test reads the depth before it
    // is raised, so a call at depth 0 records itself, while a traced method called from inside it
    // sees 1 or more and stays silent. The depth is raised whether or not anything is recorded.
    if (m_rScreen.m_nTraceDepth++ == 0) {
        g_StandInJournal.Record(name);
    }
}

CTacMainBase::CTrace::CTrace(CTacMainBase& screen, const char* name, int32_t a) : m_rScreen(screen)
{
    if (m_rScreen.m_nTraceDepth++ == 0) {
        g_StandInJournal.Record(name, a);
    }
}

CTacMainBase::CTrace::CTrace(CTacMainBase& screen, const char* name, int32_t a, int32_t b, int32_t c)
    : m_rScreen(screen)
{
    if (m_rScreen.m_nTraceDepth++ == 0) {
        g_StandInJournal.Record(name, a, b, c);
    }
}

// ---- construction ----

CTacMainBase::CTacMainBase() = default;

CTacMainBase::~CTacMainBase()
{
    // The screen leaves the table before it is torn down, so pFirstHeapScreen cannot hand out a
    // deleted screen. The loop runs over all entries without stopping at the first match, because
    // NoteHeapScreen can put one screen in two entries.
    for (CTacMainBase*& kept : s_apHeapScreens) {
        if (kept == this) {
            kept = nullptr;
        }
    }
    // The qualified call runs this class's own tear-down, as any derived part is already gone at
    // this point. If the screen was destroyed earlier, Destroy finds neither allocator nor loaded
    // groups and returns at once.
    CTacMainBase::Destroy();
}

void CTacMainBase::NoteHeapScreen(CTacMainBase* screen)
{
    // The first entry that is empty or already holds the screen is taken. With A, empty, B in the
    // table, noting B again fills the second entry too; noting A again changes nothing. A null
    // screen leaves the table as it is.
    for (CTacMainBase*& kept : s_apHeapScreens) {
        if (kept == nullptr || kept == screen) {
            kept = screen;
            return;
        }
    }
}

// Returns the first kept screen in table order, which need not be the oldest, since freed entries
// are used again. The caller gets no ownership; null means that none is noted.
CTacMainBase* CTacMainBase::pFirstHeapScreen()
{
    for (CTacMainBase* kept : s_apHeapScreens) {
        if (kept != nullptr) {
            return kept;
        }
    }
    return nullptr;
}

// Packs the flags of cities 0 to 31 into one word, bit c for city c. Flags set for cities 0 and 5
// give 1 + 32 = 0x21. A null array ends the loop before its first step and gives 0; any other must
// hold at least 32 entries.
uint32_t CTacMainBase::uiMaskLow(const int32_t* flags)
{
    uint32_t mask = 0;
    for (int32_t c = 0; flags != nullptr && c < 32; ++c) {
        mask |= flags[c] != 0 ? 1u << c : 0u;
    }
    return mask;
}

// The second word of the pair, for cities 32 up to kCityNum: city 35 becomes bit 3, value 8. The
// array must hold kCityNum entries, and the shift stays valid only while kCityNum is at most 64.
uint32_t CTacMainBase::uiMaskHigh(const int32_t* flags)
{
    uint32_t mask = 0;
    for (int32_t c = 32; flags != nullptr && c < kCityNum; ++c) {
        mask |= flags[c] != 0 ? 1u << (c - 32) : 0u;
    }
    return mask;
}

// ---- layout ----

CREGION CTacMainBase::rgCalcPut(int32_t kind) const
{
    // An unknown kind gives an empty region rather than reading past the table.
    if (kind < 0 || kind >= kPanelNum) {
        return CREGION(0, 0, 0, 0);
    }
    CREGION region = kPanelRegion[kind];
    // The table entry is copied before it is moved, so the shift is not added up over repeated
    // calls. Buttons, the hisaku sprite and the tutorial circles all take the strip's place from
    // here.
    if (kind == PANEL_COMMAND && m_nScreenKind == kScreenKindForceMap) {
        region.x += kForceMapStripShift;
    }
    return region;
}

void CTacMainBase::GetSubCmdBaseSize(CNPOINT& size, int32_t items)
{
    // One 70 step for each button plus 10 to spare: four items give 290 by 40, two give 150 by 40.
    size.x = items * 70 + 10;
    size.y = 40;
}

// Gives a button's region in display coordinates, worked out afresh from its panel and the screen
// kind. An index outside the known ranges gives an empty region. The kind has to be settled before
// the buttons are made, as they take their place from here once, at creation.
CREGION CTacMainBase::rgButton(int32_t index) const
{
    const CREGION city = rgCalcPut(PANEL_CITY);
    if (index >= kButtonTabFirst && index < kButtonCityType) {
        // The tabs are 64 wide at a step of 54, so neighbours overlap by 10: tab 0 covers 6 to 70
        // and tab 1 covers 60 to 124, counted from the panel's edge.
        return rgBaseOffset(CREGION(6 + 54 * index, 0, 64, 40), city);
    }
    if (index == kButtonCityType) {
        return rgBaseOffset(CREGION(70, 45, 44, 20), city);
    }
    CREGION strip = rgCalcPut(PANEL_COMMAND);
    if (m_nScreenKind != kScreenKindCity) {
        strip.x -= kOtherScreenButtonShift;
    }
    if (index >= kButtonNaisei && index <= kButtonGundan) {
        // The first main command stands one full step into the strip, at 70. At 80 wide and a step
        // of 70, neighbours overlap by 10 here as well.
        return rgBaseOffset(CREGION(70 * (index - kButtonNaisei + 1), 29, 80, 64), strip);
    }
    if (index >= kButtonSubFirst && index <= kButtonSubLast) {
        int32_t x = kSubCmdX[index - kButtonSubFirst];
        // Buttons 15 and 16 are a menu of their own in kPadRuns. On the other screens they stand
        // at 118 + 35 = 153 and 188 + 35 = 223 from the moved strip.
        if (m_nScreenKind != kScreenKindCity && (index == 15 || index == 16)) {
            x += kOtherScreenMenuShift;
        }
        return rgBaseOffset(CREGION(x, 0, index == kWideSubCmd ? 84 : 56, 36), strip);
    }
    return CREGION(0, 0, 0, 0);
}

CREGION CTacMainBase::rgMarker(int32_t i) const
{
    // Markers fill two columns row by row, even indices left and odd ones right. The columns
    // touch, as 8 + 84 = 92, and rows of 28 at a step of 30 leave 2 between them. Marker 3 is
    // right in the second row: 92, 299.
    return rgBaseOffset(CREGION(i % 2 == 0 ? 8 : 92, 269 + 30 * (i / 2), 84, 28), rgCalcPut(PANEL_CITY));
}

// ---- parts readers ----

CQuorNarButton* CTacMainBase::pcGetButton(int32_t index) const
{
    // Null means either an index out of range or a button that was not made, such as the first
    // main command on any screen but the city's, so callers have to test the result.
    return index >= 0 && index < kButtonNum ? m_apButton[index] : nullptr;
}

CQuorSprite* CTacMainBase::pcGetPanelSprite(int32_t slot) const
{
    // A panel's drawing may still be owed when somebody asks for it. It is caught up before the
    // pointer is handed out, so the reader does not see a half-drawn panel; reading
    // m_apPanelSprite directly skips this.
    DrawOwedPanel(slot);
    return slot >= 0 && slot < kPanelNum ? m_apPanelSprite[slot] : nullptr;
}

CQuorSurface* CTacMainBase::pcGetPanelSurface(int32_t slot) const
{
    // The surface needs the same catching up as the sprite, since the owed steps are what fills
    // it.
    DrawOwedPanel(slot);
    return slot >= 0 && slot < kPanelNum ? m_apPanelSurface[slot] : nullptr;
}

CMarkerView2* CTacMainBase::pcGetMarker(int32_t i) const { return i >= 0 && i < kMarkerNum ? m_apMarker[i] : nullptr; }

CMarkerView2* CTacMainBase::pcGetMarkerBack(int32_t i) const
{
    return i >= 0 && i < kMarkerNum ? m_apMarkerBack[i] : nullptr;
}

CQuorSprite* CTacMainBase::pcGetAttentionIcon(int32_t i) const { return i >= 0 && i < 2 ? m_apAttentionIcon[i] : nullptr; }

CTutoCircle* CTacMainBase::pcGetTutoCircle(int32_t i) const
{
    return i >= 0 && i < kTutoCircleNum ? m_apTutoCircle[i] : nullptr;
}

CImageSprite* CTacMainBase::pcGetCitySwitchBase(int32_t i) const { return i >= 0 && i < 2 ? m_apCitySwitchBase[i] : nullptr; }

CImageSprite* CTacMainBase::pcGetCitySwitchArrow(int32_t i) const
{
    return i >= 0 && i < 2 ? m_apCitySwitchArrow[i] : nullptr;
}

// ---- creation ----

bool CTacMainBase::bCreateSurfaceSprite(CQuorSurface*& surface, CQuorSprite*& sprite, const CNPOINT& size,
                                        uint32_t priority, const CREGION& area)
{
    // Makes an empty surface of the given size and a hidden sprite that shows it at the given
    // area. The callers here do not look at the result: they rely on the pointers being null where
    // something failed, and later code tests these.
    surface = CQuorSurface::pNewFromAllocator(m_pAllocator);
    if (surface == nullptr) {
        return false;
    }
    if (!surface->bCreateEmptyImage(size.x, size.y, m_pAllocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        // A surface without an image is given back at once and its pointer cleared, so no sprite
        // is built on it and Destroy has nothing left to release.
        surface->Clear();
        surface = nullptr;
        return false;
    }
    sprite = pNewWidgetObject<CQuorSprite>(m_pAllocator);
    if (sprite == nullptr) {
        // The surface stays in its member here without a sprite; Destroy releases the two
        // separately and so still gives it back.
        return false;
    }
    sprite->bCreate(surface, priority, this, static_cast<DRAW_TYPE>(CQuorSprite::kDrawTypePlain));
    sprite->SetArea(area);
    sprite->SetAlpha(255);
    sprite->SetVisible(0);
    return true;
}

// Makes one button of the screen from its index, which chooses the event id, the parent and the
// parts. The index must be below kButtonNum, as it goes straight into kButtonPart. Null means the
// memory for the object could not be had.
CQuorNarButton* CTacMainBase::pCreateButton(int32_t index, uint32_t priority, const CREGION& region)
{
    CQuorNarButton* button = pNewWidgetObject<CQuorNarButton>(m_pAllocator);
    if (button == nullptr) {
        return nullptr;
    }
    CField* parent = this;
    // The tabs belong to the radio group, so CreateTabs has to make the group before it makes
    // them. Without a group they fall back to the screen as parent.
    if (index < kButtonCityType && m_pInfoTabGroup != nullptr) {
        parent = m_pInfoTabGroup;
    }
    button->Create(cmdctrl_util::GetButtonEventID(kButtonCommand, index), priority, region, parent, m_pAllocator);
    const int32_t part = kButtonPart[index];
    // The kind of button decides how many parts in a row it uses: a tab two, the city type one, a
    // main command five, a sub-command four. The table's values keep that spacing: 117 runs to 121
    // with the next main command at 122, and 56 runs to 59 with the next sub-command at 60.
    if (index < kButtonCityType) {
        button->SetImageID(eBasePart(part), eBasePart(part), eBasePart(part + 1), eBasePart(part + 1), eBasePart(part), eBasePart(part));
    } else if (index == kButtonCityType) {
        button->SetImageID(eBasePart(part), eBasePart(part), eBasePart(part), eBasePart(part), eBasePart(part), eBasePart(part));
    } else if (index <= kButtonGundan) {
        button->SetImageID(eBasePart(part), eBasePart(part + 1), eBasePart(part + 2), eBasePart(part + 2), eBasePart(part + 3), eBasePart(part + 4));
    } else {
        button->SetImageID(eBasePart(part), eBasePart(part + 1), eBasePart(part + 2), eBasePart(part + 2), eBasePart(part + 3), eBasePart(part + 3));
        button->SetViewFlag(CQuorButton::kFlagNoFocusAnime, true);
    }
    button->SetViewFlag(CView::kFlagPixelHit, true);
    return button;
}

void CTacMainBase::CreatePanels()
{
    for (int32_t slot = 0; slot < kPanelNum; ++slot) {
        // Slot and kind are different numbers: slot 1, for instance, holds kind 4. The sprite and
        // surface arrays go by slot, the regions by kind. The panels are only made here and get
        // their picture from DrawPanels at the end of Create.
        const CREGION region = rgCalcPut(kSlotKind[slot]);
        bCreateSurfaceSprite(m_apPanelSurface[slot], m_apPanelSprite[slot], CNPOINT(region.width, region.height),
                             kPriorityPanel, region);
    }
}

void CTacMainBase::CreateSubCmdBase()
{
    CNPOINT size;
    // The base is made once, for the longest menu: the largest run in kPadRuns has four buttons,
    // which gives 290 by 40.
    GetSubCmdBaseSize(size, 4);
    m_pSubCmdBaseSurface = CQuorSurface::pNewFromAllocator(m_pAllocator);
    if (m_pSubCmdBaseSurface != nullptr &&
        !m_pSubCmdBaseSurface->bCreateEmptyImage(size.x, size.y, m_pAllocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        m_pSubCmdBaseSurface->Clear();
        m_pSubCmdBaseSurface = nullptr;
    }
    // The button is made even if its surface failed; it then only lacks its picture. Unlike the
    // screen's other buttons it gets no parent, and it starts at 0, 0 until it is placed.
    m_pSubCmdBaseBtn = pNewWidgetObject<CQuorButton>(m_pAllocator);
    if (m_pSubCmdBaseBtn != nullptr) {
        m_pSubCmdBaseBtn->Create(cmdctrl_util::GetButtonEventID(kButtonCommand, kSubBaseId), kPrioritySubBase,
                                 CREGION(0, 0, size.x, size.y), nullptr, m_pAllocator);
        if (m_pSubCmdBaseSurface != nullptr) {
            const CREGION whole(0, 0, size.x, size.y);
            // All button states share the one surface and the whole of its area, so the base looks
            // the same in every state and one drawing changes them all.
            CQuorSurface* const surfaces[BTN_STATE_COUNT] = {m_pSubCmdBaseSurface, m_pSubCmdBaseSurface,
                                                             m_pSubCmdBaseSurface, m_pSubCmdBaseSurface,
                                                             m_pSubCmdBaseSurface, m_pSubCmdBaseSurface};
            const CREGION* const regions[BTN_STATE_COUNT] = {&whole, &whole, &whole, &whole, &whole, &whole};
            m_pSubCmdBaseBtn->MakeButtonSurface(surfaces, regions);
        }
        m_pSubCmdBaseBtn->SetViewFlag(CView::kFlagPixelHit, true);
        m_pSubCmdBaseBtn->SetPushSE(-1);
        m_pSubCmdBaseBtn->SetAlpha(255);
        m_pSubCmdBaseBtn->SetVisible(0);
    }
    m_bSubCmdShown = 0;
}

void CTacMainBase::CreateTabs()
{
    m_pInfoTabGroup = pNewWidgetObject<CGroupButton>(m_pAllocator);
    if (m_pInfoTabGroup != nullptr) {
        m_pInfoTabGroup->Create(kPriorityButton, rgCalcPut(PANEL_CITY), CITYINFO_NUM, GBMODE_RADIO, this,
                                pWidgetAllocator(m_pAllocator));
    }
    const CREGION city = rgCalcPut(PANEL_CITY);
    for (int32_t tab = 0; tab < CITYINFO_NUM; ++tab) {
        // The tabs stand in their group, which lies on the city panel.
        CREGION region = rgButton(tab);
        // The group itself lies at the panel's origin, so the display coordinates from rgButton
        // are brought back to the panel: tab 1 goes from city.x + 60 to 60. Without a group the
        // screen is the parent and the display coordinates stay.
        if (m_pInfoTabGroup != nullptr) {
            region.x -= city.x;
            region.y -= city.y;
        }
        m_apButton[tab] = pCreateButton(tab, kPriorityButton, region);
        if (m_apButton[tab] != nullptr && m_pInfoTabGroup != nullptr) {
            m_pInfoTabGroup->AddButton(m_apButton[tab]);
        }
    }
    // The chosen tab is kept by the game, so it outlives this screen. A stored value outside the
    // tabs is replaced by the general one and written back, so that the next reader finds a valid
    // value.
    int32_t tab = pGetGame()->nGetStrategyInfoTab();
    if (tab < 0 || tab >= CITYINFO_NUM) {
        tab = CITYINFO_GENERAL;
        pGetGame()->SetStrategyInfoTab(tab);
    }
    if (m_pInfoTabGroup != nullptr && m_apButton[tab] != nullptr) {
        m_pInfoTabGroup->SetSelect(m_apButton[tab], 0);
    }
    // Set even when the group or the button is missing, so the information shown still follows a
    // valid tab.
    m_nInfoTab = static_cast<ECITYINFO_MODE>(tab);
}

void CTacMainBase::CreateCityTypeButton()
{
    m_apButton[kButtonCityType] = pCreateButton(kButtonCityType, kPriorityButton, rgButton(kButtonCityType));
    if (CQuorNarButton* button = m_apButton[kButtonCityType]) {
        button->SetPushSE(-1);
        button->SetVisible(0);
        button->SetEnable(0);
    }
}

void CTacMainBase::CreateMarkers()
{
    // Each place gets two views in the same region. The first carries the event id of its index;
    // the back one has id 0 and the next higher priority. Both start hidden, and either may be
    // null if its memory could not be had.
    for (int32_t i = 0; i < kMarkerNum; ++i) {
        const CREGION region = rgMarker(i);
        m_apMarker[i] = pNewWidgetObject<CMarkerView2>(m_pAllocator);
        if (m_apMarker[i] != nullptr) {
            // The markers carry the screen's button event ids of their indices, apart from the city
            // view's pins.
            m_apMarker[i]->Create(cmdctrl_util::GetButtonEventID(kButtonCommand, kMarkerIndexFirst + i), kPriorityButton,
                                  region, eBasePart(kPartMarker), this, m_pAllocator);
            m_apMarker[i]->SetViewFlag(CView::kFlagPixelHit, true);
            m_apMarker[i]->SetVisible(0);
        }
        m_apMarkerBack[i] = pNewWidgetObject<CMarkerView2>(m_pAllocator);
        if (m_apMarkerBack[i] != nullptr) {
            m_apMarkerBack[i]->Create(0, kPriorityUpper, region, eBasePart(kPartMarker), this, m_pAllocator);
            m_apMarkerBack[i]->SetViewFlag(CView::kFlagPixelHit, true);
            m_apMarkerBack[i]->SetVisible(0);
        }
    }
}

void CTacMainBase::CreateCitySwitchAndCursor()
{
    const CREGION city = rgCalcPut(PANEL_CITY);
    // The two switches stand at the panel's left and right sides. Each arrow sits 6 right and 2
    // down from its base: -19 + 6 = -13 and 172 + 6 = 178 across, 8 + 2 = 10 down.
    const CNPOINT base[2] = {CNPOINT(city.x - 19, city.y + 8), CNPOINT(city.x + 172, city.y + 8)};
    const CNPOINT arrow[2] = {CNPOINT(city.x - 13, city.y + 10), CNPOINT(city.x + 178, city.y + 10)};
    for (int32_t i = 0; i < 2; ++i) {
        m_apCitySwitchBase[i] = pNewWidgetObject<CImageSprite>(m_pAllocator);
        if (m_apCitySwitchBase[i] != nullptr) {
            m_apCitySwitchBase[i]->bInitialize(base[i], kPriorityButton, eBasePart(kPartSwitchBase), this, 0, m_pAllocator);
            m_apCitySwitchBase[i]->SetVisible(0);
        }
        m_apCitySwitchArrow[i] = pNewWidgetObject<CImageSprite>(m_pAllocator);
        if (m_apCitySwitchArrow[i] != nullptr) {
            m_apCitySwitchArrow[i]->bInitialize(arrow[i], kPriorityUpper, eBasePart(kPartSwitchArrow[i]), this, 0,
                                                m_pAllocator);
            m_apCitySwitchArrow[i]->SetVisible(0);
        }
    }
    const CREGION first = rgMarker(0);
    // The cursor frames a marker with 2 to spare on every side: 84 by 28 becomes 88 by 32. It is
    // laid out for marker 0, the place it starts at.
    const CREGION frame(first.x - 2, first.y - 2, first.width + 4, first.height + 4);
    m_pMarkerCursor = pNewWidgetObject<CImageSprite>(m_pAllocator);
    if (m_pMarkerCursor == nullptr) {
        return;
    }
    // The frame of cursor parts, their group loaded for the draw.
    ovra::IMemoryAllocator* allocator = m_pAllocator;
    // The allocator and the frame are captured by value because the drawing may run long after
    // this method has returned, when the sprite is first reached. It must not refer to locals
    // here.
    const auto drawFrame = [allocator, frame](CQuorSurface& own) {
        CPartsMgr* parts = pGetPartsMgr();
        const bool loaded = parts != nullptr && parts->Load(kBaseGroupCursor, -1, nullptr);
        CQuorSurface* target = &own;
        LayoutHelper::bCreateFromParts(eBasePart(kPartCursorFirst), eBasePart(kPartCursorLast), target,
                                       CREGION(0, 0, frame.width, frame.height), 0, allocator,
                                       static_cast<DRAW_TYPE>(0), 0);
        // Unloaded only if this drawing's own load succeeded, which keeps the loads and unloads of
        // the group in balance.
        if (loaded) {
            parts->UnLoad(kBaseGroupCursor, -1, nullptr);
        }
    };
    const CNPOINT place(frame.x, frame.y);
    const CNPOINT size(frame.width, frame.height);
    // With nobody watching, it is made and drawn when first shown or handed out.
    if (isZeroNinUnseen()) {
        m_pMarkerCursor->bInitializeMadeWhenReached(place, kPriorityUpper, size, this, m_pAllocator, 1, drawFrame);
    } else if (m_pMarkerCursor->bInitialize(place, kPriorityUpper, size, this, nullptr, nullptr, nullptr, 0, 0,
                                            m_pAllocator, 1)) {
        // The sprite's own surface is drawn on only after a successful bInitialize.
        drawFrame(*m_pMarkerCursor->pGetOwnSurface());
    }
    m_pMarkerCursor->SetVisible(0);
}

void CTacMainBase::CreateKeyGuide()
{
    m_pCityKeyGuide = pNewWidgetObject<CKeyGuideHelper>(m_pAllocator);
    if (m_pCityKeyGuide == nullptr) {
        return;
    }
    const CREGION city = rgCalcPut(PANEL_CITY);
    // The text is set only if the helper could be initialised, while it is hidden in both cases.
    if (m_pCityKeyGuide->bInitialize(CNPOINT(city.x + 19, city.y + 427), kPriorityButton, CNPOINT(148, 36), this,
                                     m_pAllocator)) {
        m_pCityKeyGuide->SetText(kBaseKeyGuideInfo, kKeyGuideInfoWidth, nullptr, 0, 0);
    }
    m_pCityKeyGuide->SetVisible(0);
}

void CTacMainBase::CreateCommandButtons()
{
    for (int32_t index = kButtonNaisei; index <= kButtonGundan; ++index) {
        // The first main command exists only on the city screen. Elsewhere its entry stays null,
        // which is why Create starts the main command range one button later there.
        if (index == kButtonNaisei && m_nScreenKind != kScreenKindCity) {
            continue;
        }
        m_apButton[index] = pCreateButton(index, kPriorityButton, rgButton(index));
    }
    // The buttons of every menu are made up front, all hidden and disabled, so opening a menu
    // needs no allocation. Menus may therefore share places on the strip.
    for (int32_t index = kButtonSubFirst; index <= kButtonSubLast; ++index) {
        m_apButton[index] = pCreateButton(index, kPrioritySub, rgButton(index));
        if (m_apButton[index] != nullptr) {
            m_apButton[index]->SetVisible(0);
            m_apButton[index]->SetEnable(0);
        }
    }
}

void CTacMainBase::CreateTurnCaption(int32_t userTurn)
{
    // Outside the player's turn the caption is emptied. If there is no user force, the caption is
    // left as it was.
    if (userTurn == 0) {
        m_szTurnCaption[0] = '\0';
        return;
    }
    const CForce* force = quorfunc::pGetUserForce();
    if (force == nullptr) {
        return;
    }
    CMsgArgs args(kMsgTurnCaption);
    // The user force's sovereign fills argument 0 of the message.
    args.SetBase(0, realm_lookup::pcValidPerson(force->eGetSovereign()));
    CopyTurnCaption(m_szTurnCaption, CreateMessage(args));
}

// Takes the caption as an array reference, so its size is fixed by the type and a plain pointer
// cannot be passed by mistake. Null text gives an empty caption.
void CTacMainBase::CopyTurnCaption(char (&caption)[kTurnCaptionSize], const char* text)
{
    // A created message may be far longer than the caption: cut at the last whole character.
    std::strncpy(caption, text != nullptr ? text : "", kTurnCaptionSize - 1);
    // strncpy writes no terminator when the text fills the whole count, so the last byte is set
    // here. The cut at the character boundary needs a terminated string and must come after it.
    caption[kTurnCaptionSize - 1] = '\0';
    CutAtCharacterBoundary(caption);
}

void CTacMainBase::CreateHisakuAndIcons()
{
    const CREGION strip = rgCalcPut(PANEL_COMMAND);
    bCreateSurfaceSprite(m_pHisakuSurface, m_pHisakuSprite, CNPOINT(84, 106), kPriorityPanel,
                         CREGION(strip.x, strip.y, 84, 106));
    CREGION partRegion;
    CPartsMgr* parts = pGetPartsMgr();
    // Both icons show the same part on a surface that belongs to the parts manager. Destroy
    // therefore gives back only the sprites and leaves this surface alone.
    CQuorSurface* icon = parts != nullptr ? parts->pGetParts(eBasePart(kPartAttention), &partRegion) : nullptr;
    for (int32_t i = 0; i < 2; ++i) {
        m_apAttentionIcon[i] = pNewWidgetObject<CQuorSprite>(m_pAllocator);
        if (m_apAttentionIcon[i] == nullptr) {
            continue;
        }
        if (icon != nullptr) {
            m_apAttentionIcon[i]->bCreate(icon, kPriorityIcon, this, static_cast<DRAW_TYPE>(CQuorSprite::kDrawTypePlain));
            // The surface may hold more than this one part, so the source region picks it out. The
            // icon takes the part's size and stays at 0, 0 until it is placed.
            m_apAttentionIcon[i]->SetSrcRegion(partRegion);
            m_apAttentionIcon[i]->SetArea(CREGION(0, 0, partRegion.width, partRegion.height));
        }
        m_apAttentionIcon[i]->SetAlpha(255);
        m_apAttentionIcon[i]->SetVisible(0);
    }
    bCreateSurfaceSprite(m_pSubCmdCursorSurface, m_pSubCmdCursorSprite, CNPOINT(88, 36), kPrioritySubCursor,
                         CREGION(0, 0, 88, 36));
}

void CTacMainBase::CreateTutoCircles()
{
    // Destroy has to work out the allocator in the same way, as the circles must go back to where
    // they came from.
    ovra::IMemoryAllocator* viewAllocator = pWidgetAllocator(m_pAllocator);
    for (int32_t i = 0; i < kTutoCircleNum; ++i) {
        m_apTutoCircle[i] = pNewWidgetObject<CTutoCircle>(viewAllocator);
        if (m_apTutoCircle[i] == nullptr) {
            continue;
        }
        const CREGION button = rgButton(kTutoButton[i]);
        if (m_apTutoCircle[i]->bInitialize(CNPOINT(button.x, button.y), kPrioritySub, this, viewAllocator,
                                           i == 0 ? 1 : 0)) {
            const CNPOINT size = m_apTutoCircle[i]->ptGetSize();
            // The circle's size is known only once it is initialised, so it is first put at the
            // button's corner and then centred. A circle 100 wide over a button 80 wide moves left
            // by (100 - 80) / 2 = 10.
            m_apTutoCircle[i]->SetAreaPos(button.x - (size.x - button.width) / 2,
                                          button.y - (size.y - button.height) / 2);
        }
        m_apTutoCircle[i]->Inactive();
    }
}

bool CTacMainBase::Create(ECity city, int32_t userTurn, ovra::IMemoryAllocator* allocator)
{
    const CTrace trace(*this, "CTacMainBase::Create", m_nScreenKind, city, userTurn);
    // A set allocator marks a screen that already exists. Calling Create again then only takes
    // over the turn flag and the city and redraws; the parts, the turn caption and any pending
    // request stay as they are. A full rebuild needs Destroy first.
    if (m_pAllocator != nullptr) {
        m_bUserTurn = userTurn;
        m_eCity = city;
        DrawPanels();
        RefreshCommands();
        return true;
    }
    // 1. The turn flag, the part groups, the pointer and the allocator.
    m_bUserTurn = userTurn;
    CPartsMgr* parts = pGetPartsMgr();
    // Each load's success is kept so that Destroy unloads exactly what this screen loaded. The
    // groups come before the parts, which are built from them.
    m_bGroupCommonLoaded = parts != nullptr && parts->Load(kBaseGroupCommon, -1, nullptr);
    m_bGroupScreenLoaded = parts != nullptr && parts->Load(kBaseGroupScreen, -1, nullptr);
    // Lets Destroy do its work even if no allocator was found, since the groups have to be given
    // back in that case too.
    m_bGroupsLoaded = true;
    m_ptMouse = CNPOINT(0, 0);
    m_bActive = 0;
    m_pAllocator = pWidgetAllocator(allocator);
    // 2. The work heap.
    m_pWorkHeapBlock =
        m_pAllocator != nullptr ? m_pAllocator->Alloc(kWorkHeapSize, ovra::MakeAllocInfo(ovra::kAllocTagGame)) : nullptr;
    // After this failure the groups and the allocator are still held. Destroy gives them back, at
    // the latest from the destructor; every part pointer it meets is tested for null.
    if (m_pWorkHeapBlock == nullptr) {
        return false;
    }
    m_cWorkHeap.Init(m_pWorkHeapBlock, kWorkHeapSize, 4, 4, 16);
    // 3. The city and the window over the whole display.
    m_eCity = city;
    CWindow::Create(kWindowId, kWindowPriority, CREGION(0, 0, kBaseDisplayWidth, kBaseDisplayHeight), nullptr, m_pAllocator);
    // 4. No request.
    m_bProceedTurn = 0;
    for (int32_t i = 0; i < HISAKU_REQUEST_NUM; ++i) {
        // The entries before HISAKU_REQUEST_FLAG1 are values with -1 for none, those from it on
        // are flags with 0 for unset.
        m_anHisakuRequest[i] = i < HISAKU_REQUEST_FLAG1 ? -1 : 0;
    }
    m_bLeave = 0;
    m_eRequestCity = static_cast<ECity>(-1);
    m_bCityButtons = 1;
    // 5-17. The parts.
    CreatePanels();
    CreateSubCmdBase();
    CreateTabs();
    CreateCityTypeButton();
    CreateMarkers();
    CreateCitySwitchAndCursor();
    CreateKeyGuide();
    CreateCommandButtons();
    CreateTurnCaption(userTurn);
    CreateHisakuAndIcons();
    // Has to agree with CreateCommandButtons: the focus must start on a button that exists, and
    // the first main command is made only on the city screen.
    m_nMainCmdFirst = m_nScreenKind == kScreenKindCity ? kButtonNaisei : kButtonHisaku;
    m_nMainCmdFocus = m_nMainCmdFirst;
    m_nMainCmdLast = kButtonGundan;
    m_nSubCmdFocus = kButtonSubFirst;
    m_nSubCmdFirst = kButtonSubFirst;
    m_nSubCmdLast = kButtonSubLast;
    m_ptCursor = CNPOINT(kBaseDisplayWidth / 2 - 20, kBaseDisplayHeight / 2 - 20);
    // 16. The pad runs: the main commands, each menu's sub-commands, then the markers.
    SetBtnPadInfo(m_nMainCmdFirst, m_nMainCmdLast);
    for (const auto& run : kPadRuns) {
        SetBtnPadInfo(run[0], run[1]);
    }
    SetMarkerPadInfo();
    m_bPadLock = 0;
    CreateTutoCircles();
    // 18. Drawn, and the focus on the screen while the player does not command.
    DrawPanels();
    RefreshCommands();
    if (isZeroNinMode() || userTurn == 0) {
        g_WindowSystem.SetFocusView(this, 0);
    }
    return true;
}

// ---- tear-down ----

void CTacMainBase::Destroy()
{
    // Makes a second call do nothing: both marks are cleared at the end. Either one alone is
    // enough to go on, so a screen whose creation stopped half way is cleaned up as well.
    if (m_pAllocator == nullptr && !m_bGroupsLoaded) {
        return;
    }
    if (CBalloonInfo* balloon = pGetBalloonInfo()) {
        balloon->Hide();
    }
    // A screen torn down while it is in the managers still has its views in its child list: they
    // leave it before they are given back, so that no later unlinking writes into a freed view.
    DelChildViews();
    for (int32_t index = kButtonNum - 1; index >= 0; --index) {
        if (m_apButton[index] != nullptr) {
            // A tab leaves its group while the group still exists; the group is destroyed only
            // near the end of this method for that reason.
            if (index < kButtonCityType && m_pInfoTabGroup != nullptr) {
                m_pInfoTabGroup->DelButton(m_apButton[index]);
            }
            m_apButton[index]->Destroy();
        }
        DeleteWidgetObject(m_apButton[index], m_pAllocator);
    }
    for (int32_t i = 0; i < kMarkerNum; ++i) {
        if (m_apMarkerBack[i] != nullptr) {
            m_apMarkerBack[i]->Destroy();
        }
        DeleteWidgetObject(m_apMarkerBack[i], m_pAllocator);
        if (m_apMarker[i] != nullptr) {
            m_apMarker[i]->Destroy();
        }
        DeleteWidgetObject(m_apMarker[i], m_pAllocator);
    }
    for (int32_t i = 0; i < 2; ++i) {
        if (m_apCitySwitchBase[i] != nullptr) {
            m_apCitySwitchBase[i]->Terminate();
        }
        DeleteWidgetObject(m_apCitySwitchBase[i], m_pAllocator);
        if (m_apCitySwitchArrow[i] != nullptr) {
            m_apCitySwitchArrow[i]->Terminate();
        }
        DeleteWidgetObject(m_apCitySwitchArrow[i], m_pAllocator);
    }
    if (m_pCityKeyGuide != nullptr) {
        m_pCityKeyGuide->Terminate();
    }
    DeleteWidgetObject(m_pCityKeyGuide, m_pAllocator);
    if (m_pMarkerCursor != nullptr) {
        m_pMarkerCursor->Terminate();
    }
    DeleteWidgetObject(m_pMarkerCursor, m_pAllocator);
    // Surfaces are given back with Clear and their pointer is then dropped; they do not go through
    // DeleteWidgetObject as the views do.
    for (CQuorSurface*& surface : m_apExtraSurface) {
        if (surface != nullptr) {
            surface->Clear();
            surface = nullptr;
        }
    }
    // The sprite goes before its surface, because it still refers to the surface until it is
    // destroyed. Each of the two may be missing, so both are tested.
    const auto dropSprite = [this](CQuorSprite*& sprite, CQuorSurface*& surface) {
        if (sprite != nullptr) {
            sprite->Destroy();
        }
        DeleteWidgetObject(sprite, m_pAllocator);
        if (surface != nullptr) {
            surface->Clear();
            surface = nullptr;
        }
    };
    // A panel's steps left to draw go with it: nobody can read them any more.
    for (int32_t slot = 0; slot < kPanelNum; ++slot) {
        m_aOwedPanel[slot].Drop();
        dropSprite(m_apPanelSprite[slot], m_apPanelSurface[slot]);
    }
    if (m_pSubCmdBaseBtn != nullptr) {
        // The same order as for the sprites: the button that shows the surface is destroyed first,
        // then the surface is cleared, and the button's object is freed last.
        m_pSubCmdBaseBtn->Destroy();
    }
    if (m_pSubCmdBaseSurface != nullptr) {
        m_pSubCmdBaseSurface->Clear();
        m_pSubCmdBaseSurface = nullptr;
    }
    DeleteWidgetObject(m_pSubCmdBaseBtn, m_pAllocator);
    dropSprite(m_pHisakuSprite, m_pHisakuSurface);
    for (CQuorSprite*& icon : m_apAttentionIcon) {
        if (icon != nullptr) {
            icon->Destroy();
        }
        DeleteWidgetObject(icon, m_pAllocator);
    }
    dropSprite(m_pSubCmdCursorSprite, m_pSubCmdCursorSurface);
    ovra::IMemoryAllocator* viewAllocator = pWidgetAllocator(m_pAllocator);
    for (CTutoCircle*& circle : m_apTutoCircle) {
        if (circle != nullptr) {
            circle->Terminate();
        }
        DeleteWidgetObject(circle, viewAllocator);
    }
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
        bar->SetOneNarration("");
        bar->SetKeyGuide("");
    }
    // This flag is shared by all views and would otherwise keep its value after the screen is
    // gone.
    CView::bNoStickEmulate = 0;
    // The animations are not deleted here: they are made inactive and let go before the effect
    // manager clears what it holds.
    for (CEffectAnime*& anime : m_apEffectAnime) {
        if (anime != nullptr) {
            anime->Inactive();
            anime = nullptr;
        }
    }
    if (g_pEffectManager != nullptr) {
        g_pEffectManager->ClearEffectAnimeAll(0);
    }
    // The tab group leaves the screen's children before it is freed: a screen kept and created again
    // (the settlement's one force map, month after month) would otherwise open over a freed view.
    if (m_pInfoTabGroup != nullptr) {
        DelView(m_pInfoTabGroup);
        m_pInfoTabGroup->Destroy();
    }
    DeleteWidgetObject(m_pInfoTabGroup, m_pAllocator);
    // Only the groups this screen loaded are unloaded: group 0 is also held by others.
    if (CPartsMgr* parts = pGetPartsMgr()) {
        if (m_bGroupScreenLoaded) {
            parts->UnLoad(kBaseGroupScreen, -1, nullptr);
        }
        if (m_bGroupCommonLoaded) {
            parts->UnLoad(kBaseGroupCommon, -1, nullptr);
        }
    }
    m_bGroupScreenLoaded = false;
    m_bGroupCommonLoaded = false;
    m_bGroupsLoaded = false;
    if (m_pWorkHeapBlock != nullptr) {
        // The heap is ended while its block still exists, and the block goes back to the allocator
        // it came from, so both must happen before m_pAllocator is cleared.
        m_cWorkHeap.Term();
        m_pAllocator->Free(m_pWorkHeapBlock);
        m_pWorkHeapBlock = nullptr;
    }
    // From here the screen counts as not created, and the next Create builds it in full instead of
    // only redrawing.
    m_pAllocator = nullptr;
    CView::Destroy();
}

// ---- registration ----

bool CTacMainBase::bAddToManager()
{
    // Opening the window registers it too: a second registration would link the children twice.
    if (m_bInManager) {
        return true;
    }
    m_bInManager = true;
    // Starts after the tabs: they belong to the tab group, which is added to the screen as one
    // view further down. Buttons that were not made are passed over.
    for (int32_t index = kButtonCityType; index < kButtonNum; ++index) {
        if (m_apButton[index] != nullptr) {
            AddView(m_apButton[index]);
        }
    }
    for (int32_t i = 0; i < kMarkerNum; ++i) {
        if (m_apMarkerBack[i] != nullptr) {
            AddView(m_apMarkerBack[i]);
        }
        if (m_apMarker[i] != nullptr) {
            AddView(m_apMarker[i]);
        }
    }
    if (m_pSubCmdBaseBtn != nullptr) {
        AddView(m_pSubCmdBaseBtn);
    }
    if (m_pInfoTabGroup != nullptr) {
        AddView(m_pInfoTabGroup);
    }
    const auto add = [](CQuorSprite* sprite) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    };
    for (int32_t i = 0; i < 2; ++i) {
        add(m_apCitySwitchBase[i]);
        add(m_apCitySwitchArrow[i]);
    }
    add(m_pMarkerCursor);
    add(m_pCityKeyGuide);
    // Reads the array directly instead of pcGetPanelSprite, so registering the screen does not
    // force owed panels to be drawn.
    for (CQuorSprite* sprite : m_apPanelSprite) {
        add(sprite);
    }
    add(m_pHisakuSprite);
    add(m_apAttentionIcon[0]);
    add(m_apAttentionIcon[1]);
    add(m_pSubCmdCursorSprite);
    for (CTutoCircle* circle : m_apTutoCircle) {
        add(circle);
    }
    return CView::bAddToManager();
}

// Takes out the buttons, the markers and the sub-command base, each from the list that holds it:
// tabs from their group, the rest from the screen. Both bRemoveFromManager and Destroy use it. The
// tab group itself is taken out by Destroy, just before it is freed.
void CTacMainBase::DelChildViews()
{
    for (int32_t index = 0; index < kButtonNum; ++index) {
        if (m_apButton[index] == nullptr) {
            continue;
        }
        if (index < kButtonCityType && m_pInfoTabGroup != nullptr) {
            m_pInfoTabGroup->DelView(m_apButton[index]);
        } else {
            DelView(m_apButton[index]);
        }
    }
    for (int32_t i = 0; i < kMarkerNum; ++i) {
        if (m_apMarkerBack[i] != nullptr) {
            DelView(m_apMarkerBack[i]);
        }
        if (m_apMarker[i] != nullptr) {
            DelView(m_apMarker[i]);
        }
    }
    if (m_pSubCmdBaseBtn != nullptr) {
        DelView(m_pSubCmdBaseBtn);
    }
}

bool CTacMainBase::bRemoveFromManager()
{
    // A screen that is not registered counts as removed already, so the call can be repeated. The
    // parts stay allocated; only Destroy gives them back.
    if (!m_bInManager) {
        return true;
    }
    m_bInManager = false;
    DelChildViews();
    const auto remove = [](CQuorSprite* sprite) {
        if (sprite != nullptr) {
            sprite->bRemoveFromManager();
        }
    };
    // These sprites were registered one by one rather than through the screen's own list, so each
    // has to be removed by itself. A sprite added in bAddToManager needs its counterpart here.
    for (int32_t i = 0; i < 2; ++i) {
        remove(m_apCitySwitchBase[i]);
        remove(m_apCitySwitchArrow[i]);
    }
    remove(m_pMarkerCursor);
    remove(m_pCityKeyGuide);
    for (CQuorSprite* sprite : m_apPanelSprite) {
        remove(sprite);
    }
    remove(m_pHisakuSprite);
    remove(m_apAttentionIcon[0]);
    remove(m_apAttentionIcon[1]);
    remove(m_pSubCmdCursorSprite);
    for (CTutoCircle* circle : m_apTutoCircle) {
        remove(circle);
    }
    return CView::bRemoveFromManager();
}

// ---- requests ----

int32_t CTacMainBase::nGetHisakuRequest(int32_t i) const
{
    // As an unsigned number a negative index becomes very large, so one comparison covers both
    // ends: -1 turns into 4294967295 and gives 0. That 0 is not the -1 by which the value entries
    // say that nothing is asked.
    return static_cast<uint32_t>(i) < static_cast<uint32_t>(HISAKU_REQUEST_NUM) ? m_anHisakuRequest[i] : 0;
}

void CTacMainBase::ClearRequest()
{
    // A default request resets every field in one go. PostRequest also raises m_bLeave, so the
    // flag has to be lowered after the call and not before.
    PostRequest(SRequest{});
    m_bLeave = 0;
}

// Replaces the whole request and does not merge: a field the caller left at its default overwrites
// what an earlier request had put there.
void CTacMainBase::PostRequest(const SRequest& request)
{
    m_bProceedTurn = request.bProceedTurn;
    m_bSystemRequest = request.bSystemRequest;
    m_nSystemRequest = request.nSystemRequest;
    m_eRequestCity = request.eRequestCity;
    for (int32_t i = 0; i < HISAKU_REQUEST_NUM; ++i) {
        m_anHisakuRequest[i] = request.anHisakuRequest[i];
    }
    // Raised last, once all fields are in place, as the sign that the screen is to be left and the
    // request can be read.
    m_bLeave = 1;
}
