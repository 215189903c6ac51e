// The widget tests' environment: the resource fixture's volumes, engine system and heaps with the
// archives of the sample content's id-coded UI-part groups (or a group's archive of the test's own)
// and the parts manager; optionally the graphics device over the gl backend, so that compositions
// draw real pixels that decode back into part numbers.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "content_builder/id_coded_parts.h"
#include "content_builder/sample_startup.h"
#include "core/resource/resource_fixture.h"
#include "gfx/device/device_fixture.h"
#include "platform/gx2/gx2_backend.h"
#include "ui/framework/cafe_surface_util.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"

namespace widget_parts_fixture {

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

    // The sample content's archive of group (one of its id-coded groups).
    void WriteGroup(int32_t group)
    {
        for (const content_builder::SSampleUiGroup& g : content_builder::kSampleUiGroups) {
            if (g.nGroup == group) {
                m_Resources[g.uiArchive] = restest::Lzp(content_builder::BuildSampleUiGroupArchive(g));
                return;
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
};

}  // namespace widget_parts_fixture
