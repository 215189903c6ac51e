// The layout of event script byte-code: 4-byte aligned commands, the opcode in the first byte,
// little-endian operands, blocks ended by a zero word, and the length of each command.
#pragma once

#include <cstdint>

namespace event_code {

inline constexpr uint32_t kOpcodeNum = 111;
inline constexpr uint32_t kWordBytes = 4;
inline constexpr uint32_t kDescBytes = 8;

// Opcodes whose layout the event data tools write.
enum EScriptCommand : uint8_t {
    SC_END = 0,
    SC_LOOP = 2,
    SC_EXIT = 3,
    SC_BRANCH = 4,
    SC_ELSE = 5,
    SC_SWITCH = 6,
    SC_CASE = 7,
    SC_CASE_PERSON = 9,
    SC_INSPECT = 10,
    SC_SUBSTITUTE = 11,
    SC_ALL = 14,
    SC_ANY = 15,
    SC_UPDATE = 16,
    SC_CONVERSE = 17,
    SC_SOLILOQUY = 18,
    SC_NARRATION = 19,
    SC_MENU = 20,
    SC_CONTAINER_SORT = 27,
    SC_STRING_SET = 76,
    SC_MASKED = 103,
};

// The operator of an inspection that reads one descriptor alone.
inline constexpr uint8_t kOperatorValue = 15;

// Where a block command's body starts (bytes from its opcode); 0 for a command without a body.
uint32_t uiGetBodyOffset(const uint8_t* command);
// The length in bytes of the command at command, of which available bytes can be read: 4 for the
// block end and for an opcode above 110; for commands carrying texts, the fixed part and the texts
// each padded to 4 bytes. 0 when the command is malformed: a length not a multiple of 4, shorter than
// the command's fixed part or its descriptors, longer than available, or a text without its
// terminator before available.
uint32_t uiMeasureCommand(const uint8_t* command, uint32_t available);

}  // namespace event_code
