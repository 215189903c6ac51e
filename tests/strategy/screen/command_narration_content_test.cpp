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

// The sample texts of the player's roads, by message number.
std::map<int32_t, std::string> ReadSampleTexts()
{
    std::map<int32_t, std::string> texts;
    std::ifstream file(std::string(QUOR_GOLDEN_DIR) + "/../../../../tools/message_content/player_road_messages.txt");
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

}  // namespace
}  // namespace command_narration_content_test
