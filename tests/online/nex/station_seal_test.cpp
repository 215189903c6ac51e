// The sealed frames between stations: messages delivered both ways with their sender; a frame that
// was changed anywhere (header or body), sealed under another key, repeated, older than one already
// taken, or from a station outside the gathering is dropped and counted; the largest message seals
// and one byte more does not; a stream whose length lies beyond the bound stops for good, and a
// stream fed a byte at a time still gives whole frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "platform/nex/nex_station_seal.h"

namespace station_seal_test {

using namespace plat::nex;

constexpr uint32_t kA = 0x1001;
constexpr uint32_t kB = 0x1002;
constexpr uint32_t kStranger = 0x2222;

const std::vector<uint8_t> kKey(32, 0x5C);

bool isMember(void* context, uint32_t id) { return static_cast<std::set<uint32_t>*>(context)->count(id) != 0; }

struct Pair {
    std::set<uint32_t> members{kA, kB};
    CStationSeal a;
    CStationSeal b;
    Pair()
    {
        EXPECT_TRUE(a.bStart(kKey, kA));
        EXPECT_TRUE(b.bStart(kKey, kB));
    }
    std::vector<uint8_t> Seal(CStationSeal& from, const std::vector<uint8_t>& message)
    {
        std::vector<uint8_t> frame;
        EXPECT_TRUE(from.bSeal(message.data(), message.size(), &frame));
        return frame;
    }
    EStationOpen Open(CStationSeal& at, const std::vector<uint8_t>& frame, uint32_t* sender = nullptr,
                      std::vector<uint8_t>* message = nullptr)
    {
        return at.eOpen(frame.data(), frame.size(), &isMember, &members, sender, message);
    }
};

TEST(StationSeal, MessagesGoBothWaysWithTheirSender)
{
    Pair pair;
    const std::vector<uint8_t> hello{'h', 'e', 'l', 'l', 'o'};
    std::vector<uint8_t> frame = pair.Seal(pair.a, hello);
    EXPECT_EQ(frame.size(), kStationFrameHeader + hello.size() + kStationTagSize);
    EXPECT_EQ(std::search(frame.begin(), frame.end(), hello.begin(), hello.end()), frame.end()) << "sent in the clear";
    uint32_t sender = 0;
    std::vector<uint8_t> message;
    ASSERT_EQ(pair.Open(pair.b, frame, &sender, &message), EStationOpen::Opened);
    EXPECT_EQ(sender, kA);
    EXPECT_EQ(message, hello);
    // The other way, and an empty message.
    frame = pair.Seal(pair.b, {});
    ASSERT_EQ(pair.Open(pair.a, frame, &sender, &message), EStationOpen::Opened);
    EXPECT_EQ(sender, kB);
    EXPECT_TRUE(message.empty());
}

TEST(StationSeal, ChangedRepeatedOlderAndForeignFramesAreDroppedAndCounted)
{
    Pair pair;
    const std::vector<uint8_t> first = pair.Seal(pair.a, {1, 2, 3, 4});
    const std::vector<uint8_t> second = pair.Seal(pair.a, {5, 6, 7, 8});
    CStationSeal stranger;
    ASSERT_TRUE(stranger.bStart(kKey, kStranger));
    CStationSeal otherKey;
    ASSERT_TRUE(otherKey.bStart(std::vector<uint8_t>(32, 0x11), kA));
    ASSERT_EQ(pair.Open(pair.b, second), EStationOpen::Opened);

    struct SCase {
        const char* name;
        std::vector<uint8_t> frame;
        EStationOpen result;
    };
    std::vector<SCase> cases;
    cases.push_back({"repeated", second, EStationOpen::Replayed});
    cases.push_back({"older than one taken", first, EStationOpen::Replayed});
    cases.push_back({"a stranger's", pair.Seal(stranger, {9}), EStationOpen::Foreign});
    cases.push_back({"its own", pair.Seal(pair.b, {9}), EStationOpen::Foreign});
    // Its counter goes beyond the sender's last, so only the key tells it apart.
    pair.Seal(otherKey, {9});
    pair.Seal(otherKey, {9});
    cases.push_back({"under another key", pair.Seal(otherKey, {9}), EStationOpen::Tampered});
    // Each byte class of a fresh frame changed: the counter, the body and the tag.
    const std::vector<uint8_t> fresh = pair.Seal(pair.a, {10, 11, 12, 13});
    for (const size_t at : {size_t{15}, kStationFrameHeader + 1, fresh.size() - 1}) {
        std::vector<uint8_t> changed = fresh;
        changed[at] ^= 0x40;
        cases.push_back({"changed", changed, EStationOpen::Tampered});
    }
    std::vector<uint8_t> cut = fresh;
    cut.pop_back();
    cases.push_back({"cut short", cut, EStationOpen::Malformed});
    cases.push_back({"no header", std::vector<uint8_t>(10, 0), EStationOpen::Malformed});
    for (const SCase& c : cases) {
        EXPECT_EQ(pair.Open(pair.b, c.frame), c.result) << c.name;
    }
    const SStationDrops& drops = pair.b.rGetDrops();
    EXPECT_EQ(drops.uiReplayed, 2u);
    EXPECT_EQ(drops.uiForeign, 2u);
    EXPECT_EQ(drops.uiTampered, 4u);
    EXPECT_EQ(drops.uiMalformed, 2u);
    // The untouched frame still opens: none of the drops moved the counter.
    EXPECT_EQ(pair.Open(pair.b, fresh), EStationOpen::Opened);
}

TEST(StationSeal, TheBoundOfAMessageAndOfAStreamsLength)
{
    Pair pair;
    const std::vector<uint8_t> largest(kStationMessageMax, 0x77);
    std::vector<uint8_t> frame = pair.Seal(pair.a, largest);
    EXPECT_EQ(frame.size(), kStationFrameMax);
    std::vector<uint8_t> message;
    ASSERT_EQ(pair.Open(pair.b, frame, nullptr, &message), EStationOpen::Opened);
    EXPECT_EQ(message, largest);
    const std::vector<uint8_t> over(kStationMessageMax + 1, 0x77);
    std::vector<uint8_t> refused;
    EXPECT_FALSE(pair.a.bSeal(over.data(), over.size(), &refused));

    // A stream: whole frames however the bytes come, then a length one beyond the bound stops it.
    CStationFrameCutter cutter;
    const std::vector<uint8_t> small = pair.Seal(pair.a, {1, 2, 3});
    std::vector<uint8_t> stream = frame;
    stream.insert(stream.end(), small.begin(), small.end());
    for (const uint8_t byte : stream) {
        cutter.Feed(&byte, 1);
    }
    std::vector<uint8_t> out;
    ASSERT_EQ(cutter.eNext(&out), CStationFrameCutter::READY);
    EXPECT_EQ(out, frame);
    ASSERT_EQ(cutter.eNext(&out), CStationFrameCutter::READY);
    EXPECT_EQ(out, small);
    EXPECT_EQ(cutter.eNext(&out), CStationFrameCutter::NEED_MORE);
    const uint32_t beyond = static_cast<uint32_t>(kStationLengthMax + 1);
    const uint8_t length[4] = {static_cast<uint8_t>(beyond >> 24), static_cast<uint8_t>(beyond >> 16),
                               static_cast<uint8_t>(beyond >> 8), static_cast<uint8_t>(beyond)};
    cutter.Feed(length, sizeof(length));
    EXPECT_EQ(cutter.eNext(&out), CStationFrameCutter::TOO_LONG);
    cutter.Feed(small.data(), small.size());
    EXPECT_EQ(cutter.eNext(&out), CStationFrameCutter::TOO_LONG) << "a stopped stream stays stopped";
    std::vector<uint8_t> header(kStationFrameHeader + kStationTagSize, 0);
    std::copy(length, length + 4, header.begin());
    EXPECT_EQ(pair.Open(pair.b, header), EStationOpen::TooLong);
    // A key of another size does not start a seal.
    CStationSeal seal;
    EXPECT_FALSE(seal.bStart(std::vector<uint8_t>(31, 1), kA));
    EXPECT_FALSE(seal.bSeal(largest.data(), 1, &refused));
}

}  // namespace station_seal_test
