// The sample content's English texts laid out in the window that shows them: the game's own layout
// (its cells, its line-breaking rules) breaks a line at the window's edge wherever a character no
// longer fits, as Japanese wants; an English text carries its own line feeds, so that the edge never
// falls inside a word. Each parameter is laid out as wide as it may come (a name of four full-width
// characters, a number of five digits), a called message as its text. And the battle tutorial's
// pages shown online, where there is no player officer to address, name none. The key guides are laid
// out in the narration bar's row, where a list's guide leaves the list's narration its own.
#include <gtest/gtest.h>


#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "event_builder.h"
#include "message_compiler/msg_cp932.h"
#include "message_compiler/msg_parse.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "support/content_messages.h"
#include "ui/framework/key_guide.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/text_area.h"
#include "ui/widgets/layout_helper.h"
#include "support/word_layout.h"

namespace message_layout_test {
namespace {

// The windows: the message window's text area (504 x 88 dots in 12 x 24 cells; the narration, the
// officers' speech and the questions over their two buttons), or the event result window's, by
// message number, and the windows that hold a fixed number of lines (the save wait window's single
// line, 336 dots of the 10-dot font; the narration bar's). The events' texts stand in the window the
// event's command opens for them (read from the event source). Texts shown elsewhere (the key
// guides' bar, the help dialog, the detail panes, the options' explanations, buttons and list
// captions) are laid out by their own windows.
struct SWindow {
    uint32_t uiFirst;
    uint32_t uiLast;
    int32_t nCells;  // 0: not laid out here
    int32_t nRows;   // the lines the window holds; 0: the window pages or scrolls
    bool bKeyGuide = false;  // its entries ("B: Back", two spaces apart) each stay on one line
    int32_t nTextParamBytes = 0;  // a text parameter at its widest (0: four full-width characters)
};
constexpr int32_t kMessageWindowCells = 42;
constexpr int32_t kResultWindowCells = 40;
// The one-line narration bar's narration: 600 x 20 dots of the 20-dot font, one line; the bar keeps
// a text of at most 127 bytes.
constexpr int32_t kNarrationBarCells = 60;
constexpr size_t kNarrationBarBytes = 127;
constexpr int32_t kNarrationPlateCells = 18;
// A card draw's odds, per cent of a rarity: "100", "12" or "0.5".
constexpr int32_t kRateBytes = 3;
// The battle's banner line: a text region of 360 x 20 dots in the 20-dot font, one line.
constexpr int32_t kBannerCells = 36;
constexpr SWindow kWindows[] = {
    // The battle's banner lines: the duel's winner and result, the messenger's news, the combos' and
    // the battle events' words.
    {6237, 6237, kBannerCells, 1},
    {6284, 6291, kBannerCells, 1},
    {6339, 6339, kBannerCells, 1},
    {6420, 6420, kBannerCells, 1},
    {6501, 6514, kBannerCells, 1},
    {30082, 30082, kBannerCells, 1},
    // The deployment screen's legend, in the 20-dot font: its headings (100 x 20 dots), the fort
    // kind's effect (220 x 92 dots, four lines) and the camps' names (140 x 20 dots).
    {6325, 6325, 10, 1},
    {6326, 6331, 22, 4},
    {6332, 6332, 10, 1},
    {6333, 6335, 14, 1},
    {7270, 7271, 33, 1},   // the save wait window's line: saving, loading
    // The city windows' narration plates (184 x 44 dots of the 20-dot font: two lines of 18
    // characters): the house choice's refusal of the focused plot, which the narration bar shows on
    // its one line as well (so it keeps to one line of the plate), and the construction's words.
    {10246, 10252, kNarrationPlateCells, 1},
    {10254, 10260, kNarrationPlateCells, 1},
    {10481, 10482, kNarrationPlateCells, 2},
    // The narration bar's card draw odds, under the focused offer, with their rates at their widest
    // (the other texts of the bar are found by the scan of its callers, below).
    {6786, 6788, kNarrationBarCells, 1, false, kRateBytes},
    // The research officer dialog's hint that the pair shortens the research: 272 x 20 dots of the
    // 20-dot font, one line.
    {11046, 11046, 27, 1},
    // The judgement dialog's explanation under its officer list: 680 x 20 dots of the 20-dot font, one
    // line.
    {10606, 10606, 68, 1},
    // The search cards' explanations: 220 x 68 dots of the 20-dot font, three lines.
    {10400, 10416, 22, 3},
    // The campaign stage leader's balloon (400 x 80 dots of the 20-dot font, four lines) and a
    // mission row's text (300 x 20 dots, one line).
    {30032, 30032, 40, 4},
    {30066, 30066, 30, 1},
    // The city windows' headers (251 x 50 dots of the 20-dot font: two lines of 25 characters): the
    // key guides of the assignment, the facility choices and the construction.
    {7236, 7236, 25, 2, true},
    {7238, 7238, 25, 2, true},
    {7259, 7260, 25, 2, true},
    // Questions whose yes and no buttons stand over the window's third line: the extension's
    // confirmations, the promoted officer's questions (every question the code asks is held to two
    // lines as well, by the table of questions).
    {10484, 10489, kMessageWindowCells, 2},
    {11094, 11096, kMessageWindowCells, 2},
    // The raised officer's card: what the house's candidate is good at, in 160 x 60 dots of the
    // 20-dot font above his marks (three lines of 16 characters), an ability's name two full-width
    // characters wide.
    {11121, 11130, 16, 3, false, 4},
    {5202, 5231, 0, 0},    // the options' explanations
    {7115, 7269, 0, 0},    // key guides
    {7272, 7272, 0, 0},    // the save and load lists' key guides
    {7275, 7275, 0, 0},
    {7278, 7285, 0, 0},    // the save list's empty slot, the controller's and the key guides of the later screens
    {7288, 7299, 0, 0},    // (7286 and 7287, the online errors, 7300 and 7302, the online home's narrations, and
    {7301, 7301, 0, 0},    // 7303-7306, the content service's question, are the window's)
    {7307, 7310, 0, 0},
    {15000, 19999, 0, 0},  // biographies
    {20000, 21999, 0, 0},  // item descriptions, help explanations, biographies
};

// Each row of the code's table of uses (message_uses.tsv): its message number and its uses, each a
// file under src/ and the name there, "; " apart.
template <class F>
void ForEachUseRow(F row)
{
    std::ifstream uses(std::string(QUOR_MESSAGE_CONTENT_DIR) + "/message_uses.tsv");
    std::string line;
    while (std::getline(uses, line)) {
        const size_t tab = line.find('\t');
        if (!line.empty() && line[0] != '#' && tab != std::string::npos) {
            row(static_cast<uint32_t>(std::stoul(line.substr(0, tab))), line.substr(tab + 1));
        }
    }
}

// Each use of the table, with its message's number.
template <class F>
void ForEachUse(F use)
{
    ForEachUseRow([&](uint32_t number, const std::string& uses) {
        for (size_t at = 0; at < uses.size();) {
            const size_t end = std::min(uses.find("; ", at), uses.size());
            use(number, uses.substr(at, end - at));
            at = end + 2;
        }
    });
}

// The files of a message's uses: a source file under src/ without its extension (a constant declared
// in a header and shown by its source count as one file).
std::string strFileOf(const std::string& use)
{
    const std::string file = use.substr(0, use.find(' '));
    return file.substr(0, file.rfind('.'));
}

// The messages the narration bar shows, as the scan of the bar's callers finds them
// (tools/message_content/message_narrations.py writes the table): each number with the files of
// the calls that show it.
const std::map<uint32_t, std::set<std::string>>& NarrationBarTexts()
{
    static const std::map<uint32_t, std::set<std::string>> shown = [] {
        std::map<uint32_t, std::set<std::string>> found;
        std::ifstream in(std::string(QUOR_MESSAGE_CONTENT_DIR) + "/message_narrations.tsv");
        std::string line;
        while (std::getline(in, line)) {
            const size_t tab = line.find('\t');
            if (line.empty() || line[0] == '#' || tab == std::string::npos) {
                continue;
            }
            std::set<std::string>& files = found[static_cast<uint32_t>(std::stoul(line.substr(0, tab)))];
            const std::string places = line.substr(tab + 1);
            for (size_t at = 0; at < places.size();) {
                const size_t end = std::min(places.find("; ", at), places.size());
                files.insert(strFileOf(places.substr(at, end - at)));
                at = end + 2;
            }
        }
        return found;
    }();
    return shown;
}

// The messages the bar shows that a use elsewhere may show in a window of its own: a use in a file
// where no call of the bar shows it.
const std::set<uint32_t>& NarrationBarTextsUsedElsewhere()
{
    static const std::set<uint32_t> numbers = [] {
        std::set<uint32_t> found;
        ForEachUse([&](uint32_t number, const std::string& use) {
            const auto bar = NarrationBarTexts().find(number);
            if (bar != NarrationBarTexts().end() && bar->second.count(strFileOf(use)) == 0) {
                found.insert(number);
            }
        });
        return found;
    }();
    return numbers;
}

// ---- the events' texts ----

// A text an event's command shows: the script's text, the cells a line of the window that shows it
// (0 for a menu's item, laid out by its menu) and the command, as "line n: converse".
struct SEventText {
    std::string strScript;
    int32_t nCells;
    std::string strWhere;
};

// The texts of an event source's commands and the windows that show them: a narration in a
// trigger's result block is collected for the event result window (400 dots in 10-dot cells); every
// other speech, monologue and narration, and a menu's first text, stand in the message window; the
// strings a script only stores are shown by none.
std::vector<SEventText> EventTexts(const std::string& source)
{
    std::vector<SEventText> texts;
    std::vector<std::string> open;  // the blocks the line stands in, innermost last
    size_t lineNumber = 0;
    for (const std::string& line : evb::MeaningfulLines(source)) {
        ++lineNumber;
        std::vector<std::string> t;
        for (size_t at = 0; at <= line.size();) {
            const size_t end = std::min(line.find(' ', at), line.size());
            t.push_back(line.substr(at, end - at));
            at = end + 1;
        }
        const std::string& name = t[0];
        const bool opens = name == "trigger" || name == "chunk" || name == "condition" || name == "simple" ||
                           name == "result" || name == "loop" || name == "all" || name == "any" || name == "switch" ||
                           name == "case" || name == "default" ||
                           ((name == "if" || name == "else" || name == "caseperson") && t.size() == 2);
        if (opens) {
            open.push_back(name);
            continue;
        }
        if (name == "end") {
            if (!open.empty()) {
                open.pop_back();
            }
            continue;
        }
        // The words from first on, joined, split at "|".
        auto joined = [&](size_t first) {
            std::vector<std::string> parts(1);
            for (size_t i = first; i < t.size(); ++i) {
                if (t[i] == "|") {
                    parts.emplace_back();
                } else {
                    parts.back() += (parts.back().empty() ? "" : " ") + t[i];
                }
            }
            return parts;
        };
        const std::string where = "line " + std::to_string(lineNumber) + ": " + name;
        const bool inResult = std::find(open.begin(), open.end(), "result") != open.end();
        if (name == "converse" && t.size() >= 5) {
            texts.push_back({joined(4)[0], kMessageWindowCells, where});
        } else if (name == "masked" && t.size() >= 5) {
            const std::vector<std::string> parts = joined(4);
            texts.push_back({parts.size() > 2 ? parts[2] : "", kMessageWindowCells, where});
        } else if (name == "narration" && t.size() >= 3) {
            texts.push_back({joined(2)[0], inResult ? kResultWindowCells : kMessageWindowCells, where});
        } else if (name == "soliloquy" && t.size() >= 3) {
            texts.push_back({joined(2)[0], kMessageWindowCells, where});
        } else if (name == "menu" && t.size() >= 2) {
            const std::vector<std::string> parts = joined(1);
            for (size_t i = 0; i < parts.size(); ++i) {
                texts.push_back({parts[i], i == 0 ? kMessageWindowCells : 0, where});
            }
        }
    }
    return texts;
}

// What the event's expansion makes of a script text's own characters and escapes: the messages it
// inserts (backslash, "%" and four hex digits: message 25,000 + n) and the single-byte characters it
// widens to full width (all but digits: English written into the script would stand letter by
// letter at full-width spacing).
struct SExpansion {
    std::vector<uint32_t> messages;
    std::string strWidened;
};

SExpansion Expand(const std::string& script)
{
    SExpansion out;
    auto hex = [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0 ? c - '0'
               : std::isalpha(static_cast<unsigned char>(c)) != 0
                   ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                   : 0;
    };
    for (size_t i = 0; i < script.size(); ++i) {
        const auto c = static_cast<uint8_t>(script[i]);
        if (word_layout::bLeadByte(c)) {
            ++i;
            continue;
        }
        if (c == '\\' && i + 1 < script.size()) {
            const auto e = static_cast<uint8_t>(script[i + 1]);
            const bool escape = e == '#' || e == '$' || e == '%' || e == '&' || (e >= 0x2A && e <= 0x96);
            if (escape) {
                const size_t digits = e == '#' || e == '%' ? 4 : 3;
                uint32_t operand = 0;
                for (size_t k = 0; k < digits && i + 2 + k < script.size(); ++k) {
                    operand = operand * 16 + static_cast<uint32_t>(hex(script[i + 2 + k]));
                }
                if (e == '%') {
                    out.messages.push_back(25000 + operand);
                }
                i += 1 + digits;
            }
            continue;
        }
        if (std::isdigit(c) == 0) {
            out.strWidened += static_cast<char>(c);
        }
    }
    return out;
}

std::string strEventSource()
{
    std::ifstream in(QUOR_EVENT_SOURCE, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The window of each message the sample's events insert: the cells of the first command that shows
// it.
const std::map<uint32_t, int32_t>& EventMessageCells()
{
    static const std::map<uint32_t, int32_t> cells = [] {
        std::map<uint32_t, int32_t> found;
        for (const SEventText& t : EventTexts(strEventSource())) {
            for (const uint32_t number : Expand(t.strScript).messages) {
                found.emplace(number, t.nCells);
            }
        }
        return found;
    }();
    return cells;
}

// The windows that show a message: its own above, the narration bar's row where the bar shows it,
// and else (or where a use outside the bar's callers may show it too) the window its event command
// opens, or the message window.
std::vector<SWindow> WindowsOf(uint32_t number)
{
    const bool bar = NarrationBarTexts().count(number) != 0;
    const SWindow barRow{number, number, kNarrationBarCells, 1};
    for (const SWindow& w : kWindows) {
        if (number >= w.uiFirst && number <= w.uiLast) {
            if (bar && w.nCells != kNarrationBarCells) {
                return {w, barRow};
            }
            return {w};
        }
    }
    std::vector<SWindow> windows;
    if (bar) {
        windows.push_back(barRow);
    }
    if (!bar || NarrationBarTextsUsedElsewhere().count(number) != 0) {
        const auto event = EventMessageCells().find(number);
        windows.push_back(
            {number, number, event != EventMessageCells().end() ? event->second : kMessageWindowCells, 0});
    }
    return windows;
}

// The first of the windows that show a message.
SWindow WindowOf(uint32_t number) { return WindowsOf(number).front(); }

// The lines a question's text keeps to: its yes and no buttons cover the message window's third.
constexpr int32_t kQuestionRows = 2;

// The messages the code asks as yes/no questions: the first column of the table the scan of the
// question window's callers writes (tools/message_content/message_questions.py).
std::set<uint32_t> Questions()
{
    std::set<uint32_t> numbers;
    std::ifstream in(std::string(QUOR_MESSAGE_CONTENT_DIR) + "/message_questions.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0])) != 0) {
            numbers.insert(static_cast<uint32_t>(std::stoul(line)));
        }
    }
    return numbers;
}

// The message texts of the content sources, as parsed.
std::vector<msgc::SMessage> ReadContent()
{
    const std::string source = content_messages::strContentSource();
    std::vector<msgc::SMessage> messages;
    std::string error;
    EXPECT_TRUE(msgc::bParseSource(source, messages, error)) << error;
    EXPECT_FALSE(source.empty());
    return messages;
}

class CLayout {
public:
    explicit CLayout(const std::vector<msgc::SMessage>& messages)
    {
        for (const msgc::SMessage& m : messages) {
            m_ByNumber[m.uiNumber] = &m;
        }
    }

    // The Shift-JIS text of t with its parameters at their widest; hasLatin: whether it holds an
    // ASCII letter.
    std::string strShiftJis(const msgc::SText& t, bool& hasLatin, int32_t textParamBytes = 0, int depth = 0) const
    {
        std::string out;
        for (const msgc::STextItem& item : t) {
            switch (item.eKind) {
            case msgc::STextItem::CHARS:
                for (const char32_t c : item.chars) {
                    std::string bytes;
                    if (msgc::bEncodeCp932(c, bytes)) {
                        out += bytes;
                    }
                    hasLatin = hasLatin || (c < 0x80 && std::isalpha(static_cast<int>(c)) != 0);
                }
                break;
            case msgc::STextItem::NEWLINE:
                out += '\n';
                break;
            case msgc::STextItem::PARAM: {
                const msgc::SOperand& op = item.param.operands.front();
                const bool number = op.eKind == msgc::SOperand::NUMBER ||
                                    (op.eKind == msgc::SOperand::CHECK && op.uiValue != 2);
                // A number of five digits; a name, a text or a record's column of four full-width
                // characters (a text as wide as its window says).
                if (number) {
                    out += "88888";
                } else if (op.eKind == msgc::SOperand::TEXT && textParamBytes > 0) {
                    out += std::string(static_cast<size_t>(textParamBytes), '8');
                } else {
                    out += "\x81\x9b\x81\x9b\x81\x9b\x81\x9b";
                }
                break;
            }
            case msgc::STextItem::KEY:
                out += static_cast<char>(item.uiValue >> 8);
                out += static_cast<char>(item.uiValue & 0xFF);
                break;
            case msgc::STextItem::CALL:
            case msgc::STextItem::JUMP: {
                const auto found = m_ByNumber.find(item.uiValue);
                if (depth < 4 && found != m_ByNumber.end() && !found->second->alternatives.empty()) {
                    out += strShiftJis(found->second->alternatives.front().text, hasLatin, textParamBytes, depth + 1);
                }
                break;
            }
            default:
                break;
            }
        }
        return out;
    }

private:
    std::map<uint32_t, const msgc::SMessage*> m_ByNumber;
};

TEST(MessageLayout, FindsTheCutTheWindowMakes)
{
    // The window's edge falls inside "the" at 42 cells, and before it with the line feed; a number
    // is cut as a word is.
    const std::string cut = "Notices and cards will be received from the content service.";
    EXPECT_EQ(word_layout::Cuts(cut, kMessageWindowCells), std::vector<std::string>{"th|e"});
    EXPECT_TRUE(word_layout::Cuts("Notices and cards will be received from\nthe content service.", kMessageWindowCells).empty());
    EXPECT_EQ(word_layout::Cuts(std::string(40, ' ') + "12345", kMessageWindowCells), std::vector<std::string>{"12|345"});
    // A line that ends at a space, and Japanese, break anywhere.
    EXPECT_TRUE(word_layout::Cuts(std::string(41, 'a') + " b", kMessageWindowCells).empty());
    // An edge just after a word leaves the space after it to open the next line.
    EXPECT_EQ(word_layout::Cuts("The plan runs 7 months longer.", 22), std::vector<std::string>{"months| "});
    EXPECT_TRUE(word_layout::Cuts(std::string(60, '\x88') + "\x9f", 20).empty());
}

// Every text of the content (each alternative's text, its cases and its fallback) as the window
// gets it, with its message's number and whether it holds a Latin letter.
struct SLaidText {
    uint32_t uiNumber;
    std::string strText;
    bool bLatin;
    SWindow window;  // one of the windows that show it: a text shown in two is laid out in each
};

std::vector<SLaidText> Texts(const std::vector<msgc::SMessage>& messages)
{
    const CLayout layout(messages);
    std::vector<SLaidText> out;
    for (const msgc::SMessage& m : messages) {
        for (const msgc::SAlternative& alt : m.alternatives) {
            std::vector<const msgc::SText*> texts{&alt.text};
            for (const msgc::SText& c : alt.cases) {
                texts.push_back(&c);
            }
            texts.push_back(&alt.fallback);
            for (const msgc::SText* t : texts) {
                for (const SWindow& w : WindowsOf(m.uiNumber)) {
                    bool latin = false;
                    std::string text = layout.strShiftJis(*t, latin, w.nTextParamBytes);
                    out.push_back({m.uiNumber, std::move(text), latin, w});
                }
            }
        }
    }
    return out;
}

// The texts of the content that keep takes, each laid out by find: what find reports of each, as
// "message n: fault", and through laidOut how many texts were laid out.
template <class FKeep, class FFind>
std::vector<std::string> FaultsOfTexts(FKeep keep, FFind find, size_t& laidOut)
{
    std::vector<std::string> faults;
    laidOut = 0;
    for (const SLaidText& t : Texts(ReadContent())) {
        if (!keep(t)) {
            continue;
        }
        ++laidOut;
        for (const std::string& fault : find(t)) {
            faults.push_back("message " + std::to_string(t.uiNumber) + ": " + fault);
        }
    }
    return faults;
}

void ExpectNoFaults(const std::vector<std::string>& faults, const char* what)
{
    std::string shown;
    for (size_t i = 0; i < faults.size() && i < 60; ++i) {
        shown += faults[i] + "\n";
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " " << what << ":\n" << shown;
}

TEST(MessageLayout, NoEnglishTextIsCutInsideAWord)
{
    size_t laidOut = 0;
    const std::vector<std::string> faults = FaultsOfTexts(
        [](const SLaidText& t) { return t.window.nCells != 0 && t.bLatin; },
        [](const SLaidText& t) { return word_layout::Cuts(t.strText, t.window.nCells); }, laidOut);
    EXPECT_GT(laidOut, 100u);
    ExpectNoFaults(faults, "words cut at the window's edge (write a line feed before them)");
}

TEST(MessageLayout, FindsTheWrittenLineTheWindowBreaksAgain)
{
    const std::string name = "\x81\x9b\x81\x9b\x81\x9b\x81\x9b";
    EXPECT_EQ(word_layout::BrokenAgain("The battle shook the city: its order fell by\n88888.", kMessageWindowCells),
              std::vector<std::string>{"The battle shook the city: its order fell by"});
    EXPECT_TRUE(word_layout::BrokenAgain("The battle shook the city: its order\nfell by 88888.", kMessageWindowCells).empty());
    // A text without a line feed of its own is the window's to break; a name is counted at its widest.
    EXPECT_TRUE(word_layout::BrokenAgain("The battle shook the city: its order fell by 88888.", kMessageWindowCells).empty());
    EXPECT_EQ(word_layout::BrokenAgain(name + " has beaten the great army of " + name + "'s\nforce.", kMessageWindowCells).size(), 1u);
}

TEST(MessageLayout, NoWrittenLineOfAnEnglishTextIsBrokenAgainByTheWindow)
{
    std::vector<std::string> faults;
    for (const SLaidText& t : Texts(ReadContent())) {
        const int32_t cells = t.window.nCells;
        if (cells == 0 || !t.bLatin) {
            continue;
        }
        for (const std::string& line : word_layout::BrokenAgain(t.strText, cells)) {
            faults.push_back("message " + std::to_string(t.uiNumber) + ": " + line);
        }
    }
    ExpectNoFaults(faults, "written lines longer than the window (move the line feed before the last words)");
}

TEST(MessageLayout, FindsTheLineFeedThatBreaksALineEarly)
{
    const std::string name = "\x81\x9b\x81\x9b\x81\x9b\x81\x9b";
    struct SCase {
        const char* pszWhat;
        std::string strText;
        int32_t nCells;
        std::vector<std::string> early;
    };
    const SCase cases[] = {
        // The plan's announcement: "work." fits beside "to" in the message window (40 of 42 cells).
        {"a word that fits after the feed", name + " sets the plan " + name + " to\nwork.", kMessageWindowCells,
         {name + " sets the plan " + name + " to\\nwork."}},
        {"the feed where the edge would cut the word", name + " sets the plan " + name + " into\noperation.",
         kMessageWindowCells, {}},
        {"the word's last letter past the edge", std::string(34, 'a') + " to\nwork.", kMessageWindowCells, {}},
        {"the last letter on the edge", std::string(33, 'a') + " to\nwork.", kMessageWindowCells,
         {std::string(33, 'a') + " to\\nwork."}},
        {"a sentence's end", "Carry out the plan?\nIt costs 1 point.", kMessageWindowCells, {}},
        {"a list after a colon", "Yield:\nfood.", kMessageWindowCells, {}},
        {"a paragraph", "The month ends\n\nA new one begins.", kMessageWindowCells, {}},
        {"two feeds, the second early", "Guard against the plan of\n" + name + "'s force and\nits ally?", 30,
         {name + "'s force and\\nits"}},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(word_layout::EarlyBreaks(c.strText, c.nCells), c.early) << c.pszWhat;
    }
}

// The message window and the other windows laid out here, whose texts carry their own line feeds:
// each feed stands where the window's edge would cut the next word, not before, or ends a sentence.
TEST(MessageLayout, NoEnglishTextBreaksALineBeforeTheWindowsEdge)
{
    size_t laidOut = 0;
    const std::vector<std::string> faults = FaultsOfTexts(
        [](const SLaidText& t) {
            return t.window.nCells != 0 && !t.window.bKeyGuide && t.bLatin;
        },
        [](const SLaidText& t) { return word_layout::EarlyBreaks(t.strText, t.window.nCells); }, laidOut);
    EXPECT_GT(laidOut, 100u);
    ExpectNoFaults(faults, "line feeds before the window's edge (the next word fits on the line)");
}

TEST(MessageLayout, FindsTheKeyGuideEntryTheWindowSplits)
{
    // At 25 characters a line the edge falls between "B:" and "Back" (a cut no word check sees, the
    // space standing before it); a line feed between the entries keeps each whole; an entry split at
    // its own space is found as well.
    EXPECT_EQ(word_layout::SplitKeys("A: Choose  X: Decide  B: Back  Y: Automatic", 25), std::vector<std::string>{"B: Back"});
    EXPECT_TRUE(word_layout::SplitKeys("A: Choose  X: Decide\nB: Back  Y: Automatic", 25).empty());
    EXPECT_EQ(word_layout::SplitKeys("A: Choose  Y: Automatic formation", 25),
              std::vector<std::string>{"Y: Automatic formation"});
    EXPECT_TRUE(word_layout::SplitKeys("Choose the house.", 25).empty());
}

// The key guides laid out in their windows: what the window splits of each.
std::vector<std::string> SplitKeyGuideEntries(size_t& laidOut)
{
    return FaultsOfTexts([](const SLaidText& t) { return t.window.bKeyGuide; },
                         [](const SLaidText& t) { return word_layout::SplitKeys(t.strText, t.window.nCells); },
                         laidOut);
}

TEST(MessageLayout, NoKeyGuideEntryIsSplitOverTwoLines)
{
    size_t laidOut = 0;
    const std::vector<std::string> faults = SplitKeyGuideEntries(laidOut);
    EXPECT_GE(laidOut, 4u);
    ExpectNoFaults(faults, "key guide entries split at the window's edge (write a line feed between entries)");
}

TEST(MessageLayout, FindsTheTextThatRunsPastItsWindow)
{
    // A card draw's odds in the narration bar: written over three lines, the bar showed the first
    // alone; on one line, with its rates at their widest, the sentence fits the bar's row.
    const std::string odds = "Draws one card. Odds: legend 100%,\nrare 100%, fine 100%, plain\n100%.";
    EXPECT_EQ(word_layout::nLines(odds, kNarrationBarCells), 3);
    EXPECT_EQ(word_layout::nLines("A card: legend 100%, rare 100%, fine 100%, plain 100%.", kNarrationBarCells), 1);
    EXPECT_EQ(WindowOf(6786).nRows, 1);
    EXPECT_EQ(WindowOf(6786).nTextParamBytes, kRateBytes);
    // The bar's other texts are found by the scan of its callers: a main command's narration, a
    // sub-command's, a new officer's refusal, a dialog's own refusal, a controller's enabling line; the
    // quit question stays the message window's.
    for (const uint32_t number : {10187u, 10210u, 5264u, 5266u, 5001u, 11016u}) {
        EXPECT_EQ(WindowOf(number).nCells, kNarrationBarCells) << number;
        EXPECT_EQ(WindowOf(number).nRows, 1) << number;
    }
    // The refusals records carry to a button: the compose button's (written by the card rules), the
    // online sub-command's, the arm choice's and the negotiation markers' (answered by their rules);
    // the compose button's, written over two lines, showed its first alone.
    for (const uint32_t number : {6588u, 6759u, 6772u, 10670u, 10897u, 10950u}) {
        EXPECT_EQ(WindowOf(number).nCells, kNarrationBarCells) << number;
    }
    EXPECT_EQ(word_layout::nLines("This card has reached its greatest\nexperience and cannot be reinforced.",
                                  kNarrationBarCells), 2);
    EXPECT_EQ(word_layout::nLines("This card's experience is full; it cannot be reinforced.", kNarrationBarCells), 1);
    EXPECT_EQ(WindowsOf(5033).size(), 1u);
    EXPECT_EQ(WindowOf(5033).nCells, kMessageWindowCells);
    // A text the bar shows and another use shows elsewhere is laid out in both; a plate's refusal,
    // which the bar shows as well, in the plate and the bar.
    size_t both = 0;
    for (const uint32_t number : NarrationBarTextsUsedElsewhere()) {
        const std::vector<SWindow> windows = WindowsOf(number);
        both += windows.size() == 2 && windows[0].nCells == kNarrationBarCells ? 1 : 0;
    }
    EXPECT_GT(both, 0u);
    const std::vector<SWindow> plate = WindowsOf(10246);
    ASSERT_EQ(plate.size(), 2u);
    EXPECT_EQ(plate[0].nCells, kNarrationPlateCells);
    EXPECT_EQ(plate[1].nCells, kNarrationBarCells);
    // The save wait window's single line holds 33 characters: the sentence that ran past its edge
    // takes a second line.
    EXPECT_EQ(word_layout::nLines("Saving... Do not turn off the power.", 33), 2);
    EXPECT_EQ(word_layout::nLines("Saving... Keep the power on.", 33), 1);
    EXPECT_EQ(word_layout::nLines("Two\nlines", 33), 2);
    EXPECT_EQ(WindowOf(7270).nRows, 1);
    // The duel's result in the battle's banner line: a name of four full-width characters with the
    // old sentence took a second line the banner does not show.
    const std::string name = "\x81\x9b\x81\x9b\x81\x9b\x81\x9b";
    EXPECT_EQ(word_layout::nLines(name + " has been struck down in the duel!", WindowOf(6285).nCells), 2);
    EXPECT_EQ(word_layout::nLines(name + " is routed! 88888 men lost.", WindowOf(6285).nCells), 1);
    EXPECT_EQ(WindowOf(6284).nRows, 1);
}

TEST(MessageLayout, NoTextRunsPastItsWindow)
{
    std::vector<std::string> faults;
    const std::set<uint32_t> questions = Questions();
    // The table holds the quit question, the promotion's and the extension's.
    for (const uint32_t number : {5033u, 10484u, 11094u}) {
        EXPECT_EQ(questions.count(number), 1u) << number;
    }
    for (const SLaidText& t : Texts(ReadContent())) {
        SWindow w = t.window;
        if (questions.count(t.uiNumber) != 0 && w.nCells == kMessageWindowCells) {
            w.nRows = w.nRows == 0 ? kQuestionRows : std::min(w.nRows, kQuestionRows);
        }
        if (w.nCells == 0 || w.nRows == 0) {
            continue;
        }
        const int32_t lines = word_layout::nLines(t.strText, w.nCells);
        if (lines > w.nRows) {
            faults.push_back("message " + std::to_string(t.uiNumber) + ": " + std::to_string(lines) + " lines in " +
                             std::to_string(w.nRows) + " of " + std::to_string(w.nCells) + " characters");
        }
        if (w.nCells == kNarrationBarCells && t.strText.size() > kNarrationBarBytes) {
            faults.push_back("message " + std::to_string(t.uiNumber) + ": " + std::to_string(t.strText.size()) +
                             " bytes in the narration bar's " + std::to_string(kNarrationBarBytes));
        }
    }
    ExpectNoFaults(faults, "texts run past their window");
}

TEST(MessageLayout, FindsTheWindowEachEventCommandOpens)
{
    // A narration of a trigger's result block goes to the result window, one in a chunk (or a nested
    // block of it) to the message window, as a speech does; a menu's items are its menu's; stored
    // strings are shown by none.
    const std::string source = "set EC000000\n"
                               "trigger 3 chunk 0 event 5 chapter 2\n"
                               "  condition\n  end\n  simple\n  end\n"
                               "  result\n    narration 0 \\%0258\n  end\n"
                               "end\n"
                               "chunk 0\n"
                               "  converse 0 1500 1501 \\%0259\n"
                               "  if 1\n    narration 0 \\%025A  # the council's end\n  end\n"
                               "  stringset 1 \\%025B\n"
                               "  menu \\%025C | \\%025D | \\%025E\n"
                               "end\n";
    const std::vector<SEventText> texts = EventTexts(source);
    struct SExpected {
        const char* pszScript;
        int32_t nCells;
    };
    const SExpected expected[] = {{"\\%0258", kResultWindowCells}, {"\\%0259", kMessageWindowCells},
                                  {"\\%025A", kMessageWindowCells}, {"\\%025C", kMessageWindowCells},
                                  {"\\%025D", 0},                   {"\\%025E", 0}};
    ASSERT_EQ(texts.size(), std::size(expected));
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].strScript, expected[i].pszScript) << texts[i].strWhere;
        EXPECT_EQ(texts[i].nCells, expected[i].nCells) << texts[i].strWhere;
    }
    // The expansion inserts message 25,000 + n and widens what the script writes itself; digits stay.
    const SExpansion inserted = Expand("\\%025F");
    EXPECT_EQ(inserted.messages, std::vector<uint32_t>{25607});
    EXPECT_TRUE(inserted.strWidened.empty());
    EXPECT_EQ(Expand("A learned stranger").strWidened, "A learned stranger");
    EXPECT_EQ(Expand("\\x03012 men").strWidened, " men");
    EXPECT_TRUE(Expand("\\+026\x88\x9f").strWidened.empty());
}

// Every text of the sample's events, as its command shows it: the script writes no English of its
// own (the expansion would set it at full-width spacing), each message it inserts is in the content,
// and each of that message's texts is laid out in the window the command opens, with no word cut, no
// early line feed and no written line broken again.
TEST(MessageLayout, EveryEventTextIsLaidOutInTheWindowItsCommandOpens)
{
    std::map<uint32_t, std::vector<std::string>> byNumber;
    std::map<uint32_t, bool> latin;
    for (const SLaidText& t : Texts(ReadContent())) {
        byNumber[t.uiNumber].push_back(t.strText);
        latin[t.uiNumber] = latin[t.uiNumber] || t.bLatin;
    }
    std::vector<std::string> faults;
    size_t laidOut = 0;
    const std::vector<SEventText> texts = EventTexts(strEventSource());
    ASSERT_FALSE(texts.empty());
    for (const SEventText& t : texts) {
        const SExpansion expansion = Expand(t.strScript);
        if (!expansion.strWidened.empty()) {
            faults.push_back(t.strWhere + ": widened \"" + expansion.strWidened + "\"");
        }
        for (const uint32_t number : expansion.messages) {
            const auto found = byNumber.find(number);
            if (found == byNumber.end()) {
                faults.push_back(t.strWhere + ": message " + std::to_string(number) + " is not in the content");
                continue;
            }
            if (t.nCells == 0 || !latin[number]) {
                continue;
            }
            for (const std::string& text : found->second) {
                ++laidOut;
                for (const std::string& fault : word_layout::Faults(text, t.nCells)) {
                    faults.push_back(t.strWhere + ", message " + std::to_string(number) + " in " +
                                     std::to_string(t.nCells) + " cells: " + fault);
                }
            }
        }
    }
    EXPECT_GT(laidOut, 0u);
    ExpectNoFaults(faults, "faults of the events' texts in their windows");
}

// The officers a text names: the slots of its officer parameters.
std::vector<uint32_t> OfficerSlots(const msgc::SText& text)
{
    std::vector<uint32_t> slots;
    for (const msgc::STextItem& item : text) {
        if (item.eKind != msgc::STextItem::PARAM) {
            continue;
        }
        for (const msgc::SOperand& op : item.param.operands) {
            if (op.eKind == msgc::SOperand::OBJECT && op.eObject == MSG_OBJ_PERSON) {
                slots.push_back(op.uiSlot);
            }
        }
    }
    return slots;
}

TEST(MessageLayout, TheTutorialsOnlinePagesNameNoPlayerOfficer)
{
    // Online the tutorial's speaker is its adviser alone (officer slot 0); the offline page in its
    // place greets the player's officer (slot 1).
    struct SCase {
        uint32_t uiOnline;
        uint32_t uiOffline;
    };
    const SCase cases[] = {
        {6922, 6921},  // the war council's first page
        {6926, 6925},  // the battle's opening
        {6838, 6928},  // the time left
        {6945, 6944},  // what each side sees
        {6957, 6956},  // an officer fallen
    };
    const std::vector<msgc::SMessage> messages = ReadContent();
    std::map<uint32_t, const msgc::SMessage*> byNumber;
    for (const msgc::SMessage& m : messages) {
        byNumber[m.uiNumber] = &m;
    }
    for (const SCase& c : cases) {
        ASSERT_EQ(byNumber.count(c.uiOnline), 1u) << c.uiOnline;
        ASSERT_EQ(byNumber.count(c.uiOffline), 1u) << c.uiOffline;
        for (const msgc::SAlternative& alt : byNumber[c.uiOnline]->alternatives) {
            for (const uint32_t slot : OfficerSlots(alt.text)) {
                EXPECT_EQ(slot, 0u) << "message " << c.uiOnline << " names officer " << slot;
            }
        }
    }
    const std::vector<uint32_t> greeting = OfficerSlots(byNumber[6921]->alternatives.front().text);
    EXPECT_NE(std::find(greeting.begin(), greeting.end(), 1u), greeting.end());
}

// The layout with the sample's key-guide pictures loaded (the player's set, group 249 as the font
// manager holds it): each picture takes the cells its part covers, as the text areas count it.
class MessageLayoutWithPictures : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        m_eLook = content_builder::EPartLook::PLAYER;
        StartScreen({kKeyGuidePartGroup}, {});
        ASSERT_TRUE(pGetPartsMgr()->Load(static_cast<EG1T>(kKeyGuidePartGroup), 0, nullptr));
    }
    void TearDown() override
    {
        pGetPartsMgr()->UnLoad(static_cast<EG1T>(kKeyGuidePartGroup), 0, nullptr);
        WidgetGlFixture::TearDown();
    }
};

