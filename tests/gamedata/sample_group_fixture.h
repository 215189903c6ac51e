// A fixture for tests of the sample content's UI part groups: the parts manager started over the
// fixture's heap, and a sample group built by the content builder and loaded into it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "content_builder/sample_battle_window_groups.h"
#include "content_builder/sample_startup.h"
#include "content_fixture.h"
#include "core/fs/input_stream.h"
#include "ui/framework/parts_mgr.h"

namespace scn_test {

class SampleGroupFixture : public ContentFixture {
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        ASSERT_TRUE(InitPartsMgr(&m_Heap));
    }
    void TearDown() override
    {
        TermPartsMgr();
        ContentFixture::TearDown();
    }

    // The sample's archive of group loaded, its parts in the look given (a group of the UI-part
    // table's or one of the battle windows' own).
    void LoadSampleGroup(int32_t group, content_builder::EPartLook look = content_builder::EPartLook::ID_CODED)
    {
        m_Archive = content_builder::BuildBattleWindowGroupArchive(group, look);
        for (const content_builder::SSampleUiGroup& g : content_builder::kSampleUiGroups) {
            if (g.nGroup == group) {
                m_Archive = content_builder::BuildSampleUiGroupArchive(g, look);
            }
        }
        ASSERT_FALSE(m_Archive.empty()) << "the sample carries no group " << group;
        ovra::CByteArrayInputStream stream;
        stream.Open(m_Archive.data(), 0, static_cast<uint32_t>(m_Archive.size()));
        ASSERT_TRUE(pGetPartsMgr()->bLoadFromStream(static_cast<EG1T>(group), &stream));
    }

    content_builder::Bytes m_Archive;
};

}  // namespace scn_test
