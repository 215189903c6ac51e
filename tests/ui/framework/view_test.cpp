// The view: its flags from construction on, the child list by ascending priority with stable ties,
// the base sprite that comes from the view's allocator and goes back, hit tests with and without
// pixel testing, cover tests, notification delivery up the parent chain, the records each handler
// sends, focus, visibility and sprite registration.
#include "ui/framework/view.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/memory/memory_allocator.h"
#include "gfx/resources/pixel_format.h"
#include "platform/kernel/os_time.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"

namespace view_test {

// Builds small trees of views, calls the view's methods on them directly and compares the flags,
// links, sprites and records left behind. Most checks are tables: a case sets up fresh views,
// makes a call and states the expected outcome. ViewTest gives a test its own heap and an active
// sprite screen, and ViewRecordTest adds a stepped clock and one filled event. CRecordingView is
// the listening end, placed wherever a record may or may not arrive. The window system and the
// system manager are global, so tests that change focus, panning or the manager leave them reset
// for the tests that follow.
constexpr uint32_t kHeapSize = 0x10000;

// A view that keeps every record that reaches its EventHandle.
class CRecordingView : public CView {
public:
    using CView::CView;
    // Stores a copy and forwards nothing. A record that still shows up in the parent was therefore
    // carried there by CallEventHandle or the handler that sent it, not by this override.
    void EventHandle(SEventRecord& record) override { m_Records.push_back(record); }
    // Switches flags by mask where a test needs one bit on its own: pixel hit, pass event or
    // parent focus.
    void SetFlags(uint32_t bits, bool on) { SetFlagBits(bits, on); }
    std::vector<SEventRecord> m_Records;
};

class ViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on
        // a heap that failed to start.
        ASSERT_TRUE(m_Heap.Init(m_Memory.get(), kHeapSize, 4, 4, 16));
        // Sprites register with the active sprite screen.
        CQuorSpriteScreenManager::AddSpriteScreen(&m_Screen);
    }

    // Declared before the heap that is laid over it: members are destroyed in reverse order, so
    // the bytes outlive the allocator. Views and surfaces local to a test body go before both.
    std::unique_ptr<uint8_t[]> m_Memory{new uint8_t[kHeapSize]};
    ovra::CMemoryAllocator m_Heap;
    CQuorSpriteScreen m_Screen;
};

// The children of parent, first to last, checked against the backward links on the way.
std::vector<CView*> ChildrenOf(const CView& parent) {
    std::vector<CView*> out;
    // Starts as null because the first child must have no predecessor. After the walk it holds the
    // last child visited, or null for an empty list, which is what the parent's last link must
    // equal in either case.
    CView* previous = nullptr;
    for (CView* c = parent.pcGetFirstChild(); c != nullptr; c = c->pcGetNextView()) {
        EXPECT_EQ(c->pcGetPrevView(), previous);
        EXPECT_EQ(c->pGetParent(), &parent);
        out.push_back(c);
        previous = c;
    }
    EXPECT_EQ(parent.pcGetLastChild(), previous);
    return out;
}

TEST_F(ViewTest, ViewsStartVisibleEnabledAndPassingEventsAndKeepTheirFlags) {
    CView view;
    // Compares the whole flag word, before Create has run, so any extra bit set by the default
    // constructor fails here too.
    EXPECT_EQ(view.dwGetFlag(), CView::kFlagVisible | CView::kFlagEnable | CView::kFlagPassEvent);
    ASSERT_TRUE(view.Create(996147, 0x10000000, CREGION(533, 556, 960, 188), nullptr, &m_Heap));
    EXPECT_EQ(view.uiGetId(), 996147u);
    EXPECT_EQ(view.uiGetPriority(), 0x10000000u);
    EXPECT_EQ(view.rcGetArea(), CREGION(533, 556, 960, 188));
    EXPECT_EQ(view.pGetAllocator(), &m_Heap);

    // Visibility and enabling are separate bits: clearing one leaves the other, and showing the
    // view again while it is disabled must not enable it.
    view.SetVisible(0);
    EXPECT_EQ(view.dwGetFlag(), CView::kFlagEnable | CView::kFlagPassEvent);
    view.SetEnable(0);
    view.SetVisible(1);
    EXPECT_EQ(view.dwGetFlag(), CView::kFlagVisible | CView::kFlagPassEvent);

    CView placed(5, 7, CREGION(1, 2, 3, 4), &view, nullptr);
    EXPECT_EQ(placed.dwGetFlag(), CView::kFlagVisible | CView::kFlagEnable | CView::kFlagPassEvent);
    EXPECT_EQ(placed.pGetParent(), &view);
    EXPECT_EQ(view.pcGetFirstChild(), nullptr);  // placing is not adding
    // Absolute position is the parent's plus its own: 533 + 1 and 556 + 2. The parent link given
    // to the constructor is enough for this, although the view is in no child list.
    EXPECT_EQ(placed.ptGetAreaPosAbs(), CNPOINT(534, 558));
    // The climb ends at the last field that has no parent. A view with nothing above it answers
    // null, not itself.
    EXPECT_EQ(placed.pcGetTopParentField(), &view);
    EXPECT_EQ(view.pcGetTopParentField(), nullptr);
}