TEST_F(MessageLayoutWithPictures, AKeyGuidePictureTakesTheCellsOfItsPicture)
{
    for (uint32_t code = 0x875F; code <= 0x8774; ++code) {
        if (!isKeyGuide(static_cast<uint16_t>(code))) {
            continue;
        }
        uint32_t units = 0;
        CREGION src;
        ASSERT_NE(pGetKeyGuideSurface(static_cast<uint16_t>(code), &units, &src), nullptr) << std::hex << code;
        ASSERT_GT(units, 0u);
        const std::string text = std::string{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)} + "Back";
        EXPECT_EQ(CTextAreaBase::nStrLen(text.c_str()), static_cast<int32_t>(units) + 4) << std::hex << code;
        // The letter after the picture starts the picture's cells on, less the centring offset the
        // pen keeps.
        word_layout::CRecordingArea area;
        area.SetPitch(0, 8);
        area.SetArea(CREGION(0, 0, 40 * word_layout::CRecordingArea::kCell.x, 1000));
        area.SetPos(CNPOINT(0, 0));
        area.strDrawText(text.c_str());
        ASSERT_EQ(area.m_Xs.size(), 5u);
        const int32_t advance = word_layout::CRecordingArea::kCell.x * static_cast<int32_t>(units);
        EXPECT_EQ(area.m_Xs[1], advance + (advance - src.width) / 2) << std::hex << code;
    }
    // An entry whose picture the edge leaves on the line above is split: at 14 cells "A" and "Choose"
    // (8) and two spaces fill 10, and the next entry's picture and "Decide" need 8.
    const std::string a = "\x87\x6a";
    const std::string x = "\x87\x69";
    EXPECT_EQ(word_layout::SplitKeys(a + "Choose  " + x + "Decide", 14), std::vector<std::string>{x + "Decide"});
    EXPECT_TRUE(word_layout::SplitKeys(a + "Choose  " + x + "Decide", 18).empty());
}

