// The sample content's field-object pictures, drawn as the arrangement records use them.
#include "content_builder/sample_field_objects.h"

#include <algorithm>
#include <map>

#include "battle/field/btl_map_stage_ids.h"
#include "content_builder/archive_writer.h"
#include "content_builder/btl_arr_content.h"
#include "content_builder/btl_stage_content.h"

namespace content_builder {

std::vector<SContentResource> SampleFieldObjectResources()
{
    using namespace btl_map_stage_ids;
    // The stages the sample draws name the archives of their maps' colour and depth groups; an
    // archive holds as many parts as the largest group that names it.
    std::map<uint32_t, std::pair<uint32_t, bool>> archives;  // id: parts, depth
    const auto name = [&archives](uint32_t group, bool depth) {
        if (const SG1TKnownRow* row = pcLoadedGroupRow(group); row != nullptr) {
            auto& [parts, isDepth] = archives[row->uiArchiveId];
            parts = std::max(parts, row->uiLastPart - row->uiFirstPart + 1);
            isDepth = depth;
        }
    };
    for (uint32_t stage : kSampleBattleStages) {
        name(uiObjectColorGroup(stage), false);
        name(uiObjectDepthGroup(stage), true);
    }
    std::vector<SContentResource> resources;
    for (const auto& [id, archive] : archives) {
        resources.push_back({id, BuildLzpArchive(BuildObjectPictureArchive(archive.first, archive.second))});
    }
    return resources;
}

}  // namespace content_builder
