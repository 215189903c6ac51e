// The talent dialog: the candidates' image list, the three policy buttons with the recruitment list
// of policy 1, the officer and policy panes, the decision with its questions; and the talent command's
// run, which opens it from the facility and commits the decision.
#include "strategy/commands/dialogs/haizoku_zinzai_cmd_dialog.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "gamedata/action_unit.h"
#include "gamedata/data_kind.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "params/param_person.h"
#include "rules/actionunit_util.h"
#include "rules/design_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_recruit.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "strategy/commands/dialogs/cmd_dialog_frame.h"
#include "strategy/commands/dialogs/facility_dialog_parts.h"
#include "strategy/commands/haizoku_cmd_helpers.h"
#include "text/msg_args.h"
#include "text/str_enum_text.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_kinds.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace haizoku_zinzai_cmd_dialog_cpp {

constexpr int32_t kDialogHeight = 436;
constexpr int32_t kDecideY = 373;
constexpr uint32_t kInnerId = 0x48480;
constexpr EHelpId kHelpTopic = static_cast<EHelpId>(400);
// Both officer lists open at the dialog's uiPriority plus this value, so it serves as a priority
// offset and not as a control id. The dialog's own widgets stay within 3 of that priority, far
// below the lists.
constexpr int32_t kListId = 4096;
// The candidates' list and the recruitment targets' list open with their related tabs first.
constexpr int32_t kRelatedTabCandidates = 11;
constexpr int32_t kRelatedTabTargets = 12;
constexpr int32_t kFontSize = 20;
constexpr int32_t kSkillJinmyaku = 6;
// Sorting by this column depends on the two static members that SetRecruitContext fills, so the
// context has to be set before the sort in bChooseTarget.
constexpr int32_t kTargetSortColumn = 85;
constexpr uint32_t kMsgKeyGuide = 7119;
// 10497, 10498 and 5008 are the refusals UpdateButton attaches to the decide button. 10499 and
// 10500 are put as yes/no questions instead, the first when the officer changes and the second on
// the decision.
constexpr uint32_t kMsgNoOfficer = 10497;
constexpr uint32_t kMsgNoPolicy = 10498;
constexpr uint32_t kMsgNoChange = 5008;
constexpr uint32_t kMsgFarTarget = 10499;
constexpr uint32_t kMsgTargetAlone = 10500;
constexpr uint32_t kQuestionBytes = 256;
constexpr int32_t kPolicyParts[3] = {315, 327, 339};
// The three buttons touch: 49 + 180 = 229 and 229 + 180 = 409, and the last ends at 589. The
// switch base runs from 44 to 594, which leaves 5 on either side, so a change to one of these
// areas needs the other adjusted.
constexpr CREGION kPolicyRegions[3] = {{49, 315, 180, 36}, {229, 315, 180, 36}, {409, 315, 180, 36}};
// The right edge is 936 + 64 = 1000, the same as that of the key guide area (892 + 108). With
// equal top and height, the button lies wholly within the guide's plate.
constexpr CREGION kListButtonRegion{936, 35, 64, 36};
// The chosen policy's marker (UI part 996 of the buttons' group) inside its button; button 2's stands
// further right.
constexpr int32_t kPolicyMarkerPart = 996;
constexpr CREGION kPolicyMarkerAreas[2] = {{20, 8, 20, 20}, {40, 8, 20, 20}};
// The list guide's plate, under the list button as in the other facility dialogs.
constexpr CREGION kKeyGuideArea{892, 35, 108, 36};
// The switch base under the policy buttons.
constexpr CREGION kPolicyBase{44, 315, 550, 36};
// The current worker's card: the face frame of parts 640 to 648, his face with the icon of his
// facility's kind (part 1,473 + kind), and his name plate (96 x 46) under the face.
constexpr CREGION kWorkerFrame{52, 72, 136, 156};
constexpr int32_t kWorkerFramePart = 640;
constexpr CREGION kWorkerFace{72, 82, 96, 118};
constexpr int32_t kKindIconPart = 1473;
constexpr CREGION kWorkerPlate{72, 200, 96, 46};
// The skill markers over the card: skill 5 "収集" and skill 6 by its name; the plate of kind 38 for an
// officer who has the skill, 42 for one who has not.
constexpr CREGION kMarkerRegions[2] = {{80, 171, 40, 24}, {120, 171, 40, 24}};
constexpr int32_t kMarkerSkills[2] = {5, 6};
constexpr char kSkillShuushuu[] = "\x8e\xfb\x8f\x57";
constexpr int32_t kMarkerHas = 38;
// The image list shows officer-catalogue column 17 and the markers of skills 5 and 6 (columns 116 +
// skill).
constexpr int32_t kListColumnsA[2] = {17, -1};
constexpr int32_t kListColumnsB[2] = {121, 122};
constexpr int32_t kMarkerLacks = 42;
// "任意登用", "武将登用", "探索".
constexpr const char* kPolicyLabels[3] = {"\x94\x43\x88\xd3\x93\x6f\x97\x70", "\x95\x90\x8f\xab\x93\x6f\x97\x70",
                                         "\x92\x54\x8d\xf5"};
// " 登用を優先し、探索も行う", " 指定武将の登用を優先し、探索も行う", " 探索を優先し、登用も行う".
constexpr const char* kPolicyNarrations[3] = {
    " \x93\x6f\x97\x70\x82\xf0\x97\x44\x90\xe6\x82\xb5\x81\x41\x92\x54\x8d\xf5\x82\xe0\x8d\x73\x82\xa4",
    (" \x8e\x77\x92\xe8\x95\x90\x8f\xab\x82\xcc\x93\x6f\x97\x70\x82\xf0\x97\x44\x90\xe6\x82\xb5\x81\x41\x92\x54\x8d"
     "\xf5\x82\xe0\x8d\x73\x82\xa4"),
    " \x92\x54\x8d\xf5\x82\xf0\x97\x44\x90\xe6\x82\xb5\x81\x41\x93\x6f\x97\x70\x82\xe0\x8d\x73\x82\xa4"};
// " %s%sの登用を優先し、探索も行う": the target's name and the likelihood.
constexpr char kTargetFormat[] =
    " %s%s\x82\xcc\x93\x6f\x97\x70\x82\xf0\x97\x44\x90\xe6\x82\xb5\x81\x41\x92\x54\x8d\xf5\x82\xe0\x8d\x73\x82\xa4";
