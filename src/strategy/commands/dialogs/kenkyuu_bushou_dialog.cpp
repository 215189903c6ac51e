// The research officer dialog: the candidates of the city able to research, the default pair, the
// exchange of an officer through the officer lists, and the rows the pair decides.
#include "strategy/commands/dialogs/kenkyuu_bushou_dialog.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/technology.h"
#include "rules/cmd_ctrl_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_domestic.h"
#include "rules/quorfunc_other.h"
#include "rules/realm_lookup.h"
#include "params/param_person.h"
#include "rules/sort_func.h"
#include "strategy/commands/dialogs/facility_dialog_parts.h"
#include "params/param_arms.h"
#include "text/msg_args.h"
#include "text/str_enum_text.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace kenkyuu_bushou_dialog_cpp {

// The officer card: frame, portrait, name plate, texts and the work mark, drawn from these groups.
constexpr int32_t kWidgetGroups[] = {22, 23, 24, 25, 26, 52, 53, 95};
constexpr int32_t kFrameFirst = 592;
constexpr int32_t kFrameLast = 600;
constexpr int32_t kPlateFirst = 583;
constexpr int32_t kPlateLast = 591;
constexpr CREGION kPortraitRegion{4, 4, 160, 180};
constexpr CREGION kPlateRegion{0, 187, 168, 49};
constexpr int32_t kNameY = 188;
constexpr int32_t kValueY = 208;
constexpr int32_t kColourReached = 2;
constexpr int32_t kWorkIcon = 1473;
constexpr CNPOINT kWorkIconAt{115, 3};
constexpr uint32_t kMsgKeyGuide = 7120;
constexpr uint32_t kMsgNoExchange = 11047;
constexpr int32_t kListKindPerson = 78;
constexpr int32_t kListPriority = 4096;
constexpr int32_t kFontSize = 20;
constexpr int32_t kParamMargin = 34;
constexpr CNPOINT kPlacePos[2] = {{313, 155}, {543, 155}};
// The key guide of the officer list's key over the second place's right.
constexpr CREGION kKeyGuideArea{892, 111, 108, 36};
// The part groups of the panels and dividers, loaded while the dialog is open.
constexpr int32_t kPartGroups[] = {65, 50, 53};
// The background under the cards: the panel, the dividers (into the frame's background, from the
// dialog's top left) and the hint once the pair reaches what the research needs.
constexpr CREGION kBackRegion{0, 0, 1024, 480};
constexpr int32_t kPanelFirst = 640;
constexpr int32_t kPanelLast = 648;
constexpr CREGION kPanelRegion{24, 147, 976, 252};
constexpr int32_t kDividerLeft = -42;
constexpr int32_t kDividerY[2] = {96, 408};
constexpr uint32_t kMsgReached = 11046;
constexpr CREGION kReachedRegion{728, 119, 272, 20};
// The officer lists' first tab, by the technology's first ability (leadership, war, intelligence,
// politics): that ability first.
constexpr int32_t kAbilityTabFirst = 7;
// "研究技法", "研究費用", "金残り", "研究武将条件", "技法所効果", "研究武将", "研究期間", then the average
// by ability: "平均統率", "平均武力", "平均知力", "平均政治", "不明".
constexpr const char* kRowLabels[7] = {
    "\x8c\xa4\x8b\x86\x8b\x5a\x96\x40",         "\x8c\xa4\x8b\x86\x94\xef\x97\x70",
    "\x8b\xe0\x8e\x63\x82\xe8",                 "\x8c\xa4\x8b\x86\x95\x90\x8f\xab\x8f\xf0\x8c\x8f",
    "\x8b\x5a\x96\x40\x8f\x8a\x8c\xf8\x89\xca", "\x8c\xa4\x8b\x86\x95\x90\x8f\xab",
    "\x8c\xa4\x8b\x86\x8a\xfa\x8a\xd4"};
constexpr const char* kAverageLabels[5] = {"\x95\xbd\x8b\xcf\x93\x9d\x97\xa6", "\x95\xbd\x8b\xcf\x95\x90\x97\xcd",
                                           "\x95\xbd\x8b\xcf\x92\x6d\x97\xcd", "\x95\xbd\x8b\xcf\x90\xad\x8e\xa1",
                                           "\x95\x73\x96\xbe"};
