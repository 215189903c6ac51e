// The play loop's read callback over a movie in memory: header reads up to the movie's end, sample
// reads placed in their data rings on 1,024-byte steps (at the start when the room before the end is
// short), and a sample larger than its ring refused instead of written past it.
#include "for_cafe/video/media_file_read.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "for_cafe/video/media_work.h"

namespace {

namespace vfc = ovra::video::for_cafe;

class MediaFileRead : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::memset(&m_Work, 0, sizeof(m_Work));
        for (size_t i = 0; i < m_Image.size(); ++i) {
            m_Image[i] = static_cast<char>(i * 7 + 3);
        }
        m_Work.wholeFile = 1;
        m_Work.fileImage = reinterpret_cast<const uint8_t*>(m_Image.data());
        m_Work.fileSize = static_cast<uint32_t>(m_Image.size());
        m_Work.videoDataRing = m_Ring.data();
        m_Work.videoDataRingSize = 4096;
        vfc::MediaWorkPtr[0] = &m_Work;
        vfc::MediaFileReadInit(0);
    }
    void TearDown() override
    {
        vfc::MediaFileReadFree(0);
        vfc::MediaWorkPtr[0] = nullptr;
    }

    // The callback's answer for a read of size bytes at offset (unit type 0 or 1 of video).
    int32_t Read(int32_t unitType, int64_t offset, uint32_t size)
    {
        m_Data = vfc::SReadData{nullptr, size};
        m_Unit = vfc::MP4DMXFW_UNIT{unitType, unitType == vfc::kUnitSampleRead ? vfc::kMediaVideo : vfc::kMediaNone,
                                    0, 0, offset, 0, 0, 0, 1, &m_Data, 0};
        return vfc::cbSetMediaContainerData(&m_Unit, nullptr);
    }

    std::string m_Image = std::string(10000, '\0');
    std::vector<uint8_t> m_Ring = std::vector<uint8_t>(4096);
    vfc::MEDIA_WORK m_Work;
    vfc::SReadData m_Data{};
    vfc::MP4DMXFW_UNIT m_Unit{};
};

TEST_F(MediaFileRead, ServesHeaderReadsInsideTheMovieOnly)
{
    struct SCase {
        int64_t offset;
        uint32_t size;
        int32_t answer;
    };
    const SCase cases[] = {{0, 0, 8}, {9990, 10, 0}, {9990, 11, 8}, {10000, 1, 8}, {-1, 4, 8}, {0, 10000, 0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset << " + " << c.size);
        ASSERT_EQ(Read(vfc::kUnitRead, c.offset, c.size), c.answer);
        if (c.answer == 0) {
            EXPECT_EQ(m_Unit.reader, c.size);
            EXPECT_EQ(std::memcmp(m_Data.buffer, m_Image.data() + c.offset, c.size), 0);
        }
    }
}

TEST_F(MediaFileRead, PlacesSamplesInTheRingAndRefusesOnesLargerThanIt)
{
    struct SCase {
        int64_t offset;
        uint32_t size;
        int32_t answer;
        uint32_t place;      // offset in the ring
        uint32_t nextWrite;  // the ring's write offset afterwards
    };
    const SCase cases[] = {
        {100, 1000, 0, 0, 1024},
        {200, 1025, 0, 1024, 3072},
        {300, 1500, 0, 0, 2048},      // short of room before the end: at the start
        {9900, 200, 8, 2048, 3072},   // past the movie's end: the place is taken all the same
        {0, 4096, 0, 0, 4096},        // exactly the ring
        {0, 4097, -1, 0, 4096},       // larger than the ring: refused, nothing written
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset << " + " << c.size);
        ASSERT_EQ(Read(vfc::kUnitSampleRead, c.offset, c.size), c.answer);
        EXPECT_EQ(m_Work.videoDataWrite, c.nextWrite);
        if (c.answer == 0) {
            EXPECT_EQ(m_Data.buffer, m_Ring.data() + c.place);
            EXPECT_EQ(std::memcmp(m_Data.buffer, m_Image.data() + c.offset, c.size), 0);
        }
    }
    m_Work.videoDataRing = nullptr;
    EXPECT_EQ(Read(vfc::kUnitSampleRead, 0, 10), -1) << "no ring at all";
}

}  // namespace
