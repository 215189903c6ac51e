// The strategy screens' resources: loaded once however often asked, released in the opposite order,
// the event manager's second allocator and the work area taken from the strategy screens' allocator,
// a work area that the allocator cannot give skipping only the preloads that need it, and the UI-part
// groups' pictures kept between two loads while nobody watches.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_obj_manager.h"
#include "core/fs/input_stream.h"
#include "core/resource/resource_fixture.h"
#include "core/file/err_log_file.h"
#include "events/event_manager.h"
#include "gamedata/stand_in_journal.h"
#include "platform/kernel/os_time.h"
#include "shell/shell_services.h"
#include "shell/zero_nin_mode.h"
#include "strategy/turn/tacs_allocator.h"
#include "strategy/turn/tacs_parts.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_anime_manager.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/mouse_cursor_manager.h"
#include "ui/widgets/sprite_number_manager.h"

namespace tacs_parts_test {

// The managers the parts are made through, standing in for the program's while the object lives,
// and the strategy screens' allocator over a block of the given size; the parts are released and
// the allocator ended when it goes.
class CTacsManagers {
public:
    CTacsManagers()
        : m_pSavedAnime(g_pQuorAnimeManager), m_pSavedBtlObj(g_pBtlObjManager),
          m_pSavedNumbers(g_pSpriteNumberManager) {
        ResetTacsParts();
        g_pQuorAnimeManager = &m_Anime;
        g_pBtlObjManager = &m_BtlObj;
        g_pSpriteNumberManager = &m_Numbers;
        g_StandInJournal.Clear();
    }
    ~CTacsManagers() {
        UnloadTacsParts();
        pGetTacsAllocator()->Term();
        g_pQuorAnimeManager = m_pSavedAnime;
        g_pBtlObjManager = m_pSavedBtlObj;
        g_pSpriteNumberManager = m_pSavedNumbers;
        ResetTacsParts();
        g_StandInJournal.Clear();
    }
    CTacsManagers(const CTacsManagers&) = delete;
    CTacsManagers& operator=(const CTacsManagers&) = delete;

    bool bGiveAllocator(uint32_t bytes) {
        m_pHeap = std::make_unique<uint64_t[]>(bytes / sizeof(uint64_t));
        return pGetTacsAllocator()->Init(m_pHeap.get(), bytes, 4, 4, 16);
    }

private:
    CQuorAnimeManager m_Anime;
    CBtlObjManager m_BtlObj;
    CSpriteNumberManager m_Numbers;
    CQuorAnimeManager* m_pSavedAnime;
    CBtlObjManager* m_pSavedBtlObj;
    CSpriteNumberManager* m_pSavedNumbers;
    std::unique_ptr<uint64_t[]> m_pHeap;
};

// The managers, and the error log captured.
class TacsPartsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_pManagers = std::make_unique<CTacsManagers>();
        CErrLogFile::SetTap([](void* context, const char* text) { *static_cast<std::string*>(context) += text; },
                                 &m_strLog);
    }
    void TearDown() override {
        UnloadTacsParts();
        CErrLogFile::SetTap(nullptr, nullptr);
        m_pManagers.reset();
    }

    void GiveAllocator(uint32_t bytes) { ASSERT_TRUE(m_pManagers->bGiveAllocator(bytes)); }

    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            std::string name = call->pszName;
            if (name == "LoadTacsParts" || name == "UnloadTacsParts") {
                name += "(" + std::to_string(call->anArg[0]) + ")";
            }
            names.push_back(name);
        }
        return names;
    }

    std::string m_strLog;

private:
    std::unique_ptr<CTacsManagers> m_pManagers;
};

