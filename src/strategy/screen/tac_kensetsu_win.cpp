// The construction window of the city view: its rows of level-1 designs sorted by base cost and
// enabled by the gold and the slot's own building, its value panel and narration frame, its events
// and cancels, and its re-target and keep-open after a result.
#include "strategy/screen/tac_kensetsu_win.h"

#include <cstdio>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/city_type.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "params/param_house.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "ui/widgets/quor_button.h"
#include "strategy/screen/city_window_kit.h"
#include "strategy/screen/panel_text.h"
#include "strategy/screen/tac_main_base.h"
#include "text/help_ctrl.h"
#include "text/msg_args.h"
#include "text/one_narration_view_manager.h"
#include "ui/dialogs/quor_dialog.h"
#include "ui/framework/input_script.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_typed.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/widget_alloc.h"

namespace {

constexpr CREGION kKensetsuWindow(43, 487, 1196, 211);
constexpr CREGION kKensetsuList(170, 59, 768, 108);
constexpr CREGION kKensetsuNar(889, 417, 349, 60);
// This area is relative to the panel sprite, not to the window. It ends exactly at the sprite's
// right and bottom edges: 96 + 188 = 284 and 76 + 364 = 440, so changing it means changing
// kKensetsuPanelSize as well.
constexpr CREGION kKensetsuPanelArea(96, 76, 188, 364);
constexpr CNPOINT kKensetsuPanelSize(284, 440);
constexpr CNPOINT kKensetsuPanelAt(0, 40);
constexpr CREGION kKensetsuNarText(85, 8, 184, 44);
constexpr CREGION kKensetsuTitleText(890, 5, 251, 50);
constexpr CREGION kKensetsuBalloonArea(359, 0, 531, 551);

constexpr int32_t kKensetsuColourLabel = 20;
constexpr int32_t kKensetsuColourValue = 21;
constexpr int32_t kKensetsuBalloonType = 18;
constexpr int32_t kKensetsuMsgTitle = 7259;
// CalcValue clamps the tactics institute level sum to this before both research lookups, so a sum
// of 120 is looked up and shown as 99.
constexpr int32_t kKensetsuGihoujoCap = 99;
constexpr int32_t kKensetsuEffectTime = 178;
constexpr int32_t kKensetsuPartPanel = 4920;
constexpr int32_t kKensetsuPartTitle = 1520;

// The order matters: entry i pairs with m_abGroupLoaded[i], and both LoadGroups and ReleaseGroups
// are told there are 3 entries.
constexpr EG1T kKensetsuGroups[3] = {static_cast<EG1T>(82), static_cast<EG1T>(282), static_cast<EG1T>(244)};
constexpr EG1T kKensetsuGroupFrame = static_cast<EG1T>(102);
constexpr EG1T kKensetsuGroupTitle = static_cast<EG1T>(243);

// Labels: fame, gold, food, soldiers, tactics institute, secret-plan point gain; value formats.
constexpr const char* kKensetsuLabel[4] = {"\x96\xbc\x90\xba", "\x8b\xe0", "\x95\xba\x97\xc6", "\x95\xba\x97\xcd"};
// A hex escape runs on for as long as hex digits follow. Here Z ends the first one; a digit or a
// letter from a to f in that place would be swallowed into the escape.
constexpr const char* kKensetsuGihoujo = "\x8bZ\x96@\x8f\x8a";
constexpr const char* kKensetsuHisakuUp = "\x94\xe9\x8d\xf4\x82o\x8f\xe3\x8f\xb8";
constexpr const char* kKensetsuShorten = "%3u(\x92Z\x8fk%1u)";                   // "(shortened n)"
constexpr const char* kKensetsuNext = "\x8e\x9f\x92Z\x8fk\x82\xdc\x82\xc5%2u";      // "to the next step"
// Signed conversions, unlike the two formats before it, so the panel passes the two plot office
// values without a cast.
constexpr const char* kKensetsuKeiryakufu = "(\x8cv\x97\xaa\x95{%3d/%3d)";           // "(plot offices s/cap)"

ESurfaceParts eKensetsuPart(int32_t part) { return static_cast<ESurfaceParts>(part); }

// A row carries its design as an untyped pointer. The cast holds because Create and
// UpdateImageList fill the rows with nothing but design pointers. The result can be null, so
// callers test it.
const CHouseDesign* pcRowDesign(const CSelData& row) { return static_cast<const CHouseDesign*>(row.pGetData()); }

}  // namespace

