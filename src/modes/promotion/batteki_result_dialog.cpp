// The promoted officer's sheet on the screen: its rows, portrait, markers, radar chart, result panel
// and secret plans laid out by kind, the presentation of the increase and the new skills, and the
// pad's decide, skip and cancel by kind.
#include <cstdio>
#include <cstring>

#include "gamedata/game_data.h"
#include "gamedata/stand_in_journal.h"
#include "modes/promotion/batteki_city_info.h"
#include "modes/promotion/batteki_hisaku_view.h"
#include "modes/promotion/batteki_radar_chart.h"
#include "modes/promotion/batteki_result.h"
#include "modes/promotion/batteki_training_result_view.h"
#include "modes/promotion/batteki_util.h"
#include "params/param_person.h"
#include "rules/cmd_ctrl_util.h"
#include "rules/skill_util.h"
#include "sound/sound_manager.h"
#include "text/mes_win.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/one_narration_view_manager.h"
#include "text/str_enum_text.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/modal_state.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/input_script.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/flags_manager.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// The ids and sizes that the sheet's functions below share. The increase and skill fades do not
// use these: their times and end values stand as plain numbers inside bUpdateParamIn and
// bUpdateGetSkill and have to be kept in step by hand.
constexpr int32_t kSheetSeDecide = 1;
constexpr int32_t kSheetSeRefuse = 5;
constexpr int32_t kSheetSeParamIn = 36;
constexpr int32_t kSheetSeCancelType = 3;
constexpr uint32_t kSheetKeyGuideResult = 7165;
constexpr uint32_t kSheetKeyGuideReview = CBattekiResultDialog::kKeyGuideReview;
constexpr uint32_t kSheetMsgReview = 11257;
constexpr uint32_t kSheetNarrationPriority = 0xFFFFE;
// The value 0x40 in all four bytes. It tints the portrait neutrally and is also where the caption
// fade of a new skill ends, so the last computed step and the final SetColour agree.
constexpr uint32_t kSheetNeutral = 0x40404040;
// Seconds handed to Update for one skipping step. It becomes 100000 ms, far beyond the last
// threshold of 5400 ms, so a single step passes whichever phase is running.
constexpr float kSheetSkipStep = 100.0f;
constexpr auto kSheetSkillGrid = static_cast<EG1T>(38);
constexpr auto kSheetSkillOff = static_cast<EG1T>(42);
constexpr auto kSheetHealthPlate = static_cast<EG1T>(34);
constexpr auto kSheetIllPlate = static_cast<EG1T>(43);
constexpr auto kSheetTacticPlate = static_cast<EG1T>(37);
constexpr auto kSheetHeldColour = static_cast<EFontColor>(8);
constexpr auto kSheetOffColour = static_cast<EFontColor>(9);
constexpr auto kSheetIncreaseColour = static_cast<EFontColor>(98);
constexpr int32_t kSheetPanelGroup = 69;
constexpr int32_t kSheetIconGroup = 84;
constexpr int32_t kSheetLineGroup = 50;
constexpr int32_t kSheetCellWidth = 60;
constexpr int32_t kSheetCellHeight = 28;
// Widths in bytes, not characters: 16 bytes hold eight double-byte characters. The buffers filled
// to these widths need one byte more for the terminator.
constexpr int32_t kSheetNameBytes = 16;
constexpr int32_t kSheetRubyBytes = 38;
// "戦法変更", "兵科変更".
constexpr const char* kSheetKindButtonText[2] = {"\x90\xed\x96\x40\x95\xcf\x8d\x58",
                                                 "\x95\xba\x89\xc8\x95\xcf\x8d\x58"};
// Column of the person table behind each row. The entries of rows 0 and 5 are not looked up, since
// UpdateParam builds the name line and the tactic explanation from their own text functions.
constexpr int32_t kSheetColumnOf[8] = {-1, 15, 16, 17, 18, 25, 23, 27};

// The regions of one layout (kinds 0 and 1, kind 3, kinds 2 and 4).
struct SLayoutSheet {
    // Rows 0 to 5, which each kind shows. Rows 6 and 7 have their own regions because they appear
    // only in some kinds.
    CREGION rcRow[6];
    // Row 6, read for the review and the final result; the layout of kinds 0 and 1 leaves it at
    // zero.
    CREGION rcArm;
    // Row 7, read for the final result alone, although the information kind shares that layout.
    CREGION rcSalary;
    CREGION rcPortrait;
    // Top left corner of the 20 by 20 icon. CreateSprite derives the 24 by 24 backing from it, two
    // pixels further out on each side.
    CNPOINT ptIcon;
    CREGION rcPanel;
    CREGION rcHealth;
    CREGION rcSex;
    // Plate with the tactic's name, which serves as the caption of row 5. Its right edge is that
    // row's left edge, 341 + 120 = 461 in the first layout, so the two have to be moved together.
    CREGION rcTactic;
    // Top left corner of the skill grid of seven columns. Twenty skills need three lines, so the
    // grid takes 7 * 60 = 420 by 3 * 28 = 84 pixels from here.
    CNPOINT ptGrid;
};

// Here the skill grid lies inside the panel: it spans 574 to 994 across and 287 to 371 down, while
// the panel spans 565 to 1001 and 66 to 382. The ability rows are 34 apart though 36 high, so
// neighbours overlap by two pixels.
constexpr SLayoutSheet kSheetLayoutResult{{{330, 18, 420, 36}, {586, 102, 160, 36}, {586, 136, 160, 36}, {586, 170, 160, 36},
                                 {586, 204, 160, 36}, {461, 388, 500, 36}},
                                {0, 0, 0, 0},
                                {0, 0, 0, 0},
                                {34, 7, 296, 420},
                                {340, 25},
                                {565, 66, 436, 316},
                                {833, 22, 80, 28},
                                {913, 22, 80, 28},
                                {341, 392, 120, 28},
                                {574, 287}};
// The panel region is only 10 high here because CreateSprite draws a dividing line in it instead
// of a panel. The line lies between the ability rows and the two buttons, which CreateButton
// places at heights 243 and 337.
constexpr SLayoutSheet kSheetLayoutReview{{{330, 18, 420, 36}, {340, 73, 150, 36}, {340, 107, 150, 36}, {340, 141, 150, 36},
                                 {340, 175, 150, 36}, {461, 281, 520, 36}},
                                {340, 375, 175, 36},
                                {0, 0, 0, 0},
                                {34, 7, 296, 420},
                                {340, 25},
                                {340, 217, 680, 10},
                                {833, 22, 80, 28},
                                {913, 22, 80, 28},
                                {341, 285, 120, 28},
                                {512, 78}};
