// The strategy screen's sub-command menus: the seven strips over the command bar with their buttons
// made pushable by the controllers' tests, their narrations and refusals, previewed dimmed or opened
// with the focus and the pulsing cursor, their pad rows, the cancel rule of the running plan and the
// city view's three building buttons.
#include <cstdio>

#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/record_table.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "platform/kernel/os_time.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/strategy_haizoku_cmd_ctrl.h"
#include "strategy/commands/strategy_haizoku_seizou_cmd_ctrl.h"
#include "strategy/commands/strategy_haizoku_zinzai_cmd_ctrl.h"
#include "strategy/commands/strategy_hisaku_cmd_ctrl.h"
#include "strategy/commands/strategy_kenkyuu_cmd_ctrl.h"
#include "strategy/commands/strategy_kensaku_cmd_ctrl.h"
#include "strategy/commands/strategy_kensetsu_cmd_ctrl.h"
#include "strategy/commands/strategy_zouchiku_cmd_ctrl.h"
#include "strategy/screen/strategy_cmd_ctrls.h"
#include "strategy/screen/sub_cmd_win.h"
#include "strategy/screen/tac_domain_city.h"
#include "strategy/screen/tac_main_base.h"
#include "strategy/screen/tac_main_sub_cmd_table.h"
#include "strategy/turn/petition.h"
#include "strategy/turn/tutorial_jogen.h"
#include "text/msg_args.h"
#include "text/one_narration_view_manager.h"
#include "ui/dialogs/tuto_circle.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/nar_button.h"

