// Edit mode's city editor, its three slider pages, its technology list and the technology settlement.
#include "edit/mode/city_edit.h"

#include <cstring>

#include "core/lowlib/int_math.h"
#include "edit/creation/edit_view_parts.h"
#include "edit/mode/edit_caption.h"
#include "edit/mode/edit_panes.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/city_tech_entity.h"
#include "params/param_city.h"
#include "params/param_city_tech.h"
#include "rules/quorfunc_city_tech.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/param_view2.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"
#include "ui/panes/di_minimap_view.h"
#include "ui/panes/pane_parts.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace city_edit {

using SLayout = CParamView2::SLayoutParam;
using SPage = CEditSliderPageDlg::SPage;

constexpr int32_t kCityTechNum = 37;
constexpr const char* kPageLabels[CCityEdit::kPageNum] = {
    "\x93\x73\x8e\x73",  // 都市
    "\x95\xba\x8a\xed",  // 兵器
    "\x95\xba\x91\x95",  // 兵装
    "\x8b\x5a\x8f\x70",  // 技術
};
constexpr const char* kCapital = "\x8f\x42\x93\x73";   // 州都
constexpr const char* kFrontLine = "\x91\x4f\x90\xfc";  // 前線
// What each page button runs.
constexpr void (CCityEdit::*kPages[CCityEdit::kPageNum])() = {&CCityEdit::EditCity, &CCityEdit::EditArms,
                                                             &CCityEdit::EditArmament, &CCityEdit::EditTechnology};
// The information rows' columns.
constexpr int32_t kColumns[CCityEdit::kRowNum] = {2, 4, 25, 5, 8, 7, 11, 33, 70, 13, 14, 65, 66, 67, 68, 69};
constexpr int32_t kHeaderColumns[CCityEdit::kHeaderNum] = {0, 3};
// A row's value well runs from the caption's end in steps of ten and closes with the plate's end: a
// value 90 wide from 150 keeps that end inside the 260-wide row, the value in the well's middle.
constexpr SLayout kRowLayout = {10, 120, 0, 150, 90, 2, 0};
constexpr SLayout kHeaderLayout = {10, 200, 0, 220, 260, 0, 0};
// The minimap at the size its dots are laid out for, left of the governor's portrait.
constexpr CREGION kMinimap = {580, 40, 206, 172};
// The governor's large portrait behind the right column, and the separator lines under the header and
// above the technology markers.
constexpr CREGION kPortrait = {792, 52, 288, 410};
constexpr CREGION kSeparators[2] = {{40, 94, 530, 4}, {40, 373, 530, 4}};
constexpr uint32_t kListId = 0x58000;

const LIST_PARAM* Column(int32_t c) { return SParamCity::GetListParam(c); }

const SPage& CityPage()
{
    static const SPage page = {800, 272, kPageLabels[0], 3,
                               {{Column(11), 0, CCity::kSoldierMax, 1000},
                                {Column(33), 1, 1, 10},
                                {Column(70), 0, CCity::kSecurityMax, 100}}};
    return page;
}

const SPage& ArmsPage()
{
    static const SPage page = {800, 224, kPageLabels[1], 2,
                               {{Column(13), 0, CCity::kSiegeMax, 10}, {Column(14), 0, CCity::kSiegeMax, 10}}};
    return page;
}

const SPage& ArmamentPage()
{
    static const SPage page = {800, 376, kPageLabels[2], 5,
                               {{Column(65), 0, CCity::kSoldierMax, 1000},
                                {Column(66), 0, CCity::kSoldierMax, 1000},
                                {Column(67), 0, CCity::kSoldierMax, 1000},
                                {Column(68), 0, CCity::kSoldierMax, 1000},
                                {Column(69), 0, CCity::kSoldierMax, 1000}}};
    return page;
}

int32_t Clamp(uint32_t v, int32_t max) { return v > static_cast<uint32_t>(max) ? max : static_cast<int32_t>(v); }

// A part of maximum max scaled to percent, at least 1 and at most max.
int32_t Scaled(int32_t percent, int32_t max)
{
    const uint32_t v = uiRmul(static_cast<uint32_t>(percent < 0 ? 0 : percent), static_cast<uint32_t>(max < 0 ? 0 : max));
    return v < 1u ? 1 : Clamp(v, max);
}

// Parts at 0 and absent parts (-1) are left untouched; any other goes to percent of its maximum.
template <class TGet, class TSet>
void ScalePart(TGet get, TSet set, int32_t percent, int32_t max)
{
    if (get() > 0) {
        set(Scaled(percent, max));
    }
}

