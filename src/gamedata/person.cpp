// The officer record's names, whole-record copy, edition defaults and the clearing of a made slot.
#include "gamedata/person.h"

#include <cstring>

#include "core/lowlib/ring_string_buffer.h"

namespace {

using S = SPersonSaveData;

// Appends the text field (at most its width, up to its first zero) at out; returns the end.
char* AppendTextField(char* out, const uint8_t* field, uint32_t width) {
    // The width is tested before the byte is read, so a field filled to its last byte needs no
    // zero: five non-zero bytes in a 5-byte name give five characters.
    for (uint32_t i = 0; i < width && field[i] != 0; ++i) {
        *out++ = static_cast<char>(field[i]);
    }
    // No terminator is written here; the caller can append another field at the returned end and
    // must then write the zero itself.
    return out;
}

// The text field (at most its width) in a buffer of the ring string buffer.
const char* strRingTextField(const uint8_t* field, uint32_t width) {
    char* text = g_RingStringBuffer.strGetBuffer();
    *AppendTextField(text, field, width) = '\0';
    return text;
}

// Plan slot 0 = plan 0, slots 1..4 = none.
void SetDefaultPlans(SPersonSaveData& record) {
    record.SetAt<S::kHisaku>(0, 0);
    for (uint32_t i = 1; i < S::kHisaku.uiCount; ++i) {
        // -1 marks an empty slot, since 0 is itself a plan number.
        record.SetAt<S::kHisaku>(i, -1);
    }
}

}  // namespace

const char* CPerson::strGetFullName() const {
    char* text = g_RingStringBuffer.strGetBuffer();
    char* end = AppendTextField(text, m_pRecord->pbyGet<S::kSeiName>(), S::kSeiName.uiLength);
    // Continues at the end of the family name, so the two names fill at most 5 + 5 = 10 characters
    // before the terminator.
    end = AppendTextField(end, m_pRecord->pbyGet<S::kMeiName>(), S::kMeiName.uiLength);
    *end = '\0';
    return text;
}

const char* CPerson::strGetFullNameRuby() const {
    return strRingTextField(m_pRecord->pbyGet<S::kRuby>(), S::kRuby.uiLength);
}

const char* CPerson::strGetAza() const {
    return strRingTextField(m_pRecord->pbyGet<S::kAzaName>(), S::kAzaName.uiLength);
}

const char* CPerson::strGetAzaRuby() const {
    return strRingTextField(m_pRecord->pbyGet<S::kAzaRuby>(), S::kAzaRuby.uiLength);
}

void CPerson::CopySaveData(SPersonSaveData& out) const {
    if (m_pRecord != nullptr) {
        std::memmove(out.aby, m_pRecord->aby, sizeof(out.aby));
    }
}

void CPerson::SetDefaultUxData(SPersonSaveData& record) {
    record.Set<S::kEdition>(100);
    record.Set<S::kForeignerDistrict>(-1);
    SetDefaultPlans(record);
}

void CPerson::SetDefaultUxDataForInGame() {
    m_pRecord->SetMinMax<S::kEdition, 0, 100>(100);
    m_pRecord->Set<S::kForeignerDistrict>(-1);
}

// Undiscovered officers and prisoners count as existing, as only statuses 0 and 5 are ruled out.
bool CPerson::IsExisting() const {
    const int32_t number = eGetNumber();
    return number < kSearchPersonNum && !IsShibou() && !IsMitoujou();
}

void CPerson::InvalidatePerson() {
    const int32_t number = eGetNumber();
    if (number < kMakePersonFirst || number > kMakePersonLast) {
        return;
    }
    SPersonSaveData& r = *m_pRecord;
    // With the first byte of both names zero, IsDataValid reports the slot as unused.
    std::memset(r.pbyGet<S::kMeiName>(), 0, S::kMeiName.uiLength);
    std::memset(r.pbyGet<S::kSeiName>(), 0, S::kSeiName.uiLength);
    std::memset(r.pbyGet<S::kRuby>(), 0, S::kRuby.uiLength);
    std::memset(r.pbyGet<S::kAzaName>(), 0, S::kAzaName.uiLength);
    std::memset(r.pbyGet<S::kAzaRuby>(), 0, S::kAzaRuby.uiLength);

    r.Set<S::kVoiceType>(1);
    r.Set<S::kGiri>(4);
    r.Set<S::kFace>(1200);
    // The field is three signed bits wide (-4..3), so 3 is the largest value it can hold.
    r.Set<S::kBravery>(3);
    r.Set<S::kSex>(0);
    r.Set<S::kTousotsuBase>(70);
    r.Set<S::kBuryokuBase>(70);
    r.Set<S::kChiryokuBase>(70);
    r.Set<S::kSeijiBase>(70);
    for (uint32_t i = 0; i < S::kSkill.uiCount; ++i) {
        r.SetAt<S::kSkill>(i, 0);
    }

    r.Set<S::kBirthYear>(170);
    r.Set<S::kDeathYear>(268);
    r.Set<S::kHeika>(0);
    r.Set<S::kTactics>(0);

    // 0 would name officer 0 as a relative, so "none" has to be -1.
    r.Set<S::kFather>(-1);
    r.Set<S::kMother>(-1);
    for (uint32_t i = 0; i < S::kMatePerson.uiCount; ++i) {
        r.SetAt<S::kMatePerson>(i, -1);
    }
    r.Set<S::kBrotherInLaw>(-1);
    r.Set<S::kAffinity>(0);
    // One bound serves both arrays because each has five entries.
    for (uint32_t i = 0; i < S::kFavorites.uiCount; ++i) {
        r.SetAt<S::kFavorites>(i, -1);
        r.SetAt<S::kHates>(i, -1);
    }

    // His own number, 1000..1149, fits the signed 12-bit field and differs for each cleared slot.
    r.Set<S::kBloodRelation>(number);
    // The dead status keeps the slot out of IsExisting, which its number, below 1300, would
    // otherwise pass.
    r.Set<S::kMibun>(kMibunShibou);
    r.Set<S::kDistrict>(-1);
    r.Set<S::kLocation>(-1);
    r.Set<S::kHouse>(-1);
    // Only the plans are defaulted here; the edition value and foreign district keep what the slot
    // held.
    SetDefaultPlans(r);
}
