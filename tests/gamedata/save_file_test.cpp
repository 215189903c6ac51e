// Save files: the header stored plain, every piece scrambled on its own with the save-file key, the
// byte count and sum over the stored bytes and the refusal of a file they do not match, the states,
// short reads, and a whole game through a save file.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "content_fixture.h"
#include "gamedata/campaign_stage.h"
#include "gamedata/save_data_file.h"
#include "gamedata/scrambler.h"
#include "shell/game_system.h"
#include "support/save_image_edits.h"

namespace scn_test {
namespace {

constexpr char kName[] = "Game.sav";

class SaveFileTest : public ContentFixture {
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        plat::FsSetVolumeReadOnly(plat::FS_VOLUME_CONTENT, false);
    }
    Bytes ReadFile() { return ReadContentBytes(kName); }
    Bytes ReadContentBytes(const std::string& name)
    {
        const std::string data = fstest::ReadHostFile(content_builder::strHostPath(m_Folders.Content().string(), name));
        return Bytes(data.begin(), data.end());
    }
    // Opens for writing, writes the pieces, sets the version and closes.
    void WritePieces(const std::vector<Bytes>& pieces)
    {
        CSaveDataFile file;
        ASSERT_TRUE(file.bOpenToWrite(kName));
        EXPECT_EQ(file.eGetState(), CSaveDataFile::STATE_WRITE);
        for (const Bytes& piece : pieces) {
            ASSERT_TRUE(file.bWrite(piece.data(), static_cast<uint32_t>(piece.size())));
        }
        file.GetHeader().Set<SSaveHeader::kVersion>(kSaveHeaderVersion);
        ASSERT_TRUE(file.bCloseToWrite());
        EXPECT_EQ(file.eGetState(), CSaveDataFile::STATE_CLOSED);
    }
};

Bytes Scrambled(Bytes b, uint32_t key)
{
    EncodeMemoryKeepSize(key, b.data(), static_cast<uint32_t>(b.size()));
    return b;
}

uint32_t uiBe32(const Bytes& b, size_t at)
{
    return static_cast<uint32_t>(b[at]) << 24 | static_cast<uint32_t>(b[at + 1]) << 16 |
           static_cast<uint32_t>(b[at + 2]) << 8 | b[at + 3];
}

TEST_F(SaveFileTest, PiecesAreScrambledOnTheirOwnAndSummedAsStored)
{
    const Bytes three{0x10, 0x20, 0x30};
    const Bytes five{1, 2, 3, 4, 5};
    WritePieces({three, five, three, Bytes()});

    const Bytes file = ReadFile();
    ASSERT_EQ(file.size(), 208u + 11u);
    // The header is plain: identifier, version, size and sum.
    EXPECT_EQ(std::memcmp(file.data(), kSaveTitleIdentifier, 16), 0);
    EXPECT_EQ(uiBe32(file, 16), static_cast<uint32_t>(kSaveHeaderVersion));
    EXPECT_EQ(uiBe32(file, 20), 219u);
    // Each piece restarts from the save-file key: the same three bytes are stored twice alike, and
    // not as the image key would store them.
    Bytes stored;
    for (const Bytes& piece : {three, five, three}) {
        const Bytes s = Scrambled(piece, kSaveFileKey);
        stored.insert(stored.end(), s.begin(), s.end());
    }
    EXPECT_TRUE(std::equal(stored.begin(), stored.end(), file.begin() + 208));
    EXPECT_NE(Scrambled(three, kSaveFileKey), Scrambled(three, kSaveImageKey));
    uint32_t sum = 0;
    for (uint8_t b : stored) {
        sum += b;
    }
    EXPECT_EQ(uiBe32(file, 24), sum);

    // Reading gives the pieces back and counts the same stored bytes.
    CSaveDataFile in;
    ASSERT_TRUE(in.bOpenToRead(kName, false));
    EXPECT_EQ(in.eGetState(), CSaveDataFile::STATE_READ);
    EXPECT_EQ(in.GetHeader().nGet<SSaveHeader::kFileSize>(), 219);
    for (const Bytes& piece : {three, five, three}) {
        Bytes got(piece.size());
        ASSERT_TRUE(in.bRead(got.data(), static_cast<uint32_t>(got.size())));
        EXPECT_EQ(got, piece);
    }
    EXPECT_EQ(in.uiGetByteCount(), 11u);
    EXPECT_EQ(in.uiGetByteSum(), sum);
    EXPECT_TRUE(in.bCloseToRead());
    EXPECT_EQ(in.eGetState(), CSaveDataFile::STATE_CLOSED);
}

TEST_F(SaveFileTest, EachOperationRefusesEveryStateButItsOwn)
{
    const uint8_t data[4] = {1, 2, 3, 4};
    uint8_t buffer[4] = {9, 9, 9, 9};
    CSaveDataFile file;
    EXPECT_FALSE(file.bWrite(data, 4));
    EXPECT_FALSE(file.bRead(buffer, 4));
    EXPECT_FALSE(file.bWriteHeader());

    WritePieces({Bytes(data, data + 4)});
    // Checking: no reads.
    ASSERT_TRUE(file.bOpenToCheck(kName, true));
    EXPECT_EQ(file.eGetState(), CSaveDataFile::STATE_CHECK);
    EXPECT_FALSE(file.bRead(buffer, 4));
    EXPECT_FALSE(file.bWrite(data, 4));
    EXPECT_EQ(buffer[0], 9);
    EXPECT_TRUE(file.bCloseToCheck());
    // Reading: no writes.
    ASSERT_TRUE(file.bOpenToRead(kName, true));
    EXPECT_FALSE(file.bWrite(data, 4));
    EXPECT_EQ(file.lSetSeekDataTop(), 208);
    EXPECT_TRUE(file.bRead(buffer, 4));
    EXPECT_EQ(buffer[3], 4);
    EXPECT_TRUE(file.bCloseToRead());
    EXPECT_FALSE(file.bCloseToRead());  // nothing open any more
}

TEST_F(SaveFileTest, HeaderChecksRefuseAndClose)
{
    WritePieces({Bytes(4, 7)});
    Bytes file = ReadFile();
    ASSERT_EQ(file.size(), 212u);

    // Version 9: refused for reading and for a version check, accepted by a check without one.
    file[19] = 9;
    WriteContent(kName, file);
    CSaveDataFile save;
    EXPECT_FALSE(save.bOpenToRead(kName, false));
    EXPECT_FALSE(save.isEnable());
    EXPECT_FALSE(save.bOpenToCheck(kName, true));
    EXPECT_FALSE(save.isEnable());
    EXPECT_TRUE(save.bOpenToCheck(kName, false));
    EXPECT_TRUE(save.bCloseToCheck());

    // A damaged identifier, and a file shorter than a header.
    file[19] = static_cast<uint8_t>(kSaveHeaderVersion);
    file[3] ^= 0x20;
    WriteContent(kName, file);
    EXPECT_FALSE(save.bOpenToRead(kName, false));
    EXPECT_FALSE(save.bOpenToCheck(kName, false));
    file[3] ^= 0x20;
    file.resize(100);
    WriteContent(kName, file);
    EXPECT_FALSE(save.bOpenToRead(kName, false));
    EXPECT_FALSE(save.bOpenToCheck(kName, false));
    EXPECT_FALSE(save.bOpenToRead("Missing.sav", false));
    EXPECT_EQ(save.eGetState(), CSaveDataFile::STATE_CLOSED);
}

// A read that gets fewer bytes than asked (a piece past the end of a whole file) counts and unscrambles
// only those and fails; the caller's bytes beyond them are left alone.
TEST_F(SaveFileTest, ShortReadFailsAndTouchesOnlyWhatArrived)
{
    const Bytes piece{10, 20, 30, 40};
    WritePieces({piece});
    const Bytes file = ReadFile();
    ASSERT_EQ(file.size(), 212u);

    CSaveDataFile in;
    ASSERT_TRUE(in.bOpenToRead(kName, false));
    uint8_t buffer[6] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
    EXPECT_FALSE(in.bRead(buffer, 6));
    EXPECT_EQ(in.uiGetByteCount(), 4u);
    uint32_t sum = 0;
    for (size_t i = 208; i < 212; ++i) {
        sum += file[i];
    }
    EXPECT_EQ(in.uiGetByteSum(), sum);
    Bytes four(file.begin() + 208, file.begin() + 212);
    DecodeMemoryKeepSize(kSaveFileKey, four.data(), 4);
    EXPECT_TRUE(std::equal(four.begin(), four.end(), buffer));
    EXPECT_EQ(buffer[4], 0xEE);
    EXPECT_EQ(buffer[5], 0xEE);
    EXPECT_TRUE(in.bCloseToRead());
}

// A file whose bytes after the header are not those its header records (size and byte sum) is not
// opened for reading, wherever the damage lies; the file written is read back.
TEST_F(SaveFileTest, DamagedFilesAreRefused)
{
    Bytes body(300);
    for (size_t i = 0; i < body.size(); ++i) {
        body[i] = static_cast<uint8_t>(i * 7 + 3);
    }
    WritePieces({body, Bytes(5, 9)});
    const Bytes good = ReadFile();
    ASSERT_EQ(good.size(), 208u + 305u);

    const auto raised = [&good](size_t at) {
        Bytes file = good;
        testsupport::DamageTwoBytes(file.data() + at);
        return file;
    };
    const auto edited = [&good](const std::function<void(Bytes&)>& edit) {
        Bytes file = good;
        edit(file);
        return file;
    };
    struct SCase {
        const char* pcName;
        Bytes file;
    };
    const SCase cases[] = {
        {"file size", edited([](Bytes& f) { ++f[23]; })},
        {"byte sum", edited([](Bytes& f) { ++f[27]; })},
        {"body start", raised(208)},
        {"body middle", raised(208 + 150)},
        {"body end", raised(good.size() - 2)},
        {"a byte appended", edited([](Bytes& f) { f.push_back(0); })},
        {"a byte cut", edited([](Bytes& f) { f.pop_back(); })},
        {"body gone", edited([](Bytes& f) { f.resize(208); })},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pcName);
        WriteContent(kName, c.file);
        CSaveDataFile in;
        EXPECT_FALSE(in.bOpenToRead(kName, false));
        EXPECT_FALSE(in.isEnable());
        EXPECT_EQ(in.eGetState(), CSaveDataFile::STATE_CLOSED);
    }

