// The save service's files: the table of names and exact sizes, paths that are refused rather than cut,
// the slot list over crafted slot files (missing, short, wrong identifier or version, newest by time,
// a left-over temporary file, headers whose texts lack their terminator), the game and system data
// through their files, and the card-mode server data's plain conversions.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>

#include "gamedata/save_header.h"
#include "gamedata/scrambler.h"
#include "online/core/net_srv_data.h"
#include "shell/save_test_support.h"

namespace save_files_test {

using save_test_support::Bytes;
using save_test_support::GameImage;
using save_test_support::ReadHostBytes;
using save_test_support::WriteHostBytes;
namespace stdfs = std::filesystem;

using SaveFilesFixture = save_test_support::CSaveServiceFixture;

TEST(SaveFileTable, EveryModeHasItsFileAndExactSize)
{
    struct SCase {
        E_SAVELOAD_MODE eMode;
        const char* pcPath;  // slot 7 for the game slots
        uint32_t uiSize;
        bool bWrite;
    };
    const SCase kCases[] = {
        {SLMODE_GAME_SAVE, "QuorUx/SaveDatUx_07.vqx", 1298516, true},
        {SLMODE_GAME_LOAD, "QuorUx/SaveDatUx_07.vqx", 1298516, false},
        {SLMODE_SYSTEM_SAVE, "QuorUx/SdataUx.vqx", 1368, true},
        {SLMODE_SYSTEM_LOAD, "QuorUx/SdataUx.vqx", 1368, false},
        {SLMODE_MADE_OFFICER_SAVE, "QuorUx/EditDataUx.vqx", 637200, true},
        {SLMODE_MADE_OFFICER_LOAD, "QuorUx/EditDataUx.vqx", 637200, false},
        {SLMODE_CARD_SAVE, "QuorUx/NetCSSrvUx.vqx", 34552, true},
        {SLMODE_CARD_LOAD, "QuorUx/NetCSSrvUx.vqx", 34552, false},
        {SLMODE_EDITED_OFFICER_SAVE, "QuorUx/BushouDataUx.vqx", 234000, true},
        {SLMODE_EDITED_OFFICER_LOAD, "QuorUx/BushouDataUx.vqx", 234000, false},
        // The header job reads a whole slot file, so that the slot list can judge its body.
        {SLMODE_GAME_HEADER, "QuorUx/SaveDatUx_07.vqx", 1298516, false},
        {SLMODE_ITEM_SAVE, "QuorUx/ItemDataUx.vqx", 26800, true},
        {SLMODE_ITEM_LOAD, "QuorUx/ItemDataUx.vqx", 26800, false},
        {SLMODE_TACTICS_SAVE, "QuorUx/TacticsDataUx.vqx", 41820, true},
        {SLMODE_TACTICS_LOAD, "QuorUx/TacticsDataUx.vqx", 41820, false},
        {SLMODE_IMPORT_SYSTEM, "Quor/Sdata.vqx", 1368, false},
        {SLMODE_IMPORT_EDITED_OFFICER, "Quor/BushouData.vqx", 5200, false},
        {SLMODE_IMPORT_MADE_OFFICER, "Quor/EditData.vqx", 595200, false},
        {SLMODE_IMPORT_CARD, "Quor/NetCSSrv.vqx", 34552, false},
        {SLMODE_CAMPAIGN_SAVE, "QuorUx/CampaignUx.vqx", 7624, true},
        {SLMODE_CAMPAIGN_LOAD, "QuorUx/CampaignUx.vqx", 7624, false},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pcPath);
        const SSaveFileSpec* spec = pGetSaveFileSpec(c.eMode);
        ASSERT_NE(spec, nullptr);
        EXPECT_EQ(spec->eMode, c.eMode);
        EXPECT_EQ(spec->uiSize, c.uiSize);
        EXPECT_EQ(spec->bWrite, c.bWrite);
        EXPECT_EQ(spec->bBaseEdition, std::strncmp(c.pcPath, "Quor/", 5) == 0);
        EXPECT_EQ(spec->pBuild != nullptr, c.bWrite);
        EXPECT_EQ(spec->pLoad != nullptr, !c.bWrite && c.eMode != SLMODE_GAME_HEADER);
        char path[64];
        ASSERT_TRUE(bFormatSaveFilePath(c.eMode, 7, path, sizeof(path)));
        EXPECT_STREQ(path, c.pcPath);
    }
    EXPECT_EQ(pGetSaveFileSpec(SLMODE_NONE), nullptr);
    EXPECT_EQ(pGetSaveFileSpec(static_cast<E_SAVELOAD_MODE>(99)), nullptr);
}