// The panel ends at 329 + 452 = 781, and CreateHisakuView places its list at 795 with the same
// top, 69, and the same height, 212. A change to the panel has to be carried over to the numbers
// there.
constexpr SLayoutSheet kSheetLayoutInfo{{{56, 18, 420, 36}, {351, 108, 160, 36}, {351, 142, 160, 36}, {351, 176, 160, 36},
                               {351, 210, 160, 36}, {448, 291, 520, 36}},
                              {328, 332, 175, 36},
                              {815, 18, 150, 36},
                              {61, 57, 262, 372},
                              {66, 25},
                              {329, 69, 452, 212},
                              {557, 22, 80, 28},
                              {637, 22, 80, 28},
                              {328, 295, 120, 28},
                              {543, 337}};

// A kind that is none of the named ones falls through to the layout of the training and expedition
// results.
const SLayoutSheet& rLayoutSheet(EBattekiResultKind kind) {
    if (kind == BATTEKI_RESULT_REVIEW) {
        return kSheetLayoutReview;
    }
    return kind == BATTEKI_RESULT_INFO || kind == BATTEKI_RESULT_FINAL ? kSheetLayoutInfo : kSheetLayoutResult;
}

void PlaySeSheet(int32_t id) {
    sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(kSheetSeCancelType));
}

// Calls come in pairs around the drawing, with 1 before it and 0 after it.
void PartsSheet(int32_t group, int32_t load) { LayoutHelper::LoadParts(static_cast<EG1T>(group), load); }

// Tears one child view down and clears the caller's pointer. The parent's list has to let go of
// the view before its memory is given back, or it would keep a dangling entry. Because the pointer
// is taken by reference and set to null, a second call does nothing, which lets both
// bRemoveFromManager and the destructor run the same deletions.
template <typename TView>
void DropViewSheet(TView*& view, ovra::IMemoryAllocator* allocator) {
    if (view == nullptr) {
        return;
    }
    view->Destroy();
    if (CView* parent = dynamic_cast<CView*>(view->pGetParent())) {
        parent->DelView(view);
    }
    DeleteWidgetObject(view, allocator);
    view = nullptr;
}

// The officer's text of a column function ("" for none).
const char* strColumnSheet(const char* (*column)(void*), CPerson* person) {
    // The column functions take the person as an untyped pointer and may yield null, which would
    // be invalid for the string calls and "%s" formats that use the result.
    const char* text = column(person);
    return text != nullptr ? text : "";
}

// A name part with its courtesy part in brackets when it has one, cut at width bytes (not inside a
// double-byte character) and padded with blanks to width.
void NamePartSheet(char* out, const char* name, const char* courtesy, const char* open, const char* close,
                   int32_t width) {
    char whole[96];
    if (courtesy[0] != '\0') {
        std::snprintf(whole, sizeof(whole), "%s%s%s%s", name, open, courtesy, close);
    } else {
        std::snprintf(whole, sizeof(whole), "%s", name);
    }
    // Walks the text by whole characters, counting bytes. A lead byte in 0x81 to 0x9F or 0xE0 to
    // 0xFC starts a double-byte character. With width 16 and 15 bytes already taken, a double-byte
    // character no longer fits, so the loop stops at 15 and one blank fills the rest.
    int32_t n = 0;
    const auto length = static_cast<int32_t>(std::strlen(whole));
    while (n < length && n < width) {
        const auto lead = static_cast<uint8_t>(whole[n]);
        const int32_t step = ((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) ? 2 : 1;
        if (n + step > width) {
            break;
        }
        n += step;
    }
    std::memcpy(out, whole, static_cast<size_t>(n));
    while (n < width) {
        out[n++] = ' ';
    }
    // Written at index width, so out must have room for width + 1 bytes.
    out[n] = '\0';
}

// The record's starting value of ability slot a (leadership, war, intelligence, politics).
int32_t nStartOfSheet(const CBattekiPerson& record, int32_t a) {
    return record.nGetRecordedParam(static_cast<uint32_t>(a));
}

// The slot order matches anAbility and the rows from kRowAbility on. Any slot other than 0, 1 or 2
// yields politics.
int32_t nEffectiveOfSheet(const CPerson& person, int32_t a) {
    switch (a) {
    case 0: return person.nGetTousotsu();
    case 1: return person.nGetBuryoku();
    case 2: return person.nGetChiryoku();
    default: return person.nGetSeiji();
    }
}

}  // namespace

CBattekiResultDialog::CBattekiResultDialog() = default;

// Covers a sheet destroyed without bRemoveFromManager. After a normal removal the child pointers
// are already null and these calls find nothing to free. The work is done here because the
// deletions ask the base part for the allocator, which is still alive at this point. DeleteButton
// is named with its class as virtual dispatch does not reach a further derived class from a
// destructor.
CBattekiResultDialog::~CBattekiResultDialog() {
    DeleteResult();
    DeleteHisakuView();
    DeleteRadar();
    DeleteMarker();
    DeleteSprite();
    DeleteParam();
    CBattekiResultDialog::DeleteButton();
}

// SetKind and SetCaption have to be called first: the caption, priority, decide button offset and
// help topic are all fixed here from those members.
void CBattekiResultDialog::Setup(ovra::IMemoryAllocator* allocator) {
    SQuorDialogParam param = batteki::DialogParam(allocator, 444, static_cast<int32_t>(m_uiCaption));
    if (m_eKind == BATTEKI_RESULT_INFO) {
        param.uiPriority = 0x6F000;
    }
    if (m_eKind != BATTEKI_RESULT_TRAINING) {
        param.ptDecideOffset = CNPOINT(442, 438);
    }
    Initialize(param);
    m_dwButtonFlags |= CQuorDialog::kDecide;
    // The information kind gets no help topic, and on_ru_up ignores its button to match.
    if (m_eKind != BATTEKI_RESULT_INFO) {
        m_eHelpId = static_cast<EHelpId>(kHelpTopic);
    }
}

