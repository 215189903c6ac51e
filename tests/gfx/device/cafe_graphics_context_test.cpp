// Graphics contexts: context numbers 1-3 and the refused fourth, the shader state managers the
// first creation makes, display lists a context records and the device plays, the recorded-list
// capacity, the per-frame swap, and a context without a 2-D batch.
#include <gtest/gtest.h>

#include <vector>

#include "core/system/cafe_system.h"
#include "gfx/device/device_fixture.h"
#include "gfx/shaderlib/shader.h"
#include "gfx/shaderlib/shader_state_manager.h"

namespace cafe_graphics_context_test {

using ovra::CCafeGraphicsDevice;
using ovra::S_PD_GC_PARAMS;

// Adds a created device and a list of live contexts to the base device fixture. Tests make
// contexts through pContext and give one back early through Release, so that TearDown releases
// exactly those still held.
class GraphicsContextTest : public device_fixture::GraphicsDeviceFixture {
protected:
    void SetUp() override
    {
        GraphicsDeviceFixture::SetUp();
        m_pDevice = pCreateReset();
        ASSERT_NE(m_pDevice, nullptr);
    }
    void TearDown() override
    {
        // The remaining contexts are released before the base fixture takes down what its own
        // SetUp built.
        for (CCafeGraphicsDevice* context : m_Contexts) {
            ovra::bReleaseResource(context);
        }
        GraphicsDeviceFixture::TearDown();
    }
    CCafeGraphicsDevice* pContext(const S_PD_GC_PARAMS& params)
    {
        CCafeGraphicsDevice* context = m_pDevice->CreateGraphicsContext(params);
        // A refused creation returns null and is not stored, so tests can provoke refusals without
        // leaving a null for TearDown.
        if (context != nullptr) {
            m_Contexts.push_back(context);
        }
        return context;
    }
    void Release(CCafeGraphicsDevice* context)
    {
        // Forgotten before the release; otherwise TearDown would release the same context again.
        std::erase(m_Contexts, context);
        ovra::bReleaseResource(context);
    }

    CCafeGraphicsDevice* m_pDevice = nullptr;
    std::vector<CCafeGraphicsDevice*> m_Contexts;
};

// The second value is how many display lists the context can record, and the third is its 2-D
// batch capacity, where 0 means no batch.
constexpr S_PD_GC_PARAMS kParams = {0x4000, 4, 256};

TEST_F(GraphicsContextTest, ThreeNumbersAreHandedOutAndAFreedOneIsTakenAgain)
{
    // Before the first context the device has no manager at all, so code that asks for it must
    // expect null.
    EXPECT_EQ(m_pDevice->pGetShaderStateManager(), nullptr);
    CCafeGraphicsDevice* first = pContext(kParams);
    ASSERT_NE(first, nullptr);
    // The first context creates the device's manager; every context has its own.
    ASSERT_NE(m_pDevice->pGetShaderStateManager(), nullptr);
    // Creating a context leaves the device's manager current, not the context's own.
    EXPECT_EQ(ovra::CShaderStateManager::pGetCurrent(), m_pDevice->pGetShaderStateManager());
    EXPECT_NE(first->pGetShaderStateManager(), nullptr);
    EXPECT_NE(first->pGetShaderStateManager(), m_pDevice->pGetShaderStateManager());
    // The creator holds the only reference, so a single release ends the context and frees its
    // number.
    EXPECT_EQ(first->uiGetRefCount(), 1u);
    CCafeGraphicsDevice* second = pContext(kParams);
    CCafeGraphicsDevice* third = pContext(kParams);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(first->uiGetContextNumber(), 1u);
    EXPECT_EQ(third->uiGetContextNumber(), 3u);
    // Each context number is a bit in the mask: numbers 1 to 3 give 0xE, and bit 0 is set as well,
    // which makes 0xF. Releasing number 2 clears the bit worth 4 and leaves 0xB, so the next
    // context takes number 2 again.
    EXPECT_EQ(m_pDevice->uiGetContextMask(), 0xFu);
    EXPECT_EQ(pContext(kParams), nullptr);

    Release(second);
    EXPECT_EQ(m_pDevice->uiGetContextMask(), 0xBu);
    CCafeGraphicsDevice* again = pContext(kParams);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->uiGetContextNumber(), 2u);
    EXPECT_EQ(again->CreateGraphicsContext(kParams), nullptr);  // a context makes no contexts
}

