// The call layer: argument checks, the per-thread context state and display list, routing of
// commands to the open list or the executor, time stamps, surfaces, samplers and apertures.
#include "platform/gx2/gx2_calls.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/gx2/gx2_backend.h"
#include "platform/gx2/gx2_command.h"
#include "platform/gx2/gx2_frame_capture.h"
#include "platform/gx2/gx2_frame_dump.h"

namespace {

using plat::EGx2Op;
using plat::SGx2Command;
using plat::ullGx2FloatArg;
using plat::ullGx2PtrArg;

// The display list open on a thread.
struct SOpenList {
    // Null while the thread has no list open; the routing in this layer tests this field to choose
    // between recording and running. The memory belongs to whoever called GX2BeginDisplayListEx.
    uint8_t* pStart;
    uint32_t uiCapacity;
    // Bytes written so far. It cannot pass uiCapacity, because bAppend adds a size only after
    // checking that it fits, so uiCapacity - uiUsed cannot wrap.
    uint32_t uiUsed;
    // Once set it stays set until the list ends, so a small command that would still fit after a
    // large one failed is dropped too. The list then holds an unbroken run of its first commands,
    // with no gap in the middle.
    bool bOverflowed;
};

// One per thread, so several threads can record lists at once without a lock.
thread_local SOpenList t_List = {};
// Outlives the list itself: GX2EndDisplayList copies the flag here before it clears t_List, and
// bGx2LastListOverflowed answers from it for the same thread.
thread_local bool t_bLastOverflowed = false;
// Borrowed pointer to the caller's state, null until this thread sets one up or selects one.
thread_local const GX2ContextState* t_pState = nullptr;

// While this is false, every thread counts as the main thread. That holds before GX2Init and again
// after GX2Shutdown.
std::atomic<bool> s_bMainKnown{false};
std::atomic<std::thread::id> s_MainThread{};
// Moved on at every change of the two above, after it; a thread's cached answer is of one value.
std::atomic<uint32_t> s_uiMainGeneration{1};
// Starts at 0 while the shared number starts at 1, so a thread's first question finds its cache
// out of date and works the answer out.
thread_local uint32_t t_uiMainGeneration = 0;
thread_local bool t_bMain = false;
// Number of accepted flushes since the last reset; the count after a flush is that flush's time
// stamp.
std::atomic<uint64_t> s_ullSubmitted{0};
// While set, GX2CopyColorBufferToScanBuffer refuses its calls.
std::atomic<bool> s_bForegroundReleased{false};

// Open apertures: handle and range.
struct SAperture {
    // 0 marks a free slot, which is why 0 is not handed out as a handle.
    uint32_t uiHandle;
    // Start of the opened slice, not of the surface. With uiSize it gives the range reported to
    // the backend when the aperture is freed.
    void* pAddress;
    uint32_t uiSize;
};
constexpr uint32_t kMaxApertures = 32;
// Guards both the table and s_uiNextAperture, as apertures may be opened and freed from several
// threads.
std::mutex s_ApertureLock;
SAperture s_aApertures[kMaxApertures] = {};
// Handles are running numbers, not slot indexes, so a stale handle does not match the next
// aperture that takes over its slot.
uint32_t s_uiNextAperture = 1;

// The list's backing array lives until the end of the caller's full expression, so passing a bare
// pointer into it is valid for the length of this call.
void Log(EGx2Op op, plat::EGx2LogKind kind, std::initializer_list<uint64_t> args)
{
    plat::Gx2LogAppend(op, kind, args.begin(), static_cast<uint32_t>(args.size()));
}

// Only logs; the caller still has to return by itself without having changed anything.
void Refuse(EGx2Op op, std::initializer_list<uint64_t> args) { Log(op, plat::GX2_LOG_REFUSED, args); }

// The arguments are stored one by one where the command keeps them: copied in from a list built
// beforehand, the processor would reread stores still on their way and stall at every call. The
// argument slots past the count are left as they are (nothing reads them), not cleared at every call.
template <class... TArgs>
SGx2Command Command(EGx2Op op, TArgs... args)
{
    // The fold below writes without a bounds check, so the number of arguments is checked here at
    // compile time.
    static_assert(sizeof...(TArgs) <= plat::kGx2CommandMaxArgs);
    SGx2Command command;
    command.eOp = op;
    // Serves as the write index of the fold below, which runs left to right: Command(op, 5, 9)
    // puts 5 in slot 0 and 9 in slot 1 and leaves the count at 2.
    command.uiArgCount = 0;
    // Commands carry no payload unless the caller adds one afterwards, as SetUniforms does.
    command.uiPayloadWords = 0;
    command.puiPayload = nullptr;
    ((command.aullArg[command.uiArgCount++] = static_cast<uint64_t>(args)), ...);
    return command;
}

// Floats must go through ullGx2FloatArg first. Command converts each argument with a plain cast to
// uint64_t, which would turn a bare 0.5f into 0 instead of keeping its bits. Pointers need
// ullGx2PtrArg in the same way.
template <class... TArgs>
void Issue(EGx2Op op, TArgs... args)
{
    plat::Gx2Issue(Command(op, args...));
}

// Callers may pass any nonzero integer for true. Reducing it to 1 makes calls that mean the same
// carry the same arguments, whether they passed 1 or 2.
uint64_t Bool(int32_t value) { return value != 0 ? 1u : 0u; }

// Appends bytes to the open list, or marks it overflowed.
bool bAppend(EGx2Op op, const uint64_t* args, uint32_t argCount, uint32_t bytes, const SGx2Command* command,
             const void* raw)
{
    SOpenList& list = t_List;
    // Compares against the room left instead of adding to uiUsed, since the sum could wrap: with
    // 90 of 100 bytes used and a size of 0xFFFFFFFF, the sum would be 89 and seem to fit, while
    // the size against the 10 bytes left fails as it must.
    if (list.bOverflowed || bytes > list.uiCapacity - list.uiUsed) {
        // Logs the first append that fails and stays quiet for the later ones, so a list has at
        // most one overflow entry.
        if (!list.bOverflowed) {
            plat::Gx2LogAppend(op, plat::GX2_LOG_OVERFLOW, args, argCount);
        }
        list.bOverflowed = true;
        return false;
    }
    // The caller gives either a command to encode or raw bytes that already are an encoded list,
    // with the other pointer null. In both cases the size passed in must be the number of bytes
    // written here.
    if (command != nullptr) {
        plat::Gx2EncodeCommand(*command, list.pStart + list.uiUsed);
    } else {
        std::memcpy(list.pStart + list.uiUsed, raw, bytes);
    }
    // Moves on only after the bytes are in place; the next append starts here, and
    // GX2EndDisplayList returns this value as the list's size.
    list.uiUsed += bytes;
    plat::Gx2LogAppend(op, plat::GX2_LOG_RECORDED, args, argCount);
    return true;
}

// The first register word serves as a mark, 1 when the description passed its checks and 0 when
// not. The other words are left as they are.
void SetRegsValid(uint32_t* regs, bool valid) { regs[0] = valid ? 1u : 0u; }

bool bLayoutOf(const GX2Surface& surface, plat::SGx2SurfaceLayout* layout)
{
    return plat::bGx2CalcSurfaceLayout(surface.dim, surface.width, surface.height, surface.depth, surface.mipLevels,
                                       surface.format, surface.aa, layout);
}

// Fills the surface's sizes from the shared layout; false (sizes zeroed) when it cannot be laid out.
bool bCalcSurface(GX2Surface* surface)
{
    plat::SGx2SurfaceLayout layout;
    // The layout is worked out last, so when the use or the tile mode is refused nothing has
    // filled it. The clearing below then keeps uninitialised values out of the surface.
    const bool valid = surface->use != 0 && surface->use <= GX2_SURFACE_USE_ALL &&
                       surface->tileMode <= GX2_TILE_MODE_LAST && bLayoutOf(*surface, &layout);
    if (!valid) {
        std::memset(&layout, 0, sizeof(layout));
    }
    // A refused surface ends up with imageSize 0. If only its tile mode was bad, bViewValid can
    // still lay it out, but then finds imageSize smaller than the layout needs and refuses its
    // views.
    surface->imageSize = layout.uiImageSize;
    surface->mipSize = layout.uiMipSize;
    surface->alignment = layout.uiAlignment;
    surface->pitch = layout.uiPitch;
    // All entries are copied, not just those of the levels in use, so no offsets from an earlier
    // shape of the surface stay behind.
    for (uint32_t level = 0; level < kGx2MaxMipOffsets; ++level) {
        surface->mipLevelOffset[level] = layout.auiOffset[level];
    }
    return valid;
}

// The slices a view may cover: the depth of arrays and cubes, 1 for the others (a volume's
// slices are its levels' own).
uint32_t uiViewSlices(const GX2Surface& surface)
{
    switch (surface.dim) {
    case GX2_SURFACE_DIM_CUBE:
    case GX2_SURFACE_DIM_1D_ARRAY:
    case GX2_SURFACE_DIM_2D_ARRAY:
    case GX2_SURFACE_DIM_2D_MSAA_ARRAY:
        return surface.depth;
    default:
        return 1;
    }
}

bool bViewValid(const GX2Surface& surface, uint32_t firstMip, uint32_t mips, uint32_t firstSlice, uint32_t slices)
{
    plat::SGx2SurfaceLayout layout;
    // imageSize has to be filled in beforehand, by GX2CalcSurfaceSizeAndAlignment or by the
    // caller. A larger value than the layout needs is accepted, a smaller one is not.
    if (!bLayoutOf(surface, &layout) || surface.imageSize < layout.uiImageSize) {
        return false;
    }
    const uint32_t allSlices = uiViewSlices(surface);
    // The first index is tested before it is subtracted, so the differences cannot wrap. With 5
    // levels and firstMip 3, 2 mips pass (2 <= 5 - 3) and 3 do not; firstMip 5 fails before the
    // subtraction. Slices follow the same pattern, and empty views are refused.
    return mips != 0 && firstMip < layout.uiLevelCount && mips <= layout.uiLevelCount - firstMip && slices != 0 &&
           firstSlice < allSlices && slices <= allSlices - firstSlice;
}

bool bFiniteFloat(float value) { return std::isfinite(value); }

// Scan-buffer sizes: the modes' pixels, four bytes each, per buffer.
bool bScanSize(uint32_t width, uint32_t height, uint32_t format, uint32_t buffering, uint32_t* size)
{
    plat::SGx2FormatInfo info;
    // info is read only after the lookup has succeeded. Block-compressed and depth formats cannot
    // be scanned out, and 1 to 4 buffers are allowed.
    if (!plat::bGx2FormatInfo(format, &info) || info.bBlock || info.bDepth || buffering < 1 || buffering > 4) {
        return false;
    }
    // Multiplied in 64 bits, with the bytes per pixel taken from the format, then rounded up to
    // whole 4096-byte units. For 854 x 480, 4 bytes and 2 buffers this is 3,279,360, which becomes
    // 801 units or 3,280,896; 1280 x 720 with the same settings gives 7,372,800, exactly 1800
    // units, and stays.
    const uint64_t bytes = static_cast<uint64_t>(width) * height * info.uiElementBytes * buffering;
    *size = static_cast<uint32_t>((bytes + 4095) / 4096 * 4096);
    return true;
}

// Writes the two outputs only for a known mode; on false they keep what the caller put in them.
bool bTVResolution(uint32_t mode, uint32_t* width, uint32_t* height)
{
    switch (mode) {
    case GX2_TV_RENDER_MODE_STANDARD_480P:
        *width = 640;
        *height = 480;
        return true;
    case GX2_TV_RENDER_MODE_WIDE_480P:
        *width = 854;
        *height = 480;
        return true;
    case GX2_TV_RENDER_MODE_WIDE_720P:
        *width = 1280;
        *height = 720;
        return true;
    // The interlaced mode needs the same full 1920 x 1080 frame as the progressive one.
    case GX2_TV_RENDER_MODE_WIDE_1080P:
    case GX2_TV_RENDER_MODE_WIDE_1080I:
        *width = 1920;
        *height = 1080;
        return true;
    default:
        return false;
    }
}

}  // namespace

