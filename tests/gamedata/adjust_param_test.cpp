// Tuning parameters: lookups and their bound, the offline values through their index (later entries
// win, numbers past the table ignored, parameters never named read 0), the online values and their
// wiping by Initialize, a short index, the in-memory online values and malformed files, each missing,
// short or damaged file warned of once by name.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content_fixture.h"
#include "gamedata/adjust_param.h"
#include "gamedata/scenario_file.h"
#include "platform/fs/fs_report.h"

namespace scn_test {
namespace {

using content_builder::BuildAdjustParamOfflineFile;
using content_builder::BuildAdjustParamOnlineFile;
using content_builder::BuildWordList;

constexpr uint32_t kNum = CAdjustParamElement::kParamNum;

EAdjustParam Id(int32_t n) { return static_cast<EAdjustParam>(n); }

int32_t Value(int32_t id) { return nGetAdjustParam(Id(id)); }

// 1,464 values: value i = base + i.
std::vector<int32_t> Values(int32_t base)
{
    std::vector<int32_t> values(kNum);
    for (uint32_t i = 0; i < kNum; ++i) {
        values[i] = base + static_cast<int32_t>(i);
    }
    return values;
}

// An index naming parameter i + shift (mod 1,464) for value i.
std::vector<uint32_t> ShiftedIndex(uint32_t shift)
{
    std::vector<uint32_t> index(kNum);
    for (uint32_t i = 0; i < kNum; ++i) {
        index[i] = (i + shift) % kNum;
    }
    return index;
}

class AdjustParamTest : public ContentFixture {
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        plat::FsResetFaults();
    }
    void TearDown() override
    {
        plat::FsResetFaults();
        ContentFixture::TearDown();
    }
    // The warning line the game gives for the file by its game name.
    std::string Warning(const char* gameName, const char* fault) const
    {
        return "quor: warning: " + content_builder::strHostPath(m_Folders.Content().string(), gameName) + ": " +
               fault + "\n";
    }

    void WriteOffline(const std::vector<int32_t>& values, const std::vector<uint32_t>& index)
    {
        WriteContent(kAdjustParamOfflineFileName, BuildAdjustParamOfflineFile(values));
        WriteContent(kAdjustParamOfflineIndexFileName, BuildWordList(index));
    }
    void WriteOnline(const std::vector<int32_t>& values, const std::vector<uint32_t>& index)
    {
        WriteContent(kAdjustParamOnlineFileName, BuildAdjustParamOnlineFile(values));
        WriteContent(kAdjustParamOnlineIndexFileName, BuildWordList(index));
    }
};

TEST_F(AdjustParamTest, LookupBound)
{
    CAdjustParamElement* table = cGetAdjustParamElement();
    EXPECT_NE(table->pcGetAdjustParam(Id(0)), nullptr);
    EXPECT_NE(table->pcGetAdjustParam(Id(1463)), nullptr);
    EXPECT_EQ(table->pcGetAdjustParam(Id(1464)), nullptr);
    EXPECT_EQ(table->pcGetAdjustParam(Id(-1)), nullptr);
    EXPECT_EQ(table->pcGetAdjustParam(Id(1463))->eGetObjectKind(), OBJECT_KIND_ADJUST_PARAM);
    // Unbound handles and parameters that do not exist read 0.
    EXPECT_EQ(Value(5), 0);
    EXPECT_EQ(Value(5000), 0);
    EXPECT_FALSE(CAdjustParamElement::isPatchFile());
}

// The offline values apply through their index; the online values, applied while the file opens, are
// wiped again: after Initialize only the offline values stand.
TEST_F(AdjustParamTest, InitializeAppliesOnlyTheOfflineValuesThroughTheIndex)
{
    std::vector<uint32_t> index = ShiftedIndex(0);
    index[100] = 7;     // value 100 names parameter 7 (after value 7 did)...
    index[200] = 7;     // ...and so does value 200, which comes last and wins
    index[300] = 5000;  // past the table: ignored
    index[301] = kNum;  // so is 1,464
    WriteOffline(Values(1000), index);
    WriteOnline(Values(-5000), ShiftedIndex(0));

    cGetAdjustParamElement()->Initialize();
    EXPECT_EQ(Value(7), 1200);
    EXPECT_EQ(Value(10), 1010);
    EXPECT_EQ(Value(1463), 1000 + 1463);
    // Parameters no entry names read 0, not their online values.
    for (int32_t unnamed : {100, 200, 300, 301}) {
        EXPECT_EQ(Value(unnamed), 0) << unnamed;
    }

    // The online values on their own.
    EXPECT_TRUE(cGetAdjustParamElement()->LoadFromLocal());
    EXPECT_EQ(Value(300), -5000 + 300);
    EXPECT_EQ(Value(7), -5000 + 7);
}

TEST_F(AdjustParamTest, InitializeDoesNothingWithoutTheOnlineFiles)
{
    WriteOffline(Values(1000), ShiftedIndex(0));
    WriteOnline(Values(0), ShiftedIndex(0));
    cGetAdjustParamElement()->Initialize();
    ASSERT_EQ(Value(42), 1042);

    WriteOffline(Values(2000), ShiftedIndex(0));
    for (const char* missing : {kAdjustParamOnlineFileName, kAdjustParamOnlineIndexFileName}) {
        SCOPED_TRACE(missing);
        WriteOnline(Values(0), ShiftedIndex(0));
        RemoveContent(missing);
        plat::FsResetFaults();
        testing::internal::CaptureStderr();
        cGetAdjustParamElement()->Initialize();
        EXPECT_EQ(Value(42), 1042);
        EXPECT_FALSE(cGetAdjustParamElement()->LoadFromLocal());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), Warning(missing, "missing"));
    }
}

