// The training cards and their dialog: each card composed once into its six state pictures (frame,
// title, entries and rates; the off states covered and dimmed), the cards in a grid of three by two
// with the pad wrapping within a row, a card's push asking the officer and deciding on yes.
#include <cstdio>

#include "gamedata/game_data.h"
#include "gamedata/stand_in_journal.h"
#include "modes/promotion/batteki_city_info.h"
#include "modes/promotion/batteki_event.h"
#include "modes/promotion/batteki_training_select.h"
#include "modes/promotion/batteki_util.h"
#include "sound/sound_manager.h"
#include "text/mes_win.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/framework/input_script.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// The officer sheet opened from the cards: the sounds before and after it.
constexpr int32_t kSeSheetOpen = 2;
constexpr int32_t kSeSheetClose = 3;

constexpr int32_t kCardGroupFirst = 22;
constexpr int32_t kCardGroupLast = 26;
constexpr int32_t kFrameGroup = 245;
constexpr int32_t kFrameFirst = 4480;
constexpr int32_t kFrameLast = 4488;
constexpr int32_t kTitleGroup = 248;
constexpr int32_t kTitleFirst = 4500;
constexpr int32_t kTitleLast = 4508;
constexpr int32_t kRowGroup = 38;
constexpr int32_t kSkillFrameFirst = 483;
constexpr int32_t kSkillFrameLast = 491;
constexpr int32_t kLineGroup = 50;
constexpr int32_t kLineFirst = 577;
constexpr int32_t kLineLast = 579;
constexpr int32_t kCoverFirst = 387;
constexpr int32_t kCoverLast = 395;
constexpr int32_t kDialogGroup = 65;
constexpr uint32_t kDimColour = 0x08404040;
// The step from one entry row to the next; the entry areas below are those of row 0.
constexpr int32_t kRowPitch = 25;
constexpr CREGION kTitleArea{0, 7, 240, 36};
constexpr CREGION kNameArea{24, 13, 192, 24};
constexpr CREGION kAbilityArea{24, 49, 110, 20};
constexpr CREGION kSkillFrameArea{21, 47, 46, 24};
constexpr CREGION kSkillLabelArea{74, 49, 40, 20};
constexpr CREGION kRateArea{168, 49, 60, 20};
constexpr CREGION kLineArea{15, 67, 210, 10};
constexpr CREGION kGroupArea{0, 0, 1104, 432};
constexpr int32_t kCardX = 88;
constexpr int32_t kCardY = 38;
constexpr int32_t kCardPitchX = 304;
constexpr int32_t kCardPitchY = 197;
constexpr auto kNameColour = static_cast<EFontColor>(101);
constexpr auto kSkillColour = static_cast<EFontColor>(8);
constexpr auto kTextColour = static_cast<EFontColor>(10);
constexpr auto kNameFont = static_cast<EFontType>(2);
constexpr auto kTextFont = static_cast<EFontType>(0);
constexpr auto kDrawOver = static_cast<DRAW_TYPE>(2);
constexpr uint32_t kMsgNarration = 11142;
constexpr uint32_t kMsgNoDecide = 11143;
constexpr uint32_t kMsgAsk = 11144;
constexpr uint32_t kMsgDecided = 11145;
constexpr uint32_t kKeyGuide = 7164;
constexpr int32_t kVoiceDecide = 0;
// "修得", "修得済".
constexpr const char kLearn[] = "\x8f\x43\x93\xbe";
constexpr const char kLearned[] = "\x8f\x43\x93\xbe\x8d\xcf";

// Moves a row 0 area down by whole rows: kRateArea at y 49 becomes y 49 + 25 * 2 = 99 for row 2.
CREGION rcRow(const CREGION& area, int32_t row) {
    return CREGION(area.x, area.y + kRowPitch * row, area.width, area.height);
}

void Parts(int32_t group, int32_t load) { LayoutHelper::LoadParts(static_cast<EG1T>(group), load); }

void DrawParts(int32_t first, int32_t last, CQuorSurface* surface, const CREGION& region,
               ovra::IMemoryAllocator* allocator) {
    LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(first), static_cast<ESurfaceParts>(last), surface,
                                   region, 1, allocator, kDrawOver, 0);
}

CQuorSurface* pNewCardSurface(ovra::IMemoryAllocator* allocator) {
    return batteki::pNewSurface(CBattekiTrainingButton::kWidth, CBattekiTrainingButton::kHeight, allocator);
}

}  // namespace

// ======== the card ========