// "現配属" over the current worker's card, and the note on skills 5 and 6: "※【収集】名品を発見できる
// 【人脈】隣接都市の在野・捕虜を勧誘できる".
constexpr char kCaptionWorker[] = "\x8c\xbb\x94\x7a\x91\xae";
constexpr char kSkillNote[] =
    "\x81\xa6\x81\x79\x8e\xfb\x8f\x57\x81\x7a\x96\xbc\x95\x69\x82\xf0\x94\xad\x8c\xa9\x82\xc5\x82\xab"
    "\x82\xe9  \x81\x79\x90\x6c\x96\xac\x81\x7a\x97\xd7\x90\xda\x93\x73\x8e\x73\x82\xcc"
    "\x8d\xdd\x96\xec\x81\x45\x95\xdf\x97\xb8\x82\xf0\x8a\xa9\x97\x55\x82\xc5\x82\xab\x82\xe9";
// "配属武将", "方針".
constexpr const char* kPaneLabels[2] = {"\x94\x7a\x91\xae\x95\x90\x8f\xab", "\x95\xfb\x90\x6a"};
// The panes stand 5 apart (24 + 300 = 324, then 329), and the second ends at 1000, level with the
// list button's right edge.
constexpr CParamView2::SLayoutParamBase kPaneRegions[2] = {{24, 250, 300, 32}, {329, 250, 671, 32}};
// The policy pane's appended field after a divider: "詳細" and what the policy does; it begins 20 after
// the policy's name ends, the gap the divider is drawn over.
constexpr CParamView2::SAppendLayoutParam kDetailField{210, 453, TEXT_LOCATE_LEFT, 1};
constexpr char kDetailWord[] = "\x8f\xda\x8d\xd7";

// The likelihood texts: "（見込 0%%）", "（見込10%%未満）", "（見込10%%以上）" ... "（見込90%%以上）",
// "（見込−%%）", each "%%" drawn as one percent sign.
constexpr const char* kLikelihoods[12] = {
    "\x81\x69\x8c\xa9\x8d\x9e\x20\x30\x25\x25\x81\x6a",
    "\x81\x69\x8c\xa9\x8d\x9e\x31\x30\x25\x25\x96\xa2\x96\x9e\x81\x6a",
    "\x81\x69\x8c\xa9\x8d\x9e\x31\x30\x25\x25\x88\xc8\x8f\xe3\x81\x6a",
    "\x81\x69\x8c\xa9\x8d\x9e\x32\x30\x25\x25\x88\xc8\x8f\xe3\x81\x6a",
    "\x81\x69\x8c\xa9\x8d\x9e\x33\x30\x25\x25\x88\xc8\x8f\xe3\x81\x6a",
    "\x81\x69\x8c\xa9\x8d\x9e\x34\x30\x25\x25\x88\xc8\x8f\xe3\x81\x6a",
    "\x81\x69\x8c\xa9\x8d\x9e\x35\x30\x25\x25\x88\xc8\x8f\xe3\x81\x6a",
    "\x81\x69\x8c\xa9\x8d\x9e\x36\x30\x25\x25\x88\xc8\x8f\xe3\x81\x6a",
    "\x81\x69\x8c\xa9\x8d\x9e\x37\x30\x25\x25\x88\xc8\x8f\xe3\x81\x6a",
    "\x81\x69\x8c\xa9\x8d\x9e\x38\x30\x25\x25\x88\xc8\x8f\xe3\x81\x6a",
    "\x81\x69\x8c\xa9\x8d\x9e\x39\x30\x25\x25\x88\xc8\x8f\xe3\x81\x6a",
    "\x81\x69\x8c\xa9\x8d\x9e\x81\x7c\x25\x25\x81\x6a",
};

// The officer pane: its caption and his name; the policy pane: its caption and the policy's label, the
// detail field after them.
CParamView2::SLayoutParam PaneLayout(int32_t pane, const CParamView2::SLayoutParamBase& region) {
    // The name's width follows the pane: for 300 it is 172, so the field runs from 120 to 292 and
    // leaves 8 at the right. The policy's field is fixed at 90 to 190, because the detail field
    // begins at 210; that one ends at 663 of the pane's 671, again 8 short.
    return pane == 0 ? CParamView2::SLayoutParam{8, 110, TEXT_LOCATE_LEFT, 120, region.w - 128, TEXT_LOCATE_LEFT,
                                                 CParamView2::kStylePlate68}
                     : CParamView2::SLayoutParam{8, 80, TEXT_LOCATE_LEFT, 90, 100, TEXT_LOCATE_LEFT,
                                                 CParamView2::kStylePlate68};
}

// No officer counts as one without the skill. The answer becomes the flag given to
// nGetTouyouTargetArray, so it decides which recruitment targets are counted in nTargetCount and
// listed in bChooseTarget.
bool bJinmyaku(const CPerson* person) {
    return person != nullptr && person->IsGetSkills(static_cast<ESkill>(kSkillJinmyaku));
}

}  // namespace haizoku_zinzai_cmd_dialog_cpp

// ======== the command's run ========

void CStrategyHaizokuZinzaiCmdCtrl::DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* /*allocator2*/,
                                              EHouse house) {
    using namespace haizoku_zinzai_cmd_dialog_cpp;
    SQuorDialogParam param =
        cmd_dialog_frame::MakeParam(allocator, kDialogHeight, kDecideY, static_cast<E_DLGCAPTION>(1), kInnerId);
    CHaizokuZinzaiCmdDialog dialog;
    SStrategyHaizokuZinzaiCmdParam record;
    // The house must be set before Open: CreateButton starts from the worker found by SetHouse,
    // and the image list is built from the rows and the candidate count prepared there.
    const auto set = [house](CHaizokuZinzaiCmdDialog& d) { d.SetHouse(house); };
    // PostProcess is reached only on a true result, so a dialog that ends in any other way commits
    // nothing.
    if (cmd_dialog_frame::bRun(dialog, param, kHelpTopic, set, record)) {
        PostProcess(record);
    }
}

// ======== the dialog ========

CHaizokuZinzaiCmdDialog::CHaizokuZinzaiCmdDialog() {
    // The policy given here is provisional. CreateButton replaces it, together with the officer
    // and the target, once the workshop's worker is known.
    m_Record = SStrategyHaizokuZinzaiCmdParam{nullptr, nullptr, ZINZAI_POLICY_TOUYOU, nullptr, 1};
}