// The top line's three rows start 270 and 180 apart: the first two end 4 short of the next one's start
// rather than 10 under it, where each value ran into its neighbour's label.
constexpr CParamView2::SLayoutParamBase kRowRegions[8] = {{24, 15, 266, 36},  {294, 15, 176, 36}, {474, 15, 210, 36},
                                                          {24, 55, 400, 36},  {434, 55, 260, 36}, {24, 111, 360, 36},
                                                          {384, 111, 150, 36}, {534, 111, 160, 36}};
// A row's label takes half the row, and at least room for a four-letter label ("研究期間", "平均統率")
// in the row's font within its margins: half of the 150- and 160-wide rows cut the fourth letter.
constexpr int32_t kCaptionLeast = 4 + 4 * kFontSize + 4;
// A row's values end this far inside its plate's right edge, clear of the plate's rim.
constexpr int32_t kValueRim = 10;
// Each half of a two-value row ends this far from the middle of its values.
constexpr int32_t kHalfGap = 10;
// The requirements row and the officers row show two values: the right side and one appended field
// after a divider, each centred in its half; the halves leave 20 between them, the gap the divider is
// drawn over, so that neither value meets its stroke. A row with no second value has no divider.
constexpr int32_t kRequirementRow = 3;
constexpr int32_t kOfficerRow = 5;
constexpr int32_t kTurnsRow = 6;
constexpr int32_t kAverageRow = 7;
// "系統" before the troop arm's type.
constexpr char kLineWord[] = "\x8c\x6e\x93\x9d";
// "%s：%s".
constexpr char kLineFormat[] = "%s\x81\x46%s";
// "%dターン短縮" and "なし".
constexpr char kShortenFormat[] = "\x25\x64\x83\x5e\x81\x5b\x83\x93\x92\x5a\x8f\x6b";
constexpr char kNoShorten[] = "\x82\xc8\x82\xb5";

// The officer lists' tabs: the one that puts the technology's first ability first, or, for a
// technology that asks for no ability (a troop arm's only), the city's officers' tab, so that the
// list never opens without columns.
LIST_TAB_PARAM* pAbilityTabs(int32_t ability) {
    return SParamPerson::pUseRelatedTab(ability >= 0 && ability < 4 ? kAbilityTabFirst + ability
                                                                    : SParamPerson::kRelatedTabCityOfficers);
}

// The abilities a technology may ask for: leadership, war, intelligence, politics (0 to 3).
constexpr int32_t kAbilities = 4;
bool bIsAbility(int32_t ability) { return ability >= 0 && ability < kAbilities; }

int32_t nAbility(const CPerson& person, int32_t ability) {
    switch (ability) {
    case 0: return person.nGetTousotsu();
    case 1: return person.nGetBuryoku();
    case 2: return person.nGetChiryoku();
    case 3: return person.nGetSeiji();
    default: return 0;
    }
}

}  // namespace kenkyuu_bushou_dialog_cpp

using namespace kenkyuu_bushou_dialog_cpp;

// ======== the officer place ========

CBushouSelectionWidget::~CBushouSelectionWidget() { CBushouSelectionWidget::Destroy(); }

void CBushouSelectionWidget::Destroy() {
    // The card is given back by the button's Destroy once it has made it a state's image; otherwise
    // here.
    DropIfStateImage(m_pcSurface);
    CQuorStrNarButton::Destroy();
    if (m_pcSurface != nullptr) {
        m_pcSurface->Clear();
        m_pcSurface = nullptr;
    }
}

bool CBushouSelectionWidget::bCreate(uint32_t id, uint32_t priority, const CNPOINT& position, int32_t pushable,
                                     CView* parent, ovra::IMemoryAllocator* allocator) {
    Create(id, priority, CREGION(position.x, position.y, kWidth, kHeight), parent, allocator);
    SetPushable(pushable);
    SetEnable(1);
    SetDisableMsg(CreateMessage(CMsgArgs(kMsgNoExchange)));
    ovra::IMemoryAllocator* heap = pWidgetAllocator(allocator);
    m_pAllocatorOwn = heap;
    m_pcSurface = CQuorSurface::pNewFromAllocator(heap);
    if (m_pcSurface != nullptr &&
        !m_pcSurface->bCreateEmptyImage(kWidth, kHeight, heap, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        m_pcSurface->Clear();
        m_pcSurface = nullptr;
    }
    if (m_pcSurface != nullptr) {
        m_pcSurface->DrawFillClear(0);
        const CREGION whole(0, 0, kWidth, kHeight);
        for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
            SetImageSurface(static_cast<EButtonState>(s), m_pcSurface, &whole);
        }
    }
    return true;
}

