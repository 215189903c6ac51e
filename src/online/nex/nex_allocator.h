// The adapter's container allocator and the first-in, first-out list its queues keep: every node is
// one block of the library allocator (allocator type 0, alignment 32), so that a list runs out of
// memory with a failure result, never with a write through null.
#pragma once

#include <cstdint>
#include <new>

#include "online/net/nuro_core.h"

namespace Nuro {

struct NexAllocator {
    static constexpr uint32_t kAlignment = 32;
    static void* allocate(uint32_t size) { return _nuroMalloc(kAlignment, size, "allocate", 0); }
    static void deallocate(void* block) { _nuroFree(block, "deallocate", 0); }
};

// A list of records of type T (a plain record), appended at the end and taken from the front. Not
// locked: its owner locks around every call.
template <typename T>
class NexList {
public:
    NexList() = default;
    NexList(const NexList&) = delete;
    NexList& operator=(const NexList&) = delete;
    ~NexList() { clear(); }

    bool empty() const { return m_pHead == nullptr; }
    uint32_t size() const { return m_uiCount; }
    // False, the list unchanged, when no node can be had.
    bool push_back(const T& value)
    {
        void* block = NexAllocator::allocate(sizeof(Node));
        if (block == nullptr) {
            return false;
        }
        Node* node = new (block) Node{value, nullptr};
        if (m_pTail == nullptr) {
            m_pHead = node;
        } else {
            m_pTail->next = node;
        }
        m_pTail = node;
        ++m_uiCount;
        return true;
    }
    // Copies the first record out and removes it; false when the list is empty.
    bool pop_front(T* out)
    {
        if (m_pHead == nullptr) {
            return false;
        }
        Node* node = m_pHead;
        if (out != nullptr) {
            *out = node->value;
        }
        m_pHead = node->next;
        if (m_pHead == nullptr) {
            m_pTail = nullptr;
        }
        Release(node);
        return true;
    }
    // Whether a record satisfies match.
    template <typename Match>
    bool any(Match match) const
    {
        for (const Node* node = m_pHead; node != nullptr; node = node->next) {
            if (match(node->value)) {
                return true;
            }
        }
        return false;
    }
    // Removes every record that satisfies match, keeping the order of the others.
    template <typename Match>
    void remove_if(Match match)
    {
        Node** link = &m_pHead;
        m_pTail = nullptr;
        while (*link != nullptr) {
            Node* node = *link;
            if (match(node->value)) {
                *link = node->next;
                Release(node);
            } else {
                m_pTail = node;
                link = &node->next;
            }
        }
    }
    void clear()
    {
        while (pop_front(nullptr)) {
        }
    }

private:
    struct Node {
        T value;
        Node* next;
    };

    void Release(Node* node)
    {
        node->~Node();
        NexAllocator::deallocate(node);
        --m_uiCount;
    }

    Node* m_pHead = nullptr;
    Node* m_pTail = nullptr;
    uint32_t m_uiCount = 0;
};

}  // namespace Nuro