// The increase is worked out and recorded before any early return, so GetIncrease gives the caller
// the result even when no sheet is shown. An early return yields 1.
int32_t CBattekiResultDialog::DoModal() {
    if (m_eKind == BATTEKI_RESULT_TRAINING || m_eKind == BATTEKI_RESULT_EXPEDITION || m_eKind == BATTEKI_RESULT_FINAL) {
        CalcParamUp();
    }
    g_StandInJournal.Record("CBattekiResultDialog::DoModal", m_eKind, m_Input.eBattekiPerson, m_Input.eTraining,
                            m_Input.eExpedition);
    g_StandInJournal.Record("CBattekiResultDialog::Increase", m_Increase.anAbility[0], m_Increase.anAbility[1],
                            m_Increase.anAbility[2], m_Increase.anAbility[3]);
    // The review's narration comes with the sheet for every caller, before it opens (a headless run's
    // reader answers it as any other).
    if (m_eKind == BATTEKI_RESULT_REVIEW) {
        CMsgArgs review(kSheetMsgReview);
        if (const CPerson* officer = batteki::pcOfficerOf(batteki::eValid())) {
            review.SetBase(0, officer);
        }
        Narration(CreateMessage(review), nullptr, 1, 0);
    }
    // Without a player (the headless reader answers the waits, no input script plays) or without
    // memory nobody looks.
    if (mes_win_reader::isPlayerless() || static_cast<int32_t>(m_eKind) < 0) {
        return 1;
    }
    // No allocator means the caller has not run Setup, so it is run with the default one. If there
    // is still none afterwards, no widget could be created and the sheet is given up.
    if (pGetParamAllocator() == nullptr) {
        Setup(nullptr);
    }
    if (pGetParamAllocator() == nullptr) {
        return 1;
    }
    COneNarrationViewManager* bar = pGetOneNarrationViewManager();
    // The information sheet takes the narration bar off the screen while it is up. Open and Close
    // make the same pair of calls, so the bar is also handled when the sheet is opened by another
    // route than this method.
    const bool info = m_eKind == BATTEKI_RESULT_INFO;
    if (info && bar != nullptr) {
        bar->bRemoveFromManager();
    }
    input_script::ReachPoint(input_script::kPointChoice);
    const int32_t result = CStrategyBaseCmdDialog2::DoModal(nullptr);
    if (info && bar != nullptr) {
        bar->bAddToManager(kSheetNarrationPriority, 0);
    }
    return result;
}

// ======== opening ========

void CBattekiResultDialog::Open() {
    if (static_cast<int32_t>(m_eKind) < 0) {
        return;
    }
    const CBattekiPerson* record =
        cGetBattekiPersonElement()->pcGetBattekiPerson(static_cast<EBattekiPerson>(m_Input.eBattekiPerson));
    // When the input names no record, the person stays null, the widgets are still built and
    // UpdatePerson leaves them unfilled.
    if (record != nullptr) {
        m_ePerson = record->eGetPerson();
        m_pcPerson = pcBound(cGetPersonElement()->pcGetPerson(m_ePerson));
    }
    g_WindowSystem.SetFocusView(this, 0);
    CreateBase();
    if (m_eKind == BATTEKI_RESULT_TRAINING || m_eKind == BATTEKI_RESULT_EXPEDITION || m_eKind == BATTEKI_RESULT_FINAL) {
        CalcParamUp();
    }
    m_dwButtonFlags |= CQuorDialog::kDecide;
    CreateButton();
    CreateParam();
    CreateSprite();
    CreateMarker();
    CreateHisakuView();
    if (m_eKind != BATTEKI_RESULT_REVIEW) {
        CreateRadar();
    }
    if (isPresentation()) {
        CreateResult();
    }
    if (m_eKind == BATTEKI_RESULT_INFO) {
        if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
            bar->bRemoveFromManager();
        }
    } else {
        const uint32_t guide = m_eKind == BATTEKI_RESULT_REVIEW ? kSheetKeyGuideReview : kSheetKeyGuideResult;
        DrawKeyGuide(CreateMessage(CMsgArgs(guide)));
    }
    CQuorDialog::Open();
    // Only the review has something to choose, so the focus moves from the dialog to its first
    // button. The focus given to the dialog at the start of Open stays for the other kinds.
    if (m_eKind == BATTEKI_RESULT_REVIEW && pcGetDialogView() != nullptr) {
        InitializeFocus(pcGetDialogView(), nullptr, 1);
        if (m_apcKindButton[0] != nullptr) {
            g_WindowSystem.SetFocusView(m_apcKindButton[0], 0);
        }
        UpdateFocus(1);
    }
    UpdatePerson();
}

// The decide button is created and hidden at once, while the pad's decide still works through the
// handlers. The two change buttons belong to the review alone, and the check on the first of them
// keeps a repeated call from creating a second pair over the stored pointers.
void CBattekiResultDialog::CreateButton() {
    CQuorDialog::CreateButton();
    SetVisibleDecideButton(0);
    CView* view = pcGetDialogView();
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    if (m_eKind != BATTEKI_RESULT_REVIEW || view == nullptr || allocator == nullptr || m_apcKindButton[0] != nullptr) {
        return;
    }
    LayoutHelper::LoadHanyouBtnParts(1);
    const CREGION regions[2] = {{336, 243, 130, 36}, {336, 337, 130, 36}};
    // Static because its addresses are handed to AddFocusList and have to stay valid after this
    // function returns. Each frame is 728 wide, far more than the 130 of the button, so it
    // encloses the row or marker beside the button too.
    static LayoutHelper::SLayout focus[2] = {{308, 239, 728, 82}, {308, 332, 728, 82}};
    for (int32_t i = 0; i < 2; ++i) {
        auto* button = pNewWidgetObject<CQuorStrButton>(allocator);
        if (button == nullptr) {
            continue;
        }
        // EventHandle recognises a press by comparing the event's id with the button's, so the two
        // ids must differ.
        button->Create(uiGetId() + static_cast<uint32_t>(i), rGetParam().uiPriority + 2, regions[i], view, allocator);
        LayoutHelper::SetButtonMultiParts(button, static_cast<ESurfaceParts>(303));
        button->SetString(kSheetKindButtonText[i], nullptr, static_cast<ETextLocate>(2));
        view->AddView(button);
        AddFocusList(button, &focus[i]);
        m_apcKindButton[i] = button;
    }
    // With two buttons, each is the other's neighbour in both directions, so the cursor wraps
    // around. If one could not be created, no link is made.
    if (m_apcKindButton[0] != nullptr && m_apcKindButton[1] != nullptr) {
        AddPadInfo(m_apcKindButton[0], m_apcKindButton[1], m_apcKindButton[1], nullptr, nullptr, 0, 0, 0, 0, 0);
        AddPadInfo(m_apcKindButton[1], m_apcKindButton[0], m_apcKindButton[0], nullptr, nullptr, 0, 0, 0, 0, 0);
    }
}

// The button parts loaded in CreateButton are released only while a button still exists. A second
// call finds both pointers null and does not release them again.
void CBattekiResultDialog::DeleteButton() {
    if (m_apcKindButton[0] != nullptr || m_apcKindButton[1] != nullptr) {
        for (CQuorStrButton*& button : m_apcKindButton) {
            DropViewSheet(button, pGetParamAllocator());
        }
        LayoutHelper::LoadHanyouBtnParts(0);
    }
    CQuorDialog::DeleteButton();
}

