// The judgement dialog: the two tabs, the officer image list of the shown tab, the rows of chosen
// officers and fame, the execute button, the front-line question and the two decisions.
#include "strategy/commands/dialogs/shobatsu_cmd_dialog.h"

#include <algorithm>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "params/param_person.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/dialogs/cmd_dialog_key_guide.h"
#include "strategy/commands/dialogs/facility_dialog_parts.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_typed.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace shobatsu_cmd_dialog_cpp {

// Lets the player judge a city's captives or subordinates and turns the choice into one command
// record. SetCity fills both candidate lists, Open builds the widgets, and the selected flags in
// m_aRows are the source from which RebuildChoice derives the chosen officers and UpdatePerson the
// fame preview and button states. Anything that alters the rows must therefore be followed by
// those two calls in that order. Both decisions end in Decide, which asks its questions before it
// fills m_Param and closes through the base class.
constexpr uint32_t kMsgKeyGuide = 7167;
constexpr uint32_t kMsgNobody = 5005;
constexpr uint32_t kMsgNoneOnTab = 10607;
constexpr uint32_t kMsgAskExecute = 10608;
constexpr uint32_t kMsgFrontExecute = 10609;
constexpr uint32_t kMsgAskRelease = 10615;
constexpr uint32_t kMsgFrontRelease = 10616;
// Offsets from the dialog's id, which EventHandle uses to recognise pushes: 1 is the list, 2 and 3
// the two tabs, 4 the execute button.
constexpr uint32_t kListIdOffset = 1;
constexpr uint32_t kTabIdOffset = 2;
constexpr uint32_t kExecuteIdOffset = 4;
constexpr int32_t kTabPart[2] = {315, 339};
constexpr int32_t kExecutePart = 739;
constexpr int32_t kFontSize = 20;
constexpr int32_t kListPriority = 4096;
// The shown tab's officers open with its related tab first: the captives' with their force, the
// subordinates' with their standing in the force.
constexpr int32_t kRelatedTabCaptives = 25;
constexpr int32_t kRelatedTabSubordinates = 26;
// Upper limit of the fame base in the preview, not of the resulting fame.
constexpr int32_t kFameMax = 9999;
// Sizes the per-city counter in nFrontLineCities; city numbers outside 0..39 aren't counted there.
constexpr int32_t kCityMax = 40;
constexpr CREGION kTabArea{136, 15, 128, 36};
constexpr CREGION kListRegion{0, 97, 976, 136};
constexpr CREGION kKeyGuideRegion{802, 56, 198, 36};
constexpr CREGION kExecuteRegion{524, 284, 140, 56};
// The explanation under the officer list (message 10606 in font colour 21) and the bottom line's place.
constexpr uint32_t kMsgExplanation = 10606;
constexpr CREGION kExplanationRegion{0, 232, 680, 20};
constexpr EFontColor kExplanationColour = static_cast<EFontColor>(21);
constexpr CNPOINT kBottomLine{-41, 275};
// Row 0 stands alone at the top and the others share one line. Their order on screen differs from
// their index: by x it is 1, 3, 2, 4, so the fame after release stands left of the fame after
// execution.
constexpr CParamView2::SLayoutParamBase kRowRegions[CShobatsuCmdDialog::kRowNum] = {
    {0, 15, 130, 36}, {0, 56, 190, 36}, {400, 56, 190, 36}, {200, 56, 190, 36}, {600, 56, 150, 36}};
// "処罰対象", "対象武将", "処断後名声", "解放後名声", "名声"; "追放後名声"; the tabs "捕虜", "配下";
// "処断", "解放", "追放"; the key guides "㌔一覧 ㌧全選択", "㌔一覧 ㌧全解除".
const char* const kRowLabels[CShobatsuCmdDialog::kRowNum] = {
    "\x8f\x88\x94\xb1\x91\xce\x8f\xdb", "\x91\xce\x8f\xdb\x95\x90\x8f\xab",
    "\x8f\x88\x92\x66\x8c\xe3\x96\xbc\x90\xba", "\x89\xf0\x95\xfa\x8c\xe3\x96\xbc\x90\xba", "\x96\xbc\x90\xba"};
