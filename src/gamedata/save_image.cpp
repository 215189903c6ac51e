// The save image: the save header, the scenario header, the game block and the 47 table blocks,
// each piece scrambled on its own with the image key; building it, checking it and loading it back.
#include <algorithm>
#include <cstring>
#include <type_traits>

#include "gamedata/game_data.h"
#include "gamedata/image_piece.h"
#include "gamedata/save_header.h"
#include "gamedata/scenario_file.h"
#include "gamedata/scrambler.h"
#include "rules/quorfunc.h"
#include "shell/game_system.h"

template <class TSelf, class F>
void CGameData::ForEachImageTable(TSelf& self, F&& f) {
    f(self.m_ActionUnitElement);
    f(self.m_BattekiExpeditionElement);
    f(self.m_BattekiPersonElement);
    f(self.m_BattekiTrainingElement);
    f(self.m_ButaiElement);
    f(self.m_CityElement);
    f(self.m_CityTypeElement);
    f(self.m_DistrictElement);
    f(self.m_ForceElement);  // two pieces: the first records, then the second records
    f(self.m_GunzeiElement);
    f(self.m_HouseElement);
    f(self.m_HouseDesignElement);
    f(self.m_HisakuElement);  // loaded count x record size
    f(self.m_HeikaElement);
    f(self.m_ItemElement);
    f(self.m_KingdomElement);
    f(self.m_PersonElement);
    f(self.m_RankElement);
    f(self.m_ResultElement);
    f(self.m_SingleCombatCardElement);
    f(self.m_SkillElement);
    f(self.m_TacticsElement);  // loaded count x record size
    f(self.m_TechnologyElement);
    // The online tables take no part in a game image: their blocks are empty.
    f(self.m_NetUserCardElement);
    f(self.m_NetUserItemElement);
    f(self.m_NetUserHisakuElement);
    f(self.m_NetUserPartsElement);
    f(self.m_NetUserCardGetElement);
    f(self.m_NetHistoryElement);
    f(self.m_NetRankingElement);
    f(self.m_NetCardElement);
    f(self.m_NetItemElement);
    f(self.m_NetPartsElement);
    f(self.m_NetComposeElement);
    f(self.m_KaisouDataKindElement);
    f(self.m_KaisouDataElement);
    f(self.m_EventSaveDataElement);
    f(self.m_PersonBiographyElement);
    f(self.m_TrophyElement);
    f(self.m_ItemBiographyElement);
    f(self.m_CityTechElement);
    f(self.m_ForeignerElement);  // loaded count x record size
    f(self.m_ForeignerCityElement);
    f(self.m_ForeignerDistrictElement);
    f(self.m_ForeignerForceElement);  // two pieces, as the forces
    f(self.m_ForeignerGunzeiElement);
    f(self.m_CityTechEntityElement);
}

uint32_t CGameData::uiGetTableBlocksSize() const {
    uint32_t bytes = 0;
    ForEachImageTable(*this, [&bytes](const auto& table) { bytes += table.uiGetImageBytes(); });
    return bytes;
}

uint32_t CGameData::uiGetMinSaveImageSize() const {
    return uiGetSaveImageSize() - m_HisakuElement.uiGetImageBytes() - m_TacticsElement.uiGetImageBytes() -
           m_ForeignerElement.uiGetImageBytes();
}

uint32_t CGameData::uiGetSaveImageSizeAfterLoading(const CScenarioFile& base, const CScenarioFile* scenario) const {
    uint32_t size = uiGetMinSaveImageSize();
    // A scenario load reads every kind its file lists (and counts a link it reads whole).
    const auto add = [&](const auto& table) {
        const EDataKind kind = std::remove_cvref_t<decltype(table)>::kDataKind;
        uint32_t bytes = table.uiGetImageBytes();
        for (const CScenarioFile* file : {&base, scenario}) {
            if (file != nullptr && file->GetPropertyIndex(kind) >= 0) {
                bytes = table.uiGetImageBytesOfLink(file->ulGetSize(kind));
            }
        }
        size += bytes;
    };
    add(m_HisakuElement);
    add(m_TacticsElement);
    add(m_ForeignerElement);
    return size;
}

