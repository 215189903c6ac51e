// The conversion of an older edition's officer record into the current officer record.
#include "edit/creation/exchange_person_element.h"

#include <cstring>

#include "gamedata/person.h"

namespace {

using S = SPersonSaveData;

// The fields both records hold at the same offsets and bits.
constexpr SRawField kSharedFields[] = {
    S::kSex,
    RawSignedBits(56, 31, 8),  // portrait and the carried value
    RawU32(60),                // birth, debut and death years, death reason
    S::kTousotsuBase,
    S::kBuryokuBase,
    S::kChiryokuBase,
    S::kSeijiBase,
    RawSignedBits(152, 31, 8),  // bravery, rank, status, affinity
    RawSignedBits(156, 31, 8),  // blood line, father
    S::kMother,
    RawU32(164),
    RawU32(168),
    RawU32(172),  // the three spouses
    S::kBrotherInLaw,
    S::kCharacter,
    S::kVoiceType,
    S::kCarry220,
    S::kGiri,
    RawSignedBits(224, 31, 7),  // loyalty, salary
    RawSignedBits(228, 31, 2),  // service year, district, location
    RawSignedBits(232, 31, 8),  // building, done flag, refused force, health, nature rank
    RawSignedBits(236, 31, 2),  // capture month and the two carried values
    S::kTousotsuGrow,
    S::kBuryokuGrow,
    S::kChiryokuGrow,
    S::kSeijiGrow,
};

// The texts: copied up to their first zero within the width, the rest of the field zeroed.
constexpr SRawBytes kTexts[] = {S::kMeiName, S::kSeiName, S::kRuby, S::kAzaName, S::kAzaRuby};

void CopyText(uint8_t* dst, const uint8_t* src, uint32_t width) {
    uint32_t length = 0;
    while (length < width && src[length] != 0) {
        ++length;
    }
    std::memcpy(dst, src, length);
    std::memset(dst + length, 0, width - length);
}

void CopyField(S& dst, const SOriginalPersonSaveData& src, SRawField field) {
    SetRawField(dst.aby, field, nGetRawField(src.aby, field));
}

}  // namespace

int32_t CExchangePersonElement::ConvertOriginal(SPersonSaveData& dst, const SOriginalPersonSaveData& src) {
    for (const SRawBytes& text : kTexts) {
        CopyText(dst.aby + text.uiOffset, src.aby + text.uiOffset, text.uiLength);
    }
    for (const SRawField& field : kSharedFields) {
        CopyField(dst, src, field);
    }
    for (uint32_t i = 0; i < S::kFavorites.uiCount; ++i) {
        CopyField(dst, src, S::kFavorites.At(i));
        CopyField(dst, src, S::kHates.At(i));
    }
    for (uint32_t i = 0; i < S::kSkill.uiCount; ++i) {
        CopyField(dst, src, S::kSkill.At(i));
    }
    dst.Set<S::kHeika>(src.nGet<SOriginalPersonSaveData::kHeika>());
    dst.Set<S::kTactics>(src.nGet<SOriginalPersonSaveData::kTactics>());

    CPerson::SetDefaultUxData(dst);
    EHisaku plans[CPerson::kHisakuSlots];
    for (uint32_t i = 0; i < CPerson::kHisakuSlots; ++i) {
        plans[i] = static_cast<EHisaku>(dst.nGetAt<S::kHisaku>(i));
    }
    const int32_t chosen =
        CPerson::nCalcSuitableHisaku(dst.nGet<S::kTousotsuBase>(), dst.nGet<S::kChiryokuBase>(), plans,
                                     dst.nGet<S::kBuryokuBase>() + dst.nGet<S::kSeijiBase>());
    for (uint32_t i = 0; i < CPerson::kHisakuSlots; ++i) {
        dst.SetMinMaxKeepNoneAt<S::kHisaku, 0, 59>(i, plans[i]);
    }
    return chosen;
}
