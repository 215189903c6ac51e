// The event builder's dump: the event files of the content read through the game's readers and
// written back in the source form.
#include <cstdio>
#include <memory>

#include "core/lowlib/little_endian.h"
#include "event_builder.h"
#include "events/event_file_reader.h"
#include "events/event_read_info.h"
#include "events/event_script_code.h"
#include "events/event_script_file.h"
#include "events/event_valuate_data.h"
#include "evb_names.h"

namespace evb {

namespace {

namespace ec = event_code;

// Turns the binary event files back into source text, set by set. bDump walks the file list and
// opens each header, then has bDumpScript render the key and chunks, and bDumpTriggers the trigger
// records. Both feed command blocks to CDisassembler, where uiBlock and bCommand call each other
// to follow nested bodies. Lengths are checked at each level: a block reports the bytes it took,
// and its caller compares them with the bytes it expected. Text is appended as it is decoded, so a
// failure can leave a partial dump in the output.
std::string strHex(uint32_t v, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, v);
    return text;
}

std::string strDesc(const uint8_t* d) {
    const uint32_t kind = d[0];
    const uint32_t selector = d[1];
    const uint32_t operand = uiReadLe32(d + 4);
    const std::string name = strDescKindName(kind);
    // A number takes the whole operand as signed, so 0xFFFFFFFF prints as num(-1).
    if (kind == EV_DESC_NUMBER) {
        return "num(" + std::to_string(static_cast<int32_t>(operand)) + ")";
    }
    if (!isStandardDesc(kind)) {
        return name + "(" + std::to_string(operand) + ")";
    }
    // Standard descriptors carry their parameter in the low 16 bits only; the upper half is
    // dropped from the text.
    const uint32_t param = operand & 0xFFFFu;
    // The selector is printed even when it is 0: parameter 5 with selector 0 of the person kind
    // gives person(5).0.
    if (isRecordDescKind(kind)) {
        return name + "(" + std::to_string(param) + ")." + std::to_string(selector);
    }
    if (!name.empty() && selector == 0) {
        return name + "(" + std::to_string(param) + ")";
    }
    // The numeric form catches kinds without a name, and also named ones with a selector that
    // NAME(PARAM) has no place for, so the selector still shows.
    return "desc(" + std::to_string(kind) + "," + std::to_string(selector) + "," + std::to_string(param) + ")";
}

class CDisassembler {
public:
    explicit CDisassembler(std::string& out) : m_rOut(out) {}

    // The commands of the block at data up to its end; the bytes it takes, 0 when it cannot be
    // read.
    uint32_t uiBlock(const uint8_t* data, uint32_t size, int depth) {
        uint32_t at = 0;
        while (at < size) {
            const uint8_t* c = data + at;
            if (size - at < ec::kWordBytes) {
                return 0;
            }
            if (c[0] == ec::SC_END) {
                Line(depth - 1, "end", "");
                return at + ec::kWordBytes;
            }
            // A length of 0 must stop the walk, since at would no longer advance.
            const uint32_t length = ec::uiMeasureCommand(c, size - at);
            if (length == 0 || !bCommand(c, length, depth)) {
                // The note is written as a comment, so it carries no meaning in the source form.
                // When the command sits in a nested body, each enclosing block adds a note of its
                // own as the failure passes outwards.
                m_rOut += "# command " + std::to_string(c[0]) + " cannot be read\n";
                return 0;
            }
            at += length;
        }
        // Running out of bytes without an end word is a failure, even if each command before it
        // was readable.
        return 0;
    }

