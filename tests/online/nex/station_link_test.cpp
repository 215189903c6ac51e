// The loopback stations' links: a linking station greets the station it links to; a process that
// ends while its links are up ends normally (the receiver is stopped on the way out), and its
// port file is gone.
#include <gtest/gtest.h>

#include <unistd.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/gameserver/gameserver_paths.h"
#include "platform/nex/nex_station_link.h"
#include "platform/nex/nex_station_seal.h"

namespace station_link_test {

// The station linked to learns who linked from the first frame, so it can announce that station
// before the station has anything to say: the link opens with an empty sealed message from the
// linking station. The test plays the listening station 0x22 on a socket of its own.
TEST(StationLink, ALinkingStationGreetsTheStationItLinksToWithAnEmptyMessage)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quor_station_greet_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "stations");
    const std::vector<uint8_t> key(32, 9);
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    std::string error;
    ASSERT_TRUE(plat::gameserver::bWritePortFileAt(plat::nex::strStationLinkPath(folder.string(), 0x22),
                                                   ntohs(address.sin_port), &error));

    ASSERT_TRUE(plat::nex::bStationLinkStart(folder.string(), key, 0x21));
    const bool linked = plat::nex::bStationLinkConnect(0x22);
    const int peer = ::accept(listener, nullptr, nullptr);
    // What the link wrote before it closed.
    plat::nex::StationLinkStop();
    plat::nex::CStationFrameCutter cutter;
    std::vector<uint8_t> frame;
    uint8_t bytes[256];
    ssize_t got = 0;
    while (peer >= 0 && cutter.eNext(&frame) == plat::nex::CStationFrameCutter::NEED_MORE &&
           (got = ::recv(peer, bytes, sizeof(bytes), 0)) > 0) {
        cutter.Feed(bytes, static_cast<size_t>(got));
    }
    ::close(peer);
    ::close(listener);
    std::filesystem::remove_all(folder);

    ASSERT_TRUE(linked);
    plat::nex::CStationSeal listening;
    ASSERT_TRUE(listening.bStart(key, 0x22));
    uint32_t sender = 0;
    std::vector<uint8_t> message(1, 0xFF);
    ASSERT_EQ(listening.eOpen(frame.data(), frame.size(), nullptr, nullptr, &sender, &message),
              plat::nex::EStationOpen::Opened);
    EXPECT_EQ(sender, 0x21u);
    EXPECT_TRUE(message.empty());
}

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
