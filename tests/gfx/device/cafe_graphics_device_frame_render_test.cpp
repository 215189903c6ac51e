// The device's frame over the GPU stand-in's call log: start-up as the shell does it and its frames,
// the presents that skip the time-stamp wait after a reset, the 2-D ring's time stamp only in a
// frame that drew 2-D, the depth buffer sized from the final back-buffer size, the three scene
// forms and their clears, the end-of-scene invalidations and depth conversion, frames recorded in
// display lists and a fence wait inside one, the foreground given up and taken back between frames,
// the memory given back at deletion, and the overlay's text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/device/cafe_graphics_device.h"
#include "gfx/device/cafe_raw_graphics_device.h"
#include "gfx/device/device_fixture.h"
#include "gfx/resources/cafe_surface.h"
#include "gfx/resources/cafe_texture.h"
#include "platform/gx2/gx2_command.h"
#include "platform/kernel/os_time.h"

namespace cafe_graphics_device_frame_render_test {

using ovra::CCafeGraphicsDevice;
using ovra::CCafeRawGraphicsDevice;
using ovra::CCafeSurface;
using plat::EGx2LogKind;
using plat::EGx2Op;
using plat::SGx2LogEntry;

// The flag words and colour a game frame passes in the tests below. Colours are packed with red in
// the top byte and alpha in the lowest, so 0x000000FF is opaque black, and 0x336699FF further down
// reads back as red 0x33, green 0x66 and blue 0x99.
constexpr uint32_t kGameClear = 0x1F;
constexpr uint32_t kGameColour = 0x000000FF;
// As the end-of-scene cases show, this value gets the colour buffer invalidated but not the depth
// buffer; the depth buffer needs kEndDepth as well.
constexpr uint32_t kGameEnd = 0x11;
constexpr uint32_t kEndDepth = 0x40000000u;

// Filters the log by operation and by kind, because one operation can be logged as called,
// recorded into a display list or executed. Log order is kept, so tests may take index 0 as the
// earlier command. The entries are copies and outlive a later Gx2LogClear.
std::vector<SGx2LogEntry> Entries(EGx2Op op, EGx2LogKind kind)
{
    std::vector<SGx2LogEntry> out;
    for (const SGx2LogEntry& entry : plat::Gx2LogEntries()) {
        if (entry.eOp == op && entry.eKind == kind) {
            out.push_back(entry);
        }
    }
    return out;
}

// Puts a pointer into the form the log's arguments use, so the two can be compared as integers.
uint64_t Addr(const void* p) { return plat::ullGx2PtrArg(p); }

// The log names a target by the address of its GX2 buffer structure, not of the CCafeSurface, so
// checks have to go through these two. The surface must have render-target data: rtData is
// followed without a null check.
const GX2ColorBuffer* pColourBufferOf(const CCafeSurface* surface) { return &surface->surface.rtData->colorBuffer; }
const GX2DepthBuffer* pDepthBufferOf(const CCafeSurface* surface) { return &surface->surface.rtData->depthBuffer; }

class DeviceFrameTest : public device_fixture::GraphicsDeviceFixture {
protected:
    void SetUp() override
    {
        GraphicsDeviceFixture::SetUp();
        m_pDevice = pCreate();
        // A fatal failure in SetUp makes the test framework skip the test body, so bodies can use
        // m_pDevice without checking it again.
        ASSERT_NE(m_pDevice, nullptr);
    }

    // A failed assertion in a helper ends only the helper: the failure is recorded but the calling
    // test carries on with its next statement.
    void ResetWith(const ovra::S_GD_PARAMS& params) { ASSERT_TRUE(m_pDevice->Reset(params, nullptr)); }

    // One frame as the display manager draws it: opened through the raw device without a display
    // list, closed and presented.
    void GameFrame()
    {
        // The raw wrapper is a temporary that is gone after this statement, while the open frame
        // lives in the device. That is why the frame can be closed and presented through m_pDevice
        // directly.
        ASSERT_TRUE(CCafeRawGraphicsDevice(m_pDevice).BeginRendering(kGameClear, kGameColour, 1.0f, 0));
        m_pDevice->EndRendering(kGameEnd);
        m_pDevice->Present(nullptr);
    }