const char* const kBanishedLabel = "\x92\xc7\x95\xfa\x8c\xe3\x96\xbc\x90\xba";
const char* const kTabLabels[2] = {"\x95\xdf\x97\xb8", "\x94\x7a\x89\xba"};
const char* const kExecuteLabel = "\x8f\x88\x92\x66";
const char* const kReleaseLabel = "\x89\xf0\x95\xfa";
const char* const kBanishLabel = "\x92\xc7\x95\xfa";
// The verdict's code beside its word in the release question: 0 release (captives), 1 banish.
constexpr int32_t kVerdictCodeRelease = 0;
constexpr int32_t kVerdictCodeBanish = 1;

// The force's fame with its fame base moved by delta for the moment (held to 0..9,999).
int32_t nFameWithBase(CForce& force, int64_t delta) {
    // CalcMeisei works from the force's own state, so the base is changed, the fame calculated and
    // the base put back before returning. With a base of 9,990 and a delta of 20 the calculation
    // sees 9,999, and 9,990 is restored. The sum is made in 64 bits so that a large delta can't
    // overflow before the clamp.
    const int32_t base = force.nGetFaith();
    force.SetFaith(static_cast<int32_t>(std::clamp<int64_t>(base + delta, 0, kFameMax)));
    const int32_t fame = force.CalcMeisei();
    force.SetFaith(std::clamp(base, 0, kFameMax));
    return fame;
}

}  // namespace shobatsu_cmd_dialog_cpp

using namespace shobatsu_cmd_dialog_cpp;

CShobatsuCmdDialog::~CShobatsuCmdDialog() {
    DeleteParts();
}

// Must run before Open, since the tab buttons and the image list are built from these counts. The
// captives' tab is preferred; without captives the subordinates' tab is taken even if it is empty
// too.
void CShobatsuCmdDialog::SetCity(ECity city) {
    m_eCity = city;
    m_nCaptive = 0;
    m_nSubordinate = 0;
    CStrategyShobatsuCmdCtrl::GetEnableOrderPersonArray(realm_lookup::pcBoundCity(city), m_aeCaptive, m_nCaptive,
                                                        m_aeSubordinate, m_nSubordinate);
    m_nTab = m_nCaptive > 0 ? kTabCaptives : kTabSubordinates;
}

bool CShobatsuCmdDialog::GetParam(SStrategyShobatsuCmdParam& out) const {
    // Before a decision this is the record given to SetParam, or the default one; Decide replaces
    // it only once its questions have been answered with yes.
    out = m_Param;
    return true;
}

// ======== parts ========

void CShobatsuCmdDialog::CreateButton() {
    CQuorDialog::CreateButton();
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    // An existing tab group means the buttons were already made, so a repeated call doesn't create
    // them twice.
    if (allocator == nullptr || view == nullptr || m_pcTabGroup != nullptr) {
        return;
    }
    if (CQuorStrNarButton* decide = pcGetDecide(); decide != nullptr) {
        decide->SetDisableMsg(CreateMessage(CMsgArgs(kMsgNobody)));
    }
    const uint32_t priority = rGetParam().uiPriority + 1;
    m_pcTabGroup = facility_dialog_parts::pNewTabGroup(priority, kTabArea, rGetParam().uiDialogId + kTabIdOffset,
                                                       kTabPart, kTabLabels, m_apcTab, view, allocator);
    const int32_t counts[2] = {m_nCaptive, m_nSubordinate};
    // An empty tab can't be pushed and gets a message that says why. With 0 captives and 5
    // subordinates only the second tab is pushable.
    for (int32_t i = 0; i < 2; ++i) {
        if (CQuorStrNarButton* tab = m_apcTab[i]; tab != nullptr) {
            if (counts[i] == 0) {
                tab->SetDisableMsg(CreateMessage(CMsgArgs(kMsgNoneOnTab)));
            }
            tab->SetPushable(counts[i] > 0 ? 1 : 0);
        }
    }
    // Shows the tab picked by SetCity as selected, in step with the list that
    // CreatePersonImageList builds from m_nTab.
    if (m_pcTabGroup != nullptr && m_apcTab[m_nTab] != nullptr) {
        m_pcTabGroup->SetSelect(m_apcTab[m_nTab], 0);
    }
    m_pcExecute = pNewWidgetObject<CQuorStrNarButton>(allocator);
    if (m_pcExecute != nullptr) {
        m_pcExecute->Create(rGetParam().uiDialogId + kExecuteIdOffset, priority, kExecuteRegion, view, allocator);
        facility_dialog_parts::SetThreePartImages(*m_pcExecute, kExecutePart);
        m_pcExecute->SetString(kExecuteLabel, nullptr, TEXT_LOCATE_CENTER);
        m_pcExecute->SetDisableMsg(CreateMessage(CMsgArgs(kMsgNobody)));
        view->AddView(m_pcExecute);
    }
}