    WriteContent(kName, good);
    CSaveDataFile in;
    ASSERT_TRUE(in.bOpenToRead(kName, false));
    Bytes back(300);
    ASSERT_TRUE(in.bRead(back.data(), 300));
    EXPECT_EQ(back, body);
    EXPECT_EQ(in.uiGetByteCount(), 300u);
    EXPECT_TRUE(in.bCloseToRead());
}

// A body longer than one reading block is checked whole.
TEST_F(SaveFileTest, ALongBodyIsCheckedToItsEnd)
{
    Bytes body(150'000);
    for (size_t i = 0; i < body.size(); ++i) {
        body[i] = static_cast<uint8_t>(i % 251);
    }
    WritePieces({body});
    Bytes file = ReadFile();
    CSaveDataFile in;
    ASSERT_TRUE(in.bOpenToRead(kName, false));
    EXPECT_TRUE(in.bCloseToRead());
    testsupport::DamageTwoBytes(file.data() + file.size() - 10);
    WriteContent(kName, file);
    EXPECT_FALSE(in.bOpenToRead(kName, false));
}

TEST_F(SaveFileTest, FailedWritesAreReported)
{
    const Bytes piece(64, 0x42);
    CSaveDataFile file;
    ASSERT_TRUE(file.bOpenToWrite(kName));
    plat::FsFaultShortTransfer(plat::FS_CALL_WRITE, 1, 10);
    EXPECT_FALSE(file.bWrite(piece.data(), 64));
    EXPECT_LE(file.uiGetByteCount(), 10u);
    plat::FsFaultFailCall(plat::FS_CALL_WRITE, 1, FS_STATUS_FULL);
    EXPECT_FALSE(file.bCloseToWrite());  // the header could not be written
    plat::FsFaultClear();
    EXPECT_FALSE(file.isEnable());
}

TEST_F(SaveFileTest, GameThroughASaveFile)
{
    WriteSampleContent();
    CGameData& g = g_GameData;
    ASSERT_TRUE(g.LoadScenario(static_cast<EScenario>(0)));
    g.Initialize();
    g.cGetPersonElement()->pGetRecord(5)->Set<SPersonSaveData::kFace>(321);
    g.cGetCityElement()->pGetRecord(1)->Set<SCitySaveData::kTaishu>(9);
    g.SetCurrentTurn(17);
    // Campaign stages are not saved: a changed stage reads back as the scenario holds it.
    const int32_t stageGrade = g.cGetCampaignStageElement()->pcGetCampaignStage(static_cast<ECampaignStage>(2))->nGetGrade();
    g.cGetCampaignStageElement()->pGetRecord(2)->Set<SCampaignStageSaveData::kGrade>(stageGrade + 3);

    CSaveDataFile out;
    ASSERT_TRUE(out.bOpenToWrite(kName));
    ASSERT_TRUE(g.Save(out));
    out.GetHeader().Set<SSaveHeader::kVersion>(kSaveHeaderVersion);
    const uint32_t written = out.uiGetByteCount();
    ASSERT_TRUE(out.bCloseToWrite());
    EXPECT_EQ(g.pGetGameBlock()->nGet<SGameBlock::kVersion>(), 2);
    EXPECT_EQ(ReadFile().size(), 208u + written);

    // The pieces: scenario header, game block, then every table's records (counted tables by count,
    // the online tables and the campaign stages nothing).
    uint32_t expected = sizeof(SScenarioHeader) + sizeof(SGameBlock);
    const uint32_t counted = content_builder::kSampleCountedRecords;
    expected += CActionUnitElement::kArrayBytes + CButaiElement::kArrayBytes + CCityElement::kArrayBytes +
                CCityTypeElement::kArrayBytes + CDistrictElement::kArrayBytes + CForceElement::kArrayBytes +
                CForceElement::kArray2Bytes + CGunzeiElement::kArrayBytes + CHouseElement::kArrayBytes +
                CHouseDesignElement::kArrayBytes + counted * CHisakuElement::kRecordBytes +
                counted * CHeikaElement::kRecordBytes + CItemElement::kArrayBytes + CKingdomElement::kArrayBytes +
                CPersonElement::kArrayBytes + CRankElement::kArrayBytes + CResultElement::kArrayBytes +
                CSingleCombatCardElement::kArrayBytes + CSkillElement::kArrayBytes +
                counted * CTacticsElement::kRecordBytes + CTechnologyElement::kArrayBytes +
                CKaisouDataKindElement::kArrayBytes + CKaisouDataElement::kArrayBytes +
                CEventSaveDataElement::kArrayBytes + CPersonBiographyElement::kArrayBytes +
                CTrophyElement::kArrayBytes + CBattekiExpeditionElement::kArrayBytes +
                CBattekiPersonElement::kArrayBytes + CBattekiTrainingElement::kArrayBytes +
                CItemBiographyElement::kArrayBytes + counted * CCityTechElement::kRecordBytes +
                counted * CForeignerElement::kRecordBytes + CForeignerGunzeiElement::kArrayBytes +
                counted * CComboElement::kRecordBytes + CForeignerCityElement::kArrayBytes +
                CForeignerDistrictElement::kArrayBytes + CForeignerForceElement::kArrayBytes +
                CForeignerForceElement::kArray2Bytes +
                content_builder::kSampleCityTechEntityNum * CCityTechEntityElement::kRecordBytes +
                CKizunaElement::kArrayBytes;
    EXPECT_EQ(written, expected);

    // A fresh game data with the same scenario reads it back record for record.
    ResetGlobalTables();
    pGetGame()->SetScenario(static_cast<EScenario>(5));
    CGameData& h = g_GameData;
    ASSERT_TRUE(h.LoadScenario(static_cast<EScenario>(0)));
    CSaveDataFile in;
    ASSERT_TRUE(in.bOpenToRead(kName, false));
    ASSERT_TRUE(h.Load(in));
    EXPECT_EQ(in.uiGetByteCount(), written);
    EXPECT_TRUE(in.bCloseToRead());
    EXPECT_EQ(pGetGame()->byGetScenario(), 0);
    h.Initialize();
    EXPECT_EQ(h.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(5))->nGetFace(), 321);
    EXPECT_EQ(h.cGetCityElement()->pcGetCity(static_cast<ECity>(1))->eGetTaishu(), 9);
    EXPECT_EQ(h.nGetCurrentTurn(), 17);
    EXPECT_EQ(h.pGetGameBlock()->nGet<SGameBlock::kVersion>(), 2);
    EXPECT_EQ(h.cGetCampaignStageElement()->pcGetCampaignStage(static_cast<ECampaignStage>(2))->nGetGrade(), stageGrade);

    // A game saved under another scenario would be read with other piece sizes: refused untouched.
    h.pGetScenarioHeader()->Set<SScenarioHeader::kScenario>(1);
    h.cGetCityElement()->pGetRecord(1)->Set<SCitySaveData::kTaishu>(3);
    ASSERT_TRUE(in.bOpenToRead(kName, false));
    EXPECT_FALSE(h.Load(in));
    EXPECT_EQ(h.pGetScenarioHeader()->nGet<SScenarioHeader::kScenario>(), 1);
    EXPECT_EQ(h.cGetCityElement()->pGetRecord(1)->nGet<SCitySaveData::kTaishu>(), 3);
    EXPECT_TRUE(in.bCloseToRead());
}

