// The GPU stand-in's call layer and command stream on the null backend: argument checks, state
// commands, display lists recorded, called, copied and overflowing, a second thread recording with
// its own state, time stamps and fences, surfaces, samplers and apertures.
#include "platform/gx2/gx2_calls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "platform/gx2/gx2_backend.h"
#include "platform/gx2/gx2_call_log.h"
#include "platform/gx2/gx2_command.h"

namespace {

using plat::GX2_LOG_CALLED;
using plat::GX2_LOG_EXECUTED;
using plat::GX2_LOG_OVERFLOW;
using plat::GX2_LOG_RECORDED;
using plat::GX2_LOG_REFUSED;

// A display-list buffer with guard bytes behind it.
struct SListBuffer {
    // The guard is only ever checked, never offered to a list, so an overrun of up to 64 bytes
    // lands in memory the test owns and can be seen afterwards.
    static constexpr uint32_t kGuard = 64;
    // The whole buffer starts as 0xEE, and only its first `size` bytes belong to the list. With
    // size 100 the vector holds 164 bytes, and bytes 100 to 163 are the guard.
    explicit SListBuffer(uint32_t size) : uiSize(size), Bytes(size + kGuard, 0xEE) {}
    void* pData() { return Bytes.data(); }
    // Looks at the bytes from uiSize to the end and stops at the first one that changed. A stray
    // write of 0xEE itself would go unnoticed.
    bool bGuardIntact() const
    {
        for (uint32_t i = uiSize; i < Bytes.size(); ++i) {
            if (Bytes[i] != 0xEE) {
                return false;
            }
        }
        return true;
    }
    // The capacity handed to GX2BeginDisplayListEx. It leaves the guard out, so Bytes.size() must
    // not be passed in its place.
    uint32_t uiSize;
    alignas(8) std::vector<uint8_t> Bytes;
};

// Gives each test a freshly initialised GX2 with m_State current on the main thread and an empty
// call log, so tests can check absolute log counts and stamp values.
class Gx2Calls : public ::testing::Test {
protected:
    // The order matters: the reset drops what an earlier test left, the state is set up after
    // GX2Init, and the log is cleared last so that the set-up calls themselves are not counted.
    void SetUp() override
    {
        plat::Gx2Reset();
        GX2Init(nullptr, 0);
        GX2SetupContextStateEx(&m_State, 1);
        plat::Gx2LogClear();
    }
    void TearDown() override
    {
        GX2Shutdown();
        plat::Gx2Reset();
    }

    // The state that the main thread's commands write to. Tests read its fields directly to see
    // whether a command ran, was only recorded or was refused.
    GX2ContextState m_State = {};
};

// With no list open, a command on the main thread is logged as called and as executed by the time
// it returns, and its values are already in the current state.
TEST_F(Gx2Calls, ImmediateStateCommandsRunAtOnce)
{
    GX2SetBlendControl(2, GX2_BLEND_MODE_SRC_ALPHA, GX2_BLEND_MODE_INV_SRC_ALPHA, GX2_BLEND_COMBINE_MODE_ADD, 1,
                       GX2_BLEND_MODE_ONE, GX2_BLEND_MODE_ZERO, GX2_BLEND_COMBINE_MODE_MAX);
    GX2SetScissor(1, 2, 30, 40);
    const float values[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // Eight floats from register 1016 fill 1016 to 1023, so the range ends exactly on the last
    // index checked below, where the eighth value, 8, must arrive.
    GX2SetPixelUniformReg(1016, 8, values);
    EXPECT_EQ(m_State.aBlend[2].uiColorSrc, GX2_BLEND_MODE_SRC_ALPHA);
    EXPECT_EQ(m_State.aBlend[2].uiAlphaCombine, GX2_BLEND_COMBINE_MODE_MAX);
    EXPECT_EQ(m_State.auiScissor[2], 30u);
    EXPECT_EQ(m_State.afPixelUniform[1023], 8.0f);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_SET_BLEND_CONTROL, GX2_LOG_CALLED), 1u);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_SET_BLEND_CONTROL, GX2_LOG_EXECUTED), 1u);
    EXPECT_EQ(plat::pGx2ThreadContextState(), &m_State);

    // A second state becomes current; the first keeps what it had.
    GX2ContextState other = {};
    // Setting up a state also makes it the thread's current one, so the next scissor goes to
    // `other` with no GX2SetContextState call between.
    GX2SetupContextStateEx(&other, 0);
    GX2SetScissor(0, 0, 5, 5);
    EXPECT_EQ(other.auiScissor[2], 5u);
    EXPECT_EQ(m_State.auiScissor[2], 30u);
}

