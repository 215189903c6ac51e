// The sub-command window: its size and buttons by count, its place kept on the display, its refusals
// of a second creation and of five commands, the pushes of its buttons handed to the owner and the
// cancels that end its modal wait with -1.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gamedata/realm/house_design.h"
#include "rules/cmd_ctrl_util.h"
#include "strategy/screen/sub_cmd_win.h"
#include "support/test_heap.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/nar_button.h"

namespace sub_cmd_win_test {
namespace {

// A view that records the ids of the pushes it is handed.
class COwner : public CView {
public:
    void EventHandle(SEventRecord& record) override { m_aId.push_back(record.uiId); }
    std::vector<uint32_t> m_aId;
};

class SubCmdWinTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        m_Win.Destroy();
        CInpEvent::SetFrame(nullptr);
    }
    void Make(int32_t count, CNPOINT pos)
    {
        const eCITYSBCMD commands[4] = {CITYSBCMD_SHUTSUJIN, CITYSBCMD_HAIZOKU, CITYSBCMD_IDOU, CITYSBCMD_HOUBI};
        const int32_t pushable[4] = {1, 0, 1, 1};
        const char* refusals[4] = {"", "no", "", ""};
        m_Win.Create(7, commands, pushable, refusals, count, &m_Owner, HOUSE_DESIGN_KIND_GAKUSHA, &pos, m_Heap.pGet());
    }

    CTestHeap m_Heap{4u << 20};
    COwner m_Owner;
    CSubCmdWin m_Win;
};

TEST_F(SubCmdWinTest, SizeButtonsAndPlace)
{
    Make(3, CNPOINT(100, 50));
    ASSERT_TRUE(m_Win.isCreated());
    EXPECT_EQ(m_Win.nGetTag(), 7);
    EXPECT_EQ(m_Win.rcGetArea().width, 214);
    EXPECT_EQ(m_Win.rcGetArea().height, 40);
    EXPECT_EQ(m_Win.rcGetArea().x, 100);
    const int32_t expectedIndex[3] = {17, 11, 20};
    for (int32_t i = 0; i < 3; ++i) {
        const CQuorNarButton* button = m_Win.pcGetButton(i);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->uiGetId(), cmdctrl_util::GetButtonEventID(10060, expectedIndex[i]));
        EXPECT_EQ(button->isPushable(), i != 1);
    }
    // The buttons stand inside the window.
    EXPECT_EQ(m_Win.pcGetButton(0)->rcGetArea().x, 12);
    EXPECT_EQ(m_Win.pcGetButton(1)->rcGetArea().x, 76);
    EXPECT_EQ(m_Win.pcGetButton(2)->rcGetArea().x, 140);
    EXPECT_EQ(m_Win.pcGetButton(3), nullptr);
    // The assignment's image follows the facility kind.
    EXPECT_EQ(CSubCmdWin::nGetImagePart(CITYSBCMD_HAIZOKU, HOUSE_DESIGN_KIND_GAKUSHA), 44);
    EXPECT_EQ(CSubCmdWin::nGetImagePart(CITYSBCMD_HAIZOKU, HOUSE_DESIGN_KIND_ICHIBA), 56);
    // A second creation changes nothing.
    Make(1, CNPOINT(0, 0));
    EXPECT_EQ(m_Win.rcGetArea().width, 214);
    m_Win.Destroy();
    EXPECT_FALSE(m_Win.isCreated());
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
}

TEST_F(SubCmdWinTest, KeptOnTheDisplayAndNoWindowOfFive)
{
    Make(4, CNPOINT(1250, 700));
    ASSERT_TRUE(m_Win.isCreated());
    EXPECT_EQ(m_Win.rcGetArea().x, 1280 - (8 + 66 * 4 + 8));
    EXPECT_EQ(m_Win.rcGetArea().y, 720 - 40);
    m_Win.Destroy();
    const eCITYSBCMD five[5] = {};
    const int32_t pushable[5] = {};
    const CNPOINT pos(0, 0);
    m_Win.Create(0, five, pushable, nullptr, 5, &m_Owner, HOUSE_DESIGN_KIND_NONE, &pos, m_Heap.pGet());
    EXPECT_FALSE(m_Win.isCreated());
}

CSubCmdWin* s_pWin = nullptr;
SEventRecord s_Record{};

TEST_F(SubCmdWinTest, PushesGoToTheOwnerAndCancelsEndTheWait)
{
    Make(2, CNPOINT(100, 50));
    ASSERT_TRUE(m_Win.isCreated());
    s_pWin = &m_Win;
    struct SCase {
        const char* pszName;
        int32_t nType;
        uint32_t uiId;
        CNPOINT ptAt;
        bool bOwner;  // handed to the owner (and the wait goes on)
    };
    const uint32_t own = cmdctrl_util::GetButtonEventID(10060, 17);
    const SCase cases[] = {
        {"a push of its button", SEventRecord::kTypePush, own, CNPOINT(120, 60), true},
        {"a push outside it", SEventRecord::kTypePush, 5, CNPOINT(10, 10), false},
        {"a right click anywhere", SEventRecord::kTypeRightUp, 0, CNPOINT(120, 60), false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_Owner.m_aId.clear();
        s_Record = SEventRecord{};
        s_Record.nType = c.nType;
        s_Record.uiId = c.uiId;
        s_Record.rgRegion = CREGION(c.ptAt.x, c.ptAt.y, 0, 0);
        // Each frame sends the event; a push handed on is followed by the owner's cancel.
        static int32_t s_nFrames = 0;
        s_nFrames = 0;
        CInpEvent::SetFrame([]() -> int32_t {
            if (++s_nFrames == 1) {
                s_pWin->EventHandle(s_Record);
            } else {
                CInpEvent::s_bCancel = 1;
            }
            return 0;
        });
        EXPECT_EQ(m_Win.DoModal(), -1);
        EXPECT_EQ(s_nFrames, c.bOwner ? 2 : 1);
        EXPECT_EQ(m_Owner.m_aId, c.bOwner ? std::vector<uint32_t>{own} : std::vector<uint32_t>{});
    }
}

}  // namespace
}  // namespace sub_cmd_win_test
