// The information window itself: its 25 list controls, opening and closing (the darkened screen, the
// background, the buttons and page tabs, the key guide, the middle-map target), the pages, the
// buttons' enabled states, the focus kept in its row across pages, and its events.
#include "strategy/screen/info_win.h"

#include <algorithm>
#include <cstring>

#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/result.h"
#include "params/param_force.h"
#include "rules/foreigner_util.h"
#include "shell/game_system.h"
#include "sound/sound_manager.h"
#include "text/msg_args.h"
#include "text/one_narration_view_manager.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area_base.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_manager.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// The 25 list controls, one per button, kept for the program's life.
CListCtrl s_aInfoListCtrl[CInfoWin::kButtonNum];

// Page tops and sizes.
constexpr int32_t kPageTop[CInfoWin::INFO_MODE_NUM] = {0, 8, 16, 21};
// The tops in kPageTop are running sums of these sizes: 0, 8, 8 + 8 = 16, 16 + 5 = 21, and 21 + 4
// = 25 = kButtonNum. Changing a size moves the later tops and the button count, and with them the
// tables and switch cases indexed by button.
constexpr int32_t kPageSize[CInfoWin::INFO_MODE_NUM] = {8, 8, 5, 4};
// The buttons that open on the middle map the first time.
constexpr int32_t kMapFirst[] = {1, 2, 7, 9, 10, 23};

// Labels in Shift-JIS.
constexpr const char* kButtonLabel[CInfoWin::kButtonNum] = {
    "\x8A\x4F\x8C\xF0", "\x90\xA8\x97\xCD", "\x93\x73\x8E\x73", "\x95\x90\x8F\xAB", "\x96\xBC\x95\x69",
    "\x8A\xAF\x8E\xDD", "\x8D\xD0\x8A\x51", "\x88\xD9\x96\xAF\x91\xB0",
    "\x94\xE9\x8D\xF4", "\x8C\x52\x92\x63", "\x93\x73\x8E\x73", "\x95\x90\x8F\xAB", "\x96\xBC\x95\x69",
    "\x8A\xAF\x8E\xDD", "\x8B\x5A\x96\x40", "\x90\xAC\x89\xCA",
    "\x95\x90\x8F\xAB", "\x93\x73\x8E\x73\x8B\x5A\x8F\x70", "\x88\xD9\x96\xAF\x91\xB0", "\x90\xED\x8F\xEA\x8A\x6D\x94\x46",
    "\x90\xA8\x97\xCD\x94\xE9\x8D\xF4",
    "\x95\xBA\x89\xC8", "\x90\xED\x96\x40", "\x93\x73\x8E\x73\x8B\x5A\x8F\x70", "\x94\xE9\x8D\xF4\x8F\xF3\x8B\xB5",
};
// The null entry is page 2, whose label pszGetTabLabel takes from the target city before it would
// reach this table.
constexpr const char* kTabLabel[CInfoWin::INFO_MODE_NUM] = {
    "\x91\x53\x90\xA8\x97\xCD", "\x8E\xA9\x90\xA8\x97\xCD", nullptr, "\x82\xBB\x82\xCC\x91\xBC"};
constexpr const char kNoCity[] = "-";

// Layout within the window.
constexpr CREGION kTabsRegion(67, 41, 386, 48);
// Wider than kTabStep, so neighbouring tabs overlap by 10. Four of them end at 3 * 94 + 104 = 386,
// exactly the width of kTabsRegion.
constexpr int32_t kTabWidth = 104;
constexpr int32_t kTabStep = 94;
// With kButtonSize.x this centres the column: 105 + 310 + 105 = 520 = kWidth. The eighth row
// starts at 90 + 7 * 40 = 370 and ends at 406, inside kHeight.
constexpr int32_t kButtonX = 105;
constexpr int32_t kButtonY = 90;
constexpr int32_t kButtonStep = 40;
constexpr CNPOINT kButtonSize(310, 36);
constexpr int32_t kBackgroundFirst = 1582;
constexpr int32_t kBackgroundLast = 1590;
constexpr EG1T kBackgroundGroup = static_cast<EG1T>(101);
constexpr int32_t kFogLevel = 178;
constexpr ESurfaceParts kButtonLook = static_cast<ESurfaceParts>(739);
constexpr int32_t kPageSE = 2;
constexpr int32_t kCancelSE = 3;
// The L and R arrows beside the page tabs: 20 x 20 parts of group 249.
constexpr int32_t kArrowGroup = 249;
constexpr int32_t kArrowLeftPart = 4516;
constexpr int32_t kArrowRightPart = 4519;
constexpr CNPOINT kArrowLeft(42, 52);
constexpr CNPOINT kArrowRight(458, 52);