// Each case breaks a rule of one call. The call must be logged as refused, must not be executed,
// and must leave both the state and the stamp as they were.
TEST_F(Gx2Calls, RefusesOutOfRangeArgumentsAndChangesNothing)
{
    // Taken before the first bad call and compared once after the last, so a partial write by any
    // case shows up.
    const GX2ContextState before = m_State;
    float uniforms[16] = {};
    uint64_t stamp = 0;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct SCase {
        const char* pcWhat;
        plat::EGx2Op eOp;
        // The lambdas capture nothing, which is what lets them convert to this plain function
        // pointer. Whatever a case needs from the test therefore comes in as a parameter: the
        // uniforms, the stamp and the NaN.
        void (*pCall)(float*, uint64_t*, float);
    };
    // Many values sit just past a limit: target 8, compare 8, texture unit 16. The uniform case
    // starts inside the registers but ends outside: 8 floats from 1020 would reach 1027.
    const SCase cases[] = {
        {"blend mode past the last", plat::GX2_OP_SET_BLEND_CONTROL,
         [](float*, uint64_t*, float) { GX2SetBlendControl(0, 11, 0, 0, 0, 1, 0, 0); }},
        {"blend target 8", plat::GX2_OP_SET_BLEND_CONTROL,
         [](float*, uint64_t*, float) { GX2SetBlendControl(8, 1, 0, 0, 0, 1, 0, 0); }},
        {"combine mode 5", plat::GX2_OP_SET_BLEND_CONTROL,
         [](float*, uint64_t*, float) { GX2SetBlendControl(0, 1, 0, 5, 0, 1, 0, 0); }},
        {"compare 8", plat::GX2_OP_SET_DEPTH_ONLY_CONTROL,
         [](float*, uint64_t*, float) { GX2SetDepthOnlyControl(1, 1, 8); }},
        {"stencil operation 8", plat::GX2_OP_SET_DEPTH_STENCIL_CONTROL,
         [](float*, uint64_t*, float) { GX2SetDepthStencilControl(1, 1, 3, 1, 0, 7, 8, 0, 0, 7, 0, 0, 0); }},
        {"polygon mode 10", plat::GX2_OP_SET_POLYGON_CONTROL,
         [](float*, uint64_t*, float) { GX2SetPolygonControl(0, 0, 1, 1, 10, 10, 0, 0, 0); }},
        {"null colour buffer", plat::GX2_OP_SET_COLOR_BUFFER,
         [](float*, uint64_t*, float) { GX2SetColorBuffer(nullptr, 0); }},
        {"texture unit 16", plat::GX2_OP_SET_PIXEL_TEXTURE,
         [](float*, uint64_t*, float) {
             // A real object rather than null, so a null check cannot be what refuses this call.
             static const GX2Texture texture = {};
             GX2SetPixelTexture(&texture, 16);
         }},
        {"uniforms past the register file", plat::GX2_OP_SET_VERTEX_UNIFORM_REG,
         [](float* u, uint64_t*, float) { GX2SetVertexUniformReg(1020, 8, u); }},
        {"uniforms from null", plat::GX2_OP_SET_PIXEL_UNIFORM_REG,
         [](float*, uint64_t*, float) { GX2SetPixelUniformReg(0, 4, nullptr); }},
        {"NaN viewport", plat::GX2_OP_SET_VIEWPORT,
         [](float*, uint64_t*, float n) { GX2SetViewport(0, 0, n, 1, 0, 1); }},
        {"primitive 7", plat::GX2_OP_DRAW, [](float*, uint64_t*, float) { GX2DrawEx(7, 3, 0, 1); }},
        {"no instances", plat::GX2_OP_DRAW, [](float*, uint64_t*, float) { GX2DrawEx(4, 3, 0, 0); }},
        {"indexed draw without indices", plat::GX2_OP_DRAW_INDEXED,
         [](float*, uint64_t*, float) { GX2DrawIndexedEx(4, 3, GX2_INDEX_TYPE_U16, nullptr, 0, 1); }},
        {"time stamp to null", plat::GX2_OP_TIME_STAMP,
         [](float*, uint64_t*, float) { GX2SubmitUserTimeStamp(nullptr, 1, GX2_PIPE_EVENT_BOTTOM, 0); }},
        {"pipe event 3", plat::GX2_OP_TIME_STAMP,
         [](float*, uint64_t* s, float) { GX2SubmitUserTimeStamp(s, 1, 3, 0); }},
        {"clear of no buffer", plat::GX2_OP_CLEAR_COLOR,
         [](float*, uint64_t*, float) { GX2ClearColor(nullptr, 0, 0, 0, 1); }},
        {"invalidate of nothing", plat::GX2_OP_INVALIDATE,
         [](float*, uint64_t*, float) { GX2Invalidate(0, nullptr, 0); }},
        {"context state never set up", plat::GX2_OP_SET_CONTEXT_STATE,
         [](float*, uint64_t*, float) {
             // Four zero words, far shorter than a real state, that never went through
             // GX2SetupContextStateEx. The call has to recognise this without reading beyond these
             // 16 bytes.
             static uint32_t block[4] = {};
             GX2SetContextState(block);
         }},
    };
    // Several cases share an operation, such as the three blend ones, so the log is cleared before
    // each call. Otherwise the second blend case would count two refusals.
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pcWhat);
        plat::Gx2LogClear();
        c.pCall(uniforms, &stamp, nan);
        EXPECT_EQ(plat::uiGx2LogCount(c.eOp, GX2_LOG_REFUSED), 1u);
        EXPECT_EQ(plat::uiGx2LogCount(c.eOp, GX2_LOG_EXECUTED), 0u);
    }
    EXPECT_EQ(std::memcmp(&before, &m_State, sizeof(m_State)), 0);
    // The pipe event case passes this stamp's real address, so a write made before the refusal
    // would be seen here.
    EXPECT_EQ(stamp, 0u);
}