CBattekiTrainingButton::~CBattekiTrainingButton() { ClearSurfaces(); }

// The parameters are stored before CreateSurface because the drawing reads the training and the
// allocator from the members. The card is made at 0, 0 and gets its place in the grid from the
// dialog's SetArea.
void CBattekiTrainingButton::Create(const SBattekiTrainingViewParam& param) {
    m_Param = param;
    m_pAllocator = param.pAllocator;
    CQuorButton::Create(param.uiId, param.uiPriority, CREGION(0, 0, kWidth, kHeight), param.pParent, param.pAllocator);
    CreateSurface();
}

// Composes frame and text once on a work surface and derives the state pictures from it. The card
// groups loaded first stay loaded until Destroy, while the frame's group is held only for its own
// draw. If no work surface can be had, the card is left without pictures.
void CBattekiTrainingButton::CreateSurface() {
    for (int32_t g = kCardGroupFirst; g <= kCardGroupLast; ++g) {
        Parts(g, 1);
    }
    CQuorSurface* work = pNewCardSurface(m_pAllocator);
    if (work == nullptr) {
        return;
    }
    const CREGION whole(0, 0, kWidth, kHeight);
    Parts(kFrameGroup, 1);
    DrawParts(kFrameFirst, kFrameLast, work, whole, m_pAllocator);
    Parts(kFrameGroup, 0);
    DrawText(work);
    for (int32_t s = 0; s < kStateNum; ++s) {
        CQuorSurface* state = pNewCardSurface(m_pAllocator);
        if (state == nullptr) {
            continue;
        }
        // States before BTN_STATE_OFF take the work picture unchanged; BTN_STATE_OFF and those
        // after it get the covered and dimmed one.
        if (s < BTN_STATE_OFF) {
            state->DrawSurfaceCopy(work, whole, CNPOINT(0, 0), 0);
        } else {
            // The cover goes onto a separate copy because work is still the source for the states
            // that follow. The dimming colour is applied while that copy is drawn into the state.
            CQuorSurface* covered = pNewCardSurface(m_pAllocator);
            if (covered != nullptr) {
                covered->DrawSurfaceCopy(work, whole, CNPOINT(0, 0), 0);
                // No group is loaded around this draw, unlike the frame and the title, so the
                // cover's parts must already be loaded at this point.
                DrawParts(kCoverFirst, kCoverLast, covered, whole, m_pAllocator);
                LayoutHelper::DrawSurface(state, covered, whole, whole, kDimColour, 255,
                                          static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(0));
                covered->Clear();
            }
        }
        m_apcState[s] = state;
    }
    // Handed over after the loop, when every state that could be made is in the array.
    SetImageSurface(m_apcState, nullptr);
    work->Clear();
}

// Keeps what the card shows as plain text, up to kTextMax entries; later texts are dropped.
void CBattekiTrainingButton::NoteText(const char* text) {
    if (m_uiTextNum < kTextMax) {
        std::snprintf(m_aszText[m_uiTextNum++], kTextBytes, "%s", text);
    }
}

void CBattekiTrainingButton::DrawText(CQuorSurface* surface) {
    const CBattekiTraining* training = batteki::pcTraining(m_Param.eTraining);
    // A training that cannot be found leaves a card with its frame but no title or rows.
    if (training == nullptr) {
        return;
    }
    Parts(kTitleGroup, 1);
    DrawParts(kTitleFirst, kTitleLast, surface, kTitleArea, m_pAllocator);
    Parts(kTitleGroup, 0);
    LayoutHelper::DrawTextInRegion(surface, kNameArea, training->strGetName(), TEXT_LOCATE_CENTER, kNameColour,
                                   kNameFont);
    NoteText(training->strGetName());
    SBattekiTrainingTypeParam entries[CBattekiTraining::kOptionNum];
    training->SetTrainingParamToStruct(entries, 1);
    // Held across all the rows, since any of them may draw the skill frame from this group.
    Parts(kRowGroup, 1);
    for (int32_t r = 0; r < static_cast<int32_t>(CBattekiTraining::kOptionNum); ++r) {
        DrawExplainAndProbability(surface, entries[r], r);
    }
    Parts(kRowGroup, 0);
}