void CBushouSelectionWidget::SetBushou(CPerson* officer, CTechnology* technology, int32_t necessary) {
    if (officer == nullptr) {
        return;
    }
    m_pPerson = officer;
    const int32_t ability = technology != nullptr ? technology->eGetParam(0) : -1;
    m_nValue = nAbility(*officer, ability);
    m_nColour = m_nValue >= necessary + nAdjustParam(kParamMargin) ? kColourReached : 0;
    CQuorSurface* surface = m_pcSurface;
    if (surface == nullptr) {
        return;
    }
    for (const int32_t group : kWidgetGroups) {
        LoadDialogParts(group, 1);
    }
    surface->DrawFillClear(0);
    LayoutHelper::bCreateFromParts(DialogPart(kFrameFirst), DialogPart(kFrameLast), surface,
                                   CREGION(0, 0, kWidth, kHeight), 1, pGetParamAllocatorOf(), static_cast<DRAW_TYPE>(2), 0);
    LayoutHelper::CopyKaoSurface(surface, officer->eGetNumber(), static_cast<enDiffSize>(1), kPortraitRegion);
    LayoutHelper::bCreateFromParts(DialogPart(kPlateFirst), DialogPart(kPlateLast), surface, kPlateRegion, 1,
                                   pGetParamAllocatorOf(), static_cast<DRAW_TYPE>(2), 0);
    LayoutHelper::DrawTextInRegion(surface, CREGION(0, kNameY, kWidth, 20), officer->strGetFullName(),
                                   TEXT_LOCATE_CENTER, static_cast<EFontColor>(0), static_cast<EFontType>(0));
    // A technology that asks for no ability (a troop arm's only, or none) has no value to show: the
    // line stays empty rather than reading a bare 0.
    m_szValueLine[0] = '\0';
    if (bIsAbility(ability)) {
        std::snprintf(m_szValueLine, sizeof(m_szValueLine), "%s %3d",
                      quorfunc::strGetNouryokuName(static_cast<EParamPerson>(ability)), m_nValue);
        LayoutHelper::DrawTextInRegion(surface, CREGION(0, kValueY, kWidth, 20), m_szValueLine, TEXT_LOCATE_CENTER,
                                       static_cast<EFontColor>(m_nColour), static_cast<EFontType>(0));
    }
    // The mark of the facility he works at, where his present work has one.
    m_nWorkKind = -1;
    if (const CActionUnit* unit = officer->pGetLocationActionUnit(); unit != nullptr) {
        const CHouse* house = pcBound(cGetHouseElement()->pcGetHouse(officer->eGetHouse()));
        m_nWorkKind = house != nullptr ? static_cast<int32_t>(house->eGetKind()) : -1;
    }
    if (m_nWorkKind >= 0) {
        LayoutHelper::nDrawPartAt(surface, kWorkIcon + m_nWorkKind, kWorkIconAt);
    }
    for (const int32_t group : kWidgetGroups) {
        LoadDialogParts(group, 0);
    }
}

// ======== the dialog ========

CStrategyKenkyuuSelectBushouCmdDialog::~CStrategyKenkyuuSelectBushouCmdDialog() { DestroyPart(); }

CPerson* CStrategyKenkyuuSelectBushouCmdDialog::pcGetPlace(int32_t place) const {
    return place >= 0 && place < 2 ? m_apPair[place] : nullptr;
}

void CStrategyKenkyuuSelectBushouCmdDialog::PutBushou(int32_t place, CPerson* officer) {
    if (officer == nullptr || place < 0 || place >= 2) {
        return;
    }
    m_apPair[place] = officer;
    if (m_apcPlace[place] != nullptr) {
        m_apcPlace[place]->SetBushou(officer, m_pTechnology, m_nNecessary);
    }
}