    CCafeGraphicsDevice* m_pDevice = nullptr;
};

TEST_F(DeviceFrameTest, StartUpAsTheShellDoesThenFramesShowTheBackBuffersInTurn)
{
    // The display refuses the first two TV modes the shell tries.
    plat::Gx2FailTVModes(1u << 6 | 1u << 3);
    bool reset = false;
    // A refused mode makes Reset return false, and the same device must then accept another try.
    // With two refusals the loop stops at its third entry, mode 2, whose 1280 by 720 size is
    // checked below.
    for (const int32_t mode : {6, 3, 2, 0, 1}) {
        if (m_pDevice->Reset(GameParams(mode), nullptr)) {
            reset = true;
            break;
        }
    }
    ASSERT_TRUE(reset);
    CCafeRawGraphicsDevice raw(m_pDevice);
    ASSERT_TRUE(raw.InitDRC(nullptr));
    ASSERT_EQ(m_pDevice->uiGetColourBufferCount(), 2u);
    EXPECT_EQ(m_pDevice->pGetBackBuffer(0)->surface.width, 1280);
    EXPECT_EQ(m_pDevice->pGetBackBuffer(0)->surface.height, 720);

    for (uint32_t frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(frame);
        // The log is emptied for each frame, so the exact counts below belong to this frame alone.
        plat::Gx2LogClear();
        // Taken before the frame and kept, because the present moves the device on to the other
        // buffer; asking again afterwards would compare the log with the wrong surface.
        const CCafeSurface* drawn = m_pDevice->pGetCurrentBackBuffer();
        // A reset starts on back buffer 1, then they alternate.
        EXPECT_EQ(drawn, m_pDevice->pGetBackBuffer((frame + 1) % 2));
        ASSERT_TRUE(raw.BeginRendering(kGameClear, kGameColour, 1.0f, 0));
        EXPECT_TRUE(m_pDevice->isRendering());
        m_pDevice->EndRendering(kGameEnd);
        EXPECT_FALSE(m_pDevice->isInScene());
        // The shell's present step: the GamePad's copy, then the TV's.
        ASSERT_TRUE(raw.CopyColoBufferToDRCScanBuffer(nullptr, 0));
        m_pDevice->Present(nullptr);

        // Cleared to opaque black and depth 1.0, at once (no display list).
        const std::vector<SGx2LogEntry> colour = Entries(plat::GX2_OP_CLEAR_COLOR, plat::GX2_LOG_EXECUTED);
        ASSERT_EQ(colour.size(), 1u);
        EXPECT_EQ(colour[0].aullArg[0], Addr(pColourBufferOf(drawn)));
        // Arguments 1 to 4 of a colour clear are red, green, blue and alpha as floats; red and
        // blue are sampled here.
        EXPECT_EQ(plat::fGx2ArgFloat(colour[0].aullArg[1]), 0.0f);
        EXPECT_EQ(plat::fGx2ArgFloat(colour[0].aullArg[3]), 0.0f);
        const std::vector<SGx2LogEntry> depth = Entries(plat::GX2_OP_CLEAR_DEPTH_STENCIL, plat::GX2_LOG_EXECUTED);
        ASSERT_EQ(depth.size(), 1u);
        EXPECT_EQ(depth[0].aullArg[0], Addr(pDepthBufferOf(m_pDevice->pGetDepthBuffer())));
        EXPECT_EQ(plat::fGx2ArgFloat(depth[0].aullArg[1]), 1.0f);
        EXPECT_EQ(depth[0].aullArg[3], static_cast<uint64_t>(GX2_CLEAR_FLAGS_DEPTH));
        EXPECT_EQ(Entries(plat::GX2_OP_CLEAR_COLOR, plat::GX2_LOG_RECORDED).size(), 0u);

        // The TV and the GamePad both get the buffer just drawn.
        const std::vector<SGx2LogEntry> scans = Entries(plat::GX2_OP_SCAN_OUT, plat::GX2_LOG_EXECUTED);
        ASSERT_EQ(scans.size(), 2u);
        EXPECT_EQ(scans[0].aullArg[0], Addr(pColourBufferOf(drawn)));
        EXPECT_EQ(scans[0].aullArg[1], static_cast<uint64_t>(GX2_SCAN_TARGET_DRC));
        EXPECT_EQ(scans[1].aullArg[0], Addr(pColourBufferOf(drawn)));
        EXPECT_EQ(scans[1].aullArg[1], static_cast<uint64_t>(GX2_SCAN_TARGET_TV));
        EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_SWAP_SCAN_BUFFERS, plat::GX2_LOG_CALLED), 1u);
    }
    // Four presents since the reset give a count of 4, while the frame number runs one ahead,
    // naming the frame that comes next.
    EXPECT_EQ(m_pDevice->uiGetFrameCount(), 4u);
    EXPECT_EQ(m_pDevice->uiGetFrameNumber(), 5u);
}

// The present with the sound device runs the sound's work step once, before the frame is presented;
// without a sound device (or before the sound front end installed its step) it only presents.
TEST_F(DeviceFrameTest, ThePresentWithTheSoundDeviceRunsItsWorkStepFirst)
{
    ResetWith(GameParams(2));
    // The step below is a lambda without captures, so it can reach the test only through variables
    // of static storage. They keep their contents if the test is repeated in one process, hence
    // the clearing and reassigning here.
    static std::vector<uint32_t> s_framesAtStep;
    static CCafeGraphicsDevice* s_pDevice = nullptr;
    s_framesAtStep.clear();
    s_pDevice = m_pDevice;
    // The graphics device hands the sound device on without looking into it: any address serves.
    alignas(16) static unsigned char s_aSound[16];
    auto* sound = reinterpret_cast<ovra::CSoundDevice*>(s_aSound);
    // This present counts as a frame even though no step exists yet, which is why the count read
    // below starts at 1.
    m_pDevice->Present(sound, nullptr);  // no step installed
    CCafeGraphicsDevice::SetSoundWorkStep([](ovra::CSoundDevice*) {
        // Noting the frame count from inside the step is what proves the order: it must still be
        // 1, the value before this present adds its own frame.
        s_framesAtStep.push_back(s_pDevice->uiGetFrameCount());
        return 0;
    });
    const uint32_t before = m_pDevice->uiGetFrameCount();
    EXPECT_EQ(before, 1u);
    m_pDevice->Present(sound, nullptr);
    m_pDevice->Present(nullptr, nullptr);
    // The step is installed through the class and not through one device, so it is taken out again
    // here; it refers to this test's device, which must not be reached after the test.
    CCafeGraphicsDevice::SetSoundWorkStep(nullptr);
    // One entry for two presents: the present with a null sound device did not run the step, yet
    // both presents counted, taking the total from 1 to 3.
    EXPECT_EQ(s_framesAtStep, std::vector<uint32_t>{before});
    EXPECT_EQ(m_pDevice->uiGetFrameCount(), before + 2);
}