CTacKensetsuWin::CTacKensetsuWin() = default;

// The qualified call makes plain that no override can run from a destructor. After an explicit
// Destroy this second call returns at its guard.
CTacKensetsuWin::~CTacKensetsuWin() { CTacKensetsuWin::Destroy(); }

// ---- rules ----

int32_t CTacKensetsuWin::nHouseDesignCostCompare(void* context, const void* a, const void* b)
{
    static_cast<void>(context);
    // The sort hands over the addresses of array elements, and the elements are themselves
    // pointers, hence the extra dereference.
    const CHouseDesign* left = a != nullptr ? *static_cast<const CHouseDesign* const*>(a) : nullptr;
    const CHouseDesign* right = b != nullptr ? *static_cast<const CHouseDesign* const*>(b) : nullptr;
    if (left == nullptr || right == nullptr) {
        return 0;
    }
    const int32_t l = left->nGetKensetsuCostBase();
    const int32_t r = right->nGetKensetsuCostBase();
    // Comparing instead of subtracting keeps the sign right for any pair of costs, since a
    // difference could overflow.
    return l < r ? -1 : (l > r ? 1 : 0);
}

// Take the slot's own kind with cost 500, gold 300 and span 0. At status 2, rule A gives false and
// rule B gives true; at status 0 it is the other way round. With span 3 and status 2, rule A gives
// true as well. A different kind at the same cost is false under both rules, because 500 exceeds
// 300.
bool CTacKensetsuWin::bRowEnabled(int32_t cost, int32_t gold, int32_t designKind, int32_t slotKind, int32_t slotStatus,
                                  int32_t extensionSpan, bool ruleB)
{
    const bool own = designKind == slotKind;
    // The own kind passes whatever the gold is, so for that row only the status and span tests
    // below can disable it.
    bool enabled = cost <= gold || own;
    // A kind of -1 stands for a slot without a house, which has no status or extension to judge.
    if (own && slotKind != -1) {
        if (ruleB) {
            enabled = enabled && slotStatus != 0 && slotStatus != 1;
        } else if (slotStatus != 0 && extensionSpan <= 0) {
            enabled = false;
        }
    }
    return enabled;
}

int32_t CTacKensetsuWin::nCalcKeiryakufuLvCap(int32_t p704, int32_t p705)
{
    // A step of 0 would leave the cap undefined: it counts as 1, as the cap of p705 does.
    const int32_t divisor = p704 != 0 ? p704 : 1;
    // The division is an integer one: p705 = 30 and p704 = 4 give 7, while p705 = 0 and p704 = 4
    // give 1 / 4 = 0.
    const int32_t cap = p705 != 0 ? p705 : 1;
    return cap / divisor;
}

// ---- the city's force and district ----

CForce* CTacKensetsuWin::pcForce() const
{
    // The district is checked although only the force is returned, because costs come from the
    // force and gold from the district; a window needs both.
    if (m_pCity == nullptr || realm_lookup::pcValidDistrict(m_pCity->eGetDistrict()) == nullptr) {
        return nullptr;
    }
    return realm_lookup::pcValidForce(m_pCity->eGetForce());
}

// This is the gold that decides which rows can be paid for. The panel shows the force's total from
// CalcValue instead, so a row can be disabled although the figure on the panel covers its cost. A
// missing district counts as 0 gold.
int32_t CTacKensetsuWin::nDistrictGold() const
{
    const CDistrict* district = m_pCity != nullptr ? realm_lookup::pcValidDistrict(m_pCity->eGetDistrict()) : nullptr;
    return district != nullptr ? district->nGetGold() : 0;
}

void CTacKensetsuWin::ApplyRule(bool ruleB)
{
    // Create, ResetOpen and UpdateImageList each make sure that pcForce() is not null before they
    // come here; a new caller has to do the same, since the force goes straight into the cost
    // calculation.
    const CForce* force = pcForce();
    const int32_t gold = nDistrictGold();
    // Without a house the kind is -1, which keeps the own-building tests of bRowEnabled out of
    // play whatever the two stand-by values below are.
    const int32_t slotKind = m_pHouse != nullptr ? m_pHouse->eGetKind() : -1;
    const int32_t status = m_pHouse != nullptr ? m_pHouse->nGetStatus() : 1;
    const int32_t span = m_pHouse != nullptr ? m_pHouse->nGetConstructCounter() : 0;
    for (int32_t i = 0; i < m_nRowNum; ++i) {
        CSelData& row = m_acRow[i];
        const CHouseDesign* design = pcRowDesign(row);
        if (design == nullptr) {
            continue;
        }
        const bool enabled =
            bRowEnabled(design->nGetKensetsuCost(force), gold, design->eGetKind(), slotKind, status, span, ruleB);
        // The row is rebuilt around the same design rather than changed in place, so a selection
        // left from an earlier push is dropped too.
        row = CSelData(row.pGetData(), enabled ? 1 : 0, 0);
    }
}