void PlayInfoSE(int32_t id) { sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(3)); }

bool isPage(int32_t page) { return page >= 0 && page < CInfoWin::INFO_MODE_NUM; }

}  // namespace

CListCtrl& CInfoWin::rGetListCtrl(int32_t button)
{
    // An index out of range falls back to button 0's control, so the reference is valid for
    // whatever number comes in, but a wrong index would then change button 0's settings.
    return s_aInfoListCtrl[button >= 0 && button < kButtonNum ? button : 0];
}

CInfoWin::CInfoWin() = default;

// Covers a window destroyed while still open. After DoModal it does nothing, because Close returns
// at once when m_bCreated is false.
CInfoWin::~CInfoWin() { Close(); }

void CInfoWin::Initialize(const SInfoWinParam& param)
{
    m_Param = param;
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    // On a 1920 x 1080 screen this gives (700, 295) as the top left corner.
    m_rgWindow = CREGION((screen.x - kWidth) / 2, (screen.y - kHeight) / 2, kWidth, kHeight);
    for (int32_t i = 0; i < kButtonNum; ++i) {
        CListCtrl& ctrl = s_aInfoListCtrl[i];
        // The controls are shared by all instances of the window, so these flags are set again on
        // controls that an earlier window may have used.
        ctrl.SetFlag(CListCtrl::FLAG_ENABLE_LAST_CHOOSE, 1);
        ctrl.SetFlag(CListCtrl::FLAG_CAPTION_BY_KIND, i != 0 ? 1 : 0);
        const bool map = std::find(std::begin(kMapFirst), std::end(kMapFirst), i) != std::end(kMapFirst);
        ctrl.SetFlag(CListCtrl::FLAG_KIRIKAE, map ? 1 : 0);
        if (map) {
            // eMapOrList reads this type back when the button is pressed, which is how the first
            // opening lands on the map.
            ctrl.SetLastListType(LISTTYPE_MIDDLEMAP);
        }
    }
}

// Call it, and SetTargetCity, before Open: the button states and the tab label are worked out
// there and neither setter refreshes them.
void CInfoWin::SetCity(ECity city)
{
    // An index outside 0 to 39, such as -1 for no city, leaves city, district and force all null.
    // The buttons that need the player's own district then become unusable.
    m_pcHomeCity = city >= 0 && city < 40 ? g_GameData.cGetCityElement()->pcGetCity(city) : nullptr;
    m_pcHomeDistrict = m_pcHomeCity != nullptr
                           ? g_GameData.cGetDistrictElement()->pcGetDistrict(m_pcHomeCity->eGetDistrict())
                           : nullptr;
    // A city can belong to no force. Its force number is then -1, which the range test below turns
    // into a null home force.
    const EForce force = m_pcHomeCity != nullptr ? m_pcHomeCity->eGetForce() : static_cast<EForce>(-1);
    m_pcHomeForce = force >= 0 && force < 40 ? g_GameData.cGetForceElement()->pcGetForce(force) : nullptr;
}

void CInfoWin::SetTargetCity(ECity city)
{
    m_pcTargetCity = city >= 0 && city < 40 ? g_GameData.cGetCityElement()->pcGetCity(city) : nullptr;
}

int32_t CInfoWin::nGetTopBtn(EINFO_MODE mode) const
{
    static_cast<void>(mode);
    // Both the current page and the one asked for must be valid before the table is indexed.
    // Otherwise this returns 0 and nGetModeBtnNum 1, so that loops over the pair still stay inside
    // the button array.
    return isPage(m_eMode) && isPage(mode) ? kPageTop[mode] : 0;
}

