// The event builder's compiler: source lines to trigger records and script chunks, and the header
// and script file images of each set.
#include <cstdlib>
#include <sstream>

#include "core/lowlib/sjis_string.h"
#include "event_builder.h"
#include "events/event_environment.h"
#include "events/event_file_name.h"
#include "events/event_file_reader.h"
#include "events/event_script_code.h"
#include "events/event_valuate_data.h"
#include "evb_names.h"
#include "gamedata/scrambler.h"

namespace evb {

namespace {

using Bytes = std::vector<uint8_t>;
using Tokens = std::vector<std::string>;
namespace ec = event_code;

// Turns the source into binary images in two stages. CCompiler splits the text into one token list
// per line, then walks them with a single line cursor that the set, trigger, block and command
// methods share, each leaving it on the last line it consumed. Blocks and body commands call each
// other recursively, so nesting in the source becomes nesting in the bytes. The results gather in
// SSet as plain little-endian 32-bit words, and only after the whole source has been accepted does
// Compile lay out a header and a script image for each set. The first error stops the run and
// yields no images.
void PutLe32(Bytes& out, uint32_t v) {
    for (uint32_t i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
}

// Overwrites four bytes that must already be in the buffer. It fills in counts, offsets and sizes
// that are known only once later data has been appended.
void SetLe32(Bytes& out, size_t at, uint32_t v) {
    for (uint32_t i = 0; i < 4; ++i) {
        out[at + i] = static_cast<uint8_t>(v >> (8 * i));
    }
}

// One trigger as parsed. uiFlags has to fit in 16 bits, because HeaderImage packs it into the
// upper half of the word whose lower half holds the record length.
struct STrigger {
    uint32_t uiFlags = 0;
    uint32_t uiChunk = 0;
    uint32_t uiEvent = 0;
    uint32_t uiChapter = 0;
    // The three blocks lie back to back with no offsets between them. Each closes with its own
    // zero word, so a trigger with three empty blocks holds 12 bytes here.
    Bytes aBlocks;  // condition, simple and result blocks
};

// Everything gathered between one "set" line and the next. Triggers are grouped by kind and keep
// their source order within it; a chunk's index is its number. The chunks stay unencoded here, as
// ScriptImage encodes copies.
struct SSet {
    std::string strTitle;
    EvFileIdentify id = kNoEventFile;
    uint32_t auiBound[3] = {0, 0, 0};
    uint32_t uiKey = 0;
    std::vector<uint32_t> aInclude;
    std::vector<STrigger> aTrigger[EVENT_TRIGGER_KIND_NUM];
    std::vector<Bytes> aChunk;
};

// Writes the fixed part first with zeros where values are still unknown, then appends the include
// list and the triggers, patching each count and offset on the way. The file size goes in last,
// when nothing more can be appended.
Bytes HeaderImage(const SSet& set) {
    Bytes out = {'S', 'C', 'E', 'V'};
    out.resize(EventFileHeader::kHeadBytes, 0);
    for (uint32_t b : set.auiBound) {
        PutLe32(out, b);
    }
    // The table of trigger kinds starts right behind the three bounds: 8 bytes for each kind, the
    // record count and then the file offset of the first record. Kind 2 therefore has its count at
    // countsAt + 16 and its offset at countsAt + 20.
    const size_t countsAt = out.size();
    out.resize(EventFileHeader::kIncludeListOffset, 0);
    SetLe32(out, EventFileHeader::kHeadBytes + EventFileHeader::kWordIncludeCount * 4,
            static_cast<uint32_t>(set.aInclude.size()));
    for (uint32_t e : set.aInclude) {
        PutLe32(out, e);
    }
    for (uint32_t k = 0; k < EVENT_TRIGGER_KIND_NUM; ++k) {
        SetLe32(out, countsAt + 8 * k, static_cast<uint32_t>(set.aTrigger[k].size()));
        // The offset is taken before this kind's records are appended, so it points at the first
        // of them. A kind without triggers gets count 0 and the offset where the next kind begins.
        SetLe32(out, countsAt + 8 * k + 4, static_cast<uint32_t>(out.size()));
        for (const STrigger& t : set.aTrigger[k]) {
            // The record length counts words and includes the trigger header. It must stay within
            // 16 bits or it would run into the flags above it; bTrigger refuses longer records
            // before they get here.
            const auto words = static_cast<uint32_t>(EventFileHeader::kTriggerHeaderBytes + t.aBlocks.size()) / 4;
            PutLe32(out, words | t.uiFlags << 16);
            PutLe32(out, t.uiChunk);
            PutLe32(out, t.uiEvent);
            PutLe32(out, t.uiChapter);
            out.insert(out.end(), t.aBlocks.begin(), t.aBlocks.end());
        }
    }
    SetLe32(out, EventFileHeader::kHeadBytes + EventFileHeader::kWordFileSize * 4, static_cast<uint32_t>(out.size()));
    return out;
}

// Lays out a 16-byte plain head (mark, zero, key, chunk count), the encoded offset table and the
// encoded chunks. The key stands unencoded in the head, ahead of everything encoded with it.
Bytes ScriptImage(const SSet& set) {
    Bytes out = {'S', 'C', 'E', 'S'};
    const auto count = static_cast<uint32_t>(set.aChunk.size());
    PutLe32(out, 0);
    PutLe32(out, set.uiKey);
    PutLe32(out, count);
    const size_t tableAt = out.size();
    // The table has one entry more than there are chunks, the last being the end of the file, so a
    // chunk's size is the difference of two neighbours. With chunks of 8 and 12 bytes the first
    // offset is 16 + 4 * 3 = 28, and the table reads 28, 36, 48.
    uint32_t offset = static_cast<uint32_t>(tableAt) + 4 * (count + 1);
    for (uint32_t i = 0; i <= count; ++i) {
        PutLe32(out, offset);
        offset += i < count ? static_cast<uint32_t>(set.aChunk[i].size()) : 0;
    }
    // The table is encoded as one piece with the set's key, and only after all its offsets have
    // been written. The offsets rest on the plain chunk sizes, so the encoding must not change a
    // length.
    EncodeMemoryKeepSize(set.uiKey, out.data() + tableAt, 4 * (count + 1));
    for (uint32_t i = 0; i < count; ++i) {
        Bytes chunk = set.aChunk[i];
        // Each chunk is encoded on its own with the key plus its index, so chunk 0 uses the same
        // key as the table. Moving a chunk to another index changes its encoded bytes.
        EncodeMemoryKeepSize(set.uiKey + i, chunk.data(), static_cast<uint32_t>(chunk.size()));
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

// Where a line's comment begins: at the first "#" that the event text's own walk does not read as
// part of a character or an escape. A two-byte character is read whole (its second byte may be a
// backslash), and an escape's backslash, character and operand together: "\#0800", a person's name,
// is text, as is a "#" in the operand of another escape; a backslash before a character outside the
// escape table stands alone. npos for a line without a comment.
size_t uCommentStart(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<uint8_t>(line[i]);
        if (isKanji(c)) {
            // Steps over the second byte, which could otherwise be taken for a backslash.
            ++i;
        } else if (c == '\\' && i + 1 < line.size()) {
            const int32_t operand =
                GetEventMessageEscapeOperandLength(GetEventMessageEscapeSequence(static_cast<uint8_t>(line[i + 1])));
            // Skips the escape's character and its operand; the loop's own increment then leaves
            // the escape. With a four-character operand, i goes from 0 to 5 and the scan resumes
            // at 6. Without an operand nothing is skipped and the next character is examined by
            // itself.
            i += operand > 0 ? 1 + static_cast<size_t>(operand) : 0;
        } else if (c == '#') {
            return i;
        }
    }
    return std::string_view::npos;
}

class CCompiler {
public:
    // Splits the whole source up front. Blank and comment-only lines are kept as empty token
    // lists, so that an index into m_aLine is also the source line number less one. Runs of blanks
    // vanish here, which is why texts are later joined again with single spaces.
    explicit CCompiler(std::string_view source) {
        std::istringstream in{std::string(source)};
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line.substr(0, uCommentStart(line)));
            Tokens tokens;
            for (std::string w; words >> w;) {
                tokens.push_back(w);
            }
            m_aLine.push_back(tokens);
        }
    }

    // Handles the lines outside any block. Trigger and chunk lines move m_uiLine on to their
    // closing "end", and the loop's increment then goes past it. An empty source succeeds with no
    // sets.
    bool bRun(std::vector<SSet>& sets) {
        for (m_uiLine = 0; m_uiLine < m_aLine.size(); ++m_uiLine) {
            const Tokens& t = m_aLine[m_uiLine];
            if (t.empty()) {
                continue;
            }
            if (t[0] == "set" && t.size() == 2) {
                sets.emplace_back();
                sets.back().strTitle = t[1];
                sets.back().id = GetEventFileIdentify(t[1].c_str());
                char title[kEventFileNameBytes];
                // The title is turned into an identifier and back, and must come out exactly as
                // written. This refuses spellings that map to a valid identifier but are not its
                // canonical title.
                if (sets.back().id == kNoEventFile || !bGetEventFileTitle(title, sets.back().id) || t[1] != title) {
                    return bFail("not a file set title: " + t[1]);
                }
                continue;
            }
            if (sets.empty()) {
                return bFail("set expected");
            }
            if (!bSetLine(sets.back(), t)) {
                return false;
            }
        }
        return true;
    }

    const std::string& strError() const { return m_strError; }

private:
    // Keeps only the first message, so a precise inner error such as "not a number" survives the
    // general one a caller adds while unwinding. It returns false so that callers can fail in one
    // expression.
    bool bFail(const std::string& what) {
        if (m_strError.empty()) {
            m_strError = "line " + std::to_string(m_uiLine + 1) + ": " + what;
        }
        return false;
    }

    // Base 0 accepts decimal, 0x hexadecimal and octal with a leading zero: "010" is 8, and "08"
    // is refused because parsing stops at the 8. The empty text needs its own test, since there
    // the parse also ends on the terminator.
    bool bNumber(const std::string& text, int64_t& value) {
        char* end = nullptr;
        value = std::strtoll(text.c_str(), &end, 0);
        return (!text.empty() && *end == '\0') || bFail("not a number: " + text);
    }
    bool bWord(const std::string& text, uint32_t& value) {
        int64_t v = 0;
        if (!bNumber(text, v)) {
            return false;
        }
        // Both signed and unsigned 32-bit spellings are accepted, so -1 is stored as 0xFFFFFFFF.
        // Callers with a smaller limit thus reject negative numbers through their upper bound
        // alone. Numbers too big for 64 bits saturate in strtoll and fail here as well.
        if (v < INT32_MIN || v > UINT32_MAX) {
            return bFail("out of range: " + text);
        }
        value = static_cast<uint32_t>(v);
        return true;
    }

    // Handles one line inside a set. A repeated bounds or key line replaces the earlier values,
    // while include lines add to the list.
    bool bSetLine(SSet& set, const Tokens& t) {
        if (t[0] == "bounds" && t.size() == 4) {
            return bWord(t[1], set.auiBound[0]) && bWord(t[2], set.auiBound[1]) && bWord(t[3], set.auiBound[2]);
        }
        if (t[0] == "key" && t.size() == 2) {
            return bWord(t[1], set.uiKey);
        }
        if (t[0] == "include") {
            for (size_t i = 1; i < t.size(); ++i) {
                uint32_t e = 0;
                if (!bWord(t[i], e)) {
                    return false;
                }
                set.aInclude.push_back(e);
            }
            return true;
        }
        if (t[0] == "trigger") {
            return bTrigger(set, t);
        }
        if (t[0] == "chunk" && t.size() == 2) {
            uint32_t n = 0;
            // The number carries no information beyond the order; it has to equal the count of
            // chunks so far, so the first is 0. The check keeps the numbers written in the source
            // equal to the table index.
            if (!bWord(t[1], n) || n != set.aChunk.size()) {
                return bFail("chunks are numbered from 0 in order");
            }
            set.aChunk.emplace_back();
            return bBlock(set.aChunk.back());
        }
        return bFail("unknown line: " + t[0]);
    }

    // Reads the trigger line, then exactly three blocks in fixed order, each with its own "end",
    // and one more "end" for the trigger itself. The record joins the set only when all of this
    // has succeeded.
    bool bTrigger(SSet& set, const Tokens& t) {
        uint32_t kind = 0;
        STrigger trigger;
        if (t.size() < 8 || t[2] != "chunk" || t[4] != "event" || t[6] != "chapter" || !bWord(t[1], kind) ||
            kind >= EVENT_TRIGGER_KIND_NUM || !bWord(t[3], trigger.uiChunk) || !bWord(t[7], trigger.uiChapter)) {
            return bFail("trigger KIND chunk C event E chapter H [flags ...] expected");
        }
        if (t[5] == "none") {
            trigger.uiEvent = EventFileHeader::kNoEventNumber;
        } else if (!bWord(t[5], trigger.uiEvent)) {
            return false;
        }
        if (t.size() > 8) {
            if (t[8] != "flags" || t.size() == 9) {
                return bFail("flags expected");
            }
            for (size_t i = 9; i < t.size(); ++i) {
                if (t[i] == "repeat") {
                    trigger.uiFlags |= EventFileHeader::kTriggerFlagRepeat;
                } else if (t[i] == "first") {
                    trigger.uiFlags |= EventFileHeader::kTriggerFlagFirstOnly;
                } else if (t[i].rfind("bit", 0) == 0 && t[i].size() > 3) {
                    uint32_t bit = 0;
                    // A flag may name its bit directly: "bit3" adds 8. Bit 15 is the highest that
                    // fits the half word left for the flags.
                    if (!bWord(t[i].substr(3), bit) || bit > 15) {
                        return bFail("bad flag: " + t[i]);
                    }
                    trigger.uiFlags |= 1u << bit;
                } else {
                    return bFail("bad flag: " + t[i]);
                }
            }
        }
        for (const char* block : {"condition", "simple", "result"}) {
            if (!bNextLine() || m_aLine[m_uiLine].size() != 1 || m_aLine[m_uiLine][0] != block) {
                return bFail(std::string(block) + " expected");
            }
            if (!bBlock(trigger.aBlocks)) {
                return false;
            }
        }
        if (!bNextLine() || m_aLine[m_uiLine] != Tokens{"end"}) {
            return bFail("end of trigger expected");
        }
        if ((EventFileHeader::kTriggerHeaderBytes + trigger.aBlocks.size()) / 4 > 0xFFFF) {
            return bFail("trigger record too long");
        }
        set.aTrigger[kind].push_back(std::move(trigger));
        return true;
    }

    // The next line that is not empty.
    bool bNextLine() {
        // Steps before testing, so the current line is never returned again. At the end of the
        // source the cursor equals the line count and must not be used as an index, which is why
        // callers test the result first.
        while (++m_uiLine < m_aLine.size()) {
            if (!m_aLine[m_uiLine].empty()) {
                return true;
            }
        }
        return false;
    }

    // Commands up to end, and the block end.
    bool bBlock(Bytes& out) {
        while (bNextLine()) {
            const Tokens t = m_aLine[m_uiLine];
            if (t == Tokens{"end"}) {
                // A zero word marks the end of a block, so even an empty block takes 4 bytes. For
                // the same reason opcode 0 cannot be written through "cmd".
                PutLe32(out, 0);
                return true;
            }
            if (!bCommand(t, out)) {
                return false;
            }
        }
        return bFail("end expected before the end of the source");
    }

    // Appends a descriptor of 8 bytes: kind, selector, two zeros and a 32-bit operand. It is
    // written either raw as desc(KIND,SELECTOR,PARAM) or by name, where the name gives the kind
    // and a record kind also needs a selector: NAME(5).2 has operand 5 and selector 2.
    bool bDesc(const std::string& text, Bytes& out) {
        const size_t open = text.find('(');
        const size_t close = text.find(')');
        if (open == std::string::npos || close == std::string::npos || close < open) {
            return bFail("descriptor expected: " + text);
        }
        const std::string name = text.substr(0, open);
        std::vector<std::string> args;
        std::istringstream inner(text.substr(open + 1, close - open - 1));
        for (std::string a; std::getline(inner, a, ',');) {
            args.push_back(a);
        }
        const std::string rest = text.substr(close + 1);
        uint32_t kind = 0;
        uint32_t selector = 0;
        uint32_t operand = 0;
        if (name == "desc") {
            if (args.size() != 3 || !rest.empty() || !bWord(args[0], kind) || !bWord(args[1], selector) ||
                !bWord(args[2], operand) || kind > 255 || selector > 255 || operand > 0xFFFF || !isStandardDesc(kind)) {
                return bFail("desc(KIND,SELECTOR,PARAM) of a standard kind expected: " + text);
            }
        } else {
            const int32_t named = nDescKindOfName(name);
            if (named < 0 || args.size() != 1 || !bWord(args[0], operand)) {
                return bFail("unknown descriptor: " + text);
            }
            kind = static_cast<uint32_t>(named);
            if (isRecordDescKind(kind)) {
                if (rest.size() < 2 || rest[0] != '.' || !bWord(rest.substr(1), selector) || selector > 255) {
                    return bFail("NAME(PARAM).SELECTOR expected: " + text);
                }
            } else if (!rest.empty()) {
                return bFail("no selector after " + name);
            }
            // Standard kinds are held to a 16-bit parameter in both spellings; other named kinds
            // may use the full 32 bits.
            if (isStandardDesc(kind) && operand > 0xFFFF) {
                return bFail("parameter above 65535: " + text);
            }
        }
        out.push_back(static_cast<uint8_t>(kind));
        out.push_back(static_cast<uint8_t>(selector));
        out.push_back(0);
        out.push_back(0);
        PutLe32(out, operand);
        return true;
    }

    bool bOperator(const std::string& text, uint32_t& op) {
        const int32_t named = nOperatorOfName(text);
        if (named >= 0) {
            op = static_cast<uint32_t>(named);
            return true;
        }
        // Operators without a name can be given by number. For "op(7)" the substring starts at 3
        // and has length 5 - 4 = 1, leaving "7". The value has to fit the single byte it is stored
        // in.
        if (text.rfind("op(", 0) == 0 && text.back() == ')' && bWord(text.substr(3, text.size() - 4), op) && op < 256) {
            return true;
        }
        return bFail("unknown operator: " + text);
    }

    // A command with a body: the header bytes (its length field filled later), the body and its end.
    bool bBodyCommand(Bytes header, uint32_t lengthAt, uint32_t lengthBytes, Bytes& out) {
        // The command is built in a buffer of its own because lengthAt counts from the command's
        // start, and nothing reaches out if the body fails. Nested commands have their lengths
        // filled before this one is measured.
        Bytes command = std::move(header);
        if (!bBlock(command)) {
            return false;
        }
        // The length counts words and covers header, body and end word. An empty "loop" is 8 + 4
        // bytes, so 3 is stored at offset 4.
        const uint64_t words = command.size() / 4;
        if (words > (lengthBytes == 4 ? 0xFFFFFFFFull : 0xFFFFull)) {
            return bFail("body too long");
        }
        for (uint32_t i = 0; i < lengthBytes; ++i) {
            command[lengthAt + i] = static_cast<uint8_t>(words >> (8 * i));
        }
        out.insert(out.end(), command.begin(), command.end());
        return true;
    }

    // Dispatches on the name and the token count together; a known name with the wrong count falls
    // through to "unknown command". Each accepted form appends a multiple of 4 bytes, which keeps
    // the word counts of enclosing commands exact.
    bool bCommand(const Tokens& t, Bytes& out) {
        const std::string& name = t[0];
        // Builds the first word of a command: opcode, one byte, and a 16-bit value with its low
        // byte first.
        auto head = [](uint8_t op, uint8_t b1, uint16_t u16) {
            return Bytes{op, b1, static_cast<uint8_t>(u16), static_cast<uint8_t>(u16 >> 8)};
        };
        uint32_t value = 0;
        if ((name == "loop" || name == "all" || name == "any") && t.size() == 1) {
            const uint8_t op = name == "loop" ? ec::SC_LOOP : name == "all" ? ec::SC_ALL : ec::SC_ANY;
            return bBodyCommand(Bytes{op, 0, 0, 0, 0, 0, 0, 0}, 4, 4, out);
        }
        if ((name == "exit" || name == "if" || name == "else" || name == "caseperson") && t.size() == 2) {
            if (!bWord(t[1], value) || value > 0xFFFF) {
                return bFail("a 16-bit value expected");
            }
            if (name == "exit") {
                const Bytes c = head(ec::SC_EXIT, 0, static_cast<uint16_t>(value));
                out.insert(out.end(), c.begin(), c.end());
                return true;
            }
            const uint8_t op = name == "if" ? ec::SC_BRANCH : name == "else" ? ec::SC_ELSE : ec::SC_CASE_PERSON;
            Bytes h = head(op, 0, static_cast<uint16_t>(value));
            h.insert(h.end(), {0, 0, 0, 0});
            return bBodyCommand(std::move(h), 4, 2, out);
        }
        if ((name == "switch" || name == "case") && t.size() == 2) {
            // Byte 1 is 1 when a descriptor follows. "default" uses the case opcode with 0 there
            // and no descriptor. The body length goes into the 16-bit half of the first word, left
            // at 0 until then.
            Bytes h = head(name == "switch" ? ec::SC_SWITCH : ec::SC_CASE, 1, 0);
            return bDesc(t[1], h) && bBodyCommand(std::move(h), 2, 2, out);
        }
        if (name == "default" && t.size() == 1) {
            return bBodyCommand(head(ec::SC_CASE, 0, 0), 2, 2, out);
        }
        if ((name == "inspect" && (t.size() == 3 || t.size() == 4)) ||
            (name == "substitute" && (t.size() == 4 || t.size() == 5))) {
            const size_t first = name == "inspect" ? 1 : 2;
            uint32_t variable = 0;
            uint32_t op = 0;
            if ((first == 2 && (!bWord(t[1], variable) || variable > 255)) || !bOperator(t[first], op)) {
                return bFail("inspect OP DESC [DESC] or substitute VAR OP DESC [DESC] expected");
            }
            // The last header byte is the command's length in words, one for the header and two
            // for each descriptor. "inspect OP DESC" has 3 - 1 - 1 = 1 descriptor and length 3; a
            // second descriptor makes it 5.
            const auto descs = static_cast<uint32_t>(t.size() - first - 1);
            Bytes c = {name == "inspect" ? ec::SC_INSPECT : ec::SC_SUBSTITUTE, static_cast<uint8_t>(variable),
                       static_cast<uint8_t>(op), static_cast<uint8_t>(1 + 2 * descs)};
            for (size_t i = first + 1; i < t.size(); ++i) {
                if (!bDesc(t[i], c)) {
                    return false;
                }
            }
            out.insert(out.end(), c.begin(), c.end());
            return true;
        }
        if (name == "update" && (t.size() == 4 || t.size() == 5)) {
            uint32_t mode = 0;
            uint32_t operand = 0;
            // Mode 3 takes two descriptors and the other modes one, so the token count must be 5
            // exactly when the mode is 3.
            if (!bWord(t[1], mode) || !bWord(t[2], operand) || mode > 3 || (mode == 3) != (t.size() == 5)) {
                return bFail("update MODE OPERAND DESC (mode 0-2) or DESC DESC (mode 3) expected");
            }
            Bytes c = {ec::SC_UPDATE, static_cast<uint8_t>(mode), 0, 0};
            PutLe32(c, operand);
            for (size_t i = 3; i < t.size(); ++i) {
                if (!bDesc(t[i], c)) {
                    return false;
                }
            }
            out.insert(out.end(), c.begin(), c.end());
            return true;
        }
        // A text command with a bad number returns false here and ends at "unknown command" below,
        // but bFail has already kept the number's own message, and that is the one reported.
        if (bTextCommand(t, out)) {
            return m_strError.empty();
        }
        if (name == "cmd" && t.size() >= 3) {
            uint32_t op = 0;
            uint32_t arg = 0;
            if (!bWord(t[1], op) || !bWord(t[2], arg) || op >= ec::kOpcodeNum || arg > 0xFFFFFF) {
                return bFail("cmd OPCODE ARG [WORD ...] expected");
            }
            Bytes c;
            // The opcode takes the low byte and the argument the upper 24 bits: opcode 5 with
            // argument 0x102 gives 0x00010205.
            PutLe32(c, op | arg << 8);
            for (size_t i = 3; i < t.size(); ++i) {
                uint32_t w = 0;
                if (!bWord(t[i], w)) {
                    return false;
                }
                PutLe32(c, w);
            }
            // A raw command must have exactly the length its opcode implies, or a reader would
            // lose its place in the block. Commands with a body are refused, since their nested
            // lines and length are handled by bBodyCommand.
            if (op == 0 || ec::uiGetBodyOffset(c.data()) != 0 || ec::uiMeasureCommand(c.data(), static_cast<uint32_t>(c.size())) != c.size()) {
                return bFail("cmd " + t[1] + " does not have the length of its opcode");
            }
            out.insert(out.end(), c.begin(), c.end());
            return true;
        }
        return bFail("unknown command: " + name);
    }

    // A text padded with zero bytes to the next 4-byte boundary.
    static void PutText(Bytes& out, const std::string& text) {
        const size_t start = out.size();
        out.insert(out.end(), text.begin(), text.end());
        // The terminator is written even when the text already fills whole words: "abc" takes 4
        // bytes, "abcd" takes 8, and an empty text takes 4 zeros.
        out.push_back(0);
        while ((out.size() - start) % 4 != 0) {
            out.push_back(0);
        }
    }
    // The tokens from first on joined by single spaces, split at "|" tokens when split is set.
    static std::vector<std::string> Texts(const Tokens& t, size_t first, bool split) {
        // Starting with one empty entry means callers can read index 0 without a check. A "|"
        // separates only as a token of its own, so "a|b" stays one text, while two in a row give
        // an empty text between them.
        std::vector<std::string> texts(1);
        for (size_t i = first; i < t.size(); ++i) {
            if (split && t[i] == "|") {
                texts.emplace_back();
                continue;
            }
            texts.back() += (texts.back().empty() ? "" : " ") + t[i];
        }
        return texts;
    }

    // The commands carrying texts; false when t is none of them (or, with an error, malformed).
    bool bTextCommand(const Tokens& t, Bytes& out) {
        const std::string& name = t[0];
        uint32_t a = 0;
        uint32_t b = 0;
        uint32_t c = 0;
        Bytes command;
        if (name == "converse" && t.size() >= 5 && bWord(t[1], a) && bWord(t[2], b) && bWord(t[3], c)) {
            command = {ec::SC_CONVERSE, static_cast<uint8_t>(a), static_cast<uint8_t>(b), static_cast<uint8_t>(b >> 8),
                       static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 8), 0, 0};
            PutText(command, Texts(t, 4, false)[0]);
        } else if (name == "masked" && t.size() >= 5 && bWord(t[1], a) && bWord(t[2], b) && bWord(t[3], c)) {
            // masked MODE SPEAKER LISTENER FIRST | SECOND | SPEECH: the speech under a shown name.
            std::vector<std::string> texts = Texts(t, 4, true);
            // The command holds exactly three texts, so those left out at the end become empty
            // ones.
            texts.resize(3);
            command = {ec::SC_MASKED, static_cast<uint8_t>(a), static_cast<uint8_t>(b), static_cast<uint8_t>(b >> 8),
                       static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 8), 0, 0};
            for (const std::string& text : texts) {
                PutText(command, text);
            }
        } else if ((name == "narration" || name == "soliloquy" || name == "stringset") && t.size() >= 3 && bWord(t[1], a)) {
            const uint8_t op = name == "narration" ? ec::SC_NARRATION : name == "soliloquy" ? ec::SC_SOLILOQUY : ec::SC_STRING_SET;
            command = {op, static_cast<uint8_t>(a), 0, 0};
            PutText(command, Texts(t, 2, false)[0]);
        } else if (name == "menu" && t.size() >= 2) {
            const std::vector<std::string> texts = Texts(t, 1, true);
            // The second byte tells how many texts follow: "menu Yes | No" stores 2.
            command = {ec::SC_MENU, static_cast<uint8_t>(texts.size()), 0, 0};
            for (const std::string& text : texts) {
                PutText(command, text);
            }
        } else {
            return false;
        }
        out.insert(out.end(), command.begin(), command.end());
        return true;
    }