// bRemoveFromManager calls these three as well, so they can run twice for one dialog and have to
// cope with members that are already dropped.
CHaizokuZinzaiCmdDialog::~CHaizokuZinzaiCmdDialog() {
    DeleteImageList();
    DeleteParam();
    DeleteSprite();
}

// Without a chosen officer the chance is ignored and the text with the dash is returned. Otherwise
// 0 or less gives entry 0, 1 to 9 entry 1 (under 10), and each further ten the next entry: 45
// gives 1 + 45 / 10 = 5, "40 or more". From 90 the index is held at 10, so that 100 does not run
// on to the dash entry at 11.
const char* CHaizokuZinzaiCmdDialog::strLikelihood(int32_t chance, bool chosen) {
    using haizoku_zinzai_cmd_dialog_cpp::kLikelihoods;
    if (!chosen) {
        return kLikelihoods[11];
    }
    if (chance <= 0) {
        return kLikelihoods[0];
    }
    return chance >= 90 ? kLikelihoods[10] : kLikelihoods[1 + chance / 10];
}

// SetHouse keeps the slot number of the worker's unit and not a pointer, and the unit is looked up
// anew on each call. The result is null when there is no worker or he has no unit, so callers test
// it.
const CActionUnit* CHaizokuZinzaiCmdDialog::pcWorkUnit() const {
    return m_nWorkUnit >= 0 ? cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(m_nWorkUnit)) : nullptr;
}

// Gathers what the dialog works on: the house for the record, its worker, the slot of his unit,
// and the sorted candidates with their rows. The candidate count is cleared first, so an unknown
// house leaves an empty list behind.
void CHaizokuZinzaiCmdDialog::SetHouse(EHouse number) {
    m_eHouse = number;
    m_nCandidate = 0;
    CHouse* house = pcBound(cGetHouseElement()->pcGetHouse(number));
    m_Record.pHouse = house;
    if (house == nullptr) {
        return;
    }
    const CPerson* worker = realm_lookup::pcBoundPerson(house->eGetWorker());
    m_eWorker = worker != nullptr ? worker->eGetNumber() : kNoPerson;
    const CActionUnit* unit = worker != nullptr ? worker->pGetLocationActionUnit() : nullptr;
    m_nWorkUnit = unit != nullptr ? unit->nGetSlot() : -1;
    int32_t count = 0;
    quorfunc::GetEnableOrderPersonArray(house->pGetCity(), m_aeCandidate, count, 0, 0, 0);
    m_nCandidate = count < static_cast<int32_t>(kCandidateMax) ? count : static_cast<int32_t>(kCandidateMax);
    const CHouseDesign* design = house->pGetDesign();
    if (m_nCandidate > 0) {
        // A house without a design sorts with -1 in place of a related ability. The sort must come
        // before the rows are built, since row i stands for m_aeCandidate[i] from then on.
        haizoku_cmd::SortPerson(design != nullptr ? design->nGetKanrenParam() : -1, m_aeCandidate, m_nCandidate,
                                design, m_eWorker);
    }
    for (int32_t i = 0; i < m_nCandidate; ++i) {
        // The worker's row starts selected, which agrees with CreateButton making him the chosen
        // officer. If the two differed, the first event would be taken for a change of officer,
        // because EventHandle compares the selection with the record.
        m_aRows[i] = CSelData(realm_lookup::pcBoundPerson(m_aeCandidate[i]), 1, m_aeCandidate[i] == m_eWorker ? 1 : 0);
    }
}

// Nothing is checked here and the answer is always true. Incomplete or unchanged choices are held
// back earlier, by UpdateButton making the decide button unpushable.
bool CHaizokuZinzaiCmdDialog::GetParam(SStrategyHaizokuZinzaiCmdParam& record) const {
    record = m_Record;
    return true;
}

// ======== open and close ========

void CHaizokuZinzaiCmdDialog::Open() {
    using namespace haizoku_zinzai_cmd_dialog_cpp;
    // The order matters: the base comes first, as the widgets need the dialog's view, and
    // CreateButton fills the record's starting state before CreateMarker shows the chosen
    // officer's skills. UpdateAll runs once everything it writes to has been made.
    CreateBase();
    CreateButton();
    CreateSprite();
    CreateMarker();
    CreateParam();
    CreatePersonImageList();
    RenderBackGround();
    CQuorDialog::Open();
    UpdateAll(1);
    DrawKeyGuide(strDialogMessage(kMsgKeyGuide));
    CView* decide = pcGetDecide();
    for (int32_t i = 0; i < kPolicyNum; ++i) {
        // The four views after the first argument are the neighbours above, below, left and right.
        // Each policy button leads up to the image list and down to the decide button, and the
        // outer two have no neighbour on their far side.
        AddPadInfo(m_apcPolicy[i], m_pcImageList, decide, i > 0 ? m_apcPolicy[i - 1] : nullptr,
                   i + 1 < kPolicyNum ? m_apcPolicy[i + 1] : nullptr, 0, 0, 0, 0, 0);
        AddFocusList(m_apcPolicy[i], &m_PolicyLayout);
    }
    if (m_pcImageList != nullptr) {
        AddPadInfo(m_pcImageList, nullptr, m_apcPolicy[0], nullptr, nullptr, 0, 0, 0, 0, 0);
        // The image list joins the focus list after the policy buttons, so its index is
        // kPolicyNum. on_l2_up relies on this position, and a control inserted before it would
        // break that test.
        AddFocusList(m_pcImageList, &m_ListLayout);
    }
    // Up from the decide button, like down from the image list, leads to the first policy button
    // at first. EventHandle redirects both to the chosen policy after a button push.
    AddPadInfo(decide, m_apcPolicy[0], nullptr, nullptr, pcGetCancel(), 0, 0, 0, 0, 0);
    InitializeFocus(pcGetDialogView(), nullptr, 1);
    // The cursor starts on the image list. If that could not be made, it starts on the first
    // policy button.
    g_WindowSystem.SetFocusView(m_pcImageList != nullptr ? static_cast<CView*>(m_pcImageList) : m_apcPolicy[0], 0);
    UpdateFocus(1);
}

void CHaizokuZinzaiCmdDialog::Close() {
    ReleaseFocus();
    CQuorDialog::Close();
}

