// The versus fields' fords join the river's banks for the path finder: a unit beside a ford crosses
// it, on each of the five versus stages, rather than going round by the road, the path or the bridge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "battle/field/btl_map_stage_ids.h"
#include "battle/field/btl_path_finder.h"
#include "content_builder/btl_stage_design.h"
#include "support/battle_field_world.h"

namespace versus_ford_test {

using battle_field_world::CBattleFieldWorld;

TEST(VersusFordTest, AUnitBesideTheFordCrossesIt)
{
    for (uint32_t stage = btl_map_stage_ids::kFirstVsStage; stage < btl_map_stage_ids::kFirstCityStage; ++stage) {
        SCOPED_TRACE(stage);
        CBattleFieldWorld world;
        ASSERT_TRUE(world.bLoadStageTerrain(stage));
        const content_builder::SVersusLayout& layout = content_builder::GetVersusLayout(stage);
        // Four nodes south of the river's far row to three north of its near one, down the ford's
        // column: eight rows apart.
        const int32_t column = layout.nFordColumn;
        const CNPOINT start(column, layout.nRiverRow + 5);
        const CNPOINT goal(column, layout.nRiverRow - 3);
        SBtlPath path;
        ASSERT_TRUE(world.Finder().bMakePath(&path, CBattleFieldWorld::ptCentre(start.x, start.y),
                                             CBattleFieldWorld::ptCentre(goal.x, goal.y), &world.Unit(0),
                                             CBtlPathFinder::kPathGates | CBtlPathFinder::kPathStepLevels |
                                                 CBtlPathFinder::kPathSlowMiddle,
                                             nullptr));
        int32_t farthest = 0;
        for (const SBtlPathListElem* e = path.nodes.psGetFirst(); e != nullptr; e = e->psNext) {
            farthest = std::max(farthest, std::abs(e->psNode->nX - column));
        }
        EXPECT_LE(path.nodes.nGetCount(), 12) << "the path crosses at the ford";
        EXPECT_LE(farthest, 2) << "columns the path strays from the ford's";
    }
}

}  // namespace versus_ford_test