CCity* pcRealCity(int32_t c) { return pcValid(g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c))); }
CCityTech* pcCityTech(int32_t t) { return pcValid(g_GameData.cGetCityTechElement()->pcGetCityTech(static_cast<ECityTech>(t))); }

}  // namespace city_edit

// ======== the pages ========

CCityEditCityDlg::CCityEditCityDlg() : CEditSliderPageDlg(city_edit::CityPage()) {}

void CCityEditCityDlg::SetCity(CCity* city)
{
    if (city == nullptr || city->pGetRecord() == nullptr) {
        return;
    }
    const int32_t max = city->nCalcMaxDefense();
    SetRange(SLIDER_DEFENCE, 1, static_cast<uint32_t>(max > 1 ? max : 1));
    SetValue(SLIDER_SOLDIER, static_cast<uint32_t>(city->nGetSoldier()));
    SetValue(SLIDER_DEFENCE, static_cast<uint32_t>(city->nCalcDefense()));
    SetValue(SLIDER_SECURITY, static_cast<uint32_t>(city->nGetSecurity()));
}

CCityEditArmsDlg::CCityEditArmsDlg() : CEditSliderPageDlg(city_edit::ArmsPage()) {}

void CCityEditArmsDlg::SetCity(CCity* city)
{
    if (city == nullptr || city->pGetRecord() == nullptr) {
        return;
    }
    SetValue(SLIDER_SHOUSHA, static_cast<uint32_t>(city->nGetHeisouNum(static_cast<EHeisou>(0))));
    SetValue(SLIDER_TOUSEKI, static_cast<uint32_t>(city->nGetHeisouNum(static_cast<EHeisou>(1))));
}

CCityEditArmamentDlg::CCityEditArmamentDlg() : CEditSliderPageDlg(city_edit::ArmamentPage()) {}

void CCityEditArmamentDlg::SetCity(CCity* city)
{
    if (city == nullptr || city->pGetRecord() == nullptr) {
        return;
    }
    // Arms 2..6 in slider order.
    for (int32_t i = 0; i < SLIDER_NUM; ++i) {
        SetValue(i, static_cast<uint32_t>(city->nGetHeisouNum(static_cast<EHeisou>(2 + i))));
    }
}

// ======== the editor ========

CCityEdit::CCityEdit()
    : CEditFrameDlg(NAV_FOCUS_LIST, m_apcPage, kPageNum, m_apcHeader, kHeaderNum, m_apcRow, kRowNum)
{
}

CCityEdit::~CCityEdit() { CCityEdit::DeleteViews(); }

void CCityEdit::Initialize(SQuorDialogParam& param)
{
    static_cast<void>(BackupCityData(param.pAllocator));
    CStrategyBaseCmdDialog2::Initialize(param);
}

bool CCityEdit::BackupCityData(ovra::IMemoryAllocator* allocator)
{
    return m_Copy.bCreate(g_GameData.cGetCityElement(), pWidgetAllocator(allocator));
}

void CCityEdit::RestoreCityData() { m_Copy.Commit(g_GameData.cGetCityElement()); }

void CCityEdit::SetCity(ECity city)
{
    m_pcReal = pcValid(g_GameData.cGetCityElement()->pcGetCity(city));
    if (m_pcReal != nullptr) {
        SetCityData(city);
    }
    m_eCity = city;
}

void CCityEdit::SetCityData(ECity city)
{
    if (!m_Copy.bSetRecord(static_cast<uint32_t>(city))) {
        return;
    }
    ResetAllStayers();
    // The city's technology entities follow its slots.
    for (int32_t k = 0; k < CCity::kCityTechSlotNum; ++k) {
        CCityTechEntity* entity = g_GameData.cGetCityTechEntityElement()->pcGetCityTechEntity(rWorking().eGetCityTechEntity(k));
        if (entity != nullptr && entity->pGetRecord() != nullptr) {
            entity->SetCityTech(rWorking().eGetCityTech(static_cast<uint32_t>(k)));
        }
    }
}

bool CCityEdit::IsChangedData(ECity city) const { return m_Copy.IsChanged(static_cast<uint32_t>(city)); }

