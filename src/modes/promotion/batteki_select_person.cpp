// The candidate choice: a card per candidate (portrait, plate, a word on his best abilities by the
// tuning thresholds, his skills on marker plates) in a pad ring over the window, the decide once a
// card is pushed and the cancel after a question.
#include <cstdio>

#include "gamedata/game_data.h"
#include "modes/promotion/batteki_event.h"
#include "modes/promotion/batteki_select.h"
#include "modes/promotion/batteki_util.h"
#include "rules/cmd_ctrl_util.h"
#include "rules/quorfunc.h"
#include "rules/skill_util.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// Runs a modal choice among the candidates in SBattekiSelectPersonParam and leaves the chosen
// person, or -1, in its nResult. CreateButton makes a card for each face that is not -1, and the
// card's Create composes the picture once on a base surface, then copies it into the state
// pictures. The index i ties the steps together: it sets the card's id and place, and EventHandle
// turns a pushed id back into it to read anPerson. A card's allocator pointer also marks that
// Create has run, so that Destroy releases the parts groups only once.
constexpr int32_t kPsCardGroupFirst = 22;
constexpr int32_t kPsCardGroupLast = 26;
constexpr int32_t kPsPlateGroup = 52;
constexpr int32_t kPsPlateFirst = 583;
constexpr int32_t kPsPlateLast = 591;
constexpr int32_t kPsMarkerGroup = 38;
constexpr int32_t kPsMarkerFirst = 483;
constexpr int32_t kPsMarkerLast = 491;
constexpr CREGION kPsPortraitArea{3, 3, 184, 262};
constexpr CREGION kPsPlateArea{0, 161, 190, 107};
constexpr CREGION kPsTextArea{15, 164, 160, 88};
constexpr CREGION kPsMarkerArea{5, 234, 60, 28};
// Equal to the marker's width, so neighbouring markers touch without a gap.
constexpr int32_t kPsMarkerPitch = 60;
constexpr int32_t kPsSkillNum = 20;
constexpr auto kPsMarkerColour = static_cast<EFontColor>(8);
// The candidate's word in the light letters every name plate of these parts carries.
constexpr auto kPsTextColour = static_cast<EFontColor>(0);
constexpr auto kPsTextFont = static_cast<EFontType>(0);
constexpr uint32_t kPsMsgNoDecide = 11132;
constexpr uint32_t kPsMsgCancel = 11131;
// Indexed by the candidate's slot, 0 to 4.
constexpr uint32_t kPsMsgKindFive[5] = {11121, 11122, 11123, 11124, 11125};
constexpr uint32_t kPsMsgSpecial = 11126;
constexpr uint32_t kPsMsgTop = 11127;
constexpr uint32_t kPsMsgTopTwo = 11128;
constexpr uint32_t kPsMsgPlain = 11129;
constexpr uint32_t kPsMsgLow = 11130;
// These three are indices for batteki::nParam, not the thresholds themselves.
constexpr int32_t kPsParamTopHigh = 576;
constexpr int32_t kPsParamSecondHigh = 577;
constexpr int32_t kPsParamSumLow = 578;
constexpr int32_t kPsSecondLead = 5;
constexpr int32_t kPsCardX = 11;
constexpr int32_t kPsCardY = 85;
constexpr int32_t kPsCardPitch = 203;
// The record's ability field of each ability kind (leadership, war, politics, intelligence).
constexpr uint32_t kPsRecordField[4] = {CBattekiPerson::kParamTousotsu, CBattekiPerson::kParamBuryoku,
                                      CBattekiPerson::kParamSeiji, CBattekiPerson::kParamChiryoku};

// "軍略", "武勇", "政略", "謀略": the cards' names of the abilities.
constexpr const char* kPsAbilityName[4] = {"\x8c\x52\x97\xaa", "\x95\x90\x97\x45", "\x90\xad\x97\xaa",
                                           "\x96\x64\x97\xaa"};

constexpr CBattekiSelectDialogBase::SLayout kPsPersonLayout{
    500, {442, 438}, 66, 432, {-42, 63, 1108, 310}, {-42, 438, 1108, 56}, {-42, 429, 1108, 10}, {-28, 67, 1080, 302},
    11098, true};

// A load of 1 brings the parts group in and 0 lets it go, so a call with 1 needs its counterpart.
void PartsPs(int32_t group, int32_t load) { LoadDialogParts(group, load); }

// Callers check the result for null: the sort then counts every ability as 0 and the markers are
// left out.
const CBattekiPerson* pcPsRecordOf(EBattekiPerson slot) {
    return cGetBattekiPersonElement()->pcGetBattekiPerson(slot);
}