TEST_F(ViewTest, ChildrenAreOrderedByPriorityAndEqualPrioritiesKeepTheOrderOfAdding) {
    // A new child goes behind those of equal priority. With priorities 1, 3, 2, 3, 2 the order
    // becomes index 0 (1), then 2 and 4 (both 2), then 1 and 3 (both 3).
    struct Case {
        std::vector<uint32_t> priorities;
        std::vector<int> expected;  // indices into priorities, first child to last
    };
    const Case cases[] = {
        {{5, 3, 5}, {1, 0, 2}},
        {{1, 2, 3}, {0, 1, 2}},
        {{3, 2, 1}, {2, 1, 0}},
        {{2, 2, 2}, {0, 1, 2}},
        {{1, 3, 2, 3, 2}, {0, 2, 4, 1, 3}},
        {{4, 0, 4, 0}, {1, 3, 0, 2}},
    };
    for (const Case& c : cases) {
        CView parent;
        std::vector<std::unique_ptr<CView>> children;
        for (uint32_t p : c.priorities) {
            // Made without a parent, so the parent link that ChildrenOf checks can come from
            // AddView alone. The vector is declared after the parent, so the children are
            // destroyed while the parent still exists.
            children.push_back(std::make_unique<CView>(0, p, CREGION(), nullptr, nullptr));
            parent.AddView(children.back().get());
        }
        // Adding null must leave the list as it is; the order check below would show a stray or
        // broken link.
        parent.AddView(nullptr);
        std::vector<CView*> expected;
        for (int i : c.expected) {
            expected.push_back(children[static_cast<size_t>(i)].get());
        }
        EXPECT_EQ(ChildrenOf(parent), expected) << "case " << &c - cases;
    }
}

TEST_F(ViewTest, ChildrenAreRemovedInPlaceAndForgetTheirParent) {
    CView parent;
    CView a(1, 1, CREGION(), nullptr, nullptr);
    CView b(2, 2, CREGION(), nullptr, nullptr);
    CView c(3, 3, CREGION(), nullptr, nullptr);
    CView stranger(4, 4, CREGION(), nullptr, nullptr);
    for (CView* v : {&a, &b, &c}) {
        parent.AddView(v);
    }
    // A view made with the parent but never added is no child: the list stays whole.
    CView unlisted(5, 0, CREGION(), &parent, nullptr);
    // Three removals that must change nothing: a view with no parent, one that names this parent
    // but is not listed, and null. The unlisted view has no neighbours, just like an only child,
    // so a removal that went by its parent link alone would empty the list.
    parent.DelView(&stranger);
    parent.DelView(&unlisted);
    parent.DelView(nullptr);
    EXPECT_EQ(ChildrenOf(parent), (std::vector<CView*>{&a, &b, &c}));

    // Taking out the middle has to join a and c in both directions, and b must drop its own links
    // so that it can be added elsewhere without dragging old neighbours along.
    parent.DelView(&b);  // middle
    EXPECT_EQ(ChildrenOf(parent), (std::vector<CView*>{&a, &c}));
    EXPECT_EQ(b.pGetParent(), nullptr);
    EXPECT_EQ(b.pcGetPrevView(), nullptr);
    EXPECT_EQ(b.pcGetNextView(), nullptr);
    parent.DelView(&c);  // last
    EXPECT_EQ(ChildrenOf(parent), (std::vector<CView*>{&a}));
    // Adding c again shows that a removed view can return, and gives a two-view list in which a is
    // removed from the front.
    parent.AddView(&c);
    parent.DelView(&a);  // first
    EXPECT_EQ(ChildrenOf(parent), (std::vector<CView*>{&c}));
    parent.DelView(&c);  // only
    EXPECT_EQ(parent.pcGetFirstChild(), nullptr);
    EXPECT_EQ(parent.pcGetLastChild(), nullptr);
    EXPECT_EQ(c.pGetParent(), nullptr);
}

// The parent view is the view a field hangs under, whatever its own kind, and none under a field
// that is not a view (a sprite) or with no parent at all; the view above a view's tree is its top
// field when that is a view.
TEST_F(ViewTest, TheParentViewIsTheViewAboveAndNoneAboveAFieldThatIsNoView) {
    CView plain;
    CRecordingView derived(9, 0, CREGION(), nullptr, nullptr);
    // A sprite is a field but not a view, so it can stand as a parent and still give no parent
    // view.
    CQuorSprite sprite;
    struct SCase {
        const char* pName;
        CField* pParent;
        const CView* pExpected;
    };
    const SCase cases[] = {
        {"no parent", nullptr, nullptr},
        {"a plain view", &plain, &plain},
        {"a derived view", &derived, &derived},
        {"a sprite", &sprite, nullptr},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pName);
        // The parent is passed to the constructor and AddView is not called: the lookup depends on
        // the parent link, not on the child list.
        CView child(1, 1, CREGION(), c.pParent, nullptr);
        EXPECT_EQ(child.pcGetParentView(), c.pExpected);
        // Asked through a const reference to the base type, so the answer has to come from the
        // object's real kind and not from the type the caller holds.
        const CField& asField = child;
        EXPECT_EQ(asField.pcAsView(), &child);
        if (c.pParent != nullptr) {
            const CField& parent = *c.pParent;
            EXPECT_EQ(parent.pcAsView(), c.pExpected);
        }
    }
    // Up a chain of views under a sprite: each link finds its view, the sprite ends the climb.
    CView top(1, 1, CREGION(), &sprite, nullptr);
    CView middle(2, 2, CREGION(), &top, nullptr);
    CView leaf(3, 3, CREGION(), &middle, nullptr);
    std::vector<const CView*> climbed;
    // The loop needs the null that top gives for its sprite parent. If the sprite were taken for a
    // view, the climb would go on past the three views expected below.
    for (const CView* v = &leaf; v != nullptr; v = v->pcGetParentView()) {
        climbed.push_back(v);
    }
    EXPECT_EQ(climbed, (std::vector<const CView*>{&leaf, &middle, &top}));
}

