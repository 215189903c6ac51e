// The technology dialog: the technology buttons with their availability, the gold and group titles,
// the pad links over the three groups, and the choice a push of an open technology makes.
#include "strategy/commands/dialogs/kenkyuu_techno_dialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/technology.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/dialogs/facility_dialog_parts.h"
#include "strategy/commands/strategy_kenkyuu_cmd_ctrl.h"
#include "text/msg_args.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/font_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace kenkyuu_techno_dialog_cpp {

constexpr int32_t kFramePart[3] = {1489, 1490, 1491};
// Three pixels are left free on each side of the button, hence the 6 taken off width and height.
constexpr CREGION kInnerRegion{3, 3, CTechnoButton::kWidth - 6, CTechnoButton::kHeight - 6};
constexpr int32_t kPipEmpty = 1500;
constexpr int32_t kPipFilled = 1501;
constexpr int32_t kPipX = 96;
constexpr int32_t kPipStep = 20;
constexpr int32_t kPipY = 9;
constexpr int32_t kMarkerX = 10;
constexpr int32_t kMarkerStep = 66;
constexpr int32_t kMarkerY = 27;
constexpr int32_t kNameX = 8;
constexpr int32_t kNameY = 7;
constexpr int32_t kExpY = 45;
constexpr int32_t kTextHeight = 20;
constexpr EFontType kExpFont = FONT_TYPE_20;
constexpr int32_t kColourFirst = 106;
constexpr uint32_t kDarkened = 0x40202020u;
constexpr int32_t kIconUp = 1423;
constexpr int32_t kIconDown = 1424;
constexpr int32_t kIconMax = 30;
// "↑", "↓".
constexpr char kUpArrow[] = "\x81\xaa";
constexpr char kDownArrow[] = "\x81\xab";
// The part groups the buttons and panels draw from, loaded while the dialog is open.
constexpr int32_t kPartGroups[] = {65, 50, 69, 53, 95, 282, 97, 276};
constexpr uint32_t kMsgKeyGuide = 7116;
// Indexed by the availability code. A 0 means that the code has no message; codes 2 to 5 give
// 11041 to 11044.
constexpr uint32_t kRefusals[6] = {0, 0, 11041, 11042, 11043, 11044};
constexpr int32_t kFontSize = 20;
// The background under the board: the panel of the groups, the special technology's panel and the
// divider between the two groups; the hint line over them.
constexpr CREGION kBackRegion{0, 0, 1024, 434};
constexpr int32_t kPanelFirst = 640;
constexpr int32_t kPanelLast = 648;
constexpr CREGION kPanelRegion{24, 38, 976, 378};
constexpr int32_t kSpecialFirst = 676;
constexpr int32_t kSpecialLast = 684;
constexpr CREGION kSpecialRegion{760, 66, 232, 171};
constexpr int32_t kDividerFirst = 577;
constexpr int32_t kDividerLast = 579;
constexpr CREGION kDividerRegion{24, 257, 976, 10};
constexpr uint32_t kMsgHint = 11045;
constexpr CREGION kHintRegion{195, 15, 500, 20};
// "金", "軍略", "政略", "固有".
constexpr const char* kRowLabels[4] = {"\x8b\xe0", "\x8c\x52\x97\xaa", "\x90\xad\x97\xaa", "\x8c\xc5\x97\x4c"};
constexpr CParamView2::SLayoutParamBase kRowRegions[4] = {
    {25, 7, 160, 36}, {34, 64, 60, 36}, {34, 284, 60, 36}, {768, 76, 60, 36}};

// The upper group has three columns, the lower one four, both with a step of 214 by 70. Button 7
// is column 1, row 2 of the upper group, at (320, 186); button 14 is the sixth of the lower group,
// column 1, row 1, at (320, 336). The special technologies all share one spot, so no more than one
// of them may be visible.
CNPOINT Position(int32_t t) {
    if (t < 9) {
        return CNPOINT(106 + 214 * (t % 3), 46 + 70 * (t / 3));
    }
    if (t < CStrategyKenkyuuCmdDialog::kSpecialFirst) {
        return CNPOINT(106 + 214 * ((t - 9) % 4), 266 + 70 * ((t - 9) / 4));
    }
    return CNPOINT(768, 116);
}

}  // namespace kenkyuu_techno_dialog_cpp

