// The event builder: readable event source to the event header and script files of the content, and
// the dump of a content folder's event files read through the game's own readers.
//
// Source, one line each (blank lines, indentation and a comment are ignored: the text from a '#' that
// is not part of a text's escape, as "\#0800" is, a person's name):
//   set TITLE                    a file set, e.g. ECF00000 (kind C, every scenario, number 0)
//   bounds EVENTS FLAGS CHAPTERS the highest event, flag and chapter numbers of the set
//   key WORD                     the script file's scramble key
//   include N ...                the global event of each of the set's events, in order
//   trigger KIND chunk C event E|none chapter H [flags NAME ...]
//     condition / simple / result, each a block of commands closed by end; then end
//   chunk N                      a script chunk (numbered from 0 in order): commands, then end
// Flags: repeat (bit 0), first (bit 1), bitN. Commands (a body closes with end):
//   loop | all | any             a block command and its body
//   exit M | if M | else M       exit and branches on match value M (1023 any)
//   switch DESC | case DESC | default | caseperson P
//   inspect OP DESC [DESC]       OP add sub mul div mod eq ne gt lt ge le value or op(N)
//   substitute VAR OP DESC [DESC]
//   update MODE OPERAND DESC [DESC]
//   converse MODE SPEAKER LISTENER TEXT...   an officer's speech (person codes)
//   narration MODE TEXT... | soliloquy MODE TEXT... | stringset SLOT TEXT...
//   menu TEXT... [| TEXT...]...  a menu: its texts separated by "|"
//   cmd OPCODE ARG [WORD ...]    any command of fixed length: first word opcode | ARG << 8
// DESC: num(N) done(N) flag(N) var(N) circumstance(N), person city force district item kingdom
// rank as NAME(PARAM).SELECTOR, any other as desc(KIND,SELECTOR,PARAM).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace evb {

struct SOutputFile {
    std::string strName;  // relative to the content folder, e.g. "Ux/event/ECF00000.SEH"
    std::vector<uint8_t> aBytes;
};

struct SCompileResult {
    bool bOk = false;
    std::string strError;  // "line N: ..." when not ok
    std::vector<SOutputFile> aFile;
};

// The header and script files of every set of the source.
SCompileResult Compile(std::string_view source);

// The event files of the mapped content, read through the game's readers: per header file found, in
// the game's order, its identify and name, bounds, include list and triggers of every kind with
// their blocks, then each chunk of its script file, in the source form (identify and lengths as
// comments). False, with error, when a file cannot be read.
bool bDump(std::string& out, std::string& error);

// The lines of a source or dump that carry meaning: comments cut, spaces trimmed, empty lines left
// out (what a compile and a dump of it have in common).
std::vector<std::string> MeaningfulLines(std::string_view text);

}  // namespace evb