TEST_F(ViewTest, BaseSpriteComesFromTheAllocatorFollowsTheViewAndGoesBack) {
    // The heap's level before any sprite exists. The test has to come back to exactly this figure
    // after Destroy, or something was not returned.
    const uint32_t used = m_Heap.GetUsedSize();
    CView bare;
    EXPECT_FALSE(bare.CreateBaseSprite(CREGION(0, 0, 960, 188)));  // no allocator
    EXPECT_EQ(bare.rgGetBaseSpriteSurfaceRegion(), CREGION());
    // With no base sprite and no children no step can fail, so the result is true.
    EXPECT_TRUE(bare.bAddToManager());  // nothing to register

    CView view;
    ASSERT_TRUE(view.Create(7, 0x100, CREGION(0, 0, 960, 188), nullptr, &m_Heap));
    ASSERT_TRUE(view.CreateBaseSprite(CREGION(0, 0, 960, 188)));
    // The cost of one sprite. After the second CreateBaseSprite the figure must be the same: a
    // larger one would mean the replaced sprite still holds its memory.
    const uint32_t withOne = m_Heap.GetUsedSize();
    EXPECT_GT(withOne, used);
    ASSERT_TRUE(view.CreateBaseSprite(CREGION(0, 0, 960, 188)));  // replaces the first
    EXPECT_EQ(m_Heap.GetUsedSize(), withOne);
    // Fetched after the replacement, since a pointer taken from the first creation could refer to
    // a sprite that has been given back.
    CQuorSprite* sprite = view.pcGetBaseSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->uiGetPriority(), 0x100u);
    EXPECT_EQ(sprite->rcGetArea(), CREGION(0, 0, 960, 188));
    EXPECT_EQ(sprite->eGetDrawType(), static_cast<DRAW_TYPE>(2));

    CQuorSurface surface;
    EXPECT_EQ(view.pcGetBaseSpriteSurface(), nullptr);
    view.SetBaseSpriteSurface(&surface);
    view.SetBaseSpriteSurfaceRegion(CREGION(4, 5, 6, 7));
    EXPECT_EQ(view.pcGetBaseSpriteSurface(), &surface);
    EXPECT_EQ(view.rgGetBaseSpriteSurfaceRegion(), CREGION(4, 5, 6, 7));

    // The sprite follows the view's size from its own origin, its priority and its visibility.
    view.SetArea(CREGION(30, 40, 100, 50));
    // The view moves to (30, 40), but the sprite keeps its origin at (0, 0) and takes over just
    // the size, 100 x 50.
    EXPECT_EQ(sprite->rcGetArea(), CREGION(0, 0, 100, 50));
    view.SetAreaSize(80, 20);
    EXPECT_EQ(sprite->rcGetArea(), CREGION(0, 0, 80, 20));
    EXPECT_EQ(view.rcGetArea(), CREGION(30, 40, 80, 20));
    view.ChangePriority(0x200);
    EXPECT_EQ(sprite->uiGetPriority(), 0x200u);
    view.SetVisible(0);
    EXPECT_FALSE(sprite->isVisible());

    EXPECT_TRUE(view.bAddToManager());
    EXPECT_TRUE(sprite->isInManager());
    EXPECT_TRUE(view.bRemoveFromManager());
    EXPECT_FALSE(sprite->isInManager());

    // Registers the sprite again so that Destroy meets one still in the manager. Freeing it
    // without removing it first would leave the manager pointing at returned memory.
    view.bAddToManager();
    view.Destroy();  // the sprite leaves the manager and its memory goes back
    EXPECT_EQ(view.pcGetBaseSprite(), nullptr);
    EXPECT_EQ(m_Heap.GetUsedSize(), used);
}

TEST_F(ViewTest, AViewGoingOutOfScopeGivesItsBaseSpriteBack) {
    // Measures the destructor's path: the inner block ends without a call to Destroy, and the used
    // size must still fall back to this value.
    const uint32_t used = m_Heap.GetUsedSize();
    {
        CView view;
        ASSERT_TRUE(view.Create(7, 0, CREGION(), nullptr, &m_Heap));
        ASSERT_TRUE(view.CreateBaseSprite(CREGION(0, 0, 8, 8)));
    }
    EXPECT_EQ(m_Heap.GetUsedSize(), used);
}