// Formats 0 and 1 are read by the tables' conversions; a later format, or a negative one, is refused
// before anything changes.
TEST_F(SaveFileTest, UnknownSaveFormatsAreRefusedUntouched)
{
    WriteSampleContent();
    CGameData& g = g_GameData;
    ASSERT_TRUE(g.LoadScenario(static_cast<EScenario>(0)));
    g.Initialize();
    g.SetCurrentTurn(5);
    const SGameBlock saved = *g.pGetGameBlock();
    g.SetCurrentTurn(17);
    for (const int32_t version : {3, 100, -1}) {
        SCOPED_TRACE(version);
        SGameBlock block = saved;
        block.Set<SGameBlock::kVersion>(version);
        CSaveDataFile out;
        ASSERT_TRUE(out.bOpenToWrite(kName));
        ASSERT_TRUE(out.bWrite(g.pGetScenarioHeader()->aby, sizeof(SScenarioHeader)));
        ASSERT_TRUE(out.bWrite(block.aby, sizeof(block.aby)));
        out.GetHeader().Set<SSaveHeader::kVersion>(kSaveHeaderVersion);
        ASSERT_TRUE(out.bCloseToWrite());

        CSaveDataFile in;
        ASSERT_TRUE(in.bOpenToRead(kName, false));
        EXPECT_FALSE(g.Load(in));
        EXPECT_TRUE(in.bCloseToRead());
        EXPECT_EQ(g.nGetCurrentTurn(), 17);
    }
}

}  // namespace
}  // namespace scn_test
