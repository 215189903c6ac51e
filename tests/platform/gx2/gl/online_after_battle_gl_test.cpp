// The online mode's after-battle result screen on the gl backend, from id-coded UI parts and the
// sample's online image sets: a battle the local player won, both record cards counting it side by
// side, and the rows between them (troops, headquarters troops, officers left, the secret plan or a
// dash, the time left). The presented TV frame, at half size, is compared with its golden.
#include <gtest/gtest.h>

#include <vector>

#include "content_builder/sample_online_images.h"
#include "online/core/net_record_card.h"
#include "online/core/quor_net.h"
#include "online/scenes/online_after_battle_view.h"
#include "online/scenes/online_frame_buffer.h"
#include "widget_gl_fixture.h"

namespace online_after_battle_gl_test {

using W = _SOnlineAfterBattleDlgParam;

class OnlineAfterBattleGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        // The record cards' pictures (the online image sets), the side plates (107), the row plates
        // (141), the time frame (68) and the band (44).
        for (const content_builder::SContentResource& r : content_builder::SampleOnlineImageSetResources()) {
            m_Resources[r.uiId] = r.data;
        }
        StartScreen({107, 141, 68, 44, 82}, {});
        ASSERT_NE(InitOnlineFrameBuffer(&m_Heap), nullptr);
        m_Work.resize(0x40000);
        ASSERT_TRUE(m_WorkHeap.Init(m_Work.data(), static_cast<uint32_t>(m_Work.size()), 4, 4, 16));
        ASSERT_NE(g_QuorNet.Initialize(&m_WorkHeap), nullptr);
    }
    void TearDown() override
    {
        TermOnlineFrameBuffer();
        g_QuorNet.Destroy();
        WidgetGlFixture::TearDown();
    }
    static _SNetRecordCardData Card(const char* name, int32_t brave, int32_t battles, int32_t wins, int32_t losses)
    {
        _SNetRecordCardData card;
        card.SetName(name);
        card.Set<SNetRecordCardData::kBrave>(brave);
        card.Set<SNetRecordCardData::kPlay>(battles);
        card.Set<SNetRecordCardData::kWin>(wins);
        card.Set<SNetRecordCardData::kLose>(losses);
        return card;
    }

    std::vector<uint8_t> m_Work;
    ovra::CSafeMemoryAllocator m_WorkHeap;
};

TEST_F(OnlineAfterBattleGl, AWonBattleSideBySide)
{
    _SNetEndUserMatchResult result{};
    result.aRecordCard[0] = Card("Own", 1500, 10, 6, 4);
    result.aRecordCard[1] = Card("Rival", 2500, 20, 10, 10);
    g_QuorNet.pGetWorkData()->rGetEndUserMatchResult().SetData(result);
    W param{};
    const int32_t words[W::WORD_NUM] = {1, 0, 5000, 3100, 4800, 900, 700, 0, 6, 4, 5, 1, 70, 60, 42};
    std::copy(std::begin(words), std::end(words), param.anWord);
    COnlineAfterBattleView view;
    view.Initialize(nullptr, nullptr, &m_Heap);
    view.SetParam(param);
    view.Open();
    const plat::SGx2Frame picture = HalfSize(Frame());
    view.Close();
    view.Destroy();
    EXPECT_TRUE(picture_golden::MatchesGolden("online_after_battle", picture));
}

}  // namespace online_after_battle_gl_test
