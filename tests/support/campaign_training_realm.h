// The realm of the training screens' tests: the bond, skill, troop-arm and tactic tables bound, the
// campaign table made, the campaign officer named, and bonds laid out in one call.
#pragma once

#include <cstring>
#include <optional>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/heika.h"
#include "gamedata/kizuna.h"
#include "gamedata/skill.h"
#include "gamedata/tactics.h"
#include "modes/campaign/campaign_data.h"
#include "rules/realm_fixture.h"
#include "support/campaign_data_scope.h"

class CCampaignTrainingRealm : public realm_test::CRealmTest {
protected:
    static constexpr int32_t kHero = CCampaignDataManager::kCampaignPerson;
    using S = SCampaignDataSaveData;

    void SetUp() override
    {
        CRealmTest::SetUp();
        g_GameData.cGetKizunaElement()->Bind();
        g_GameData.cGetSkillElement()->Bind();
        g_GameData.cGetHeikaElement()->Bind();
        g_GameData.cGetHeikaElement()->SetLoadedCount(18);
        g_GameData.cGetTacticsElement()->Bind();
        m_Scope.emplace();
        Person(kHero).Name("\x97\xa4", "\x8c\x52");
    }
    void TearDown() override
    {
        m_Scope.reset();
        CRealmTest::TearDown();
    }
    static S& Image() { return *CCampaignDataManager::pcGetCampaignDataSaveData(); }
    static S& Work() { return *CCampaignDataManager::pcGetTmpData(); }
    static CCampaignData& Data() { return *CCampaignDataManager::pcGetCampaignData(0); }
    // Bond k named name over up to three conditions (kinds, ability values and skill entries, each in
    // its own order) and up to five officers (-1 none).
    static CKizuna* Bond(int32_t k, const char* name, std::vector<int32_t> kinds, std::vector<int32_t> values,
                         std::vector<int32_t> skills, std::vector<int32_t> persons = {})
    {
        SKizunaSaveData* bond = g_GameData.cGetKizunaElement()->pGetRecord(static_cast<uint32_t>(k));
        bond->Set<SKizunaSaveData::kNumber>(k);
        std::memcpy(bond->pbyGet<SKizunaSaveData::kName>(), name, std::strlen(name));
        for (uint32_t i = 0; i < 3; ++i) {
            bond->SetAt<SKizunaSaveData::kParamKind>(i, i < kinds.size() ? kinds[i] : -1);
            bond->SetAt<SKizunaSaveData::kParamValue>(i, i < values.size() ? values[i] : 0);
            bond->SetAt<SKizunaSaveData::kSkill>(i, i < skills.size() ? skills[i] : 0);
        }
        for (uint32_t i = 0; i < 5; ++i) {
            bond->SetAt<SKizunaSaveData::kPerson>(i, i < persons.size() ? persons[i] : -1);
        }
        return g_GameData.cGetKizunaElement()->pcGetKizuna(static_cast<EKizuna>(k));
    }

    std::optional<CCampaignDataScope> m_Scope;
};
