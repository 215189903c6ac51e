// The campaign formation dialog: the slots taken from the stage configuration and the record, the
// officers locked by unmet bonds, the slot officers' buttons with their soldiers and troop arms, the
// usable secret plans, the enemy strategist and the missions, and the handlers that fill, empty and
// decide the slots.
#include "modes/campaign/campaign_hensei_cmd_dialog.h"

#include <algorithm>
#include <cstdio>

#include "battle/scene/campaign_config.h"
#include "battle/ui/btl_field_confirm.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"
#include "gamedata/hisaku.h"
#include "gamedata/kizuna.h"
#include "gamedata/person.h"
#include "gamedata/record_table.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_data_util.h"
#include "modes/campaign/campaign_list_tabs.h"
#include "modes/campaign/campaign_mission_info_win.h"
#include "modes/campaign/campaign_sprites.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "sound/sound_manager.h"
#include "text/msg_args.h"
#include "text/one_narration_view_manager.h"
#include "text/person_mes.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/input_script.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"
#include "ui/panes/balloon_beside.h"
#include "ui/panes/balloon_info.h"
#include "ui/panes/pane_parts.h"
#include "ui/panes/pane_sprite_loops.h"
#include "ui/widgets/child_button.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace campaign_hensei_cmd_dialog_impl {

// Lets the player fill the open unit slots of a stage while the slots set by the stage stay as
// they are. Open reads the configuration and the given formation into per-slot arrays, works out
// the officers barred by bonds, then builds the widgets from those arrays. Button and pad handlers
// change a slot through PutPerson, which redraws the face and name, and then call UpdateAll for
// the rows of figures. Two flags must be told apart: m_abFixed belongs to a slot, m_abLocked to an
// officer. The slots reach m_Param when the player decides, not before.
constexpr EDataKind kOfficerKind = static_cast<EDataKind>(78);
constexpr EHelpId kHelp = static_cast<EHelpId>(113);
// This parts group and kGroupCampaign are loaded at the start of Open and released at the end of
// Close.
constexpr int32_t kGroupCommon = 95;
// The name plate under a face, and the lines over and under the soldiers' and troop arms' rows.
constexpr int32_t kPlateFirst = 583;
constexpr int32_t kPlateLast = 591;
constexpr int32_t kLineFirst = 577;
constexpr int32_t kLineLast = 579;
constexpr int32_t kLineY[2] = {224, 416};
constexpr int32_t kGroupCampaign = 325;
constexpr int32_t kKizunaNum = 50;
constexpr int32_t kKizunaPersonNum = 5;
constexpr int32_t kButtonX = 80;
// Slot i starts at 80 + 132 * i, which leaves 4 dots between buttons 128 wide: slot 0 covers
// 80..207, slot 1 starts at 212.
constexpr int32_t kButtonPitch = 132;
constexpr int32_t kButtonY = 9;
constexpr int32_t kButtonSize = 128;
constexpr uint32_t kListPriority = 0x58000;
// Left edges of the soldier texts, one per slot. They are listed and not derived from
// kButtonPitch: the first step is 128, the others 132.
constexpr int32_t kSoldierX[CCampaignHenseiCmdDialog::kSlotNum] = {123, 251, 383, 515, 647, 779};
constexpr int32_t kHeikaX[CCampaignHenseiCmdDialog::kSlotNum] = {118, 246, 378, 510, 642, 774};
constexpr int32_t kHisakuX[CCampaignHenseiCmdDialog::kHisakuNum] = {226, 358, 490, 622};
constexpr int32_t kMissionY[CCampaignHenseiCmdDialog::kMissionNum] = {274, 318, 362};
constexpr int32_t kColourMissing = 4;
// Text colour of a secret plan whose flag is not set in the campaign's save data.
constexpr int32_t kLockPart = 5807;
constexpr EPerson kGuide = static_cast<EPerson>(194);
// Number of the tutorial flag that keeps the guide's explanation from being shown again.
constexpr int32_t kTutorialHensei = 5;
constexpr uint32_t kMsgTutorial = 30009;
// The key-guide line: the whole formation at once ("一括") and a slot emptied ("解除") among the keys.
constexpr uint32_t kMsgKeyGuide = 7123;
constexpr int32_t kSeTutorial = 30;
// The captioned rows: "武将", "兵力", "兵科", "使用可能秘策", "敵軍師".
constexpr CParamView2::SLayoutParam kRowLayout{10, 130, TEXT_LOCATE_LEFT, 0, 0, TEXT_LOCATE_LEFT, 2};
// The enemy strategist's row is 210 wide: its three-letter caption takes a plate of 70 (ending, with
// the plate's end part, at 66 of the dialog), so that his name has the 110 dots to the mission panes
// (at 186) clear of it; the 130 of the other rows left a name's first letter under the plate.
constexpr CParamView2::SLayoutParam kStrategistRowLayout{10, 70, TEXT_LOCATE_LEFT, 0, 0, TEXT_LOCATE_LEFT, 2};
constexpr CNPOINT kStrategistNameAt{70, 288};
constexpr CNPOINT kStrategistNameSize{110, 20};
// The array's order is the order of m_apcRow, and CreateText reads kRowNum entries from it, so the
// two have to agree.
const pane_parts::SRow kaRow[] = {
    {nullptr, "\x95\x90\x8f\xab", {-24, 9, 100, 36}, kRowLayout},
    {nullptr, "\x95\xba\x97\xcd", {-24, 143, 896, 36}, kRowLayout},
    {nullptr, "\x95\xba\x89\xc8", {-24, 185, 896, 36}, kRowLayout},
    {nullptr, "\x8e\x67\x97\x70\x89\xc2\x94\x5c\x94\xe9\x8d\xf4", {-24, 237, 896, 36}, kRowLayout},
    {nullptr, "\x93\x47\x8c\x52\x8e\x74", {-24, 280, 210, 36}, kStrategistRowLayout},
};