namespace plat {

// For use inside a polling loop. The caller owns the counter and starts it at 0 for each wait; the
// poll that brings it to kGx2WaitPollBound ends the process with a message, so a wait that can't
// be met does not hang for good.
void Gx2CountWaitPoll(uint32_t* polls)
{
    if (++*polls >= kGx2WaitPollBound) {
        std::fputs("gx2: fence never written\n", stderr);
        std::abort();
    }
    // Lets another thread run, as it may be the one that has to make the awaited progress.
    std::this_thread::yield();
}

const GX2ContextState* pGx2ThreadContextState() { return t_pState; }
bool bGx2LastListOverflowed() { return t_bLastOverflowed; }
bool bGx2Recording() { return t_List.pStart != nullptr; }

bool bGx2IsMainThread()
{
    // Each thread keeps its answer until the main thread is named again: every GPU call asks.
    const uint32_t generation = s_uiMainGeneration.load(std::memory_order_acquire);
    if (t_uiMainGeneration != generation) {
        // The generation was read before these two values. If the main thread is named anew in
        // between, the answer is filed under the old number, and the next call sees the difference
        // and works it out again.
        t_bMain = !s_bMainKnown.load() || s_MainThread.load() == std::this_thread::get_id();
        t_uiMainGeneration = generation;
    }
    return t_bMain;
}

void Gx2SetForegroundReleased(bool released) { s_bForegroundReleased.store(released); }
bool bGx2ForegroundReleased() { return s_bForegroundReleased.load(); }

// Nearly every command passes through here, and the order of the steps matters: held changes are
// skipped, invalid commands refused, then an open list takes the command, and only without one
// does the thread matter. A worker thread can therefore record any valid command but cannot run
// one directly.
void Gx2Issue(const SGx2Command& command)
{
    // A state change to what the executing state holds, to run at once where no call log records,
    // is left out: it would store what is there (or be refused, changing nothing), and the backends
    // read the state only when a draw runs. A display list records it, a log shows it.
    if (t_List.pStart == nullptr && !bGx2LogRecording() && bGx2IsMainThread() && bGx2CommandHeld(command)) {
        return;
    }
    // Checked before routing, so an invalid command is not recorded and its refusal is logged at
    // the call rather than when the list runs.
    if (!bGx2CommandValid(command)) {
        Gx2LogAppend(command.eOp, GX2_LOG_REFUSED, command.aullArg, command.uiArgCount);
        return;
    }
    if (t_List.pStart != nullptr) {
        // The result can be ignored: an overflow is kept in the list and reported when the list
        // ends.
        bAppend(command.eOp, command.aullArg, command.uiArgCount, uiGx2CommandBytes(command), &command, nullptr);
        return;
    }
    // With no list open the command would run at once, which is left to the main thread.
    if (!bGx2IsMainThread()) {
        Gx2LogAppend(command.eOp, GX2_LOG_REFUSED, command.aullArg, command.uiArgCount);
        return;
    }
    Gx2ExecuteCalledCommand(command);
}

void Gx2ResetCallLayer()
{
    // Clearing also starts the log, and from then on Gx2Issue no longer leaves out state changes
    // that are already held.
    Gx2LogClear();
    Gx2ResetFrameCapture();
    bGx2SetFrameDump("", "", nullptr);
    s_ullSubmitted.store(0);
    s_bForegroundReleased.store(false);
    Gx2SetExecutingState(nullptr);
    // These three belong to the calling thread. Lists and state pointers of other threads are
    // separate copies that this reset does not reach.
    t_List = {};
    t_bLastOverflowed = false;
    t_pState = nullptr;
    const std::lock_guard<std::mutex> lock(s_ApertureLock);
    // Open apertures are dropped without telling the backend of any writes. The handle counter
    // runs on, so a handle from before the reset does not match one granted soon after it.
    for (SAperture& aperture : s_aApertures) {
        aperture = {};
    }
}

// Called by GX2Init and GX2Shutdown (gx2.cpp).
void Gx2CallLayerInit()
{
    Gx2FrameDumpFromEnvironment();
    // The id is stored before the flag, so a thread that sees the flag set for the first time does
    // not compare itself with an empty id.
    s_MainThread.store(std::this_thread::get_id());
    s_bMainKnown.store(true);
    // Comes last, and its release pairs with the acquire in bGx2IsMainThread: a thread that sees
    // the new number also sees the id and the flag stored before it.
    s_uiMainGeneration.fetch_add(1, std::memory_order_release);
}

void Gx2CallLayerShutdown()
{
    // Runs first, while the executing state and what is known of the drawn memory are still in
    // place.
    Gx2WriteLastFrameDump();
    Gx2SetExecutingState(nullptr);
    // The old thread id may stay: with the flag down it is not consulted, and every thread counts
    // as the main one again.
    s_bMainKnown.store(false);
    s_uiMainGeneration.fetch_add(1, std::memory_order_release);
    // The memory the GPU drew into is given back: nothing of it is read back later.
    Gx2ForgetMemory(nullptr, 0xFFFFFFFFu);
}

// Checks the command itself although Gx2Issue does so again. Gx2Issue returns nothing, so without
// this test a refused state would still end up in t_pState.
void Gx2CallLayerSetContextState(const void* state)
{
    const uint64_t arg = ullGx2PtrArg(state);
    SGx2Command command = Command(GX2_OP_SET_CONTEXT_STATE, arg);
    if (!bGx2CommandValid(command)) {
        Gx2LogAppend(GX2_OP_SET_CONTEXT_STATE, GX2_LOG_REFUSED, &arg, 1);
        return;
    }
    // Follows the calling thread, not the execution: it changes at once even when the command is
    // only recorded and takes effect once the list runs.
    t_pState = static_cast<const GX2ContextState*>(state);
    Gx2Issue(command);
}

bool bGx2CallLayerFlush()
{
    // A flush is not a command and cannot be recorded, so an open list refuses it, as does any
    // thread but the main one.
    if (t_List.pStart != nullptr || !bGx2IsMainThread()) {
        Gx2LogAppend(GX2_OP_FLUSH, GX2_LOG_REFUSED, nullptr, 0);
        return false;
    }
    // Submitted work is done work: what it rendered into linear images reaches memory now, as the
    // CPU may read or reuse any memory the GPU has passed.
    Gx2Backend().OutputsFlushed(nullptr, 0xFFFFFFFFu);
    // fetch_add returns the old count, so 1 is added to get this flush's own stamp: the first
    // after a reset gets 1. The count moves after the outputs have been written back, so a thread
    // waiting in GX2WaitTimeStamp goes on only when they are in memory.
    const uint64_t stamp = s_ullSubmitted.fetch_add(1) + 1;
    Gx2LogAppend(GX2_OP_FLUSH, GX2_LOG_CALLED, &stamp, 1);
    return true;
}

}  // namespace plat