// Follows one list through its life: recording leaves state and memory alone, and each later call
// or copy runs its commands again from the start.
TEST_F(Gx2Calls, DisplayListRunsWhenCalledOrCopied)
{
    SListBuffer list(4096);
    uint64_t stamp = 0;
    GX2BeginDisplayListEx(list.pData(), list.uiSize, 1);
    EXPECT_TRUE(plat::bGx2Recording());
    GX2SetScissor(3, 4, 50, 60);
    GX2SubmitUserTimeStamp(&stamp, 7, GX2_PIPE_EVENT_BOTTOM, 0);
    GX2DrawEx(GX2_PRIMITIVE_MODE_TRIANGLES, 3, 0, 1);
    // The returned length is what must be passed on when the list is called or copied. It counts
    // bytes, in whole 32-bit words.
    const uint32_t size = GX2EndDisplayList(list.pData());
    EXPECT_FALSE(plat::bGx2Recording());
    EXPECT_FALSE(plat::bGx2LastListOverflowed());
    EXPECT_GT(size, 0u);
    EXPECT_EQ(size % 4, 0u);
    // Recorded, not run.
    EXPECT_EQ(m_State.auiScissor[2], 8192u);
    EXPECT_EQ(stamp, 0u);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_DRAW, GX2_LOG_RECORDED), 1u);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_DRAW, GX2_LOG_EXECUTED), 0u);

    // All three recorded commands take effect now: the scissor reaches the current state, the
    // stamp is written through the recorded pointer, and the draw is executed.
    GX2CallDisplayList(list.pData(), size);
    EXPECT_EQ(m_State.auiScissor[2], 50u);
    EXPECT_EQ(stamp, 7u);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_DRAW, GX2_LOG_EXECUTED), 1u);

    // Cleared so that the 7 below can only come from the second run.
    stamp = 0;
    // With no list open, a copy runs the commands at once, just as a call does. While a list is
    // open, as further down, it is recorded into that list instead.
    GX2CopyDisplayList(list.pData(), size);
    EXPECT_EQ(stamp, 7u);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_DRAW, GX2_LOG_EXECUTED), 2u);

    // A list that calls the first and copies it in: both run when the outer list runs.
    SListBuffer outer(4096);
    GX2BeginDisplayListEx(outer.pData(), outer.uiSize, 1);
    GX2CallDisplayList(list.pData(), size);
    GX2CopyDisplayList(list.pData(), size);
    const uint32_t outerSize = GX2EndDisplayList(outer.pData());
    // The outer list holds the copied commands in full plus a record for the call, so it must be
    // longer than the inner one.
    EXPECT_GT(outerSize, size);
    GX2CallDisplayList(outer.pData(), outerSize);
    // Two draws had run before; the outer list adds one through its call and one through its copy,
    // which makes 4.
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_DRAW, GX2_LOG_EXECUTED), 4u);
}