int32_t CInfoWin::nGetModeBtnNum(EINFO_MODE mode) const
{
    return isPage(m_eMode) && isPage(mode) ? kPageSize[mode] : 1;
}

const char* CInfoWin::pszGetTabLabel(int32_t page) const
{
    if (page == INFO_MODE_CITY) {
        return m_pcTargetCity != nullptr ? m_pcTargetCity->strGetName() : kNoCity;
    }
    return isPage(page) ? kTabLabel[page] : kNoCity;
}

void CreateFramedWindowBase(CWindow& window, CQuorSurface*& surface, uint32_t id, uint32_t priority,
                            const CREGION& region, ovra::IMemoryAllocator* allocator)
{
    // The surface's own coordinates start at 0, 0; region's position goes to the window alone.
    const CREGION whole(0, 0, region.width, region.height);
    // The part group is held just while the frame is drawn into the surface. The matching call
    // with 0 below must follow on each path, or the group stays loaded.
    LayoutHelper::LoadParts(kBackgroundGroup, 1);
    LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kBackgroundFirst), static_cast<ESurfaceParts>(kBackgroundLast),
                                   surface, whole, 1, allocator, static_cast<DRAW_TYPE>(2), 0);
    LayoutHelper::LoadParts(kBackgroundGroup, 0);
    // The qualified call runs CWindow's own Create, whatever a derived class may override.
    window.CWindow::Create(id, priority, region, nullptr, allocator);
    // If the surface could not be made, the window still exists, without a background.
    if (surface != nullptr) {
        window.SetBaseSpriteSurface(surface);
        window.SetBaseSpriteSurfaceRegion(whole);
    }
}

void DropFramedWindowBase(CWindow& window, CQuorSurface*& surface)
{
    // Detach first: clearing the surface while the window still refers to it would leave the base
    // sprite with a dead pointer.
    window.SetBaseSpriteSurface(nullptr);
    if (surface != nullptr) {
        surface->Clear();
        surface = nullptr;
    }
}

// ---- opening and closing ----

void CInfoWin::Open()
{
    // A second Open skips the set-up. Repeating it would start another darkening and overwrite
    // m_pcPrevModal with this window itself.
    if (m_bCreated) {
        CWindow::Open();
        return;
    }
    if (CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen()) {
        // One below the window's priority, so that the darkening lies under the window: with the
        // default 0x58000 it gets 0x57FFF.
        screen->pGetScreenEffect()->bBeginEffect(m_Param.uiPriority - 1, kFogLevel, EFFECT_TYPE_BLACK, 1, 1000, 0);
    }
    // The window must exist before CreateButtons, which passes it as parent to the buttons, the
    // tab group and the arrows.
    CreateFramedWindowBase(*this, m_pcBackground, m_Param.uiId, m_Param.uiPriority, m_rgWindow, m_Param.pAllocator);
    // The view that was modal before is kept for Close to put back.
    m_pcPrevModal = g_WindowSystem.SetModalView(this);
    CreateButtons();
    int32_t page = pGetGame() != nullptr ? pGetGame()->nGetDetailInfoTab() : 0;
    // The page is remembered in the game between openings. A value outside 0 to 3 becomes page 0
    // and is written back, so later readers do not meet it again; without a game the window also
    // starts on page 0.
    if (!isPage(page)) {
        page = INFO_MODE_ALL;
        if (pGetGame() != nullptr) {
            pGetGame()->SetDetailInfoTab(page);
        }
    }
    m_eMode = static_cast<EINFO_MODE>(page);
    m_Tabs.SetSelect(&m_aTab[m_eMode], 0);
    // From here on Close has something to undo; before this point it would return without cleaning
    // up.
    m_bCreated = true;

    pGetBalloonInfo()->SetVisible(0);
    CWindow::Open();
    // UpdateAll sets which buttons can be pushed, UpdatePage which are shown and enabled. The two
    // states are separate, so turning a page does not lose the first.
    UpdateAll();
    UpdatePage();
    if (COneNarrationViewManager* narration = pGetOneNarrationViewManager()) {
        // The guide in place is copied before ours replaces it, and Close restores the copy. A
        // guide longer than the 128-byte buffer is cut between characters, not in the middle of a
        // multi-byte one.
        CopyCutAtCharacterBoundary(m_szKeyGuide, sizeof(m_szKeyGuide), narration->pszGetKeyGuide());
        narration->SetKeyGuide(CreateMessage(CMsgArgs(kKeyGuideMessage)));
    }
    for (int32_t p = 0; p < INFO_MODE_NUM; ++p) {
        // Eight slots fit the largest page. The array is filled completely before the second loop,
        // as each button is registered together with its whole page, which keeps cross-key
        // movement among the buttons of that page.
        CView* page[8] = {};
        for (int32_t r = 0; r < kPageSize[p]; ++r) {
            page[r] = &m_aButton[kPageTop[p] + r];
        }
        for (int32_t r = 0; r < kPageSize[p]; ++r) {
            AddPadInfoLoopArray(page[r], r, page, kPageSize[p], 1);
        }
    }
    g_WindowSystem.SetFocusView(&m_aButton[kPageTop[m_eMode]], 0);
    // Cleared first, so no earlier target survives when there is no home force, no sovereign, or a
    // sovereign whose location is not one of the 40 cities.
    CListManager::SetMiddleMapTarget(nullptr, kListDataCity);
    if (m_pcHomeForce != nullptr) {
        const CPerson* sovereign = g_GameData.cGetPersonElement()->pcGetPerson(m_pcHomeForce->eGetSovereign());
        const ECity seat = sovereign != nullptr ? sovereign->eGetLocationCity() : static_cast<ECity>(-1);
        if (seat >= 0 && seat < 40) {
            CListManager::SetMiddleMapTarget(g_GameData.cGetCityElement()->pcGetCity(seat), kListDataCity);
        }
    }
    SParamForce::CreateForceHisakuData(0);
}

