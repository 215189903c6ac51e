// The lengths of event script commands: from the command's own length field for the flow and
// condition commands, fixed for the others, unknown for those that carry texts.
#include "events/event_script_code.h"

#include "core/lowlib/little_endian.h"

namespace event_code {

namespace {

// How a command's length is found.
enum ELength : uint8_t {
    LEN_TEXT = 0,   // carries texts: unknown here
    LEN_U32_AT4,    // words in the u32 at +4
    LEN_U16_AT4,    // words in the u16 at +4
    LEN_U16_AT2,    // words in the u16 at +2
    LEN_BYTE3,      // words in byte +3
    LEN_UPDATE,     // 8 and the descriptors of the source mode
    LEN_4,
    LEN_8,
    LEN_12,
    LEN_16,
    LEN_20,
};

constexpr ELength kLength[kOpcodeNum] = {
    /*  0 */ LEN_4, LEN_4, LEN_U32_AT4, LEN_4, LEN_U16_AT4, LEN_U16_AT4, LEN_U16_AT2, LEN_U16_AT2, LEN_4, LEN_U16_AT4,
    /* 10 */ LEN_BYTE3, LEN_BYTE3, LEN_4, LEN_4, LEN_U32_AT4, LEN_U32_AT4, LEN_UPDATE, LEN_TEXT, LEN_TEXT, LEN_TEXT,
    /* 20 */ LEN_TEXT, LEN_20, LEN_20, LEN_20, LEN_20, LEN_4, LEN_4, LEN_BYTE3, LEN_4, LEN_8,
    /* 30 */ LEN_8, LEN_4, LEN_4, LEN_8, LEN_4, LEN_4, LEN_8, LEN_4, LEN_12, LEN_4,
    /* 40 */ LEN_8, LEN_8, LEN_8, LEN_4, LEN_4, LEN_8, LEN_8, LEN_8, LEN_4, LEN_12,
    /* 50 */ LEN_8, LEN_8, LEN_4, LEN_4, LEN_4, LEN_4, LEN_4, LEN_4, LEN_4, LEN_4,
    /* 60 */ LEN_4, LEN_4, LEN_4, LEN_8, LEN_8, LEN_4, LEN_4, LEN_4, LEN_4, LEN_4,
    /* 70 */ LEN_4, LEN_4, LEN_4, LEN_4, LEN_4, LEN_4, LEN_TEXT, LEN_4, LEN_4, LEN_8,
    /* 80 */ LEN_4, LEN_4, LEN_4, LEN_4, LEN_4, LEN_4, LEN_4, LEN_4, LEN_4, LEN_4,
    /* 90 */ LEN_4, LEN_4, LEN_12, LEN_8, LEN_4, LEN_4, LEN_8, LEN_4, LEN_4, LEN_4,
    /*100 */ LEN_4, LEN_4, LEN_16, LEN_TEXT, LEN_8, LEN_8, LEN_8, LEN_4, LEN_4, LEN_4,
    /*110 */ LEN_8,
};

// The fixed part a command of the rule must have before its length can be read.
uint32_t uiFixedPart(ELength rule) {
    switch (rule) {
        case LEN_U32_AT4:
        case LEN_U16_AT4:
        case LEN_UPDATE:
            return 8;
        default:
            return 4;
    }
}

// The bytes of the texts from offset at: count NUL-terminated texts, each padded with zero bytes to
// the next 4-byte boundary counted from its first byte; 0 when a text has no terminator before
// available.
uint64_t uiTextBytes(const uint8_t* command, uint32_t at, uint32_t count, uint32_t available) {
    uint64_t pos = at;
    for (uint32_t i = 0; i < count; ++i) {
        uint64_t end = pos;
        while (end < available && command[end] != 0) {
            ++end;
        }
        if (end >= available) {
            return 0;
        }
        pos += (end - pos + 1 + 3) & ~uint64_t{3};
    }
    return pos - at;
}

// The length of a command carrying texts; 0 when a text is cut off.
uint64_t uiTextCommandLength(const uint8_t* command, uint32_t available) {
    uint32_t fixed = 4;
    uint32_t count = 1;
    switch (command[0]) {
        case SC_CONVERSE:
            fixed = 8;
            break;
        case SC_MASKED:
            fixed = 8;
            count = 3;
            break;
        case SC_MENU:
            count = command[1];
            break;
        default:
            break;
    }
    if (available < fixed) {
        return 0;
    }
    if (count == 0) {
        return fixed;
    }
    const uint64_t texts = uiTextBytes(command, fixed, count, available);
    return texts == 0 ? 0 : fixed + texts;
}

// The bytes the descriptors of a command need after its first word (inspections, a keyed sort).
uint32_t uiDescriptorNeed(const uint8_t* command) {
    switch (command[0]) {
        case SC_INSPECT:
        case SC_SUBSTITUTE:
            return 4 + (command[2] == kOperatorValue ? 1 : 2) * kDescBytes;
        case SC_CONTAINER_SORT:
            return command[1] == 0 ? 4 + kDescBytes : 4;
        default:
            return 0;
    }
}

}  // namespace

uint32_t uiGetBodyOffset(const uint8_t* command) {
    switch (command[0]) {
        case SC_LOOP:
        case SC_BRANCH:
        case SC_ELSE:
        case SC_CASE_PERSON:
        case SC_ALL:
        case SC_ANY:
            return 8;
        case SC_SWITCH:
        case SC_CASE:
            return command[1] != 0 ? 4 + kDescBytes : 4;
        default:
            return 0;
    }
}

uint32_t uiMeasureCommand(const uint8_t* command, uint32_t available) {
    if (command == nullptr || available < kWordBytes) {
        return 0;
    }
    const uint8_t opcode = command[0];
    if (opcode >= kOpcodeNum) {
        return kWordBytes;
    }
    const ELength rule = kLength[opcode];
    if (available < uiFixedPart(rule)) {
        return 0;
    }
    uint64_t length = 0;
    switch (rule) {
        case LEN_TEXT:
            length = uiTextCommandLength(command, available);
            break;
        case LEN_U32_AT4:
            length = uint64_t{uiReadLe32(command + 4)} * 4;
            break;
        case LEN_U16_AT4:
            length = uint64_t{uiReadLe32(command + 4) & 0xFFFFu} * 4;
            break;
        case LEN_U16_AT2:
            length = uint64_t{static_cast<uint32_t>(command[2]) | static_cast<uint32_t>(command[3]) << 8} * 4;
            break;
        case LEN_BYTE3:
            length = uint64_t{command[3]} * 4;
            break;
        case LEN_UPDATE:
            length = 8 + (command[1] == 3 ? 2 * kDescBytes : command[1] < 3 ? kDescBytes : 0);
            break;
        case LEN_4:
            length = 4;
            break;
        case LEN_8:
            length = 8;
            break;
        case LEN_12:
            length = 12;
            break;
        case LEN_16:
            length = 16;
            break;
        case LEN_20:
            length = 20;
            break;
    }
    const uint32_t body = uiGetBodyOffset(command);
    if (length < uiFixedPart(rule) || length < body + (body != 0 ? kWordBytes : 0) || length > available ||
        length < uiDescriptorNeed(command)) {
        return 0;
    }
    return static_cast<uint32_t>(length);
}

}  // namespace event_code
