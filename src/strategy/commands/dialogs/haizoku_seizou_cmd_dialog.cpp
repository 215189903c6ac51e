// The production dialog: the arm tabs, the candidates' image list, the sixteen panes and the decision
// with its confirmations; and the production command's run, which opens it and commits the decision.
#include "strategy/commands/dialogs/haizoku_seizou_cmd_dialog.h"

#include <cstdio>
#include <cstring>

#include "gamedata/action_unit.h"
#include "gamedata/adjust_param.h"
#include "gamedata/data_kind.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "params/param_person.h"
#include "rules/design_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_produce.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/dialogs/cmd_dialog_frame.h"
#include "strategy/commands/dialogs/facility_dialog_parts.h"
#include "strategy/commands/haizoku_cmd_helpers.h"
#include "text/msg_args.h"
#include "text/str_enum_text.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/text_area_base.h"
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_kinds.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace haizoku_seizou_cmd_dialog_cpp {

// Lets the player pick an arm and an officer for one workshop and turns the pick into a production
// order. SetHouse and SetSpecialHeisou load the state before Open, which builds the tabs, card,
// panes and image list from it. The state that matters is m_nTab, m_eChosen and the pair m_eWorker
// and m_nWorkUnit for work already under way. EventHandle updates the first two and calls
// UpdateAll, which rewrites the chosen officer's panes and enables or disables the buttons.
// EnterDecideButton confirms the loss of unfinished work, then fills m_Record for PostProcess.
constexpr int32_t kDialogHeight = 418;
constexpr int32_t kDecideY = 355;
constexpr EHelpId kHelpTopic = static_cast<EHelpId>(400);
constexpr int32_t kTabWidth = 160;
constexpr int32_t kTabHeight = 36;
// Image parts for the tab bar's left end, inner tabs and right end. Three tabs use 315, 327, 339;
// four use 315, 327, 327, 339.
constexpr int32_t kTabFirstPart = 315;
constexpr int32_t kTabMiddlePart = 327;
constexpr int32_t kTabLastPart = 339;
constexpr int32_t kListId = 4096;
// The candidates' list opens with the production's related tab first.
constexpr int32_t kRelatedTab = 5;
// The parameter holding the ability value from which the production span gets shorter.
// strIntelligence compares against it and the background note prints it, so both follow one
// setting.
constexpr int32_t kSpanParam = 313;
// The house design whose related ability decides the mark on an officer's intelligence.
constexpr int32_t kRelatedDesign = 15;
constexpr int32_t kFontSize = 20;
constexpr uint32_t kMsgKeyGuide = 7119;
constexpr uint32_t kMsgTechnology = 10506;
constexpr uint32_t kMsgCityTech = 10507;
constexpr uint32_t kMsgStockFull = 10508;
constexpr uint32_t kMsgNoChange = 5008;
constexpr uint32_t kMsgEarlyChange = 10509;
constexpr uint32_t kMsgEarlyRelease = 10510;
constexpr int32_t kTechSiege = 9;
constexpr CREGION kKeyGuideArea{892, 173, 108, 36};
// The current worker's card: the face frame of parts 676 to 684, his face, and his name plate (96 x 24)
// under the face.
constexpr CREGION kWorkerFrame{65, 210, 110, 125};
constexpr int32_t kWorkerFramePart = 676;
constexpr CREGION kWorkerFace{72, 215, 96, 96};
constexpr CREGION kWorkerPlate{72, 307, 96, 24};
// The caption stands centred over the card's frame, just above it.
constexpr int32_t kCaptionX = kWorkerFrame.x + (kWorkerFrame.width - 60) / 2;
// With the frame at y 210 this gives 189; the x above works out as 65 + (110 - 60) / 2 = 90.
constexpr int32_t kCaptionY = kWorkerFrame.y - 21;
// "現配属" over the current worker's block, and "※%d以上期間短縮" (the ability from which the span is a
// month shorter).
constexpr char kCaptionWorker[] = "\x8c\xbb\x94\x7a\x91\xae";
constexpr char kNoteFormat[] = "\x81\xa6%d\x88\xc8\x8f\xe3\x8a\xfa\x8a\xd4\x92\x5a\x8f\x6b";
// "※" before the mark of an ability that shortens the span.
constexpr char kMark[] = "\x81\xa6";

// The panes' captions: blank, the four stocks, soldiers, the production heading, the current worker's
// block and the chosen officer's block.
constexpr const char* kPaneLabels[CHaizokuSeizouCmdDialog::kPaneNum] = {
    "",
    "\x8f\xd5\x8e\xd4",                  // 衝車
    "\x93\x8a\x90\xce",                  // 投石
    "\x8f\x64\x91\x95",                  // 重装
    "",                                  // the special arm's name
    "\x95\xba\x97\xcd",                  // 兵力
    "\x90\xbb\x91\xa2\x95\xba\x91\x95",  // 製造兵装
    "\x8c\xbb\x94\x7a\x91\xae",          // 現配属
    "\x92\x6d\x97\xcd",                  // 知力
    "\x90\xbb\x91\xa2\x92\x86\x95\xba\x91\x95",  // 製造中兵装
    "\x90\xbb\x91\xa2\x97\xca",          // 製造量
    "\x90\xbb\x91\xa2\x8a\xfa\x8a\xd4",  // 製造期間
    "\x94\x7a\x91\xae\x95\x90\x8f\xab",  // 配属武将
    "\x92\x6d\x97\xcd",                  // 知力
    "\x90\xbb\x91\xa2\x97\xca",          // 製造量
    "\x90\xbb\x91\xa2\x8a\xfa\x8a\xd4",  // 製造期間
};

// Where the panes stand in the dialog, in three rows of 32-high plates between the tabs and the image
// list: the four stocks, the soldiers and the production heading with the selected arm; the current
// worker's name, intelligence, arm, amount and span; the chosen officer's the same way, begun right of
// the caption over the current worker's card, his amount and span under the worker's. Each plate is
// wide enough for its caption and the longest value it shows (a city's soldiers to six digits, a name of
// six letters, "%2d/%2d"). Row 1 is packed from the left over the panes it shows (kRowOne).
constexpr int32_t kRowHeight = 32;
// The rows are 33 apart, one more than the plates' height, so plates of neighbouring rows do not
// touch.
constexpr int32_t kRowOneY = 107;
constexpr int32_t kRowTwoY = 140;
constexpr int32_t kRowThreeY = 173;
constexpr int32_t kRowLeft = 24;
constexpr int32_t kRowGap = 4;
constexpr CParamView2::SLayoutParamBase kPaneRegions[CHaizokuSeizouCmdDialog::kPaneNum] = {
    {kRowLeft, kRowOneY, 120, kRowHeight},   {kRowLeft, kRowOneY, 120, kRowHeight},
    {kRowLeft, kRowOneY, 120, kRowHeight},   {kRowLeft, kRowOneY, 120, kRowHeight},
    {kRowLeft, kRowOneY, 120, kRowHeight},   {kRowLeft, kRowOneY, 130, kRowHeight},
    {kRowLeft, kRowOneY, 150, kRowHeight},   {kRowLeft, kRowTwoY, 210, kRowHeight},
    {238, kRowTwoY, 120, kRowHeight},        {362, kRowTwoY, 170, kRowHeight},
    {536, kRowTwoY, 140, kRowHeight},        {680, kRowTwoY, 160, kRowHeight},
    {180, kRowThreeY, 232, kRowHeight},      {416, kRowThreeY, 116, kRowHeight},
    {536, kRowThreeY, 140, kRowHeight},      {680, kRowThreeY, 160, kRowHeight},
};
// The first row's panes in their order from the left: the blank pane, the stocks, the soldiers and the
// production heading.
constexpr int32_t kRowOne[] = {0, 1, 2, 3, 4, 5, 6};

// The pane's caption on the left of the plate, as wide as its letters; its value right-aligned in the
// rest.
CParamView2::SLayoutParam PaneLayout(const CParamView2::SLayoutParamBase& region, const char* label) {
    // A caption of length 4 in a pane 120 wide gives caption = 8 + 4 * 10 = 48. The caption text
    // then takes 40 from x 8, and the value takes 120 - 48 - 16 = 56 from x 56, leaving an inset
    // of 8 on the right. A longer caption therefore eats directly into the room for the value.
    constexpr int32_t kInset = 8;
    constexpr int32_t kCell = 10;  // a half-width letter of the 20-dot font
    const int32_t caption = kInset + CTextAreaBase::nStrLen(label) * kCell;
    return CParamView2::SLayoutParam{kInset, caption - kInset, TEXT_LOCATE_LEFT, caption + kInset,
                                     region.w - caption - 2 * kInset, TEXT_LOCATE_RIGHT,
                                     CParamView2::kStylePlate68};
}

const CPerson* pcPerson(EPerson p) { return realm_lookup::pcBoundPerson(p); }

// The officer's spans of the seven arms (without an officer no month is taken off).
void Spans(EPerson officer, int32_t (&spans)[quorfunc::kProduceArmNum]) { quorfunc::CalcSpanToProduce(spans, officer); }

// The officer's intelligence, marked when his related ability shortens the span.
const char* strIntelligence(const CPerson& person, char* out, uint32_t size) {
    const CHouseDesign* design =
        pcBound(cGetHouseDesignElement()->pcGetHouseDesign(static_cast<EHouseDesign>(kRelatedDesign)));
    // Reaching the parameter exactly is enough for the mark.
    const bool shorter = design_util::nGetKanrenValue(design, &person) >= nAdjustParam(kSpanParam);
    // The result is the caller's own buffer, so it holds good only until that buffer is written
    // again.
    std::snprintf(out, size, "%s%d", shorter ? kMark : "", person.nGetChiryoku());
    return out;
}

}  // namespace haizoku_seizou_cmd_dialog_cpp

