// The house selection window of the city view: its rows of houses in map order by selection type,
// the selectable rule and the refusal narration, the figures panel, and the extension of several
// houses from a list with its confirmation and commits.
#include "strategy/screen/tac_house_select_win.h"

#include <cstdio>
#include <cstring>

#include "battle/field/btl_obj_manager.h"
#include "core/memory/memory_allocator.h"
#include "gamedata/adjust_param.h"
#include "gamedata/data_kind.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/city_type.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "params/param_house.h"
#include "rules/realm_lookup.h"
#include "sound/sound_manager.h"
#include "strategy/commands/strategy_haizoku_cmd_ctrl.h"
#include "strategy/commands/strategy_haizoku_seizou_cmd_ctrl.h"
#include "strategy/commands/strategy_haizoku_zinzai_cmd_ctrl.h"
#include "strategy/commands/strategy_kenkyuu_cmd_ctrl.h"
#include "strategy/commands/strategy_kensetsu_cmd_ctrl.h"
#include "strategy/commands/strategy_zouchiku_cmd_ctrl.h"
#include "strategy/screen/city_window_kit.h"
#include "strategy/screen/panel_text.h"
#include "strategy/screen/strategy_cmd_ctrls.h"
#include "strategy/screen/tac_domain_city.h"
#include "strategy/screen/tac_main_base.h"
#include "text/help_ctrl.h"
#include "text/msg_args.h"
#include "text/one_narration_view_manager.h"
#include "text/yes_no_narration.h"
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

// The frame, title, header and list rectangles are laid out inside this window: the frame starts
// at y 55 and is 156 high, ending at 211, the window's height, and the header plate ends at 847 +
// 349 = 1196, its width. A change of the window's size has to be carried into them.
constexpr CREGION kSelectWindow(43, 487, 1196, 211);
constexpr CREGION kSelectFrame(0, 55, 1196, 156);
constexpr CREGION kSelectTitlePlate(0, 15, 316, 45);
constexpr CREGION kSelectTitlePicture(56, 23, 204, 36);
constexpr CREGION kSelectHeaderPlate(847, 0, 349, 60);
constexpr CREGION kSelectHeaderText(890, 5, 251, 50);
constexpr CREGION kSelectList(50, 59, 1024, 135);
constexpr CREGION kSelectBalloonArea(359, 0, 531, 551);
constexpr CREGION kSelectNar(889, 417, 349, 60);
constexpr CREGION kSelectNarText(85, 8, 184, 44);
// The panel ends at 56 + 188 = 244 and 38 + 460 = 498, exactly the size of the surface declared
// next, so a larger or shifted panel needs a larger surface as well.
constexpr CREGION kSelectPanel(56, 38, 188, 460);
constexpr CNPOINT kSelectPanelSurface(244, 498);

constexpr int32_t kSelectPanelPart = 4921;
constexpr int32_t kSelectColourLabel = 20;
constexpr int32_t kSelectColourValue = 21;
// Ceiling put on the institute level sum in DrawSubInfoText before it is printed or looked up.
constexpr int32_t kSelectGihoujoCap = 99;
constexpr int32_t kSelectVisible = 8;
constexpr uint32_t kSelectListOptions = 0x58000;

constexpr EG1T kSelectGroups[3] = {static_cast<EG1T>(82), static_cast<EG1T>(282), static_cast<EG1T>(244)};

// Read by index together with the figures array in DrawSubInfoText, so both must keep the same
// order.
constexpr const char* kSelectLabel[4] = {"\x96\xbc\x90\xba", "\x8b\xe0", "\x95\xba\x97\xc6", "\x95\xba\x97\xcd"};
constexpr const char* kSelectGihoujo = "\x8b\x5a\x96\x40\x8f\x8a";
// Takes two unsigned arguments, the level sum and then the shortening in turns. kSelectKeiryakufu
// below takes two signed ones instead, which is why its caller passes them without a cast.
constexpr const char* kSelectShorten = "%3u(\x92\x5a\x8f\x6b%1u)";
constexpr const char* kSelectNext = "\x8e\x9f\x92\x5a\x8f\x6b\x82\xdc\x82\xc5%2u";
constexpr const char* kSelectHisakuUp = "\x94\xe9\x8d\xf4\x82\x6f\x8f\xe3\x8f\xb8";
constexpr const char* kSelectKeiryakufu = "(\x8c\x76\x97\xaa\x95\x7b%3d/%3d)";

ESurfaceParts eSelectPart(int32_t part) { return static_cast<ESurfaceParts>(part); }

void PlaySelectSE(int32_t id) { sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(3)); }

// The cast holds because Create and ApplyRule store nothing but CHouse pointers as row data.
CHouse* pcRowHouse(const CSelData& row) { return static_cast<CHouse*>(row.pGetData()); }

// The screen position of a slot's house object; (0, 0) without the object manager.
CNPOINT ptHouseOnScreen(int32_t slot, int32_t count, const CHouse* house)
{
    // A null house, or an object number past the manager's array, leaves this value too. The slot
    // still takes part in the sort and comes before those with a positive x.
    CNPOINT pos(0, 0);
    if (house == nullptr || g_pBtlObjManager == nullptr) {
        return pos;
    }
    const uint32_t object = CTacDomainCity::uiHouseObj(*house, slot, count, true);
    if (object < static_cast<uint32_t>(g_pBtlObjManager->nGetArrDataNum())) {
        g_pBtlObjManager->GetObjScrPos(object, pos);
    }
    return pos;
}

}  // namespace

