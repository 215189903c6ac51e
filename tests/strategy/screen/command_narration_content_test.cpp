// The sample content's narrations of the strategy screen's commands: each main command button's line
// names its own menu and each sub-command's line its command, by the words on their buttons, and every
// sub-command and the refusals the menus show have a text, so that the narration bar tells a player
// what the focused button does or why it is refused; the guides name the keys their screens answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "content_builder/id_coded_parts.h"
#include "strategy/diplomacy/gaikou_kousyou_cmd_dialog.h"
#include "strategy/screen/tac_main_base.h"
#include "ui/framework/font_mgr.h"
#include "ui/framework/key_guide.h"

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

// The keys a guide names, each picture's code with the word after it (a run of pictures that share a
// word gives it to the last).
std::map<std::string, std::string> GuideKeys(const std::string& text)
{
    std::map<std::string, std::string> keys;
    const std::regex entry(R"(\{key ([0-9A-Fa-f]{4})\}\s*([A-Za-z][A-Za-z ]*[A-Za-z]))");
    for (std::sregex_iterator it(text.begin(), text.end(), entry), end; it != end; ++it) {
        keys[(*it)[1].str()] = (*it)[2].str();
    }
    return keys;
}

TEST(CommandNarrationContent, EachMainCommandNamesItsOwnMenu)
{
    const std::map<int32_t, std::string> texts = ReadSampleTexts();
    ASSERT_FALSE(texts.empty());
    struct SCase {
        int32_t nButton;
        const char* szMenu;
    };
    // Each by the word its button is lettered with.
    const SCase cases[] = {{CTacMainBase::kButtonNaisei, "Civil:"},  {CTacMainBase::kButtonHisaku, "Plans:"},
                           {CTacMainBase::kButtonGunji, "Army:"},    {CTacMainBase::kButtonJinzai, "Staff:"},
                           {CTacMainBase::kButtonGaikou, "Talks:"},  {CTacMainBase::kButtonShoubatsu, "Merit:"},
                           {CTacMainBase::kButtonGundan, "Corps:"}};
    for (const SCase& c : cases) {
        const auto found = texts.find(CTacMainBase::nMainCmdNarrationMsg(c.nButton));
        ASSERT_NE(found, texts.end()) << "button " << c.nButton;
        EXPECT_EQ(found->second.rfind(c.szMenu, 0), 0u) << "button " << c.nButton << ": " << found->second;
    }
}