// ======== the command's run ========

void CStrategyHaizokuSeizouCmdCtrl::DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* allocator2,
                                              EHouse house) {
    using namespace haizoku_seizou_cmd_dialog_cpp;
    SQuorDialogParam param =
        cmd_dialog_frame::MakeParam(allocator, kDialogHeight, kDecideY, static_cast<E_DLGCAPTION>(0));
    CHaizokuSeizouCmdDialog dialog;
    dialog.SetListAllocator(allocator2);
    SStrategyHaizokuSeizouCmdParam record;
    // SetHouse loads the workshop's worker and candidates. The special arm comes from the city,
    // whose number is the house number divided by the houses per city, since houses are numbered
    // city by city.
    const auto set = [house](CHaizokuSeizouCmdDialog& d) {
        d.SetHouse(house);
        d.SetSpecialHeisou(eGetSpecialHeisou(static_cast<ECity>(house / CHouse::kHousePerCity)));
    };
    // PostProcess gets the record only when the run returns true; a cancelled dialog changes
    // nothing through this path.
    if (cmd_dialog_frame::bRun(dialog, param, kHelpTopic, set, record)) {
        PostProcess(record);
    }
}

// ======== the dialog ========

CHaizokuSeizouCmdDialog::CHaizokuSeizouCmdDialog() {
    // Null pointers and an arm of -1 stand for nothing decided yet. SetHouse fills in the house,
    // SetSpecialHeisou the special arm, and EnterDecideButton the officer, arm and action unit.
    m_Record = SStrategyHaizokuSeizouCmdParam{nullptr, nullptr, static_cast<EHeisou>(-1), -1, nullptr, 1};
}

