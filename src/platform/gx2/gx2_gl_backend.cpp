// The gl backend: OpenGL ES 3 on a surfaceless EGL display (Mesa), or in the context of the
// desktop window when one is given, rendering into framebuffer objects over GL textures that mirror
// engine memory. With a window, the pictures scanned out are copied aside and shown at each swap.
// Coherence: every image lives in engine memory. A GL texture is keyed by (address, format, size,
// pitch, levels, shape), so a colour buffer and a texture over the same memory are one GL object.
// The CPU's writes (announced ranges) mark overlapping textures stale: they are uploaded again
// before their next use. Rendering marks its target GPU-newer: read-back points (apertures, draw
// done, frame capture) copy it to memory first. Block formats are decoded on upload.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl32.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/gx2/gx2.h"
#include "platform/gx2/gx2_backend.h"
#include "platform/gx2/gx2_block_decode.h"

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

// One GL texture over engine memory.
struct STexture {
    GLuint uiName;
    GLenum eTarget;
    SGlFormat Format;
    SGx2SurfaceLayout Layout;
    GX2Surface Surface;
    bool bCpuNewer;             // memory changed since the last upload
    uint32_t uiGpuNewerLevels;  // levels rendered since the last read-back (bits)
    uint64_t ullLastUse;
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

GLenum eBlendFactor(uint32_t mode)
{
    static const GLenum kFactors[] = {GL_ZERO,      GL_ONE,
                                      GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
                                      GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                      GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA,
                                      GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR,
                                      GL_SRC_ALPHA_SATURATE};
    return mode < sizeof(kFactors) / sizeof(kFactors[0]) ? kFactors[mode] : GL_ONE;
}

GLenum eBlendCombine(uint32_t mode)
{
    static const GLenum kCombines[] = {GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_MIN, GL_MAX, GL_FUNC_REVERSE_SUBTRACT};
    return mode < 5 ? kCombines[mode] : GL_FUNC_ADD;
}

GLenum eCompare(uint32_t compare) { return GL_NEVER + (compare & 7u); }

GLenum eStencilOp(uint32_t op)
{
    static const GLenum kOps[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};
    return kOps[op & 7u];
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

class CGlBackend final : public IGx2Backend {
public:
    ~CGlBackend() override
    {
        if (m_Display != EGL_NO_DISPLAY) {
            eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            if (m_Context != EGL_NO_CONTEXT) {
                eglDestroyContext(m_Display, m_Context);
            }
            eglTerminate(m_Display);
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
        const auto getDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getDisplay == nullptr) {
            *error = "no EGL display: eglGetPlatformDisplayEXT is missing";
            return false;
        }
        m_Display = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        EGLint major = 0;
        EGLint minor = 0;
        if (m_Display == EGL_NO_DISPLAY || eglInitialize(m_Display, &major, &minor) != EGL_TRUE) {
            m_Display = EGL_NO_DISPLAY;
            *error = "no EGL display: the surfaceless Mesa platform cannot be opened";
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
        glGenVertexArrays(1, &m_uiVao);
        glGenBuffers(static_cast<GLsizei>(kGx2AttribBuffers), m_auiAttribBuffers);
        glGenBuffers(1, &m_uiIndexBuffer);
        glGenSamplers(static_cast<GLsizei>(kGx2TextureUnits), m_auiSamplers);
    }

    const char* pcName() const override { return "gl"; }

    void Draw(const GX2ContextState& state, const SGx2DrawArgs& args) override
    {
        const GLuint program = uiProgram(state.pVertexShader, state.pPixelShader);
        if (program == 0 || !bBindTargets(state)) {
            return;
        }
        glUseProgram(program);
        ApplyState(state);
        BindUniforms(program, state);
        BindTextures(program, state);
        glBindVertexArray(m_uiVao);
        BindAttributes(state, args);
        DrawPrimitives(args);
        glBindVertexArray(0);
        MarkTargetsRendered(state);
    }

    void ClearColor(const GX2ColorBuffer& buffer, const float* rgba) override
    {
        STexture* texture = pTextureFor(buffer.surface, false);
        if (texture == nullptr || !texture->Format.bRenderable) {
            return;
        }
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_uiDrawFbo);
        DetachAll();
        Attach(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, *texture, buffer.viewMip, buffer.viewFirstSlice);
        const GLenum drawBuffer = GL_COLOR_ATTACHMENT0;
        glDrawBuffers(1, &drawBuffer);
        glDisable(GL_SCISSOR_TEST);
        glColorMaski(0, GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearBufferfv(GL_COLOR, 0, rgba);
        texture->uiGpuNewerLevels |= 1u << buffer.viewMip;
    }

    void ClearDepthStencil(const GX2DepthBuffer& buffer, float depth, uint32_t stencil, uint32_t flags) override
    {
        STexture* texture = pTextureFor(buffer.surface, true);
        if (texture == nullptr) {
            return;
        }
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_uiDrawFbo);
        DetachAll();
        const bool hasStencil = buffer.surface.format == GX2_SURFACE_FORMAT_D_D24_S8_UNORM;
        Attach(GL_DRAW_FRAMEBUFFER, hasStencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT, *texture,
               buffer.viewMip, buffer.viewFirstSlice);
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glStencilMask(0xFF);
        if ((flags & GX2_CLEAR_FLAGS_DEPTH) != 0) {
            glClearBufferfv(GL_DEPTH, 0, &depth);
        }
        if ((flags & GX2_CLEAR_FLAGS_STENCIL) != 0 && hasStencil) {
            const GLint value = static_cast<GLint>(stencil);
            glClearBufferiv(GL_STENCIL, 0, &value);
        }
    }

    void CopySurface(const GX2Surface& src, uint32_t srcLevel, uint32_t srcSlice, const GX2Surface& dst,
                     uint32_t dstLevel, uint32_t dstSlice) override
    {
        STexture* from = pTextureFor(src, false);
        STexture* to = pTextureFor(dst, false);
        if (from == nullptr || to == nullptr || srcLevel >= from->Layout.uiLevelCount ||
            dstLevel >= to->Layout.uiLevelCount) {
            return;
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
            to->uiGpuNewerLevels |= 1u << dstLevel;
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
        STexture* from = pTextureFor(src.surface, true);
        STexture* to = pTextureFor(dst, true);
        if (from == nullptr || to == nullptr || from == to || from->Format.eInternal != to->Format.eInternal ||
            level >= to->Layout.uiLevelCount || src.viewMip >= from->Layout.uiLevelCount) {
            return;
        }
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
                glDeleteTextures(1, &picture.uiTexture);
            }
            glGenTextures(1, &picture.uiTexture);
            glBindTexture(GL_TEXTURE_2D, picture.uiTexture);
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
        glFlush();
        if (m_pWindow != nullptr) {
            m_pWindow->Present(m_aScan[0], m_aScan[1]);
        }
    }

    void CpuWrote(const void* address, uint32_t size) override
    {
        for (auto& [key, texture] : m_Textures) {
            if (bOverlapsTexture(texture, address, size)) {
                texture.bCpuNewer = true;
            }
        }
    }

    void CpuWillRead(const void* address, uint32_t size) override
    {
        for (auto& [key, texture] : m_Textures) {
            if (texture.uiGpuNewerLevels != 0 && bOverlapsTexture(texture, address, size)) {
                ReadBack(texture);
            }
        }
    }

    void Finish() override
    {
        for (auto& [key, texture] : m_Textures) {
            if (texture.uiGpuNewerLevels != 0) {
                ReadBack(texture);
            }
        }
        glFinish();
    }

private:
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
    // has no memory or no GL form.
    STexture* pTextureFor(const GX2Surface& surface, bool depthUse)
    {
        SGlFormat format;
        SGx2SurfaceLayout layout;
        if (surface.image == nullptr || !bGlFormat(surface.format, depthUse, &format) ||
            !bGx2CalcSurfaceLayout(surface.dim, surface.width, surface.height, surface.depth, surface.mipLevels,
                                   surface.format, surface.aa, &layout) ||
            surface.imageSize < layout.uiImageSize || (layout.uiLevelCount > 1 && surface.mipmaps == nullptr) ||
            surface.aa != GX2_AA_MODE_1X) {
            return nullptr;
        }
        const STextureKey key = {reinterpret_cast<uintptr_t>(surface.image), surface.format, surface.width,
                                 surface.height, surface.depth, layout.uiPitch, layout.uiLevelCount, surface.dim,
                                 depthUse};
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
            glBindTexture(texture.eTarget, texture.uiName);
            Allocate(texture);
            found = m_Textures.emplace(key, texture).first;
        }
        STexture& texture = found->second;
        texture.ullLastUse = ++m_ullUseClock;
        texture.Surface.image = surface.image;
        texture.Surface.mipmaps = surface.mipmaps;
        // Another GL object over the same memory (other levels or shape) that was rendered into:
        // its pixels reach memory, and from there this one.
        for (auto& [otherKey, other] : m_Textures) {
            if (&other != &texture && other.uiGpuNewerLevels != 0 && bOverlapsTextures(other, texture)) {
                ReadBack(other);
            }
        }
        if (texture.bCpuNewer) {
            Upload(texture);
        }
        return &texture;
    }

    void EvictOne()
    {
        auto oldest = m_Textures.end();
        for (auto it = m_Textures.begin(); it != m_Textures.end(); ++it) {
            if (it->second.uiGpuNewerLevels == 0 &&
                (oldest == m_Textures.end() || it->second.ullLastUse < oldest->second.ullLastUse)) {
                oldest = it;
            }
        }
        if (oldest != m_Textures.end()) {
            glDeleteTextures(1, &oldest->second.uiName);
            m_Textures.erase(oldest);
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

    // Memory to GL, every level and slice.
    void Upload(STexture& texture)
    {
        texture.bCpuNewer = false;
        if (texture.Format.eFormat == GL_DEPTH_STENCIL || texture.Format.eFormat == GL_DEPTH_COMPONENT) {
            return;
        }
        SGx2FormatInfo info;
        bGx2FormatInfo(texture.Surface.format, &info);
        glBindTexture(texture.eTarget, texture.uiName);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        std::vector<uint8_t> decoded;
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
        const uint32_t levels = texture.uiGpuNewerLevels;
        texture.uiGpuNewerLevels = 0;
        if (levels == 0 || !texture.Format.bRenderable || texture.Format.eFormat == GL_DEPTH_STENCIL ||
            texture.Format.eFormat == GL_DEPTH_COMPONENT) {
            return;
        }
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
        for (auto& [key, other] : m_Textures) {
            if (&other != &texture && bOverlapsTextures(other, texture)) {
                other.bCpuNewer = true;
            }
        }
    }

    void Attach(GLenum fbo, GLenum attachment, const STexture& texture, uint32_t level, uint32_t slice)
    {
        const GLint l = static_cast<GLint>(level);
        if (texture.eTarget == GL_TEXTURE_3D || texture.eTarget == GL_TEXTURE_2D_ARRAY) {
            glFramebufferTextureLayer(fbo, attachment, texture.uiName, l, static_cast<GLint>(slice));
        } else if (texture.eTarget == GL_TEXTURE_CUBE_MAP) {
            glFramebufferTexture2D(fbo, attachment, GL_TEXTURE_CUBE_MAP_POSITIVE_X + (slice % 6), texture.uiName, l);
        } else {
            glFramebufferTexture2D(fbo, attachment, GL_TEXTURE_2D, texture.uiName, l);
        }
    }

    void DetachAll()
    {
        for (uint32_t i = 0; i < kGx2ColorTargets; ++i) {
            glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0 + i, GL_TEXTURE_2D, 0, 0);
        }
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, 0, 0);
    }

    bool bBindTargets(const GX2ContextState& state)
    {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_uiDrawFbo);
        DetachAll();
        GLenum drawBuffers[kGx2ColorTargets];
        bool any = false;
        for (uint32_t i = 0; i < kGx2ColorTargets; ++i) {
            drawBuffers[i] = GL_NONE;
            const GX2ColorBuffer* buffer = state.apColorBuffer[i];
            STexture* texture = buffer != nullptr ? pTextureFor(buffer->surface, false) : nullptr;
            if (texture != nullptr && texture->Format.bRenderable) {
                Attach(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0 + i, *texture, buffer->viewMip,
                       buffer->viewFirstSlice);
                drawBuffers[i] = GL_COLOR_ATTACHMENT0 + i;
                any = true;
            }
        }
        glDrawBuffers(static_cast<GLsizei>(kGx2ColorTargets), drawBuffers);
        if (state.pDepthBuffer != nullptr) {
            STexture* depth = pTextureFor(state.pDepthBuffer->surface, true);
            if (depth != nullptr) {
                const bool hasStencil = state.pDepthBuffer->surface.format == GX2_SURFACE_FORMAT_D_D24_S8_UNORM;
                Attach(GL_DRAW_FRAMEBUFFER, hasStencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT, *depth,
                       state.pDepthBuffer->viewMip, state.pDepthBuffer->viewFirstSlice);
                any = true;
            }
        }
        return any && glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }

    void MarkTargetsRendered(const GX2ContextState& state)
    {
        for (uint32_t i = 0; i < kGx2ColorTargets; ++i) {
            const GX2ColorBuffer* buffer = state.apColorBuffer[i];
            STexture* texture = buffer != nullptr ? pTextureFor(buffer->surface, false) : nullptr;
            if (texture != nullptr && state.auiTargetChannelMask[i] != 0) {
                texture->uiGpuNewerLevels |= 1u << buffer->viewMip;
            }
        }
    }

    void ApplyState(const GX2ContextState& s)
    {
        glViewport(static_cast<GLint>(s.afViewport[0]), static_cast<GLint>(s.afViewport[1]),
                   static_cast<GLsizei>(s.afViewport[2]), static_cast<GLsizei>(s.afViewport[3]));
        glDepthRangef(0.0f, 1.0f);  // the viewport's own range is mapped in the vertex stage
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(s.auiScissor[0]), static_cast<GLint>(s.auiScissor[1]),
                  static_cast<GLsizei>(s.auiScissor[2]), static_cast<GLsizei>(s.auiScissor[3]));
        for (uint32_t i = 0; i < kGx2ColorTargets; ++i) {
            const uint32_t mask = s.auiTargetChannelMask[i];
            glColorMaski(i, (mask & 1u) != 0, (mask & 2u) != 0, (mask & 4u) != 0, (mask & 8u) != 0);
            const SGx2BlendControl& b = s.aBlend[i];
            if ((s.uiBlendEnableMask & (1u << i)) != 0) {
                glEnablei(GL_BLEND, i);
                const bool separate = b.uiSeparateAlpha != 0;
                glBlendFuncSeparatei(i, eBlendFactor(b.uiColorSrc), eBlendFactor(b.uiColorDst),
                                     eBlendFactor(separate ? b.uiAlphaSrc : b.uiColorSrc),
                                     eBlendFactor(separate ? b.uiAlphaDst : b.uiColorDst));
                glBlendEquationSeparatei(i, eBlendCombine(b.uiColorCombine),
                                         eBlendCombine(separate ? b.uiAlphaCombine : b.uiColorCombine));
            } else {
                glDisablei(GL_BLEND, i);
            }
        }
        glBlendColor(s.afBlendConstant[0], s.afBlendConstant[1], s.afBlendConstant[2], s.afBlendConstant[3]);
        const uint32_t* d = s.auiDepthStencil;
        if (d[0] != 0 || d[1] != 0) {
            // Writing without testing is testing with "always".
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(d[0] != 0 ? eCompare(d[2]) : GL_ALWAYS);
        } else {
            glDisable(GL_DEPTH_TEST);
        }
        glDepthMask(d[1] != 0 ? GL_TRUE : GL_FALSE);
        if (d[3] != 0) {
            glEnable(GL_STENCIL_TEST);
            const uint32_t* m = s.auiStencilMask;
            const bool twoSided = d[4] != 0;
            glStencilFuncSeparate(GL_FRONT, eCompare(d[5]), static_cast<GLint>(m[2]), m[0]);
            glStencilOpSeparate(GL_FRONT, eStencilOp(d[8]), eStencilOp(d[7]), eStencilOp(d[6]));
            glStencilMaskSeparate(GL_FRONT, m[1]);
            const uint32_t* back = twoSided ? d + 9 : d + 5;
            glStencilFuncSeparate(GL_BACK, eCompare(back[0]), static_cast<GLint>(twoSided ? m[5] : m[2]),
                                  twoSided ? m[3] : m[0]);
            glStencilOpSeparate(GL_BACK, eStencilOp(back[3]), eStencilOp(back[2]), eStencilOp(back[1]));
            glStencilMaskSeparate(GL_BACK, twoSided ? m[4] : m[1]);
        } else {
            glDisable(GL_STENCIL_TEST);
        }
        // The vertex stage flips y, which turns the winding around.
        const uint32_t* p = s.auiPolygonControl;
        glFrontFace(p[0] != 0 ? GL_CCW : GL_CW);
        if (p[1] != 0 && p[2] != 0) {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_FRONT_AND_BACK);
        } else if (p[1] != 0 || p[2] != 0) {
            glEnable(GL_CULL_FACE);
            glCullFace(p[1] != 0 ? GL_FRONT : GL_BACK);
        } else {
            glDisable(GL_CULL_FACE);
        }
        if (p[6] != 0 || p[7] != 0) {
            glEnable(GL_POLYGON_OFFSET_FILL);
            glPolygonOffset(s.afPolygonOffset[1], s.afPolygonOffset[0]);
        } else {
            glDisable(GL_POLYGON_OFFSET_FILL);
        }
        if (s.auiRasterizerClip[0] == 0) {
            glEnable(GL_RASTERIZER_DISCARD);
        } else {
            glDisable(GL_RASTERIZER_DISCARD);
        }
    }

    void BindUniforms(GLuint program, const GX2ContextState& s)
    {
        const GLint vs = glGetUniformLocation(program, "gx2_VS");
        if (vs >= 0) {
            glUniform4fv(vs, static_cast<GLsizei>(kGx2UniformRegisterFloats / 4), s.afVertexUniform);
        }
        const GLint ps = glGetUniformLocation(program, "gx2_PS");
        if (ps >= 0) {
            glUniform4fv(ps, static_cast<GLsizei>(kGx2UniformRegisterFloats / 4), s.afPixelUniform);
        }
        const GLint alphaTest = glGetUniformLocation(program, "gx2_AlphaTest");
        if (alphaTest >= 0) {
            glUniform2i(alphaTest, static_cast<GLint>(s.uiAlphaTest), static_cast<GLint>(s.uiAlphaFunc));
        }
        const GLint alphaRef = glGetUniformLocation(program, "gx2_AlphaRef");
        if (alphaRef >= 0) {
            glUniform1f(alphaRef, s.fAlphaRef);
        }
        const GLint pointSize = glGetUniformLocation(program, "gx2_PointSize");
        if (pointSize >= 0) {
            glUniform1f(pointSize, s.afPointSize[0]);
        }
        const GLint depthMap = glGetUniformLocation(program, "gx2_DepthMap");
        if (depthMap >= 0) {
            glUniform2f(depthMap, s.afViewport[5] - s.afViewport[4], s.afViewport[4] + s.afViewport[5] - 1.0f);
        }
    }

    void BindTextures(GLuint program, const GX2ContextState& s)
    {
        for (uint32_t unit = 0; unit < kGx2TextureUnits; ++unit) {
            const GX2Texture* texture = s.apPixelTexture[unit];
            const std::string name = "gx2_Tex" + std::to_string(unit);
            const GLint location = glGetUniformLocation(program, name.c_str());
            if (texture == nullptr || location < 0) {
                continue;
            }
            // Making or refreshing a texture binds it to the active unit: make that this unit, so
            // the units bound before keep their textures.
            glActiveTexture(GL_TEXTURE0 + unit);
            STexture* gl = pTextureFor(texture->surface, false);
            // A depth format has no colour form: the texture samples the depth itself.
            const bool depth = gl == nullptr && (gl = pTextureFor(texture->surface, true)) != nullptr;
            if (gl == nullptr) {
                continue;
            }
            // A texture also being drawn into is read as memory holds it.
            glBindTexture(gl->eTarget, gl->uiName);
            const GLuint sampler = m_auiSamplers[unit];
            const GX2Sampler* g = s.apPixelSampler[unit];
            if (g != nullptr) {
                glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, static_cast<GLint>(eWrap(g->clampX)));
                glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, static_cast<GLint>(eWrap(g->clampY)));
                glSamplerParameteri(sampler, GL_TEXTURE_WRAP_R, static_cast<GLint>(eWrap(g->clampZ)));
                glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, g->magFilter != 0 ? GL_LINEAR : GL_NEAREST);
                GLint minFilter = g->minFilter != 0 ? GL_LINEAR : GL_NEAREST;
                if (g->mipFilter == GX2_TEX_MIP_FILTER_MODE_POINT) {
                    minFilter = g->minFilter != 0 ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
                } else if (g->mipFilter == GX2_TEX_MIP_FILTER_MODE_LINEAR) {
                    minFilter = g->minFilter != 0 ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
                }
                glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minFilter);
                glSamplerParameterf(sampler, GL_TEXTURE_MIN_LOD, g->minLod);
                glSamplerParameterf(sampler, GL_TEXTURE_MAX_LOD, g->maxLod);
            }
            if (depth) {
                // Depth is not filterable: read texel by texel, without comparison.
                glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
                glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
                glSamplerParameteri(sampler, GL_TEXTURE_COMPARE_MODE, GL_NONE);
            }
            glBindSampler(unit, sampler);
            glTexParameteri(gl->eTarget, GL_TEXTURE_BASE_LEVEL, static_cast<GLint>(texture->viewFirstMip));
            glTexParameteri(gl->eTarget, GL_TEXTURE_MAX_LEVEL,
                            static_cast<GLint>(texture->viewFirstMip + texture->viewNumMips - 1));
            static const GLint kSwizzle[] = {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA, GL_ZERO, GL_ONE};
            const GLenum names[4] = {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B,
                                     GL_TEXTURE_SWIZZLE_A};
            for (uint32_t c = 0; c < 4; ++c) {
                const uint32_t select = (texture->compSel >> (24 - 8 * c)) & 0xFFu;
                glTexParameteri(gl->eTarget, names[c], kSwizzle[select <= 5 ? select : 4]);
            }
            glUniform1i(location, static_cast<GLint>(unit));
        }
        glActiveTexture(GL_TEXTURE0);
    }

    void BindAttributes(const GX2ContextState& s, const SGx2DrawArgs& args)
    {
        for (GLuint i = 0; i < 16; ++i) {
            glDisableVertexAttribArray(i);
        }
        const GX2FetchShader* fetch = s.pFetchShader;
        if (fetch == nullptr || fetch->attribs == nullptr) {
            return;
        }
        bool uploaded[kGx2AttribBuffers] = {};
        for (uint32_t i = 0; i < fetch->attribCount; ++i) {
            const GX2AttribStream& a = fetch->attribs[i];
            if (a.buffer >= kGx2AttribBuffers || a.location >= 16 || s.aAttrib[a.buffer].pBuffer == nullptr) {
                continue;
            }
            const SGx2AttribBinding& binding = s.aAttrib[a.buffer];
            glBindBuffer(GL_ARRAY_BUFFER, m_auiAttribBuffers[a.buffer]);
            if (!uploaded[a.buffer]) {
                UploadAttribBuffer(a.buffer, binding, args);
                uploaded[a.buffer] = true;
            }
            GLint components = 4;
            GLenum type = GL_FLOAT;
            GLboolean normalised = GL_FALSE;
            switch (a.format) {
            case GX2_ATTRIB_FORMAT_UNORM_8_8_8_8:
                type = GL_UNSIGNED_BYTE;
                normalised = GL_TRUE;
                break;
            case GX2_ATTRIB_FORMAT_FLOAT_32:
                components = 1;
                break;
            case GX2_ATTRIB_FORMAT_FLOAT_32_32:
                components = 2;
                break;
            case GX2_ATTRIB_FORMAT_FLOAT_32_32_32:
                components = 3;
                break;
            case GX2_ATTRIB_FORMAT_FLOAT_32_32_32_32:
                break;
            default:
                continue;
            }
            glEnableVertexAttribArray(a.location);
            glVertexAttribPointer(a.location, components, type, normalised, static_cast<GLsizei>(binding.uiStride),
                                  reinterpret_cast<const void*>(static_cast<uintptr_t>(a.offset)));
            glVertexAttribDivisor(a.location, 0);
        }
        (void)args;
    }

    // Copies the vertices a draw reads into the GL buffer of attribute buffer `buffer` (bound), at
    // their own offsets: a plain draw of one instance reads vertices first .. first + count - 1 only,
    // so a large ring costs what the draw uses; indexed and instanced draws take the whole buffer.
    void UploadAttribBuffer(uint32_t buffer, const SGx2AttribBinding& binding, const SGx2DrawArgs& args)
    {
        uint32_t& held = m_auiAttribBufferSize[buffer];
        const uint64_t stride = binding.uiStride;
        if (args.pIndices != nullptr || args.uiInstances > 1 || stride == 0) {
            glBufferData(GL_ARRAY_BUFFER, binding.uiSize, binding.pBuffer, GL_STREAM_DRAW);
            held = binding.uiSize;
            return;
        }
        if (held != binding.uiSize) {
            glBufferData(GL_ARRAY_BUFFER, binding.uiSize, nullptr, GL_STREAM_DRAW);
            held = binding.uiSize;
        }
        const uint64_t begin = std::min<uint64_t>(stride * args.uiFirst, binding.uiSize);
        const uint64_t end = std::min<uint64_t>(stride * (uint64_t{args.uiFirst} + args.uiCount), binding.uiSize);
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
        std::vector<uint32_t> indices;
        if (args.pIndices != nullptr) {
            for (uint32_t i = 0; i < args.uiCount; ++i) {
                indices.push_back(args.uiIndexType == GX2_INDEX_TYPE_U16
                                      ? static_cast<const uint16_t*>(args.pIndices)[i] + args.uiFirst
                                      : static_cast<const uint32_t*>(args.pIndices)[i] + args.uiFirst);
            }
        }
        if (args.uiMode == GX2_PRIMITIVE_MODE_QUADS) {
            // Each four vertices as two triangles.
            std::vector<uint32_t> quads;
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

    GLuint uiCompile(GLenum stage, const char* source)
    {
        const bool vertex = stage == GL_VERTEX_SHADER;
        const char* parts[3] = {vertex ? kVertexPrologue : kPixelPrologue, source,
                                vertex ? kVertexEpilogue : kPixelEpilogue};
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

    // The program of a shader pair, compiled once; 0 when either has no host source or fails.
    GLuint uiProgram(const GX2VertexShader* vs, const GX2PixelShader* ps)
    {
        if (vs == nullptr || ps == nullptr || vs->hostSource == nullptr || ps->hostSource == nullptr) {
            return 0;
        }
        const auto key = std::make_pair(vs->hostSource, ps->hostSource);
        const auto found = m_Programs.find(key);
        if (found != m_Programs.end()) {
            return found->second;
        }
        GLuint program = 0;
        const GLuint v = uiCompile(GL_VERTEX_SHADER, vs->hostSource);
        const GLuint p = uiCompile(GL_FRAGMENT_SHADER, ps->hostSource);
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
        m_Programs[key] = program;
        return program;
    }

    IGx2Window* m_pWindow = nullptr;
    SGx2ScanPicture m_aScan[2] = {};  // TV, GamePad
    EGLDisplay m_Display = EGL_NO_DISPLAY;
    EGLContext m_Context = EGL_NO_CONTEXT;
    GLuint m_uiDrawFbo = 0;
    GLuint m_uiReadFbo = 0;
    GLuint m_uiVao = 0;
    GLuint m_auiAttribBuffers[kGx2AttribBuffers] = {};
    uint32_t m_auiAttribBufferSize[kGx2AttribBuffers] = {};  // bytes each GL buffer holds
    GLuint m_uiIndexBuffer = 0;
    GLuint m_auiSamplers[kGx2TextureUnits] = {};
    std::map<STextureKey, STexture> m_Textures;
    uint64_t m_ullUseClock = 0;
    std::map<std::pair<const char*, const char*>, GLuint> m_Programs;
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