CTacHouseSelectWin::CTacHouseSelectWin() = default;

// Harmless after an explicit Destroy or on a window that was never built, since Destroy returns at
// once while m_pAllocator is null.
CTacHouseSelectWin::~CTacHouseSelectWin() { CTacHouseSelectWin::Destroy(); }

// ---- rules ----

bool CTacHouseSelectWin::bListed(int32_t type, const CHouse* house)
{
    if (house == nullptr) {
        return false;
    }
    // Decides which houses become rows; whether a row can be chosen is left to bSelectable. The
    // two differ on purpose for an assignment: any non-zero status is listed here, but status 1 is
    // required there, so a house with another non-zero status is shown and refused.
    switch (type) {
    case HOUSE_SELECT_HAIZOKU:
        return !house->IsAkichi() && house->nGetStatus() != 0;
    case HOUSE_SELECT_KENSETSU:
        // A construction lists each house that is not null, whatever its status or level.
        return true;
    case HOUSE_SELECT_ZOUCHIKU:
        return !house->IsAkichi() && house->nGetStatus() != 0 && !house->IsMaxLevel();
    default:
        return false;
    }
}

// Combines the ownership of the district with the matching command controller's own test. The
// choice of controller by type and house kind is repeated in pcRefusingCtrl, and the two must be
// kept in step, or the narration would give the reason of a controller that was not asked.
bool CTacHouseSelectWin::bSelectable(int32_t type, bool own, CHouse* house, CCity* city)
{
    switch (type) {
    case HOUSE_SELECT_HAIZOKU:
        if (!own || house == nullptr || house->IsAkichi() || house->nGetStatus() != 1) {
            return false;
        }
        switch (house->eGetKind()) {
        case HOUSE_DESIGN_KIND_KOUBOU:
            return rGetHaizokuSeizouCmdCtrl().IsDoCommand(house->eGetNumber());
        case HOUSE_DESIGN_KIND_GAKUSHA:
            // The second argument tells the controller whether the house already has a worker: 1
            // with one, 0 without. The result is a number, hence the comparison with 0.
            return rGetKenkyuuCmdCtrl().IsDoCommand(city, house->pGetWorker() != nullptr ? 1 : 0) != 0;
        case HOUSE_DESIGN_KIND_TANSAKU:
            return rGetHaizokuZinzaiCmdCtrl().IsDoCommand(city);
        default:
            return rGetHaizokuCmdCtrl().IsDoCommand(house->eGetNumber());
        }
    case HOUSE_SELECT_KENSETSU:
        // The house plays no part here, so all rows of a construction window get the same answer.
        return own && rGetKensetsuCmdCtrl().IsDoCommand();
    case HOUSE_SELECT_ZOUCHIKU:
        return own && rGetZouchikuCmdCtrl().IsDoCommand(house);
    default:
        // Not reached through the rows, because bListed lists nothing for an unknown type.
        return true;
    }
}

CStrategyBaseCmdCtrl* CTacHouseSelectWin::pcRefusingCtrl(int32_t type, const CHouse* house)
{
    switch (type) {
    case HOUSE_SELECT_HAIZOKU:
        // A null house counts as HOUSE_DESIGN_KIND_NONE and so falls to the general assignment
        // controller in the default case.
        switch (house != nullptr ? house->eGetKind() : HOUSE_DESIGN_KIND_NONE) {
        case HOUSE_DESIGN_KIND_KOUBOU:
            return &rGetHaizokuSeizouCmdCtrl();
        case HOUSE_DESIGN_KIND_GAKUSHA:
            return &rGetKenkyuuCmdCtrl();
        case HOUSE_DESIGN_KIND_TANSAKU:
            return &rGetHaizokuZinzaiCmdCtrl();
        default:
            return &rGetHaizokuCmdCtrl();
        }
    case HOUSE_SELECT_KENSETSU:
        return &rGetKensetsuCmdCtrl();
    case HOUSE_SELECT_ZOUCHIKU:
        return &rGetZouchikuCmdCtrl();
    default:
        return nullptr;
    }
}

// Sorts slot numbers and leaves the positions untouched. For positions (300,10), (100,50),
// (100,20) the order goes from 0,1,2 to 1,0,2, then 2,0,1 and finally 2,1,0: both slots at x 100
// come first, the one at y 20 leading.
void CTacHouseSelectWin::SortMapOrder(const CNPOINT* positions, int32_t count, int32_t (&order)[kSlotMax])
{
    // All twelve entries are filled before the sort, so those past count hold their own index.
    for (int32_t i = 0; i < kSlotMax; ++i) {
        order[i] = i;
    }
    // Keeps the loops inside both arrays: -1 becomes 0 and 15 becomes 12.
    count = count < 0 ? 0 : (count > kSlotMax ? kSlotMax : count);
    for (int32_t i = 0; i < count; ++i) {
        for (int32_t j = i + 1; j < count; ++j) {
            const CNPOINT& a = positions[order[i]];
            const CNPOINT& b = positions[order[j]];
            // Compared through order, not by slot, since earlier swaps have moved the entries. Two
            // slots on the same point are not swapped with each other, but swaps with a third slot
            // can still change which of them comes first.
            if (a.x > b.x || (a.x == b.x && a.y > b.y)) {
                const int32_t swap = order[i];
                order[i] = order[j];
                order[j] = swap;
            }
        }
    }
}