bool CStrategyKenkyuuSelectBushouCmdDialog::bGetParam(CPerson** officers, int32_t& turns) const {
    for (int32_t place = 0; place < 2; ++place) {
        CPerson* officer = pcGetPlace(place);
        if (officer == nullptr) {
            return false;
        }
        officers[place] = officer;
    }
    turns = m_nTurns;
    return true;
}

bool CStrategyKenkyuuSelectBushouCmdDialog::bIsFreeBushou(EPerson officer, int32_t place) const {
    const CPerson* other = pcGetPlace(place == 0 ? 1 : 0);
    return other == nullptr || other->eGetNumber() != officer;
}

void CStrategyKenkyuuSelectBushouCmdDialog::Open() {
    m_pForce = m_pCity != nullptr ? realm_lookup::pcValidForce(m_pCity->eGetForce()) : nullptr;
    if (m_pCity == nullptr || m_pTechnology == nullptr || m_pForce == nullptr) {
        return;
    }
    const ETechnology technology = m_pTechnology->eGetIndex();
    m_nLevel = m_pForce->nGetTechnologyLevelBase(technology);
    m_nCost = m_pCity->CalcCostToStudyTechnology(technology);
    m_nNecessary = quorfunc::nGetNecessaryParam(m_pTechnology, m_pForce);
    CreateBase();
    CreateButton();
    for (const int32_t group : kPartGroups) {
        LoadDialogParts(group, 1);
    }
    m_nPartsLoaded = 1;
    if (pAllocator() != nullptr && pcGetDialogView() != nullptr) {
        m_pcKeyGuide = facility_dialog_parts::pNewListKeyGuide(kKeyGuideArea, rGetParam().uiPriority + 2,
                                                               pcGetDialogView(), pAllocator());
    }
    // The city's officers who can take an order and can research the technology, in list order.
    EPerson all[kCandidateMax];
    int32_t count = 0;
    quorfunc::GetEnableOrderPersonArray(m_pCity, all, count, 0, 0, 0);
    m_nCandidate = 0;
    for (int32_t i = 0; i < std::min(count, kCandidateMax); ++i) {
        const CPerson* person = realm_lookup::pcValidPerson(all[i]);
        if (person != nullptr && person->IsAbleToKenyuu(technology)) {
            m_aeCandidate[m_nCandidate++] = all[i];
        }
    }
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    for (int32_t place = 0; place < 2 && allocator != nullptr && view != nullptr; ++place) {
        m_apcPlace[place] = pNewWidgetObject<CBushouSelectionWidget>(allocator);
        if (m_apcPlace[place] != nullptr) {
            m_apcPlace[place]->bCreate(rGetParam().uiDialogId + static_cast<uint32_t>(place) + 2,
                                       rGetParam().uiPriority + 255, kPlacePos[place], m_nCandidate > 2 ? 1 : 0, view,
                                       allocator);
            view->AddView(m_apcPlace[place]);
        }
    }
    CreatePart();
    // The default pair: the candidates in the research order of the technology's first ability.
    EPerson ordered[kCandidateMax];
    std::copy(m_aeCandidate, m_aeCandidate + m_nCandidate, ordered);
    quorfunc::AbstractKenkyuuBushouSet(ordered, m_nCandidate, m_pTechnology->eGetParam(0), m_pTechnology, m_pForce);
    for (int32_t place = 0; place < 2 && place < m_nCandidate; ++place) {
        PutBushou(place, realm_lookup::pcValidPerson(ordered[place]));
    }
    SetBushouInfo();
    CQuorDialog::Open();
    DrawKeyGuide(strDialogMessage(kMsgKeyGuide));
    CView* decide = pcGetDecide();
    AddPadInfo(m_apcPlace[0], decide, decide, m_apcPlace[1], m_apcPlace[1], 0, 0, 0, 0, 0);
    AddPadInfo(m_apcPlace[1], decide, decide, m_apcPlace[0], m_apcPlace[0], 0, 0, 0, 0, 0);
    AddPadInfo(decide, m_apcPlace[0], m_apcPlace[0], nullptr, pcGetCancel(), 0, 0, 0, 0, 0);
    InitializeFocus(pcGetDialogView(), nullptr, 1);
    if (m_apcPlace[0] != nullptr) {
        g_WindowSystem.SetFocusView(m_apcPlace[0], 0);
    }
    UpdateFocus(1);
}

