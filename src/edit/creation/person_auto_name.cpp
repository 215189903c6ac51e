// The automatic naming of a new officer from the generated-name list.
#include "edit/creation/person_auto_name.h"

#include <cstring>

#include "core/lowlib/int_math.h"
#include "gamedata/game_data.h"

namespace {

using S = SPersonSaveData;
using N = SMakeNameSaveData;

constexpr uint32_t kNameNum = CMakeNameElement::kCapacity;

// The text of a field up to its terminator, at most width - 1 bytes.
uint32_t uiTextLength(const uint8_t* field, uint32_t width) {
    uint32_t length = 0;
    while (length + 1 < width && field[length] != 0) {
        ++length;
    }
    return length;
}

// Copies up to width - 1 bytes of text (of length bytes) and zeroes the rest of the field.
void PutText(uint8_t* field, uint32_t width, const uint8_t* text, uint32_t length) {
    const uint32_t n = length < width ? length : width - 1;
    std::memcpy(field, text, n);
    std::memset(field + n, 0, width - n);
}

// Whether another officer of the table bears the family and given names of record.
bool isTaken(const S& record) {
    const CPersonElement* persons = cGetPersonElement();
    for (uint32_t p = 0; p < CPersonElement::kCapacity; ++p) {
        const S* other = persons->pGetRecord(p);
        if (other != &record &&
            std::memcmp(other->pbyGet<S::kSeiName>(), record.pbyGet<S::kSeiName>(), S::kSeiName.uiLength) == 0 &&
            std::memcmp(other->pbyGet<S::kMeiName>(), record.pbyGet<S::kMeiName>(), S::kMeiName.uiLength) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool CPersonAutoName::bSetAutoName(SPersonSaveData& record) {
    const CMakeNameElement* names = cGetMakeNameElement();
    const bool male = record.nGet<S::kSex>() == 0;
    uint16_t families[kNameNum];
    uint16_t givens[kNameNum];
    uint32_t familyNum = 0;
    uint32_t givenNum = 0;
    for (uint32_t i = 0; i < kNameNum; ++i) {
        const N* r = names->pGetRecord(i);
        if (r->pbyGet<N::kName>()[0] == 0) {
            continue;
        }
        if (r->isSet<N::kFamily>()) {
            families[familyNum++] = static_cast<uint16_t>(i);
        }
        if (r->isSet<N::kGiven>() && (male ? r->isSet<N::kGivenMale>() : r->isSet<N::kGivenFemale>())) {
            givens[givenNum++] = static_cast<uint16_t>(i);
        }
    }
    if (familyNum == 0 || givenNum == 0) {
        return false;
    }
    for (int32_t attempt = 0; attempt < kTryNum; ++attempt) {
        const N* family = names->pGetRecord(families[ushRand() % familyNum]);
        const N* given = names->pGetRecord(givens[ushRand() % givenNum]);
        PutText(record.pbyGet<S::kSeiName>(), S::kSeiName.uiLength, family->pbyGet<N::kName>(),
                uiTextLength(family->pbyGet<N::kName>(), N::kName.uiLength + 1));
        PutText(record.pbyGet<S::kMeiName>(), S::kMeiName.uiLength, given->pbyGet<N::kName>(),
                uiTextLength(given->pbyGet<N::kName>(), N::kName.uiLength + 1));
        uint8_t ruby[2 * N::kRuby.uiLength];
        const uint32_t familyRuby = uiTextLength(family->pbyGet<N::kRuby>(), N::kRuby.uiLength + 1);
        const uint32_t givenRuby = uiTextLength(given->pbyGet<N::kRuby>(), N::kRuby.uiLength + 1);
        std::memcpy(ruby, family->pbyGet<N::kRuby>(), familyRuby);
        std::memcpy(ruby + familyRuby, given->pbyGet<N::kRuby>(), givenRuby);
        PutText(record.pbyGet<S::kRuby>(), S::kRuby.uiLength, ruby, familyRuby + givenRuby);
        if (!isTaken(record)) {
            break;
        }
    }
    return true;
}
