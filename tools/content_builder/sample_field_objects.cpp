// The sample content's field-object pictures, drawn as the arrangement records use them.
#include "content_builder/sample_field_objects.h"

#include "battle/field/btl_map_stage_ids.h"
#include "content_builder/archive_writer.h"
#include "content_builder/btl_arr_content.h"
#include "content_builder/btl_stage_content.h"
#include "ui/framework/parts_mgr_rows.h"

namespace content_builder {

namespace {

// The battle maps' colour and depth groups, by map.
constexpr uint32_t kBattleColorGroup = 164;
constexpr uint32_t kBattleDepthGroup = 196;

}  // namespace

std::vector<SContentResource> SampleFieldObjectResources()
{
    const uint32_t map = btl_map_stage_ids::uiMapOf(kSampleCastleStage);
    std::vector<SContentResource> resources;
    for (const SG1TKnownRow& row : kG1TLoadedDerivedRows) {
        const bool colour = row.uiGroup == kBattleColorGroup + map;
        if (colour || row.uiGroup == kBattleDepthGroup + map) {
            resources.push_back(
                {row.uiArchiveId, BuildLzpArchive(BuildObjectPictureArchive(row.uiLastPart - row.uiFirstPart + 1, !colour))});
        }
    }
    return resources;
}

}  // namespace content_builder