using namespace kenkyuu_techno_dialog_cpp;

// ======== the technology button ========

CTechnoButton::~CTechnoButton() { CTechnoButton::Destroy(); }

// The order matters: state images are dropped from m_apcSurface first, then the base gives them
// back, then the rest is cleared. A rest exists when Draw returned early, after making the
// surfaces but before SetImageSurface. The pointers end up null, so the destructor's second call
// finds nothing to clear.
void CTechnoButton::Destroy() {
    // A picture the button has made a state's image is given back by the button's Destroy; only the
    // others are given back here.
    for (CQuorSurface*& surface : m_apcSurface) {
        DropIfStateImage(surface);
    }
    CQuorStrNarButton::Destroy();
    for (CQuorSurface*& surface : m_apcSurface) {
        if (surface != nullptr) {
            surface->Clear();
            surface = nullptr;
        }
    }
}

// Sets the button up from its availability code. The base must exist before Draw hands it the
// state images, and the code is kept because the dialog's EventHandle checks it again on a push.
void CTechnoButton::Create(CTechnology* technology, CForce* force, CCity* city, EResultExpAvailTechno code,
                           uint32_t id, uint32_t priority, const CNPOINT& position, int32_t visible, CView* parent,
                           ovra::IMemoryAllocator* allocator) {
    m_eCode = code;
    CQuorStrNarButton::Create(id, priority, CREGION(position.x, position.y, kWidth, kHeight), parent, allocator);
    Draw(technology, force, city, allocator);
    // The caller's wish counts only if the code is not NO_MAX; a technology with that code is
    // hidden and disabled whatever was asked.
    m_nVisible = visible != 0 && code != RESULT_EXP_AVAIL_TECHNO_NO_MAX ? 1 : 0;
    // The range check guards the table: a code outside 0 to 5 gets 0 and therefore no refusal
    // message.
    m_uiRefusal = code >= 0 && code < 6 ? kRefusals[code] : 0;
    if (m_uiRefusal != 0) {
        SetDisableMsg(CreateMessage(CMsgArgs(m_uiRefusal)));
    }
    // Pushing and enabling are separate. A refused technology stays enabled but cannot be pushed,
    // and carries its refusal message; only NO_MAX disables the button as well.
    SetPushable(code == RESULT_EXP_AVAIL_TECHNO_OK ? 1 : 0);
    SetEnable(code != RESULT_EXP_AVAIL_TECHNO_NO_MAX ? 1 : 0);
    SetVisible(m_nVisible);
}