void CShobatsuCmdDialog::DeleteButton() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    facility_dialog_parts::DropTabGroup(m_pcTabGroup, m_apcTab, allocator);
    // Focus is taken off the execute button before it is dropped, or the window system would keep
    // pointing at a deleted view.
    if (m_pcExecute != nullptr && g_WindowSystem.pGetFocusView() == m_pcExecute) {
        g_WindowSystem.SetFocusView(nullptr, 1);
    }
    DropDialogChild(m_pcExecute, allocator);
    CQuorDialog::DeleteButton();
}

void CShobatsuCmdDialog::CreateParam() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    for (int32_t r = 0; r < kRowNum; ++r) {
        m_apcRow[r] = pNewWidgetObject<CParamView2>(allocator);
        if (m_apcRow[r] == nullptr) {
            continue;
        }
        const CParamView2::SLayoutParamBase& region = kRowRegions[r];
        // Row 0 is a heading with its text centred over the full width. The others have a label of
        // 100 from x 4 and a value from x 104 to 4 short of the right edge: a row 190 wide leaves
        // 82 for the value.
        const CParamView2::SLayoutParam layout =
            r == 0 ? CParamView2::SLayoutParam{0, region.w, TEXT_LOCATE_CENTER, 0, 0, TEXT_LOCATE_LEFT,
                                               CParamView2::kStylePlate70}
                   : CParamView2::SLayoutParam{4, 100, TEXT_LOCATE_LEFT, 104, region.w - 108, TEXT_LOCATE_RIGHT,
                                               CParamView2::kStylePlate68};
        m_apcRow[r]->Create(rGetParam().uiDialogId + 0x100 + static_cast<uint32_t>(r), rGetParam().uiPriority + 2,
                            &region, &layout, view, allocator, kFontSize);
        m_apcRow[r]->set_left(kRowLabels[r]);
    }
    m_pcKeyGuide =
        cmd_dialog_key_guide::pcCreate(kKeyGuideRegion, rGetParam().uiPriority + 2, view, allocator);
}

void CShobatsuCmdDialog::CreatePersonImageList() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    // The old list goes first because nFillOfficerRows then refills m_aRows, the rows it was built
    // on.
    facility_dialog_parts::DropCandidateList(m_pcImageList, m_ListCtrl, allocator);
    const EPerson* list = m_nTab == kTabCaptives ? m_aeCaptive : m_aeSubordinate;
    const int32_t count = m_nTab == kTabCaptives ? m_nCaptive : m_nSubordinate;
    m_nRows = facility_dialog_parts::nFillOfficerRows(list, count, m_aRows);
    m_pcImageList = facility_dialog_parts::pNewOfficerImageList(rGetParam().uiPriority + 2, kListRegion, m_nRows,
                                                                static_cast<uint32_t>(kPersonMax), m_aRows, 4, view,
                                                                allocator, m_ListCtrl);
    // A list built after bAddToManager has run must be adopted and registered here, as happens on
    // a tab change. During Open before that point, bAddToManager adopts it instead.
    if (m_pcImageList != nullptr && m_bAdded) {
        AdoptDialogChild(m_pcImageList);
        m_pcImageList->bAddToManager();
    }
}

// Called both on removal from the manager and from the destructor, so pointers must not stay
// behind after deletion.
void CShobatsuCmdDialog::DeleteParts() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    facility_dialog_parts::DropCandidateList(m_pcImageList, m_ListCtrl, allocator);
    DeleteWidgetObject(m_pcKeyGuide, allocator);
    m_pcKeyGuide = nullptr;
    for (CParamView2*& row : m_apcRow) {
        DropDialogChild(row, allocator);
    }
}

// ======== choice and preview ========

