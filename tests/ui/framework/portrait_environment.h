// A running portrait cache over the sample content's portraits, for tests of screens that show faces:
// the resource fixture's system, file system and heaps, the sample bundles and face flags file in its
// content folder, the resource, archive and UI-part managers and the global cache. Up() and Down()
// bracket a test that has a fixture of its own (the object's end brings it down when a test stops
// early). Up() clears the draw journal of the placeholders' drawing.
#pragma once

#include <string>

#include "content_builder/sample_portraits.h"
#include "content_builder/sample_startup.h"
#include "core/resource/resource_fixture.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/framework/surface_draw_journal.h"

namespace portrait_test {

class CPortraitEnvironment : public restest::ResourceFixture {
public:
    ~CPortraitEnvironment() override { Down(); }

    void Up()
    {
        m_bUp = true;
        SetUp();
        for (const content_builder::SContentFile& file : content_builder::BuildSampleBundles()) {
            fstest::WriteHostFile(m_Folders.Content() / file.strName, file.data.data(), file.data.size());
        }
        const content_builder::Bytes kao = content_builder::BuildKaoFlagsFile();
        fstest::WriteHostFile(m_Folders.Content() / "KaoData" / "KAODATA.VQX", std::string(kao.begin(), kao.end()));
        ASSERT_TRUE(InitResManager(&m_Heap));
        ASSERT_TRUE(InitArchivesMgr(&m_Heap));
        ASSERT_TRUE(InitPartsMgr(&m_Heap));
        ASSERT_NE(InitQuorFrameBuffer(&m_Heap), nullptr);
        ClearDrawCalls();
    }
    void Down()
    {
        if (!m_bUp) {
            return;
        }
        m_bUp = false;
        TermQuorFrameBuffer();
        TermPartsMgr();
        TearDown();
    }

private:
    void TestBody() override {}

    bool m_bUp = false;
};

}  // namespace portrait_test