void CStrategyKenkyuuSelectBushouCmdDialog::Close() {
    ReleaseFocus();
    CQuorDialog::Close();
    if (m_nPartsLoaded != 0) {
        for (const int32_t group : kPartGroups) {
            LoadDialogParts(group, 0);
        }
        m_nPartsLoaded = 0;
    }
}

void CStrategyKenkyuuSelectBushouCmdDialog::CreatePart() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    m_pcBack = facility_dialog_parts::pNewSurfaceSprite(kBackRegion, rGetParam().uiPriority + 1, view, allocator);
    if (CQuorSurface* back = m_pcBack != nullptr ? m_pcBack->pGetOwnSurface() : nullptr; back != nullptr) {
        back->DrawFillClear(0);
        facility_dialog_parts::DrawPanel(back, kPanelFirst, kPanelLast, kPanelRegion, allocator);
    }
    const CREGION& base = rcGetBaseRegion();
    for (const int32_t y : kDividerY) {
        facility_dialog_parts::DrawDivider(pcGetBackground(), base.x + kDividerLeft, base.y + y, allocator);
    }
    m_nReachedShown = 0;
    const int32_t ability = m_pTechnology->eGetParam(0);
    // The requirements' second value: the first requirement after a troop arm's line, else the second
    // requirement where the technology asks for one.
    const bool secondRequirement = m_pTechnology->eGetHeika() >= 0
                                       ? m_pTechnology->eGetParam(0) >= 0
                                       : m_pTechnology->eGetParam(1) >= 0 && m_pTechnology->nGetParamVal(1) >= 0;
    for (int32_t i = 0; i < kRowNum; ++i) {
        m_apcRow[i] = pNewWidgetObject<CParamView2>(allocator);
        if (m_apcRow[i] == nullptr) {
            continue;
        }
        const CParamView2::SLayoutParamBase& region = kRowRegions[i];
        const int32_t caption = std::min(std::max(region.w / 2, kCaptionLeast), 140);
        // The rows of two values keep the first half of the value area for the right side.
        const bool twoValues = i == kRequirementRow || i == kOfficerRow;
        const int32_t values = region.w - caption - kValueRim;
        const int32_t right = twoValues ? values / 2 - kHalfGap : values;
        const CParamView2::SLayoutParam layout{4, caption - 4, TEXT_LOCATE_LEFT, caption, right,
                                               twoValues ? TEXT_LOCATE_CENTER : TEXT_LOCATE_RIGHT,
                                               CParamView2::kStylePlate68};
        m_apcRow[i]->Create(rGetParam().uiDialogId + 4, rGetParam().uiPriority + 2, &region, &layout, view, allocator,
                            kFontSize);
        if (twoValues) {
            const int32_t divided = i == kOfficerRow || secondRequirement ? 1 : 0;
            const CParamView2::SAppendLayoutParam field{caption + values / 2 + kHalfGap, values / 2 - kHalfGap, TEXT_LOCATE_CENTER,
                                                        divided};
            m_apcRow[i]->CreateAppend(&field, 1, 0);
            m_apcRow[i]->DrawKugiri();
        }
        m_apcRow[i]->set_left(i < 7 ? kRowLabels[i] : kAverageLabels[ability >= 0 && ability < 4 ? ability : 4]);
        m_aszRowText[i][0][0] = m_aszRowText[i][1][0] = '\0';
    }
    const CDistrict* district = realm_lookup::pcValidDistrict(m_pCity->eGetDistrict());
    const int32_t gold = district != nullptr ? district->nGetGold() : 0;
    char text[kRowTextBytes] = {};
    SetRowText(0, 0, m_pTechnology->strGetName());
    std::snprintf(text, sizeof(text), "%d", m_nCost);
    SetRowText(1, 0, text);
    std::snprintf(text, sizeof(text), "%d", gold - m_nCost);
    SetRowText(2, 0, text);
    // The requirements: without a troop arm the first on the right side and the second (where the
    // technology has one) in the appended field; with one, the arm's line first and the first
    // requirement after it. A requirement the technology does not ask for (no ability) stays empty
    // rather than reading as a bare 0.
    const auto requirement = [this](int32_t j, char* out, uint32_t size) {
        if (m_pTechnology->eGetParam(static_cast<uint32_t>(j)) < 0) {
            out[0] = '\0';
            return;
        }
        std::snprintf(out, size, "%s%d",
                      quorfunc::strGetNouryokuName(static_cast<EParamPerson>(m_pTechnology->eGetParam(j))),
                      m_pTechnology->nGetLeveledParam(j, m_nLevel));
    };
    const EHeika heika = m_pTechnology->eGetHeika();
    if (heika < 0) {
        requirement(0, text, sizeof(text));
        SetRowText(kRequirementRow, 0, text);
        if (m_pTechnology->eGetParam(1) >= 0 && m_pTechnology->nGetParamVal(1) >= 0) {
            requirement(1, text, sizeof(text));
            SetRowText(kRequirementRow, 1, text);
        }
    } else {
        const int32_t type = param_arms::nHeikaType(heika);
        std::snprintf(text, sizeof(text), kLineFormat, kLineWord, type >= 0 ? str::strGetHeikaType(type) : "");
        SetRowText(kRequirementRow, 0, text);
        requirement(0, text, sizeof(text));
        SetRowText(kRequirementRow, 1, text);
    }
}