void CHaizokuZinzaiCmdDialog::CreateButton() {
    using namespace haizoku_zinzai_cmd_dialog_cpp;
    // The part groups are taken before any button is made, because the policy buttons get their
    // pictures from parts. DeleteButton gives them back.
    facility_dialog_parts::HoldButtonParts(m_nPartsLoaded, 1);
    CQuorDialog::CreateButton();
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator != nullptr && view != nullptr) {
        const uint32_t priority = rGetParam().uiPriority + 1;
        for (int32_t i = 0; i < kPolicyNum; ++i) {
            CQuorMarkerNarButton* button = pNewWidgetObject<CQuorMarkerNarButton>(allocator);
            if (button == nullptr) {
                continue;
            }
            // EventHandle recognises a button by this sum, so the offset plus 0, 1 or 2 has to
            // follow the order of the policies. The same number indexes the labels, the narrations
            // and m_apcPolicy.
            button->Create(rGetParam().uiDialogId + kPolicyIdOffset + static_cast<uint32_t>(i), priority,
                           kPolicyRegions[i], view, allocator);
            facility_dialog_parts::SetThreePartImages(*button, kPolicyParts[i]);
            button->SetFontType(FONT_TYPE_24);
            button->SetString(kPolicyLabels[i], nullptr, TEXT_LOCATE_CENTER);
            button->SetNarrationMsg(kPolicyNarrations[i], nullptr);
            view->AddView(button);
            m_apcPolicy[i] = button;
        }
        // The list button is the pointer's target over the key guide, which letters the list guide: it
        // has no picture or lettering of its own.
        m_pcList = pNewWidgetObject<CQuorStrNarButton>(allocator);
        if (m_pcList != nullptr) {
            m_pcList->Create(rGetParam().uiDialogId + kListIdOffset, priority, kListButtonRegion, view, allocator);
            view->AddView(m_pcList);
        }
    }
    // The starting state: without a worker no policy; with one, his running work's policy.
    m_Record.pPerson = realm_lookup::pcBoundPerson(m_eWorker);
    m_Record.pTarget = nullptr;
    if (m_Record.pPerson == nullptr) {
        m_Record.nPolicy = ZINZAI_POLICY_NONE;
    } else if (const CActionUnit* unit = pcWorkUnit(); unit != nullptr && unit->eGetCommand() == 7) {
        // Command 7 of the worker's unit stands for the search policy and command 8 for
        // recruitment; UpdateButton uses the same pairing to detect an unchanged order.
        m_Record.nPolicy = ZINZAI_POLICY_TANSAKU;
    } else if (unit != nullptr && unit->eGetCommand() == 8) {
        // Recruitment of a named officer and recruitment at large share command 8 and differ in
        // the target alone. If its number leads to no person, the policy is the one without a
        // target.
        m_Record.pTarget = realm_lookup::pcBoundPerson(static_cast<EPerson>(unit->nGetTarget()));
        m_Record.nPolicy = m_Record.pTarget != nullptr ? ZINZAI_POLICY_TOUYOU_PERSON : ZINZAI_POLICY_TOUYOU;
    } else {
        // A worker without a unit, or whose unit carries out some other command, starts with
        // recruitment at large.
        m_Record.nPolicy = ZINZAI_POLICY_TOUYOU;
    }
}

void CHaizokuZinzaiCmdDialog::DeleteButton() {
    using namespace haizoku_zinzai_cmd_dialog_cpp;
    for (CQuorMarkerNarButton*& button : m_apcPolicy) {
        DropDialogChild(button, pAllocator());
    }
    DropDialogChild(m_pcList, pAllocator());
    CQuorDialog::DeleteButton();
    // The part groups go last: until the buttons are dropped, they still use the pictures and the
    // policy marker lent from them.
    facility_dialog_parts::HoldButtonParts(m_nPartsLoaded, 0);
}

void CHaizokuZinzaiCmdDialog::CreateSprite() {
    using namespace haizoku_zinzai_cmd_dialog_cpp;
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    m_pcKeyGuide = facility_dialog_parts::pNewListKeyGuide(kKeyGuideArea, rGetParam().uiPriority + 2, view, allocator);
    const CPerson* worker = realm_lookup::pcBoundPerson(m_eWorker);
    if (worker == nullptr) {
        // Nobody works there: the empty frame under its caption.
        const facility_dialog_parts::SWorkerCard frame{kWorkerFrame, kWorkerFramePart, kWorkerFace, -1, kWorkerPlate,
                                                       {"", nullptr}};
        m_pcWorkerCard = facility_dialog_parts::pNewWorkerCard(rGetParam().uiPriority + 2, frame, kNoPerson, view,
                                                               allocator);
        return;
    }
    // The facility his unit works at: its kind's icon and its related ability beside his name.
    char ability[64] = {};
    int32_t icon = -1;
    EHouse houses[3] = {static_cast<EHouse>(-1), static_cast<EHouse>(-1), static_cast<EHouse>(-1)};
    const CActionUnit* unit = pcWorkUnit();
    // The card describes the facility the unit itself reports, not m_eHouse. GetHouse can fill
    // several entries, and the first is taken; with none, the card has neither icon nor ability.
    const CHouse* at = unit != nullptr && unit->GetHouse(houses) > 0
                           ? pcBound(cGetHouseElement()->pcGetHouse(houses[0]))
                           : nullptr;
    const CHouseDesign* design = at != nullptr ? pcBound(at->pGetDesign()) : nullptr;
    if (design != nullptr) {
        icon = kKindIconPart + design->eGetKind();
        // The value is padded to four places: an ability of 87 is written as two spaces and 87
        // after the ability's name, which keeps one-, two- and three-digit values aligned on the
        // right.
        std::snprintf(ability, sizeof(ability), "%s%4d",
                      str::strGetParamPerson(static_cast<EParamPerson>(design->nGetKanrenParam())),
                      design_util::nGetKanrenValue(design, worker));
    }
    const facility_dialog_parts::SWorkerCard card{kWorkerFrame, kWorkerFramePart, kWorkerFace, icon, kWorkerPlate,
                                                  {worker->strGetFullName(), design != nullptr ? ability : nullptr}};
    m_pcWorkerCard = facility_dialog_parts::pNewWorkerCard(rGetParam().uiPriority + 2, card, m_eWorker, view, allocator);
}