TEST_F(DeviceFrameTest, PresentsAfterAResetSkipTheTimeStampWaitOncePerOtherBackBuffer)
{
    for (uint32_t count = 1; count <= 4; ++count) {
        SCOPED_TRACE(count);
        ovra::S_GD_PARAMS params = GameParams(6);
        params.uiBackBufferCount = count;
        ResetWith(params);
        for (uint32_t present = 0; present < count + 2; ++present) {
            SCOPED_TRACE(present);
            // The present waits for the buffer it is about to move to, the one after the current
            // index, wrapping at the count. With a single buffer that is the same buffer again.
            const uint32_t next = (m_pDevice->uiGetBackBufferIndex() + 1) % count;
            // The stamp must be read before the frame, since the present writes new stamps; with
            // one buffer it would overwrite the very value that is awaited.
            const uint64_t awaited = m_pDevice->ullGetBackBufferTimeStamp(next);
            plat::Gx2LogClear();
            GameFrame();
            const std::vector<SGx2LogEntry> waits = Entries(plat::GX2_OP_WAIT_TIME_STAMP, plat::GX2_LOG_CALLED);
            EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_WAIT_FOR_VSYNC, plat::GX2_LOG_CALLED), 1u);
            // With three buffers, presents 0 and 1 move on to buffers not presented since the
            // reset and have nothing to wait for. Present 2 comes back to the buffer that present
            // 0 stamped, so it waits. One buffer never skips, as 0 + 1 < 1 is false.
            if (present + 1 < count) {
                EXPECT_TRUE(waits.empty());
            } else {
                ASSERT_EQ(waits.size(), 1u);
                // For one buffer the limit is 1 instead of 0: its first present does wait, but on
                // a stamp that is still zero, and from present 1 on the stamp is the one left by
                // the previous present.
                EXPECT_EQ(waits[0].aullArg[0], awaited);
                // The buffer awaited was stamped by its own present (a single buffer by the last).
                EXPECT_EQ(awaited != 0, present >= std::max(count - 1, 1u));
            }
        }
    }
}

TEST_F(DeviceFrameTest, OnlyAFrameThatDrewIn2DStampsItsRingSection)
{
    ResetWith(GameParams(6));
    CCafeRawGraphicsDevice raw(m_pDevice);
    // Adds the called and the recorded stamps, so a stamp is noticed whether it is issued directly
    // or written into a display list.
    const auto stamps = [] {
        return Entries(plat::GX2_OP_TIME_STAMP, plat::GX2_LOG_CALLED).size() +
               Entries(plat::GX2_OP_TIME_STAMP, plat::GX2_LOG_RECORDED).size();
    };

    plat::Gx2LogClear();
    GameFrame();
    EXPECT_EQ(stamps(), 0u);

    plat::Gx2LogClear();
    ASSERT_TRUE(raw.BeginRendering(kGameClear, kGameColour, 1.0f, 0));
    // The section is noted while the frame is open, so that the checks after EndRendering look at
    // the section this frame drew into, even if the device has moved on to another.
    const uint32_t section = m_pDevice->uiGet2DSection();
    ASSERT_TRUE(m_pDevice->Begin2D());
    m_pDevice->Set2DTexOp(ovra::OVRA_GD_2D_TEXOP_COLOUR, nullptr);
    ASSERT_TRUE(m_pDevice->Draw2DSpriteInternal(ovra::S_INT_RECT{0, 0, 16, 16}, ovra::S_FLOAT_RECT{0, 0, 1, 1},
                                                ovra::S_RGBA8{255, 255, 255, 255}, 0.0f));
    m_pDevice->End2D();
    m_pDevice->EndRendering(kGameEnd);
    // Counted before the present, which shows that closing the frame is what issues the stamp. As
    // the first 2-D work since the reset, it leaves both the section's counter and its stamp at 1.
    EXPECT_EQ(stamps(), 1u);
    EXPECT_EQ(m_pDevice->ullGet2DSectionCounter(section), 1u);
    EXPECT_EQ(m_pDevice->ullGet2DSectionStamp(section), 1u);
    EXPECT_EQ(m_pDevice->uiGetPrev2DDrawCalls(), m_pDevice->uiGet2DDrawCalls());
    m_pDevice->Present(nullptr);
}

