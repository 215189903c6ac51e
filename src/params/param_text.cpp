// Texts the catalogue's kinds share: flags, troop-arm names and joined texts.
#include "params/param_text.h"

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
    const CHeika* record = pcBound(cGetHeikaElement()->pcGetHeika(heika));
    if (record == nullptr) {
        return kParamEmptyText;
    }
    if (record->pGetRecord()->nGet<SHeikaSaveData::kNumber>() == kGlyphHeikaCode) {
        return kGlyphHeikaName;
    }
    return record->strGetName();
}

char* pszJoinBuffer()
{
    return g_RingStringBuffer.strGetBuffer();
}

void AppendJoined(char* buffer, const char* text)
{
    if (buffer[0] != '\0') {
        szStrCat_s(buffer, CRingStringBuffer::kBufferSize, kJoinSpaces);
    }
    szStrCat_s(buffer, CRingStringBuffer::kBufferSize, text);
}

}  // namespace param_text