// Scans the whole house table instead of a window's slots, so it works without m_ppHouse. The
// price is checked for each house alone: with 1000 gold two houses at 600 are both candidates
// although they cannot be paid for together.
int32_t CTacHouseSelectWin::nZouchikuCandidates(const CCity* city, int32_t gold, CHouse** out)
{
    if (city == nullptr) {
        return 0;
    }
    int32_t count = 0;
    for (int32_t h = 0; h < kHouseNum; ++h) {
        CHouse* house = cGetHouseElement()->pcGetHouse(static_cast<EHouse>(h));
        // Twelve consecutive house numbers belong to one city: numbers 36 to 47 all give 3 and
        // match city 3. A cost equal to the gold still passes.
        if (house == nullptr || house->eGetNumber() / 12 != city->eGetNumber() || house->IsAkichi() ||
            house->nGetStatus() != 1 || house->nGetConstructCounter() > 0 || house->IsMaxLevel() ||
            house->nGetToushiCost() > gold) {
            continue;
        }
        // With a null out the candidates are only counted, as IsAbleToZouchiku does. Otherwise out
        // needs room for every match; ZouchikuByList passes an array of kHouseNum entries.
        if (out != nullptr) {
            out[count] = house;
        }
        ++count;
    }
    return count;
}

// Looked up anew on each call, so a change of the city's force shows at the next one. m_bOwn, by
// contrast, is worked out once in Create.
CForce* CTacHouseSelectWin::pcForce() const
{
    return m_pCity != nullptr ? realm_lookup::pcValidForce(m_pCity->eGetForce()) : nullptr;
}

CDistrict* CTacHouseSelectWin::pcDistrict() const
{
    return m_pCity != nullptr ? realm_lookup::pcValidDistrict(m_pCity->eGetDistrict()) : nullptr;
}

// Chooses the header message in Create and guards the list extension in ZouchikuByListCommand.
bool CTacHouseSelectWin::IsAbleToZouchiku() const
{
    const CDistrict* district = pcDistrict();
    return district != nullptr && nZouchikuCandidates(m_pCity, district->nGetGold(), nullptr) > 0;
}

// Translates a house back to its index in the caller's array, which is what nGetChosenSlot
// reports. Rows are sorted and filtered, so a row number cannot serve for it. A null or unknown
// house gives -1; if a house stood in two slots, the later one would win.
int32_t CTacHouseSelectWin::nSlotOfHouse(const CHouse* house) const
{
    int32_t slot = -1;
    for (int32_t i = 0; house != nullptr && m_ppHouse != nullptr && i < m_nHouseNum; ++i) {
        if (m_ppHouse[i] == house) {
            slot = i;
        }
    }
    return slot;
}

// ---- creation ----