void PlaySe(int32_t id) { sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType)); }

// The troop arm the officer's own record names, or -1 when there is no such record. PutPerson uses
// it for each newly placed officer.
EHeika eOwnHeika(EPerson person)
{
    const CPerson* officer = realm_lookup::pcBoundPerson(person);
    return officer != nullptr ? officer->eGetHeika() : static_cast<EHeika>(-1);
}

}  // namespace campaign_hensei_cmd_dialog_impl

using namespace campaign_hensei_cmd_dialog_impl;

// Closes a dialog that is still open when it is destroyed, so that its widgets and parts are
// released. Close clears m_bOpened, so one that was closed in the ordinary way is not closed
// twice. The class name is written out because overriding no longer applies inside a destructor.
CCampaignHenseiCmdDialog::~CCampaignHenseiCmdDialog()
{
    if (m_bOpened) {
        CCampaignHenseiCmdDialog::Close();
    }
}

// ======== the slots ========

void CCampaignHenseiCmdDialog::InitButaiData()
{
    // Fills the four slot arrays. It has to run before CreateButton and CreateText, which read
    // them, and it initialises the shared configuration that GetHisakuOrder, on_l1_up and
    // CreateText go on using.
    CCampaignConfig* config = pcGetCampaignConfig();
    static_cast<void>(config->bInit(m_eStage));
    // The player's first group: 0 for side 0, 2 for side 1.
    const int32_t group = config->nGetPlayerSide() != 0 ? 2 : 0;
    for (int32_t i = 0; i < kSlotNum; ++i) {
        const int32_t e = CCampaignConfig::nEntryOf(group, i);
        // The soldiers belong to the entry and not to the officer, so the number stays the same
        // whoever is placed in the slot.
        m_anSlotSoldiers[i] = config->nGetTroops(e);
        const EPerson fixed = config->eGetOfficer(e);
        // A slot is fixed only when the configured officer also has a record; otherwise it is
        // treated as open and takes the officer from the formation passed in.
        if (fixed != kNoPerson && realm_lookup::pcBoundPerson(fixed) != nullptr) {
            m_abFixed[i] = 1;
            m_aeSlotPerson[i] = fixed;
            m_aeSlotHeika[i] = static_cast<EHeika>(config->nGetHeika(e));
        } else {
            m_abFixed[i] = 0;
            m_aeSlotPerson[i] = m_Param.aePerson[i];
            // An empty slot must not keep a troop arm, so whatever m_Param holds for it is
            // replaced by -1.
            m_aeSlotHeika[i] = m_Param.aePerson[i] != kNoPerson ? m_Param.aeHeika[i] : static_cast<EHeika>(-1);
        }
    }
}

void CCampaignHenseiCmdDialog::InitUnSelectableData()
{
    // Rebuilds the table of barred officers from the bonds. An officer named by no bond stays
    // free; where several bonds name the same one, the bond with the highest number is written
    // last and decides.
    std::fill(std::begin(m_abLocked), std::end(m_abLocked), 0);
    const SCampaignDataSaveData* image = CCampaignDataManager::pcGetCampaignDataSaveData();
    for (int32_t k = 0; k < kKizunaNum; ++k) {
        const CKizuna* bond = pcValid(cGetKizunaElement()->pcGetKizuna(static_cast<EKizuna>(k)));
        if (bond == nullptr) {
            continue;
        }
        const bool met = CAMPAIGN_DATA_UTIL::IsGetKizuna(bond, image);
        for (uint32_t n = 0; n < kKizunaPersonNum; ++n) {
            const EPerson person = bond->eGetAvailablePerson(n);
            // Unused places of a bond fall outside this range and must not index the table.
            if (person >= 0 && person < kPersonNum) {
                m_abLocked[person] = met ? 0 : 1;
            }
        }
    }
}

// Looks the officer up in all six slots, fixed ones included. kNoPerson gives false even though
// empty slots hold that value. On false, *slot is left untouched, so a caller may use it only
// after true.
bool CCampaignHenseiCmdDialog::IsChoicePerson(EPerson person, int32_t* slot) const
{
    for (int32_t i = 0; i < kSlotNum; ++i) {
        if (person != kNoPerson && m_aeSlotPerson[i] == person) {
            if (slot != nullptr) {
                *slot = i;
            }
            return true;
        }
    }
    return false;
}

// A number outside the table counts as not locked and is not used as an index.
bool CCampaignHenseiCmdDialog::IsLockedPerson(EPerson person) const
{
    return person >= 0 && person < kPersonNum && m_abLocked[person] != 0;
}

// Counts empty slots. Fixed slots are occupied, so these are all open ones.
int32_t CCampaignHenseiCmdDialog::nGetFreeButaiNum() const
{
    int32_t n = 0;
    for (int32_t i = 0; i < kSlotNum; ++i) {
        n += m_aeSlotPerson[i] == kNoPerson ? 1 : 0;
    }
    return n;
}

