// The officer editor's pages: the slider pages with their ranges, the person page's rows, and the
// runs that hand the decided values to the editor.
#include "edit/mode/person_edit_pages.h"

#include <cstdio>

#include "core/lowlib/func_min_max.h"
#include "edit/creation/edit_select_dialog.h"
#include "edit/creation/edit_view_parts.h"
#include "edit/creation/personality_rows.h"
#include "edit/mode/person_edit.h"
#include "gamedata/adjust_param.h"
#include "gamedata/person.h"
#include "rules/quorfunc.h"
#include "startup/newgame/newgame_view_parts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/font_select_view.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/param_view2.h"
#include "ui/dialogs/slider_dialog.h"
#include "ui/dialogs/slider_view.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/widget_alloc.h"

namespace person_edit_pages {

using S = SPersonSaveData;
using SLayout = CParamView2::SLayoutParam;

enum EPage : int32_t { PAGE_PERSONAL = 0, PAGE_LIFE = 1, PAGE_PERSON = 4, PAGE_ABILITY = 5 };

constexpr uint32_t kPriority = 0x50000;
constexpr int32_t kSliderGroup = 82;
constexpr int32_t kAbilityMaxParam = 448;
constexpr int32_t kSalaryStepParam = 295;
constexpr SLayout kTitleLayout = {10, 140, 0, 0, 0, 0, 0};
constexpr SLayout kValueLayout = {0, 0, 0, 10, 100, 2, 0};

// 統率 武力 知力 政治; 忠誠 俸禄; 寿命
constexpr const char* kAbilityTitles[CPersonEdit::kAbilityNum] = {"\x93\x9d\x97\xa6", "\x95\x90\x97\xcd",
                                                                  "\x92\x6d\x97\xcd", "\x90\xad\x8e\xa1"};
constexpr const char* kLoyaltyTitle = "\x92\x89\x90\xbd";
constexpr const char* kSalaryTitle = "\x95\xee\x98\x5c";
constexpr const char* kLifeTitle = "\x8e\xf5\x96\xbd";

// The person page: the personality rows without the sex (義理 勇猛 兵科 音声).
constexpr int32_t kPersonRows = 4;
constexpr int32_t kFirstTrait = personality_rows::TRAIT_GIRI;
using personality_rows::kHeika;
using personality_rows::kHeikaArm;
using personality_rows::kHeikaNum;
using personality_rows::kVoice;
using personality_rows::kVoiceNum;
constexpr int32_t kPersonWidths[kPersonRows] = {695, 575, 690, 1016};
// "人物"
constexpr const char* kPersonCaption = "\x90\x6c\x95\xa8";
constexpr CNPOINT kArrows[CEditSelectDialog::kSpriteNum] = {{96, 184}, {722, 184}};

PFN_PAGE s_pfnPage = nullptr;

// The page's values through the test's stand-in or the dialog's modal run.
template <class FModal>
bool bRun(int32_t page, int32_t* values, int32_t count, FModal modal)
{
    if (s_pfnPage != nullptr) {
        return s_pfnPage(page, values, count);
    }
    return modal();
}

// A slider page of count sliders run over values; true when decided, values then as chosen.
bool bRunSliders(int32_t page, CPersonEditSliderDlg::SSlider* sliders, int32_t count, int32_t width, int32_t height,
                 int32_t enabled, ovra::IMemoryAllocator* allocator)
{
    int32_t values[CPersonEditSliderDlg::kSliderMax] = {};
    for (int32_t i = 0; i < count; ++i) {
        values[i] = sliders[i].nValue;
    }
    const bool decided = bRun(page, values, count, [&] {
        CPersonEditSliderDlg dialog;
        dialog.Setup(allocator, sliders, count, width, height, enabled);
        if (dialog.DoModal() == 0) {
            return false;
        }
        for (int32_t i = 0; i < count; ++i) {
            values[i] = dialog.nGetValue(i);
        }
        return true;
    });
    for (int32_t i = 0; i < count && decided; ++i) {
        sliders[i].nValue = enabled != 0 ? FuncMinMax(sliders[i].nMin, values[i], sliders[i].nMax) : 0;
    }
    return decided;
}

ovra::IMemoryAllocator* pAllocatorOf(const CPersonEdit& editor) { return editor.pGetAllocator(); }

}  // namespace person_edit_pages

// ======== the slider page ========

CPersonEditSliderDlg::~CPersonEditSliderDlg() { DeleteParts(); }

