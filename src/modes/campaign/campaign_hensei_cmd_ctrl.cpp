// The campaign's formation step: the formation dialog of a stage, then the battle of the decided
// formation in the four borrowed army records, the result screen, the missions achieved with the
// officers they bring, the cards of a victory, and the armies emptied again.
#include "modes/campaign/campaign_hensei_cmd_ctrl.h"

#include <algorithm>

#include "battle/scene/btl_scene_manager.h"
#include "battle/scene/campaign_config.h"
#include "core/memory/memory_allocator.h"
#include "gamedata/campaign_stage.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/record_table.h"
#include "modes/campaign/after_battle_ctrl.h"
#include "modes/campaign/campaign_battle.h"
#include "modes/campaign/campaign_card_get_cmd_ctrl.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_data_util.h"
#include "modes/campaign/campaign_hensei_cmd_dialog.h"
#include "modes/campaign/campaign_menu_cmd_ctrl.h"
#include "params/param_person.h"
#include "sound/sound_manager.h"
#include "strategy/commands/strategy_shutsujin_cmd_ctrl.h"
#include "ui/panes/balloon_info.h"

namespace campaign_hensei_cmd_ctrl_impl {

// Carries a formation from the dialog into a battle and back out to the campaign record.
// bDoCommand fills the caller's formation record when the player decides; PostProcess later takes
// that record through CreateGunzei, the battle, SetAfterBattleDlgParam and AllClearGunzei, in that
// order. The four armies are numbered k = 0..3, two to a side, so k / 2 is the side and an even k
// is that side's first army. CreateGunzei leaves two things behind for the result screen: the
// stage configuration it initialised and the formation kept in s_aeFormation.
// SetAfterBattleDlgParam therefore describes the armies of the latest CreateGunzei.
constexpr uint32_t kFormationDialogWidth = 1024;
constexpr uint32_t kFormationDialogHeight = 488;
constexpr uint32_t kFormationDialogId = 0x400;
constexpr E_DLGCAPTION kCaption = static_cast<E_DLGCAPTION>(124);
constexpr int32_t kBottomPlateY = 425;
constexpr int32_t kMaxSoldier = CGunzei::kMaxSoldier;
// Upper end of the range eClampPerson lets through.
constexpr int32_t kPersonMax = 1499;
constexpr int32_t kOutcomeWin = 1;
// This outcome and the next end PostProcess without result screen, missions or cards.
constexpr int32_t kOutcomeCouncilLeft = 3;
constexpr int32_t kOutcomeAbandoned = 4;
constexpr int32_t kMissionNum = 3;
constexpr int32_t kBattleResultNone = -1;  // the three bits all set, as an emptied army leaves them
constexpr uint32_t kBgmChangeMs = 2000;

// One row per army k, written into the army record by CreateGunzei: nHandleFlag goes to
// SetBattleStart for each record found, nState to SetState where the army has a leader.
struct SArmyRow {
    int32_t nHandleFlag;
    int32_t nState;
};
// Per configuration army: the handle's battle flag and the army state.
constexpr SArmyRow kaArmyRow[CStrategyCampaignHenseiCmdCtrl::kArmyNum] = {{1, 0}, {1, 2}, {0, 1}, {0, 3}};

// Turns the army number k (0..3) into its record through kaeArmy, so k = 2 gives record 10 and not
// record 2. Callers test the result for null before use.
CGunzei* pArmy(int32_t k) {
    return pcBound(cGetGunzeiElement()->pcGetGunzei(CStrategyCampaignHenseiCmdCtrl::kaeArmy[k]));
}

// Keeps "no officer" as it is and forces any other number into 0..kPersonMax: 1600 becomes 1499,
// while kNoPerson is not turned into officer 0.
EPerson eClampPerson(EPerson p) {
    return p == kNoPerson ? p : static_cast<EPerson>(std::clamp<int32_t>(p, 0, kPersonMax));
}

// The open-formation record the officer columns read while the dialog is open: no units, the
// campaign officer as strategist with his effect.
SStrategyShutsujinCmdParam MakeOpenFormationRecord() {
    SStrategyShutsujinCmdParam record;
    record.nYobihei = 0;
    record.bSpeech = 1;
    record.eStrategist = static_cast<EPerson>(CCampaignDataManager::kCampaignPerson);
    record.bAdvised = 0;
    record.nLast = 1;
    return record;
}

// The formation the armies were last made from: which open entries of the player's army fought.
EPerson s_aeFormation[SStrategyCampaignHenseiCmdParam::kSlotNum] = {kNoPerson, kNoPerson, kNoPerson,
                                                                   kNoPerson, kNoPerson, kNoPerson};

// Whether configuration entry (k, j) put an officer into the battle: a configured officer, or in the
// player's army the formation's officer of an open slot.
bool bEntryFought(const CCampaignConfig& config, int32_t k, int32_t j) {
    // A configured officer counts in any of the four armies. The remembered formation counts in
    // the player's first army alone: for player side 1 that is k = 2, so a formation officer in
    // slot j says nothing about entry j of armies 0, 1 and 3.
    if (config.eGetOfficer(CCampaignConfig::nEntryOf(k, j)) != kNoPerson) {
        return true;
    }
    return k == config.nGetPlayerSide() * 2 && s_aeFormation[j] != kNoPerson;
}

}  // namespace campaign_hensei_cmd_ctrl_impl