void CHaizokuZinzaiCmdDialog::CreateMarker() {
    using namespace haizoku_zinzai_cmd_dialog_cpp;
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    for (int32_t i = 0; i < kMarkerNum; ++i) {
        CMarkerView* marker = pNewWidgetObject<CMarkerView>(allocator);
        if (marker == nullptr) {
            continue;
        }
        // Each marker starts with the plate for a missing skill. The call to UpdateMarker after
        // the loop puts the right plate on those of the chosen officer.
        marker->Create(0, rGetParam().uiPriority + 3, kMarkerRegions[i], static_cast<EG1T>(kMarkerLacks), view,
                       allocator);
        marker->SetSkill(kMarkerSkills[i]);
        marker->SetString(i == 0 ? kSkillShuushuu : str::strGetSkill(static_cast<ESkill>(kMarkerSkills[i])));
        m_apcMarker[i] = marker;
    }
    UpdateMarker();
}

// Run on creation and on every UpdateAll, so the plates follow the chosen officer. With nobody
// chosen, both show the plate for a missing skill.
void CHaizokuZinzaiCmdDialog::UpdateMarker() {
    using namespace haizoku_zinzai_cmd_dialog_cpp;
    const CPerson* chosen = pcChosen();
    for (int32_t i = 0; i < kMarkerNum; ++i) {
        if (m_apcMarker[i] != nullptr) {
            const bool has = chosen != nullptr && chosen->IsGetSkills(static_cast<ESkill>(kMarkerSkills[i]));
            m_apcMarker[i]->SetMarkerBase(static_cast<EG1T>(has ? kMarkerHas : kMarkerLacks), 1);
        }
    }
}

void CHaizokuZinzaiCmdDialog::RenderBackGround() {
    using namespace haizoku_zinzai_cmd_dialog_cpp;
    // The caption over the current worker's card and the note on skills 5 and 6, over the divider.
    const facility_dialog_parts::SBackgroundText texts[] = {{52, 46, kCaptionWorker}, {600, 322, kSkillNote}};
    facility_dialog_parts::DrawBackground(pcGetBackground(), rcGetBaseRegion(), 364, texts, 2, pAllocator());
    const CREGION& base = rcGetBaseRegion();
    // kPolicyBase is given relative to the dialog's base region, while this call draws on the
    // background surface, so the region's origin is added to the position.
    LayoutHelper::RenderSwitchBtnBase(
        pcGetBackground(),
        CREGION(base.x + kPolicyBase.x, base.y + kPolicyBase.y, kPolicyBase.width, kPolicyBase.height), 1);
}

void CHaizokuZinzaiCmdDialog::DeleteSprite() {
    DeleteWidgetObject(m_pcKeyGuide, pAllocator());
    DeleteWidgetObject(m_pcWorkerCard, pAllocator());
    for (CMarkerView*& marker : m_apcMarker) {
        DropDialogChild(marker, pAllocator());
    }
}

void CHaizokuZinzaiCmdDialog::CreateParam() {
    using namespace haizoku_zinzai_cmd_dialog_cpp;
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    for (int32_t i = 0; i < 2; ++i) {
        m_apcPane[i] = pNewWidgetObject<CParamView2>(allocator);
        if (m_apcPane[i] != nullptr) {
            const CParamView2::SLayoutParam layout = PaneLayout(i, kPaneRegions[i]);
            m_apcPane[i]->Create(rGetParam().uiDialogId + 0x100 + static_cast<uint32_t>(i), rGetParam().uiPriority + 2,
                                 &kPaneRegions[i], &layout, view, allocator, kFontSize);
            m_apcPane[i]->set_left(kPaneLabels[i]);
        }
    }
    if (m_apcPane[1] != nullptr) {
        // The appended field has to exist before set_append can fill it. Here it gets just its
        // heading word; UpdateAll later replaces the text with that word followed by the policy's
        // description.
        m_apcPane[1]->CreateAppend(&kDetailField, 1, 0);
        m_apcPane[1]->DrawKugiri();
        m_apcPane[1]->set_append(0, kDetailWord);
    }
}

void CHaizokuZinzaiCmdDialog::CreatePersonImageList() {
    using namespace haizoku_zinzai_cmd_dialog_cpp;
    // The list is given m_aRows itself, the array in which UpdateAll marks the chosen officer and
    // eSelectedRow looks for the selection. Rows and m_aeCandidate must therefore stay parallel
    // while the list exists.
    m_pcImageList = facility_dialog_parts::pNewCandidateList(rGetParam().uiPriority + 2, m_ListLayout, m_nCandidate,
                                                             kCandidateMax,
                                                             facility_dialog_parts::kCandidateCardsBesideFace,
                                                             m_aRows, kListColumnsA, kListColumnsB,
                                                             pcGetDialogView(), pAllocator(), m_ListCtrl);
}

// ======== refresh ========

int32_t CHaizokuZinzaiCmdDialog::nTargetCount(const CPerson* officer) const {
    // The target array is filled just to obtain its count. Without a house the count is 0, which
    // makes UpdateButton disable the policy that needs a target.
    const CHouse* house = m_Record.pHouse;
    if (house == nullptr) {
        return 0;
    }
    EPerson targets[quorfunc::kTouyouTargetMax];
    return quorfunc::nGetTouyouTargetArray(targets, house->eGetCity(), house->eGetForce(),
                                           haizoku_zinzai_cmd_dialog_cpp::bJinmyaku(officer) ? 1 : 0, 0, 0);
}

// The method can be const because it writes static members of SParamPerson and nothing of the
// dialog. Since they are shared, the context is set again before each use and not once on opening.
void CHaizokuZinzaiCmdDialog::SetRecruitContext() const {
    // The recruit prospect column (85) reads who would recruit, and at which facility's design.
    SParamPerson::pTouyouPerson = m_Record.pPerson;
    SParamPerson::pTouyouHouseDesign = m_Record.pHouse != nullptr ? m_Record.pHouse->pGetDesign() : nullptr;
}