void CStrategyKenkyuuSelectBushouCmdDialog::SetRowText(int32_t row, int32_t field, const char* text) {
    if (row < 0 || row >= kRowNum || field < 0 || field > 1) {
        return;
    }
    if (field == 0) {
        facility_dialog_parts::KeepRowText(m_apcRow[row], m_aszRowText[row][0], kRowTextBytes, text, false);
    } else {
        facility_dialog_parts::KeepAppendText(m_apcRow[row], 0, m_aszRowText[row][1], kRowTextBytes, text);
    }
}

const char* CStrategyKenkyuuSelectBushouCmdDialog::strGetRowText(int32_t row, int32_t field) const {
    return row >= 0 && row < kRowNum && field >= 0 && field <= 1 ? m_aszRowText[row][field] : "";
}

int32_t CStrategyKenkyuuSelectBushouCmdDialog::nGetRowColour(int32_t row) const {
    return row >= 0 && row < kRowNum && m_apcRow[row] != nullptr
               ? static_cast<int32_t>(m_apcRow[row]->rGetSlot(CParamView2::SPRITE_RIGHT).eColour)
               : -1;
}

void CStrategyKenkyuuSelectBushouCmdDialog::DestroyPart() {
    for (CParamView2*& row : m_apcRow) {
        DropDialogChild(row, pAllocator());
    }
    for (CBushouSelectionWidget*& place : m_apcPlace) {
        DropDialogChild(place, pAllocator());
    }
    facility_dialog_parts::DropSprite(m_pcBack, pAllocator());
    DeleteWidgetObject(m_pcKeyGuide, pAllocator());
}