    // Also called from outside for the trigger and chunk lines, so that they share the two-space
    // indentation. A negative depth counts as 0, which a block at depth 0 needs for its end line.
    void Line(int depth, const std::string& text, const std::string& comment) {
        m_rOut += std::string(static_cast<size_t>(2 * (depth > 0 ? depth : 0)), ' ') + text;
        m_rOut += comment.empty() ? "\n" : "  # " + comment + "\n";
    }

private:
    // Writes one command. Cases that return have no body; those that break leave their opening
    // line in text, and the code after the switch prints it and descends into the body. False
    // makes uiBlock give up the whole block.
    bool bCommand(const uint8_t* c, uint32_t length, int depth) {
        const std::string comment = "op " + std::to_string(c[0]) + ", " + std::to_string(length) + " bytes";
        // Match values are little-endian: bytes FF 03 read as 1023, the value that stands for any.
        const uint32_t u16 = static_cast<uint32_t>(c[2]) | static_cast<uint32_t>(c[3]) << 8;
        std::string text;
        switch (c[0]) {
            case ec::SC_LOOP:
            case ec::SC_ALL:
            case ec::SC_ANY:
                text = c[0] == ec::SC_LOOP ? "loop" : c[0] == ec::SC_ALL ? "all" : "any";
                break;
            case ec::SC_EXIT:
                Line(depth, "exit " + std::to_string(u16), comment);
                return true;
            case ec::SC_BRANCH:
            case ec::SC_ELSE:
            case ec::SC_CASE_PERSON:
                text = std::string(c[0] == ec::SC_BRANCH ? "if " : c[0] == ec::SC_ELSE ? "else " : "caseperson ") +
                       std::to_string(u16);
                break;
            case ec::SC_SWITCH:
            case ec::SC_CASE:
                // A zero in the second byte means no descriptor follows. For a case that is the
                // default branch; a switch has nothing to compare then and is refused.
                if (c[1] == 0 && c[0] == ec::SC_SWITCH) {
                    return false;
                }
                text = c[1] == 0 ? "default" : std::string(c[0] == ec::SC_SWITCH ? "switch " : "case ") + strDesc(c + 4);
                break;
            case ec::SC_INSPECT:
            case ec::SC_SUBSTITUTE:
                text = c[0] == ec::SC_INSPECT ? "inspect " : "substitute " + std::to_string(c[1]) + " ";
                text += strOperatorName(c[2]);
                // Four bytes of head, then one or two descriptors: 12 bytes hold one and 20 hold
                // two. The check comes before the loop so that strDesc is not handed part of a
                // descriptor.
                if ((length - 4) % ec::kDescBytes != 0 || length < 12 || length > 20) {
                    return false;
                }
                for (uint32_t at = 4; at < length; at += ec::kDescBytes) {
                    text += " " + strDesc(c + at);
                }
                Line(depth, text, comment);
                return true;
            case ec::SC_UPDATE:
                if (c[1] > 3) {
                    return false;
                }
                text = "update " + std::to_string(c[1]) + " " + std::to_string(uiReadLe32(c + 4));
                // The operand word sits between the head and the descriptors, hence the start at 8
                // and not at 4 as for inspect.
                for (uint32_t at = 8; at < length; at += ec::kDescBytes) {
                    text += " " + strDesc(c + at);
                }
                Line(depth, text, comment);
                return true;
            case ec::SC_CONVERSE:
                Line(depth, "converse " + std::to_string(c[1]) + " " + std::to_string(uiReadLe16(c + 2)) + " " +
                                std::to_string(uiReadLe16(c + 4)) + " " + reinterpret_cast<const char*>(c + 8),
                     comment);
                return true;
            case ec::SC_MASKED: {
                text = "masked " + std::to_string(c[1]) + " " + std::to_string(uiReadLe16(c + 2)) + " " +
                       std::to_string(uiReadLe16(c + 4));
                uint32_t at = 8;
                for (uint32_t i = 0; i < 3; ++i) {
                    const std::string part = reinterpret_cast<const char*>(c + at);
                    text += (i == 0 ? " " : " | ") + part;
                    // Each text takes its characters and a terminator, rounded up to a multiple of
                    // 4: 3 characters take 4 bytes, 4 characters take 8. The next text starts
                    // there, so a wrong step would garble those that follow.
                    at += static_cast<uint32_t>((part.size() + 1 + 3) & ~size_t{3});
                }
                Line(depth, text, comment);
                return true;
            }
            case ec::SC_NARRATION:
            case ec::SC_SOLILOQUY:
            case ec::SC_STRING_SET:
                Line(depth,
                     std::string(c[0] == ec::SC_NARRATION ? "narration " : c[0] == ec::SC_SOLILOQUY ? "soliloquy " : "stringset ") +
                         std::to_string(c[1]) + " " + reinterpret_cast<const char*>(c + 4),
                     comment);
                return true;
            case ec::SC_MENU: {
                text = "menu";
                uint32_t at = 4;
                // The second byte is the number of items, and the same padding as for masked leads
                // from one to the next.
                for (uint32_t i = 0; i < c[1]; ++i) {
                    const std::string item = reinterpret_cast<const char*>(c + at);
                    text += (i == 0 ? " " : " | ") + item;
                    at += static_cast<uint32_t>((item.size() + 1 + 3) & ~size_t{3});
                }
                Line(depth, text, comment);
                return true;
            }
            default:
                // Opcodes without a case above are written as raw words, so nothing of them is
                // lost. The first word holds the opcode in its low byte and the argument in the 24
                // bits above it; a word of opcode | 5 << 8 prints the argument 5. The remaining
                // words follow as unsigned decimals.
                text = "cmd " + std::to_string(c[0]) + " " + std::to_string(uiReadLe32(c) >> 8);
                for (uint32_t at = 4; at < length; at += 4) {
                    text += " " + std::to_string(uiReadLe32(c + at));
                }
                Line(depth, text, comment);
                return true;
        }
        Line(depth, text, comment);
        const uint32_t body = ec::uiGetBodyOffset(c);
        // The body has to end exactly where the command does. An end word that comes early leaves
        // bytes over, and the command then counts as unreadable.
        return uiBlock(c + body, length - body, depth + 1) == length - body;
    }