// Fills the state with defaults and also makes it the calling thread's current one, so no separate
// call to select it is needed.
void GX2SetupContextStateEx(GX2ContextState* state, int32_t profiling)
{
    if (state == nullptr) {
        Refuse(plat::GX2_OP_SETUP_CONTEXT_STATE, {0});
        return;
    }
    // Has to come before the other writes, which it would otherwise wipe out.
    std::memset(state, 0, sizeof(*state));
    state->uiMagic = kGx2ContextStateMagic;
    state->uiProfiling = Bool(profiling);
    plat::Gx2DefaultState(state);
    Log(plat::GX2_OP_SETUP_CONTEXT_STATE, plat::GX2_LOG_CALLED, {ullGx2PtrArg(state), Bool(profiling)});
    // Set without the check that Gx2CallLayerSetContextState makes, since the state was filled
    // just above.
    t_pState = state;
    Issue(plat::GX2_OP_SET_CONTEXT_STATE, ullGx2PtrArg(state));
}

void GX2BeginDisplayListEx(void* list, uint32_t size, int32_t profiling)
{
    const uint64_t args[] = {ullGx2PtrArg(list), size, Bool(profiling)};
    // Lists do not nest: a second begin on the same thread is refused and the first list stays
    // open and unharmed. The memory must be 4-byte aligned and at least 32 bytes long.
    if (list == nullptr || reinterpret_cast<uintptr_t>(list) % 4 != 0 || size < 32 || t_List.pStart != nullptr) {
        plat::Gx2LogAppend(plat::GX2_OP_BEGIN_DISPLAY_LIST, plat::GX2_LOG_REFUSED, args, 3);
        return;
    }
    // From here on the thread's commands are written into this memory instead of being run, until
    // GX2EndDisplayList.
    t_List = {static_cast<uint8_t*>(list), size, 0, false};
    plat::Gx2LogAppend(plat::GX2_OP_BEGIN_DISPLAY_LIST, plat::GX2_LOG_CALLED, args, 3);
}