namespace {

constexpr int32_t kMenuNum = 7;
constexpr int32_t kStripHeight = 40;
constexpr int32_t kStripShift = 70;
constexpr int32_t kStripMinX = 70;
constexpr int32_t kSeichouWidth = 70;
constexpr int32_t kButtonLeft = 13;
constexpr int32_t kButtonStep = 70;
// Button 23 does not follow the regular step: it sits 82 pixels into its strip, where the formula
// would give 13 + 70 = 83, and its cursor has the fixed width of 88.
constexpr int32_t kWideButton = 23;
constexpr int32_t kWideButtonLeft = 82;
constexpr int32_t kWideCursor = 88;
constexpr int32_t kCursorHeight = 36;
constexpr uint32_t kColourOpen = 0x40404040u;
constexpr uint32_t kColourPreview = 0x36404040u;
constexpr uint8_t kAlphaPreview = 217;
constexpr uint8_t kAlphaOpen = 255;
constexpr int32_t kPartStrip = 168;
constexpr int32_t kPartCursorPushable = 169;
constexpr int32_t kPartCursorRefused = 170;
constexpr int32_t kSeichouTalkMax = 3;
constexpr int32_t kHisakuWithArmies = 3;

constexpr int32_t kMsgNotDirect = 10208;
constexpr int32_t kMsgNoOfficer = 10270;
constexpr int32_t kMsgNoFinished = 10271;
constexpr int32_t kMsgNoKensetsu = 10475;
constexpr int32_t kMsgNoZouchiku = 10476;
constexpr int32_t kMsgHisakuArmiesOut = 10231;

// nFirst and nLast are button indexes, both inclusive. The strip's x and y are offsets from the
// command bar or from a given point, not screen positions.
struct SMenu {
    int32_t nFirst;
    int32_t nLast;
    CREGION rgStrip;
};
// Menu 0 lists buttons 11 to 13 only; ShowSubCmdBtn adds button 14 and widens the strip when the
// growth command is available.
constexpr SMenu kMenu[kMenuNum] = {
    {11, 13, CREGION(70, 0, 220, 40)},  {15, 16, CREGION(105, 0, 150, 40)}, {17, 19, CREGION(140, 0, 220, 40)},
    {20, 21, CREGION(245, 0, 150, 40)}, {22, 23, CREGION(301, 0, 178, 40)}, {24, 27, CREGION(280, 0, 290, 40)},
    {28, 30, CREGION(350, 0, 220, 40)}};

// The narrations of buttons 11-30 (14 and 15 by their state).
constexpr int32_t kNarration[20] = {10210, 10211, 10212, 10213, 10185, 10184, 10188, 10190, 10189, 10192,
                                    10193, 10195, 10196, 10200, 10199, 10201, 10202, 10204, 10205, 10206};

ESurfaceParts eSubPart(int32_t part) { return static_cast<ESurfaceParts>(part); }

// Expects low to be no greater than high.
int32_t nClamp(int32_t v, int32_t low, int32_t high) { return v < low ? low : (v > high ? high : v); }


// A message's text in a narration-sized buffer.
struct SText {
    // The text is copied, cut to the buffer if too long, so an SText keeps its message for as long
    // as the object lives, whatever later CreateMessage calls do.
    char sz[CQuorNarButton::kTextSize] = {};
    explicit SText(int32_t message)
    {
        std::snprintf(sz, sizeof(sz), "%s", CreateMessage(CMsgArgs(static_cast<uint32_t>(message))));
    }
};

CCity* pcCityOf(ECity c) { return pcValid(cGetCityElement()->pcGetCity(c)); }

// Whether c has an officer who can take an order.
bool bHasOrderable(CCity* city)
{
    int32_t count = 0;
    // No array is passed because only the count is wanted.
    quorfunc::GetEnableOrderPersonArray(city, nullptr, count, 0, 0, 0);
    return count > 0;
}

// Whether one of the city's building slots holds a building that passes test.
template <class TTest>
bool bAnyHouse(const CCity* city, TTest test)
{
    // A null city ends the loop at once and gives false, so callers may pass the city unchecked.
    // Empty slots are skipped before the test runs.
    for (int32_t k = 0; city != nullptr && k < CCity::kHouseSlotMax; ++k) {
        const CHouse* house = city->pcGetHouseSlot(k);
        if (house != nullptr && test(*house)) {
            return true;
        }
    }
    return false;
}

bool bHasFinishedHouse(const CCity* city)
{
    // Any non-zero status counts as finished here; SetupHaizokuSubBtn is stricter and asks for
    // status 1.
    return bAnyHouse(city, [](const CHouse& h) { return !h.IsAkichi() && h.nGetStatus() != 0; });
}

bool bHasHouseUnderConstruction(const CCity* city)
{
    return bAnyHouse(city, [](const CHouse& h) {
        // A building with a non-zero status and a running construction counter passes this test
        // and bHasFinishedHouse as well.
        return (!h.IsAkichi() && h.nGetStatus() == 0) || h.nGetConstructCounter() > 0;
    });
}

// Whether a level-1 design of the eight facility kinds costs no more than the district's gold.
bool bAffordsKensetsu(const CCity* city)
{
    const CDistrict* district = city != nullptr ? realm_lookup::pcValidDistrict(city->eGetDistrict()) : nullptr;
    if (district == nullptr) {
        return false;
    }
    const CForce* force = realm_lookup::pcValidForce(district->eGetForce());
    for (int32_t d = 0; d < CHouseDesign::kDesignNum; ++d) {
        const CHouseDesign* design = pcBound(cGetHouseDesignElement()->pcGetHouseDesign(static_cast<EHouseDesign>(d)));
        if (design == nullptr || design->nGetLevel() != 1 || design->eGetKind() < 0 ||
            design->eGetKind() >= CHouseDesign::kKindNum) {
            continue;
        }
        // One affordable design settles the answer, and a cost equal to the gold is affordable:
        // with 500 gold a design costing 500 passes and one costing 501 does not.
        if (design->nGetKensetsuCost(force) <= district->nGetGold()) {
            return true;
        }
    }
    return false;
}

bool bIsSeichouShown(const CCity* city)
{
    if (city == nullptr) {
        return false;
    }
    const int32_t c = nClamp(city->eGetNumber(), 0, CTacMainBase::kCityNum - 1);
    const CForce* force = realm_lookup::pcValidForce(city->eGetForce());
    // A talk count of 2 still shows the command; at 3 it shows only while a petition exists. The
    // index is clamped first, so the table is not read outside its range.
    return CTacDomainCity::GetSeichouTalkCount()[c] < kSeichouTalkMax || IsPetitionExisting(force, city);
}

}  // namespace

// ---- layout ----