void CShobatsuCmdDialog::ShowTab(int32_t tab) {
    // A tab number outside 0..1 or a tab without officers leaves the current tab, rows and choice
    // untouched.
    if (tab < 0 || tab > 1 || (tab == kTabCaptives ? m_nCaptive : m_nSubordinate) == 0) {
        return;
    }
    // Set before the list is rebuilt, since CreatePersonImageList and UpdatePerson read the tab
    // from here.
    m_nTab = tab;
    if (m_pcTabGroup != nullptr && m_apcTab[tab] != nullptr) {
        m_pcTabGroup->SetSelect(m_apcTab[tab], 0);
    }
    CreatePersonImageList();
    // The new list didn't exist when the dialog was last shown, so it is made visible by hand, but
    // only if the dialog is visible itself.
    if (m_pcImageList != nullptr && pcGetDialogView() != nullptr && pcGetDialogView()->isVisible()) {
        m_pcImageList->SetVisible(1);
    }
    // The pad links name the list, which has just been replaced, so they are set anew.
    LinkPads();
    RebuildChoice();
    UpdatePerson();
}

void CShobatsuCmdDialog::SelectRow(int32_t i, bool selected) {
    // An index outside the rows changes no row; the choice and preview are still refreshed.
    if (i >= 0 && i < m_nRows) {
        m_aRows[i].SetSelected(selected);
    }
    RebuildChoice();
    UpdatePerson();
}

void CShobatsuCmdDialog::RebuildChoice() {
    // Collects the officers of the selected rows into m_aeChoice. Call it after a row's selection
    // changes, because the preview and Decide read only this copy.
    m_nChoice = facility_dialog_parts::nChosenOfficers(m_aRows, m_nRows, m_aeChoice);
}

void CShobatsuCmdDialog::UpdatePerson() {
    const CCity* city = realm_lookup::pcBoundCity(m_eCity);
    // The fame shown belongs to the force that holds the judging city. If the city or force isn't
    // found, the fame figures become 0.
    CForce* force = city != nullptr ? realm_lookup::pcValidForce(city->eGetForce()) : nullptr;
    const bool subordinates = m_nTab == kTabSubordinates;
    const int32_t n = m_nChoice;
    if (m_pcExecute != nullptr) {
        m_pcExecute->SetPushable(n > 0 ? 1 : 0);
    }
    if (CQuorStrNarButton* decide = pcGetDecide(); decide != nullptr) {
        // One button serves both tabs: it reads banish for subordinates and release for captives.
        decide->SetString(subordinates ? kBanishLabel : kReleaseLabel, nullptr, TEXT_LOCATE_CENTER);
        decide->SetPushable(n > 0 ? 1 : 0);
    }
    const int32_t now = force != nullptr ? force->CalcMeisei() : 0;
    int32_t posts = 0;
    for (int32_t i = 0; i < n; ++i) {
        // Sums nGetJunsatusPlus over the chosen officers; the total is taken off the fame on the
        // subordinates' tab only.
        posts += CStrategyShobatsuCmdCtrl::nGetJunsatusPlus(realm_lookup::pcValidPerson(m_aeChoice[i]));
    }
    // For subordinates both outcomes lose posts, and execution also moves the fame base by
    // parameter 50 per officer. With a fame of 500 and posts of 30, banishment previews 470.
    if (force != nullptr && subordinates) {
        m_nFameExecuted = nFameWithBase(*force, static_cast<int64_t>(nAdjustParam(50)) * n) - posts;
        m_nFameReleased = now - posts;
    } else if (force != nullptr) {
        // Executing captives leaves the fame as it is; releasing them moves the fame base by
        // parameter 51 per officer.
        m_nFameExecuted = now;
        m_nFameReleased = nFameWithBase(*force, static_cast<int64_t>(nAdjustParam(51)) * n);
    } else {
        m_nFameExecuted = m_nFameReleased = 0;
    }
    if (m_apcRow[1] != nullptr) {
        m_apcRow[1]->set_right(n);
    }
    if (m_apcRow[2] != nullptr) {
        m_apcRow[2]->rGetSlot(1).eColour = static_cast<EFontColor>(0);
        UpdateParamColor(2, now, m_nFameExecuted);
        m_apcRow[2]->set_right(m_nFameExecuted);
    }
    if (m_apcRow[3] != nullptr) {
        // The label is set on each update because the same row means release on one tab and
        // banishment on the other.
        m_apcRow[3]->set_left(subordinates ? kBanishedLabel : kRowLabels[3]);
        UpdateParamColor(3, now, m_nFameReleased);
        m_apcRow[3]->set_right(m_nFameReleased);
    }
    if (m_apcRow[4] != nullptr) {
        m_apcRow[4]->set_right(now);
    }
    // The row count is tested too, since with an empty list 0 chosen of 0 rows would otherwise
    // pass as everybody chosen.
    cmd_dialog_key_guide::pszShowSelectAll(m_pcKeyGuide, m_nRows > 0 && n == m_nRows);
    if (m_pcImageList != nullptr) {
        m_pcImageList->RefreshBtn();
    }
}