// Returns the bytes recorded. 0 can mean a refused call or a list that received nothing; the log
// tells the two apart.
uint32_t GX2EndDisplayList(void* list)
{
    // The pointer must be the one given to begin. With a wrong one the open list stays open, and
    // the thread goes on recording.
    if (t_List.pStart == nullptr || t_List.pStart != list) {
        Refuse(plat::GX2_OP_END_DISPLAY_LIST, {ullGx2PtrArg(list)});
        return 0;
    }
    // Read before t_List is cleared. After an overflow this is the size of the commands that did
    // fit.
    const uint32_t used = t_List.uiUsed;
    t_bLastOverflowed = t_List.bOverflowed;
    t_List = {};
    Log(plat::GX2_OP_END_DISPLAY_LIST, plat::GX2_LOG_CALLED, {ullGx2PtrArg(list), used, Bool(t_bLastOverflowed)});
    return used;
}

// The command carries the list's address and size, not its contents, so when it is recorded into
// another list the inner one must stay in place until that runs. GX2CopyDisplayList differs by
// copying the bytes.
void GX2CallDisplayList(const void* list, uint32_t size)
{
    Issue(plat::GX2_OP_CALL_DISPLAY_LIST, ullGx2PtrArg(list), size);
}

void GX2DirectCallDisplayList(const void* list, uint32_t size) { GX2CallDisplayList(list, size); }

// Does not go through Gx2Issue, because with a list open the bytes themselves are appended and no
// command is encoded. It therefore makes the null, open-list and thread tests on its own, in the
// same order.
void GX2CopyDisplayList(const void* list, uint32_t size)
{
    const uint64_t args[] = {ullGx2PtrArg(list), size};
    if (list == nullptr) {
        plat::Gx2LogAppend(plat::GX2_OP_COPY_DISPLAY_LIST, plat::GX2_LOG_REFUSED, args, 2);
        return;
    }
    if (t_List.pStart != nullptr) {
        // The list is appended whole or not at all: if its size exceeds the room left, nothing is
        // copied and the open list counts as overflowed.
        bAppend(plat::GX2_OP_COPY_DISPLAY_LIST, args, 2, size, nullptr, list);
        return;
    }
    if (!plat::bGx2IsMainThread()) {
        plat::Gx2LogAppend(plat::GX2_OP_COPY_DISPLAY_LIST, plat::GX2_LOG_REFUSED, args, 2);
        return;
    }
    // Logged before the list runs, so the entry comes ahead of those of its commands.
    plat::Gx2LogAppend(plat::GX2_OP_COPY_DISPLAY_LIST, plat::GX2_LOG_CALLED, args, 2);
    plat::bGx2ExecuteList(list, size, 1);
}

void GX2SetColorBuffer(const GX2ColorBuffer* buffer, uint32_t target)
{
    Issue(plat::GX2_OP_SET_COLOR_BUFFER, ullGx2PtrArg(buffer), target);
}

void GX2SetDepthBuffer(const GX2DepthBuffer* buffer) { Issue(plat::GX2_OP_SET_DEPTH_BUFFER, ullGx2PtrArg(buffer)); }

void GX2SetClearDepthStencil(GX2DepthBuffer* buffer, float depth, uint32_t stencil)
{
    // Stencil values have 8 bits. A depth outside 0 to 1 passes this test as long as it is finite.
    if (buffer == nullptr || !bFiniteFloat(depth) || stencil > 0xFF) {
        Refuse(plat::GX2_OP_SET_CLEAR_DEPTH_STENCIL, {ullGx2PtrArg(buffer), ullGx2FloatArg(depth), stencil});
        return;
    }
    // The buffer takes the values at the time of the call, even while a list is being recorded.
    // The command carries the two values and not the buffer, so running the list later does not
    // read them from it.
    buffer->depthClear = depth;
    buffer->stencilClear = stencil;
    Issue(plat::GX2_OP_SET_CLEAR_DEPTH_STENCIL, ullGx2FloatArg(depth), stencil);
}

void GX2SetViewport(float x, float y, float width, float height, float nearZ, float farZ)
{
    Issue(plat::GX2_OP_SET_VIEWPORT, ullGx2FloatArg(x), ullGx2FloatArg(y), ullGx2FloatArg(width),
          ullGx2FloatArg(height), ullGx2FloatArg(nearZ), ullGx2FloatArg(farZ));
}

void GX2SetScissor(uint32_t x, uint32_t y, uint32_t width, uint32_t height)
{
    Issue(plat::GX2_OP_SET_SCISSOR, x, y, width, height);
}

void GX2SetTargetChannelMasks(uint32_t t0, uint32_t t1, uint32_t t2, uint32_t t3, uint32_t t4, uint32_t t5,
                              uint32_t t6, uint32_t t7)
{
    Issue(plat::GX2_OP_SET_TARGET_CHANNEL_MASKS, t0, t1, t2, t3, t4, t5, t6, t7);
}

// The longest command here, with 13 arguments; kGx2CommandMaxArgs must not fall below that or the
// assertion in Command stops the build. A log entry keeps the first four, here up to stencilTest.
void GX2SetDepthStencilControl(int32_t depthTest, int32_t depthWrite, uint32_t depthCompare, int32_t stencilTest,
                               int32_t backStencil, uint32_t frontCompare, uint32_t frontPass,
                               uint32_t frontDepthFail, uint32_t frontFail, uint32_t backCompare, uint32_t backPass,
                               uint32_t backDepthFail, uint32_t backFail)
{
    Issue(plat::GX2_OP_SET_DEPTH_STENCIL_CONTROL, Bool(depthTest), Bool(depthWrite), depthCompare, Bool(stencilTest),
          Bool(backStencil), frontCompare, frontPass, frontDepthFail, frontFail, backCompare, backPass, backDepthFail,
          backFail);
}

void GX2SetDepthOnlyControl(int32_t depthTest, int32_t depthWrite, uint32_t depthCompare)
{
    Issue(plat::GX2_OP_SET_DEPTH_ONLY_CONTROL, Bool(depthTest), Bool(depthWrite), depthCompare);
}

void GX2SetStencilMask(uint32_t frontRead, uint32_t frontWrite, uint32_t frontRef, uint32_t backRead,
                       uint32_t backWrite, uint32_t backRef)
{
    Issue(plat::GX2_OP_SET_STENCIL_MASK, frontRead, frontWrite, frontRef, backRead, backWrite, backRef);
}

void GX2SetPolygonControl(uint32_t frontFace, int32_t cullFront, int32_t cullBack, int32_t polygonModes,
                          uint32_t frontMode, uint32_t backMode, int32_t offsetFront, int32_t offsetBack,
                          int32_t offsetPointsLines)
{
    Issue(plat::GX2_OP_SET_POLYGON_CONTROL, frontFace, Bool(cullFront), Bool(cullBack), Bool(polygonModes), frontMode,
          backMode, Bool(offsetFront), Bool(offsetBack), Bool(offsetPointsLines));
}

