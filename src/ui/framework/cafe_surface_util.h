// Surface utilities: the render environment and the stencil texture of the engine's surface
// drawing, set up once the graphics device is reset; both live in the recorded engine pool.
#pragma once
#include <cstdint>

class CCafeSurfaceUtil {
public:
    // Sets the render environment up over the recorded engine pool; false when no pool is recorded.
    static bool InitRenderEnv();
    // Prepares the stencil texture; false before InitRenderEnv succeeded.
    static bool SetupStencilTexture();
    // Forgets both (tests start afresh).
    static void Reset();

    // The pool the render environment was set up over (null and 0 before).
    static void* pGetRenderEnvPool();
    static uint32_t GetRenderEnvPoolSize();
    static bool isStencilTextureReady();
};