    // Filled by the constructor and not changed afterwards, so references to a line's tokens stay
    // valid while the cursor moves on.
    std::vector<Tokens> m_aLine;
    // Zero-based cursor shared by all the parsing methods; bFail adds 1 for its message.
    size_t m_uiLine = 0;
    std::string m_strError;
};

}  // namespace

// Images are built only once every set has been parsed, so a failure in a late set leaves no files
// from the earlier ones. Each set adds its header file and then its script file, in source order.
SCompileResult Compile(std::string_view source) {
    SCompileResult result;
    std::vector<SSet> sets;
    CCompiler compiler(source);
    if (!compiler.bRun(sets)) {
        result.strError = compiler.strError();
        return result;
    }
    for (const SSet& set : sets) {
        char name[kEventFileNameBytes];
        bGetEventFileName(name, set.id, kEventHeaderExt);
        result.aFile.push_back({name, HeaderImage(set)});
        bGetEventFileName(name, set.id, kEventScriptExt);
        result.aFile.push_back({name, ScriptImage(set)});
    }
    result.bOk = true;
    return result;
}

// Reduces a text to what the compiler would read from it, using the same comment rule and
// splitting at blanks. "  key   5  # note" becomes "key 5", and lines left empty are dropped, so
// texts differing only in layout or comments give equal lists.
std::vector<std::string> MeaningfulLines(std::string_view text) {
    std::vector<std::string> lines;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, uCommentStart(line));
        std::istringstream words(line);
        std::string joined;
        for (std::string w; words >> w;) {
            joined += (joined.empty() ? "" : " ") + w;
        }
        if (!joined.empty()) {
            lines.push_back(joined);
        }
    }
    return lines;
}

}  // namespace evb