void CShobatsuCmdDialog::UpdateParamColor(int32_t row, int32_t now, int32_t after) {
    if (CParamView2* view = pcGetRow(row); view != nullptr) {
        view->SetSlotColourByChange(CParamView2::SPRITE_RIGHT, now, after);
    }
}

int32_t CShobatsuCmdDialog::nFrontLineCities(ECity& first) const {
    int32_t chosenIn[kCityMax] = {};
    // First pass: counts the chosen officers by the city they are in, which needn't be the judging
    // city. Officers who aren't found or are in no city of 0..39 are left out.
    for (int32_t i = 0; i < m_nChoice; ++i) {
        const CPerson* person = realm_lookup::pcValidPerson(m_aeChoice[i]);
        const ECity c = person != nullptr ? person->eGetLocationCity() : static_cast<ECity>(-1);
        if (c >= 0 && c < kCityMax) {
            ++chosenIn[c];
        }
    }
    int32_t found = 0;
    first = static_cast<ECity>(-1);
    for (int32_t c = 0; c < kCityMax; ++c) {
        CCity* city = realm_lookup::pcBoundCity(static_cast<ECity>(c));
        // Cities without a chosen officer can't be emptied by this decision and are passed over.
        if (city == nullptr || chosenIn[c] == 0) {
            continue;
        }
        int32_t enemyNear = 0;
        int32_t exposed = 0;
        city->IsFrontLine(enemyNear, exposed);
        int32_t able = 0;
        quorfunc::GetEnableOrderPersonArray(city, nullptr, able, 1, 0, 0);
        // A city counts when enemies are near and the choice takes in at least as many officers as
        // can be ordered there. With 3 such officers, choosing 3 counts the city and choosing 2
        // doesn't.
        if (enemyNear != 0 && able <= chosenIn[c]) {
            // Keeps the lowest-numbered city found, which the question names; it stays -1 if the
            // result is 0.
            first = found == 0 ? static_cast<ECity>(c) : first;
            ++found;
        }
    }
    return found;
}

bool CShobatsuCmdDialog::bAsk(uint32_t message, int32_t number, const char* text, const CCity* city,
                              int32_t code) const {
    CMsgArgs args(message);
    args.SetNum(0, number);
    // Unused arguments are left unset. The execute question for 3 officers passes only number 0 as
    // 3, while the release question adds the verdict's word and code.
    if (code >= 0) {
        args.SetNum(1, code);
    }
    if (text != nullptr) {
        args.SetStr(0, text);
    }
    if (city != nullptr) {
        args.SetCity(0, city);
    }
    return bYesNoNarration(CreateMessage(args), nullptr);
}

void CShobatsuCmdDialog::Decide(int32_t verdict) {
    const bool subordinates = m_nTab == kTabSubordinates;
    const bool execute = verdict == SStrategyShobatsuCmdParam::kVerdictExecute;
    // With nobody chosen no question is asked. Answering no returns with the dialog open and the
    // choice kept.
    if (m_nChoice <= 0 ||
        !bAsk(execute ? kMsgAskExecute : kMsgAskRelease, m_nChoice,
              execute ? nullptr : (subordinates ? kBanishLabel : kReleaseLabel), nullptr,
              execute ? -1 : (subordinates ? kVerdictCodeBanish : kVerdictCodeRelease))) {
        return;
    }
    const CCity* city = realm_lookup::pcBoundCity(m_eCity);
    const CDistrict* district = city != nullptr ? realm_lookup::pcValidDistrict(city->eGetDistrict()) : nullptr;
    // The second question comes up only for subordinates of a city in a district run by the
    // player.
    if (subordinates && district != nullptr && district->IsUserDistrict()) {
        ECity first;
        const int32_t cities = nFrontLineCities(first);
        // Asked only if at least one front-line city would be emptied; a no here also returns
        // without touching m_Param.
        if (cities > 0 && !bAsk(execute ? kMsgFrontExecute : kMsgFrontRelease, cities, nullptr,
                                realm_lookup::pcBoundCity(first))) {
            return;
        }
    }
    // Filled only after the last question. Clearing first removes officers left from an earlier
    // record, which a shorter choice wouldn't overwrite.
    m_Param.Clear();
    std::copy(m_aeChoice, m_aeChoice + m_nChoice, m_Param.aePerson);
    m_Param.nVerdict = verdict;
    m_Param.nCount = m_nChoice;
    m_Param.eCity = m_eCity;
    // Calls the base class by name: this class's own EnterDecideButton leads back into Decide and
    // would ask again without end.
    CQuorDialog::EnterDecideButton();
}

