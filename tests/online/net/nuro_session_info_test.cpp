// The session information's binary form (the documented byte image, limits, short buffers and
// peer bytes that lie about their counts), its deep copy, and the search queries' comparisons.
#include "online/net/nuro_session_info.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "online/net/nuro_session_errors.h"
#include "support/online/library_allocator.h"

namespace nuro_session_info_test {

using online_support::CLibraryAllocator;

// Search queries are registered through free functions and outlive a test body, so the fixture
// destroys them after each test. Without that, an id registered by one test would still be taken
// in the next, where a new registration of it leaves the old query in force.
class SessionInfo : public online_support::CStartedLibraryTest {
protected:
    void TearDown() override
    {
        Nuro::Session::destroySearchQuery();
        CStartedLibraryTest::TearDown();
    }
};

// The value is held in the attribute itself, so the extra field stays 0.
NuroSessionAttribute Integer(uint32_t id, uint32_t value) { return {id, NURO_SESSION_ATTRIBUTE_INTEGER, value, 0}; }
// The extra field holds the address of the vector's bytes, not a copy. The vector must outlive the
// attribute and must not be resized while the attribute is in use.
NuroSessionAttribute Binary(uint32_t id, const std::vector<uint8_t>& bytes)
{
    return {id, NURO_SESSION_ATTRIBUTE_BINARY, static_cast<uint32_t>(bytes.size()),
            reinterpret_cast<uintptr_t>(bytes.data())};
}

// The 0xEE fill makes a byte the encoder skips differ from the expected image, even where a zero
// is expected. The buffer comes back on failure too, so callers judge it by the result; size must
// not be negative.
std::vector<uint8_t> Encode(const NuroSessionInfo& info, int32_t size, int32_t* result)
{
    std::vector<uint8_t> buffer(static_cast<size_t>(size), 0xEE);
    *result = nuroSessionInfoToBinary(&info, buffer.data(), size);
    return buffer;
}

TEST_F(SessionInfo, EncodesTheDocumentedBytesAndReadsThemBack)
{
    int32_t result = -1;
    const NuroSessionInfo empty{};
    // With nothing to encode the image is just the two 32-bit counts, both zero, which makes 8
    // bytes.
    EXPECT_EQ(Encode(empty, 8, &result), std::vector<uint8_t>(8, 0));
    EXPECT_EQ(result, 0);

    NuroSessionParam param{3, 7};
    NuroSessionAttribute attribute = Integer(0, 2);
    const NuroSessionInfo one{&attribute, 1, &param, 1};
    // Numbers are big-endian: param count 1, id 3, value 7, attribute count 1, id 0, one type
    // byte, value 2. That is 4 + 8 + 4 + 4 + 1 + 4 = 25 bytes.
    const std::vector<uint8_t> expected = {0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 7, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 2};
    EXPECT_EQ(uiNuroSessionInfoBinarySize(&one), 25u);
    EXPECT_EQ(Encode(one, 25, &result), expected);
    EXPECT_EQ(result, 0);
    Encode(one, 24, &result);
    EXPECT_EQ(result, NURO_SESSION_ERROR_INVALID_PARAM);

    NuroSessionInfo back{};
    ASSERT_EQ(nuroBinaryToSessionInfo(&back, expected.data(), 25), 0);
    ASSERT_EQ(back.paramCount, 1);
    EXPECT_EQ(back.params[0].id, 3u);
    EXPECT_EQ(back.params[0].value, 7u);
    ASSERT_EQ(back.attributeCount, 1);
    EXPECT_EQ(back.attributes[0].type, NURO_SESSION_ATTRIBUTE_INTEGER);
    EXPECT_EQ(back.attributes[0].value, 2u);
    _nuroSessionClearSessionInfo(&back);
    // Dropping the last byte cuts the attribute's value short. The clear that follows lets the
    // next decode start from an empty info, whatever the refused one left.
    EXPECT_EQ(nuroBinaryToSessionInfo(&back, expected.data(), 24), NURO_SESSION_ERROR_INVALID_PARAM);
    _nuroSessionClearSessionInfo(&back);
    // The temporary vector lives until the end of the full expression, so its bytes are valid
    // throughout the call.
    ASSERT_EQ(nuroBinaryToSessionInfo(&back, std::vector<uint8_t>(8, 0).data(), 8), 0);
    EXPECT_EQ(back.params, nullptr);
    EXPECT_EQ(back.attributes, nullptr);
}

TEST_F(SessionInfo, ARangeTravelsAsItsMinimumAndBinaryValuesStopAtTheLimit)
{
    NuroSessionAttribute range{2, NURO_SESSION_ATTRIBUTE_RANGE, 10, 20};
    const NuroSessionInfo withRange{&range, 1, nullptr, 0};
    int32_t result = -1;
    // 17 bytes are two counts (8), the id (4), the type (1) and one value (4). There is no room
    // for the maximum, so 20 is lost and extra reads back as 0.
    std::vector<uint8_t> bytes = Encode(withRange, 17, &result);
    ASSERT_EQ(result, 0);
    NuroSessionInfo back{};
    ASSERT_EQ(nuroBinaryToSessionInfo(&back, bytes.data(), 17), 0);
    EXPECT_EQ(back.attributes[0].type, NURO_SESSION_ATTRIBUTE_RANGE);
    EXPECT_EQ(back.attributes[0].value, 10u);
    EXPECT_EQ(back.attributes[0].extra, 0u);
    _nuroSessionClearSessionInfo(&back);

    struct SCase {
        uint32_t length;
        int32_t expected;
    };
    // 1024 is the longest value accepted and 1025 the first refused, by encoder and decoder alike.
    for (const SCase c : {SCase{1024, 0}, SCase{1025, NURO_SESSION_ERROR_INVALID_PARAM}}) {
        SCOPED_TRACE(c.length);
        std::vector<uint8_t> value(c.length, 0x5A);
        NuroSessionAttribute binary = Binary(4, value);
        const NuroSessionInfo info{&binary, 1, nullptr, 0};
        // The size has to count an over-long value in full, because the hand-built image below
        // writes 17 + length bytes into a buffer of this size: 1041 for 1024 and 1042 for 1025.
        const int32_t size = static_cast<int32_t>(uiNuroSessionInfoBinarySize(&info));
        bytes = Encode(info, size, &result);
        EXPECT_EQ(result, c.expected);
        // The same image built by hand: the decoder refuses the long value too.
        bytes.assign(static_cast<size_t>(size), 0);
        // No params, one attribute with id 4, the binary type byte, then the length. Only the two
        // low length bytes vary: 1024 gives 4, 0 and 1025 gives 4, 1.
        const uint8_t head[] = {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 4, 6,
                                0, 0, static_cast<uint8_t>(c.length >> 8), static_cast<uint8_t>(c.length)};
        std::memcpy(bytes.data(), head, sizeof(head));
        std::memset(bytes.data() + sizeof(head), 0x5A, c.length);
        EXPECT_EQ(nuroBinaryToSessionInfo(&back, bytes.data(), size), c.expected);
        if (c.expected == 0) {
            ASSERT_EQ(back.attributes[0].value, c.length);
            EXPECT_EQ(std::memcmp(reinterpret_cast<const uint8_t*>(back.attributes[0].extra), value.data(), c.length), 0);
        }
        _nuroSessionClearSessionInfo(&back);
    }
}

TEST_F(SessionInfo, PeerBytesAreReadOnlyWithinTheirLength)
{
    // Counts, ids and lengths that promise more than the bytes hold: refused, nothing read beyond.
    const std::vector<std::vector<uint8_t>> cases = {
        {0xFF, 0xFF, 0xFF, 0xFF},                                     // a huge param count
        {0, 0, 0, 1, 0, 0, 0, 3},                                     // a param without its value
        {0, 0, 0, 0, 0x7F, 0xFF, 0xFF, 0xFF},                         // a huge attribute count
        {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 4, 6, 0, 0, 0, 9, 1, 2},   // a binary value cut short
        {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 4, 1, 0, 0},                // an integer cut short
        {0, 0, 0},                                                    // not even a count
    };
    // The two huge counts differ in sign when read as signed 32-bit numbers: 0xFFFFFFFF is -1,
    // while 0x7FFFFFFF is the largest positive value. A check for negative counts alone would let
    // the second through.
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // The bytes sit at the end of an exact allocation, so a read past them is seen by the
        // address sanitizer.
        std::vector<uint8_t> exact(cases[i]);
        NuroSessionInfo info{};
        EXPECT_EQ(nuroBinaryToSessionInfo(&info, exact.data(), static_cast<int32_t>(exact.size())),
                  NURO_SESSION_ERROR_INVALID_PARAM);
        _nuroSessionClearSessionInfo(&info);
    }
    // A decoder out of memory leaves nothing behind.
    const std::vector<uint8_t> full = {0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 7, 0, 0, 0, 1, 0, 0, 0, 4, 6, 0, 0, 0, 2, 9, 9};
    // The image has one param and one attribute with a two-byte value, so params, attributes and
    // value bytes all need memory. Each pass makes a different allocation fail.
    for (uint32_t fail = 1; fail <= 3; ++fail) {
        SCOPED_TRACE(fail);
        NuroSessionInfo info{};
        CLibraryAllocator::FailCall(fail);
        EXPECT_EQ(nuroBinaryToSessionInfo(&info, full.data(), static_cast<int32_t>(full.size())),
                  NURO_SESSION_ERROR_NO_MEMORY);
        // No clear is called before these checks: the decoder itself must release what it took and
        // reset the pointers.
        EXPECT_EQ(info.params, nullptr);
        EXPECT_EQ(info.attributes, nullptr);
    }
}

