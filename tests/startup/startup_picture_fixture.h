// A content tree, the resource and archive managers, the work heap, the UI parts manager and a sprite screen for
// the start-up pictures and the backdrop built from them: the group holding a start-up picture's part
// can be loaded from a small archive whose part has the given size.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content_builder/archive_writer.h"
#include "content_builder/sample_content.h"
#include "core/fs/input_stream.h"
#include "core/resource/archives_mgr.h"
#include "core/resource/res_manager.h"
#include "core/resource/resource_fixture.h"
#include "core/system/cafe_system.h"
#include "gamedata/content_fixture.h"
#include "shell/work_allocator.h"
#include "startup/startup_base_dialog.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/surface_draw_journal.h"

namespace startup_test {

class StartupPictureFixture : public scn_test::ContentFixture {
protected:
    static constexpr uint32_t kWorkSize = 1u << 20;
    // The program's general work heap, for a test that reads the sample's start-up groups whole (the
    // main menu's room buttons, as large as the buttons, make group 86 a few MB).
    static constexpr uint32_t kProgramWorkSize = 0x2600000;

    // The content's resources besides the sample's groups, over a work heap of workSize bytes.
    void SetUpWith(const std::vector<content_builder::SContentResource>& resources, uint32_t workSize = kWorkSize)
    {
        ContentFixture::SetUp();
        for (const content_builder::SContentFile& file : content_builder::BuildContentTree({}, resources)) {
            WriteContent(file.strName, file.data);
        }
        ASSERT_TRUE(InitResManager(&m_Heap));
        ASSERT_TRUE(InitArchivesMgr(&m_Heap));
        m_pWork.reset(new uint8_t[workSize]);
        ASSERT_TRUE(pGetWorkAllocator()->Init(m_pWork.get(), workSize, 4, 4, 16));
        InstallHeapHooks();
        ASSERT_TRUE(InitPartsMgr(pAllocator()));
        CQuorSpriteScreenManager::AddSpriteScreen(&m_Screen);
        ClearDrawCalls();
    }
    void TearDown() override
    {
        CQuorSpriteScreenManager::RemoveSpriteScreen(&m_Screen);
        TermPartsMgr();
        TermArchivesMgr();
        EXPECT_EQ(pGetWorkAllocator()->GetUsedSize(), 0u) << "a work block was not given back";
        pGetWorkAllocator()->Term();
        TermResManager();
        RemoveHeapHooks();
        ContentFixture::TearDown();
    }

    static ovra::IMemoryAllocator* pAllocator() { return ovra::CCafeSystem::pGetSystem()->pGetAllocator(); }

    // Loads the group holding start-up picture id's part from an archive in which that part is
    // width x height (every other part of the group 1 x 1) over one small texture.
    void LoadPictureGroup(uint32_t id, uint16_t width, uint16_t height)
    {
        const ESurfaceParts part = static_cast<ESurfaceParts>(CStartupBaseDialog::kFirstPicturePart + id);
        const EG1T group = pGetPartsMgr()->GetG1TID(part);
        ASSERT_NE(group, EG1T_COUNT);
        const SG1TGroup& row = pGetPartsMgr()->GetGroup(group);
        std::vector<content_builder::SUiPartRecord> records;
        for (uint32_t p = row.uiFirstPart; p <= row.uiLastPart; ++p) {
            records.push_back(p == static_cast<uint32_t>(part) ? content_builder::SUiPartRecord{0, 0, width, height, 0}
                                                                : content_builder::SUiPartRecord{0, 0, 1, 1, 0});
        }
        m_Archive = restest::BuildLinkArchive(records, restest::BuildTextures({{2, 2, 1}}));
        ovra::CByteArrayInputStream stream;
        stream.Open(m_Archive.data(), 0, static_cast<uint32_t>(m_Archive.size()));
        ASSERT_TRUE(pGetPartsMgr()->bLoadFromStream(group, &stream));
    }

    // The surface draws recorded onto target since the last clear.
    static std::vector<CQuorSurface::SDrawParameter> DrawsOnto(const CQuorSurface* target)
    {
        std::vector<CQuorSurface::SDrawParameter> draws;
        for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
            const SDrawCall* call = pGetDrawCall(i);
            if (call != nullptr && call->eCall == EDrawCall::DRAW && call->pTarget == target) {
                draws.push_back(call->param);
            }
        }
        return draws;
    }

    std::unique_ptr<uint8_t[]> m_pWork;
    CQuorSpriteScreen m_Screen;
    restest::Bytes m_Archive;
};

}  // namespace startup_test