// A command that does not fit ends the recording: it and all later ones are dropped, what was
// already recorded stays usable, and the guard is untouched.
TEST_F(Gx2Calls, OverflowTruncatesTheListAndNeverWritesPastIt)
{
    // Room for two scissors, 80 bytes, with 20 left over. The third would need 120.
    SListBuffer list(100);
    GX2BeginDisplayListEx(list.pData(), list.uiSize, 1);
    for (uint32_t i = 0; i < 10; ++i) {
        GX2SetScissor(i, 0, 10 + i, 10);  // 40 bytes each: two fit
    }
    const float values[64] = {};
    // Comes after the overflow, so it is dropped too but logs no overflow of its own.
    GX2SetPixelUniformReg(0, 64, values);
    const uint32_t size = GX2EndDisplayList(list.pData());
    EXPECT_TRUE(plat::bGx2LastListOverflowed());
    EXPECT_EQ(size, 80u);
    EXPECT_TRUE(list.bGuardIntact());
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_SET_SCISSOR, GX2_LOG_RECORDED), 2u);
    // Eight of the ten scissors are dropped, yet only the first of them, the third call, is logged
    // as an overflow.
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_SET_SCISSOR, GX2_LOG_OVERFLOW), 1u);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_SET_PIXEL_UNIFORM_REG, GX2_LOG_OVERFLOW), 0u);

    // The truncated list holds whole commands: the second scissor is the last to run.
    GX2CallDisplayList(list.pData(), size);
    // The second scissor was recorded with i = 1, so its width is 10 + 1 = 11.
    EXPECT_EQ(m_State.auiScissor[2], 11u);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_SET_SCISSOR, GX2_LOG_EXECUTED), 2u);

    // A copy too large for the open list overflows it as well.
    SListBuffer small(40);
    GX2BeginDisplayListEx(small.pData(), small.uiSize, 1);
    GX2CopyDisplayList(list.pData(), size);
    EXPECT_EQ(GX2EndDisplayList(small.pData()), 0u);
    EXPECT_TRUE(plat::bGx2LastListOverflowed());
    EXPECT_TRUE(small.bGuardIntact());
}

// Playback checks each record as it reaches it. Good commands before a bad one still take effect,
// and the call that ran the list is logged as refused.
TEST_F(Gx2Calls, BrokenListsStopAtTheBadRecord)
{
    SListBuffer list(256);
    GX2BeginDisplayListEx(list.pData(), list.uiSize, 1);
    GX2SetScissor(0, 0, 9, 9);
    const uint32_t size = GX2EndDisplayList(list.pData());
    // Garbage after one good command; a cut command; an unknown operation.
    std::memset(list.Bytes.data() + size, 0x5A, 16);
    // The length covers the scissor and the 16 garbage bytes, so the reader goes on past the good
    // record and meets the bad one.
    GX2CallDisplayList(list.pData(), size + 16);
    EXPECT_EQ(m_State.auiScissor[2], 9u);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_CALL_DISPLAY_LIST, GX2_LOG_REFUSED), 1u);
    // Four bytes short, so the only command in the list is incomplete.
    GX2CallDisplayList(list.pData(), size - 4);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_CALL_DISPLAY_LIST, GX2_LOG_REFUSED), 2u);

    // Lists calling themselves stop at the depth bound.
    plat::Gx2LogClear();
    SListBuffer self(64);
    GX2BeginDisplayListEx(self.pData(), self.uiSize, 1);
    // The list records a call to its own buffer. The length has to be given before the list is
    // finished, so it is the 24 bytes this single record will take, which the next check confirms.
    GX2CallDisplayList(self.pData(), 24);
    EXPECT_EQ(GX2EndDisplayList(self.pData()), 24u);
    GX2CallDisplayList(self.pData(), 24);
    // The call from the test itself counts as one, and the nested calls add kGx2MaxCallDepth more.
    // The log was cleared above, so the earlier broken lists are not included.
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_CALL_DISPLAY_LIST, GX2_LOG_EXECUTED), plat::kGx2MaxCallDepth + 1);

    // Ending a list that is not open, or opening one twice.
    EXPECT_EQ(GX2EndDisplayList(list.pData()), 0u);
    GX2BeginDisplayListEx(list.pData(), list.uiSize, 1);
    // Only one list can be open on a thread. This second begin is refused, and `list` remains the
    // buffer being recorded.
    GX2BeginDisplayListEx(self.pData(), self.uiSize, 1);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_BEGIN_DISPLAY_LIST, GX2_LOG_REFUSED), 1u);
    EXPECT_TRUE(self.bGuardIntact());
    // `self` never became the open list, so ending it yields no length.
    EXPECT_EQ(GX2EndDisplayList(self.pData()), 0u);
    EXPECT_EQ(GX2EndDisplayList(list.pData()), 0u);
}