// Creates the rows that the kind shows and leaves the others null: rows 0 to 5 for each kind, the
// troop arm for the review and the final result, the salary for the final result. Everything that
// later uses m_apcRow has to allow for null.
void CBattekiResultDialog::CreateParam() {
    CView* base = pcGetDialogView();
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    if (base == nullptr || allocator == nullptr) {
        return;
    }
    const SLayoutSheet& layout = rLayoutSheet(m_eKind);
    const uint32_t priority = rGetParam().uiPriority + 2;
    const uint32_t id = rGetParam().uiDialogId;
    static constexpr CParamView2::SLayoutParam kName{30, 380, 0, 0, 0, 0, 2};
    static constexpr CParamView2::SLayoutParam kAbility{10, 40, 2, 70, 30, 1, 0};
    static constexpr CParamView2::SLayoutParam kExplain{0, 0, 2, 10, 520, 0, 8};
    static constexpr CParamView2::SLayoutParam kArm{10, 80, 2, 110, 40, 2, 0};
    static constexpr CParamView2::SLayoutParam kSalary{10, 60, 2, 90, 40, 1, 0};
    static constexpr CParamView2::SAppendLayoutParam kAppend{110, 40, 0, 0};
    for (int32_t row = 0; row < kRowNum; ++row) {
        CREGION region;
        const CParamView2::SLayoutParam* rowLayout = &kAbility;
        if (row < 6) {
            region = layout.rcRow[row];
            rowLayout = row == 0 ? &kName : (row == 5 ? &kExplain : &kAbility);
        } else if (row == 6 && (m_eKind == BATTEKI_RESULT_REVIEW || m_eKind == BATTEKI_RESULT_FINAL)) {
            region = layout.rcArm;
            rowLayout = &kArm;
        } else if (row == 7 && m_eKind == BATTEKI_RESULT_FINAL) {
            region = layout.rcSalary;
            rowLayout = &kSalary;
        } else {
            continue;
        }
        auto* view = pNewWidgetObject<CParamView2>(allocator);
        if (view == nullptr) {
            continue;
        }
        const CParamView2::SLayoutParamBase at{region.x, region.y, region.width, region.height};
        // Rows 0 to 5 take the ids id + 1 to id + 6, and CreateMarker goes on at id + 7. Another
        // row in the first group would run into the markers' ids.
        view->Create(row < 6 ? id + 1 + static_cast<uint32_t>(row) : id + 0x404040, priority, &at, rowLayout, base,
                     allocator, 20);
        // The ability rows get an extra slot for the increase, filled by SetIncreaseText and moved
        // by bUpdateParamIn. Row 0 receives its caption later, in UpdateParam, and row 5 has the
        // tactic plate in place of one.
        if (row >= kRowAbility && row < kRowAbility + 4) {
            view->CreateAppend(&kAppend, 1, 0);
            const LIST_PARAM* column = SParamPerson::GetListParam(kSheetColumnOf[row]);
            view->set_left(column != nullptr ? column->strTitle : "");
        } else if (row >= 6) {
            const LIST_PARAM* column = SParamPerson::GetListParam(kSheetColumnOf[row]);
            view->set_left(column != nullptr ? column->strTitle : "");
        }
        base->AddView(view);
        m_apcRow[row] = view;
    }
}

void CBattekiResultDialog::CreateSprite() {
    CView* base = pcGetDialogView();
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    if (base == nullptr || allocator == nullptr) {
        return;
    }
    const SLayoutSheet& layout = rLayoutSheet(m_eKind);
    const uint32_t priority = rGetParam().uiPriority;
    const CREGION& panel = layout.rcPanel;
    // The order fixes the meaning of m_apcSprite: 0 portrait, 1 icon, 2 backing of the icon, 3
    // panel or line. With the icon at (340, 25), the backing starts at (338, 23) and shows as a
    // rim of two pixels around it. UpdatePerson relies on indices 0 and 1.
    const struct {
        CREGION region;
        uint32_t priority;
    } places[4] = {{layout.rcPortrait, priority + 1},
                   {CREGION(layout.ptIcon.x, layout.ptIcon.y, 20, 20), priority + 3},
                   {CREGION(layout.ptIcon.x - 2, layout.ptIcon.y - 2, 24, 24), priority + 2},
                   {panel, priority + 1}};
    for (int32_t i = 0; i < 4; ++i) {
        auto* sprite = pNewWidgetObject<CImageSprite>(allocator);
        if (sprite == nullptr) {
            continue;
        }
        const CREGION& r = places[i].region;
        if (!sprite->bInitialize(CNPOINT(r.x, r.y), places[i].priority, CNPOINT(r.width, r.height), base, nullptr,
                                 nullptr, nullptr, 0, 0, allocator, 0)) {
            // The sprite is not stored yet, so DeleteSprite would not find it; it has to be freed
            // here.
            DeleteWidgetObject(sprite, allocator);
            continue;
        }
        m_apcSprite[i] = sprite;
    }
    const CREGION whole(0, 0, panel.width, panel.height);
    if (m_apcSprite[3] != nullptr) {
        const bool review = m_eKind == BATTEKI_RESULT_REVIEW;
        const int32_t group = review ? kSheetLineGroup : kSheetPanelGroup;
        // The parts are needed only while they are copied onto the sprite's own surface, so they
        // are released straight after the drawing.
        PartsSheet(group, 1);
        CQuorSurface* surface = m_apcSprite[3]->pGetOwnSurface();
        LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(review ? 577 : 676),
                                       static_cast<ESurfaceParts>(review ? 579 : 684), surface, whole, 1, allocator,
                                       static_cast<DRAW_TYPE>(review ? 2 : 0), 0);
        PartsSheet(group, 0);
    }
    PartsSheet(kSheetIconGroup, 1);
    for (int32_t i = 1; i <= 2; ++i) {
        if (m_apcSprite[i] != nullptr) {
            const CREGION& r = places[i].region;
            LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(i == 1 ? 1126 : 1127),
                                                m_apcSprite[i]->pGetOwnSurface(), CREGION(0, 0, r.width, r.height),
                                                static_cast<DRAW_TYPE>(0), static_cast<DRAW_ACCESS_MODE>(0));
        }
    }
    PartsSheet(kSheetIconGroup, 0);
}