void GX2SetPolygonOffset(float frontOffset, float frontScale, float backOffset, float backScale, float clamp)
{
    Issue(plat::GX2_OP_SET_POLYGON_OFFSET, ullGx2FloatArg(frontOffset), ullGx2FloatArg(frontScale),
          ullGx2FloatArg(backOffset), ullGx2FloatArg(backScale), ullGx2FloatArg(clamp));
}

void GX2SetBlendControl(uint32_t target, uint32_t colorSrc, uint32_t colorDst, uint32_t colorCombine,
                        int32_t separateAlpha, uint32_t alphaSrc, uint32_t alphaDst, uint32_t alphaCombine)
{
    Issue(plat::GX2_OP_SET_BLEND_CONTROL, target, colorSrc, colorDst, colorCombine, Bool(separateAlpha), alphaSrc,
          alphaDst, alphaCombine);
}

void GX2SetBlendConstantColor(float r, float g, float b, float a)
{
    Issue(plat::GX2_OP_SET_BLEND_CONSTANT_COLOR, ullGx2FloatArg(r), ullGx2FloatArg(g), ullGx2FloatArg(b),
          ullGx2FloatArg(a));
}

void GX2SetColorControl(uint32_t logicOp, uint32_t blendEnableMask, int32_t multiWrite, int32_t colorBufferEnable)
{
    Issue(plat::GX2_OP_SET_COLOR_CONTROL, logicOp, blendEnableMask, Bool(multiWrite), Bool(colorBufferEnable));
}

void GX2SetAlphaTest(int32_t enable, uint32_t compare, float reference)
{
    Issue(plat::GX2_OP_SET_ALPHA_TEST, Bool(enable), compare, ullGx2FloatArg(reference));
}

void GX2SetPointSize(float width, float height)
{
    Issue(plat::GX2_OP_SET_POINT_SIZE, ullGx2FloatArg(width), ullGx2FloatArg(height));
}

void GX2SetPointLimits(float minimum, float maximum)
{
    Issue(plat::GX2_OP_SET_POINT_LIMITS, ullGx2FloatArg(minimum), ullGx2FloatArg(maximum));
}

void GX2SetRasterizerClipControlEx(int32_t rasterizer, int32_t zClip, int32_t halfZ)
{
    Issue(plat::GX2_OP_SET_RASTERIZER_CLIP_CONTROL, Bool(rasterizer), Bool(zClip), Bool(halfZ));
}

// The argument is the address of the shader, not a copy, and the same goes for textures, samplers
// and attribute buffers below. What it points to must stay in place for as long as a recorded list
// may run.
void GX2SetVertexShader(const GX2VertexShader* shader) { Issue(plat::GX2_OP_SET_VERTEX_SHADER, ullGx2PtrArg(shader)); }
void GX2SetPixelShader(const GX2PixelShader* shader) { Issue(plat::GX2_OP_SET_PIXEL_SHADER, ullGx2PtrArg(shader)); }
void GX2SetFetchShader(const GX2FetchShader* shader) { Issue(plat::GX2_OP_SET_FETCH_SHADER, ullGx2PtrArg(shader)); }

void GX2SetPixelTexture(const GX2Texture* texture, uint32_t unit)
{
    Issue(plat::GX2_OP_SET_PIXEL_TEXTURE, ullGx2PtrArg(texture), unit);
}

void GX2SetPixelSampler(const GX2Sampler* sampler, uint32_t unit)
{
    Issue(plat::GX2_OP_SET_PIXEL_SAMPLER, ullGx2PtrArg(sampler), unit);
}

void GX2SetAttribBuffer(uint32_t slot, uint32_t size, uint32_t stride, const void* buffer)
{
    Issue(plat::GX2_OP_SET_ATTRIB_BUFFER, slot, size, stride, ullGx2PtrArg(buffer));
}

namespace {

void SetUniforms(EGx2Op op, uint32_t offset, uint32_t count, const void* values)
{
    SGx2Command command = Command(op, offset, count);
    // Tested here because the payload pointer and its length are about to be set from these
    // values. The refusal also logs the pointer, which the command itself does not hold among its
    // arguments.
    if (values == nullptr || count > kGx2UniformRegisterFloats) {
        Refuse(op, {offset, count, ullGx2PtrArg(values)});
        return;
    }
    // Counted in 32-bit words, one for each float: a count of 16 stands for 64 bytes, not 16.
    command.uiPayloadWords = count;
    // Points straight at the caller's values; nothing is copied at this step.
    command.puiPayload = static_cast<const uint32_t*>(values);
    plat::Gx2Issue(command);
}

}  // namespace

void GX2SetVertexUniformReg(uint32_t offset, uint32_t count, const void* values)
{
    SetUniforms(plat::GX2_OP_SET_VERTEX_UNIFORM_REG, offset, count, values);
}

void GX2SetPixelUniformReg(uint32_t offset, uint32_t count, const void* values)
{
    SetUniforms(plat::GX2_OP_SET_PIXEL_UNIFORM_REG, offset, count, values);
}

void GX2DrawEx(uint32_t mode, uint32_t count, uint32_t first, uint32_t instances)
{
    Issue(plat::GX2_OP_DRAW, mode, count, first, instances);
}

void GX2DrawIndexedEx(uint32_t mode, uint32_t count, uint32_t indexType, const void* indices, uint32_t baseVertex,
                      uint32_t instances)
{
    Issue(plat::GX2_OP_DRAW_INDEXED, mode, count, indexType, ullGx2PtrArg(indices), baseVertex, instances);
}

void GX2ClearColor(GX2ColorBuffer* buffer, float r, float g, float b, float a)
{
    Issue(plat::GX2_OP_CLEAR_COLOR, ullGx2PtrArg(buffer), ullGx2FloatArg(r), ullGx2FloatArg(g), ullGx2FloatArg(b),
          ullGx2FloatArg(a));
}

void GX2ClearDepthStencilEx(GX2DepthBuffer* buffer, float depth, uint32_t stencil, uint32_t flags)
{
    Issue(plat::GX2_OP_CLEAR_DEPTH_STENCIL, ullGx2PtrArg(buffer), ullGx2FloatArg(depth), stencil, flags);
}

void GX2CopySurface(const GX2Surface* src, uint32_t srcLevel, uint32_t srcSlice, GX2Surface* dst, uint32_t dstLevel,
                    uint32_t dstSlice)
{
    Issue(plat::GX2_OP_COPY_SURFACE, ullGx2PtrArg(src), srcLevel, srcSlice, ullGx2PtrArg(dst), dstLevel, dstSlice);
}