// Each sub-command's line begins with the word its button is lettered with (it said "Movement" over
// Move, "Stipend" over Pay, "Punishment" over Judge ...); the petition's and the running plan's lines,
// which buttons 14 and 15 show by their state, too.
TEST(CommandNarrationContent, EachSubCommandBeginsWithItsButtonsWord)
{
    const std::map<int32_t, std::string> texts = ReadSampleTexts();
    ASSERT_FALSE(texts.empty());
    const char* const words[] = {"Assign", "Build",  "Extend", "Grow",  "Plan",   "Search", "Sortie",
                                 "Subdue", "Supply", "Move",   "Summon", "Envoy", "Tribes", "Pay",
                                 "Reward", "Rank",   "Judge",  "Found", "Reform", "Policy"};
    static_assert(std::size(words) == CTacMainBase::kButtonSubLast - CTacMainBase::kButtonSubFirst + 1);
    const auto begins = [&](int32_t message, const std::string& word) {
        const auto found = texts.find(message);
        ASSERT_NE(found, texts.end()) << "message " << message;
        EXPECT_EQ(found->second.rfind(word + ": ", 0), 0u) << "message " << message << ": " << found->second;
    };
    for (int32_t index = CTacMainBase::kButtonSubFirst; index <= CTacMainBase::kButtonSubLast; ++index) {
        begins(CTacMainBase::nSubCmdNarrationMsg(index), words[index - CTacMainBase::kButtonSubFirst]);
    }
    begins(10214, "Pleas");
    begins(10186, "Stop");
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

// The city view's windows speak of its buildings as its other texts do, as facilities: "house" is the
// word the player's texts keep for a ruling family. The facility choice's headers are its key guides,
// whose A says what the choice is for: assigning, building, extending.
TEST(CommandNarrationContent, TheCityWindowsCallTheirBuildingsFacilities)
{
    std::map<int32_t, std::string> texts = ReadSampleTexts("key_guide_messages.txt");
    const struct {
        int32_t nMessage;
        const char* szWord;  // what the header's A does
    } cases[] = {{7238, "{key 876A}Assign"}, {7259, "{key 876A}Build"}, {7260, "{key 876A}Extend"}};
    for (const auto& c : cases) {
        const auto found = texts.find(c.nMessage);
        ASSERT_NE(found, texts.end()) << "message " << c.nMessage;
        EXPECT_NE(found->second.find(c.szWord), std::string::npos) << found->second;
        EXPECT_EQ(found->second.find("house"), std::string::npos) << found->second;
    }
}

// The texts of the commands a first month does not reach, each read where it shows: the new corps'
// enable text, its decide button's refusals and its governor's report (a corps is a district; an army is
// what marches out of a city); the tribe command's refusal, given both when no tribe exists and when
// our envoy is already on the way to each, which must not tell the player there is no tribe; the
// adviser's first words in every formation dialog (a sortie, a subjugation, an interception and
// reinforcements all open it); the help those dialogs open on -, which must speak of their own
// screens and link to their neighbours (the new corps' links led to the building topics, the corps
// policy's to a skill).
TEST(CommandNarrationContent, TheCorpsTribeAndFormationTextsSpeakOfTheirOwnScreens)
{
    const struct {
        const char* szFile;
        int32_t nMessage;
        std::vector<const char*> has;
        std::vector<const char*> hasNot;
    } cases[] = {
        {"court_messages.txt", 11016, {"corps"}, {"army"}},
        {"court_messages.txt", 11020, {"corps", "city"}, {"army"}},
        {"court_messages.txt", 11021, {"corps", "governor"}, {"army"}},
        {"court_messages.txt", 11030, {"{officer1.name}", "corps"}, {"army"}},
        {"player_road_messages.txt", 10197, {"envoy"}, {"lives", "near"}},
        {"city_talk_messages.txt", 11566, {"sortie", "tribe", "enemy", "ally"}, {}},
        {"help_messages.txt", 20401, {"sortie", "ally", "enemy", "{link 34}"}, {}},
        {"help_messages.txt", 20550, {"army", "tribe", "{link 325}", "{link 19}"}, {}},
        {"help_messages.txt", 20429, {"corps", "{link 109}", "{link 430}"}, {"{link 122}", "{link 272}"}},
        {"help_messages.txt", 20666, {"corps", "{link 109}", "{link 209}"}, {"{link 177}"}},
    };
    for (const auto& c : cases) {
        const std::map<int32_t, std::string> texts = ReadSampleTexts(c.szFile);
        const auto found = texts.find(c.nMessage);
        ASSERT_NE(found, texts.end()) << c.szFile << " message " << c.nMessage;
        for (const char* word : c.has) {
            EXPECT_NE(found->second.find(word), std::string::npos) << c.nMessage << " lacks " << word << ": " << found->second;
        }
        for (const char* word : c.hasNot) {
            EXPECT_EQ(found->second.find(word), std::string::npos) << c.nMessage << " says " << word << ": " << found->second;
        }
    }
}

// The cells a key guide's source text takes in the bar: a letter one, a button picture ({key NNNN})
// the half-width cells its picture in the sample covers (two times its width over its height).
int32_t nGuideCells(const std::string& text)
{
    const std::regex key(R"(\{key ([0-9A-Fa-f]{4})\})");
    int32_t cells = 0;
    size_t at = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), key), end; it != end; ++it) {
        cells += static_cast<int32_t>(static_cast<size_t>(it->position()) - at);
        const int32_t part = nGetKeyGuidePart(static_cast<uint16_t>(std::stoi((*it)[1].str(), nullptr, 16)));
        EXPECT_GE(part, 0) << (*it)[0].str();
        const content_builder::SIdCodedPartSize size = content_builder::IdCodedPartSize(part);
        EXPECT_GT(size.uiHeight, 0) << "part " << part;
        cells += size.uiHeight > 0 ? 2 * size.uiWidth / size.uiHeight : 0;
        at = static_cast<size_t>(it->position() + it->length());
    }
    return cells + static_cast<int32_t>(text.size() - at);
}