// Counts the slots the player may change, whether filled or empty. With two fixed slots the result
// is 4 even if all six are occupied, which makes it the upper limit for ChooseSeveral.
int32_t CCampaignHenseiCmdDialog::nGetUnLockedButaiNum() const
{
    int32_t n = 0;
    for (const int32_t fixed : m_abFixed) {
        n += fixed == 0 ? 1 : 0;
    }
    return n;
}

// Writes kHisakuNum plan numbers to out, the plan of place 3 first. Places without a valid plan
// are skipped and the rest close up: places 0..3 holding 5, -1, 7 and 9 give 9, 5, 7, -1.
void CCampaignHenseiCmdDialog::GetHisakuOrder(int32_t* out) const
{
    const CCampaignConfig* config = pcGetCampaignConfig();
    int32_t n = 0;
    for (const int32_t place : {3, 0, 1, 2}) {
        const int32_t plan = config->nGetHisaku(place);
        if (plan >= 0 && pcValid(cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(plan))) != nullptr) {
            out[n++] = plan;
        }
    }
    // Fills up the rest, so the caller finds a value in every place.
    while (n < kHisakuNum) {
        out[n++] = -1;
    }
}

// The one way the handlers change a slot. It does not check the slot or whether it is fixed;
// callers do that first. Soldiers and troop arm texts are not redrawn here, so a caller finishes
// with UpdateAll.
void CCampaignHenseiCmdDialog::PutPerson(int32_t slot, EPerson person)
{
    m_aeSlotPerson[slot] = person;
    // A new officer brings his own troop arm, and emptying the slot clears it, so officer and arm
    // stay in step.
    m_aeSlotHeika[slot] = person != kNoPerson ? eOwnHeika(person) : static_cast<EHeika>(-1);
    UpdatePersonButton(slot);
    UpdateBalloonInfo(m_bBalloon != 0);
}

// Shows the officer under the cursor, or hides the balloon when show is false, the focus is not on
// a slot, or the slot has no officer.
void CCampaignHenseiCmdDialog::UpdateBalloonInfo(bool show)
{
    CBalloonInfo* balloon = CBalloonInfoManager::pGetBalloon();
    if (balloon == nullptr) {
        return;
    }
    const int32_t slot = nSlotUnderCursor();
    const CQuorNarButton* button = bSlot(slot) ? m_apcButton[slot] : nullptr;
    // The button test comes before the slot array is read: with no slot focused, slot is -1 and
    // button is null, so the array is not indexed with -1.
    if (!show || button == nullptr || realm_lookup::pcBoundPerson(m_aeSlotPerson[slot]) == nullptr) {
        balloon->Hide();
        return;
    }
    balloon->SetData_PersonShutsujin(m_aeSlotPerson[slot]);
    const CNPOINT corner = button->ptGetAreaPosAbs();
    balloon_beside::Show(*balloon, CREGION(corner.x, corner.y, button->rcGetArea().width, button->rcGetArea().height),
                         button->rcGetArea().x);
}

// Common call for both officer lists. The balloon is taken away while the list is open and comes
// back afterwards if the player has it switched on, now for the slot's state at that moment.
int32_t CCampaignHenseiCmdDialog::nOpenPersonList(CSelData* rows, int32_t count, int32_t minimum, int32_t maximum,
                                                  ELBMode mode)
{
    UpdateBalloonInfo(false);
    const int32_t result =
        m_ListCtrl.nOpen(LISTTYPE_NORMAL, kOfficerKind, rows, static_cast<uint32_t>(count), minimum, maximum, mode, this,
                         campaign_list_tabs::pTabs(kOfficerKind), kListPriority, static_cast<ECancel>(2), pGetParamAllocator(), nullptr, 0, 0, nullptr, 0);
    UpdateBalloonInfo(m_bBalloon != 0);
    return result;
}

// Offers one open slot the companions who are not yet in any slot, plus its present officer. Fixed
// slots are turned away here as well as in EventHandle.
void CCampaignHenseiCmdDialog::EnterPersonButton(int32_t slot)
{
    const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    if (data == nullptr || !bSlot(slot) || m_abFixed[slot] != 0) {
        return;
    }
    // Static, so these large arrays stay off the stack; their contents are rebuilt on each call.
    // The extra place is for the present officer, who is added apart from the loop.
    static EPerson list[kPersonNum + 1];
    int32_t count = 0;
    const EPerson current = m_aeSlotPerson[slot];
    // Has to be added by hand, because the loop below leaves out everyone who already holds a
    // slot.
    if (current != kNoPerson) {
        list[count++] = current;
    }
    for (int32_t p = 0; p < kPersonNum; ++p) {
        if (data->IsGetNakama(static_cast<EPerson>(p)) && !IsChoicePerson(static_cast<EPerson>(p), nullptr) &&
            realm_lookup::pcBoundPerson(static_cast<EPerson>(p)) != nullptr) {
            list[count++] = static_cast<EPerson>(p);
        }
    }
    if (count == 0) {
        return;
    }
    static constexpr E_PERSONSORT kKeys[] = {PERSONSORT_IS_REF_PERSON, PERSONSORT_TOUSOTSU, PERSONSORT_BURYOKU,
                                             PERSONSORT_CHIRYOKU, PERSONSORT_NUMBER};
    static constexpr int32_t kOrders[] = {0, 0, 0, 0, 1};
    // The present officer is handed over as the reference for the first key; the officer number
    // comes last and settles ties between equal values.
    sort_func::bPersonSort(list, static_cast<uint32_t>(count), kKeys, kOrders, 5, current, nullptr, nullptr);
    static CSelData rows[kPersonNum + 1];
    for (int32_t i = 0; i < count; ++i) {
        // A locked officer stays in the list but gets 0 as his first flag. The second flag marks
        // those already in a slot, which here can only be the present officer.
        rows[i] = CSelData(realm_lookup::pcBoundPerson(list[i]), IsLockedPerson(list[i]) ? 0 : 1,
                           IsChoicePerson(list[i], nullptr) ? 1 : 0);
    }
    const int32_t result = nOpenPersonList(rows, count, 1, 1, LBMODE_SINGLE_DECIDE);
    // Three cases: a negative result leaves the slot alone, a result equal to count empties it,
    // and anything else places the officer of the selected row. With 12 rows, 12 means "nobody".
    if (result >= 0) {
        const CSelData* chosen =
            result == count ? nullptr : CListManager::pGetSelectedData(rows, static_cast<uint32_t>(count));
        const CPerson* person = chosen != nullptr ? static_cast<const CPerson*>(chosen->pGetData()) : nullptr;
        PutPerson(slot, person != nullptr ? person->eGetNumber() : kNoPerson);
    }
    UpdateAll();
}

