// The movie player's wait for the GPU: the fence's first try on the device, then polls with a kernel
// sleep between them until it is released or one frame of the display has passed.
#include "for_cafe/video/video_gpu_wait.h"

#include "for_cafe/video/movie_clock.h"
#include "platform/gx2/gx2.h"
#include "platform/kernel/os_report.h"
#include "platform/kernel/os_time.h"

namespace ovra::video::for_cafe {

namespace {

constexpr int64_t kGpuWaitBudgetTicks = kTicksPerSecond / 60;

}  // namespace

bool bVideoGpuSync(CCafeGraphicsDevice* device, CCafeGraphicsDevice::OVRA_GD_DL_FENCE_HANDLE fence)
{
    bool ended = false;
    bool released = device->TrySyncInternal(fence, false, ended);
    const int64_t start = OSGetTime();
    while (!released) {
        released = device->IsFenceReleased(fence);
        if (!released && OSGetTime() - start >= kGpuWaitBudgetTicks) {
            OSReport("VideoOutput: the GPU fence was not released within a frame\n");
            break;
        }
        if (!released) {
            MovieSleep100us();
        }
    }
    if (ended) {
        device->ReopenDisplayList();
    }
    return released;
}

void VideoWaitForGpu()
{
    CCafeGraphicsDevice* device = CCafeGraphicsDevice::GetGraphicsDevice(0);
    if (device == nullptr) {
        GX2DrawDone();
        return;
    }
    bVideoGpuSync(device, device->PlaceFence());
}

}  // namespace ovra::video::for_cafe