// The release verdict covers both tabs, so for subordinates the same value stands for banishment.
void CShobatsuCmdDialog::EnterDecideButton() { Decide(SStrategyShobatsuCmdParam::kVerdictRelease); }

void CShobatsuCmdDialog::EnterThirdButton() { Decide(SStrategyShobatsuCmdParam::kVerdictExecute); }

void CShobatsuCmdDialog::EnterCancelButton() { CQuorDialog::EnterCancelButton(); }

// ======== open, input ========

void CShobatsuCmdDialog::LinkPads() {
    CView* decide = pcGetDecide();
    CView* list = m_pcImageList;
    CView* tab = m_apcTab[m_nTab];
    for (int32_t i = 0; i < 2; ++i) {
        AddPadInfo(m_apcTab[i], nullptr, list, m_apcTab[1 - i], m_apcTab[1 - i], 0, 0, 0, 0, 0);
    }
    if (list != nullptr) {
        AddPadInfo(list, tab, decide, nullptr, nullptr, 0, 0, 0, 0, 0);
    }
    AddPadInfo(decide, list != nullptr ? list : tab, nullptr, m_pcExecute, m_pcExecute, 0, 0, 0, 0, 0);
    AddPadInfo(m_pcExecute, list != nullptr ? list : tab, nullptr, decide, decide, 0, 0, 0, 0, 0);
}

void CShobatsuCmdDialog::RenderBackGround() {
    CQuorSurface* background = pcGetBackground();
    if (background == nullptr) {
        return;
    }
    // The text and the line are placed relative to the base region, so they move with it.
    const CREGION base = rcGetBaseRegion();
    const CREGION line(base.x + kExplanationRegion.x, base.y + kExplanationRegion.y, kExplanationRegion.width,
                       kExplanationRegion.height);
    LayoutHelper::DrawTextInRegion(background, line, strDialogMessage(kMsgExplanation), TEXT_LOCATE_LEFT,
                                   kExplanationColour, FONT_TYPE_20);
    facility_dialog_parts::DrawDivider(background, base.x + kBottomLine.x, base.y + kBottomLine.y, pAllocator());
}

void CShobatsuCmdDialog::Open() {
    CreateBase();
    CreateButton();
    RenderBackGround();
    CreateParam();
    CreatePersonImageList();
    CQuorDialog::Open();
    // Must follow CreateParam and CreatePersonImageList: the choice is read from the rows filled
    // there, and the preview writes into the row widgets.
    RebuildChoice();
    UpdatePerson();
    if (CView* cancel = pcGetCancel(); cancel != nullptr) {
        // The cancel button stays hidden; cancelling is done with a right click, handled in
        // EventHandle.
        cancel->SetVisible(0);
    }
    DrawKeyGuide(strDialogMessage(kMsgKeyGuide));
    LinkPads();
    InitializeFocus(pcGetDialogView(), nullptr, 1);
    if (m_pcImageList != nullptr) {
        // Moves the focus from the default set just before to the officer list, where the choice
        // begins.
        g_WindowSystem.SetFocusView(m_pcImageList, 0);
    }
    UpdateFocus(1);
}

void CShobatsuCmdDialog::Close() {
    // Only the parameter rows go here; the image list and key guide stay until DeleteParts.
    for (CParamView2*& row : m_apcRow) {
        DropDialogChild(row, pAllocator());
    }
    CQuorDialog::Close();
    ReleaseFocus();
}

void CShobatsuCmdDialog::ShowInfoList() {
    // The large list works on the same m_aRows as the image list, so the choice and preview are
    // derived again afterwards. Its priority is raised by 4096 to lie above the dialog.
    facility_dialog_parts::OpenOfficerList(
        m_ListCtrl, m_aRows, m_nRows, this, rGetParam().uiPriority + kListPriority, pAllocator(), true,
        SParamPerson::pUseRelatedTab(m_nTab == kTabCaptives ? kRelatedTabCaptives : kRelatedTabSubordinates));
    RebuildChoice();
    UpdatePerson();
}