void CCityEdit::ResetAllStayers()
{
    rWorking().ResetAllStayers();
    for (int32_t p = 0; p < 1500; ++p) {
        CPerson* person = pcValid(g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)));
        if (person == nullptr || person->pGetLocationCity() != m_pcReal || m_pcReal == nullptr) {
            continue;
        }
        CCity::ESTAYERSTYPE type;
        if (person->IsZaiya()) {
            type = CCity::STAYERS_ZAIYA;
        } else if (person->IsMihakken()) {
            type = CCity::STAYERS_MIHAKKEN;
        } else if (person->IsHoryo()) {
            type = CCity::STAYERS_HORYO;
        } else if (person->IsGeneki()) {
            type = CCity::STAYERS_GENEKI;
        } else {
            continue;
        }
        rWorking().AddStayer(type, static_cast<EPerson>(p));
    }
}

void CCityEdit::SetDefence(int32_t percent)
{
    if (pcGetWorking() == nullptr) {
        return;
    }
    CCity& c = rWorking();
    const int32_t gate = c.CalcMaxGateDef();
    const int32_t barrier = c.CalcMaxBarrierDef();
    const int32_t kyouka = c.CalcMaxKyoukaJinDef();
    const int32_t heihou = c.CalcMaxHeihouJinDef();
    // The first set, then the second.
    for (const bool second : {false, true}) {
        for (uint32_t n = 0; n < CCity::kGateNum; ++n) {
            city_edit::ScalePart([&] { return second ? c.nGetGateDefense2(n) : c.nGetGateDefense(n); },
                                 [&](int32_t v) { second ? c.SetGateDefense2(n, v) : c.SetGateDefense(n, v); }, percent, gate);
        }
        city_edit::ScalePart([&] { return second ? c.nGetBarrierDefense2() : c.nGetBarrierDefense(); },
                             [&](int32_t v) { second ? c.SetBarrierDefense2(v) : c.SetBarrierDefense(v); }, percent, barrier);
        city_edit::ScalePart([&] { return second ? c.nGetHeihouJinDef2() : c.nGetHeihouJinDef(); },
                             [&](int32_t v) { second ? c.SetHeihouJinDef2(v) : c.SetHeihouJinDef(v); }, percent, heihou);
        for (uint32_t n = 0; n < CCity::kKyoukaJinNum; ++n) {
            city_edit::ScalePart([&] { return second ? c.nGetKyoukaJinDef2(n) : c.nGetKyoukaJinDef(n); },
                                 [&](int32_t v) { second ? c.SetKyoukaJinDef2(n, v) : c.SetKyoukaJinDef(n, v); }, percent,
                                 kyouka);
        }
    }
}

void CCityEdit::WriteCityPage(uint32_t soldiers, uint32_t defence, uint32_t security)
{
    using city_edit::Clamp;
    if (pcGetWorking() == nullptr) {
        return;
    }
    rWorking().SetSoldier(Clamp(soldiers, CCity::kSoldierMax));
    // A city without defence parts keeps its defence as it is.
    const int32_t max = rWorking().nCalcMaxDefense();
    if (max > 0) {
        const uint32_t percent = static_cast<uint32_t>(uint64_t{defence} * 100u / static_cast<uint32_t>(max));
        SetDefence(static_cast<int32_t>(percent > 0x7fffffffu ? 0x7fffffffu : percent));
    }
    rWorking().SetSecurity(Clamp(security, CCity::kSecurityMax));
}

void CCityEdit::WriteArmsPage(uint32_t rams, uint32_t catapults)
{
    using city_edit::Clamp;
    if (pcGetWorking() == nullptr) {
        return;
    }
    rWorking().SetShousha(Clamp(rams, CCity::kSiegeMax));
    rWorking().SetTouseki(Clamp(catapults, CCity::kSiegeMax));
}

void CCityEdit::WriteArmamentPage(const uint32_t (&values)[CCityEditArmamentDlg::SLIDER_NUM])
{
    using city_edit::Clamp;
    if (pcGetWorking() == nullptr) {
        return;
    }
    rWorking().SetJuusou(Clamp(values[0], CCity::kSoldierMax));
    rWorking().SetOotate(Clamp(values[1], CCity::kSoldierMax));
    rWorking().SetKogai(Clamp(values[2], CCity::kSoldierMax));
    rWorking().SetSensha(Clamp(values[3], CCity::kSoldierMax));
    rWorking().SetRendo(Clamp(values[4], CCity::kSoldierMax));
}