TEST_F(MessageLayoutWithPictures, NoKeyGuideEntryIsSplitOverTwoLines)
{
    size_t laidOut = 0;
    const std::vector<std::string> faults = SplitKeyGuideEntries(laidOut);
    ExpectNoFaults(faults, "key guide entries split at the window's edge with the pictures loaded");
}

// The one-line narration bar lays its key guide right-aligned in a row of 1,120 dots ending at
// x = 1,200, in the 20-dot font, and the narration beside it from x = 120 in a row of 600. A text
// area that only records where the bar's layout puts each glyph (the font's real cell, the pictures'
// own cells).
class CBarRowArea final : public CTextArea {
public:
    void PutsFunc(const CNPOINT& pos, uint16_t /*code*/, int32_t /*keyGuide*/) override
    {
        m_nLeft = std::min(m_nLeft, pos.x);
        m_Rows.insert(pos.y);
        ++m_nPut;
    }
    int32_t m_nLeft = 1 << 30;
    size_t m_nPut = 0;
    std::set<int32_t> m_Rows;

protected:
    void OnDrawText(const char* /*text*/) override {}
};

constexpr int32_t kGuideRowLeft = 80;
constexpr int32_t kGuideRowWidth = 1120;
constexpr int32_t kNarrationRowEnd = 120 + 600;

