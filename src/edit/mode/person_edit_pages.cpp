// The officer editor's pages: the slider pages with their ranges, the person page's rows, and the
// runs that hand the decided values to the editor.
#include "edit/mode/person_edit_pages.h"

#include <cstdio>

#include "core/lowlib/func_min_max.h"
#include "edit/creation/edit_select_dialog.h"
#include "edit/creation/person_sheet_titles.h"
#include "edit/creation/personality_rows.h"
#include "edit/mode/person_edit.h"
#include "gamedata/adjust_param.h"
#include "gamedata/person.h"
#include "gamedata/realm/district.h"
#include "params/param_district.h"
#include "params/param_person.h"
#include "rules/quorfunc.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/font_select_view.h"
#include "ui/dialogs/slider_view.h"
#include "gamedata/game_data.h"

namespace person_edit_pages {

using S = SPersonSaveData;

enum EPage : int32_t { PAGE_PERSONAL = 0, PAGE_LIFE = 1, PAGE_PERSON = 4, PAGE_ABILITY = 5 };

constexpr uint32_t kPriority = 0x50000;
// An index into the adjust parameters, like the salary step below. Both values read this way are
// raised to at least 1 before a slider gets them.
constexpr int32_t kAbilityMaxParam = 448;
constexpr int32_t kSalaryStepParam = 295;
using SPage = CEditSliderPageDlg::SPage;

// The officer and district columns the pages' rows are titled with: leadership to politics, loyalty
// and salary, birth and death years; the district's gold and its gold balance.
constexpr int32_t kAbilityColumn = person_sheet_titles::kAbilityColumn;
constexpr int32_t kLoyaltyColumn = 56;
constexpr int32_t kSalaryColumn = 27;
constexpr int32_t kBirthColumn = person_sheet_titles::kBirthColumn;
constexpr int32_t kDeathColumn = person_sheet_titles::kDeathColumn;
constexpr int32_t kGoldColumn = 9;
constexpr int32_t kBalanceColumn = 12;
// 個人
constexpr const char* kAbilityHeading = person_sheet_titles::kAbilityTitle;
constexpr const char* kSumTitle = person_sheet_titles::kSumTitle;
constexpr const char* kPersonalHeading = "\x8c\xc2\x90\x6c";
constexpr const char* kLifeHeading = person_sheet_titles::kYearsTitle;
constexpr const char* kLifeTitle = person_sheet_titles::kSpanTitle;

const LIST_PARAM* PersonColumn(int32_t column) { return SParamPerson::GetListParam(column); }

// The person page: the personality rows without the sex (義理 勇猛 兵科 音声).
constexpr int32_t kPersonRows = 4;
// Row r of the page is trait kFirstTrait + r; the row build and the start of the title table both
// count from here.
constexpr int32_t kFirstTrait = personality_rows::TRAIT_GIRI;
using personality_rows::kHeika;
using personality_rows::kHeikaArm;
using personality_rows::kHeikaNum;
using personality_rows::kVoice;
using personality_rows::kVoiceNum;
constexpr int32_t kPersonWidths[kPersonRows] = {695, 575, 690, 1016};
// "人物"
constexpr const char* kPersonCaption = "\x90\x6c\x95\xa8";
// The voice row's arrows; the right-hand one further right when the row holds an own voice.
constexpr CNPOINT kArrows[CEditSelectDialog::kSpriteNum] = {{96, 184}, {722, 184}};
// The right-hand arrow moves by 60, the same 60 by which kOwnVoiceRowWidth (1076) exceeds the
// voice row's usual width of 1016.
constexpr CNPOINT kOwnVoiceArrows[CEditSelectDialog::kSpriteNum] = {{96, 184}, {782, 184}};
// The voice row must stay the last one: BuildRows widens row kPersonRows - 1, and PersonPageOf
// reads the voice from selection 3.
constexpr int32_t kVoiceRow = 3;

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

// A slider page of the layout's sliders run over values (in: the sliders' starts; out: as chosen, each
// clamped to its range, 0 on a page that may not be moved); true when decided.
bool bRunSliders(int32_t page, CPersonEditSliderDlg::EKind kind, const CEditSliderPageDlg::SPage& layout,
                 int32_t* values, bool enabled, const CPerson& person, ovra::IMemoryAllocator* allocator)
{
    const int32_t count = layout.nSliders;
    int32_t chosen[CEditSliderPageDlg::kSliderMax] = {};
    for (int32_t i = 0; i < count; ++i) {
        chosen[i] = values[i];
    }
    const bool decided = bRun(page, chosen, count, [&] {
        CPersonEditSliderDlg dialog(kind, layout, &person);
        dialog.InitializePage(allocator);
        for (int32_t i = 0; i < count; ++i) {
            dialog.SetValue(i, static_cast<uint32_t>(values[i]));
        }
        dialog.SetEnabled(enabled);
        if (dialog.DoModal() == 0) {
            return false;
        }
        for (int32_t i = 0; i < count; ++i) {
            chosen[i] = dialog.nGetValue(i);
        }
        return true;
    });
    for (int32_t i = 0; i < count && decided; ++i) {
        const CEditSliderPageDlg::SSlider& s = layout.aSlider[i];
        values[i] = enabled ? FuncMinMax(static_cast<int32_t>(s.dwMin), chosen[i], static_cast<int32_t>(s.dwMax)) : 0;
    }
    return decided;
}

ovra::IMemoryAllocator* pAllocatorOf(const CPersonEdit& editor) { return editor.pGetAllocator(); }

}  // namespace person_edit_pages