TEST_F(DeviceFrameTest, TheDepthBufferFollowsTheFinalBackBufferSize)
{
    // In these rows a non-zero override decides the TV size and otherwise the mode index does; the
    // width and height asked for do not. The depth buffer then takes the larger of back buffer and
    // minimum on each axis: 640x480 with a minimum of 1280x720 gives 1280x720, and 1920x1080 with
    // the same minimum stays 1920x1080.
    struct SCase {
        const char* pszName;
        uint32_t uiOverride;  // the start-up TV render mode (0: from the index)
        int32_t nMode;
        uint32_t uiWidth, uiHeight, uiMinDepthWidth, uiMinDepthHeight;
        int32_t nDepthFormat;
        int32_t nDepthAsTexture;
        uint32_t uiBackWidth, uiBackHeight, uiDepthWidth, uiDepthHeight;  // 0: no depth buffer
    };
    const SCase cases[] = {
        {"a small size asked, 720p by the override", 3, 6, 640, 480, 640, 480, 19, 0, 1280, 720, 1280, 720},
        {"1080p by the index", 0, 7, 1280, 720, 1280, 720, 19, 0, 1920, 1080, 1920, 1080},
        {"480p by the index keeps the minimum", 0, 0, 1280, 720, 1280, 720, 19, 0, 640, 480, 1280, 720},
        {"a larger minimum", 3, 6, 1280, 720, 1400, 800, 19, 0, 1280, 720, 1400, 800},
        {"1080p as a depth texture", 0, 8, 640, 480, 640, 480, 19, 1, 1920, 1080, 1920, 1080},
        {"no depth buffer", 0, 7, 1280, 720, 1280, 720, 103, 0, 1920, 1080, 0, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        // Both parameter blocks are filled by position, so their values must follow the order of
        // the structures' fields. Apart from the override, the memory blocks, sizes and GamePad
        // mode are those the fixture created the device with.
        const ovra::S_PD_GD_RESET_PARAMS reset = {c.uiOverride,  m_Params.pMem1,        m_Params.uiMem1Size,
                                                  m_Params.uiVertexCapacity, m_Params.uiDisplayListSize,
                                                  nullptr,       0,                     m_Params.uiDrcRenderMode};
        const ovra::S_GD_PARAMS params = {c.uiWidth, c.uiHeight, 2, 9, c.nDepthFormat, 1, c.nMode, 0,
                                          c.uiMinDepthWidth, c.uiMinDepthHeight, c.nDepthAsTexture, 0};
        ASSERT_TRUE(m_pDevice->Reset(params, &reset));
        EXPECT_EQ(m_pDevice->pGetBackBuffer(1)->surface.width, c.uiBackWidth);
        EXPECT_EQ(m_pDevice->pGetBackBuffer(1)->surface.height, c.uiBackHeight);
        const CCafeSurface* depth = m_pDevice->pGetDepthBuffer();
        // A depth width of 0 marks the row without a depth buffer. It leaves the loop body early
        // because the checks further down follow the depth pointer.
        if (c.uiDepthWidth == 0) {
            EXPECT_EQ(depth, nullptr);
            // A frame still runs, on the colour target alone.
            GameFrame();
            continue;
        }
        ASSERT_NE(depth, nullptr);
        EXPECT_EQ(depth->surface.width, c.uiDepthWidth);
        EXPECT_EQ(depth->surface.height, c.uiDepthHeight);
        EXPECT_EQ(depth->surface.format, static_cast<uint32_t>(ovra::OVRA_PIXEL_FORMAT_D24S8));
        if (c.nDepthAsTexture != 0) {
            ASSERT_NE(m_pDevice->pGetDepthTexture(), nullptr);
            // The depth buffer is not a second surface beside the texture: both getters must lead
            // to the same object.
            EXPECT_EQ(depth, m_pDevice->pGetDepthTexture()->pGetSurfaces());
        } else {
            EXPECT_EQ(m_pDevice->pGetDepthTexture(), nullptr);
        }
        // The frame's scene accepts the pair.
        CCafeSurface* colours[1] = {m_pDevice->pGetCurrentBackBuffer()};
        EXPECT_TRUE(CCafeGraphicsDevice::IsBeginSceneAvailable(colours, m_pDevice->pGetDepthBuffer(), 1));
        GameFrame();
    }
}

class DeviceSceneTest : public DeviceFrameTest {
protected:
    void SetUp() override
    {
        DeviceFrameTest::SetUp();
        // The reset gives the device its back buffers and depth buffer, which the case with null
        // targets falls back to; the two 64 by 32 surfaces are separate from them, so the log
        // shows which pair a scene used.
        ResetWith(GameParams(6));
        m_pColour = m_pDevice->CreateSurface(64, 32, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, ovra::OVRA_GD_MULTISAMPLE_NONE,
                                             ovra::OVRA_GD_OUTPUT_LINEAR);
        m_pDepth = m_pDevice->CreateSurface(64, 32, ovra::OVRA_PIXEL_FORMAT_D24S8, ovra::OVRA_GD_MULTISAMPLE_NONE,
                                            ovra::OVRA_GD_OUTPUT_LINEAR);
        ASSERT_NE(m_pColour, nullptr);
        ASSERT_NE(m_pDepth, nullptr);
    }
    void TearDown() override
    {
        // The surfaces were made by the device, so they go back before the base class tears its
        // part down.
        m_pDevice->DeleteSurface(m_pColour);
        m_pDevice->DeleteSurface(m_pDepth);
        DeviceFrameTest::TearDown();
    }
    CCafeSurface* m_pColour = nullptr;
    CCafeSurface* m_pDepth = nullptr;
};

TEST_F(DeviceSceneTest, ScenesNeedAFrameAndClearOnlyWhatTheirFormAllows)
{
    CCafeSurface* colours[1] = {m_pColour};
    // Outside a frame each of the three forms must refuse and push nothing, so the stack depth
    // stays 0. It is 1 inside a frame and 2 inside a scene opened within that frame.
    EXPECT_FALSE(m_pDevice->BeginScene(colours, m_pDepth, 1, true, 0x3F, 0, 1.0f, 0));
    EXPECT_FALSE(m_pDevice->BeginScene(colours, 1, true, 0x3F, 0));
    EXPECT_FALSE(m_pDevice->BeginScene(m_pDepth, true, 0x3F, 1.0f, 0));
    EXPECT_EQ(m_pDevice->uiGetStackDepth(), 0u);

    // Each form is asked for the same clear flags, 0x3F, and the row says what may come of it: the
    // colour-only form must not touch a depth buffer, nor the depth-only form a colour buffer. The
    // last two fields tell which targets the new shelf holds.
    struct SCase {
        const char* pszName;
        int32_t nForm;  // 0 eight arguments, 1 colour-only, 2 depth-only
        bool bColours, bDepth;
        uint32_t uiColourClears, uiDepthClears;
        uint64_t ullDepthMode;
        bool bShelfColour, bShelfDepth;
    };
    const SCase cases[] = {
        {"both", 0, true, true, 1, 1, GX2_CLEAR_FLAGS_BOTH, true, true},
        {"colour-only form", 1, true, false, 1, 0, 0, true, false},
        {"depth-only form", 2, false, true, 0, 1, GX2_CLEAR_FLAGS_BOTH, false, true},
        // Null colours and depth: the frame's back buffer and depth buffer.
        {"the current shelf's targets", 0, false, false, 1, 1, GX2_CLEAR_FLAGS_BOTH, true, true},
    };
    CCafeRawGraphicsDevice raw(m_pDevice);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        ASSERT_TRUE(raw.BeginRendering(0, 0, 1.0f, 0));
        // Copied by value, because opening the scene makes another shelf the current one. The copy
        // supplies the expected targets when null is passed and is compared again after EndScene.
        const CCafeGraphicsDevice::S_SCENE_SHELF frame = *m_pDevice->pGetCurrentShelf();
        // Emptied after the frame has opened, so that only the scene's own commands are counted.
        plat::Gx2LogClear();
        bool begun = false;
        switch (c.nForm) {
        case 0:
            begun = m_pDevice->BeginScene(c.bColours ? colours : nullptr, c.bDepth ? m_pDepth : nullptr, 1, true, 0x3F,
                                          0x336699FF, 0.25f, 7);
            break;
        case 1:
            begun = m_pDevice->BeginScene(colours, 1, true, 0x3F, 0x336699FF);
            break;
        default:
            begun = m_pDevice->BeginScene(m_pDepth, true, 0x3F, 0.25f, 7);
            break;
        }
        ASSERT_TRUE(begun);
        EXPECT_EQ(m_pDevice->uiGetStackDepth(), 2u);
        const CCafeGraphicsDevice::S_SCENE_SHELF& shelf = *m_pDevice->pGetCurrentShelf();
        // The surface the scene should use when this form has a colour target at all: the one
        // passed in, or the frame's own where null was passed. The shelf flags then decide whether
        // it is expected or a null pointer is.
        CCafeSurface* const expectColour = c.bColours ? m_pColour : frame.apColour[0];
        CCafeSurface* const expectDepth = c.bDepth ? m_pDepth : frame.pDepth;
        EXPECT_EQ(shelf.apColour[0], c.bShelfColour ? expectColour : nullptr);
        EXPECT_EQ(shelf.pDepth, c.bShelfDepth ? expectDepth : nullptr);

        const std::vector<SGx2LogEntry> colour = Entries(plat::GX2_OP_CLEAR_COLOR, plat::GX2_LOG_EXECUTED);
        ASSERT_EQ(colour.size(), c.uiColourClears);
        if (!colour.empty()) {
            EXPECT_EQ(colour[0].aullArg[0], Addr(pColourBufferOf(expectColour)));
            // Channels are divided by 255 and so compared with a tolerance, while the depth 0.25
            // is exact in binary and can be compared for equality.
            EXPECT_FLOAT_EQ(plat::fGx2ArgFloat(colour[0].aullArg[1]), 0x33 / 255.0f);
            EXPECT_FLOAT_EQ(plat::fGx2ArgFloat(colour[0].aullArg[2]), 0x66 / 255.0f);
            EXPECT_FLOAT_EQ(plat::fGx2ArgFloat(colour[0].aullArg[3]), 0x99 / 255.0f);
        }
        const std::vector<SGx2LogEntry> depth = Entries(plat::GX2_OP_CLEAR_DEPTH_STENCIL, plat::GX2_LOG_EXECUTED);
        ASSERT_EQ(depth.size(), c.uiDepthClears);
        if (!depth.empty()) {
            EXPECT_EQ(depth[0].aullArg[0], Addr(pDepthBufferOf(expectDepth)));
            EXPECT_EQ(plat::fGx2ArgFloat(depth[0].aullArg[1]), 0.25f);
            EXPECT_EQ(depth[0].aullArg[2], 7u);
            EXPECT_EQ(depth[0].aullArg[3], c.ullDepthMode);
            // The cleared value must also be kept with the surface itself, not just sent in the
            // command.
            EXPECT_EQ(expectDepth->surface.rtData->depthClear[0], 0.25f);
        }
        // A target missing from the shelf turns off what would touch it.
        EXPECT_EQ(Entries(plat::GX2_OP_SET_DEPTH_ONLY_CONTROL, plat::GX2_LOG_EXECUTED).size(),
                  c.bShelfColour && !c.bShelfDepth ? 1u : 0u);
        uint32_t coloursOff = 0;
        for (const SGx2LogEntry& e : Entries(plat::GX2_OP_SET_COLOR_CONTROL, plat::GX2_LOG_EXECUTED)) {
            // Only the call that turns colour writing off is counted, recognised by its arguments;
            // other colour-control calls during the scene's set-up must not add to the total.
            coloursOff += e.aullArg[0] == 0xCC && e.aullArg[1] == 0 && e.aullArg[3] == 0 ? 1u : 0u;
        }
        EXPECT_EQ(coloursOff, !c.bShelfColour && c.bShelfDepth ? 1u : 0u);

        m_pDevice->EndScene(1);
        EXPECT_EQ(m_pDevice->uiGetStackDepth(), 1u);
        // Ending the scene pops its shelf and makes the frame's targets current again; without
        // that, the rest of the frame would draw into the off-screen surface.
        EXPECT_EQ(m_pDevice->pGetCurrentShelf()->apColour[0], frame.apColour[0]);
        m_pDevice->EndRendering(kGameEnd);
        m_pDevice->Present(nullptr);
    }
    // A shelf that failed to let go of its targets would leave a count above 1. What remains is
    // the reference held since creation.
    EXPECT_EQ(m_pColour->uiGetRefCount(), 1u);
    EXPECT_EQ(m_pDepth->uiGetRefCount(), 1u);
}