// The narration bar letters the narration from x = 120 in a row 600 wide and the key guide
// right-aligned to x = 1,200, both in the bar's 20-dot font, whose half-width letters are 10 wide. The
// strategy screens' guides stay while a button's narration (or its refusal) fills the left of the row, so
// each narration and the guide together leave a letter's gap in the 1,080 pixels: the longest narration
// decides how wide the guide may be. Within that room the force map's guide in the player's turn and the
// city screen's name, in button pictures, every key they answer: A takes the focused city or button, B
// goes back (or to the markers), X ends the month, Y switches to the other screen, L and R step through
// the cities ruled directly and ZR lists them, + the functions, ZL the information and the two stick
// presses its tabs, - the help, the cross keys and the stick move. Each word stands after its pictures
// and a blank before them, so that no picture (drawn a little wider than its cells) covers a letter of
// the word before, and no picture is left without a word.
// The commands' controllers' own refusals, narrated by a refused button, are measured as the
// narrations are.
TEST(CommandNarrationContent, TheStrategyScreensKeyGuidesLeaveTheNarrationItsRow)
{
    const int32_t kLetterWidth = CFontMgr::ptGetTypeCellSize(FONT_TYPE_20).x;
    ASSERT_GT(kLetterWidth, 0);
    constexpr int32_t kNarrationRow = 600;
    constexpr int32_t kBarRow = 1200 - 120;
    std::map<int32_t, std::string> texts = ReadSampleTexts();
    for (const char* file : {"key_guide_messages.txt", "command_messages.txt", "tribe_messages.txt"}) {
        texts.merge(ReadSampleTexts(file));
    }
    // The narrations the strategy screens' buttons show: the main commands', the sub-commands' (the
    // petition and the calling off by their state), and the refusals the menus give.
    std::vector<int32_t> narrations = {10214, 10186, 10208, 10270, 10271, 10475, 10476, 10231, 10652};
    // The refusals each command's controller gives, which a refused sub-command button (or a city
    // button of the secret plans' map) narrates in the same row.
    struct SRefusals {
        const char* szController;
        std::vector<int32_t> messages;
    };
    const SRefusals refusals[] = {
        {"diplomacy", {10208, 10294, 10295}},
        {"building's orders", {10251, 10250, 10258}},
        {"workshop", {10254, 10255}},
        {"corps organisation", {11031}},
        {"corps policy", {11035}},
        {"new corps", {11013, 11014, 11015}},
        {"secret plans", {10227, 10229, 10218}},
        {"plan search", {10225, 10224, 10229}},
        {"treasure giving", {10625, 10626}},
        {"move", {10284, 10285}},
        {"summons", {10291, 10292}},
        {"transport", {10540, 10542, 10541}},
        {"foreign tribes", {10197}},
        {"subjugation", {11383, 11384}},
        {"ranks", {10639, 10640}},
        {"stipends", {10601}},
        {"research", {10256, 10257, 10258, 10259, 10260}},
        {"rewards", {10607}},
        {"sortie", {10652, 10653, 10654, 10655}},
        {"extension", {10252, 10247, 10248, 10246, 10249}},
    };
    for (const SRefusals& r : refusals) {
        for (const int32_t message : r.messages) {
            EXPECT_EQ(texts.count(message), 1u) << r.szController << ": message " << message;
            narrations.push_back(message);
        }
    }
    for (int32_t index = CTacMainBase::kButtonNaisei; index <= CTacMainBase::kButtonGundan; ++index) {
        narrations.push_back(CTacMainBase::nMainCmdNarrationMsg(index));
    }
    for (int32_t index = CTacMainBase::kButtonSubFirst; index <= CTacMainBase::kButtonSubLast; ++index) {
        narrations.push_back(CTacMainBase::nSubCmdNarrationMsg(index));
    }
    int32_t longest = 0;
    for (const int32_t message : narrations) {
        const auto found = texts.find(message);
        ASSERT_NE(found, texts.end()) << "message " << message;
        EXPECT_EQ(found->second.find("\\n"), std::string::npos) << "a one-line bar: " << found->second;
        EXPECT_LE(nGuideCells(found->second) * kLetterWidth, kNarrationRow) << found->second;
        longest = std::max(longest, nGuideCells(found->second));
    }
    // The force map's key guide in the player's turn and the city screen's.
    for (const int32_t message : {7118, 7117}) {
        const auto found = texts.find(message);
        ASSERT_NE(found, texts.end()) << "message " << message;
        for (const char* key : {"{key 876A}", "{key 8768}", "{key 8769}", "{key 8767}", "{key 875F}", "{key 8762}",
                                "{key 8763}", "{key 8761}", "{key 8760}", "{key 8765}", "{key 8764}", "{key 876B}",
                                "{key 876C}", "{key 876F}"}) {
            EXPECT_NE(found->second.find(key), std::string::npos) << key << " in " << found->second;
        }
        EXPECT_LE((longest + 1 + nGuideCells(found->second)) * kLetterWidth, kBarRow)
            << "message " << message << " beside a narration of " << longest << " letters: " << found->second;
        // Every picture stands at the start, after a blank or after another picture, and every run of
        // pictures is followed by its word.
        const std::string& text = found->second;
        const std::regex picture(R"(\{key [0-9A-Fa-f]{4}\})");
        for (std::sregex_iterator it(text.begin(), text.end(), picture), end; it != end; ++it) {
            const size_t at = static_cast<size_t>(it->position());
            const size_t after = at + static_cast<size_t>(it->length());
            EXPECT_TRUE(at == 0 || text[at - 1] == ' ' || text[at - 1] == '}')
                << "message " << message << ": a picture right after a letter at " << at;
            EXPECT_TRUE(after < text.size() && (std::isalpha(static_cast<unsigned char>(text[after])) != 0 ||
                                                text[after] == '{'))
                << "message " << message << ": a picture without a word at " << at;
        }
    }
    // A picture counts the cells of its picture, not the letters of its code.
    EXPECT_EQ(nGuideCells("{key 876A}Decide  {key 875F}{key 8762}Page"), 2 + 6 + 2 + 2 + 2 + 4);
}