// With the online files present, a missing or broken offline part leaves every value 0; a kind list
// that cannot be read refuses the whole file and changes nothing.
TEST_F(AdjustParamTest, MalformedOfflineFilesApplyNothing)
{
    struct SCase {
        const char* pszWhat;
        Bytes offline;
        Bytes index;
        bool bCleared;  // Initialize clears the values (the file was missing or its kind list read)
        const char* pcWarned;  // the file warned of
        const char* pcFault;
    };
    const Bytes goodIndex = BuildWordList(ShiftedIndex(0));
    Bytes ragged = BuildAdjustParamOfflineFile(std::vector<int32_t>(10, 9));
    ragged.push_back(0);  // kind 127 ends inside a word
    {
        // Rewrite the link table for the extra byte: the last offset grows by one.
        const uint32_t last = 8 + 4 * 2;
        content_builder::PutBe32(ragged, last, static_cast<uint32_t>(ragged.size()));
    }
    Bytes raggedIndex = goodIndex;
    raggedIndex.resize(raggedIndex.size() - 2);
    const char* const offline = kAdjustParamOfflineFileName;
    const char* const index = kAdjustParamOfflineIndexFileName;
    const SCase cases[] = {
        {"no offline file", Bytes(), goodIndex, true, offline, "missing"},
        {"not a link file", Bytes{1, 2, 3}, goodIndex, true, offline, "too short"},
        {"a kind list alone", content_builder::BuildLinkFile({Bytes()}), goodIndex, false, offline, "damaged"},
        {"more links than a kind list holds", content_builder::BuildLinkFile(std::vector<Bytes>(257, Bytes(4, 0))),
         goodIndex, false, offline, "damaged"},
        {"no kind 127", content_builder::BuildScenarioFormatFile({{126, Bytes(8, 1)}}), goodIndex, true, offline,
         "damaged"},
        {"kind 127 ends inside a word", ragged, goodIndex, true, offline, "damaged"},
        {"the index ends inside a word", BuildAdjustParamOfflineFile(Values(1)), raggedIndex, true, index,
         "too short"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        WriteOffline(Values(1), ShiftedIndex(0));
        WriteOnline(Values(500), ShiftedIndex(0));
        cGetAdjustParamElement()->Initialize();
        ASSERT_EQ(Value(3), 4);
        RemoveContent(kAdjustParamOfflineFileName);
        if (!c.offline.empty()) {
            WriteContent(kAdjustParamOfflineFileName, c.offline);
        }
        WriteContent(kAdjustParamOfflineIndexFileName, c.index);
        plat::FsResetFaults();
        testing::internal::CaptureStderr();
        cGetAdjustParamElement()->Initialize();
        cGetAdjustParamElement()->Initialize();  // warned of once a run
        EXPECT_EQ(testing::internal::GetCapturedStderr(), Warning(c.pcWarned, c.pcFault));
        EXPECT_EQ(Value(3), c.bCleared ? 0 : 4);
        EXPECT_EQ(Value(1463), c.bCleared ? 0 : 1464);
    }
}

// An index shorter than the value list: its missing entries are 0 and all name parameter 0, so the
// last value wins there.
TEST_F(AdjustParamTest, ShortIndexNamesParameterZero)
{
    WriteOffline(Values(100), {4, 9});
    WriteOnline(Values(0), ShiftedIndex(0));
    testing::internal::CaptureStderr();
    cGetAdjustParamElement()->Initialize();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), Warning(kAdjustParamOfflineIndexFileName, "too short"));
    EXPECT_EQ(Value(4), 100);
    EXPECT_EQ(Value(9), 101);
    EXPECT_EQ(Value(0), 100 + 1463);
    EXPECT_EQ(Value(2), 0);
}

