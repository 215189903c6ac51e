// The gl backend: OpenGL ES 3 on a surfaceless EGL display (Mesa), or in the context of the
// desktop window when one is given, rendering into framebuffer objects over GL textures that mirror
// engine memory. With a window, the pictures scanned out are copied aside and shown at each swap.
// Coherence: every image lives in engine memory. A GL texture is keyed by (address, format, size,
// pitch, levels, shape), so a colour buffer and a texture over the same memory are one GL object.
// The CPU's writes, its cache flushes and the GPU's texture-cache invalidations (announced ranges)
// mark overlapping textures stale: they are compared with memory and uploaded again, when it
// changed, before their next use; the other input caches' invalidations concern no texture (a
// uniform-block one over a whole memory pool before each sprite draw compares nothing). Rendering marks its target
// GPU-newer. What the GPU drew into a linear image is copied to memory when the output caches are
// flushed or the work submitted; into a tiled image (which the CPU reads only through an aperture)
// when an aperture is opened over it, a frame capture reads it or draw-done waits for everything:
// a picture drawn, drawn over and shown without the CPU looking at it stays in GL, and GL objects
// over memory given back to its heap are dropped unread. Block formats are decoded on upload.
// Speed: consecutive draws of one state over running vertices go to GL as one draw call
// (gx2_draw_merge.h), GL state is set only where it changed (gx2_gl_state.h), uniforms and texture
// views only when their values did, draws without the alpha test use programs without it, and a
// blend of one times the source and zero times the target is left off (gl need not read the target),
// a depth buffer's clear waits for the first draw that tests, writes or samples it, and a colour
// image's clear for the first use of its pixels: a clear followed by another clear, or by a copy over
// the whole image, before anything reads it is never made in GL.
// Textures are filed by the memory pages they lie over (gx2_range_index.h), and those holding what
// GL drew apart, so that a range written, invalidated or read back reaches only the textures over it.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl32.h>

#include <algorithm>
#include <cstring>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/gx2/gx2.h"
#include "platform/gx2/gx2_backend.h"
#include "platform/gx2/gx2_block_decode.h"
#include "platform/gx2/gx2_draw_merge.h"
#include "platform/gx2/gx2_gl_state.h"
#include "platform/gx2/gx2_range_index.h"
#include "platform/kernel/os_host_memory.h"

namespace plat {

namespace {

struct SGlFormat {
    GLenum eInternal;
    GLenum eFormat;
    GLenum eType;
    bool bRenderable;
    bool bBlock;  // decoded to RGBA8 on upload
    bool bBC3;
};

bool bGlFormat(uint32_t format, bool depthUse, SGlFormat* out)
{
    if (depthUse) {
        switch (format) {
        case GX2_SURFACE_FORMAT_D_D24_S8_UNORM:
            *out = {GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, true, false, false};
            return true;
        case GX2_SURFACE_FORMAT_TCD_R16_UNORM:
            *out = {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, true, false, false};
            return true;
        case GX2_SURFACE_FORMAT_TCD_R32_FLOAT:
            *out = {GL_DEPTH_COMPONENT32F, GL_DEPTH_COMPONENT, GL_FLOAT, true, false, false};
            return true;
        default:
            return false;
        }
    }
    switch (format) {
    case GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM:
        *out = {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, true, false, false};
        return true;
    case GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_SRGB:
        *out = {GL_SRGB8_ALPHA8, GL_RGBA, GL_UNSIGNED_BYTE, true, false, false};
        return true;
    case GX2_SURFACE_FORMAT_TC_R8_UNORM:
        *out = {GL_R8, GL_RED, GL_UNSIGNED_BYTE, true, false, false};
        return true;
    case GX2_SURFACE_FORMAT_TC_R8_G8_UNORM:
        *out = {GL_RG8, GL_RG, GL_UNSIGNED_BYTE, true, false, false};
        return true;
    case GX2_SURFACE_FORMAT_TC_R16_G16_B16_A16_FLOAT:
        *out = {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT, true, false, false};
        return true;
    case GX2_SURFACE_FORMAT_TC_R32_G32_B32_A32_FLOAT:
        *out = {GL_RGBA32F, GL_RGBA, GL_FLOAT, true, false, false};
        return true;
    case GX2_SURFACE_FORMAT_TCD_R32_FLOAT:
        *out = {GL_R32F, GL_RED, GL_FLOAT, true, false, false};
        return true;
    case GX2_SURFACE_FORMAT_T_BC1_UNORM:
        *out = {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, false, true, false};
        return true;
    case GX2_SURFACE_FORMAT_T_BC1_SRGB:
        *out = {GL_SRGB8_ALPHA8, GL_RGBA, GL_UNSIGNED_BYTE, false, true, false};
        return true;
    case GX2_SURFACE_FORMAT_T_BC3_UNORM:
        *out = {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, false, true, true};
        return true;
    case GX2_SURFACE_FORMAT_T_BC3_SRGB:
        *out = {GL_SRGB8_ALPHA8, GL_RGBA, GL_UNSIGNED_BYTE, false, true, true};
        return true;
    default:
        return false;
    }
}

struct STextureKey {
    uintptr_t uiAddress;
    uint32_t uiFormat;
    uint32_t uiWidth;
    uint32_t uiHeight;
    uint32_t uiDepth;
    uint32_t uiPitch;
    uint32_t uiLevels;
    uint32_t uiDim;
    bool bDepthUse;
    bool operator<(const STextureKey& o) const
    {
        return std::tie(uiAddress, uiFormat, uiWidth, uiHeight, uiDepth, uiPitch, uiLevels, uiDim, bDepthUse) <
               std::tie(o.uiAddress, o.uiFormat, o.uiWidth, o.uiHeight, o.uiDepth, o.uiPitch, o.uiLevels, o.uiDim,
                        o.bDepthUse);
    }
};

// The levels and component selectors a texture is viewed with.
struct SView {
    GLint iBaseLevel;
    GLint iMaxLevel;
    GLint aiSwizzle[4];
};

// The backend's lists are the host's memory, as its vectors are.
template <class T>
using THostList = std::list<T, CHostAllocator<T>>;

// One GL texture over engine memory.
struct STexture {
    GLuint uiName;
    GLenum eTarget;
    SGlFormat Format;
    SGx2SurfaceLayout Layout;
    GX2Surface Surface;
    bool bCpuNewer;             // memory changed since the last upload
    THostVector<uint8_t> Uploaded;  // the memory's bytes (image, then mips) at the last upload; empty: unknown
    uint32_t uiGpuNewerLevels;  // levels rendered since the last read-back (bits)
    uint32_t uiClearPending;    // depth format: GX2_CLEAR_FLAGS_DEPTH / _STENCIL cleared but not yet in GL
    float fClearDepth;          // the pending clear's values
    GLint iClearStencil;
    bool bColourClearPending;   // colour format of one level and slice: cleared but not yet in GL
    float afClearColour[4];     // that clear's colour
    bool bTiled;                // the CPU reads it only through an aperture
    bool bViewSet;              // View set on the GL texture
    SView View;
    const STextureKey* pKey;                // its key in the backend's map
    THostList<STexture*>::iterator itUse;  // its place in the order of use
    const void* pIndexedMips;               // the mip block as filed in the address index
    size_t uiSlot;                          // its place among all textures
};

// A range of engine memory.
struct SRange {
    const void* pAddress;
    uint32_t uiSize;
};

// Up to two ranges (a texture's image and mip blocks).
struct SRanges {
    SRange aRange[2];
    size_t uiCount;
    const SRange* begin() const { return aRange; }
    const SRange* end() const { return aRange + uiCount; }
};

// Textures in the order of their keys (the order of the backend's map).
struct SByKey {
    bool operator()(const STexture* a, const STexture* b) const { return *a->pKey < *b->pKey; }
};

// One attachment of the draw framebuffer: a GL texture's level and slice.
struct SAttachment {
    GLuint uiName;
    GLenum eTarget;
    uint32_t uiLevel;
    uint32_t uiSlice;
};

// A program with the locations of the uniforms the backend sets (-1: not in the program) and the
// values it last set on it.
struct SProgram {
    GLuint uiName;
    GLint iVertexRegisters;
    GLint iPixelRegisters;
    GLint iAlphaTest;
    GLint iAlphaRef;
    GLint iPointSize;
    GLint iDepthMap;
    GLint aiTexture[kGx2TextureUnits];
    bool bSet;  // the values below were set once
    float afVertex[kGx2UniformRegisterFloats];
    float afPixel[kGx2UniformRegisterFloats];
    GLint aiAlphaTest[2];
    float afAlphaRef[1];
    float afPointSize[1];
    float afDepthMap[2];
};

// GL objects kept over engine memory; past this the least recently used one with nothing pending
// goes (its memory is uploaded again if it is used later).
constexpr size_t kMaxTextures = 2048;

bool bOverlaps(uintptr_t start, uint64_t size, const void* address, uint32_t length)
{
    if (address == nullptr && length == 0xFFFFFFFFu) {
        return true;
    }
    const uintptr_t other = reinterpret_cast<uintptr_t>(address);
    return size != 0 && length != 0 && start < other + length && other < start + size;
}

GLenum eWrap(uint32_t clamp)
{
    switch (clamp) {
    case GX2_TEX_CLAMP_MODE_WRAP:
        return GL_REPEAT;
    case GX2_TEX_CLAMP_MODE_MIRROR:
        return GL_MIRRORED_REPEAT;
    default:
        return GL_CLAMP_TO_EDGE;
    }
}

// The vertex stage also sizes points from the pipeline's point size (pixels), and maps depth as
// the GPU's viewport does: window depth = (near + far) / 2 + (far - near) / 2 x clip z / w, for any
// near and far (gl would clamp them to 0-1), so gx2_DepthMap is (far - near, near + far - 1) and gl
// keeps the range 0-1.
const char* kVertexPrologue = "#version 320 es\nprecision highp float;\nuniform float gx2_PointSize;\n"
                              "uniform vec2 gx2_DepthMap;\n#define main gx2_user_main\n";
const char* kVertexEpilogue =
    "\n#undef main\nvoid main() { gx2_user_main(); gl_Position.y = -gl_Position.y; gl_PointSize = gx2_PointSize;\n"
    "  gl_Position.z = gx2_DepthMap.x * gl_Position.z + gx2_DepthMap.y * gl_Position.w; }\n";
const char* kPixelPrologue =
    "#version 320 es\nprecision highp float;\nlayout(location = 0) out vec4 gx2_Color0;\n"
    "uniform ivec2 gx2_AlphaTest;\nuniform float gx2_AlphaRef;\n#define main gx2_user_main\n";
// The alpha test compares the output alpha and the reference as the bytes of an 8-bit target, so
// that a vertex alpha of n against the reference n/255 is equal however the rasteriser interpolated
// it.
const char* kPixelEpilogue =
    "\n#undef main\nbool gx2_Pass(float alpha) {\n"
    "  int f = gx2_AlphaTest.y;\n"
    "  float a = floor(clamp(alpha, 0.0, 1.0) * 255.0 + 0.5);\n"
    "  float r = floor(clamp(gx2_AlphaRef, 0.0, 1.0) * 255.0 + 0.5);\n"
    "  if (f == 0) return false; if (f == 1) return a < r; if (f == 2) return a == r;\n"
    "  if (f == 3) return a <= r; if (f == 4) return a > r; if (f == 5) return a != r;\n"
    "  if (f == 6) return a >= r; return true; }\n"
    "void main() { gx2_user_main(); if (gx2_AlphaTest.x != 0 && !gx2_Pass(gx2_Color0.a)) discard; }\n";
// Draws without the alpha test take a program without it: the same pixels, and the rasteriser
// need not allow for discarded ones.
const char* kPixelEpilogueUntested = "\n#undef main\nvoid main() { gx2_user_main(); }\n";

// The surfaceless display, initialized by the first backend that needs it and kept for the rest of
// the process: terminating it unloads the driver, which the next backend would load again, and
// leaves what the driver still holds reachable from nowhere. A failed opening is tried again by the
// next backend.
EGLDisplay SurfacelessDisplay(std::string* error)
{
    static std::mutex s_lock;
    static EGLDisplay s_display = EGL_NO_DISPLAY;
    const std::lock_guard<std::mutex> hold(s_lock);
    if (s_display != EGL_NO_DISPLAY) {
        return s_display;
    }
    const auto getDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getDisplay == nullptr) {
        *error = "no EGL display: eglGetPlatformDisplayEXT is missing";
        return EGL_NO_DISPLAY;
    }
    const EGLDisplay display = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0;
    EGLint minor = 0;
    if (display == EGL_NO_DISPLAY || eglInitialize(display, &major, &minor) != EGL_TRUE) {
        *error = "no EGL display: the surfaceless Mesa platform cannot be opened";
        return EGL_NO_DISPLAY;
    }
    s_display = display;
    return display;
}

class CGlBackend final : public IGx2Backend {
public:
    ~CGlBackend() override
    {
        if (m_Display != EGL_NO_DISPLAY) {
            eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            if (m_Context != EGL_NO_CONTEXT) {
                eglDestroyContext(m_Display, m_Context);
            }
        }
    }