void CHaizokuZinzaiCmdDialog::UpdateAll(int32_t refresh) {
    using namespace haizoku_zinzai_cmd_dialog_cpp;
    SetRecruitContext();
    // Exactly the chosen officer's row is selected.
    const CPerson* selected = pcChosen();
    for (int32_t i = 0; i < m_nCandidate; ++i) {
        // The record decides here and the rows follow. This is what puts the old selection back
        // when EventHandle returns to the previous officer after a "no".
        m_aRows[i].SetSelected(selected != nullptr && m_aeCandidate[i] == selected->eGetNumber());
    }
    // A refresh of 0 is passed when the change came from the image list's own selection, which it
    // already shows. Changes made elsewhere need the list redrawn.
    if (refresh != 0 && m_pcImageList != nullptr) {
        m_pcImageList->RefreshBtn();
    }
    // UpdateButton can replace the policy and drop the target, so it has to run before the panes
    // below read either of them.
    UpdateButton();
    UpdateMarker();
    const CPerson* chosen = pcChosen();
    if (m_apcPane[0] != nullptr) {
        m_apcPane[0]->set_right(chosen != nullptr ? chosen->strGetFullName() : "");
    }
    const int32_t policy = m_Record.nPolicy;
    if (m_apcPane[1] != nullptr) {
        // The policy serves as the index of its label. A value outside the three policies, as when
        // nobody works here yet, leaves the pane's value blank.
        m_apcPane[1]->set_right(policy >= 0 && policy < kPolicyNum ? kPolicyLabels[policy] : "");
    }
    // The detail: "詳細", then what the policy does.
    std::snprintf(m_szPolicy, sizeof(m_szPolicy), "%s", kDetailWord);
    // The description is written over the terminator of the heading word: its two characters take
    // 4 bytes, so writing goes on at offset 4 with the remaining size. The descriptions begin with
    // a space, which parts them from the word.
    const size_t used = std::strlen(m_szPolicy);
    if (const CPerson* target = m_Record.pTarget; target != nullptr) {
        // The chance stays 0 when there is no officer or no house to judge by. Without an officer
        // strLikelihood then gives the dash and not "0", as it is told that nobody is chosen.
        int32_t chance = 0;
        if (chosen != nullptr && m_Record.pHouse != nullptr) {
            quorfunc::IsTouyouSuccess(chosen, target, chance, m_Record.pHouse->pGetDesign(), 0);
        }
        std::snprintf(m_szPolicy + used, sizeof(m_szPolicy) - used, kTargetFormat, target->strGetFullName(),
                      strLikelihood(chance, chosen != nullptr));
    } else if (policy == ZINZAI_POLICY_TANSAKU || policy == ZINZAI_POLICY_TOUYOU) {
        // Policy 1 without a target does not get here, and its detail stays at the heading word.
        std::snprintf(m_szPolicy + used, sizeof(m_szPolicy) - used, "%s", kPolicyNarrations[policy]);
    }
    if (m_apcPane[1] != nullptr) {
        m_apcPane[1]->set_append(0, m_szPolicy);
    }
}

void CHaizokuZinzaiCmdDialog::UpdateButton() {
    using namespace haizoku_zinzai_cmd_dialog_cpp;
    const bool targets = nTargetCount(pcChosen()) > 0;
    if (m_apcPolicy[1] != nullptr) {
        m_apcPolicy[1]->SetPushable(targets ? 1 : 0);
    }
    // A change of officer can leave no target to recruit, since skill 6 widens the range. The
    // policy for a named officer then falls back to recruitment at large, so that the record never
    // keeps a policy whose button is disabled.
    if (!targets && m_Record.nPolicy == ZINZAI_POLICY_TOUYOU_PERSON) {
        m_Record.nPolicy = ZINZAI_POLICY_TOUYOU;
        m_Record.pTarget = nullptr;
    }
    const CPerson* chosen = pcChosen();
    const CActionUnit* unit = pcWorkUnit();
    uint32_t refusal = 0;
    // The checks run from the most basic, and the first that applies gives the message. With a
    // worker in place an empty selection is not refused here, so the facility can be left without
    // an officer as long as a policy is set.
    if (chosen == nullptr && m_eWorker == kNoPerson) {
        refusal = kMsgNoOfficer;
    } else if (m_Record.nPolicy == ZINZAI_POLICY_NONE) {
        refusal = kMsgNoPolicy;
    } else if (chosen != nullptr && chosen->eGetNumber() == m_eWorker && unit != nullptr) {
        const int32_t command = unit->eGetCommand();
        const int32_t target = unit->nGetTarget();
        // An order equal to the running one is refused. If the worker's unit has command 8 with
        // target 25, choosing him again with officer 25 as the target changes nothing, while
        // recruitment at large or another target is accepted. For another officer this test is
        // skipped.
        const bool same = (m_Record.nPolicy == ZINZAI_POLICY_TOUYOU && command == 8 && target < 0) ||
                          (m_Record.nPolicy == ZINZAI_POLICY_TOUYOU_PERSON && command == 8 &&
                           m_Record.pTarget != nullptr && target == m_Record.pTarget->eGetNumber()) ||
                          (m_Record.nPolicy == ZINZAI_POLICY_TANSAKU && command == 7);
        refusal = same ? kMsgNoChange : 0;
    }
    m_uiDecideRefusal = refusal;
    if (CQuorStrNarButton* decide = pcGetDecide(); decide != nullptr) {
        // The message is set before the button is disabled, so that a refused decision can tell
        // the player its reason.
        if (refusal != 0) {
            decide->SetDisableMsg(CreateMessage(CMsgArgs(refusal)));
        }
        decide->SetPushable(refusal == 0 ? 1 : 0);
    }
    // The chosen policy's button carries the marker (the part lent while the dialog holds its group).
    CREGION source;
    CQuorSurface* marker =
        pGetPartsMgr() != nullptr ? pGetPartsMgr()->pGetParts(DialogPart(kPolicyMarkerPart), &source) : nullptr;
    // All buttons are visited, not just the chosen one: passing null takes the marker off the
    // button that had it before. If the part cannot be had, no button shows a marker.
    for (int32_t i = 0; i < kPolicyNum; ++i) {
        if (m_apcPolicy[i] != nullptr) {
            const bool chosen = i == m_Record.nPolicy && marker != nullptr;
            m_apcPolicy[i]->SetMarker(chosen ? marker : nullptr, chosen ? &source : nullptr,
                                      &kPolicyMarkerAreas[i == 2 ? 1 : 0], m_apcPolicy[i]->eGetState());
        }
    }
}

// ======== input ========

EPerson CHaizokuZinzaiCmdDialog::eSelectedRow() const {
    return facility_dialog_parts::eFirstSelected(m_aRows, m_aeCandidate, m_nCandidate);
}

