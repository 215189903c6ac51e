// The base edition's save files: the system data in the older layout (the identifier, then every
// setting at its older offset), the made officers in the older officer record, the edited officers
// and the card data.
#include "content_builder/base_edition.h"

#include <cstring>

#include "content_builder/sample_records.h"
#include "edit/creation/exchange_person_element.h"
#include "gamedata/make_person.h"
#include "gamedata/person.h"
#include "gamedata/person_biography.h"
#include "gamedata/save_header.h"
#include "gamedata/system_data.h"

namespace content_builder {

namespace {

// Offsets of the older system-data layout where they differ from the current one.
constexpr uint32_t kOldControllerType = 384;
constexpr uint32_t kOldBattleOperationMode = 412;
constexpr uint32_t kOldCameraZoom = 424;
constexpr uint32_t kOldBattleEffect = 428;
constexpr uint32_t kOldStrayWord = 552;

// The made officers' names (Shift-JIS), abilities and birth years.
struct SBaseOfficer {
    const char* pszSei;
    const char* pszMei;
    int32_t nSex;
    int32_t nBirth;
    int32_t anAbility[4];
};
constexpr SBaseOfficer kBaseOfficers[kBaseMadeOfficerNum] = {
    {"\x90\x56", "\x88\xea\x98\x59", 0, 170, {70, 75, 60, 55}},  // new, first son
    {"\x90\x56", "\x89\xd4\x8e\x71", 1, 172, {50, 40, 80, 85}},  // new, flower child
};
constexpr SBaseOfficer kBaseRegistered = {"\x8b\x8c", "\x96\xbc\x8e\xd2", 0, 160, {60, 60, 60, 60}};

// One officer in the older record: the fields both layouts share written through the current
// record's fields, then the troop arm and tactic in their older word.
void PutOldOfficer(uint8_t* out, int32_t number, const SBaseOfficer& o)
{
    using S = SPersonSaveData;
    SPersonSaveData current{};
    ResetOfficer(current, static_cast<uint32_t>(number));
    PutText(current.pbyGet<S::kSeiName>(), S::kSeiName.uiLength, o.pszSei);
    PutText(current.pbyGet<S::kMeiName>(), S::kMeiName.uiLength, o.pszMei);
    current.Set<S::kSex>(o.nSex);
    current.Set<S::kBirthYear>(o.nBirth);
    current.Set<S::kDebutYear>(o.nBirth + 16);
    current.Set<S::kDeathYear>(o.nBirth + 70);
    current.Set<S::kTousotsuBase>(o.anAbility[0]);
    current.Set<S::kBuryokuBase>(o.anAbility[1]);
    current.Set<S::kChiryokuBase>(o.anAbility[2]);
    current.Set<S::kSeijiBase>(o.anAbility[3]);
    current.Set<S::kMibun>(kMibunZaiya);
    SOriginalPersonSaveData old{};
    std::memcpy(old.aby, current.aby, S::kEdition.uiOffset);
    std::memset(old.aby + S::kHeika.uiOffset, 0, 4);
    old.Set<SOriginalPersonSaveData::kHeika>(kBaseMadeHeika);
    old.Set<SOriginalPersonSaveData::kTactics>(kBaseMadeTactics);
    std::memcpy(out, old.aby, sizeof(old.aby));
}

}  // namespace

Bytes BuildBaseSystemData()
{
    // The words that kept their place are written through the current layout's fields; every other
    // byte is 0.
    SSystemData image{};
    image.Set<SSystemData::kSpeedMessage>(kBaseMessageSpeed);
    image.Set<SSystemData::kGameLevel>(kBaseGameLevel);
    image.Set<SSystemData::kBGMVol>(kBaseBgmVolume);
    Bytes out(image.aby, image.aby + sizeof(image.aby));
    PutBe32(out, kOldControllerType, static_cast<uint32_t>(kBaseControllerType));
    PutBe32(out, kOldBattleOperationMode, static_cast<uint32_t>(kBaseBattleOperationMode));
    PutBe32(out, kOldCameraZoom, static_cast<uint32_t>(kBaseCameraZoom));
    PutBe32(out, kOldBattleEffect, static_cast<uint32_t>(kBaseBattleEffect));
    PutBe32(out, kOldStrayWord, static_cast<uint32_t>(kBaseStrayWordAt552));
    std::memcpy(out.data(), kSaveTitleIdentifier, sizeof(kSaveTitleIdentifier));
    return out;
}

Bytes BuildBaseMadeOfficers()
{
    // The older officer records of officers 1000..1299, the 300 made slots' link words, then the made
    // officers' biographies, empty to the end of the file.
    constexpr uint32_t kRecords = CPersonElement::kOriginalTourokuBytes;
    constexpr uint32_t kLinks = CMakePersonElement::kArrayBytes;
    static_assert(kRecords + kLinks + CPersonBiographyElement::kArrayBytes <= kBaseMadeOfficersBytes);
    Bytes out(kBaseMadeOfficersBytes, 0);
    const auto record = [&](int32_t number) {
        return out.data() + static_cast<size_t>(number - kBaseMadeOfficerFirst) * CPersonElement::kOriginalRecordBytes;
    };
    for (uint32_t i = 0; i < kBaseMadeOfficerNum; ++i) {
        const int32_t number = kBaseMadeOfficerFirst + static_cast<int32_t>(i);
        PutOldOfficer(record(number), number, kBaseOfficers[i]);
    }
    PutOldOfficer(record(kBaseRegisteredOfficer), kBaseRegisteredOfficer, kBaseRegistered);
    for (uint32_t slot = 0; slot < CMakePersonElement::kCapacity; ++slot) {
        SMadeSlotSaveData link{};
        link.Set<SMadeSlotSaveData::kIndex>(static_cast<int32_t>(slot));
        link.Set<SMadeSlotSaveData::kReference>(SMadeSlotSaveData::kReferenceNone);
        std::memcpy(out.data() + kRecords + slot * sizeof(link.aby), link.aby, sizeof(link.aby));
    }
    return out;
}

std::vector<SContentFile> BuildBaseEditionFiles()
{
    Bytes card(kBaseCardDataBytes);
    for (uint32_t i = 0; i < kBaseCardDataBytes; ++i) {
        card[i] = static_cast<uint8_t>(i * 7);
    }
    return {
        SContentFile{kBaseSystemDataName, BuildBaseSystemData()},
        SContentFile{kBaseMadeOfficersName, BuildBaseMadeOfficers()},
        SContentFile{kBaseEditedOfficersName, Bytes(kBaseEditedOfficersBytes, 0)},
        SContentFile{kBaseCardDataName, std::move(card)},
    };
}

}  // namespace content_builder
