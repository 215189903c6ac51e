// The widget tests' environment: the resource fixture's volumes, engine system and heaps with the
// archives of the sample content's UI-part groups (id-coded, or painted alike in both looks) or a
// group's archive of the test's own, and the parts manager; optionally the graphics device over the
// gl backend, so that compositions draw real pixels that decode back into part numbers.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "content_builder/id_coded_parts.h"
#include "content_builder/player_parts.h"
#include "content_builder/sample_battle_window_groups.h"
#include "content_builder/sample_campaign_map_pictures.h"
#include "content_builder/sample_portraits.h"
#include "content_builder/sample_promotion_parts.h"
#include "content_builder/sample_startup.h"
#include "core/fs/input_stream.h"
#include "core/resource/resource_fixture.h"
#include "gfx/device/device_fixture.h"
#include "platform/gx2/gx2_backend.h"
#include "ui/framework/cafe_surface_util.h"
#include "ui/framework/font_content_fixture.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"

namespace widget_parts_fixture {

// A group with an archive of the test's own: its parts first..last, of the sizes given (none: the
// sample content's id-coded sizes), packed so, id-coded or drawn as the player's set draws them; or,
// with bSample, the sample content's archive of the group in the fixture's look.
struct SOwnGroup {
    int32_t nGroup;
    uint32_t uiArchive;
    uint32_t uiFirst;
    uint32_t uiLast;
    std::vector<content_builder::SIdCodedPartSize> aSizes;
    content_builder::EIdCodedLayout eLayout = content_builder::EIdCodedLayout::ROWS;
    content_builder::EPartLook eLook = content_builder::EPartLook::ID_CODED;
    bool bSample = false;
};

// A group of the test's own parts (of these sizes) in the program's row of the group: its archive and
// range as the program's table gives them.
inline SOwnGroup OwnGroupInProgramRow(int32_t group, std::vector<content_builder::SIdCodedPartSize> sizes = {})
{
    const SG1TGroup& row = kDefaultG1TGroups[static_cast<size_t>(group)];
    return {group, row.uiArchiveId, row.uiFirstPart, row.uiLastPart, std::move(sizes)};
}

// The sample content's group in the program's row, among a test's own groups.
inline SOwnGroup SampleGroupInProgramRow(int32_t group)
{
    SOwnGroup own = OwnGroupInProgramRow(group);
    own.bSample = true;
    return own;
}

class WidgetPartsFixture : public restest::ResourceFixture {
protected:
    void TearDown() override
    {
        TermPartsMgr();
        if (m_pDevice != nullptr) {
            plat::bGx2SelectBackend(plat::GX2_BACKEND_NULL, nullptr);
            CCafeSurfaceUtil::Reset();
            device_fixture::CDeviceHost::Release();
            m_pDevice = nullptr;
        }
        ResourceFixture::TearDown();
    }

    // For tests that draw texts and faces: the synthetic fonts and the face flags file in the content
    // folder, and the sample portraits' resources.
    void WriteFontsAndPortraits()
    {
        for (const content_builder::SContentFile& file : font_content_fixture::SyntheticFontFiles()) {
            fstest::WriteHostFile(m_Folders.Content() / file.strName, file.data.data(), file.data.size());
        }
        const content_builder::Bytes kao = content_builder::BuildKaoFlagsFile();
        fstest::WriteHostFile(m_Folders.Content() / "KaoData" / "KAODATA.VQX", std::string(kao.begin(), kao.end()));
        for (const content_builder::SContentResource& r : content_builder::SamplePortraitResources()) {
            m_Resources[r.uiId] = r.data;
        }
    }

    // The sample content's archive of group: one of its id-coded groups, its parts in the fixture's
    // look, or one the sample paints alike in both looks (the bands' frame 44 and plates 68, the
    // candidate cards' plate 52 and the promotion's other groups).
    void WriteGroup(int32_t group)
    {
        for (const content_builder::SSampleUiGroup& g : content_builder::kSampleUiGroups) {
            if (g.nGroup == group) {
                m_Resources[g.uiArchive] = restest::Lzp(content_builder::BuildSampleUiGroupArchive(g, m_eLook));
                return;
            }
        }
        const uint32_t archive = kDefaultG1TGroups[group].uiArchiveId;
        // The battle windows' groups (the unit window's boxes among them), which the sample writes
        // with the battle's content.
        if (const content_builder::Bytes battle = content_builder::BuildBattleWindowGroupArchive(group, m_eLook);
            !battle.empty()) {
            m_Resources[archive] = restest::Lzp(battle);
            return;
        }
        for (const auto* painted :
             {&content_builder::SampleCampaignMapResources(), &content_builder::SamplePromotionPartResources(m_eLook)}) {
            for (const content_builder::SContentResource& r : *painted) {
                if (r.uiId == archive) {
                    m_Resources[archive] = r.data;
                    return;
                }
            }
        }
        ADD_FAILURE() << "the sample carries no group " << group;
    }
    void WriteGroups(std::initializer_list<int32_t> groups)
    {
        for (int32_t g : groups) {
            WriteGroup(g);
        }
    }
    // An archive of the test's own for group: its parts (the program's range) of these sizes.
    void WriteOwnGroup(int32_t group, const std::vector<content_builder::SIdCodedPartSize>& sizes,
                       content_builder::EIdCodedLayout layout)
    {
        const SG1TGroup& row = kDefaultG1TGroups[group];
        ASSERT_EQ(sizes.size(), row.uiLastPart - row.uiFirstPart + 1) << "group " << group;
        m_Resources[row.uiArchiveId] = restest::Lzp(
            content_builder::BuildIdCodedPartArchive(static_cast<int32_t>(row.uiFirstPart), sizes, layout));
    }