void CBattekiTrainingButton::DrawExplainAndProbability(CQuorSurface* surface, const SBattekiTrainingTypeParam& entry,
                                                       int32_t row) {
    // An empty entry has nothing to tell; its row stays blank.
    if (entry.nKind < 0 || entry.nKind > kBattekiTrainingSkillKind) {
        return;
    }
    // The card is given a training but no officer, so the officer whose skills decide between rate
    // and learned mark comes from batteki::eValid().
    const CPerson* officer = batteki::pcOfficerOf(batteki::eValid());
    bool learned = false;
    if (entry.nKind == kBattekiTrainingSkillKind) {
        DrawParts(kSkillFrameFirst, kSkillFrameLast, surface, rcRow(kSkillFrameArea, row), m_pAllocator);
        const CSkill* skill = pcBound(cGetSkillElement()->pcGetSkill(static_cast<ESkill>(entry.nSkill)));
        const char* name = skill != nullptr ? skill->strGetName() : "";
        LayoutHelper::DrawTextInRegion(surface, rcRow(kSkillFrameArea, row), name, TEXT_LOCATE_CENTER, kSkillColour,
                                       kTextFont);
        LayoutHelper::DrawTextInRegion(surface, rcRow(kSkillLabelArea, row), kLearn, TEXT_LOCATE_LEFT, kTextColour,
                                       kTextFont);
        NoteText(name);
        NoteText(kLearn);
        // The cast turns a negative skill number into a very large one, so this one comparison
        // rejects both ends of the range before the officer is asked.
        learned = officer != nullptr && static_cast<uint32_t>(entry.nSkill) < CPerson::kSkillNum &&
                  officer->IsGetSkills(static_cast<ESkill>(entry.nSkill));
    } else {
        char text[kTextBytes];
        // The bonus is padded to two places, so 5 reads "+ 5" and 12 reads "+12".
        std::snprintf(text, sizeof(text), "%s +%2d", strGetParamName(entry.nKind), entry.nBonus);
        LayoutHelper::DrawTextInRegion(surface, rcRow(kAbilityArea, row), text, TEXT_LOCATE_LEFT, kTextColour,
                                       kTextFont);
        NoteText(text);
    }
    char rate[kTextBytes];
    // The number is right-aligned in five places: 40 gives three spaces and "40%", so each rate
    // below 100000 makes a string of the same length.
    std::snprintf(rate, sizeof(rate), "%5d%%", entry.nRate);
    // A skill the officer already has shows the learned mark in place of its rate. Ability rows
    // never set learned and so always show the rate.
    const char* shown = learned ? kLearned : rate;
    LayoutHelper::DrawTextInRegion(surface, rcRow(kRateArea, row), shown, TEXT_LOCATE_LEFT, kTextColour, kTextFont);
    NoteText(shown);
    Parts(kLineGroup, 1);
    DrawParts(kLineFirst, kLineLast, surface, rcRow(kLineArea, row), m_pAllocator);
    Parts(kLineGroup, 0);
}

// The pointers are nulled as they are cleared, so the destructor finds nothing left to do after
// Destroy.
void CBattekiTrainingButton::ClearSurfaces() {
    for (CQuorSurface*& state : m_apcState) {
        if (state != nullptr) {
            state->Clear();
            state = nullptr;
        }
    }
}

void CBattekiTrainingButton::Destroy() {
    // Read before the teardown, as the allocator pointer is the sign that Create ran. It is nulled
    // at the end so that a second Destroy does not release the card groups again.
    const bool made = m_pAllocator != nullptr;
    CQuorButton::Destroy();
    ClearSurfaces();
    if (made) {
        for (int32_t g = kCardGroupLast; g >= kCardGroupFirst; --g) {
            Parts(g, 0);
        }
        m_pAllocator = nullptr;
    }
}

// ======== the dialog ========

CSelectBattekiTrainingDialog::~CSelectBattekiTrainingDialog() { DestroyButton(); }

int32_t CSelectBattekiTrainingDialog::DoModal(CView* parent) {
    // Without a player (the headless reader answers the waits, no input script plays) or without
    // memory nobody can choose.
    int32_t result = 0;
    if (!mes_win_reader::isPlayerless() && pGetParamAllocator() != nullptr) {
        // Must come before the modal call, which does not return until the dialog is over.
        input_script::ReachPoint(input_script::kPointChoice);
        result = CStrategyBaseCmdDialog2::DoModal(parent);
    }
    if (result == 0) {
        // Any end without a decision reports -1, also when the dialog was never shown, so a
        // training left over in the parameters is not taken for a choice.
        m_Param.eTraining = -1;
    }
    // Recorded on every path, so the journal also shows the calls in which nobody could choose.
    g_StandInJournal.Record("CSelectBattekiTrainingDialog::DoModal", m_Param.eBattekiPerson, result, m_Param.eTraining);
    return result;
}