void CTacKensetsuWin::RefreshList()
{
    // The list can be null when its creation failed; the rows are then still kept up to date.
    if (m_pImageList != nullptr) {
        m_pImageList->RefreshBtn();
    }
}

void CTacKensetsuWin::SetBalloonHouse(CHouse* house)
{
    if (CBalloonInfo* balloon = pGetBalloonInfo()) {
        balloon->SetData(CBalloonInfo::BALLOON_DATA_2, house);
        // The balloon is told to rebuild only after its house has been replaced, so it works from
        // the new one.
        balloon->UpdateData();
    }
}

// ---- creation ----

bool CTacKensetsuWin::Create(uint32_t id, uint32_t priority, CHouse* house, CCity* city, CField* parent,
                             ovra::IMemoryAllocator* allocator)
{
    // 1. The slot, the city and its force and district.
    m_pCity = city;
    m_pHouse = house;
    m_pAllocator = allocator;
    m_uPriority = priority;
    // pcForce() reads m_pCity, so the city has to be stored before this call.
    CForce* force = pcForce();
    if (force == nullptr) {
        // Clearing these again puts the object back into the state that Destroy takes for "nothing
        // created", so a later Destroy or the destructor does not tear down parts that were never
        // built.
        m_pCity = nullptr;
        m_pHouse = nullptr;
        m_pAllocator = nullptr;
        return false;
    }
    // 2. Costs for the force.
    SParamHouseDesign::pcCostForce = force;
    // 3. Part groups, the view and its surface.
    city_window::LoadGroups(kKensetsuGroups, m_abGroupLoaded, 3);
    CView::Create(id, priority, kKensetsuWindow, parent, allocator);
    m_pBaseSurface = CQuorSurface::pNewFromAllocator(pWidgetAllocator(allocator));
    // The window goes on without a background when the surface cannot be made: rows, list, panel
    // and narration do not depend on it.
    if (m_pBaseSurface != nullptr &&
        m_pBaseSurface->bCreateEmptyImage(kKensetsuWindow.width, kKensetsuWindow.height, pWidgetAllocator(allocator),
                                          ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        CreateBaseSprite(CREGION(0, 0, kKensetsuWindow.width, kKensetsuWindow.height));
        SetBaseSpriteSurface(m_pBaseSurface);
        SetBaseSpriteSurfaceRegion(CREGION(0, 0, kKensetsuWindow.width, kKensetsuWindow.height));
        // 4. The background: frame, title frame, title picture, second frame, title text.
        {
            // The hold lasts for this block only, so the frame has to be put together inside the
            // braces.
            const city_window::CPartGroupHold frame(kKensetsuGroupFrame);
            LayoutHelper::bCreateFromParts(eKensetsuPart(1591), eKensetsuPart(1599), m_pBaseSurface,
                                           CREGION(0, 40, kKensetsuWindow.width, kKensetsuWindow.height - 40), 0,
                                           allocator, static_cast<DRAW_TYPE>(0), 0);
        }
        {
            const city_window::CPartGroupHold title(kKensetsuGroupTitle);
            LayoutHelper::bCreateFromParts(eKensetsuPart(4462), eKensetsuPart(4470), m_pBaseSurface,
                                           CREGION(0, 0, 300, 50), 0, allocator, static_cast<DRAW_TYPE>(2), 0);
        }
        CREGION from;
        if (CQuorSurface* picture =
                pGetPartsMgr() != nullptr ? pGetPartsMgr()->pGetParts(eKensetsuPart(kKensetsuPartTitle), &from) : nullptr) {
            // The target takes its size from the region pGetParts filled in, so the picture is
            // drawn at its own size.
            m_pBaseSurface->DrawSurfaceBlend(picture, from, CREGION(10, 5, from.width, from.height), 255);
        }
        LayoutHelper::bCreateFromParts(eKensetsuPart(4471), eKensetsuPart(4479), m_pBaseSurface,
                                       CREGION(880, 0, 270, 60), 0, allocator, static_cast<DRAW_TYPE>(2), 0);
        CTextArea title(m_pBaseSurface);
        PutPanelText(title, kKensetsuTitleText, TEXT_LOCATE_LEFT, 0, "%s",
                        CreateMessage(CMsgArgs(kKensetsuMsgTitle)));
    } else if (m_pBaseSurface != nullptr) {
        m_pBaseSurface->Clear();
        // With the pointer null, the surface that got no image is not used by later code.
        m_pBaseSurface = nullptr;
    }
    // 5. The rows: level-1 designs of the eight kinds sorted by base cost (stable).
    m_eOpenDesign = house != nullptr ? house->eGetDesign() : static_cast<EHouseDesign>(-1);
    // The chosen design starts as the slot's own one, so a value other than -1 does not mean that
    // the player picked something; isDecided() tells that.
    m_eChosenDesign = m_eOpenDesign;
    m_nRowNum = kKindNum;
    const CHouseDesign* designs[kKindNum] = {};
    for (int32_t kind = 0; kind < kKindNum; ++kind) {
        // A kind without a level-1 design would leave a null entry, which the comparison,
        // ApplyRule and FocusRow all test for.
        designs[kind] = pcGetHouseDesign(static_cast<EHouseDesignKind>(kind), 1);
    }
    // The array is also passed as the context, which the comparison ignores.
    quorfunc::MargeSort(designs, kKindNum, sizeof(designs[0]), &nHouseDesignCostCompare, designs);
    for (int32_t i = 0; i < kKindNum; ++i) {
        // The const is cast away only because the row stores a plain pointer; pcRowDesign adds it
        // back on reading.
        m_acRow[i] = CSelData(const_cast<CHouseDesign*>(designs[i]), 1, 0);
    }
    // Rule A is applied once m_nRowNum, the rows and m_pHouse are set, as ApplyRule reads all
    // three, and before the list is built from the rows.
    ApplyRule(false);
    // 6. The image list.
    m_pImageList = pNewWidgetObject<CHouseDesignImageListCtrl>(
        pWidgetAllocator(allocator), priority, kKensetsuList, static_cast<uint32_t>(m_nRowNum), static_cast<uint32_t>(m_nRowNum),
        m_acRow, 1U, nullptr, nullptr, kKindNum, this, allocator, 0U);
    if (m_pImageList != nullptr) {
        m_pImageList->SetForce(force);
        m_pImageList->SetCity(city);
        m_pImageList->SetHouse(house);
        m_pImageList->SetVisibleBase(0);
        m_pImageList->SetBalloonType(kKensetsuBalloonType);
        m_pImageList->SetBalloonEnableRgn(kKensetsuBalloonArea);
        RefreshList();
    }
    // 7. Narration frame and panel.
    city_window::CreateSurfaceSprite(m_pNarSurface, m_cNarSprite, CNPOINT(kKensetsuNar.width, kKensetsuNar.height),
                                     kKensetsuNar, priority, allocator);
    DrawOneNarSprite(nullptr);
    // The values have to be worked out before the panel is drawn, because drawing only prints the
    // members CalcValue fills.
    CalcValue(city);
    city_window::CreateSurfaceSprite(m_pSubInfoSurface, m_cSubInfoSprite, kKensetsuPanelSize,
                                     CREGION(kKensetsuPanelAt.x, kKensetsuPanelAt.y, kKensetsuPanelSize.x,
                                             kKensetsuPanelSize.y),
                                     priority, allocator);
    DrawSubInfoSprite(city, house, m_eOpenDesign);
    // 8. Open, shown, focused; the narration bar off the screen, the balloons hidden.
    m_bOpen = 1;
    SetVisible(1);
    // The former focus is read before the window takes it; the other way round, Destroy would hand
    // the focus back to this window itself.
    m_pPrevFocus = g_WindowSystem.pGetFocusView();
    g_WindowSystem.SetFocusView(this, 0);
    if (m_pImageList != nullptr) {
        // The focus moves on to the list, so that the player starts on the designs and not on the
        // window around them.
        g_WindowSystem.SetFocusView(m_pImageList, 0);
    }
    city_window::TakeNarrationBarAway();
    if (m_pImageList != nullptr) {
        m_pImageList->SetBtnBalloonVisible(0);
    }
    // 9. The first row's design shown.
    if (const CHouseDesign* first = pcRowDesign(m_acRow[0])) {
        DrawSubInfoSprite(city, house, first->eGetNumber());
        // Noting the shown design lets FocusRow skip a redraw when the first focus event names
        // this same row.
        m_eShownDesign = first->eGetNumber();
    }
    SetBalloonHouse(house);
    // Opened: the window takes the pad from here, its designs' focused card pulsing from the next frame.
    input_script::ReachPoint(input_script::kPointBuilding);
    return true;
}

bool CTacKensetsuWin::bAddToManager()
{
    return city_window::bAddParts(*this, m_pImageList, {&m_cNarSprite, &m_cSubInfoSprite});
}

bool CTacKensetsuWin::bRemoveFromManager()
{
    return city_window::bRemoveParts(*this, {&m_cNarSprite, &m_cSubInfoSprite});
}

// ---- results and re-targets ----

void CTacKensetsuWin::ResetOpen(CHouse* house)
{
    // A null house or a lost force leaves everything as it was, including m_bOpen, so a window
    // that has closed stays closed.
    if (house == nullptr || pcForce() == nullptr) {
        return;
    }
    m_pHouse = house;
    m_bOpen = 1;
    m_bDecided = 0;
    m_nRequest1 = 0;
    m_nRequest2 = 0;
    m_eOpenDesign = house->eGetDesign();
    m_eChosenDesign = m_eOpenDesign;
    CalcValue(m_pCity);
    DrawSubInfoSprite(m_pCity, house, m_eOpenDesign);
    // Only the enable flags change. The rows keep the order they have: base cost from Create, or
    // kind order once KeepOpen has refilled them.
    ApplyRule(true);
    RefreshList();
    SetBalloonHouse(house);
}

void CTacKensetsuWin::KeepOpen()
{
    m_bDecided = 0;
    m_bOpen = 1;
    // The result may have changed the city's figures, so they are read again before the panel is
    // redrawn.
    CalcValue(m_pCity);
    DrawSubInfoSprite(m_pCity, m_pHouse, m_eOpenDesign);
    UpdateImageList();
    // The balloon is rebuilt once without a house and once with the slot's, and ends on m_pHouse.
    SetBalloonHouse(nullptr);
    SetBalloonHouse(m_pHouse);
}

void CTacKensetsuWin::UpdateImageList()
{
    if (pcForce() == nullptr) {
        return;
    }
    for (int32_t i = 0; i < m_nRowNum; ++i) {
        // From here on row i holds kind i, so a row index from before a keep-open may name another
        // design. Each row starts out enabled, which is why ApplyRule has to follow.
        m_acRow[i] = CSelData(pcGetHouseDesign(static_cast<EHouseDesignKind>(i), 1), 1, 0);
    }
    ApplyRule(true);
    RefreshList();
}

// ---- panel ----

CREGION CTacKensetsuWin::rgCalcPut() const
{
    // This shifts the area by the sprite's position: (0 + 96, 40 + 76) gives (96, 116), with the
    // size unchanged at 188 by 364.
    return CREGION(kKensetsuPanelAt.x + kKensetsuPanelArea.x, kKensetsuPanelAt.y + kKensetsuPanelArea.y,
                   kKensetsuPanelArea.width, kKensetsuPanelArea.height);
}

void CTacKensetsuWin::CalcValue(CCity* city)
{
    const CForce* force = city != nullptr ? realm_lookup::pcValidForce(city->eGetForce()) : nullptr;
    // Without a force the values of the last successful call stay in place.
    if (force == nullptr) {
        return;
    }
    m_nMeisei = force->CalcMeisei();
    m_nGold = force->nGetGoldTotal();
    m_nFood = force->nGetFoodTotal();
    m_nCitySoldier = city->nGetSoldier();
    int32_t sum = force->GetGihoujoLvSum();
    // The clamp comes before the two research lookups below, so both work from the same sum that
    // the panel prints.
    sum = sum > kKensetsuGihoujoCap ? kKensetsuGihoujoCap : sum;
    m_nGihoujoLvSum = sum;
    m_nShortenTurn = CForce::GetKenkyuuShortenTurn(sum);
    m_nNextShortenNeedLv = CForce::GetNextKenkyuuShortenNeedLv(sum);
    m_nKeiryakufuLvSum = force->GetKeiryakufuLvSum();
    // The plot office sum goes in unclamped; the panel prints it beside the cap, so the first
    // number can be the larger one.
    m_nHisakuPointUp = CForce::nGetRecoveryHisakuPoint(m_nKeiryakufuLvSum);
    m_nKeiryakufuLvCap = nCalcKeiryakufuLvCap(nAdjustParam(704), nAdjustParam(705));
}

void CTacKensetsuWin::DrawSubInfoSprite(CCity* city, CHouse* house, EHouseDesign design)
{
    static_cast<void>(house);
    static_cast<void>(design);
    if (m_bDrawInfo == 0 || m_pSubInfoSurface == nullptr || city == nullptr ||
        realm_lookup::pcValidForce(city->eGetForce()) == nullptr) {
        return;
    }
    // The text area writes onto the same surface that receives the pictures, so the text has to
    // come after them to stay on top.
    CTextArea text(m_pSubInfoSurface);
    DrawSubInfoInto(m_pSubInfoSurface, text, city);
}

void CTacKensetsuWin::DrawSubInfoInto(CQuorSurface* surface, CTextAreaBase& text, CCity* city)
{
    // These tests repeat those of DrawSubInfoSprite because this method is public and can be
    // called directly with another surface.
    if (m_bDrawInfo == 0 || city == nullptr || realm_lookup::pcValidForce(city->eGetForce()) == nullptr) {
        return;
    }
    // Counts the draws that got past the tests above, including those made without a surface.
    ++m_nPanelDrawCount;
    const CREGION area = kKensetsuPanelArea;
    CPartsMgr* parts = pGetPartsMgr();
    CREGION from;
    // A null surface skips the fill and the pictures, while the text still goes to the caller's
    // text area.
    if (surface != nullptr) {
        // The old contents are wiped first, or the new figures would be printed over the previous
        // ones.
        surface->DrawFillClear(0);
        if (CQuorSurface* panel = parts != nullptr ? parts->pGetParts(eKensetsuPart(kKensetsuPartPanel), &from) : nullptr) {
            surface->DrawSurfaceBlend(panel, from, area, 255);
        }
    }
    // The city type's picture and explanation.
    const CCityType* type = g_GameData.cGetCityTypeElement()->pcGetCityType(city->eGetCityType());
    if (type != nullptr && type->IsDataValid()) {
        const int32_t part = CTacMainBase::nGetCityTypePart(type->eGetIndex());
        // A negative part number means that the type has no picture; the explanation below is
        // printed all the same.
        CQuorSurface* picture = part >= 0 && parts != nullptr ? parts->pGetParts(eKensetsuPart(part), &from) : nullptr;
        if (surface != nullptr && picture != nullptr) {
            surface->DrawSurfaceBlend(picture, from, CREGION(area.x + 8, area.y + 8, 44, 20), 255);
        }
        PutPanelText(text, CREGION(area.x + 8, area.y + 34, area.width - 16, 80), TEXT_LOCATE_LEFT,
                        kKensetsuColourValue, "%s", type->strGetExplanationEmbedParam());
    }
    // The city's name.
    PutPanelText(text, CREGION(area.x + 56, area.y + 8, area.width - 64, 20), TEXT_LOCATE_CENTER,
                    kKensetsuColourValue, "%s", city->strGetName());
    // Fame, gold, food, soldiers.
    const int32_t values[4] = {m_nMeisei, m_nGold, m_nFood, m_nCitySoldier};
    for (int32_t i = 0; i < 4; ++i) {
        // The four lines start at y 196, 224, 252 and 280. The last is 24 high and ends at 304,
        // clear of the institute block at 316.
        const int32_t y = area.y + 120 + 28 * i;
        PutPanelText(text, CREGION(area.x + 8, y, 60, 24), TEXT_LOCATE_CENTER, kKensetsuColourLabel, "%s",
                        kKensetsuLabel[i]);
        PutPanelText(text, CREGION(area.x + 72, y, area.width - 80, 24), TEXT_LOCATE_RIGHT, kKensetsuColourValue,
                        "%7u", static_cast<uint32_t>(values[i]));
    }
    // Tactics institutes.
    const int32_t y1 = area.y + 240;
    PutPanelText(text, CREGION(area.x + 8, y1, 80, 24), TEXT_LOCATE_LEFT, kKensetsuColourLabel, "%s", kKensetsuGihoujo);
    // The value shares its line with the label: one is set from the left, the other from the
    // right, so a longer label or format eats into the gap between them.
    PutPanelText(text, CREGION(area.x + 8, y1, area.width - 16, 24), TEXT_LOCATE_RIGHT, kKensetsuColourValue,
                    kKensetsuShorten, static_cast<uint32_t>(m_nGihoujoLvSum), static_cast<uint32_t>(m_nShortenTurn));
    PutPanelText(text, CREGION(area.x + 8, y1 + 24, area.width - 16, 24), TEXT_LOCATE_RIGHT, kKensetsuColourValue,
                    kKensetsuNext, static_cast<uint32_t>(m_nNextShortenNeedLv));
    // Secret-plan point gain.
    const int32_t y2 = area.y + 300;
    PutPanelText(text, CREGION(area.x + 8, y2, 100, 24), TEXT_LOCATE_LEFT, kKensetsuColourLabel, "%s",
                    kKensetsuHisakuUp);
    PutPanelText(text, CREGION(area.x + 8, y2, area.width - 16, 24), TEXT_LOCATE_RIGHT, kKensetsuColourValue, "%4u",
                    static_cast<uint32_t>(m_nHisakuPointUp));
    PutPanelText(text, CREGION(area.x + 8, y2 + 24, area.width - 16, 24), TEXT_LOCATE_RIGHT, kKensetsuColourValue,
                    kKensetsuKeiryakufu, m_nKeiryakufuLvSum, m_nKeiryakufuLvCap);
}

void CTacKensetsuWin::DrawOneNarSprite(const char* text)
{
    city_window::DrawNarrationPlate(m_pNarSurface, kKensetsuNarText, text, m_pAllocator);
}

// ---- showing ----

void CTacKensetsuWin::Open()
{
    CQuorScreenEffect* fog = pActiveFog(0);
    // Without an active effect object the window simply opens undimmed.
    if (fog != nullptr) {
        // The effect gets the priority one below the window's own, which Create stored.
        fog->bBeginEffect(m_uPriority - 1, 1000, EFFECT_TYPE_BLACK, 1, kKensetsuEffectTime, 0);
    }
}

void CTacKensetsuWin::Close() { city_window::EndDimming(); }

void CTacKensetsuWin::SetVisible(int32_t visible)
{
    city_window::ShowParts(m_pImageList, {&m_cNarSprite, &m_cSubInfoSprite}, visible);
    // The qualified call reaches the base version for the window itself; an unqualified one would
    // call this method again without end.
    CView::SetVisible(visible);
}

// ---- input ----

void CTacKensetsuWin::FocusRow(int32_t rowIndex)
{
    // An event whose id does not belong to a row button gives an index outside this range and is
    // dropped here.
    if (rowIndex < 0 || rowIndex >= m_nRowNum) {
        return;
    }
    const CHouseDesign* design = pcRowDesign(m_acRow[rowIndex]);
    if (design == nullptr) {
        return;
    }
    // Moving back onto the design already shown costs no panel redraw; the narration below is
    // still worked out afresh.
    if (design->eGetNumber() != m_eShownDesign) {
        DrawSubInfoSprite(m_pCity, m_pHouse, design->eGetNumber());
        m_eShownDesign = design->eGetNumber();
    }
    const CForce* force = pcForce();
    if (force == nullptr) {
        return;
    }
    const int32_t slotKind = m_pHouse != nullptr ? m_pHouse->eGetKind() : -1;
    const int32_t status = m_pHouse != nullptr ? m_pHouse->nGetStatus() : 1;
    const int32_t span = m_pHouse != nullptr ? m_pHouse->nGetConstructCounter() : 0;
    const int32_t cost = design->nGetKensetsuCost(force);
    // The own kind passes the gold test in any case, so a false result here can only come from
    // rule A: the slot is past status 0 and no extension is running. That is why the message for a
    // built slot is chosen before gold is looked at.
    if (design->eGetKind() == slotKind && slotKind != -1 &&
        !bRowEnabled(cost, nDistrictGold(), design->eGetKind(), slotKind, status, span, false)) {
        DrawOneNarSprite(CreateMessage(CMsgArgs(kMsgBuilt)));
    } else if (nDistrictGold() >= cost) {
        // An affordable design needs no explanation, so the text of the row focused before is
        // wiped.
        DrawOneNarSprite(nullptr);
    } else {
        DrawOneNarSprite(CreateMessage(CMsgArgs(kMsgCannotPay)));
    }
}

void CTacKensetsuWin::EventHandle(SEventRecord& record)
{
    // Button ids count up from kButtonIdBase, so base + 3 is row 3. Only the focus case uses the
    // index; a push looks at the rows' selection flags instead.
    const int32_t rowIndex = static_cast<int32_t>(record.uiId - CImageListCtrl::kButtonIdBase);
    switch (record.nType) {
    case SEventRecord::kTypeFocus:
        FocusRow(rowIndex);
        break;
    case SEventRecord::kTypeKillFocus:
        DrawSubInfoSprite(m_pCity, m_pHouse, static_cast<EHouseDesign>(-1));
        // Forgetting the shown design makes the next focus redraw the panel even when it returns
        // to the same row.
        m_eShownDesign = static_cast<EHouseDesign>(-1);
        break;
    case SEventRecord::kTypePush: {
        // Cleared before the search, so a push that finds no selectable row leaves -1 and the
        // window stays open.
        m_eChosenDesign = static_cast<EHouseDesign>(-1);
        // The loop runs through to the end so that each picked row loses its selection; if several
        // were selected, the last one would win.
        for (int32_t i = 0; i < m_nRowNum; ++i) {
            CSelData& row = m_acRow[i];
            const CHouseDesign* design = pcRowDesign(row);
            if (row.isSelected() && design != nullptr && row.isSelectable()) {
                m_eChosenDesign = design->eGetNumber();
                // Rebuilding the row with its selection off keeps this pick from being counted
                // again on a push after the window is kept open.
                row = CSelData(row.pGetData(), 1, 0);
            }
        }
        if (m_eChosenDesign != -1) {
            // Decided together with not open is what the polling city view sees as a result; a
            // cancel also closes the window but leaves m_bDecided at 0.
            m_bDecided = 1;
            m_bOpen = 0;
            m_nRequest1 = 0;
            m_nRequest2 = 0;
        }
        DrawSubInfoSprite(m_pCity, m_pHouse, m_eChosenDesign);
        break;
    }
    default:
        break;
    }
}

int32_t CTacKensetsuWin::on_rd_up(EVENT_DATA* event)
{
    static_cast<void>(event);
    // A cancel also drops the chosen design, so nobody reading it afterwards finds the slot's own
    // design or an earlier pick.
    m_eChosenDesign = static_cast<EHouseDesign>(-1);
    PlayButtonSE(3);
    m_bOpen = 0;
    m_bDecided = 0;
    return 0;
}

// The right mouse button cancels through the same path as the pad, so both leave the same state
// behind.
void CTacKensetsuWin::OnMouseRightUp(EVENT_DATA* event) { on_rd_up(event); }

int32_t CTacKensetsuWin::on_st_up(EVENT_DATA* event)
{
    static_cast<void>(event);
    city_window::ToggleBalloons(m_pImageList);
    return 0;
}

int32_t CTacKensetsuWin::on_se_up(EVENT_DATA* event)
{
    static_cast<void>(event);
    PlayButtonSE(1);
    Help();
    return 0;
}

int32_t CTacKensetsuWin::on_l2_up(EVENT_DATA* event)
{
    static_cast<void>(event);
    // The city is null before Create and after Destroy; the button is then silent.
    if (m_pCity != nullptr) {
        PlayButtonSE(1);
        CTacMainBase::ShowCityTech(m_pCity->eGetNumber(), pWidgetAllocator(m_pAllocator));
    }
    return 0;
}

void CTacKensetsuWin::Help()
{
    CHelpCtrl::DoCommand(pWidgetAllocator(m_pAllocator), static_cast<EHelpId>(kHelpTopic), this, 0);
}

// ---- tear-down ----

void CTacKensetsuWin::Destroy()
{
    // Both are tested because a window can be created with a null allocator, in which case the
    // city alone shows that there is something to tear down. Without this return, a second call
    // would bring back the narration bar and restore the focus once more.
    if (m_pAllocator == nullptr && m_pCity == nullptr) {
        return;
    }
    city_window::BringNarrationBarBack();
    city_window::DestroySurfaceSprite(m_pSubInfoSurface, m_cSubInfoSprite);
    city_window::DestroySurfaceSprite(m_pNarSurface, m_cNarSprite);
    // The list is destroyed with the allocator passed to Create, so m_pAllocator may be cleared
    // only after this.
    city_window::DestroyList(*this, m_pImageList, m_pAllocator);
    // The flags filled by LoadGroups go along, so that groups this window did not load itself can
    // be told apart.
    city_window::ReleaseGroups(kKensetsuGroups, m_abGroupLoaded, 3);
    city_window::ReleaseBase(*this, m_pBaseSurface);
    city_window::RestoreFocus(m_pPrevFocus);
    // Clearing the allocator and the city arms the guard at the top, which makes a repeated
    // Destroy harmless and lets Create be called again.
    m_pAllocator = nullptr;
    m_pCity = nullptr;
    m_pHouse = nullptr;
    CView::Destroy();
}
