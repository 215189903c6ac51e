// The window: opening enters it into the window system and activates it, opening again only
// activates, closing takes it out hidden and disabled, and the ten input handlers bring an open
// window to the front before the view reacts.
#include "ui/framework/window.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/memory/memory_allocator.h"
#include "gamedata/stand_in_journal.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"

namespace window_test {

constexpr uint32_t kHeapSize = 0x10000;

// A window that keeps the kinds of the records reaching it and counts its repaints.
class CRecordingWindow : public CWindow {
public:
    using CWindow::CWindow;
    void EventHandle(SEventRecord& record) override { m_Kinds.push_back(record.nType); }
    void DrawView() override { ++m_nDraws; }
    std::vector<int32_t> m_Kinds;
    int m_nDraws = 0;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Heap.Init(m_Memory.get(), kHeapSize, 4, 4, 16));
        // Window sprites register with the active sprite screen.
        CQuorSpriteScreenManager::AddSpriteScreen(&m_Screen);
        g_StandInJournal.Clear();
        ASSERT_TRUE(g_SystemManager.bInit(nullptr));
        m_pA = std::make_unique<CRecordingWindow>(1, 10, CREGION(0, 0, 200, 100), nullptr, &m_Heap);
        m_pB = std::make_unique<CRecordingWindow>(2, 20, CREGION(50, 50, 200, 100), nullptr, &m_Heap);
    }
    void TearDown() override {
        m_pA->Close();
        m_pB->Close();
        m_pA.reset();
        m_pB.reset();
        g_SystemManager.Term();
        g_StandInJournal.Clear();
    }

    std::unique_ptr<uint8_t[]> m_Memory{new uint8_t[kHeapSize]};
    ovra::CMemoryAllocator m_Heap;
    CQuorSpriteScreen m_Screen;
    std::unique_ptr<CRecordingWindow> m_pA;
    std::unique_ptr<CRecordingWindow> m_pB;
};

TEST_F(WindowTest, OpeningEntersAndActivatesAndOpeningAgainOnlyActivates) {
    CRecordingWindow& a = *m_pA;
    CRecordingWindow& b = *m_pB;
    a.SetVisible(0);
    a.SetEnable(0);
    EXPECT_FALSE(a.isOpen());
    a.Open();
    EXPECT_TRUE(a.isOpen());
    EXPECT_TRUE(a.isVisible());
    EXPECT_TRUE(a.isEnable());
    EXPECT_EQ(g_WindowSystem.pcGetActiveWindow(), &a);
    EXPECT_EQ(g_WindowSystem.pcGetWindow(0), &a);
    EXPECT_EQ(a.m_Kinds, (std::vector<int32_t>{SEventRecord::kTypeActivate}));
    EXPECT_EQ(a.m_nDraws, 1);
    EXPECT_TRUE(a.pcGetBaseSprite()->isInManager());

    b.Open();
    EXPECT_EQ(a.m_Kinds.back(), SEventRecord::kTypeDeactivate);
    a.Open();  // already open: only activated
    EXPECT_EQ(g_WindowSystem.pcGetActiveWindow(), &a);
    EXPECT_EQ(g_WindowSystem.pcGetWindow(0), &a);
    EXPECT_EQ(g_WindowSystem.pcGetWindow(1), &b);
    EXPECT_EQ(g_WindowSystem.pcGetWindow(2), nullptr);
    EXPECT_EQ(a.m_Kinds.back(), SEventRecord::kTypeActivate);
    EXPECT_EQ(b.m_Kinds.back(), SEventRecord::kTypeDeactivate);
    a.Activate();  // the active window: nothing more
    EXPECT_EQ(a.m_Kinds.size(), 3u);
}

TEST_F(WindowTest, ClosingTakesTheWindowOutHiddenAndDisabledOnce) {
    CRecordingWindow& a = *m_pA;
    CRecordingWindow& b = *m_pB;
    a.Open();
    b.Open();
    b.Close();
    EXPECT_FALSE(b.isOpen());
    EXPECT_FALSE(b.isVisible());
    EXPECT_FALSE(b.isEnable());
    EXPECT_EQ(g_WindowSystem.pcGetWindow(1), nullptr);
    EXPECT_EQ(g_WindowSystem.pcGetActiveWindow(), &a);
    EXPECT_FALSE(b.pcGetBaseSprite()->isInManager());

    const size_t kinds = b.m_Kinds.size();
    b.Close();     // closed: nothing
    b.Activate();  // closed: nothing
    EXPECT_EQ(b.m_Kinds.size(), kinds);
    EXPECT_EQ(g_WindowSystem.pcGetActiveWindow(), &a);
}