// Where the bar puts a guide: the x on screen of its first glyph, whether every glyph was put (the
// area drops those outside it) and whether they stayed on one row.
struct SBarGuide {
    int32_t nLeft;
    bool bWhole;
    bool bOneRow;
};

SBarGuide LayInTheGuideRow(const std::string& text)
{
    CBarRowArea area;
    area.SetFontType(FONT_TYPE_20);
    area.SetArea(CREGION(0, 0, kGuideRowWidth, 20));
    area.SetPos(CNPOINT(0, 0));
    LayoutHelper::DrawTextAsFormat(area, TEXT_LOCATE_RIGHT, kGuideRowWidth, 0, text.c_str());
    size_t glyphs = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') {
            ++glyphs;
            i += word_layout::bLeadByte(static_cast<uint8_t>(text[i])) ? 1 : 0;
        }
    }
    return {kGuideRowLeft + area.m_nLeft, area.m_nPut == glyphs, area.m_Rows.size() <= 1};
}

// The key guides the lists give the bar (the list box's own and the lists' panels): the message
// numbers whose users, as the code's table of uses lists them, are the list widgets.
std::set<uint32_t> ListGuides()
{
    std::set<uint32_t> guides;
    ForEachUseRow([&](uint32_t number, const std::string& uses) {
        const bool guideRange = number >= 7115 && number <= 7269;
        if (guideRange && (uses.find("ui/widgets/list_box.cpp") != std::string::npos ||
                           uses.find("ui/lists/") != std::string::npos)) {
            guides.insert(number);
        }
    });
    return guides;
}

