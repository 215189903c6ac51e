// The game's pixel-shader manager over real resource bundles and a graphics device: the six packed
// shaders load with their parameter blocks in the layouts the drawing uploads, a shader that cannot
// be had stops the set-up with no handle looked up, the resource buffer is never overrun, a work
// block that cannot be had fails the load, and the published instance keeps its scale.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "content_builder/game_shader_resources.h"
#include "core/resource/resource_fixture.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/device/scoped_free_memory.h"
#include "gfx/resources/cafe_shader.h"
#include "gfx/shader_manager.h"
#include "gfx/shaders/game_shader_images.h"
#include "platform/gx2/gx2.h"
#include "platform/gx2/gx2_call_log.h"
#include "platform/gx2/gx2_calls.h"

namespace shader_manager_test {

constexpr uint32_t kDeviceHeapBytes = 16u << 20;

// The resource bundles (with the game's packed shaders unless a test changes them), the engine
// system and a graphics device over a heap of its own.
class ShaderManagerTest : public restest::ResourceFixture {
protected:
    void SetUp() override
    {
        restest::ResourceFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        plat::Gx2Reset();
        plat::Gx2ResetCallLayer();
        ASSERT_TRUE(m_DeviceHeap.Init(m_pDeviceMemory.get(), kDeviceHeapBytes, 4, 4, 16));
        m_Params.pCommandBuffer = m_CommandBuffer.data();
        m_Params.uiCommandBufferSize = static_cast<uint32_t>(m_CommandBuffer.size());
        m_Params.uiFenceSlots = 0x3000;
        m_Params.uiDisplayListSize = 0x3FFFFC;
        ASSERT_NE(ovra::CCafeGraphicsDevice::CreateGraphicsDevice(0, &m_Params, &m_DeviceHeap), nullptr);
        m_uiDeviceBaseline = m_DeviceHeap.GetUsedSize();
        for (const content_builder::SContentResource& r : content_builder::BuildGameShaderResources()) {
            m_Resources[r.uiId] = r.data;
        }
    }
    void TearDown() override
    {
        TermShaderManager();
        EXPECT_EQ(m_DeviceHeap.GetUsedSize(), m_uiDeviceBaseline) << "a shader was not deleted";
        ovra::CCafeGraphicsDevice::DeleteGraphicsDevice();
        plat::Gx2ResetCallLayer();
        plat::Gx2Reset();
        restest::ResourceFixture::TearDown();
    }

    // Every shader of the published manager, by id.
    static std::vector<bool> Loaded()
    {
        std::vector<bool> loaded;
        for (int32_t id = 0; id < kPixelShaderCount; ++id) {
            loaded.push_back(g_pShaderManager->pGetPixelShader(static_cast<E_PIXELSHADER_ID>(id)) != nullptr);
        }
        return loaded;
    }
    static std::vector<const void*> Handles()
    {
        std::vector<const void*> handles = {g_pShaderManager->pGetPictParams(), g_pShaderManager->pGetFrndParams(),
                                            g_pShaderManager->pGetSnpParams()};
        for (int32_t id = 1; id < kPixelShaderCount; ++id) {
            handles.push_back(g_pShaderManager->pGetParams(static_cast<E_PIXELSHADER_ID>(id)));
        }
        return handles;
    }