void CSelectBattekiTrainingDialog::CreateButton() {
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CView* view = pcGetDialogView();
    // The test for an existing group keeps a second call from building the cards twice. The base
    // buttons below are created whether or not the cards could be made.
    if (allocator != nullptr && view != nullptr && m_pcGroup == nullptr) {
        LoadDialogParts(kDialogGroup, 1);
        int32_t list[50];
        int32_t n = 0;
        PickUpTrainingKind(list, n);
        SelectTrainingKind(list, n);
        m_pcGroup = pNewWidgetObject<CGroupButton>(allocator);
        if (m_pcGroup != nullptr) {
            const uint32_t priority = rGetParam().uiPriority;
            m_pcGroup->Create(priority + 1, kGroupArea, kCardNum, GBMODE_RADIO, view, allocator);
            // With a minimum of zero the radio group may stand with no card pushed, as it does at
            // the start and again after the question is answered with no.
            m_pcGroup->SetMinPush(0);
            view->AddView(m_pcGroup);
            // With fewer than kCardNum trainings the remaining entries of m_apcCard are not
            // filled, which is why the other methods test a card for null before using it.
            for (int32_t i = 0; i < n && i < kCardNum; ++i) {
                auto* card = pNewWidgetObject<CBattekiTrainingButton>(allocator);
                if (card == nullptr) {
                    continue;
                }
                card->SetCursorButtonFlag(1, nullptr);
                card->Create(SBattekiTrainingViewParam{kCardIdFirst + static_cast<uint32_t>(i), priority + 10, m_pcGroup,
                                                       allocator, list[i]});
                // A card the group refuses would have no owner, so it is destroyed and freed here.
                // Destroy comes first because it releases the parts groups and surfaces that
                // Create took.
                if (!m_pcGroup->AddButton(card)) {
                    card->Destroy();
                    DeleteWidgetObject(card, allocator);
                    continue;
                }
                card->SetSwitchButton(false);
                // Column i % 3, row i / 3: card 4 lands in column 1 of row 1, at x 88 + 304 = 392
                // and y 38 + 197 = 235.
                card->SetArea(CREGION(kCardX + kCardPitchX * (i % 3), kCardY + kCardPitchY * (i / 3),
                                      CBattekiTrainingButton::kWidth, CBattekiTrainingButton::kHeight));
                m_apcCard[i] = card;
            }
        }
        LoadDialogParts(kDialogGroup, 0);
    }
    CQuorDialog::CreateButton();
    // The cards take the decide button's part, as a push on one asks and decides by itself. The
    // button is therefore locked, given a message for an attempt to use it, and hidden.
    if (CQuorStrNarButton* decide = pcGetDecide()) {
        decide->SetPushable(0);
        decide->SetDisableMsg(CreateMessage(CMsgArgs(kMsgNoDecide)));
        decide->SetVisible(0);
    }
}

// Both Close and the destructor call this, so it can run twice for the same dialog.
void CSelectBattekiTrainingDialog::DestroyButton() {
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    DropGroupButtons(m_apcCard, m_pcGroup, allocator);
    CQuorDialog::DeleteButton();
}

// The cards form three columns of two rows in card order.
void CSelectBattekiTrainingDialog::SetPadInfo() {
    // The card pointers are copied because an array of derived pointers cannot be passed as an
    // array of CView pointers. Missing cards keep their null entry, so the others hold their grid
    // positions.
    CView* cells[kCardNum];
    for (int32_t i = 0; i < kCardNum; ++i) {
        cells[i] = m_apcCard[i];
    }
    batteki::LinkGridPads(*this, cells);
}

// The order matters. CreateButton makes cards only if the dialog view is there, SetPadInfo links
// the cards it has made, and the focus is moved to the first card only after InitializeFocus has
// set up the view.
void CSelectBattekiTrainingDialog::Open() {
    g_WindowSystem.SetFocusView(this, 0);
    CreateBase();
    CreateButton();
    SetPadInfo();
    CQuorDialog::Open();
    InitializeFocus(pcGetDialogView(), nullptr, 1);
    if (m_apcCard[0] != nullptr) {
        g_WindowSystem.SetFocusView(m_apcCard[0], 0);
    }
    UpdateFocus(1);
    // The empty text makes this class's DrawNarration put up the standing prompt.
    DrawNarration("");
    DrawKeyGuide(CreateMessage(CMsgArgs(kKeyGuide)));
}

void CSelectBattekiTrainingDialog::Close() {
    DestroyButton();
    AllDeletePadNode();
    CQuorDialog::Close();
}