TEST_F(MessageLayoutWithPictures, FindsTheGuideThatLeavesItsRow)
{
    const std::string a = "\x87\x6a";
    // Right-aligned, a guide of n cells starts n cells of the font before the row's end.
    const int32_t cell = CFontMgr::ptGetTypeCellSize(FONT_TYPE_20).x;
    ASSERT_GT(cell, 0);
    const SBarGuide shortGuide = LayInTheGuideRow("Back");
    EXPECT_EQ(shortGuide.nLeft, kGuideRowLeft + kGuideRowWidth - 4 * cell);
    EXPECT_TRUE(shortGuide.bWhole && shortGuide.bOneRow);
    // A picture takes its own cells (drawn centred on them, so its left edge may stand a little
    // before them).
    const SBarGuide pictured = LayInTheGuideRow(a + "Back");
    EXPECT_LE(pictured.nLeft, shortGuide.nLeft - 2 * cell);
    EXPECT_GT(pictured.nLeft, shortGuide.nLeft - 3 * cell);
    EXPECT_TRUE(pictured.bWhole && pictured.bOneRow);
    // A guide wider than the row loses what stands before the row's left.
    EXPECT_TRUE(LayInTheGuideRow(std::string(kGuideRowWidth / cell, 'x')).bWhole);
    const SBarGuide wide = LayInTheGuideRow(std::string(kGuideRowWidth / cell + 1, 'x'));
    EXPECT_FALSE(wide.bWhole);
    // The lists' guides are found in the table of uses.
    const std::set<uint32_t> lists = ListGuides();
    for (const uint32_t number : {7131u, 7132u, 7261u}) {
        EXPECT_EQ(lists.count(number), 1u) << number;
    }
    EXPECT_EQ(lists.count(7118), 0u);
}

