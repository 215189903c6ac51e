// The GPU stand-in's call layer: the GPU calls the engine's device makes, beyond the start-up and
// presentation calls of gx2.h. Every call checks its arguments (enumeration ranges, null pointers,
// register ranges) and goes to the call log; a refused call does nothing.
// Commands (state, draws, clears, copies, invalidations, time stamps, display-list calls) are
// recorded into the calling thread's open display list, or else run at once; only the main thread
// (the one that called GX2Init) runs commands, so another thread may record a display list with
// its own context state but not submit. Execution is synchronous: a time stamp is written when its
// command runs, so waits on submitted work return at once.
#pragma once
#include <cstdint>

#include "platform/gx2/gx2.h"
#include "platform/gx2/gx2_records.h"

// The GamePad's buffering.
enum GX2DrcRenderMode : uint32_t {
    GX2_DRC_RENDER_MODE_DISABLED = 0,
    GX2_DRC_RENDER_MODE_SINGLE = 1,
    GX2_DRC_RENDER_MODE_DOUBLE = 2,
};

// Context states. Setting one up puts it in the default state and makes it current.
void GX2SetupContextStateEx(GX2ContextState* state, int32_t profiling);

// Display lists, written into the caller's buffer (at least 4-byte aligned). A command that does
// not fit is dropped with the rest of the list (overflow in the call log); the end call answers the
// bytes of the whole commands written, 0 when no list was open at that address.
void GX2BeginDisplayListEx(void* list, uint32_t size, int32_t profiling);
uint32_t GX2EndDisplayList(void* list);
void GX2CallDisplayList(const void* list, uint32_t size);
void GX2DirectCallDisplayList(const void* list, uint32_t size);
// While recording, the list's commands are copied into the open list; else it runs at once.
void GX2CopyDisplayList(const void* list, uint32_t size);

// Pipeline state.
void GX2SetColorBuffer(const GX2ColorBuffer* buffer, uint32_t target);
void GX2SetDepthBuffer(const GX2DepthBuffer* buffer);
// Stores the clear values in the depth buffer record and in the pipeline state.
void GX2SetClearDepthStencil(GX2DepthBuffer* buffer, float depth, uint32_t stencil);
void GX2SetViewport(float x, float y, float width, float height, float nearZ, float farZ);
void GX2SetScissor(uint32_t x, uint32_t y, uint32_t width, uint32_t height);
void GX2SetTargetChannelMasks(uint32_t t0, uint32_t t1, uint32_t t2, uint32_t t3, uint32_t t4, uint32_t t5,
                              uint32_t t6, uint32_t t7);
void GX2SetDepthStencilControl(int32_t depthTest, int32_t depthWrite, uint32_t depthCompare, int32_t stencilTest,
                               int32_t backStencil, uint32_t frontCompare, uint32_t frontPass,
                               uint32_t frontDepthFail, uint32_t frontFail, uint32_t backCompare, uint32_t backPass,
                               uint32_t backDepthFail, uint32_t backFail);
void GX2SetDepthOnlyControl(int32_t depthTest, int32_t depthWrite, uint32_t depthCompare);
void GX2SetStencilMask(uint32_t frontRead, uint32_t frontWrite, uint32_t frontRef, uint32_t backRead,
                       uint32_t backWrite, uint32_t backRef);
void GX2SetPolygonControl(uint32_t frontFace, int32_t cullFront, int32_t cullBack, int32_t polygonModes,
                          uint32_t frontMode, uint32_t backMode, int32_t offsetFront, int32_t offsetBack,
                          int32_t offsetPointsLines);
void GX2SetPolygonOffset(float frontOffset, float frontScale, float backOffset, float backScale, float clamp);
void GX2SetBlendControl(uint32_t target, uint32_t colorSrc, uint32_t colorDst, uint32_t colorCombine,
                        int32_t separateAlpha, uint32_t alphaSrc, uint32_t alphaDst, uint32_t alphaCombine);
void GX2SetBlendConstantColor(float r, float g, float b, float a);
void GX2SetColorControl(uint32_t logicOp, uint32_t blendEnableMask, int32_t multiWrite, int32_t colorBufferEnable);
void GX2SetAlphaTest(int32_t enable, uint32_t compare, float reference);
void GX2SetPointSize(float width, float height);
void GX2SetPointLimits(float minimum, float maximum);
void GX2SetRasterizerClipControlEx(int32_t rasterizer, int32_t zClip, int32_t halfZ);
void GX2SetVertexShader(const GX2VertexShader* shader);
void GX2SetPixelShader(const GX2PixelShader* shader);
void GX2SetFetchShader(const GX2FetchShader* shader);
void GX2SetPixelTexture(const GX2Texture* texture, uint32_t unit);
void GX2SetPixelSampler(const GX2Sampler* sampler, uint32_t unit);
void GX2SetAttribBuffer(uint32_t slot, uint32_t size, uint32_t stride, const void* buffer);
// Uniform registers: count floats from float offset (four per register), copied when called.
void GX2SetVertexUniformReg(uint32_t offset, uint32_t count, const void* values);
void GX2SetPixelUniformReg(uint32_t offset, uint32_t count, const void* values);

// Drawing, clears and copies.
void GX2DrawEx(uint32_t mode, uint32_t count, uint32_t first, uint32_t instances);
void GX2DrawIndexedEx(uint32_t mode, uint32_t count, uint32_t indexType, const void* indices, uint32_t baseVertex,
                      uint32_t instances);
void GX2ClearColor(GX2ColorBuffer* buffer, float r, float g, float b, float a);
void GX2ClearDepthStencilEx(GX2DepthBuffer* buffer, float depth, uint32_t stencil, uint32_t flags);
void GX2CopySurface(const GX2Surface* src, uint32_t srcLevel, uint32_t srcSlice, GX2Surface* dst, uint32_t dstLevel,
                    uint32_t dstSlice);
