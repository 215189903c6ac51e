// The land of every stage the program can reach, in both built content sets: the stages the campaign's
// battle settings name, the battle practice's three stages and the online matches' versus stages each
// have their map picture, mini-map, height file, arrangement and path finder's map info; and on each
// the camps and forts of its arrangement stand on ground its height file lets units stand on, with
// side 0's camp joined to side 1's over passable squares, so that the armies can meet; and the ground
// of camps and forts (what the picture draws and the path grid marks) lies under the arrangement's
// camps and forts and nowhere else, each of them inside the squares the path grid covers.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/field/btl_map_grid.h"
#include "battle/field/btl_map_stage_ids.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_path_finder.h"
#include "battle/field/btl_path_node.h"
#include "battle/scene/btl_entry.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/campaign_config.h"
#include "core/lowlib/big_endian.h"
#include "core/resource/knil_bundle.h"
#include "core/resource/res_manager.h"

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

// Whether units may stand on each square, by its kind as the path grid reads it.
std::vector<bool> PassableSquares(const std::vector<SSqrAttr>& attrs)
{
    std::vector<bool> passable(attrs.size());
    for (size_t i = 0; i < attrs.size(); ++i) {
        SBtlPathNode node;
        node.CreateFromSqrAttr(attrs[i]);
        passable[i] = !node.isImpassable();
    }
    return passable;
}

// The squares reached from start over passable squares, a side at a time.
std::vector<bool> Reached(const std::vector<bool>& passable, int32_t sx, int32_t sy)
{
    constexpr int32_t kSide = btl_map_grid::kSquareSide;
    std::vector<bool> reached(passable.size(), false);
    std::vector<int32_t> queue;
    const auto visit = [&](int32_t x, int32_t y) {
        const int32_t i = x * kSide + y;
        if (x >= 0 && y >= 0 && x < kSide && y < kSide && passable[i] && !reached[i]) {
            reached[i] = true;
            queue.push_back(i);
        }
    };
    visit(sx, sy);
    for (size_t at = 0; at < queue.size(); ++at) {
        const int32_t x = queue[at] / kSide;
        const int32_t y = queue[at] % kSide;
        visit(x + 1, y);
        visit(x - 1, y);
        visit(x, y + 1);
        visit(x, y - 1);
    }
    return reached;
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

// Record kinds of a camp's first record and of the forts' first records.
constexpr uint32_t kCampKind = 0;
constexpr uint32_t kFortKinds[] = {2, 83};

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
        const std::vector<bool> passable = PassableSquares(attrs);
        std::vector<SObject> camps;
        std::vector<SObject> forts;
        for (const SObject& o : Objects(Member(content, uiArrDataFileID(stage)))) {
            if (o.uiKind == kCampKind) {
                camps.push_back(o);
            } else if (o.uiKind == kFortKinds[0] || o.uiKind == kFortKinds[1]) {
                forts.push_back(o);
            }
        }
        ASSERT_EQ(camps.size(), 2u) << "both sides' camps";
        for (const auto& [objects, ground] : {std::pair{&camps, &kCampGround}, std::pair{&forts, &kFortGround}}) {
            std::string apart;
            for (const std::string& square : GroundApart(attrs, *objects, *ground)) {
                apart += "\n  " + square;
            }
            EXPECT_TRUE(apart.empty()) << ground->pcName << " ground lies apart from the arrangement's " << ground->pcName
                                       << "s, first squares:" << apart;
        }
        const std::vector<bool> reached = Reached(passable, camps[0].sx, camps[0].sy);
        for (const std::vector<SObject>* objects : {&camps, &forts}) {
            for (const SObject& o : *objects) {
                EXPECT_TRUE(reached[static_cast<size_t>(o.sx) * btl_map_grid::kSquareSide + o.sy])
                    << "the object of kind " << o.uiKind << " at square (" << o.sx << ", " << o.sy
                    << ") is not reached over passable ground from side 0's camp";
            }
        }
    }
#endif
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ReachableStageLand);
#ifdef QUOR_PROGRAM
INSTANTIATE_TEST_SUITE_P(BothContentSets, ReachableStageLand, ::testing::Values(QUOR_PLAYER_CONTENT_DIR, QUOR_CONTENT_DIR));
#endif

}  // namespace reachable_stage_land_test
