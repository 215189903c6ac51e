// The land of every stage the program can reach, in both built content sets: the stages the campaign's
// battle settings name, the battle practice's three stages and the online matches' versus stages each
// have their map picture, mini-map, height file, arrangement and path finder's map info; on each every
// camp, fort and gate of its arrangement is reached from each side's camp by an ordinary unit of that
// side, searched by the path finder over the stage's own grid (a tier crossing an ordinary unit may not
// take does not join the land), so that the armies can meet and reach what they fight for; and the
// ground of camps and forts (what the picture draws and the path grid marks) lies under the
// arrangement's camps and forts and nowhere else, each of them inside the squares the path grid covers.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/field/btl_map_grid.h"
#include "battle/field/btl_map_stage_ids.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_path_finder.h"
#include "battle/field/btl_path_list.h"
#include "battle/scene/btl_entry.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/campaign_config.h"
#include "content_builder/btl_stage_design.h"
#include "core/lowlib/big_endian.h"
#include "core/resource/knil_bundle.h"
#include "core/resource/res_manager.h"
#include "support/battle_field_world.h"

namespace reachable_stage_land_test {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Resource id's member of the content folder's bundles; empty when it has none. Only the bundle's
// member table and the member are read.
Bytes Member(const fs::path& content, uint32_t id)
{
    uint32_t bundle = kResBundleCount;
    uint32_t member = 0;
    GetIDs(id, bundle, member);
    if (bundle >= kResBundleCount) {
        return {};
    }
    const fs::path path = content / kResBundleNames[bundle];
    std::error_code error;
    const uint64_t fileSize = fs::file_size(path, error);
    std::ifstream in(path, std::ios::binary);
    Bytes table(kKnilHeaderSize);
    if (error || !in.read(reinterpret_cast<char*>(table.data()), kKnilHeaderSize) || !bKnilTableFits(table.data(), fileSize) ||
        member >= uiKnilCount(table.data())) {
        return {};
    }
    table.resize(ullKnilTableSize(uiKnilCount(table.data())));
    if (!in.read(reinterpret_cast<char*>(table.data() + kKnilHeaderSize), static_cast<std::streamsize>(table.size() - kKnilHeaderSize))) {
        return {};
    }
    const uint64_t start = ullKnilMemberStart(table.data(), member);
    const uint32_t size = uiKnilMemberSize(table.data(), member);
    Bytes out(size);
    if (size == 0 || !bKnilExtentInside(table.data(), start, size, fileSize) ||
        !in.seekg(static_cast<std::streamoff>(start)).read(reinterpret_cast<char*>(out.data()), size)) {
        return {};
    }
    return out;
}

// Every battle stage the program reaches with this content: the campaign's battlefields, the
// tutorials' stages and the versus stages.
std::set<uint32_t> ReachableStages(const fs::path& content)
{
    std::set<uint32_t> stages;
    const Bytes settings = Member(content, CCampaignConfig::kSettingResource);
    EXPECT_FALSE(settings.empty()) << "no campaign settings in " << content;
    for (size_t at = 0; at + sizeof(SCampaignBattleSetting) <= settings.size(); at += sizeof(SCampaignBattleSetting)) {
        SCampaignBattleSetting setting;
        std::memcpy(setting.aby, settings.data() + at, sizeof setting.aby);
        stages.insert(static_cast<uint32_t>(setting.nGet<SCampaignBattleSetting::kBattlefield>()));
    }
    for (int32_t stage : kTutorialStage) {
        stages.insert(static_cast<uint32_t>(stage));
    }
    using P = CBtlSceneManager::SInitParam;
    for (int32_t r = 0; r <= P::kVersusStageSpan; ++r) {
        stages.insert(static_cast<uint32_t>(P::kVersusStageFirst + r));
    }
    return stages;
}

// Each square's attribute (index sx x 256 + sy) as the game reads it from the height file, old kinds
// converted; empty for a file of another shape.
std::vector<SSqrAttr> SquareAttributes(const Bytes& file)
{
    using namespace btl_map_grid;
    if (file.size() < kSqrAttrAt + kSquareNum * 4u || uiReadBe32(file.data()) != kMagic70QV) {
        return {};
    }
    const bool old = uiReadBe32(file.data() + 4) == kVersion2001;
    std::vector<SSqrAttr> attrs(kSquareNum);
    for (int32_t i = 0; i < kSquareNum; ++i) {
        std::memcpy(attrs[i].aby, file.data() + kSqrAttrAt + 4u * i, sizeof attrs[i].aby);
        if (old) {
            attrs[i].aby[2] = byConvertToNewVersion(attrs[i].aby[2]);
        }
    }
    return attrs;
}

struct SObject {
    uint32_t uiKind;
    int32_t sx;
    int32_t sy;
};

// The records of an arrangement file ("70QV", "2001", a count, 64-byte records: the kind in word 1,
// the top-left square in words 2 and 3).
std::vector<SObject> Objects(const Bytes& file)
{
    std::vector<SObject> out;
    if (file.size() < 12) {
        return out;
    }
    const uint32_t count = uiReadBe32(file.data() + 8);
    for (uint32_t n = 0; n < count && 12 + 64 * (n + 1) <= file.size(); ++n) {
        const uint8_t* r = file.data() + 12 + 64 * n;
        out.push_back({uiReadBe32(r + 4), static_cast<int32_t>(uiReadBe32(r + 8)), static_cast<int32_t>(uiReadBe32(r + 12))});
    }
    return out;
}

// Record kinds of a camp's first record, of the forts' and of the gates' first records.
constexpr uint32_t kCampKind = 0;
constexpr uint32_t kFortKinds[] = {2, 83};
constexpr uint32_t kGateKinds[] = {22, 25};

// Whether an ordinary unit of the side standing at square from finds a way to square to by the path
// finder's own rules (the tiers' steps, the step levels, the camps and restricted ground), gates left
// open: a gate is a thing to break, not the land's end.
bool bOrdinaryUnitReaches(battle_field_world::CBattleFieldWorld& world, int32_t side, const SObject& from,
                          const SObject& to)
{
    using W = battle_field_world::CBattleFieldWorld;
    SBtlPath path;
    const bool found = world.Finder().bMakePath(&path, W::ptCentre(from.sx - W::kNodeOrigin, from.sy - W::kNodeOrigin),
                                                W::ptCentre(to.sx - W::kNodeOrigin, to.sy - W::kNodeOrigin),
                                                &world.Unit(side == 0 ? 0 : CUnitManager::kUnitNum / 2),
                                                CBtlPathFinder::kPathStepLevels, nullptr);
    path.Clear();
    return found;
}

// The ground of camps (terrain kinds 1 and 2, under the camp's block of squares from its top-left
// square) and of forts (kind 3, under the fort's block).
struct SObjectGround {
    const char* pcName;
    uint32_t auiKinds[2];
    int32_t nSquares;
};
constexpr SObjectGround kCampGround = {"camp", {1, 2}, CBtlObjHeadQuarters::kSquareSide};
constexpr SObjectGround kFortGround = {"fort", {3, 3}, CBtlObjFort::kSquareSide};

// Where the height file's ground of one kind of object lies apart from the objects the arrangement
// places: the objects whose block leaves the path grid's squares, the squares of that ground outside
// every object's block, and the squares of a block that are not that ground (at most a few named).
std::vector<std::string> GroundApart(const std::vector<SSqrAttr>& attrs, const std::vector<SObject>& objects,
                                     const SObjectGround& ground)
{
    constexpr int32_t kSide = btl_map_grid::kSquareSide;
    constexpr size_t kShown = 4;
    std::vector<std::string> out;
    const auto note = [&out](const char* what, int32_t x, int32_t y) {
        if (out.size() < kShown) {
            out.push_back(std::string(what) + " (" + std::to_string(x) + ", " + std::to_string(y) + ")");
        }
    };
    const auto isGround = [&](int32_t x, int32_t y) {
        const uint32_t kind = attrs[static_cast<size_t>(x) * kSide + y].uiGetTerrain();
        return kind == ground.auiKinds[0] || kind == ground.auiKinds[1];
    };
    constexpr int32_t kGridFirst = CBtlPathFinder::kFirstSquare;
    constexpr int32_t kGridEnd = kGridFirst + CBtlPathFinder::kNodeSide;
    for (const SObject& o : objects) {
        if (o.sx < kGridFirst || o.sy < kGridFirst || o.sx + ground.nSquares > kGridEnd || o.sy + ground.nSquares > kGridEnd) {
            note("outside the path grid's squares: the block from", o.sx, o.sy);
        }
    }
    for (int32_t x = 0; x < kSide; ++x) {
        for (int32_t y = 0; y < kSide; ++y) {
            bool inBlock = false;
            for (const SObject& o : objects) {
                inBlock = inBlock || (x >= o.sx && x < o.sx + ground.nSquares && y >= o.sy && y < o.sy + ground.nSquares);
            }
            if (inBlock != isGround(x, y)) {
                note(inBlock ? "not drawn under its object:" : "drawn where no object stands:", x, y);
            }
        }
    }
    return out;
}

// A stage's camps, forts and gates by the first records of the arrangement's objects.
struct SStageObjects {
    std::vector<SObject> camps;
    std::vector<SObject> forts;
    std::vector<SObject> gates;
};
SStageObjects SortedObjects(const Bytes& arrangement)
{
    SStageObjects out;
    for (const SObject& o : Objects(arrangement)) {
        if (o.uiKind == kCampKind) {
            out.camps.push_back(o);
        } else if (o.uiKind == kFortKinds[0] || o.uiKind == kFortKinds[1]) {
            out.forts.push_back(o);
        } else if (o.uiKind == kGateKinds[0] || o.uiKind == kGateKinds[1]) {
            out.gates.push_back(o);
        }
    }
    return out;
}

// The files a stage's path grid is built from, by resource id, from the content folder.
std::map<uint32_t, Bytes> GridFiles(const fs::path& content, uint32_t stage)
{
    using namespace btl_map_stage_ids;
    std::map<uint32_t, Bytes> files;
    for (uint32_t id : {uiStageDataFileID(stage), uiCellDepthFileID(stage), uiMapInfoFileID(stage)}) {
        files[id] = Member(content, id);
    }
    return files;
}

// The camps, forts and gates an ordinary unit of either side does not reach from its own camp on the
// path grid built from the stage's files; a grid that is not built is named as such.
std::vector<std::string> Unreached(std::map<uint32_t, Bytes> files, uint32_t stage, const SStageObjects& objects)
{
    battle_field_world::CBattleFieldWorld world;
    if (objects.camps.size() != 2 || !world.bLoadStageFiles(stage, files)) {
        return {"no path grid with both camps"};
    }
    std::vector<std::string> out;
    for (int32_t side = 0; side < 2; ++side) {
        for (const std::vector<SObject>* kind : {&objects.camps, &objects.forts, &objects.gates}) {
            for (const SObject& o : *kind) {
                if (!bOrdinaryUnitReaches(world, side, objects.camps[side], o)) {
                    out.push_back("by side " + std::to_string(side) + ": the object of kind " + std::to_string(o.uiKind) +
                                  " at square (" + std::to_string(o.sx) + ", " + std::to_string(o.sy) + ")");
                }
            }
        }
    }
    return out;
}

class ReachableStageLand : public ::testing::TestWithParam<const char*> {};

TEST_P(ReachableStageLand, EveryReachableStageHasItsLandAndItsArmiesCanMeet)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no built content";
#else
    const fs::path content = GetParam();
    using namespace btl_map_stage_ids;
    const std::set<uint32_t> stages = ReachableStages(content);
    ASSERT_TRUE(stages.count(9) == 1 && stages.count(15) == 1 && stages.count(49) == 1) << "the practice and online stages";
    for (uint32_t stage : stages) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        struct SFile {
            const char* pcName;
            uint32_t uiId;
        };
        const SFile files[] = {{"map picture", uiBmpFileID(stage)},        {"mini-map", uiMinimapFileID(stage)},
                               {"depth picture", uiDepthFileID(stage)},    {"height file", uiStageDataFileID(stage)},
                               {"rendered grid", uiGridRenderdFileID(stage, 0)}, {"arrangement", uiArrDataFileID(stage)},
                               {"map info", uiMapInfoFileID(stage)}};
        for (const SFile& f : files) {
            EXPECT_FALSE(Member(content, f.uiId).empty()) << "its " << f.pcName << " (resource " << f.uiId << ")";
        }
        const std::vector<SSqrAttr> attrs = SquareAttributes(Member(content, uiStageDataFileID(stage)));
        ASSERT_EQ(attrs.size(), static_cast<size_t>(btl_map_grid::kSquareNum));
        const SStageObjects objects = SortedObjects(Member(content, uiArrDataFileID(stage)));
        const std::vector<SObject>& camps = objects.camps;
        const std::vector<SObject>& forts = objects.forts;
        ASSERT_EQ(camps.size(), 2u) << "both sides' camps";
        for (const auto& [objects, ground] : {std::pair{&camps, &kCampGround}, std::pair{&forts, &kFortGround}}) {
            std::string apart;
            for (const std::string& square : GroundApart(attrs, *objects, *ground)) {
                apart += "\n  " + square;
            }
            EXPECT_TRUE(apart.empty()) << ground->pcName << " ground lies apart from the arrangement's " << ground->pcName
                                       << "s, first squares:" << apart;
        }
        std::string unreached;
        for (const std::string& object : Unreached(GridFiles(content, stage), stage, objects)) {
            unreached += "\n  " + object;
        }
        EXPECT_TRUE(unreached.empty()) << "not reached by an ordinary unit from a side's camp:" << unreached;
    }
