// The sample campaign's 15 stages on the sample battle maps: the player's first group has five open
// slots and one fixed ally, the enemy fields a main army and, on some stages, a second army held back;
// a few stages put the player on side 1 or force the enemy's battle algorithms.
#include "content_builder/campaign_stage_content.h"

#include <cstring>

#include "battle/scene/campaign_config.h"
#include "content_builder/btl_stage_content.h"

namespace content_builder {

namespace {

// The battlefields with deployment records: one a battle map row (27 battle maps, 5 versus maps).
constexpr int32_t kBattlefieldNum = 32;
// Sample officers: allies 0..7, enemies 8..15.
constexpr int32_t kAllyFirst = 0;
constexpr int32_t kEnemyFirst = 8;
constexpr int32_t kOfficerSpan = 8;

SCampaignUnitEntry Entry(int32_t officer, int32_t heika, int32_t column, int32_t row, int32_t troops, int32_t heldBack)
{
    SCampaignUnitEntry entry;
    entry.Set<SCampaignUnitEntry::kOfficer>(officer);
    entry.Set<SCampaignUnitEntry::kHeika>(heika);
    entry.Set<SCampaignUnitEntry::kStartColumn>(column);
    entry.Set<SCampaignUnitEntry::kStartRow>(row);
    entry.Set<SCampaignUnitEntry::kTroops>(troops);
    entry.Set<SCampaignUnitEntry::kHeldBack>(heldBack);
    return entry;
}

void Append(Bytes& out, const uint8_t* bytes, size_t size) { out.insert(out.end(), bytes, bytes + size); }

}  // namespace

std::vector<SContentResource> BuildSampleCampaignStages()
{
    Bytes units;
    Bytes settings;
    for (int32_t stage = 0; stage < kSampleCampaignStageNum; ++stage) {
        const int32_t battlefield = static_cast<int32_t>(stage % 2 == 0 ? kSampleCastleStage : kSampleFieldStage);
        const int32_t player = stage % 3 == 2 ? 1 : 0;
        // Side 0 starts on the southern rows, side 1 on the northern ones.
        const int32_t rows[2] = {104, 76};
        SCampaignUnitEntry entries[CCampaignConfig::kEntryNum];
        for (int32_t group = 0; group < CCampaignConfig::kGroupNum; ++group) {
            const int32_t side = group / 2;
            const bool mine = side == player;
            for (int32_t slot = 0; slot < CCampaignConfig::kUnitsPerGroup; ++slot) {
                const int32_t column = 50 + 4 * slot + (group % 2) * 2;
                const int32_t row = rows[side] + (group % 2) * (side == 0 ? 3 : -3);
                int32_t officer = -1;
                if (mine && group % 2 == 0 && slot == 5) {
                    officer = kAllyFirst + (stage + slot) % kOfficerSpan;  // the fixed ally
                } else if (!mine && group % 2 == 0 && slot < 3 + stage / 5) {
                    officer = kEnemyFirst + (stage + slot) % kOfficerSpan;
                } else if (!mine && group % 2 == 1 && stage % 2 == 1 && slot == 0) {
                    officer = kEnemyFirst + (stage + 5) % kOfficerSpan;  // the reinforcement
                }
                const int32_t troops = mine ? 1000 + 100 * stage : 800 + 150 * stage + 50 * slot;
                const int32_t heldBack = !mine && group % 2 == 1 ? 1 : 0;
                entries[CCampaignConfig::nEntryOf(group, slot)] = Entry(officer, slot % 4, column, row, troops, heldBack);
            }
        }
        for (const SCampaignUnitEntry& entry : entries) {
            Append(units, entry.aby, sizeof entry.aby);
        }

        SCampaignBattleSetting setting;
        const int32_t enemyMain = CCampaignConfig::nEntryOf(player == 0 ? 2 : 0, 0);
        setting.Set<SCampaignBattleSetting::kBattlefield>(battlefield);
        setting.SetAt<SCampaignBattleSetting::kYobihei>(0, 500 + 50 * stage);
        setting.SetAt<SCampaignBattleSetting::kYobihei>(1, 600 + 60 * stage);
        setting.Set<SCampaignBattleSetting::kPlayerSide>(player);
        setting.Set<SCampaignBattleSetting::kAttackAlgo>(stage == 4 ? 2 : -1);
        setting.Set<SCampaignBattleSetting::kDefenceAlgo>(stage == 4 ? 6 : -1);
        for (uint32_t n = 0; n < CCampaignConfig::kHisakuNum; ++n) {
            setting.SetAt<SCampaignBattleSetting::kHisaku>(n, n < 2 ? static_cast<int32_t>(n) + stage % 4 : -1);
        }
        setting.Set<SCampaignBattleSetting::kEnemyStrategist>(stage % 2 == 0 ? kEnemyFirst + stage % kOfficerSpan : -1);
        setting.Set<SCampaignBattleSetting::kEnemyArmy>(-1);
        setting.Set<SCampaignBattleSetting::kDuelPerson>(
            entries[enemyMain].nGet<SCampaignUnitEntry::kOfficer>());
        Append(settings, setting.aby, sizeof setting.aby);
    }

    // The deployment records: the fort kinds of the castle's special fort and effect fort, of the
    // field's neutral fort and effect fort; none on the other battlefields.
    Bytes deployments;
    for (int32_t battlefield = 0; battlefield < kBattlefieldNum; ++battlefield) {
        int32_t kinds[CCampaignConfig::kFortNum] = {-1, -1, -1, -1, -1, -1};
        if (battlefield == static_cast<int32_t>(kSampleCastleStage)) {
            kinds[0] = 0;
            kinds[1] = 6;
        } else if (battlefield == static_cast<int32_t>(kSampleFieldStage)) {
            kinds[0] = 9;
            kinds[1] = 7;
        }
        SCampaignDeployment deployment;
        for (uint32_t n = 0; n < CCampaignConfig::kFortNum; ++n) {
            deployment.SetAt<SCampaignDeployment::kFortKind>(n, kinds[n]);
        }
        Append(deployments, deployment.aby, sizeof deployment.aby);
    }
    return {{CCampaignConfig::kDeploymentResource, deployments},
            {CCampaignConfig::kUnitResource, units},
            {CCampaignConfig::kSettingResource, settings}};
}

}  // namespace content_builder
