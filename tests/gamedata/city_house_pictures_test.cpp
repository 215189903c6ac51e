// The city maps' buildings: every city map stands its twelve house slots in blocks of its own town,
// clear of the streets and the water and apart from each other, each slot's forty records at one
// place; and every house state the city view shows (at the highest level and while extended too) has
// a picture of its own in the colour group.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

#include "battle/field/btl_map_grid.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/btl_map_stage_ids.h"
#include "content_builder/btl_stage_content.h"
#include "content_builder/btl_stage_design.h"
#include "content_builder/city_house_pictures.h"
#include "strategy/screen/tac_domain_city.h"
#include "ui/framework/parts_mgr.h"

namespace city_house_pictures_test {

using namespace content_builder;
namespace kinds = content_builder::btl_stage_design;

constexpr int32_t kSide = btl_map_grid::kSquareSide;
// The footprint's squares: 5 picture pixels a square across, 720 / 256 down.
constexpr int32_t kAcross = kCityHouseWidth / 5;
constexpr int32_t kDown = kCityHouseHeight * kSide / 720;

TEST(CityHousePictures, EveryCityMapStandsItsSlotsInBlocksOfItsTown)
{
    for (uint32_t map = 0; map < 20; ++map) {
        SCOPED_TRACE(testing::Message() << "city map " << map);
        uint32_t city = 0;
        while (btl_map_stage_ids::kCityMap[city] != map) {
            ++city;
        }
        const uint32_t stage = btl_map_stage_ids::kFirstCityStage + city;
        const std::vector<uint8_t> terrain = SampleStageDesign(stage).terrain;
        const std::vector<SArrRecord> records = CityHouseRecords(map);
        ASSERT_EQ(records.size(), static_cast<size_t>(kCityHouseSlots * kCityRecordsPerSlot));
        std::vector<CNPOINT> places;
        for (int32_t slot = 0; slot < kCityHouseSlots; ++slot) {
            const SArrRecord& first = records[static_cast<size_t>(slot * kCityRecordsPerSlot)];
            for (int32_t k = 0; k < kCityRecordsPerSlot; ++k) {
                const SArrRecord& r = records[static_cast<size_t>(slot * kCityRecordsPerSlot + k)];
                EXPECT_EQ(r.square, first.square);
                EXPECT_EQ(r.picture, ptCityLayout(r.square));
                EXPECT_EQ(r.size, CNPOINT(kCityHouseWidth, kCityHouseHeight));
            }
            EXPECT_EQ(ptCityHouseSquare(map, slot), first.square);
            // No street or water under the building but at its very edge; in the town, which is
            // meadow, streets and houses, not the park's woods.
            int32_t streets = 0;
            for (int32_t sx = first.square.x + 1; sx < first.square.x + kAcross - 1; ++sx) {
                for (int32_t sy = first.square.y + 1; sy < first.square.y + kDown - 1; ++sy) {
                    const uint8_t kind = terrain[static_cast<size_t>(sx) * kSide + sy];
                    streets += kind == kinds::kRoad || kind == kinds::kWater || kind == kinds::kForest ? 1 : 0;
                }
            }
            EXPECT_EQ(streets, 0) << "slot " << slot;
            for (const CNPOINT& other : places) {
                EXPECT_TRUE(std::abs(other.x - first.square.x) >= kAcross || std::abs(other.y - first.square.y) >= kDown)
                    << "slot " << slot << " overlaps another";
            }
            places.push_back(first.square);
        }
    }
}

TEST(CityHousePictures, EachHouseStateHasAPictureOfItsOwn)
{
    // The states the city view shows with the group's parts: a vacant plot, a site, the eight kinds
    // below level 5, at level 5 and while extended (by the view's own object offsets).
    std::vector<uint32_t> parts = {
        CTacDomainCity::uiHouseToObjKind(-1, 1, 0, 1, 0),
        CTacDomainCity::uiHouseToObjKind(0, 0, 0, 1, 0),
    };
    for (int32_t kind = 0; kind < 8; ++kind) {
        parts.push_back(CTacDomainCity::uiHouseToObjKind(kind * 5, 1, kind, 2, 0));
        EXPECT_EQ(parts.back(), kCityHouseKindPart[kind]) << kind;
        parts.push_back(CTacDomainCity::uiHouseToObjKind(kind * 5 + 4, 1, kind, 5, 0));
        EXPECT_EQ(parts.back(), kCityHouseKindPart[kind] + kCityHouseTopLevelPart) << kind;
        parts.push_back(CTacDomainCity::uiHouseToObjKind(kind * 5 + 1, 1, kind, 2, 1));
        EXPECT_EQ(parts.back(), kCityHouseKindPart[kind] + kCityHouseExtendingPart) << kind;
    }
    // The colour group holds every one of them.
    const SG1TGroup& group = kDefaultG1TGroups[static_cast<size_t>(CBtlObjManager::GetColorG1TID(50))];
    EXPECT_GT(group.uiLastPart - group.uiFirstPart, *std::max_element(parts.begin(), parts.end()));
    EXPECT_EQ(parts[0], kCityVacantPart);
    EXPECT_EQ(parts[1], kCitySitePart);
    std::set<std::vector<uint32_t>> pictures;
    for (uint32_t part : parts) {
        const std::vector<uint32_t> pixels = CityHousePicture(part);
        ASSERT_EQ(pixels.size(), static_cast<size_t>(kCityHouseWidth * kCityHouseHeight));
        const auto opaque = std::count_if(pixels.begin(), pixels.end(), [](uint32_t c) { return c >> 24 == 0xFF; });
        // The plot is solid (the pointer finds the house anywhere on it) but for its cut corners.
        EXPECT_GT(opaque, kCityHouseWidth * kCityHouseHeight * 95 / 100) << part;
        EXPECT_EQ(pixels[0], 0u) << part;
        EXPECT_TRUE(pictures.insert(pixels).second) << "part " << part << " looks like another";
    }
}

}  // namespace city_house_pictures_test