void CPersonEditSliderDlg::Setup(ovra::IMemoryAllocator* allocator, const SSlider* sliders, int32_t count,
                                 int32_t width, int32_t height, int32_t enabled)
{
    SQuorDialogParam param;
    param.pAllocator = pWidgetAllocator(allocator);
    param.uiPriority = person_edit_pages::kPriority;
    param.rgRequest = CREGION(0, 0, width, height);
    Initialize(param);
    m_dwButtonFlags = kDecide | kCancel;
    m_nCount = FuncMinMax(0, count, kSliderMax);
    for (int32_t i = 0; i < m_nCount; ++i) {
        m_aSlider[i] = sliders[i];
    }
    m_nEnabled = enabled;
}

void CPersonEditSliderDlg::CreateParts()
{
    using namespace person_edit_pages;
    ovra::IMemoryAllocator* a = pGetParamAllocator();
    CView* view = pcGetDialogView();
    if (a == nullptr || view == nullptr) {
        return;
    }
    const uint32_t priority = rGetParam().uiPriority;
    const CREGION area = rcGetDialogRegion();
    for (int32_t i = 0; i < m_nCount; ++i) {
        const int32_t y = 60 + 48 * i;
        m_apcRow[2 * i] = newgame_parts::pMakeRow(view, a, view->uiGetId() + 1 + 2 * static_cast<uint32_t>(i),
                                                  priority + 1, CREGION(area.x + 10, area.y + y, 160, 44),
                                                  kTitleLayout, m_aSlider[i].pszTitle);
        m_apcRow[2 * i + 1] = newgame_parts::pMakeRow(view, a, view->uiGetId() + 2 + 2 * static_cast<uint32_t>(i),
                                                      priority + 1, CREGION(area.x + 574, area.y + y, 160, 44),
                                                      kValueLayout, nullptr);
        auto* slider = pNewWidgetObject<CSliderView>(a);
        if (slider == nullptr) {
            continue;
        }
        slider->Create(view->uiGetId() + 0x1000 + static_cast<uint32_t>(i), priority + 2,
                       CREGION(area.x + 180, area.y + y + 4, 384, CSliderView::kHeight), view, a);
        slider->m_dwFlags |= CSliderView::kFlagStepKeys;
        slider->m_dwBaseValue = static_cast<uint32_t>(m_aSlider[i].nStep > 0 ? m_aSlider[i].nStep : 1);
        slider->SetValue(static_cast<uint32_t>(m_nEnabled != 0 ? m_aSlider[i].nValue : 0),
                         static_cast<uint32_t>(m_aSlider[i].nMin), static_cast<uint32_t>(m_aSlider[i].nMax));
        slider->SetEnable(m_nEnabled);
        m_apcSlider[i] = slider;
    }
    for (int32_t i = 0; i < m_nCount; ++i) {
        if (m_apcSlider[i] != nullptr) {
            AddPadInfoLoopArray(m_apcSlider[i], i, reinterpret_cast<CView**>(m_apcSlider), m_nCount, 1);
        }
    }
    const CREGION guides[3] = {{area.x + 10, area.y + area.height - 50, 108, 36},
                               {area.x + 134, area.y + area.height - 50, 108, 36},
                               {area.x + 258, area.y + area.height - 50, 246, 36}};
    edit_view_parts::MakeKeyGuides(*view, m_apcGuide, guides, 3, priority + 3, a);
}

void CPersonEditSliderDlg::DeleteParts()
{
    ovra::IMemoryAllocator* a = pGetParamAllocator();
    if (a == nullptr) {
        return;
    }
    edit_view_parts::DropSprites(m_apcGuide, a);
    edit_view_parts::DropViews(m_apcSlider, a);
    for (CParamView2*& row : m_apcRow) {
        newgame_parts::DropRow(row, a);
    }
}

void CPersonEditSliderDlg::Open()
{
    CreateBase();
    LoadDialogParts(person_edit_pages::kSliderGroup, 1);
    CreateButton();
    CreateParts();
    CSimpleDialog::Open();
    UpdateAll();
    if (m_apcSlider[0] != nullptr && m_nEnabled != 0) {
        InitializeFocus(pcGetDialogView());
        g_WindowSystem.SetFocusView(m_apcSlider[0], 0);
    }
}

void CPersonEditSliderDlg::Close()
{
    LoadDialogParts(person_edit_pages::kSliderGroup, 0);
    ReleaseFocus();
    CSimpleDialog::Close();
}

