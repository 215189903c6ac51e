// The movie frames' drawing: the YCbCr 4:2:0 frame the decoder leaves in a frame buffer (a luma plane
// followed by the interleaved Cb, Cr pairs at half size) turned to RGB inside the player's render
// target with one full-target quad, sampled in place through two textures over the planes. The GPU
// objects it needs (shaders, vertex data, sampler, the textures' records) are made when the player is
// initialised and freed at its end. The drawing runs on the video output thread while it records a
// display list, so every GPU call here lands in that list.
#pragma once
#include <cstdint>

struct GX2Texture;

namespace ovra {
class CCafePDVideoPlayerBase;
}

namespace ovra::video::for_cafe {

// The largest frame drawn: coded width x coded height x 3 / 2 bytes.
constexpr uint32_t kMaxDrawnFrameBytes = 0x5A3C00;

// The shaders (the built-in movie pair), their attribute, uniform and sampler locations, the fetch
// shader and the sampler; a shader that cannot be read is reported and leaves the frames undrawn.
void InitVideoShader();
void FreeVideoShader();
// The quad's vertex data: four vertices {x, y, z, u, v} over the whole target.
void InitVideoAttribData();
void FreeVideoAttribData();
// Describes stream's two frame textures for frames of the coded size.
void InitVideoBuffer(int stream, uint16_t width, uint16_t height);
// Draws the frame into the current player's render target: 0, or -1 for a frame larger than the
// limit (nothing drawn).
int32_t VideoDrawFirst(uint8_t* frame, int stream);
// Stream 0's textures into the player's target (the argument is not used).
void drawTVFrame(uint32_t);

// The render target's set-up on the drawing thread.
void CustomDemoInit(CCafePDVideoPlayerBase* player);
void CustomSetContextState(CCafePDVideoPlayerBase* player);
void CustomDemoSetTarget(CCafePDVideoPlayerBase* player);
void CustomDoneRender(CCafePDVideoPlayerBase* player);
void CustomBeforeRender();

// For tests: stream's luma or chroma texture as the last draw left it (its image the plane drawn);
// null for a stream outside 0 and 1.
const GX2Texture* pVideoFrameTexture(int stream, bool chroma);

}  // namespace ovra::video::for_cafe