// Edits all open slots in one list: officers already in them appear as selected, and the
// difference is applied afterwards.
void CCampaignHenseiCmdDialog::ChooseSeveral()
{
    const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    if (data == nullptr) {
        return;
    }
    static EPerson list[kPersonNum];
    int32_t count = 0;
    for (int32_t p = 0; p < kPersonNum; ++p) {
        int32_t slot = -1;
        const EPerson person = static_cast<EPerson>(p);
        // Leaves out officers in fixed slots but keeps those in open ones. slot is read only after
        // IsChoicePerson has returned true and set it, so the initial -1 is not used as an index.
        if (data->IsGetNakama(person) && !(IsChoicePerson(person, &slot) && m_abFixed[slot] != 0) &&
            realm_lookup::pcBoundPerson(person) != nullptr) {
            list[count++] = person;
        }
    }
    // With nobody to offer, the function ends before the sound and the list.
    if (count == 0) {
        return;
    }
    PlaySe(kSeMove);
    static constexpr E_PERSONSORT kKeys[] = {PERSONSORT_TOUSOTSU, PERSONSORT_BURYOKU, PERSONSORT_CHIRYOKU,
                                             PERSONSORT_NUMBER};
    static constexpr int32_t kOrders[] = {0, 0, 0, 1};
    sort_func::bPersonSort(list, static_cast<uint32_t>(count), kKeys, kOrders, 4, kNoPerson, nullptr, nullptr);
    static CSelData rows[kPersonNum];
    for (int32_t i = 0; i < count; ++i) {
        rows[i] = CSelData(realm_lookup::pcBoundPerson(list[i]), IsLockedPerson(list[i]) ? 0 : 1,
                           IsChoicePerson(list[i], nullptr) ? 1 : 0);
    }
    // From none up to the number of open slots may be selected, so every selected officer can find
    // a place below.
    const int32_t result = nOpenPersonList(rows, count, 0, nGetUnLockedButaiNum(), LBMODE_NORMAL);
    if (result < 0) {
        return;
    }
    // First the open slots whose officer is no longer selected are emptied, which makes room for
    // the new ones; officers who are kept do not move.
    for (int32_t i = 0; i < kSlotNum; ++i) {
        if (m_abFixed[i] != 0 || m_aeSlotPerson[i] == kNoPerson) {
            continue;
        }
        bool kept = false;
        // A result equal to count stands for an empty selection, so the loop is skipped and each
        // open slot is cleared. rows[r] and list[r] must describe the same officer, as the
        // selection is read from one and the number from the other.
        for (int32_t r = 0; result != count && r < count; ++r) {
            kept = kept || (rows[r].isSelected() != 0 && list[r] == m_aeSlotPerson[i]);
        }
        if (!kept) {
            PutPerson(i, kNoPerson);
        }
    }
    // Then each newly selected officer takes the first open empty slot. With A, B, C in slots 0..2
    // and A, C, D selected, slot 1 is emptied above and D goes there, while A and C stay.
    for (int32_t r = 0; result != count && r < count; ++r) {
        if (rows[r].isSelected() == 0 || IsChoicePerson(list[r], nullptr)) {
            continue;
        }
        for (int32_t i = 0; i < kSlotNum; ++i) {
            if (m_abFixed[i] == 0 && m_aeSlotPerson[i] == kNoPerson) {
                PutPerson(i, list[r]);
                break;
            }
        }
    }
    UpdateAll();
}