void CPersonEditSliderDlg::UpdateAll()
{
    const CView* focus = g_WindowSystem.pGetFocusView();
    for (int32_t i = 0; i < m_nCount; ++i) {
        if (m_apcSlider[i] != nullptr && m_nEnabled != 0) {
            m_aSlider[i].nValue = static_cast<int32_t>(m_apcSlider[i]->dwGetValue());
        }
        std::snprintf(m_aszValue[i], sizeof(m_aszValue[i]), "%d",
                      static_cast<int>(m_nEnabled != 0 ? m_aSlider[i].nValue : 0));
        if (m_apcRow[2 * i + 1] != nullptr) {
            m_apcRow[2 * i + 1]->set_right(m_aszValue[i]);
        }
        if (m_apcSlider[i] != nullptr && (focus == m_apcSlider[i] || (focus == nullptr && i == 0))) {
            CSliderDialog::SetSliderGuides(*m_apcSlider[i], m_apcGuide[0], m_apcGuide[1], m_apcGuide[2]);
        }
    }
}

void CPersonEditSliderDlg::SetVisible(int32_t visible)
{
    for (CParamView2* row : m_apcRow) {
        if (row != nullptr) {
            row->SetVisible(visible);
        }
    }
    edit_view_parts::ShowAll(m_apcSlider, visible);
    edit_view_parts::ShowAll(m_apcGuide, visible);
    CSimpleDialog::SetVisible(visible);
}

void CPersonEditSliderDlg::EventHandle(SEventRecord& record)
{
    UpdateAll();
    CSimpleDialog::EventHandle(record);
}

int32_t CPersonEditSliderDlg::on_rr_up(EVENT_DATA* /*event*/)
{
    PlayDialogSE(4);
    UpdateAll();
    EnterDecideButton();
    return 1;
}

bool CPersonEditSliderDlg::bAddToManager()
{
    if (CView* view = pcGetDialogView(); view != nullptr) {
        edit_view_parts::AddChildViews(*view, m_apcRow);
        edit_view_parts::AddChildViews(*view, m_apcSlider);
    }
    edit_view_parts::AddSpritesToManager(m_apcGuide);
    return CSimpleDialog::bAddToManager();
}

bool CPersonEditSliderDlg::bRemoveFromManager()
{
    DeleteParts();
    DeleteButton();
    return CSimpleDialog::bRemoveFromManager();
}

// ======== the pages ========