    std::string& m_rOut;
};

// Builds the tail of a trigger line from the low 16 bits, lowest bit first: 5 gives " flags repeat
// bit2". Without a set bit the result is empty and the word flags is left out too.
std::string strFlags(uint32_t flags) {
    std::string text;
    for (uint32_t bit = 0; bit < 16; ++bit) {
        if ((flags >> bit & 1u) != 0) {
            text += bit == 0 ? " repeat" : bit == 1 ? " first" : " bit" + std::to_string(bit);
        }
    }
    return text.empty() ? text : " flags" + text;
}

// The records of a kind lie one after the other from the kind's offset, each as long as its own
// header says, so a record is found only by walking those before it. Text already written stays in
// out when a record fails.
bool bDumpTriggers(const EventFileHeader::CEventFileReader& reader, const uint8_t* data, std::string& out) {
    CDisassembler disasm(out);
    for (uint32_t k = 0; k < EVENT_TRIGGER_KIND_NUM; ++k) {
        const uint32_t count = reader.GetTriggerCount(k);
        if (count == 0) {
            continue;
        }
        out += "# kind " + std::to_string(k) + ": " + std::to_string(count) + " records\n";
        const uint8_t* record = data + reader.GetTriggerDataOffset(k);
        for (uint32_t i = 0; i < count; ++i) {
            const auto* header = reinterpret_cast<const EventFileHeader::SEventTriggerHeader*>(record);
            const uint32_t bytes = EventFileHeader::uiGetTriggerWords(header) * 4;
            const uint32_t event = EventFileHeader::uiGetTriggerEvent(header);
            disasm.Line(0,
                        "trigger " + std::to_string(k) + " chunk " + std::to_string(EventFileHeader::uiGetTriggerChunk(header)) +
                            " event " + (event == EventFileHeader::kNoEventNumber ? "none" : std::to_string(event)) +
                            " chapter " + std::to_string(EventFileHeader::uiGetTriggerChapter(header)) +
                            strFlags(EventFileHeader::uiGetTriggerFlags(header)),
                        std::to_string(bytes) + " bytes");
            uint32_t at = EventFileHeader::kTriggerHeaderBytes;
            // The three blocks follow the header without a gap and in this fixed order. Each one
            // starts where the last stopped and may read only up to the end of the record.
            for (const char* block : {"condition", "simple", "result"}) {
                disasm.Line(1, block, "");
                const uint32_t used = disasm.uiBlock(record + at, bytes - at, 2);
                if (used == 0) {
                    return false;
                }
                at += used;
            }
            // Bytes left after the result block mean the record was not understood as a whole.
            if (at != bytes) {
                return false;
            }
            disasm.Line(0, "end", "");
            record += bytes;
        }
    }
    return true;
}

// The key line and the chunks of the script file of id.
bool bDumpScript(EvFileIdentify id, std::string& key, std::string& out, std::string& error) {
    CScriptFile script;
    char name[kEventFileNameBytes];
    bGetEventFileName(name, id, kEventScriptExt);
    const bool first = script.bRead(id, 0);
    // The identify tells whether the file itself was read, apart from whether chunk 0 was. A
    // mismatch is reported for the file, while a failed chunk is left to the loop, which names its
    // number.
    if (script.GetIdentify() != id) {
        error = std::string(name) + ": cannot be read";
        return false;
    }
    key = "key 0x" + strHex(script.uiGetKey(), 8) + "\n";
    CDisassembler disasm(out);
    for (uint32_t i = 0; i < script.uiGetChunkCount(); ++i) {
        // Chunk 0 is already loaded if the first read succeeded; otherwise it is tried once more
        // here. The object holds one chunk at a time, so each has to be written out before the
        // next read.
        if ((i != 0 || !first) && !script.bRead(id, i)) {
            error = std::string(name) + ": chunk " + std::to_string(i) + " cannot be read";
            return false;
        }
        disasm.Line(0, "chunk " + std::to_string(i), std::to_string(script.uiGetChunkSize()) + " bytes");
        if (disasm.uiBlock(script.pbyGetChunk(), script.uiGetChunkSize(), 1) != script.uiGetChunkSize()) {
            error = std::string(name) + ": chunk " + std::to_string(i) + " is not one block";
            return false;
        }
    }
    return true;
}

}  // namespace