// Fills the empty slots from the companions in sorted order. Officers already placed are not
// exchanged.
void CCampaignHenseiCmdDialog::FillAutomatically()
{
    const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    if (data == nullptr) {
        return;
    }
    static EPerson list[kPersonNum];
    int32_t count = 0;
    for (int32_t p = 0; p < kPersonNum; ++p) {
        const EPerson person = static_cast<EPerson>(p);
        // Unlike the two lists, which show locked officers as not choosable, this leaves them out,
        // since nobody gets to choose here.
        if (data->IsGetNakama(person) && !IsChoicePerson(person, nullptr) && !IsLockedPerson(person)) {
            list[count++] = person;
        }
    }
    if (count == 0) {
        return;
    }
    PlaySe(kSeMove);
    static constexpr E_PERSONSORT kKeys[] = {PERSONSORT_TOUSOTSU, PERSONSORT_BURYOKU, PERSONSORT_CHIRYOKU,
                                             PERSONSORT_NUMBER};
    static constexpr int32_t kOrders[] = {0, 0, 0, 1};
    sort_func::bPersonSort(list, static_cast<uint32_t>(count), kKeys, kOrders, 4, kNoPerson, nullptr, nullptr);
    int32_t next = 0;
    // Ends when either the slots or the officers run out. Fixed slots are occupied and so are
    // passed over: with slot 0 fixed and slot 2 filled, the first officer goes to slot 1 and the
    // second to slot 3.
    for (int32_t i = 0; i < kSlotNum && next < count; ++i) {
        if (m_aeSlotPerson[i] != kNoPerson) {
            continue;
        }
        if (realm_lookup::pcBoundPerson(list[next]) == nullptr) {
            break;
        }
        PutPerson(i, list[next++]);
    }
    UpdateAll();
}

// Empties an open, occupied slot. If there is nothing to empty, the refusal sound is played,
// unless quiet is other than 0.
void CCampaignHenseiCmdDialog::EnterPersonCancelButton(int32_t slot, int32_t quiet)
{
    if (bSlot(slot) && m_abFixed[slot] == 0 && m_aeSlotPerson[slot] != kNoPerson) {
        PutPerson(slot, kNoPerson);
        UpdateAll();
    } else if (quiet == 0) {
        PlaySe(kSeRefused);
    }
}

// Slot whose button has the focus, or -1 when the focus is elsewhere. The null test on focus keeps
// a missing focus from matching a button that was not created.
int32_t CCampaignHenseiCmdDialog::nSlotUnderCursor() const
{
    const CView* focus = g_WindowSystem.pGetFocusView();
    for (int32_t i = 0; i < kSlotNum; ++i) {
        if (focus != nullptr && focus == m_apcButton[i]) {
            return i;
        }
    }
    return -1;
}

// ======== the pad ========

int32_t CCampaignHenseiCmdDialog::on_rl_up(EVENT_DATA* /*event*/)
{
    FillAutomatically();
    return 1;
}

int32_t CCampaignHenseiCmdDialog::on_r1_up(EVENT_DATA* /*event*/)
{
    ChooseSeveral();
    return 1;
}

int32_t CCampaignHenseiCmdDialog::on_r3_up(EVENT_DATA* /*event*/)
{
    const int32_t slot = nSlotUnderCursor();
    // The same conditions as in EnterPersonCancelButton. They are repeated so that one sound is
    // heard: the move sound when the slot will be emptied, the refusal sound from the call below
    // when it will not.
    if (bSlot(slot) && m_abFixed[slot] == 0 && m_aeSlotPerson[slot] != kNoPerson) {
        PlaySe(kSeMove);
    }
    EnterPersonCancelButton(slot, 0);
    return 1;
}

int32_t CCampaignHenseiCmdDialog::on_st_up(EVENT_DATA* /*event*/)
{
    PlaySe(2);
    // The player's setting, kept apart from what is visible now: lists and focus changes hide the
    // balloon for a while and then go back to this flag.
    m_bBalloon = m_bBalloon != 0 ? 0 : 1;
    UpdateBalloonInfo(m_bBalloon != 0);
    return 1;
}

int32_t CCampaignHenseiCmdDialog::on_l1_up(EVENT_DATA* /*event*/)
{
    PlaySe(kSeMove);
    const CCampaignConfig* config = pcGetCampaignConfig();
    // Twelve places for the battlefield view: 0..5 are the slots as they stand in the dialog,
    // 6..11 the second group of the player's side from the configuration.
    EPerson officers[kSlotNum * 2];
    int32_t flags[kSlotNum * 2];
    // Second group of the player's side: 1 for side 0, 3 for side 1.
    const int32_t second = config->nGetPlayerSide() != 0 ? 3 : 1;
    for (int32_t i = 0; i < kSlotNum; ++i) {
        officers[i] = m_aeSlotPerson[i];
        flags[i] = m_abFixed[i];
        const EPerson other = config->eGetOfficer(CCampaignConfig::nEntryOf(second, i));
        const bool exists = other != kNoPerson && realm_lookup::pcBoundPerson(other) != nullptr;
        officers[kSlotNum + i] = exists ? other : kNoPerson;
        // An officer of the second group is set by the stage, so his flag is 1 like that of a
        // fixed slot.
        flags[kSlotNum + i] = exists ? 1 : 0;
    }
    static_cast<void>(bDoBtlFieldConfirmCampaign(config->nGetBattlefield(), config->nGetPlayerSide() == 0 ? 1 : 0,
                                                 pGetParamAllocator(), m_eStage, officers, flags));
    return 1;
}

int32_t CCampaignHenseiCmdDialog::on_l2_up(EVENT_DATA* /*event*/) { return 1; }

