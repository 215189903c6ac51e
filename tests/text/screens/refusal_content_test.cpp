// The sample content's refusals and warnings read as what they warn of. A refusal that one message gives
// for several causes names every cause the rules behind it refuse for, so that a player reading the bar
// learns which one to mend: the arm choice of a sortie's formation disables an arm the officer's kind
// cannot take and an arm whose weapons the city has too few of with the same text. The negotiation's
// question before a demand that has no chance at all (or an offer graded hopeless) tells of the
// refusal to come: no refusal need have come before.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/content_messages.h"
#include "text/msg_args.h"

namespace refusal_content_test {
namespace {

struct SRefusal {
    uint32_t uiNumber;
    std::vector<std::string> astrCauses;  // a word of each cause the text must name
};

TEST(RefusalContent, ARefusalForSeveralCausesNamesEach)
{
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    const SRefusal refusals[] = {
        {10670, {"weapons", "kind"}},
    };
    for (const SRefusal& refusal : refusals) {
        const CMsgArgs args(refusal.uiNumber);
        const std::string shown = content.strShown(&args);
        for (const std::string& cause : refusal.astrCauses) {
            EXPECT_NE(shown.find(cause), std::string::npos) << refusal.uiNumber << ": \"" << shown << "\"";
        }
    }
}

TEST(RefusalContent, TheHopelessDemandsQuestionTellsOfTheRefusalToCome)
{
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    const CMsgArgs args(10944);
    const std::string shown = content.strShown(&args);
    EXPECT_NE(shown.find("will"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("before"), std::string::npos) << shown;
    EXPECT_EQ(shown.back(), '?') << shown;
}

}  // namespace
}  // namespace refusal_content_test
