// The multi-BRDF library block: records, names walked into offsets and lengths, look-ups by name
// and index, the lookup texture, the "MBName" splitting, and malformed blocks refused with nothing
// left allocated.
#include "gfx/g1s/multi_brdf_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/fs/input_stream.h"
#include "gfx/device/device_fixture.h"
#include "gfx/g1s/slcb_writer.h"
#include "gfx/resources/cafe_tex_context.h"

namespace multi_brdf_data_test {

using g1s_writer::Bytes;

class MultiBRDFDataTest : public device_fixture::GraphicsDeviceFixture {
protected:
    void SetUp() override
    {
        GraphicsDeviceFixture::SetUp();
        m_pDevice = pCreate();
        ASSERT_NE(m_pDevice, nullptr);
        m_uiUsed = m_Allocator.GetUsedSize();
    }
    void TearDown() override
    {
        EXPECT_EQ(m_Allocator.GetUsedSize(), m_uiUsed) << "memory left behind";
        GraphicsDeviceFixture::TearDown();
    }

    ovra::CMultiBRDFData* pLoad(const Bytes& bytes, bool withNames, uint32_t size = 0xFFFFFFFFu)
    {
        ovra::CByteArrayInputStream stream;
        EXPECT_TRUE(stream.Open(bytes.data(), 0, size < bytes.size() ? size : static_cast<uint32_t>(bytes.size())));
        return ovra::CMultiBRDFData::CreateMultiBRDFData(&stream, m_pDevice, &m_Allocator, withNames);
    }
    static void Release(ovra::CMultiBRDFData* data)
    {
        ASSERT_NE(data, nullptr);
        ASSERT_TRUE(data->bDecRef());
        data->InterRelease();
    }

    ovra::CCafeGraphicsDevice* m_pDevice = nullptr;
    uint32_t m_uiUsed = 0;
};

slcb_writer::SSlcb ThreeNamed()
{
    slcb_writer::SSlcb d;
    d.records.resize(3);
    d.records[1].afOffset[2] = 0.75f;
    d.records[2].afAmbient[3] = -1.5f;
    d.names = {"a", "bc", "d"};
    d.uiGap = 6;
    return d;
}

// Names of 1, 2 and 1 characters give offsets 0, 2, 5 and lengths 1, 2, 1; records keep their values
// and the texture is made.
TEST_F(MultiBRDFDataTest, NamesBecomeOffsetsAndLengths)
{
    ovra::CMultiBRDFData* data = pLoad(slcb_writer::Build(ThreeNamed()), true);
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->uiGetCount(), 3u);
    const uint32_t offsets[] = {0, 2, 5};
    const uint32_t lengths[] = {1, 2, 1};
    const char* names[] = {"a", "bc", "d"};
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(data->GetData(i)->uiNameOffset(), offsets[i]) << i;
        EXPECT_EQ(data->GetBRDFNameLength(i), lengths[i]) << i;
        EXPECT_STREQ(data->GetBRDFName(i), names[i]) << i;
    }
    EXPECT_EQ(data->FindIndex("bc"), 1);
    EXPECT_EQ(data->FindData("d"), data->GetData(2));
    EXPECT_EQ(data->FindIndex("e"), -1);
    EXPECT_EQ(data->GetData(3), nullptr);
    EXPECT_EQ(data->GetBRDFName(3), nullptr);
    EXPECT_FLOAT_EQ(data->GetData(1)->fOffset(2), 0.75f);
    EXPECT_FLOAT_EQ(data->GetData(2)->fAmbient(3), -1.5f);
    EXPECT_FLOAT_EQ(data->GetData(0)->fScale(1), 1.0f);
    ASSERT_NE(data->pGetTexContext(), nullptr);
    EXPECT_EQ(data->pGetTexContext()->uiGetCount(), 1u);
    Release(data);

    // Without names asked for (or none in the block) the look-ups by name find nothing.
    data = pLoad(slcb_writer::Build(ThreeNamed()), false);
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->bHasNames());
    EXPECT_EQ(data->FindIndex("a"), -1);
    EXPECT_EQ(data->GetBRDFNameLength(0), 0u);
    Release(data);
}

// Fewer names than records: the records left over have no name (their stored offsets are not used).
TEST_F(MultiBRDFDataTest, RecordsTheNameBlockDoesNotNameHaveNoName)
{
    slcb_writer::SSlcb d = ThreeNamed();
    d.names = {"only"};
    ovra::CMultiBRDFData* data = pLoad(slcb_writer::Build(d), true);
    ASSERT_NE(data, nullptr);
    EXPECT_STREQ(data->GetBRDFName(0), "only");
    EXPECT_EQ(data->GetBRDFNameLength(0), 4u);
    EXPECT_EQ(data->GetBRDFName(1), nullptr);
    EXPECT_EQ(data->GetBRDFNameLength(2), 0u);
    Release(data);
}

// Malformed blocks: each refused, with every byte given back.
TEST_F(MultiBRDFDataTest, MalformedBlocksAreRefused)
{
    const Bytes good = slcb_writer::Build(ThreeNamed());
    const struct {
        const char* pcName;
        uint32_t uiAt;
        uint32_t uiValue;
    } cases[] = {
        {"bad magic", 0, 0x534C4343u},
        {"bad version", 4, 0x30303032u},
        {"no records", 0x0C, 0},
        {"record count times 96 past 32 bits", 0x0C, 0x02AAAAABu},
        {"names not where the records end", 0x10, 32 + 96 * 3 + 4},
        {"texture before the names end", 0x18, 32 + 96 * 3 + 2},
        {"name block past the stream", 0x14, 0x7FFFFFF0u},
    };
    for (const auto& c : cases) {
        Bytes bytes = good;
        g1s_writer::PutBe32(bytes, c.uiAt, c.uiValue);
        for (bool names : {true, false}) {
            ovra::CMultiBRDFData* data = pLoad(bytes, names);
            EXPECT_EQ(data, nullptr) << c.pcName << (names ? " with names" : "");
            if (data != nullptr) {
                Release(data);
            }
        }
    }
    for (uint32_t size = 0; size < good.size(); size += 7) {
        EXPECT_EQ(pLoad(good, true, size), nullptr) << size;
    }
}

// "MBName" texts split at CR LF, LF or the end; a carriage return at the very end ends the text.
TEST(SplitBRDFNames, SplitsAtLineEndsWithoutReadingPastTheText)
{
    const struct {
        std::string text;
        std::vector<std::string> names;
    } cases[] = {
        {"a\r\nd", {"a", "d"}},
        {"a\nbc\nd", {"a", "bc", "d"}},
        {"a\r", {"a"}},
        {"a\r\n", {"a"}},
        {"\nb", {"", "b"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> names;
        // The text is copied into a buffer of exactly its length, so a read past it is seen.
        std::vector<char> buffer(c.text.begin(), c.text.end());
        ovra::SplitBRDFNames(buffer.data(), static_cast<uint32_t>(buffer.size()), [&](const char* name, uint32_t n) {
            names.emplace_back(name, n);
            return true;
        });
        EXPECT_EQ(names, c.names) << c.text;
    }
}

}  // namespace multi_brdf_data_test