void CCampaignHenseiCmdDialog::EventHandle(SEventRecord& record)
{
    // The balloon follows the focus. There is no return here, so the base class receives the event
    // too.
    if (record.nType == SEventRecord::kTypeFocus) {
        UpdateBalloonInfo(m_bBalloon != 0);
    }
    if (record.nType == SEventRecord::kTypePush) {
        for (int32_t i = 0; i < kSlotNum; ++i) {
            if (m_apcButton[i] != nullptr && record.uiId == kButtonIdFirst + static_cast<uint32_t>(i)) {
                // A push on a fixed slot does nothing, but it is still used up by the return below
                // and does not reach the base class.
                if (m_abFixed[i] == 0) {
                    EnterPersonButton(i);
                }
                return;
            }
        }
    }
    CStrategyBaseCmdDialog2::EventHandle(record);
}

void CCampaignHenseiCmdDialog::EnterDecideButton()
{
    // An incomplete formation needs the player's consent. If he declines, the function ends with
    // m_Param unchanged and the dialog stays as it was.
    if (nGetFreeButaiNum() > 0 && !bYesNoNarration(CreateMessage(CMsgArgs(kMsgEmptySlots)), nullptr)) {
        return;
    }
    // The result is written here and not while slots are edited, so cancelling leaves m_Param
    // without the edits. It has to be complete before the base class takes the decision.
    for (int32_t i = 0; i < kSlotNum; ++i) {
        m_Param.aePerson[i] = m_aeSlotPerson[i];
        m_Param.aeHeika[i] = m_aeSlotHeika[i];
    }
    m_Param.eStage = m_eStage;
    CStrategyBaseCmdDialog2::EnterDecideButton();
}

void CCampaignHenseiCmdDialog::EnterCancelButton() { CStrategyBaseCmdDialog2::EnterCancelButton(); }

// ======== the screen ========

void CCampaignHenseiCmdDialog::Open()
{
    // The parts are loaded before any sprite is made from them.
    LoadDialogParts(kGroupCommon, 1);
    LoadDialogParts(kGroupCampaign, 1);
    m_eHelpId = kHelp;
    CreateBase();
    // Before CreateButton, which reads m_abFixed for the lock mark and m_aeSlotPerson for the
    // faces.
    InitButaiData();
    InitUnSelectableData();
    CreateButton();
    CreateText();
    CStrategyBaseCmdDialog2::Open();
    // From here on the destructor will call Close if nobody else has.
    m_bOpened = true;
    // CreateText makes the soldiers' and troop arms' texts empty; their first contents are written
    // here.
    UpdateAll();
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
        bar->SetKeyGuide(CreateMessage(CMsgArgs(kMsgKeyGuide)));
    }
    if (m_apcButton[0] != nullptr) {
        g_WindowSystem.SetFocusView(m_apcButton[0], 0);
    }
    // The first formation of a campaign: the guide explains it.
    CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    const CPerson* guide = realm_lookup::pcBoundPerson(kGuide);
    const CPerson* officer = CAMPAIGN_DATA_UTIL::pcGetCampaignPerson();
    // Both officers must have records, as the message is built from them. If one is missing, the
    // flag stays clear and the explanation can still come at a later opening.
    if (data != nullptr && !data->IsGetTutorial(kTutorialHensei) && guide != nullptr && officer != nullptr) {
        PlaySe(kSeTutorial);
        CMsgArgs words(kMsgTutorial);
        words.SetSp(0, guide);
        words.SetStr(0, officer->strGetFullName());
        PersonMes(guide, CreateMessage(words), 1, 0);
        // Set after the message has been shown and saved at once, so the explanation does not
        // return when the campaign is loaded again.
        data->SetTutorial(kTutorialHensei, 1);
        static_cast<void>(CAMPAIGN_DATA_UTIL::bSaveCampaignData());
    }
    input_script::ReachPoint(input_script::kPointFormation);
}

void CCampaignHenseiCmdDialog::Close()
{
    // Cleared first, so the destructor does not close the dialog a second time.
    m_bOpened = false;
    // Before the buttons go, because the balloon update still looks at them. The steps that follow
    // undo Open from back to front, with the parts released once nothing draws from them.
    UpdateBalloonInfo(false);
    DeleteText();
    DeleteButton();
    CStrategyBaseCmdDialog2::Close();
    LoadDialogParts(kGroupCampaign, 0);
    LoadDialogParts(kGroupCommon, 0);
}