// Loading twice loads once; the release undoes it in the opposite order, gives every block back, and a
// second release does nothing.
TEST_F(TacsPartsTest, LoadsOnceAndReleasesEverything) {
    GiveAllocator(2 * 1024 * 1024);
    LoadTacsParts();
    LoadTacsParts();
    EXPECT_EQ(Names(), (std::vector<std::string>{"LoadTacsParts(1)", "CQuorAnimeManager::bCreateCity",
                                                 "CBalloonInfoManager::Create", "CMouseCursorManager::Create",
                                                 "LoadTacsParts(0)"}));
    EXPECT_TRUE(isTacsPartsLoaded());
    // The city view's buildings are preloaded: the object manager holds the first city map in city mode.
    EXPECT_TRUE(g_pBtlObjManager->isCityMode());
    EXPECT_EQ(g_pBtlObjManager->uiGetStageID(), 54u);
    EXPECT_TRUE(Event()->IsActiveEventAllocator2());
    EXPECT_EQ(Event()->uiGetEventAllocator2Size(), 0x40000u);
    EXPECT_TRUE(pGetMouseCursorManager()->isCreated());
    EXPECT_TRUE(CBalloonInfoManager::isCreated());
    // Only the event manager's block stays taken: the work area went back.
    const uint32_t used = pGetTacsAllocator()->GetUsedSize();
    EXPECT_GE(used, 0x40000u);
    EXPECT_LT(used, 0x40000u + 0x1000u);
    EXPECT_TRUE(m_strLog.empty());

    g_StandInJournal.Clear();
    UnloadTacsParts();
    UnloadTacsParts();
    EXPECT_EQ(Names(), (std::vector<std::string>{"UnloadTacsParts(1)", "CMouseCursorManager::Destroy",
                                                 "CBalloonInfoManager::Destroy", "CBalloonInfo::Hide",
                                                 "CQuorAnimeManager::Destroy", "UnloadTacsParts(0)"}));
    EXPECT_FALSE(isTacsPartsLoaded());
    EXPECT_EQ(g_pBtlObjManager->uiGetStageID(), CBtlMapManager::kNoStage);
    EXPECT_EQ(g_pBtlObjManager->nGetArrDataNum(), 0);
    EXPECT_FALSE(Event()->IsActiveEventAllocator2());
    EXPECT_FALSE(pGetMouseCursorManager()->isCreated());
    EXPECT_EQ(pGetTacsAllocator()->GetUsedSize(), 0u);
}

// An allocator that cannot give the 256 KB work area: the city view's battle objects are skipped with
// a line in the error log, everything else is loaded, and nothing is written outside the allocator.
TEST_F(TacsPartsTest, MissingWorkAreaSkipsOnlyTheBattleObjects) {
    struct SCase {
        const char* pszName;
        uint32_t uiBytes;
        bool bEventAllocator;
    };
    const SCase kCases[] = {
        {"room for the event block only", 0x40000 + 0x10000, true},
        {"no room for either", 0x20000, false},
        {"no allocator at all", 0, false},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        UnloadTacsParts();
        pGetTacsAllocator()->Term();
        if (c.uiBytes != 0) {
            GiveAllocator(c.uiBytes);
        }
        m_strLog.clear();
        g_StandInJournal.Clear();
        LoadTacsParts();
        EXPECT_EQ(Names(), (std::vector<std::string>{"LoadTacsParts(1)", "CQuorAnimeManager::bCreateCity",
                                                     "CBalloonInfoManager::Create",
                                                     "CMouseCursorManager::Create"}));
        EXPECT_NE(m_strLog.find("no work area"), std::string::npos);
        EXPECT_EQ(g_pBtlObjManager->uiGetStageID(), CBtlMapManager::kNoStage) << "the buildings were preloaded";
        EXPECT_EQ(Event()->IsActiveEventAllocator2(), c.bEventAllocator);
        UnloadTacsParts();
        EXPECT_EQ(pGetTacsAllocator()->GetUsedSize(), 0u);
    }
}

// The managers of TacsPartsTest over real resources: two of the screens' groups (95, loaded before
// the digit sprites, and 22, after them) and one group of no screen (300) read from UI-part archives
// whose pictures are too large for the piece cache (every load reads the bundles again).
class TacsPartsKeptTest : public restest::ResourceFixture {
protected:
    static constexpr EG1T kBaseGroup = static_cast<EG1T>(95);
    static constexpr EG1T kScreenGroup = static_cast<EG1T>(22);
    static constexpr EG1T kOtherGroup = static_cast<EG1T>(300);
    // The city view's buildings, colour and depth (preloaded with the screens).
    static constexpr EG1T kCityColourGroup = static_cast<EG1T>(223);
    static constexpr EG1T kCityDepthGroup = static_cast<EG1T>(224);

