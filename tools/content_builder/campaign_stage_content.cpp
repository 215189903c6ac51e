// The sample campaign's 15 stages on the sample battle maps: the player's first group has five open
// slots and one fixed ally, the enemy fields a main army and, on some stages, a second army held back;
// a few stages put the player on side 1 or force the enemy's battle algorithms.
#include "content_builder/campaign_stage_content.h"

#include <cstring>
#include <initializer_list>

#include "battle/scene/btl_event.h"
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
// The square of the path grid's first node.
constexpr int32_t kNodeOrigin = 64;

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

// One condition or effect of an event file: its id and parameters p1.. (the rest 0).
struct SEventRecord {
    int32_t nId;
    std::initializer_list<int32_t> params;
};
// One event: up to two conditions and two effects.
struct SEventScript {
    int32_t nEvent;
    std::initializer_list<SEventRecord> conditions;
    std::initializer_list<SEventRecord> effects;
};

using SEventFileRecord = CBtlEvent::SBtlEventRecord;
// The four blocks of an event file: [block][event][record].
using SEventBlocks = SEventFileRecord[4][CBtlEvent::kEventNum][CBtlEvent::kRecordsPerEvent];

void Put(SEventFileRecord& r, const SEventRecord& record)
{
    r.Set<SEventFileRecord::kId>(record.nId);
    uint32_t n = 0;
    for (int32_t p : record.params) {
        r.SetAt<SEventFileRecord::kParam>(n++, p);
    }
}

// The event file of a stage: the battle events and the end-of-battle events, the rest empty.
Bytes EventFile(std::initializer_list<SEventScript> battle, std::initializer_list<SEventScript> end)
{
    static SEventBlocks s_Blocks;
    for (auto& block : s_Blocks) {
        for (auto& event : block) {
            for (SEventFileRecord& r : event) {
                r = SEventFileRecord{};
                r.Set<SEventFileRecord::kId>(-1);
            }
        }
    }
    const auto put = [](const SEventScript& script, int32_t conditionBlock, int32_t effectBlock) {
        int32_t k = 0;
        for (const SEventRecord& record : script.conditions) {
            Put(s_Blocks[conditionBlock][script.nEvent][k++], record);
        }
        k = 0;
        for (const SEventRecord& record : script.effects) {
            Put(s_Blocks[effectBlock][script.nEvent][k++], record);
        }
    };
    for (const SEventScript& script : battle) {
        put(script, CBtlEvent::BLOCK_CONDITION, CBtlEvent::BLOCK_EFFECT);
    }
    for (const SEventScript& script : end) {
        put(script, CBtlEvent::BLOCK_END_CONDITION, CBtlEvent::BLOCK_END_EFFECT);
    }
    Bytes out;
    Append(out, reinterpret_cast<const uint8_t*>(s_Blocks), sizeof s_Blocks);
    return out;
}

}  // namespace

std::vector<SContentResource> BuildSampleCampaignStages()
{
    Bytes units;
    Bytes settings;
    for (int32_t stage = 0; stage < kSampleCampaignStageNum; ++stage) {
        const int32_t battlefield = static_cast<int32_t>(stage % 2 == 0 ? kSampleCastleStage : kSampleFieldStage);
        const int32_t player = stage % 3 == 2 ? 1 : 0;
        // Side 0 starts on the southern rows, side 1 on the northern ones, in the path grid's nodes
        // (square - 64): on open ground of both maps, east of the field's river and south of the
        // castle's walls, where the units can march.
        const int32_t rows[2] = {104, 76};
        SCampaignUnitEntry entries[CCampaignConfig::kEntryNum];
        for (int32_t group = 0; group < CCampaignConfig::kGroupNum; ++group) {
            const int32_t side = group / 2;
            const bool mine = side == player;
            for (int32_t slot = 0; slot < CCampaignConfig::kUnitsPerGroup; ++slot) {
                const int32_t column = 54 + 4 * slot + (group % 2) * 2;
                const int32_t row = rows[side] + (group % 2) * (side == 0 ? 3 : -3);
                int32_t officer = -1;
                if (mine && group % 2 == 0 && slot == 5) {
                    officer = kAllyFirst + (stage + slot) % kOfficerSpan;  // the fixed ally
                } else if (!mine && group % 2 == 0 && slot < 3 + stage / 5) {
                    officer = kEnemyFirst + (stage + slot) % kOfficerSpan;
                } else if (!mine && group % 2 == 1 && (stage % 2 == 1 || stage == 0) && slot == 0) {
                    officer = kEnemyFirst + (stage + 5) % kOfficerSpan;  // the reinforcement
                }
                const int32_t troops = mine ? 1000 + 100 * stage : 800 + 150 * stage + 50 * slot;
                const int32_t heldBack = !mine && group % 2 == 1 ? 1 : 0;
                entries[CCampaignConfig::nEntryOf(group, slot)] =
                    Entry(officer, slot % 4, kNodeOrigin + column, kNodeOrigin + row, troops, heldBack);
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
    // The event files of stages 0 and 1 (ids: 0 defeat unit, 3 timer, 8 state normal, 12 event flag, 26
    // result, 32 event timer; effects 0 command points, 1 reinforcement, 13 side plan, 18 counter, 19
    // achievement, 22 event timer). Stage 0: three seconds in side 0 gains command points and the
    // enemy's reinforcement held back at its headquarters comes in; twenty seconds in with the enemy's first officer still fighting, the
    // first achievement; the first event starts a timer after which side 1 fights under plan 17 for
    // thirty seconds; a won battle, the second achievement. Stage 1: five seconds in, the enemy's
    // reinforcement held back at its headquarters comes in.
    constexpr int32_t kEnemyMain0 = kEnemyFirst;
    constexpr int32_t kEnemyReinforcement1 = kEnemyFirst + 6 % kOfficerSpan;
    Bytes stage0 = EventFile({{0, {{3, {3}}}, {{0, {0, 3}}, {1, {3, kEnemyFirst + 5, -1, -1, -1}}}},
                              {1, {{3, {20}}, {8, {kEnemyMain0, 2}}}, {{19, {0}}, {18, {0, 1}}}},
                              {2, {{12, {0, 0, 1}}}, {{22, {0}}}},
                              {3, {{32, {0, 5, 1}}}, {{13, {1, 0, 30}}}}},
                             {{0, {{26, {0, 1}}}, {{19, {1}}}}});
    Bytes stage1 = EventFile({{0, {{3, {5}}}, {{1, {3, kEnemyReinforcement1, -1, -1, -1}}}}}, {});
    return {{CCampaignConfig::kDeploymentResource, deployments},
            {CCampaignConfig::kUnitResource, units},
            {CCampaignConfig::kSettingResource, settings},
            {CBtlEvent::kResourceBase + 0, stage0},
            {CBtlEvent::kResourceBase + 1, stage1}};
}

}  // namespace content_builder