#endif
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ReachableStageLand);
#ifdef QUOR_PROGRAM
INSTANTIATE_TEST_SUITE_P(BothContentSets, ReachableStageLand, ::testing::Values(QUOR_PLAYER_CONTENT_DIR, QUOR_CONTENT_DIR));
#endif

}  // namespace reachable_stage_land_test

namespace reachable_stage_land_test {

// A crossing of tier squares joins the land for an ordinary unit only as the path finder lets it: a
// versus field's river between the camps crossed nowhere but at its ford, the ford tier 1 on the north bank's row and
// tier 2 on the south's as the fords once were, is a way south only: the north bank's camp and fort
// are not reached from the camp south of the river, while the same ford of plain ground reaches every object.
TEST(ReachableStageLandFixture, ATierFordIsNoWayAcrossForAnOrdinaryUnit)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no built content";
#else
    namespace cb = content_builder;
    namespace kind = content_builder::btl_stage_design;
    const fs::path content = QUOR_PLAYER_CONTENT_DIR;
    // The second versus field: its camps on the river's two banks.
    const uint32_t stage = btl_map_stage_ids::kFirstVsStage + 1;
    const cb::SVersusLayout& layout = cb::GetVersusLayout(stage);
    const SStageObjects objects = SortedObjects(Member(content, btl_map_stage_ids::uiArrDataFileID(stage)));
    const std::map<uint32_t, Bytes> files = GridFiles(content, stage);
    ASSERT_EQ(SquareAttributes(files.at(btl_map_stage_ids::uiStageDataFileID(stage))).size(),
              static_cast<size_t>(btl_map_grid::kSquareNum));
    const auto with = [&](uint8_t northBank, uint8_t southBank) {
        std::map<uint32_t, Bytes> changed = files;
        Bytes& file = changed.at(btl_map_stage_ids::uiStageDataFileID(stage));
        const bool old = uiReadBe32(file.data() + 4) == btl_map_grid::kVersion2001;
        // Nodes x0..x1 of one row, of one kind, in the file's own numbering.
        const auto put = [&](int32_t x0, int32_t x1, int32_t row, uint8_t terrain) {
            for (int32_t x = x0; x <= x1; ++x) {
                const int32_t sx = CBtlPathFinder::kFirstSquare + x;
                const int32_t sy = CBtlPathFinder::kFirstSquare + row;
                file[btl_map_grid::kSqrAttrAt + 4u * static_cast<uint32_t>(sx * btl_map_grid::kSquareSide + sy) + 2] =
                    old ? cb::byOldTerrainKind(terrain) : terrain;
            }
        };
        for (int32_t row = layout.nRiverRow; row <= layout.nRiverRow + 1; ++row) {
            put(0, CBtlPathFinder::kNodeSide - 1, row, kind::kWater);
        }
        put(layout.nFordColumn, layout.nFordColumn + 1, layout.nRiverRow, northBank);
        put(layout.nFordColumn, layout.nFordColumn + 1, layout.nRiverRow + 1, southBank);
        return Unreached(changed, stage, objects);
    };
    ASSERT_EQ(objects.camps.size(), 2u);
    const auto southOfTheRiver = [&](int32_t side) {
        return objects.camps[side].sy - CBtlPathFinder::kFirstSquare > layout.nRiverRow + 1;
    };
    ASSERT_NE(southOfTheRiver(0), southOfTheRiver(1)) << "the camps on the river's two banks";
    const std::string kept = "by side " + std::to_string(southOfTheRiver(0) ? 0 : 1);
    const std::vector<std::string> plain = with(kind::kPlain, kind::kPlain);
    EXPECT_TRUE(plain.empty()) << "the ford of plain ground, first: " << (plain.empty() ? "" : plain[0]);
    const std::vector<std::string> tiers = with(kind::kTier1, kind::kTier2);
    EXPECT_FALSE(tiers.empty()) << "the ford of tier squares";
    for (const std::string& object : tiers) {
        EXPECT_EQ(object.rfind(kept, 0), 0u) << object << ": only the south bank's side is kept from the other bank";
    }
#endif
}

}  // namespace reachable_stage_land_test