void CBattekiResultDialog::CreateMarker() {
    CView* base = pcGetDialogView();
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    if (base == nullptr || allocator == nullptr) {
        return;
    }
    const SLayoutSheet& layout = rLayoutSheet(m_eKind);
    const uint32_t priority = rGetParam().uiPriority;
    const uint32_t id = rGetParam().uiDialogId;
    const CREGION places[3] = {layout.rcHealth, layout.rcSex, layout.rcTactic};
    const EG1T kinds[3] = {kSheetHealthPlate, kSheetSkillGrid, kSheetTacticPlate};
    for (int32_t i = 0; i < 3; ++i) {
        auto* marker = pNewWidgetObject<CMarkerView>(allocator);
        if (marker != nullptr) {
            marker->Create(id + 7 + static_cast<uint32_t>(i), priority + 2, places[i], kinds[i], base, allocator);
            base->AddView(marker);
            m_apcMarker[i] = marker;
        }
    }
    // Counts the overlays in use, independently of the skill number. At most kOverlayMax new
    // skills get one, in the order of their numbers.
    int32_t overlays = 0;
    for (int32_t s = 0; s < kSkillNum; ++s) {
        const CREGION cell(layout.ptGrid.x + kSheetCellWidth * (s % 7), layout.ptGrid.y + kSheetCellHeight * (s / 7),
                           kSheetCellWidth,
                           kSheetCellHeight);
        const char* name = skill_util::strGetSkillName(static_cast<ESkill>(s));
        auto* marker = pNewWidgetObject<CMarkerView>(allocator);
        if (marker != nullptr) {
            marker->Create(id + 4864 + static_cast<uint32_t>(s), priority + 2, cell, kSheetSkillGrid, base, allocator);
            marker->SetString(name);
            marker->SetSkill(s);
            base->AddView(marker);
            m_apcSkill[s] = marker;
        }
        // Reads the increase, so CalcParamUp must have run before this method. For the information
        // and review kinds neither Open nor DoModal works it out, and the flags keep their initial
        // zero.
        if (m_Increase.anNewSkill[s] == 0 || overlays >= kOverlayMax) {
            continue;
        }
        auto* overlay = pNewWidgetObject<CMarkerView>(allocator);
        if (overlay == nullptr) {
            continue;
        }
        // The overlay sits at the same cell as the skill's marker but two priorities higher.
        // UpdatePerson draws the marker beneath as not held, and the overlay shows the skill as
        // gained.
        overlay->Create(id + 8963 + static_cast<uint32_t>(s), priority + 4, cell, kSheetSkillGrid, base, allocator);
        overlay->SetMarkerBase(kSheetSkillGrid, 1);
        overlay->SetString(name);
        overlay->SetSkill(s);
        overlay->SetFontColor(kSheetHeldColour);
        // Hidden until bUpdateGetSkill fades it in. The final result has no presentation, so its
        // overlays are visible from the start.
        if (isPresentation()) {
            overlay->SetAlpha(0);
        }
        base->AddView(overlay);
        // The resting cell is kept under the same index as the overlay, because bUpdateGetSkill
        // changes the overlay's area and needs the original to scale from and return to.
        m_arcOverlay[overlays] = cell;
        m_apcOverlay[overlays++] = overlay;
    }
}

void CBattekiResultDialog::CreateHisakuView() {
    CView* base = pcGetDialogView();
    if (base == nullptr || (m_eKind != BATTEKI_RESULT_INFO && m_eKind != BATTEKI_RESULT_FINAL)) {
        return;
    }
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    auto* view = pNewWidgetObject<CBattekiPersonHisakuView>(allocator);
    if (view == nullptr) {
        return;
    }
    // The plans are read for m_ePerson, which Open sets before calling this.
    if (!view->Create(rGetParam().uiDialogId + 0x40000, rGetParam().uiPriority + 256, base,
                      CREGION(795, 69, 190, 212), allocator, m_ePerson)) {
        DeleteWidgetObject(view, allocator);
        return;
    }
    base->AddView(view);
    m_pcHisaku = view;
}

void CBattekiResultDialog::CreateRadar() {
    CView* base = pcGetDialogView();
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    if (base == nullptr || allocator == nullptr) {
        return;
    }
    auto* radar = pNewWidgetObject<CPersonParamRadarChart>(allocator);
    if (radar == nullptr) {
        return;
    }
    SPersonParamRadarChartParam param;
    param.uiPriority = rGetParam().uiPriority + 2;
    param.uiId = 0x808080;
    param.pAllocator = allocator;
    param.pParent = base;
    param.pcPerson = m_pcPerson;
    // For the information kind these are all zero, as no increase is worked out for it.
    param.nTousotsuUp = m_Increase.anAbility[0];
    param.nBuryokuUp = m_Increase.anAbility[1];
    param.nChiryokuUp = m_Increase.anAbility[2];
    param.nSeijiUp = m_Increase.anAbility[3];
    // These two kinds share one layout and run no presentation. The chart is told so before
    // Create, and its position is chosen to lie inside that layout's panel.
    const bool still = m_eKind == BATTEKI_RESULT_INFO || m_eKind == BATTEKI_RESULT_FINAL;
    radar->SetFinalResult(still);
    radar->Create(param);
    radar->SetAreaPos(still ? CNPOINT(529, 75) : CNPOINT(748, 72));
    base->AddView(radar);
    m_pcRadar = radar;
}

void CBattekiResultDialog::CreateResult() {
    CView* base = pcGetDialogView();
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    if (base == nullptr || allocator == nullptr) {
        return;
    }
    auto* panel = pNewWidgetObject<CBattekiTrainingResultView>(allocator);
    if (panel == nullptr) {
        return;
    }
    // A growth record set by the caller is passed on only for an expedition; a training's panel
    // works from the training and its success flags.
    panel->SetGrowth(m_eKind == BATTEKI_RESULT_EXPEDITION ? m_pGrowth : nullptr);
    SBattekiTrainingResultParam param;
    param.uiPriority = rGetParam().uiPriority + 1;
    param.uiId = 0x80000;
    param.pAllocator = allocator;
    param.pParent = base;
    param.eTraining = m_Input.eTraining;
    param.eExpedition = m_Input.eExpedition;
    for (int32_t k = 0; k < 4; ++k) {
        param.anSuccess[k] = m_Input.anSuccess[k];
    }
    panel->Create(param);
    panel->SetAreaPos(CNPOINT(330, 66));
    base->AddView(panel);
    m_pcResult = panel;
}

// ======== refresh ========

void CBattekiResultDialog::SetRowText(int32_t row, const char* text, bool caption) {
    std::snprintf(m_aszRowText[row], sizeof(m_aszRowText[row]), "%s", text);
    if (m_apcRow[row] == nullptr) {
        return;
    }
    if (caption) {
        m_apcRow[row]->set_left(m_aszRowText[row]);
    } else {
        m_apcRow[row]->set_right(m_aszRowText[row]);
    }
}

