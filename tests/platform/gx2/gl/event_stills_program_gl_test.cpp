// An event's pictures as the program shows them on the gl backend. A copy of the player's content
// whose event folder is built from the sample's event source, with the new game's opening event first
// showing, before its portraits and speeches, each waited for by command 75: background still 86
// (command 30, the road at dusk); small still 0 in slot 0 over it (command 45, the study with the round
// window), then hidden (command 46); item 0's picture in its frame on the right in slot 1 (command
// 104), then hidden; the event map in the background's place (command 30 with still 108), city 3
// painted in force 1's colour (command 77) and point 3 drawn (command 79, code 5). The new game of
// scenario 0 set up by the run script (--new=0) plays that event. Over the frames around it, found by
// what they show, in this order: the background over the event's black, the small still over it, the
// background alone again, the item's picture, black (the background faded out before the map comes),
// the event map, the map with the painted city and the point's plate, and black again with the
// event's end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"

namespace event_stills_program_gl_test {

namespace fs = std::filesystem;

// The event comes near frame 800 on a quiet machine; the window is wide and the frames are found by
// what they show.
constexpr int32_t kFirstFrame = 700;
constexpr int32_t kLastFrame = 1300;
constexpr int32_t kFrameStep = 5;

// Points of the pictures, in screen pixels of the 1280 x 720 frame: the road of the background still
// (tan, also while the screen behind the small still is dimmed), the round window of the small still
// (pale blue-grey), the parchment of the item's picture, a field of the event map (green; the strategy map's there is not), a place inside
// city 3 (yellow-green once painted) and one on the point's name plate (dark purple).
struct SPoint {
    uint32_t x, y;
};
constexpr SPoint kRoad = {640, 650};
constexpr SPoint kWindow = {766, 180};
constexpr SPoint kParchment = {760, 440};
constexpr SPoint kField = {300, 200};
constexpr SPoint kCity = {780, 205};
constexpr SPoint kPlate = {875, 205};

bool isRoad(const uint8_t* p) { return p[0] > 100 && p[1] > 80 && p[0] > p[2] + 30; }
bool isWindow(const uint8_t* p) { return p[1] > 180 && p[2] > 190 && p[2] > p[0]; }
bool isParchment(const uint8_t* p) { return p[0] > 180 && p[1] > 160 && p[2] > 120; }
bool isBlack(const uint8_t* p) { return p[0] < 5 && p[1] < 5 && p[2] < 5; }
bool isField(const uint8_t* p) { return p[1] > p[0] + 20 && p[1] > p[2] + 50; }
bool isPainted(const uint8_t* p) { return p[0] > 150 && p[1] > 150 && p[2] < 110; }
bool isPlate(const uint8_t* p) { return p[2] > p[0] && p[0] < 90 && p[1] < 70; }
const uint8_t* pcAt(const plat::SGx2Frame& frame, const SPoint& p) { return picture_golden::pcPixel(frame, p.x, p.y); }

TEST(EventStillsProgramGl, TheOpeningEventShowsItsStillsAndTheEventMapAndTheyLeaveWithIt)
{
#if defined(QUOR_PROGRAM) && defined(QUOR_PLAYER_CONTENT_DIR) && defined(QUOR_EVENT_BUILDER)
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    // In the build tree, on the content's file system, so that its files can be linked.
    const program_run::CProgramWork work("event_stills", QUOR_TEST_WORK_DIR);
    ASSERT_TRUE(work.bMade());
    program_run::LinkContent(QUOR_PLAYER_CONTENT_DIR, work / "content", "Ux/event");
    fs::create_directories(work / "content" / "Ux" / "event");

    std::ifstream in(QUOR_EVENT_SOURCE);
    ASSERT_TRUE(in.is_open());
    std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Before the portraits' first registration, each command with its argument (bits 23..8 of its
    // first word) and its words. Command 30: the still, then the effect; 45, 46 and 104: the slot,
    // then (45) still, position and effect or (104) item, position and effect in bytes 0-1, 2, 3;
    // 77: the city in bits 15..8 and the force in bits 23..16; 79: the point code, then the style.
    const std::string lines[] = {
        "cmd 30 " + std::to_string(86 << 8) + " 0",  "cmd 75 0",
        "cmd 45 0 0",                                "cmd 75 0",
        "cmd 46 0 0",                                "cmd 75 0",
        "cmd 104 " + std::to_string(1 << 8) + " " + std::to_string(2 << 16), "cmd 75 0",
        "cmd 46 " + std::to_string(1 << 8) + " 0",  "cmd 75 0",
        "cmd 30 " + std::to_string(108 << 8) + " 0", "cmd 75 0",
        "cmd 77 " + std::to_string(3 | 1 << 8),      "cmd 79 " + std::to_string(5 << 8) + " 0",
        "cmd 75 0",
    };
    std::string added;
    for (const std::string& line : lines) {
        added += "  " + line + "\n";
    }
    // In the opening's set (the fourth month's council registers the same portraits earlier in the file).
    const std::string anchor = "  cmd 40 384000 1\n";
    const size_t opening = source.find("set ECF00000\n");
    ASSERT_NE(opening, std::string::npos) << "the opening event's set is missing";
    const size_t at = source.find(anchor, opening);
    ASSERT_NE(at, std::string::npos) << "the opening event's first portrait command is missing";
    source.insert(at, added);
    std::ofstream(work / "events.txt") << source;
    const std::string build = std::string("'") + QUOR_EVENT_BUILDER + "' compile '" + (work / "events.txt").string() +
                              "' '" + (work / "content").string() + "' > '" + (work / "build.txt").string() + "' 2>&1";
    ASSERT_EQ(std::system(build.c_str()), 0);

    ASSERT_EQ(work.nRun({.strContent = work.strFile("content"),
                         .strOptions = " --new=0 --seed=1" + program_run::strOption("--exit-after-frames", kLastFrame),
                         .strFrames = picture_golden::strFrameList(kFirstFrame, kLastFrame, kFrameStep)}),
              0);

    // The steps, each first seen after the one before it.
    using FStep = bool (*)(const plat::SGx2Frame&);
    static const std::pair<const char*, FStep> kSteps[] = {
        {"the background still", [](const plat::SGx2Frame& f) { return isRoad(pcAt(f, kRoad)) && !isWindow(pcAt(f, kWindow)); }},
        {"the small still over it", [](const plat::SGx2Frame& f) { return isWindow(pcAt(f, kWindow)); }},
        {"the background alone again", [](const plat::SGx2Frame& f) { return isRoad(pcAt(f, kRoad)) && !isWindow(pcAt(f, kWindow)); }},
        {"the item's picture", [](const plat::SGx2Frame& f) { return isParchment(pcAt(f, kParchment)); }},
        {"black between them", [](const plat::SGx2Frame& f) { return isBlack(pcAt(f, kRoad)) && isBlack(pcAt(f, kField)); }},
        {"the event map", [](const plat::SGx2Frame& f) { return isField(pcAt(f, kField)); }},
        {"the painted city and the point",
         [](const plat::SGx2Frame& f) { return isField(pcAt(f, kField)) && isPainted(pcAt(f, kCity)) && isPlate(pcAt(f, kPlate)); }},
        {"black with the event's end", [](const plat::SGx2Frame& f) { return isBlack(pcAt(f, kRoad)) && isBlack(pcAt(f, kField)); }},
    };
    size_t step = 0;
    for (int32_t n = kFirstFrame; n <= kLastFrame && step < std::size(kSteps); n += kFrameStep) {
        plat::SGx2Frame frame = {};
        if (work.bReadFrame(n, &frame) && frame.uiWidth == 1280 &&
            frame.uiHeight == 720 && kSteps[step].second(frame)) {
            ++step;
        }
    }
    EXPECT_EQ(step, std::size(kSteps)) << "never seen: " << (step < std::size(kSteps) ? kSteps[step].first : "");
#else
    GTEST_SKIP() << "the program or the event builder is not built with the tests";
#endif
}

}  // namespace event_stills_program_gl_test