// Paints the button once into two surfaces, 0 for the normal look and 1 for the disabled one.
// Everything is drawn on the normal surface first, since the disabled one is a darkened copy of
// it. On an early return no state image is set.
void CTechnoButton::Draw(CTechnology* technology, CForce* force, CCity* city, ovra::IMemoryAllocator* allocator) {
    ovra::IMemoryAllocator* heap = pWidgetAllocator(allocator);
    for (CQuorSurface*& surface : m_apcSurface) {
        surface = CQuorSurface::pNewFromAllocator(heap);
        // A surface whose image cannot be made is cleared and nulled here, and the check below
        // then gives up on both pictures, so the button never has just one of the two.
        if (surface != nullptr &&
            !surface->bCreateEmptyImage(kWidth, kHeight, heap, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
            surface->Clear();
            surface = nullptr;
        }
    }
    CQuorSurface* normal = m_apcSurface[0];
    CQuorSurface* disabled = m_apcSurface[1];
    if (normal == nullptr || disabled == nullptr || technology == nullptr) {
        return;
    }
    normal->DrawFillClear(0);
    disabled->DrawFillClear(0);
    // The frame by the technology's kind; without it the button stays without pictures.
    const int32_t kind = technology->nGetKind();
    // Kind 3 takes part 1489, kind 4 takes 1490 and every other kind 1491.
    const int32_t frame = kind == 3 ? kFramePart[0] : (kind == 4 ? kFramePart[1] : kFramePart[2]);
    CREGION from;
    CQuorSurface* part = pGetPartsMgr() != nullptr ? pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(frame), &from)
                                                   : nullptr;
    if (part == nullptr) {
        return;
    }
    LayoutHelper::DrawSurface(normal, part, from, kInnerRegion, 255, static_cast<DRAW_ACCESS_MODE>(0),
                              static_cast<DRAW_TYPE>(2));
    const int32_t t = technology->eGetIndex();
    // Without a force both numbers are 0, so no pips are drawn and the requirement and cost
    // markers are left out.
    const int32_t level = force != nullptr ? force->nGetTechnologyLevelBase(t) : 0;
    const int32_t maximum = force != nullptr ? force->nGetMaxTechnologyLevel(t) : 0;
    m_nPips = 0;
    m_nFilledPips = 0;
    // One empty pip for each possible level, with a filled one drawn over it for each level
    // reached. With level 2 of 4 the empty pips stand at x 96, 116, 136 and 156, and the first two
    // are covered.
    for (int32_t i = 0; i < maximum && force != nullptr; ++i) {
        const CNPOINT at(kPipX + kPipStep * i, kPipY);
        LayoutHelper::nDrawPartAt(normal, kPipEmpty, at);
        ++m_nPips;
        if (i < level) {
            LayoutHelper::nDrawPartAt(normal, kPipFilled, at);
            ++m_nFilledPips;
        }
    }
    // The marker row: the troop arm first, then, below the maximum, the requirements and the cost.
    m_nMarkers = 0;
    // Each call hands out the next place and advances the count, so a marker that is left out
    // leaves no gap. It must be called only when a marker is really drawn. Without a troop arm,
    // two abilities and the cost stand at x 10, 76 and 142.
    const auto next = [this] { return CNPOINT(kMarkerX + kMarkerStep * m_nMarkers++, kMarkerY); };
    if (technology->eGetHeika() >= 0) {
        LayoutHelper::DrawTechnoHeikaMarker(normal, next(), technology->eGetHeika());
    }
    // At the maximum there is no further level to study, so neither abilities nor cost are shown.
    // The required values are read for the level the force has now.
    if (force != nullptr && level < maximum) {
        for (uint32_t j = 0; j < 2; ++j) {
            // A negative ability means that this requirement is not used, and it takes up no
            // marker place.
            if (technology->eGetParam(j) >= 0) {
                LayoutHelper::DrawTechnoNouryokuMarker(normal, next(), technology->eGetParam(j),
                                                       technology->nGetLeveledParam(static_cast<int32_t>(j), level));
            }
        }
        if (city != nullptr) {
            LayoutHelper::DrawTechnoCostMarker(normal, next(), city->CalcCostToStudyTechnology(technology->eGetIndex()));
        }
    }
    const bool first = force != nullptr && force->bSakigakeTechnology(technology);
    LayoutHelper::DrawTextInRegion(normal, CREGION(kNameX, kNameY, kWidth - kNameX, kTextHeight),
                                   technology->strGetName(), TEXT_LOCATE_LEFT,
                                   static_cast<EFontColor>(first ? kColourFirst : 0), static_cast<EFontType>(0));
    DrawExplanation(normal, technology->strGetShortExpEmbedParam(level));
    // The disabled picture: the normal one darkened.
    LayoutHelper::DrawSurface(disabled, normal, CREGION(0, 0, kWidth, kHeight), CREGION(0, 0, kWidth, kHeight),
                              kDarkened, 255, static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(2));
    // Comes after the darkened copy, so that what is added for cursor and alpha test goes onto
    // each surface separately and is not copied from the normal one.
    for (CQuorSurface* surface : m_apcSurface) {
        LayoutHelper::AddCursorAndAlphaTest(surface, CREGION(0, 0, kWidth, kHeight), heap, 0, 1);
    }
    const CREGION whole(0, 0, kWidth, kHeight);
    // States 0 to 3 show the normal picture and the remaining ones the disabled picture, so one
    // surface serves several states. From here on Destroy has to treat both as state images.
    for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
        SetImageSurface(static_cast<EButtonState>(s), m_apcSurface[s < 4 ? 0 : 1], &whole);
    }
}