// The current state and the open list belong to each thread. Another thread may set up a state and
// record, but running commands directly and flushing are left to the main thread.
TEST_F(Gx2Calls, AnotherThreadRecordsWithItsOwnStateButDoesNotSubmit)
{
    SListBuffer list(1024);
    GX2ContextState videoState = {};
    uint32_t size = 0;
    const GX2ContextState* seenState = nullptr;
    bool recordedWhileMainIdle = false;
    // The lambda writes the test's locals by reference, so they may be read only after the join.
    std::thread video([&] {
        // Off the main thread and with no list open: refused.
        GX2SetScissor(0, 0, 77, 77);
        GX2SetupContextStateEx(&videoState, 1);
        seenState = plat::pGx2ThreadContextState();
        GX2BeginDisplayListEx(list.pData(), list.uiSize, 1);
        // Recorded as the list's first command so that playback switches to videoState. Without it
        // the 33 would go to whatever state the main thread has current.
        GX2SetContextState(&videoState);
        GX2SetScissor(0, 0, 33, 33);
        size = GX2EndDisplayList(list.pData());
        GX2Flush();
        recordedWhileMainIdle = !plat::bGx2Recording();
    });
    video.join();
    EXPECT_EQ(seenState, &videoState);
    EXPECT_TRUE(recordedWhileMainIdle);
    EXPECT_EQ(plat::pGx2ThreadContextState(), &m_State);
    // Only the 77 scissor is refused. The 33 one was made with a list open and counts as recorded.
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_SET_SCISSOR, GX2_LOG_REFUSED), 1u);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_FLUSH, GX2_LOG_REFUSED), 1u);
    EXPECT_EQ(m_State.auiScissor[2], 8192u);
    // Still the full width from set-up: recording the 33 must not touch even the recording
    // thread's own state.
    EXPECT_EQ(videoState.auiScissor[2], 8192u);

    // The main thread plays it: the list's own state takes the scissor.
    GX2CallDisplayList(list.pData(), size);
    EXPECT_EQ(videoState.auiScissor[2], 33u);
    EXPECT_EQ(m_State.auiScissor[2], 8192u);
    // The played list contained a state switch, so the main thread selects m_State again before it
    // relies on where the next scissor goes.
    GX2SetContextState(&m_State);
    GX2SetScissor(0, 0, 12, 12);
    EXPECT_EQ(m_State.auiScissor[2], 12u);
}

TEST_F(Gx2Calls, TimeStampsAndFences)
{
    // A fence slot is written as a 64-bit value; read as two words it is (frame, 0).
    alignas(8) uint32_t slot[2] = {0xFFFFFFFFu, 0xFFFFFFFFu};
    // On a little-endian host the 64-bit 42 puts 42 in the first word and clears the second, which
    // is why both words start as all ones.
    GX2SubmitUserTimeStamp(reinterpret_cast<uint64_t*>(slot), 42, GX2_PIPE_EVENT_DRAINED_FLUSHED, 0);
    EXPECT_EQ(slot[0], 42u);
    EXPECT_EQ(slot[1], 0u);
    uint32_t polls = 0;
    // The null backend has written the stamp by the time the submit returns, so this wait loop is
    // never entered and the poll count stays 0.
    while (slot[0] != 42u) {
        plat::Gx2CountWaitPoll(&polls);
    }
    EXPECT_EQ(polls, 0u);

    // User stamps are separate from submission stamps: the one above did not advance this counter.
    // Each accepted flush, and GX2DrawDone, adds one.
    EXPECT_EQ(GX2GetLastSubmittedTimeStamp(), 0u);
    GX2Flush();
    GX2Flush();
    const uint64_t last = GX2GetLastSubmittedTimeStamp();
    EXPECT_EQ(last, 2u);
    EXPECT_TRUE(GX2WaitTimeStamp(last));
    EXPECT_EQ(GX2GetRetiredTimeStamp(), last);
    GX2DrawDone();
    EXPECT_EQ(GX2GetLastSubmittedTimeStamp(), 3u);
    // Flushing while recording is refused: the list is not submitted work.
    SListBuffer list(64);
    GX2BeginDisplayListEx(list.pData(), list.uiSize, 1);
    GX2Flush();
    GX2EndDisplayList(list.pData());
    EXPECT_EQ(GX2GetLastSubmittedTimeStamp(), 3u);
}