namespace city_edit {

// Runs one page over the hidden editor; true when it was decided.
template <class TPage>
bool RunPage(CCityEdit& editor, ovra::IMemoryAllocator* allocator, TPage& page)
{
    page.InitializePage(allocator);
    page.SetCity(editor.pcGetWorking());
    editor.SetVisible(0);
    return page.DoModal() == 1;
}

}  // namespace city_edit

void CCityEdit::EditCity()
{
    CCityEditCityDlg page;
    if (city_edit::RunPage(*this, pGetParamAllocator(), page)) {
        WriteCityPage(page.dwGetValue(CCityEditCityDlg::SLIDER_SOLDIER), page.dwGetValue(CCityEditCityDlg::SLIDER_DEFENCE),
                      page.dwGetValue(CCityEditCityDlg::SLIDER_SECURITY));
    }
    SetVisible(1);
    UpdateAll();
}

void CCityEdit::EditArms()
{
    CCityEditArmsDlg page;
    if (city_edit::RunPage(*this, pGetParamAllocator(), page)) {
        WriteArmsPage(page.dwGetValue(CCityEditArmsDlg::SLIDER_SHOUSHA), page.dwGetValue(CCityEditArmsDlg::SLIDER_TOUSEKI));
    }
    SetVisible(1);
    UpdateAll();
}

void CCityEdit::EditArmament()
{
    CCityEditArmamentDlg page;
    if (city_edit::RunPage(*this, pGetParamAllocator(), page)) {
        uint32_t values[CCityEditArmamentDlg::SLIDER_NUM];
        for (int32_t i = 0; i < CCityEditArmamentDlg::SLIDER_NUM; ++i) {
            values[i] = page.dwGetValue(i);
        }
        WriteArmamentPage(values);
    }
    SetVisible(1);
    UpdateAll();
}

uint32_t CCityEdit::uiMakeTechnologyRows(CSelData (&rows)[37]) const
{
    uint32_t count = 0;
    const CCity* working = m_pcReal != nullptr ? pcBound(&m_Copy.rGetWorking()) : nullptr;
    for (int32_t t = 0; t < city_edit::kCityTechNum; ++t) {
        CCityTech* tech = city_edit::pcCityTech(t);
        if (tech == nullptr) {
            continue;
        }
        const bool held = working != nullptr && working->IsAbleToGetCityTech(static_cast<ECityTech>(t));
        rows[count++] = CSelData(tech, 1, held ? 1 : 0);
    }
    return count;
}

void CCityEdit::WriteTechnologies(const CSelData* rows, uint32_t count, int32_t result)
{
    if (pcGetWorking() == nullptr || rows == nullptr || result < 0 || static_cast<uint32_t>(result) > count) {
        return;
    }
    uint32_t slot = 0;
    for (uint32_t r = 0; r < count && slot < CCity::kCityTechSlotNum; ++r) {
        const auto* tech = static_cast<const CCityTech*>(rows[r].pGetData());
        if (rows[r].isSelected() && tech != nullptr) {
            rWorking().SetCityTech(slot++, tech->eGetIndex());
        }
    }
    for (; slot < CCity::kCityTechSlotNum; ++slot) {
        rWorking().SetCityTech(slot, static_cast<ECityTech>(-1));
    }
}

void CCityEdit::EditTechnology()
{
    CSelData rows[city_edit::kCityTechNum];
    const uint32_t count = uiMakeTechnologyRows(rows);
    ovra::IMemoryAllocator* heap = pWidgetAllocator(pGetParamAllocator());
    SetVisible(0);
    CListCtrl* saved = CListManager::pGetActiveListCtrl();
    CListManager::SetActiveListCtrl(nullptr);
    CListCtrl list;
    list.SetFlag(CListCtrl::FLAG_CITY_EDIT_CITY_TECH, 1);
    CListManager::AddCaption(static_cast<E_DLGCAPTION>(kTechCaption));
    auto* work = heap != nullptr ? const_cast<ovra::CMemoryAllocator*>(heap->AsCMemoryAllocator()) : nullptr;
    const int32_t result = list.nOpen(LISTTYPE_NORMAL, kListDataCityTech, rows, count, 0, kTechSelectMax, LBMODE_MULTI,
                                      this, SParamCityTech::pGetTabSet(SParamCityTech::kTabSetCityTech), city_edit::kListId,
                                      static_cast<ECancel>(2), heap, work, -1, 0, nullptr, 0);
    CListManager::RemoveCaption(static_cast<E_DLGCAPTION>(kTechCaption));
    CListManager::SetActiveListCtrl(saved);
    WriteTechnologies(rows, count, result);
    SetVisible(1);
    UpdateAll();
}

