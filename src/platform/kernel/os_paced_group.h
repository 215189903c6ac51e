// A floor's paced threads on the program's stepped clock: the threads of a group count among those the
// clock's owner waits for from just before each is started until it ends, their event waits count as
// paced waits, and the passes they note are what the owner sees of their progress (one pace hook for
// the group).
#pragma once
#include <atomic>
#include <cstdint>

namespace plat {

class CPacedThreadGroup {
public:
    // A thread of the group about to be started: the owner waits for it from now on.
    void Expect();
    // A thread expected that will not run after all.
    void Unexpect();
    // A step of a thread's work (the owner settles until a round notes none).
    void NotePass() { m_uiPasses.fetch_add(1, std::memory_order_relaxed); }

    // On the thread, from its start to its end: the thread paced, its event waits counting as paced
    // waits; at the end the owner no longer waits for it.
    class CMember {
    public:
        explicit CMember(CPacedThreadGroup& group);
        ~CMember();
        CMember(const CMember&) = delete;
        CMember& operator=(const CMember&) = delete;

    private:
        CPacedThreadGroup& m_Group;
    };

private:
    static uint32_t uiLive(void* group);
    static uint32_t uiPasses(void* group);

    std::atomic<uint32_t> m_uiLive{0};
    std::atomic<uint32_t> m_uiPasses{0};
};

}  // namespace plat