using namespace campaign_hensei_cmd_ctrl_impl;

// Runs the dialog modally and hands the formation back through param. The frame has to be complete
// before Initialize.
bool CStrategyCampaignHenseiCmdCtrl::bDoCommand(ovra::IMemoryAllocator* heap, ovra::IMemoryAllocator* workHeap,
                                                ECampaignStage stage, SStrategyCampaignHenseiCmdParam& param) {
    CCampaignHenseiCmdDialog dialog;
    SQuorDialogParam frame;
    frame.pAllocator = CAMPAIGN_DATA_UTIL::pOrSystemAllocator(heap);
    static_cast<void>(workHeap);
    frame.rgRequest = CREGION(0, 0, kFormationDialogWidth, kFormationDialogHeight);
    frame.uiPriority = 0x50000;
    frame.uiDialogId = kFormationDialogId;
    frame.eCaption = kCaption;
    // The decide button centred across the dialog on its bottom plate.
    frame.ptDecideOffset =
        CNPOINT((static_cast<int32_t>(kFormationDialogWidth) - CQuorDialog::kButtonWidth) / 2, kBottomPlateY);
    // The dialog's columns reach this local record through a static pointer, so it has to live
    // until DoModal has returned.
    SStrategyShutsujinCmdParam open = MakeOpenFormationRecord();
    SParamPerson::pShutsujinParam = &open;
    dialog.Initialize(frame);
    // Added with OR, so that flags already set on the dialog stay.
    dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
    // Formation and stage have to be in place before the modal run, because InitButaiData builds
    // the slots from both.
    dialog.SetParam(param);
    dialog.SetStage(stage);
    const int32_t result = dialog.DoModal(nullptr);
    // Cleared before the function returns; otherwise the static pointer would go on pointing at a
    // dead stack record.
    SParamPerson::pShutsujinParam = nullptr;
    // The order of the tests matters: GetParam comes last, so a cancelled dialog does not reach it
    // and param keeps what the caller passed in.
    return result != 0 && dialog.nGetResult() == 1 && dialog.GetParam(param);
}