uint32_t CGameData::SaveAllSaveDataToMemory(uint8_t* image, uint32_t offset, uint32_t length) const {
    if (image == nullptr || offset > length || length - offset < uiGetTableBlocksSize()) {
        return 0;
    }
    ForEachImageTable(*this, [image, &offset](const auto& table) { offset += table.SaveSaveDataToMemory(image + offset); });
    return offset;
}

uint32_t CGameData::LoadAllSaveDataFromMemory(const uint8_t* image, uint32_t offset, uint32_t length) {
    if (image == nullptr || offset > length || length - offset < uiGetTableBlocksSize()) {
        return 0;
    }
    ForEachImageTable(*this, [image, &offset](auto& table) { offset += table.LoadSaveDataFromMemory(image + offset); });
    return offset;
}

namespace {

// The least length by which the images of two different counts of the counted tables differ: one
// record of the smallest counted table.
constexpr uint32_t kCountedRecordMin =
    std::min({CHisakuElement::kRecordBytes, CTacticsElement::kRecordBytes, CForeignerElement::kRecordBytes});

// Whether the size bytes at bytes are all zero. The first byte is tested, then each byte against the
// one before it in a single comparison: the scans cover up to a slot's whole length, and a loop
// of byte tests costs many times more.
bool bAllZero(const uint8_t* bytes, size_t size) {
    return size == 0 || (bytes[0] == 0 && std::memcmp(bytes, bytes + 1, size - 1) == 0);
}

// An image whose header records neither a size nor a byte sum was written without a seal, as the
// format's images are: it cannot be checked and is taken as it is, so that such saves keep loading.
// One field set without the other is damage.
bool isUnsealed(const SSaveHeader& header) {
    return header.uiGet<SSaveHeader::kFileSize>() == 0 && header.uiGet<SSaveHeader::kCheckSum>() == 0;
}

// Copies the field's text (up to its first zero) into a field of the header: at most max bytes,
// then a zero byte.
void CopyText(uint8_t* out, const uint8_t* text, uint32_t textLength, uint32_t max) {
    uint32_t n = 0;
    while (n < max && n < textLength && text[n] != 0) {
        out[n] = text[n];
        ++n;
    }
    out[n] = 0;
}

}  // namespace