CREGION CTacMainBase::rgSubCmdMenu(int32_t menu)
{
    // A menu number outside 0 to 6 gives an empty region instead of reading past the table.
    return menu >= 0 && menu < kMenuNum ? kMenu[menu].rgStrip : CREGION(0, 0, 0, 0);
}

int32_t CTacMainBase::nSubCmdNarrationMsg(int32_t index)
{
    // Button 15, for example, reads entry 4 and gives 10185. An index outside the sub-command
    // buttons gives 0.
    return index >= kButtonSubFirst && index <= kButtonSubLast ? kNarration[index - kButtonSubFirst] : 0;
}

// ---- showing and hiding ----

int32_t CTacMainBase::IsShowSubCmdBtn() const { return m_pSubCmdBaseBtn != nullptr && m_bSubCmdShown != 0 ? 1 : 0; }

// With passive set, the menu is only previewed: it is drawn dimmed, without focus or cursor, and
// m_nSubCmdMenu and m_bSubCmdShown stay as they were. Both ways place and fill the buttons, set
// the strip and button range fields and rebuild the pad links.
void CTacMainBase::ShowSubCmdBtn(int32_t menu, const CNPOINT* position, int32_t passive)
{
    // 1. Nothing without a city or the player's force.
    CCity* city = pcCityOf(m_eCity);
    if (m_eCity == -1 || quorfunc::pGetUserForce() == nullptr || menu < 0 || menu >= kMenuNum) {
        return;
    }
    // 2. Opening: the menu held, and the domestic menu's advice and circles.
    if (passive == 0) {
        m_nSubCmdMenu = menu;
        if (menu == 0 && city != nullptr) {
            CForce* force = realm_lookup::pcValidForce(city->eGetForce());
            if (IsPetitionExisting(force, city)) {
                // The screen is made inactive while the advice runs, and its earlier state is put
                // back afterwards.
                const int32_t active = SetActive(0);
                DoChinjouTutorialJogen(city->eGetForce());
                SetActive(active);
            }
            // This is read before step 6 shows the buttons, so it tells whether button 12 was
            // already visible, for instance from a preview.
            const bool shown12 = m_apButton[12] != nullptr && m_apButton[12]->isVisible();
            const auto circle = [&](int32_t i, int32_t mark) {
                if (m_apTutoCircle[i] != nullptr) {
                    // Each circle is put out first and lit again only if its mark still applies,
                    // so no old circle survives a change of city.
                    m_apTutoCircle[i]->Inactive();
                    if (shown12 && mark != 0) {
                        m_apTutoCircle[i]->Activate();
                    }
                }
            };
            circle(1, isShowAttMrkKensetsu(city));
            circle(2, isShowAttMrkHaizoku(city));
        }
    }
    // 3-4. The strip drawn, a fourth button wider for the growth command.
    const bool withSeichou = menu == 0 && bIsSeichouShown(city);
    // This is a copy, since the table must stay unchanged. With the growth command, menu 0 grows
    // from 220 to 290 pixels, the width that menu 5 uses for its four buttons.
    CREGION strip = kMenu[menu].rgStrip;
    if (withSeichou) {
        strip.width += kSeichouWidth;
    }
    if (m_pSubCmdBaseSurface != nullptr) {
        m_pSubCmdBaseSurface->DrawFillClear(0);
        DrawSubCmdPieces(m_pSubCmdBaseSurface, kPartStrip, strip.width, kStripHeight,
                         passive == 0 ? kColourOpen : kColourPreview);
    }
    // 5. Placed over the command bar (or at the point), kept on the display.
    if (m_nScreenKind != kScreenKindCity) {
        // Outside the city screen the strips move 70 pixels left but not below 70: 245 becomes
        // 175, while 105 would become 35 and is held at 70.
        strip.x = strip.x - kStripShift < kStripMinX ? kStripMinX : strip.x - kStripShift;
    }
    const CREGION bar = rgCalcPut(PANEL_COMMAND);
    const CNPOINT origin = position != nullptr ? *position : CNPOINT(bar.x, bar.y);
    const CNPOINT display = g_WindowSystem.ptGetScreenSize();
    // The strip is pushed back so that its right edge stays on the display. On a display 800 wide,
    // a strip of 220 with x 350 and origin 300 would start at 650 and is moved to 580.
    strip.x = nClamp(strip.x + origin.x, 0, display.x - strip.width);
    strip.y = nClamp(strip.y + origin.y, 0, display.y - kStripHeight);
    if (m_pSubCmdBaseBtn != nullptr) {
        m_pSubCmdBaseBtn->SetArea(strip);
        const CREGION source(0, 0, strip.width, kStripHeight);
        // The source region must match the strip's width, which varies by menu and with the growth
        // command; it is set only when it differs.
        if (!(m_pSubCmdBaseBtn->rgGetBaseSpriteSurfaceRegion() == source)) {
            m_pSubCmdBaseBtn->SetBaseSpriteSurfaceRegion(source);
        }
        m_pSubCmdBaseBtn->SetVisible(1);
        m_pSubCmdBaseBtn->SetEnable(1);
    }
    // A preview leaves the flag alone, so IsShowSubCmdBtn does not report it as open and the
    // cancel button does not treat it as a menu to close.
    if (passive == 0) {
        m_bSubCmdShown = 1;
    }
    m_rgSubCmdStrip = strip;
    // 6. The buttons.
    m_nSubCmdFirst = kMenu[menu].nFirst;
    m_nSubCmdLast = withSeichou ? kMenu[menu].nLast + 1 : kMenu[menu].nLast;
    m_nSubCmdFocus = m_nSubCmdFirst;
    for (int32_t index = m_nSubCmdFirst; index <= m_nSubCmdLast; ++index) {
        if (CQuorNarButton* button = m_apButton[index]) {
            const int32_t k = index - m_nSubCmdFirst;
            // Relative to the strip, buttons 11 to 14 start at 13, 83, 153 and 223.
            button->SetAreaPos(strip.x + (index == kWideButton ? kWideButtonLeft : kButtonLeft + kButtonStep * k), strip.y);
        }
    }
    // The buttons must be filled before the cursor is set, because SetSubCmdCursor picks its image
    // by whether the button is pushable.
    FillSubCmdMenu(menu, withSeichou);
    // 7. Dimmed without the cursor, or opened with the focus and the cursor.
    for (int32_t index = m_nSubCmdFirst; index <= m_nSubCmdLast; ++index) {
        if (m_apButton[index] != nullptr) {
            m_apButton[index]->SetAlpha(passive != 0 ? kAlphaPreview : kAlphaOpen);
        }
    }
    if (passive != 0) {
        if (m_pSubCmdCursorSprite != nullptr) {
            m_pSubCmdCursorSprite->SetVisible(0);
        }
    } else {
        if (CQuorNarButton* focus = m_apButton[m_nSubCmdFocus]) {
            g_WindowSystem.SetFocusView(focus, 0);
        }
        SetSubCmdCursor(m_nSubCmdFocus);
    }
    // 8. The pad rows.
    AllDeletePadNode();
    // AllDeletePadNode drops the links of the whole screen, so the main command row and the marker
    // grid have to be rebuilt together with the menu's own row.
    SetBtnPadInfo(m_nMainCmdFirst, m_nMainCmdLast);
    SetBtnPadInfo(m_nSubCmdFirst, m_nSubCmdLast);
    SetMarkerPadInfo();
}

