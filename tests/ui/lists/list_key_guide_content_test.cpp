// The data lists' key guides as the player's content words them: each guide the list box picks names
// the keys that list answers, each with what it does. ZR sorts by the column under the column cursor;
// L and R turn the tabs, which the tab row marks with the L and R pictures itself, so no guide names
// them; ZL switches to the map on a switchable list, opens the filter on a cost-limited one and the
// city techniques on the building list; R3 selects every line ("All"), or clears them once the
// selection is full ("None"); Y selects every line on a list whose third button does; X confirms the
// checked lines. And the two guides of the map a list of city techniques switches to.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/content_messages.h"
#include "text/msg_args.h"

namespace {

// The guide as "key word|key word|...": each key picture by its key's name, then the words up to the
// next picture (the two blanks between entries dropped).
std::string strKeysAndWords(const std::string& text)
{
    const std::pair<const char*, const char*> names[] = {
        {content_messages::key_mark::kA, "A"},   {content_messages::key_mark::kB, "B"},
        {content_messages::key_mark::kX, "X"},   {content_messages::key_mark::kY, "Y"},
        {content_messages::key_mark::kL, "L"},   {content_messages::key_mark::kR, "R"},
        {content_messages::key_mark::kZL, "ZL"}, {content_messages::key_mark::kZR, "ZR"},
        {content_messages::key_mark::kR3, "R3"}, {content_messages::key_mark::kPlus, "+"},
        {content_messages::key_mark::kCross, "Cross"}, {"\x87\x6D", "UpDown"},
    };
    std::string out;
    std::string word;
    auto flush = [&]() {
        while (!word.empty() && word.back() == ' ') {
            word.pop_back();
        }
        out += word;
        word.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char* key = nullptr;
        if (static_cast<unsigned char>(text[i]) == 0x87 && i + 1 < text.size()) {
            for (const auto& [mark, name] : names) {
                if (text.compare(i, 2, mark) == 0) {
                    key = name;
                }
            }
            if (key == nullptr) {
                key = "?";
            }
        }
        if (key != nullptr) {
            flush();
            if (!out.empty()) {
                out += '|';
            }
            out += key;
            out += ' ';
            ++i;
            continue;
        }
        word += text[i];
    }
    flush();
    return out;
}

TEST(ListKeyGuideContent, EachListGuideNamesTheKeysItsListAnswers)
{
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    struct SCase {
        uint32_t uiMessage;
        const char* szSituation;
        const char* szKeys;
    };
    const SCase cases[] = {
        {7127, "a list only to view", "B Back|ZR Sort"},
        {7281, "a push opens the record (the officer directory)", "A Details|B Back|ZR Sort"},
        {7128, "switchable, a push opens the record", "A Details|B Back|ZR Sort|ZL Map"},
        {7129, "a push chooses the line", "A Choose|B Back|ZR Sort"},
        {7130, "switchable, a push chooses", "A Choose|B Back|ZR Sort|ZL Map"},
        {7131, "check boxes, select all left", "A Check|X OK|B Back|ZR Sort|R3 All"},
        {7132, "check boxes, selection full", "A Check|X OK|B Back|ZR Sort|R3 None"},
        {7133, "switchable check boxes, select all left", "A Check|X OK|B Back|ZR Sort|ZL Map|R3 All"},
        {7134, "switchable check boxes, selection full", "A Check|X OK|B Back|ZR Sort|ZL Map|R3 None"},
        {7140, "third button, select all left", "A Check|X Done|B Back|ZR Sort|Y All"},
        {7141, "third button, selection full", "A Check|X Done|B Back|ZR Sort"},
        {7146, "cost-limited, a push chooses", "A Choose|B Back|ZR Sort|ZL Filter"},
        {7176, "check boxes without select all", "A Check|X OK|B Back|ZR Sort"},
        {7188, "a push chooses, with a decide button", "A Choose|B Back|ZR Sort"},
        {7248, "buildings, select all left", "A Check|X OK|B Back|ZR Sort|ZL Techs|R3 All"},
        {7249, "buildings, selection full", "A Check|X OK|B Back|ZR Sort|ZL Techs|R3 None"},
        {7253, "plan activation", "A Carry out|B Back|ZR Sort"},
        {7254, "plans, view only", "B Back|ZR Sort"},
        {7261, "cost-limited check boxes", "A Check|X OK|B Back|ZR Sort|ZL Filter|R3 All"},
        {7262, "cost-limited check boxes without select all", "A Check|X OK|B Back|ZR Sort|ZL Filter"},
        {7268, "a list no record opens from", "B Back|ZR Sort"},
        // The city techniques' map beside its list of techniques: + turns between the two, up and
        // down choose the technique the map colours, the cross keys move over the map.
        {7250, "the techniques' map, the list in focus", "UpDown Technique|B Back|+ Map"},
        {7251, "the techniques' map, the map in focus", "Cross Move|B Back|+ List"},
    };
    for (const SCase& c : cases) {
        const CMsgArgs args(c.uiMessage);
        EXPECT_EQ(strKeysAndWords(content.strShown(&args)), c.szKeys) << c.uiMessage << ": " << c.szSituation;
    }
}

}  // namespace
