// The strategy screens' resources: loaded once however often asked, released in the opposite order,
// the event manager's second allocator and the work area taken from the strategy screens' allocator,
// and a work area that the allocator cannot give skipping only the preloads that need it.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/field/btl_obj_manager.h"
#include "core/file/err_log_file.h"
#include "events/event_manager.h"
#include "gamedata/stand_in_journal.h"
#include "strategy/turn/tacs_allocator.h"
#include "strategy/turn/tacs_parts.h"
#include "ui/framework/quor_anime_manager.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/mouse_cursor_manager.h"
#include "ui/widgets/sprite_number_manager.h"

namespace tacs_parts_test {

// The managers the parts are made through, the strategy screens' allocator over a block of the given
// size, and the error log captured.
class TacsPartsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTacsParts();
        m_pSavedAnime = g_pQuorAnimeManager;
        m_pSavedBtlObj = g_pBtlObjManager;
        m_pSavedNumbers = g_pSpriteNumberManager;
        g_pQuorAnimeManager = &m_Anime;
        g_pBtlObjManager = &m_BtlObj;
        g_pSpriteNumberManager = &m_Numbers;
        CErrLogFile::SetTap([](void* context, const char* text) { *static_cast<std::string*>(context) += text; },
                                 &m_strLog);
        g_StandInJournal.Clear();
    }
    void TearDown() override {
        UnloadTacsParts();
        CErrLogFile::SetTap(nullptr, nullptr);
        pGetTacsAllocator()->Term();
        g_pQuorAnimeManager = m_pSavedAnime;
        g_pBtlObjManager = m_pSavedBtlObj;
        g_pSpriteNumberManager = m_pSavedNumbers;
        ResetTacsParts();
        g_StandInJournal.Clear();
    }

    void GiveAllocator(uint32_t bytes) {
        m_pHeap = std::make_unique<uint64_t[]>(bytes / sizeof(uint64_t));
        ASSERT_TRUE(pGetTacsAllocator()->Init(m_pHeap.get(), bytes, 4, 4, 16));
    }

    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            std::string name = call->pszName;
            if (name == "LoadTacsParts" || name == "UnloadTacsParts" || name == "CBtlObjManager::PreLoadForCity") {
                name += "(" + std::to_string(call->anArg[0]) + ")";
            }
            names.push_back(name);
        }
        return names;
    }

    std::string m_strLog;

private:
    CQuorAnimeManager m_Anime;
    CBtlObjManager m_BtlObj;
    CSpriteNumberManager m_Numbers;
    CQuorAnimeManager* m_pSavedAnime = nullptr;
    CBtlObjManager* m_pSavedBtlObj = nullptr;
    CSpriteNumberManager* m_pSavedNumbers = nullptr;
    std::unique_ptr<uint64_t[]> m_pHeap;
};

// Loading twice loads once; the release undoes it in the opposite order, gives every block back, and a
// second release does nothing.
TEST_F(TacsPartsTest, LoadsOnceAndReleasesEverything) {
    GiveAllocator(2 * 1024 * 1024);
    LoadTacsParts();
    LoadTacsParts();
    EXPECT_EQ(Names(), (std::vector<std::string>{"LoadTacsParts(1)", "CQuorAnimeManager::bCreateCity",
                                                 "CBtlObjManager::PreLoadForCity(1)", "CBtlObjManager::ReadArrData",
                                                 "CBalloonInfoManager::Create", "CMouseCursorManager::Create",
                                                 "LoadTacsParts(0)"}));
    EXPECT_TRUE(isTacsPartsLoaded());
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
                                                 "CBtlObjManager::UnLoadForCity",
                                                 "CQuorAnimeManager::Destroy", "UnloadTacsParts(0)"}));
    EXPECT_FALSE(isTacsPartsLoaded());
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
        EXPECT_EQ(Event()->IsActiveEventAllocator2(), c.bEventAllocator);
        UnloadTacsParts();
        EXPECT_EQ(pGetTacsAllocator()->GetUsedSize(), 0u);
    }
}

}  // namespace tacs_parts_test
