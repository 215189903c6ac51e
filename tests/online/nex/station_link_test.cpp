// The loopback stations' links: a process that ends while its links are up ends normally (the
// receiver is stopped on the way out), and its port file is gone.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/nex/nex_station_link.h"

namespace station_link_test {

TEST(StationLinkDeathTest, AProcessEndingWithItsLinksUpEndsNormallyAndTakesItsPortFileAway)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("quor_station_link_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    EXPECT_EXIT(
        {
            if (!plat::nex::bStationLinkStart(folder.string(), std::vector<uint8_t>(32, 7), 0x4711)) {
                std::_Exit(3);
            }
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_FALSE(std::filesystem::exists(folder / "stations" / "18193")) << "the port file of the station";
    std::filesystem::remove_all(folder);
}

}  // namespace station_link_test