TEST_F(DeviceFrameTest, EndSceneInvalidatesWhatWasRenderedAndFillsTheDepthTexture)
{
    // Bit 0 of the flags asks for the colour invalidation and kEndDepth for the depth one, and the
    // depth conversion needs both kEndDepth and a depth texture. The last row has the texture but
    // no flags, so the texture alone must not start a conversion.
    struct SCase {
        const char* pszName;
        int32_t nDepthAsTexture;
        uint32_t uiFlags;
        bool bColour, bDepth, bConvert;
    };
    const SCase cases[] = {
        {"the game's flags", 0, kGameEnd, true, false, false},
        {"colour and depth", 0, kEndDepth | 1, true, true, false},
        {"depth into its texture", 1, kEndDepth | 1, true, true, true},
        {"nothing rendered", 1, 0, false, false, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        ovra::S_GD_PARAMS params = GameParams(6);
        params.nDepthAsTexture = c.nDepthAsTexture;
        ResetWith(params);
        ASSERT_TRUE(CCafeRawGraphicsDevice(m_pDevice).BeginRendering(kGameClear, kGameColour, 1.0f, 0));
        // Fetched while the frame is open, since these are the targets EndRendering has to
        // invalidate; clearing the log next leaves out whatever the opening issued.
        const CCafeSurface* back = m_pDevice->pGetCurrentBackBuffer();
        const CCafeSurface* depth = m_pDevice->pGetDepthBuffer();
        plat::Gx2LogClear();
        m_pDevice->EndRendering(c.uiFlags);

        bool colourSeen = false;
        bool depthSeen = false;
        // Other invalidation modes may appear in the log and are passed over; only the colour and
        // depth buffer modes are checked against the targets' memory.
        for (const SGx2LogEntry& e : Entries(plat::GX2_OP_INVALIDATE, plat::GX2_LOG_EXECUTED)) {
            if (e.aullArg[0] == GX2_INVALIDATE_MODE_COLOR_BUFFER) {
                EXPECT_EQ(e.aullArg[1], Addr(back->surface.memory));
                EXPECT_EQ(e.aullArg[2], back->surface.imageSize);
                colourSeen = true;
            }
            if (e.aullArg[0] == GX2_INVALIDATE_MODE_DEPTH_BUFFER) {
                EXPECT_EQ(e.aullArg[1], Addr(depth->surface.memory));
                depthSeen = true;
            }
        }
        EXPECT_EQ(colourSeen, c.bColour);
        EXPECT_EQ(depthSeen, c.bDepth);
        const std::vector<SGx2LogEntry> converts = Entries(plat::GX2_OP_CONVERT_DEPTH, plat::GX2_LOG_EXECUTED);
        ASSERT_EQ(converts.size(), c.bConvert ? 1u : 0u);
        if (c.bConvert) {
            EXPECT_EQ(converts[0].aullArg[0], Addr(pDepthBufferOf(depth)));
            // The conversion reads the depth buffer and writes the GX2 surface inside the depth
            // texture, so source and destination are checked separately.
            EXPECT_EQ(converts[0].aullArg[1], Addr(&m_pDevice->pGetDepthTexture()->GetElem().texture.surface));
        }
        m_pDevice->Present(nullptr);
    }
}

TEST_F(DeviceFrameTest, AFrameInADisplayListRunsWhenItClosesAndTheBuffersTakeTurns)
{
    ResetWith(GameParams(6));
    std::vector<uint64_t> listStarts;
    for (uint32_t frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        plat::Gx2LogClear();
        // Opening through the device itself, not the raw wrapper, is what puts the frame into a
        // display list. The second attempt must fail and leave the first list open and recording.
        ASSERT_TRUE(m_pDevice->BeginRendering(kGameClear, kGameColour, 1.0f, 0));
        EXPECT_FALSE(m_pDevice->BeginRendering(kGameClear, kGameColour, 1.0f, 0));  // one is open
        EXPECT_TRUE(m_pDevice->bIsDisplayListOpen());
        // Recorded, not run yet.
        EXPECT_EQ(Entries(plat::GX2_OP_CLEAR_COLOR, plat::GX2_LOG_RECORDED).size(), 1u);
        EXPECT_EQ(Entries(plat::GX2_OP_CLEAR_COLOR, plat::GX2_LOG_EXECUTED).size(), 0u);
        m_pDevice->EndRendering(kGameEnd);
        EXPECT_FALSE(m_pDevice->bIsDisplayListOpen());
        // The clear appears as executed only now, because closing the frame closes the list and
        // calls it.
        EXPECT_EQ(Entries(plat::GX2_OP_CLEAR_COLOR, plat::GX2_LOG_EXECUTED).size(), 1u);
        const std::vector<SGx2LogEntry> calls = Entries(plat::GX2_OP_CALL_DISPLAY_LIST, plat::GX2_LOG_CALLED);
        ASSERT_EQ(calls.size(), 1u);
        listStarts.push_back(calls[0].aullArg[0]);
        const uint32_t bytes = static_cast<uint32_t>(calls[0].aullArg[1]);
        m_pDevice->Present(nullptr);
        // The usage is the list's size rounded up to a multiple of 32: 100 bytes would give 131 /
        // 32 = 4, times 32 = 128. It is read after the present, when the frame's list is complete.
        EXPECT_EQ(m_pDevice->GetDisplayListUsage(), (bytes + 31) / 32 * 32);
        EXPECT_GE(m_pDevice->GetDisplayListUsageMax(), m_pDevice->GetDisplayListUsage());
    }
    // One buffer per back buffer, in turn.
    EXPECT_NE(listStarts[0], listStarts[1]);
    EXPECT_EQ(listStarts[0], listStarts[2]);
}

TEST_F(DeviceFrameTest, AWaitOnAFenceInsideTheOpenListRunsTheListAndOpensTheNext)
{
    ResetWith(GameParams(6));
    ASSERT_TRUE(m_pDevice->BeginRendering(kGameClear, kGameColour, 1.0f, 0));
    const CCafeGraphicsDevice::OVRA_GD_DL_FENCE_HANDLE fence = m_pDevice->PlaceFence();
    // The fence sits in a list that has not run, so it cannot be released yet. A plain wait would
    // never end; Sync has to close and run the list first.
    EXPECT_FALSE(m_pDevice->IsFenceReleased(fence));
    // Leaves the frame's own list opening out of the log, so the single begin found below is the
    // one made by Sync.
    plat::Gx2LogClear();
    m_pDevice->Sync(fence);
    EXPECT_TRUE(m_pDevice->IsFenceReleased(fence));
    EXPECT_EQ(Entries(plat::GX2_OP_CALL_DISPLAY_LIST, plat::GX2_LOG_CALLED).size(), 1u);
    // Recording goes on in a fresh list, in the other buffer.
    EXPECT_TRUE(m_pDevice->bIsDisplayListOpen());
    const std::vector<SGx2LogEntry> begins = Entries(plat::GX2_OP_BEGIN_DISPLAY_LIST, plat::GX2_LOG_CALLED);
    ASSERT_EQ(begins.size(), 1u);
    const std::vector<SGx2LogEntry> called = Entries(plat::GX2_OP_CALL_DISPLAY_LIST, plat::GX2_LOG_CALLED);
    EXPECT_NE(begins[0].aullArg[0], called[0].aullArg[0]);
    // A second wait on the same fence flushes nothing.
    m_pDevice->Sync(fence);
    EXPECT_EQ(Entries(plat::GX2_OP_CALL_DISPLAY_LIST, plat::GX2_LOG_CALLED).size(), 1u);
    m_pDevice->EndRendering(kGameEnd);
    // The first call came from Sync and the second from closing the frame, which runs the commands
    // recorded after the fence.
    EXPECT_EQ(Entries(plat::GX2_OP_CALL_DISPLAY_LIST, plat::GX2_LOG_CALLED).size(), 2u);
    m_pDevice->Present(nullptr);
}

TEST_F(DeviceFrameTest, TheForegroundGoesAndComesBackBetweenFrames)
{
    ResetWith(GameParams(6));
    CCafeRawGraphicsDevice raw(m_pDevice);
    ASSERT_TRUE(raw.InitDRC(nullptr));
    for (uint32_t frame = 0; frame < 3; ++frame) {
        GameFrame();
    }
    // Kept to show that presents made without the foreground do not count as frames, and that
    // counting resumes from the same value.
    const uint32_t frames = m_pDevice->uiGetFrameCount();
    ASSERT_TRUE(raw.ReleaseForeground());
    // The pump may still run a frame: it is drawn but nothing reaches a screen.
    plat::Gx2LogClear();
    GameFrame();
    // The copy still reports success without the foreground, so a caller need not treat the
    // missing scan-out as an error.
    EXPECT_TRUE(raw.CopyColoBufferToDRCScanBuffer(nullptr, 0));
    EXPECT_EQ(m_pDevice->uiGetFrameCount(), frames);
    EXPECT_EQ(Entries(plat::GX2_OP_SCAN_OUT, plat::GX2_LOG_EXECUTED).size(), 0u);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_SWAP_SCAN_BUFFERS, plat::GX2_LOG_CALLED), 0u);

    // 12u << 20 is 12 MiB, or 12,582,912 bytes; the same size must be passed to the call that
    // takes the region over.
    void* region = pForegroundRegion(12u << 20);
    ASSERT_TRUE(raw.AcquireForeground(region, 12u << 20));
    plat::Gx2LogClear();
    for (uint32_t frame = 0; frame < 3; ++frame) {
        GameFrame();
        EXPECT_TRUE(raw.CopyColoBufferToDRCScanBuffer(nullptr, 0));
    }
    // Three frames, each sent to the TV and the GamePad, give six scan-outs but only three swaps.
    // No refused scan-out means both outputs were set up again before the first frame.
    EXPECT_EQ(m_pDevice->uiGetFrameCount(), frames + 3);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_SWAP_SCAN_BUFFERS, plat::GX2_LOG_CALLED), 3u);
    EXPECT_EQ(Entries(plat::GX2_OP_SCAN_OUT, plat::GX2_LOG_EXECUTED).size(), 6u);
    EXPECT_EQ(Entries(plat::GX2_OP_SCAN_OUT, plat::GX2_LOG_REFUSED).size(), 0u);
}