void CShobatsuCmdDialog::SwitchAllSelect() {
    // SwitchAllRows is given m_nChoice, so the count must match the rows when this is called.
    facility_dialog_parts::SwitchAllRows(m_aRows, m_nRows, m_nChoice);
    RebuildChoice();
    UpdatePerson();
}

// Does nothing but return 1; the base class's handling of this key isn't run.
int32_t CShobatsuCmdDialog::on_ru_up(EVENT_DATA* /*event*/) { return 1; }

int32_t CShobatsuCmdDialog::on_st_up(EVENT_DATA* /*event*/) {
    facility_dialog_parts::ToggleBalloons(m_pcImageList, m_nBalloons);
    return 1;
}

int32_t CShobatsuCmdDialog::on_l2_up(EVENT_DATA* /*event*/) {
    // Reaches ShowInfoList, the same step as a push on the list's id.
    return facility_dialog_parts::nListKey(m_pcImageList, [this] { ShowInfoList(); });
}

int32_t CShobatsuCmdDialog::on_r3_up(EVENT_DATA* /*event*/) {
    return facility_dialog_parts::nListKey(m_pcImageList, [this] { SwitchAllSelect(); });
}

void CShobatsuCmdDialog::EventHandle(SEventRecord& record) {
    if (record.nType == SEventRecord::kTypePush) {
        const uint32_t id = rGetParam().uiDialogId;
        if (record.uiId == id + kListIdOffset) {
            ShowInfoList();
        } else if (record.uiId == id + kTabIdOffset || record.uiId == id + kTabIdOffset + 1) {
            // The tab number is the distance from the first tab's id: an id of base + 3 gives 3 -
            // 2 = 1, the subordinates.
            ShowTab(static_cast<int32_t>(record.uiId - id - kTabIdOffset));
        } else if (m_pcExecute != nullptr && record.uiId == m_pcExecute->uiGetId()) {
            // The choice is refreshed before deciding, so Decide sees the current rows. The return
            // keeps the record from the base class after the dialog may have been decided.
            LinkPads();
            RebuildChoice();
            UpdatePerson();
            EnterThirdButton();
            return;
        }
        // Runs for the remaining pushes, including those on officers in the list. It precedes the
        // base class's handling, so whatever that triggers works with the current choice.
        LinkPads();
        RebuildChoice();
        UpdatePerson();
    } else if (record.nType == SEventRecord::kTypeRightUp) {
        EnterCancelButton();
        return;
    }
    CQuorDialog::EventHandle(record);
}

void CShobatsuCmdDialog::SetVisible(int32_t visible) {
    for (CParamView2* row : m_apcRow) {
        if (row != nullptr) {
            row->SetVisible(visible);
        }
    }
    if (m_pcKeyGuide != nullptr) {
        m_pcKeyGuide->SetVisible(visible);
    }
    if (m_pcImageList != nullptr) {
        m_pcImageList->SetVisible(visible);
        // Visibility and input are switched together, so a hidden list takes no input.
        m_pcImageList->SetEnable(visible);
    }
    CQuorDialog::SetVisible(visible);
    // Repeated after the base class's call, which could show the cancel button again along with
    // the rest.
    if (CView* cancel = pcGetCancel(); cancel != nullptr) {
        cancel->SetVisible(0);
    }
}

bool CShobatsuCmdDialog::bAddToManager() {
    for (CParamView2* row : m_apcRow) {
        if (row != nullptr) {
            row->bAddToManager();
        }
    }
    if (m_pcKeyGuide != nullptr) {
        m_pcKeyGuide->bAddToManager();
    }
    AdoptDialogChild(m_pcImageList);
    // From now on CreatePersonImageList registers the lists it builds by itself.
    m_bAdded = true;
    return CQuorDialog::bAddToManager();
}

bool CShobatsuCmdDialog::bRemoveFromManager() {
    // Cleared first, so a list built after removal isn't registered until bAddToManager runs
    // again. Parts and buttons are deleted before the base class removes the dialog.
    m_bAdded = false;
    DeleteParts();
    DeleteButton();
    return CQuorDialog::bRemoveFromManager();
}