void CTacMainBase::HideSubCmdBtn()
{
    if (m_pSubCmdBaseBtn != nullptr) {
        m_pSubCmdBaseBtn->SetVisible(0);
        m_pSubCmdBaseBtn->SetEnable(0);
    }
    m_bSubCmdShown = 0;
    if (m_pSubCmdCursorSprite != nullptr) {
        m_pSubCmdCursorSprite->SetVisible(0);
    }
    // The focused view is read once, before the loop hides any button, so the comparison below
    // refers to the focus as it stood on entry.
    const CView* focus = g_WindowSystem.pGetFocusView();
    for (int32_t index = kButtonSubFirst; index <= kButtonSubLast; ++index) {
        if (CQuorNarButton* button = m_apButton[index]) {
            // A button hidden and disabled already (as they stand but while a menu is up) is left.
            if (focus == button || !button->isHiddenWhole() || !button->isDisableQuiet()) {
                button->SetVisible(0);
                button->SetEnable(0);
            }
            if (focus == button) {
                // The button is told that it loses the focus, but no other view receives it here.
                // Callers that go on taking pad input move it themselves, as on_rd_up does with
                // FocusMainCommand.
                button->OnKillFocus();
            }
        }
    }
    // The narration is blanked only when the last pointer position satisfies this test against the
    // strip's area; otherwise the current text stays.
    if (m_pSubCmdBaseBtn != nullptr && m_ptMouse <= m_pSubCmdBaseBtn->rcGetArea()) {
        DrawNarration("");
    }
    m_nSubCmdMenu = -1;
}