TEST(SaveFileTable, PathsAreRefusedRatherThanCut)
{
    char path[64];
    ASSERT_TRUE(bFormatSaveFilePath(SLMODE_GAME_SAVE, 0, path, sizeof(path)));
    EXPECT_STREQ(path, "QuorUx/SaveDatUx_00.vqx");
    ASSERT_TRUE(bFormatSaveFilePath(SLMODE_GAME_LOAD, 14, path, sizeof(path)));
    EXPECT_STREQ(path, "QuorUx/SaveDatUx_14.vqx");
    for (int32_t slot : {-1, 15, 100}) {
        EXPECT_FALSE(bFormatSaveFilePath(SLMODE_GAME_HEADER, slot, path, sizeof(path))) << slot;
        EXPECT_STREQ(path, "");
    }
    // One byte short of the path and its terminator: refused, nothing half-written.
    char small[sizeof("QuorUx/SdataUx.vqx") - 1];
    EXPECT_FALSE(bFormatSaveFilePath(SLMODE_SYSTEM_SAVE, -1, small, sizeof(small)));
    EXPECT_STREQ(small, "");
    char exact[sizeof("QuorUx/SdataUx.vqx")];
    EXPECT_TRUE(bFormatSaveFilePath(SLMODE_SYSTEM_SAVE, -1, exact, sizeof(exact)));
    EXPECT_FALSE(bFormatSaveFilePath(SLMODE_NONE, -1, exact, sizeof(exact)));
}

TEST(SaveFileTable, TheCardDataIsCopiedByteForByteBothWays)
{
    _SNetCsSrvData data;
    for (uint32_t i = 0; i < sizeof(data.aby); ++i) {
        data.aby[i] = static_cast<uint8_t>(i * 13 + 7);
    }
    SNetCsSrvDataForWiiUSave onFile;
    ConvertToWiiUSaveData(&onFile, &data);
    EXPECT_EQ(std::memcmp(onFile.aby, data.aby, sizeof(data.aby)), 0);
    _SNetCsSrvData back;
    ConvertFromWiiUSaveData(&back, &onFile);
    EXPECT_EQ(std::memcmp(back.aby, data.aby, sizeof(data.aby)), 0);
    ConvertToWiiUSaveData(nullptr, &data);
    ConvertFromWiiUSaveData(&back, nullptr);
}

// A slot file: a game image with its header edited, or any bytes.
Bytes SlotImage(int32_t version, const char* identifier, int32_t year)
{
    return save_test_support::EditedGameImage([&](SSaveHeader& header) {
        header.Set<SSaveHeader::kVersion>(version);
        std::memcpy(header.pbyGet<SSaveHeader::kIdentifier>(), identifier, 16);
        header.Set<SSaveHeader::kYear>(year);
    });
}