// Plays the battle and settles its outcome in campaign record 0. The campaign's parts are unloaded
// around the battle and loaded again before any of the screens that follow it.
void CStrategyCampaignHenseiCmdCtrl::PostProcess(SStrategyCampaignHenseiCmdParam& param,
                                                 ovra::IMemoryAllocator* heap) {
    UnLoadCampaignParts();
    // Has to come before the battle, and also before SetAfterBattleDlgParam, which reads the
    // configuration and the formation this call leaves behind.
    CreateGunzei(param);
    doBattleCampaign(param.aePerson, param.aeHeika);
    LoadCampaignParts();
    CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    if (data == nullptr) {
        // No record to settle, but the borrowed armies still go back empty for the next battle.
        AllClearGunzei();
        return;
    }
    if (!CBalloonInfoManager::isCreated()) {
        CBalloonInfoManager::Create(heap);
    }
    // Read before SetAfterBattleDlgParam overwrites it. At this point it only tells whether the
    // battle ran to an end (anything but 3 or 4).
    const int32_t code = data->nGetBattleResult();
    if (code != kOutcomeCouncilLeft && code != kOutcomeAbandoned) {
        sndmgrChangeBGM(static_cast<eBGM_ID>(kBgmAfterBattle), true, kBgmChangeMs);
        SAfterBattleDlgParam record;
        // Besides filling the record, this stores 1 or 0 as the campaign's battle result, which is
        // why the victory test below asks the data again and does not use code.
        SetAfterBattleDlgParam(record);
        CAfterBattleCtrl::DoCommand(record, heap);
        if (data->nGetBattleResult() == kOutcomeWin) {
            if (const CCampaignStage* stage =
                    pcBound(g_GameData.cGetCampaignStageElement()->pcGetCampaignStage(param.eStage))) {
                // Mission m and joining officer m belong together: an achieved mission both adds
                // its officer to the player's companions and is marked as cleared for the stage.
                for (int32_t m = 0; m < kMissionNum; ++m) {
                    if (data->IsGetMissionGet(m)) {
                        data->SetNakama(stage->eGetJoinPerson(static_cast<uint32_t>(m)), 1);
                        data->SetMissionClear(param.eStage, m, 1);
                    }
                }
            }
            // Outside the test for the stage record, so a victory leads to the cards even when no
            // stage record was found.
            SStrategyCampaignCardGetCmdParam cards;
            static_cast<void>(CStrategyCampaignCardGetCmdCtrl::bDoCommand(heap, heap, param.eStage, cards));
        }
    }
    // Has to stay behind the result screen's record, since SetAfterBattleDlgParam looks at the
    // armies' leaders.
    AllClearGunzei();
}

void CStrategyCampaignHenseiCmdCtrl::CreateGunzei(const SStrategyCampaignHenseiCmdParam& param) {
    CCampaignConfig* config = pcGetCampaignConfig();
    static_cast<void>(config->bInit(param.eStage));
    // Number of the player's first army: side 0 gives 0, side 1 gives 2.
    const int32_t player = config->nGetPlayerSide() * 2;
    // Remembered for bEntryFought, which is asked after the battle, when param is no longer at
    // hand.
    for (int32_t slot = 0; slot < SStrategyCampaignHenseiCmdParam::kSlotNum; ++slot) {
        s_aeFormation[slot] = param.aePerson[slot];
    }
    for (int32_t k = 0; k < kArmyNum; ++k) {
        CGunzei* army = pArmy(k);
        if (army == nullptr) {
            continue;
        }
        army->SetBattleStart(kaArmyRow[k].nHandleFlag);
        int32_t total = army->nGetYobihei();
        EPerson officers[CGunzei::kButaiSlots];
        int32_t count = 0;
        EPerson leader = kNoPerson;
        // First pass: the officers set by the stage. The first one found becomes the leader, and
        // troops are added only for entries that have an officer.
        for (int32_t slot = 0; slot < CCampaignConfig::kUnitsPerGroup; ++slot) {
            const int32_t e = CCampaignConfig::nEntryOf(k, slot);
            const EPerson officer = config->eGetOfficer(e);
            if (officer == kNoPerson) {
                continue;
            }
            leader = leader == kNoPerson ? officer : leader;
            officers[count++] = officer;
            total += config->nGetTroops(e);
        }
        // Second pass, for the player's first army alone: officers chosen for entries the stage
        // left open. They come after the configured ones, so the order is not that of the entries.
        // With entries 0 and 2 configured and entry 1 chosen by the player, the list reads 0, 2,
        // 1.
        for (int32_t slot = 0; k == player && slot < CCampaignConfig::kUnitsPerGroup; ++slot) {
            const int32_t e = CCampaignConfig::nEntryOf(k, slot);
            if (config->eGetOfficer(e) == kNoPerson && param.aePerson[slot] != kNoPerson) {
                officers[count++] = param.aePerson[slot];
                total += config->nGetTroops(e);
            }
        }
        // Each officer takes the first unit slot still holding -1, so units are packed from the
        // front and a slot already in use is not overwritten. An officer who finds no such slot is
        // left out.
        for (int32_t i = 0; i < count; ++i) {
            for (uint32_t j = 0; j < CGunzei::kButaiSlots; ++j) {
                if (army->eGetButai(j) == -1) {
                    army->SetButai(j, static_cast<EButai>(officers[i]));
                    break;
                }
            }
        }
        // The leader comes from the configured officers only. Without one, nothing below is
        // written to this army.
        if (leader == kNoPerson) {
            continue;
        }
        army->SetLeader(eClampPerson(leader));
        // 2 - player is the first army of the other side: 0 becomes 2 and 2 becomes 0. The second
        // army of either side gets no strategist here.
        if (k == player) {
            army->SetStrategist(static_cast<EPerson>(CCampaignDataManager::kCampaignPerson));
        } else if (k == 2 - player) {
            army->SetStrategist(eClampPerson(config->eGetEnemyStrategist()));
        }
        army->SetState(kaArmyRow[k].nState);
        // The configuration holds this number per side, so the side's first army takes it all and
        // the second gets 0; giving it to both would count it twice.
        army->SetYobihei(k % 2 == 0 ? config->nGetYobihei(k / 2) : 0);
        army->SetWounded(0);
        army->SetBattleResult(kBattleResultNone);
        // The sum is brought into 0..kMaxSoldier before it is stored.
        army->SetDepartureSoldier(std::clamp(total, 0, kMaxSoldier));
    }
}