TEST_F(AdjustParamTest, OfflineValuesBeyondTheTableAreNotRead)
{
    std::vector<int32_t> values = Values(10);
    values.resize(kNum + 20, 99999);
    WriteOffline(values, ShiftedIndex(0));
    WriteOnline(Values(0), ShiftedIndex(0));
    cGetAdjustParamElement()->Initialize();
    EXPECT_EQ(Value(1463), 10 + 1463);
    EXPECT_EQ(Value(0), 10);
}

TEST_F(AdjustParamTest, LoadFromMemorySizeRules)
{
    WriteOnline(Values(0), ShiftedIndex(0));
    WriteOffline(std::vector<int32_t>(kNum, 0), ShiftedIndex(0));
    cGetAdjustParamElement()->Initialize();

    const Bytes full = BuildAdjustParamOnlineFile(Values(7000));
    struct SCase {
        const char* pszWhat;
        int32_t nSize;
        bool bApplied;
    };
    const SCase cases[] = {
        {"the whole list", static_cast<int32_t>(full.size()), true},
        {"one value fewer than the index", static_cast<int32_t>(full.size()) - 4, false},
        {"not whole words", static_cast<int32_t>(full.size()) - 1, false},
        {"only the header", 24, false},
        {"shorter than the header", 23, false},
        {"negative", -4, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        EXPECT_EQ(cGetAdjustParamElement()->LoadFromMemory(full.data(), c.nSize), c.bApplied);
        EXPECT_EQ(Value(1463), c.bApplied ? 7000 + 1463 : 0);
        cGetAdjustParamElement()->Initialize();
    }
    EXPECT_FALSE(cGetAdjustParamElement()->LoadFromMemory(nullptr, static_cast<int32_t>(full.size())));

    // A shorter index takes exactly as many values, and more than 1,464 are never taken.
    WriteContent(kAdjustParamOnlineIndexFileName, BuildWordList({3, 8}));
    const Bytes two = BuildAdjustParamOnlineFile({-1, -2});
    EXPECT_TRUE(cGetAdjustParamElement()->LoadFromMemory(two.data(), static_cast<int32_t>(two.size())));
    EXPECT_EQ(Value(3), -1);
    EXPECT_EQ(Value(8), -2);
    EXPECT_FALSE(cGetAdjustParamElement()->LoadFromMemory(full.data(), static_cast<int32_t>(full.size())));
    RemoveContent(kAdjustParamOnlineIndexFileName);
    EXPECT_FALSE(cGetAdjustParamElement()->LoadFromMemory(two.data(), static_cast<int32_t>(two.size())));
}

TEST_F(AdjustParamTest, SampleContentLoads)
{
    WriteSampleContent();
    testing::internal::CaptureStderr();
    CScenarioFile file;
    ASSERT_TRUE(file.bOpenAdjustParam());
    EXPECT_EQ(file.eGetScenario(), -1);
    EXPECT_EQ(file.ulGetSize(DATA_KIND_ADJUST_PARAM), CAdjustParamElement::kListBytes);
    EXPECT_TRUE(file.Close());
    cGetAdjustParamElement()->Initialize();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the sample content is whole";
    const std::vector<int32_t> sample = content_builder::GetSampleAdjustParams();
    for (uint32_t i = 0; i < kNum; ++i) {
        ASSERT_EQ(Value(static_cast<int32_t>(i)), sample[i]) << i;
    }
}

}  // namespace
}  // namespace scn_test
