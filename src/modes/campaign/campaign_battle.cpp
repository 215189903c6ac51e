// Filling a campaign battle's start record from the stage configuration and the player's formation.
#include "modes/campaign/campaign_battle.h"

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_entry.h"
#include "battle/scene/btl_record.h"
#include "battle/scene/campaign_config.h"
#include "core/memory/memory_allocator.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/person.h"
#include "modes/campaign/campaign_data.h"
#include "platform/kernel/os_time.h"
#include "rules/realm_lookup.h"

namespace campaign_battle {

namespace {

// "味方援" and "敵援": the second armies of the player's side and of the enemy's.
constexpr const char* kAllyHelpName = "\x96\xa1\x95\xfb\x89\x87";
constexpr const char* kEnemyHelpName = "\x93\x47\x89\x87";

// Tests for kNoPerson before the lookup, so callers have a single null check covering both an
// empty post and an officer that can't be resolved.
const CPerson* pcOfficer(EPerson person) { return person != kNoPerson ? realm_lookup::pcBoundPerson(person) : nullptr; }

// The battle armies of configuration group g: the main army of its side, or the side's second army.
int32_t nArmyOfGroup(int32_t group) { return (group / 2) * btl::kArmiesPerSide + group % 2; }

}  // namespace

// Works in two passes: the first settles each side's strategist and bonus, the second creates the
// units with that bonus. Either formation array may be null, which leaves the stage's open slots
// empty; when given, both are read by slot up to kUnitsPerGroup - 1.
void FillCampaignInitParam(CBtlSceneManager::SInitParam& param, const EPerson* officers, const EHeika* heika)
{
    const CCampaignConfig* config = pcGetCampaignConfig();
    param.Clear();
    param.uiVersion = CBtlSceneManager::SInitParam::kVersion;
    // Keeps the low 16 bits of the millisecond clock as a signed value, so the seed can be
    // negative: 40000 is stored as -25536. The same seeds come round every 65536 ms.
    param.sSeedLow = static_cast<int16_t>(OSTicksToMilliseconds(OSGetTime()) & 0xFFFF);
    param.nStage = config->nGetBattlefield();
    const int32_t p = config->nGetPlayerSide();

    // The player's side, whichever it is, gets the fixed campaign person, and the other side gets
    // the stage's enemy strategist.
    const EPerson strategists[btl::kSideNum] = {
        p == 0 ? static_cast<EPerson>(CCampaignDataManager::kCampaignPerson) : config->eGetEnemyStrategist(),
        p == 1 ? static_cast<EPerson>(CCampaignDataManager::kCampaignPerson) : config->eGetEnemyStrategist()};
    int32_t bonus[btl::kSideNum] = {};
    for (int32_t side = 0; side < btl::kSideNum; ++side) {
        param.aeStrategist[side] = strategists[side];
        const CPerson* strategist = pcOfficer(strategists[side]);
        // Kept per side for the unit loop below; a strategist that can't be resolved gives 0, and
        // the side's units are still created.
        bonus[side] = strategist != nullptr ? strategist->nGetStrategistEffect() : 0;
        param.SetGunzeiName(btl::kArmiesPerSide * side, strategist != nullptr ? strategist->strGetFullName() : "");
        param.SetGunzeiName(btl::kArmiesPerSide * side + 1, side == p ? kAllyHelpName : kEnemyHelpName);
        // The sides' army words: none for the player's, the stage's word for the enemy's.
        param.aeHisaku[side] = static_cast<EHisaku>(side == p ? -1 : config->nGetEnemyArmy());
        param.anYobihei[side] = config->nGetYobihei(side);
    }

    for (int32_t group = 0; group < CCampaignConfig::kGroupNum; ++group) {
        const int32_t side = group / 2;
        // Groups come in pairs, two to a side: group 3 belongs to side 1 and is that side's second
        // army.
        const int32_t army = nArmyOfGroup(group);
        for (int32_t slot = 0; slot < CCampaignConfig::kUnitsPerGroup; ++slot) {
            const int32_t e = CCampaignConfig::nEntryOf(group, slot);
            EPerson officer = config->eGetOfficer(e);
            EHeika arms = static_cast<EHeika>(config->nGetHeika(e));
            // A preset officer takes precedence over the formation. Only the main army of the
            // player's side has open slots to fill, so with p = 1 the formation goes into group 2
            // alone, and an open slot elsewhere stays empty.
            if (officer == kNoPerson && side == p && group % 2 == 0 && officers != nullptr && heika != nullptr) {
                officer = officers[slot];  // the player's formation fills the open slot
                arms = heika[slot];
            }
            CUnitSrc* source = officer != kNoPerson ? param.psGetUnitSrc(army, slot) : nullptr;
            if (source != nullptr) {
                // The troop count comes from the stage entry even when the officer and arms came
                // from the player's formation.
                source->bCreate(officer, arms, config->nGetTroops(e), bonus[side]);
            }
            // Reads the stage entry again instead of officer, so a formation officer placed in
            // slot 0 isn't recorded here as commander.
            if (slot == 0 && group % 2 == 0 && config->eGetOfficer(e) != kNoPerson) {
                param.aeCommander[side] = config->eGetOfficer(e);
            }
        }
    }

    for (int32_t gate = 0; gate < CBtlSceneManager::SInitParam::kGateNum; ++gate) {
        // Gate 0 has 800 on every battlefield; the later gates have 1000 on battlefield 15 and 800
        // elsewhere.
        param.anGateDef[gate] = gate > 0 && param.nStage == kStrongGateBattlefield ? kStrongGateDef : kGateDef;
    }
    param.nBarrierDef = kBarrierDef;
    for (int32_t& def : param.anKyoukaJinDef) {
        def = kKyoukaJinDef;
    }
    param.nHeihouJinDef = kHeihouJinDef;
}

}  // namespace campaign_battle