CHaizokuSeizouCmdDialog::~CHaizokuSeizouCmdDialog() {
    DeleteImageList();
    DeleteSprite();
    DeleteText();
}

const CHouse* CHaizokuSeizouCmdDialog::pcHouse() const { return pcBound(cGetHouseElement()->pcGetHouse(m_eHouse)); }

const CActionUnit* CHaizokuSeizouCmdDialog::pcWorkUnit() const {
    // The unit is kept as a slot number and looked up on each call; -1 stands for no work under
    // way and gives null.
    return m_nWorkUnit >= 0 ? cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(m_nWorkUnit)) : nullptr;
}

// Has to run before Open, because the image list, the worker's card and the panes are built from
// what is gathered here. If the house cannot be found, the dialog is left with no candidates, no
// worker and no unit.
void CHaizokuSeizouCmdDialog::SetHouse(EHouse number) {
    m_eHouse = number;
    m_nCandidate = 0;
    m_eWorker = kNoPerson;
    m_nWorkUnit = -1;
    const CHouse* house = pcHouse();
    if (house == nullptr) {
        return;
    }
    m_eWorker = house->eGetWorker();
    if (const CPerson* worker = haizoku_seizou_cmd_dialog_cpp::pcPerson(m_eWorker); worker != nullptr) {
        if (const CActionUnit* unit = worker->pGetLocationActionUnit(); unit != nullptr) {
            // The running work is found through the worker: the action unit he is located in is
            // the one producing here. Its slot is kept for pcWorkUnit.
            m_nWorkUnit = unit->nGetSlot();
        }
    } else {
        // A worker number that leads to no person is reduced to kNoPerson, so later code can test
        // for a worker by that one value.
        m_eWorker = kNoPerson;
    }
    int32_t count = 0;
    quorfunc::GetEnableOrderPersonArray(house->pGetCity(), m_aeCandidate, count, 0, 0, 1);
    // One slot is kept free for the current worker. A count of kCandidateMax is cut to
    // kCandidateMax - 1, and the worker appended below then takes the last place instead of
    // writing past the array.
    m_nCandidate = count < static_cast<int32_t>(kCandidateMax) ? count : static_cast<int32_t>(kCandidateMax) - 1;
    if (m_eWorker != kNoPerson) {
        // The worker is added to the officers free for orders so that he can be kept on, for
        // instance to switch him to another arm.
        m_aeCandidate[m_nCandidate++] = m_eWorker;
    }
    const CHouseDesign* design = house->pGetDesign();
    if (m_nCandidate > 0) {
        // Sorting has to come before the rows are made, because m_aRows and m_aeCandidate are
        // matched by index from here on. Without a design, -1 is passed as the ability.
        haizoku_cmd::SortPerson(design != nullptr ? design->nGetKanrenParam() : -1, m_aeCandidate, m_nCandidate,
                                design, m_eWorker);
    }
    for (int32_t i = 0; i < m_nCandidate; ++i) {
        // The last argument marks the current worker's row as selected, which agrees with
        // m_eChosen being set to him below. If the two differed, the first event would be taken
        // for a change of officer.
        m_aRows[i] = CSelData(const_cast<CPerson*>(haizoku_seizou_cmd_dialog_cpp::pcPerson(m_aeCandidate[i])), 1,
                              m_aeCandidate[i] == m_eWorker ? 1 : 0);
    }
    m_eChosen = m_eWorker;
    m_Record.pHouse = const_cast<CHouse*>(house);
}

void CHaizokuSeizouCmdDialog::SetSpecialHeisou(EHeisou arm) {
    // Arms 0 to 2 have tabs of their own, so only 3 up to kProduceArmNum - 1 can be the special
    // one. Anything else becomes -1, which leaves tab 3 without an arm.
    m_eSpecial = arm >= 3 && arm < quorfunc::kProduceArmNum ? arm : static_cast<EHeisou>(-1);
    m_Record.eSpecialHeisou = m_eSpecial;
}

// Tabs 0 to 2 are the arms of the same number and tab 3 is the city's special arm. The result can
// be -1, so callers test it before using it as an array index.
EHeisou CHaizokuSeizouCmdDialog::eGetSelectHeisou(int32_t tab) const {
    if (tab >= 0 && tab < 3) {
        return static_cast<EHeisou>(tab);
    }
    return tab == 3 ? m_eSpecial : static_cast<EHeisou>(-1);
}

bool CHaizokuSeizouCmdDialog::GetParam(SStrategyHaizokuSeizouCmdParam& record) const {
    record = m_Record;
    return true;
}

// ======== open and close ========

