// The word stack of variable-sized records: lengths, the full-stack refusal and the walk back down.
#include <gtest/gtest.h>

#include <cstdint>

#include "gfx/device/memory_stack.h"

namespace memory_stack_test {

using ovra::CMemoryStack;

// A push costs its bytes rounded up to whole words plus one: 5 bytes take 2 + 1 = 3 words. The
// last line adds one more word for the stack itself, so three 8-byte records need 1 + 3 * 3 = 10.
TEST(MemoryStackTest, RecordsTakeTheirWordsAndALengthWord)
{
    EXPECT_EQ(CMemoryStack::WCOfPush(0), 1u);
    EXPECT_EQ(CMemoryStack::WCOfPush(1), 2u);
    EXPECT_EQ(CMemoryStack::WCOfPush(4), 2u);
    EXPECT_EQ(CMemoryStack::WCOfPush(5), 3u);
    EXPECT_EQ(CMemoryStack::uiWordsFor(3, 8), 1u + 3u * 3u);
}

TEST(MemoryStackTest, PushesAndPopsInOrderAndRefusesWhatDoesNotFit)
{
    // Ten words is exactly what three 3-word records need, so the last push below has to fill the
    // block to its end.
    uint32_t block[10] = {};
    CMemoryStack stack;
    stack.Init(block, 10);
    EXPECT_EQ(stack.GetStackPointer(), nullptr);
    EXPECT_EQ(stack.Pop(), nullptr);

    void* a = stack.Push(8);  // 3 words
    ASSERT_EQ(a, &block[1]);
    void* b = stack.Push(6);  // 3 words
    ASSERT_EQ(b, &block[4]);
    EXPECT_EQ(stack.GetStackPointer(), b);
    EXPECT_EQ(stack.uiGetUsedWords(), 7u);

    // 4 words do not fit in the 3 left: nothing changes.
    EXPECT_EQ(stack.Push(12), nullptr);
    // The refused 12 bytes would have needed 3 + 1 words.
    EXPECT_EQ(stack.uiGetUsedWords(), 7u);
    EXPECT_EQ(stack.GetStackPointer(), b);
    void* c = stack.Push(8);  // exactly the 3 left
    ASSERT_EQ(c, &block[7]);
    // Even an empty record costs its length word, and none is left.
    EXPECT_EQ(stack.Push(0), nullptr);

    EXPECT_EQ(stack.Pop(), c);
    EXPECT_EQ(stack.Pop(), b);
    EXPECT_EQ(stack.GetStackPointer(), a);
    EXPECT_EQ(stack.Pop(), a);
    EXPECT_EQ(stack.Pop(), nullptr);
    // The emptied stack still counts the one word it takes for itself.
    EXPECT_EQ(stack.uiGetUsedWords(), 1u);
}

TEST(MemoryStackTest, AStackWithoutABlockRefusesEveryPush)
{
    CMemoryStack stack;
    EXPECT_EQ(stack.Push(4), nullptr);
    EXPECT_EQ(stack.Pop(), nullptr);
    stack.Init(nullptr, 16);
    EXPECT_EQ(stack.Push(4), nullptr);
}

}  // namespace memory_stack_test
