// The sample content's narrations of the strategy screen's commands: each begins with the word its
// button is lettered with, so that the bar speaks of the command the player has the cursor on (it
// said "Diplomacy" over Talks, "Personnel" over Staff, "Rewards" over Merit).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/content_messages.h"
#include "text/msg_args.h"

namespace command_narration_content_test {
namespace {

TEST(CommandNarrationContent, EachNarrationBeginsWithItsButtonsWord)
{
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    struct SCase {
        uint32_t uiMessage;
        const char* pszButton;
    };
    const SCase cases[] = {
        // the main commands
        {10209, "Civil"}, {10215, "Plans"}, {10187, "Army"}, {10191, "Staff"}, {10194, "Talks"}, {10198, "Merit"},
        {10203, "Corps"},
        // their menus' commands, the petition and the running plan's Stop by their state
        {10210, "Assign"}, {10211, "Build"}, {10212, "Extend"}, {10213, "Grow"}, {10214, "Pleas"}, {10185, "Plan"},
        {10186, "Stop"}, {10184, "Search"}, {10188, "Sortie"}, {10190, "Subdue"}, {10189, "Supply"}, {10192, "Move"},
        {10193, "Summon"}, {10195, "Envoy"}, {10196, "Tribes"}, {10200, "Pay"}, {10199, "Reward"}, {10201, "Rank"},
        {10202, "Judge"}, {10204, "Found"}, {10205, "Reform"}, {10206, "Policy"},
    };
    for (const SCase& c : cases) {
        const CMsgArgs args(c.uiMessage);
        const std::string shown = content.strShown(&args);
        EXPECT_EQ(shown.rfind(std::string(c.pszButton) + ": ", 0), 0u) << c.uiMessage << ": " << shown;
    }
}

}  // namespace
}  // namespace command_narration_content_test