void CCityEdit::EnterDecideButton()
{
    m_Copy.ClearLeft();
    RestoreCityData();
    SetCityData(m_eCity);
    CStrategyBaseCmdDialog2::EnterDecideButton();
}

void CCityEdit::UpdateCity()
{
    using namespace city_edit;
    CCity* working = pcGetWorking();
    if (working == nullptr) {
        return;
    }
    edit_caption::JoinNameRuby(m_szHeader, sizeof(m_szHeader), working->strGetName(), 4, working->strGetRuby(), 6);
    for (int32_t h = 0; h < kHeaderNum; ++h) {
        if (m_apcHeader[h] != nullptr) {
            m_apcHeader[h]->set_right(Column(kHeaderColumns[h]), working);
        }
    }
    if (m_apcHeader[0] != nullptr) {
        m_apcHeader[0]->set_left(m_szHeader);
    }
    for (int32_t r = 0; r < kRowNum; ++r) {
        if (m_apcRow[r] != nullptr) {
            m_apcRow[r]->set_right(Column(kColumns[r]), working);
        }
    }
    if (m_apcState[0] != nullptr) {
        std::strncpy(m_szType, working->strGetTypeName(), sizeof(m_szType) - 1);
        m_apcState[0]->SetString(m_szType);
        m_apcState[0]->SetCity(m_eCity);
    }
    for (int32_t k = 0; k < kTechMarkerNum; ++k) {
        if (m_apcTech[k] == nullptr) {
            continue;
        }
        const CCityTech* tech = pcCityTech(working->eGetCityTech(static_cast<uint32_t>(k)));
        m_apcTech[k]->SetString(tech != nullptr && working->eGetCityTech(static_cast<uint32_t>(k)) >= 0 ? tech->strGetName() : "");
    }
    m_Sprites.Update(pcValid(g_GameData.cGetForceElement()->pcGetForce(working->eGetForce())),
                     pcValid(g_GameData.cGetPersonElement()->pcGetPerson(working->eGetTaishu())), pGetParamAllocator());
    if (m_pcMinimap != nullptr) {
        m_pcMinimap->HighlightCity(m_pcReal);
    }
    UpdateVisible();
}

void CCityEdit::UpdateVisible()
{
    if (!isVisible() || pcGetWorking() == nullptr) {
        return;
    }
    int32_t enemy = 0;
    int32_t exposed = 0;
    rWorking().IsFrontLine(enemy, exposed);
    newgame_parts::Show(m_apcState[0], 1);
    newgame_parts::Show(m_apcState[1], rWorking().IsPrincipalCity() ? 1 : 0);
    newgame_parts::Show(m_apcState[2], enemy != 0 ? 1 : 0);
    for (CMarkerView* marker : m_apcTech) {
        newgame_parts::Show(marker, 1);
    }
    m_Sprites.Show(1);
    newgame_parts::Show(m_pcEmperor, SParamCity::i_kantei(&rWorking()) > 0 ? 1 : 0);
}

void CCityEdit::CreateViews()
{
    using namespace city_edit;
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CView* view = pcGetDialogView();
    const uint32_t priority = rGetParam().uiPriority;
    uint32_t id = view->uiGetId() + 1;
    for (int32_t h = 0; h < kHeaderNum; ++h) {
        m_apcHeader[h] = newgame_parts::pMakeRow(view, allocator, id++, priority + 2, CREGION(40, 24 + 36 * h, 520, 32),
                                                 kHeaderLayout, nullptr);
    }
    if (m_apcHeader[1] != nullptr) {
        m_apcHeader[1]->set_left(Column(kHeaderColumns[1]));
    }
    for (int32_t r = 0; r < kRowNum; ++r) {
        const int32_t column = r / 8;
        m_apcRow[r] = newgame_parts::pMakeRow(view, allocator, id++, priority + 2,
                                              CREGION(40 + 270 * column, 100 + 34 * (r % 8), 260, 32), kRowLayout, nullptr);
        if (m_apcRow[r] != nullptr) {
            m_apcRow[r]->set_left(Column(kColumns[r]));
        }
    }
    const char* stateTexts[kStateMarkerNum] = {"", kCapital, kFrontLine};
    for (int32_t m = 0; m < kStateMarkerNum + kTechMarkerNum; ++m) {
        auto* marker = pNewWidgetObject<CMarkerView>(allocator);
        if (marker == nullptr) {
            continue;
        }
        const bool state = m < kStateMarkerNum;
        const int32_t k = state ? m : m - kStateMarkerNum;
        const CREGION region = state ? CREGION(592 + 66 * k, 310, 62, 28)
                                     : CREGION(40 + 176 * (k % 3), 384 + 32 * (k / 3), 170, 28);
        marker->Create(id++, priority + 3, region, static_cast<EG1T>(state ? 35 : 42), view, allocator);
        marker->SetString(state ? stateTexts[k] : "");
        view->AddView(marker);
        (state ? m_apcState[k] : m_apcTech[k]) = marker;
    }
    LayoutHelper::LoadHanyouBtnParts(1);
    for (int32_t b = 0; b < kPageNum; ++b) {
        pcMakePageButton(b, view->uiGetId() + kPageButtonId + static_cast<uint32_t>(b), priority + 3,
                         CREGION(592 + 100 * (b % 2), 350 + 48 * (b / 2), 96, 44), kPageLabels[b], &m_aFocus[b]);
    }
    LayoutHelper::LoadHanyouBtnParts(0);
    m_pcMinimap = pcMakeMinimap(kMinimap, priority + 2);
    m_Sprites.Create(*view, allocator, priority, CNPOINT(548, 30), kPortrait, kSeparators);
    m_pcEmperor = pane_parts::pcPartSprite(allocator, view, CNPOINT(516, 28), priority + 3, 1116, 281);
}