void CGameData::SetScenarioData(uint8_t* out) {
    if (out == nullptr) {
        return;
    }
    const uint32_t now = uiGetSystemSeconds();
    const int64_t playTime = static_cast<int64_t>(nGetPlayTime()) + static_cast<uint32_t>(now - m_uiPlayTimeBase);
    SetPlayTime(static_cast<int32_t>(FuncMin<int64_t>(INT32_MAX, playTime)));
    m_uiPlayTimeBase = uiGetSystemSeconds();

    // Built on the caller's bytes: what is not written here keeps its value.
    SSaveHeader header;
    std::memcpy(header.aby, out, sizeof(header.aby));

    std::memcpy(header.pbyGet<SSaveHeader::kIdentifier>(), kSaveTitleIdentifier, sizeof(kSaveTitleIdentifier));
    header.Set<SSaveHeader::kTurn>(m_GameBlock.nGet<SGameBlock::kTurn>());
    header.Set<SSaveHeader::kSettings>(m_GameBlock.nGet<SGameBlock::kSettings>());
    header.Set<SSaveHeader::kSettings2>(m_GameBlock.nGet<SGameBlock::kSettings2>());
    header.Set<SSaveHeader::kYear>(nGetCurrentYear());
    header.Set<SSaveHeader::kMonth>(eGetCurrentMonth());

    std::memset(header.pbyGet<SSaveHeader::kCleared>(), 0, SSaveHeader::kCleared.uiLength);
    header.Set<SSaveHeader::kVersion>(kSaveHeaderVersion);
    header.Set<SSaveHeader::kPlayTime>(nGetPlayTime());
    header.Set<SSaveHeader::kFlag124>(0);
    std::memset(header.pbyGet<SSaveHeader::kRulerName>(), 0, SSaveHeader::kRulerNameMax);
    header.Set<SSaveHeader::kRulerFace>(0);

    const CForce* userForce = quorfunc::pGetUserForce();
    if (userForce != nullptr) {
        const CPerson* ruler = m_PersonElement.pcGetPerson(userForce->eGetSovereign());
        if (ruler != nullptr) {
            const char* name = ruler->strGetFullName();
            CopyText(header.pbyGet<SSaveHeader::kRulerName>(), reinterpret_cast<const uint8_t*>(name),
                     SSaveHeader::kRulerNameMax, SSaveHeader::kRulerNameMax);
            header.Set<SSaveHeader::kRulerFace>(ruler->nGetFace());
        }
        uint8_t* colors = header.pbyGet<SSaveHeader::kCityColor>();
        for (uint32_t c = 0; c < CCityElement::kCapacity; ++c) {
            colors[c] = 255;
            const CForce* force = m_ForceElement.pcGetForce(m_CityElement.pcGetCity(static_cast<ECity>(c))->eGetForce());
            if (force != nullptr && force->IsDataValid()) {
                colors[c] = static_cast<uint8_t>(force->nGetColor());
            }
        }
    }

    header.Set<SSaveHeader::kScenario>(m_ScenarioHeader.nGet<SScenarioHeader::kScenario>());
    std::memset(header.pbyGet<SSaveHeader::kScenarioTitle>(), 0, SSaveHeader::kScenarioTitle.uiLength);
    CopyText(header.pbyGet<SSaveHeader::kScenarioTitle>(), m_ScenarioHeader.pbyGet<SScenarioHeader::kTitle>(),
             SScenarioHeader::kTitle.uiLength, SSaveHeader::kScenarioTitleMax);
    header.Set<SSaveHeader::kStartYear>(m_ScenarioHeader.nGet<SScenarioHeader::kStartYear>());
    header.Set<SSaveHeader::kStartMonth>(m_ScenarioHeader.nGet<SScenarioHeader::kStartMonth>());
    header.Set<SSaveHeader::kSaveFlag>(
        static_cast<int32_t>((m_GameBlock.uiGet<SGameBlock::kGameFlags>() >> SGameBlock::kSaveFlagBit) & 1u));

    std::memcpy(out, header.aby, sizeof(header.aby));
}

uint32_t CGameData::SaveSaveDataToMemory(uint8_t* image, uint32_t capacity) {
    const uint32_t size = uiGetSaveImageSize();
    if (image == nullptr || capacity < size) {
        return 0;
    }
    // No byte of the buffer keeps what it held before: the header starts from zeros and the space
    // after the image is cleared.
    std::memset(image, 0, kScenarioHeaderOffset);
    SetScenarioData(image + kSaveHeaderOffset);
    EncodeMemoryKeepSize(kSaveImageKey, image + kSaveHeaderOffset, kScenarioHeaderOffset);
    uiSaveImagePiece(image + kScenarioHeaderOffset, &m_ScenarioHeader, sizeof(m_ScenarioHeader));
    uiSaveImagePiece(image + kGameBlockOffset, &m_GameBlock, sizeof(m_GameBlock));
    const uint32_t end = SaveAllSaveDataToMemory(image, kTableBlocksOffset, capacity);
    std::memset(image + end, 0, capacity - end);
    SealSaveImage(image, end);
    return end;
}