    void SetUp() override {
        ResourceFixture::SetUp();
        m_pManagers = std::make_unique<CTacsManagers>();
        ASSERT_TRUE(m_pManagers->bGiveAllocator(2 * 1024 * 1024));
        // Rows of no parts but the three groups', each over an archive of its own.
        restest::Bytes table;
        uint32_t first = 291;
        for (int32_t g = 0; g < EG1T_COUNT; ++g) {
            const bool ours = g == kBaseGroup || g == kScreenGroup || g == kOtherGroup || g == kCityColourGroup ||
                              g == kCityDepthGroup;
            restest::AppendBe32(table, ours ? 900 + static_cast<uint32_t>(g) : 1855);
            restest::AppendBe32(table, ours ? first : 1);
            restest::AppendBe32(table, ours ? first + 2 : 0);
            if (ours) {
                m_Resources[900 + static_cast<uint32_t>(g)] = restest::Lzp(restest::BuildLinkArchive(
                    {{0, 0, 4, 4, 0}, {4, 0, 4, 4, 0}, {0, 4, 8, 4, 0}},
                    restest::BuildTextures({{8, 8, static_cast<uint32_t>(g)}})));
                first += 3;
            }
        }
        StartArchives();
        ASSERT_TRUE(InitPartsMgr(&m_Heap));
        ovra::CByteArrayInputStream stream;
        stream.Open(table.data(), 0, static_cast<uint32_t>(table.size()));
        ASSERT_TRUE(pGetPartsMgr()->bLoadGroupTable(&stream));
    }
    void TearDown() override {
        SetZeroNinMode(false);
        UnloadTacsParts();
        TermPartsMgr();
        m_pManagers.reset();
        ResourceFixture::TearDown();
    }

    static CPartsMgr& Parts() { return *pGetPartsMgr(); }

private:
    std::unique_ptr<CTacsManagers> m_pManagers;
};

// While nobody watches, the screens' groups given back keep their pictures, and the next load takes
// them with the platform reads of a fresh load (its reads of what is already in memory take no pass
// of the stepped clock then); a release that is seen gives them back, and a load that is seen drops
// every kept picture first and costs what a fresh load does.
TEST_F(TacsPartsKeptTest, NobodyWatchingKeepsTheGroupsPicturesForTheNextLoad) {
    plat::SteppedClockStart(OSMillisecondsToTicks(1000000));
    RecordMainThread();
    struct SCost {
        int64_t nTicks;
        uint32_t uiReads;
    };
    auto load = []() {
        restest::CReadCounter reads;
        const int64_t before = OSGetTime();
        LoadTacsParts();
        return SCost{OSGetTime() - before, reads.uiReads()};
    };
    load();
    EXPECT_EQ(Parts().nGetRefCount(kCityColourGroup), 1) << "the buildings' pictures are preloaded";
    EXPECT_EQ(Parts().nGetRefCount(kCityDepthGroup), 1);
    UnloadTacsParts();
    EXPECT_FALSE(Parts().isKept(kBaseGroup)) << "seen: released";
    EXPECT_FALSE(Parts().isKept(kCityColourGroup)) << "seen: released";
    const SCost fresh = load();
    EXPECT_GT(fresh.nTicks, 0);
    // A load that reads what the fresh one did (and, seen, takes its passes) and leaves the groups
    // loaded, none kept.
    auto expectAsFresh = [&fresh](const SCost& cost, EG1T keptBefore) {
        EXPECT_EQ(cost.nTicks, isZeroNinUnseen() ? 0 : fresh.nTicks);
        EXPECT_EQ(cost.uiReads, fresh.uiReads);
        EXPECT_FALSE(Parts().isKept(keptBefore));
        EXPECT_FALSE(Parts().isKept(kBaseGroup));
        EXPECT_EQ(Parts().nGetRefCount(kScreenGroup), 1);
    };
    CQuorSurface* base = Parts().pGetParts(static_cast<ESurfaceParts>(291), nullptr);
    ASSERT_NE(base, nullptr);

    SetZeroNinMode(true);
    UnloadTacsParts();
    EXPECT_TRUE(Parts().isKept(kBaseGroup));
    EXPECT_TRUE(Parts().isKept(kScreenGroup));
    EXPECT_TRUE(Parts().isKept(kCityColourGroup)) << "the buildings' pictures come back after a battle";
    EXPECT_TRUE(Parts().isKept(kCityDepthGroup));
    EXPECT_EQ(Parts().pGetParts(static_cast<ESurfaceParts>(291), nullptr), nullptr) << "kept is not loaded";
    expectAsFresh(load(), kScreenGroup);
    EXPECT_FALSE(Parts().isKept(kCityColourGroup));
    EXPECT_EQ(Parts().nGetRefCount(kCityColourGroup), 1);
    EXPECT_EQ(Parts().pGetParts(static_cast<ESurfaceParts>(291), nullptr), base) << "the kept pictures";

    // Kept while nobody watched, then a screen that is seen: it reads its own pictures, and those of
    // other groups kept go as well.
    UnloadTacsParts();
    ASSERT_TRUE(Parts().Load(kOtherGroup, -1, nullptr));
    Parts().UnLoadKeeping(kOtherGroup);
    ASSERT_TRUE(Parts().isKept(kOtherGroup));
    SetZeroNinMode(false);
    expectAsFresh(load(), kOtherGroup);
    plat::SteppedClockStop();
}

}  // namespace tacs_parts_test