namespace person_edit_pages {

void SetPageRun(PFN_PAGE run) { s_pfnPage = run; }

bool bPersonalEditable(const CPerson& p)
{
    return p.IsGeneki() && static_cast<int32_t>(p.eGetForce()) >= 0 &&
           quorfunc::CalcBloodRelationSovereign(p.eGetNumber()) < 2 && p.pGetRecord()->nGet<S::kChuusei>() != -1;
}

const char* pszHeikaLabel(int32_t heika)
{
    for (int32_t i = 0; i < kHeikaNum; ++i) {
        if (kHeikaArm[i] == heika) {
            return kHeika[i];
        }
    }
    return "";
}

const char* pszVoiceLabel(int32_t voice) { return voice >= 0 && voice < kVoiceNum ? kVoice[voice] : ""; }

int32_t nHeikaIndex(int32_t heika)
{
    for (int32_t i = 0; i < kHeikaNum; ++i) {
        if (kHeikaArm[i] == heika) {
            return i;
        }
    }
    return 0;
}

int32_t nHeikaOf(int32_t index) { return kHeikaArm[FuncMinMax(0, index, kHeikaNum - 1)]; }

bool bRunAbilityPage(CPersonEdit& editor)
{
    const CPerson* p = editor.pcGetWorking();
    if (p == nullptr) {
        return false;
    }
    const S& r = *p->pGetRecord();
    const int32_t top = editor.isHistoryMode() ? 100 : nAdjustParam(kAbilityMaxParam);
    constexpr SRawField kBase[CPersonEdit::kAbilityNum] = {S::kTousotsuBase, S::kBuryokuBase, S::kChiryokuBase,
                                                            S::kSeijiBase};
    constexpr SRawField kGrow[CPersonEdit::kAbilityNum] = {S::kTousotsuGrow, S::kBuryokuGrow, S::kChiryokuGrow,
                                                            S::kSeijiGrow};
    CPersonEditSliderDlg::SSlider sliders[CPersonEdit::kAbilityNum];
    for (int32_t i = 0; i < CPersonEdit::kAbilityNum; ++i) {
        sliders[i] = {kAbilityTitles[i], nGetRawField(r.aby, kBase[i]) + nGetRawField(r.aby, kGrow[i]), 1,
                      top > 1 ? top : 1, 10};
    }
    if (!bRunSliders(PAGE_ABILITY, sliders, CPersonEdit::kAbilityNum, 800, 360, 1, pAllocatorOf(editor))) {
        return false;
    }
    int32_t totals[CPersonEdit::kAbilityNum];
    for (int32_t i = 0; i < CPersonEdit::kAbilityNum; ++i) {
        totals[i] = sliders[i].nValue;
    }
    editor.EditAbility(totals);
    return true;
}

bool bRunPersonalPage(CPersonEdit& editor)
{
    const CPerson* p = editor.pcGetWorking();
    if (p == nullptr) {
        return false;
    }
    const int32_t enabled = bPersonalEditable(*p) ? 1 : 0;
    const int32_t step = nAdjustParam(kSalaryStepParam);
    CPersonEditSliderDlg::SSlider sliders[2] = {
        {kLoyaltyTitle, p->pGetRecord()->nGet<S::kChuusei>(), 0, 255, 10},
        {kSalaryTitle, p->nGetHouroku(), 0, 5000, step > 1 ? step : 1}};
    if (!bRunSliders(PAGE_PERSONAL, sliders, 2, 800, 296, enabled, pAllocatorOf(editor))) {
        return false;
    }
    editor.EditPersonal(sliders[0].nValue, sliders[1].nValue);
    return true;
}

bool bRunLifePage(CPersonEdit& editor)
{
    const CPerson* p = editor.pcGetWorking();
    if (p == nullptr) {
        return false;
    }
    CPersonEditSliderDlg::SSlider slider = {kLifeTitle, p->pGetRecord()->nGet<S::kDeathYear>() - p->nGetBirthYear() + 1,
                                            30, 99, 10};
    if (!bRunSliders(PAGE_LIFE, &slider, 1, 800, 224, 1, pAllocatorOf(editor))) {
        return false;
    }
    editor.EditLife(slider.nValue);
    return true;
}

namespace {

// The officers who have a voice of their own, and that voice (each of the voices 14 to 44 once).
struct SOwnVoice {
    int32_t nPerson;
    int32_t nVoice;
};
constexpr SOwnVoice kOwnVoices[] = {
    {12, 37},  {39, 35},  {40, 30},  {60, 32},  {67, 15},  {83, 33},  {88, 36},  {95, 28},
    {101, 40}, {134, 44}, {152, 31}, {165, 26}, {194, 21}, {195, 42}, {196, 29}, {224, 17},
    {233, 18}, {235, 20}, {237, 19}, {251, 23}, {258, 38}, {273, 16}, {279, 24}, {304, 41},
    {318, 39}, {332, 25}, {361, 34}, {362, 43}, {396, 27}, {417, 14}, {437, 22},
};
constexpr int32_t kFirstOwnVoice = 14;
constexpr int32_t kLastOwnVoice = 44;
// The voice row of an officer with a voice of his own: "専用" after the tenth voice.
constexpr int32_t kOwnVoiceEntry = 10;
constexpr int32_t kOwnVoiceNum = kVoiceNum + 1;
constexpr const char* kOwnVoiceText = "\x90\xea\x97\x70";
constexpr int32_t kOwnVoiceRowWidth = 1076;
constexpr int32_t kOwnVoiceWrapX = 796;

// The person page's rows, built once: without and with the entry of the officer's own voice.
SFontSelectData s_aRow[kPersonRows];
SFontSelectData s_aOwnVoiceRow[kPersonRows];
CREGION s_aChoice[kPersonRows][kVoiceNum];
CREGION s_aOwnVoiceChoice[kOwnVoiceNum];
const char* s_apszOwnVoice[kOwnVoiceNum] = {};
bool s_bBuilt = false;

void BuildRows()
{
    if (s_bBuilt) {
        return;
    }
    for (int32_t r = 0; r < kPersonRows; ++r) {
        personality_rows::BuildRow(s_aRow[r], s_aChoice[r], kFirstTrait + r,
                                   CREGION(8, 44 + 44 * r, kPersonWidths[r], 36), 736);
        s_aOwnVoiceRow[r] = s_aRow[r];
    }
    for (int32_t i = 0; i < kOwnVoiceNum; ++i) {
        s_apszOwnVoice[i] = i < kOwnVoiceEntry    ? kVoice[i]
                            : i == kOwnVoiceEntry ? kOwnVoiceText
                                                  : kVoice[i - 1];
        const int32_t x = i <= kOwnVoiceEntry ? 110 + 60 * i : kOwnVoiceWrapX + 60 * (i - kOwnVoiceEntry - 1);
        s_aOwnVoiceChoice[i] = CREGION(x, 8, 40, 20);
    }
    SFontSelectData& voice = s_aOwnVoiceRow[kPersonRows - 1];
    voice.rgView.width = kOwnVoiceRowWidth;
    voice.ptRightArrow = CNPOINT(kOwnVoiceRowWidth - 40, 4);
    voice.nCount = kOwnVoiceNum;
    voice.ppText = s_apszOwnVoice;
    voice.pRegion = s_aOwnVoiceChoice;
    s_bBuilt = true;
}

}  // namespace

int32_t nOwnVoice(int32_t person)
{
    for (const SOwnVoice& v : kOwnVoices) {
        if (v.nPerson == person) {
            return v.nVoice;
        }
    }
    return -1;
}

int32_t nVoiceEntry(int32_t voice, bool ownVoice)
{
    if (!ownVoice) {
        return voice >= 0 && voice < kVoiceNum ? voice : 0;
    }
    if (voice >= 0 && voice < kOwnVoiceEntry) {
        return voice;
    }
    if (voice >= kOwnVoiceEntry && voice < kVoiceNum) {
        return voice + 1;
    }
    return voice >= kFirstOwnVoice && voice <= kLastOwnVoice ? kOwnVoiceEntry : 0;
}

int32_t nVoiceOfEntry(int32_t entry, int32_t ownVoice)
{
    if (ownVoice < 0) {
        return FuncMinMax(0, entry, kVoiceNum - 1);
    }
    const int32_t e = FuncMinMax(0, entry, kOwnVoiceNum - 1);
    return e < kOwnVoiceEntry ? e : e == kOwnVoiceEntry ? ownVoice : e - 1;
}

bool bRunPersonPage(CPersonEdit& editor)
{
    const CPerson* p = editor.pcGetWorking();
    if (p == nullptr) {
        return false;
    }
    const S& r = *p->pGetRecord();
    const int32_t ownVoice = nOwnVoice(p->eGetNumber());
    int32_t values[kPersonRows] = {r.nGet<S::kGiri>(), r.nGet<S::kBravery>(), nHeikaIndex(r.nGet<S::kHeika>()),
                                   nVoiceEntry(r.nGet<S::kVoiceType>(), ownVoice >= 0)};
    const bool decided = bRun(PAGE_PERSON, values, kPersonRows, [&] {
        BuildRows();
        CEditSelectDialog dialog(kArrows, &values[3]);
        SQuorDialogParam param;
        param.pAllocator = pAllocatorOf(editor);
        param.uiPriority = kPriority;
        param.rgRequest = CREGION(0, 0, 1094, 232);
        dialog.Initialize(param);
        dialog.m_nCount = kPersonRows;
        dialog.m_pData = ownVoice >= 0 ? s_aOwnVoiceRow : s_aRow;
        dialog.m_ppTitle = &personality_rows::kTitles[kFirstTrait];
        dialog.m_pnSelect = values;
        dialog.m_rgTitle = CREGION(20, 8, 40, 20);
        dialog.m_pszHeading = kPersonCaption;
        dialog.m_dwButtonFlags = CQuorDialog::kDecide | CQuorDialog::kCancel;
        dialog.m_eHelpId = static_cast<EHelpId>(editor.isHistoryMode() ? 237 : -1);
        dialog.m_nKeyGuideMsg = editor.isHistoryMode() ? 7125 : 7126;
        dialog.InitSelect();
        return dialog.DoModal() != 0;
    });
    if (!decided) {
        return false;
    }
    CPersonEdit::SPersonPage page;
    page.nGiri = values[0];
    page.nBravery = values[1];
    page.nHeika = nHeikaOf(values[2]);
    page.nVoice = nVoiceOfEntry(values[3], ownVoice);
    editor.DecidePersonPage(page);
    editor.EditPerson(page);
    return true;
}

}  // namespace person_edit_pages