// ======== the person page ========

CPersonEditPersonDlg::CPersonEditPersonDlg(int32_t ownVoice, const int32_t* selections, CPersonEdit* editor,
                                           CPersonEdit::SPersonPage* page)
    : CEditSelectDialog(ownVoice >= 0 ? person_edit_pages::kOwnVoiceArrows : person_edit_pages::kArrows,
                        selections != nullptr ? &selections[person_edit_pages::kVoiceRow] : nullptr, kArrowParts),
      m_nOwnVoice(ownVoice), m_pnSelections(selections), m_pcEditor(editor), m_pPage(page)
{
}

// Releases the part group when the dialog goes away without a Close; after a Close the flag is
// down and nothing is released twice.
CPersonEditPersonDlg::~CPersonEditPersonDlg()
{
    if (m_bGroupHeld) {
        LoadDialogParts(kGroup, 0);
    }
}

// The group is loaded before the base opens. The flag keeps loads and releases paired, so a second
// Open without a Close takes no second hold.
void CPersonEditPersonDlg::Open()
{
    if (!m_bGroupHeld) {
        LoadDialogParts(kGroup, 1);
        m_bGroupHeld = true;
    }
    CEditSelectDialog::Open();
}

// The reverse of Open: the base closes first, and only then is the group released.
void CPersonEditPersonDlg::Close()
{
    CEditSelectDialog::Close();
    if (m_bGroupHeld) {
        LoadDialogParts(kGroup, 0);
        m_bGroupHeld = false;
    }
}

// The page record is filled and DecidePersonPage called before the base handles the decide, so
// bRunPersonPage finds the record complete when DoModal returns. With one of the three pointers
// null only the base's part runs.
void CPersonEditPersonDlg::EnterDecideButton()
{
    if (m_pcEditor != nullptr && m_pPage != nullptr && m_pnSelections != nullptr) {
        *m_pPage = person_edit_pages::PersonPageOf(m_pnSelections, m_nOwnVoice);
        m_pcEditor->DecidePersonPage(*m_pPage);
    }
    CEditSelectDialog::EnterDecideButton();
}

// Reads the selection array live, so the sample follows the entry chosen at that moment; -1 when
// there are no selections.
int32_t CPersonEditPersonDlg::nGetSampleVoice() const
{
    return m_pnSelections != nullptr
               ? person_edit_pages::nVoiceOfEntry(m_pnSelections[person_edit_pages::kVoiceRow], m_nOwnVoice)
               : -1;
}

// ======== the slider pages ========

CPersonEditSliderDlg::CPersonEditSliderDlg(EKind kind, const SPage& page, const CPerson* person)
    : CEditSliderPageDlg(page), m_eKind(kind), m_pcPerson(person)
{
}

