// Unit icons over the sample castle's field on the gl backend, from id-coded pictures (each part's
// colour names it): six units close together, their icons pushed off each other by the frame's pass,
// one turned towards its opponent with its dotted leader line, one routed (dimmed face, rout sign), one
// selected (enlarged plate).
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "battle/field/btl_map_manager.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/ui/unit_icon.h"
#include "content_builder/btl_stage_content.h"
#include "content_builder/id_coded_parts.h"
#include "core/fs/input_stream.h"
#include "platform/gx2/gl/display_gl_fixture.h"
#include "support/test_heap.h"
#include "ui/framework/parts_mgr.h"

namespace unit_icon_gl_test {

// The icon's pictures at sizes a person can make out: frames 106 x 40, faces and signs 32 x 32, the
// rout sign's sheet, the defender's signs, the fort plates; 8 x 8 for the rest of their groups.
content_builder::SIdCodedPartSize IconPartSize(int32_t part)
{
    static const std::map<int32_t, content_builder::SIdCodedPartSize> kSizes = {
        {2461, {106, 40}}, {2462, {106, 40}}, {2463, {106, 40}}, {2310, {106, 40}}, {2386, {32, 32}},
        {2388, {120, 16}}, {2363, {32, 32}},  {2323, {32, 32}},  {2460, {112, 46}}, {5051, {224, 20}},
        {2471, {12, 12}},  {2472, {12, 12}},  {2473, {12, 12}},  {2474, {12, 12}},  {2475, {12, 12}},
        {2476, {12, 12}},  {2477, {12, 12}},  {2478, {12, 12}},
    };
    const auto found = kSizes.find(part);
    return found != kSizes.end() ? found->second : content_builder::SIdCodedPartSize{8, 8};
}

class UnitIconPictureGl : public display_gl_fixture::CCastleStageShaderGl {
protected:
    void SetUp() override
    {
        CCastleStageShaderGl::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(m_Surfaces.isReady());
        ASSERT_TRUE(InitPartsMgr(m_Surfaces.pGet()));
        for (const int32_t part : {2310, 2386, 2388, 2363, 2323, 2460, 2474, 2478, 5051}) {
            const EG1T group = pGetPartsMgr()->GetG1TID(static_cast<ESurfaceParts>(part));
            if (pGetPartsMgr()->nGetRefCount(group) != 0) {
                continue;
            }
            const SG1TGroup& row = pGetPartsMgr()->GetGroup(group);
            std::vector<content_builder::SIdCodedPartSize> sizes;
            for (uint32_t p = row.uiFirstPart; p <= row.uiLastPart; ++p) {
                sizes.push_back(IconPartSize(static_cast<int32_t>(p)));
            }
            const content_builder::Bytes archive = content_builder::BuildIdCodedPartArchive(
                static_cast<int32_t>(row.uiFirstPart), sizes, content_builder::EIdCodedLayout::ROWS);
            ovra::CByteArrayInputStream stream;
            ASSERT_TRUE(stream.Open(archive.data(), 0, static_cast<uint32_t>(archive.size())));
            ASSERT_TRUE(pGetPartsMgr()->bLoadFromStream(group, &stream)) << group;
        }
        m_Map.Init(1280, 720);
        CUnitIcon::rGetFrame() = CUnitIcon::SFrame();
        CUnitIcon::InitializeCycle();
    }
    void TearDown() override
    {
        for (CUnitIcon& icon : m_aIcons) {
            icon.Destroy();
        }
        m_Map.DestroyStageData();
        m_Map.Term();
        TermPartsMgr();
        CCastleStageShaderGl::TearDown();
    }

    static constexpr int32_t kIcons = 6;
    CTestHeap m_Surfaces{48u << 20};
    CBtlMapManager m_Map;
    CUnitManager m_Manager;
    CUnitFormation m_aUnits[kIcons];
    CUnitIcon m_aIcons[kIcons];
};

TEST_F(UnitIconPictureGl, SixIconsOverTheCastleField)
{
    ASSERT_TRUE(m_Map.CreateStageData(static_cast<EZoomMode>(0), content_builder::kSampleCastleStage, m_Surfaces.pGet(),
                                      nullptr, 1, 1));
    m_Map.Update(CNPOINT(148 * 12, 104 * 21 / 2));
    // The units' points on the screen: a cluster in the middle and one apart.
    const CNPOINT kPoints[kIcons] = {{560, 420}, {590, 430}, {620, 425}, {575, 450}, {900, 520}, {300, 300}};
    CUnitIcon* icons[kIcons];
    for (int32_t i = 0; i < kIcons; ++i) {
        m_aUnits[i].SetUnitID(i * 5);
        m_aUnits[i].SetBattleSide(static_cast<EBTL_SIDE>(i < 3 ? 0 : 1));
        m_aUnits[i].SetHeiryoku(1000);
        ASSERT_TRUE(m_aIcons[i].bCreate(&m_Manager, &m_aUnits[i], nullptr, m_Surfaces.pGet())) << i;
        m_aIcons[i].InitSpritePos(kPoints[i]);
        icons[i] = &m_aIcons[i];
    }
    // Unit 4 has fought its opponent to the north-east long enough to turn its icon: the line shows.
    m_aIcons[4].DecideSpritePosWithDir(kPoints[4], CNPOINT(32'768, -8'000));
    m_aUnits[3].SetState(CUnitFormation::kUnitRouted);
    m_aUnits[0].SetDispFlags(CUnitFormation::kDispFocus);
    CUnitIcon::rGetFrame().nOpeMode = 1;
    for (CUnitIcon& icon : m_aIcons) {
        icon.ManagedDraw();
    }
    CUnitIcon::nResolveOverlaps(icons, kIcons);
    for (CUnitIcon& icon : m_aIcons) {
        icon.UpdateSpritePos(CNPOINT(), 1000);
        icon.ManagedDraw();
    }
    EXPECT_FALSE(m_aIcons[4].rGetDot(0).isVisible() == false);
    EXPECT_EQ(m_aIcons[0].nGetScale(), 11);
    EXPECT_TRUE(picture_golden::MatchesGolden("unit_icons_field", Frame()));
}

}  // namespace unit_icon_gl_test