void CStrategyKenkyuuSelectBushouCmdDialog::SetBushouInfo() {
    if (m_pCity == nullptr || m_pTechnology == nullptr) {
        return;
    }
    const EPerson pair[2] = {pcGetPlace(0) != nullptr ? pcGetPlace(0)->eGetNumber() : kNoPerson,
                             pcGetPlace(1) != nullptr ? pcGetPlace(1)->eGetNumber() : kNoPerson};
    int32_t turns = 0;
    int32_t shortened = 0;
    int32_t average = 0;
    int32_t necessary = 0;
    cmdctrl_util::GetKenkyuuParam(turns, shortened, average, necessary, pair, m_pCity->eGetNumber(),
                                  m_pTechnology->eGetIndex());
    m_nTurns = turns;
    // The turns and the average stand out in colour 2 while the pair shortens the research.
    char text[kRowTextBytes] = {};
    const EFontColor colour = static_cast<EFontColor>(shortened != 0 ? kColourReached : 0);
    for (const int32_t row : {kTurnsRow, kAverageRow}) {
        if (m_apcRow[row] != nullptr) {
            m_apcRow[row]->SetSlotColour(CParamView2::SPRITE_RIGHT, colour);
        }
        std::snprintf(text, sizeof(text), "%d", row == kTurnsRow ? turns : average);
        SetRowText(row, 0, text);
    }
    SetRowText(kOfficerRow, 0, pcGetPlace(0) != nullptr ? pcGetPlace(0)->strGetFullName() : "");
    SetRowText(kOfficerRow, 1, pcGetPlace(1) != nullptr ? pcGetPlace(1)->strGetFullName() : "");
    if (pcGetPlace(0) == nullptr || pcGetPlace(1) == nullptr || m_pForce == nullptr) {
        return;
    }
    // A pair that reaches what the research needs leaves the hint for the rest of the dialog.
    CQuorSurface* back = m_pcBack != nullptr ? m_pcBack->pGetOwnSurface() : nullptr;
    if (shortened != 0 && back != nullptr) {
        CMsgArgs args(kMsgReached);
        args.SetNum(0, necessary);
        LayoutHelper::DrawTextInRegion(back, kReachedRegion, CreateMessage(args), TEXT_LOCATE_LEFT,
                                       static_cast<EFontColor>(0), static_cast<EFontType>(0));
        m_nReachedShown = 1;
    }
    // The facility bonus: the force's highest research-facility levels summed over its cities.
    int32_t sum = 0;
    int32_t districtCount = 0;
    CDistrict* const* districts = m_pForce->pGetManagingDistrictsArray(&districtCount);
    for (int32_t d = 0; districts != nullptr && d < districtCount; ++d) {
        for (int32_t c = 0; districts[d] != nullptr && c < districts[d]->nGetManagingCityNum(); ++c) {
            const CCity* city = districts[d]->pcGetManagingCity(c);
            sum += city != nullptr ? city->nGetHouseDesignKindLv(static_cast<EHouseDesignKind>(5), 0, 0, nullptr) : 0;
        }
    }
    static constexpr int32_t kThresholds[5][2] = {{502, 507}, {501, 506}, {500, 505}, {499, 504}, {498, 503}};
    int32_t shortening = 0;
    for (const auto& pair2 : kThresholds) {
        if (sum >= nAdjustParam(pair2[0])) {
            shortening = nAdjustParam(pair2[1]);
            break;
        }
    }
    std::snprintf(text, sizeof(text), kShortenFormat, shortening);
    SetRowText(4, 0, shortening > 0 ? text : kNoShorten);
}

int32_t CStrategyKenkyuuSelectBushouCmdDialog::nListCandidates(int32_t place, EPerson* out) const {
    int32_t n = 0;
    for (int32_t i = 0; i < m_nCandidate; ++i) {
        if (place < 0 || bIsFreeBushou(m_aeCandidate[i], place)) {
            out[n++] = m_aeCandidate[i];
        }
    }
    const E_PERSONSORT first = quorfunc::eGetPersonSort(m_pTechnology->eGetParam(0));
    const E_PERSONSORT keys[2] = {first != static_cast<E_PERSONSORT>(-1) ? first : PERSONSORT_NUMBER,
                                  PERSONSORT_NUMBER};
    const int32_t ascending[2] = {first != static_cast<E_PERSONSORT>(-1) ? 0 : 1, 1};
    sort_func::bPersonSort(out, static_cast<uint32_t>(n), keys, ascending, 2, kNoPerson, nullptr, nullptr);
    return n;
}

void CStrategyKenkyuuSelectBushouCmdDialog::ChooseForPlace(int32_t place) {
    EPerson list[kCandidateMax];
    const int32_t count = nListCandidates(place, list);
    if (count <= 0) {
        return;
    }
    std::vector<CSelData> rows;
    for (int32_t i = 0; i < count; ++i) {
        rows.emplace_back(realm_lookup::pcValidPerson(list[i]), 1, 0);
    }
    SetVisible(0);
    const int32_t chosen = m_ListCtrl.nOpen(LISTTYPE_NORMAL, static_cast<EDataKind>(kListKindPerson), rows.data(),
                                            static_cast<uint32_t>(count), 1, 1, LBMODE_SINGLE_DECIDE, this,
                                            pAbilityTabs(m_pTechnology->eGetParam(0)),
                                            rGetParam().uiPriority + kListPriority, static_cast<ECancel>(2),
                                            pAllocator(), nullptr, 0, 0, nullptr, 0);
    if (chosen >= 0 && chosen < count) {
        PutBushou(place, static_cast<CPerson*>(rows[static_cast<size_t>(chosen)].pGetData()));
        if (S_PADINFO* info = pcGetPadInfo(pcGetDecide()); info != nullptr) {
            SetPadInfo(info, PADINFODIR_UP, m_apcPlace[place], 0);
            SetPadInfo(info, PADINFODIR_DOWN, m_apcPlace[place], 0);
        }
    }
    SetVisible(1);
    SetBushouInfo();
}

