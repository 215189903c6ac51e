// The movie player's wait for the GPU on the main thread: a fence placed on the graphics device after
// the work asked so far, its commands flushed when they have not reached the GPU, and polls with a
// kernel sleep between them. A fence that is never written is given up after one frame of the display
// with a debug line, instead of spinning for ever.
#pragma once
#include "gfx/device/cafe_graphics_device.h"

namespace ovra::video::for_cafe {

// Waits until the GPU has passed the fence: false (with the debug line) when it was not released
// within the budget. A display list of the device that the wait had to end is opened again.
bool bVideoGpuSync(CCafeGraphicsDevice* device, CCafeGraphicsDevice::OVRA_GD_DL_FENCE_HANDLE fence);
// Waits for everything asked so far: through a fence of the graphics device, or without a device
// for the whole GPU.
void VideoWaitForGpu();

}  // namespace ovra::video::for_cafe