    bool bCreate(std::string* error)
    {
        m_pWindow = pGx2Window();
        if (m_pWindow != nullptr) {
            if (!m_pWindow->bMakeCurrent(error)) {
                return false;
            }
            CreateObjects();
            return true;
        }
        m_Display = SurfacelessDisplay(error);
        if (m_Display == EGL_NO_DISPLAY) {
            return false;
        }
        const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 2, EGL_NONE};
        if (eglBindAPI(EGL_OPENGL_ES_API) != EGL_TRUE ||
            (m_Context = eglCreateContext(m_Display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes)) ==
                EGL_NO_CONTEXT ||
            eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_Context) != EGL_TRUE) {
            *error = "no EGL display: an OpenGL ES 3.2 context without a surface cannot be made";
            return false;
        }
        CreateObjects();
        return true;
    }

    // The framebuffers, vertex array, buffers and samplers every draw uses.
    void CreateObjects()
    {
        glGenFramebuffers(1, &m_uiDrawFbo);
        glGenFramebuffers(1, &m_uiReadFbo);
        glGenFramebuffers(1, &m_uiClearFbo);
        glGenVertexArrays(1, &m_uiVao);
        glGenBuffers(static_cast<GLsizei>(kGx2AttribBuffers), m_auiAttribBuffers);
        glGenBuffers(1, &m_uiIndexBuffer);
        glGenSamplers(static_cast<GLsizei>(kGx2TextureUnits), m_auiSamplers);
    }

    const char* pcName() const override { return "gl"; }

    // A draw that continues the held one with the same state joins it; any other draw issues the
    // held one first and is held itself when it can be, else issued at once. Everything else the
    // backend is asked issues the held draw first.
    void Draw(const GX2ContextState& state, const SGx2DrawArgs& args) override
    {
        ++m_Counts.uiDraws;
        m_Counts.uiTriangles += uiGx2DrawTriangles(args);
        if (m_Merger.bJoin(state, args)) {
            return;
        }
        IssueHeld();
        if (CGx2DrawMerger::bHoldable(state, args)) {
            m_Merger.Hold(state, args);
            return;
        }
        Render(state, args);
    }

    void ClearColor(const GX2ColorBuffer& buffer, const float* rgba) override
    {
        IssueHeld();
        STexture* texture = pTextureFor(buffer.surface, false, true);
        if (texture == nullptr || !texture->Format.bRenderable) {
            return;
        }
        // A clear of the whole image waits for the first use of its pixels (an earlier clear still
        // waiting is replaced unmade).
        if (texture->Layout.uiLevelCount == 1 && texture->Layout.auiSlices[0] == 1 && buffer.viewMip == 0 &&
            buffer.viewFirstSlice == 0) {
            if (!texture->bColourClearPending) {
                ++m_uiPendingClears;
            }
            texture->bColourClearPending = true;
            std::memcpy(texture->afClearColour, rgba, sizeof(texture->afClearColour));
            MarkGpuNewer(*texture, 0);
            return;
        }
        ForgetTargets();
        ++m_Counts.uiColourClears;
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_uiDrawFbo);
        DetachAll();
        Attach(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, *texture, buffer.viewMip, buffer.viewFirstSlice);
        const GLenum drawBuffer = GL_COLOR_ATTACHMENT0;
        glDrawBuffers(1, &drawBuffer);
        glDisable(GL_SCISSOR_TEST);
        glColorMaski(0, GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearBufferfv(GL_COLOR, 0, rgba);
        MarkGpuNewer(*texture, buffer.viewMip);
    }

    // A depth buffer of one level and slice is cleared when a draw first tests or writes it, samples
    // it or converts it: a frame's depth that no draw uses is never cleared in GL (its memory never
    // receives GL's depth, so nothing else can see the difference).
    void ClearDepthStencil(const GX2DepthBuffer& buffer, float depth, uint32_t stencil, uint32_t flags) override
    {
        IssueHeld();
        STexture* texture = pTextureFor(buffer.surface, true);
        if (texture == nullptr) {
            return;
        }
        const bool hasStencil = buffer.surface.format == GX2_SURFACE_FORMAT_D_D24_S8_UNORM;
        const uint32_t cleared =
            flags & (GX2_CLEAR_FLAGS_DEPTH | (hasStencil ? uint32_t{GX2_CLEAR_FLAGS_STENCIL} : 0u));
        if (cleared == 0) {
            return;
        }
        if ((cleared & GX2_CLEAR_FLAGS_DEPTH) != 0) {
            texture->fClearDepth = depth;
        }
        if ((cleared & GX2_CLEAR_FLAGS_STENCIL) != 0) {
            texture->iClearStencil = static_cast<GLint>(stencil);
        }
        if (texture->uiClearPending == 0) {
            ++m_uiPendingClears;
        }
        texture->uiClearPending |= cleared;
        const bool whole = texture->Layout.uiLevelCount == 1 && texture->Layout.auiSlices[0] == 1 &&
                           buffer.viewMip == 0 && buffer.viewFirstSlice == 0;
        if (!whole) {
            ApplyPendingClear(*texture, buffer.viewMip, buffer.viewFirstSlice);
        }
    }

    void CopySurface(const GX2Surface& src, uint32_t srcLevel, uint32_t srcSlice, const GX2Surface& dst,
                     uint32_t dstLevel, uint32_t dstSlice) override
    {
        IssueHeld();
        ForgetTargets();
        STexture* from = pTextureFor(src, false);
        SGlFormat format;
        // A blit replaces every pixel of the destination's level: of an image of one level and
        // slice, nothing of what it held is read.
        const bool whole = dstLevel == 0 && dstSlice == 0 && dst.mipLevels <= 1 && dst.depth <= 1 &&
                           dst.dim == GX2_SURFACE_DIM_2D &&
                           from != nullptr && from->Format.bRenderable && bGlFormat(dst.format, false, &format) &&
                           format.bRenderable;
        STexture* to = pTextureFor(dst, false, whole);
        if (from == nullptr || to == nullptr || srcLevel >= from->Layout.uiLevelCount ||
            dstLevel >= to->Layout.uiLevelCount) {
            return;
        }
        if (whole && to->bColourClearPending) {
            DropColourClear(*to);
        }
        if (from->Format.bRenderable && to->Format.bRenderable) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, m_uiReadFbo);
            Attach(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, *from, srcLevel, srcSlice);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_uiDrawFbo);
            DetachAll();
            Attach(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, *to, dstLevel, dstSlice);
            const GLenum drawBuffer = GL_COLOR_ATTACHMENT0;
            glDrawBuffers(1, &drawBuffer);
            glDisable(GL_SCISSOR_TEST);
            const GLint sw = static_cast<GLint>(from->Layout.auiWidth[srcLevel]);
            const GLint sh = static_cast<GLint>(from->Layout.auiHeight[srcLevel]);
            const GLint dw = static_cast<GLint>(to->Layout.auiWidth[dstLevel]);
            const GLint dh = static_cast<GLint>(to->Layout.auiHeight[dstLevel]);
            glBlitFramebuffer(0, 0, sw, sh, 0, 0, dw, dh, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            MarkGpuNewer(*to, dstLevel);
            return;
        }
        // Formats GL cannot render to: copy the memory, row by row, once it is current.
        ReadBack(*from);
        uint32_t srcOffset = 0;
        uint32_t dstOffset = 0;
        if (src.format != dst.format || !bGx2LevelSliceOffset(from->Layout, srcLevel, srcSlice, &srcOffset) ||
            !bGx2LevelSliceOffset(to->Layout, dstLevel, dstSlice, &dstOffset)) {
            return;
        }
        const uint8_t* srcBase = static_cast<const uint8_t*>(srcLevel == 0 ? src.image : src.mipmaps);
        uint8_t* dstBase = static_cast<uint8_t*>(dstLevel == 0 ? dst.image : dst.mipmaps);
        SGx2FormatInfo info;
        if (srcBase == nullptr || dstBase == nullptr || !bGx2FormatInfo(src.format, &info)) {
            return;
        }
        const uint32_t rows = std::min(from->Layout.auiRows[srcLevel], to->Layout.auiRows[dstLevel]);
        const uint32_t rowBytes =
            std::min(from->Layout.auiPitch[srcLevel], to->Layout.auiPitch[dstLevel]) * info.uiElementBytes;
        for (uint32_t row = 0; row < rows; ++row) {
            std::memcpy(dstBase + dstOffset + row * to->Layout.auiPitch[dstLevel] * info.uiElementBytes,
                        srcBase + srcOffset + row * from->Layout.auiPitch[srcLevel] * info.uiElementBytes, rowBytes);
        }
        to->bCpuNewer = true;
    }

    // The depth the GPU rendered becomes what the texture samples: a texture over the depth
    // buffer's own memory samples the same GL object already; one over other memory of the same
    // depth format gets the depth copied into it.
    void ConvertDepth(const GX2DepthBuffer& src, const GX2Surface& dst, uint32_t level, uint32_t slice) override
    {
        IssueHeld();
        ForgetTargets();
        STexture* from = pTextureFor(src.surface, true);
        STexture* to = pTextureFor(dst, true);
        if (from == nullptr || to == nullptr || from == to || from->Format.eInternal != to->Format.eInternal ||
            level >= to->Layout.uiLevelCount || src.viewMip >= from->Layout.uiLevelCount) {
            return;
        }
        ApplyPendingClear(*from, 0, 0);
        ApplyPendingClear(*to, 0, 0);
        const GLenum attachment =
            from->Format.eFormat == GL_DEPTH_STENCIL ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_uiReadFbo);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        Attach(GL_READ_FRAMEBUFFER, attachment, *from, src.viewMip, src.viewFirstSlice);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_uiDrawFbo);
        DetachAll();
        Attach(GL_DRAW_FRAMEBUFFER, attachment, *to, level, slice);
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        const GLint sw = static_cast<GLint>(from->Layout.auiWidth[src.viewMip]);
        const GLint sh = static_cast<GLint>(from->Layout.auiHeight[src.viewMip]);
        const GLint dw = static_cast<GLint>(to->Layout.auiWidth[level]);
        const GLint dh = static_cast<GLint>(to->Layout.auiHeight[level]);
        glBlitFramebuffer(0, 0, std::min(sw, dw), std::min(sh, dh), 0, 0, std::min(sw, dw), std::min(sh, dh),
                          GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        // The read framebuffer goes back to colour reads only.
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, 0, 0);
    }

    // With a window: the buffer's picture is copied aside as the target's, to be shown at the swap.
    void ScanOut(const GX2ColorBuffer* buffer, uint32_t target) override
    {
        IssueHeld();
        ForgetTargets();
        if (m_pWindow == nullptr || buffer == nullptr ||
            (target != GX2_SCAN_TARGET_TV && target != GX2_SCAN_TARGET_DRC)) {
            return;
        }
        STexture* from = pTextureFor(buffer->surface, false);
        if (from == nullptr || !from->Format.bRenderable) {
            return;
        }
        SGx2ScanPicture& picture = m_aScan[target == GX2_SCAN_TARGET_TV ? 0 : 1];
        const uint32_t width = from->Layout.auiWidth[0];
        const uint32_t height = from->Layout.auiHeight[0];
        if (picture.uiTexture == 0 || picture.uiWidth != width || picture.uiHeight != height) {
            if (picture.uiTexture != 0) {
                DeleteTexture(picture.uiTexture);
            }
            glGenTextures(1, &picture.uiTexture);
            m_Gl.BindForUpdate(GL_TEXTURE_2D, picture.uiTexture);
            glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, static_cast<GLsizei>(width), static_cast<GLsizei>(height));
            picture.uiWidth = width;
            picture.uiHeight = height;
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_uiReadFbo);
        Attach(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, *from, 0, 0);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_uiDrawFbo);
        DetachAll();
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.uiTexture, 0);
        const GLenum drawBuffer = GL_COLOR_ATTACHMENT0;
        glDrawBuffers(1, &drawBuffer);
        glDisable(GL_SCISSOR_TEST);
        const GLint w = static_cast<GLint>(width);
        const GLint h = static_cast<GLint>(height);
        glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        DetachAll();
    }

    void Swap() override
    {
        IssueHeld();
        glFlush();
        if (m_pWindow != nullptr) {
            m_pWindow->Present(m_aScan[0], m_aScan[1]);
            // The window drew with the same context.
            ForgetAll();
        }
    }

    void SwapUndrawn() override
    {
        if (m_pWindow != nullptr) {
            m_pWindow->PresentUndrawn();
            ForgetAll();
        }
    }

    void CpuWrote(const void* address, uint32_t size) override
    {
        MarkCpuNewerOver(address, size, [](const STexture&) { return true; });
    }

    // The flushed range may hold what the processor wrote: the textures over it are compared with
    // memory at their next use, except those GL drew newer pixels into (the processor did not write
    // those, or raced the GPU; GL's pixels stand until they reach memory).
    void CpuCacheFlushed(const void* address, uint32_t size) override
    {
        MarkCpuNewerOver(address, size, [](const STexture& texture) { return texture.uiGpuNewerLevels == 0; });
    }

    void TextureCacheInvalidated(const void* address, uint32_t size) override
    {
        MarkCpuNewerOver(address, size, [](const STexture& texture) { return !bHeldOnGpu(texture); });
    }

    void OutputsFlushed(const void* address, uint32_t size) override { ReadBackOver(address, size, false); }

    void CpuWillRead(const void* address, uint32_t size) override { ReadBackOver(address, size, true); }

    void Finish() override
    {
        ReadBackOver(nullptr, 0xFFFFFFFFu, true);
        glFinish();
    }

    void ForgetMemory(const void* address, uint32_t size) override
    {
        IssueHeld();
        THostVector<STexture*> over;
        TexturesOver(address, size, &over);
        for (STexture* texture : over) {
            Drop(*texture);
        }
    }

