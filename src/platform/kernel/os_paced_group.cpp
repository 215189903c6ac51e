// A floor's paced threads: how many the clock's owner waits for, and their pace hook.
#include "platform/kernel/os_paced_group.h"

#include "platform/kernel/os_time.h"

namespace plat {

uint32_t CPacedThreadGroup::uiLive(void* group) { return static_cast<CPacedThreadGroup*>(group)->m_uiLive.load(); }

uint32_t CPacedThreadGroup::uiPasses(void* group) { return static_cast<CPacedThreadGroup*>(group)->m_uiPasses.load(); }

void CPacedThreadGroup::Expect()
{
    m_uiLive.fetch_add(1);
    SteppedClockSetPaceHook(&uiLive, this, &uiPasses);
}

void CPacedThreadGroup::Unexpect()
{
    m_uiLive.fetch_sub(1);
    SteppedClockNoteChange();
}

CPacedThreadGroup::CMember::CMember(CPacedThreadGroup& group) : m_Group(group)
{
    SteppedClockPaceThisThread(true);
    SteppedClockPaceEventWaitsOfThisThread(true);
}

CPacedThreadGroup::CMember::~CMember()
{
    SteppedClockPaceEventWaitsOfThisThread(false);
    SteppedClockPaceThisThread(false);
    // The owner may be waiting for this thread among its paced threads.
    m_Group.Unexpect();
}

}  // namespace plat