// Builds the result record from the scene, the configuration and the troop tables. It also changes
// state: the campaign's battle result and each army's own result are set here.
void CStrategyCampaignHenseiCmdCtrl::SetAfterBattleDlgParam(SAfterBattleDlgParam& out) {
    out = SAfterBattleDlgParam{};
    const CCampaignConfig* config = pcGetCampaignConfig();
    const int32_t side = config->nGetPlayerSide();
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    // Without a battle scene the player counts as not having won.
    const int32_t won = scene != nullptr ? scene->nGetWinner(side) : 0;
    out.anWinner[side] = won;
    // The other side is the winner whenever the player is not, so a battle without a winner is
    // shown as lost.
    out.anWinner[1 - side] = won == 0 ? 1 : 0;
    out.nShownSide = side;
    if (CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0)) {
        data->SetBattleResult(won != 0 ? 1 : 0);
    }
    const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    for (int32_t k = 0; k < kArmyNum; ++k) {
        CGunzei* army = pArmy(k);
        if (army == nullptr) {
            break;
        }
        // True when the army's side is the winning one. With the player on side 1 and won = 0,
        // army 0 gives (false == false), so side 0 has won; army 2 gives (true == false), so side
        // 1 has lost.
        const bool sideWon = (k / 2 == side) == (won != 0);
        // The army's code runs opposite to the campaign's: 0 is a victory here, 1 a defeat.
        army->SetBattleResult(sideWon ? 0 : 1);
        // An army without a leader is passed on as -1 in place of its record number.
        out.aeGunzei[k] = army->eGetLeader() != kNoPerson ? kaeArmy[k] : static_cast<EGunzei>(-1);
        SAfterBattleDlgGroup& group = out.asGroup[k];
        // Kept per side, like in CreateGunzei, so it is added to the side's first army only.
        if (k % 2 == 0) {
            group.nDeparture += config->nGetYobihei(k / 2);
            group.nStanding += scene != nullptr ? scene->nGetYobihei(k / 2) : 0;
        }
        // The entries that fought, not the army's packed unit slots: the troop tables are kept by entry.
        for (int32_t j = 0; j < CCampaignConfig::kUnitsPerGroup; ++j) {
            if (!bEntryFought(*config, k, j)) {
                continue;
            }
            const int32_t e = CCampaignConfig::nEntryOf(k, j);
            // Departure comes from the configuration, the other two from the campaign data of the
            // same entry e. Without campaign data they add 0, while the departure figure is still
            // complete.
            group.nDeparture += config->nGetTroops(e);
            group.nStanding += data != nullptr ? data->nGetHeiryoku(e) : 0;
            group.nWounded += data != nullptr ? data->nGetFushouhei(e) : 0;
        }
    }
}

void CStrategyCampaignHenseiCmdCtrl::AllClearGunzei() {
    // Goes through the whole army table, not just the four records in kaeArmy.
    for (int32_t n = 0; n < CGunzei::kGunzeiNum; ++n) {
        if (CGunzei* army = pcBound(cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(n)))) {
            army->ClearGunzei();
        }
    }
}