void CInfoWin::CreateButtons()
{
    // The page buttons and tabs take the green text button's look.
    LayoutHelper::LoadGreenBtnParts(1);
    // The page is the last one whose top is not above i. Button 17: tops 8 and 16 are passed, 21
    // is not, so page 2, row 17 - 16 = 1, y = 90 + 40 = 130. Buttons of different pages share
    // positions, and UpdatePage decides which of them show.
    for (int32_t i = 0; i < kButtonNum; ++i) {
        int32_t page = 0;
        while (page + 1 < INFO_MODE_NUM && i >= kPageTop[page + 1]) {
            ++page;
        }
        const int32_t row = i - kPageTop[page];
        CQuorStrNarButton& button = m_aButton[i];
        // The id carries the button number, which EventHandle recovers by subtracting the base.
        button.Create(kButtonIdBase + static_cast<uint32_t>(i), m_Param.uiPriority + 2,
                      CREGION(kButtonX, kButtonY + kButtonStep * row, kButtonSize.x, kButtonSize.y), this,
                      m_Param.pAllocator);
        LayoutHelper::SetButtonMultiParts(&button, kButtonLook);
        button.SetString(kButtonLabel[i], nullptr, TEXT_LOCATE_CENTER);
        AddView(&button);
    }
    m_Tabs.Create(m_Param.uiPriority + 2, kTabsRegion, INFO_MODE_NUM, GBMODE_RADIO, this, m_Param.pAllocator);
    AddView(&m_Tabs);
    for (int32_t t = 0; t < INFO_MODE_NUM; ++t) {
        // The tab's position is relative to the group, its parent, and its priority is one above
        // the group's.
        m_aTab[t].Create(kTabIdBase + static_cast<uint32_t>(t), m_Param.uiPriority + 3,
                         CREGION(kTabStep * t, 0, kTabWidth, kTabsRegion.height), &m_Tabs, m_Param.pAllocator);
        LayoutHelper::SetButtonMultiParts(&m_aTab[t], kButtonLook);
        m_aTab[t].SetString(pszGetTabLabel(t), nullptr, TEXT_LOCATE_CENTER);
        m_Tabs.AddButton(&m_aTab[t]);
    }
    // The L and R arrows beside the tabs (UI-part group 249 held while they are made).
    LayoutHelper::LoadParts(static_cast<EG1T>(kArrowGroup), 1);
    const CNPOINT arrowAt[2] = {kArrowLeft, kArrowRight};
    const int32_t arrowPart[2] = {kArrowLeftPart, kArrowRightPart};
    for (int32_t side = 0; side < 2; ++side) {
        CImageSprite* arrow = pNewWidgetObject<CImageSprite>(m_Param.pAllocator);
        if (arrow != nullptr) {
            // The sprite lives until DeleteButtons, long after the group loaded for this loop is
            // released below, so it takes a hold of its own.
            arrow->HoldPartGroup();
        }
        if (arrow != nullptr && !arrow->bInitialize(arrowAt[side], m_Param.uiPriority + 2,
                                                    static_cast<ESurfaceParts>(arrowPart[side]), this, 0,
                                                    m_Param.pAllocator)) {
            arrow->Terminate();
        } else if (arrow != nullptr) {
            arrow->bAddToManager();
        }
        m_apArrow[side] = arrow;
    }
    LayoutHelper::LoadParts(static_cast<EG1T>(kArrowGroup), 0);
}

