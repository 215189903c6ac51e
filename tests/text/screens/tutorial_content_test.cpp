// The sample content names the strategy screen's commands as they are: the adviser lessons say what the
// command that calls them does (the search of the plan at work, which works on the running plan, is not
// the talent facility's search for officers and treasures; the lessons on plans and on research speak of
// theirs, the Army menu's lesson of the three commands its menu holds, the Talks menu's by its button's
// word).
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

}  // namespace
}  // namespace tutorial_content_test
