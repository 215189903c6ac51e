// The kind letters, file identifies, names and wildcards of event file sets, and the byte-order
// reversal.
#include "events/event_file_name.h"

#include <cstdio>
#include <cstring>

namespace {

// The position of a letter is the number of its kind, and both are written into file names, so
// reordering the letters changes which files are found.
constexpr char kKindLetters[] = "CFNKSP";

// The characters of name that can be read (at most the longest title, so a name without a NUL is
// never read past it).
constexpr uint32_t kLongestTitle = 10;

// count digits of name from pos; 0 without reading when the name ends before pos.
uint32_t uiNameField(const char* name, uint32_t length, uint32_t pos, int32_t count) {
    // A field starting right at the end reads the NUL and gives 0. For "EF1" the field at 3 does
    // that, and the one at 6 is not read at all.
    return pos <= length ? uiGetNumber(name + pos, count, 16) : 0;
}

// text := the formatted title, checked to fit.
bool bPutTitle(char* text, uint32_t size, EvFileIdentify id) {
    const uint32_t kind = uiGetIdentifyKind(id);
    int n;
    if (kind == EVENT_FILE_KIND_C) {
        // Scenario 3 with number 18 gives "EC300012": one hexadecimal digit, then five.
        n = std::snprintf(text, size, "E%c%1X%05X", kKindLetters[0], uiGetIdentifyScenario(id), uiGetIdentifyHigh(id));
    } else if (kind < EVENT_FILE_KIND_NUM) {
        // Kind 1, officer 300 and addition 2 give "EF112C02". The officer number is put together
        // from two bytes of the identify, high byte first.
        n = std::snprintf(text, size, "E%c%1X%03X%02X", kKindLetters[kind], kind,
                          uiGetIdentifyByte(id, 2) << 8 | uiGetIdentifyByte(id, 3), uiGetIdentifyByte(id, 0));
    } else {
        // An unknown kind still leaves "E_" in the buffer, so the return value has to be checked
        // before the text is used.
        std::snprintf(text, size, "E%c", GetEventFileKindCharactor(static_cast<EEventFileKind>(kind)));
        return false;
    }
    // snprintf returns the length the whole text would need, so a result of size or more means the
    // title was cut.
    return n > 0 && static_cast<uint32_t>(n) < size;
}

}  // namespace

char GetEventFileKindCharactor(EEventFileKind kind) {
    return kind >= 0 && kind < EVENT_FILE_KIND_NUM ? kKindLetters[kind] : '_';
}

EEventFileKind GetEventFileKind(char letter) {
    const char upper = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    for (int32_t k = 0; k < EVENT_FILE_KIND_NUM; ++k) {
        if (upper != '\0' && kKindLetters[k] == upper) {
            return static_cast<EEventFileKind>(k);
        }
    }
    return EVENT_FILE_KIND_NONE;
}

// Always counts exactly count places. A text that ends early is filled up with zeros on the right,
// so "1A" read as three hexadecimal digits is 0x1A0, not 0x1A. Letters are not checked against the
// base: G adds 16 even in base 16. A null text gives 0.
uint32_t uiGetNumber(const char* text, int32_t count, uint32_t base) {
    uint32_t value = 0;
    bool ended = text == nullptr;
    for (int32_t i = 0; i < count; ++i) {
        uint32_t digit = 0;
        if (!ended) {
            const char c = text[i];
            if (c == '\0') {
                ended = true;
            } else if (c >= '0' && c <= '9') {
                digit = static_cast<uint32_t>(c - '0');
            } else if (c >= 'a' && c <= 'z') {
                digit = static_cast<uint32_t>(c - 'a') + 10;
            } else if (c >= 'A' && c <= 'Z') {
                digit = static_cast<uint32_t>(c - 'A') + 10;
            }
        }
        value = value * base + digit;
    }
    return value;
}