// A wait that can never end must abort with a message rather than hang, both for GX2WaitTimeStamp
// and for code that polls a slot itself.
TEST(Gx2CallsDeath, WaitOnAStampNeverSubmittedAborts)
{
    // In this style the child process runs the test binary afresh instead of continuing from a
    // fork, which is more reliable where threads are in use.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            plat::Gx2Reset();
            GX2Init(nullptr, 0);
            GX2WaitTimeStamp(5);
        },
        "fence never written");
    // The loop has no exit of its own, so only the poll counter's limit can end it.
    EXPECT_DEATH(
        {
            uint32_t polls = 0;
            for (;;) {
                plat::Gx2CountWaitPoll(&polls);
            }
        },
        "fence never written");
}

// The Init functions put 1 in regs[0] when a record is accepted and 0 when it is not, so that word
// tells the outcome for textures, colour buffers and depth buffers.
TEST_F(Gx2Calls, TexturesBuffersAndSamplersCheckTheirRecords)
{
    GX2Texture texture;
    GX2InitTexture(&texture, 256, 128, 1, 3, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, GX2_SURFACE_DIM_2D,
                   GX2_TILE_MODE_DEFAULT);
    EXPECT_EQ(texture.surface.pitch, 256u);
    EXPECT_EQ(texture.surface.imageSize, 1024u * 128);
    // The image holds only level 0. Level 1 is 128 x 64 at 512 bytes a row, 32,768 bytes, and
    // level 2 is 64 x 32 at 256 a row, 8,192, together 40,960.
    EXPECT_EQ(texture.surface.mipSize, 512u * 64 + 256u * 32);
    EXPECT_EQ(texture.surface.mipLevelOffset[2], 512u * 64);
    EXPECT_EQ(texture.regs[0], 1u);

    // Views past the levels or slices, and selectors past the constants, are refused.
    GX2Texture bad = texture;
    // Two levels starting at level 2 would need level 3, but the texture has levels 0 to 2.
    bad.viewFirstMip = 2;
    bad.viewNumMips = 2;
    GX2InitTextureRegs(&bad);
    EXPECT_EQ(bad.regs[0], 0u);
    bad = texture;
    // The copy was renewed first, so the views are valid again and only the selector 6 is out of
    // range.
    bad.compSel = GX2_COMP_SEL(0, 1, 2, 6);
    GX2InitTextureRegs(&bad);
    EXPECT_EQ(bad.regs[0], 0u);
    GX2Texture cube;
    // Cube faces must be square, and 16 x 8 is not, so neither sizes nor registers are filled in.
    GX2InitTexture(&cube, 16, 8, 6, 1, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, GX2_SURFACE_DIM_CUBE, 0);
    EXPECT_EQ(cube.surface.imageSize, 0u);
    EXPECT_EQ(cube.regs[0], 0u);

    GX2ColorBuffer colour = {};
    colour.surface = texture.surface;
    colour.surface.use = GX2_SURFACE_USE_TEXTURE_COLOR_BUFFER;
    colour.viewNumSlices = 1;
    GX2InitColorBufferRegs(&colour);
    EXPECT_EQ(colour.regs[0], 1u);
    // Only the use changes. The refusal must also clear the 1 left by the accepted call above, so
    // a stale record cannot pass as valid.
    colour.surface.use = GX2_SURFACE_USE_TEXTURE;
    GX2InitColorBufferRegs(&colour);
    EXPECT_EQ(colour.regs[0], 0u);

    GX2DepthBuffer depth = {};
    depth.surface.dim = GX2_SURFACE_DIM_2D;
    depth.surface.width = 64;
    depth.surface.height = 64;
    depth.surface.depth = 1;
    depth.surface.mipLevels = 1;
    depth.surface.format = GX2_SURFACE_FORMAT_D_D24_S8_UNORM;
    depth.surface.use = GX2_SURFACE_USE_DEPTH_BUFFER;
    // Fills in the surface's sizes from the fields above, so it comes after them and before the
    // registers are built. GX2InitTexture did this step for the texture.
    GX2CalcSurfaceSizeAndAlignment(&depth.surface);
    depth.viewNumSlices = 1;
    GX2InitDepthBufferRegs(&depth);
    EXPECT_EQ(depth.regs[0], 1u);
    uint32_t hiZ = 0;
    uint32_t hiZAlign = 0;
    GX2CalcDepthBufferHiZInfo(&depth, &hiZ, &hiZAlign);
    EXPECT_EQ(hiZ, 256u * 8);
    GX2InitDepthBufferHiZEnable(&depth, 1);  // no Hi-Z memory yet
    EXPECT_EQ(depth.hiZEnable, 0u);

    GX2Sampler sampler;
    GX2InitSampler(&sampler, GX2_TEX_CLAMP_MODE_CLAMP, GX2_TEX_XY_FILTER_MODE_LINEAR);
    EXPECT_EQ(sampler.clampZ, GX2_TEX_CLAMP_MODE_CLAMP);
    // The five calls below each carry one bad value, such as an infinite or NaN LOD bias or clamp
    // mode 8, and must leave the sampler byte for byte as it is here.
    const GX2Sampler kept = sampler;
    GX2InitSamplerLOD(&sampler, 0.0f, 4.0f, std::numeric_limits<float>::infinity());
    GX2InitSamplerLOD(&sampler, 0.0f, 4.0f, std::nanf(""));
    GX2InitSamplerXYFilter(&sampler, 1, 1, 5);
    GX2InitSamplerClamping(&sampler, 0, 8, 0);
    GX2InitSamplerZMFilter(&sampler, 0, 3);
    EXPECT_EQ(std::memcmp(&kept, &sampler, sizeof(sampler)), 0);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_INIT_SAMPLER, GX2_LOG_REFUSED), 5u);
    // A negative bias is valid; only the values that are not finite were refused.
    GX2InitSamplerLOD(&sampler, 1.0f, 4.0f, -0.5f);
    EXPECT_EQ(sampler.lodBias, -0.5f);
}

