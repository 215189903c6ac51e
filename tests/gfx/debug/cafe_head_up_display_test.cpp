// The head-up display: pages bind at construction and unbind at destruction, the target moves on
// and the display disables when the target goes, the heading line names the state, the target page
// draws with the inputs it asks for, references to inputs and the device are counted, and the
// device's frame end draws the display through its debug writer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gfx/debug/cafe_head_up_display.h"
#include "gfx/debug/cafe_standard_input.h"
#include "gfx/debug/debug_text_fixture.h"

namespace cafe_head_up_display_test {

using ovra::CCafeGraphicsDevice;
using ovra::CHeadUpDisplay;
using ovra::CHeadUpDisplayResource;

// What the last page drawing saw.
struct SDrawSeen {
    int32_t nCalls = 0;
    ovra::CCafeStandardKeyboard* pKeyboard = nullptr;
    ovra::CCafeStandardMouse* pMouse = nullptr;
    ovra::CCafeStandardPad* pPad = nullptr;
};
// Global because the draw callback is a plain function that cannot carry state; SetUp clears it,
// since it outlives each test.
SDrawSeen g_Seen;

void DrawPage(CHeadUpDisplayResource* /*page*/, ovra::CDebugWriter* writer, ovra::CCafeStandardKeyboard* keyboard,
              ovra::CCafeStandardMouse* mouse, ovra::CCafeStandardPad* pad)
{
    ++g_Seen.nCalls;
    g_Seen.pKeyboard = keyboard;
    g_Seen.pMouse = mouse;
    g_Seen.pPad = pad;
    // The "#" makes a page's drawing visible in the text that Frame() returns.
    writer->Print("#");
}

// A page whose binding happens in the base constructor, before the name and device below are set;
// until then a virtual call does not reach these overrides. Unbinding likewise comes in the base
// destructor, when this part is already gone. Passing a null draw function gives a page that
// cannot draw.
class CTestPage : public CHeadUpDisplayResource {
public:
    CTestPage(const char* name, CCafeGraphicsDevice* device, DrawFunc draw = &DrawPage)
        : CHeadUpDisplayResource(draw), m_pcName(name), m_pDevice(device)
    {
    }
    // Pages live on the stack or in a unique_ptr, so a release must not free them.
    void InterRelease() override {}
    const char* GetPageName() const override { return m_pcName; }
    CCafeGraphicsDevice* GetTargetDevice() const override { return m_pDevice; }
    bool IsUseKeyboard() const override { return m_bKeyboard; }
    bool IsUseMouse() const override { return m_bMouse; }
    bool IsUsePad() const override { return m_bPad; }

    // The display asks through the virtual functions, so a test may change these flags after the
    // page is bound.
    bool m_bKeyboard = false;
    bool m_bMouse = false;
    bool m_bPad = false;

private:
    const char* m_pcName;
    CCafeGraphicsDevice* m_pDevice;
};

class CCountedKeyboard : public ovra::CCafeStandardKeyboard {
public:
    // Counts instead of freeing, so a test can tell whether the last reference was dropped.
    void InterRelease() override { ++m_nReleased; }
    int32_t m_nReleased = 0;
};
class CCountedMouse : public ovra::CCafeStandardMouse {
public:
    void InterRelease() override {}
};
class CCountedPad : public ovra::CCafeStandardPad {
public:
    void InterRelease() override {}
};

class HeadUpDisplayTest : public debug_text_fixture::DebugTextFixture {
protected:
    void SetUp() override
    {
        // The base comes first, because the display needs its allocator and the lines below its
        // writer.
        DebugTextFixture::SetUp();
        g_Seen = SDrawSeen{};
        m_pHud = CHeadUpDisplay::CreateHeadUpDisplayInternal(&m_Allocator);
        ASSERT_NE(m_pHud, nullptr);
        // The default of four columns would wrap the heading, and Text() would return it with line
        // breaks. The longest heading used here has 33 characters.
        m_Writer.Reset(0, 0, 64, 16);
    }