TEST_F(SaveFilesFixture, TheSlotListTakesOnlyWholeHeadersThatPassTheCheckAndTheirFileTimes)
{
    uint32_t mask = 0xFFFF;
    SSaveHeader headers[CSaveLoad::kSlotNum];
    uint64_t times[CSaveLoad::kSlotNum];
    for (SSaveHeader& header : headers) {
        std::memset(header.aby, 0xEE, sizeof(header.aby));
    }
    std::fill(std::begin(times), std::end(times), 0xEEEEEEEEull);
    // No save at all: 15 header jobs, nothing found.
    plat::SaveResetStepCounts();
    EXPECT_EQ(Service().GetSaveHeaders(mask, headers, times), 0);
    EXPECT_EQ(mask, 0u);
    EXPECT_EQ(plat::uiSaveGetStepCount(plat::SAVE_STEP_OPEN), 15u);
    EXPECT_EQ(times[0], 0xEEEEEEEEull);

    // Slots 1, 4 and 9 hold games saved at different times; slot 2 a header of another version,
    // slot 3 another title's identifier, slot 5 a file shorter than a header, slot 6 only a left-over
    // temporary file, slot 14 a header whose texts have no terminator.
    WriteHostBytes(SlotFile(1), SlotImage(kSaveHeaderVersion, kSaveTitleIdentifier, 201));
    WriteHostBytes(SlotFile(4), SlotImage(kSaveHeaderVersion, kSaveTitleIdentifier, 204));
    WriteHostBytes(SlotFile(9), SlotImage(kSaveHeaderVersion, kSaveTitleIdentifier, 209));
    WriteHostBytes(SlotFile(2), SlotImage(9, kSaveTitleIdentifier, 202));
    WriteHostBytes(SlotFile(3), SlotImage(kSaveHeaderVersion, "ANOTHER TITLE  ", 203));
    WriteHostBytes(SlotFile(5), Bytes(207, 0));
    WriteHostBytes(SaveArea() / "SaveDatUx_06.vqx.tmp", SlotImage(kSaveHeaderVersion, kSaveTitleIdentifier, 206));
    {
        Bytes image = SlotImage(kSaveHeaderVersion, kSaveTitleIdentifier, 214);
        SSaveHeader header;
        std::memcpy(header.aby, image.data(), sizeof(header.aby));
        DecodeMemoryKeepSize(kSaveImageKey, header.aby, sizeof(header.aby));
        std::memset(header.pbyGet<SSaveHeader::kRulerName>(), 'A', SSaveHeader::kRulerName.uiLength);
        std::memset(header.pbyGet<SSaveHeader::kScenarioTitle>(), 0xFF, SSaveHeader::kScenarioTitle.uiLength);
        std::memset(header.pbyGet<SSaveHeader::kCityColor>(), 0xEE, SSaveHeader::kCityColor.uiLength);
        EncodeMemoryKeepSize(kSaveImageKey, header.aby, sizeof(header.aby));
        std::memcpy(image.data(), header.aby, sizeof(header.aby));
        WriteHostBytes(SlotFile(14), image);
    }
    const auto now = stdfs::file_time_type::clock::now();
    stdfs::last_write_time(SlotFile(1), now - std::chrono::hours(30));
    stdfs::last_write_time(SlotFile(4), now - std::chrono::hours(10));
    stdfs::last_write_time(SlotFile(9), now - std::chrono::hours(20));
    stdfs::last_write_time(SlotFile(14), now - std::chrono::hours(40));

    for (SSaveHeader& header : headers) {
        std::memset(header.aby, 0xEE, sizeof(header.aby));
    }
    std::fill(std::begin(times), std::end(times), 0xEEEEEEEEull);
    EXPECT_EQ(Service().GetSaveHeaders(mask, headers, times), 4);
    EXPECT_EQ(mask, (1u << 1) | (1u << 4) | (1u << 9) | (1u << 14));
    for (int32_t slot : {1, 4, 9}) {
        EXPECT_EQ(headers[slot].nGet<SSaveHeader::kYear>(), 200 + slot) << slot;
    }
    // The newest by file time.
    int32_t newest = -1;
    for (int32_t slot = 0; slot < CSaveLoad::kSlotNum; ++slot) {
        if ((mask & (1u << slot)) != 0 && (newest < 0 || times[slot] > times[newest])) {
            newest = slot;
        }
    }
    EXPECT_EQ(newest, 4);
    EXPECT_GT(times[9], times[1]);
    // A header that fails the check is copied, descrambled, with its time, but has no bit.
    EXPECT_EQ(headers[2].nGet<SSaveHeader::kVersion>(), 9);
    EXPECT_EQ(headers[3].nGet<SSaveHeader::kYear>(), 203);
    EXPECT_NE(times[2], 0xEEEEEEEEull);
    // Missing and short slots leave their entries as they were; the temporary file is no slot.
    for (int32_t slot : {0, 5, 6, 13}) {
        EXPECT_EQ(headers[slot].aby[0], 0xEE) << slot;
        EXPECT_EQ(times[slot], 0xEEEEEEEEull) << slot;
    }
    // The unterminated texts stay within their fields.
    EXPECT_EQ(headers[14].aby[SSaveHeader::kRulerName.uiOffset + SSaveHeader::kRulerName.uiLength - 1], 'A');
    EXPECT_EQ(headers[14].nGet<SSaveHeader::kScenario>(), headers[1].nGet<SSaveHeader::kScenario>());
    // Every job was released.
    EXPECT_EQ(Service().eGetState(), SLMODE_NONE);
}

