// The sample content's cloud pictures for a picture test of a screen with clouds: the sample's
// archive of the parts group that holds the cloud and shadow parts, loaded into the parts manager;
// and the clouds a person sees on the screen.
#pragma once

#include <cstdint>
#include <vector>

#include "content_builder/sample_map_anime_pictures.h"
#include "core/fs/input_stream.h"
#include "core/lowlib/geometry.h"
#include "strategy/mapfx/cloud_manager.h"
#include "ui/framework/parts_mgr.h"

namespace cloud_pictures {

// The group loaded; -1 when no group holds both parts or its archive does not load.
inline EG1T eLoad()
{
    for (int32_t g = 0; g < EG1T_COUNT; ++g) {
        const SG1TGroup& row = pGetPartsMgr()->GetGroup(static_cast<EG1T>(g));
        if (row.uiFirstPart <= CCloudManager::kCloudPart && CCloudManager::kShadowPart <= row.uiLastPart &&
            row.uiLastPart != UINT32_MAX) {
            const std::vector<uint8_t> archive = content_builder::BuildDrawnMapAnimeGroupArchive(row.uiFirstPart, row.uiLastPart);
            ovra::CByteArrayInputStream stream;
            const bool loaded = stream.Open(archive.data(), 0, static_cast<uint32_t>(archive.size())) &&
                                pGetPartsMgr()->bLoadFromStream(static_cast<EG1T>(g), &stream);
            stream.Close();
            return loaded ? static_cast<EG1T>(g) : static_cast<EG1T>(-1);
        }
    }
    return static_cast<EG1T>(-1);
}

// The clouds (or their shadows) under way that stand at least partly on a screen of the size.
inline int32_t nOnScreen(CCloudManager& clouds, const CNPOINT& screen, bool shadows)
{
    int32_t shown = 0;
    for (int32_t i = 0; i < CCloudManager::kCloudNum; ++i) {
        const CCloudObj& cloud = shadows ? clouds.rShadow(i) : clouds.rCloud(i);
        const CREGION& r = cloud.rGetSprite().rcGetArea();
        shown += cloud.nGetState() != CCloudObj::IDLE && r.x < screen.x && r.y < screen.y && r.x + r.width > 0 &&
                         r.y + r.height > 0
                     ? 1
                     : 0;
    }
    return shown;
}

}  // namespace cloud_pictures
