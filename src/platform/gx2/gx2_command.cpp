// The command stream: encoding, decoding and the executor.
#include "platform/gx2/gx2_command.h"

#include <cstring>

#include "platform/gx2/gx2_backend.h"
#include "platform/gx2/gx2_frame_capture.h"

namespace plat {

namespace {

// State that commands act on while no caller's record is current. Gx2ExecutingState fills it with
// defaults on first use and hands it out whenever s_pState is null.
GX2ContextState s_OwnState = {};
// Nothing here clears this again, so values that commands leave in s_OwnState survive a switch to
// another context state and back.
bool s_bOwnStateReady = false;
// Borrowed, not owned: state commands write straight into this record, so it has to stay alive for
// as long as it is current. Null selects s_OwnState.
GX2ContextState* s_pState = nullptr;

// Undoes ullGx2PtrArg. Argument slots are 64 bits wide whatever the pointer size, hence the step
// through uintptr_t. Nothing is checked here.
template <typename T>
const T* pArg(uint64_t arg)
{
    return reinterpret_cast<const T*>(static_cast<uintptr_t>(arg));
}

// Keeps the low 32 bits only, so 0x100000001 would become 1. The range tests in bGx2CommandValid
// look at all 64 bits and must come first.
uint32_t uiArg(uint64_t arg) { return static_cast<uint32_t>(arg); }

void LogExecuted(const SGx2Command& command)
{
    Gx2LogAppend(command.eOp, GX2_LOG_EXECUTED, command.aullArg, command.uiArgCount);
}

// The arguments each command carries.
uint32_t uiArgsOf(uint32_t op)
{
    // Both bGx2CommandValid and bGx2DecodeCommand demand exactly this count, so a new command
    // needs its case here, in step with the indices its other cases read.
    switch (op) {
    case GX2_OP_SET_CONTEXT_STATE: return 1;
    case GX2_OP_SET_DEFAULT_STATE: return 0;
    case GX2_OP_SET_COLOR_BUFFER: return 2;
    case GX2_OP_SET_DEPTH_BUFFER: return 1;
    case GX2_OP_SET_CLEAR_DEPTH_STENCIL: return 2;
    case GX2_OP_SET_VIEWPORT: return 6;
    case GX2_OP_SET_SCISSOR: return 4;
    case GX2_OP_SET_TARGET_CHANNEL_MASKS: return 8;
    case GX2_OP_SET_DEPTH_STENCIL_CONTROL: return 13;
    case GX2_OP_SET_DEPTH_ONLY_CONTROL: return 3;
    case GX2_OP_SET_STENCIL_MASK: return 6;
    case GX2_OP_SET_POLYGON_CONTROL: return 9;
    case GX2_OP_SET_POLYGON_OFFSET: return 5;
    case GX2_OP_SET_BLEND_CONTROL: return 8;
    case GX2_OP_SET_BLEND_CONSTANT_COLOR: return 4;
    case GX2_OP_SET_COLOR_CONTROL: return 4;
    case GX2_OP_SET_ALPHA_TEST: return 3;
    case GX2_OP_SET_POINT_SIZE: return 2;
    case GX2_OP_SET_POINT_LIMITS: return 2;
    case GX2_OP_SET_RASTERIZER_CLIP_CONTROL: return 3;
    case GX2_OP_SET_VERTEX_SHADER: return 1;
    case GX2_OP_SET_PIXEL_SHADER: return 1;
    case GX2_OP_SET_FETCH_SHADER: return 1;
    case GX2_OP_SET_PIXEL_TEXTURE: return 2;
    case GX2_OP_SET_PIXEL_SAMPLER: return 2;
    case GX2_OP_SET_ATTRIB_BUFFER: return 4;
    case GX2_OP_SET_VERTEX_UNIFORM_REG: return 2;
    case GX2_OP_SET_PIXEL_UNIFORM_REG: return 2;
    case GX2_OP_DRAW: return 4;
    case GX2_OP_DRAW_INDEXED: return 6;
    case GX2_OP_CLEAR_COLOR: return 5;
    case GX2_OP_CLEAR_DEPTH_STENCIL: return 4;
    case GX2_OP_COPY_SURFACE: return 6;
    case GX2_OP_CONVERT_DEPTH: return 4;
    case GX2_OP_EXPAND_DEPTH: return 1;
    case GX2_OP_INVALIDATE: return 3;
    case GX2_OP_TIME_STAMP: return 3;
    case GX2_OP_CALL_DISPLAY_LIST: return 2;
    case GX2_OP_SCAN_OUT: return 2;
    // An op without a case gets a count above the maximum, so a command with at most
    // kGx2CommandMaxArgs arguments never matches it.
    default: return kGx2CommandMaxArgs + 1;
    }
}

// Only the two uniform writes carry data after their arguments; payload words on another op make
// the command invalid.
bool bHasPayload(uint32_t op) { return op == GX2_OP_SET_VERTEX_UNIFORM_REG || op == GX2_OP_SET_PIXEL_UNIFORM_REG; }

void WriteUniforms(float* registers, const SGx2Command& command)
{
    const uint32_t offset = uiArg(command.aullArg[0]);
    const uint32_t count = uiArg(command.aullArg[1]);
    // Written as a subtraction because offset + count can wrap: 4 + 0xFFFFFFFF gives 3 and would
    // look in range. Testing offset first keeps the subtraction from going below zero. On a
    // mismatch the registers stay as they were.
    if (offset > kGx2UniformRegisterFloats || count > kGx2UniformRegisterFloats - offset ||
        count != command.uiPayloadWords) {
        return;
    }
    // Offset and count are in floats, not registers: with four floats to a register, register 2
    // starts at offset 8. The words are copied as bits, without conversion.
    std::memcpy(registers + offset, command.puiPayload, count * sizeof(uint32_t));
}


// Takes the whole 64-bit argument, so a value with high bits set is refused rather than cut down
// to something in range by uiArg.
bool bBelow(uint64_t value, uint32_t limit) { return value < limit; }

bool bCompare(uint64_t value) { return value <= GX2_COMPARE_FUNCTION_ALWAYS; }
bool bStencilOp(uint64_t value) { return value <= GX2_STENCIL_FUNCTION_DECR_WRAP; }
bool bBlendMode(uint64_t value) { return value <= GX2_BLEND_MODE_LAST; }
bool bCombine(uint64_t value) { return value <= GX2_BLEND_COMBINE_MODE_REV_SUB; }
// Strictly 0 or 1: another nonzero value is refused, not read as true.
bool bBool(uint64_t value) { return value <= 1; }
bool bPrimitive(uint64_t value)
{
    // The accepted modes are one contiguous range plus the two quad modes, which are tested by
    // name.
    return (value >= GX2_PRIMITIVE_MODE_POINTS && value <= GX2_PRIMITIVE_MODE_TRIANGLE_STRIP) ||
           value == GX2_PRIMITIVE_MODE_QUADS || value == GX2_PRIMITIVE_MODE_QUAD_STRIP;
}

bool bFinite(uint64_t arg)
{
    const float value = fGx2ArgFloat(arg);
    // NaN differs from itself and fails the first test; infinity minus infinity is NaN and fails
    // the second. This depends on IEEE comparisons, so compiling with fast-math options could
    // remove the check.
    return value == value && value - value == 0.0f;
}

bool bAllFinite(const uint64_t* args, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i) {
        if (!bFinite(args[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Decides whether RunValid may be given the command; it changes nothing and logs nothing. Record
// pointers are tested for null only, except a context state, whose magic is read, so a non-null
// address there must be readable.
bool bGx2CommandValid(const SGx2Command& command)
{
    const uint64_t* a = command.aullArg;
    // The shape is settled before any argument is read. Since the count must match exactly, the
    // cases below can index their arguments without testing the count again.
    if (command.eOp == GX2_OP_NONE || command.eOp >= GX2_OP_COMMAND_COUNT ||
        command.uiArgCount != uiArgsOf(command.eOp) || (command.uiPayloadWords != 0 && !bHasPayload(command.eOp))) {
        return false;
    }
    switch (command.eOp) {
    case GX2_OP_SET_CONTEXT_STATE:
        return a[0] == 0 || pArg<GX2ContextState>(a[0])->uiMagic == kGx2ContextStateMagic;
    case GX2_OP_SET_COLOR_BUFFER:
        return a[0] != 0 && bBelow(a[1], kGx2ColorTargets);
    case GX2_OP_SET_DEPTH_BUFFER:
    case GX2_OP_EXPAND_DEPTH:
        return a[0] != 0;
    case GX2_OP_SET_CLEAR_DEPTH_STENCIL:
        return bFinite(a[0]) && bBelow(a[1], 256);
    case GX2_OP_SET_VIEWPORT:
        return bAllFinite(a, 6);
    case GX2_OP_SET_SCISSOR:
        // Each value is bounded by itself, and the limit equals the width and height that
        // Gx2DefaultState sets.
        return a[0] <= 8192 && a[1] <= 8192 && a[2] <= 8192 && a[3] <= 8192;
    case GX2_OP_SET_TARGET_CHANNEL_MASKS:
        for (uint32_t i = 0; i < kGx2ColorTargets; ++i) {
            // A channel mask is four bits wide, so 0 to 15 pass; the default is 15.
            if (!bBelow(a[i], 16)) {
                return false;
            }
        }
        return true;
    case GX2_OP_SET_DEPTH_STENCIL_CONTROL:
        return bBool(a[0]) && bBool(a[1]) && bCompare(a[2]) && bBool(a[3]) && bBool(a[4]) && bCompare(a[5]) &&
               bStencilOp(a[6]) && bStencilOp(a[7]) && bStencilOp(a[8]) && bCompare(a[9]) && bStencilOp(a[10]) &&
               bStencilOp(a[11]) && bStencilOp(a[12]);
    case GX2_OP_SET_DEPTH_ONLY_CONTROL:
        return bBool(a[0]) && bBool(a[1]) && bCompare(a[2]);
    case GX2_OP_SET_STENCIL_MASK:
        for (uint32_t i = 0; i < 6; ++i) {
            if (!bBelow(a[i], 256)) {
                return false;
            }
        }
        return true;
    case GX2_OP_SET_POLYGON_CONTROL:
        return bBool(a[0]) && bBool(a[1]) && bBool(a[2]) && bBool(a[3]) && a[4] <= GX2_POLYGON_MODE_TRIANGLE &&
               a[5] <= GX2_POLYGON_MODE_TRIANGLE && bBool(a[6]) && bBool(a[7]) && bBool(a[8]);
    case GX2_OP_SET_POLYGON_OFFSET:
        return bAllFinite(a, 5);
    case GX2_OP_SET_BLEND_CONTROL:
        return bBelow(a[0], kGx2ColorTargets) && bBlendMode(a[1]) && bBlendMode(a[2]) && bCombine(a[3]) && bBool(a[4]) &&
               bBlendMode(a[5]) && bBlendMode(a[6]) && bCombine(a[7]);
    case GX2_OP_SET_BLEND_CONSTANT_COLOR:
        return bAllFinite(a, 4);
    case GX2_OP_SET_COLOR_CONTROL:
        return bBelow(a[0], 256) && bBelow(a[1], 256) && bBool(a[2]) && bBool(a[3]);
    case GX2_OP_SET_ALPHA_TEST:
        return bBool(a[0]) && bCompare(a[1]) && bFinite(a[2]);
    case GX2_OP_SET_POINT_SIZE:
    case GX2_OP_SET_POINT_LIMITS:
        return bAllFinite(a, 2);
    case GX2_OP_SET_RASTERIZER_CLIP_CONTROL:
        return bBool(a[0]) && bBool(a[1]) && bBool(a[2]);
    case GX2_OP_SET_VERTEX_SHADER:
    case GX2_OP_SET_PIXEL_SHADER:
    case GX2_OP_SET_FETCH_SHADER:
        return a[0] != 0;
    case GX2_OP_SET_PIXEL_TEXTURE:
    case GX2_OP_SET_PIXEL_SAMPLER:
        return a[0] != 0 && bBelow(a[1], kGx2TextureUnits);
    case GX2_OP_SET_ATTRIB_BUFFER:
        // Size and stride must fit 32 bits because RunValid narrows them with uiArg. A size or
        // stride of 0 passes, a null buffer does not.
        return bBelow(a[0], kGx2AttribBuffers) && a[3] != 0 && a[1] <= 0xFFFFFFFFu && a[2] <= 0xFFFFFFFFu;
    case GX2_OP_SET_VERTEX_UNIFORM_REG:
    case GX2_OP_SET_PIXEL_UNIFORM_REG:
        // An offset equal to kGx2UniformRegisterFloats passes the first test but leaves room for 0
        // floats, and a count of 0 is refused, so the last usable offset is one lower. The payload
        // must hold one word for each float.
        return a[0] <= kGx2UniformRegisterFloats && a[1] <= kGx2UniformRegisterFloats - a[0] && a[1] != 0 &&
               command.uiPayloadWords == a[1] && command.puiPayload != nullptr;
    case GX2_OP_DRAW:
        // A draw of 0 vertices is accepted, but at least one instance is required.
        return bPrimitive(a[0]) && a[1] <= 0xFFFFFFFFu && a[2] <= 0xFFFFFFFFu && a[3] >= 1 && a[3] <= 0xFFFFFFFFu;
    case GX2_OP_DRAW_INDEXED:
        return bPrimitive(a[0]) && a[1] <= 0xFFFFFFFFu && a[2] <= GX2_INDEX_TYPE_U32 && a[3] != 0 &&
               a[4] <= 0xFFFFFFFFu && a[5] >= 1 && a[5] <= 0xFFFFFFFFu;
    case GX2_OP_CLEAR_COLOR:
        return a[0] != 0 && bAllFinite(a + 1, 4);
    case GX2_OP_CLEAR_DEPTH_STENCIL:
        // At least one clear flag must be set; 0 is refused.
        return a[0] != 0 && bFinite(a[1]) && bBelow(a[2], 256) && a[3] >= 1 && a[3] <= GX2_CLEAR_FLAGS_BOTH;
    case GX2_OP_COPY_SURFACE:
        return a[0] != 0 && a[3] != 0 && bBelow(a[1], plat::kGx2MaxLevels) && bBelow(a[4], plat::kGx2MaxLevels) &&
               a[2] <= 0xFFFFFFFFu && a[5] <= 0xFFFFFFFFu;
    case GX2_OP_CONVERT_DEPTH:
        return a[0] != 0 && a[1] != 0 && bBelow(a[2], plat::kGx2MaxLevels) && a[3] <= 0xFFFFFFFFu;
    case GX2_OP_INVALIDATE:
        // A null address passes only with size 0 or with 0xFFFFFFFF, which stands for all memory.
        // A mode without any bit set is refused.
        return a[0] != 0 && a[0] <= GX2_INVALIDATE_MODE_ALL && a[2] <= 0xFFFFFFFFu &&
               (a[1] != 0 || a[2] == 0 || a[2] == 0xFFFFFFFFu);
    case GX2_OP_TIME_STAMP:
        // Four-byte alignment is enough although eight bytes are written, which is why RunValid
        // stores the value with memcpy.
        return a[0] != 0 && a[0] % 4 == 0 && a[2] <= GX2_PIPE_EVENT_DRAINED_FLUSHED;
    case GX2_OP_CALL_DISPLAY_LIST:
        // A size of 0 passes; bGx2ExecuteList then runs nothing and succeeds.
        return a[0] != 0 && a[1] <= 0xFFFFFFFFu;
    case GX2_OP_SCAN_OUT:
        return a[1] == 1 || a[1] == 4 || a[1] == 8;
    default:
        // Reached by an op that passed the shape test and has no argument rule, such as the
        // default-state command with its 0 arguments.
        return true;
    }
}

// Carries the float's bit pattern in the low half and zero above it: 1.0f becomes 0x3F800000.
// bHoldsFloats compares whole 64-bit arguments and depends on that zero upper half.
uint64_t ullGx2FloatArg(float value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

// Reverses ullGx2FloatArg; the upper 32 bits are ignored.
float fGx2ArgFloat(uint64_t arg)
{
    const uint32_t bits = static_cast<uint32_t>(arg);
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

uint64_t ullGx2PtrArg(const void* pointer) { return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(pointer)); }

// Two header words, eight bytes an argument, four a payload word. A scissor command takes 8 + 4 *
// 8 = 40 bytes; a uniform write of 3 floats takes 8 + 2 * 8 + 3 * 4 = 36. Sizes are therefore
// multiples of 4, not of 8. This sum must agree with the total in bGx2DecodeCommand.
uint32_t uiGx2CommandBytes(const SGx2Command& command)
{
    return 8 + command.uiArgCount * 8 + command.uiPayloadWords * 4;
}

// Does not check room: dst must have uiGx2CommandBytes free. The payload is copied into the
// stream, so the caller's values may change afterwards, while pointers among the arguments are
// stored as addresses and what they point to must last until the command runs.
void Gx2EncodeCommand(const SGx2Command& command, uint8_t* dst)
{
    // Op in bits 0 to 15, argument count in 16 to 23, tag in 24 to 31. A count above 255 would
    // spill into the tag.
    const uint32_t header = (static_cast<uint32_t>(command.eOp) & 0xFFFFu) | (command.uiArgCount << 16) |
                            (kGx2CommandTag << 24);
    std::memcpy(dst, &header, 4);
    std::memcpy(dst + 4, &command.uiPayloadWords, 4);
    // Copied bytewise because a command may start on an address that is only a multiple of 4,
    // after a 36-byte command for instance.
    std::memcpy(dst + 8, command.aullArg, command.uiArgCount * 8);
    if (command.uiPayloadWords != 0) {
        std::memcpy(dst + 8 + command.uiArgCount * 8, command.puiPayload, command.uiPayloadWords * 4);
    }
}

// Reads one command from the front of data. On failure neither out nor bytes is touched. On
// success the arguments are copies, but puiPayload points into data, so the command must not
// outlive the list it came from. Argument values are not judged here; that is left to
// bGx2CommandValid.
bool bGx2DecodeCommand(const uint8_t* data, uint32_t size, SGx2Command* out, uint32_t* bytes)
{
    if (size < 8) {
        return false;
    }
    uint32_t header = 0;
    uint32_t payload = 0;
    std::memcpy(&header, data, 4);
    std::memcpy(&payload, data + 4, 4);
    const uint32_t op = header & 0xFFFFu;
    const uint32_t args = (header >> 16) & 0xFFu;
    // These tests come before the header is put to use: the argument count decides how much is
    // copied into aullArg, and the payload length goes into the total below.
    if ((header >> 24) != kGx2CommandTag || op == GX2_OP_NONE || op >= GX2_OP_COMMAND_COUNT || args != uiArgsOf(op) ||
        payload > kGx2CommandMaxPayloadWords || (payload != 0 && !bHasPayload(op))) {
        return false;
    }
    const uint32_t total = 8 + args * 8 + payload * 4;
    // Refuses a command cut off by the end of the list, such as a 40-byte scissor command with 36
    // bytes left.
    if (total > size) {
        return false;
    }
    out->eOp = static_cast<EGx2Op>(op);
    out->uiArgCount = args;
    std::memcpy(out->aullArg, data + 8, args * 8);
    out->uiPayloadWords = payload;
    out->puiPayload = payload != 0 ? reinterpret_cast<const uint32_t*>(data + 8 + args * 8) : nullptr;
    *bytes = total;
    return true;
}

GX2ContextState& Gx2ExecutingState()
{
    if (s_pState != nullptr) {
        return *s_pState;
    }
    if (!s_bOwnStateReady) {
        // The magic goes in first because Gx2DefaultState carries over whatever magic it finds.
        // With it set, this record looks like any state that was properly set up.
        s_OwnState.uiMagic = kGx2ContextStateMagic;
        Gx2DefaultState(&s_OwnState);
        s_bOwnStateReady = true;
    }
    return s_OwnState;
}

// Takes the pointer as it is, with no look at the magic and no log entry, unlike the context-state
// command. Null returns to s_OwnState.
void Gx2SetExecutingState(GX2ContextState* state) { s_pState = state; }

// Puts all fields but the magic and the profiling flag back to their defaults. Those two are read
// from the record first, so they must already be meaningful when this is called.
void Gx2DefaultState(GX2ContextState* state)
{
    const uint32_t magic = state->uiMagic;
    const uint32_t profiling = state->uiProfiling;
    // Also unbinds the buffers, shaders, textures, samplers and attributes and zeroes the uniform
    // registers; the lines below set only what differs from zero.
    std::memset(state, 0, sizeof(*state));
    state->uiMagic = magic;
    state->uiProfiling = profiling;
    state->fClearDepth = 1.0f;
    // Far depth 1 with near depth 0. Width and height stay 0 until a viewport is set.
    state->afViewport[5] = 1.0f;
    state->auiScissor[2] = 8192;
    state->auiScissor[3] = 8192;
    for (uint32_t& mask : state->auiTargetChannelMask) {
        mask = 0xF;
    }
    // Depth test and write on, less-or-equal; stencil off, keep, always.
    const uint32_t depthStencil[13] = {1, 1, GX2_COMPARE_FUNCTION_LEQUAL, 0, 0, GX2_COMPARE_FUNCTION_ALWAYS, 0, 0, 0,
                                       GX2_COMPARE_FUNCTION_ALWAYS, 0, 0, 0};
    // The 13 values stand in argument order, since RunValid stores argument i at index i and
    // bGx2CommandHeld compares the same way. The first three are the ones the depth-only command
    // shares.
    std::memcpy(state->auiDepthStencil, depthStencil, sizeof(depthStencil));
    const uint32_t stencilMask[6] = {0xFF, 0xFF, 0, 0xFF, 0xFF, 0};
    std::memcpy(state->auiStencilMask, stencilMask, sizeof(stencilMask));
    state->auiPolygonControl[3] = 0;
    state->auiPolygonControl[4] = GX2_POLYGON_MODE_TRIANGLE;
    state->auiPolygonControl[5] = GX2_POLYGON_MODE_TRIANGLE;
    for (SGx2BlendControl& blend : state->aBlend) {
        // Source times one plus destination times zero, so the source simply replaces the
        // destination. The blend enable mask is 0 as well, from the memset.
        blend = {GX2_BLEND_MODE_ONE, GX2_BLEND_MODE_ZERO, GX2_BLEND_COMBINE_MODE_ADD, 0,
                 GX2_BLEND_MODE_ONE, GX2_BLEND_MODE_ZERO, GX2_BLEND_COMBINE_MODE_ADD};
    }
    state->uiLogicOp = 0xCC;
    state->uiAlphaFunc = GX2_COMPARE_FUNCTION_ALWAYS;
    state->afPointSize[0] = 1.0f;
    state->afPointSize[1] = 1.0f;
    // The lower limit stays 0 from the memset, giving a range of 0 to 256.
    state->afPointLimits[1] = 256.0f;
    state->auiRasterizerClip[0] = 1;
    state->auiRasterizerClip[1] = 1;
    state->auiRasterizerClip[2] = 1;
}

namespace {

// Whether each of count arguments equals the 32-bit value the state keeps for it (an argument with
// bits past 32 never does).
bool bHoldsWords(const uint64_t* a, const uint32_t* field, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i) {
        if (a[i] != field[i]) {
            return false;
        }
    }
    return true;
}

// The same for floats, compared as the bits the arguments carry.
bool bHoldsFloats(const uint64_t* a, const float* field, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i) {
        // Bits are stricter than float equality: -0.0f carries 0x80000000 and 0.0f carries 0, so
        // going from one to the other counts as a change.
        if (a[i] != ullGx2FloatArg(field[i])) {
            return false;
        }
    }
    return true;
}

// Compares addresses, not the records behind them: a record edited in place still counts as held,
// as the state keeps nothing but its address.
bool bHoldsPointer(uint64_t a, const void* field) { return a == ullGx2PtrArg(field); }

// Runs a command that passed bGx2CommandValid.
void RunValid(const SGx2Command& command, uint32_t depth)
{
    // Bound before the switch, so after a context-state command s still names the former state;
    // the new one applies from the next command on.
    GX2ContextState& s = Gx2ExecutingState();
    const uint64_t* a = command.aullArg;
    IGx2Backend& backend = Gx2Backend();
    switch (command.eOp) {
    case GX2_OP_SET_CONTEXT_STATE:
        // The const is cast away because later state commands write into this record. Null goes
        // back to s_OwnState.
        s_pState = const_cast<GX2ContextState*>(pArg<GX2ContextState>(a[0]));
        break;
    case GX2_OP_SET_DEFAULT_STATE:
        Gx2DefaultState(&s);
        break;
    case GX2_OP_SET_COLOR_BUFFER:
        // Only the address is kept, here and for the depth buffer, shaders, textures and samplers,
        // so these records must stay alive while bound.
        s.apColorBuffer[uiArg(a[1])] = pArg<GX2ColorBuffer>(a[0]);
        break;
    case GX2_OP_SET_DEPTH_BUFFER:
        s.pDepthBuffer = pArg<GX2DepthBuffer>(a[0]);
        break;
    case GX2_OP_SET_CLEAR_DEPTH_STENCIL:
        s.fClearDepth = fGx2ArgFloat(a[0]);
        s.uiClearStencil = uiArg(a[1]);
        break;
    case GX2_OP_SET_VIEWPORT:
        for (uint32_t i = 0; i < 6; ++i) {
            s.afViewport[i] = fGx2ArgFloat(a[i]);
        }
        break;
    case GX2_OP_SET_SCISSOR:
        for (uint32_t i = 0; i < 4; ++i) {
            s.auiScissor[i] = uiArg(a[i]);
        }
        break;
    case GX2_OP_SET_TARGET_CHANNEL_MASKS:
        for (uint32_t i = 0; i < kGx2ColorTargets; ++i) {
            s.auiTargetChannelMask[i] = uiArg(a[i]);
        }
        break;
    case GX2_OP_SET_DEPTH_STENCIL_CONTROL:
        for (uint32_t i = 0; i < 13; ++i) {
            s.auiDepthStencil[i] = uiArg(a[i]);
        }
        break;
    case GX2_OP_SET_DEPTH_ONLY_CONTROL:
        // Overwrites the three depth values at the front of the shared array and leaves the ten
        // stencil values as they were.
        for (uint32_t i = 0; i < 3; ++i) {
            s.auiDepthStencil[i] = uiArg(a[i]);
        }
        break;
    case GX2_OP_SET_STENCIL_MASK:
        for (uint32_t i = 0; i < 6; ++i) {
            s.auiStencilMask[i] = uiArg(a[i]);
        }
        break;
    case GX2_OP_SET_POLYGON_CONTROL:
        for (uint32_t i = 0; i < 9; ++i) {
            s.auiPolygonControl[i] = uiArg(a[i]);
        }
        break;
    case GX2_OP_SET_POLYGON_OFFSET:
        for (uint32_t i = 0; i < 5; ++i) {
            s.afPolygonOffset[i] = fGx2ArgFloat(a[i]);
        }
        break;
    case GX2_OP_SET_BLEND_CONTROL:
        // The first argument picks the target and the other seven fill the fields in declaration
        // order. bGx2CommandHeld lists the same fields in the same order, so both must change
        // together.
        s.aBlend[uiArg(a[0])] = {uiArg(a[1]), uiArg(a[2]), uiArg(a[3]), uiArg(a[4]),
                                 uiArg(a[5]), uiArg(a[6]), uiArg(a[7])};
        break;
    case GX2_OP_SET_BLEND_CONSTANT_COLOR:
        for (uint32_t i = 0; i < 4; ++i) {
            s.afBlendConstant[i] = fGx2ArgFloat(a[i]);
        }
        break;
    case GX2_OP_SET_COLOR_CONTROL:
        s.uiLogicOp = uiArg(a[0]);
        s.uiBlendEnableMask = uiArg(a[1]);
        break;
    case GX2_OP_SET_ALPHA_TEST:
        s.uiAlphaTest = uiArg(a[0]);
        s.uiAlphaFunc = uiArg(a[1]);
        s.fAlphaRef = fGx2ArgFloat(a[2]);
        break;
    case GX2_OP_SET_POINT_SIZE:
        s.afPointSize[0] = fGx2ArgFloat(a[0]);
        s.afPointSize[1] = fGx2ArgFloat(a[1]);
        break;
    case GX2_OP_SET_POINT_LIMITS:
        s.afPointLimits[0] = fGx2ArgFloat(a[0]);
        s.afPointLimits[1] = fGx2ArgFloat(a[1]);
        break;
    case GX2_OP_SET_RASTERIZER_CLIP_CONTROL:
        for (uint32_t i = 0; i < 3; ++i) {
            s.auiRasterizerClip[i] = uiArg(a[i]);
        }
        break;
    case GX2_OP_SET_VERTEX_SHADER:
        s.pVertexShader = pArg<GX2VertexShader>(a[0]);
        break;
    case GX2_OP_SET_PIXEL_SHADER:
        s.pPixelShader = pArg<GX2PixelShader>(a[0]);
        break;
    case GX2_OP_SET_FETCH_SHADER:
        s.pFetchShader = pArg<GX2FetchShader>(a[0]);
        break;
    case GX2_OP_SET_PIXEL_TEXTURE:
        s.apPixelTexture[uiArg(a[1])] = pArg<GX2Texture>(a[0]);
        break;
    case GX2_OP_SET_PIXEL_SAMPLER:
        s.apPixelSampler[uiArg(a[1])] = pArg<GX2Sampler>(a[0]);
        break;
    case GX2_OP_SET_ATTRIB_BUFFER:
        // The arguments come as slot, size, stride, buffer, while the binding takes the buffer
        // first.
        s.aAttrib[uiArg(a[0])] = {pArg<void>(a[3]), uiArg(a[1]), uiArg(a[2])};
        break;
    case GX2_OP_SET_VERTEX_UNIFORM_REG:
        WriteUniforms(s.afVertexUniform, command);
        break;
    case GX2_OP_SET_PIXEL_UNIFORM_REG:
        WriteUniforms(s.afPixelUniform, command);
        break;
    case GX2_OP_DRAW:
        // Without indices the last two values are 0 and a null index pointer.
        backend.Draw(s, {uiArg(a[0]), uiArg(a[1]), uiArg(a[2]), uiArg(a[3]), 0, nullptr});
        break;
    case GX2_OP_DRAW_INDEXED:
        // The base vertex, argument 4, goes where a plain draw has its first vertex, so the
        // arguments are not passed in their own order.
        backend.Draw(s, {uiArg(a[0]), uiArg(a[1]), uiArg(a[4]), uiArg(a[5]), uiArg(a[2]), pArg<void>(a[3])});
        break;
    case GX2_OP_CLEAR_COLOR: {
        const float rgba[4] = {fGx2ArgFloat(a[1]), fGx2ArgFloat(a[2]), fGx2ArgFloat(a[3]), fGx2ArgFloat(a[4])};
        // Clears the buffer named in the command, which need not be the one bound in the state.
        backend.ClearColor(*pArg<GX2ColorBuffer>(a[0]), rgba);
        break;
    }
    case GX2_OP_CLEAR_DEPTH_STENCIL:
        backend.ClearDepthStencil(*pArg<GX2DepthBuffer>(a[0]), fGx2ArgFloat(a[1]), uiArg(a[2]), uiArg(a[3]));
        break;
    case GX2_OP_COPY_SURFACE:
        backend.CopySurface(*pArg<GX2Surface>(a[0]), uiArg(a[1]), uiArg(a[2]), *pArg<GX2Surface>(a[3]), uiArg(a[4]),
                            uiArg(a[5]));
        break;
    case GX2_OP_CONVERT_DEPTH:
        backend.ConvertDepth(*pArg<GX2DepthBuffer>(a[0]), *pArg<GX2Surface>(a[1]), uiArg(a[2]), uiArg(a[3]));
        break;
    case GX2_OP_EXPAND_DEPTH:
        // Accepted and logged, but there is no work to do.
        break;
    case GX2_OP_INVALIDATE: {
        const uint32_t mode = uiArg(a[0]);
        const void* address = pArg<void>(a[1]);
        const uint32_t size = uiArg(a[2]);
        constexpr uint32_t kOutputs = GX2_INVALIDATE_MODE_COLOR_BUFFER | GX2_INVALIDATE_MODE_DEPTH_BUFFER |
                                      GX2_INVALIDATE_MODE_STREAM_OUT_BUFFER | GX2_INVALIDATE_MODE_EXPORT_BUFFER;
        // What the GPU drew reaches memory, the processor's writes reach it, then the texture cache
        // reads it again: each kind in that order when one call names several.
        if ((mode & kOutputs) != 0) {
            backend.OutputsFlushed(address, size);
        }
        if ((mode & GX2_INVALIDATE_MODE_CPU) != 0) {
            backend.CpuCacheFlushed(address, size);
        }
        if ((mode & GX2_INVALIDATE_MODE_TEXTURE) != 0) {
            backend.TextureCacheInvalidated(address, size);
        }
        break;
    }
    case GX2_OP_TIME_STAMP: {
        // The 64-bit value stored natively: a reader of two 32-bit words sees (low, high).
        const uint64_t value = a[1];
        // The address is only known to be a multiple of 4, so a direct 64-bit store could be
        // misaligned. As commands run in order, the value appears after the work of those before
        // it.
        std::memcpy(reinterpret_cast<void*>(static_cast<uintptr_t>(a[0])), &value, sizeof(value));
        break;
    }
    case GX2_OP_CALL_DISPLAY_LIST:
        // The result is dropped: a nested list that is refused shows in the log, and the calling
        // list goes on with its next command. Both lists share the executing state, so what the
        // nested one sets stays set for the caller.
        bGx2ExecuteList(pArg<void>(a[0]), uiArg(a[1]), depth + 1);
        break;
    case GX2_OP_SCAN_OUT:
        Gx2NoteScanOut(pArg<GX2ColorBuffer>(a[0]), uiArg(a[1]));
        backend.ScanOut(pArg<GX2ColorBuffer>(a[0]), uiArg(a[1]));
        break;
    default:
        break;
    }
}

}  // namespace

// Path for commands whose arguments have not been vouched for, such as those decoded from a list.
// A refused command leaves one log entry and changes nothing.
void Gx2ExecuteCommand(const SGx2Command& command, uint32_t depth)
{
    if (!bGx2CommandValid(command)) {
        Gx2LogAppend(command.eOp, GX2_LOG_REFUSED, command.aullArg, command.uiArgCount);
        return;
    }
    // Logged before it runs, so a display-list call stands in the log ahead of the commands in
    // that list.
    LogExecuted(command);
    RunValid(command, depth);
}

// Runs a command without validating it, so the caller must already have had a yes from
// bGx2CommandValid. The called and executed entries are appended together. Depth starts at 0,
// which puts a list called from here at depth 1.
void Gx2ExecuteCalledCommand(const SGx2Command& command)
{
    Gx2LogAppendPair(command.eOp, GX2_LOG_CALLED, GX2_LOG_EXECUTED, command.aullArg, command.uiArgCount);
    RunValid(command, 0);
}

// Tells whether running the command now would leave the executing state as it is. The answer holds
// only until another command runs or the current state is switched. False is the cautious answer
// and is given for whatever cannot be compared.
bool bGx2CommandHeld(const SGx2Command& command)
{
    // A valid uniform write always has payload words, so it ends here and is never reported as
    // held.
    if (command.eOp == GX2_OP_NONE || command.eOp >= GX2_OP_COMMAND_COUNT ||
        command.uiArgCount != uiArgsOf(command.eOp) || command.uiPayloadWords != 0) {
        return false;
    }
    const GX2ContextState& s = Gx2ExecutingState();
    const uint64_t* a = command.aullArg;
    switch (command.eOp) {
    case GX2_OP_SET_CONTEXT_STATE:
        // Compared with s_pState rather than with s: null counts as held only while the own state
        // is in use.
        return bHoldsPointer(a[0], s_pState);
    case GX2_OP_SET_COLOR_BUFFER:
        // The index is tested before use, since nothing here requires that the command was
        // validated first.
        return a[1] < kGx2ColorTargets && bHoldsPointer(a[0], s.apColorBuffer[a[1]]);
    case GX2_OP_SET_DEPTH_BUFFER:
        return bHoldsPointer(a[0], s.pDepthBuffer);
    case GX2_OP_SET_CLEAR_DEPTH_STENCIL:
        return bHoldsFloats(a, &s.fClearDepth, 1) && bHoldsWords(a + 1, &s.uiClearStencil, 1);
    case GX2_OP_SET_VIEWPORT:
        return bHoldsFloats(a, s.afViewport, 6);
    case GX2_OP_SET_SCISSOR:
        return bHoldsWords(a, s.auiScissor, 4);
    case GX2_OP_SET_TARGET_CHANNEL_MASKS:
        return bHoldsWords(a, s.auiTargetChannelMask, kGx2ColorTargets);
    case GX2_OP_SET_DEPTH_STENCIL_CONTROL:
        return bHoldsWords(a, s.auiDepthStencil, 13);
    case GX2_OP_SET_DEPTH_ONLY_CONTROL:
        // Looks at the three depth values alone, so differing stencil settings do not matter to
        // this command.
        return bHoldsWords(a, s.auiDepthStencil, 3);
    case GX2_OP_SET_STENCIL_MASK:
        return bHoldsWords(a, s.auiStencilMask, 6);
    case GX2_OP_SET_POLYGON_CONTROL:
        return bHoldsWords(a, s.auiPolygonControl, 9);
    case GX2_OP_SET_POLYGON_OFFSET:
        return bHoldsFloats(a, s.afPolygonOffset, 5);
    case GX2_OP_SET_BLEND_CONTROL: {
        if (a[0] >= kGx2ColorTargets) {
            return false;
        }
        const SGx2BlendControl& b = s.aBlend[a[0]];
        const uint32_t held[7] = {b.uiColorSrc, b.uiColorDst, b.uiColorCombine, b.uiSeparateAlpha,
                                  b.uiAlphaSrc, b.uiAlphaDst, b.uiAlphaCombine};
        return bHoldsWords(a + 1, held, 7);
    }
    case GX2_OP_SET_BLEND_CONSTANT_COLOR:
        return bHoldsFloats(a, s.afBlendConstant, 4);
    case GX2_OP_SET_COLOR_CONTROL:
        // Only the logic operation and the enable mask are kept; the other two are checked only.
        return bHoldsWords(a, &s.uiLogicOp, 1) && bHoldsWords(a + 1, &s.uiBlendEnableMask, 1);
    case GX2_OP_SET_ALPHA_TEST:
        return bHoldsWords(a, &s.uiAlphaTest, 1) && bHoldsWords(a + 1, &s.uiAlphaFunc, 1) &&
               bHoldsFloats(a + 2, &s.fAlphaRef, 1);
    case GX2_OP_SET_POINT_SIZE:
        return bHoldsFloats(a, s.afPointSize, 2);
    case GX2_OP_SET_POINT_LIMITS:
        return bHoldsFloats(a, s.afPointLimits, 2);
    case GX2_OP_SET_RASTERIZER_CLIP_CONTROL:
        return bHoldsWords(a, s.auiRasterizerClip, 3);
    case GX2_OP_SET_VERTEX_SHADER:
        return bHoldsPointer(a[0], s.pVertexShader);
    case GX2_OP_SET_PIXEL_SHADER:
        return bHoldsPointer(a[0], s.pPixelShader);
    case GX2_OP_SET_FETCH_SHADER:
        return bHoldsPointer(a[0], s.pFetchShader);
    case GX2_OP_SET_PIXEL_TEXTURE:
        return a[1] < kGx2TextureUnits && bHoldsPointer(a[0], s.apPixelTexture[a[1]]);
    case GX2_OP_SET_PIXEL_SAMPLER:
        return a[1] < kGx2TextureUnits && bHoldsPointer(a[0], s.apPixelSampler[a[1]]);
    case GX2_OP_SET_ATTRIB_BUFFER: {
        if (a[0] >= kGx2AttribBuffers) {
            return false;
        }
        const SGx2AttribBinding& binding = s.aAttrib[a[0]];
        return bHoldsPointer(a[3], binding.pBuffer) && bHoldsWords(a + 1, &binding.uiSize, 1) &&
               bHoldsWords(a + 2, &binding.uiStride, 1);
    }
    default:
        // Draws, clears, copies, cache operations and the rest act beyond the state.
        return false;
    }
}

// Runs the commands of a list one after another until its end. A command with bad arguments is
// refused by Gx2ExecuteCommand and skipped, but bytes that do not decode end the list, as the
// start of the next command is then unknown. Commands before that point have already taken effect.
bool bGx2ExecuteList(const void* list, uint32_t size, uint32_t depth)
{
    const uint64_t where[2] = {ullGx2PtrArg(list), size};
    // Bounds nesting, so a list that calls itself ends with a refusal instead of exhausting the
    // stack.
    if (depth > kGx2MaxCallDepth) {
        Gx2LogAppend(GX2_OP_CALL_DISPLAY_LIST, GX2_LOG_REFUSED, where, 2);
        return false;
    }
    const uint8_t* data = static_cast<const uint8_t*>(list);
    uint32_t at = 0;
    while (at < size) {
        SGx2Command command = {};
        uint32_t bytes = 0;
        // Passes only the bytes that remain, so a command cannot reach past the list; a tail of
        // fewer than 8 bytes is refused too.
        if (!bGx2DecodeCommand(data + at, size - at, &command, &bytes)) {
            Gx2LogAppend(GX2_OP_CALL_DISPLAY_LIST, GX2_LOG_REFUSED, where, 2);
            return false;
        }
        Gx2ExecuteCommand(command, depth);
        // A decoded command is at least 8 bytes long, so the loop always advances. Two scissor
        // commands in 80 bytes are read at 0 and 40, and the loop ends at 80.
        at += bytes;
    }
    return true;
}

}  // namespace plat