void CHaizokuSeizouCmdDialog::Open() {
    using namespace haizoku_seizou_cmd_dialog_cpp;
    CreateBase();
    // The buttons come first because CreateButton also chooses the starting tab, on which the
    // focus below depends. UpdateAll has to wait until the panes and buttons exist.
    CreateButton();
    CreateSprite();
    CreateText();
    CreatePersonImageList();
    RenderBackGround();
    CQuorDialog::Open();
    UpdateAll();
    DrawKeyGuide(strDialogMessage(kMsgKeyGuide));
    // The tabs in a row over the image list, the image list over the decide button.
    CView* decide = pcGetDecide();
    CView* cancel = pcGetCancel();
    CView* tab = m_apcTab[m_nTab];
    for (int32_t i = 0; i < nGetTabCount(); ++i) {
        // The neighbours are given in the order up, down, left, right. The tab row does not wrap:
        // its first tab has no left neighbour and its last no right one.
        AddPadInfo(m_apcTab[i], nullptr, m_pcImageList, i > 0 ? m_apcTab[i - 1] : nullptr,
                   i + 1 < nGetTabCount() ? m_apcTab[i + 1] : nullptr, 0, 0, 0, 0, 0);
        // The tabs register the same layout object, whose x SelectTab moves to the selected tab.
        // The order of registration counts too: with the tabs first, the image list gets the focus
        // index nGetTabCount(), which on_l2_up tests for.
        AddFocusList(m_apcTab[i], &m_TabLayout);
    }
    if (m_pcImageList != nullptr) {
        AddPadInfo(m_pcImageList, tab, decide, nullptr, nullptr, 0, 0, 0, 0, 0);
        AddFocusList(m_pcImageList, &m_ListLayout);
    }
    // Up from decide leads to the image list, or straight to the tab when no list could be made.
    // PointPadAtTab keeps to the same rule when the tab changes.
    AddPadInfo(decide, m_pcImageList != nullptr ? static_cast<CView*>(m_pcImageList) : tab, nullptr, nullptr, cancel,
               0, 0, 0, 0, 0);
    InitializeFocus(pcGetDialogView(), nullptr, 1);
    g_WindowSystem.SetFocusView(tab, 0);
    UpdateFocus(1);
}

void CHaizokuSeizouCmdDialog::Close() {
    ReleaseFocus();
    DeleteText();
    CQuorDialog::Close();
}

void CHaizokuSeizouCmdDialog::CreateButton() {
    using namespace haizoku_seizou_cmd_dialog_cpp;
    // The button images are held before the first button is made and let go at the end of
    // DeleteButton, after the last one has gone. m_nPartsLoaded carries the state between the two
    // calls.
    facility_dialog_parts::HoldButtonParts(m_nPartsLoaded, 1);
    CQuorDialog::CreateButton();
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    const int32_t tabs = nGetTabCount();
    const uint32_t priority = rGetParam().uiPriority + 1;
    // This is the first tab's place in the dialog. The buttons themselves are placed relative to
    // the group, which starts at the same point (129, 69).
    m_TabLayout = LayoutHelper::SLayout{129, 69, kTabWidth, kTabHeight};
    m_pcTabGroup = pNewWidgetObject<CGroupButton>(allocator);
    if (m_pcTabGroup == nullptr) {
        return;
    }
    // The group is 10 wider than its tabs: 4 * 160 + 10 = 650, or 3 * 160 + 10 = 490. Radio mode
    // keeps one tab selected at a time.
    m_pcTabGroup->Create(priority, CREGION(129, 69, tabs == 4 ? 650 : 490, kTabHeight), tabs, GBMODE_RADIO, view,
                         allocator);
    view->AddView(m_pcTabGroup);
    for (int32_t i = 0; i < tabs; ++i) {
        CQuorStrNarButton* button = pNewWidgetObject<CQuorStrNarButton>(allocator);
        if (button == nullptr) {
            continue;
        }
        const int32_t part = i == 0 ? kTabFirstPart : (i + 1 == tabs ? kTabLastPart : kTabMiddlePart);
        // The id carries the tab number, which EventHandle gets back by subtracting the same two
        // offsets.
        button->Create(rGetParam().uiDialogId + kTabIdOffset + static_cast<uint32_t>(i), priority,
                       CREGION(i * kTabWidth, 0, kTabWidth, kTabHeight), m_pcTabGroup, allocator);
        facility_dialog_parts::SetThreePartImages(*button, part);
        button->SetFontType(FONT_TYPE_24);
        button->SetString(str::strGetHeisou(eGetSelectHeisou(i)), nullptr, TEXT_LOCATE_CENTER);
        // A button the group does not accept is destroyed on the spot. Its m_apcTab slot stays
        // null, which is why UpdateButton and DeleteButton test the slots.
        if (!m_pcTabGroup->AddButton(button)) {
            button->Destroy();
            DeleteWidgetObject(button, allocator);
            continue;
        }
        m_apcTab[i] = button;
    }
    // The first tab: the running production's arm, else the first that can be produced.
    int32_t first = -1;
    if (const CActionUnit* unit = pcWorkUnit(); unit != nullptr && unit->eGetCommand() == kQuorCmdSeizou) {
        for (int32_t i = 0; i < tabs && first < 0; ++i) {
            // The loop stops at the first match. A unit producing arm 5 in a city whose special
            // arm is 5 gives tab 3.
            first = eGetSelectHeisou(i) == unit->nGetTarget() ? i : -1;
        }
    }
    if (first < 0 && pcHouse() != nullptr) {
        int32_t count = 0;
        int32_t arms[CCity::kHeisouNum] = {};
        int32_t reasons[CCity::kHeisouNum] = {};
        // The results are indexed by arm, not by tab, so they are read through eGetSelectHeisou.
        // If arm 0 cannot be produced but arm 1 can, the dialog opens on tab 1.
        pcHouse()->IsProduceable(count, arms, reasons);
        for (int32_t i = 0; i < tabs && first < 0; ++i) {
            const EHeisou arm = eGetSelectHeisou(i);
            first = arm >= 0 && arms[arm] != 0 ? i : -1;
        }
    }
    // With nothing running and nothing producible, the first tab is selected, so m_nTab is valid
    // in every case.
    SelectTab(first >= 0 ? first : 0);
}

