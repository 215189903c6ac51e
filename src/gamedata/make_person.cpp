// Made-officer slots: the slot's officer and biography, the affinity reference, the free-slot search
// and the link words' blocks of the made-officer data.
#include "gamedata/make_person.h"

#include <cstring>

#include "core/file/game_file.h"
#include "gamedata/game_data.h"

namespace {

const char kEmptyText[] = "";

}  // namespace

const CPerson* CMakePerson::pcGetPersonDataConst() const {
    return cGetPersonElement()->pcGetPerson(static_cast<EPerson>(kFirstPerson + nGetIndex()));
}

CPerson* CMakePerson::pcGetPersonData() {
    return cGetPersonElement()->pcGetPerson(static_cast<EPerson>(kFirstPerson + nGetIndex()));
}

const CPersonBiography* CMakePerson::pcGetPersonBiographyDataConst() const {
    return cGetPersonBiographyElement()->pcGetPersonBiography(static_cast<EPersonBiography>(nGetIndex()));
}

CPersonBiography* CMakePerson::pcGetPersonBiographyData() {
    return cGetPersonBiographyElement()->pcGetPersonBiography(static_cast<EPersonBiography>(nGetIndex()));
}

const char* CMakePerson::strGetBiography() const {
    const CPersonBiography* biography = pcGetPersonBiographyDataConst();
    if (biography == nullptr || !biography->IsDataValid()) {
        return kEmptyText;
    }
    return biography->strGetText();
}

EPerson CMakePerson::eGetAishou() const {
    const int32_t reference = m_pRecord->nGet<S::kReference>();
    return static_cast<EPerson>(reference == S::kReferenceNone ? -1 : reference);
}

bool CMakePerson::IsDataValid() const {
    const CPerson* person = pcGetPersonDataConst();
    return person != nullptr && person->IsDataValid();
}

void CMakePerson::InvalidateMakePerson() {
    m_pRecord->Set<S::kReference>(S::kReferenceNone);
    if (CPersonBiography* biography = pcGetPersonBiographyData()) {
        biography->Clear();
    }
}

CMakePerson* CMakePersonElement::pcGetEmptyMakePerson() {
    for (uint32_t i = 0; i < kUsedSlots; ++i) {
        if (!m_aHandle[i].IsDataValid()) {
            return &m_aHandle[i];
        }
    }
    return nullptr;
}

uint32_t CMakePersonElement::unGetValidMakePersonNum() const {
    uint32_t valid = 0;
    for (uint32_t i = 0; i < kUsedSlots; ++i) {
        valid += m_aHandle[i].IsDataValid() ? 1u : 0u;
    }
    return valid;
}

void CMakePersonElement::Initialize() {
    for (uint32_t i = 0; i < kCapacity; ++i) {
        m_aRecord[i].Set<SMakePersonSaveData::kIndex>(static_cast<int32_t>(i));
        m_aRecord[i].Set<SMakePersonSaveData::kReference>(SMakePersonSaveData::kReferenceNone);
    }
    Bind();
}

bool CMakePersonElement::Save(CFile& file) const {
    uint32_t written = 0;
    return file.bWrite(pbyGetRecordBytes(), kArrayBytes, &written) && written == kArrayBytes;
}

bool CMakePersonElement::Load(CFile& file) {
    uint8_t block[kArrayBytes];
    uint32_t read = 0;
    if (!file.bRead(block, kArrayBytes, &read) || read != kArrayBytes) {
        return false;
    }
    std::memcpy(pbyGetRecordBytes(), block, kArrayBytes);
    return true;
}

uint32_t CMakePersonElement::SaveSaveDataToMemory(uint8_t* out) const {
    if (out == nullptr) {
        return 0;
    }
    std::memmove(out, pbyGetRecordBytes(), kArrayBytes);
    return kArrayBytes;
}

uint32_t CMakePersonElement::LoadSaveDataFromMemory(const uint8_t* in) {
    if (in == nullptr) {
        return 0;
    }
    std::memmove(pbyGetRecordBytes(), in, kArrayBytes);
    return kArrayBytes;
}

uint32_t CMakePersonElement::LoadOriginal(const uint8_t* in) {
    if (in == nullptr) {
        return 0;
    }
    std::memmove(pbyGetRecordBytes(), in, kUsedSlots * kRecordBytes);
    return kArrayBytes;
}