// A disabled page answers 0 whatever its sliders show, which matches the 0 bRunSliders hands back
// for it. Without a slider view the value kept by the page itself is returned.
int32_t CPersonEditSliderDlg::nGetValue(int32_t i) const
{
    if (!isEnabled()) {
        return 0;
    }
    const CSliderView* slider = pcGetSlider(i);
    return static_cast<int32_t>(slider != nullptr ? slider->dwGetValue() : dwGetValue(i));
}

// The base updates first, then the info rows are worked out from the sliders as they stand.
// Without an officer the info rows are left alone.
void CPersonEditSliderDlg::UpdateParam()
{
    CEditSliderPageDlg::UpdateParam();
    if (m_pcPerson == nullptr) {
        return;
    }
    char text[32];
    const auto put = [&](int32_t row, int32_t value) {
        std::snprintf(text, sizeof(text), "%d", static_cast<int>(value));
        SetInfo(row, text);
    };
    switch (m_eKind) {
    case KIND_ABILITY: {
        int32_t sum = 0;
        for (int32_t i = 0; i < CPersonEdit::kAbilityNum; ++i) {
            sum += nGetValue(i);
        }
        put(0, sum);
        break;
    }
    case KIND_PERSONAL: {
        // The district's gold, and its balance now and with the chosen salary in place of his present one.
        auto* district = const_cast<CDistrict*>(pcValid(cGetDistrictElement()->pcGetDistrict(m_pcPerson->eGetDistrict())));
        // Without a valid district there is neither gold nor a balance to read, so both rows get a
        // dash.
        if (district == nullptr) {
            SetInfo(0, "-");
            SetInfo(1, "-");
            break;
        }
        put(0, SParamDistrict::i_money(district));
        // The present balance already has the officer's salary taken off, so that salary is added
        // back before the chosen one is subtracted: balance 500, salary 100 and a chosen 150 show
        // 500 and 450.
        const int32_t balance = SParamDistrict::i_money_balance(district);
        std::snprintf(text, sizeof(text), "%d \x81\xa8 %d", static_cast<int>(balance),
                      static_cast<int>(balance + m_pcPerson->nGetHouroku() - nGetValue(1)));
        SetInfo(1, text);
        break;
    }
    case KIND_LIFE:
        put(0, m_pcPerson->nGetBirthYear());
        // The span counts both the birth year and the death year, hence the -1: born 160 with a
        // span of 50 gives 209. bRunLifePage does the reverse when it opens.
        put(1, m_pcPerson->nGetBirthYear() + nGetValue(0) - 1);
        break;
    }
}

// ======== the pages ========