void CBattekiResultDialog::SetIncreaseText(int32_t ability, const char* text) {
    std::snprintf(m_aszIncrease[ability], sizeof(m_aszIncrease[ability]), "%s", text);
    // The text is stored in any case, but it is coloured and shown only if the ability row was
    // created.
    if (CParamView2* row = m_apcRow[kRowAbility + ability]) {
        row->SetSlotColour(CParamView2::SPRITE_APPEND, kSheetIncreaseColour);
        row->set_append(0, m_aszIncrease[ability]);
    }
}

// Writes the row texts from the person and the current valid record, which is fetched here and not
// taken from m_Input. Without either of them the rows stay as they were.
void CBattekiResultDialog::UpdateParam() {
    const CBattekiPerson* valid = batteki::pcValidRecord();
    if (valid == nullptr || m_pcPerson == nullptr) {
        return;
    }
    const bool final = m_eKind == BATTEKI_RESULT_FINAL;
    for (int32_t a = 0; a < 4; ++a) {
        CParamView2* row = m_apcRow[kRowAbility + a];
        if (row != nullptr) {
            row->SetSlotColour(CParamView2::SPRITE_RIGHT, static_cast<EFontColor>(0));
        }
        char value[16];
        // The final result shows the starting value with the total gain beside it, for example 60
        // and +12. The other kinds show the ability as it stands now, with the gain of this
        // occasion beside it.
        std::snprintf(value, sizeof(value), "%d", final ? nStartOfSheet(*valid, a) : nEffectiveOfSheet(*m_pcPerson, a));
        SetRowText(kRowAbility + a, value, false);
        char up[16] = "";
        // Padded to two digits so that the figures line up: 5 gives "+ 5" and 12 gives "+12". Zero
        // or less leaves the text empty, which also clears an earlier one.
        if (m_Increase.anAbility[a] >= 1) {
            std::snprintf(up, sizeof(up), "+%2d", m_Increase.anAbility[a]);
        }
        SetIncreaseText(a, up);
        // Starts the increase invisible for bUpdateParamIn to fade in. The review also calls this
        // method again after a nested dialog, but its increase is empty, so nothing is hidden
        // there.
        if (up[0] != '\0' && !final && row != nullptr) {
            if (CQuorSprite* field = row->rGetSlot(CParamView2::SPRITE_APPEND).pSprite) {
                field->SetAlpha(0);
            }
        }
    }
    SetRowText(5, strColumnSheet(&SParamPerson::str_tactics_exp, m_pcPerson), false);
    char name[kSheetNameBytes + 1];
    char ruby[kSheetRubyBytes + 1];
    NamePartSheet(name, strColumnSheet(&SParamPerson::str_name, m_pcPerson),
                  strColumnSheet(&SParamPerson::str_azaname, m_pcPerson),
             "\x81\x69", "\x81\x6a", kSheetNameBytes);
    NamePartSheet(ruby, strColumnSheet(&SParamPerson::str_rubi, m_pcPerson),
                  strColumnSheet(&SParamPerson::str_azarubi, m_pcPerson),
             "(", ")", kSheetRubyBytes);
    char line[96];
    // Name and reading are each padded to a fixed width, so the reading starts at byte 18 whatever
    // the name's length. The line takes 16 + 2 + 38 = 56 bytes and fits the row's 96.
    std::snprintf(line, sizeof(line), "%s  %s", name, ruby);
    SetRowText(0, line, true);
    // Done for all kinds; where the row was not created, only the stored text changes.
    for (int32_t row = 6; row < kRowNum; ++row) {
        const LIST_PARAM* column = SParamPerson::GetListParam(kSheetColumnOf[row]);
        const char* text = column != nullptr && column->pfnText != nullptr ? column->pfnText(m_pcPerson) : "";
        SetRowText(row, text != nullptr ? text : "", false);
    }
}

// Fills the widgets from the person's present data. It creates nothing, so it can be repeated, as
// EventHandle does after a nested dialog may have changed the tactic or the troop arm.
void CBattekiResultDialog::UpdatePerson() {
    if (m_pcPerson == nullptr) {
        return;
    }
    UpdateParam();
    const CBattekiPerson* valid = batteki::pcValidRecord();
    if (valid == nullptr) {
        return;
    }
    if (CImageSprite* portrait = m_apcSprite[0]) {
        CQuorSurface* target = portrait->pGetOwnSurface();
        CQuorSurface* face = nullptr;
        CREGION from;
        if (target != nullptr) {
            // Cleared first, so that a failed lookup of the face leaves an empty portrait and not
            // the former one. The face is stretched to the size of the sprite's surface, whatever
            // its own size.
            target->DrawFillClear(0);
            if (cmdctrl_util::GetKaoSurface(m_pcPerson, static_cast<enDiffSize>(0), &face, from) == 0 &&
                face != nullptr) {
                target->DrawSurface(face, from, CREGION(0, 0, target->nGetWidth(), target->nGetHeight()), 255,
                                    kSheetNeutral, 0, 0, 0, 0, static_cast<DRAW_ACCESS_MODE>(1), static_cast<DRAW_TYPE>(0),
                                    0);
            }
            portrait->SetUpdateSurface(1);
        }
    }
    // Only the low three bits are used. Zero takes the normal plate, and any other value takes the
    // plate for ill health.
    const int32_t health = m_pcPerson->nGetHealth() & 7;
    if (CMarkerView* marker = m_apcMarker[0]) {
        marker->SetMarkerBase(health != 0 ? kSheetIllPlate : kSheetHealthPlate, 1);
        marker->SetString(str::strGetHealth(static_cast<EHealth>(health)));
    }
    if (CMarkerView* marker = m_apcMarker[1]) {
        marker->SetString(strColumnSheet(&SParamPerson::str_sex, m_pcPerson));
    }
    if (CMarkerView* marker = m_apcMarker[2]) {
        marker->SetString(strColumnSheet(&SParamPerson::str_tactics, m_pcPerson));
    }
    // The icon before the name, drawn white, takes the first colour of the officer's force.
    const CForce* force = pcValid(g_GameData.cGetForceElement()->pcGetForce(m_pcPerson->eGetForce()));
    // An officer without a valid force leaves the icon in its untinted state. The backing in slot
    // 2 is not tinted.
    if (m_apcSprite[1] != nullptr && force != nullptr) {
        m_apcSprite[1]->SetColour(dwOnSpriteScale(sGetForceColour(static_cast<int8_t>(force->nGetColor())).cloth.dwColour));
    }
    for (int32_t s = 0; s < kSkillNum; ++s) {
        CMarkerView* marker = m_apcSkill[s];
        if (marker == nullptr) {
            continue;
        }
        // A newly gained skill is drawn as not held even if the person already has it, because its
        // overlay does the showing. Without the first test the gain would be visible before its
        // phase begins.
        if (m_Increase.anNewSkill[s] == 0 && m_pcPerson->IsGetSkills(static_cast<ESkill>(s))) {
            marker->SetMarkerBase(kSheetSkillGrid, 1);
            marker->SetFontColor(kSheetHeldColour);
            // Skills that are not part of the gain are dimmed so that the new ones stand out: all
            // held ones during a presentation, and in the final result those flagged in the
            // promotion record.
            if (isPresentation() || (m_eKind == BATTEKI_RESULT_FINAL && valid->eGetSkills(static_cast<uint32_t>(s)) != 0)) {
                marker->SetAlpha(192);
            }
        } else {
            marker->SetMarkerBase(kSheetSkillOff, 1);
            marker->SetFontColor(kSheetOffColour);
        }
    }
}

