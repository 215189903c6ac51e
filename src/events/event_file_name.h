// Event file sets: the kind letters, the 64-bit file identify and the names, folder and wildcards
// built from it, and the byte-order reversal of the little-endian event data.
#pragma once

#include <cstdint>

#include "core/file/game_file.h"
#include "gamedata/data_index.h"

// The kind of an event file set: the letter after the "E" of its name.
enum EEventFileKind : int32_t {
    EVENT_FILE_KIND_C = 0,  // common sets, numbered, with a scenario selector
    EVENT_FILE_KIND_F = 1,
    EVENT_FILE_KIND_N = 2,
    EVENT_FILE_KIND_K = 3,
    EVENT_FILE_KIND_S = 4,
    EVENT_FILE_KIND_P = 5,
    EVENT_FILE_KIND_NUM = 6,
    EVENT_FILE_KIND_NONE = 255,
};

// The identify of one event file set: byte 0 is the most significant byte. Kind C: bytes 0-3 the
// number, byte 4 the scenario selector (15 = every scenario), byte 5 the kind, bytes 6-7 0xFF.
// Kinds F-P: byte 0 the addition number, byte 1 0xFF, bytes 2-3 the officer, byte 4 0xFF, byte 5
// the first digit of the name, byte 6 the kind, byte 7 0xFF. Every name builder reads the kind
// from byte 5.
using EvFileIdentify = uint64_t;
inline constexpr EvFileIdentify kNoEventFile = ~EvFileIdentify{0};
inline constexpr uint32_t kEventScenarioAll = 15;

// The folder of the event files in the content, and the extensions of header and script files.
inline constexpr char kEventFolder[] = "Ux/event/";
inline constexpr char kEventHeaderExt[] = "SEH";
inline constexpr char kEventScriptExt[] = "SES";
// The size of a buffer that every name, title and wildcard below fits.
inline constexpr uint32_t kEventFileNameBytes = 64;
// The directory code of a set with a non-zero addition number (add-on content).
inline constexpr EFileDir kEventAddOnDir = static_cast<EFileDir>(6);

// Byte i (0 = most significant) of an identify.
constexpr uint32_t uiGetIdentifyByte(EvFileIdentify id, uint32_t i) {
    return static_cast<uint32_t>(id >> (56 - 8 * i)) & 0xFFu;
}
constexpr uint32_t uiGetIdentifyHigh(EvFileIdentify id) { return static_cast<uint32_t>(id >> 32); }
constexpr uint32_t uiGetIdentifyLow(EvFileIdentify id) { return static_cast<uint32_t>(id); }
constexpr EvFileIdentify MakeEventFileIdentify(uint32_t high, uint32_t low) {
    return EvFileIdentify{high} << 32 | low;
}
// The kind an identify names (byte 5).
constexpr uint32_t uiGetIdentifyKind(EvFileIdentify id) { return uiGetIdentifyByte(id, 5); }
// The scenario selector of a kind C identify (byte 4).
constexpr uint32_t uiGetIdentifyScenario(EvFileIdentify id) { return uiGetIdentifyByte(id, 4); }

// The letter of a kind: "CFNKSP", '_' for any other value.
char GetEventFileKindCharactor(EEventFileKind kind);
// The kind of a letter, lower case accepted; EVENT_FILE_KIND_NONE for any other letter.
EEventFileKind GetEventFileKind(char letter);
// count characters of text read as a number in base: '0'-'9' give 0-9, 'a'-'z' and 'A'-'Z' give
// 10-35, any other character 0; a NUL ends the text and the digits after it count as 0.
uint32_t uiGetNumber(const char* text, int32_t count, uint32_t base);
// The identify of a file name ("EC" + 1 + 5 hex digits, or "E" + letter F-P + 1 + 3 + 2 hex digits,
// a folder or extension after them ignored); kNoEventFile for a null name or an unknown letter.
EvFileIdentify GetEventFileIdentify(const char* name);
// "E", the letter and the digits into text (kEventFileNameBytes); false for a kind above 5, the text
// then ending after the letter.
bool bGetEventFileTitle(char* text, EvFileIdentify id);
// The addition number: kind C the high word, kinds F-P byte 0, any other kind 0.
uint32_t uiGetEventAdditionNo(EvFileIdentify id);
// The directory code of a set: add-on content for a non-zero addition number, else the content.
EFileDir eGetEventFileDir(EvFileIdentify id);
// The folder, the title, "." and the extension into text (kEventFileNameBytes); false when the title
// cannot be formed or the extension does not fit.
bool bGetEventFileName(char* text, EvFileIdentify id, const char* extension);
// The folder, "E", the letter, "?", then for kinds F-P with an officer other than -1 the officer as
// three hex digits and "*", else "*"; then "." and the extension. False for a kind above 5 or an
// extension that does not fit. The last argument is not used.
bool bGetEventFileWildCard(char* text, const char* extension, EEventFileKind kind, EPerson person, int32_t unused);

// Reverses the byte order of each consecutive unit of width bytes over size bytes of data (width 1
// and 0 change nothing; a last unit shorter than width is left as it is).
void ReverseEndian(uint8_t* data, uint32_t size, uint32_t width);
constexpr uint16_t ReverseEndian16(uint16_t v) { return static_cast<uint16_t>(v << 8 | v >> 8); }
constexpr uint32_t ReverseEndian32(uint32_t v) {
    return (v << 24) | ((v << 8) & 0x00FF0000u) | ((v >> 8) & 0x0000FF00u) | (v >> 24);
}
constexpr uint64_t ReverseEndian64(uint64_t v) {
    return uint64_t{ReverseEndian32(static_cast<uint32_t>(v))} << 32 | ReverseEndian32(static_cast<uint32_t>(v >> 32));
}
