// The game's pixel-shader manager: the six pixel shaders the game's 2-D drawing binds with texture
// operation 5, loaded once from the global resources with the handles of their parameter blocks,
// and the unit-alpha scale the battle map writes.
#pragma once
#include <cstdint>

namespace ovra {
class CCafeHLPixelShader;
}

// The game's pixel shaders; the parameter layouts and textures of each are described beside the
// shader programs (src/gfx/shaders/README.md).
enum E_PIXELSHADER_ID : int32_t {
    PIXELSHADER_BTL_VIEW = 0,      // battle unit-formation view, first pass: pict/frnd/snp params
    PIXELSHADER_DEPTH_SOURCE = 1,  // surface drawn against a depth source: params, 8 floats
    PIXELSHADER_STENCIL_PASS = 2,  // off-screen stencil-texture preparation: params, 8 floats
    PIXELSHADER_Z_VALUE = 3,       // unit-alpha drawing against the stencil texture: params, 12 floats
    PIXELSHADER_BTL_HALO = 4,      // battle unit-formation view, second pass: no parameters
    PIXELSHADER_SIDE_COLOUR = 5,   // unit-alpha drawing in a side colour: params, 4 floats
};
inline constexpr int32_t kPixelShaderCount = 6;
// The bytes one shader resource may have: it passes through a buffer of this size.
inline constexpr uint32_t kShaderResourceBytes = 16384;
// The global resource holding each shader's compiled-shader file, by E_PIXELSHADER_ID.
inline constexpr int32_t kaPixelShaderResourceId[kPixelShaderCount] = {747, 748, 749, 750, 746, 674};

// Floats of each parameter block, as the drawing code uploads them.
inline constexpr uint32_t kPictParamFloats = 8;      // shader 0 "pict_params"
inline constexpr uint32_t kFrndParamFloats = 32 * 4;  // shader 0 "frnd_params": 32 four-float registers
inline constexpr uint32_t kSnpParamFloats = 12;      // shader 0 "snp_params"

class CShaderManager {
public:
    // Constructs the one instance on the first call (no shaders, no handles, scale 1.0); publishes
    // it through g_pShaderManager whenever that is null.
    static void Init();
    // Unpublishes the instance; it stays constructed with its scale.
    static void Term();

    // Loads shaders 0-5 in order, stopping at the first failure (the later ones stay null and no
    // handle is looked up); after all six, looks the eight parameter blocks up. True when all loaded.
    bool bSetUpPixelShader();
    bool bSetUpPixelShaderCore(E_PIXELSHADER_ID id);
    // Clears the eight handles (the scale stays) and releases every shader.
    void CleanUpPixelShader();
    void CleanUpPixelShaderCore(E_PIXELSHADER_ID id);

    // Reads resource id whole into buffer (size bytes) through a work block of the same size; the
    // bytes read go through read when given. False for a negative id, a work block that cannot be
    // had, or a resource that is missing, unreadable or larger than size.
    static bool bLoadFromFile(uint8_t* buffer, uint32_t size, int32_t id, uint32_t* read = nullptr);
    // A pixel shader from the first pixel shader of a compiled-shader file of size bytes; false
    // (*out unchanged) when the device is missing or refuses the file.
    static bool bCreatePixelShader(ovra::CCafeHLPixelShader** out, const void* file, uint32_t size);
    // Drops one reference of *slot (the device deletes it at the last) and nulls the slot.
    static void DestroyPixelShader(ovra::CCafeHLPixelShader** slot);

    // The shader of an id, null when not loaded or the id is out of range: what the drawing code
    // hands to Set2DTexOp with operation 5.
    ovra::CCafeHLPixelShader* pGetPixelShader(E_PIXELSHADER_ID id) const;
    // Parameter handles (the shader's uniform record, for the device's parameter setters); null
    // when not looked up or the shader has no block of that name.
    const void* pGetPictParams() const { return m_pPictParams; }
    const void* pGetFrndParams() const { return m_pFrndParams; }
    const void* pGetSnpParams() const { return m_pSnpParams; }
    const void* pGetTileParams() const { return m_pTileParams; }
    // "params" of shaders 1-5; null for any other id.
    const void* pGetParams(E_PIXELSHADER_ID id) const;

    // The unit-alpha scale: 1.0 at construction, written by the battle map only.
    float fGetScale() const { return m_fScale; }
    void SetScale(float scale) { m_fScale = scale; }

private:
    CShaderManager() = default;

    ovra::CCafeHLPixelShader* m_apShader[kPixelShaderCount] = {};
    const void* m_pPictParams = nullptr;
    const void* m_pFrndParams = nullptr;
    const void* m_pSnpParams = nullptr;
    const void* m_pTileParams = nullptr;
    const void* m_apParams[kPixelShaderCount - 1] = {};  // shaders 1-5
    float m_fScale = 1.0f;
};

// The published instance, null outside InitShaderManager ... TermShaderManager.
extern CShaderManager* g_pShaderManager;

// Publishes the manager and loads its shaders; the result of the loading.
bool InitShaderManager();
// When published: releases the shaders and unpublishes the manager.
void TermShaderManager();

// The shader of an id through the published manager: null when there is none or the shader is not
// loaded (the drawing code then draws as the device's operation 5 does without a shader).
ovra::CCafeHLPixelShader* pGetGamePixelShader(E_PIXELSHADER_ID id);
