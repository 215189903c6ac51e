// The technology dialog: the technology buttons with their availability, the gold and group titles,
// the pad links over the three groups, and the choice a push of an open technology makes.
#include "strategy/commands/dialogs/kenkyuu_techno_dialog.h"

#include <algorithm>
#include <cstdio>

#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/technology.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/strategy_kenkyuu_cmd_ctrl.h"
#include "text/msg_args.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/widget_alloc.h"

namespace kenkyuu_techno_dialog_cpp {

constexpr int32_t kButtonPart = 315;
constexpr uint32_t kMsgKeyGuide = 7116;
constexpr uint32_t kRefusals[6] = {0, 0, 11041, 11042, 11043, 11044};
constexpr int32_t kFontSize = 20;
// "金", "軍略", "政略", "固有".
constexpr const char* kRowLabels[4] = {"\x8b\xe0", "\x8c\x52\x97\xaa", "\x90\xad\x97\xaa", "\x8c\xc5\x97\x4c"};
constexpr CParamView2::SLayoutParamBase kRowRegions[4] = {
    {25, 7, 160, 36}, {34, 64, 60, 36}, {34, 284, 60, 36}, {768, 76, 60, 36}};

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

void CTechnoButton::Create(CTechnology* technology, CForce* force, CCity* /*city*/, EResultExpAvailTechno code,
                           uint32_t id, uint32_t priority, const CNPOINT& position, int32_t visible, CView* parent,
                           ovra::IMemoryAllocator* allocator) {
    m_eCode = code;
    CQuorStrNarButton::Create(id, priority, CREGION(position.x, position.y, kWidth, kHeight), parent, allocator);
    LayoutHelper::SetButtonMultiParts(this, static_cast<ESurfaceParts>(kButtonPart));
    // The name and the level reached of the maximum.
    char label[96] = {};
    const int32_t t = technology != nullptr ? technology->eGetIndex() : -1;
    if (technology != nullptr && force != nullptr) {
        std::snprintf(label, sizeof(label), "%s %d/%d", technology->strGetName(), force->nGetTechnologyLevelBase(t),
                      force->nGetMaxTechnologyLevel(t));
    } else if (technology != nullptr) {
        std::snprintf(label, sizeof(label), "%s", technology->strGetName());
    }
    SetString(label, nullptr, TEXT_LOCATE_CENTER);
    m_nVisible = visible != 0 && code != RESULT_EXP_AVAIL_TECHNO_NO_MAX ? 1 : 0;
    m_uiRefusal = code >= 0 && code < 6 ? kRefusals[code] : 0;
    if (m_uiRefusal != 0) {
        SetDisableMsg(CreateMessage(CMsgArgs(m_uiRefusal)));
    }
    SetPushable(code == RESULT_EXP_AVAIL_TECHNO_OK ? 1 : 0);
    SetEnable(code != RESULT_EXP_AVAIL_TECHNO_NO_MAX ? 1 : 0);
    SetVisible(m_nVisible);
}

// ======== the dialog ========

CStrategyKenkyuuCmdDialog::~CStrategyKenkyuuCmdDialog() {
    DestroyTechnoButton();
    DestroyPart();
}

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

void CStrategyKenkyuuCmdDialog::Open() {
    if (m_pCity == nullptr) {
        return;
    }
    CreateBase();
    CreateButton();
    CreateTechnoButton();
    CreatePart();
    CQuorDialog::Open();
    DrawKeyGuide(strDialogMessage(kMsgKeyGuide));
    LinkPads();
    InitializeFocus(pcGetDialogView(), nullptr, 1);
    if (CView* first = m_apcButton[std::clamp(m_nFocus, 0, kTechnologyNum - 1)]; first != nullptr) {
        g_WindowSystem.SetFocusView(first, 0);
    }
    UpdateFocus(1);
}

void CStrategyKenkyuuCmdDialog::Close() {
    ReleaseFocus();
    CQuorDialog::Close();
}

void CStrategyKenkyuuCmdDialog::CreateTechnoButton() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    CForce* force = realm_lookup::pcValidForce(m_pCity->eGetForce());
    EResultExpAvailTechno codes[kTechnologyNum];
    std::fill(std::begin(codes), std::end(codes), RESULT_EXP_AVAIL_TECHNO_NO_MAX);
    if (force != nullptr) {
        const ECity cities[1] = {m_pCity->eGetNumber()};
        quorfunc::ExpressAvailableTechnology(force->eGetNumber(), cities, 1, codes, 0);
    }
    m_nSpecial = 0;
    m_nFocus = std::max(m_nFocus, 0);
    for (int32_t t = 0; t < kTechnologyNum && allocator != nullptr && view != nullptr; ++t) {
        CTechnology* technology = g_GameData.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(t));
        if (technology == nullptr) {
            continue;
        }
        // Of the special technologies only the first open to the force shows.
        int32_t visible = 1;
        if (t >= kSpecialFirst) {
            visible = m_nSpecial == 0 && codes[t] != RESULT_EXP_AVAIL_TECHNO_NO_MAX ? 1 : 0;
            m_nSpecial = m_nSpecial != 0 || visible != 0 ? 1 : 0;
        }
        if (m_pTechnology == technology) {
            m_nFocus = t;
        }
        CTechnoButton* button = pNewWidgetObject<CTechnoButton>(allocator);
        if (button == nullptr) {
            continue;
        }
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
        const CParamView2::SLayoutParam layout = i == 0 ? CParamView2::SLayoutParam{4, 50, TEXT_LOCATE_LEFT, 54,
                                                                                     region.w - 58, TEXT_LOCATE_RIGHT,
                                                                                     CParamView2::kStylePlate68}
                                                        : CParamView2::SLayoutParam{0, region.w, TEXT_LOCATE_CENTER, 0, 0,
                                                                                     TEXT_LOCATE_LEFT,
                                                                                     CParamView2::kStylePlate70};
        m_apcRow[i]->Create(rGetParam().uiDialogId + 0x100 + static_cast<uint32_t>(i), rGetParam().uiPriority + 2,
                            &region, &layout, view, allocator, kFontSize);
        m_apcRow[i]->set_left(kRowLabels[i]);
    }
    const CDistrict* district = realm_lookup::pcValidDistrict(m_pCity->eGetDistrict());
    if (m_apcRow[0] != nullptr) {
        m_apcRow[0]->set_right(district != nullptr ? district->nGetGold() : 0);
    }
    if (m_apcRow[3] != nullptr) {
        m_apcRow[3]->SetVisible(m_nSpecial);
    }
}

