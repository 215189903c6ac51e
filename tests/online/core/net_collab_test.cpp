// The dated events: the collaborations' windows, their system-data flags and messages (collaboration
// 4 on collaboration 1's), the edit faces and the early-player faces, the avatar day that changes at
// 05:00 Tokyo time, and the weekly campaign rotation and its announcement.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "gamedata/game_system_data.h"
#include "online/core/net_collab.h"
#include "online/core/net_srv_data.h"
#include "srv_data_support.h"

namespace {

using S = _SNetCsSrvData;
using SD = CGameSystemData;
using srv_data_test::TokyoTick;

// Shared by all tests of this file because the service callbacks capture nothing and can reach
// only statics. SetUp therefore has to reset both.
CGameSystemData s_System;
std::vector<uint32_t> s_Messages;
// Gives the code under test its system data and a message sink that records the message numbers
// instead of showing anything.
const net_util::SCollaboServices kServices = {[] { return &s_System; }, [](uint32_t m) { s_Messages.push_back(m); }};

// A configured Tokyo date (year, month, day, hour, minute) at entry first.
void PutDate(std::map<int32_t, int32_t>& c, int32_t first, int32_t y, int32_t mo, int32_t d, int32_t h, int32_t mi = 0)
{
    // A date takes five consecutive entries. Collaboration k starts at 410 + 10k and ends at 415 +
    // 10k, so collaboration 4 uses 450 and 455.
    c[first] = y;
    c[first + 1] = mo;
    c[first + 2] = d;
    c[first + 3] = h;
    c[first + 4] = mi;
}

// Gives each test fixed windows, an empty block and no campaign. A test then sets the clock with
// At, calls an update and takes the messages it caused.
class NetCollabTest : public srv_data_test::SrvDataFixture {
protected:
    void SetUp() override
    {
        srv_data_test::SrvDataFixture::SetUp();
        // Flags left by an earlier test would make an update report nothing new.
        s_System.Reset();
        s_Messages.clear();
        net_util::SetCollaboServices(&kServices);
        // Collaboration 0 in March, 1 in April, 4 in May; 2 and 3 not configured. The rotation
        // starts on 1 January at 05:00.
        std::map<int32_t, int32_t> c;
        PutDate(c, 410, 2026, 3, 1, 10);
        PutDate(c, 415, 2026, 3, 10, 10);
        PutDate(c, 420, 2026, 4, 1, 10);
        PutDate(c, 425, 2026, 4, 10, 10);
        PutDate(c, 450, 2026, 5, 1, 10);
        PutDate(c, 455, 2026, 5, 10, 10);
        PutDate(c, 405, 2026, 1, 1, 5);
        SetNetConfig(c);
        MakeNewSrvData(&pGetNetSrvData()->GetData());
        // The campaign index is reset apart from the block; -1 means that none has been chosen
        // yet.
        pGetNetSrvData()->SetCampaign(-1);
    }
    void TearDown() override
    {
        // The hooks are global, so they are removed before the next test.
        net_util::SetCollaboServices(nullptr);
        CCafeNet::SetTimeSource(nullptr);
        srv_data_test::SrvDataFixture::TearDown();
    }
    static void At(int32_t mo, int32_t d, int32_t h, int32_t mi = 0) { srv_data_test::SetTokyoNow(TokyoTick(2026, mo, d, h, mi)); }
    // Empties the list as it returns it, so each check sees only the messages sent since the last
    // one.
    static std::vector<uint32_t> TakeMessages()
    {
        std::vector<uint32_t> m = s_Messages;
        s_Messages.clear();
        return m;
    }
};

// A window includes its start and excludes its end, and 5 means that none is running. Started is a
// separate question: it stays true after the window closes, as collaboration 0 shows at 10:00 on
// 10 March.
TEST_F(NetCollabTest, TheWindowsGiveTheCurrentCollaboration)
{
    struct SCase {
        int32_t nMonth, nDay, nHour, nMinute;
        int32_t nCurrent;
        bool abStarted[5];
    };
    const SCase cases[] = {
        {2, 28, 12, 0, 5, {false, false, false, false, false}},
        {3, 1, 9, 59, 5, {false, false, false, false, false}},
        {3, 1, 10, 0, 0, {true, false, false, false, false}},  // at the start: running
        {3, 10, 9, 59, 0, {true, false, false, false, false}},
        {3, 10, 10, 0, 5, {true, false, false, false, false}},  // at the end: over
        {4, 5, 0, 0, 1, {true, true, false, false, false}},
        {5, 9, 23, 0, 4, {true, true, false, false, true}},
        {6, 1, 0, 0, 5, {true, true, false, false, true}},
    };
    for (const SCase& c : cases) {
        At(c.nMonth, c.nDay, c.nHour, c.nMinute);
        EXPECT_EQ(net_util::eGetCurrentCollabo(), c.nCurrent) << c.nMonth << "-" << c.nDay << " " << c.nHour;
        for (int32_t k = 0; k < 5; ++k) {
            EXPECT_EQ(net_util::IsCollaboCollaboStarted(k), c.abStarted[k]) << c.nMonth << "-" << c.nDay << " " << k;
        }
    }
    // With no network time nothing counts as running or started, whatever the configured dates.
    srv_data_test::SetNoNetworkTime();
    EXPECT_EQ(net_util::eGetCurrentCollabo(), 5);
    EXPECT_FALSE(net_util::IsCollaboCollaboStarted(0));
    EXPECT_FALSE(net_util::IsCollaboCollaboStarted(5));
}

// The updates return true only when they set something new, and they send messages only then. The
// steps build on one another: the flags from March and April decide what is new in May.
TEST_F(NetCollabTest, FlagsAndFacesAreSetOnceAndCollaborationFourSharesOnesFlags)
{
    // Midnight on 2 March is inside collaboration 0's window. The first update sets both its flag
    // and the page flag.
    At(3, 2, 0);
    EXPECT_TRUE(net_util::bUpdateCollaboFlag());
    EXPECT_EQ(TakeMessages(), (std::vector<uint32_t>{7316, 7312}));
    EXPECT_TRUE(s_System.isFlag(SD::kUnlockCollaboFlag, 0));
    EXPECT_TRUE(s_System.isFlag(SD::kUnlockCollaboPageFlag, 0));
    EXPECT_FALSE(net_util::bUpdateCollaboFlag()) << "nothing new";
    EXPECT_TRUE(TakeMessages().empty());

    At(4, 2, 0);
    EXPECT_TRUE(net_util::bUpdateCollaboFlag());
    // Collaboration 0's messages are not repeated, since its flags are already set.
    EXPECT_EQ(TakeMessages(), (std::vector<uint32_t>{7313}));
    // This is the first face update, so it catches up on both started collaborations, 0 and 1,
    // though 0 has already ended.
    EXPECT_TRUE(net_util::bUpdateEditFaceID());
    EXPECT_EQ(TakeMessages(), (std::vector<uint32_t>{7317, 7318}));
    for (const uint32_t face : {14u, 15u, 16u, 0u, 1u, 8u}) {
        EXPECT_TRUE(s_System.isFlag(SD::kEditFaceKaikinFlag, face)) << face;
    }
    // Face 4 belongs to collaboration 4, which has not started in April.
    EXPECT_FALSE(s_System.isFlag(SD::kEditFaceKaikinFlag, 4));

    // Collaboration 4 starts: its flags are 1's, set already; its faces are its own.
    At(5, 2, 0);
    EXPECT_FALSE(net_util::bUpdateCollaboFlag());
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_TRUE(net_util::bUpdateEditFaceID());
    // Collaboration 4 announces its faces with the same message number as collaboration 1.
    EXPECT_EQ(TakeMessages(), (std::vector<uint32_t>{7318}));
    EXPECT_TRUE(s_System.isFlag(SD::kEditFaceKaikinFlag, 4));
    EXPECT_FALSE(net_util::bUpdateEditFaceID()) << "the last started one unlocked nothing new";
    // Collaborations run from 0 to 4, so 5 is refused.
    EXPECT_FALSE(net_util::SetEditFaceID(5));
}

// This path goes by the rewards held in the server block rather than by dates, and it sends no
// messages.
TEST_F(NetCollabTest, TheBlocksRewardsUnlockFacesWithoutADate)
{
    // Taking the clock away shows that no window can be behind the unlocks.
    srv_data_test::SetNoNetworkTime();
    EXPECT_FALSE(net_util::bUpdatePrivilegeSystemData()) << "nothing held";
    pGetNetSrvData()->SetEarlyLimitedFlag();
    pGetNetSrvData()->SetCollaboFlag(3);
    // The return value follows collaboration 4 alone: the call below unlocks faces and sets flag
    // 3, yet still answers false.
    EXPECT_FALSE(net_util::bUpdatePrivilegeSystemData()) << "collaboration 4 not held";
    for (const uint32_t face : {77u, 90u, 101u, 22u, 26u}) {
        EXPECT_TRUE(s_System.isFlag(SD::kEditFaceKaikinFlag, face)) << face;
    }
    // 76 and 102 lie just outside the early-player faces 77 to 101, so they must stay locked.
    EXPECT_FALSE(s_System.isFlag(SD::kEditFaceKaikinFlag, 76));
    EXPECT_FALSE(s_System.isFlag(SD::kEditFaceKaikinFlag, 102));
    EXPECT_TRUE(s_System.isFlag(SD::kUnlockCollaboFlag, 3));
    pGetNetSrvData()->SetCollaboFlag(4);
    EXPECT_TRUE(net_util::bUpdatePrivilegeSystemData());
    // Holding collaboration 4 sets flag 1, the one it shares, and that new flag makes the call
    // return true.
    EXPECT_TRUE(s_System.isFlag(SD::kUnlockCollaboFlag, 1));
    EXPECT_FALSE(net_util::bUpdatePrivilegeSystemData());
    EXPECT_TRUE(TakeMessages().empty());
}

// A part is given only if a collaboration runs, the avatar day has changed since the last gift and
// a part is still missing. Each refusal below lacks one of these.
TEST_F(NetCollabTest, OneAvatarPartADayWhileACollaborationRuns)
{
    // Given at 04:30 on 3 March: that belongs to 2 March's avatar day.
    At(3, 3, 4, 30);
    // Records the moment of the last gift; the checks that follow compare avatar days with it
    // rather than counting 24 hours.
    net_util::SetCollaboAvatarTime();
    At(3, 3, 4, 59);
    EXPECT_FALSE(net_util::bCheckGetCollaboAvatar());
    At(3, 3, 5, 10);
    EXPECT_TRUE(net_util::bCheckGetCollaboAvatar());

    // Collaboration 0 runs: the only part not owned is given, then no more that day.
    for (const int32_t part : {275, 276, 278, 279}) {
        pGetNetSrvData()->SetPartsGet(part);
    }
    EXPECT_TRUE(net_util::bUpdateCollaboAvatar());
    EXPECT_TRUE(pGetNetSrvData()->bPartsGet(277));
    EXPECT_EQ(TakeMessages(), (std::vector<uint32_t>{7321}));
    EXPECT_TRUE(net_util::bAllGetCollaboAvatar(0));
    At(3, 4, 6);
    EXPECT_FALSE(net_util::bUpdateCollaboAvatar()) << "a new day, but every part is owned";
    // Collaboration 4 gives from its own parts with collaboration 1's message.
    At(5, 3, 6);
    EXPECT_TRUE(net_util::bUpdateCollaboAvatar());
    EXPECT_TRUE(pGetNetSrvData()->bPartsGet(269)) << "the first missing part";
    EXPECT_EQ(TakeMessages(), (std::vector<uint32_t>{7322}));
    EXPECT_FALSE(net_util::bUpdateCollaboAvatar()) << "the same day";
    // The avatar day is new and parts of collaboration 4 are still missing, so only the closed
    // window refuses here.
    At(6, 3, 6);
    EXPECT_FALSE(net_util::bUpdateCollaboAvatar()) << "no collaboration runs";
    EXPECT_FALSE(net_util::bAllGetCollaboAvatar(5));
}

// The index is the whole weeks since the start, modulo 22. 26 February at 05:00 is day 56, so 56 /
// 7 = 8; 11 June is day 161, so 23 weeks wrap to 1. Day 0 itself has no campaign yet, and neither
// has any time before it.
TEST_F(NetCollabTest, TheRotationStepsWeeklyAndIsAnnouncedOnce)
{
    struct SCase {
        int32_t nMonth, nDay, nHour;
        int32_t nIndex;
    };
    // 1 January 05:00 is day 0.
    const SCase cases[] = {
        {1, 1, 4, -1}, {1, 1, 12, -1}, {1, 2, 5, 0}, {1, 8, 4, 0}, {1, 8, 5, 1}, {2, 26, 5, 8},
        {5, 28, 5, 21}, {6, 4, 4, 21},  // 147 days: the last step
        {6, 4, 5, 0},                    // 154 days: 22 weeks
        {6, 11, 5, 1},
    };
    for (const SCase& c : cases) {
        // A fresh block and index for each row; otherwise the campaign announced by one row could
        // silence the next.
        MakeNewSrvData(&pGetNetSrvData()->GetData());
        pGetNetSrvData()->SetCampaign(-1);
        At(c.nMonth, c.nDay, c.nHour);
        const bool announced = net_util::bUpdateCampVersion();
        EXPECT_EQ(pGetNetSrvData()->nGetCampaign(), c.nIndex) << c.nMonth << "-" << c.nDay << " " << c.nHour;
        EXPECT_EQ(announced, c.nIndex != -1) << c.nMonth << "-" << c.nDay;
        // The block keeps the version in a form where "none" is 255, while the getter says -1.
        EXPECT_EQ(pGetNetSrvData()->GetData().nGet<S::kCampaignVersion>(), c.nIndex == -1 ? 255 : c.nIndex);
        EXPECT_EQ(pGetNetSrvData()->isCampaignPeriod(), c.nIndex != -1);
    }
    // Announced once while the work area lives; a block that announced it keeps quiet after a restart.
    s_Messages.clear();
    // Day 59 from the start: 59 / 7 = 8, the index still expected at the end of the test.
    At(3, 1, 12);
    MakeNewSrvData(&pGetNetSrvData()->GetData());
    pGetNetSrvData()->SetCampaign(-1);
    EXPECT_TRUE(net_util::bUpdateCampVersion());
    EXPECT_FALSE(net_util::bUpdateCampVersion());
    // Clears only the index and leaves the block, as after a restart. The update sets the index to
    // 8 again but finds the version already in the block and stays quiet.
    pGetNetSrvData()->SetCampaign(-1);
    EXPECT_FALSE(net_util::bUpdateCampVersion());
    EXPECT_EQ(TakeMessages(), (std::vector<uint32_t>{7326}));
    // Without a clock the index stays.
    srv_data_test::SetNoNetworkTime();
    EXPECT_FALSE(net_util::bUpdateCampVersion());
    EXPECT_EQ(pGetNetSrvData()->nGetCampaign(), 8);
}

}  // namespace