void CHaizokuSeizouCmdDialog::DeleteButton() {
    using namespace haizoku_seizou_cmd_dialog_cpp;
    ovra::IMemoryAllocator* allocator = pAllocator();
    for (CQuorStrNarButton*& tab : m_apcTab) {
        if (tab != nullptr && m_pcTabGroup != nullptr) {
            // A tab leaves its group before it is destroyed, so that the group does not keep a
            // pointer to a deleted button.
            m_pcTabGroup->DelButton(tab);
        }
        if (tab != nullptr) {
            tab->Destroy();
            DeleteWidgetObject(tab, allocator);
        }
    }
    if (m_pcTabGroup != nullptr) {
        DropDialogChild(m_pcTabGroup, allocator);
    }
    CQuorDialog::DeleteButton();
    facility_dialog_parts::HoldButtonParts(m_nPartsLoaded, 0);
}

void CHaizokuSeizouCmdDialog::CreateSprite() {
    using namespace haizoku_seizou_cmd_dialog_cpp;
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    // The key guide and the worker's card use the priority of the list and the panes, one above
    // the tabs.
    m_pcKeyGuide = facility_dialog_parts::pNewListKeyGuide(kKeyGuideArea, rGetParam().uiPriority + 2, view, allocator);
    // The card stands under its caption with or without a worker; without one its frame is empty.
    const CPerson* worker = pcPerson(m_eWorker);
    const facility_dialog_parts::SWorkerCard card{kWorkerFrame, kWorkerFramePart, kWorkerFace, -1, kWorkerPlate,
                                                  {worker != nullptr ? worker->strGetFullName() : "", nullptr}};
    m_pcWorkerCard = facility_dialog_parts::pNewWorkerCard(rGetParam().uiPriority + 2, card, m_eWorker, view,
                                                           allocator);
}

void CHaizokuSeizouCmdDialog::CreateText() {
    using namespace haizoku_seizou_cmd_dialog_cpp;
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    const uint32_t priority = rGetParam().uiPriority + 2;
    const CHouse* house = pcHouse();
    const CCity* city = house != nullptr ? house->pGetCity() : nullptr;
    // A pane with neither caption nor value (the blank pane; the special arm's when the city has none) is
    // made but not shown, and the first row closes up over it.
    CParamView2::SLayoutParamBase regions[kPaneNum];
    for (int32_t i = 0; i < kPaneNum; ++i) {
        // The labels have to be set before the packing loop below, since whether a pane is shown
        // depends on its caption. Pane 4 takes the special arm's name, or stays blank when there
        // is none.
        m_apszLabel[i] = i == 4 ? (m_eSpecial >= 0 ? str::strGetHeisou(m_eSpecial) : "") : kPaneLabels[i];
        regions[i] = kPaneRegions[i];
    }
    int32_t x = kRowLeft;
    for (const int32_t i : kRowOne) {
        regions[i].x = x;
        // A hidden pane takes no width, so the next one gets the same x. The blank pane 0 leaves x
        // at 24, and panes 1 to 3 stand at 24, 148 and 272. With a special arm, pane 4 is at 396,
        // the soldiers at 520 and the heading at 654; without one, the soldiers move to 396 and
        // the heading to 530.
        x += bIsPaneShown(i) ? regions[i].w + kRowGap : 0;
    }
    for (int32_t i = 0; i < kPaneNum; ++i) {
        m_apcPane[i] = pNewWidgetObject<CParamView2>(allocator);
        if (m_apcPane[i] == nullptr) {
            continue;
        }
        const CParamView2::SLayoutParam layout = PaneLayout(regions[i], m_apszLabel[i]);
        m_apcPane[i]->Create(rGetParam().uiDialogId + 0x100 + static_cast<uint32_t>(i), priority, &regions[i],
                             &layout, view, allocator, kFontSize);
        // The caption is the same string PaneLayout measured, so the plate's split between caption
        // and value fits it.
        m_apcPane[i]->set_left(m_apszLabel[i]);
        m_apcPane[i]->SetVisible(bIsPaneShown(i) ? 1 : 0);
        m_aszValue[i][0] = '\0';
    }
    // The stocks and soldiers, and the current worker's block.
    char text[kValueBytes];
    for (int32_t arm = 0; arm < 4 && city != nullptr; ++arm) {
        // Passes 0 to 3 fill panes 1 to 4, the last one with the special arm's stock. Without a
        // special arm, pane 4 gets no value and stays hidden.
        const EHeisou shown = arm < 3 ? static_cast<EHeisou>(arm) : m_eSpecial;
        if (shown >= 0) {
            std::snprintf(text, sizeof(text), "%d", city->nGetHeisouNum(shown));
            SetPaneValue(1 + arm, text);
        }
    }
    if (city != nullptr) {
        std::snprintf(text, sizeof(text), "%d", city->nGetSoldier());
        SetPaneValue(5, text);
    }
    const CPerson* worker = pcPerson(m_eWorker);
    const CActionUnit* unit = pcWorkUnit();
    // The worker's block needs the officer, his unit and the house together. Otherwise these panes
    // show their captions without values.
    if (worker != nullptr && unit != nullptr && house != nullptr) {
        SetPaneValue(7, worker->strGetFullName());
        SetPaneValue(8, strIntelligence(*worker, text, sizeof(text)));
        const int32_t arm = unit->nGetTarget();
        // The unit's target is used below as an index into spans, so anything that is not a
        // producible arm is turned away here.
        if (arm >= 0 && arm < quorfunc::kProduceArmNum) {
            SetPaneValue(9, str::strGetHeisou(static_cast<EHeisou>(arm)));
            std::snprintf(text, sizeof(text), "%d", house->CalcSeizouHeisou(static_cast<EHeisou>(arm), m_eWorker));
            SetPaneValue(10, text);
            int32_t spans[quorfunc::kProduceArmNum] = {};
            Spans(m_eWorker, spans);
            // The unit's counter stands against the worker's full span: a counter of 1 and a span
            // of 3 print as " 1/ 3". The fixed width of two keeps the slash in place.
            std::snprintf(text, sizeof(text), "%2d/%2d", unit->nGetCounter(), spans[arm]);
            SetPaneValue(11, text);
        }
    }
}