void CGameData::SealSaveImage(uint8_t* image, uint32_t size) {
    if (image == nullptr || size < kScenarioHeaderOffset) {
        return;
    }
    SSaveHeader header;
    uiLoadImagePiece(&header, image + kSaveHeaderOffset, sizeof(header));
    SetSaveBodyInfo(header, size - kScenarioHeaderOffset,
                    uiSumSaveBytes(image + kScenarioHeaderOffset, size - kScenarioHeaderOffset));
    uiSaveImagePiece(image + kSaveHeaderOffset, &header, sizeof(header));
}

bool CGameData::bIsSaveImageIntact(const uint8_t* image, uint32_t length) {
    if (image == nullptr || length < kScenarioHeaderOffset) {
        return false;
    }
    SSaveHeader header;
    uiLoadImagePiece(&header, image + kSaveHeaderOffset, sizeof(header));
    if (isUnsealed(header)) {
        return true;
    }
    const uint32_t size = header.uiGet<SSaveHeader::kFileSize>();
    if (size < kScenarioHeaderOffset || size > length || !bAllZero(image + size, length - size)) {
        return false;
    }
    const uint32_t body = size - kScenarioHeaderOffset;
    return bCheckSaveBody(header, body, uiSumSaveBytes(image + kScenarioHeaderOffset, body));
}

ESaveImageCheck CGameData::eCheckSaveImage(const uint8_t* image, uint32_t length) const {
    return eCheckSaveImage(image, length, uiGetSaveImageSize());
}

ESaveImageCheck CGameData::eCheckSaveImage(const uint8_t* image, uint32_t length, uint32_t size) const {
    if (image == nullptr) {
        return ESaveImageCheck::NO_IMAGE;
    }
    if (length < kScenarioHeaderOffset) {
        return ESaveImageCheck::SHORT_IMAGE;
    }
    // The checks read unscrambled copies; the image is not changed.
    SSaveHeader header;
    uiLoadImagePiece(&header, image + kSaveHeaderOffset, sizeof(header));
    if (!CheckSaveHeader(header, true)) {
        return ESaveImageCheck::BAD_HEADER;
    }
    // The block sizes follow from the counts in force (secret plans, tactics and foreign tribes are
    // counted tables, and the image does not carry their counts): the image must hold every block
    // they give. Which scenario the image was saved under is not tested; the image is read right
    // while the counts in force are those it was saved with.
    if (length < size || size < kCountedRecordMin) {
        return ESaveImageCheck::SHORT_IMAGE;
    }
    // The save clears its buffer after the image. An image laid out for more counted records than
    // those in force leaves scrambled blocks after the size they give; one laid out for fewer ends
    // at least one record of the smallest counted table before it, so that its close is zeros. A
    // saved block's bytes are its records masked by the scrambler: zero over a whole record only
    // when the records repeat the mask.
    const uint8_t* end = image + size;
    if (!bAllZero(end, length - size) || bAllZero(end - kCountedRecordMin, kCountedRecordMin)) {
        return ESaveImageCheck::WRONG_COUNTS;
    }
    // Every byte of it must be as it was saved: a changed byte would be taken into the records as
    // it is, and the game played on from broken data.
    if (!isUnsealed(header) &&
        (header.uiGet<SSaveHeader::kFileSize>() != size || !bIsSaveImageIntact(image, length))) {
        return ESaveImageCheck::DAMAGED;
    }
    return ESaveImageCheck::OK;
}

bool CGameData::LoadSaveDataFromMemory(const uint8_t* image, uint32_t length) {
    if (eCheckSaveImage(image, length) != ESaveImageCheck::OK) {
        return false;
    }
    uiLoadImagePiece(&m_ScenarioHeader, image + kScenarioHeaderOffset, sizeof(m_ScenarioHeader));
    uiLoadImagePiece(&m_GameBlock, image + kGameBlockOffset, sizeof(m_GameBlock));
    LoadAllSaveDataFromMemory(image, kTableBlocksOffset, length);
    pGetGame()->SetScenario(static_cast<EScenario>(m_ScenarioHeader.nGet<SScenarioHeader::kScenario>()));
    return true;
}
