// LW2 packs opened by name from the content volume through the game file, from a worker thread and
// from the main thread: construction with a name, decoded and plain entries, and closing.
#include "core/file/lw2_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "game_file_fixture.h"
#include "support/codec/lw2_encoder.h"
#include "support/codec/test_data.h"

namespace {

using filetest::Bytes;
using filetest::EThreadMode;
using filetest::strThreadMode;
using testcodec::ESampleKind;
using testcodec::MakeSample;

class Lw2GameFile : public filetest::GameFileFixture {};

TEST_F(Lw2GameFile, PacksOpenByNameAndDecodeThroughTheGameFile)
{
    const std::vector<Bytes> data = {MakeSample(ESampleKind::Text, 20000), MakeSample(ESampleKind::Random, 700),
                                     MakeSample(ESampleKind::Image, 9000)};
    const Bytes pack = testcodec::BuildLw2Pack({{data[0], true}, {data[1], false}, {data[2], true}});
    WriteContent("Ux/Msg/pack.lw2", pack);
    for (EThreadMode mode : {EThreadMode::Worker, EThreadMode::Main}) {
        SCOPED_TRACE(strThreadMode(mode));
        EnterMode(mode);
        {
            CLw2File reader("Ux/Msg/pack.lw2");
            ASSERT_TRUE(reader.isEnable());
            EXPECT_EQ(reader.dwGetSize(), pack.size());  // the file's own size stays reachable
            for (int32_t i = 0; i < 3; ++i) {
                const Bytes& want = data[static_cast<size_t>(i)];
                ASSERT_TRUE(reader.isAvail(i));
                EXPECT_EQ(reader.dwGetSize(i), want.size());
                Bytes out(want.size());
                ASSERT_EQ(reader.nRead(i, out.data(), static_cast<uint32_t>(out.size())), static_cast<int32_t>(want.size()));
                EXPECT_EQ(out, want) << i;
            }
            EXPECT_FALSE(reader.isAvail(3));
            EXPECT_EQ(plat::nFsGetOpenHandleCount(), 1);
        }  // destruction closes the file
        EXPECT_EQ(plat::nFsGetOpenHandleCount(), 0);
        CLw2File reader;
        EXPECT_FALSE(reader.bOpen("Ux/Msg/none.lw2"));
        EXPECT_FALSE(reader.isAvail(0));
        ASSERT_TRUE(reader.bOpen("Ux/Msg/pack.lw2"));
        reader.Close();
        EXPECT_FALSE(reader.isEnable());
        EXPECT_FALSE(reader.isAvail(0));
        EXPECT_EQ(plat::nFsGetOpenHandleCount(), 0);
        // A file that is not a pack is refused and closed again.
        WriteContent("Ux/Msg/short.lw2", Bytes(100, 0));
        EXPECT_FALSE(reader.bOpen("Ux/Msg/short.lw2"));
        EXPECT_EQ(plat::nFsGetOpenHandleCount(), 0);
        ResetState();
    }
}

}  // namespace