// With b active, each of the ten handlers on a brings a to the front first; then the view's own
// handler runs (some send a record of their own, the right-button press sends none).
TEST_F(WindowTest, TheTenHandlersActivateAnOpenWindowBeforeTheViewReacts) {
    using Handler = void (*)(CWindow&, EVENT_DATA*);
    struct Case {
        const char* what;
        Handler call;
        int32_t ownKind;  // 0: none
    };
    const Case cases[] = {
        {"wheel", [](CWindow& w, EVENT_DATA* e) { w.OnMouseWheel(e); }, 0},
        {"left down", [](CWindow& w, EVENT_DATA* e) { w.OnMouseLeftDown(e); }, 0},
        {"right down", [](CWindow& w, EVENT_DATA* e) { w.OnMouseRightDown(e); }, 0},
        {"key", [](CWindow& w, EVENT_DATA* e) { w.OnKeyDown(e); }, SEventRecord::kTypeKeyDown},
        {"sys key", [](CWindow& w, EVENT_DATA* e) { w.OnSysKeyDown(e); }, SEventRecord::kTypeKeyDown},
        {"zoom", [](CWindow& w, EVENT_DATA* e) { w.OnGestureZoom(e); }, SEventRecord::kTypeZoom},
        {"pan", [](CWindow& w, EVENT_DATA* e) { w.OnGesturePan(e); }, SEventRecord::kTypePan},
        {"rotate", [](CWindow& w, EVENT_DATA* e) { w.OnGestureRorate(e); }, SEventRecord::kTypeRotate},
        {"two-finger tap", [](CWindow& w, EVENT_DATA* e) { w.OnGestureTwoFingerTap(e); },
         SEventRecord::kTypeTwoFingerTap},
        {"press and tap", [](CWindow& w, EVENT_DATA* e) { w.OnGesturePressAndTap(e); },
         SEventRecord::kTypePressAndTap},
    };
    m_pA->Open();
    m_pB->Open();
    for (const Case& c : cases) {
        m_pB->Activate();
        m_pA->m_Kinds.clear();
        EVENT_DATA event{};
        c.call(*m_pA, &event);
        EXPECT_EQ(g_WindowSystem.pcGetActiveWindow(), m_pA.get()) << c.what;
        std::vector<int32_t> expected{SEventRecord::kTypeActivate};
        if (c.ownKind != 0) {
            expected.push_back(c.ownKind);
        }
        EXPECT_EQ(m_pA->m_Kinds, expected) << c.what;
    }

    // A closed window is not activated by its handlers.
    m_pA->Close();
    EVENT_DATA event{};
    m_pA->OnMouseRightDown(&event);
    EXPECT_EQ(g_WindowSystem.pcGetActiveWindow(), m_pB.get());
}

TEST_F(WindowTest, AWindowGetsABaseSpriteOverItsRectangleOnlyWithAnAllocator) {
    EXPECT_EQ(m_pA->pcGetBaseSprite()->rcGetArea(), CREGION(0, 0, 200, 100));
    EXPECT_TRUE(m_pA->isWindow());

    CWindow bare;
    EXPECT_FALSE(bare.Create(3, 0, CREGION(0, 0, 10, 10), nullptr, nullptr));
    EXPECT_EQ(bare.pcGetBaseSprite(), nullptr);
    CWindow placed;
    EXPECT_TRUE(placed.Create(4, 0, CREGION(5, 5, 30, 20), nullptr, &m_Heap));
    EXPECT_EQ(placed.pcGetBaseSprite()->rcGetArea(), CREGION(0, 0, 30, 20));
    const uint32_t used = m_Heap.GetUsedSize();
    {
        CWindow gone(5, 0, CREGION(0, 0, 8, 8), nullptr, &m_Heap);
        EXPECT_GT(m_Heap.GetUsedSize(), used);
    }
    EXPECT_EQ(m_Heap.GetUsedSize(), used);
}

}  // namespace window_test