CQuorSurface* pNewPsCardSurface(ovra::IMemoryAllocator* allocator) {
    return batteki::pNewSurface(CBattekiSelectPersonButton::kWidth, CBattekiSelectPersonButton::kHeight, allocator);
}

}  // namespace

// ======== the card ========

CBattekiSelectPersonButton::~CBattekiSelectPersonButton() { ClearSurfaces(); }

// Layers go onto the base from back to front. The plate starts at y 161 while the portrait reaches
// down to y 265, so the face must come first or it would cover the plate, and the word and the
// skill markers go on last. The members are set before any drawing because DrawFace reads m_nFace
// and DrawMarker reads m_pAllocator.
void CBattekiSelectPersonButton::Create(uint32_t id, uint32_t priority, CNPOINT position, CView* parent,
                                        EHouseDesignKind kind, int32_t face, EBattekiPerson slot,
                                        ovra::IMemoryAllocator* allocator) {
    m_nFace = face;
    m_eSlot = slot;
    m_pAllocator = allocator;
    CQuorButton::Create(id, priority, CREGION(position.x, position.y, kWidth, kHeight), parent, allocator);
    CQuorSurface* base = pNewPsCardSurface(allocator);
    if (base == nullptr) {
        return;
    }
    DrawFace(base);
    PartsPs(kPsPlateGroup, 1);
    LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kPsPlateFirst), static_cast<ESurfaceParts>(kPsPlateLast),
                                   base, kPsPlateArea, 1, allocator, static_cast<DRAW_TYPE>(2), 0);
    PartsPs(kPsPlateGroup, 0);
    DrawText(kind, base, slot);
    DrawMarker(base, slot);
    // Unlike the plate's group, these stay loaded when Create ends; Destroy lets them go in
    // reverse order.
    for (int32_t g = kPsCardGroupFirst; g <= kPsCardGroupLast; ++g) {
        PartsPs(g, 1);
    }
    const CREGION whole(0, 0, kWidth, kHeight);
    // Every state gets the same picture, so a push or focus does not change the composed card
    // itself.
    for (CQuorSurface*& state : m_apcState) {
        state = pNewPsCardSurface(allocator);
        if (state != nullptr) {
            state->DrawSurfaceCopy(base, whole, CNPOINT(0, 0), 0);
        }
    }
    if (m_apcState[0] != nullptr) {
        SetImageSurface(m_apcState, nullptr);
    }
    // The states hold copies by now, so the base is no longer needed.
    base->Clear();
}

void CBattekiSelectPersonButton::DrawFace(CQuorSurface* surface) {
    CQuorSurface* face = nullptr;
    CREGION from;
    // The region is filled in along with the surface. A missing face or an empty region leaves the
    // portrait area undrawn while the rest of the card is still composed.
    cmdctrl_util::GetKaoSurface(m_nFace, static_cast<enDiffSize>(0), &face, from);
    if (face != nullptr && from.width > 0 && from.height > 0) {
        surface->DrawSurface(face, from, kPsPortraitArea, 255, 0x40404040, 0, 0, 0, 0, static_cast<DRAW_ACCESS_MODE>(1),
                             static_cast<DRAW_TYPE>(0), 0);
    }
}

// Fills the pairs in kind order, then sorts them by value, highest first. The kind travels with
// its value, so 70, 85, 60, 90 for kinds 0 to 3 becomes kinds 3, 1, 0, 2.
void CBattekiSelectPersonButton::SortParam(EBattekiPerson slot, SSortParam (&pairs)[4]) {
    const CBattekiPerson* record = pcPsRecordOf(slot);
    for (int32_t k = 0; k < 4; ++k) {
        pairs[k] = SSortParam{k, record != nullptr ? record->nGetRecordedParam(kPsRecordField[k]) : 0};
    }
    quorfunc::MargeSort(pairs, 4, sizeof(SSortParam), &nParamCompare, nullptr);
}

// Returns 1 when a is smaller than b, which puts larger values in front; equal values and null
// pointers give 0.
int32_t CBattekiSelectPersonButton::nParamCompare(void* /*context*/, const void* a, const void* b) {
    if (a == nullptr || b == nullptr) {
        return 0;
    }
    return static_cast<const SSortParam*>(a)->nValue < static_cast<const SSortParam*>(b)->nValue ? 1 : 0;
}