void CStrategyKenkyuuCmdDialog::DestroyPart() {
    for (CParamView2*& row : m_apcRow) {
        DropDialogChild(row, pAllocator());
    }
}

CView* CStrategyKenkyuuCmdDialog::pcSpecialButton() const {
    for (int32_t t = kSpecialFirst; t < kTechnologyNum; ++t) {
        if (m_apcButton[t] != nullptr && m_apcButton[t]->nGetVisible() != 0) {
            return m_apcButton[t];
        }
    }
    return nullptr;
}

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
    const auto at = [&](int32_t n) -> CView* { return n < 0 ? special : m_apcButton[n]; };
    for (int32_t t = 0; t < 17; ++t) {
        const int32_t(&link)[4] = special != nullptr ? kLinks[t] : kWithout[t];
        AddPadInfo(m_apcButton[t], at(link[0]), at(link[1]), at(link[2]), at(link[3]), 0, 0, 0, 0, 0);
    }
    if (special != nullptr) {
        AddPadInfo(special, m_apcButton[16], m_apcButton[12], m_apcButton[5], m_apcButton[3], 0, 0, 0, 0, 0);
    }
}

void CStrategyKenkyuuCmdDialog::EventHandle(SEventRecord& record) {
    if (record.nType == SEventRecord::kTypePush) {
        const uint32_t first = rGetParam().uiDialogId + 1;
        const uint32_t t = record.uiId - first;
        if (record.uiId >= first && t < static_cast<uint32_t>(kTechnologyNum) && m_apcButton[t] != nullptr &&
            m_apcButton[t]->eGetCode() == RESULT_EXP_AVAIL_TECHNO_OK) {
            m_pTechnology = g_GameData.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(t));
            CQuorDialog::EnterDecideButton();
        }
    }
    CQuorDialog::EventHandle(record);
}

void CStrategyKenkyuuCmdDialog::SetVisible(int32_t visible) {
    for (int32_t i = 0; i < 4; ++i) {
        if (m_apcRow[i] != nullptr) {
            m_apcRow[i]->SetVisible(i == 3 && m_nSpecial == 0 ? 0 : visible);
        }
    }
    for (CTechnoButton* button : m_apcButton) {
        if (button != nullptr) {
            button->SetVisible(visible != 0 ? button->nGetVisible() : 0);
        }
    }
    CQuorDialog::SetVisible(visible);
}

bool CStrategyKenkyuuCmdDialog::bAddToManager() {
    for (CParamView2* row : m_apcRow) {
        if (row != nullptr) {
            row->bAddToManager();
        }
    }
    return CQuorDialog::bAddToManager();
}

bool CStrategyKenkyuuCmdDialog::bRemoveFromManager() {
    DestroyTechnoButton();
    DestroyPart();
    CQuorDialog::DeleteButton();
    return CQuorDialog::bRemoveFromManager();
}