bool CTacHouseSelectWin::Create(uint32_t id, uint32_t priority, int32_t type, int32_t startSlot, int32_t houseCount,
                                CHouse* const* houses, CCity* city, CField* parent, ovra::IMemoryAllocator* allocator)
{
    // 1. What the window works on.
    m_uPriority = priority;
    m_nType = type;
    // Limited to the twelve entries of the row, position and order arrays; a null array counts as
    // no houses.
    m_nHouseNum = houses != nullptr ? (houseCount < 0 ? 0 : (houseCount > kSlotMax ? kSlotMax : houseCount)) : 0;
    // The array is borrowed, not copied. It has to stay valid until Destroy, because nSlotOfHouse
    // reads it during input.
    m_ppHouse = houses;
    // Must be set before the two look-ups below, which start from m_pCity.
    m_pCity = city;
    CForce* force = pcForce();
    CDistrict* district = pcDistrict();
    if (force == nullptr || district == nullptr) {
        m_pCity = nullptr;
        m_ppHouse = nullptr;
        m_nHouseNum = 0;
        return false;
    }
    // Stored only once the checks have passed. After a failed first Create it is still null, so
    // Destroy has nothing to undo.
    m_pAllocator = allocator;
    m_bOwn = district->IsUserDistrict();
    // A static member, so it is shared and not tied to this window. It is set ahead of the cost
    // comparisons that IsAbleToZouchiku makes below.
    SParamHouseDesign::pcCostForce = force;
    // 2. Part groups, the view and its composed base surface.
    city_window::LoadGroups(kSelectGroups, m_abLoaded, 3);
    CView::Create(id, priority, kSelectWindow, parent, allocator);
    if (type == HOUSE_SELECT_HAIZOKU) {
        m_nHeaderMsg = 7238;
    } else if (type == HOUSE_SELECT_KENSETSU) {
        m_nHeaderMsg = 7259;
    } else if (type == HOUSE_SELECT_ZOUCHIKU) {
        // Without one affordable candidate the window shows the same header as for a construction.
        m_nHeaderMsg = IsAbleToZouchiku() ? 7260 : 7259;
    }
    m_pBaseSurface = city_window::pCreateBaseSurface(*this, kSelectWindow, allocator);
    if (m_pBaseSurface != nullptr) {
        const int32_t titlePart = type == HOUSE_SELECT_HAIZOKU ? 1521 : (type == HOUSE_SELECT_ZOUCHIKU ? 1523 : 1519);
        city_window::ComposeFrame(m_pBaseSurface, kSelectFrame, kSelectTitlePlate, titlePart, kSelectTitlePicture,
                                  kSelectHeaderPlate, allocator);
        // An unknown type leaves the header message at its initial -1, and the title text is then
        // left out.
        if (m_nHeaderMsg != -1) {
            CTextArea title(m_pBaseSurface);
            PutPanelText(title, kSelectHeaderText, TEXT_LOCATE_LEFT, 0, "%s",
                         CreateMessage(CMsgArgs(static_cast<uint32_t>(m_nHeaderMsg))));
        }
    }
    // 3. Map order: left to right, top to bottom where x is equal.
    CNPOINT positions[kSlotMax];
    for (int32_t i = 0; i < m_nHouseNum; ++i) {
        positions[i] = ptHouseOnScreen(i, m_nHouseNum, m_ppHouse[i]);
    }
    SortMapOrder(positions, m_nHouseNum, m_anMapOrder);
    // 4. The rows the type lists.
    m_nRowNum = 0;
    // Walks the slots in map order and skips unlisted ones, so row and slot numbers drift apart:
    // with order 2,1,0 and slot 1 unlisted, row 0 is slot 2 and row 1 is slot 0. At most
    // m_nHouseNum rows are made, which fits m_acRow.
    for (int32_t i = 0; i < m_nHouseNum; ++i) {
        CHouse* house = m_ppHouse[m_anMapOrder[i]];
        if (bListed(type, house)) {
            m_acRow[m_nRowNum++] = CSelData(house, bSelectable(type, m_bOwn, house, city) ? 1 : 0, 0);
        }
    }
    // 5. The pictures.
    static const int32_t kNoColumns[2] = {-1, -1};
    m_pImageList = pNewWidgetObject<CHouseSelectImageListCtrl>(
        pWidgetAllocator(allocator), priority, kSelectList, static_cast<uint32_t>(m_nRowNum), static_cast<uint32_t>(kSlotMax),
        m_acRow, 1U, kNoColumns, kNoColumns, kSelectVisible, this, allocator, 0x10000U);
    // The window goes on without pictures if the list could not be created, so the later steps
    // test the pointer again.
    if (m_pImageList != nullptr) {
        m_pImageList->SetForce(force);
        m_pImageList->SetCity(city);
        m_pImageList->SetVisibleBase(0);
        m_pImageList->SetBalloonType(type == HOUSE_SELECT_HAIZOKU ? 21 : (type == HOUSE_SELECT_KENSETSU ? 19 : 20));
        m_pImageList->SetBalloonEnableRgn(kSelectBalloonArea);
        m_pImageList->SetHouseSelectType(static_cast<CImageListHouseSelectBtn::E_HOUSE_SELECT_TYPE>(type));
        m_pImageList->RefreshBtn();
    }
    // 6. The narration plate and the panel.
    city_window::CreateSurfaceSprite(m_pNarSurface, m_cNarSprite, CNPOINT(kSelectNar.width, kSelectNar.height),
                                     kSelectNar, priority, allocator);
    // Null draws the plate without a reason and empties m_szNarration; a focus event fills it
    // later.
    DrawOneNarSprite(nullptr);
    city_window::CreateSurfaceSprite(m_pSubInfoSurface, m_cSubInfoSprite, kSelectPanelSurface,
                                     CREGION(0, 0, kSelectPanelSurface.x, kSelectPanelSurface.y), priority, allocator);
    DrawSubInfoSprite(city);
    // 7. Running, shown and focused.
    m_bOpen = 1;
    m_bDecided = 0;
    m_bClose = 0;
    m_nChosen = -1;
    SetVisible(1);
    // Saved before the focus is moved; taken afterwards it would be this window itself, and
    // Destroy would have no earlier view to return to.
    m_pPrevFocus = g_WindowSystem.pGetFocusView();
    g_WindowSystem.SetFocusView(this, 0);
    if (m_pImageList != nullptr) {
        // Given last, so the focus ends on the pictures and not on the window around them.
        g_WindowSystem.SetFocusView(m_pImageList, 0);
    }
    // 8. The first row to show.
    int32_t top = 0;
    // With -1 the window starts at the first row that can be chosen. The loop runs downwards so
    // that the lowest one is kept: for flags 0,1,1 top becomes 2, then 1, and stays 1. With none
    // selectable it remains 0.
    if (startSlot == -1) {
        for (int32_t r = m_nRowNum - 1; r >= 0; --r) {
            top = m_acRow[r].isSelectable() ? r : top;
        }
    } else {
        // A given slot is found by its house, since its row number may differ. A slot out of range
        // or not listed leaves the first row on top.
        for (int32_t r = 0; r < m_nRowNum; ++r) {
            if (startSlot >= 0 && startSlot < m_nHouseNum && pcRowHouse(m_acRow[r]) == m_ppHouse[startSlot]) {
                top = r;
            }
        }
    }
    // With no rows there is no valid index to pass.
    if (m_pImageList != nullptr && m_nRowNum > 0) {
        m_pImageList->SetDisplayTopIndex(top, 1, 0);
    }
    // 9. The narration bar and the balloons away.
    city_window::TakeNarrationBarAway();
    if (m_pImageList != nullptr) {
        m_pImageList->SetBtnBalloonVisible(0);
    }
    return true;
}

bool CTacHouseSelectWin::bAddToManager()
{
    return city_window::bAddParts(*this, m_pImageList, {&m_cNarSprite, &m_cSubInfoSprite});
}

bool CTacHouseSelectWin::bRemoveFromManager()
{
    return city_window::bRemoveParts(*this, {&m_cNarSprite, &m_cSubInfoSprite});
}

void CTacHouseSelectWin::SetVisible(int32_t visible)
{
    city_window::ShowParts(m_pImageList, {&m_cNarSprite, &m_cSubInfoSprite}, visible);
    CView::SetVisible(visible);
}

// Starts the dimming only. The open state is held in m_bOpen, which this does not touch; Close is
// likewise no more than the end of the dimming.
void CTacHouseSelectWin::Open() { city_window::BeginDimming(m_uPriority); }