// Picks the message and the abilities it names. kinds receives ability kinds, count says how many
// of them are valid, and a return of 0 means that no word is drawn. CreateButton passes kind 2, so
// the dialog's cards take the threshold tests after the switch.
uint32_t CBattekiSelectPersonButton::uiTextMessage(EHouseDesignKind kind, EBattekiPerson slot, int32_t (&kinds)[2],
                                                   int32_t& count) {
    SSortParam pairs[4];
    SortParam(slot, pairs);
    const bool special = batteki::IsSpecialCandidate();
    kinds[0] = pairs[0].nKind;
    kinds[1] = -1;
    count = 1;
    if (kind == 5) {
        switch (static_cast<int32_t>(slot)) {
        case 0: return kPsMsgKindFive[0];
        case 1: kinds[1] = pairs[1].nKind; count = 2; return kPsMsgKindFive[1];
        // Names the best and the weakest ability, as pairs[3] is the end of the descending order.
        case 2: kinds[1] = pairs[3].nKind; count = 2; return kPsMsgKindFive[2];
        case 3: return kPsMsgKindFive[3];
        case 4:
            if (special) {
                return kPsMsgKindFive[4];
            }
            break;
        default: break;
        }
        count = 0;
        return 0;
    }
    if (special && slot == 4) {
        return kPsMsgSpecial;
    }
    // The tests run from the strongest claim to the weakest and the first match wins, so one
    // outstanding ability hides a good second one.
    if (pairs[0].nValue > batteki::nParam(kPsParamTopHigh)) {
        return kPsMsgTop;
    }
    // The second ability must also stand clear of the third. With 88, 84, 79, 60 the lead is 84 -
    // 79 = 5 and passes this half of the test; with a third value of 80 it is 4 and the sum
    // decides instead.
    if (pairs[1].nValue > batteki::nParam(kPsParamSecondHigh) && pairs[1].nValue - pairs[2].nValue >= kPsSecondLead) {
        kinds[1] = pairs[1].nKind;
        count = 2;
        return kPsMsgTopTwo;
    }
    const int32_t sum = pairs[0].nValue + pairs[1].nValue + pairs[2].nValue + pairs[3].nValue;
    return sum < batteki::nParam(kPsParamSumLow) ? kPsMsgLow : kPsMsgPlain;
}

// A kind outside 0 to 3, such as the -1 that marks an unused second place, gives an empty string
// instead of reading past the table.
const char* CBattekiSelectPersonButton::strAbilityName(int32_t kind) {
    return kind >= 0 && kind < 4 ? kPsAbilityName[kind] : "";
}

// Keeps a copy of a text drawn on the card. Once kTextMax texts are held further ones are dropped,
// and snprintf cuts a long one to fit kTextBytes with its terminator.
void CBattekiSelectPersonButton::NoteText(const char* text) {
    if (m_uiTextNum < kTextMax) {
        std::snprintf(m_aszText[m_uiTextNum++], kTextBytes, "%s", text);
    }
}

void CBattekiSelectPersonButton::DrawText(EHouseDesignKind kind, CQuorSurface* surface, EBattekiPerson slot) {
    int32_t kinds[2];
    int32_t count = 0;
    const uint32_t message = uiTextMessage(kind, slot, kinds, count);
    if (message == 0) {
        return;
    }
    CMsgArgs args(message);
    for (int32_t i = 0; i < count; ++i) {
        args.SetStr(i, strAbilityName(kinds[i]));
    }
    const char* text = CreateMessage(args);
    LayoutHelper::DrawTextInRegion(surface, kPsTextArea, text, TEXT_LOCATE_LEFT, kPsTextColour, kPsTextFont);
    NoteText(text);
}

void CBattekiSelectPersonButton::DrawMarker(CQuorSurface* surface, EBattekiPerson slot) {
    const CBattekiPerson* record = pcPsRecordOf(slot);
    if (record == nullptr) {
        return;
    }
    PartsPs(kPsMarkerGroup, 1);
    int32_t place = 0;
    for (int32_t s = 0; s < kPsSkillNum; ++s) {
        // Only held skills advance place, so the markers close up from the left whatever the skill
        // numbers are. Skills 3 and 7 alone stand at x 5 and 5 + 60 = 65.
        if (record->eGetSkills(static_cast<uint32_t>(s)) == 0) {
            continue;
        }
        const CREGION at(kPsMarkerArea.x + kPsMarkerPitch * place, kPsMarkerArea.y, kPsMarkerArea.width,
                         kPsMarkerArea.height);
        ++place;
        LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kPsMarkerFirst),
                                       static_cast<ESurfaceParts>(kPsMarkerLast), surface, at, 1, m_pAllocator,
                                       static_cast<DRAW_TYPE>(2), 0);
        const char* name = skill_util::strGetSkillName(static_cast<ESkill>(s));
        LayoutHelper::DrawTextInRegion(surface, at, name, TEXT_LOCATE_CENTER, kPsMarkerColour, kPsTextFont);
        NoteText(name);
    }
    PartsPs(kPsMarkerGroup, 0);
}