// Builds for each slot a button with face, lock, name plate and name, then the two lines and the
// pad links. InitButaiData must have run.
void CCampaignHenseiCmdDialog::CreateButton()
{
    CStrategyBaseCmdDialog2::CreateButton();
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CField* parent = pcGetDialogView();
    // An existing first button means the set has been made already; a second run would overwrite
    // the pointers and lose the old widgets.
    if (allocator == nullptr || parent == nullptr || m_apcButton[0] != nullptr) {
        return;
    }
    // Priorities are layered upwards from here: button and lines, then the face at +1, lock and
    // plate at +2 and the name at +3.
    const uint32_t priority = rGetParam().uiPriority + 2;
    for (int32_t i = 0; i < kSlotNum; ++i) {
        const CREGION at(kButtonX + kButtonPitch * i, kButtonY, kButtonSize, kButtonSize);
        auto* button = pMakeChildButton<CQuorNarButton>(*pcGetDialogView(), allocator,
                                                        kButtonIdFirst + static_cast<uint32_t>(i), priority, at);
        if (button != nullptr) {
            button->SetCursorButtonFlag(1, nullptr);
            // A fixed slot explains itself: both narration texts of its button are replaced by the
            // message for fixed slots.
            if (m_abFixed[i] != 0) {
                const char* locked = CreateMessage(CMsgArgs(kMsgFixedSlot));
                button->SetNarrationMsg(locked, locked);
            }
        }
        m_apcButton[i] = button;
        m_apcFace[i] = pane_parts::pcOwnSprite(allocator, parent, CREGION(at.x + 3, at.y + 3, 122, 122), priority + 1);
        // The lock mark stands for a slot set by the stage, not for an officer barred by a bond.
        if (m_abFixed[i] != 0) {
            m_apcLock[i] = campaign_sprites::pMakePartSprite(parent, allocator, CREGION(at.x + 93, at.y + 3, 32, 36),
                                                             priority + 2, kLockPart);
        }
        m_apcPlate[i] = campaign_sprites::pMakePartSprite(parent, allocator, CREGION(at.x, at.y + 101, 128, 27),
                                                          priority + 2, kPlateFirst, kPlateLast);
        m_apcName[i] = campaign_sprites::pMakeText(parent, allocator, CREGION(at.x + 24, at.y + 102, 80, 20),
                                                   priority + 3);
        for (CImageSprite* sprite : {m_apcFace[i], m_apcLock[i], m_apcPlate[i]}) {
            if (sprite != nullptr) {
                sprite->bAddToManager();
            }
        }
        if (m_apcName[i] != nullptr) {
            m_apcName[i]->bAddToManager();
        }
        // Needs the face sprite, so it comes after the slot's sprites have been made.
        UpdatePersonButton(i);
    }
    for (int32_t n = 0; n < kLineNum; ++n) {
        m_apcLine[n] = campaign_sprites::pMakePartSprite(parent, allocator, CREGION(-42, kLineY[n], 1108, 10), priority,
                                                         kLineFirst, kLineLast);
        if (m_apcLine[n] != nullptr) {
            m_apcLine[n]->bAddToManager();
        }
    }
    CView* decide = pcGetDecide();
    for (int32_t i = 0; i < kSlotNum; ++i) {
        // The slots form a ring: going back from slot 0 leads to (0 + 5) % 6 = 5, going on from
        // slot 5 leads to 0. Both other directions lead to the decide button.
        AddPadInfo(m_apcButton[i], decide, decide, m_apcButton[(i + kSlotNum - 1) % kSlotNum],
                   m_apcButton[(i + 1) % kSlotNum], 0, 0, 0, 0, 0);
    }
    if (decide != nullptr) {
        AddPadInfo(decide, m_apcButton[0], m_apcButton[0], nullptr, nullptr, 0, 0, 0, 0, 0);
    }
}

// Drops the sprites before the buttons they lie on, and leaves the base class for last, because
// the buttons are still children of the dialog view.
void CCampaignHenseiCmdDialog::DeleteButton()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    DropEachTerminated(m_apcLine, allocator);
    DropEachTerminated(m_apcName, allocator);
    DropEachTerminated(m_apcPlate, allocator);
    DropEachTerminated(m_apcLock, allocator);
    DropEachTerminated(m_apcFace, allocator);
    for (CQuorNarButton*& button : m_apcButton) {
        if (pcGetDialogView() != nullptr) {
            DropChildButton(*pcGetDialogView(), button, allocator);
        }
    }
    CStrategyBaseCmdDialog2::DeleteButton();
}

// Redraws face, plate and name from m_aeSlotPerson. Without a face sprite it returns at once, so a
// call while the widgets do not exist does no harm.
void CCampaignHenseiCmdDialog::UpdatePersonButton(int32_t slot)
{
    if (!bSlot(slot) || m_apcFace[slot] == nullptr) {
        return;
    }
    const CPerson* person = realm_lookup::pcBoundPerson(m_aeSlotPerson[slot]);
    // An empty slot shows the empty face, so that its focus can be seen.
    if (person != nullptr) {
        pane_parts::DrawFace(m_apcFace[slot], person->nGetFace(), pGetParamAllocator());
    } else {
        pane_parts::DrawEmptyFace(m_apcFace[slot], pGetParamAllocator());
    }
    m_apcFace[slot]->SetVisible(1);
    campaign_sprites::DrawText(m_apcName[slot], person != nullptr ? person->strGetFullName() : nullptr, 1, 0);
    // Plate and name have different types, so both are cast to their common base to share one
    // loop. They disappear with an empty slot, while the face stays visible.
    for (CQuorSprite* sprite :
         {static_cast<CQuorSprite*>(m_apcPlate[slot]), static_cast<CQuorSprite*>(m_apcName[slot])}) {
        if (sprite != nullptr) {
            sprite->SetVisible(person != nullptr ? 1 : 0);
        }
    }
}