void CHaizokuSeizouCmdDialog::CreatePersonImageList() {
    const CHouse* house = pcHouse();
    const CHouseDesign* design = house != nullptr ? pcBound(house->pGetDesign()) : nullptr;
    if (design != nullptr) {
        // The columns follow the house design's related ability and its two skills, so the cards
        // show what counts for this workshop.
        facility_dialog_parts::DesignColumns(design->nGetKanrenParam(), design->eGetSkill(0), design->eGetSkill(1),
                                             m_anColumnA, m_anColumnB);
    }
    // The list is built over m_aRows. Its selection is read back from those rows by eSelectedRow,
    // so the array must not be reordered while the list exists.
    m_pcImageList = facility_dialog_parts::pNewCandidateList(rGetParam().uiPriority + 2, m_ListLayout, m_nCandidate,
                                                             kCandidateMax,
                                                             facility_dialog_parts::kCandidateCardsBesideFace,
                                                             m_aRows, m_anColumnA, m_anColumnB,
                                                             pcGetDialogView(), pAllocator(), m_ListCtrl);
}

void CHaizokuSeizouCmdDialog::RenderBackGround() {
    using namespace haizoku_seizou_cmd_dialog_cpp;
    // The caption over the current worker's block and the note on the shorter span.
    char note[64];
    std::snprintf(note, sizeof(note), kNoteFormat, nAdjustParam(kSpanParam));
    const facility_dialog_parts::SBackgroundText texts[] = {{kCaptionX, kCaptionY, kCaptionWorker}, {700, 362, note}};
    facility_dialog_parts::DrawBackground(pcGetBackground(), rcGetBaseRegion(), 346, texts, 2, pAllocator());
    // The tab bar's base under the three or four tabs.
    const CREGION& base = rcGetBaseRegion();
    // The base is drawn on the background, so the dialog's origin is added to the tabs' offset.
    // Its width is the tabs' alone, 480 or 640, without the group's extra 10.
    LayoutHelper::RenderSwitchBtnBase(pcGetBackground(),
                                      CREGION(base.x + 129, base.y + 69, nGetTabCount() * kTabWidth, kTabHeight), 1);
}

void CHaizokuSeizouCmdDialog::SetPaneValue(int32_t pane, const char* text) {
    if (pane < 0 || pane >= kPaneNum) {
        return;
    }
    // The pane's text is kept in the m_aszValue slot of the same number, limited to kValueBytes.
    facility_dialog_parts::KeepRowText(m_apcPane[pane], m_aszValue[pane], kValueBytes, text, false);
}

// ======== refresh ========

void CHaizokuSeizouCmdDialog::UpdateAll() {
    // Both halves depend on m_nTab and m_eChosen, so a change to either one has to be followed by
    // this call.
    UpdatePerson();
    UpdateButton();
}

void CHaizokuSeizouCmdDialog::UpdatePerson() {
    using namespace haizoku_seizou_cmd_dialog_cpp;
    const EHeisou arm = eGetSelectHeisou(m_nTab);
    // Pane 6 follows the tab and is set before the early return, so it stays right with no officer
    // chosen.
    SetPaneValue(6, arm >= 0 ? str::strGetHeisou(arm) : "");
    const CPerson* chosen = pcPerson(m_eChosen);
    const CHouse* house = pcHouse();
    if (arm < 0 || chosen == nullptr || house == nullptr) {
        // Panes 12 to 15 are the chosen officer's. They are emptied when he is deselected, so that
        // no figures of the previous choice remain.
        for (int32_t pane = 12; pane < kPaneNum; ++pane) {
            SetPaneValue(pane, "");
        }
        return;
    }
    char text[kValueBytes];
    SetPaneValue(12, chosen->strGetFullName());
    SetPaneValue(13, strIntelligence(*chosen, text, sizeof(text)));
    // The amount is worked out for the selected tab's arm, while the worker's block above shows
    // the arm he is making now. The two rows can therefore differ even for the same officer.
    std::snprintf(text, sizeof(text), "%d", house->CalcSeizouHeisou(arm, m_eChosen));
    SetPaneValue(14, text);
    int32_t spans[quorfunc::kProduceArmNum] = {};
    Spans(m_eChosen, spans);
    // The full span alone is shown, without the running counter that pane 11 has.
    std::snprintf(text, sizeof(text), "%d", spans[arm]);
    SetPaneValue(15, text);
}