namespace person_edit_pages {

void SetPageRun(PFN_PAGE run) { s_pfnPage = run; }

// Besides the force and blood tests, an officer whose stored loyalty is -1 is refused. A relation
// value of 2 or more counts as too close. The result both enables the sliders and decides whether
// bRunPersonalPage writes anything.
bool bPersonalEditable(const CPerson& p)
{
    return p.IsGeneki() && static_cast<int32_t>(p.eGetForce()) >= 0 &&
           quorfunc::CalcBloodRelationSovereign(p.eGetNumber()) < 2 && p.pGetRecord()->nGet<S::kChuusei>() != -1;
}

// Arm numbers are not entry indices, so the arm is searched for in kHeikaArm and the label taken
// at the same position.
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

// An arm without a choice opens on the first entry, although pszHeikaLabel gives it an empty
// label. Deciding the page then stores the first entry's arm in its place.
int32_t nHeikaIndex(int32_t heika)
{
    for (int32_t i = 0; i < kHeikaNum; ++i) {
        if (kHeikaArm[i] == heika) {
            return i;
        }
    }
    return 0;
}

// The index is clamped before the table is read, so an entry out of range gives the first or last
// arm.
int32_t nHeikaOf(int32_t index) { return kHeikaArm[FuncMinMax(0, index, kHeikaNum - 1)]; }

bool bRunAbilityPage(CPersonEdit& editor)
{
    const CPerson* p = editor.pcGetWorking();
    if (p == nullptr) {
        return false;
    }
    const S& r = *p->pGetRecord();
    // In history mode the ceiling is a fixed 100; otherwise it comes from the adjust parameters.
    const int32_t top = editor.isHistoryMode() ? 100 : nAdjustParam(kAbilityMaxParam);
    // The base and growth fields are listed in the order of the ability columns, since one index
    // picks the title, the base and the growth of a slider. All the lists have to change together.
    constexpr SRawField kBase[CPersonEdit::kAbilityNum] = {S::kTousotsuBase, S::kBuryokuBase, S::kChiryokuBase,
                                                            S::kSeijiBase};
    constexpr SRawField kGrow[CPersonEdit::kAbilityNum] = {S::kTousotsuGrow, S::kBuryokuGrow, S::kChiryokuGrow,
                                                            S::kSeijiGrow};
    SPage page = {800, 360, kAbilityHeading, CPersonEdit::kAbilityNum, {}, 1, {kSumTitle}};
    int32_t totals[CPersonEdit::kAbilityNum];
    for (int32_t i = 0; i < CPersonEdit::kAbilityNum; ++i) {
        // The ceiling is raised to 1 if the parameter is lower, so that the range never has its
        // maximum below its minimum.
        page.aSlider[i] = {PersonColumn(kAbilityColumn + i), 1, static_cast<uint32_t>(top > 1 ? top : 1), 10};
        // The slider shows base and growth as one figure: base 70 with growth 5 starts at 75.
        // EditAbility is given the decided totals, not the two parts.
        totals[i] = nGetRawField(r.aby, kBase[i]) + nGetRawField(r.aby, kGrow[i]);
    }
    if (!bRunSliders(PAGE_ABILITY, CPersonEditSliderDlg::KIND_ABILITY, page, totals, true, *p, pAllocatorOf(editor))) {
        return false;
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
    const int32_t step = nAdjustParam(kSalaryStepParam);
    const SPage page = {800, 296, kPersonalHeading, 2,
                        {{PersonColumn(kLoyaltyColumn), 0, 255, 10},
                         {PersonColumn(kSalaryColumn), 0, 5000, static_cast<uint32_t>(step > 1 ? step : 1)}},
                        2, {}, {SParamDistrict::GetListParam(kGoldColumn), SParamDistrict::GetListParam(kBalanceColumn)}};
    // Loyalty comes first and salary second, in the order of the sliders above. The balance row in
    // UpdateParam reads the salary as value 1, so this order is fixed.
    int32_t values[2] = {p->pGetRecord()->nGet<S::kChuusei>(), p->nGetHouroku()};
    const bool editable = bPersonalEditable(*p);
    if (!bRunSliders(PAGE_PERSONAL, CPersonEditSliderDlg::KIND_PERSONAL, page, values, editable, *p,
                     pAllocatorOf(editor))) {
        return false;
    }
    // A page whose sliders could not move hands back 0 for both: it changes nothing.
    if (editable) {
        editor.EditPersonal(values[0], values[1]);
    }
    // A decided page counts as decided even when it was not editable and nothing was written.
    return true;
}

bool bRunLifePage(CPersonEdit& editor)
{
    const CPerson* p = editor.pcGetWorking();
    if (p == nullptr) {
        return false;
    }
    // The slider has no officer column to take its title from, so it carries its own. A span
    // outside 30 to 99 is brought into range on decide: a record with a span of 25 hands 30 to
    // EditLife.
    const SPage page = {800, 224, kLifeHeading, 1, {{nullptr, 30, 99, 10, kLifeTitle}},
                        2, {}, {PersonColumn(kBirthColumn), PersonColumn(kDeathColumn)}};
    // Both end years count, hence the +1: birth 160 and death 209 give a span of 50.
    int32_t span = p->pGetRecord()->nGet<S::kDeathYear>() - p->nGetBirthYear() + 1;
    if (!bRunSliders(PAGE_LIFE, CPersonEditSliderDlg::KIND_LIFE, page, &span, true, *p, pAllocatorOf(editor))) {
        return false;
    }
    editor.EditLife(span);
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
// Voices in this range have no entry of their own on the page; nVoiceEntry puts them all on the
// own-voice entry.
constexpr int32_t kFirstOwnVoice = 14;
constexpr int32_t kLastOwnVoice = 44;
// The voice row of an officer with a voice of his own: "専用" after the tenth voice.
constexpr int32_t kOwnVoiceEntry = 10;
// The own-voice row has one entry more than the plain row, inserted at kOwnVoiceEntry.
constexpr int32_t kOwnVoiceNum = kVoiceNum + 1;
constexpr const char* kOwnVoiceText = "\x90\xea\x97\x70";
constexpr int32_t kOwnVoiceRowWidth = 1076;
// Entry 10 stands at 710, and the entry after it starts here instead of at 770, which leaves 86
// instead of 60 for the own-voice label.
constexpr int32_t kOwnVoiceWrapX = 796;

// The person page's rows, built once: without and with the entry of the officer's own voice.
SFontSelectData s_aRow[kPersonRows];
// The first three rows are plain copies and share their choice regions with s_aRow; only the voice
// row gets regions and texts of its own.
SFontSelectData s_aOwnVoiceRow[kPersonRows];
CREGION s_aChoice[kPersonRows][kVoiceNum];
CREGION s_aOwnVoiceChoice[kOwnVoiceNum];
// The voice row keeps a pointer to this array and to the region array, so both have to live as
// long as the rows do.
const char* s_apszOwnVoice[kOwnVoiceNum] = {};
bool s_bBuilt = false;

// Runs when the person page first opens modally and does nothing after that. The rows are shared
// by later dialogs, so nothing specific to one officer may be stored in them.
void BuildRows()
{
    if (s_bBuilt) {
        return;
    }
    for (int32_t r = 0; r < kPersonRows; ++r) {
        // The rows stand 44 apart: row 0 at y 44 and the voice row at y 176, which puts the arrows
        // at y 184 beside it.
        personality_rows::BuildRow(s_aRow[r], s_aChoice[r], kFirstTrait + r,
                                   CREGION(8, 44 + 44 * r, kPersonWidths[r], 36), 736);
        s_aOwnVoiceRow[r] = s_aRow[r];
    }
    for (int32_t i = 0; i < kOwnVoiceNum; ++i) {
        // Texts after the inserted entry come from one place earlier: entry 9 shows voice 9, entry
        // 10 the own-voice text and entry 11 voice 10.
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

// Entries and voices are the same without an own voice. With one, voice 9 stays on 9, voice 11
// moves to 12 and voice 37 lands on 10.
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

// The reverse of nVoiceEntry, with the entry clamped first: with own voice 37, entry 10 gives 37
// and entry 12 gives 11. An officer whose record held another voice from 14 to 44 therefore gets
// his own voice on decide.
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
    CPersonEdit::SPersonPage page;
    bool asked = false;
    const bool decided = bRun(PAGE_PERSON, values, kPersonRows, [&] {
        BuildRows();
        // The same values array is given here for reading and as m_pnSelect for the choices, so
        // the decide and the voice sample see what the rows currently hold.
        CPersonEditPersonDlg dialog(ownVoice, values, &editor, &page);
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
        // In history mode the page, like the editor, goes without the fog.
        dialog.m_dwButtonFlags = CQuorDialog::kDecide | CQuorDialog::kCancel |
                                 (editor.isHistoryMode() ? CQuorDialog::kNoFog : 0U);
        // The help topic exists only for history mode; otherwise -1 is passed.
        dialog.m_eHelpId = static_cast<EHelpId>(editor.isHistoryMode() ? 237 : -1);
        dialog.m_nKeyGuideMsg = editor.isHistoryMode() ? 7125 : 7126;
        dialog.InitSelect();
        asked = dialog.DoModal() != 0;
        return asked;
    });
    if (!decided) {
        return false;
    }
    // A test's stand-in decides without the page: the question comes after it.
    if (!asked) {
        page = PersonPageOf(values, ownVoice);
        editor.DecidePersonPage(page);
    }
    // The page record is what gets written back, not values, because DecidePersonPage may have
    // settled more than the four choices.
    editor.EditPerson(page);
    return true;
}

CPersonEdit::SPersonPage PersonPageOf(const int32_t* selections, int32_t ownVoice)
{
    // The selections come in row order. Righteousness and bravery are stored as their entry
    // numbers, unclamped; the arm and the voice are translated, and their entries are clamped on
    // the way.
    CPersonEdit::SPersonPage page;
    page.nGiri = selections[0];
    page.nBravery = selections[1];
    page.nHeika = nHeikaOf(selections[2]);
    page.nVoice = nVoiceOfEntry(selections[3], ownVoice);
    return page;
}

}  // namespace person_edit_pages
