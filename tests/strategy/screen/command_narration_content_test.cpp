// The sample content's narrations of the strategy screen's commands: each main command button's line
// names its own menu, and every sub-command and the refusals the menus show have a text, so that the
// narration bar tells a player what the focused button does or why it is refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "strategy/screen/tac_main_base.h"

namespace command_narration_content_test {
namespace {

// The sample texts of one of the message content's files (the player's roads by default), by message
// number.
std::map<int32_t, std::string> ReadSampleTexts(const char* name = "player_road_messages.txt")
{
    std::map<int32_t, std::string> texts;
    std::ifstream file(std::string(QUOR_GOLDEN_DIR) + "/../../../../tools/message_content/" + name);
    const std::regex line(R"(^message (\d+): (.*)$)");
    std::string text;
    while (std::getline(file, text)) {
        std::smatch m;
        if (std::regex_match(text, m, line)) {
            texts[std::stoi(m[1].str())] = m[2].str();
        }
    }
    return texts;
}

TEST(CommandNarrationContent, EachMainCommandNamesItsOwnMenu)
{
    const std::map<int32_t, std::string> texts = ReadSampleTexts();
    ASSERT_FALSE(texts.empty());
    struct SCase {
        int32_t nButton;
        const char* szMenu;
    };
    const SCase cases[] = {{CTacMainBase::kButtonNaisei, "Domestic:"},   {CTacMainBase::kButtonHisaku, "Secret plans:"},
                           {CTacMainBase::kButtonGunji, "Military:"},    {CTacMainBase::kButtonJinzai, "Personnel:"},
                           {CTacMainBase::kButtonGaikou, "Diplomacy:"},  {CTacMainBase::kButtonShoubatsu, "Rewards:"},
                           {CTacMainBase::kButtonGundan, "Corps:"}};
    for (const SCase& c : cases) {
        const auto found = texts.find(CTacMainBase::nMainCmdNarrationMsg(c.nButton));
        ASSERT_NE(found, texts.end()) << "button " << c.nButton;
        EXPECT_EQ(found->second.rfind(c.szMenu, 0), 0u) << "button " << c.nButton << ": " << found->second;
    }
}

TEST(CommandNarrationContent, SubCommandsAndTheirRefusalsHaveTexts)
{
    const std::map<int32_t, std::string> texts = ReadSampleTexts();
    for (int32_t index = CTacMainBase::kButtonSubFirst; index <= CTacMainBase::kButtonSubLast; ++index) {
        EXPECT_TRUE(texts.count(CTacMainBase::nSubCmdNarrationMsg(index)) == 1) << "sub-command " << index;
    }
    // The menus' own refusals, the not-ruled-directly line and the sortie's refusal without an enemy
    // neighbour, the first a new player meets.
    for (const int32_t message : {10208, 10270, 10271, 10475, 10476, 10231, 10652}) {
        EXPECT_TRUE(texts.count(message) == 1) << "message " << message;
    }
}

// The narration bar letters the narration from x = 120 in a row 600 wide and the key guide
// right-aligned to x = 1,200, both in the 22-pixel font whose half-width letters are 11 wide: a key
// guide shown while a command's narration may fill its row leaves it the 600 pixels, so it is at most
// 480 wide (43 letters); wider, the two texts run into each other once a main command is chosen.
// Within that room the force map's guide in the player's turn names the keys beyond A that the map
// answers: X ends the month, Y opens the city, + the functions, ZL the information, - the help.
TEST(CommandNarrationContent, TheStrategyScreensKeyGuidesLeaveTheNarrationItsRow)
{
    {
        const std::map<int32_t, std::string> road = ReadSampleTexts();
        const auto found = road.find(7118);
        ASSERT_NE(found, road.end());
        for (const char* key : {"X: ", "Y: ", "+: ", "ZL: ", "-: "}) {
            EXPECT_NE(found->second.find(key), std::string::npos) << key << " in " << found->second;
        }
    }
    constexpr int32_t kLetterWidth = 11;
    constexpr int32_t kKeyGuideRoom = 1200 - (120 + 600);
    std::map<int32_t, std::string> texts = ReadSampleTexts();
    texts.merge(ReadSampleTexts("key_guide_messages.txt"));
    // The force map's key guide in the player's turn and the city screen's.
    for (const int32_t message : {7118, 7117}) {
        const auto found = texts.find(message);
        ASSERT_NE(found, texts.end()) << "message " << message;
        EXPECT_LE(static_cast<int32_t>(found->second.size()) * kLetterWidth, kKeyGuideRoom)
            << "message " << message << ": " << found->second;
    }
}

}  // namespace
}  // namespace command_narration_content_test