void CCityEdit::DeleteViews()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    if (allocator == nullptr) {
        return;
    }
    newgame_parts::DropView(m_pcMinimap, allocator);
    static_cast<void>(bDropPageButtons());
    m_Sprites.Drop(allocator);
    newgame_parts::Drop(m_pcEmperor, allocator);
    edit_view_parts::DropViews(m_apcTech, allocator);
    edit_view_parts::DropViews(m_apcState, allocator);
    DropRows();
}

bool CCityEdit::bOnPageButton(int32_t n) { return bRunPage(*this, city_edit::kPages, n, false); }

void CCityEdit::SetVisible(int32_t visible)
{
    CStrategyBaseCmdDialog2::SetVisible(visible);
    ShowFrame(visible);
    edit_view_parts::ShowAll(m_apcState, visible);
    edit_view_parts::ShowAll(m_apcTech, visible);
    newgame_parts::Show(m_pcMinimap, visible);
    m_Sprites.Show(visible);
    if (visible == 0) {
        newgame_parts::Show(m_pcEmperor, 0);
    }
    if (visible != 0) {
        UpdateVisible();
    }
}

bool CCityEdit::bAddToManager()
{
    AddRowsToView();
    m_Sprites.AddToManager();
    if (m_pcEmperor != nullptr) {
        m_pcEmperor->bAddToManager();
    }
    return CStrategyBaseCmdDialog2::bAddToManager();
}

// ======== the technology settlement ========

void SCityTechHeld::Record()
{
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        const CCity* city = city_edit::pcRealCity(c);
        for (int32_t t = 0; t < city_edit::kCityTechNum; ++t) {
            const auto tech = static_cast<ECityTech>(t);
            abHeld[c][t] = city != nullptr && city->IsAbleToGetCityTech(tech) && city->IsEnoughHouseForCityTech(tech);
        }
    }
}

void SCityTechHeld::Settle() const
{
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        CCity* city = city_edit::pcRealCity(c);
        if (city == nullptr) {
            continue;
        }
        for (int32_t t = 0; t < city_edit::kCityTechNum; ++t) {
            const auto tech = static_cast<ECityTech>(t);
            if (abHeld[c][t]) {
                if (!city->IsAbleToGetCityTech(tech)) {
                    quorfunc::ResetAfterLoseCityTech(city, tech);
                    quorfunc::StopHeisouSeizou(city, tech);
                }
            } else if (city->IsCityTechEnabled(tech)) {
                quorfunc::SetAfterGetCityTech(city, tech);
            }
        }
    }
}

// ======== the entry ========

void CCityEditCtrl::DoCommand(ovra::IMemoryAllocator* list, ovra::IMemoryAllocator* pane, ECity city, int32_t mode)
{
    SQuorDialogParam param = EditFrameParam(list, CCityEdit::kCaption);
    static_cast<void>(pWidgetAllocator(pane));
    CCityEdit editor;
    editor.Initialize(param);
    editor.SetCity(city);
    SCityTechHeld held;
    held.Record();
    editor.RunEntry(mode);
    held.Settle();
}
