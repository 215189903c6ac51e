// The technology handle: texts, levelled ability requirements and the short explanations with their
// embedded number.
#include "gamedata/technology.h"

#include <cstring>

#include "core/lowlib/ring_string_buffer.h"
#include "gamedata/adjust_param.h"
#include "gamedata/realm/city_kinds.h"

namespace {

// The endings that mark a short explanation as embedding the number, and where their "%d" starts
// counted from the end of the text.
constexpr char kEmbedEnding[] = "Lv+%d";
constexpr uint32_t kEmbedEndingBytes = sizeof(kEmbedEnding) - 1;
constexpr uint32_t kEmbedEndingNumberBack = 2;
constexpr char kEmbedPercentEnding[] = "Lv+%d%%";
constexpr uint32_t kEmbedPercentEndingBytes = sizeof(kEmbedPercentEnding) - 1;
constexpr uint32_t kEmbedPercentEndingNumberBack = 4;

// The field of short explanation k and its length up to the terminator or the field's end; null for
// k outside 0..4.
const uint8_t* pbyGetShortExpField(const STechnologySaveData& record, int32_t k, uint32_t& length) {
    length = 0;
    if (static_cast<uint32_t>(k) >= STechnologySaveData::kShortExpNum) {
        return nullptr;
    }
    const uint8_t* field = record.pbyGet<STechnologySaveData::kShortExp>() +
                           static_cast<uint32_t>(k) * STechnologySaveData::kShortExpBytes;
    const void* end = std::memchr(field, 0, STechnologySaveData::kShortExpBytes);
    length = end != nullptr ? static_cast<uint32_t>(static_cast<const uint8_t*>(end) - field)
                            : STechnologySaveData::kShortExpBytes;
    return field;
}

bool isEndingWith(const uint8_t* text, uint32_t length, const char* ending, uint32_t endingBytes) {
    return length >= endingBytes && std::memcmp(text + length - endingBytes, ending, endingBytes) == 0;
}

// The position of the "%d" the number replaces, or -1 when the text embeds no number.
int32_t nFindEmbedPosition(const uint8_t* text, uint32_t length) {
    if (isEndingWith(text, length, kEmbedEnding, kEmbedEndingBytes)) {
        return static_cast<int32_t>(length - kEmbedEndingNumberBack);
    }
    if (isEndingWith(text, length, kEmbedPercentEnding, kEmbedPercentEndingBytes)) {
        return static_cast<int32_t>(length - kEmbedPercentEndingNumberBack);
    }
    return -1;
}

// Appends the decimal digits of value (with a leading '-' when negative) at out[pos], never past
// limit; returns the new position.
uint32_t uiPutDecimal(char* out, uint32_t pos, uint32_t limit, int32_t value) {
    char digits[12];
    uint32_t count = 0;
    uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10u);
        magnitude /= 10u;
    } while (magnitude != 0);
    if (value < 0 && pos < limit) {
        out[pos++] = '-';
    }
    while (count > 0 && pos < limit) {
        out[pos++] = digits[--count];
    }
    return pos;
}

}  // namespace

bool CTechnology::IsDataValid() const { return m_pRecord->pbyGet<STechnologySaveData::kName>()[0] != 0; }

const char* CTechnology::strGetName() const {
    return strGetRecordText(m_pRecord->pbyGet<STechnologySaveData::kName>(), STechnologySaveData::kName.uiLength);
}

const char* CTechnology::strGetRuby() const {
    return strGetRecordText(m_pRecord->pbyGet<STechnologySaveData::kRuby>(), STechnologySaveData::kRuby.uiLength);
}

const char* CTechnology::strGetExplanation() const {
    return strGetRecordText(m_pRecord->pbyGet<STechnologySaveData::kExplanation>(),
                            STechnologySaveData::kExplanation.uiLength);
}

int32_t CTechnology::nGetLeveledParam(int32_t i, int32_t level) const {
    const int32_t add = static_cast<uint32_t>(level) < static_cast<uint32_t>(kLevelNum)
                            ? nGetAdjustParam(static_cast<EAdjustParam>(kLeveledParamBase + level))
                            : 0;
    return nGetParamVal(i) + add;
}

const char* CTechnology::strGetShortExp(int32_t k) const {
    uint32_t length = 0;
    const uint8_t* field = pbyGetShortExpField(*m_pRecord, k, length);
    return field != nullptr ? strGetRecordText(field, STechnologySaveData::kShortExpBytes) : "";
}

bool CTechnology::bIsShortExpParam(int32_t k) const {
    uint32_t length = 0;
    const uint8_t* field = pbyGetShortExpField(*m_pRecord, k, length);
    return field != nullptr && nFindEmbedPosition(field, length) >= 0;
}

const char* CTechnology::strGetShortExpEmbedParam(int32_t k) const {
    uint32_t length = 0;
    const uint8_t* field = pbyGetShortExpField(*m_pRecord, k, length);
    if (field == nullptr) {
        return "";
    }
    const int32_t numberAt = nFindEmbedPosition(field, length);
    if (numberAt < 0) {
        return strGetRecordText(field, STechnologySaveData::kShortExpBytes);
    }
    // The text is never used as a format: only the trailing "%d" and the doubled percent signs are
    // replaced, every other byte is copied as it stands.
    char* out = g_RingStringBuffer.strGetBuffer();
    const uint32_t limit = CRingStringBuffer::kBufferSize - 1;
    uint32_t pos = 0;
    uint32_t i = 0;
    while (i < length && pos < limit) {
        if (i == static_cast<uint32_t>(numberAt)) {
            pos = uiPutDecimal(out, pos, limit, nGetEmbedParam());
            i += 2;
        } else if (field[i] == '%' && i + 1 < length && field[i + 1] == '%') {
            out[pos++] = '%';
            i += 2;
        } else {
            out[pos++] = static_cast<char>(field[i]);
            ++i;
        }
    }
    out[pos] = '\0';
    return out;
}