void CTacHouseSelectWin::Close() { city_window::EndDimming(); }

// ---- re-targets ----

void CTacHouseSelectWin::ApplyRule()
{
    // Rebuilds the rows in place with the same houses in the same order. bListed is not asked
    // again, so a house that no longer fits the type keeps its row and can at most become
    // unselectable.
    for (int32_t r = 0; r < m_nRowNum; ++r) {
        CHouse* house = pcRowHouse(m_acRow[r]);
        m_acRow[r] = CSelData(house, bSelectable(m_nType, m_bOwn, house, m_pCity) ? 1 : 0, 0);
    }
    if (m_pImageList != nullptr) {
        m_pImageList->RefreshBtn();
    }
}

void CTacHouseSelectWin::ResetOpen(CHouse* house)
{
    // The house serves only as a condition and is not stored. On this return m_bOpen keeps its
    // value, so a window that has ended stays ended.
    if (house == nullptr || pcForce() == nullptr || pcDistrict() == nullptr) {
        return;
    }
    m_bOpen = 1;
    m_bDecided = 0;
    m_bClose = 0;
    ApplyRule();
    DrawSubInfoSprite(m_pCity);
}

// Unlike ResetOpen it reopens without any condition; only the refresh of rows and panel depends on
// a valid force and district. m_nChosen keeps the last choice until the next push or cancel.
void CTacHouseSelectWin::KeepOpen()
{
    m_bOpen = 1;
    m_bDecided = 0;
    m_bClose = 0;
    UpdateImageList();
    DrawSubInfoSprite(m_pCity);
}

void CTacHouseSelectWin::UpdateImageList()
{
    // Without a valid force or district the rows keep the flags they had.
    if (pcForce() == nullptr || pcDistrict() == nullptr) {
        return;
    }
    ApplyRule();
}

// ---- the panel and the narration ----

void CTacHouseSelectWin::DrawOneNarSprite(const char* text)
{
    // The kept copy holds at most 255 characters plus the terminator, while the plate is drawn
    // from the full text. The "%s" keeps a percent sign in the text from being read as a format.
    std::snprintf(m_szNarration, sizeof(m_szNarration), "%s", text != nullptr ? text : "");
    city_window::DrawNarrationPlate(m_pNarSurface, kSelectNarText, text, m_pAllocator);
}

void CTacHouseSelectWin::DrawSubInfoSprite(CCity* city)
{
    const CForce* force = city != nullptr ? realm_lookup::pcValidForce(city->eGetForce()) : nullptr;
    const CDistrict* district = city != nullptr ? realm_lookup::pcValidDistrict(city->eGetDistrict()) : nullptr;
    // On this return the surface keeps what was drawn before.
    if (force == nullptr || district == nullptr || m_pSubInfoSurface == nullptr) {
        return;
    }
    CQuorSurface* surface = m_pSubInfoSurface;
    // The same surface is drawn again on every refresh, so old figures would show through without
    // the clearing. Background, city type picture and text then follow in that order, each over
    // the last.
    surface->DrawFillClear(0);
    CPartsMgr* parts = pGetPartsMgr();
    CREGION from;
    if (CQuorSurface* back = parts != nullptr ? parts->pGetParts(eSelectPart(kSelectPanelPart), &from) : nullptr) {
        LayoutHelper::DrawSurface(surface, back, from, kSelectPanel, 255, static_cast<DRAW_ACCESS_MODE>(1),
                                  static_cast<DRAW_TYPE>(4));
    }
    // The city type's picture, copied as it stands.
    const CCityType* type = g_GameData.cGetCityTypeElement()->pcGetCityType(city->eGetCityType());
    if (type != nullptr && type->IsDataValid()) {
        // A negative part number means there is no picture for the type; the rest of the panel is
        // drawn all the same.
        const int32_t part = CTacMainBase::nGetCityTypePart(type->eGetIndex());
        CQuorSurface* picture = part >= 0 && parts != nullptr ? parts->pGetParts(eSelectPart(part), &from) : nullptr;
        if (picture != nullptr) {
            surface->DrawSurfaceCopy(picture, from, CREGION(kSelectPanel.x + 70, kSelectPanel.y + 31, 44, 20), 0);
        }
    }
    CTextArea text(surface);
    DrawSubInfoText(text, city);
}