EvFileIdentify GetEventFileIdentify(const char* name) {
    if (name == nullptr || name[0] == '\0') {
        return kNoEventFile;
    }
    // The kind letter alone decides whether a name is accepted; the first character only has to be
    // present. A name of one character has the NUL here and is refused.
    const EEventFileKind kind = GetEventFileKind(name[1]);
    if (kind == EVENT_FILE_KIND_NONE) {
        return kNoEventFile;
    }
    const auto length = static_cast<uint32_t>(strnlen(name, kLongestTitle));
    if (kind == EVENT_FILE_KIND_C) {
        const uint32_t scenario = uiNameField(name, length, 2, 1);
        const uint32_t number = uiNameField(name, length, 3, 5);
        // "EC300012" gives number 0x12 and the low word 0x0300FFFF.
        return MakeEventFileIdentify(number, scenario << 24 | 0u << 16 | 0xFFFFu);
    }
    const uint32_t digit = uiNameField(name, length, 2, 1);
    const uint32_t person = uiNameField(name, length, 3, 3);
    const uint32_t addition = uiNameField(name, length, 6, 2);
    // The bytes set to 0xFF hold no field of the name. "EF112C02" gives the words 0x02FF012C and
    // 0xFF0101FF, with the addition in the top byte, where uiGetEventAdditionNo looks for it.
    return MakeEventFileIdentify(addition << 24 | 0xFFu << 16 | person,
                                 0xFFu << 24 | digit << 16 | static_cast<uint32_t>(kind) << 8 | 0xFFu);
}

bool bGetEventFileTitle(char* text, EvFileIdentify id) { return bPutTitle(text, kEventFileNameBytes, id); }

uint32_t uiGetEventAdditionNo(EvFileIdentify id) {
    const uint32_t kind = uiGetIdentifyKind(id);
    if (kind == EVENT_FILE_KIND_C) {
        // Kind C has no separate addition field, so its whole five-digit number serves as one.
        return uiGetIdentifyHigh(id);
    }
    return kind < EVENT_FILE_KIND_NUM ? uiGetIdentifyByte(id, 0) : 0;
}

EFileDir eGetEventFileDir(EvFileIdentify id) {
    // Number 0 marks content of the base directory. An unknown kind also counts as 0 and ends up
    // there.
    return uiGetEventAdditionNo(id) != 0 ? kEventAddOnDir : FILE_DIR_CONTENT;
}

bool bGetEventFileName(char* text, EvFileIdentify id, const char* extension) {
    char title[kEventFileNameBytes];
    // When the title cannot be made, text is left untouched; when the full name is too long, it
    // holds the cut name and the result is false.
    if (!bGetEventFileTitle(title, id) || extension == nullptr) {
        return false;
    }
    const int n = std::snprintf(text, kEventFileNameBytes, "%s%s.%s", kEventFolder, title, extension);
    return n > 0 && static_cast<uint32_t>(n) < kEventFileNameBytes;
}

bool bGetEventFileWildCard(char* text, const char* extension, EEventFileKind kind, EPerson person, int32_t /*unused*/) {
    if (kind < 0 || kind >= EVENT_FILE_KIND_NUM || extension == nullptr) {
        return false;
    }
    int n;
    // Names of kind C have no officer field, so the officer is ignored for them and the pattern
    // covers the whole kind.
    if (kind != EVENT_FILE_KIND_C && person != -1) {
        // The ? stands for the digit after the kind letter and the * for the addition: officer 300
        // of kind 1 gives E F ? 12C * without the spaces.
        n = std::snprintf(text, kEventFileNameBytes, "%sE%c?%03X*.%s", kEventFolder, kKindLetters[kind],
                          static_cast<uint32_t>(person), extension);
    } else {
        n = std::snprintf(text, kEventFileNameBytes, "%sE%c?*.%s", kEventFolder, kKindLetters[kind], extension);
    }
    return n > 0 && static_cast<uint32_t>(n) < kEventFileNameBytes;
}

void ReverseEndian(uint8_t* data, uint32_t size, uint32_t width) {
    // A width of 1 has nothing to swap, and a width of 0 would keep the loop below from advancing.
    if (data == nullptr || width < 2) {
        return;
    }
    // Only whole units are reversed: with size 10 and width 4, bytes 0-7 change and the last two
    // stay. Since at never passes size, the unsigned subtraction cannot wrap.
    for (uint32_t at = 0; size - at >= width; at += width) {
        for (uint32_t i = 0; i < width / 2; ++i) {
            const uint8_t t = data[at + i];
            data[at + i] = data[at + width - 1 - i];
            data[at + width - 1 - i] = t;
        }
    }
}