TEST_F(SessionInfo, CopiesDeeplyAndRefusesADestinationThatHoldsArrays)
{
    NuroSessionParam param{9, 1};
    const std::vector<uint8_t> bytes = {1, 2, 3};
    const std::vector<uint8_t> none;
    NuroSessionAttribute attributes[] = {Integer(0, 5), Binary(1, bytes), Binary(2, none)};
    const NuroSessionInfo src{attributes, 3, &param, 1};

    NuroSessionInfo dst{};
    ASSERT_EQ(nuroSessionInfoCopy(&dst, &src), 0);
    ASSERT_EQ(dst.attributeCount, 3);
    const auto* copied = reinterpret_cast<const uint8_t*>(dst.attributes[1].extra);
    ASSERT_NE(copied, nullptr);
    // A different address shows that the bytes were duplicated and dst does not depend on the
    // source vector.
    EXPECT_NE(copied, bytes.data());
    EXPECT_EQ(std::memcmp(copied, bytes.data(), 3), 0);
    // The empty binary value is copied as an empty value.
    EXPECT_EQ(dst.attributes[2].value, 0u);
    EXPECT_EQ(dst.attributes[2].extra, 0u);

    // This is a shallow copy that shares dst's arrays. It serves only to compare pointers and must
    // not be cleared as well, or the arrays would be released twice.
    const NuroSessionInfo before = dst;
    EXPECT_EQ(nuroSessionInfoCopy(&dst, &src), NURO_SESSION_ERROR_INVALID_PARAM);
    EXPECT_EQ(dst.attributes, before.attributes);
    EXPECT_EQ(dst.params, before.params);
    _nuroSessionClearSessionInfo(&dst);
    EXPECT_EQ(dst.attributeCount, 0);

    const NuroSessionInfo countWithoutArray{nullptr, 2, nullptr, 0};
    // dst was cleared just above, so the refusal comes from the source, which claims two
    // attributes but has no array.
    EXPECT_EQ(nuroSessionInfoCopy(&dst, &countWithoutArray), NURO_SESSION_ERROR_INVALID_PARAM);
    EXPECT_EQ(nuroSessionInfoCopy(nullptr, &src), NURO_SESSION_ERROR_INVALID_PARAM);
    // Out of memory part way: what was taken is given back by the clear.
    for (uint32_t fail = 1; fail <= 3; ++fail) {
        // The clear in each pass also keeps the next one meaningful: an array left in dst would
        // turn the expected out-of-memory error into an invalid-parameter one.
        CLibraryAllocator::FailCall(fail);
        EXPECT_EQ(nuroSessionInfoCopy(&dst, &src), NURO_SESSION_ERROR_NO_MEMORY);
        _nuroSessionClearSessionInfo(&dst);
    }
}