void GX2ConvertDepthBufferToTextureSurface(const GX2DepthBuffer* src, GX2Surface* dst, uint32_t level, uint32_t slice)
{
    Issue(plat::GX2_OP_CONVERT_DEPTH, ullGx2PtrArg(src), ullGx2PtrArg(dst), level, slice);
}

void GX2ExpandDepthBuffer(const GX2DepthBuffer* buffer) { Issue(plat::GX2_OP_EXPAND_DEPTH, ullGx2PtrArg(buffer)); }

void GX2Invalidate(uint32_t mode, void* address, uint32_t size)
{
    Issue(plat::GX2_OP_INVALIDATE, mode, ullGx2PtrArg(address), size);
}

// The value is the caller's own and has nothing to do with s_ullSubmitted, which flushes move.
void GX2SubmitUserTimeStamp(uint64_t* dst, uint64_t value, uint32_t pipeEvent, int32_t /*interrupt*/)
{
    Issue(plat::GX2_OP_TIME_STAMP, ullGx2PtrArg(dst), value, pipeEvent);
}

uint64_t GX2GetLastSubmittedTimeStamp() { return s_ullSubmitted.load(); }

// The same counter as for submitted work: a flush counts only after its outputs have been written
// back, so nothing is ever submitted but not yet retired.
uint64_t GX2GetRetiredTimeStamp() { return s_ullSubmitted.load(); }

bool GX2WaitTimeStamp(uint64_t stamp)
{
    Log(plat::GX2_OP_WAIT_TIME_STAMP, plat::GX2_LOG_CALLED, {stamp});
    uint32_t polls = 0;
    // A stamp at or below the count returns without polling: with 7 flushes done, stamp 7 passes
    // at once. Stamp 8 polls until another thread flushes, and ends the process if that exceeds
    // the poll bound.
    while (GX2GetRetiredTimeStamp() < stamp) {
        plat::Gx2CountWaitPoll(&polls);
    }
    return true;
}

// Leaves a log entry and returns at once; it does not block.
void GX2WaitForVsync() { Log(plat::GX2_OP_WAIT_FOR_VSYNC, plat::GX2_LOG_CALLED, {}); }

void GX2CopyColorBufferToScanBuffer(const GX2ColorBuffer* buffer, GX2ScanTarget target)
{
    // Asked at the time of the call, so it also keeps the copy out of a list being recorded.
    if (buffer == nullptr || plat::bGx2ForegroundReleased()) {
        Refuse(plat::GX2_OP_SCAN_OUT, {ullGx2PtrArg(buffer), static_cast<uint64_t>(target)});
        return;
    }
    Issue(plat::GX2_OP_SCAN_OUT, ullGx2PtrArg(buffer), static_cast<uint64_t>(target));
    plat::Gx2NoteScanCopy(buffer, target);
}

void GX2CalcTVSize(uint32_t mode, uint32_t format, uint32_t buffering, uint32_t* size, int32_t* scaleNeeded)
{
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t bytes = 0;
    if (size == nullptr || !bTVResolution(mode, &width, &height) || !bScanSize(width, height, format, buffering, &bytes)) {
        // Refusals go under the operation that sets the buffer, as the size query has none of its
        // own. A successful query leaves no entry. On refusal the size becomes 0, while
        // scaleNeeded is not touched.
        Refuse(plat::GX2_OP_SET_TV_BUFFER, {mode, format, buffering});
        if (size != nullptr) {
            *size = 0;
        }
        return;
    }
    *size = bytes;
    // May be null. No mode asks for scaling, so the answer is 0.
    if (scaleNeeded != nullptr) {
        *scaleNeeded = 0;
    }
}

void GX2CalcDRCSize(uint32_t mode, uint32_t format, uint32_t buffering, uint32_t* size, int32_t* scaleNeeded)
{
    uint32_t bytes = 0;
    // Every mode but the disabled one uses the same 854 x 480 size, so the mode decides whether
    // the call is accepted and not how many bytes it reports.
    if (size == nullptr || mode == GX2_DRC_RENDER_MODE_DISABLED || mode > GX2_DRC_RENDER_MODE_DOUBLE ||
        !bScanSize(854, 480, format, buffering, &bytes)) {
        Refuse(plat::GX2_OP_SET_DRC_BUFFER, {mode, format, buffering});
        if (size != nullptr) {
            *size = 0;
        }
        return;
    }
    *size = bytes;
    if (scaleNeeded != nullptr) {
        *scaleNeeded = 0;
    }
}

void GX2SetTVBuffer(void* buffer, uint32_t size, uint32_t mode, uint32_t format, uint32_t buffering)
{
    uint32_t needed = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    // Uses the same helpers as GX2CalcTVSize, so a buffer of the size reported there passes for
    // the same mode, format and buffering. The order matters: bTVResolution fills the width and
    // height that bScanSize reads. The call checks and logs; the buffer is not kept here.
    const bool valid = buffer != nullptr && bTVResolution(mode, &width, &height) &&
                       bScanSize(width, height, format, buffering, &needed) && size >= needed;
    Log(plat::GX2_OP_SET_TV_BUFFER, valid ? plat::GX2_LOG_CALLED : plat::GX2_LOG_REFUSED,
        {ullGx2PtrArg(buffer), size, mode, format});
}

void GX2SetDRCBuffer(void* buffer, uint32_t size, uint32_t mode, uint32_t format, uint32_t buffering)
{
    uint32_t needed = 0;
    const bool valid = buffer != nullptr && mode >= GX2_DRC_RENDER_MODE_SINGLE && mode <= GX2_DRC_RENDER_MODE_DOUBLE &&
                       bScanSize(854, 480, format, buffering, &needed) && size >= needed;
    Log(plat::GX2_OP_SET_DRC_BUFFER, valid ? plat::GX2_LOG_CALLED : plat::GX2_LOG_REFUSED,
        {ullGx2PtrArg(buffer), size, mode, format});
}

void GX2CalcSurfaceSizeAndAlignment(GX2Surface* surface)
{
    if (surface == nullptr) {
        Refuse(plat::GX2_OP_CALC_SURFACE, {0});
        return;
    }
    // An invalid surface comes back with its sizes zeroed and is logged as refused; the fields
    // that describe it are left as given.
    const bool valid = bCalcSurface(surface);
    Log(plat::GX2_OP_CALC_SURFACE, valid ? plat::GX2_LOG_CALLED : plat::GX2_LOG_REFUSED,
        {ullGx2PtrArg(surface), surface->format, surface->width, surface->height});
}