void doBattleCampaign()
{
    // An all-empty formation is passed on, so the open slots get no unit and only the stage's
    // preset units take part.
    EPerson officers[campaign_battle::kFormationNum];
    EHeika heika[campaign_battle::kFormationNum];
    for (int32_t slot = 0; slot < campaign_battle::kFormationNum; ++slot) {
        officers[slot] = kNoPerson;
        heika[slot] = static_cast<EHeika>(-1);
    }
    doBattleCampaign(officers, heika);
}

// Start, harvest and end run in that order: the surviving troops are read from the unit manager
// before doBattleEnd. There is no early return, so a battle that failed to start also reaches the
// two clean-up calls.
void doBattleCampaign(const EPerson* officers, const EHeika* heika)
{
    // The campaign record's outcome of a battle the player abandoned from its function menu.
    constexpr int32_t kBattleResultAbandoned = 4;
    CBtlRecord::Initialize();
    CBtlSceneManager::SInitParam param;
    campaign_battle::FillCampaignInitParam(param, officers, heika);
    const int32_t side = pcGetCampaignConfig()->nGetPlayerSide();
    // The same three heaps and blocks go to both doBattleStart and doBattleEnd, so they must live
    // until the end of this function.
    ovra::CMemoryAllocator heaps[3];
    void* blocks[3] = {};
    const bool ran = bDoBattleStart(param, btl::kArmiesPerSide * side, -1, 0, nullptr, &heaps[0], &heaps[1], &heaps[2], blocks[0],
                   blocks[1], blocks[2], side, 0, 1, 0);

    EGunzei armies[btl::kArmyNum];
    for (int32_t army = 0; army < btl::kArmyNum; ++army) {
        const CGunzei* gunzei = pcBound(cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(army)));
        // An army in use keeps its own index and any other becomes -1, so with armies 0 and 2 in
        // use the list starts 0, -1, 2.
        armies[army] = static_cast<EGunzei>(gunzei != nullptr && gunzei->IsUsed() ? army : -1);
    }
    CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    // A battle the player quit from its function menu is recorded as abandoned.
    if (ran && isBtlQuitGame() && data != nullptr) {
        data->SetBattleResult(kBattleResultAbandoned);
    }
    // A battle that could not be created, or that the player quit, leaves the troop tables as they were.
    if (ran && !isBtlQuitGame() && data != nullptr) {
        // Has to come before the loops, which add to the tables and pass over units that weren't
        // created.
        data->ClearTmpHeiryoku();
        for (int32_t group = 0; group < CCampaignConfig::kGroupNum; ++group) {
            for (int32_t slot = 0; slot < CCampaignConfig::kUnitsPerGroup; ++slot) {
                const CUnitFormation* unit =
                    g_pUnitManager != nullptr ? g_pUnitManager->pcGetUnitFormation(static_cast<uint32_t>(group * 8 + slot))
                                              : nullptr;
                if (unit != nullptr && unit->isCreated()) {
                    data->AddHeiryoku(CCampaignConfig::nEntryOf(group, slot), unit->nGetHeiryoku());
                    data->AddFushouhei(CCampaignConfig::nEntryOf(group, slot), unit->nGetShouhei());
                }
            }
        }
        // Called once the troop tables are complete, and only for a battle that ran and wasn't
        // quit.
        AfterBattle(armies);
    }
    doBattleEnd(&heaps[0], &heaps[1], &heaps[2], blocks[0], blocks[1], blocks[2]);
    param.ReleaseUnitSource();
}