void CInfoWin::DeleteButtons()
{
    // Gives back the load that CreateButtons took.
    LayoutHelper::LoadGreenBtnParts(0);
    for (CQuorStrNarButton& button : m_aButton) {
        DelView(&button);
        button.Destroy();
    }
    for (CQuorStrButton& tab : m_aTab) {
        // Each tab leaves the group before it is destroyed, and the group goes last, so it never
        // holds a destroyed tab.
        m_Tabs.DelButton(&tab);
        tab.Destroy();
    }
    DelView(&m_Tabs);
    m_Tabs.Destroy();
    // Taken by reference so that the member itself becomes null; SetVisible and a later opening
    // rely on that.
    for (CImageSprite*& arrow : m_apArrow) {
        if (arrow != nullptr) {
            arrow->Terminate();
            DeleteWidgetObject(arrow, m_Param.pAllocator);
            arrow = nullptr;
        }
    }
}

void CInfoWin::Close()
{
    if (!m_bCreated) {
        return;
    }
    if (COneNarrationViewManager* narration = pGetOneNarrationViewManager()) {
        narration->SetKeyGuide(m_szKeyGuide);
    }
    // The target belongs to CListManager and would otherwise outlast this window.
    CListManager::SetMiddleMapTarget(nullptr, kListDataCity);
    if (CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen()) {
        screen->pGetScreenEffect()->bEndEffect(1000, 0, 0);
    }
    // The former modal view gets control back before this window's views are taken down.
    g_WindowSystem.SetModalView(m_pcPrevModal);
    CWindow::Close();
    DeleteButtons();
    AllDeletePadNode();
    DropFramedWindowBase(*this, m_pcBackground);
    CView::Destroy();
    pGetBalloonInfo()->SetVisible(0);
    m_bCreated = false;
}

int32_t CInfoWin::DoModal()
{
    Open();
    // Does not return until the input loop is told to end, which on_rd_up does by clearing
    // CInpEvent::s_dwValue.
    g_InpEvent.dwInpEvent(1);
    Close();
    return m_nResult;
}

// ---- pages ----

void CInfoWin::UpdatePage()
{
    // Everything is switched off before the current page is switched on, so it does not matter
    // which page was showing. A button that cannot be pushed is still shown and enabled here.
    for (CQuorStrNarButton& button : m_aButton) {
        button.SetVisible(0);
        button.SetEnable(0);
    }
    for (int32_t i = nGetTopBtn(m_eMode); i < nGetTopBtn(m_eMode) + nGetModeBtnNum(m_eMode); ++i) {
        m_aButton[i].SetVisible(1);
        m_aButton[i].SetEnable(1);
    }
}