// ---- the buttons' rules ----

void CTacMainBase::FillSubCmdButton(int32_t index, bool pushable, int32_t narration, const char* refusal)
{
    CQuorNarButton* button = m_apButton[index];
    if (button == nullptr) {
        return;
    }
    // The button is shown and enabled even when the command is refused. Only the pushable flag
    // differs, and the refusal text is stored with the narration.
    button->SetVisible(1);
    button->SetEnable(1);
    button->SetPushable(pushable ? 1 : 0);
    char text[CQuorNarButton::kTextSize] = {};
    std::snprintf(text, sizeof(text), "%s", CreateMessage(CMsgArgs(static_cast<uint32_t>(narration))));
    button->SetNarrationMsg(text, refusal != nullptr ? refusal : "");
}

void CTacMainBase::FillSubCmdMenu(int32_t menu, bool withSeichou)
{
    CCity* city = pcCityOf(m_eCity);
    const bool direct = city != nullptr && city->IsUserDistricts();
    const SText notDirect(kMsgNotDirect);
    CForce* user = quorfunc::pGetUserForce();
    // A running plan turns button 15 into its cancel button and is also required for button 16.
    const bool planRunning = user != nullptr && user->nGetHisakuCounter() > 0;
    switch (menu) {
    case 0: {
        const bool officer = city != nullptr && bHasOrderable(city);
        const bool finished = bHasFinishedHouse(city);
        // The first reason that applies wins: no officer, then no finished building, then the
        // district. A city that is not directly ruled and has no officer therefore reports the
        // missing officer. The text is handed over even if the button is pushable.
        const int32_t refusal11 = !officer ? kMsgNoOfficer : (!finished ? kMsgNoFinished : kMsgNotDirect);
        // The temporary SText lives until the call returns, which is long enough because
        // FillSubCmdButton passes the pointer on inside that call.
        FillSubCmdButton(11, direct && officer && finished, kNarration[0], SText(refusal11).sz);
        // Construction in progress keeps the button pushable even when the district cannot pay for
        // a new building.
        const bool building = bAffordsKensetsu(city) || bHasHouseUnderConstruction(city);
        FillSubCmdButton(12, direct && building, kNarration[1], SText(building ? kMsgNotDirect : kMsgNoKensetsu).sz);
        const bool extension =
            bAnyHouse(city, [](const CHouse& h) { return rGetZouchikuCmdCtrl().IsDoCommand(&h); });
        FillSubCmdButton(13, direct && extension, kNarration[2], SText(extension ? kMsgNotDirect : kMsgNoZouchiku).sz);
        if (withSeichou) {
            const bool petition = city != nullptr && IsPetitionExisting(realm_lookup::pcValidForce(city->eGetForce()), city);
            // A waiting petition changes both image and narration: set 68 with message 10214
            // instead of set 84 with message 10213.
            SetSubCmdImageSet(14, petition ? 68 : 84);
            FillSubCmdButton(14, direct, petition ? 10214 : kNarration[3], notDirect.sz);
        }
        break;
    }
    case 1: {
        const CDistrict* district = quorfunc::pGetUserDistrict();
        const CCity* first = district != nullptr ? district->pcGetManagingCity(0) : nullptr;
        // This menu works on the district's first managed city, not on m_eCity; without one the
        // controllers are asked with -1.
        const ECity firstCity = first != nullptr ? first->eGetNumber() : static_cast<ECity>(-1);
        // A running plan makes the button pushable even if the controller refuses a new one, since
        // the button then serves to cancel.
        const bool hisaku = district != nullptr && (rGetHisakuCmdCtrl().IsDoCommand(firstCity) || planRunning);
        SetSubCmdImageSet(15, planRunning ? 72 : 76);
        FillSubCmdButton(15, hisaku, planRunning ? 10186 : kNarration[4], rGetHisakuCmdCtrl().strGetDisableMsg());
        if (planRunning && district != nullptr) {
            // This must follow FillSubCmdButton, which would otherwise overwrite the pushable flag
            // and the refusal text set here.
            UpdateCancelButton(user, m_apButton[15]);
        }
        const bool kensaku =
            district != nullptr && planRunning && g_StrategyKensakuCmdCtrl.IsDoCommand(user, firstCity);
        FillSubCmdButton(16, kensaku, kNarration[5], "");
        break;
    }
    // Menus 2 to 6 need no special states, so their buttons, 17 to 30, take their test and refusal
    // from the command table. An index without an entry is skipped and its button left as it was.
    default:
        for (int32_t index = kMenu[menu].nFirst; index <= kMenu[menu].nLast; ++index) {
            const tac_sub_cmd::SSubCommand* command = tac_sub_cmd::pcGetSubCommand(index);
            if (command == nullptr) {
                continue;
            }
            // The city's own commands (17-23) ask their controller only in a directly ruled district.
            const bool cityCommand = index <= tac_sub_cmd::kIndexIminzoku;
            // For a city command outside a directly ruled district, the short circuit means that
            // the controller's test is not called at all.
            const bool pushable = (!cityCommand || direct) &&
                                  command->pfnIsDo(tac_sub_cmd::nSubCommandArgument(*command, m_eCity));
            FillSubCmdButton(index, pushable, kNarration[index - kButtonSubFirst], command->pfnRefusal());
        }
        break;
    }
}

