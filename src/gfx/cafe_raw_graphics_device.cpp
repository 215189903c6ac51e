// The graphics device's foreground calls: recorded only.
#include "gfx/cafe_raw_graphics_device.h"

namespace ovra {

namespace {

CCafeRawGraphicsDevice::SJournal s_Journal = {};

}  // namespace

void CCafeRawGraphicsDevice::ReleaseForeground()
{
    ++s_Journal.uiReleaseCount;
    s_Journal.pForeground = nullptr;
    s_Journal.uiForegroundSize = 0;
}

void CCafeRawGraphicsDevice::AcquireForeground(void* block, uint32_t size)
{
    ++s_Journal.uiAcquireCount;
    s_Journal.pForeground = block;
    s_Journal.uiForegroundSize = size;
}

void CCafeRawGraphicsDevice::SetGraphicsContextState() { ++s_Journal.uiContextStateCount; }

CCafeRawGraphicsDevice::SJournal CCafeRawGraphicsDevice::GetJournal() { return s_Journal; }

void CCafeRawGraphicsDevice::ResetJournal() { s_Journal = SJournal{}; }

}  // namespace ovra