void CHaizokuSeizouCmdDialog::UpdateButton() {
    using namespace haizoku_seizou_cmd_dialog_cpp;
    const CHouse* house = pcHouse();
    int32_t count = 0;
    // The arrays start at zero, so without a house no arm counts as producible and the tabs are
    // disabled with no reason given.
    int32_t arms[CCity::kHeisouNum] = {};
    int32_t reasons[CCity::kHeisouNum] = {};
    if (house != nullptr) {
        house->IsProduceable(count, arms, reasons);
    }
    for (int32_t i = 0; i < nGetTabCount(); ++i) {
        CQuorStrNarButton* tab = m_apcTab[i];
        const EHeisou arm = eGetSelectHeisou(i);
        if (tab == nullptr || arm < 0) {
            continue;
        }
        const bool can = arms[arm] != 0;
        tab->SetPushable(can ? 1 : 0);
        const char* why = nullptr;
        if (!can) {
            // The reason codes choose the text: 1 names the technology, 2 speaks of the city's, 3
            // of a full stock. Another code leaves the tab disabled without a message.
            if (reasons[arm] == 1) {
                CMsgArgs args(kMsgTechnology);
                args.SetBase(0, cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(kTechSiege)));
                why = CreateMessage(args);
            } else if (reasons[arm] == 2) {
                why = CreateMessage(CMsgArgs(kMsgCityTech));
            } else if (reasons[arm] == 3) {
                CMsgArgs args(kMsgStockFull);
                args.SetNum(0, arm);  // the arm, for a text that names it in its own words
                args.SetStr(0, str::strGetHeisou(arm));
                why = CreateMessage(args);
            }
        }
        // Called for producible arms as well, with a null reason, which replaces a message set by
        // an earlier refresh.
        tab->SetNarrationMsg(nullptr, why);
    }
    CQuorStrNarButton* decide = pcGetDecide();
    if (decide == nullptr) {
        return;
    }
    const CActionUnit* unit = pcWorkUnit();
    // With neither a worker nor a choice there is nothing to order. A worker with no choice is
    // different: it means taking him off the work, so decide stays enabled.
    const bool nobody = m_eWorker == kNoPerson && m_eChosen == kNoPerson;
    // The same officer staying on the same arm changes nothing. If he is producing arm 1, decide
    // is disabled on tab 1 with him chosen, and enabled on another tab, with another officer or
    // with nobody chosen.
    const bool same = m_eChosen != kNoPerson && m_eChosen == m_eWorker && unit != nullptr &&
                      unit->eGetCommand() == kQuorCmdSeizou && unit->nGetTarget() == eGetSelectHeisou(m_nTab);
    if (nobody || same) {
        decide->SetDisableMsg(CreateMessage(CMsgArgs(kMsgNoChange)));
        decide->SetPushable(0);
    } else {
        decide->SetPushable(1);
    }
}

// ======== input ========

EPerson CHaizokuSeizouCmdDialog::eSelectedRow() const {
    return facility_dialog_parts::eFirstSelected(m_aRows, m_aeCandidate, m_nCandidate);
}

void CHaizokuSeizouCmdDialog::SelectTab(int32_t tab) {
    if (tab < 0 || tab >= nGetTabCount()) {
        return;
    }
    m_nTab = tab;
    if (m_pcTabGroup != nullptr && m_apcTab[tab] != nullptr) {
        // The group is told which tab is selected because the choice can come from code as well,
        // as when CreateButton picks the starting tab.
        m_pcTabGroup->SetSelect(m_apcTab[tab], 0);
    }
    // Moves the layout shared by the tabs in the focus list, so the cursor frame stands on the
    // selected tab. Tab 2 gives 129 + 2 * 160 = 449.
    m_TabLayout.x = 129 + tab * haizoku_seizou_cmd_dialog_cpp::kTabWidth;
}

void CHaizokuSeizouCmdDialog::PointPadAtTab() {
    CView* tab = m_apcTab[m_nTab];
    if (S_PADINFO* info = pcGetPadInfo(m_pcImageList); info != nullptr) {
        // Up from the image list has to return to the tab now selected; Open linked it to the tab
        // selected at that time.
        SetPadInfo(info, PADINFODIR_UP, tab, 0);
    }
    // Decide is linked to the tab only when there is no image list. With a list, up from decide
    // goes there and must not be changed.
    if (S_PADINFO* info = pcGetPadInfo(pcGetDecide()); info != nullptr && m_pcImageList == nullptr) {
        SetPadInfo(info, PADINFODIR_UP, tab, 0);
    }
}

void CHaizokuSeizouCmdDialog::EventHandle(SEventRecord& record) {
    using namespace haizoku_seizou_cmd_dialog_cpp;
    if (record.nType == SEventRecord::kTypePush) {
        const uint32_t id = rGetParam().uiDialogId;
        if (record.uiId == id + kListRequestOffset) {
            ShowInfoList();
        } else if (record.uiId >= id + kTabIdOffset && record.uiId < id + kTabIdOffset + kTabMax) {
            // Subtracting the offsets gives the tab number. The range test allows kTabMax ids, and
            // SelectTab turns away a number beyond the tabs this city has.
            SelectTab(static_cast<int32_t>(record.uiId - id - kTabIdOffset));
            // Comes after SelectTab, because it reads the new m_nTab.
            PointPadAtTab();
            UpdateAll();
        }
    } else if (record.nType == SEventRecord::kTypeRightUp) {
        // Releasing the right button cancels: the result is set to 0 and the cancel flag raised
        // before the base handles the same event.
        SetResult(0);
        CInpEvent::s_bCancel = 1;
    }
    CQuorDialog::EventHandle(record);
    // The chosen officer follows the image list's selection.
    if (const EPerson chosen = eSelectedRow(); chosen != m_eChosen) {
        // The selection is read after the base has handled the event, and compared with the last
        // known officer. The panes and buttons are thus refreshed once per change and not on each
        // event.
        m_eChosen = chosen;
        UpdateAll();
    }
}

void CHaizokuSeizouCmdDialog::ShowInfoList() {
    using namespace haizoku_seizou_cmd_dialog_cpp;
    if (m_pcImageList != nullptr && m_nCandidate > 0) {
        // The officer list works on the same rows as the image list, so a selection made there
        // carries over. The separate list allocator is used when one was given, otherwise the
        // dialog's own.
        facility_dialog_parts::OpenOfficerList(m_ListCtrl, m_aRows, m_nCandidate, this,
                                               rGetParam().uiPriority + kListId,
                                               m_pListAllocator != nullptr ? m_pListAllocator : pAllocator(), false,
                                               SParamPerson::pUseRelatedTab(kRelatedTab));
        // The rows may have been changed outside the image list, so its buttons are redrawn to
        // match them.
        m_pcImageList->RefreshBtn();
    }
    m_eChosen = eSelectedRow();
    UpdateAll();
}