    std::unique_ptr<uint8_t[]> m_pDeviceMemory{new uint8_t[kDeviceHeapBytes]};
    ovra::CMemoryAllocator m_DeviceHeap;
    std::vector<uint8_t> m_CommandBuffer = std::vector<uint8_t>(4096);
    ovra::S_PD_GD_INIT_PARAMS m_Params;
    uint32_t m_uiDeviceBaseline = 0;
};

// The drawing uploads shader 0's blocks as 8 floats, 32 four-float registers and 12 floats, and
// "params" of shaders 1, 2, 3 and 5 as 8, 8, 12 and 4 floats; shader 4 is bound without one.
TEST_F(ShaderManagerTest, LoadsTheSixShadersWithTheirBlocksInTheDrawingsLayouts)
{
    StartResources();
    ASSERT_TRUE(InitShaderManager());
    ASSERT_NE(g_pShaderManager, nullptr);
    EXPECT_EQ(Loaded(), std::vector<bool>(kPixelShaderCount, true));
    EXPECT_EQ(pGetGamePixelShader(PIXELSHADER_Z_VALUE), g_pShaderManager->pGetPixelShader(PIXELSHADER_Z_VALUE));

    struct SCase {
        E_PIXELSHADER_ID eShader;
        const void* pHandle;
        uint32_t uiFloats;  // 0: no block
    };
    const SCase cases[] = {
        {PIXELSHADER_BTL_VIEW, g_pShaderManager->pGetPictParams(), kPictParamFloats},
        {PIXELSHADER_BTL_VIEW, g_pShaderManager->pGetFrndParams(), kFrndParamFloats},
        {PIXELSHADER_BTL_VIEW, g_pShaderManager->pGetSnpParams(), kSnpParamFloats},
        {PIXELSHADER_DEPTH_SOURCE, g_pShaderManager->pGetParams(PIXELSHADER_DEPTH_SOURCE), 8},
        {PIXELSHADER_STENCIL_PASS, g_pShaderManager->pGetParams(PIXELSHADER_STENCIL_PASS), 8},
        {PIXELSHADER_Z_VALUE, g_pShaderManager->pGetParams(PIXELSHADER_Z_VALUE), 12},
        {PIXELSHADER_BTL_HALO, g_pShaderManager->pGetParams(PIXELSHADER_BTL_HALO), 0},
        {PIXELSHADER_SIDE_COLOUR, g_pShaderManager->pGetParams(PIXELSHADER_SIDE_COLOUR), 4},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "shader " << c.eShader << " block of " << c.uiFloats);
        const ovra::CCafeHLPixelShader* shader = g_pShaderManager->pGetPixelShader(c.eShader);
        ovra::S_GFX2_UNIFORM uniform = {};
        if (c.uiFloats == 0) {
            EXPECT_EQ(c.pHandle, nullptr);
            continue;
        }
        ASSERT_TRUE(shader->bGetUniform(c.pHandle, &uniform));
        EXPECT_EQ(uniform.uiArrayCount * uniform.uiRegistersPerElement * 4, c.uiFloats);
    }
    // Shader 0's three blocks lie in distinct registers one after the other.
    ovra::S_GFX2_UNIFORM pict = {}, frnd = {}, snp = {};
    const ovra::CCafeHLPixelShader* view = g_pShaderManager->pGetPixelShader(PIXELSHADER_BTL_VIEW);
    ASSERT_TRUE(view->bGetUniform(g_pShaderManager->pGetPictParams(), &pict));
    ASSERT_TRUE(view->bGetUniform(g_pShaderManager->pGetFrndParams(), &frnd));
    ASSERT_TRUE(view->bGetUniform(g_pShaderManager->pGetSnpParams(), &snp));
    EXPECT_EQ(frnd.uiRegister, pict.uiRegister + 2);
    EXPECT_EQ(snp.uiRegister, frnd.uiRegister + 32);

    TermShaderManager();
    EXPECT_EQ(g_pShaderManager, nullptr);
    EXPECT_EQ(m_DeviceHeap.GetUsedSize(), m_uiDeviceBaseline);
    EXPECT_EQ(pGetGamePixelShader(PIXELSHADER_BTL_VIEW), nullptr);
}

// Whatever keeps the fourth shader (resource 750) from loading, shaders 0-2 stay loaded, 3-5 null,
// and no handle is looked up; the set-up's answer is false.
TEST_F(ShaderManagerTest, AFourthShaderThatCannotBeHadStopsTheSetUp)
{
    const uint32_t fourth = static_cast<uint32_t>(kaPixelShaderResourceId[PIXELSHADER_Z_VALUE]);
    const restest::Bytes pixel = content_builder::BuildGameShaderResources()[0].data;
    const S_GAME_SHADER_IMAGE vertex = GetGameShaderImage(E_GAME_SHADER_MOVIE_VERTEX);
    struct SCase {
        const char* pcName;
        restest::Bytes resource;  // empty: missing
    };
    const SCase cases[] = {
        {"missing", {}},
        {"one byte past the buffer", restest::Pattern(kShaderResourceBytes + 1, 3)},
        {"not a compiled-shader file", restest::Pattern(256, 4)},
        {"a file cut short", restest::Bytes(pixel.begin(), pixel.begin() + pixel.size() / 2)},
        {"a file without a pixel shader", restest::Bytes(vertex.pData, vertex.pData + vertex.uiSize)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pcName);
        TermResManager();
        m_Resources[fourth] = c.resource;
        StartResources();
        EXPECT_FALSE(InitShaderManager());
        EXPECT_EQ(Loaded(), (std::vector<bool>{true, true, true, false, false, false}));
        EXPECT_EQ(Handles(), std::vector<const void*>(8, nullptr));
        TermShaderManager();
        EXPECT_EQ(m_DeviceHeap.GetUsedSize(), m_uiDeviceBaseline);
    }
}

