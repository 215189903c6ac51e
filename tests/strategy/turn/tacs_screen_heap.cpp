// The strategy screens' allocator for the turn tests: before each test, when the scene heap has no
// pool, it gets one of its own, large enough for a screen with its 5 MB work heap and its parts, so
// that the force turns and the command loop can make their screens.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "strategy/turn/tacs_allocator.h"

namespace tacs_screen_heap {
namespace {

constexpr uint32_t kBytes = 24u << 20;

class CScreenHeapListener : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo& /*info*/) override
    {
        ovra::CSafeMemoryAllocator* heap = pGetTacsAllocator();
        if (heap == nullptr || heap->GetPoolSize() != 0) {
            return;
        }
        if (m_pBlock == nullptr) {
            m_pBlock = std::make_unique<uint64_t[]>(kBytes / sizeof(uint64_t));
        }
        heap->Init(m_pBlock.get(), kBytes, 4, 4, 16);
    }

private:
    std::unique_ptr<uint64_t[]> m_pBlock;
};

const bool s_bInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new CScreenHeapListener());
    return true;
}();

}  // namespace
}  // namespace tacs_screen_heap