TEST_F(GraphicsContextTest, AContextRecordsItsFrameAndTheDevicePlaysIt)
{
    CCafeGraphicsDevice* context = pContext(kParams);
    ASSERT_NE(context, nullptr);
    // Cleared after the context is made, so the counts below cover only the recorded frame and its
    // playback.
    plat::Gx2LogClear();
    ASSERT_TRUE(context->BeginRendering(ovra::kClearColour, 0x336699FFu, 1.0f, 0));
    context->EndRendering(0);
    ASSERT_EQ(context->uiGetRecordedListCount(), 1u);
    EXPECT_GT(context->pGetRecordedList(0)->uiSize, 0u);
    // The clear is in the list but has not run, and no list has been called yet. Execution starts
    // only when the device plays the list.
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_CLEAR_COLOR, plat::GX2_LOG_EXECUTED), 0u);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_CALL_DISPLAY_LIST, plat::GX2_LOG_CALLED) +
                  plat::uiGx2LogCount(plat::GX2_OP_CALL_DISPLAY_LIST, plat::GX2_LOG_EXECUTED),
              0u);

    m_pDevice->CallDisplayList(context, 0);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_CLEAR_COLOR, plat::GX2_LOG_EXECUTED), 1u);
    m_pDevice->CallDisplayList(context, 1);  // no such list: nothing
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_CLEAR_COLOR, plat::GX2_LOG_EXECUTED), 1u);

    // The swap empties the recorded lists, so a list index from this frame is no longer valid
    // afterwards.
    context->SwapContextBuffers();
    EXPECT_EQ(context->uiGetRecordedListCount(), 0u);
    EXPECT_TRUE(context->isPresented());
}

TEST_F(GraphicsContextTest, TheRecordedListTableHoldsExactlyItsCapacity)
{
    // Room for a single list. The second frame still begins and ends normally, but its list is not
    // added, so the count stays at 1.
    CCafeGraphicsDevice* context = pContext({0x4000, 1, 0});
    ASSERT_NE(context, nullptr);
    for (int frame = 0; frame < 2; ++frame) {
        ASSERT_TRUE(context->BeginRendering(ovra::kClearColour, 0, 1.0f, 0));
        context->EndRendering(0);
    }
    EXPECT_EQ(context->uiGetRecordedListCount(), 1u);
}

TEST_F(GraphicsContextTest, OnlyAContextWithTwoDimensionalCapacityCanBeginABatch)
{
    CCafeGraphicsDevice* without = pContext({0x4000, 2, 0});
    CCafeGraphicsDevice* with = pContext(kParams);
    ASSERT_NE(without, nullptr);
    ASSERT_NE(with, nullptr);
    for (CCafeGraphicsDevice* context : {without, with}) {
        ASSERT_TRUE(context->BeginRendering(ovra::kClearColour, 0, 1.0f, 0));
        EXPECT_EQ(context->Begin2D(), context == with);
        // Called for both contexts, so End2D also has to cope with a Begin2D that returned false.
        context->End2D();
        context->EndRendering(0);
    }
}

// A shader holds one reference on the device or context it is bound to and on its manager, and
// gives the previous ones back when it moves.
TEST_F(GraphicsContextTest, ABoundShaderHoldsItsDeviceAndManager)
{
    CCafeGraphicsDevice* context = pContext(kParams);
    ASSERT_NE(context, nullptr);
    ovra::CResource* deviceManager = m_pDevice->pGetShaderStateManager();
    ovra::CResource* contextManager = context->pGetShaderStateManager();
    // Both counts are read after the context exists, because creating it is what makes the
    // device's manager. Differences from here on come from the shader alone.
    const uint32_t deviceRefs = m_pDevice->uiGetRefCount();
    const uint32_t managerRefs = deviceManager->uiGetRefCount();
    // A local, so it is destroyed at the end of the body and its references are gone before
    // TearDown releases the context.
    ovra::CShader shader;
    m_pDevice->SetToShader(&shader);
    EXPECT_EQ(shader.pGetDevice(), m_pDevice);
    EXPECT_EQ(shader.pGetStateManager(), deviceManager);
    EXPECT_EQ(m_pDevice->uiGetRefCount(), deviceRefs + 1);
    EXPECT_EQ(deviceManager->uiGetRefCount(), managerRefs + 1);
    // Binding to the same device again must leave the count at one extra reference, not two.
    m_pDevice->SetToShader(&shader);
    EXPECT_EQ(m_pDevice->uiGetRefCount(), deviceRefs + 1);

    context->SetToShader(&shader);
    EXPECT_EQ(shader.pGetDevice(), context);
    EXPECT_EQ(shader.pGetStateManager(), contextManager);
    EXPECT_EQ(m_pDevice->uiGetRefCount(), deviceRefs);
    EXPECT_EQ(deviceManager->uiGetRefCount(), managerRefs);
    // One reference from creation and one from the shader. The device and its manager are back at
    // their starting counts, so the move left nothing behind on the old side.
    EXPECT_EQ(context->uiGetRefCount(), 2u);
    // The shader's destruction gives both back.
}

}  // namespace cafe_graphics_context_test
