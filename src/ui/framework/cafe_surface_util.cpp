// Surface utilities: the render environment over the recorded engine pool and the stencil texture.
#include "ui/framework/cafe_surface_util.h"

#include "gamedata/stand_in_journal.h"
#include "shell/startup_memory.h"

namespace {

void* s_pPool = nullptr;
uint32_t s_uiPoolSize = 0;
bool s_bStencilReady = false;

}  // namespace

bool CCafeSurfaceUtil::InitRenderEnv()
{
    void* pool = pGetOVRAPoolPtrInfo();
    const uint32_t size = GetOVRAPoolSizeInfo();
    g_StandInJournal.Record("CCafeSurfaceUtil::InitRenderEnv", static_cast<int32_t>(size));
    if (pool == nullptr || size == 0) {
        return false;
    }
    s_pPool = pool;
    s_uiPoolSize = size;
    return true;
}

bool CCafeSurfaceUtil::SetupStencilTexture()
{
    g_StandInJournal.Record("CCafeSurfaceUtil::SetupStencilTexture");
    s_bStencilReady = s_pPool != nullptr;
    return s_bStencilReady;
}

void CCafeSurfaceUtil::Reset()
{
    s_pPool = nullptr;
    s_uiPoolSize = 0;
    s_bStencilReady = false;
}

void* CCafeSurfaceUtil::pGetRenderEnvPool() { return s_pPool; }

uint32_t CCafeSurfaceUtil::GetRenderEnvPoolSize() { return s_uiPoolSize; }

bool CCafeSurfaceUtil::isStencilTextureReady() { return s_bStencilReady; }