void CTacHouseSelectWin::DrawSubInfoText(CTextArea& text, CCity* city)
{
    // Checked here again because the method is public and can be called with a text area that does
    // not come from DrawSubInfoSprite.
    const CForce* force = city != nullptr ? realm_lookup::pcValidForce(city->eGetForce()) : nullptr;
    const CDistrict* district = city != nullptr ? realm_lookup::pcValidDistrict(city->eGetDistrict()) : nullptr;
    if (force == nullptr || district == nullptr) {
        return;
    }
    // Cells are given relative to the panel's corner (56, 38), so cell(22, 31, ...) starts at (78,
    // 69) on the surface.
    const auto cell = [](int32_t x, int32_t y, int32_t w, int32_t h) {
        return CREGION(kSelectPanel.x + x, kSelectPanel.y + y, w, h);
    };
    // The city's name and its type's explanation.
    const CCityType* type = g_GameData.cGetCityTypeElement()->pcGetCityType(city->eGetCityType());
    if (type != nullptr && type->IsDataValid()) {
        PutPanelText(text, cell(22, 61, 140, 68), TEXT_LOCATE_LEFT, kSelectColourValue, "%s",
                     type->strGetExplanationEmbedParam());
    }
    PutPanelText(text, cell(22, 31, 40, 20), TEXT_LOCATE_CENTER, kSelectColourValue, "%s", city->strGetName());
    // Officers serving, free and held.
    PutPanelText(text, cell(14, 165, 40, 20), TEXT_LOCATE_RIGHT, kSelectColourValue, "%3u",
                 static_cast<uint32_t>(city->nGetStayerNum(CCity::STAYERS_GENEKI)));
    PutPanelText(text, cell(72, 165, 40, 20), TEXT_LOCATE_RIGHT, kSelectColourValue, "%3u",
                 static_cast<uint32_t>(city->nGetStayerNum(CCity::STAYERS_ZAIYA)));
    PutPanelText(text, cell(130, 165, 40, 20), TEXT_LOCATE_RIGHT, kSelectColourValue, "%3u",
                 static_cast<uint32_t>(city->nGetStayerNum(CCity::STAYERS_HORYO)));
    // Houses at work, houses standing or at work, slots.
    int32_t working = 0;
    int32_t standing = 0;
    const int32_t slots = CTacDomainCity::nSlotNum(city);
    for (int32_t k = 0; k < slots; ++k) {
        const CHouse* house = city->pcGetHouseSlot(k);
        if (house == nullptr) {
            continue;
        }
        // A working house counts in both figures, an idle one with status 1 only in the second.
        // One of each beside an empty slot gives 1 working and 2 standing.
        working += house->IsWorking() ? 1 : 0;
        standing += house->IsWorking() || (!house->IsAkichi() && house->nGetStatus() == 1) ? 1 : 0;
    }
    PutPanelText(text, cell(24, 214, 20, 20), TEXT_LOCATE_RIGHT, kSelectColourValue, "%2u", static_cast<uint32_t>(working));
    PutPanelText(text, cell(82, 214, 20, 20), TEXT_LOCATE_RIGHT, kSelectColourValue, "%2u",
                 static_cast<uint32_t>(standing));
    PutPanelText(text, cell(140, 214, 20, 20), TEXT_LOCATE_RIGHT, kSelectColourValue, "%2u", static_cast<uint32_t>(slots));
    // Fame, gold, food, soldiers.
    const int32_t figures[4] = {force->CalcMeisei(), district->nGetGold(), district->nGetFood(), city->nGetSoldier()};
    // One line every 25 pixels: y 240, 265, 290 and 315. A fifth figure would land on the
    // institutes' line at 340.
    for (int32_t i = 0; i < 4; ++i) {
        PutPanelText(text, cell(11, 240 + 25 * i, 60, 20), TEXT_LOCATE_CENTER, kSelectColourLabel, "%s",
                     kSelectLabel[i]);
        PutPanelText(text, cell(92, 240 + 25 * i, 80, 20), TEXT_LOCATE_RIGHT, kSelectColourValue, "%7u",
                     static_cast<uint32_t>(figures[i]));
    }
    // Technique institutes.
    int32_t sum = force->GetGihoujoLvSum();
    // Cut before use, so the printed sum, both look-ups below and m_Panel work from the same
    // value; a sum of 120 is treated as 99 throughout.
    sum = sum > kSelectGihoujoCap ? kSelectGihoujoCap : sum;
    PutPanelText(text, cell(11, 340, 60, 20), TEXT_LOCATE_CENTER, kSelectColourLabel, "%s", kSelectGihoujo);
    PutPanelText(text, cell(72, 340, 100, 20), TEXT_LOCATE_RIGHT, kSelectColourValue, kSelectShorten,
                 static_cast<uint32_t>(sum), static_cast<uint32_t>(CForce::GetKenkyuuShortenTurn(sum)));
    PutPanelText(text, cell(52, 365, 120, 20), TEXT_LOCATE_RIGHT, kSelectColourValue, kSelectNext,
                 static_cast<uint32_t>(CForce::GetNextKenkyuuShortenNeedLv(sum)));
    // Secret-plan points and the plot offices.
    const int32_t keiryakufu = force->GetKeiryakufuLvSum();
    const int32_t step = nAdjustParam(704);
    // A step of 0 is replaced by 1 to avoid a division by zero. The division drops the remainder:
    // with a step of 5 and a limit of 23 the cap is 4. The cap is only displayed; the sum beside
    // it is not cut to it.
    const int32_t cap = nAdjustParam(705) / (step != 0 ? step : 1);
    PutPanelText(text, cell(11, 400, 100, 20), TEXT_LOCATE_CENTER, kSelectColourLabel, "%s", kSelectHisakuUp);
    PutPanelText(text, cell(132, 400, 40, 20), TEXT_LOCATE_RIGHT, kSelectColourValue, "%4u",
                 static_cast<uint32_t>(CForce::nGetRecoveryHisakuPoint(keiryakufu)));
    PutPanelText(text, cell(22, 425, 150, 20), TEXT_LOCATE_RIGHT, kSelectColourValue, kSelectKeiryakufu, keiryakufu,
                 cap);
    // Written after the last text, so an early return above leaves the figures of the previous
    // drawing.
    m_Panel.nKeiryakufuSum = keiryakufu;
    m_Panel.nKeiryakufuCap = cap;
    m_Panel.nGihoujoSum = sum;
}

// ---- the list extension ----