private:
    // A tiled image holding what the GPU drew and memory has not received.
    static bool bHeldOnGpu(const STexture& texture) { return texture.bTiled && texture.uiGpuNewerLevels != 0; }

    // The textures over the range that `accept` takes are to read memory at their next use.
    template <typename TAccept>
    void MarkCpuNewerOver(const void* address, uint32_t size, TAccept accept)
    {
        IssueHeld();
        m_Over.clear();
        TexturesOver(address, size, &m_Over);
        for (STexture* texture : m_Over) {
            if (accept(*texture)) {
                texture->bCpuNewer = true;
            }
        }
    }

    // What the GPU drew over the range reaches memory: into linear images, and into tiled ones too
    // when the CPU reads them (through an aperture).
    void ReadBackOver(const void* address, uint32_t size, bool tiledToo)
    {
        IssueHeld();
        const THostVector<STexture*> due = GpuNewerOver({{{address, size}}, 1}, nullptr, tiledToo);
        for (STexture* texture : due) {
            ReadBack(*texture);
        }
    }

    // A texture's memory as ranges: its image, and its mips when it has that block.
    static SRanges MemoryOf(const STexture& texture)
    {
        SRanges ranges = {{{texture.Surface.image, texture.Layout.uiImageSize}}, 1};
        if (texture.Surface.mipmaps != nullptr) {
            ranges.aRange[ranges.uiCount++] = {texture.Surface.mipmaps, texture.Layout.uiMipSize};
        }
        return ranges;
    }

    // Adds to `out` the textures whose memory overlaps the range (null and 0xFFFFFFFF: every
    // texture): those the address index files there, or for a range over more pages than there are
    // textures, those a walk of every texture finds.
    void TexturesOver(const void* address, uint32_t size, THostVector<STexture*>* out)
    {
        const uintptr_t start = reinterpret_cast<uintptr_t>(address);
        const bool everything = address == nullptr && size == 0xFFFFFFFFu;
        if (everything || CGx2RangeIndex<STexture>::ullPagesOf(start, size) > m_All.size()) {
            for (STexture* texture : m_All) {
                if (bOverlapsTexture(*texture, address, size)) {
                    out->push_back(texture);
                }
            }
            return;
        }
        const size_t before = out->size();
        m_Index.Gather(start, size, out);
        out->erase(std::remove_if(out->begin() + static_cast<std::ptrdiff_t>(before), out->end(),
                                  [&](const STexture* t) { return !bOverlapsTexture(*t, address, size); }),
                   out->end());
    }

    // The textures holding what GL drew and memory has not received (tiled ones only with
    // `tiledToo`) that overlap any of the ranges, other than `self`, in the order of their keys.
    THostVector<STexture*> GpuNewerOver(const SRanges& ranges, const STexture* self, bool tiledToo)
    {
        THostVector<STexture*> due;
        const auto wanted = [&](const STexture* t) {
            return t != self && t->uiGpuNewerLevels != 0 && (tiledToo || !t->bTiled);
        };
        constexpr size_t kFew = 16;
        if (m_GpuNewer.size() <= kFew) {
            for (STexture* texture : m_GpuNewer) {
                if (wanted(texture) && std::any_of(ranges.begin(), ranges.end(), [&](const SRange& r) {
                        return bOverlapsTexture(*texture, r.pAddress, r.uiSize);
                    })) {
                    due.push_back(texture);
                }
            }
            return due;
        }
        for (const SRange& r : ranges) {
            TexturesOver(r.pAddress, r.uiSize, &due);
        }
        due.erase(std::remove_if(due.begin(), due.end(), [&](const STexture* t) { return !wanted(t); }), due.end());
        std::sort(due.begin(), due.end(), SByKey());
        due.erase(std::unique(due.begin(), due.end()), due.end());
        return due;
    }

    // The levels just rendered into: GL holds newer pixels than memory.
    void MarkGpuNewer(STexture& texture, uint32_t level)
    {
        texture.uiGpuNewerLevels |= 1u << level;
        texture.Uploaded.clear();
        m_GpuNewer.insert(&texture);
    }

    void ClearGpuNewer(STexture& texture)
    {
        texture.uiGpuNewerLevels = 0;
        m_GpuNewer.erase(&texture);
    }

    // Files the texture's memory (image and mip blocks) in the address index, or takes it off.
    void IndexTexture(STexture& texture, bool add)
    {
        const uintptr_t image = reinterpret_cast<uintptr_t>(texture.Surface.image);
        const uintptr_t mips = reinterpret_cast<uintptr_t>(texture.pIndexedMips);
        if (add) {
            m_Index.Add(&texture, image, texture.Layout.uiImageSize);
            m_Index.Add(&texture, mips, texture.Layout.uiMipSize);
        } else {
            m_Index.Remove(&texture, image, texture.Layout.uiImageSize);
            m_Index.Remove(&texture, mips, texture.Layout.uiMipSize);
        }
    }

    // The GL texture and everything kept about it go.
    void Drop(STexture& texture)
    {
        if (texture.uiClearPending != 0 || texture.bColourClearPending) {
            --m_uiPendingClears;
        }
        DeleteTexture(texture.uiName);
        IndexTexture(texture, false);
        m_GpuNewer.erase(&texture);
        m_Use.erase(texture.itUse);
        m_All[texture.uiSlot] = m_All.back();
        m_All[texture.uiSlot]->uiSlot = texture.uiSlot;
        m_All.pop_back();
        const STextureKey key = *texture.pKey;
        m_Textures.erase(key);
    }

    static bool bOverlapsTexture(const STexture& texture, const void* address, uint32_t size)
    {
        return bOverlaps(reinterpret_cast<uintptr_t>(texture.Surface.image), texture.Layout.uiImageSize, address,
                         size) ||
               bOverlaps(reinterpret_cast<uintptr_t>(texture.Surface.mipmaps), texture.Layout.uiMipSize, address,
                         size);
    }

    static bool bOverlapsTextures(const STexture& a, const STexture& b)
    {
        return bOverlapsTexture(a, b.Surface.image, b.Layout.uiImageSize) ||
               (b.Surface.mipmaps != nullptr && bOverlapsTexture(a, b.Surface.mipmaps, b.Layout.uiMipSize));
    }

    // The GL texture over a surface's memory, made and uploaded as needed; null when the surface
    // has no memory, an image or mip block smaller than its layout (GL reads and writes whole levels),
    // or no GL form. A caller about to replace every pixel of a texture of one level
    // and one slice (a clear) says so with `overwritten`: its memory is then not uploaded first. A
    // caller about to draw into it says so with `drawnNext`: the bytes an upload sends are then not
    // kept to compare with, since the drawing makes GL's pixels newer than them at once.
    STexture* pTextureFor(const GX2Surface& surface, bool depthUse, bool overwritten = false, bool drawnNext = false)
    {
        SGlFormat format;
        SGx2SurfaceLayout layout;
        if (surface.image == nullptr || !bGlFormat(surface.format, depthUse, &format) ||
            !bGx2CalcSurfaceLayout(surface.dim, surface.width, surface.height, surface.depth, surface.mipLevels,
                                   surface.format, surface.aa, &layout) ||
            surface.imageSize < layout.uiImageSize ||
            (layout.uiLevelCount > 1 && (surface.mipmaps == nullptr || surface.mipSize < layout.uiMipSize)) ||
            surface.aa != GX2_AA_MODE_1X) {
            return nullptr;
        }
        // The slices as laid out: a 2-D image of depth 0 and one of depth 1 are one image.
        const STextureKey key = {reinterpret_cast<uintptr_t>(surface.image), surface.format, surface.width,
                                 surface.height, layout.auiSlices[0], layout.uiPitch, layout.uiLevelCount,
                                 surface.dim, depthUse};
        auto found = m_Textures.find(key);
        if (found == m_Textures.end()) {
            if (m_Textures.size() >= kMaxTextures) {
                EvictOne();
            }
            STexture texture = {};
            texture.Format = format;
            texture.Layout = layout;
            texture.Surface = surface;
            texture.eTarget = eTargetOf(surface.dim);
            texture.bCpuNewer = !depthUse;
            glGenTextures(1, &texture.uiName);
            m_Gl.BindForUpdate(texture.eTarget, texture.uiName);
            Allocate(texture);
            found = m_Textures.emplace(key, texture).first;
            STexture& made = found->second;
            made.pKey = &found->first;
            made.itUse = m_Use.insert(m_Use.end(), &made);
            made.pIndexedMips = surface.mipmaps;
            made.uiSlot = m_All.size();
            m_All.push_back(&made);
            IndexTexture(made, true);
        }
        STexture& texture = found->second;
        m_Use.splice(m_Use.end(), m_Use, texture.itUse);
        texture.Surface.image = surface.image;
        texture.Surface.mipmaps = surface.mipmaps;
        if (texture.pIndexedMips != surface.mipmaps) {
            IndexTexture(texture, false);
            texture.pIndexedMips = surface.mipmaps;
            IndexTexture(texture, true);
        }
        // As the memory is laid out now (memory given back may come again in another tile mode).
        texture.bTiled = surface.tileMode != GX2_TILE_MODE_LINEAR_ALIGNED;
        // A use of the pixels makes the clear that waits for it, unless the caller replaces them all.
        if (texture.bColourClearPending && !overwritten) {
            ApplyColourClear(texture);
        }
        // Another GL object over the same memory (other levels or shape) that was rendered into:
        // its pixels reach memory, and from there this one.
        const THostVector<STexture*> due = GpuNewerOver(MemoryOf(texture), &texture, true);
        for (STexture* other : due) {
            ReadBack(*other);
        }
        if (texture.bCpuNewer && overwritten && layout.uiLevelCount == 1 && layout.auiSlices[0] == 1) {
            texture.bCpuNewer = false;
        }
        if (texture.bCpuNewer) {
            UploadChanged(texture, !drawnNext);
        }
        return &texture;
    }

    // GL unbinds a deleted texture wherever it was bound.
    void DeleteTexture(GLuint name)
    {
        glDeleteTextures(1, &name);
        m_Gl.ForgetTexture(name);
        ForgetTargets();
    }

    // The least recently used texture with nothing pending goes.
    void EvictOne()
    {
        for (STexture* texture : m_Use) {
            if (texture->uiGpuNewerLevels == 0) {
                Drop(*texture);
                return;
            }
        }
    }

    static GLenum eTargetOf(uint32_t dim)
    {
        switch (dim) {
        case GX2_SURFACE_DIM_3D:
            return GL_TEXTURE_3D;
        case GX2_SURFACE_DIM_CUBE:
            return GL_TEXTURE_CUBE_MAP;
        case GX2_SURFACE_DIM_1D_ARRAY:
        case GX2_SURFACE_DIM_2D_ARRAY:
            return GL_TEXTURE_2D_ARRAY;
        default:
            return GL_TEXTURE_2D;
        }
    }

    void Allocate(const STexture& texture)
    {
        const SGx2SurfaceLayout& l = texture.Layout;
        const GLsizei levels = static_cast<GLsizei>(l.uiLevelCount);
        const GLsizei w = static_cast<GLsizei>(l.auiWidth[0]);
        const GLsizei h = static_cast<GLsizei>(l.auiHeight[0]);
        if (texture.eTarget == GL_TEXTURE_3D || texture.eTarget == GL_TEXTURE_2D_ARRAY) {
            glTexStorage3D(texture.eTarget, levels, texture.Format.eInternal, w, h,
                           static_cast<GLsizei>(l.auiSlices[0]));
        } else {
            glTexStorage2D(texture.eTarget, levels, texture.Format.eInternal, w, h);
        }
    }

    static bool bDepthFormat(const STexture& texture)
    {
        return texture.Format.eFormat == GL_DEPTH_STENCIL || texture.Format.eFormat == GL_DEPTH_COMPONENT;
    }

    // The bytes of the image and mip blocks an upload sends: those the layout gives them (the
    // surface's own sizes are its first user's, and a later user of the same memory may own fewer).
    static uint32_t uiSentImageBytes(const STexture& texture) { return texture.Layout.uiImageSize; }
    static uint32_t uiSentMipBytes(const STexture& texture)
    {
        return texture.Surface.mipmaps != nullptr ? texture.Layout.uiMipSize : 0;
    }

    // Whether the texture's memory (both blocks) holds the bytes GL was last given.
    static bool bSameAsUploaded(const STexture& texture)
    {
        const GX2Surface& s = texture.Surface;
        const uint32_t image = uiSentImageBytes(texture);
        const uint32_t mips = uiSentMipBytes(texture);
        if (texture.Uploaded.empty() || texture.Uploaded.size() != size_t{image} + mips) {
            return false;
        }
        const uint8_t* kept = texture.Uploaded.data();
        return std::memcmp(kept, s.image, image) == 0 &&
               (mips == 0 || std::memcmp(kept + image, s.mipmaps, mips) == 0);
    }

    // Memory to GL when it holds other bytes than GL was last given: a texture-cache invalidation of all
    // memory marks every texture, and a large one is then not decoded and sent again for nothing. The
    // bytes sent are kept to compare with (with `keep`); a texture whose blocks are not known is always
    // sent.
    void UploadChanged(STexture& texture, bool keep)
    {
        if (bDepthFormat(texture)) {
            // GL's depth is never sent from memory: nothing to compare or keep.
            Upload(texture);
            return;
        }
        if (texture.uiGpuNewerLevels == 0 && bSameAsUploaded(texture)) {
            texture.bCpuNewer = false;
            return;
        }
        Upload(texture);
        const GX2Surface& s = texture.Surface;
        const uint32_t imageBytes = uiSentImageBytes(texture);
        if (keep && s.image != nullptr && imageBytes != 0) {
            const auto* image = static_cast<const uint8_t*>(s.image);
            const auto* mips = static_cast<const uint8_t*>(s.mipmaps);
            texture.Uploaded.assign(image, image + imageBytes);
            texture.Uploaded.insert(texture.Uploaded.end(), mips, mips + uiSentMipBytes(texture));
        }
    }

    // Memory to GL, every level and slice.
    void Upload(STexture& texture)
    {
        texture.Uploaded.clear();
        // GL holds memory's pixels afterwards, whatever it held.
        texture.bCpuNewer = false;
        ClearGpuNewer(texture);
        if (bDepthFormat(texture)) {
            return;
        }
        SGx2FormatInfo info;
        bGx2FormatInfo(texture.Surface.format, &info);
        ++m_Counts.uiUploads;
        m_Gl.BindForUpdate(texture.eTarget, texture.uiName);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        THostVector<uint8_t> decoded;
        for (uint32_t level = 0; level < texture.Layout.uiLevelCount; ++level) {
            const uint8_t* base = static_cast<const uint8_t*>(level == 0 ? texture.Surface.image : texture.Surface.mipmaps);
            const GLsizei w = static_cast<GLsizei>(texture.Layout.auiWidth[level]);
            const GLsizei h = static_cast<GLsizei>(texture.Layout.auiHeight[level]);
            for (uint32_t slice = 0; slice < texture.Layout.auiSlices[level]; ++slice) {
                uint32_t offset = 0;
                bGx2LevelSliceOffset(texture.Layout, level, slice, &offset);
                const uint8_t* pixels = base + offset;
                if (texture.Format.bBlock) {
                    decoded.resize(static_cast<size_t>(w) * h * 4);
                    Gx2DecodeBlockImage(pixels, texture.Layout.auiPitch[level], static_cast<uint32_t>(w),
                                        static_cast<uint32_t>(h), texture.Format.bBC3, decoded.data());
                    pixels = decoded.data();
                    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
                } else {
                    glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(texture.Layout.auiPitch[level]));
                }
                const GLint l = static_cast<GLint>(level);
                if (texture.eTarget == GL_TEXTURE_3D || texture.eTarget == GL_TEXTURE_2D_ARRAY) {
                    glTexSubImage3D(texture.eTarget, l, 0, 0, static_cast<GLint>(slice), w, h, 1,
                                    texture.Format.eFormat, texture.Format.eType, pixels);
                } else if (texture.eTarget == GL_TEXTURE_CUBE_MAP) {
                    if (slice < 6) {
                        glTexSubImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + slice, l, 0, 0, w, h, texture.Format.eFormat,
                                        texture.Format.eType, pixels);
                    }
                } else {
                    glTexSubImage2D(GL_TEXTURE_2D, l, 0, 0, w, h, texture.Format.eFormat, texture.Format.eType,
                                    pixels);
                }
            }
        }
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    }

    // GL to memory: the levels rendered since the last read-back (colour formats GL renders).
    void ReadBack(STexture& texture)
    {
        if (texture.bColourClearPending) {
            ApplyColourClear(texture);
        }
        const uint32_t levels = texture.uiGpuNewerLevels;
        ClearGpuNewer(texture);
        if (levels == 0 || !texture.Format.bRenderable || bDepthFormat(texture)) {
            return;
        }
        ++m_Counts.uiReadBacks;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_uiReadFbo);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        for (uint32_t level = 0; level < texture.Layout.uiLevelCount; ++level) {
            if ((levels & (1u << level)) == 0) {
                continue;
            }
            uint8_t* base = static_cast<uint8_t*>(level == 0 ? texture.Surface.image : texture.Surface.mipmaps);
            glPixelStorei(GL_PACK_ROW_LENGTH, static_cast<GLint>(texture.Layout.auiPitch[level]));
            for (uint32_t slice = 0; slice < texture.Layout.auiSlices[level]; ++slice) {
                uint32_t offset = 0;
                bGx2LevelSliceOffset(texture.Layout, level, slice, &offset);
                Attach(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, texture, level, slice);
                glReadBuffer(GL_COLOR_ATTACHMENT0);
                glReadPixels(0, 0, static_cast<GLsizei>(texture.Layout.auiWidth[level]),
                             static_cast<GLsizei>(texture.Layout.auiHeight[level]), texture.Format.eFormat,
                             texture.Format.eType, base + offset);
            }
        }
        glPixelStorei(GL_PACK_ROW_LENGTH, 0);
        // Memory changed under every other GL object over it.
        THostVector<STexture*> over;
        for (const SRange& r : MemoryOf(texture)) {
            TexturesOver(r.pAddress, r.uiSize, &over);
        }
        for (STexture* other : over) {
            if (other != &texture && bOverlapsTextures(*other, texture)) {
                other->bCpuNewer = true;
            }
        }
    }

    void Attach(GLenum fbo, GLenum attachment, const STexture& texture, uint32_t level, uint32_t slice)
    {
        AttachName(fbo, attachment, {texture.uiName, texture.eTarget, level, slice});
    }

    static void AttachName(GLenum fbo, GLenum attachment, const SAttachment& at)
    {
        const GLint l = static_cast<GLint>(at.uiLevel);
        if (at.eTarget == GL_TEXTURE_3D || at.eTarget == GL_TEXTURE_2D_ARRAY) {
            glFramebufferTextureLayer(fbo, attachment, at.uiName, l, static_cast<GLint>(at.uiSlice));
        } else if (at.eTarget == GL_TEXTURE_CUBE_MAP) {
            glFramebufferTexture2D(fbo, attachment, GL_TEXTURE_CUBE_MAP_POSITIVE_X + (at.uiSlice % 6), at.uiName, l);
        } else {
            glFramebufferTexture2D(fbo, attachment, GL_TEXTURE_2D, at.uiName, l);
        }
    }

    void DetachAll()
    {
        for (uint32_t i = 0; i < kGx2ColorTargets; ++i) {
            glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0 + i, GL_TEXTURE_2D, 0, 0);
        }
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, 0, 0);
    }

    // The depth buffer left bound from an earlier pass, neither tested nor written and smaller than a
    // colour target: the GPU draws the whole colour target without it, while GL would keep every draw
    // inside the smallest attachment, so it is not attached.
    static bool bDepthIdleAndSmaller(const GX2ContextState& state)
    {
        const uint32_t* ds = state.auiDepthStencil;
        if (ds[0] != 0 || ds[1] != 0 || ds[3] != 0) {
            return false;
        }
        const GX2Surface& depth = state.pDepthBuffer->surface;
        for (const GX2ColorBuffer* buffer : state.apColorBuffer) {
            if (buffer != nullptr && (buffer->surface.width > depth.width || buffer->surface.height > depth.height)) {
                return true;
            }
        }
        return false;
    }

    // The draw framebuffer's attachments for a draw's targets, set only when they change; false when
    // the draw has no complete target.
    bool bBindTargets(const GX2ContextState& state)
    {
        SAttachment want[kGx2ColorTargets + 1] = {};
        GLenum depthAttachment = GL_NONE;
        bool any = false;
        for (uint32_t i = 0; i < kGx2ColorTargets; ++i) {
            const GX2ColorBuffer* buffer = state.apColorBuffer[i];
            // A target the draw writes is marked drawn into (MarkTargetsRendered) once it is bound.
            const bool drawn = state.auiTargetChannelMask[i] != 0;
            STexture* texture = buffer != nullptr ? pTextureFor(buffer->surface, false, false, drawn) : nullptr;
            if (texture != nullptr && texture->Format.bRenderable) {
                want[i] = {texture->uiName, texture->eTarget, buffer->viewMip, buffer->viewFirstSlice};
                any = true;
            }
        }
        if (state.pDepthBuffer != nullptr && !bDepthIdleAndSmaller(state)) {
            STexture* depth = pTextureFor(state.pDepthBuffer->surface, true);
            if (depth != nullptr) {
                const bool hasStencil = state.pDepthBuffer->surface.format == GX2_SURFACE_FORMAT_D_D24_S8_UNORM;
                depthAttachment = hasStencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
                want[kGx2ColorTargets] = {depth->uiName, depth->eTarget, state.pDepthBuffer->viewMip,
                                          state.pDepthBuffer->viewFirstSlice};
                any = true;
            }
        }
        if (m_bTargetsKnown && depthAttachment == m_eDepthAttachment &&
            std::memcmp(want, m_aAttached, sizeof(want)) == 0) {
            return m_bTargetsComplete;
        }
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_uiDrawFbo);
        DetachAll();
        GLenum drawBuffers[kGx2ColorTargets];
        for (uint32_t i = 0; i < kGx2ColorTargets; ++i) {
            drawBuffers[i] = GL_NONE;
            if (want[i].uiName != 0) {
                AttachName(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0 + i, want[i]);
                drawBuffers[i] = GL_COLOR_ATTACHMENT0 + i;
            }
        }
        glDrawBuffers(static_cast<GLsizei>(kGx2ColorTargets), drawBuffers);
        if (depthAttachment != GL_NONE) {
            AttachName(GL_DRAW_FRAMEBUFFER, depthAttachment, want[kGx2ColorTargets]);
        }
        std::memcpy(m_aAttached, want, sizeof(want));
        m_eDepthAttachment = depthAttachment;
        m_bTargetsKnown = true;
        m_bTargetsComplete = any && glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        ++m_Counts.uiStateChanges;
        return m_bTargetsComplete;
    }

    // The draw framebuffer, and with it the pipeline state, were changed by something other than a
    // draw (a clear, copy or blit sets scissor, masks and attachments of its own).
    void ForgetTargets()
    {
        m_bTargetsKnown = false;
        m_Gl.ForgetPipeline();
    }

    // The whole GL state was changed by someone else (the window's drawing).
    void ForgetAll()
    {
        ForgetTargets();
        m_Gl.Forget();
        m_bVertexArrayBound = false;
    }

    void MarkTargetsRendered(const GX2ContextState& state)
    {
        for (uint32_t i = 0; i < kGx2ColorTargets; ++i) {
            const GX2ColorBuffer* buffer = state.apColorBuffer[i];
            STexture* texture = buffer != nullptr ? pTextureFor(buffer->surface, false) : nullptr;
            if (texture != nullptr && state.auiTargetChannelMask[i] != 0) {
                MarkGpuNewer(*texture, buffer->viewMip);
            }
        }
    }

    // A depth texture's pending clear done in GL, over the given level and slice (the only ones of a
    // texture whose clear waits). Binds framebuffers and masks of its own.
    void ApplyPendingClear(STexture& texture, uint32_t level, uint32_t slice)
    {
        const uint32_t cleared = texture.uiClearPending;
        if (cleared == 0) {
            return;
        }
        texture.uiClearPending = 0;
        --m_uiPendingClears;
        ForgetTargets();
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_uiDrawFbo);
        DetachAll();
        const bool hasStencil = texture.Surface.format == GX2_SURFACE_FORMAT_D_D24_S8_UNORM;
        Attach(GL_DRAW_FRAMEBUFFER, hasStencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT, texture, level,
               slice);
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glStencilMask(0xFF);
        if ((cleared & GX2_CLEAR_FLAGS_DEPTH) != 0) {
            glClearBufferfv(GL_DEPTH, 0, &texture.fClearDepth);
        }
        if ((cleared & GX2_CLEAR_FLAGS_STENCIL) != 0) {
            glClearBufferiv(GL_STENCIL, 0, &texture.iClearStencil);
        }
    }

    // A colour image's waiting clear made in GL, through a framebuffer of its own: the draw
    // framebuffer keeps its attachments, and the pipeline state (scissor, channel masks) is set
    // again by the next draw.
    void ApplyColourClear(STexture& texture)
    {
        DropColourClear(texture);
        ++m_Counts.uiColourClears;
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_uiClearFbo);
        Attach(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, texture, 0, 0);
        glDisable(GL_SCISSOR_TEST);
        glColorMaski(0, GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearBufferfv(GL_COLOR, 0, texture.afClearColour);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_uiDrawFbo);
        m_Gl.ForgetPipeline();
        m_bPipelineLost = true;
    }

    void DropColourClear(STexture& texture)
    {
        texture.bColourClearPending = false;
        --m_uiPendingClears;
    }

    // Before a draw binds anything: the pending clears of the depth buffer when the draw tests or
    // writes depth or stencil, and of the depth textures it samples (a format without a colour form).
    void ApplyPendingClearsOf(const SProgram& program, const GX2ContextState& state)
    {
        for (uint32_t i = 0; i < kGx2ColorTargets; ++i) {
            if (const GX2ColorBuffer* buffer = state.apColorBuffer[i]) {
                pTextureFor(buffer->surface, false, false, state.auiTargetChannelMask[i] != 0);
            }
        }
        for (uint32_t unit = 0; unit < kGx2TextureUnits && m_uiPendingClears != 0; ++unit) {
            const GX2Texture* texture = state.apPixelTexture[unit];
            if (texture != nullptr && program.aiTexture[unit] >= 0) {
                pTextureFor(texture->surface, false);
            }
        }
        const uint32_t* ds = state.auiDepthStencil;
        if (state.pDepthBuffer != nullptr && (ds[0] != 0 || ds[1] != 0 || ds[3] != 0)) {
            if (STexture* depth = pTextureFor(state.pDepthBuffer->surface, true)) {
                ApplyPendingClear(*depth, 0, 0);
            }
        }
        for (uint32_t unit = 0; unit < kGx2TextureUnits && m_uiPendingClears != 0; ++unit) {
            const GX2Texture* texture = state.apPixelTexture[unit];
            SGlFormat colour;
            if (texture == nullptr || program.aiTexture[unit] < 0 ||
                bGlFormat(texture->surface.format, false, &colour)) {
                continue;
            }
            if (STexture* depth = pTextureFor(texture->surface, true)) {
                ApplyPendingClear(*depth, 0, 0);
            }
        }
    }

    // The held draw, issued now.
    void IssueHeld()
    {
        if (!m_Merger.bHolding()) {
            return;
        }
        m_Merger.Release();
        Render(m_Merger.rHeldState(), m_Merger.rHeldArgs());
    }

    // One draw call with the state it was given.
    void Render(const GX2ContextState& state, const SGx2DrawArgs& args)
    {
        SProgram* program = pProgram(state.pVertexShader, state.pPixelShader, state.uiAlphaTest != 0);
        if (program == nullptr) {
            return;
        }
        if (m_uiPendingClears != 0) {
            ApplyPendingClearsOf(*program, state);
        }
        if (!bBindTargets(state)) {
            return;
        }
        ++m_Counts.uiIssuedDraws;
        m_Gl.UseProgram(program->uiName);
        m_Gl.ApplyPipeline(state);
        BindUniforms(*program, state);
        m_bPipelineLost = false;
        BindTextures(*program, state);
        if (m_bPipelineLost) {
            // A clear made while the textures were bound (one over memory another drew) took the
            // pipeline state the draw had.
            m_Gl.ApplyPipeline(state);
        }
        if (!m_bVertexArrayBound) {
            glBindVertexArray(m_uiVao);
            m_bVertexArrayBound = true;
        }
        BindAttributes(state, args);
        DrawPrimitives(args);
        MarkTargetsRendered(state);
    }

    // Sets a uniform from `now` when the program holds it and its value changed since it was last
    // set on this program.
    template <typename T, size_t N, typename FSet>
    void UpdateUniform(SProgram& program, GLint location, T (&stored)[N], const T* now, FSet set)
    {
        if (location < 0 || (program.bSet && std::memcmp(stored, now, sizeof(stored)) == 0)) {
            return;
        }
        std::memcpy(stored, now, sizeof(stored));
        set(location, now);
        ++m_Counts.uiStateChanges;
    }

    void BindUniforms(SProgram& p, const GX2ContextState& s)
    {
        constexpr GLsizei kRegisters = static_cast<GLsizei>(kGx2UniformRegisterFloats / 4);
        UpdateUniform(p, p.iVertexRegisters, p.afVertex, s.afVertexUniform,
                      [](GLint at, const float* v) { glUniform4fv(at, kRegisters, v); });
        UpdateUniform(p, p.iPixelRegisters, p.afPixel, s.afPixelUniform,
                      [](GLint at, const float* v) { glUniform4fv(at, kRegisters, v); });
        const GLint alphaTest[2] = {static_cast<GLint>(s.uiAlphaTest), static_cast<GLint>(s.uiAlphaFunc)};
        UpdateUniform(p, p.iAlphaTest, p.aiAlphaTest, alphaTest,
                      [](GLint at, const GLint* v) { glUniform2i(at, v[0], v[1]); });
        UpdateUniform(p, p.iAlphaRef, p.afAlphaRef, &s.fAlphaRef,
                      [](GLint at, const float* v) { glUniform1f(at, v[0]); });
        UpdateUniform(p, p.iPointSize, p.afPointSize, &s.afPointSize[0],
                      [](GLint at, const float* v) { glUniform1f(at, v[0]); });
        const float depthMap[2] = {s.afViewport[5] - s.afViewport[4], s.afViewport[4] + s.afViewport[5] - 1.0f};
        UpdateUniform(p, p.iDepthMap, p.afDepthMap, depthMap,
                      [](GLint at, const float* v) { glUniform2f(at, v[0], v[1]); });
        p.bSet = true;
    }

    void BindTextures(const SProgram& program, const GX2ContextState& s)
    {
        for (uint32_t unit = 0; unit < kGx2TextureUnits; ++unit) {
            const GX2Texture* texture = s.apPixelTexture[unit];
            if (texture == nullptr || program.aiTexture[unit] < 0) {
                continue;
            }
            // Making or refreshing a texture binds it to the active unit: make that this unit, so
            // the units bound before keep their textures.
            m_Gl.ActiveUnit(unit);
            STexture* gl = pTextureFor(texture->surface, false);
            // A depth format has no colour form: the texture samples the depth itself.
            const bool depth = gl == nullptr && (gl = pTextureFor(texture->surface, true)) != nullptr;
            if (gl == nullptr) {
                continue;
            }
            // A texture also being drawn into is read as memory holds it.
            m_Gl.BindTexture(unit, gl->eTarget, gl->uiName);
            SGlSamplerParams params = m_Gl.rSampler(unit);
            const GX2Sampler* g = s.apPixelSampler[unit];
            if (g != nullptr) {
                params.aiWrap[0] = static_cast<GLint>(eWrap(g->clampX));
                params.aiWrap[1] = static_cast<GLint>(eWrap(g->clampY));
                params.aiWrap[2] = static_cast<GLint>(eWrap(g->clampZ));
                params.iMagFilter = g->magFilter != 0 ? GL_LINEAR : GL_NEAREST;
                GLint minFilter = g->minFilter != 0 ? GL_LINEAR : GL_NEAREST;
                if (g->mipFilter == GX2_TEX_MIP_FILTER_MODE_POINT) {
                    minFilter = g->minFilter != 0 ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
                } else if (g->mipFilter == GX2_TEX_MIP_FILTER_MODE_LINEAR) {
                    minFilter = g->minFilter != 0 ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
                }
                params.iMinFilter = minFilter;
                params.fMinLod = g->minLod;
                params.fMaxLod = g->maxLod;
            }
            if (depth) {
                // Depth is not filterable: read texel by texel, without comparison.
                params.iMagFilter = GL_NEAREST;
                params.iMinFilter = GL_NEAREST;
                params.iCompareMode = GL_NONE;
            }
            m_Gl.SetSampler(unit, m_auiSamplers[unit], params);
            SetView(*gl, *texture);
        }
    }

    // The texture's levels and component selectors as the GX2 texture views it (GL keeps them per
    // texture object, which is bound on the active unit).
    void SetView(STexture& gl, const GX2Texture& texture)
    {
        static const GLint kSwizzle[] = {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA, GL_ZERO, GL_ONE};
        SView view = {static_cast<GLint>(texture.viewFirstMip),
                      static_cast<GLint>(texture.viewFirstMip + texture.viewNumMips - 1),
                      {}};
        for (uint32_t c = 0; c < 4; ++c) {
            const uint32_t select = (texture.compSel >> (24 - 8 * c)) & 0xFFu;
            view.aiSwizzle[c] = kSwizzle[select <= 5 ? select : 4];
        }
        if (gl.bViewSet && std::memcmp(&gl.View, &view, sizeof(SView)) == 0) {
            return;
        }
        gl.View = view;
        gl.bViewSet = true;
        glTexParameteri(gl.eTarget, GL_TEXTURE_BASE_LEVEL, view.iBaseLevel);
        glTexParameteri(gl.eTarget, GL_TEXTURE_MAX_LEVEL, view.iMaxLevel);
        const GLenum names[4] = {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B,
                                 GL_TEXTURE_SWIZZLE_A};
        for (uint32_t c = 0; c < 4; ++c) {
            glTexParameteri(gl.eTarget, names[c], view.aiSwizzle[c]);
        }
        ++m_Counts.uiStateChanges;
    }

    void BindAttributes(const GX2ContextState& s, const SGx2DrawArgs& args)
    {
        SGlAttribLayout layouts[kGlAttribLocations] = {};
        uint32_t used = 0;
        const GX2FetchShader* fetch = s.pFetchShader;
        bool uploaded[kGx2AttribBuffers] = {};
        for (uint32_t i = 0; fetch != nullptr && fetch->attribs != nullptr && i < fetch->attribCount; ++i) {
            const GX2AttribStream& a = fetch->attribs[i];
            if (a.buffer >= kGx2AttribBuffers || a.location >= 16 || s.aAttrib[a.buffer].pBuffer == nullptr) {
                continue;
            }
            const SGx2AttribBinding& binding = s.aAttrib[a.buffer];
            if (!uploaded[a.buffer]) {
                glBindBuffer(GL_ARRAY_BUFFER, m_auiAttribBuffers[a.buffer]);
                UploadAttribBuffer(a.buffer, binding, args);
                uploaded[a.buffer] = true;
            }
            SGlAttribLayout& layout = layouts[a.location];
            layout = {m_auiAttribBuffers[a.buffer], 4, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(binding.uiStride),
                      static_cast<uintptr_t>(a.offset)};
            switch (a.format) {
            case GX2_ATTRIB_FORMAT_UNORM_8_8_8_8:
                layout.eType = GL_UNSIGNED_BYTE;
                layout.bNormalised = GL_TRUE;
                break;
            case GX2_ATTRIB_FORMAT_FLOAT_32:
                layout.iComponents = 1;
                break;
            case GX2_ATTRIB_FORMAT_FLOAT_32_32:
                layout.iComponents = 2;
                break;
            case GX2_ATTRIB_FORMAT_FLOAT_32_32_32:
                layout.iComponents = 3;
                break;
            case GX2_ATTRIB_FORMAT_FLOAT_32_32_32_32:
                break;
            default:
                continue;
            }
            used |= 1u << a.location;
        }
        m_Gl.SetAttribs(used, layouts);
    }

    // Copies the vertices a draw reads into the GL buffer of attribute buffer `buffer` (bound), at
    // their own offsets: a plain draw of one instance reads vertices first .. first + count - 1 only,
    // so a large ring costs what the draw uses; indexed and instanced draws take the whole buffer.
    void UploadAttribBuffer(uint32_t buffer, const SGx2AttribBinding& binding, const SGx2DrawArgs& args)
    {
        uint32_t& held = m_auiAttribBufferSize[buffer];
        const uint64_t stride = binding.uiStride;
        const uint64_t begin = std::min<uint64_t>(stride * args.uiFirst, binding.uiSize);
        const uint64_t end = std::min<uint64_t>(stride * (uint64_t{args.uiFirst} + args.uiCount), binding.uiSize);
        if (args.pIndices != nullptr || args.uiInstances > 1 || stride == 0 || (begin == 0 && end == binding.uiSize)) {
            glBufferData(GL_ARRAY_BUFFER, binding.uiSize, binding.pBuffer, GL_STREAM_DRAW);
            held = binding.uiSize;
            return;
        }
        if (held != binding.uiSize) {
            glBufferData(GL_ARRAY_BUFFER, binding.uiSize, nullptr, GL_STREAM_DRAW);
            held = binding.uiSize;
        }
        if (end > begin) {
            glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(begin), static_cast<GLsizeiptr>(end - begin),
                            static_cast<const uint8_t*>(binding.pBuffer) + begin);
        }
    }

    void DrawPrimitives(const SGx2DrawArgs& args)
    {
        GLenum mode = GL_TRIANGLES;
        switch (args.uiMode) {
        case GX2_PRIMITIVE_MODE_POINTS: mode = GL_POINTS; break;
        case GX2_PRIMITIVE_MODE_LINES: mode = GL_LINES; break;
        case GX2_PRIMITIVE_MODE_LINE_STRIP: mode = GL_LINE_STRIP; break;
        case GX2_PRIMITIVE_MODE_TRIANGLE_FAN: mode = GL_TRIANGLE_FAN; break;
        case GX2_PRIMITIVE_MODE_TRIANGLE_STRIP:
        case GX2_PRIMITIVE_MODE_QUAD_STRIP: mode = GL_TRIANGLE_STRIP; break;
        default: break;
        }
        const GLsizei instances = static_cast<GLsizei>(args.uiInstances);
        THostVector<uint32_t> indices;
        if (args.pIndices != nullptr) {
            for (uint32_t i = 0; i < args.uiCount; ++i) {
                indices.push_back(args.uiIndexType == GX2_INDEX_TYPE_U16
                                      ? static_cast<const uint16_t*>(args.pIndices)[i] + args.uiFirst
                                      : static_cast<const uint32_t*>(args.pIndices)[i] + args.uiFirst);
            }
        }
        if (args.uiMode == GX2_PRIMITIVE_MODE_QUADS) {
            // Each four vertices as two triangles.
            THostVector<uint32_t> quads;
            for (uint32_t q = 0; q + 4 <= args.uiCount; q += 4) {
                const uint32_t v[4] = {indices.empty() ? args.uiFirst + q : indices[q],
                                       indices.empty() ? args.uiFirst + q + 1 : indices[q + 1],
                                       indices.empty() ? args.uiFirst + q + 2 : indices[q + 2],
                                       indices.empty() ? args.uiFirst + q + 3 : indices[q + 3]};
                quads.insert(quads.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
            }
            indices.swap(quads);
        } else if (indices.empty()) {
            glDrawArraysInstanced(mode, static_cast<GLint>(args.uiFirst), static_cast<GLsizei>(args.uiCount),
                                  instances);
            return;
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_uiIndexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(),
                     GL_STREAM_DRAW);
        glDrawElementsInstanced(mode, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr, instances);
    }

    GLuint uiCompile(GLenum stage, const char* source, bool alphaTested)
    {
        const bool vertex = stage == GL_VERTEX_SHADER;
        const char* parts[3] = {vertex ? kVertexPrologue : kPixelPrologue, source,
                                vertex ? kVertexEpilogue : alphaTested ? kPixelEpilogue : kPixelEpilogueUntested};
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 3, parts, nullptr);
        glCompileShader(shader);
        GLint ok = 0;
        glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
        if (ok == 0) {
            glDeleteShader(shader);
            return 0;
        }
        return shader;
    }

    // The program of a shader pair with or without the alpha test, compiled once, with its
    // uniforms' locations; null when either shader has no host source or fails.
    SProgram* pProgram(const GX2VertexShader* vs, const GX2PixelShader* ps, bool alphaTested)
    {
        if (vs == nullptr || ps == nullptr || vs->hostSource == nullptr || ps->hostSource == nullptr) {
            return nullptr;
        }
        const auto key = std::make_tuple(vs->hostSource, ps->hostSource, alphaTested);
        const auto found = m_Programs.find(key);
        if (found != m_Programs.end()) {
            return found->second.get();
        }
        GLuint program = 0;
        const GLuint v = uiCompile(GL_VERTEX_SHADER, vs->hostSource, alphaTested);
        const GLuint p = uiCompile(GL_FRAGMENT_SHADER, ps->hostSource, alphaTested);
        if (v != 0 && p != 0) {
            program = glCreateProgram();
            glAttachShader(program, v);
            glAttachShader(program, p);
            glLinkProgram(program);
            GLint ok = 0;
            glGetProgramiv(program, GL_LINK_STATUS, &ok);
            if (ok == 0) {
                glDeleteProgram(program);
                program = 0;
            }
        }
        if (v != 0) {
            glDeleteShader(v);
        }
        if (p != 0) {
            glDeleteShader(p);
        }
        std::unique_ptr<SProgram>& made = m_Programs[key];
        if (program != 0) {
            made = std::make_unique<SProgram>();
            SProgram& m = *made;
            m.uiName = program;
            m.iVertexRegisters = glGetUniformLocation(program, "gx2_VS");
            m.iPixelRegisters = glGetUniformLocation(program, "gx2_PS");
            m.iAlphaTest = glGetUniformLocation(program, "gx2_AlphaTest");
            m.iAlphaRef = glGetUniformLocation(program, "gx2_AlphaRef");
            m.iPointSize = glGetUniformLocation(program, "gx2_PointSize");
            m.iDepthMap = glGetUniformLocation(program, "gx2_DepthMap");
            // Sampler gx2_TexN reads texture unit N, for good.
            m_Gl.UseProgram(program);
            for (uint32_t unit = 0; unit < kGx2TextureUnits; ++unit) {
                const std::string name = "gx2_Tex" + std::to_string(unit);
                m.aiTexture[unit] = glGetUniformLocation(program, name.c_str());
                if (m.aiTexture[unit] >= 0) {
                    glUniform1i(m.aiTexture[unit], static_cast<GLint>(unit));
                }
            }
        }
        return made.get();
    }

    IGx2Window* m_pWindow = nullptr;
    SGx2ScanPicture m_aScan[2] = {};  // TV, GamePad
    EGLDisplay m_Display = EGL_NO_DISPLAY;
    EGLContext m_Context = EGL_NO_CONTEXT;
    GLuint m_uiDrawFbo = 0;
    GLuint m_uiReadFbo = 0;
    GLuint m_uiClearFbo = 0;
    GLuint m_uiVao = 0;
    GLuint m_auiAttribBuffers[kGx2AttribBuffers] = {};
    uint32_t m_auiAttribBufferSize[kGx2AttribBuffers] = {};  // bytes each GL buffer holds
    GLuint m_uiIndexBuffer = 0;
    GLuint m_auiSamplers[kGx2TextureUnits] = {};
    std::map<STextureKey, STexture, std::less<STextureKey>, CHostAllocator<std::pair<const STextureKey, STexture>>>
        m_Textures;
    // The textures from the least recently used, those holding what GL drew and memory has not
    // received, every texture filed by the memory it lies over, and all of them.
    THostList<STexture*> m_Use;
    std::set<STexture*, SByKey> m_GpuNewer;
    CGx2RangeIndex<STexture> m_Index;
    THostVector<STexture*> m_All;
    THostVector<STexture*> m_Over;
    std::map<std::tuple<const char*, const char*, bool>, std::unique_ptr<SProgram>> m_Programs;
    CGlStateRecord m_Gl{&m_Counts.uiStateChanges};
    CGx2DrawMerger m_Merger;
    bool m_bVertexArrayBound = false;
    size_t m_uiPendingClears = 0;  // textures whose clear waits
    bool m_bPipelineLost = false;  // a colour clear was made since the pipeline state was applied
    // The draw framebuffer's attachments as bBindTargets set them (the colour targets, then depth).
    SAttachment m_aAttached[kGx2ColorTargets + 1] = {};
    GLenum m_eDepthAttachment = GL_NONE;
    bool m_bTargetsKnown = false;
    bool m_bTargetsComplete = false;
};

}  // namespace

std::unique_ptr<IGx2Backend> Gx2CreateGlBackend(std::string* error)
{
    auto backend = std::make_unique<CGlBackend>();
    if (!backend->bCreate(error)) {
        return nullptr;
    }
    return backend;
}

}  // namespace plat
