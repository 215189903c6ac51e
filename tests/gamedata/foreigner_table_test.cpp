// The foreign tables against scenario files and the save image: the counted tribe table counts at
// most its six records of a longer link, the fixed tables take only links covering their arrays, the
// foreign forces read their second kind only after the first, and their image is two separately
// scrambled pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "content_fixture.h"
#include "gamedata/foreigner.h"
#include "gamedata/foreigner_city.h"
#include "gamedata/foreigner_district.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/image_piece.h"
#include "gamedata/scenario_file.h"

namespace scn_test {
namespace {

using content_builder::BuildScenarioFormatFile;
using content_builder::SKindLink;

// Each test builds a scenario file in memory from a list of kind links, opens it, and runs the
// tables held by g_GameData through loading and saving, comparing raw record bytes with the bytes
// that went in. Open has to come before LoadScenario, because the tables read from m_File. The
// tables are global, so bytes and counts survive from one case to the next; cases that check for a
// refused load first put known values into the records.
class ForeignerTableTest : public ContentFixture {
protected:
    // Writes scenario 5 with the given links and opens it.
    void Open(const std::vector<SKindLink>& links) {
        WriteContent(strScenarioName(5), BuildScenarioFormatFile(links));
        // A new reader for each call, so that a case sees only its own links. Several tests call
        // Open once per case.
        m_File = std::make_unique<CScenarioFile>();
        ASSERT_TRUE(m_File->bOpen(static_cast<EScenario>(5), 0));
    }
    std::unique_ptr<CScenarioFile> m_File;
};

// Byte i is seed + 7 * i modulo 256. As 7 is odd, 256 bytes in a row all differ, so data copied to
// a slightly wrong offset does not compare equal.
Bytes Pattern(size_t n, uint8_t seed) {
    Bytes out(n);
    for (size_t i = 0; i < n; ++i) {
        out[i] = static_cast<uint8_t>(seed + i * 7);
    }
    return out;
}

TEST_F(ForeignerTableTest, TribeCountFollowsTheLinkAndAnOversizeLinkFillsTheTable) {
    struct SCase {
        const char* name;
        int32_t bytes;  // -1: no tribe link
        bool loads;
        int32_t count;
    };
    // The expected count is the link's size divided by 364, rounded down and capped at 6: 464
    // bytes give 1, and 2548 bytes give 6 instead of 7.
    const SCase cases[] = {
        {"two tribes", 2 * 364, true, 2},
        {"six tribes", 6 * 364, true, 6},
        {"a partial record is not counted", 364 + 100, true, 1},
        {"seven tribes", 7 * 364, true, 6},
        {"one byte past six", 6 * 364 + 1, true, 6},
        {"no tribe link", -1, false, 0},
    };
    CForeignerElement* tribes = g_GameData.cGetForeignerElement();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(tribes->pbyGetRecordBytes(), 0x11, CForeignerElement::kArrayBytes);
        // No case expects 3, so a load that leaves the old count standing fails, including the one
        // without a tribe link, which must set it to 0.
        tribes->SetLoadedCount(3);
        // The -1 marker must not reach the size_t cast, where it would become an enormous length.
        const Bytes link = Pattern(c.bytes < 0 ? 0 : static_cast<size_t>(c.bytes), 3);
        // This link is there in every case, so the last case opens a file that has content but no
        // tribe kind.
        std::vector<SKindLink> links{{DATA_KIND_KINGDOM, Bytes(43 * 96, 0)}};
        if (c.bytes >= 0) {
            links.push_back({DATA_KIND_FOREIGNER, link});
        }
        Open(links);
        EXPECT_EQ(tribes->LoadScenario(*m_File), c.loads);
        EXPECT_EQ(tribes->nGetLoadedCount(), c.count);
        // The count is checked before this call, and the lookups, sizes and record bytes after it:
        // Initialize must change neither the count nor the loaded bytes.
        tribes->Initialize();
        if (c.count > 0) {
            EXPECT_NE(tribes->pcGetForeigner(static_cast<EForeigner>(c.count - 1)), nullptr);
        }
        // The bound is the loaded count and not the table's capacity: with one tribe loaded, index
        // 1 already gives null.
        EXPECT_EQ(tribes->pcGetForeigner(static_cast<EForeigner>(c.count)), nullptr);
        EXPECT_EQ(tribes->uiGetSaveFileBytes(), static_cast<uint32_t>(c.count) * 364u);
        if (c.loads) {
            // A longer link fills the records and stops at their end.
            const size_t taken = std::min<size_t>(link.size(), CForeignerElement::kArrayBytes);
            // For the partial record all 464 bytes are compared, so the 100 bytes beyond the first
            // record are copied even though they are not counted.
            EXPECT_EQ(std::memcmp(tribes->pbyGetRecordBytes(), link.data(), taken), 0);
        } else {
            // A refused link writes nothing into the records.
            const Bytes untouched(CForeignerElement::kArrayBytes, 0x11);
            EXPECT_EQ(std::memcmp(tribes->pbyGetRecordBytes(), untouched.data(), untouched.size()), 0);
        }
        // The image block holds the counted records only.
        std::vector<uint8_t> image(CForeignerElement::kArrayBytes + 16, 0);
        EXPECT_EQ(tribes->SaveSaveDataToMemory(image.data()), static_cast<uint32_t>(c.count) * 364u);
    }
}

// A fixed table takes a link that covers its array, and no more of it.
TEST_F(ForeignerTableTest, FixedTablesTakeOnlyLinksCoveringTheirArray) {
    struct SCase {
        EDataKind kind;
        uint32_t bytes;
    };
    const SCase cases[] = {
        {DATA_KIND_FOREIGNER_CITY, 6 * 272},
        {DATA_KIND_FOREIGNER_DISTRICT, 6 * 64},
        {DATA_KIND_FOREIGNER_GUNZEI, 6 * 80},
    };
    // The three tables are reached through different getters, so the kind picks the table. The
    // default stands for the gunzei kind, the only other one in the cases.
    auto load = [](EDataKind kind, CScenarioFile& file) {
        switch (kind) {
        case DATA_KIND_FOREIGNER_CITY: return g_GameData.cGetForeignerCityElement()->LoadScenario(file);
        case DATA_KIND_FOREIGNER_DISTRICT: return g_GameData.cGetForeignerDistrictElement()->LoadScenario(file);
        default: return g_GameData.cGetForeignerGunzeiElement()->LoadScenario(file);
        }
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // One byte short, one byte over, then exact. For the gunzei table 479 is refused, while
        // 481 and 480 load.
        for (uint32_t size : {c.bytes - 1, c.bytes + 1, c.bytes}) {
            Open({{static_cast<uint32_t>(c.kind), Pattern(size, 9)}});
            EXPECT_EQ(load(c.kind, *m_File), size >= c.bytes) << size;
        }
    }
    // Record 5 starts at 5 * 80 = 400, so its byte 79 is byte 479 of the link, the last one. Its
    // value is (9 + 479 * 7) modulo 256 = 34.
    EXPECT_EQ(g_GameData.cGetForeignerGunzeiElement()->pGetRecord(5)->aby[79], Pattern(480, 9)[479]);
}

// A load succeeds only when both kinds are read. A missing or short first kind stops it before the
// second is touched, but a missing second kind does not undo the first: the load reports failure
// with the first array already filled.
TEST_F(ForeignerTableTest, ForeignForcesReadTheSecondKindOnlyAfterTheFirst) {
    CForeignerForceElement* forces = g_GameData.cGetForeignerForceElement();
    const Bytes first = Pattern(4800, 1);
    const Bytes second = Pattern(1152, 2);
    struct SCase {
        const char* name;
        std::vector<SKindLink> links;
        bool loads, firstRead, secondRead;
    };
    const SCase cases[] = {
        {"both", {{DATA_KIND_FOREIGNER_FORCE, first}, {DATA_KIND_FOREIGNER_FORCE2, second}}, true, true, true},
        {"second only", {{DATA_KIND_FOREIGNER_FORCE2, second}}, false, false, false},
        {"short first", {{DATA_KIND_FOREIGNER_FORCE, Pattern(4799, 1)}, {DATA_KIND_FOREIGNER_FORCE2, second}}, false,
         false, false},
        {"first only", {{DATA_KIND_FOREIGNER_FORCE, first}}, false, true, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without clearing, the bytes loaded by the "both" case would still match in "second
        // only", and a refused read would look like a successful one.
        std::memset(forces->pbyGetRecordBytes(), 0, 4800);
        std::memset(forces->pbyGetRecord2Bytes(), 0, 1152);
        Open(c.links);
        EXPECT_EQ(forces->LoadScenario(*m_File), c.loads);
        EXPECT_EQ(std::memcmp(forces->pbyGetRecordBytes(), first.data(), 4800) == 0, c.firstRead);
        EXPECT_EQ(std::memcmp(forces->pbyGetRecord2Bytes(), second.data(), 1152) == 0, c.secondRead);
    }
}

TEST_F(ForeignerTableTest, ForeignForceImageIsTwoPiecesScrambledApart) {
    CForeignerForceElement* forces = g_GameData.cGetForeignerForceElement();
    const Bytes first = Pattern(4800, 5);
    const Bytes second = Pattern(1152, 6);
    std::memcpy(forces->pbyGetRecordBytes(), first.data(), first.size());
    std::memcpy(forces->pbyGetRecord2Bytes(), second.data(), second.size());

    // The two pieces take 4800 + 1152 = 5952 bytes. The 8 bytes behind them keep their fill unless
    // the save writes too far.
    std::vector<uint8_t> image(5952 + 8, 0xCC);
    ASSERT_EQ(forces->SaveSaveDataToMemory(image.data()), 5952u);
    EXPECT_EQ(image[5952], 0xCC);
    std::vector<uint8_t> alone(1152);
    // Scrambling the second array by itself must give the same bytes as its part of the image,
    // which shows that the second piece starts afresh and carries nothing over from the first.
    uiSaveImagePiece(alone.data(), second.data(), 1152);
    EXPECT_EQ(std::memcmp(image.data() + 4800, alone.data(), 1152), 0);

    // Cleared so that the comparisons below can only pass on bytes the load has brought back.
    std::memset(forces->pbyGetRecordBytes(), 0, 4800);
    std::memset(forces->pbyGetRecord2Bytes(), 0, 1152);
    ASSERT_EQ(forces->LoadSaveDataFromMemory(image.data()), 5952u);
    EXPECT_EQ(std::memcmp(forces->pbyGetRecordBytes(), first.data(), 4800), 0);
    EXPECT_EQ(std::memcmp(forces->pbyGetRecord2Bytes(), second.data(), 1152), 0);
    // The size does not depend on how many tribes are loaded.
    g_GameData.cGetForeignerElement()->SetLoadedCount(1);
    EXPECT_EQ(forces->SaveSaveDataToMemory(image.data()), 5952u);
}

}  // namespace
}  // namespace scn_test