void CTacHouseSelectWin::ZouchikuByList()
{
    // 1. The candidates within the district's gold.
    CDistrict* district = pcDistrict();
    if (m_pCity == nullptr || district == nullptr) {
        return;
    }
    // Read once: the candidates, the list's maximum cost and the remainder shown in the
    // confirmation all refer to this same amount.
    const int32_t gold = district->nGetGold();
    CHouse* candidates[kHouseNum] = {};
    const int32_t count = nZouchikuCandidates(m_pCity, gold, candidates);
    // Leaves before the caption is added. Past that point every way out of the loop is a break, so
    // the caption is always removed at the end.
    if (count == 0) {
        return;
    }
    CSelData rows[kHouseNum];
    // Row i and candidates[i] stand for the same house. The cost and commit loops below depend on
    // this, so neither array may be reordered alone.
    for (int32_t i = 0; i < count; ++i) {
        rows[i] = CSelData(candidates[i], 1, 0);
    }
    // 2. The list control under its caption.
    CListCtrl list;
    // Each candidate fits the gold on its own but several together may not, so the list is given
    // the amount as its limit.
    list.SetMaxCost(gold);
    list.SetCityTechButton(m_pCity->eGetNumber());
    list.SetFlag(CListCtrl::FLAG_HEAVY_CHECK_ALL_SELECT, 1);
    CListManager::AddCaption(static_cast<E_DLGCAPTION>(kListCaption));
    // The window's allocator serves the list's panes too when it is a heap of its own.
    auto* workAllocator = dynamic_cast<ovra::CMemoryAllocator*>(m_pAllocator);
    // 3.-4. Chosen, confirmed, committed; a no opens the list again with the choice kept.
    for (;;) {
        const int32_t result = list.nOpen(static_cast<E_LISTTYPE>(0), static_cast<EDataKind>(54), rows,
                                          static_cast<uint32_t>(count), 1, count, static_cast<ELBMode>(1), nullptr,
                                          SParamHouse::pGetTabSet(SParamHouse::kTabSetExtension), kSelectListOptions,
                                          static_cast<ECancel>(1), m_pAllocator, workAllocator, -1, 0, nullptr, 0);
        // A negative result ends the extension with nothing committed.
        if (result < 0) {
            break;
        }
        // Counted afresh in every round, because the selection can change after a refused
        // confirmation.
        int32_t chosen = 0;
        int32_t total = 0;
        for (int32_t i = 0; i < count; ++i) {
            if (rows[i].isSelected()) {
                ++chosen;
                total += candidates[i]->nGetToushiCost();
            }
        }
        CMsgArgs args(static_cast<uint32_t>(kMsgZouchikuConfirm));
        // The message gets the number of houses and the gold left: two houses at 200 and 300 out
        // of 1000 give 2 and 500.
        args.SetNum(0, chosen);
        args.SetNum(1, gold - total);
        if (!bYesNoNarration(CreateMessage(args), nullptr)) {
            continue;
        }
        int32_t committed = 0;
        for (int32_t i = 0; i < count; ++i) {
            if (rows[i].isSelected()) {
                SStrategyZouchikuCmdParam param;
                param.eHouse = candidates[i]->eGetNumber();
                CStrategyZouchikuCmdCtrl::PostProcess(param);
                ++committed;
            }
        }
        // One sound for the whole batch, and none if no row was selected.
        if (committed > 0) {
            PlaySelectSE(34);
        }
        break;
    }
    // 5.
    CListManager::RemoveCaption(static_cast<E_DLGCAPTION>(kListCaption));
}

// The window closes after the list whether or not anything was extended, and m_bDecided stays 0
// because the work is already done and no house is handed back. If nothing is affordable, only a
// sound is played and the window stays open.
void CTacHouseSelectWin::ZouchikuByListCommand()
{
    if (m_nType != HOUSE_SELECT_ZOUCHIKU) {
        return;
    }
    if (!IsAbleToZouchiku()) {
        PlaySelectSE(5);
        return;
    }
    PlaySelectSE(1);
    ZouchikuByList();
    m_bOpen = 0;
    m_bDecided = 0;
    m_bClose = 1;
}

void CTacHouseSelectWin::Help()
{
    // Indexed by the selection type, so the order must follow E_HOUSE_SELECT_TYPE.
    static constexpr int32_t kPages[3] = {400, 131, 304};
    if (m_nType >= 0 && m_nType < 3) {
        CHelpCtrl::DoCommand(m_pAllocator, static_cast<EHelpId>(kPages[m_nType]), this, 0);
    }
}

// ---- input ----