void CTacMainBase::SetSubCmdImageSet(int32_t index, int32_t b)
{
    CQuorNarButton* button = pcGetButton(index);
    if (button == nullptr || index < kButtonSubFirst || index > kButtonSubLast) {
        return;
    }
    // A set is four consecutive parts spread over six image slots, the last two parts used twice:
    // set 68 gives 68, 69, 70, 70, 71, 71. Sets must therefore start at least four parts apart to
    // share no image.
    button->SetImageID(eSubPart(b), eSubPart(b + 1), eSubPart(b + 2), eSubPart(b + 2), eSubPart(b + 3), eSubPart(b + 3));
    m_anSubCmdImageSet[index] = b;
}

// ---- the cursor ----

void CTacMainBase::SetSubCmdCursor(int32_t index)
{
    CQuorNarButton* button = pcGetButton(index);
    if (m_pSubCmdCursorSprite == nullptr || m_pSubCmdCursorSurface == nullptr || button == nullptr) {
        return;
    }
    // The image depends on the pushable state at this moment; if that state changes later, the
    // cursor must be set again.
    const int32_t part = button->isPushable() ? kPartCursorPushable : kPartCursorRefused;
    int32_t width = kWideCursor;
    if (index != kWideButton) {
        CREGION from;
        CPartsMgr* parts = pGetPartsMgr();
        // The cursor takes the width of its part, limited to 88 pixels; if the part cannot be
        // found the width is 0.
        width = parts != nullptr && parts->pGetParts(eSubPart(part), &from) != nullptr ? from.width : 0;
        width = nClamp(width, 0, kWideCursor);
    }
    m_pSubCmdCursorSurface->DrawFillClear(0);
    DrawSubCmdPieces(m_pSubCmdCursorSurface, part, width, kCursorHeight, kColourOpen);
    const CREGION& area = button->rcGetArea();
    m_pSubCmdCursorSprite->SetSrcRegion(CREGION(0, 0, width, kCursorHeight));
    m_pSubCmdCursorSprite->SetArea(CREGION(area.x - 2, area.y + 2, width, kCursorHeight));
    m_pSubCmdCursorSprite->SetVisible(1);
    m_nSubCmdCursorWidth = width;
}