TEST_F(SessionInfo, QueriesCompareByTheFoundTypeSignedForOrderings)
{
    const std::vector<uint8_t> abc = {'a', 'b', 'c'};
    const std::vector<uint8_t> abd = {'a', 'b', 'd'};
    // Found attribute 0 is 0xFFFFFFFF, which is -1 when signed and so below the wanted 3; ops 3
    // and 4 pass, 5 and 6 fail. Read unsigned it would be above 3. Attribute 2 is found as a range
    // of 1 to 5 but wanted as the integer 100, and still passes ops 1 and 5.
    NuroSessionAttribute foundAttributes[] = {Integer(0, static_cast<uint32_t>(-1)), Binary(1, abc),
                                              {2, NURO_SESSION_ATTRIBUTE_RANGE, 1, 5}};
    NuroSessionParam foundParam{7, 4};
    const NuroSessionInfo found{foundAttributes, 3, &foundParam, 1};
    NuroSessionAttribute wantedAttributes[] = {Integer(0, 3), Binary(1, abd), Integer(2, 100)};
    NuroSessionParam wantedParam{7, 4};
    const NuroSessionInfo wanted{wantedAttributes, 3, &wantedParam, 1};

    struct SCase {
        uint32_t id;
        uint32_t op;
        bool passes;
    };
    const SCase cases[] = {
        {0, 5, false}, {0, 1, false}, {0, 3, true}, {0, 4, true}, {0, 6, false}, {0, 2, true}, {0, 0, true},
        {0, 9, true},  {1, 1, false}, {1, 2, true}, {1, 0, false}, {1, 3, false}, {2, 1, true}, {2, 5, true},
        {7, 1, true},  {7, 2, false}, {7, 0, false}, {7, 5, false},
        // An id the found session lacks, and one only the found session has.
        {8, 0, false},
    };
    for (uint32_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        SCOPED_TRACE(i);
        const NuroSessionSearchCondition condition{cases[i].id, cases[i].op};
        const NuroSessionSearchConditions conditions{&condition, 1};
        // Each case takes a fresh id, since registering a used id again would keep the earlier
        // condition.
        ASSERT_EQ(_nuroSessionRegisterSearchQuery(100 + i, &conditions, nullptr), 0);
        // The found session is the left operand and the wanted one the right; swapping them would
        // reverse the ordering cases.
        EXPECT_EQ(_nuroSessionCheckCompare(&found, &wanted, Nuro::Session::_nuroSessionGetSearchQuery(100 + i)),
                  cases[i].passes);
    }
    // The wanted info lacks the condition's id: every session is rejected.
    const NuroSessionSearchCondition onId0{0, 0};
    const NuroSessionSearchConditions conditions{&onId0, 1};
    ASSERT_EQ(_nuroSessionRegisterSearchQuery(1, &conditions, nullptr), 0);
    const NuroSessionInfo nothingWanted{};
    // The same id and op passed in the table above, so the rejection comes from the missing wanted
    // value alone.
    EXPECT_FALSE(_nuroSessionCheckCompare(&found, &nothingWanted, Nuro::Session::_nuroSessionGetSearchQuery(1)));
    // No conditions accept everything; a second registration of an id leaves the first in force.
    ASSERT_EQ(_nuroSessionRegisterSearchQuery(1, nullptr, nullptr), 0);
    // The second registration also returned 0, so a caller cannot tell from the result that it was
    // ignored; the count of 1 shows the first is still there.
    EXPECT_EQ(Nuro::Session::_nuroSessionGetSearchQuery(1)->conditionCount, 1);
    ASSERT_EQ(_nuroSessionRegisterSearchQuery(2, nullptr, nullptr), 0);
    EXPECT_TRUE(_nuroSessionCheckCompare(&found, &nothingWanted, Nuro::Session::_nuroSessionGetSearchQuery(2)));

    const NuroSessionSearchConditions countWithoutArray{nullptr, 1};
    EXPECT_EQ(_nuroSessionRegisterSearchQuery(3, &countWithoutArray, nullptr), NURO_SESSION_ERROR_INVALID_PARAM);
    EXPECT_EQ(nuroGetLastError(), NURO_SESSION_ERROR_INVALID_PARAM);
    // A refused registration leaves the id unknown, and looking it up gives null.
    EXPECT_EQ(Nuro::Session::_nuroSessionGetSearchQuery(3), nullptr);
}

}  // namespace nuro_session_info_test