int32_t CHaizokuSeizouCmdDialog::on_l2_up(EVENT_DATA* /*event*/) {
    // The image list was registered after the tabs, so its focus index equals the tab count. With
    // three tabs at 0 to 2, the list is 3, and the button does nothing while the cursor is
    // elsewhere.
    if (m_pcImageList != nullptr && nGetCursorFocusIndex() == nGetTabCount()) {
        ShowInfoList();
    }
    return 0;
}

int32_t CHaizokuSeizouCmdDialog::on_st_up(EVENT_DATA* /*event*/) {
    facility_dialog_parts::ToggleBalloons(m_pcImageList, m_nBalloons);
    return 0;
}

void CHaizokuSeizouCmdDialog::EnterDecideButton() {
    using namespace haizoku_seizou_cmd_dialog_cpp;
    const EHeisou arm = eGetSelectHeisou(m_nTab);
    const CActionUnit* unit = pcWorkUnit();
    const bool running = m_eWorker != kNoPerson && unit != nullptr;
    // The case of replacing running work: somebody is chosen, and either the officer or the arm
    // differs from what is under way.
    if (running && m_eChosen != kNoPerson && (m_eChosen != m_eWorker || unit->nGetTarget() != arm)) {
        int32_t spans[quorfunc::kProduceArmNum] = {};
        Spans(m_eChosen, spans);
        // The question comes only if the time already spent is less than the chosen officer's span
        // for the selected arm. With a counter of 2, a span of 3 asks and a span of 2 does not.
        if (arm >= 0 && unit->nGetCounter() < spans[arm]) {
            CMsgArgs args(kMsgEarlyChange);
            args.SetBase(0, pcPerson(m_eChosen));
            if (!bYesNoNarration(CreateMessage(args), nullptr)) {
                // On a no the dialog stays open, and m_Record has not been touched.
                return;
            }
        }
    }
    if (running && m_eChosen == kNoPerson) {
        int32_t spans[quorfunc::kProduceArmNum] = {};
        // With nobody taking over, the counter is compared with the plain span, from which no
        // officer's ability takes off a month.
        Spans(kNoPerson, spans);
        if (arm >= 0 && unit->nGetCounter() < spans[arm] && !bYesNoNarration(CreateMessage(CMsgArgs(kMsgEarlyRelease)), nullptr)) {
            return;
        }
    }
    // The record is filled once no question is left, and before the base handles the decision. The
    // unit goes along so that the commit can tell which running work the order replaces or ends.
    m_Record.pHouse = const_cast<CHouse*>(pcHouse());
    m_Record.pPerson = const_cast<CPerson*>(pcPerson(m_eChosen));
    m_Record.eHeisou = arm;
    m_Record.pActionUnit = const_cast<CActionUnit*>(pcWorkUnit());
    CQuorDialog::EnterDecideButton();
}

// ======== showing and the sprite manager ========

void CHaizokuSeizouCmdDialog::SetVisible(int32_t visible) {
    for (int32_t i = 0; i < kPaneNum; ++i) {
        if (m_apcPane[i] != nullptr) {
            // Showing the dialog must not bring up the blank pane or an unused special arm's pane,
            // so bIsPaneShown is asked again here.
            m_apcPane[i]->SetVisible(visible != 0 && bIsPaneShown(i) ? 1 : 0);
        }
    }
    if (m_pcKeyGuide != nullptr) {
        m_pcKeyGuide->SetVisible(visible);
    }
    if (m_pcWorkerCard != nullptr) {
        m_pcWorkerCard->SetVisible(visible);
    }
    if (m_pcTabGroup != nullptr) {
        m_pcTabGroup->SetVisible(visible);
    }
    if (m_pcImageList != nullptr) {
        m_pcImageList->SetVisible(visible);
        // The list is enabled and disabled together with its visibility, so that it does not take
        // input while hidden.
        m_pcImageList->SetEnable(visible);
    }
    CQuorDialog::SetVisible(visible);
}

bool CHaizokuSeizouCmdDialog::bAddToManager() {
    const auto enter = [](auto& item) { item.bAddToManager(); };
    ForEachMade(m_apcPane, enter);
    if (m_pcKeyGuide != nullptr) {
        m_pcKeyGuide->bAddToManager();
    }
    if (m_pcWorkerCard != nullptr) {
        m_pcWorkerCard->bAddToManager();
    }
    if (m_pcTabGroup != nullptr) {
        m_pcTabGroup->bAddToManager();
    }
    AdoptDialogChild(m_pcImageList);
    return CQuorDialog::bAddToManager();
}

bool CHaizokuSeizouCmdDialog::bRemoveFromManager() {
    // The dialog's own widgets go before the base removes itself, since they were created as
    // children of its view.
    DeleteImageList();
    DeleteSprite();
    DeleteButton();
    DeleteText();
    return CQuorDialog::bRemoveFromManager();
}

void CHaizokuSeizouCmdDialog::DeleteImageList() {
    // The list and its control are dropped together, because the control was set up for that list
    // in CreatePersonImageList.
    facility_dialog_parts::DropCandidateList(m_pcImageList, m_ListCtrl, pAllocator());
}

void CHaizokuSeizouCmdDialog::DeleteSprite() {
    DeleteWidgetObject(m_pcKeyGuide, pAllocator());
    DeleteWidgetObject(m_pcWorkerCard, pAllocator());
}

// Close, bRemoveFromManager and the destructor each call this, so it has to stay harmless when the
// panes are already gone.
void CHaizokuSeizouCmdDialog::DeleteText() {
    for (CParamView2*& pane : m_apcPane) {
        DropDialogChild(pane, pAllocator());
    }
}