// Draws the explanation line with icons in place of the arrow characters. The text is copied
// because the arrows are overwritten; a null text becomes an empty line, and anything beyond 127
// bytes is cut off.
void CTechnoButton::DrawExplanation(CQuorSurface* surface, const char* text) {
    // Each "↑" and "↓" gives way to two blanks and its icon at the same place.
    char line[128];
    std::snprintf(line, sizeof(line), "%s", text != nullptr ? text : "");
    int32_t icons = 0;
    const int32_t byteWidth = CFontMgr::ptGetTypeCellSize(kExpFont).x;
    CNPOINT at[kIconMax];
    int32_t part[kIconMax];
    // Checking two bytes ahead keeps the two-byte comparison inside the text and also ends the
    // loop at once for an empty line.
    for (size_t i = 0; line[i] != '\0' && line[i + 1] != '\0'; ++i) {
        const bool up = std::memcmp(line + i, kUpArrow, 2) == 0;
        // Once 30 icons are noted the arrays are full, and further arrows stay in the line as
        // ordinary characters.
        if ((up || std::memcmp(line + i, kDownArrow, 2) == 0) && icons < kIconMax) {
            // The byte offset times the cell width gives the place: with a cell 10 wide, an arrow
            // at byte 6 has its icon at x 8 + 60 = 68. Two blanks are as many bytes as the arrow,
            // so the text after it does not move.
            at[icons] = CNPOINT(kNameX + static_cast<int32_t>(i) * byteWidth, kExpY);
            part[icons++] = up ? kIconUp : kIconDown;
            line[i] = line[i + 1] = ' ';
            // Steps over the second blank; the loop's own increment passes the first.
            ++i;
        }
    }
    LayoutHelper::DrawTextInRegion(surface, CREGION(kNameX, kExpY, kWidth - kNameX, kTextHeight), line,
                                   TEXT_LOCATE_LEFT, static_cast<EFontColor>(0), kExpFont);
    // The icons follow the text so that they lie on top of the blanks.
    for (int32_t k = 0; k < icons; ++k) {
        LayoutHelper::nDrawPartAt(surface, part[k], at[k]);
    }
}

// ======== the dialog ========

CStrategyKenkyuuCmdDialog::~CStrategyKenkyuuCmdDialog() {
    DestroyTechnoButton();
    DestroyPart();
}

// Hands the choice to the command. City and technology are written even when null, and a null one
// returns false before the houses are touched. The turns are set to 0 because they depend on the
// officers, who are chosen in the next dialog.
bool CStrategyKenkyuuCmdDialog::bGetParam(SStrategyKenkyuuCmdParam& param) const {
    param.pCity = m_pCity;
    if (m_pCity == nullptr) {
        return false;
    }
    param.pTechnology = m_pTechnology;
    if (m_pTechnology == nullptr) {
        return false;
    }
    param.nTurn = 0;
    EHouse houses[2];
    const bool both = CStrategyKenkyuuCmdCtrl::bGetKenkyuuHouses(m_pCity, houses);
    param.aeHouse[0] = houses[0];
    param.aeHouse[1] = houses[1];
    return both;
}

// Builds the dialog in a fixed order. The part groups are loaded before the buttons, which draw
// from them at creation; the buttons come before CreatePart, which needs m_nSpecial, and before
// LinkPads, which needs their pointers. Without a city nothing is built.
void CStrategyKenkyuuCmdDialog::Open() {
    if (m_pCity == nullptr) {
        return;
    }
    CreateBase();
    CreateButton();
    for (const int32_t group : kPartGroups) {
        LoadDialogParts(group, 1);
    }
    m_nPartsLoaded = 1;
    CreateTechnoButton();
    CreatePart();
    CQuorDialog::Open();
    DrawKeyGuide(strDialogMessage(kMsgKeyGuide));
    LinkPads();
    InitializeFocus(pcGetDialogView(), nullptr, 1);
    // Moves the focus from where InitializeFocus put it to the button noted in CreateTechnoButton.
    // The clamp keeps the index inside the array, and if that button was not made the first focus
    // stays.
    if (CView* first = m_apcButton[std::clamp(m_nFocus, 0, kTechnologyNum - 1)]; first != nullptr) {
        g_WindowSystem.SetFocusView(first, 0);
    }
    UpdateFocus(1);
}

void CStrategyKenkyuuCmdDialog::Close() {
    ReleaseFocus();
    CQuorDialog::Close();
    // The flag pairs each load with one release: a Close without a completed Open, or a second
    // Close, releases no group.
    if (m_nPartsLoaded != 0) {
        for (const int32_t group : kPartGroups) {
            LoadDialogParts(group, 0);
        }
        m_nPartsLoaded = 0;
    }
}

