// The sample content's texts of the Merit commands (pay, reward, rank, judgement) as a player reads
// them: a question or report on one officer, one city or one treasure speaks of it in the singular,
// and an officer's speech does not name its speaker (the speech window sets his name beside the
// text) nor, where the sovereign himself may be the speaker, address the speaker as lord (such a
// speech has an alternative of its own for a sovereign speaker, or none that says "my lord"). The
// singular reading is also asked of every message of the content, shown with its counts at 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>

#include "support/content_messages.h"
#include "text/msg_args.h"

namespace merit_content_test {
namespace {

// A message's source lines (its "message N: text" line, or its "message N" line and the "when" and
// "else" lines under it) as the content holds them; empty when the content has no such message.
std::string strSourceOf(const std::string& source, uint32_t number)
{
    std::istringstream lines(source);
    const std::string head = "message " + std::to_string(number);
    std::string line;
    std::string found;
    bool inside = false;
    while (std::getline(lines, line)) {
        if (line.rfind("message ", 0) == 0) {
            inside = line == head || line.rfind(head + ":", 0) == 0;
        } else if (inside && line.rfind("when ", 0) != 0 && line.rfind("else", 0) != 0) {
            inside = false;
        }
        if (inside) {
            found += line + "\n";
        }
    }
    return found;
}

// "1" before a plural noun ("1 chosen officers", "1 front-line cities", "1 treasures", "1 men"); a
// verb ending in s is no noun ("1 gold is paid back", "1 is too little": gold and food are read whole).
constexpr const char* kCountedPlural =
    R"((^|[^0-9])1 ([a-z-]+ )?(?!(?:is|was|has|its|as|us)\b)([a-z-]+s|men|people)\b)";

TEST(MeritContent, OneOfAThingReadsInTheSingular)
{
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    const std::regex counted_plural(kCountedPlural);
    const struct {
        uint32_t uiMessage;
        int32_t nNum1;  // the second number (the judgement's tab), -1 for none
        const char* pszWhat;
    } cases[] = {
        {10608, -1, "the judgement's execution question"},
        {10615, 0, "the judgement's release question (captives)"},
        {10615, 1, "the judgement's banishment question (subordinates)"},
        {10609, -1, "the execution's front-line warning"},
        {10616, -1, "the release's front-line warning"},
        {10613, -1, "the execution's report"},
        {10623, -1, "the release's report"},
        {10617, -1, "the treasures taken from the dead"},
        {10618, -1, "the treasures taken from the banished"},
    };
    for (const auto& c : cases) {
        CMsgArgs args(c.uiMessage);
        args.SetNum(0, 1);
        if (c.nNum1 >= 0) {
            args.SetNum(1, c.nNum1);
        }
        const std::string shown = content.strShown(&args);
        EXPECT_FALSE(std::regex_search(shown, counted_plural)) << c.pszWhat << " (" << c.uiMessage << "): " << shown;
        EXPECT_NE(shown, "") << c.pszWhat;
    }
}

// Every message of the content shown with each of its numbers at 1 holds no "1 <plural>", apart
// from the messages below, whose number before the noun is no count of it. It is shown again with
// one number at 1 and the others at 2, once for each number, so that a text chosen by another
// number than the counted one (a kind, a second count) is reached too.
TEST(MeritContent, EveryCountOfOneReadsInTheSingular)
{
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    const std::regex counted_plural(kCountedPlural);
    const struct {
        uint32_t uiMessage;
        const char* pszWhy;
    } not_a_count[] = {
        {5107, "the chronicle's opening: its number is the year the rebels rose, not a count"},
    };
    // The numbers a message may take (num0 to num8).
    constexpr int32_t kNumbers = 9;
    const std::string source = content_messages::strContentSource();
    std::istringstream lines(source);
    std::string line;
    int32_t nMessages = 0;
    while (std::getline(lines, line)) {
        if (line.rfind("message ", 0) != 0) {
            continue;
        }
        const uint32_t number = static_cast<uint32_t>(std::stoul(line.substr(8)));
        ++nMessages;
        const bool bExcused = std::any_of(std::begin(not_a_count), std::end(not_a_count),
                                          [number](const auto& e) { return e.uiMessage == number; });
        if (bExcused) {
            continue;
        }
        // The pass with every number at 1 (one = -1), then one number at 1 and the others at 2.
        for (int32_t one = -1; one < kNumbers; ++one) {
            CMsgArgs args(number);
            for (int32_t k = 0; k < kNumbers; ++k) {
                args.SetNum(k, one == -1 || k == one ? 1 : 2);
            }
            const std::string shown = content.strShown(&args);
            EXPECT_FALSE(std::regex_search(shown, counted_plural))
                << "message " << number << " (" << (one == -1 ? std::string("every number") : "num" + std::to_string(one))
                << " at 1): " << shown;
        }
    }
    EXPECT_GT(nMessages, 1000) << "the content's messages were not found";
}

TEST(MeritContent, SpeechesLeaveTheSpeakersNameToTheWindowAndTheSovereignIsNoLordToHimself)
{
    const std::string source = content_messages::strContentSource();
    const struct {
        uint32_t uiMessage;
        bool bSovereignMaySpeak;
        const char* pszWhat;
    } speeches[] = {
        {10602, false, "a raised officer's thanks (pay)"},
        {10603, true, "the sovereign permits the house's pay"},
        {10604, true, "the sovereign withholds the house's pay"},
        {10630, true, "a pleased officer (reward; the sovereign rewarding himself too)"},
        {10633, true, "a plain reaction (reward)"},
        {10636, false, "a displeased officer (reward)"},
        {10648, false, "a withdrawn rank"},
        {10649, false, "a lowered rank"},
        {10650, true, "a raised rank (the sovereign may hold one)"},
        {10651, true, "a moved rank"},
    };
    for (const auto& s : speeches) {
        const std::string text = strSourceOf(source, s.uiMessage);
        ASSERT_NE(text, "") << s.pszWhat << ": the content has no message " << s.uiMessage;
        // The speaker is object slot 0 of each of these speeches.
        EXPECT_EQ(text.find("{officer0."), std::string::npos) << s.pszWhat << " names its speaker: " << text;
        if (s.bSovereignMaySpeak) {
            // What the sovereign says: the text's alternative for a sovereign speaker where it has one.
            const std::string mark = "when officer0.sovereign = 1:";
            const size_t own = text.find(mark);
            std::string lower = own == std::string::npos ? text : text.substr(own, text.find('\n', own) - own);
            for (char& ch : lower) {
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            }
            EXPECT_EQ(lower.find("my lord"), std::string::npos) << s.pszWhat << " addresses a lord: " << text;
        }
    }
}

}  // namespace
}  // namespace merit_content_test