// ======== presentation ========

void CBattekiResultDialog::Update(float seconds) {
    CView::Update(seconds);
    if (!isPresentation()) {
        return;
    }
    // The fraction of a millisecond is dropped at each call: a step of 0.0166 seconds adds 16.
    m_uiTime += static_cast<uint32_t>(seconds * 1000.0f);
    switch (m_nPhase) {
    case 0:
        if (bUpdateWait()) {
            m_nPhase = 1;
        }
        break;
    case 1:
        if (bUpdateParamIn()) {
            m_nPhase = 2;
        }
        break;
    case 2:
        if (bUpdateWaitBeforeGetSkill()) {
            m_nPhase = 3;
        }
        break;
    case 3:
        if (bUpdateGetSkill()) {
            m_nPhase = kPhaseDone;
        }
        break;
    default:
        break;
    }
}

bool CBattekiResultDialog::bUpdateWait() { return m_uiTime >= 4201u; }

bool CBattekiResultDialog::bUpdateParamIn() {
    // The first call only starts the phase and plays its sound; movement begins with the next one.
    // The phase therefore takes at least two updates, even with a very long step.
    if (!m_bStarted) {
        m_bStarted = true;
        PlaySeSheet(kSheetSeParamIn);
        return false;
    }
    const auto t = static_cast<int32_t>(m_uiTime);
    const bool done = t > 4500;
    // The increase slides left while it fades in. At 4200 ms x is 45000 / 300 = 150 and alpha 0,
    // at 4350 ms they are 130 and 127, and at 4500 ms 110 and 255. Past 4500 the end values are
    // set directly, so a late frame cannot overshoot or wrap the alpha.
    const int32_t x = done ? 110 : (213000 - 40 * t) / 300;
    const auto alpha = static_cast<uint8_t>(done ? 255 : ((255 * t - 1071000) / 300) & 255);
    for (int32_t a = 0; a < 4; ++a) {
        CParamView2* row = m_apcRow[kRowAbility + a];
        CQuorSprite* field = row != nullptr ? row->rGetSlot(CParamView2::SPRITE_APPEND).pSprite : nullptr;
        if (field != nullptr) {
            field->SetAreaPos(x, 0);
            field->SetAlpha(alpha);
        }
    }
    // bUpdateGetSkill uses the same flag for its own start, so it has to be cleared before that
    // phase comes.
    if (done) {
        m_bStarted = false;
    }
    return done;
}

bool CBattekiResultDialog::bUpdateWaitBeforeGetSkill() { return m_uiTime >= 5001u; }

bool CBattekiResultDialog::bUpdateGetSkill() {
    // As in the increase phase, the first call only marks the start, so this phase also needs a
    // second update to finish.
    if (!m_bStarted) {
        m_bStarted = true;
        return false;
    }
    const auto t = static_cast<int32_t>(m_uiTime);
    const bool done = t > 5400;
    for (int32_t n = 0; n < kOverlayMax; ++n) {
        CMarkerView* overlay = m_apcOverlay[n];
        if (overlay == nullptr) {
            continue;
        }
        const CREGION& cell = m_arcOverlay[n];
        // The end state is set outright and not computed, which puts the overlay exactly on its
        // cell however far the clock has run on.
        if (done) {
            overlay->SetArea(cell);
            overlay->SetAlpha(255);
            if (CFontSprite* caption = overlay->pGetCaptionSprite()) {
                caption->SetColour(kSheetNeutral);
            }
            continue;
        }
        // The overlay shrinks onto its cell, from 52000 / 400 = 130 percent at 5000 ms to 100 at
        // 5400. At 5200 ms it is 115 percent, so a cell of 60 by 28 is drawn as 69 by 32.
        const int32_t percent = (202000 - 30 * t) / 400;
        const int32_t w = cell.width * percent / 100;
        const int32_t h = cell.height * percent / 100;
        // Half of the excess goes to each side, so the overlay stays centred: at 69 by 32 it
        // starts 4 pixels left of the cell and 2 above it.
        overlay->SetArea(CREGION(cell.x + (cell.width - w) / 2, cell.y + (cell.height - h) / 2, w, h));
        // Fades in during the first 100 ms only: 0 at 5000, 127 at 5050 and 255 at 5100. It then
        // stays opaque while the size still changes.
        overlay->SetAlpha(static_cast<uint8_t>(t <= 5100 ? ((255 * t - 1275000) / 100) & 255 : 255));
        // One byte used for all four channels. It falls from 102000 / 400 = 255 at 5000 ms to
        // 25600 / 400 = 64 at 5400. That is 0x40, the byte of kSheetNeutral, so the caption does
        // not jump when the phase ends.
        const auto c = static_cast<uint32_t>((1057000 - 191 * t) / 400) & 255u;
        if (CFontSprite* caption = overlay->pGetCaptionSprite()) {
            caption->SetColour((c << 24) | (c << 16) | (c << 8) | c);
        }
    }
    if (done) {
        m_bStarted = false;
    }
    return done;
}

void CBattekiResultDialog::SkipEffect() {
    // Needed for the loop below to end: for the other kinds Update returns before it touches the
    // phase, which would then never reach kPhaseDone.
    if (!isPresentation()) {
        return;
    }
    // From the very beginning this takes six updates: one for each wait and two for each animated
    // phase. The end states are set by the same code as in a normal run, and the sound of the
    // increases still plays if that phase had not begun.
    while (m_nPhase != kPhaseDone) {
        Update(kSheetSkipStep);
    }
}

// ======== input ========

void CBattekiResultDialog::SetVisible(int32_t visible) {
    CQuorDialog::SetVisible(visible);
    // Repeated after the base call so that the decide button stays hidden when the dialog is shown
    // again.
    SetVisibleDecideButton(0);
}

