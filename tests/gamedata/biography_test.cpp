// The officer and item biographies: look-up bounds, the text area that Clear empties and readers stay
// inside, and the plain copies into and out of the made data.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "game_data_fixture.h"

namespace {

using gd_test::CGameDataTest;
using Bytes = std::vector<uint8_t>;

// What differs between the two tables, for tests run over both.
template <class TElement>
struct SBiographyTable;

template <>
struct SBiographyTable<CPersonBiographyElement> {
    static constexpr uint32_t kRecords = 200;
    static constexpr uint32_t kRecordBytes = 1020;
    static constexpr uint32_t kTextBytes = 1001;
    static constexpr EObjectKind kKind = static_cast<EObjectKind>(35);
    static CPersonBiographyElement& Table() { return *g_GameData.cGetPersonBiographyElement(); }
    static auto* Get(int32_t n) { return Table().pcGetPersonBiography(static_cast<EPersonBiography>(n)); }
    static uint32_t Save(uint8_t* out, uint32_t size) { return Table().SaveMakePerson(out, size); }
    static uint32_t Load(const uint8_t* in, uint32_t size) { return Table().LoadMakePerson(in, size); }
};

template <>
struct SBiographyTable<CItemBiographyElement> {
    static constexpr uint32_t kRecords = 50;
    static constexpr uint32_t kRecordBytes = 100;
    static constexpr uint32_t kTextBytes = 81;
    static constexpr EObjectKind kKind = static_cast<EObjectKind>(60);
    static CItemBiographyElement& Table() { return *g_GameData.cGetItemBiographyElement(); }
    static auto* Get(int32_t n) { return Table().pcGetItemBiography(static_cast<EItemBiography>(n)); }
    static uint32_t Save(uint8_t* out, uint32_t size) { return Table().SaveMakeItem(out, size); }
    static uint32_t Load(const uint8_t* in, uint32_t size) { return Table().LoadMakeItem(in, size); }
};

template <class TElement>
class BiographyTest : public CGameDataTest {
protected:
    using T = SBiographyTable<TElement>;
    static constexpr uint32_t kArrayBytes = T::kRecords * T::kRecordBytes;

    void SetUp() override {
        CGameDataTest::SetUp();
        T::Table().Initialize();
        uint8_t* p = T::Table().pbyGetRecordBytes();
        for (uint32_t i = 0; i < kArrayBytes; ++i) {
            p[i] = static_cast<uint8_t>(i * 7 + 3);
        }
    }
    static Bytes Records() {
        const uint8_t* p = T::Table().pbyGetRecordBytes();
        return Bytes(p, p + kArrayBytes);
    }
};

using BiographyTables = ::testing::Types<CPersonBiographyElement, CItemBiographyElement>;
TYPED_TEST_SUITE(BiographyTest, BiographyTables);

TYPED_TEST(BiographyTest, LookupsStopAtTheLastRecord) {
    using T = typename TestFixture::T;
    static_assert(TypeParam::kArrayBytes == TestFixture::kArrayBytes);
    ASSERT_NE(T::Get(static_cast<int32_t>(T::kRecords) - 1), nullptr);
    EXPECT_EQ(T::Get(static_cast<int32_t>(T::kRecords)), nullptr);
    EXPECT_EQ(T::Get(-1), nullptr);
    EXPECT_EQ(T::Get(0)->eGetObjectKind(), T::kKind);
    // Always valid, even emptied.
    T::Get(0)->Clear();
    std::memset(T::Table().pbyGetRecordBytes(), 0, TestFixture::kArrayBytes);
    EXPECT_TRUE(T::Get(0)->IsDataValid());
    // The whole array is part of the save image.
    EXPECT_EQ(T::Table().uiGetImageBytes(), TestFixture::kArrayBytes);
}

// Clear empties the text area of its own record only: the two bytes before the text, the bytes
// after it and the neighbouring records keep their values.
TYPED_TEST(BiographyTest, ClearEmptiesTheTextAreaOnly) {
    using T = typename TestFixture::T;
    const Bytes before = TestFixture::Records();
    T::Get(1)->Clear();
    const Bytes after = TestFixture::Records();
    const uint32_t start = T::kRecordBytes + 2;
    const uint32_t end = start + T::kTextBytes;
    for (uint32_t i = 0; i < after.size(); ++i) {
        if (i >= start && i < end) {
            ASSERT_EQ(after[i], 0) << "byte " << i;
        } else {
            ASSERT_EQ(after[i], before[i]) << "byte " << i;
        }
    }
    EXPECT_STREQ(T::Get(1)->strGetText(), "");
}

// A text that fills its whole area without a terminator is read no further than the area.
TYPED_TEST(BiographyTest, TextStaysInsideItsArea) {
    using T = typename TestFixture::T;
    uint8_t* record = T::Table().pGetRecord(2)->aby;
    std::memset(record, 'B', T::kRecordBytes);
    std::memset(record + 2, 'A', T::kTextBytes);
    const std::string text = T::Get(2)->strGetText();
    EXPECT_FALSE(text.empty());
    EXPECT_LE(text.size(), T::kTextBytes);
    EXPECT_EQ(text.find_first_not_of('A'), std::string::npos);

    std::memcpy(record + 2, "\x93\x60" "abc", 6);
    EXPECT_STREQ(T::Get(2)->strGetText(), "\x93\x60" "abc");
}

// The made data holds the whole array unscrambled; reading it back restores it byte for byte.
TYPED_TEST(BiographyTest, MadeDataCopiesRoundTripUnscrambled) {
    using T = typename TestFixture::T;
    constexpr uint32_t kBytes = TestFixture::kArrayBytes;
    const Bytes records = TestFixture::Records();
    Bytes buffer(kBytes + 16, 0xA5);
    EXPECT_EQ(T::Save(buffer.data(), kBytes), kBytes);
    EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + kBytes), records);
    EXPECT_EQ(Bytes(buffer.begin() + kBytes, buffer.end()), Bytes(16, 0xA5));

    std::memset(T::Table().pbyGetRecordBytes(), 0, kBytes);
    EXPECT_EQ(T::Load(buffer.data(), static_cast<uint32_t>(buffer.size())), kBytes);
    EXPECT_EQ(TestFixture::Records(), records);
}

TYPED_TEST(BiographyTest, ShortMadeDataMovesNothing) {
    using T = typename TestFixture::T;
    constexpr uint32_t kBytes = TestFixture::kArrayBytes;
    const Bytes records = TestFixture::Records();
    Bytes buffer(kBytes, 0xA5);
    EXPECT_EQ(T::Save(buffer.data(), kBytes - 1), 0u);
    EXPECT_EQ(T::Save(nullptr, kBytes), 0u);
    EXPECT_EQ(buffer, Bytes(kBytes, 0xA5));
    EXPECT_EQ(T::Load(buffer.data(), kBytes - 1), 0u);
    EXPECT_EQ(T::Load(nullptr, kBytes), 0u);
    EXPECT_EQ(TestFixture::Records(), records);
}

}  // namespace
