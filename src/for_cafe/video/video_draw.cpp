// The movie frames' drawing: the built-in movie shaders read from their compiled-shader images, the
// quad's vertex data, the sampler, the two frame textures per stream laid over a frame buffer's planes
// in place, and the draw into the player's render target.
#include "for_cafe/video/video_draw.h"

#include <cstring>

#include "for_cafe/video/cafe_pd_video_player.h"
#include "for_cafe/video/media_work.h"
#include "for_cafe/video/mp4_demux_core.h"
#include "for_cafe/video/video_memory.h"
#include "gfx/device/gfx2_shader_file.h"
#include "gfx/shaders/game_shader_images.h"
#include "platform/gx2/gx2.h"
#include "platform/gx2/gx2_calls.h"
#include "platform/kernel/os_report.h"

namespace ovra::video::for_cafe {

namespace {

constexpr uint32_t kVertexCount = 4;
constexpr uint32_t kVertexStride = 20;
// Five floats of 4 bytes make the 20-byte stride, so the whole quad takes 4 * 20 = 80 bytes.
constexpr uint32_t kVertexBytes = kVertexCount * kVertexStride;
// Ordered for a triangle strip: top left, top right, bottom left, bottom right. v is 0 where y is
// 1, so a plane's first row lands at the top of the target.
constexpr float kQuad[kVertexCount][5] = {
    {-1.0f, 1.0f, 0.0f, 0.0f, 0.0f},
    {1.0f, 1.0f, 0.0f, 1.0f, 0.0f},
    {-1.0f, -1.0f, 0.0f, 0.0f, 1.0f},
    {1.0f, -1.0f, 0.0f, 1.0f, 1.0f},
};
// Marks a uniform or sampler the pixel shader does not have; drawTVFrame skips the binding for it
// instead of passing it to GX2.
constexpr uint32_t kNoLocation = 0xFFFFFFFFu;

// The shader set: the two shaders, their records in the program's images, the fetch shader over the
// two attributes, the uniform register of "u_FetchType" and the units of the two samplers.
struct SVideoShaderSet {
    bool bLoaded;
    GX2VertexShader vertex;
    GX2PixelShader pixel;
    // The fetch shader keeps a pointer to this array, so the set has to stay where it was filled;
    // a copy's fetch shader would still point at the first set's array.
    GX2AttribStream attribs[2];
    GX2FetchShader fetch;
    uint32_t fetchTypeRegister;
    uint32_t lumaUnit;
    uint32_t chromaUnit;
};

SVideoShaderSet s_Shader = {};
GX2Sampler s_Sampler = {};
float* s_pVertices = nullptr;
// Per stream: the luma and the chroma texture.
GX2Texture s_aLuma[kMovieStreams] = {};
GX2Texture s_aChroma[kMovieStreams] = {};
const float s_afFetchType[4] = {0.0f, 0.0f, 0.0f, 0.0f};

bool bReadShader(E_GAME_SHADER_IMAGE image, E_GFX2_STAGE stage, S_GFX2_SHADER* out)
{
    const S_GAME_SHADER_IMAGE file = GetGameShaderImage(image);
    S_GFX2_FILE opened = {};
    return file.pData != nullptr && bGfx2OpenFile(file.pData, file.uiSize, &opened)
           && bGfx2GetShader(opened, stage, 0, out);
}

// Reads both shaders into the set: 1, or 0 with a warning when either is missing.
int32_t CustomGfxLoadShaders(SVideoShaderSet* set)
{
    *set = SVideoShaderSet{};
    S_GFX2_SHADER vertex = {};
    if (!bReadShader(E_GAME_SHADER_MOVIE_VERTEX, E_GFX2_STAGE_VERTEX, &vertex)) {
        OSReport("Warning : The file did not contain a vertex shader\n");
        return 0;
    }
    S_GFX2_SHADER pixel = {};
    if (!bReadShader(E_GAME_SHADER_MOVIE_PIXEL, E_GFX2_STAGE_PIXEL, &pixel)) {
        OSReport("Warning : The file did not contain a pixel shader\n");
        return 0;
    }
    set->vertex = GX2VertexShader{vertex.uiProgramSize, vertex.pProgram, vertex.pcSource};
    set->pixel = GX2PixelShader{pixel.uiProgramSize, pixel.pProgram, pixel.pcSource};
    // These defaults stand when the vertex shader has no readable attribute of the given name.
    uint32_t positionLocation = 0;
    uint32_t texcoordLocation = 1;
    for (uint32_t i = 0; i < vertex.uiAttributeCount; ++i) {
        S_GFX2_ATTRIBUTE a = {};
        if (!bGfx2GetAttribute(vertex, i, &a)) {
            continue;
        }
        if (std::strcmp(a.pcName, "a_position") == 0) {
            positionLocation = a.uiLocation;
        } else if (std::strcmp(a.pcName, "a_texcoord") == 0) {
            texcoordLocation = a.uiLocation;
        }
    }
    // Both attributes come from buffer 0: the position at byte 0 of a vertex, the texture
    // coordinates at byte 12, behind its three floats.
    set->attribs[0] = GX2AttribStream{positionLocation, 0, 0, GX2_ATTRIB_FORMAT_FLOAT_32_32_32};
    set->attribs[1] = GX2AttribStream{texcoordLocation, 0, 12, GX2_ATTRIB_FORMAT_FLOAT_32_32};
    S_GFX2_UNIFORM fetchType = {};
    // A missing uniform or sampler does not fail the load; it only leaves kNoLocation in the set.
    const void* handle = pGfx2FindUniform(pixel, "u_FetchType");
    set->fetchTypeRegister = handle != nullptr && bGfx2UniformOfHandle(pixel, handle, &fetchType)
                                 ? fetchType.uiRegister
                                 : kNoLocation;
    S_GFX2_SAMPLER sampler = {};
    set->lumaUnit = bGfx2FindSampler(pixel, "s_Ltexture", &sampler) ? sampler.uiLocation : kNoLocation;
    set->chromaUnit = bGfx2FindSampler(pixel, "s_UVtexture", &sampler) ? sampler.uiLocation : kNoLocation;
    return 1;
}

// The fetch shader over the set's two attributes.
int32_t CustomGfxInitFetchShader(SVideoShaderSet* set)
{
    if (set == nullptr) {
        OSReport("Error : Null pointer.\n");
        return 0;
    }
    set->fetch = GX2FetchShader{0, nullptr, 2, set->attribs};
    return 1;
}

// Returns the player only when its colour buffer has an image, so that callers can treat a missing
// player and a missing target alike.
CCafePDVideoPlayerBase* pTargetPlayer(CCafePDVideoPlayerBase* player)
{
    return player != nullptr && player->colourBuffer.surface.image != nullptr ? player : nullptr;
}

}  // namespace

void InitVideoShader()
{
    // The order matters: loading resets the whole set, fetch shader included, so the fetch shader
    // can only be made afterwards. bLoaded turns true only when both steps succeed.
    s_Shader.bLoaded = CustomGfxLoadShaders(&s_Shader) == 1 && CustomGfxInitFetchShader(&s_Shader) == 1;
    // Clamping keeps the linear filter from blending in texels of the opposite edge at the
    // picture's border.
    GX2InitSampler(&s_Sampler, GX2_TEX_CLAMP_MODE_CLAMP, GX2_TEX_XY_FILTER_MODE_LINEAR);
    GX2InitSamplerZMFilter(&s_Sampler, GX2_TEX_Z_FILTER_MODE_POINT, GX2_TEX_MIP_FILTER_MODE_POINT);
}

void FreeVideoShader() { s_Shader = SVideoShaderSet{}; }

void InitVideoAttribData()
{
    // A repeated call keeps the existing block and only rewrites its contents.
    if (s_pVertices == nullptr) {
        s_pVertices = static_cast<float*>(VideoCustomMemAlloc(kVertexBytes, 64));
    }
    if (s_pVertices != nullptr) {
        std::memcpy(s_pVertices, kQuad, kVertexBytes);
        // Must follow the copy: it writes the CPU's cached data out to memory and drops what the
        // GPU's attribute cache may hold for this range.
        GX2Invalidate(GX2_INVALIDATE_MODE_CPU | GX2_INVALIDATE_MODE_ATTRIBUTE_BUFFER, s_pVertices, kVertexBytes);
    }
}

void FreeVideoAttribData()
{
    // The block goes back through the memory functions set at this moment, so they must still be
    // the ones it was allocated with. Clearing the pointer lets a later InitVideoAttribData
    // allocate again and makes drawTVFrame stop before the quad.
    VideoCustomMemFree(s_pVertices);
    s_pVertices = nullptr;
}

void InitVideoBuffer(int stream, uint16_t width, uint16_t height)
{
    if (stream < 0 || stream >= kMovieStreams) {
        return;
    }
    // Only the layout is described here; VideoDrawFirst supplies the image for each frame. The
    // linear tile mode lets the GPU read the plane's rows as they lie in memory.
    GX2InitTexture(&s_aLuma[stream], width, height, 1, 1, GX2_SURFACE_FORMAT_TC_R8_UNORM, GX2_SURFACE_DIM_2D,
                   GX2_TILE_MODE_LINEAR_ALIGNED);
    // One two-channel texel covers 2 x 2 luma pixels: 1280 x 720 gives 640 x 360 texels, whose
    // rows again take 1280 bytes.
    GX2InitTexture(&s_aChroma[stream], width / 2u, height / 2u, 1, 1, GX2_SURFACE_FORMAT_TC_R8_G8_UNORM,
                   GX2_SURFACE_DIM_2D, GX2_TILE_MODE_LINEAR_ALIGNED);
}

int32_t VideoDrawFirst(uint8_t* frame, int stream)
{
    const MP4DemuxCore* core = pDemuxCore(stream);
    const MEDIA_WORK* work = pMediaWork(stream);
    if (core == nullptr || frame == nullptr) {
        return -1;
    }
    const uint32_t width = core->codedWidth;
    const uint32_t height = core->codedHeight;
    // Widened to 64 bits before multiplying so that large dimensions cannot wrap below the limit.
    // 1920 x 1088 gives 3133440 bytes and passes; 4096 x 2160 gives 13271040 and is refused.
    if (static_cast<uint64_t>(width) * height * 3 / 2 > kMaxDrawnFrameBytes) {
        CustomOSReport("[VideoDraw Fail] Width:%d, Height:%d\n", static_cast<int>(width), static_cast<int>(height));
        return -1;
    }
    if (work != nullptr && work->decodedFrames.load() == 0) {
        CustomOSReport("Movie size : %d x %d\n", static_cast<int>(width), static_cast<int>(height));
    }
    GX2Texture& luma = s_aLuma[stream];
    GX2Texture& chroma = s_aChroma[stream];
    luma.surface.image = frame;
    // The chroma plane starts after height luma rows, each padded to a multiple of 256 bytes. For
    // 1920 x 1088 the row is 2048 bytes and the offset 2048 * 1088 = 2228224.
    chroma.surface.image = frame + ((width + 255u) & ~255u) * height;
    for (GX2Texture* t : {&luma, &chroma}) {
        t->surface.mipmaps = t->surface.mipLevels > 1
                                 ? static_cast<uint8_t*>(t->surface.image) + t->surface.mipLevelOffset[0]
                                 : nullptr;
    }
    // Other streams only get their textures pointed at the new frame. The target has to be set
    // before drawTVFrame, which clears and draws but does not bind it.
    if (stream == 0) {
        CustomDemoSetTarget(PlayerPtr);
        drawTVFrame(0);
    }
    CustomDoneRender(PlayerPtr);
    CustomBeforeRender();
    return 0;
}

void drawTVFrame(uint32_t)
{
    CCafePDVideoPlayerBase* player = pTargetPlayer(PlayerPtr);
    if (player == nullptr) {
        return;
    }
    GX2ClearColor(&player->colourBuffer, 0.0f, 0.3f, 0.45f, 1.0f);
    GX2ClearDepthStencilEx(&player->depthBuffer, player->depthBuffer.depthClear, player->depthBuffer.stencilClear,
                           GX2_CLEAR_FLAGS_BOTH);
    // GX2's clears change the GPU state, so the player's context is loaded again before the quad
    // is set up.
    CustomSetContextState(player);
    if (!s_Shader.bLoaded || s_pVertices == nullptr) {
        return;  // a broken shader shows as a missing picture
    }
    GX2SetAttribBuffer(0, kVertexBytes, kVertexStride, s_pVertices);
    GX2SetFetchShader(&s_Shader.fetch);
    GX2SetVertexShader(&s_Shader.vertex);
    GX2SetPixelShader(&s_Shader.pixel);
    if (s_Shader.lumaUnit != kNoLocation) {
        GX2SetPixelTexture(&s_aLuma[0], s_Shader.lumaUnit);
        GX2SetPixelSampler(&s_Sampler, s_Shader.lumaUnit);
    }
    if (s_Shader.chromaUnit != kNoLocation) {
        GX2SetPixelTexture(&s_aChroma[0], s_Shader.chromaUnit);
        GX2SetPixelSampler(&s_Sampler, s_Shader.chromaUnit);
    }
    if (s_Shader.fetchTypeRegister != kNoLocation) {
        // The location counts registers of four floats while GX2 takes an offset in single values,
        // so register 2 becomes offset 8.
        GX2SetPixelUniformReg(s_Shader.fetchTypeRegister * 4, 4, s_afFetchType);
    }
    GX2DrawEx(GX2_PRIMITIVE_MODE_TRIANGLE_STRIP, kVertexCount, 0, 1);
    CustomSetContextState(player);
}

void CustomDemoInit(CCafePDVideoPlayerBase* player)
{
    if (player != nullptr && player->pContextState != nullptr) {
        GX2SetupContextStateEx(player->pContextState, 1);
    }
}

void CustomSetContextState(CCafePDVideoPlayerBase* player)
{
    if (player != nullptr && player->pContextState != nullptr) {
        GX2SetContextState(player->pContextState);
    }
}

void CustomDemoSetTarget(CCafePDVideoPlayerBase* player)
{
    if (pTargetPlayer(player) == nullptr) {
        return;
    }
    // Made current first, so that the target, viewport, scissor and depth settings below are
    // recorded in the player's context and return when drawTVFrame reloads it.
    CustomSetContextState(player);
    const float width = static_cast<float>(player->colourBuffer.surface.width);
    const float height = static_cast<float>(player->colourBuffer.surface.height);
    GX2SetColorBuffer(&player->colourBuffer, 0);
    GX2SetViewport(0.0f, 0.0f, width, height, 0.0f, 1.0f);
    GX2SetScissor(0, 0, player->colourBuffer.surface.width, player->colourBuffer.surface.height);
    // Depth test and depth writes are off, so the quad covers the target whatever the depth buffer
    // holds.
    GX2SetDepthOnlyControl(0, 0, GX2_COMPARE_FUNCTION_ALWAYS);
}

void CustomDoneRender(CCafePDVideoPlayerBase* player) { CustomSetContextState(player); }

void CustomBeforeRender() {}

const GX2Texture* pVideoFrameTexture(int stream, bool chroma)
{
    if (stream < 0 || stream >= kMovieStreams) {
        return nullptr;
    }
    return chroma ? &s_aChroma[stream] : &s_aLuma[stream];
}

}  // namespace ovra::video::for_cafe