// While the presentation runs, decide finishes it and the sheet stays open. The next decide
// reaches the base class.
void CBattekiResultDialog::EnterDecideButton() {
    if (isPresentation() && m_nPhase != kPhaseDone) {
        PlaySeSheet(kSheetSeDecide);
        SkipEffect();
        return;
    }
    CQuorDialog::EnterDecideButton();
}

void CBattekiResultDialog::EnterCancelButton() { CQuorDialog::EnterCancelButton(); }

// The information sheet has nothing to confirm, so this button leaves it as cancel would. The
// review does not react here.
int32_t CBattekiResultDialog::on_rr_up(EVENT_DATA* /*event*/) {
    switch (m_eKind) {
    case BATTEKI_RESULT_INFO:
        EnterCancelButton();
        break;
    case BATTEKI_RESULT_REVIEW:
        break;
    default:
        PlaySeSheet(kSheetSeDecide);
        EnterDecideButton();
        break;
    }
    return 0;
}

// Unlike on_rr_up, this passes the event on to the base class, for the review as well. Only the
// information kind returns before that.
int32_t CBattekiResultDialog::on_rd_up(EVENT_DATA* event) {
    if (m_eKind == BATTEKI_RESULT_INFO) {
        EnterCancelButton();
        return 0;
    }
    if (m_eKind != BATTEKI_RESULT_REVIEW) {
        PlaySeSheet(kSheetSeDecide);
        EnterDecideButton();
    }
    return CQuorDialog::on_rd_up(event);
}

int32_t CBattekiResultDialog::on_ru_up(EVENT_DATA* event) {
    if (m_eKind == BATTEKI_RESULT_INFO) {
        return 0;
    }
    return CQuorDialog::on_ru_up(event);
}

int32_t CBattekiResultDialog::on_se_up(EVENT_DATA* event) {
    // The skip does not end the handling: the same press still goes on to the base class.
    if (isPresentation() && m_nPhase != kPhaseDone) {
        SkipEffect();
    }
    return CQuorDialog::on_se_up(event);
}

int32_t CBattekiResultDialog::on_l2_up(EVENT_DATA* /*event*/) {
    if (m_eKind == BATTEKI_RESULT_REVIEW) {
        batteki::ShowSovereignCityInfo(pGetParamAllocator());
    }
    return 0;
}

// The callable takes no arguments and runs between Save and Restore, so callers can refresh the
// sheet afterwards with its own focus already back in place.
template <typename TRun>
void CBattekiResultDialog::RunNested(TRun run) {
    CModalState state;
    state.Save();
    run();
    state.Restore();
}

void CBattekiResultDialog::EventHandle(SEventRecord& record) {
    if (record.nType == SEventRecord::kTypePush) {
        for (int32_t i = 0; i < 2; ++i) {
            if (m_apcKindButton[i] != nullptr && m_apcKindButton[i]->uiGetId() == record.uiId) {
                // Button 0 opens the tactic dialog and button 1 the troop-arm dialog. Both
                // functions must keep the same signature without parameters, or the conditional
                // expression would no longer compile.
                RunNested(i == 0 ? &SetTacticsDialog : &SetHeikaDialog);
                // The nested dialog may have changed what the rows and plates show, so they are
                // filled again from the person.
                UpdatePerson();
            }
        }
    }
    // The base class receives each event, including a press handled above.
    CQuorDialog::EventHandle(record);
}

// ======== registration and teardown ========

bool CBattekiResultDialog::bAddToManager() {
    for (CParamView2* row : m_apcRow) {
        if (row != nullptr) {
            row->bAddToManager();
        }
    }
    for (CMarkerView* marker : m_apcMarker) {
        if (marker != nullptr) {
            marker->bAddToManager();
        }
    }
    for (CMarkerView* marker : m_apcSkill) {
        if (marker != nullptr) {
            marker->bAddToManager();
        }
    }
    for (CMarkerView* marker : m_apcOverlay) {
        if (marker != nullptr) {
            marker->bAddToManager();
        }
    }
    if (m_pcResult != nullptr) {
        m_pcResult->bAddToManager();
    }
    if (m_pcRadar != nullptr) {
        m_pcRadar->bAddToManager();
    }
    if (m_pcHisaku != nullptr) {
        m_pcHisaku->bAddToManager();
    }
    for (CQuorStrButton* button : m_apcKindButton) {
        if (button != nullptr) {
            button->bAddToManager();
        }
    }
    for (CImageSprite* sprite : m_apcSprite) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    return CQuorDialog::bAddToManager();
}

// Destroys the children and does not merely unregister them, so the sheet has to go through Open
// again before it can be shown with its contents. The base call comes last because the deletions
// still use the parent view and the allocator.
bool CBattekiResultDialog::bRemoveFromManager() {
    DeleteResult();
    DeleteHisakuView();
    DeleteRadar();
    DeleteMarker();
    DeleteSprite();
    DeleteParam();
    DeleteButton();
    return CQuorDialog::bRemoveFromManager();
}

void CBattekiResultDialog::Close() {
    CQuorDialog::Close();
    ReleaseFocus();
    // Counterpart of the removal in Open; the other kinds never took the bar away.
    if (m_eKind == BATTEKI_RESULT_INFO) {
        if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
            bar->bAddToManager(kSheetNarrationPriority, 0);
        }
    }
}

void CBattekiResultDialog::DeleteResult() { DropViewSheet(m_pcResult, pGetParamAllocator()); }
void CBattekiResultDialog::DeleteHisakuView() { DropViewSheet(m_pcHisaku, pGetParamAllocator()); }
void CBattekiResultDialog::DeleteRadar() { DropViewSheet(m_pcRadar, pGetParamAllocator()); }

void CBattekiResultDialog::DeleteMarker() {
    for (CMarkerView*& marker : m_apcMarker) {
        DropViewSheet(marker, pGetParamAllocator());
    }
    for (CMarkerView*& marker : m_apcSkill) {
        DropViewSheet(marker, pGetParamAllocator());
    }
    // The saved cells in m_arcOverlay need no clearing, as they are read only for overlays that
    // are not null.
    for (CMarkerView*& marker : m_apcOverlay) {
        DropViewSheet(marker, pGetParamAllocator());
    }
}

// The sprites were created with the base view as parent but not added with AddView, unlike the
// other children, so they are released through DropSprite and not DropViewSheet.
void CBattekiResultDialog::DeleteSprite() {
    for (CImageSprite*& sprite : m_apcSprite) {
        batteki::DropSprite(sprite, pGetParamAllocator());
    }
}

void CBattekiResultDialog::DeleteParam() {
    for (CParamView2*& row : m_apcRow) {
        DropViewSheet(row, pGetParamAllocator());
    }
}