// Clears the switch setting on the cards again each time the dialog is added to the manager, not
// only when they are created.
bool CSelectBattekiTrainingDialog::bAddToManager() {
    for (CBattekiTrainingButton* card : m_apcCard) {
        if (card != nullptr) {
            card->SetSwitchButton(false);
        }
    }
    return CQuorDialog::bAddToManager();
}

bool CSelectBattekiTrainingDialog::bRemoveFromManager() {
    ReleaseFocus();
    return CQuorDialog::bRemoveFromManager();
}

// The base call applies the visibility to the dialog, so the decide button is hidden again
// afterwards, even when the dialog is being shown.
void CSelectBattekiTrainingDialog::SetVisible(int32_t visible) {
    CQuorDialog::SetVisible(visible);
    SetVisibleDecideButton(0);
}

// Null or empty text stands for the dialog's own prompt, so clearing a narration brings the prompt
// back instead of a blank line.
void CSelectBattekiTrainingDialog::DrawNarration(const char* text) {
    if (text != nullptr && text[0] != '\0') {
        CQuorDialog::DrawNarration(text);
        return;
    }
    CQuorDialog::DrawNarration(CreateMessage(CMsgArgs(kMsgNarration)));
}

// The closing sound follows once ShowBattekiPersonInfo has returned. The sheet shown is that of
// the candidate in the parameters, whichever card has the focus.
int32_t CSelectBattekiTrainingDialog::on_rl_up(EVENT_DATA* /*event*/) {
    sndmgrPlaySE(static_cast<eSE_ID>(kSeSheetOpen), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
    ShowBattekiPersonInfo(static_cast<EBattekiPerson>(m_Param.eBattekiPerson));
    sndmgrPlaySE(static_cast<eSE_ID>(kSeSheetClose), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
    return 0;
}

int32_t CSelectBattekiTrainingDialog::on_l2_up(EVENT_DATA* /*event*/) {
    batteki::ShowSovereignCityInfo(pGetParamAllocator());
    return 0;
}

void CSelectBattekiTrainingDialog::EventHandle(SEventRecord& record) {
    if (record.nType == SEventRecord::kTypePush) {
        for (int32_t i = 0; i < kCardNum; ++i) {
            CBattekiTrainingButton* card = m_apcCard[i];
            if (card == nullptr || card->uiGetId() != record.uiId) {
                continue;
            }
            // Only noted here, for EnterDecideButton to read. The result in m_Param.eTraining is
            // left alone until the answer is yes.
            m_nChosen = card->eGetTraining();
            const CBattekiTraining* training = batteki::pcTraining(m_nChosen);
            const CPerson* officer = batteki::pcOfficerOf(static_cast<EBattekiPerson>(m_Param.eBattekiPerson));
            // Without a training or an officer the question cannot be worded, so none is asked and
            // nothing is decided.
            if (training == nullptr || officer == nullptr) {
                break;
            }
            CMsgArgs ask(kMsgAsk);
            ask.SetBase(0, officer);
            ask.SetStr(0, training->strGetName());
            if (bYesNoNarration(CreateMessage(ask), nullptr)) {
                EnterDecideButton();
            } else if (m_pcGroup != nullptr) {
                // After a no, the card and the group are both set back to normal, so no card stays
                // pushed and the same one can be pushed again.
                card->SetNormal();
                m_pcGroup->SetNormalButtons();
            }
            break;
        }
    }
    // Reached after a card's push as well, whatever the answer was, so the base dialog sees every
    // event.
    CQuorDialog::EventHandle(record);
}

void CSelectBattekiTrainingDialog::EnterDecideButton() {
    const CBattekiTraining* training = batteki::pcTraining(m_nChosen);
    CPerson* officer = batteki::pcOfficerOf(static_cast<EBattekiPerson>(m_Param.eBattekiPerson));
    // Tested again because this method looks both up afresh. Returning here leaves the result
    // unset and the dialog undecided.
    if (training == nullptr || officer == nullptr) {
        return;
    }
    CPerson* sovereign = pcBound(cGetPersonElement()->pcGetPerson(officer->eGetSovereign()));
    sndmgrPlaySenryakuVoice(officer, sovereign, static_cast<E_SENRYAKU_VOICE>(kVoiceDecide));
    batteki::Say(officer, kMsgDecided, officer, sovereign);
    // The result is stored before the base decide, so it is already in place when the dialog ends.
    m_Param.eTraining = m_nChosen;
    CQuorDialog::EnterDecideButton();
}
