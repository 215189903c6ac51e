// The GPU stand-in's backends: what executed commands ask of a renderer. The null backend draws
// nothing (headless runs and every test of CPU logic); the gl backend renders with OpenGL ES 3.
// One backend is current, chosen at start; commands run on the main thread only.
#pragma once
#include <cstdint>
#include <string>

#include "platform/gx2/gx2_records.h"

namespace plat {

// A draw as executed: the primitive, vertex count, first vertex, instances, and for indexed draws
// the index type and indices (null: not indexed).
struct SGx2DrawArgs {
    uint32_t uiMode;
    uint32_t uiCount;
    uint32_t uiFirst;
    uint32_t uiInstances;
    uint32_t uiIndexType;
    const void* pIndices;
};

// What a backend did since its counts were last cleared: the draws executed, the draw calls it
// issued to its renderer (consecutive draws of one state over consecutive vertices go as one), the
// renderer state it changed (each group of pipeline state, program, framebuffer, texture, sampler,
// attribute layout or uniform block set anew counts once), the images uploaded and read back, the
// triangles the draws executed stand for (a quad is two), and the colour clears it made in its
// renderer.
struct SGx2BackendCounts {
    uint32_t uiDraws;
    uint32_t uiIssuedDraws;
    uint32_t uiStateChanges;
    uint32_t uiUploads;
    uint32_t uiReadBacks;
    uint32_t uiTriangles;
    uint32_t uiColourClears;
};

// The triangles one draw stands for, every instance's: none for points and lines.
inline uint32_t uiGx2DrawTriangles(const SGx2DrawArgs& args)
{
    const uint32_t n = args.uiCount;
    uint32_t triangles = 0;
    switch (args.uiMode) {
    case GX2_PRIMITIVE_MODE_TRIANGLES: triangles = n / 3; break;
    case GX2_PRIMITIVE_MODE_TRIANGLE_FAN:
    case GX2_PRIMITIVE_MODE_TRIANGLE_STRIP:
    case GX2_PRIMITIVE_MODE_QUAD_STRIP: triangles = n >= 3 ? n - 2 : 0; break;
    case GX2_PRIMITIVE_MODE_QUADS: triangles = n / 4 * 2; break;
    default: break;
    }
    return triangles * args.uiInstances;
}

class IGx2Backend {
public:
    virtual ~IGx2Backend() = default;
    const SGx2BackendCounts& rCounts() const { return m_Counts; }
    void ClearCounts() { m_Counts = {}; }
    virtual const char* pcName() const = 0;
    // Whether commands render: false for a backend that draws nothing, whose draws neither read
    // textures from memory nor write anything back to it (memory holds only what the CPU wrote).
    virtual bool bRenders() const { return true; }
    virtual void Draw(const GX2ContextState& state, const SGx2DrawArgs& args) = 0;
    virtual void ClearColor(const GX2ColorBuffer& buffer, const float* rgba) = 0;
    virtual void ClearDepthStencil(const GX2DepthBuffer& buffer, float depth, uint32_t stencil, uint32_t flags) = 0;
    virtual void CopySurface(const GX2Surface& src, uint32_t srcLevel, uint32_t srcSlice, const GX2Surface& dst,
                             uint32_t dstLevel, uint32_t dstSlice) = 0;
    virtual void ConvertDepth(const GX2DepthBuffer& src, const GX2Surface& dst, uint32_t level, uint32_t slice) = 0;
    // A colour buffer to a scan buffer (null: the caller named it by index only).
    virtual void ScanOut(const GX2ColorBuffer* buffer, uint32_t target) = 0;
    virtual void Swap() = 0;
    // The swap of a frame another backend stood in for and drew nothing of (the null backend's): a
    // backend presenting in a window has the window show a plain picture and forgets the context's
    // state the window's drawing changed.
    virtual void SwapUndrawn() {}
    // Where the processor reads what the GPU drew: an image in a linear tile mode straight from
    // memory, a tiled one only through an aperture (which lays the tiles out for it). What the GPU
    // draws into a linear image therefore reaches memory when its output caches are flushed or the
    // work is submitted; what it draws into a tiled image, when the CPU opens an aperture over it or
    // otherwise says it reads the memory (a frame capture), or the work is waited for to its end.
    //
    // The CPU wrote this range (through an aperture): what the backend keeps of it is stale.
    virtual void CpuWrote(const void* address, uint32_t size) = 0;
    // The processor's cached writes over this range reach memory (a processor-cache flush): what
    // the backend keeps of it is stale, except where the GPU drew what memory has yet to receive.
    virtual void CpuCacheFlushed(const void* address, uint32_t size) = 0;
    // The GPU's texture cache over this range is invalidated: it reads memory again, except where
    // memory has yet to receive what the GPU drew (a tiled image the CPU has not read). The other
    // input caches (attributes, uniform blocks, shaders) hold nothing a backend keeps: the GPU
    // reads those from memory at each draw.
    virtual void TextureCacheInvalidated(const void* address, uint32_t size) = 0;
    // The GPU's output caches over this range are flushed, or its work submitted: what it drew into
    // linear images there reaches memory.
    virtual void OutputsFlushed(const void* address, uint32_t size) = 0;
    // The CPU is about to read this range: what the backend rendered there must reach memory.
    virtual void CpuWillRead(const void* address, uint32_t size) = 0;
    // Everything asked so far has finished: all the GPU drew is in memory.
    virtual void Finish() = 0;
    // The range is given back to its heap (null and 0xFFFFFFFF: all memory, the GPU shut down):
    // what the backend keeps over it goes unread, so that nothing it drew there reaches the memory's
    // next owner.
    virtual void ForgetMemory(const void* /*address*/, uint32_t /*size*/) {}

protected:
    SGx2BackendCounts m_Counts = {};
};

// A picture scanned out to a display: a GL texture name of the window's context (0: none yet) and
// its size.
struct SGx2ScanPicture {
    uint32_t uiTexture;
    uint32_t uiWidth;
    uint32_t uiHeight;
};

// A window the gl backend renders and presents in (the desktop display). With one given, the
// backend renders in the window's OpenGL ES context instead of a surfaceless one, keeps a copy of
// each picture scanned out to the TV and to the GamePad, and hands both to the window at each swap.
class IGx2Window {
public:
    virtual ~IGx2Window() = default;
    // Makes the window's OpenGL ES 3 context current; false with a one-line reason when it cannot.
    virtual bool bMakeCurrent(std::string* error) = 0;
    // Shows the TV and GamePad pictures and waits for the vertical sync.
    virtual void Present(const SGx2ScanPicture& tv, const SGx2ScanPicture& drc) = 0;
    // A frame nothing was drawn for (the null backend stands in): a plain picture in the pictures'
    // places rather than the last one drawn, as if it were still being played, and the window's
    // events answered (its close, keys) as at a present.
    virtual void PresentUndrawn() = 0;
};

// Gives the gl backend a window (null: none, the default); it takes effect when the gl backend
// starts, so it is given before the first selection of the gl backend.
void Gx2SetWindow(IGx2Window* window);
IGx2Window* pGx2Window();

enum EGx2Backend : int32_t {
    GX2_BACKEND_NULL = 0,
    GX2_BACKEND_GL = 1,
};

// Makes the backend current (the null one unless chosen). False, with a one-line reason and the
// backend unchanged, when it cannot start (the gl backend without an EGL display, for one).
bool bGx2SelectBackend(EGx2Backend backend, std::string* error);
// Changes the current backend in the middle of a run (an input script's gpu line): what the gl
// backend drew reaches memory before another backend takes over, and a gl backend taken up again
// reads memory afresh before its next use of each image (the processor wrote it meanwhile without
// telling it); a gl backend made here has read nothing yet. False, with the reason and the backend
// unchanged, as bGx2SelectBackend. On the main thread only, between commands.
bool bGx2SwitchBackend(EGx2Backend backend, std::string* error);
EGx2Backend eGx2CurrentBackend();
IGx2Backend& Gx2Backend();
// Gx2Backend().bRenders() without the null backend's virtual call: asked for every picture and
// button when nobody watches.
bool bGx2BackendRenders();

// The null backend (for the selection and tests).
IGx2Backend& Gx2NullBackend();

// Every backend made so far forgets what it keeps over the range (ForgetMemory), whichever is
// current: an image's memory is given back to its heap, or the GPU is shut down. On the main thread
// only (elsewhere nothing is done).
void Gx2ForgetMemory(const void* address, uint32_t size);

}  // namespace plat