// An 8 x 4 surface shown from its source region (4, 0, 4, 4) by a 4 x 4 view placed at (10, 20)
// under a parent at (100, 200): surface pixels (5, 2) and (2, 3) are opaque, (1, 2) and (6, 3) clear,
// so a test that forgets the source region's origin answers the other way.
TEST_F(ViewTest, PixelHitTestsReadTheBaseSpriteThroughItsSourceRegion) {
    CQuorSurface surface;
    ASSERT_TRUE(surface.bCreateEmptyImage(8, 4, &m_Heap, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
    uint32_t* pixels = nullptr;
    // The lock returns the pitch in bytes. Divided by the 4 bytes of a pixel it becomes a step in
    // uint32_t, so pixel (x, y) is at y * pitch + x, even when rows are padded beyond 8 pixels.
    const uint32_t pitch = surface.pdwGetPixelDataAndLock(&pixels) / 4;  // rows lie a pitch apart
    ASSERT_NE(pitch, 0u);
    // Written as bytes in the order R, G, B, A, so alpha is the fourth byte in memory whatever the
    // byte order of the machine.
    const uint8_t opaque[4] = {10, 20, 30, 255};
    std::memcpy(&pixels[2 * pitch + 5], opaque, 4);
    std::memcpy(&pixels[3 * pitch + 2], opaque, 4);
    surface.UnlockPixelData();

    CView parent(1, 0, CREGION(100, 200, 50, 50), nullptr, &m_Heap);
    CRecordingView view(2, 1, CREGION(10, 20, 4, 4), &parent, &m_Heap);
    ASSERT_TRUE(view.CreateBaseSprite(CREGION(0, 0, 4, 4)));
    view.SetBaseSpriteSurface(&surface);
    // View point (1, 2) now reads surface pixel (4 + 1, 0 + 2) = (5, 2), which is opaque, and (2,
    // 3) reads (6, 3), which is clear.
    view.SetBaseSpriteSurfaceRegion(CREGION(4, 0, 4, 4));

    struct Case {
        CNPOINT point;  // relative to the view
        bool plain;     // without pixel testing
        bool pixel;     // with it
    };
    // A 4 x 4 view holds x and y from 0 to 3, so 4 and -1 are outside. Points outside are refused
    // in both modes; the pixel test can turn a hit into a miss but not the reverse.
    const Case cases[] = {
        {CNPOINT(1, 2), true, true},    // surface (5, 2)
        {CNPOINT(2, 3), true, false},   // surface (6, 3)
        {CNPOINT(0, 0), true, false},   // surface (4, 0)
        {CNPOINT(4, 0), false, false},  // right of the view
        {CNPOINT(-1, 2), false, false},
        {CNPOINT(1, 4), false, false},  // below the view
    };
    for (bool pixelTest : {false, true}) {
        view.SetFlags(CView::kFlagPixelHit, pixelTest);
        for (const Case& c : cases) {
            const bool expected = pixelTest ? c.pixel : c.plain;
            EXPECT_EQ(view.isInView(c.point), expected) << c.point.x << "," << c.point.y << " pixel " << pixelTest;
            // The offset is the parent's position plus the view's, (100, 200) + (10, 20). Point
            // (1, 2) is asked as (111, 222) and must get the same answer as the relative test.
            EXPECT_EQ(view.isInViewAbs(c.point + CNPOINT(110, 220)), expected)
                << c.point.x << "," << c.point.y << " pixel " << pixelTest;
        }
    }
    // A view of zero size holds no point.
    CView empty(3, 1, CREGION(0, 0, 0, 4), nullptr, nullptr);
    // One zero dimension is enough: the height is 4, but with width 0 no x satisfies 0 <= x < 0.
    EXPECT_FALSE(empty.isInView(CNPOINT(0, 0)));
    view.SetBaseSpriteSurface(nullptr);
}

// A pixel-testing view over a block-compressed picture: nothing there is known to be clear, so the
// whole view is taken (its bytes are blocks, not pixels with an alpha).
TEST_F(ViewTest, APixelTestOverACompressedPictureTakesTheWholeView) {
    CQuorSurface surface;
    ASSERT_TRUE(surface.bCreateImage(64, 64, 0, &m_Heap, ovra::OVRA_PIXEL_FORMAT_BC1, 0));
    uint32_t* pixels = nullptr;
    const uint32_t pitch = surface.pdwGetPixelDataAndLock(&pixels);
    ASSERT_NE(pixels, nullptr);
    // BC1 stores 4 x 4 pixel blocks, so 64 pixel rows make 16 rows of blocks, each a pitch in
    // bytes apart. Zero bytes read as RGBA would have alpha 0, so a test that took blocks for
    // pixels would refuse the points below.
    std::memset(pixels, 0, static_cast<size_t>(pitch) * 16u);
    surface.UnlockPixelData();

    CRecordingView view(2, 1, CREGION(0, 0, 8, 8), nullptr, &m_Heap);
    ASSERT_TRUE(view.CreateBaseSprite(CREGION(0, 0, 8, 8)));
    view.SetBaseSpriteSurface(&surface);
    // The bottom right corner of the picture. Pixel rows 56 to 63 used directly as row numbers
    // would lie far beyond the 16 rows of blocks that exist.
    view.SetBaseSpriteSurfaceRegion(CREGION(56, 56, 8, 8));
    view.SetFlags(CView::kFlagPixelHit, true);
    for (const CNPOINT point : {CNPOINT(0, 0), CNPOINT(7, 7), CNPOINT(3, 5)}) {
        EXPECT_TRUE(view.isInView(point)) << point.x << "," << point.y;
    }
    // The bounds still apply: x = 8 is just outside a view 8 wide.
    EXPECT_FALSE(view.isInView(CNPOINT(8, 0)));
    view.SetBaseSpriteSurface(nullptr);
}

// root: a (5) at (0, 0, 30, 10); b (5) over a; c (9) at (0, 0, 10, 10); d (1) at (20, 0, 10, 10) with
// its child e (7) at (0, 0, 5, 5), so e covers (20..24, 0..4) of the screen.
TEST_F(ViewTest, OverlapCountsOnlyEnabledVisibleViewsOfHigherPriorityAcrossLevels) {
    CRecordingView root(0, 0, CREGION(0, 0, 100, 100), nullptr, nullptr);
    CRecordingView a(1, 5, CREGION(0, 0, 30, 10), nullptr, nullptr);
    CRecordingView b(2, 5, CREGION(0, 0, 30, 10), nullptr, nullptr);
    CRecordingView c(3, 9, CREGION(0, 0, 10, 10), nullptr, nullptr);
    CRecordingView d(4, 1, CREGION(20, 0, 10, 10), nullptr, nullptr);
    CRecordingView e(5, 7, CREGION(0, 0, 5, 5), nullptr, nullptr);
    // a and b share priority 5 and b is added later, so b lies after a in the list. Being later is
    // not enough to count as an overlap.
    for (CView* v : {&a, &b, &c, &d}) {
        root.AddView(v);
    }
    d.AddView(&e);

    EXPECT_FALSE(root.isOverlap(CNPOINT(1, 1)));  // no parent
    EXPECT_TRUE(a.isOverlap(CNPOINT(1, 1)));      // c covers it
    EXPECT_FALSE(a.isOverlap(CNPOINT(15, 1)));    // only b (equal priority) covers it
    // d has priority 1, below a's 5, yet the search has to go on into it: its child e has 7 and
    // covers x 20 to 24. Skipping the subtree of a lower view would miss e.
    EXPECT_TRUE(a.isOverlap(CNPOINT(22, 2)));     // e, a grandchild of higher priority
    EXPECT_FALSE(a.isOverlap(CNPOINT(22, 7)));    // d only, of lower priority
    EXPECT_FALSE(c.isOverlap(CNPOINT(1, 1)));     // nothing above c

    // Disabling and hiding are tried one at a time. c is enabled again before it is hidden, so
    // each state alone is shown to take it out of the test.
    c.SetEnable(0);
    EXPECT_FALSE(a.isOverlap(CNPOINT(1, 1)));
    c.SetEnable(1);
    c.SetVisible(0);
    EXPECT_FALSE(a.isOverlap(CNPOINT(1, 1)));
    d.SetVisible(0);  // hides e with it
    EXPECT_FALSE(a.isOverlap(CNPOINT(22, 2)));
}

// Child (pass) -> parent -> grandparent: which EventHandles a record reaches.
TEST_F(ViewTest, RecordsClimbWhileViewsAreEnabledAndPassEventsOn) {
    struct Case {
        const char* what;
        bool childEnabled;
        bool childPasses;
        bool parentEnabled;
        bool viaParent;  // CallEventHandleParent instead of CallEventHandle
        size_t child, parent, grand;
    };
    // The sender must be enabled for anything to happen, and its pass flag decides whether the
    // record leaves it. Both gates also hold when delivery starts at the parent. A disabled parent
    // ends the climb: the grandparent gets nothing, so the record does not jump over it.
    const Case cases[] = {
        {"all on", true, true, true, false, 1, 1, 1},
        {"disabled sender", false, true, true, false, 0, 0, 0},
        {"no pass", true, false, true, false, 1, 0, 0},
        {"disabled parent", true, true, false, false, 1, 0, 0},
        {"from parent", true, true, true, true, 0, 1, 1},
        {"from parent, no pass", true, false, true, true, 0, 0, 0},
        {"from parent, disabled sender", false, true, true, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CRecordingView grand(1, 0, CREGION(), nullptr, nullptr);
        CRecordingView parent(2, 0, CREGION(), nullptr, nullptr);
        CRecordingView child(3, 0, CREGION(), nullptr, nullptr);
        grand.AddView(&parent);
        parent.AddView(&child);
        child.SetEnable(c.childEnabled ? 1 : 0);
        child.SetFlags(CView::kFlagPassEvent, c.childPasses);
        parent.SetEnable(c.parentEnabled ? 1 : 0);
        SEventRecord record{SEventRecord::kTypePush, 3};
        if (c.viaParent) {
            child.CallEventHandleParent(record);
        } else {
            // With everything on, one call gives one record at each of the three levels, so the
            // counts also catch a record delivered twice on its way up.
            child.CallEventHandle(record);
        }
        EXPECT_EQ(child.m_Records.size(), c.child) << c.what;
        EXPECT_EQ(parent.m_Records.size(), c.parent) << c.what;
        EXPECT_EQ(grand.m_Records.size(), c.grand) << c.what;
    }
}

class ViewRecordTest : public ViewTest {
protected:
    // Fits in 32 bits, so the cast in the time check loses nothing. Records from every sending
    // case are compared with this exact value, so the clock must not advance while the handlers
    // run.
    static constexpr int64_t kClockMs = 123456789;
    void SetUp() override {
        ViewTest::SetUp();
        plat::SteppedClockStart(OSMillisecondsToTicks(kClockMs));
        // The fields get values that differ from each other and from the view id 77, so a handler
        // that copies the wrong field fails the comparison.
        m_Event.dwParam = 0x55;
        m_Event.fValue = 1.5f;
        m_Event.ptPos = CNPOINT(3, 4);
        m_Event.ptExt = CNPOINT(5, 6);
        m_Event.dwKey = 0x99;
    }
    void TearDown() override { plat::SteppedClockStop(); }

    EVENT_DATA m_Event{};
};

TEST_F(ViewRecordTest, EachHandlerSendsItsKindWithTheFieldsOfThatKind) {
    using Handler = void (*)(CView&, EVENT_DATA*);
    struct Case {
        const char* what;
        // The handlers differ in name and one takes no event, so each case wraps its call in a
        // lambda without captures, which converts to this plain function pointer.
        Handler call;
        int32_t kind;  // 0: sends nothing
        uint32_t id;
        CREGION region;
        uint32_t param;
        float value;
        CREGION region2;
    };
    // The shapes a region can take in a record: a point is a region of size zero, a record without
    // a point of its own takes the pointer position, here (-1, -1), and a touch range joins ptPos
    // and ptExt into (3, 4, 5, 6).
    const CREGION pt(3, 4, 0, 0);
    const CREGION mouse(-1, -1, 0, 0);  // no pointer cursor
    const CREGION range(3, 4, 5, 6);
    const CREGION none;
    // The id depends on the kind: mouse records carry the view's id 77, key records the key 0x99,
    // and gestures after the beginning carry dwParam 0x55. Move and left up pass dwParam on as the
    // parameter instead. Zoom and rotate are the cases that carry fValue. Left repeat shares kind
    // 2 with left up but has no event to take a point or parameter from.
    const Case cases[] = {
        {"move", [](CView& v, EVENT_DATA* e) { v.OnMouseMove(e); }, 1, 77, pt, 0x55, 0.0f, pt},
        {"left up", [](CView& v, EVENT_DATA* e) { v.OnMouseLeftUp(e); }, 2, 77, pt, 0x55, 0.0f, pt},
        {"left repeat", [](CView& v, EVENT_DATA*) { v.OnMouseLeftRepeat(); }, 2, 77, mouse, 0, 0.0f, none},
        {"left double", [](CView& v, EVENT_DATA* e) { v.OnMouseLeftDouble(e); }, 4, 77, pt, 0, 0.0f, pt},
        {"right up", [](CView& v, EVENT_DATA* e) { v.OnMouseRightUp(e); }, 3, 77, pt, 0, 0.0f, pt},
        {"right double", [](CView& v, EVENT_DATA* e) { v.OnMouseRightDouble(e); }, 5, 77, pt, 0, 0.0f, pt},
        {"key", [](CView& v, EVENT_DATA* e) { v.OnKeyDown(e); }, 7, 0x99, mouse, 0, 0.0f, none},
        {"sys key", [](CView& v, EVENT_DATA* e) { v.OnSysKeyDown(e); }, 7, 0x99, mouse, 0, 0.0f, none},
        {"gesture begin", [](CView& v, EVENT_DATA* e) { v.OnGestureBegin(e); }, 15, 0x7FFFFFFF, pt, 0, 0.0f, pt},
        {"zoom", [](CView& v, EVENT_DATA* e) { v.OnGestureZoom(e); }, 16, 0x55, pt, 0, 1.5f, pt},
        {"pan", [](CView& v, EVENT_DATA* e) { v.OnGesturePan(e); }, 17, 0x55, pt, 0, 0.0f, pt},
        {"rotate", [](CView& v, EVENT_DATA* e) { v.OnGestureRorate(e); }, 18, 0x55, pt, 0, 1.5f, pt},
        {"two-finger tap", [](CView& v, EVENT_DATA* e) { v.OnGestureTwoFingerTap(e); }, 19, 0x55, pt, 0, 0.0f, pt},
        {"press and tap", [](CView& v, EVENT_DATA* e) { v.OnGesturePressAndTap(e); }, 20, 0x55, pt, 0, 0.0f, pt},
        {"touch range", [](CView& v, EVENT_DATA* e) { v.OnTouchRange(e); }, 21, 0x55, range, 0, 0.0f, range},
        {"wheel", [](CView& v, EVENT_DATA* e) { v.OnMouseWheel(e); }, 0, 0, none, 0, 0.0f, none},
        {"left down", [](CView& v, EVENT_DATA* e) { v.OnMouseLeftDown(e); }, 0, 0, none, 0, 0.0f, none},
        {"right down", [](CView& v, EVENT_DATA* e) { v.OnMouseRightDown(e); }, 0, 0, none, 0, 0.0f, none},
        {"key up", [](CView& v, EVENT_DATA* e) { v.OnKeyUp(e); }, 0, 0, none, 0, 0.0f, none},
        {"char", [](CView& v, EVENT_DATA* e) { v.OnChar(e); }, 0, 0, none, 0, 0.0f, none},
        {"sys key up", [](CView& v, EVENT_DATA* e) { v.OnSyskeyUp(e); }, 0, 0, none, 0, 0.0f, none},
    };
    for (const Case& c : cases) {
        // A new view for each case, so the count of one record below cannot include what an
        // earlier case sent.
        CRecordingView view(77, 0, CREGION(0, 0, 10, 10), nullptr, nullptr);
        c.call(view, &m_Event);
        if (c.kind == 0) {
            // These handlers stay silent even on an enabled view, so the comparison with a
            // disabled one would add nothing and is skipped.
            EXPECT_TRUE(view.m_Records.empty()) << c.what;
            continue;
        }
        // Fatal on purpose: with no record stored, reading m_Records[0] would be out of bounds.
        ASSERT_EQ(view.m_Records.size(), 1u) << c.what;
        const SEventRecord& r = view.m_Records[0];
        EXPECT_EQ(r.nType, c.kind) << c.what;
        EXPECT_EQ(r.uiId, c.id) << c.what;
        EXPECT_EQ(r.uiTime, static_cast<uint32_t>(kClockMs)) << c.what;
        EXPECT_EQ(r.rgRegion, c.region) << c.what;
        EXPECT_EQ(r.dwParam, c.param) << c.what;
        EXPECT_EQ(r.fValue, c.value) << c.what;
        EXPECT_EQ(r.rgRegion2, c.region2) << c.what;

        // A disabled view sends nothing.
        CRecordingView disabled(77, 0, CREGION(0, 0, 10, 10), nullptr, nullptr);
        disabled.SetEnable(0);
        c.call(disabled, &m_Event);
        EXPECT_TRUE(disabled.m_Records.empty()) << c.what;
    }
}

TEST_F(ViewRecordTest, FocusIsTakenOnlyWhileEnabledButAlwaysLost) {
    CRecordingView view(8, 0, CREGION(), nullptr, nullptr);
    view.OnSetFocus();
    EXPECT_NE(view.dwGetFlag() & CView::kFlagFocus, 0u);
    view.OnKillFocus();
    EXPECT_EQ(view.dwGetFlag() & CView::kFlagFocus, 0u);
    ASSERT_EQ(view.m_Records.size(), 2u);
    EXPECT_EQ(view.m_Records[0].nType, SEventRecord::kTypeFocus);
    EXPECT_EQ(view.m_Records[1].nType, SEventRecord::kTypeKillFocus);
    EXPECT_EQ(view.m_Records[0].uiId, 8u);

    view.OnSetFocus();
    view.SetEnable(0);
    // If a disabled view kept the flag here, it would still look focused after being enabled
    // again, although the focus had moved on.
    view.OnKillFocus();  // loses the flag, says nothing
    EXPECT_EQ(view.dwGetFlag() & CView::kFlagFocus, 0u);
    view.OnSetFocus();  // a disabled view takes no focus
    EXPECT_EQ(view.dwGetFlag() & CView::kFlagFocus, 0u);
    // The third record is from the second OnSetFocus, sent while the view was still enabled.
    // Neither the OnKillFocus nor the OnSetFocus after disabling adds one.
    EXPECT_EQ(view.m_Records.size(), 3u);
}

TEST_F(ViewTest, VisibilityReachesChildrenAndTheBackupRestoresOnlyWhatItHid) {
    CView parent(1, 0, CREGION(), nullptr, &m_Heap);
    CView child(2, 0, CREGION(), nullptr, nullptr);
    parent.AddView(&child);
    ASSERT_TRUE(parent.CreateBaseSprite(CREGION(0, 0, 4, 4)));
    // Hiding has to go down to the child and the base sprite, since both carry a visible flag of
    // their own; the later SetEnable must stay with the parent.
    parent.SetVisible(0);
    EXPECT_FALSE(child.isVisible());
    EXPECT_FALSE(parent.pcGetBaseSprite()->isVisible());
    parent.SetVisible(1);
    parent.SetEnable(0);
    EXPECT_TRUE(child.isEnable());  // enabling is the view's own

    struct Case {
        bool visibleBefore;
        int32_t first;
        bool visibleAfterFirst;
        bool markedAfterFirst;
        int32_t second;
        bool visibleAfterSecond;
    };
    // kFlagBackupHidden is the memory between the two calls. Hiding sets it if the view was
    // visible, and showing acts if it is set, so a view hidden for another reason is not revealed
    // by the backup.
    const Case cases[] = {
        {true, 0, false, true, 1, true},     // hidden by the backup, shown again
        {true, 1, true, false, 0, false},    // never hidden: showing changes nothing
        {false, 1, false, false, 1, false},  // invisible, never hidden: stays invisible
        {false, 0, false, false, 1, false},  // hidden while already invisible: not marked
    };
    for (const Case& c : cases) {
        CView view;
        view.SetVisible(c.visibleBefore ? 1 : 0);
        view.SetVisibleBackup(c.first);
        EXPECT_EQ(view.isVisible(), c.visibleAfterFirst) << &c - cases;
        EXPECT_EQ((view.dwGetFlag() & CView::kFlagBackupHidden) != 0, c.markedAfterFirst) << &c - cases;
        view.SetVisibleBackup(c.second);
        EXPECT_EQ(view.isVisible(), c.visibleAfterSecond) << &c - cases;
    }
}

// A child whose registration fails: the result is false, but every other step still runs.
class CFailingRegistrationView : public CView {
public:
    using CView::CView;
    // Fails without calling the base. Both overrides count in the same m_nCalls, so it stands at 1
    // after adding and at 2 after removing.
    bool bAddToManager() override {
        ++m_nCalls;
        return false;
    }
    bool bRemoveFromManager() override {
        ++m_nCalls;
        return false;
    }
    int m_nCalls = 0;
};

TEST_F(ViewTest, RegistrationRunsEveryStepAndFailsWhenOneFails) {
    CView root(1, 0, CREGION(), nullptr, &m_Heap);
    // Priority 1 puts this view before the one with priority 2 in the child list. A walk that
    // stopped at the first failure would leave the later view's sprite unregistered.
    CFailingRegistrationView failing(2, 1, CREGION(), nullptr, nullptr);
    CView after(3, 2, CREGION(), nullptr, &m_Heap);
    ASSERT_TRUE(root.CreateBaseSprite(CREGION(0, 0, 4, 4)));
    ASSERT_TRUE(after.CreateBaseSprite(CREGION(0, 0, 4, 4)));
    root.AddView(&failing);
    root.AddView(&after);

    EXPECT_FALSE(root.bAddToManager());
    EXPECT_EQ(failing.m_nCalls, 1);
    EXPECT_TRUE(root.pcGetBaseSprite()->isInManager());
    EXPECT_TRUE(after.pcGetBaseSprite()->isInManager());
    // Removal must be as thorough: giving up after the failing child could leave the later sprite
    // in the manager when its view is destroyed.
    EXPECT_FALSE(root.bRemoveFromManager());
    EXPECT_EQ(failing.m_nCalls, 2);
    EXPECT_FALSE(root.pcGetBaseSprite()->isInManager());
    EXPECT_FALSE(after.pcGetBaseSprite()->isInManager());
}

TEST_F(ViewTest, TheCursorFocusViewClimbsWhileTheParentStandsForTheView) {
    CRecordingView top(1, 0, CREGION(), nullptr, nullptr);
    CRecordingView middle(2, 0, CREGION(), nullptr, nullptr);
    CRecordingView leaf(3, 0, CREGION(), nullptr, nullptr);
    top.AddView(&middle);
    middle.AddView(&leaf);
    // Without the flag a view answers for itself; each flagged view hands the question one level
    // up, from leaf to middle and then to top.
    EXPECT_EQ(leaf.pcGetCursorFocusView(), &leaf);
    leaf.SetFlags(CView::kFlagParentFocus, true);
    EXPECT_EQ(leaf.pcGetCursorFocusView(), &middle);
    middle.SetFlags(CView::kFlagParentFocus, true);
    EXPECT_EQ(leaf.pcGetCursorFocusView(), &top);
    top.SetFlags(CView::kFlagParentFocus, true);  // no parent: stops there
    EXPECT_EQ(leaf.pcGetCursorFocusView(), &top);
}

TEST_F(ViewTest, DrawingAndNarrationWalkTheTree) {
    struct CCountingView : CView {
        using CView::CView;
        // Counts the visit and then continues with the base walk, so counting does not cut off the
        // views below.
        void DrawView() override {
            ++nDraws;
            CView::DrawView();
        }
        void DrawNarration(const char* text) override { pcText = text; }
        // Adds up the time and passes nothing on, so the sum shows exactly what the view above
        // handed down.
        void Update(float seconds) override { fSeconds += seconds; }
        int nDraws = 0;
        const char* pcText = nullptr;
        float fSeconds = 0.0f;
    };
    CCountingView root(1, 0, CREGION(), nullptr, nullptr);
    CView middle(2, 0, CREGION(), nullptr, nullptr);
    CCountingView leaf(3, 0, CREGION(), nullptr, nullptr);
    root.AddView(&middle);
    middle.AddView(&leaf);
    // The qualified call skips root's counting override and runs the base walk itself. It reaches
    // leaf through middle, a plain view, and one draw at the end means one visit per pass.
    root.CView::DrawView();
    // Starts at the plain view so that the base Update does the forwarding. 0.25 is exact in
    // binary, so the sum can be compared for equality.
    middle.Update(0.25f);
    EXPECT_EQ(leaf.nDraws, 1);
    EXPECT_EQ(leaf.fSeconds, 0.25f);

    const char* text = "narration";
    // Narration travels upwards, unlike drawing and updating: middle passes the text to root,
    // which keeps the pointer. It is cleared before the second call so that the old value cannot
    // pass for a new delivery.
    middle.DrawNarration(text);
    EXPECT_EQ(root.pcText, text);
    root.pcText = nullptr;
    middle.SetEnable(0);
    middle.DrawNarration(text);
    EXPECT_EQ(root.pcText, nullptr);
}

// A focused view that goes away leaves the window system without focus and hears nothing itself:
// its parent (which the dying view does not leave by itself) receives no focus-lost record.
TEST_F(ViewTest, DestroyingTheFocusedViewClearsTheFocusSilently) {
    CRecordingView parent(1, 0, CREGION(), nullptr, nullptr);
    // Created with new so that it can be deleted while its parent is still there to listen.
    auto* focused = new CRecordingView(2, 0, CREGION(), nullptr, nullptr);
    parent.AddView(focused);
    g_WindowSystem.SetFocusView(focused, 0);
    // Drops whatever taking the focus sent up, so that a record found at the end can come from the
    // deletion alone.
    parent.m_Records.clear();
    // By the time the base destructor runs, the derived EventHandle and its vector are gone, so
    // the dying view could not show a record. The parent is the place where one would appear.
    delete focused;
    EXPECT_EQ(g_WindowSystem.pGetFocusView(), nullptr);
    EXPECT_TRUE(parent.m_Records.empty());
}

TEST_F(ViewTest, ARootAnswersThePanSwitchAndChildrenAskTheirParent) {
    struct CPanningView : CView {
        using CView::CView;
        bool isEnablePan(const CNPOINT& /*point*/) const override { return true; }
    };
    CPanningView panning(1, 0, CREGION(), nullptr, nullptr);
    CView child(2, 0, CREGION(), nullptr, nullptr);
    CView root(3, 0, CREGION(), nullptr, nullptr);
    panning.AddView(&child);
    // With the global switch off, a view without a parent says no, while the child says yes
    // because its parent's override does. The child therefore follows its parent and not the
    // switch.
    g_WindowSystem.SetPanEnable(0);
    EXPECT_FALSE(root.isEnablePan(CNPOINT()));
    EXPECT_TRUE(child.isEnablePan(CNPOINT()));
    g_WindowSystem.SetPanEnable(1);
    EXPECT_TRUE(root.isEnablePan(CNPOINT()));
    g_WindowSystem.SetPanEnable(0);
}

// The direction handlers of the view holding the records move the focus in their own direction,
// and only that direction's repeat bit makes the press a held one that stops at the row's end.
TEST_F(ViewTest, DirectionRepeatHandlersMoveTheFocusAlongTheRecords) {
    using Handler = int32_t (*)(CView&, EVENT_DATA*);
    struct Case {
        const char* what;
        Handler call;
        bool vertical;
        int from;
        uint32_t repeat;
        int to;
    };
    const Handler down = [](CView& v, EVENT_DATA* e) { return v.on_ld_rdown(e); };
    const Handler up = [](CView& v, EVENT_DATA* e) { return v.on_lu_rdown(e); };
    const Handler left = [](CView& v, EVENT_DATA* e) { return v.on_ll_rdown(e); };
    const Handler right = [](CView& v, EVENT_DATA* e) { return v.on_lr_rdown(e); };
    // The row has three places, 0 to 2. A fresh press down from 2 wraps to 0, and up from 0 wraps
    // to 2. With the same direction's repeat bit set the focus stays at the end. With
    // WIDGET_PADFLAG_LU set, a press down still counts as fresh and wraps.
    const Case cases[] = {
        {"down", down, true, 0, 0, 1},
        {"down wraps on a press", down, true, 2, 0, 0},
        {"down held stops at the end", down, true, 2, WIDGET_PADFLAG_LD, 2},
        {"another direction held", down, true, 2, WIDGET_PADFLAG_LU, 0},
        {"up wraps", up, true, 0, 0, 2},
        {"right", right, false, 1, 0, 2},
        {"left wraps", left, false, 0, 0, 2},
        {"left held stops", left, false, 0, WIDGET_PADFLAG_LL, 0},
    };
    ASSERT_TRUE(g_SystemManager.bInit(nullptr));
    for (const Case& c : cases) {
        CView holder(1, 0, CREGION(), nullptr, &m_Heap);
        CView a(2, 0, CREGION(), nullptr, nullptr);
        CView b(3, 0, CREGION(), nullptr, nullptr);
        CView d(4, 0, CREGION(), nullptr, nullptr);
        CView* row[] = {&a, &b, &d};
        for (int i = 0; i < 3; ++i) {
            holder.AddView(row[i]);
            // All three records go into holder, so the handler is called on holder while the
            // current focus decides where the move starts. The last argument makes the row answer
            // to up and down, or to left and right.
            holder.AddPadInfoLoopArray(row[i], i, row, 3, c.vertical ? 1 : 0);
        }
        g_WindowSystem.SetFocusView(row[c.from], 0);
        // The event takes a pointer to a repeat word that can be written, and the case is const,
        // so a local copy is used that lives through the call.
        uint32_t repeat = c.repeat;
        EVENT_DATA event{};
        event.pdwRepeat = &repeat;
        EXPECT_EQ(c.call(holder, &event), 0) << c.what;
        EXPECT_EQ(g_WindowSystem.pGetFocusView(), row[c.to]) << c.what;
        // Clears the focus before the row goes out of scope, so the next case does not begin with
        // a view of this one.
        g_WindowSystem.SetFocusView(nullptr, 1);
    }
    g_SystemManager.Term();
}

}  // namespace view_test