uint32_t CTacMainBase::uiSubCmdCursorColour(uint32_t m)
{
    m %= 1000;
    const int32_t t = static_cast<int32_t>(m);
    int32_t grey = 0;
    int32_t alpha = 0;
    // The first half second rises and the second half falls. At 0 grey is 64 and alpha 32, at 250
    // they are 70 and 48, and at 500 they peak at 77 and 64.
    if (t < 500) {
        grey = 64 + 13 * t / 500;
        alpha = 32 + 32 * t / 500;
    } else {
        // The division truncates the amount taken away, so the fall is not an exact mirror of the
        // rise: at 750 grey is 77 - 6 = 71, against 70 at 250. Alpha is 48 at both.
        grey = 77 - (13 * t - 6500) / 500;
        alpha = 64 - (32 * t - 16000) / 500;
    }
    const uint32_t g = static_cast<uint32_t>(grey);
    return (static_cast<uint32_t>(alpha) << 24) | (g << 16) | (g << 8) | g;
}

void CTacMainBase::UpdateSubCmdCursorColor()
{
    if (IsShowSubCmdBtn() == 0 || m_pSubCmdCursorSprite == nullptr) {
        return;
    }
    // The phase comes from the clock and not from a count of calls, so the pulse lasts one second
    // at any frame rate.
    m_pSubCmdCursorSprite->SetColour(uiSubCmdCursorColour(uiOSGetTimeMs32() % 1000));
}

// ---- the running plan's cancel ----

void CTacMainBase::UpdateCancelButton(const CForce* force, CQuorNarButton* button)
{
    if (force == nullptr || button == nullptr) {
        return;
    }
    // Only plan 3 depends on armies; any other active plan goes straight to the end and may be
    // cancelled.
    if (force->eGetHisakuActive() == kHisakuWithArmies) {
        for (int32_t g = 0; g < CGunzei::kGunzeiNum; ++g) {
            const CGunzei* army = cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(g));
            if (army == nullptr || !army->IsUsed()) {
                continue;
            }
            const CDistrict* district = realm_lookup::pcValidDistrict(army->eGetDistrict());
            // An army belongs to the force through its district, so an army without a valid
            // district, or in another force's district, does not block the cancel.
            if (district == nullptr || district->eGetForce() != force->eGetNumber()) {
                continue;
            }
            // A single army of the force in use is enough to refuse, so the search ends here. If
            // the plan's record is not valid, the button keeps the refusal text it had.
            button->SetPushable(0);
            if (const CHisaku* plan = pcValid(cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(kHisakuWithArmies)))) {
                CMsgArgs args(kMsgHisakuArmiesOut);
                args.SetBase(0, plan);
                char text[CQuorNarButton::kTextSize] = {};
                std::snprintf(text, sizeof(text), "%s", CreateMessage(args));
                button->SetDisableMsg(text);
            }
            return;
        }
    }
    // This sets the flag without regard to its earlier value, so a button refused by a previous
    // call becomes pushable again once no army stands in the way.
    button->SetPushable(1);
}

// ---- pad rows ----

void CTacMainBase::SetBtnPadInfo(int32_t first, int32_t last)
{
    if (first < 0 || last >= kButtonNum || first > last) {
        return;
    }
    for (int32_t index = first; index <= last; ++index) {
        // The row is a ring: for buttons 11 to 14, left of 11 is 14 and right of 14 is 11, and
        // those two links carry the loop flags. A row of one button links to itself both ways.
        CView* left = m_apButton[index == first ? last : index - 1];
        CView* right = m_apButton[index == last ? first : index + 1];
        AddPadInfo(m_apButton[index], nullptr, nullptr, left, right, 0, 0, index == first ? 1 : 0, index == last ? 1 : 0,
                   0);
    }
}

// ---- the city view's building buttons ----