// The guides of the computer's play name the keys the screen still answers then, and no other: while
// the computer's forces act in a player's game, + opens the functions menu and ZL the information
// window; in the no-player mode X also leaves the mode (the question whether to take command of a
// force). A, B and the rest are refused. The question that starts demo play names the same key for
// taking command again.
TEST(CommandNarrationContent, TheComputersTurnGuidesNameTheKeysTheScreenAnswersThen)
{
    std::map<int32_t, std::string> texts = ReadSampleTexts("key_guide_messages.txt");
    texts.merge(ReadSampleTexts("notice_messages.txt"));
    const struct {
        int32_t nMessage;
        const char* szSituation;
        std::map<std::string, std::string> keys;
    } cases[] = {
        {7135, "the computer's forces act", {{"8761", "Functions"}, {"8760", "Info"}}},
        {7136, "the no-player mode", {{"8769", "Take command"}, {"8761", "Functions"}, {"8760", "Info"}}},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(texts.count(c.nMessage), 1u) << c.szSituation;
        EXPECT_EQ(GuideKeys(texts[c.nMessage]), c.keys) << c.szSituation << ": " << texts[c.nMessage];
    }
    ASSERT_EQ(texts.count(5032), 1u);
    const std::map<std::string, std::string> asked = GuideKeys(texts[5032]);
    ASSERT_EQ(asked.size(), 1u) << texts[5032];
    EXPECT_EQ(asked.begin()->first, "8769") << texts[5032];
}

// The negotiation's guide names the keys the dialog answers and what each does there: A pushes the
// focused button, B goes back (from a choice page to the main one, else the question whether to break
// off), X pushes the page's confirming button (present, answer, accept), ZL opens the information
// window and - the help. Its X had read "Details" and ZL and - were missing.
TEST(CommandNarrationContent, TheNegotiationsGuideNamesTheKeysTheDialogAnswers)
{
    std::map<int32_t, std::string> texts = ReadSampleTexts("key_guide_messages.txt");
    const int32_t message = CGaikouKousyouCmdDialog::kMsgKeyGuide;
    ASSERT_EQ(texts.count(message), 1u);
    const std::map<std::string, std::string> expected = {
        {"876A", "Choose"}, {"8768", "Back"}, {"8769", "Confirm"}, {"8760", "Info"}, {"876B", "Help"}};
    EXPECT_EQ(GuideKeys(texts[message]), expected) << texts[message];
}

}  // namespace
}  // namespace command_narration_content_test