void CStrategyKenkyuuSelectBushouCmdDialog::ShowInfoList() {
    if (m_pTechnology == nullptr || m_nCandidate < 2) {
        return;
    }
    EPerson list[kCandidateMax];
    const int32_t count = nListCandidates(-1, list);
    std::vector<CSelData> rows;
    for (int32_t i = 0; i < count; ++i) {
        const bool placed = !bIsFreeBushou(list[i], 0) || !bIsFreeBushou(list[i], 1);
        rows.emplace_back(realm_lookup::pcValidPerson(list[i]), 1, placed ? 1 : 0);
    }
    SetVisible(0);
    const int32_t result = m_ListCtrl.nOpen(LISTTYPE_NORMAL, static_cast<EDataKind>(kListKindPerson), rows.data(),
                                            static_cast<uint32_t>(count), 2, 2, LBMODE_MULTI, this,
                                            pAbilityTabs(m_pTechnology->eGetParam(0)),
                                            rGetParam().uiPriority + kListPriority, static_cast<ECancel>(2),
                                            pAllocator(), nullptr, 0, 0, nullptr, 0);
    if (result != -1) {
        int32_t place = 0;
        for (const CSelData& row : rows) {
            if (row.isSelected() && place < 2) {
                PutBushou(place++, static_cast<CPerson*>(row.pGetData()));
            }
        }
    }
    SetVisible(1);
    SetBushouInfo();
}

int32_t CStrategyKenkyuuSelectBushouCmdDialog::on_l2_up(EVENT_DATA* /*event*/) {
    const CView* focus = g_WindowSystem.pGetFocusView();
    if (focus != nullptr && (focus == m_apcPlace[0] || focus == m_apcPlace[1])) {
        PlayDialogSE(1);
        ShowInfoList();
    }
    return 1;
}

void CStrategyKenkyuuSelectBushouCmdDialog::EventHandle(SEventRecord& record) {
    if (record.nType == SEventRecord::kTypePush) {
        const uint32_t id = rGetParam().uiDialogId;
        if (record.uiId == id + 2 || record.uiId == id + 3) {
            ChooseForPlace(static_cast<int32_t>(record.uiId - id - 2));
        }
    }
    CQuorDialog::EventHandle(record);
}

void CStrategyKenkyuuSelectBushouCmdDialog::SetVisible(int32_t visible) {
    for (CParamView2* row : m_apcRow) {
        if (row != nullptr) {
            row->SetVisible(visible);
        }
    }
    for (CBushouSelectionWidget* place : m_apcPlace) {
        if (place != nullptr) {
            place->SetVisible(visible);
        }
    }
    if (m_pcBack != nullptr) {
        m_pcBack->SetVisible(visible);
    }
    if (m_pcKeyGuide != nullptr) {
        m_pcKeyGuide->SetVisible(visible);
    }
    CQuorDialog::SetVisible(visible);
}

bool CStrategyKenkyuuSelectBushouCmdDialog::bAddToManager() {
    for (CParamView2* row : m_apcRow) {
        if (row != nullptr) {
            row->bAddToManager();
        }
    }
    if (m_pcBack != nullptr) {
        m_pcBack->bAddToManager();
    }
    if (m_pcKeyGuide != nullptr) {
        m_pcKeyGuide->bAddToManager();
    }
    return CQuorDialog::bAddToManager();
}

bool CStrategyKenkyuuSelectBushouCmdDialog::bRemoveFromManager() {
    DestroyPart();
    CQuorDialog::DeleteButton();
    return CQuorDialog::bRemoveFromManager();
}