bool bDump(std::string& out, std::string& error) {
    CEventReadInfo info;
    info.InitializeNewGame(static_cast<EPerson>(-1));
    for (uint32_t f = 0; f < info.uiGetCount(); ++f) {
        const EvFileIdentify id = info.GetFileIdentify(f);
        char title[kEventFileNameBytes];
        bGetEventFileTitle(title, id);
        EventFileHeader::CEventFileReader reader;
        if (!reader.bOpenAndReadHeader(id)) {
            error = std::string(title) + ".SEH: refused";
            return false;
        }
        // The extra byte keeps the array from being empty for a set without trigger data.
        std::unique_ptr<uint8_t[]> data(new uint8_t[reader.GetTriggerDataByteSize(EVENT_TRIGGER_KIND_NUM) + 1]);
        if (!reader.bReadData(data.get())) {
            error = std::string(title) + ".SEH: trigger data cannot be read";
            return false;
        }
        out += "# " + std::string(title) + ": identify " + strHex(uiGetIdentifyHigh(id), 8) + " " +
               strHex(uiGetIdentifyLow(id), 8) + ", directory " + std::to_string(eGetEventFileDir(id)) + "\n";
        out += "set " + std::string(title) + "\n";
        out += "bounds " + std::to_string(reader.uiGetWord(EventFileHeader::kWordEventBound)) + " " +
               std::to_string(reader.uiGetWord(EventFileHeader::kWordFlagBound)) + " " +
               std::to_string(reader.uiGetWord(EventFileHeader::kWordChapterBound)) + "\n";
        // Key and chunks are collected apart because the include list and the triggers go between
        // them in the output. If the script fails, neither is added to out.
        std::string key;
        std::string chunks;
        if (!bDumpScript(id, key, chunks, error)) {
            return false;
        }
        out += key;
        if (reader.GetIncludeEventTotal() != 0) {
            out += "include";
            for (uint32_t j = 0; j < reader.GetIncludeEventTotal(); ++j) {
                out += " " + std::to_string(reader.uiGetIncludeEvent(j));
            }
            out += "\n";
        }
        if (!bDumpTriggers(reader, data.get(), out)) {
            error = std::string(title) + ".SEH: a trigger record cannot be read";
            return false;
        }
        out += chunks + "\n";
    }
    return true;
}

}  // namespace evb
