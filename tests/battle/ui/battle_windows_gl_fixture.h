// The battle's windows on the gl backend over the sample content: a battle laid out in memory whose
// player commands side 0's first army (its units given by the test) and the UI-part groups a shown
// battle loads; groups the sample does not hold are made id-coded by the test.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "battle/ui/btl_battle_menus.h"
#include "content_builder/id_coded_parts.h"
#include "content_builder/sample_battle_window_groups.h"
#include "content_builder/sample_campaign_map_pictures.h"
#include "core/fs/input_stream.h"
#include "gamedata/tactics.h"

#include "battle/battle_fixture.h"
#include "battle/ui/battle_ui_gl_fixture.h"

namespace battle_windows_gl {

// The groups the shown battle loads, the resident group of the arms pictures, the general-purpose
// buttons, the unit focus window's pictures, the function menu's frame and separator, the balloon's rule.
constexpr int32_t kPlateGroup = 68;
constexpr int32_t kGroups[] = {135, 286, 261, 78, 59, 46, 37, 38, 279, 6, 134, 101, 50, 97};

// The battle of the pictures, set up and torn down by the picture fixture around its display.
class CWindowsBattle : public battle_test::CBattleTest {
public:
    void Start() { SetUp(); }
    void Stop() { TearDown(); }
    void TestBody() override {}
    // Side 0's army 0 with units units (the player's), side 1's army 10 with one; every unit seen. With
    // tactics, unit k of army 0 has tactic tactics[k], whose record costs k + 1 command points. With
    // shapeFirst, the first unit's source is shaped by it (its officer, its skills) before the battle is
    // made.
    void Build(int32_t units, const std::vector<int32_t>& tactics = {},
               const std::function<void(CUnitSrc&)>& shapeFirst = {})
    {
        m_Param = Record(1000, 1000, {0, 10});
        if (shapeFirst) {
            shapeFirst(*m_Param.psGetUnitSrc(0, 0));
        }
        for (int32_t k = 1; k < units; ++k) {
            ASSERT_TRUE(m_Param.psGetUnitSrc(0, k)->bCreate(static_cast<EPerson>(100), static_cast<EHeika>(k % 3),
                                                            1000 + 100 * k, 0));
        }
        CTacticsElement* records = g_GameData.cGetTacticsElement();
        for (size_t k = 0; k < tactics.size() && static_cast<int32_t>(k) < units; ++k) {
            records->SetLoadedCount(std::max(records->nGetLoadedCount(), tactics[k] + 1));
            records->Bind();
            STacticsSaveData& r = *records->pGetRecord(static_cast<uint32_t>(tactics[k]));
            r.Set<STacticsSaveData::kNumber>(tactics[k]);
            r.Set<STacticsSaveData::kCost>(10 * (static_cast<int32_t>(k) + 1));
            m_Param.psGetUnitSrc(0, static_cast<int32_t>(k))->eTactics = static_cast<ETactics>(tactics[k]);
        }
        CreateScene(m_Param, 0, 0);
        m_Units.SetSeenMask(0, ~0u);
        m_Units.SetSeenMask(1, ~0u);
        m_Scene.SetSideMasks(1, 1);
    }
    CBtlSceneManager& Scene() { return m_Scene; }
    // One frame of the battle of ms milliseconds on its clock: the scene's update, false once it ends.
    bool bStep(uint32_t ms) { return bFrame(ms); }
    CUnitFormation& Unit(int32_t slot) { return *m_Units.pcGetUnit(slot); }
    void Tune(int32_t id, int32_t value) { SetParam(id, value); }

private:
    CBtlSceneManager::SInitParam m_Param;
};

class CBattleWindowsGl : public battle_ui_gl::CBattleUiGl<CWindowsBattle, kGroups> {
protected:
    // The sample's groups of the battle windows (the mini-map frame, the overall-information
    // background, the unit window's boxes, the fort panels' pieces) and its plates (68).
    std::vector<content_builder::SContentResource> MoreResources() override
    {
        std::vector<content_builder::SContentResource> resources =
            content_builder::SampleBattleWindowGroupResources(m_eLook);
        const uint32_t plates = kDefaultG1TGroups[kPlateGroup].uiArchiveId;
        for (const content_builder::SContentResource& r : content_builder::SampleCampaignMapResources()) {
            if (r.uiId == plates) {
                resources.push_back(r);
            }
        }
        return resources;
    }
    void TearDown() override
    {
        CBtlIninMenu::rGetMenu().Destroy();
        CBattleUiGl::TearDown();
    }
    // The group of part made id-coded, each of its parts of the size sizeOf gives (nothing when the
    // group is held already).
    template <class F>
    void MakeIdCodedGroup(int32_t part, F sizeOf)
    {
        const EG1T group = pGetPartsMgr()->GetG1TID(static_cast<ESurfaceParts>(part));
        if (pGetPartsMgr()->nGetRefCount(group) != 0) {
            return;
        }
        const SG1TGroup& row = pGetPartsMgr()->GetGroup(group);
        std::vector<content_builder::SIdCodedPartSize> sizes;
        for (uint32_t p = row.uiFirstPart; p <= row.uiLastPart; ++p) {
            sizes.push_back(sizeOf(static_cast<int32_t>(p)));
        }
        const content_builder::Bytes archive = content_builder::BuildIdCodedPartArchive(
            static_cast<int32_t>(row.uiFirstPart), sizes, content_builder::EIdCodedLayout::ROWS);
        ovra::CByteArrayInputStream stream;
        ASSERT_TRUE(stream.Open(archive.data(), 0, static_cast<uint32_t>(archive.size())));
        ASSERT_TRUE(pGetPartsMgr()->bLoadFromStream(group, &stream)) << part;
    }
};

}  // namespace battle_windows_gl