TEST_F(SaveFilesFixture, TheGameAndTheSystemDataComeBackFromTheirFiles)
{
    // The game image on file is the image of the game in memory.
    ASSERT_TRUE(Run(SLMODE_GAME_SAVE, 6).bWritten);
    const Bytes saved = ReadHostBytes(SlotFile(6));
    EXPECT_EQ(saved, GameImage());
    g_GameData.SetCurrentTurn(g_GameData.nGetCurrentTurn() + 5);
    g_GameData.Initialize();
    ASSERT_TRUE(Run(SLMODE_GAME_LOAD, 6).bRead);
    g_GameData.Initialize();
    EXPECT_EQ(GameImage(), saved);

    // The system data.
    g_SystemData.Reset();
    g_SystemData.Set<SSystemData::kBGMVol>(42);
    g_SystemData.Set<SSystemData::kGameLevel>(3);
    const Bytes system(g_SystemData.aby, g_SystemData.aby + sizeof(g_SystemData.aby));
    ASSERT_TRUE(Run(SLMODE_SYSTEM_SAVE).bWritten);
    EXPECT_EQ(ReadHostBytes(SaveArea() / "SdataUx.vqx"), system);
    g_SystemData.Reset();
    ASSERT_TRUE(Run(SLMODE_SYSTEM_LOAD).bRead);
    EXPECT_EQ(Bytes(g_SystemData.aby, g_SystemData.aby + sizeof(g_SystemData.aby)), system);

    // The base edition's system data is imported by its own loader.
    WriteHostBytes(BaseArea() / "Sdata.vqx", system);
    g_SystemData.Reset();
    ASSERT_TRUE(Run(SLMODE_IMPORT_SYSTEM).bRead);
    EXPECT_EQ(std::memcmp(g_SystemData.aby, system.data(), 16), 0);
    Bytes other = system;
    other[0] ^= 1;
    WriteHostBytes(BaseArea() / "Sdata.vqx", other);
    EXPECT_FALSE(Run(SLMODE_IMPORT_SYSTEM).bRead);
}

// A card-data block that passes the check, with bytes of its own in the reserved areas and counts.
_SNetCsSrvData CardBlock(uint8_t seed)
{
    _SNetCsSrvData data;
    MakeNewSrvData(&data);
    for (uint32_t i = 111; i < 184; ++i) {
        data.aby[i] = static_cast<uint8_t>(i * 31 + seed);
    }
    data.Set<_SNetCsSrvData::kWins>(seed);
    return data;
}

TEST_F(SaveFilesFixture, TheCardDataOfEitherEditionReplacesTheCurrentServerData)
{
    const _SNetCsSrvData data = CardBlock(1);
    pGetNetSrvData()->SetData(data);
    ASSERT_TRUE(Run(SLMODE_CARD_SAVE).bWritten);
    EXPECT_EQ(ReadHostBytes(SaveArea() / "NetCSSrvUx.vqx"), Bytes(data.aby, data.aby + sizeof(data.aby)));

    pGetNetSrvData()->SetData(_SNetCsSrvData{});
    ASSERT_TRUE(Run(SLMODE_CARD_LOAD).bRead);
    EXPECT_EQ(std::memcmp(pGetNetSrvData()->GetData().aby, data.aby, sizeof(data.aby)), 0);

    const _SNetCsSrvData base = CardBlock(0x3C);
    WriteHostBytes(BaseArea() / "NetCSSrv.vqx", Bytes(base.aby, base.aby + sizeof(base.aby)));
    ASSERT_TRUE(Run(SLMODE_IMPORT_CARD).bRead);
    EXPECT_EQ(std::memcmp(pGetNetSrvData()->GetData().aby, base.aby, sizeof(base.aby)), 0);

    // A damaged file of either edition is refused and leaves the current data as it was.
    _SNetCsSrvData damaged = CardBlock(7);
    damaged.Set<_SNetCsSrvData::kHistoryIndex>(200);
    WriteHostBytes(SaveArea() / "NetCSSrvUx.vqx", Bytes(damaged.aby, damaged.aby + sizeof(damaged.aby)));
    WriteHostBytes(BaseArea() / "NetCSSrv.vqx", Bytes(damaged.aby, damaged.aby + sizeof(damaged.aby)));
    EXPECT_FALSE(Run(SLMODE_CARD_LOAD).bRead);
    EXPECT_FALSE(Run(SLMODE_IMPORT_CARD).bRead);
    EXPECT_EQ(std::memcmp(pGetNetSrvData()->GetData().aby, base.aby, sizeof(base.aby)), 0);
    pGetNetSrvData()->SetData(_SNetCsSrvData{});
}

}  // namespace save_files_test
