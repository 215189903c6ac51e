// The sample content names the strategy screen's commands as they are: the adviser lessons say what the
// command that calls them does (the search of the plan at work, which works on the running plan, is not
// the talent facility's search for officers and treasures; the lessons on plans and on research speak of
// theirs, the Army menu's lesson of the three commands its menu holds, the Talks menu's by its button's
// word), and the command narrations begin with their buttons' words.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/content_messages.h"
#include "text/msg_args.h"

namespace tutorial_content_test {
namespace {

TEST(TutorialContent, EachLessonSpeaksOfItsOwnCommand)
{
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    struct SCase {
        const char* pszLesson;
        uint32_t uiFirst;
        uint32_t uiLast;
        std::vector<std::string> said;     // words the lesson must say
        std::vector<std::string> unsaid;   // words of another command
    };
    const SCase cases[] = {
        {"the search of the plan at work", 11554, 11556, {"plan", "plan points", "Plans"}, {"treasure", "officers,", "found"}},
        {"the secret plans", 11546, 11549, {"plan", "plan points"}, {"treasure"}},
        {"research", 11550, 11553, {"research", "technique"}, {"plan"}},
        // The Army menu's lesson: its menu holds Sortie, Subdue and Supply, and no training.
        {"the army menu", 11574, 11575, {"Sortie", "Subdue", "Supply", "tribe"}, {"Training", "trained"}},
        // The Talks menu's lesson names the command by its button's word.
        {"the talks menu", 11557, 11557, {"Talks", "envoy"}, {"Diplomacy"}},
    };
    for (const SCase& c : cases) {
        std::string lesson;
        for (uint32_t number = c.uiFirst; number <= c.uiLast; ++number) {
            const CMsgArgs args(number);
            lesson += content.strShown(&args) + " ";
        }
        for (const std::string& word : c.said) {
            EXPECT_NE(lesson.find(word), std::string::npos) << c.pszLesson << " does not say \"" << word << "\": " << lesson;
        }
        for (const std::string& word : c.unsaid) {
            EXPECT_EQ(lesson.find(word), std::string::npos) << c.pszLesson << " says \"" << word << "\": " << lesson;
        }
    }
}

// The strategy screen's command narrations each begin with the word its button is lettered with, so
// that the bar speaks of the command the player has the cursor on (it said "Diplomacy" over Talks,
// "Personnel" over Staff, "Rewards" over Merit).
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
}  // namespace tutorial_content_test