void GX2InitTexture(GX2Texture* texture, uint32_t width, uint32_t height, uint32_t depth, uint32_t mipLevels,
                    uint32_t format, uint32_t dim, uint32_t tileMode)
{
    if (texture == nullptr) {
        Refuse(plat::GX2_OP_INIT_TEXTURE_REGS, {0});
        return;
    }
    // Clears the image and mipmap pointers too, so the caller must set the texture's memory after
    // this call, not before.
    std::memset(texture, 0, sizeof(*texture));
    GX2Surface& s = texture->surface;
    s.dim = dim;
    s.width = width;
    s.height = height;
    s.depth = depth;
    s.mipLevels = mipLevels;
    s.format = format;
    s.aa = GX2_AA_MODE_1X;
    s.use = GX2_SURFACE_USE_TEXTURE;
    s.tileMode = tileMode;
    // The view starts out covering the whole texture. With mipLevels 0 it would be empty, and
    // GX2InitTextureRegs then marks the texture invalid.
    texture->viewNumMips = mipLevels;
    // Reads dim and depth, so both must be set by now.
    texture->viewNumSlices = uiViewSlices(s);
    texture->compSel = GX2_COMP_SEL_RGBA;
    // The sizes must come before the registers: imageSize is still 0 from the clearing above, and
    // the view check would refuse it.
    GX2CalcSurfaceSizeAndAlignment(&s);
    GX2InitTextureRegs(texture);
}

// Has to be called again after a change to the surface, the view or compSel, as the mark in the
// registers describes the texture as it was at the last call.
void GX2InitTextureRegs(GX2Texture* texture)
{
    if (texture == nullptr) {
        Refuse(plat::GX2_OP_INIT_TEXTURE_REGS, {0});
        return;
    }
    bool valid = (texture->surface.use & GX2_SURFACE_USE_TEXTURE) != 0 &&
                 bViewValid(texture->surface, texture->viewFirstMip, texture->viewNumMips, texture->viewFirstSlice,
                            texture->viewNumSlices);
    // compSel packs four selectors, one to a byte. For 0x00010203 the loop sees 3, 2, 1 and 0; one
    // byte above GX2_COMPONENT_C_1 makes the whole texture invalid.
    for (uint32_t shift = 0; shift < 32; shift += 8) {
        valid = valid && ((texture->compSel >> shift) & 0xFFu) <= GX2_COMPONENT_C_1;
    }
    // Written on failure as well, so a mark left by an earlier valid setup does not survive a bad
    // change.
    SetRegsValid(texture->regs, valid);
    Log(plat::GX2_OP_INIT_TEXTURE_REGS, valid ? plat::GX2_LOG_CALLED : plat::GX2_LOG_REFUSED,
        {ullGx2PtrArg(texture), texture->surface.format});
}

void GX2InitColorBufferRegs(GX2ColorBuffer* buffer)
{
    if (buffer == nullptr) {
        Refuse(plat::GX2_OP_INIT_COLOR_BUFFER_REGS, {0});
        return;
    }
    plat::SGx2FormatInfo info;
    // The lookup must succeed before info.bBlock is read. A colour buffer views exactly one mip
    // level, hence the fixed 1, but may cover several slices.
    const bool valid = (buffer->surface.use & GX2_SURFACE_USE_COLOR_BUFFER) != 0 &&
                       plat::bGx2FormatInfo(buffer->surface.format, &info) && !info.bBlock &&
                       bViewValid(buffer->surface, buffer->viewMip, 1, buffer->viewFirstSlice, buffer->viewNumSlices);
    SetRegsValid(buffer->regs, valid);
    Log(plat::GX2_OP_INIT_COLOR_BUFFER_REGS, valid ? plat::GX2_LOG_CALLED : plat::GX2_LOG_REFUSED,
        {ullGx2PtrArg(buffer), buffer->surface.format});
}

void GX2InitDepthBufferRegs(GX2DepthBuffer* buffer)
{
    if (buffer == nullptr) {
        Refuse(plat::GX2_OP_INIT_DEPTH_BUFFER_REGS, {0});
        return;
    }
    plat::SGx2FormatInfo info;
    // The counterpart of the colour check: here the format has to be a depth format.
    const bool valid = (buffer->surface.use & GX2_SURFACE_USE_DEPTH_BUFFER) != 0 &&
                       plat::bGx2FormatInfo(buffer->surface.format, &info) && info.bDepth &&
                       bViewValid(buffer->surface, buffer->viewMip, 1, buffer->viewFirstSlice, buffer->viewNumSlices);
    SetRegsValid(buffer->regs, valid);
    Log(plat::GX2_OP_INIT_DEPTH_BUFFER_REGS, valid ? plat::GX2_LOG_CALLED : plat::GX2_LOG_REFUSED,
        {ullGx2PtrArg(buffer), buffer->surface.format});
}

void GX2CalcDepthBufferHiZInfo(const GX2DepthBuffer* buffer, uint32_t* size, uint32_t* alignment)
{
    uint32_t bytes = 0;
    uint32_t align = 0;
    // The null tests come first, so the size is worked out only when the buffer and both outputs
    // are given. A depth of 0 is taken as one slice.
    const bool valid = buffer != nullptr && size != nullptr && alignment != nullptr &&
                       plat::bGx2CalcHiZSize(buffer->surface.width, buffer->surface.height,
                                             buffer->surface.depth == 0 ? 1 : buffer->surface.depth,
                                             buffer->surface.format, &bytes, &align);
    // Each output that exists is written even if the other is missing; the calculation has not run
    // in that case, and the caller gets 0.
    if (size != nullptr) {
        *size = bytes;
    }
    if (alignment != nullptr) {
        *alignment = align;
    }
    Log(plat::GX2_OP_CALC_HIZ, valid ? plat::GX2_LOG_CALLED : plat::GX2_LOG_REFUSED, {ullGx2PtrArg(buffer), bytes});
}

void GX2InitDepthBufferHiZEnable(GX2DepthBuffer* buffer, int32_t enable)
{
    // Enabling needs the HiZ memory to be set already; disabling works without it.
    if (buffer == nullptr || (enable != 0 && buffer->hiZPtr == nullptr)) {
        Refuse(plat::GX2_OP_CALC_HIZ, {ullGx2PtrArg(buffer), Bool(enable)});
        return;
    }
    buffer->hiZEnable = Bool(enable);
}

// Must come before the other GX2InitSampler calls: it writes the whole sampler, so settings made
// earlier are lost. One clamp mode goes to all three axes and one filter to both magnification and
// minification, with the level of detail running from 0 to 14.
void GX2InitSampler(GX2Sampler* sampler, uint32_t clamp, uint32_t xyFilter)
{
    if (sampler == nullptr || clamp > GX2_TEX_CLAMP_MODE_MIRROR_ONCE_BORDER || xyFilter > GX2_TEX_XY_FILTER_MODE_LINEAR) {
        Refuse(plat::GX2_OP_INIT_SAMPLER, {ullGx2PtrArg(sampler), clamp, xyFilter});
        return;
    }
    *sampler = {clamp,    clamp,    clamp, 0, xyFilter, xyFilter, GX2_TEX_Z_FILTER_MODE_POINT,
                GX2_TEX_MIP_FILTER_MODE_POINT, GX2_TEX_ANISO_RATIO_1_TO_1, 0.0f, 14.0f, 0.0f};
    Log(plat::GX2_OP_INIT_SAMPLER, plat::GX2_LOG_CALLED, {ullGx2PtrArg(sampler), clamp, xyFilter});
}

