// The UI parts of the new game's step tests: group 0 with the country map's backdrop, dot and
// country shapes at their sizes, the middle map's groups, and the start-up pictures' group with the
// country map's picture, all id-coded so that pictures of the screens show which part is where.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "content_builder/id_coded_parts.h"
#include "content_builder/sample_startup.h"
#include "core/fs/input_stream.h"
#include "startup/newgame/startup_map.h"
#include "startup/startup_base_dialog.h"
#include "ui/framework/parts_mgr.h"
#include "ui/widgets/widget_parts_fixture.h"

namespace newgame_parts {

// Group 0 with the country map's backdrop (part 132, 308 x 400), the city dot (141, 8 x 8) and the
// 40 country shapes (187 on) at their territories' sizes.
inline std::vector<content_builder::SIdCodedPartSize> Group0Sizes()
{
    std::vector<content_builder::SIdCodedPartSize> sizes;
    for (int32_t part = 0; part <= 226; ++part) {
        content_builder::SIdCodedPartSize size = content_builder::IdCodedPartSize(part);
        if (part == CStartupMap::kBackdropPart) {
            size = {308, 400};
        } else if (part == CStartupMap::kDotPart) {
            size = {8, 8};
        } else if (part >= CStartupMap::kShapePartFirst && part < CStartupMap::kShapePartFirst + 40) {
            const CREGION country = CStartupMap::rgGetCountryRegion(part - CStartupMap::kShapePartFirst);
            size = {static_cast<uint16_t>(country.width), static_cast<uint16_t>(country.height)};
        }
        sizes.push_back(size);
    }
    return sizes;
}

// Group 0 above, and the middle map's groups (84: its background, areas in their sizes, markers,
// city sprite and ring; 281: the city icons) in archives of the test's own.
inline std::vector<widget_parts_fixture::SOwnGroup> OwnGroups()
{
    std::vector<content_builder::SIdCodedPartSize> map;
    for (int32_t part = 1091; part <= 1188; ++part) {
        map.push_back(content_builder::MiddleMapPartSize(part));
    }
    std::vector<content_builder::SIdCodedPartSize> icons;
    for (int32_t part = 4865; part <= 4881; ++part) {
        icons.push_back(content_builder::MiddleMapPartSize(part));
    }
    return {{84, 1850, 1091, 1188, map, content_builder::kMiddleMapLayout},
            {281, 1851, 4865, 4881, icons},
            {0, 1400, 0, 226, Group0Sizes()}};
}

// The group holding the start-up pictures' parts, id-coded, with the country map's picture
// (32) at 308 x 400.
inline void LoadPictureGroup(content_builder::Bytes& archive)
{
    const ESurfaceParts part =
        static_cast<ESurfaceParts>(CStartupBaseDialog::kFirstPicturePart + CStartupMap::kBackdropPicture);
    const EG1T group = pGetPartsMgr()->GetG1TID(part);
    ASSERT_NE(group, EG1T_COUNT);
    const SG1TGroup& row = pGetPartsMgr()->GetGroup(group);
    std::vector<content_builder::SIdCodedPartSize> sizes;
    for (uint32_t p = row.uiFirstPart; p <= row.uiLastPart; ++p) {
        sizes.push_back(p == static_cast<uint32_t>(part) ? content_builder::SIdCodedPartSize{308, 400}
                                                          : content_builder::SIdCodedPartSize{1, 1});
    }
    archive = content_builder::BuildIdCodedPartArchive(static_cast<int32_t>(row.uiFirstPart), sizes,
                                                                content_builder::EIdCodedLayout::ROWS);
    ovra::CByteArrayInputStream stream;
    stream.Open(archive.data(), 0, static_cast<uint32_t>(archive.size()));
    ASSERT_TRUE(pGetPartsMgr()->bLoadFromStream(group, &stream));
}

}  // namespace newgame_parts