void CTacHouseSelectWin::EventHandle(SEventRecord& record)
{
    // Unsigned, so an id below the button base wraps to a huge number. It is meaningful only after
    // the range checks in the focus case; the push case does not use it.
    const uint32_t row = record.uiId - CImageListBase::kButtonIdBase;
    switch (record.nType) {
    case SEventRecord::kTypeFocus: {
        if (record.uiId < CImageListBase::kButtonIdBase || row >= static_cast<uint32_t>(m_nRowNum)) {
            break;
        }
        CHouse* house = pcRowHouse(m_acRow[row]);
        const int32_t slot = nSlotOfHouse(house);
        if (slot == -1) {
            break;
        }
        const uint32_t object = CTacDomainCity::uiHouseObj(*house, slot, m_nHouseNum, true);
        if (g_pBtlObjManager != nullptr && object < static_cast<uint32_t>(g_pBtlObjManager->nGetArrDataNum())) {
            g_pBtlObjManager->SetFocus(0, static_cast<int32_t>(object));
            g_pBtlObjManager->UpdateSpriteColor(nullptr);
        }
        if (pcDistrict() == nullptr) {
            break;
        }
        // The rule is asked again instead of reading the row's flag. A house that can be chosen
        // clears the narration, or the reason given for the previously focused one would remain.
        const CStrategyBaseCmdCtrl* ctrl = pcRefusingCtrl(m_nType, house);
        if (ctrl != nullptr && !bSelectable(m_nType, m_bOwn, house, m_pCity)) {
            DrawOneNarSprite(ctrl->strGetDisableMsg());
        } else {
            DrawOneNarSprite(nullptr);
        }
        break;
    }
    case SEventRecord::kTypePush:
        // Cleared first, so a push on a house that cannot be chosen leaves -1 and the window stays
        // open.
        m_nChosen = -1;
        for (int32_t r = 0; r < m_nRowNum; ++r) {
            CHouse* house = pcRowHouse(m_acRow[r]);
            // The picture list holds the live selection; the row's own flag is used only when
            // there is no list.
            const bool selected = m_pImageList != nullptr ? m_pImageList->IsSelect(static_cast<uint32_t>(r))
                                                          : m_acRow[r].isSelected();
            if (selected && house != nullptr && m_acRow[r].isSelectable()) {
                // The result is the slot in the caller's array, not the row. The selection is then
                // taken off, so the row is not still marked if the window is reopened. With
                // several rows selected the last would win.
                m_nChosen = nSlotOfHouse(house);
                m_acRow[r].SetSelected(false);
            }
        }
        if (m_nChosen != -1) {
            m_bOpen = 0;
            m_bDecided = 1;
            m_bClose = 1;
        }
        break;
    default:
        break;
    }
}

// Cancels: the window ends with m_bClose set, m_bDecided clear and no slot chosen.
int32_t CTacHouseSelectWin::on_rd_up(EVENT_DATA* event)
{
    static_cast<void>(event);
    m_nChosen = -1;
    m_bOpen = 0;
    m_bClose = 1;
    m_bDecided = 0;
    PlayButtonSE(3);
    return 0;
}

// Ends the window with no slot chosen but leaves m_bClose and m_bDecided as they are, where
// on_rd_up sets both.
void CTacHouseSelectWin::OnMouseRightUp(EVENT_DATA* event)
{
    static_cast<void>(event);
    m_nChosen = -1;
    m_bOpen = 0;
    PlayButtonSE(3);
}

// Applies to the assignment type alone. It ends the window with both m_bDecided and m_bClose at 0,
// which sets it apart from a choice and from the cancel in on_rd_up.
int32_t CTacHouseSelectWin::on_rl_up(EVENT_DATA* event)
{
    static_cast<void>(event);
    if (m_nType != HOUSE_SELECT_HAIZOKU) {
        return 0;
    }
    PlayButtonSE(1);
    city_window::AssignWholeCity(m_pCity);
    m_bOpen = 0;
    m_bDecided = 0;
    m_bClose = 0;
    if (m_pImageList != nullptr) {
        // Only the buttons are refreshed here; the rows keep their flags until ApplyRule runs
        // again, for instance through KeepOpen.
        m_pImageList->RefreshBtn();
    }
    DrawSubInfoSprite(m_pCity);
    return 0;
}

int32_t CTacHouseSelectWin::on_st_up(EVENT_DATA* event)
{
    static_cast<void>(event);
    city_window::ToggleBalloons(m_pImageList);
    return 0;
}

int32_t CTacHouseSelectWin::on_se_up(EVENT_DATA* event)
{
    static_cast<void>(event);
    PlayButtonSE(1);
    Help();
    return 0;
}

int32_t CTacHouseSelectWin::on_l2_up(EVENT_DATA* event)
{
    static_cast<void>(event);
    // The counterpart of on_rl_up: available for a construction or an extension, but not for an
    // assignment.
    if (m_nType != HOUSE_SELECT_HAIZOKU && m_pCity != nullptr) {
        PlayButtonSE(1);
        CTacMainBase::ShowCityTech(m_pCity->eGetNumber(), pWidgetAllocator(m_pAllocator));
    }
    return 0;
}

int32_t CTacHouseSelectWin::on_r2_up(EVENT_DATA* event)
{
    static_cast<void>(event);
    // The check for the extension type is made inside the command, so for other types the button
    // does nothing.
    ZouchikuByListCommand();
    return 0;
}

// ---- tear-down ----

void CTacHouseSelectWin::Destroy()
{
    // Doubles as the mark of a built window, so a second call, such as the one from the
    // destructor, does nothing.
    if (m_pAllocator == nullptr) {
        return;
    }
    city_window::BringNarrationBarBack();
    city_window::DestroySurfaceSprite(m_pNarSurface, m_cNarSprite);
    city_window::DestroySurfaceSprite(m_pSubInfoSurface, m_cSubInfoSprite);
    // Needs the allocator the list was created with, so it has to run before m_pAllocator is
    // cleared below.
    city_window::DestroyList(*this, m_pImageList, m_pAllocator);
    // m_abLoaded was filled by LoadGroups in Create and goes back with the same group array and
    // count.
    city_window::ReleaseGroups(kSelectGroups, m_abLoaded, 3);
    city_window::ReleaseBase(*this, m_pBaseSurface);
    CView::Destroy();
    // Gives the focus back to the view that Create saved before taking it.
    city_window::RestoreFocus(m_pPrevFocus);
    m_pAllocator = nullptr;
    // The city and the houses belong to others and are only forgotten here. The result fields are
    // not reset, so isDecided, isClose and nGetChosenSlot still answer after the tear-down.
    m_pCity = nullptr;
    m_ppHouse = nullptr;
    m_nHouseNum = 0;
    m_nRowNum = 0;
}