// Makes one button per technology, hidden ones included, and on the way settles m_nSpecial and
// m_nFocus, which the later steps of Open read. It relies on Open having checked that the city is
// not null.
void CStrategyKenkyuuCmdDialog::CreateTechnoButton() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    CForce* force = realm_lookup::pcValidForce(m_pCity->eGetForce());
    EResultExpAvailTechno codes[kTechnologyNum];
    // NO_MAX is the starting value for all, so without a valid force every button is created
    // hidden and disabled.
    std::fill(std::begin(codes), std::end(codes), RESULT_EXP_AVAIL_TECHNO_NO_MAX);
    if (force != nullptr) {
        const ECity cities[1] = {m_pCity->eGetNumber()};
        quorfunc::ExpressAvailableTechnology(force->eGetNumber(), cities, 1, codes, 0);
    }
    m_nSpecial = 0;
    // A negative focus becomes button 0, the place used when no earlier choice matches below.
    m_nFocus = std::max(m_nFocus, 0);
    for (int32_t t = 0; t < kTechnologyNum && allocator != nullptr && view != nullptr; ++t) {
        CTechnology* technology = g_GameData.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(t));
        if (technology == nullptr) {
            continue;
        }
        // Of the special technologies only the first open to the force shows.
        int32_t visible = 1;
        if (t >= kSpecialFirst) {
            // Any code but NO_MAX counts, so a special technology that is merely refused still
            // takes the place. If the first has NO_MAX and the next two do not, the second is
            // shown and the third stays hidden.
            visible = m_nSpecial == 0 && codes[t] != RESULT_EXP_AVAIL_TECHNO_NO_MAX ? 1 : 0;
            m_nSpecial = m_nSpecial != 0 || visible != 0 ? 1 : 0;
        }
        // True after a return from the officer dialog: the technology chosen before gets the focus
        // again.
        if (m_pTechnology == technology) {
            m_nFocus = t;
        }
        CTechnoButton* button = pNewWidgetObject<CTechnoButton>(allocator);
        if (button == nullptr) {
            continue;
        }
        // The id is the dialog's id plus t + 1, so technology 4 gets the dialog's id + 5.
        // EventHandle reverses this sum, and the two must be changed together.
        button->Create(technology, force, m_pCity, codes[t], rGetParam().uiDialogId + static_cast<uint32_t>(t) + 1,
                       rGetParam().uiPriority + 1, Position(t), visible, view, allocator);
        view->AddView(button);
        m_apcButton[t] = button;
    }
}

void CStrategyKenkyuuCmdDialog::DestroyTechnoButton() {
    for (CTechnoButton*& button : m_apcButton) {
        DropDialogChild(button, pAllocator());
    }
}