// The loader copies no more than its buffer holds, refuses a negative id, and fails (giving every
// block back) when its work block cannot be had.
TEST_F(ShaderManagerTest, LoadingNeverOverrunsTheBufferAndFailsWithoutAWorkBlock)
{
    m_Resources[760] = restest::Pattern(100, 5);
    StartResources();

    std::vector<uint8_t> buffer(128, 0xCD);
    uint32_t read = 0;
    EXPECT_FALSE(CShaderManager::bLoadFromFile(buffer.data(), 99, 760, &read));
    EXPECT_EQ(buffer, std::vector<uint8_t>(128, 0xCD));
    EXPECT_FALSE(CShaderManager::bLoadFromFile(buffer.data(), 128, -1, &read));
    ASSERT_TRUE(CShaderManager::bLoadFromFile(buffer.data(), 100, 760, &read));
    EXPECT_EQ(read, 100u);
    EXPECT_EQ(std::vector<uint8_t>(buffer.begin(), buffer.begin() + 100), m_Resources[760]);
    EXPECT_EQ(buffer[100], 0xCD);

    // Take the engine system's allocator down to nothing.
    ovra::IMemoryAllocator* system = ovra::pGetSystemDefaultAllocator();
    ASSERT_NE(system, nullptr);
    const uint32_t usedBefore = system->GetUsedSize();
    std::vector<void*> held;
    for (uint32_t size : {1u << 20, 1u << 14, 1u << 10, 1u << 6, 1u}) {
        while (void* p = system->Alloc(size, ovra::MakeAllocInfo(ovra::kAllocTagGame))) {
            held.push_back(p);
        }
    }
    ASSERT_LT(system->GetMaxFreeAreaSize(), 100u);
    std::fill(buffer.begin(), buffer.end(), 0xCD);
    EXPECT_FALSE(CShaderManager::bLoadFromFile(buffer.data(), 100, 760, &read));
    EXPECT_EQ(buffer, std::vector<uint8_t>(128, 0xCD));
    for (void* p : held) {
        system->Free(p);
    }
    EXPECT_EQ(system->GetUsedSize(), usedBefore);
}

// Terminating an unpublished manager does nothing; the instance outlives Term with its scale, and
// a later InitShaderManager publishes the same one and loads again.
TEST_F(ShaderManagerTest, TheInstanceKeepsItsScaleAcrossTermAndInit)
{
    TermShaderManager();
    EXPECT_EQ(g_pShaderManager, nullptr);

    StartResources();
    ASSERT_TRUE(InitShaderManager());
    CShaderManager* first = g_pShaderManager;
    const float cityScale = 0.46666664f;
    first->SetScale(cityScale);
    TermShaderManager();
    EXPECT_EQ(g_pShaderManager, nullptr);
    EXPECT_EQ(first->fGetScale(), cityScale);
    EXPECT_EQ(first->pGetPixelShader(PIXELSHADER_BTL_VIEW), nullptr);

    ASSERT_TRUE(InitShaderManager());
    EXPECT_EQ(g_pShaderManager, first);
    EXPECT_EQ(g_pShaderManager->fGetScale(), cityScale);
    EXPECT_EQ(Loaded(), std::vector<bool>(kPixelShaderCount, true));
    g_pShaderManager->SetScale(1.0f);
}

}  // namespace shader_manager_test
