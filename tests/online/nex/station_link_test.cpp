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
    // The child of the death test runs this again: it takes the folder the parent named.
    if (std::getenv("QUOR_STATION_LINK_TEST") == nullptr) {
        ::setenv("QUOR_STATION_LINK_TEST", std::to_string(::getpid()).c_str(), 1);
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (std::string("quor_station_link_") + std::getenv("QUOR_STATION_LINK_TEST"));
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
