// The headless software keyboard: created over its work memory, stepped and drawn, never shown.
#include "platform/swkbd/swkbd.h"

namespace {

constexpr uint32_t kWorkMemorySize = 0x1000;

plat::SSwkbdJournal s_Journal = {};

}  // namespace

namespace nn::swkbd {

uint32_t GetWorkMemorySize() { return kWorkMemorySize; }

bool Create(void* workMemory, uint32_t size)
{
    if (workMemory == nullptr || size < kWorkMemorySize || s_Journal.bCreated) {
        return false;
    }
    s_Journal.bCreated = true;
    ++s_Journal.uiCreateCount;
    return true;
}

void Destroy()
{
    if (s_Journal.bCreated) {
        s_Journal.bCreated = false;
        ++s_Journal.uiDestroyCount;
    }
}

void Calc() { ++s_Journal.uiCalcCount; }

bool IsShown() { return false; }

// Hidden: nothing to draw; the calls are counted.
void DrawTV() { ++s_Journal.uiDrawTVCount; }

void DrawDRC() { ++s_Journal.uiDrawDRCCount; }

}  // namespace nn::swkbd

namespace plat {

SSwkbdJournal GetSwkbdJournal() { return s_Journal; }

void SwkbdReset() { s_Journal = SSwkbdJournal{}; }

}  // namespace plat