void GX2ConvertDepthBufferToTextureSurface(const GX2DepthBuffer* src, GX2Surface* dst, uint32_t level,
                                           uint32_t slice);
void GX2ExpandDepthBuffer(const GX2DepthBuffer* buffer);
// Caches: mode is GX2InvalidateMode bits; a null address with size 0xFFFFFFFF means all memory.
void GX2Invalidate(uint32_t mode, void* address, uint32_t size);

// Time stamps: the value is written (natively, 64 bits) into dst when the command runs.
void GX2SubmitUserTimeStamp(uint64_t* dst, uint64_t value, uint32_t pipeEvent, int32_t interrupt);
// The stamp of the last flush (each flush submits one more); work retires as it is submitted.
uint64_t GX2GetLastSubmittedTimeStamp();
uint64_t GX2GetRetiredTimeStamp();
// Waits until the stamp has retired; a stamp never submitted aborts with "fence never written".
bool GX2WaitTimeStamp(uint64_t stamp);
void GX2WaitForVsync();

// Presenting to a colour buffer's scan target (1 TV, 4 and 8 the GamePad's).
void GX2CopyColorBufferToScanBuffer(const GX2ColorBuffer* buffer, GX2ScanTarget target);
// Scan-buffer sizes and the buffers themselves.
void GX2CalcTVSize(uint32_t mode, uint32_t format, uint32_t buffering, uint32_t* size, int32_t* scaleNeeded);
void GX2CalcDRCSize(uint32_t mode, uint32_t format, uint32_t buffering, uint32_t* size, int32_t* scaleNeeded);
void GX2SetTVBuffer(void* buffer, uint32_t size, uint32_t mode, uint32_t format, uint32_t buffering);
void GX2SetDRCBuffer(void* buffer, uint32_t size, uint32_t mode, uint32_t format, uint32_t buffering);

// Surfaces, textures and buffers: sizes from the shared layout, view checks in the register calls
// (regs[0] becomes 1 for a valid record, 0 for a refused one).
void GX2CalcSurfaceSizeAndAlignment(GX2Surface* surface);
void GX2InitTexture(GX2Texture* texture, uint32_t width, uint32_t height, uint32_t depth, uint32_t mipLevels,
                    uint32_t format, uint32_t dim, uint32_t tileMode);
void GX2InitTextureRegs(GX2Texture* texture);
void GX2InitColorBufferRegs(GX2ColorBuffer* buffer);
void GX2InitDepthBufferRegs(GX2DepthBuffer* buffer);
void GX2CalcDepthBufferHiZInfo(const GX2DepthBuffer* buffer, uint32_t* size, uint32_t* alignment);
void GX2InitDepthBufferHiZEnable(GX2DepthBuffer* buffer, int32_t enable);

// Samplers.
void GX2InitSampler(GX2Sampler* sampler, uint32_t clamp, uint32_t xyFilter);
void GX2InitSamplerClamping(GX2Sampler* sampler, uint32_t clampX, uint32_t clampY, uint32_t clampZ);
void GX2InitSamplerXYFilter(GX2Sampler* sampler, uint32_t magFilter, uint32_t minFilter, uint32_t maxAniso);
void GX2InitSamplerZMFilter(GX2Sampler* sampler, uint32_t zFilter, uint32_t mipFilter);
void GX2InitSamplerLOD(GX2Sampler* sampler, float minLod, float maxLod, float lodBias);
void GX2InitSamplerBorderType(GX2Sampler* sampler, uint32_t borderType);

// CPU access to a level's slice: the layout is linear, so the address is the level's own; what the
// GPU rendered there is read back first, and freeing the aperture announces the CPU's writes.
// handle 0 and a null address when refused.
void GX2AllocateTilingApertureEx(const GX2Surface* surface, uint32_t level, uint32_t slice, uint32_t endian,
                                 uint32_t* handle, void** address);
void GX2FreeTilingAperture(uint32_t handle);

namespace plat {

struct SGx2Command;

// Polls of a wait that sees no progress before the stand-in gives up.
constexpr uint32_t kGx2WaitPollBound = 1u << 16;

// For loops that poll memory the GPU writes (fences): counts one poll, and after kGx2WaitPollBound
// polls reports "fence never written" and aborts, as the write can no longer come.
void Gx2CountWaitPoll(uint32_t* polls);

// The context state current on the calling thread (null: none set).
const GX2ContextState* pGx2ThreadContextState();
// Whether the calling thread's last ended display list overflowed.
bool bGx2LastListOverflowed();
// Whether the calling thread has a display list open.
bool bGx2Recording();
// The main thread: the one that called GX2Init (any thread before the first GX2Init).
bool bGx2IsMainThread();

// While the foreground is released, copies to scan buffers and swaps are refused (nothing may be
// presented until it is acquired again).
void Gx2SetForegroundReleased(bool released);
bool bGx2ForegroundReleased();

// Runs or records a command from a call: refused when invalid or off the main thread without a list.
void Gx2Issue(const SGx2Command& command);

// The parts of gx2.h's calls that belong to the call layer.
void Gx2CallLayerInit();
void Gx2CallLayerShutdown();
void Gx2CallLayerSetContextState(const void* state);
// Submits what was asked so far (one more time stamp); false off the main thread or while recording.
bool bGx2CallLayerFlush();

// Forgets everything: the call log, the time stamps, open apertures, the executing state (the
// journal of gx2.h is reset by Gx2Reset).
void Gx2ResetCallLayer();

}  // namespace plat
