// The save image: its size and block order, byte-identical round trips into a fresh game data, the
// header fields, per-piece scrambling, the refusal of short, foreign or damaged images and of images
// laid out for other counts, and the load of an image saved under another scenario than the one in
// force.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "game_data_fixture.h"
#include "gamedata/image_piece.h"
#include "gamedata/save_header.h"
#include "gamedata/scrambler.h"
#include "shell/game_system.h"
#include "support/save_image_edits.h"

namespace {

using gd_test::CGameDataTest;

// The buffer the save-and-load service hands over for a game image.
constexpr uint32_t kServiceBufferBytes = 1'298'516;
// The image sizes with every counted table empty and full.
constexpr uint32_t kImageBytesCountsEmpty = 1'033'080;
constexpr uint32_t kImageBytesCountsFull = 1'112'064;

void SetCounts(CGameData& gd, int32_t hisaku, int32_t tactics, int32_t foreigner) {
    gd.cGetHisakuElement()->SetLoadedCount(hisaku);
    gd.cGetTacticsElement()->SetLoadedCount(tactics);
    gd.cGetForeignerElement()->SetLoadedCount(foreigner);
}

void SetScenarioNumber(CGameData& gd, int32_t scenario) {
    gd.pGetScenarioHeader()->Set<SScenarioHeader::kScenario>(scenario);
}

// Fills bytes with a pattern that differs per call.
void FillPattern(uint8_t* bytes, uint32_t n, uint32_t seed) {
    uint32_t state = seed * 2654435761u + 1;
    for (uint32_t i = 0; i < n; ++i) {
        state = state * 1103515245u + 12345u;
        bytes[i] = static_cast<uint8_t>(state >> 16);
    }
}

// The record areas of the 47 image tables in the image's order; each entry is one scrambled piece
// with its size from the block list of the format (forces and foreign forces give two pieces each).
struct SPiece {
    uint8_t* pbyRecords;
    uint32_t uiBytes;
};

std::vector<SPiece> ImagePieces(CGameData& gd, uint32_t hisaku, uint32_t tactics, uint32_t foreigner) {
    return {
        {gd.cGetActionUnitElement()->pbyGetRecordBytes(), 104'000},
        {gd.cGetBattekiExpeditionElement()->pbyGetRecordBytes(), 5'400},
        {gd.cGetBattekiPersonElement()->pbyGetRecordBytes(), 1'600},
        {gd.cGetBattekiTrainingElement()->pbyGetRecordBytes(), 2'600},
        {gd.cGetButaiElement()->pbyGetRecordBytes(), 48'000},
        {gd.cGetCityElement()->pbyGetRecordBytes(), 9'920},
        {gd.cGetCityTypeElement()->pbyGetRecordBytes(), 744},
        {gd.cGetDistrictElement()->pbyGetRecordBytes(), 3'360},
        {gd.cGetForceElement()->pbyGetRecordBytes(), 32'000},
        {gd.cGetForceElement()->pbyGetRecord2Bytes(), 7'680},
        {gd.cGetGunzeiElement()->pbyGetRecordBytes(), 4'200},
        {gd.cGetHouseElement()->pbyGetRecordBytes(), 9'600},
        {gd.cGetHouseDesignElement()->pbyGetRecordBytes(), 3'520},
        {gd.cGetHisakuElement()->pbyGetRecordBytes(), hisaku * 136},
        {gd.cGetHeikaElement()->pbyGetRecordBytes(), 38'912},
        {gd.cGetItemElement()->pbyGetRecordBytes(), 21'600},
        {gd.cGetKingdomElement()->pbyGetRecordBytes(), 4'128},
        {gd.cGetPersonElement()->pbyGetRecordBytes(), 432'000},
        {gd.cGetRankElement()->pbyGetRecordBytes(), 8'200},
        {gd.cGetResultElement()->pbyGetRecordBytes(), 15'360},
        {gd.cGetSingleCombatCardElement()->pbyGetRecordBytes(), 480},
        {gd.cGetSkillElement()->pbyGetRecordBytes(), 2'640},
        {gd.cGetTacticsElement()->pbyGetRecordBytes(), tactics * 164},
        {gd.cGetTechnologyElement()->pbyGetRecordBytes(), 5'280},
        // the eleven online tables: no bytes
        {gd.cGetKaisouDataKindElement()->pbyGetRecordBytes(), 5'200},
        {gd.cGetKaisouDataElement()->pbyGetRecordBytes(), 27'840},
        {gd.cGetEventSaveDataElement()->pbyGetRecordBytes(), 1'016},
        {gd.cGetPersonBiographyElement()->pbyGetRecordBytes(), 204'000},
        {gd.cGetTrophyElement()->pbyGetRecordBytes(), 1'104},
        {gd.cGetItemBiographyElement()->pbyGetRecordBytes(), 5'000},
        {gd.cGetCityTechElement()->pbyGetRecordBytes(), 7'992},
        {gd.cGetForeignerElement()->pbyGetRecordBytes(), foreigner * 364},
        {gd.cGetForeignerCityElement()->pbyGetRecordBytes(), 1'632},
        {gd.cGetForeignerDistrictElement()->pbyGetRecordBytes(), 384},
        {gd.cGetForeignerForceElement()->pbyGetRecordBytes(), 4'800},
        {gd.cGetForeignerForceElement()->pbyGetRecord2Bytes(), 1'152},
        {gd.cGetForeignerGunzeiElement()->pbyGetRecordBytes(), 480},
        {gd.cGetCityTechEntityElement()->pbyGetRecordBytes(), 9'600},
    };
}

// A game in progress in the global game data: every saved record filled, the scenario header and
// game block too, counts as a scenario load would set them.
void FillGame(CGameData& gd, int32_t scenario, int32_t hisaku, int32_t tactics, int32_t foreigner) {
    SetCounts(gd, hisaku, tactics, foreigner);
    uint32_t seed = 1;
    for (const SPiece& piece : ImagePieces(gd, 256, 256, 6)) {
        FillPattern(piece.pbyRecords, piece.uiBytes, seed++);
    }
    FillPattern(gd.pGetScenarioHeader()->aby, sizeof(SScenarioHeader), seed++);
    FillPattern(gd.pGetGameBlock()->aby, sizeof(SGameBlock), seed++);
    SetScenarioNumber(gd, scenario);
    gd.SetPlayTime(3'600);
}

// Unscrambles a copy of the image's save header.
SSaveHeader ReadHeader(const uint8_t* image) {
    SSaveHeader header;
    uiLoadImagePiece(&header, image, sizeof(header));
    return header;
}

void WriteHeader(uint8_t* image, const SSaveHeader& header) { uiSaveImagePiece(image, &header, sizeof(header)); }

class SaveImageTest : public CGameDataTest {
protected:
    // The image of the filled global game data, in a buffer of the service's size that held stale
    // bytes before.
    std::vector<uint8_t> SaveGlobal() {
        std::vector<uint8_t> image(kServiceBufferBytes, 0xCD);
        size_ = g_GameData.SaveSaveDataToMemory(image.data(), kServiceBufferBytes);
        return image;
    }
    // A fresh game data that has loaded the same scenario (same number, same counts) and is bound.
    static std::unique_ptr<CGameData> FreshLike(int32_t scenario, int32_t hisaku, int32_t tactics, int32_t foreigner) {
        auto gd = std::make_unique<CGameData>();
        SetScenarioNumber(*gd, scenario);
        SetCounts(*gd, hisaku, tactics, foreigner);
        gd->Initialize();
        return gd;
    }
    uint32_t size_ = 0;
};

TEST_F(SaveImageTest, ImageSizeIsTheBlockSumOfTheCountsInForce) {
    CGameData& gd = g_GameData;
    SetCounts(gd, 0, 0, 0);
    EXPECT_EQ(gd.uiGetSaveImageSize(), kImageBytesCountsEmpty);
    SetCounts(gd, 256, 256, 6);
    EXPECT_EQ(gd.uiGetSaveImageSize(), kImageBytesCountsFull);
    SetCounts(gd, 60, 100, 3);
    EXPECT_EQ(gd.uiGetSaveImageSize(), kImageBytesCountsEmpty + 60 * 136 + 100 * 164 + 3 * 364);
    // The service's buffer holds the largest image, with room to spare.
    EXPECT_LE(kImageBytesCountsFull, kServiceBufferBytes);
    // Combos, petitions and the rest of the scenario-only tables take no part in it.
    gd.cGetComboElement()->SetLoadedCount(200);
    gd.cGetHeikaElement()->SetLoadedCount(3);
    EXPECT_EQ(gd.uiGetSaveImageSize(), kImageBytesCountsEmpty + 60 * 136 + 100 * 164 + 3 * 364);
}

TEST_F(SaveImageTest, BlocksLieInTheFixedOrderEachScrambledOnItsOwn) {
    CGameData& gd = g_GameData;
    FillGame(gd, 4, 60, 100, 3);
    gd.Initialize();
    std::vector<uint8_t> image = SaveGlobal();
    ASSERT_EQ(size_, gd.uiGetSaveImageSize());

    // Unscrambling one piece on its own gives its live bytes back, wherever the format puts it.
    auto pieceAt = [&](uint32_t offset, uint32_t bytes) {
        std::vector<uint8_t> copy(image.begin() + offset, image.begin() + offset + bytes);
        DecodeMemoryKeepSize(kSaveImageKey, copy.data(), bytes);
        return copy;
    };
    EXPECT_EQ(0, std::memcmp(pieceAt(208, 664).data(), gd.pGetScenarioHeader()->aby, 664));
    EXPECT_EQ(0, std::memcmp(pieceAt(872, 784).data(), gd.pGetGameBlock()->aby, 784));
    uint32_t offset = 1656;
    for (const SPiece& piece : ImagePieces(gd, 60, 100, 3)) {
        SCOPED_TRACE(offset);
        EXPECT_EQ(0, std::memcmp(pieceAt(offset, piece.uiBytes).data(), piece.pbyRecords, piece.uiBytes));
        offset += piece.uiBytes;
    }
    EXPECT_EQ(offset, size_);
    // Whole-block scrambling would give other bytes: the force arrays are two pieces.
    std::vector<uint8_t> forces(39'680);
    std::memcpy(forces.data(), gd.cGetForceElement()->pbyGetRecordBytes(), 32'000);
    std::memcpy(forces.data() + 32'000, gd.cGetForceElement()->pbyGetRecord2Bytes(), 7'680);
    EncodeMemoryKeepSize(kSaveImageKey, forces.data(), 39'680);
    const uint32_t forceOffset = 1656 + 104'000 + 5'400 + 1'600 + 2'600 + 48'000 + 9'920 + 744 + 3'360;
    EXPECT_NE(0, std::memcmp(forces.data() + 32'000, image.data() + forceOffset + 32'000, 7'680));
}

TEST_F(SaveImageTest, RoundTripIntoAFreshGameDataIsByteIdentical) {
    CGameData& source = g_GameData;
    FillGame(source, 4, 60, 100, 3);
    source.Initialize();
    std::vector<uint8_t> first = SaveGlobal();
    ASSERT_EQ(size_, kImageBytesCountsEmpty + 60 * 136 + 100 * 164 + 3 * 364);
    // Nothing after the image keeps the buffer's earlier bytes.
    EXPECT_TRUE(std::all_of(first.begin() + size_, first.end(), [](uint8_t b) { return b == 0; }));

    auto fresh = FreshLike(4, 60, 100, 3);
    fresh->cGetComboElement()->SetLoadedCount(7);
    fresh->cGetPetitionElement()->pGetRecord(3)->Set<RawI32(0)>(1234);
    ASSERT_EQ(fresh->eCheckSaveImage(first.data(), kServiceBufferBytes), ESaveImageCheck::OK);
    ASSERT_TRUE(fresh->LoadSaveDataFromMemory(first.data(), kServiceBufferBytes));
    fresh->Initialize();

    const std::vector<SPiece> saved = ImagePieces(source, 60, 100, 3);
    const std::vector<SPiece> loaded = ImagePieces(*fresh, 60, 100, 3);
    for (size_t i = 0; i < saved.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(0, std::memcmp(loaded[i].pbyRecords, saved[i].pbyRecords, saved[i].uiBytes));
    }
    EXPECT_EQ(0, std::memcmp(fresh->pGetScenarioHeader()->aby, source.pGetScenarioHeader()->aby, 664));
    EXPECT_EQ(0, std::memcmp(fresh->pGetGameBlock()->aby, source.pGetGameBlock()->aby, 784));
    // Tables outside the image keep what the scenario gave them.
    EXPECT_EQ(fresh->cGetComboElement()->nGetLoadedCount(), 7);
    EXPECT_EQ((fresh->cGetPetitionElement()->pGetRecord(3)->nGet<RawI32(0)>()), 1234);

    std::vector<uint8_t> second(kServiceBufferBytes, 0x5A);
    ASSERT_EQ(fresh->SaveSaveDataToMemory(second.data(), kServiceBufferBytes), size_);
    EXPECT_TRUE(first == second);
}

TEST_F(SaveImageTest, LoadingMakesTheImagesScenarioCurrentAndLeavesTheImageAlone) {
    FillGame(g_GameData, 6, 0, 0, 0);
    g_GameData.Initialize();
    std::vector<uint8_t> image = SaveGlobal();
    const std::vector<uint8_t> copy = image;
    auto fresh = FreshLike(6, 0, 0, 0);
    pGetGame()->SetScenario(static_cast<EScenario>(0));
    ASSERT_TRUE(fresh->LoadSaveDataFromMemory(image.data(), size_));
    EXPECT_EQ(pGetGame()->byGetScenario(), 6);
    EXPECT_TRUE(image == copy);
}

// The title screen may have any scenario in force when a game is loaded: an image of scenario 5 loads
// over scenario 0 (with the same counts) and brings its own scenario header, game block and records.
TEST_F(SaveImageTest, ImageOfAnotherScenarioLoadsOverTheOneInForce) {
    FillGame(g_GameData, 5, 60, 100, 3);
    g_GameData.Initialize();
    const std::vector<uint8_t> image = SaveGlobal();

    auto fresh = FreshLike(0, 60, 100, 3);
    pGetGame()->SetScenario(static_cast<EScenario>(0));
    EXPECT_EQ(fresh->eCheckSaveImage(image.data(), size_), ESaveImageCheck::OK);
    ASSERT_TRUE(fresh->LoadSaveDataFromMemory(image.data(), size_));
    EXPECT_EQ(fresh->pGetScenarioHeader()->nGet<SScenarioHeader::kScenario>(), 5);
    EXPECT_EQ(pGetGame()->byGetScenario(), 5);
    EXPECT_EQ(0, std::memcmp(fresh->pGetGameBlock()->aby, g_GameData.pGetGameBlock()->aby, sizeof(SGameBlock)));
    EXPECT_EQ(0, std::memcmp(fresh->cGetPersonElement()->pbyGetRecordBytes(),
                             g_GameData.cGetPersonElement()->pbyGetRecordBytes(), CPersonElement::kArrayBytes));
}

TEST_F(SaveImageTest, RefusedImagesChangeNothing) {
    FillGame(g_GameData, 4, 60, 100, 3);
    g_GameData.Initialize();
    const std::vector<uint8_t> good = SaveGlobal();

    auto withHeader = [&](auto edit) {
        std::vector<uint8_t> image = good;
        SSaveHeader header = ReadHeader(image.data());
        edit(header);
        WriteHeader(image.data(), header);
        return image;
    };
    const std::vector<uint8_t> otherIdentifier =
        withHeader([](SSaveHeader& h) { h.pbyGet<SSaveHeader::kIdentifier>()[3] ^= 0x20; });
    const std::vector<uint8_t> version9 = withHeader([](SSaveHeader& h) { h.Set<SSaveHeader::kVersion>(9); });
    const std::vector<uint8_t> unterminated = withHeader([](SSaveHeader& h) { h.pbyGet<SSaveHeader::kIdentifier>()[15] = ' '; });
    std::vector<uint8_t> byteAfterImage = good;
    byteAfterImage[size_ + 10] = 1;
    const std::vector<uint8_t> otherSize =
        withHeader([this](SSaveHeader& h) { h.Set<SSaveHeader::kFileSize>(static_cast<int32_t>(size_ - 4)); });
    const std::vector<uint8_t> otherSum =
        withHeader([](SSaveHeader& h) { h.Set<SSaveHeader::kCheckSum>(h.nGet<SSaveHeader::kCheckSum>() + 1); });
    std::vector<uint8_t> damagedBody = good;
    testsupport::DamageTwoBytes(damagedBody.data() + size_ / 2);

    struct SCase {
        const char* name;
        const std::vector<uint8_t>* image;
        uint32_t length;
        int32_t freshScenario;
        int32_t freshTactics;
        ESaveImageCheck expected;
    };
    const SCase cases[] = {
        {"identifier", &otherIdentifier, size_, 4, 100, ESaveImageCheck::BAD_HEADER},
        {"version 9", &version9, size_, 4, 100, ESaveImageCheck::BAD_HEADER},
        {"identifier's zero byte", &unterminated, size_, 4, 100, ESaveImageCheck::BAD_HEADER},
        {"one byte short", &good, size_ - 1, 4, 100, ESaveImageCheck::SHORT_IMAGE},
        {"header only", &good, 208, 4, 100, ESaveImageCheck::SHORT_IMAGE},
        {"part of a header", &good, 207, 4, 100, ESaveImageCheck::SHORT_IMAGE},
        {"empty", &good, 0, 4, 100, ESaveImageCheck::SHORT_IMAGE},
        // More tactics in force need a longer image than the one saved.
        {"larger counts in force", &good, size_, 4, 101, ESaveImageCheck::SHORT_IMAGE},
        // In the service's buffer, whose bytes after the image the save cleared: an image laid out for
        // other counts ends elsewhere than the counts in force say.
        {"larger counts in force, whole buffer", &good, kServiceBufferBytes, 4, 101, ESaveImageCheck::WRONG_COUNTS},
        {"smaller counts in force, whole buffer", &good, kServiceBufferBytes, 4, 99, ESaveImageCheck::WRONG_COUNTS},
        {"a byte after the image", &byteAfterImage, kServiceBufferBytes, 4, 100, ESaveImageCheck::WRONG_COUNTS},
        // Laid out right, but not the bytes it was sealed with.
        {"another size recorded", &otherSize, kServiceBufferBytes, 4, 100, ESaveImageCheck::DAMAGED},
        {"another byte sum recorded", &otherSum, size_, 4, 100, ESaveImageCheck::DAMAGED},
        {"two bytes of the body damaged", &damagedBody, kServiceBufferBytes, 4, 100, ESaveImageCheck::DAMAGED},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto fresh = FreshLike(c.freshScenario, 60, c.freshTactics, 3);
        FillPattern(fresh->cGetPersonElement()->pbyGetRecordBytes(), 288, 99);
        const std::vector<uint8_t> before(fresh->cGetPersonElement()->pbyGetRecordBytes(),
                                          fresh->cGetPersonElement()->pbyGetRecordBytes() + 288);
        const int32_t scenarioBefore = fresh->pGetScenarioHeader()->nGet<SScenarioHeader::kScenario>();
        EXPECT_EQ(fresh->eCheckSaveImage(c.image->data(), c.length), c.expected);
        EXPECT_FALSE(fresh->LoadSaveDataFromMemory(c.image->data(), c.length));
        EXPECT_EQ(0, std::memcmp(fresh->cGetPersonElement()->pbyGetRecordBytes(), before.data(), 288));
        EXPECT_EQ(fresh->pGetScenarioHeader()->nGet<SScenarioHeader::kScenario>(), scenarioBefore);
    }
    EXPECT_EQ(g_GameData.eCheckSaveImage(nullptr, size_), ESaveImageCheck::NO_IMAGE);
    EXPECT_FALSE(g_GameData.LoadSaveDataFromMemory(nullptr, size_));
}

// An image without the seal (size and byte sum both 0, as images written before the seal and images
// of the format itself carry them) cannot be checked: it loads as it is. A seal of one field alone is
// damage.
TEST_F(SaveImageTest, AnImageWithoutItsSealLoadsUnchecked) {
    FillGame(g_GameData, 4, 60, 100, 3);
    g_GameData.Initialize();
    std::vector<uint8_t> image = SaveGlobal();
    SSaveHeader header = ReadHeader(image.data());
    header.Set<SSaveHeader::kFileSize>(0);
    header.Set<SSaveHeader::kCheckSum>(0);
    WriteHeader(image.data(), header);
    EXPECT_TRUE(CGameData::bIsSaveImageIntact(image.data(), size_));
    auto fresh = FreshLike(4, 60, 100, 3);
    EXPECT_EQ(fresh->eCheckSaveImage(image.data(), size_), ESaveImageCheck::OK);
    EXPECT_TRUE(fresh->LoadSaveDataFromMemory(image.data(), size_));

    for (const bool bSize : {true, false}) {
        SCOPED_TRACE(bSize ? "size alone" : "sum alone");
        std::vector<uint8_t> half = image;
        SSaveHeader h = ReadHeader(half.data());
        h.Set<SSaveHeader::kFileSize>(bSize ? static_cast<int32_t>(size_) : 0);
        h.Set<SSaveHeader::kCheckSum>(bSize ? 0 : 1);
        WriteHeader(half.data(), h);
        EXPECT_FALSE(CGameData::bIsSaveImageIntact(half.data(), size_));
        EXPECT_EQ(FreshLike(4, 60, 100, 3)->eCheckSaveImage(half.data(), size_), ESaveImageCheck::DAMAGED);
    }
}

TEST_F(SaveImageTest, SavingRefusesABufferTooSmall) {
    std::vector<uint8_t> image(kImageBytesCountsEmpty - 1, 0xCD);
    EXPECT_EQ(g_GameData.SaveSaveDataToMemory(image.data(), static_cast<uint32_t>(image.size())), 0u);
    EXPECT_TRUE(std::all_of(image.begin(), image.end(), [](uint8_t b) { return b == 0xCD; }));
    EXPECT_EQ(g_GameData.SaveSaveDataToMemory(nullptr, kServiceBufferBytes), 0u);
    // Exactly the image's size is enough.
    image.resize(kImageBytesCountsEmpty);
    g_GameData.Initialize();
    EXPECT_EQ(g_GameData.SaveSaveDataToMemory(image.data(), kImageBytesCountsEmpty), kImageBytesCountsEmpty);
}

TEST_F(SaveImageTest, TableBlocksAloneStayInsideTheirBuffer) {
    FillGame(g_GameData, 4, 60, 100, 3);
    g_GameData.Initialize();
    const uint32_t blocks = g_GameData.uiGetTableBlocksSize();
    std::vector<uint8_t> buffer(16 + blocks);
    EXPECT_EQ(g_GameData.SaveAllSaveDataToMemory(buffer.data(), 16, 16 + blocks - 1), 0u);
    EXPECT_EQ(g_GameData.SaveAllSaveDataToMemory(buffer.data(), 17 + blocks, 16 + blocks), 0u);
    ASSERT_EQ(g_GameData.SaveAllSaveDataToMemory(buffer.data(), 16, 16 + blocks), 16 + blocks);

    auto fresh = FreshLike(4, 60, 100, 3);
    EXPECT_EQ(fresh->LoadAllSaveDataFromMemory(buffer.data(), 16, 15 + blocks), 0u);
    EXPECT_EQ(fresh->cGetPersonElement()->pGetRecord(0)->nGet<RawU32(0)>(), 0);
    EXPECT_EQ(fresh->LoadAllSaveDataFromMemory(nullptr, 16, 16 + blocks), 0u);
    ASSERT_EQ(fresh->LoadAllSaveDataFromMemory(buffer.data(), 16, 16 + blocks), 16 + blocks);
    EXPECT_EQ(0, std::memcmp(fresh->cGetPersonElement()->pbyGetRecordBytes(),
                             g_GameData.cGetPersonElement()->pbyGetRecordBytes(), CPersonElement::kArrayBytes));
}

TEST(SaveHeaderCheck, IdentifierAndVersion) {
    SSaveHeader header;
    std::memcpy(header.pbyGet<SSaveHeader::kIdentifier>(), kSaveTitleIdentifier, 16);
    EXPECT_FALSE(CheckSaveHeader(header, true));  // version 0
    EXPECT_TRUE(CheckSaveHeader(header, false));
    header.Set<SSaveHeader::kVersion>(10);
    EXPECT_TRUE(CheckSaveHeader(header, true));
    header.pbyGet<SSaveHeader::kIdentifier>()[0] = 'v';
    EXPECT_FALSE(CheckSaveHeader(header, false));
    // The version is a big-endian word.
    EXPECT_EQ(header.aby[19], 10);
    EXPECT_TRUE(IsEqualMemory("ab", "ac", 1));
    EXPECT_FALSE(IsEqualMemory("ab", "ac", 2));
    EXPECT_TRUE(IsEqualMemory(nullptr, nullptr, 0));
    EXPECT_TRUE(IsEqualMemory("a", "b", -5));
}

}  // namespace