// Creates what surrounds the buttons: the gold row, the three group titles, the background and the
// hint. Each piece that cannot be made is left null, and the other methods test for that.
void CStrategyKenkyuuCmdDialog::CreatePart() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    for (int32_t i = 0; i < 4; ++i) {
        m_apcRow[i] = pNewWidgetObject<CParamView2>(allocator);
        if (m_apcRow[i] == nullptr) {
            continue;
        }
        const CParamView2::SLayoutParamBase& region = kRowRegions[i];
        // Row 0 has a label and a number, the others only a centred title with an empty right
        // field. In the gold row, 160 wide, the label takes 4 to 54 and the number the next 102,
        // up to 156, which leaves 4 at either end.
        const CParamView2::SLayoutParam layout = i == 0 ? CParamView2::SLayoutParam{4, 50, TEXT_LOCATE_LEFT, 54,
                                                                                     region.w - 58, TEXT_LOCATE_RIGHT,
                                                                                     CParamView2::kStylePlate68}
                                                        : CParamView2::SLayoutParam{0, region.w, TEXT_LOCATE_CENTER, 0, 0,
                                                                                     TEXT_LOCATE_LEFT,
                                                                                     CParamView2::kStylePlate70};
        // The offset 0x100 sets the rows' ids apart from the buttons', which start at 1 above the
        // dialog's id.
        m_apcRow[i]->Create(rGetParam().uiDialogId + 0x100 + static_cast<uint32_t>(i), rGetParam().uiPriority + 2,
                            &region, &layout, view, allocator, kFontSize);
        m_apcRow[i]->set_left(kRowLabels[i]);
    }
    const CDistrict* district = realm_lookup::pcValidDistrict(m_pCity->eGetDistrict());
    if (m_apcRow[0] != nullptr) {
        // A city without a valid district shows 0 gold.
        m_apcRow[0]->set_right(district != nullptr ? district->nGetGold() : 0);
    }
    if (m_apcRow[3] != nullptr) {
        // The title of the special group appears only if CreateTechnoButton found a special
        // technology to show.
        m_apcRow[3]->SetVisible(m_nSpecial);
    }
    m_pcBack = facility_dialog_parts::pNewSurfaceSprite(kBackRegion, rGetParam().uiPriority + 1, view, allocator);
    if (CQuorSurface* back = m_pcBack != nullptr ? m_pcBack->pGetOwnSurface() : nullptr; back != nullptr) {
        back->DrawFillClear(0);
        facility_dialog_parts::DrawPanel(back, kPanelFirst, kPanelLast, kPanelRegion, allocator);
        if (m_nSpecial != 0) {
            facility_dialog_parts::DrawPanel(back, kSpecialFirst, kSpecialLast, kSpecialRegion, allocator);
        }
        // The divider lies within the large panel, at y 257 to 267 of 38 to 416, so it has to be
        // drawn after it.
        facility_dialog_parts::DrawPanel(back, kDividerFirst, kDividerLast, kDividerRegion, allocator);
    }
    m_pcHint = pNewWidgetObject<CFontSprite>(allocator);
    if (m_pcHint != nullptr && m_pcHint->bInitialize(CNPOINT(kHintRegion.x, kHintRegion.y), rGetParam().uiPriority + 2,
                                                     CNPOINT(kHintRegion.width, kHintRegion.height), view, allocator)) {
        LayoutHelper::STextSpriteInfo info{nullptr, TEXT_LOCATE_LEFT, static_cast<EFontColor>(0), 0};
        LayoutHelper::SetTextSpriteInfo(m_pcHint, info, strDialogMessage(kMsgHint), kExpFont);
    } else {
        // A hint that fails to initialise is not kept half made: the pointer goes back to null,
        // and SetVisible, bAddToManager and DestroyPart then pass over it.
        DeleteWidgetObject(m_pcHint, allocator);
        m_pcHint = nullptr;
    }
}

void CStrategyKenkyuuCmdDialog::DestroyPart() {
    for (CParamView2*& row : m_apcRow) {
        DropDialogChild(row, pAllocator());
    }
    facility_dialog_parts::DropSprite(m_pcBack, pAllocator());
    if (m_pcHint != nullptr) {
        // The hint is taken out of the manager before it is deleted, so that the manager is not
        // left with a pointer to a deleted sprite.
        m_pcHint->bRemoveFromManager();
        DeleteWidgetObject(m_pcHint, pAllocator());
        m_pcHint = nullptr;
    }
}

// Finds the one special button that is shown. Null means the force has none, and LinkPads then
// uses its second table.
CView* CStrategyKenkyuuCmdDialog::pcSpecialButton() const {
    for (int32_t t = kSpecialFirst; t < kTechnologyNum; ++t) {
        if (m_apcButton[t] != nullptr && m_apcButton[t]->nGetVisible() != 0) {
            return m_apcButton[t];
        }
    }
    return nullptr;
}