// Nulling each pointer makes a second call harmless, which matters because both Destroy and the
// destructor come here.
void CBattekiSelectPersonButton::ClearSurfaces() {
    for (CQuorSurface*& state : m_apcState) {
        if (state != nullptr) {
            state->Clear();
            state = nullptr;
        }
    }
}

void CBattekiSelectPersonButton::Destroy() {
    // Set by Create and nulled below, so a card that was never created, or is destroyed twice,
    // does not release parts groups it does not hold.
    const bool made = m_pAllocator != nullptr;
    CQuorButton::Destroy();
    ClearSurfaces();
    if (made) {
        for (int32_t g = kPsCardGroupLast; g >= kPsCardGroupFirst; --g) {
            PartsPs(g, 0);
        }
        m_pAllocator = nullptr;
    }
}

// ======== the dialog ========

CBattekiSelectPersonDialog::CBattekiSelectPersonDialog(SBattekiSelectPersonParam& param)
    : CBattekiSelectDialogBase(kPsPersonLayout), m_rParam(param) {}

CBattekiSelectPersonDialog::~CBattekiSelectPersonDialog() { DestroyButtons(); }

void CBattekiSelectPersonDialog::Setup(ovra::IMemoryAllocator* allocator) {
    CBattekiSelectDialogBase::Setup(allocator);
}

// Returns 1 only when a person was chosen. A base result of 0 overrides whatever nResult held, so
// callers cannot pick up a stale choice.
int32_t CBattekiSelectPersonDialog::DoModal() {
    if (pGetParamAllocator() == nullptr) {
        Setup(nullptr);
    }
    if (CBattekiSelectDialogBase::DoModal(nullptr) == 0) {
        m_rParam.nResult = -1;
        return 0;
    }
    return m_rParam.nResult != -1 ? 1 : 0;
}

CBattekiSelectPersonButton* CBattekiSelectPersonDialog::pcGetCard(int32_t i) const {
    return static_cast<CBattekiSelectPersonButton*>(pcGetButton(i));
}

void CBattekiSelectPersonDialog::CreateButton() {
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    int32_t count = 0;
    // Only real candidates count towards the group's size, while the loop below still walks all
    // the places.
    for (const int32_t face : m_rParam.anFace) {
        count += face != -1 ? 1 : 0;
    }
    if (allocator != nullptr && pcCreateGroup(count) != nullptr) {
        // Card places are given in window coordinates, so the group's origin is subtracted. Card 2
        // belongs at x 11 + 203 * 2 = 417; in a group at x 10 it is created at 407.
        const CREGION& group = m_pcGroup->rcGetArea();
        for (int32_t i = 0; i < kButtonNum; ++i) {
            // A skipped place stays empty and later cards do not move up, so i still matches
            // anFace and anPerson.
            if (m_rParam.anFace[i] == -1) {
                continue;
            }
            auto* card = pNewWidgetObject<CBattekiSelectPersonButton>(allocator);
            if (card == nullptr) {
                continue;
            }
            // The cards stand in window places; the group lies over them.
            card->Create(kButtonIdFirst + static_cast<uint32_t>(i), rGetParam().uiPriority + 2,
                         CNPOINT(kPsCardX + kPsCardPitch * i - group.x, kPsCardY - group.y), m_pcGroup,
                         static_cast<EHouseDesignKind>(2), m_rParam.anFace[i],
                         static_cast<EBattekiPerson>(m_rParam.anPerson[i]), allocator);
            AddButton(i, card);
        }
    }
    // Runs even when no group or card could be made, so the dialog still has its base buttons.
    CreateBaseButtons(kPsMsgNoDecide);
}

void CBattekiSelectPersonDialog::Open() {
    DrawNarration("");
    CBattekiSelectDialogBase::Open();
}

void CBattekiSelectPersonDialog::EventHandle(SEventRecord& record) {
    if (record.nType == SEventRecord::kTypePush) {
        // Negative for an id that is not a card's; such a push goes on to the base dialog like any
        // other event.
        const int32_t i = nButtonOf(record.uiId);
        if (i >= 0) {
            // Written before Choose, so the result is in place when the choice takes effect. The
            // event then ends here and does not reach CQuorDialog.
            m_rParam.nResult = m_rParam.anPerson[i];
            Choose(i);
            return;
        }
    }
    CQuorDialog::EventHandle(record);
}

void CBattekiSelectPersonDialog::EnterCancelButton() {
    // A refusal returns before anything changes, so the dialog goes on.
    if (!bAskCancel(kPsMsgCancel)) {
        return;
    }
    CQuorDialog::EnterCancelButton();
    // Wipes a person left by an earlier push, which DoModal would otherwise report as chosen.
    m_rParam.nResult = -1;
}
