// The GPU stand-in's call log: every call with its arguments, whether it ran at once, was recorded
// into a display list or was refused, and every command as it runs. Tests read it; it keeps the
// latest kGx2CallLogCapacity entries and counts the rest. It records from its first clearing on
// (Gx2LogClear, which Gx2Reset and Gx2ResetCallLayer do): a process that never asks for it, as the
// program, pays one flag test per call. Safe from any thread.
#pragma once
#include <cstdint>
#include <vector>

namespace plat {

// What the stand-in was asked or did. Commands (which also go into display lists) come first.
enum EGx2Op : uint32_t {
    GX2_OP_NONE = 0,
    // Commands of the command stream.
    GX2_OP_SET_CONTEXT_STATE,
    GX2_OP_SET_DEFAULT_STATE,
    GX2_OP_SET_COLOR_BUFFER,
    GX2_OP_SET_DEPTH_BUFFER,
    GX2_OP_SET_CLEAR_DEPTH_STENCIL,
    GX2_OP_SET_VIEWPORT,
    GX2_OP_SET_SCISSOR,
    GX2_OP_SET_TARGET_CHANNEL_MASKS,
    GX2_OP_SET_DEPTH_STENCIL_CONTROL,
    GX2_OP_SET_DEPTH_ONLY_CONTROL,
    GX2_OP_SET_STENCIL_MASK,
    GX2_OP_SET_POLYGON_CONTROL,
    GX2_OP_SET_POLYGON_OFFSET,
    GX2_OP_SET_BLEND_CONTROL,
    GX2_OP_SET_BLEND_CONSTANT_COLOR,
    GX2_OP_SET_COLOR_CONTROL,
    GX2_OP_SET_ALPHA_TEST,
    GX2_OP_SET_POINT_SIZE,
    GX2_OP_SET_POINT_LIMITS,
    GX2_OP_SET_RASTERIZER_CLIP_CONTROL,
    GX2_OP_SET_VERTEX_SHADER,
    GX2_OP_SET_PIXEL_SHADER,
    GX2_OP_SET_FETCH_SHADER,
    GX2_OP_SET_PIXEL_TEXTURE,
    GX2_OP_SET_PIXEL_SAMPLER,
    GX2_OP_SET_ATTRIB_BUFFER,
    GX2_OP_SET_VERTEX_UNIFORM_REG,
    GX2_OP_SET_PIXEL_UNIFORM_REG,
    GX2_OP_DRAW,
    GX2_OP_DRAW_INDEXED,
    GX2_OP_CLEAR_COLOR,
    GX2_OP_CLEAR_DEPTH_STENCIL,
    GX2_OP_COPY_SURFACE,
    GX2_OP_CONVERT_DEPTH,
    GX2_OP_EXPAND_DEPTH,
    GX2_OP_INVALIDATE,
    GX2_OP_TIME_STAMP,
    GX2_OP_CALL_DISPLAY_LIST,
    GX2_OP_COPY_DISPLAY_LIST,
    GX2_OP_SCAN_OUT,
    GX2_OP_COMMAND_COUNT,
    // Calls that are not commands.
    GX2_OP_INIT = 0x100,
    GX2_OP_SHUTDOWN,
    GX2_OP_FLUSH,
    GX2_OP_DRAW_DONE,
    GX2_OP_SWAP_SCAN_BUFFERS,
    GX2_OP_WAIT_FOR_VSYNC,
    GX2_OP_WAIT_TIME_STAMP,
    GX2_OP_SETUP_CONTEXT_STATE,
    GX2_OP_BEGIN_DISPLAY_LIST,
    GX2_OP_END_DISPLAY_LIST,
    GX2_OP_SET_TV_BUFFER,
    GX2_OP_SET_DRC_BUFFER,
    GX2_OP_CALC_SURFACE,
    GX2_OP_INIT_TEXTURE_REGS,
    GX2_OP_INIT_COLOR_BUFFER_REGS,
    GX2_OP_INIT_DEPTH_BUFFER_REGS,
    GX2_OP_INIT_SAMPLER,
    GX2_OP_CALC_HIZ,
    GX2_OP_ALLOCATE_APERTURE,
    GX2_OP_FREE_APERTURE,
    // Stream out (recorded only: no backend acts on them).
    GX2_OP_SET_STREAM_OUT_BUFFER,
    GX2_OP_SET_STREAM_OUT_ENABLE,
    GX2_OP_SET_STREAM_OUT_CONTEXT,
    GX2_OP_SAVE_STREAM_OUT_CONTEXT,
};

enum EGx2LogKind : uint32_t {
    GX2_LOG_CALLED = 0,    // an immediate call, or a call that is not a command
    GX2_LOG_RECORDED = 1,  // written into the calling thread's display list
    GX2_LOG_EXECUTED = 2,  // a command ran (at once, or from a display list)
    GX2_LOG_REFUSED = 3,   // bad arguments or a call out of place: nothing done
    GX2_LOG_OVERFLOW = 4,  // a display list ran out of room: the command and the rest of the list dropped
};

constexpr uint32_t kGx2LogArgs = 4;
constexpr uint32_t kGx2CallLogCapacity = 1u << 16;

struct SGx2LogEntry {
    EGx2Op eOp;
    EGx2LogKind eKind;
    uint64_t aullArg[kGx2LogArgs];  // the first arguments (pointers as addresses, floats as bits)
};

void Gx2LogAppend(EGx2Op op, EGx2LogKind kind, const uint64_t* args, uint32_t count);
// Two entries of one operation and its arguments, one after the other: an immediate call and its run.
void Gx2LogAppendPair(EGx2Op op, EGx2LogKind first, EGx2LogKind second, const uint64_t* args, uint32_t count);
// The kept entries, oldest first.
std::vector<SGx2LogEntry> Gx2LogEntries();
// Entries ever appended, kept or not.
uint64_t ullGx2LogTotal();
// How many kept entries have this operation and kind.
uint32_t uiGx2LogCount(EGx2Op op, EGx2LogKind kind);
// Empties the log and has it record from now on.
void Gx2LogClear();
// Whether the log records (it has been cleared once).
bool bGx2LogRecording();

}  // namespace plat