// An aperture here is a direct pointer into the surface's own memory, at the start of the chosen
// slice of the chosen level, with a handle to give back.
TEST_F(Gx2Calls, AperturesMapTheLevelAndSliceAddress)
{
    GX2Texture texture;
    GX2InitTexture(&texture, 64, 64, 4, 2, GX2_SURFACE_FORMAT_T_BC1_UNORM, GX2_SURFACE_DIM_2D_ARRAY, 0);
    // GX2InitTexture only calculates the sizes. The memory comes from the caller, and these
    // vectors must live as long as the surface is used.
    std::vector<uint8_t> image(texture.surface.imageSize);
    std::vector<uint8_t> mips(texture.surface.mipSize);
    texture.surface.image = image.data();
    texture.surface.mipmaps = mips.data();
    uint32_t handle = 0;
    void* address = nullptr;
    GX2AllocateTilingApertureEx(&texture.surface, 1, 3, 0, &handle, &address);
    ASSERT_NE(handle, 0u);
    // Level 1: 8x8 blocks, pitch 32 blocks (256 bytes), 2,048 bytes a slice.
    EXPECT_EQ(address, mips.data() + 3 * 2048);
    GX2FreeTilingAperture(handle);
    // A handle is good for one free; the second is refused and logged.
    GX2FreeTilingAperture(handle);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_FREE_APERTURE, GX2_LOG_REFUSED), 1u);

    // Slices run from 0 to 3, so 4 is refused. The handle and address still hold the earlier
    // results, and the refusal must overwrite them with 0 and null.
    GX2AllocateTilingApertureEx(&texture.surface, 1, 4, 0, &handle, &address);
    EXPECT_EQ(handle, 0u);
    EXPECT_EQ(address, nullptr);
    GX2AllocateTilingApertureEx(&texture.surface, 2, 0, 0, &handle, &address);
    EXPECT_EQ(address, nullptr);
    // Level 1 lies in the mipmap memory, so without it there is no address to give, even though
    // the image pointer is still set.
    texture.surface.mipmaps = nullptr;
    GX2AllocateTilingApertureEx(&texture.surface, 1, 0, 0, &handle, &address);
    EXPECT_EQ(address, nullptr);
}

// While the foreground is released, scan-out copies and swaps are refused rather than queued: once
// it is back, only the new copy and swap are counted.
TEST_F(Gx2Calls, NothingIsPresentedWhileTheForegroundIsReleased)
{
    GX2ColorBuffer buffer = {};
    plat::Gx2SetForegroundReleased(true);
    GX2CopyColorBufferToScanBuffer(&buffer, GX2_SCAN_TARGET_TV);
    GX2CopyColorBufferToScanBuffer(0u, GX2_SCAN_TARGET_DRC);
    GX2SwapScanBuffers();
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_SCAN_OUT, GX2_LOG_REFUSED), 2u);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_SWAP_SCAN_BUFFERS, GX2_LOG_REFUSED), 1u);
    EXPECT_EQ(plat::Gx2GetJournal().uiPresentCount, 0u);
    plat::Gx2SetForegroundReleased(false);
    GX2CopyColorBufferToScanBuffer(&buffer, GX2_SCAN_TARGET_TV);
    GX2SwapScanBuffers();
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_SCAN_OUT, GX2_LOG_EXECUTED), 1u);
    EXPECT_EQ(plat::Gx2GetJournal().uiPresentCount, 1u);
}