void CInfoWin::UpdateFocus(EINFO_MODE oldPage)
{
    // Stays -1 when the focus is on none of the buttons; the row then comes out negative and is
    // clamped to 0. Going from page 1 with button 14 focused, the row is 14 - 8 = 6, clamped to 4
    // on the five-button page 2, so button 16 + 4 = 20 gets the focus. m_eMode must already be the
    // new page.
    int32_t focused = -1;
    for (int32_t i = 0; i < kButtonNum && focused < 0; ++i) {
        focused = g_WindowSystem.pGetFocusView() == &m_aButton[i] ? i : -1;
    }
    // A focus outside the old page (or none) keeps the top row.
    const int32_t row = std::clamp(focused - nGetTopBtn(oldPage), 0, nGetModeBtnNum(m_eMode) - 1);
    g_WindowSystem.SetFocusView(&m_aButton[nGetTopBtn(m_eMode) + row], 0);
}

void CInfoWin::SelectPage(EINFO_MODE page)
{
    // Set before UpdatePage, which reads it. The focus is not moved here: StepPage does that, a
    // click on a tab does not.
    m_eMode = page;
    m_Tabs.SetSelect(&m_aTab[page], 0);
    if (pGetGame() != nullptr) {
        pGetGame()->SetDetailInfoTab(page);
    }
    UpdatePage();
}

void CInfoWin::StepPage(int32_t step)
{
    // Read before SelectPage overwrites it, since UpdateFocus needs the old page to find the row.
    const EINFO_MODE old = m_eMode;
    // Adding the page count keeps the remainder from going negative: from page 0 a step of -1
    // gives (0 - 1 + 4) % 4 = 3, and from page 3 a step of +1 gives 8 % 4 = 0.
    SelectPage(static_cast<EINFO_MODE>((m_eMode + step + INFO_MODE_NUM) % INFO_MODE_NUM));
    UpdateFocus(old);
    PlayInfoSE(kPageSE);
}

// ---- enabled states ----

bool CInfoWin::isButtonUsable(int32_t i) const
{
    // True when the home city's district is the player's. Buttons 8 to 15, the page of the own
    // force, all depend on it.
    const bool own = m_pcHomeDistrict != nullptr && m_pcHomeDistrict->IsUserDistrict();
    CGameData& data = g_GameData;
    // Applies the same tests as the items gatherer in RunAction, so a usable item button finds at
    // least one row. A null force accepts any owner. Keep the two in step.
    const auto anyItem = [&](const CForce* force) {
        for (uint32_t n = 0; n < CItemElement::kCapacity; ++n) {
            const CItem* item = data.cGetItemElement()->pcGetItem(static_cast<EItem>(n));
            if (item != nullptr && item->IsDataValid() && item->eGetStatus() == 1 &&
                (force == nullptr || item->IsInForceItem(force->eGetNumber()))) {
                return true;
            }
        }
        return false;
    };
    switch (i) {
    case 4:
        return anyItem(nullptr);
    // One city with any of the three troubles is enough.
    case 6:
        for (int32_t c = 0; c < 40; ++c) {
            const CCity* city = data.cGetCityElement()->pcGetCity(static_cast<ECity>(c));
            if (city != nullptr && (city->nGetEkibyou() > 0 || city->IsInago() || city->IsKouzui())) {
                return true;
            }
        }
        return false;
    case 8:
    case 9:
    case 10:
    case 11:
    case 14:
        return own;
    case 12:
        return own && m_pcHomeForce != nullptr && anyItem(m_pcHomeForce);
    case 13: {
        const CPerson* sovereign =
            m_pcHomeForce != nullptr ? data.cGetPersonElement()->pcGetPerson(m_pcHomeForce->eGetSovereign()) : nullptr;
        return own && sovereign != nullptr && sovereign->eGetRank() != -1;
    }
    case 15:
        // own stands in the loop condition, so for a city that is not the player's the table is
        // not scanned at all.
        for (uint32_t n = 0; own && n < CResultElement::kCapacity; ++n) {
            const CResult* result = data.cGetResultElement()->pcGetResult(static_cast<EResult>(n));
            if (result != nullptr && result->eGetDistrict() != -1) {
                return true;
            }
        }
        return false;
    case 16:
        return m_pcTargetCity != nullptr && (m_pcTargetCity->nGetStayerNum(CCity::STAYERS_GENEKI) > 0 ||
                                             m_pcTargetCity->nGetStayerNum(CCity::STAYERS_ZAIYA) > 0);
    case 17:
    case 19:
        return m_pcTargetCity != nullptr;
    case 18:
        return m_pcTargetCity != nullptr &&
               foreigner_util::IsExistForeignerGunzei(m_pcTargetCity->eGetNumber(), static_cast<EForeignerForce>(6));
    case 20:
        // The city must have an owner, as the plans are listed from that force's side; RunAction
        // makes the same check.
        return m_pcTargetCity != nullptr && m_pcTargetCity->eGetForce() != -1;
    case 24:
        for (int32_t f = 0; f < 40; ++f) {
            const CForce* force = data.cGetForceElement()->pcGetForce(static_cast<EForce>(f));
            if (force != nullptr && force->IsDataValid() && force->eGetHisakuActive() != -1) {
                return true;
            }
        }
        return false;
    // Buttons 0, 1, 2, 3, 5, 7, 21, 22 and 23 need no condition.
    default:
        return true;
    }
}