// Like the sampler functions after it, this changes only its own fields, leaves the sampler as it
// was when any argument is bad, and logs refusals but not successes.
void GX2InitSamplerClamping(GX2Sampler* sampler, uint32_t clampX, uint32_t clampY, uint32_t clampZ)
{
    constexpr uint32_t kLast = GX2_TEX_CLAMP_MODE_MIRROR_ONCE_BORDER;
    if (sampler == nullptr || clampX > kLast || clampY > kLast || clampZ > kLast) {
        Refuse(plat::GX2_OP_INIT_SAMPLER, {ullGx2PtrArg(sampler), clampX, clampY, clampZ});
        return;
    }
    sampler->clampX = clampX;
    sampler->clampY = clampY;
    sampler->clampZ = clampZ;
}

void GX2InitSamplerXYFilter(GX2Sampler* sampler, uint32_t magFilter, uint32_t minFilter, uint32_t maxAniso)
{
    if (sampler == nullptr || magFilter > GX2_TEX_XY_FILTER_MODE_LINEAR || minFilter > GX2_TEX_XY_FILTER_MODE_LINEAR ||
        maxAniso > GX2_TEX_ANISO_RATIO_16_TO_1) {
        Refuse(plat::GX2_OP_INIT_SAMPLER, {ullGx2PtrArg(sampler), magFilter, minFilter, maxAniso});
        return;
    }
    sampler->magFilter = magFilter;
    sampler->minFilter = minFilter;
    sampler->maxAniso = maxAniso;
}

void GX2InitSamplerZMFilter(GX2Sampler* sampler, uint32_t zFilter, uint32_t mipFilter)
{
    if (sampler == nullptr || zFilter > GX2_TEX_Z_FILTER_MODE_LINEAR || mipFilter > GX2_TEX_MIP_FILTER_MODE_LINEAR) {
        Refuse(plat::GX2_OP_INIT_SAMPLER, {ullGx2PtrArg(sampler), zFilter, mipFilter});
        return;
    }
    sampler->zFilter = zFilter;
    sampler->mipFilter = mipFilter;
}

void GX2InitSamplerLOD(GX2Sampler* sampler, float minLod, float maxLod, float lodBias)
{
    // The finite tests are needed beside the range tests: comparisons with NaN are false, so NaN
    // would slip past both minLod < 0 and maxLod < minLod. Equal limits are fine, which pins the
    // level, and the bias may be negative.
    if (sampler == nullptr || !bFiniteFloat(minLod) || !bFiniteFloat(maxLod) || !bFiniteFloat(lodBias) ||
        minLod < 0.0f || maxLod < minLod) {
        Refuse(plat::GX2_OP_INIT_SAMPLER,
               {ullGx2PtrArg(sampler), ullGx2FloatArg(minLod), ullGx2FloatArg(maxLod), ullGx2FloatArg(lodBias)});
        return;
    }
    sampler->minLod = minLod;
    sampler->maxLod = maxLod;
    sampler->lodBias = lodBias;
}

void GX2InitSamplerBorderType(GX2Sampler* sampler, uint32_t borderType)
{
    if (sampler == nullptr || borderType > 2) {
        Refuse(plat::GX2_OP_INIT_SAMPLER, {ullGx2PtrArg(sampler), borderType});
        return;
    }
    sampler->borderType = borderType;
}

void GX2AllocateTilingApertureEx(const GX2Surface* surface, uint32_t level, uint32_t slice, uint32_t endian,
                                 uint32_t* handle, void** address)
{
    plat::SGx2SurfaceLayout layout;
    uint32_t offset = 0;
    void* base = nullptr;
    // Each test relies on those before it: the surface must exist before it is laid out, and the
    // layout must be filled before the offset of the level and slice is looked up.
    bool valid = surface != nullptr && handle != nullptr && address != nullptr && endian <= 2 &&
                 bLayoutOf(*surface, &layout) && plat::bGx2LevelSliceOffset(layout, level, slice, &offset);
    if (valid) {
        // Level 0 lives in the image block and all further levels in the mipmap block, so both the
        // base and the size to check depend on the level.
        base = level == 0 ? surface->image : surface->mipmaps;
        valid = base != nullptr && (level == 0 ? surface->imageSize >= layout.uiImageSize
                                               : surface->mipSize >= layout.uiMipSize);
    }
    // Stays 0 when the request is invalid or all 32 slots are taken; both cases end in the same
    // refusal below.
    uint32_t granted = 0;
    if (valid) {
        // Held for the table alone and released before the backend is called.
        const std::lock_guard<std::mutex> lock(s_ApertureLock);
        for (SAperture& aperture : s_aApertures) {
            if (aperture.uiHandle == 0) {
                granted = s_uiNextAperture++;
                // After handle 0xFFFFFFFF the counter wraps to 0, which means a free slot, so it
                // goes on at 1.
                if (s_uiNextAperture == 0) {
                    s_uiNextAperture = 1;
                }
                aperture = {granted, static_cast<uint8_t*>(base) + offset, layout.auiSliceSize[level]};
                break;
            }
        }
    }
    if (granted == 0) {
        // Outputs are cleared where they exist, so a caller that skips checking the result holds
        // no stale handle or address.
        if (handle != nullptr) {
            *handle = 0;
        }
        if (address != nullptr) {
            *address = nullptr;
        }
        Refuse(plat::GX2_OP_ALLOCATE_APERTURE, {ullGx2PtrArg(surface), level, slice});
        return;
    }
    // The address lies in the surface's own memory; no copy is made, so what the CPU writes
    // through it lands directly in the surface.
    void* mapped = static_cast<uint8_t*>(base) + offset;
    // What the GPU rendered there comes back to memory before the CPU reads it.
    plat::Gx2Backend().CpuWillRead(mapped, layout.auiSliceSize[level]);
    *handle = granted;
    *address = mapped;
    Log(plat::GX2_OP_ALLOCATE_APERTURE, plat::GX2_LOG_CALLED, {ullGx2PtrArg(surface), level, slice, granted});
}

void GX2FreeTilingAperture(uint32_t handle)
{
    // A copy of the slot, taken so that the lock can be released before the backend is told.
    SAperture freed = {};
    // Free slots hold handle 0, so searching for 0 would match one of them.
    if (handle != 0) {
        const std::lock_guard<std::mutex> lock(s_ApertureLock);
        for (SAperture& aperture : s_aApertures) {
            if (aperture.uiHandle == handle) {
                freed = aperture;
                // Frees the slot at once; a second free of the same handle finds nothing and is
                // refused.
                aperture = {};
                break;
            }
        }
    }
    if (freed.uiHandle == 0) {
        Refuse(plat::GX2_OP_FREE_APERTURE, {handle});
        return;
    }
    // The CPU may have written through it.
    plat::Gx2Backend().CpuWrote(freed.pAddress, freed.uiSize);
    Log(plat::GX2_OP_FREE_APERTURE, plat::GX2_LOG_CALLED, {handle});
}
