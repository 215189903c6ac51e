// Texts the catalogue's kinds share: flags, troop-arm names, formatted, copied and joined texts.
#include "params/param_text.h"

#include <cstring>

#include "core/lowlib/printf_core.h"
#include "core/lowlib/ring_string_buffer.h"
#include "core/lowlib/sjis_string.h"
#include "gamedata/game_data.h"
#include "params/list_param.h"
#include "text/str_enum_text.h"

namespace param_text {

namespace {

// The troop-arm code whose name the game font draws as two glyphs of its own.
constexpr int32_t kGlyphHeikaCode = 9;
constexpr char kGlyphHeikaName[] = "\xf0\xb1\xf0\xb2";
constexpr char kJoinSpaces[] = "  ";
// Both words are Shift-JIS bytes, two per character; the trail byte 0x52 is also ASCII 'R', so a
// byte-wise scan can mistake it for a letter.
constexpr char kTachibaShugun[] = "\x8e\xe5\x8c\x52";  // "主軍"
constexpr char kTachibaEngun[] = "\x89\x87\x8c\x52";   // "援軍"

}  // namespace

const char* strCircle(int32_t value)
{
    return value != 0 ? str::strGetCircle(value) : kParamEmptyText;
}

const char* strExist(int32_t value)
{
    return str::strGetExist(value);
}

const char* strHeikaName(EHeika heika)
{
    // The null test must precede pGetRecord, which is called through this pointer.
    const CHeika* record = pcBound(cGetHeikaElement()->pcGetHeika(heika));
    if (record == nullptr) {
        return kParamEmptyText;
    }
    // The comparison uses the number stored in the record, not the heika argument, which serves
    // only for the lookup.
    if (record->pGetRecord()->nGet<SHeikaSaveData::kNumber>() == kGlyphHeikaCode) {
        return kGlyphHeikaName;
    }
    return record->strGetName();
}

const char* strTachiba(int32_t code)
{
    switch (code) {
    case 0:
    case 1:
        return kTachibaShugun;
    case 2:
    case 3:
        return kTachibaEngun;
    default:
        return kParamEmptyText;
    }
}

const char* strFormatted(const char* format, const char* text)
{
    char* buffer = g_RingStringBuffer.strGetBuffer();
    SNprintf(buffer, CRingStringBuffer::kBufferSize, format, text);
    return buffer;
}

const char* strWord(const char* word)
{
    // Null is tested before the first byte is read; a usable word comes back as the same pointer,
    // with no ring buffer taken.
    return word != nullptr && word[0] != '\0' ? word : kParamEmptyText;
}

const char* strCopied(std::string_view text)
{
    if (text.empty()) {
        return kParamEmptyText;
    }
    char* buffer = g_RingStringBuffer.strGetBuffer();
    // One byte is kept for the terminator: 300 bytes are cut to n = 255 with the zero at index
    // 255, while 100 bytes are copied whole.
    const size_t n = text.size() < CRingStringBuffer::kBufferSize - 1 ? text.size() : CRingStringBuffer::kBufferSize - 1;
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return buffer;
}

char* pszJoinBuffer()
{
    return g_RingStringBuffer.strGetBuffer();
}

void AppendJoined(char* buffer, const char* text)
{
    // The first byte alone decides on the separator: "A" then "B" gives "A  B". Both append
    // functions read the buffer first, so it must already be terminated.
    if (buffer[0] != '\0') {
        szStrCat_s(buffer, CRingStringBuffer::kBufferSize, kJoinSpaces);
    }
    szStrCat_s(buffer, CRingStringBuffer::kBufferSize, text);
}

void AppendWholeWithSpace(char* buffer, const char* text)
{
    const size_t used = std::strlen(buffer);
    const size_t length = std::strlen(text);
    // With used = 250, a length of 4 gives 255 and fits: text at 250 to 253, space at 254, zero at
    // 255. A length of 5 leaves the buffer unchanged.
    if (used + length + 1 < CRingStringBuffer::kBufferSize) {
        std::memcpy(buffer + used, text, length);
        buffer[used + length] = ' ';
        buffer[used + length + 1] = '\0';
    }
}

const char* strDropLastSpace(char* buffer)
{
    const size_t used = std::strlen(buffer);
    if (used == 0) {
        return kParamEmptyText;
    }
    buffer[used - 1] = '\0';
    return buffer;
}

}  // namespace param_text