// The size is width x height x bytes per pixel x buffer count, rounded up to 4,096 bytes. An
// unknown mode or a block-compressed format gives 0.
TEST_F(Gx2Calls, ScanBufferSizes)
{
    uint32_t size = 0;
    GX2CalcTVSize(GX2_TV_RENDER_MODE_WIDE_720P, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, 2, &size, nullptr);
    EXPECT_EQ(size, 1280u * 720 * 4 * 2);
    GX2CalcDRCSize(GX2_DRC_RENDER_MODE_SINGLE, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, 1, &size, nullptr);
    // One buffer is 1,639,680 bytes, a little over 400 units of 4,096, so the result is 401 of
    // them, 1,642,496.
    EXPECT_EQ(size, (854u * 480 * 4 + 4095) / 4096 * 4096);
    GX2CalcTVSize(5, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, 2, &size, nullptr);
    EXPECT_EQ(size, 0u);
    GX2CalcTVSize(GX2_TV_RENDER_MODE_WIDE_720P, GX2_SURFACE_FORMAT_T_BC1_UNORM, 2, &size, nullptr);
    EXPECT_EQ(size, 0u);
}

}  // namespace

namespace {

TEST(Gx2Backends, TheNullBackendIsTheDefaultAndUnknownOnesAreRefused)
{
    EXPECT_EQ(plat::eGx2CurrentBackend(), plat::GX2_BACKEND_NULL);
    EXPECT_STREQ(plat::Gx2Backend().pcName(), "null");
    EXPECT_FALSE(plat::bGx2BackendRenders());
    std::string error;
    // A value outside the known backends. The selection must fail with a message and leave the
    // current backend in place.
    EXPECT_FALSE(plat::bGx2SelectBackend(static_cast<plat::EGx2Backend>(7), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(plat::eGx2CurrentBackend(), plat::GX2_BACKEND_NULL);
}

// What the frame benchmarks compare with the minimal program: the triangles each draw stands for,
// every instance's, summed in the backend's counts.
TEST(Gx2Backends, TheCountsSumTheTrianglesOfEachPrimitive)
{
    struct SCase {
        uint32_t uiMode;
        uint32_t uiCount;
        uint32_t uiInstances;
        uint32_t uiTriangles;
    };
    // Incomplete primitives are dropped: 7 vertices make 2 triangles, and 7 as quads make one
    // quad, so 2. Strips and fans give the count less 2. Instances multiply, so one quad three
    // times is 6, and points and lines give 0.
    const SCase cases[] = {
        {GX2_PRIMITIVE_MODE_TRIANGLES, 12, 1, 4},   {GX2_PRIMITIVE_MODE_TRIANGLES, 7, 1, 2},
        {GX2_PRIMITIVE_MODE_TRIANGLE_STRIP, 4, 1, 2}, {GX2_PRIMITIVE_MODE_TRIANGLE_STRIP, 2, 1, 0},
        {GX2_PRIMITIVE_MODE_TRIANGLE_FAN, 6, 1, 4}, {GX2_PRIMITIVE_MODE_QUADS, 8, 1, 4},
        {GX2_PRIMITIVE_MODE_QUADS, 7, 1, 2},        {GX2_PRIMITIVE_MODE_QUAD_STRIP, 6, 1, 4},
        {GX2_PRIMITIVE_MODE_QUADS, 4, 3, 6},        {GX2_PRIMITIVE_MODE_TRIANGLES, 6, 0, 0},
        {GX2_PRIMITIVE_MODE_POINTS, 9, 1, 0},       {GX2_PRIMITIVE_MODE_LINE_STRIP, 9, 1, 0},
    };
    plat::IGx2Backend& backend = plat::Gx2Backend();
    // The backend is shared by the whole program, so counts from earlier tests are cleared here,
    // and this test's own are cleared at the end.
    backend.ClearCounts();
    const GX2ContextState state = {};
    uint32_t sum = 0;
    for (const SCase& c : cases) {
        const plat::SGx2DrawArgs args = {c.uiMode, c.uiCount, 0, c.uiInstances, 0, nullptr};
        EXPECT_EQ(plat::uiGx2DrawTriangles(args), c.uiTriangles) << "mode " << c.uiMode << " count " << c.uiCount;
        backend.Draw(state, args);
        sum += c.uiTriangles;
    }
    EXPECT_EQ(backend.rCounts().uiTriangles, sum);
    // All twelve draws are counted, including those that stand for no triangles; the triangles
    // themselves add up to 28.
    EXPECT_EQ(backend.rCounts().uiDraws, sizeof(cases) / sizeof(cases[0]));
    backend.ClearCounts();
}

}  // namespace