    // The archives of groups of the test's own, written before StartParts.
    void WriteOwnGroups(const std::vector<SOwnGroup>& own)
    {
        for (const SOwnGroup& g : own) {
            if (g.bSample) {
                WriteGroup(g.nGroup);
                continue;
            }
            std::vector<content_builder::SIdCodedPartSize> sizes = g.aSizes;
            if (sizes.empty()) {
                for (uint32_t part = g.uiFirst; part <= g.uiLast; ++part) {
                    sizes.push_back(content_builder::IdCodedPartSize(static_cast<int32_t>(part)));
                }
            }
            EXPECT_EQ(sizes.size(), g.uiLast - g.uiFirst + 1) << "group " << g.nGroup;
            // An id past the bundles has no place in them: its archive would land on another's.
            EXPECT_LT(g.uiArchive, kResIdCount) << "group " << g.nGroup;
            m_Resources[g.uiArchive] = restest::Lzp(content_builder::BuildPartArchive(
                g.eLook, g.nGroup, static_cast<int32_t>(g.uiFirst), sizes, g.eLayout));
        }
    }
    // The group table with those groups' archives and ranges (the rows that held their parts left
    // without them), once the parts manager runs.
    static void LoadOwnTable(const std::vector<SOwnGroup>& own)
    {
        restest::Bytes table;
        for (int32_t g = 0; g < EG1T_COUNT; ++g) {
            SG1TGroup row = kDefaultG1TGroups[static_cast<size_t>(g)];
            for (const SOwnGroup& o : own) {
                if (o.nGroup == g) {
                    row = SG1TGroup{o.uiArchive, o.uiFirst, o.uiLast};
                } else if (row.uiFirstPart <= row.uiLastPart && row.uiFirstPart <= o.uiLast &&
                           o.uiFirst <= row.uiLastPart) {
                    row = SG1TGroup{row.uiArchiveId, UINT32_MAX, 0};
                }
            }
            restest::AppendBe32(table, row.uiArchiveId);
            restest::AppendBe32(table, row.uiFirstPart);
            restest::AppendBe32(table, row.uiLastPart);
        }
        ovra::CByteArrayInputStream stream;
        stream.Open(table.data(), 0, static_cast<uint32_t>(table.size()));
        ASSERT_TRUE(pGetPartsMgr()->bLoadGroupTable(&stream));
    }

    // The bundles written, the archives and the parts manager started.
    void StartParts()
    {
        StartArchives();
        ASSERT_TRUE(InitPartsMgr(&m_Heap));
    }

    // The graphics device made and reset over the gl backend; the test fails without an EGL display.
    void StartGlDevice()
    {
        ASSERT_TRUE(m_Host.bPrepare());
        m_pDevice = m_Host.pCreateReset();
        ASSERT_NE(m_pDevice, nullptr);
        std::string error;
        if (!plat::bGx2SelectBackend(plat::GX2_BACKEND_GL, &error)) {
            GTEST_FAIL() << "the gl backend needs an EGL display (Mesa, surfaceless): " << error;
        }
        ASSERT_TRUE(m_pDevice->Reset(device_fixture::CDeviceHost::GameParams(6), nullptr));
    }

    // A cleared format-9 render-target surface of the heap.
    CQuorSurface* pSurface(int32_t width, int32_t height)
    {
        CQuorSurface* surface = CQuorSurface::pNewFromAllocator(&m_Heap);
        EXPECT_NE(surface, nullptr);
        if (surface != nullptr) {
            EXPECT_TRUE(surface->bCreateEmptyImage(width, height, &m_Heap, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1));
        }
        return surface;
    }

    // A part's rectangle in its loaded group.
    static CREGION rcPart(int32_t part)
    {
        CREGION region;
        EXPECT_NE(pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(part), &region), nullptr) << part;
        return region;
    }

    device_fixture::CDeviceHost m_Host;
    ovra::CCafeGraphicsDevice* m_pDevice = nullptr;
    // The look of the sample's groups WriteGroup writes: id-coded, which the pictures decode, unless a
    // test shows the player's.
    content_builder::EPartLook m_eLook = content_builder::EPartLook::ID_CODED;
};

}  // namespace widget_parts_fixture