void CInfoWin::UpdateAll()
{
    // Open calls this once and DoAction does not repeat it, so a button's look can lag behind the
    // data; DoAction therefore asks isButtonUsable again.
    for (int32_t i = 0; i < kButtonNum; ++i) {
        m_aButton[i].SetPushable(isButtonUsable(i) ? 1 : 0);
    }
}

// ---- events ----

void CInfoWin::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypeRightUp) {
        on_rd_up(nullptr);
        return;
    }
    if (record.nType != SEventRecord::kTypePush) {
        return;
    }
    // The subtraction is unsigned, so an id below the base wraps to a huge number and fails the
    // range test. Id 0x1003 gives 0xFFFFF003 as a tab and 3 as a button.
    const uint32_t tab = record.uiId - kTabIdBase;
    const uint32_t button = record.uiId - kButtonIdBase;
    if (tab < static_cast<uint32_t>(INFO_MODE_NUM)) {
        SelectPage(static_cast<EINFO_MODE>(tab));
    } else if (button < static_cast<uint32_t>(kButtonNum)) {
        DoAction(static_cast<int32_t>(button));
    }
}

int32_t CInfoWin::on_rd_up(EVENT_DATA* event)
{
    // The event is not used, which is why EventHandle can pass null.
    static_cast<void>(event);
    PlayInfoSE(kCancelSE);
    m_nResult = 0;
    // Ends the wait in DoModal, which then closes the window.
    CInpEvent::s_dwValue = 0;
    return 1;
}

int32_t CInfoWin::on_l1_up(EVENT_DATA* event)
{
    static_cast<void>(event);
    StepPage(-1);
    return 1;
}

int32_t CInfoWin::on_r1_up(EVENT_DATA* event)
{
    static_cast<void>(event);
    StepPage(1);
    return 1;
}

void CInfoWin::SetVisible(int32_t visible)
{
    CWindow::SetVisible(visible);
    for (CImageSprite* arrow : m_apArrow) {
        if (arrow != nullptr) {
            arrow->SetVisible(visible);
        }
    }
}

void CInfoWin::DoAction(int32_t button)
{
    // Rejects a bad index before RunAction, which indexes its caption table without a check of its
    // own.
    if (button < 0 || button >= kButtonNum || !isButtonUsable(button)) {
        return;
    }
    SetVisible(0);
    RunAction(button);
    SetVisible(1);
    // Run after the window is shown again, so that the buttons on view are those of the current
    // page and no others.
    UpdatePage();
}

void RunCityInfoWin(ovra::IMemoryAllocator* allocator, ovra::CMemoryAllocator* listHeap, ECity city)
{
    CInfoWin* window = pNewWidgetObject<CInfoWin>(allocator);
    if (window == nullptr) {
        return;
    }
    SInfoWinParam param;
    param.pAllocator = allocator;
    param.pAllocator2 = listHeap;
    window->Initialize(param);
    // No target city is set, so page 2's tab reads "-" and its buttons 16 to 20 cannot be used.
    window->SetCity(city);
    window->DoModal();
    DeleteWidgetObject(window, allocator);
}