// Makes the text side of the dialog. m_apcText is laid out by position: 0..5 soldiers, 6..11 troop
// arms, 12..15 secret plans, and the enemy strategist in the last place. UpdateAll relies on the
// first two blocks.
void CCampaignHenseiCmdDialog::CreateText()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CField* parent = pcGetDialogView();
    if (allocator == nullptr || parent == nullptr) {
        return;
    }
    const uint32_t priority = rGetParam().uiPriority + 3;
    // Row ids start at +0x20 and mission ids at +0x10, clear of the slot buttons at +0..5, which
    // EventHandle recognises by id.
    pane_parts::MakeRows(allocator, parent, kaRow, kRowNum, kButtonIdFirst + 0x20, priority - 1, m_apcRow);
    for (CParamView2* row : m_apcRow) {
        if (row != nullptr) {
            pcGetDialogView()->AddView(row);
            row->bAddToManager();
        }
    }
    for (int32_t i = 0; i < kSlotNum; ++i) {
        m_apcText[i] = pane_parts::pcTextSprite(allocator, parent, CNPOINT(kSoldierX[i], 151), CNPOINT(50, 20),
                                                priority, "", TEXT_LOCATE_RIGHT, 0);
        m_apcText[kSlotNum + i] = pane_parts::pcTextSprite(allocator, parent, CNPOINT(kHeikaX[i], 193),
                                                           CNPOINT(60, 20), priority, "", TEXT_LOCATE_CENTER, 0);
    }
    int32_t plans[kHisakuNum];
    GetHisakuOrder(plans);
    const SCampaignDataSaveData* image = CCampaignDataManager::pcGetCampaignDataSaveData();
    for (int32_t n = 0; n < kHisakuNum; ++n) {
        const CHisaku* plan =
            plans[n] >= 0 ? pcBound(cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(plans[n]))) : nullptr;
        // The clamp keeps the flag's index in 0..59. An empty place (-1) thus reads flag 0, which
        // has no effect, because its text is empty whatever the colour.
        const bool held = image != nullptr && image->nGetAt<SCampaignDataSaveData::kHisakuFlag>(
                                                  static_cast<uint32_t>(std::clamp(plans[n], 0, 59))) != 0;
        m_apcText[kSlotNum * 2 + n] =
            pane_parts::pcTextSprite(allocator, parent, CNPOINT(kHisakuX[n], 245), CNPOINT(100, 20), priority,
                                     plan != nullptr ? plan->strGetName() : "", TEXT_LOCATE_CENTER,
                                     held ? 0 : kColourMissing);
    }
    const CPerson* strategist = realm_lookup::pcBoundPerson(pcGetCampaignConfig()->eGetEnemyStrategist());
    m_apcText[kTextNum - 1] =
        pane_parts::pcTextSprite(allocator, parent, kStrategistNameAt, kStrategistNameSize, priority,
                                 strategist != nullptr ? strategist->strGetFullName() : "", TEXT_LOCATE_CENTER, 0);
    for (CFontSprite* text : m_apcText) {
        if (text != nullptr) {
            text->bAddToManager();
        }
    }
    // Each pane is added to the dialog view and to the manager; DeleteText has to undo both.
    for (int32_t m = 0; m < kMissionNum; ++m) {
        auto* pane = pNewWidgetObject<CCampaignMissionInfo>(allocator);
        if (pane != nullptr) {
            pane->Create(m_eStage, m, CREGION(186, kMissionY[m], 688, 48), kButtonIdFirst + 0x10 + m, priority,
                         allocator, parent);
            pcGetDialogView()->AddView(pane);
            pane->bAddToManager();
            pane->UpdateStatus(m_eStage, 1);
        }
        m_apcMission[m] = pane;
    }
}

void CCampaignHenseiCmdDialog::DeleteText()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    for (CCampaignMissionInfo*& pane : m_apcMission) {
        // A pane may be null if it could not be created. It leaves the manager and the view before
        // its memory is given back, so that neither keeps a pointer to it.
        if (pane != nullptr) {
            pane->bRemoveFromManager();
            pcGetDialogView()->DelView(pane);
            DeleteWidgetObject(pane, allocator);
        }
    }
    DropEachTerminated(m_apcText, allocator);
    for (CParamView2*& row : m_apcRow) {
        if (row != nullptr) {
            row->bRemoveFromManager();
            pcGetDialogView()->DelView(row);
            // The rows need their own Destroy between leaving the view and being deleted.
            row->Destroy();
            DeleteWidgetObject(row, allocator);
        }
    }
}

// Rewrites soldiers and troop arms of all six slots. Faces and names are not touched, since
// PutPerson has already redrawn them.
void CCampaignHenseiCmdDialog::UpdateAll()
{
    for (int32_t i = 0; i < kSlotNum; ++i) {
        // Room enough for any 32-bit number: the longest, -2147483648, takes 11 characters and the
        // closing zero.
        char soldiers[16];
        std::snprintf(soldiers, sizeof(soldiers), "%d", m_anSlotSoldiers[i]);
        pane_parts::SetSpriteText(m_apcText[i], soldiers, TEXT_LOCATE_RIGHT, 0);
        const CHeika* heika = m_aeSlotHeika[i] >= 0 ? pcBound(cGetHeikaElement()->pcGetHeika(m_aeSlotHeika[i])) : nullptr;
        // A negative arm blanks the text. An arm number without a record leaves the previous text
        // standing.
        if (heika != nullptr || m_aeSlotHeika[i] < 0) {
            pane_parts::SetSpriteText(m_apcText[kSlotNum + i], heika != nullptr ? heika->strGetName() : "",
                                      TEXT_LOCATE_CENTER, 0);
        }
    }
}

bool CCampaignHenseiCmdDialog::bAddToManager() { return CStrategyBaseCmdDialog2::bAddToManager(); }

bool CCampaignHenseiCmdDialog::bRemoveFromManager() { return CStrategyBaseCmdDialog2::bRemoveFromManager(); }