bool CHaizokuZinzaiCmdDialog::bChooseTarget() {
    using namespace haizoku_zinzai_cmd_dialog_cpp;
    const CHouse* house = m_Record.pHouse;
    ovra::IMemoryAllocator* allocator = pAllocator();
    if (house == nullptr || allocator == nullptr) {
        return false;
    }
    EPerson targets[quorfunc::kTouyouTargetMax];
    // The arguments match those of nTargetCount, so the list holds the same targets whose count
    // made the button pushable.
    const int32_t count = quorfunc::nGetTouyouTargetArray(targets, house->eGetCity(), house->eGetForce(),
                                                          bJinmyaku(pcChosen()) ? 1 : 0, 0, 0);
    if (count <= 0) {
        return false;
    }
    SetRecruitContext();
    std::vector<CSelData> rows(static_cast<size_t>(count));
    // Officers some recruitment of the district or an ally already seeks are marked in the list (the
    // catalogue's temporary flags, cleared first).
    SParamPerson::ClearTmpFlag();
    const CDistrict* district = realm_lookup::pcValidDistrict(house->eGetDistrict());
    // Every unit slot is examined for recruitment (command 8) with a named target, by a unit of
    // the house's district or of an ally. A house without a valid district ends the loop at once
    // and leaves all flags cleared.
    for (uint32_t u = 0; u < CActionUnitElement::kCapacity && district != nullptr; ++u) {
        const CActionUnit* unit = cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(u));
        if (unit != nullptr && unit->eGetCommand() == 8 && unit->nGetTarget() >= 0 &&
            (unit->eGetDistrict() == house->eGetDistrict() ||
             actionunit_util::IsAllyActionUnit(unit, house->eGetForce()))) {
            SParamPerson::SetTmpFlag(static_cast<EPerson>(unit->nGetTarget()), 1);
        }
    }
    for (int32_t i = 0; i < count; ++i) {
        rows[static_cast<size_t>(i)] = CSelData(realm_lookup::pcBoundPerson(targets[i]), 1, 0);
    }
    // The rows are sorted by the recruitment prospect, which is worked out for the officer and the
    // design that SetRecruitContext has just stored.
    sort_func::bParamSort(rows.data(), static_cast<uint32_t>(count), &SParamPerson::GetListParam, kTargetSortColumn, 0);
    facility_dialog_parts::OpenOfficerList(m_ListCtrl, rows.data(), count, this, rGetParam().uiPriority + kListId,
                                           allocator, false, SParamPerson::pUseRelatedTab(kRelatedTabTargets));
    CPerson* picked = nullptr;
    for (const CSelData& row : rows) {
        // The first selected row wins, and later ones leave the choice as it is.
        picked = picked == nullptr && row.isSelected() ? static_cast<CPerson*>(row.pGetData()) : picked;
    }
    // The marks stay: a later list that shows them without filling them again sees these.
    if (picked != nullptr) {
        m_Record.pTarget = picked;
        m_Record.nPolicy = ZINZAI_POLICY_TOUYOU_PERSON;
        return true;
    }
    // Leaving the list without a choice keeps an earlier target if the policy for a named officer
    // is already in force. Under another policy the target must be null, since UpdateAll would
    // otherwise describe it in place of that policy.
    if (m_Record.nPolicy != ZINZAI_POLICY_TOUYOU_PERSON) {
        m_Record.pTarget = nullptr;
    }
    return false;
}

void CHaizokuZinzaiCmdDialog::EventHandle(SEventRecord& record) {
    using namespace haizoku_zinzai_cmd_dialog_cpp;
    bool button = false;
    if (record.nType == SEventRecord::kTypePush) {
        const uint32_t id = rGetParam().uiDialogId;
        if (record.uiId == id + kPolicyIdOffset) {
            m_Record.nPolicy = ZINZAI_POLICY_TOUYOU;
            m_Record.pTarget = nullptr;
            button = true;
        } else if (record.uiId == id + kPolicyIdOffset + 1 && m_nCandidate > 0) {
            // The result is not needed: a choice is already in the record, and without one the
            // policy stands as before. The dialog is refreshed in both cases.
            bChooseTarget();
            button = true;
        } else if (record.uiId == id + kPolicyIdOffset + 2) {
            m_Record.nPolicy = ZINZAI_POLICY_TANSAKU;
            m_Record.pTarget = nullptr;
            button = true;
        } else if (record.uiId == id + kListIdOffset && m_nCandidate > 0) {
            ShowInfoList();
            button = true;
        }
        // A policy that is still unset has no button to lead to, and the links made by Open stay.
        if (button && m_Record.nPolicy >= 0 && m_Record.nPolicy < kPolicyNum) {
            // The way down from the image list and up from the decide button leads to the chosen policy.
            CView* pushed = m_apcPolicy[m_Record.nPolicy];
            if (S_PADINFO* info = pcGetPadInfo(m_pcImageList); info != nullptr) {
                SetPadInfo(info, PADINFODIR_DOWN, pushed, 0);
            }
            if (S_PADINFO* info = pcGetPadInfo(pcGetDecide()); info != nullptr) {
                SetPadInfo(info, PADINFODIR_UP, pushed, 0);
            }
        }
    } else if (record.nType == SEventRecord::kTypeRightUp) {
        // The right button cancels the dialog with result 0. The event still goes on through the
        // rest of the method and to the base class.
        SetResult(0);
        CInpEvent::s_bCancel = 1;
    }
    // The chosen officer follows the image list's selection; one without skill 6 asks before a target
    // only skill 6 reaches is dropped.
    const EPerson selected = eSelectedRow();
    CPerson* previous = m_Record.pPerson;
    // The comparison is made after every event, whatever its type, because the image list reports
    // a new choice through the rows' selection and not through a control id tested above.
    if (selected != (previous != nullptr ? previous->eGetNumber() : kNoPerson)) {
        CPerson* chosen = realm_lookup::pcBoundPerson(selected);
        m_Record.pPerson = chosen;
        CPerson* target = m_Record.pTarget;
        if (chosen != nullptr && target != nullptr && m_Record.nPolicy == ZINZAI_POLICY_TOUYOU_PERSON &&
            !bJinmyaku(chosen) && m_Record.pHouse != nullptr) {
            EPerson near[quorfunc::kTouyouTargetMax];
            // The skill flag is passed as 0, so the array holds the targets an officer without
            // skill 6 can reach. The target picked earlier is kept without a question if it is
            // among them.
            const int32_t count = quorfunc::nGetTouyouTargetArray(near, m_Record.pHouse->eGetCity(),
                                                                  m_Record.pHouse->eGetForce(), 0, 0, 0);
            bool reachable = false;
            for (int32_t i = 0; i < count && !reachable; ++i) {
                reachable = near[i] == target->eGetNumber();
            }
            if (!reachable) {
                CMsgArgs args(kMsgFarTarget);
                args.SetBase(0, chosen);
                args.SetBase(1, target);
                args.SetStr(0, str::strGetSkill(static_cast<ESkill>(kSkillJinmyaku)));
                if (bYesNoNarration(CreateMessage(args), nullptr)) {
                    m_Record.pTarget = nullptr;
                    m_Record.nPolicy = ZINZAI_POLICY_TOUYOU;
                } else {
                    // The new officer was already stored above, so a "no" must put the previous
                    // one back. UpdateAll then selects his row again, and button forces the
                    // redraw, as the image list still shows the refused choice.
                    m_Record.pPerson = previous;
                    button = true;
                }
            }
        }
        UpdateAll(button ? 1 : 0);
    } else if (button) {
        UpdateAll(1);
    }
    CQuorDialog::EventHandle(record);
}