// Every key guide the bar shows stays on its one row inside the guide's room; a list's guide, beside
// which the list's narration (its full or enabling line, a button's narration) fills up to the whole
// narration row, also ends a cell short of that row. The windows that lay their guides as headers are
// laid out above.
TEST_F(MessageLayoutWithPictures, EveryKeyGuideFitsItsBar)
{
    const int32_t cell = CFontMgr::ptGetTypeCellSize(FONT_TYPE_20).x;
    const std::set<uint32_t> lists = ListGuides();
    std::vector<std::string> faults;
    size_t laidOut = 0;
    size_t listsLaidOut = 0;
    for (const SLaidText& t : Texts(ReadContent())) {
        const SWindow& w = t.window;
        const bool guide = w.nCells == 0 && t.uiNumber >= 7115 && t.uiNumber <= 7310 &&
                           t.strText.find('\x87') != std::string::npos;
        if (!guide || t.strText.empty()) {
            continue;
        }
        ++laidOut;
        const SBarGuide laid = LayInTheGuideRow(t.strText);
        const bool list = lists.count(t.uiNumber) != 0;
        listsLaidOut += list ? 1 : 0;
        const int32_t left = list ? kNarrationRowEnd + cell : kGuideRowLeft;
        if (!laid.bWhole || !laid.bOneRow || laid.nLeft < left) {
            faults.push_back("message " + std::to_string(t.uiNumber) + (list ? " (a list's)" : "") + " from x = " +
                             std::to_string(laid.nLeft) + ", its room from " + std::to_string(left) +
                             (laid.bWhole ? "" : ", cut") + (laid.bOneRow ? "" : ", on two rows"));
        }
    }
    EXPECT_GT(laidOut, 100u);
    EXPECT_GE(listsLaidOut, 15u);
    ExpectNoFaults(faults, "key guides run out of their bar's room");
}

}  // namespace
}  // namespace message_layout_test