// Gives each button its four neighbours for the pad. Button 0, for example, has 13 above, 3 below
// and 1 to the right; to its left is the special button, or without one button 2, the end of its
// own row.
void CStrategyKenkyuuCmdDialog::LinkPads() {
    // Up, down, left, right of buttons 0..16; -1 is the special button. Without one, its links wrap
    // within the left groups.
    static constexpr int32_t kLinks[17][4] = {
        {13, 3, -1, 1}, {14, 4, 0, 2},  {15, 5, 1, -1}, {0, 6, -1, 4},  {1, 7, 3, 5},   {2, 8, 4, -1},
        {3, 9, -1, 7},  {4, 10, 6, 8},  {5, 11, 7, -1}, {6, 13, 12, 10}, {7, 14, 9, 11}, {8, 15, 10, 12},
        {-1, 16, 11, 9}, {9, 0, 16, 14}, {10, 1, 13, 15}, {11, 2, 14, 16}, {12, -1, 15, 13}};
    static constexpr int32_t kWithout[17][4] = {
        {13, 3, 2, 1}, {14, 4, 0, 2},  {15, 5, 1, 0},  {0, 6, 5, 4},   {1, 7, 3, 5},   {2, 8, 4, 3},
        {3, 9, 8, 7},  {4, 10, 6, 8},  {5, 11, 7, 6},  {6, 13, 12, 10}, {7, 14, 9, 11}, {8, 15, 10, 12},
        {16, 16, 11, 9}, {9, 0, 16, 14}, {10, 1, 13, 15}, {11, 2, 14, 16}, {12, 12, 15, 13}};
    CView* special = pcSpecialButton();
    // Only kLinks contains -1, and it is used only when there is a special button, so the null one
    // is never handed out here.
    const auto at = [&](int32_t n) -> CView* { return n < 0 ? special : m_apcButton[n]; };
    for (int32_t t = 0; t < 17; ++t) {
        const int32_t(&link)[4] = special != nullptr ? kLinks[t] : kWithout[t];
        AddPadInfo(m_apcButton[t], at(link[0]), at(link[1]), at(link[2]), at(link[3]), 0, 0, 0, 0, 0);
    }
    // The way back from the special button. Many buttons lead to it, but each direction can return
    // to only one: up to 16, down to 12, left to 5 and right to 3, each of which links to it in
    // the opposite direction.
    if (special != nullptr) {
        AddPadInfo(special, m_apcButton[16], m_apcButton[12], m_apcButton[5], m_apcButton[3], 0, 0, 0, 0, 0);
    }
}

// A push on an open technology is both choice and decision: the technology is stored first, then
// the decide button is entered, so that bGetParam finds it after DoModal. Every record, handled
// here or not, still goes on to the base.
void CStrategyKenkyuuCmdDialog::EventHandle(SEventRecord& record) {
    if (record.nType == SEventRecord::kTypePush) {
        const uint32_t first = rGetParam().uiDialogId + 1;
        const uint32_t t = record.uiId - first;
        // The subtraction above is unsigned, so an id below the first wraps to a huge number; the
        // comparison with first rules that out, and the one with kTechnologyNum keeps the index
        // inside the array.
        if (record.uiId >= first && t < static_cast<uint32_t>(kTechnologyNum) && m_apcButton[t] != nullptr &&
            m_apcButton[t]->eGetCode() == RESULT_EXP_AVAIL_TECHNO_OK) {
            m_pTechnology = g_GameData.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(t));
            CQuorDialog::EnterDecideButton();
        }
    }
    CQuorDialog::EventHandle(record);
}

void CStrategyKenkyuuCmdDialog::SetVisible(int32_t visible) {
    // The base shows every child of the dialog's view: the hidden rows and buttons are hidden after it.
    CQuorDialog::SetVisible(visible);
    for (int32_t i = 0; i < 4; ++i) {
        if (m_apcRow[i] != nullptr) {
            // The title of the special group stays hidden when there is no special technology,
            // even while the dialog is being shown.
            m_apcRow[i]->SetVisible(i == 3 && m_nSpecial == 0 ? 0 : visible);
        }
    }
    for (CTechnoButton* button : m_apcButton) {
        if (button != nullptr) {
            // Each button decides for itself when the dialog is shown. Showing them all would pile
            // the special buttons on top of each other, as they share one position.
            button->SetVisible(visible != 0 ? button->nGetVisible() : 0);
        }
    }
    if (m_pcBack != nullptr) {
        m_pcBack->SetVisible(visible);
    }
    if (m_pcHint != nullptr) {
        m_pcHint->SetVisible(visible);
    }
}

// The rows, the background and the hint are added one by one before the base adds the dialog. The
// technology buttons are not among them; they were put into the dialog's view with AddView when
// they were made.
bool CStrategyKenkyuuCmdDialog::bAddToManager() {
    for (CParamView2* row : m_apcRow) {
        if (row != nullptr) {
            row->bAddToManager();
        }
    }
    if (m_pcBack != nullptr) {
        m_pcBack->bAddToManager();
    }
    if (m_pcHint != nullptr) {
        m_pcHint->bAddToManager();
    }
    return CQuorDialog::bAddToManager();
}

// Destroys the buttons and parts before the base removes the dialog. They are built anew by Open,
// so no pointer to them may be kept past this call.
bool CStrategyKenkyuuCmdDialog::bRemoveFromManager() {
    DestroyTechnoButton();
    DestroyPart();
    CQuorDialog::DeleteButton();
    return CQuorDialog::bRemoveFromManager();
}