TEST_F(DeviceFrameTest, DeletionGivesEveryBlockBack)
{
    // The fixture's device is removed first to get a baseline that holds only what is allocated
    // outside the device. The old pointer is dead from here until pCreate replaces it.
    m_pDevice->DeleteGraphicsDevice();
    const uint32_t before = m_Allocator.GetUsedSize();
    m_pDevice = pCreate();
    ASSERT_NE(m_pDevice, nullptr);
    ovra::S_GD_PARAMS params = GameParams(6);
    // A depth texture, a GamePad buffer and a drawn frame make the device allocate more than
    // creation alone does, so a block forgotten by any of them shows up in the final size.
    params.nDepthAsTexture = 1;
    ResetWith(params);
    CCafeRawGraphicsDevice raw(m_pDevice);
    ASSERT_TRUE(raw.InitDRC(nullptr));
    GameFrame();
    ASSERT_TRUE(raw.BeginRendering(kGameClear, kGameColour, 1.0f, 0));  // left open
    raw.TermDRC();
    // Read after the first deletion, which may itself have shut GX2 down, so that the last check
    // counts only the shutdown of the second.
    const uint32_t shutdowns = plat::Gx2GetJournal().uiShutdownCount;
    CCafeGraphicsDevice::DeleteGraphicsDevice(m_pDevice);
    EXPECT_EQ(CCafeGraphicsDevice::GetGraphicsDevice(), nullptr);
    EXPECT_EQ(m_Allocator.GetUsedSize(), before);
    EXPECT_EQ(plat::Gx2GetJournal().uiShutdownCount, shutdowns + 1);
}