    void TearDown() override
    {
        // Asks for the current display rather than using m_pHud, which dangles when a test has
        // deleted the display itself.
        if (CHeadUpDisplay::GetHeadUpDisplay() != nullptr) {
            CHeadUpDisplay::DeleteHeadUpDisplay(CHeadUpDisplay::GetHeadUpDisplay());
        }
        DebugTextFixture::TearDown();
    }

    // The heading and whatever the page drew, as text.
    std::string Frame()
    {
        // The mark comes before the drawing so that the returned text holds this call's sprites
        // alone.
        Mark();
        // Without arguments Reset returns to the first cell but keeps the 64 columns.
        m_Writer.Reset();
        // Calls the frame-end hook directly, inside the batch that SetUp opened.
        m_pHud->OnEndRenderingWithBegin2D(&m_Writer);
        return Text();
    }

    CHeadUpDisplay* m_pHud = nullptr;
};

TEST_F(HeadUpDisplayTest, OneDisplayExistsAndPagesBindAtConstructionInOrder)
{
    // With a display in place, a second call returns it without taking a reference, as the count
    // of 1 below shows.
    EXPECT_EQ(CHeadUpDisplay::CreateHeadUpDisplayInternal(nullptr), m_pHud);
    EXPECT_EQ(CHeadUpDisplay::GetHeadUpDisplay(), m_pHud);
    EXPECT_EQ(m_pHud->uiGetRefCount(), 1u);
    EXPECT_FALSE(m_pHud->IsEnable());
    CTestPage a("A", m_pDevice);
    CTestPage b("B", m_pDevice);
    EXPECT_EQ(m_pHud->uiGetBoundCount(), 2);
    // The first page bound becomes the target, and binding a second one does not change that.
    EXPECT_EQ(m_pHud->GetCurrentTarget(), &a);
    m_pHud->Bind(&a);  // already bound
    EXPECT_EQ(m_pHud->uiGetBoundCount(), 2);
    m_pHud->ForceSetTarget(&b);
    EXPECT_EQ(m_pHud->GetCurrentTarget(), &b);
    // Null is ignored; it does not clear the target.
    m_pHud->ForceSetTarget(nullptr);
    EXPECT_EQ(m_pHud->GetCurrentTarget(), &b);
}

TEST_F(HeadUpDisplayTest, UnbindingTheTargetMovesItOnAndDisablesTheDisplay)
{
    // Held by pointer so that each step can destroy one page at a chosen moment.
    auto a = std::make_unique<CTestPage>("A", m_pDevice);
    auto b = std::make_unique<CTestPage>("B", m_pDevice);
    auto c = std::make_unique<CTestPage>("C", m_pDevice);
    struct SStep {
        std::unique_ptr<CTestPage>* pGone;
        CTestPage* pTargetBefore;  // forced before the step (null: left as it is)
        CTestPage* pTargetAfter;
        bool bEnabledAfter;
    };
    // Plain copies, because the steps still need the addresses after the owning pointers are
    // emptied.
    CTestPage* pa = a.get();
    CTestPage* pb = b.get();
    CTestPage* pc = c.get();
    // From A, B, C with B as the target: removing B selects C, removing C wraps to A, and removing
    // A leaves no target.
    const SStep steps[] = {
        {&b, pb, pc, false},       // the target goes: the page after it
        {&c, nullptr, pa, false},  // the last page goes: back to the first
        {&a, nullptr, nullptr, false},
    };
    for (const SStep& s : steps) {
        if (s.pTargetBefore != nullptr) {
            m_pHud->ForceSetTarget(s.pTargetBefore);
        }
        // Enabled again before each step, so that a disabled display afterwards is the result of
        // the unbinding.
        m_pHud->ForceEnable(true);
        s.pGone->reset();
        EXPECT_EQ(m_pHud->GetCurrentTarget(), s.pTargetAfter);
        EXPECT_EQ(m_pHud->IsEnable(), s.bEnabledAfter);
    }
    EXPECT_EQ(m_pHud->uiGetBoundCount(), 0);

    // A page that is not the target goes without disturbing the display.
    CTestPage d("D", m_pDevice);
    // D was bound first and is the target, so E can go without any effect on it.
    auto e = std::make_unique<CTestPage>("E", m_pDevice);
    m_pHud->ForceEnable(true);
    e.reset();
    EXPECT_EQ(m_pHud->GetCurrentTarget(), &d);
    EXPECT_TRUE(m_pHud->IsEnable());
}

TEST_F(HeadUpDisplayTest, TheHeadingNamesTheStateAndOnlyAValidTargetDraws)
{
    m_pHud->SetGraphicsDevice(m_pDevice);
    EXPECT_EQ(Frame(), "-- OVRA HUD( 0)[DISABLE] --");
    m_pHud->ForceEnable(true);
    // Enabled but without a page, the display reports that instead of a name. The count is padded
    // to two places.
    EXPECT_EQ(Frame(), "-- OVRA HUD( 0)[NO_ENTRY] --");
    {
        CTestPage mute("MUTE", m_pDevice, nullptr);
        EXPECT_EQ(Frame(), "-- OVRA HUD( 1)[MUTE(INVALID)] --");
        EXPECT_FALSE(m_pHud->IsTargetUseKeyboard());
    }
    // The page that just went out of scope was the target, and its unbinding disabled the display.
    m_pHud->ForceEnable(true);
    // The address serves merely as a value different from m_pDevice. It is no device, so nothing
    // may read through it.
    CCafeGraphicsDevice* other = reinterpret_cast<CCafeGraphicsDevice*>(&g_Seen);
    CTestPage elsewhere("ELSE", other);
    EXPECT_EQ(Frame(), "-- OVRA HUD( 1)[ELSE(OTHER)] --");
    CTestPage page("PAGE", m_pDevice);
    // The page of the other device was bound first and is still the target, so this one has to be
    // forced.
    m_pHud->ForceSetTarget(&page);
    EXPECT_EQ(Frame(), "-- OVRA HUD( 2)[PAGE] --\n#");
    // A count of one also shows that none of the earlier frames called a draw function.
    EXPECT_EQ(g_Seen.nCalls, 1);
    m_pHud->ForceEnable(false);
    EXPECT_EQ(Frame(), "-- OVRA HUD( 2)[DISABLE] --");
    EXPECT_EQ(g_Seen.nCalls, 1);
    m_pHud->SetGraphicsDevice(nullptr);
}

TEST_F(HeadUpDisplayTest, TheTargetGetsOnlyTheInputsItAsksForAndInputsAreCounted)
{
    CCountedKeyboard keyboard;
    CCountedMouse mouse;
    CCountedPad pad;
    // Gives the keyboard a reference of its own, so the display's drop returns it to 1 and not to
    // zero. The mouse starts from 0 and returns to 0.
    keyboard.SetRefCount(1);
    m_pHud->SetKeyboard(&keyboard);
    m_pHud->SetMouse(&mouse);
    m_pHud->SetPad(&pad);
    EXPECT_EQ(keyboard.uiGetRefCount(), 2u);
    m_pHud->SetGraphicsDevice(m_pDevice);
    m_pHud->ForceEnable(true);
    CTestPage page("PAGE", m_pDevice);
    page.m_bKeyboard = true;
    page.m_bPad = true;
    Frame();
    EXPECT_EQ(g_Seen.pKeyboard, &keyboard);
    // A mouse is attached, but the page did not ask for it and gets null.
    EXPECT_EQ(g_Seen.pMouse, nullptr);
    EXPECT_EQ(g_Seen.pPad, &pad);
    EXPECT_TRUE(m_pHud->IsTargetUseKeyboard());
    EXPECT_FALSE(m_pHud->IsTargetUseMouse());
    EXPECT_TRUE(m_pHud->IsTargetUsePad());
    // Takes back the device's reference before the display is deleted.
    m_pHud->SetGraphicsDevice(nullptr);
    // Deleting the display drops its references.
    CHeadUpDisplay::DeleteHeadUpDisplay(m_pHud);
    EXPECT_EQ(CHeadUpDisplay::GetHeadUpDisplay(), nullptr);
    EXPECT_EQ(keyboard.uiGetRefCount(), 1u);
    EXPECT_EQ(mouse.uiGetRefCount(), 0u);
    EXPECT_EQ(keyboard.m_nReleased, 0);
}

TEST_F(HeadUpDisplayTest, TheDeviceHoldsAReferenceAndItsFrameEndDrawsTheDisplay)
{
    m_pHud->SetGraphicsDevice(m_pDevice);
    EXPECT_EQ(m_pDevice->pGetHeadUpDisplay(), m_pHud);
    // One reference from the creation and one held by the device.
    EXPECT_EQ(m_pHud->uiGetRefCount(), 2u);
    m_pHud->ForceEnable(true);
    CTestPage page("PAGE", m_pDevice);
    // A frame of the device with the writer attached: the overlay, then the display's page.
    PopColourTarget(m_pDevice, m_pTarget);
    // The surface was given up on the line above; clearing the pointer keeps TearDown from handing
    // it over a second time.
    m_pTarget = nullptr;
    // The display is drawn through the overlay's writer, so attaching it is what lets EndRendering
    // reach the page.
    m_pDevice->SetOverlayWriter(&m_Writer);
    m_pDevice->SetOverlayLevel(0);
    ASSERT_TRUE(m_pDevice->BeginRendering(0, 0, 1.0f, 0));
    m_pDevice->EndRendering(0);
    EXPECT_EQ(g_Seen.nCalls, 1);
    // A writer that is not a debug writer shows the overlay only.
    struct SPlain : ovra::IOverlayWriter {
        void SetForeGroundColor(uint32_t) override {}
        void Print(const char*) override {}
    } plain;
    m_pDevice->SetOverlayWriter(&plain);
    ASSERT_TRUE(m_pDevice->BeginRendering(0, 0, 1.0f, 0));
    m_pDevice->EndRendering(0);
    // Still one: the plain writer offers just a colour and text, and the page is not called.
    EXPECT_EQ(g_Seen.nCalls, 1);
    // The plain writer is a local object and the device outlives it, so it has to be detached
    // before the test ends.
    m_pDevice->SetOverlayWriter(nullptr);

    // Detaching gives the device's reference back; deleting the device does too.
    m_pHud->SetGraphicsDevice(nullptr);
    EXPECT_EQ(m_pDevice->pGetHeadUpDisplay(), nullptr);
    EXPECT_EQ(m_pHud->uiGetRefCount(), 1u);
    m_pHud->SetGraphicsDevice(m_pDevice);
    // The device stays attached, so TearDown deletes a display that the device still refers to.
    EXPECT_EQ(m_pHud->uiGetRefCount(), 2u);
}

TEST_F(HeadUpDisplayTest, DeletingTheDeviceLetsGoOfTheDisplay)
{
    m_pHud->SetGraphicsDevice(m_pDevice);
    PopColourTarget(m_pDevice, m_pTarget);
    m_pTarget = nullptr;
    CCafeGraphicsDevice::DeleteGraphicsDevice(m_pDevice);
    // A null device makes TearDown skip the colour target that was already popped.
    m_pDevice = nullptr;
    EXPECT_EQ(m_pHud->uiGetRefCount(), 1u);
    // The display forgets the deleted device as well, so it keeps no dangling pointer.
    EXPECT_EQ(m_pHud->GetGraphicsDevice(), nullptr);
}

}  // namespace cafe_head_up_display_test
