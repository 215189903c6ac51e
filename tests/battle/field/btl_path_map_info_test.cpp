// The path grid's map-info file from the resource bundles: a grid built again for the stage whose file
// the last build read holds what a fresh read gives, also after a battle changed its region bytes; a
// table read from elsewhere, or the bundles opened anew with another file, are read afresh.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/field/btl_path_finder.h"
#include "content_builder/btl_stage_content.h"
#include "core/resource/resource_fixture.h"
#include "support/battle_field_world.h"

namespace btl_path_map_info_test {

using F = CBtlPathFinder;
using battle_field_world::CBattleFieldWorld;

// What the map-info tables make of the grid: per node its region byte, castle mask, area and flags, per
// area the index of its node (-1 none), and the area distances between every eighth node of each axis.
struct SMapInfoPrint {
    std::vector<int32_t> anNodes;
    std::vector<int32_t> anAreaNodes;
    std::vector<uint8_t> abyDistances;
    bool operator==(const SMapInfoPrint&) const = default;
};

SMapInfoPrint Print(const F& finder)
{
    SMapInfoPrint out;
    std::vector<const SBtlPathNode*> sampled;
    for (int32_t i = 0; i < F::kNodeNum; ++i) {
        const SBtlPathNode& node = *finder.psGetNode(i / F::kNodeSide, i % F::kNodeSide);
        out.anNodes.insert(out.anNodes.end(), {node.pbyRegion != nullptr ? *node.pbyRegion : -1,
                                               finder.wGetCastleMask(i), finder.nGetArea(&node),
                                               static_cast<int32_t>(node.uiFlags)});
        if (node.nX % 8 == 0 && node.nY % 8 == 0) {
            sampled.push_back(&node);
        }
    }
    for (int32_t a = 0; a < F::kAreaNum; ++a) {
        const SBtlPathNode* node = finder.psGetAreaNode(a);
        out.anAreaNodes.push_back(node != nullptr ? node->nX * F::kNodeSide + node->nY : -1);
    }
    for (const SBtlPathNode* a : sampled) {
        for (const SBtlPathNode* b : sampled) {
            out.abyDistances.push_back(finder.byGetNodeDistance(a, b));
        }
    }
    return out;
}

class PathMapInfoTest : public restest::ResourceFixture {
protected:
    static constexpr uint32_t kStage = content_builder::kSampleCastleStage;

    void SetUp() override
    {
        ResourceFixture::SetUp();
        m_pWorld = std::make_unique<CBattleFieldWorld>();
        for (content_builder::SContentResource& r : content_builder::BuildSampleStageResources(kStage, false)) {
            m_Resources[r.uiId] = std::move(r.data);
        }
    }
    void TearDown() override
    {
        m_pWorld.reset();
        ResourceFixture::TearDown();
    }
    F& Finder() { return m_pWorld->Finder(); }
    std::vector<uint8_t>& MapInfoFile() { return m_Resources[F::uiGetMapInfoFileID(kStage)]; }
    // The grid built with the map-info file read from these bytes, not from the bundles.
    SMapInfoPrint FreshPrint(const std::vector<uint8_t>& file)
    {
        EXPECT_TRUE(m_pWorld->bBuild(file));
        return Print(Finder());
    }
    // The grid built as a battle builds it, its file from the bundles.
    SMapInfoPrint BuiltPrint()
    {
        EXPECT_TRUE(m_pWorld->bBuild());
        return Print(Finder());
    }

    std::unique_ptr<CBattleFieldWorld> m_pWorld;
};

TEST_F(PathMapInfoTest, ARebuiltStageHoldsWhatAFreshReadGives)
{
    // The prints of a fresh read of each file, over the zero tables of bundles without the file.
    const std::vector<uint8_t> castle = MapInfoFile();
    const std::vector<uint8_t> other = restest::Pattern(F::kMapInfoBytes, 7);
    m_Resources.erase(F::uiGetMapInfoFileID(kStage));
    StartResources();
    ASSERT_TRUE(m_pWorld->bLoadCastle());
    const SMapInfoPrint fresh = Print(Finder());
    ASSERT_NE(fresh.anAreaNodes, std::vector<int32_t>(F::kAreaNum, 0)) << "the sample's file names area nodes";
    const SMapInfoPrint otherFresh = FreshPrint(other);
    ASSERT_NE(otherFresh, fresh);
    // Without the file the tables are zero each time.
    const SMapInfoPrint none = BuiltPrint();
    EXPECT_EQ(none.anAreaNodes, std::vector<int32_t>(F::kAreaNum, 0)) << "every area at node (0, 0)";
    EXPECT_EQ(none.abyDistances, std::vector<uint8_t>(none.abyDistances.size(), 0));
    EXPECT_EQ(BuiltPrint(), none);

    TermResManager();
    MapInfoFile() = castle;
    StartResources();
    EXPECT_EQ(BuiltPrint(), fresh) << "the first build reads the file";
    // A battle changes region bytes (its AI clears those of blocked ways); the next battle's grid has
    // them as the file gives them.
    for (int32_t nx = 0; nx < F::kNodeSide; nx += 3) {
        for (int32_t ny = 0; ny < F::kNodeSide; ++ny) {
            *m_pWorld->Node(nx, ny).pbyRegion ^= 0xFF;
        }
    }
    EXPECT_EQ(BuiltPrint(), fresh) << "built again over the held file";
    EXPECT_EQ(BuiltPrint(), fresh) << "and again";

    // Tables read from other bytes are not the held file's: the next build reads it.
    FreshPrint(other);
    EXPECT_EQ(BuiltPrint(), fresh) << "read again after tables of another file";

    // The bundles opened anew with another file under the stage's id: that file is read.
    TermResManager();
    MapInfoFile() = other;
    StartResources();
    EXPECT_EQ(BuiltPrint(), otherFresh) << "a new opening of the bundles reads the file anew";
    EXPECT_EQ(BuiltPrint(), otherFresh);
}

}  // namespace btl_path_map_info_test