void CTacMainBase::SetupHaizokuSubBtn(const CHouse* house, const CNPOINT* pos)
{
    // Without a building, buttons 11 to 13 keep their images, states and texts.
    if (house == nullptr) {
        return;
    }
    CCity* city = pcCityOf(m_eCity);
    const bool direct = city != nullptr && city->IsUserDistricts();
    const SText notDirect(kMsgNotDirect);
    const EHouseDesignKind kind = house->eGetKind();
    // 1. The assignment image by facility kind.
    int32_t image = 56;
    if (kind == HOUSE_DESIGN_KIND_KOUBOU) {
        image = 40;
    } else if (kind == HOUSE_DESIGN_KIND_GAKUSHA) {
        image = 44;
    } else if (kind == HOUSE_DESIGN_KIND_TANSAKU) {
        image = 48;
    }
    SetSubCmdImageSet(11, image);
    // 2. Extension.
    SetSubCmdImageSet(13, house->nGetConstructCounter() > 0 ? 4729 : 64);
    if (CQuorNarButton* button = m_apButton[13]) {
        button->SetVisible(1);
        button->SetEnable(1);
        button->SetPushable(direct && rGetZouchikuCmdCtrl().IsDoCommand(house) ? 1 : 0);
        // Here the district comes first: outside a directly ruled district that refusal replaces
        // the controller's, whereas button 13 in FillSubCmdMenu names a missing extension first.
        button->SetNarrationMsg("", direct ? rGetZouchikuCmdCtrl().strGetDisableMsg() : notDirect.sz);
    }
    // 3. Construction.
    if (CQuorNarButton* button = m_apButton[12]) {
        button->SetVisible(1);
        button->SetEnable(1);
        button->SetPushable(direct && rGetKensetsuCmdCtrl().IsDoCommand() ? 1 : 0);
        button->SetNarrationMsg("", direct ? rGetKensetsuCmdCtrl().strGetDisableMsg() : notDirect.sz);
    }
    // 4. Assignment by facility kind.
    if (CQuorNarButton* button = m_apButton[11]) {
        button->SetVisible(1);
        button->SetEnable(1);
        // The assignment needs a built slot with status exactly 1 in a directly ruled district. If
        // that fails, the controllers' tests below are skipped, though their refusal texts are
        // still fetched.
        const bool working = direct && !house->IsAkichi() && house->nGetStatus() == 1;
        bool pushable = false;
        const char* refusal = "";
        if (kind == HOUSE_DESIGN_KIND_KOUBOU) {
            pushable = working && rGetHaizokuSeizouCmdCtrl().IsDoCommand(house->eGetNumber());
            refusal = rGetHaizokuSeizouCmdCtrl().strGetDisableMsg();
        } else if (kind == HOUSE_DESIGN_KIND_GAKUSHA) {
            // The research controller is also told whether the building already has an action unit
            // at work, because its answer takes that into account as an argument.
            const int32_t busy = !house->IsAkichi() && house->eGetWorkActionUnit() != -1 ? 1 : 0;
            pushable = working && rGetKenkyuuCmdCtrl().IsDoCommand(city, busy) != 0;
            refusal = rGetKenkyuuCmdCtrl().strGetDisableMsg();
        } else if (kind == HOUSE_DESIGN_KIND_TANSAKU) {
            pushable = working && rGetHaizokuZinzaiCmdCtrl().IsDoCommand(city);
            refusal = rGetHaizokuZinzaiCmdCtrl().strGetDisableMsg();
        } else {
            pushable = working && rGetHaizokuCmdCtrl().IsDoCommand(house->eGetNumber());
            refusal = rGetHaizokuCmdCtrl().strGetDisableMsg();
        }
        button->SetPushable(pushable ? 1 : 0);
        button->SetNarrationMsg("", direct ? refusal : notDirect.sz);
    }
    // 5. Placed beside the menu background.
    if (pos != nullptr && m_pSubCmdBaseBtn != nullptr) {
        const CREGION& base = m_pSubCmdBaseBtn->rcGetArea();
        for (int32_t i = 0; i < 3; ++i) {
            if (m_apButton[11 + i] != nullptr) {
                // The offsets 13, 83 and 153 match those that ShowSubCmdBtn gives these buttons,
                // but here the size is set too, and the base is wherever the menu background was
                // last placed.
                m_apButton[11 + i]->SetArea(CREGION(base.x + 13 + 70 * i, base.y, 56, 36));
            }
        }
    }
}