// Collects the overlay's output twice: as runs, each with the colour in force when it was printed,
// and as one joined string. Text checks can use the string without depending on where the overlay
// splits its lines. Print copies the text and keeps no pointer to it.
class COverlayText : public ovra::IOverlayWriter {
public:
    void SetForeGroundColor(uint32_t rgba) override { m_uiColour = rgba; }
    void Print(const char* text) override
    {
        m_Runs.push_back({m_uiColour, text});
        m_strAll += text;
    }
    struct SRun {
        uint32_t uiColour;
        std::string strText;
    };
    uint32_t m_uiColour = 0;
    std::vector<SRun> m_Runs;
    std::string m_strAll;
};

TEST_F(DeviceFrameTest, TheOverlayPrintsItsLinesByLevel)
{
    ResetWith(GameParams(6));
    // Each present takes one frame of the stepped clock, all of it waiting for the display.
    plat::SteppedClockStart(0);
    struct SCase {
        int32_t nLevel;
        uint32_t uiLines;
    };
    // The levels build on each other: level 0 prints the heading, level 1 adds four lines for 5,
    // and level 2 adds two more for 7.
    for (const SCase c : {SCase{0, 1}, SCase{1, 5}, SCase{2, 7}}) {
        SCOPED_TRACE(c.nLevel);
        // A frame without a writer goes first, so the printed frame follows a present already made
        // on the stepped clock.
        GameFrame();
        COverlayText text;
        m_pDevice->SetOverlayWriter(&text);
        m_pDevice->SetOverlayLevel(c.nLevel);
        GameFrame();
        // The writer is a local of this loop pass, so the device must drop its pointer before the
        // object is destroyed.
        m_pDevice->SetOverlayWriter(nullptr);
        EXPECT_EQ(static_cast<uint32_t>(std::count(text.m_strAll.begin(), text.m_strAll.end(), '\n')), c.uiLines);
        // The heading alone comes in several runs because its parts change colour: run 1 is just
        // the version. The 32 characters compared next are the whole first line with its line
        // break.
        ASSERT_GE(text.m_Runs.size(), 5u);
        EXPECT_EQ(text.m_strAll.substr(0, 32), "-- OVRA For Cafe[R2.0.0:RTL] --\n");
        EXPECT_EQ(text.m_Runs[0].uiColour, 0x2FAF2FFFu);
        EXPECT_EQ(text.m_Runs[1].uiColour, 0xAFAF5FFFu);
        EXPECT_EQ(text.m_Runs[1].strText, "R2.0.0");
        // The expected figures follow from the clock: 1,012,500 ticks of waiting make one frame,
        // and 60 such frames make 60,750,000 ticks a second. The rate in brackets is based on busy
        // time, and 60,750,000 divided by one tick gives the same number again.
        if (c.nLevel >= 1) {
            // A whole frame of waiting: no busy time, which counts as one tick.
            EXPECT_NE(text.m_strAll.find("PU CLCK      0(1012500)\n"
                                         "V  WAIT 1012500\n"
                                         "FPS      60.00(60750000.00)\n"
                                         "DRAW CALL 2D[0] 3D[0]\n"),
                      std::string::npos)
                << text.m_strAll;
            EXPECT_EQ(text.m_Runs[5].uiColour, 0xFFFFFFFFu);
        }
        if (c.nLevel >= 2) {
            // The expected line is built from the device's own getters, so the test does not
            // depend on how large the lists happen to be.
            const uint32_t usage = m_pDevice->GetDisplayListUsage();
            EXPECT_NE(text.m_strAll.find("-- OVRA PLATFORM INFO --\nDL USAGE " + std::to_string(usage) + "(" +
                                         std::to_string(m_pDevice->GetDisplayListUsageMax()) + ")\n"),
                      std::string::npos);
            EXPECT_EQ(text.m_Runs.back().uiColour, 0xAFAF5FAFu);
        }
    }
    // The stepped clock is started and stopped by free functions, outside the fixture, so the test
    // has to stop it itself before others run on the clock.
    plat::SteppedClockStop();
}

}  // namespace cafe_graphics_device_frame_render_test
