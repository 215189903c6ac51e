// Held state changes: which commands the executing state already holds (and may be left out where
// nothing records them), that any changed argument the state keeps makes a command a change again,
// and that the call log and display lists still see every call.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/gx2/gx2.h"
#include "platform/gx2/gx2_call_log.h"
#include "platform/gx2/gx2_calls.h"
#include "platform/gx2/gx2_command.h"

namespace {

using plat::SGx2Command;

class Gx2HeldState : public ::testing::Test {
protected:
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

    GX2ContextState m_State = {};
};

SGx2Command Command(plat::EGx2Op op, const std::vector<uint64_t>& args)
{
    SGx2Command command = {};
    command.eOp = op;
    command.uiArgCount = static_cast<uint32_t>(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        command.aullArg[i] = args[i];
    }
    return command;
}

uint64_t Float(float value) { return plat::ullGx2FloatArg(value); }

// A state change away from the default state, which of its arguments the state keeps (bit i:
// argument i; an argument the state does not keep is only checked) and which one names the slot
// (target, unit) set, if any.
struct SSetterCase {
    const char* pcName;
    plat::EGx2Op eOp;
    std::vector<uint64_t> Args;
    uint32_t uiKeptMask;
    int32_t nSlotArg = -1;
};

std::vector<SSetterCase> SetterCases(const GX2ContextState& state)
{
    static GX2ColorBuffer colour = {};
    static GX2DepthBuffer depth = {};
    static GX2Texture texture = {};
    static GX2Sampler sampler = {};
    static GX2VertexShader vertex = {};
    static GX2PixelShader pixel = {};
    static GX2FetchShader fetch = {};
    static uint8_t attributes[64] = {};
    const auto ptr = [](const void* p) { return plat::ullGx2PtrArg(p); };
    return {
        {"context state", plat::GX2_OP_SET_CONTEXT_STATE, {ptr(&state)}, 0x1},
        {"colour buffer", plat::GX2_OP_SET_COLOR_BUFFER, {ptr(&colour), 3}, 0x3, 1},
        {"depth buffer", plat::GX2_OP_SET_DEPTH_BUFFER, {ptr(&depth)}, 0x1},
        {"clear depth and stencil", plat::GX2_OP_SET_CLEAR_DEPTH_STENCIL, {Float(0.25f), 7}, 0x3},
        {"viewport", plat::GX2_OP_SET_VIEWPORT,
         {Float(1.0f), Float(2.0f), Float(30.0f), Float(40.0f), Float(0.125f), Float(0.75f)}, 0x3F},
        {"scissor", plat::GX2_OP_SET_SCISSOR, {1, 2, 30, 40}, 0xF},
        {"target channel masks", plat::GX2_OP_SET_TARGET_CHANNEL_MASKS, {15, 7, 8, 1, 2, 3, 4, 5}, 0xFF},
        {"depth and stencil", plat::GX2_OP_SET_DEPTH_STENCIL_CONTROL, {1, 1, 2, 1, 1, 3, 2, 1, 3, 4, 5, 6, 4},
         0x1FFF},
        {"depth only", plat::GX2_OP_SET_DEPTH_ONLY_CONTROL, {1, 0, 5}, 0x7},
        {"stencil mask", plat::GX2_OP_SET_STENCIL_MASK, {1, 2, 3, 4, 5, 6}, 0x3F},
        {"polygon control", plat::GX2_OP_SET_POLYGON_CONTROL, {1, 1, 0, 1, 1, 0, 1, 0, 1}, 0x1FF},
        {"polygon offset", plat::GX2_OP_SET_POLYGON_OFFSET,
         {Float(1.5f), Float(2.5f), Float(3.5f), Float(4.5f), Float(0.5f)}, 0x1F},
        {"blend control", plat::GX2_OP_SET_BLEND_CONTROL,
         {2, GX2_BLEND_MODE_SRC_ALPHA, GX2_BLEND_MODE_INV_SRC_ALPHA, GX2_BLEND_COMBINE_MODE_ADD, 1,
          GX2_BLEND_MODE_SRC_ALPHA, GX2_BLEND_MODE_INV_SRC_ALPHA, GX2_BLEND_COMBINE_MODE_MAX},
         0xFF, 0},
        {"blend constant", plat::GX2_OP_SET_BLEND_CONSTANT_COLOR, {Float(0.1f), Float(0.2f), Float(0.3f), Float(0.4f)},
         0xF},
        {"colour control", plat::GX2_OP_SET_COLOR_CONTROL, {0xC0, 0x5, 1, 1}, 0x3},
        {"alpha test", plat::GX2_OP_SET_ALPHA_TEST, {1, 4, Float(0.5f)}, 0x7},
        {"point size", plat::GX2_OP_SET_POINT_SIZE, {Float(3.0f), Float(4.0f)}, 0x3},
        {"point limits", plat::GX2_OP_SET_POINT_LIMITS, {Float(0.5f), Float(9.0f)}, 0x3},
        {"rasterizer clip", plat::GX2_OP_SET_RASTERIZER_CLIP_CONTROL, {0, 1, 0}, 0x7},
        {"vertex shader", plat::GX2_OP_SET_VERTEX_SHADER, {ptr(&vertex)}, 0x1},
        {"pixel shader", plat::GX2_OP_SET_PIXEL_SHADER, {ptr(&pixel)}, 0x1},
        {"fetch shader", plat::GX2_OP_SET_FETCH_SHADER, {ptr(&fetch)}, 0x1},
        {"pixel texture", plat::GX2_OP_SET_PIXEL_TEXTURE, {ptr(&texture), 5}, 0x3, 1},
        {"pixel sampler", plat::GX2_OP_SET_PIXEL_SAMPLER, {ptr(&sampler), 5}, 0x3, 1},
        {"attribute buffer", plat::GX2_OP_SET_ATTRIB_BUFFER, {3, 64, 16, ptr(attributes)}, 0xF, 0},
    };
}

TEST_F(Gx2HeldState, ASetterIsHeldOnceRunAndAnyChangedKeptArgumentIsAChangeAgain)
{
    for (const SSetterCase& row : SetterCases(m_State)) {
        SCOPED_TRACE(row.pcName);
        const SGx2Command command = Command(row.eOp, row.Args);
        ASSERT_TRUE(plat::bGx2CommandValid(command));
        if (row.eOp != plat::GX2_OP_SET_CONTEXT_STATE) {
            EXPECT_FALSE(plat::bGx2CommandHeld(command)) << "the default state holds it already";
        }
        plat::Gx2Issue(command);
        EXPECT_TRUE(plat::bGx2CommandHeld(command));
        for (uint32_t arg = 0; arg < row.Args.size(); ++arg) {
            SCOPED_TRACE("argument " + std::to_string(arg));
            SGx2Command changed = command;
            changed.aullArg[arg] ^= 1u;
            const bool kept = (row.uiKeptMask >> arg & 1u) != 0;
            EXPECT_EQ(plat::bGx2CommandHeld(changed), !kept);
            // Nor one that differs past its low 32 bits: a word the state keeps has no such bits, and
            // a pointer so changed is another pointer. (Flipped, not set: an address may have that
            // bit already, as every one of the thread checker's heap has.)
            changed = command;
            changed.aullArg[arg] ^= uint64_t{1} << 40;
            EXPECT_EQ(plat::bGx2CommandHeld(changed), !kept);
            // The changed command, run, is what the state holds; the first one is a change again
            // unless the two set different slots. (A context state one byte off is not read for
            // its magic.)
            changed = command;
            changed.aullArg[arg] ^= 1u;
            if (kept && static_cast<int32_t>(arg) != row.nSlotArg && row.eOp != plat::GX2_OP_SET_CONTEXT_STATE &&
                plat::bGx2CommandValid(changed)) {
                plat::Gx2Issue(changed);
                EXPECT_TRUE(plat::bGx2CommandHeld(changed));
                EXPECT_FALSE(plat::bGx2CommandHeld(command));
                plat::Gx2Issue(command);
                EXPECT_TRUE(plat::bGx2CommandHeld(command));
            }
        }
    }
}

TEST_F(Gx2HeldState, CommandsActingBeyondTheStateOrOutOfRangeAreNeverHeld)
{
    static GX2ColorBuffer colour = {};
    static uint64_t stamp = 0;
    const float values[4] = {0, 0, 0, 0};
    SGx2Command uniforms = Command(plat::GX2_OP_SET_PIXEL_UNIFORM_REG, {0, 4});
    uniforms.uiPayloadWords = 4;
    uniforms.puiPayload = reinterpret_cast<const uint32_t*>(values);
    const SGx2Command cases[] = {
        Command(plat::GX2_OP_DRAW, {GX2_PRIMITIVE_MODE_TRIANGLES, 3, 0, 1}),
        Command(plat::GX2_OP_CLEAR_COLOR, {plat::ullGx2PtrArg(&colour), 0, 0, 0, 0}),
        Command(plat::GX2_OP_INVALIDATE, {GX2_INVALIDATE_MODE_TEXTURE, 0, 0xFFFFFFFFu}),
        Command(plat::GX2_OP_TIME_STAMP, {plat::ullGx2PtrArg(&stamp), 0}),
        Command(plat::GX2_OP_SET_DEFAULT_STATE, {}),
        // All-zero uniforms match the default state, but uploads always run.
        uniforms,
        // Indices past the state's arrays: null pointers there would match nothing read.
        Command(plat::GX2_OP_SET_PIXEL_TEXTURE, {0, kGx2TextureUnits}),
        Command(plat::GX2_OP_SET_PIXEL_SAMPLER, {0, kGx2TextureUnits}),
        Command(plat::GX2_OP_SET_COLOR_BUFFER, {0, kGx2ColorTargets}),
        Command(plat::GX2_OP_SET_BLEND_CONTROL, {kGx2ColorTargets, 0, 0, 0, 0, 0, 0, 0}),
        Command(plat::GX2_OP_SET_ATTRIB_BUFFER, {kGx2AttribBuffers, 0, 0, 0}),
        // A wrong argument count, an unknown operation.
        Command(plat::GX2_OP_SET_PIXEL_TEXTURE, {0}),
        Command(plat::GX2_OP_COMMAND_COUNT, {}),
    };
    for (const SGx2Command& command : cases) {
        SCOPED_TRACE(static_cast<uint32_t>(command.eOp));
        EXPECT_FALSE(plat::bGx2CommandHeld(command));
    }
}

TEST_F(Gx2HeldState, TheLogAndDisplayListsStillSeeAHeldChange)
{
    GX2SetScissor(1, 2, 30, 40);
    GX2SetScissor(1, 2, 30, 40);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_SET_SCISSOR, plat::GX2_LOG_CALLED), 2u);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_SET_SCISSOR, plat::GX2_LOG_EXECUTED), 2u);

    alignas(8) uint8_t list[256] = {};
    GX2BeginDisplayListEx(list, sizeof(list), 0);
    GX2SetScissor(1, 2, 30, 40);
    const uint32_t size = GX2EndDisplayList(list);
    EXPECT_GT(size, 0u);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_SET_SCISSOR, plat::GX2_LOG_RECORDED), 1u);
    // Played against another scissor, the list sets its own again.
    GX2SetScissor(0, 0, 8, 8);
    GX2CallDisplayList(list, size);
    EXPECT_EQ(m_State.auiScissor[2], 30u);
}

}  // namespace