void CHaizokuZinzaiCmdDialog::ShowInfoList() {
    if (m_pcImageList != nullptr) {
        facility_dialog_parts::OpenOfficerList(
            m_ListCtrl, m_aRows, m_nCandidate, this, rGetParam().uiPriority + haizoku_zinzai_cmd_dialog_cpp::kListId,
            pAllocator(), false, SParamPerson::pUseRelatedTab(haizoku_zinzai_cmd_dialog_cpp::kRelatedTabCandidates));
    }
    // The officer list works on the same rows as the image list, so the choice is read back from
    // them. It is stored at once, and EventHandle's comparison afterwards finds no change.
    m_Record.pPerson = realm_lookup::pcBoundPerson(eSelectedRow());
    UpdateAll(1);
}

int32_t CHaizokuZinzaiCmdDialog::on_l2_up(EVENT_DATA* /*event*/) {
    // The L2 button opens the list only while the cursor is on the image list, whose index follows
    // those of the policy buttons.
    if (nGetCursorFocusIndex() == kPolicyNum) {
        ShowInfoList();
    }
    return 0;
}

int32_t CHaizokuZinzaiCmdDialog::on_st_up(EVENT_DATA* /*event*/) {
    facility_dialog_parts::ToggleBalloons(m_pcImageList, m_nBalloons);
    return 0;
}

void CHaizokuZinzaiCmdDialog::EnterDecideButton() {
    using namespace haizoku_zinzai_cmd_dialog_cpp;
    const CPerson* chosen = pcChosen();
    // Work can be broken off only if somebody else takes over, so keeping the present worker asks
    // nothing here. Two orders may be affected: that of the worker being replaced and that of the
    // officer being moved in.
    if (chosen != nullptr && chosen->eGetNumber() != m_eWorker) {
        char question[kQuestionBytes] = {};
        const CActionUnit* work = pcWorkUnit();
        // The tests depend on their order: GetCancelKahiMsg fills the text that bYesNoNarration
        // then shows, and a false from it skips the question. A "no" returns before the base class
        // is called, which leaves the dialog open with its choices.
        if (work != nullptr && actionunit_util::IsCancelReport(work) &&
            haizoku_cmd::GetCancelKahiMsg(question, sizeof(question), realm_lookup::pcBoundPerson(m_eWorker), work) &&
            !bYesNoNarration(question, nullptr)) {
            return;
        }
        const CActionUnit* own = chosen->pGetLocationActionUnit();
        if (own != nullptr && actionunit_util::IsCancelReport(own) &&
            haizoku_cmd::GetCancelKahiMsg(question, sizeof(question), chosen, own) &&
            !bYesNoNarration(question, nullptr)) {
            return;
        }
    }
    // A target without an officer to recruit him can remain when the selection is cleared, so the
    // player has to confirm it. This case passes by the questions above, which need a chosen
    // officer.
    if (m_Record.pTarget != nullptr && chosen == nullptr &&
        !bYesNoNarration(CreateMessage(CMsgArgs(kMsgTargetAlone)), nullptr)) {
        return;
    }
    CQuorDialog::EnterDecideButton();
}

// ======== showing and the sprite manager ========

void CHaizokuZinzaiCmdDialog::SetVisible(int32_t visible) {
    const auto show = [visible](auto& item) { item.SetVisible(visible); };
    ForEachMade(m_apcPane, show);
    ForEachMade(m_apcPolicy, show);
    ForEachMade(m_apcMarker, show);
    if (m_pcList != nullptr) {
        m_pcList->SetVisible(visible);
    }
    if (m_pcKeyGuide != nullptr) {
        m_pcKeyGuide->SetVisible(visible);
    }
    if (m_pcWorkerCard != nullptr) {
        m_pcWorkerCard->SetVisible(visible);
    }
    if (m_pcImageList != nullptr) {
        m_pcImageList->SetVisible(visible);
        // The image list is disabled as well as hidden, so that it does not take input while it
        // cannot be seen.
        m_pcImageList->SetEnable(visible);
    }
    CQuorDialog::SetVisible(visible);
}

bool CHaizokuZinzaiCmdDialog::bAddToManager() {
    const auto enter = [](auto& item) { item.bAddToManager(); };
    ForEachMade(m_apcPane, enter);
    ForEachMade(m_apcMarker, enter);
    if (m_pcKeyGuide != nullptr) {
        m_pcKeyGuide->bAddToManager();
    }
    if (m_pcWorkerCard != nullptr) {
        m_pcWorkerCard->bAddToManager();
    }
    // The image list is handed over through its own helper. The policy buttons and the list button
    // are not entered here, as CreateButton has added them to the dialog's view.
    AdoptDialogChild(m_pcImageList);
    return CQuorDialog::bAddToManager();
}

bool CHaizokuZinzaiCmdDialog::bRemoveFromManager() {
    // The dialog's own widgets are dropped before the base class removes the rest, while the view
    // and allocator they were made with are still in place.
    DeleteImageList();
    DeleteSprite();
    DeleteButton();
    DeleteParam();
    return CQuorDialog::bRemoveFromManager();
}

void CHaizokuZinzaiCmdDialog::DeleteImageList() {
    facility_dialog_parts::DropCandidateList(m_pcImageList, m_ListCtrl, pAllocator());
}

void CHaizokuZinzaiCmdDialog::DeleteParam() {
    for (CParamView2*& pane : m_apcPane) {
        DropDialogChild(pane, pAllocator());
    }
}
