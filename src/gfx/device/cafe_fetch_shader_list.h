// The engine's doubly linked list of element pointers, as the fetch-shader cache keeps its
// attributes, shaders, fetch shaders and sets: nodes come from the list's allocator (tag 40) and
// the elements are not owned. Owners clear a list before it goes; its destructor frees nothing.
#pragma once
#include <cstdint>

#include "core/memory/memory_allocator_if.h"

namespace ovra {

template <typename T>
class CCafeSimpleList {
public:
    struct Node {
        T* pElement;
        Node* pNext;
        Node* pPrev;
        T* GetPtr() const { return pElement; }
    };

    void SetAllocator(IMemoryAllocator* allocator) { m_pAllocator = allocator; }
    IMemoryAllocator* pGetAllocator() const { return m_pAllocator; }

    Node* GetFront() const { return m_pHead; }
    Node* GetBack() const
    {
        Node* node = m_pHead;
        while (node != nullptr && node->pNext != nullptr) {
            node = node->pNext;
        }
        return node;
    }
    static Node* GetNext(const Node* node) { return node != nullptr ? node->pNext : nullptr; }
    uint32_t GetCount() const { return m_uiCount; }

    // Appends element; null (the list unchanged) without an allocator or when the node cannot be had.
    Node* AddTail(T* element)
    {
        Node* last = GetBack();
        void* block = m_pAllocator != nullptr ? m_pAllocator->Alloc(sizeof(Node), MakeAllocInfo(kAllocTagGame))
                                              : nullptr;
        if (block == nullptr) {
            return nullptr;
        }
        Node* node = static_cast<Node*>(block);
        *node = Node{element, nullptr, last};
        if (last != nullptr) {
            last->pNext = node;
        } else {
            m_pHead = node;
        }
        ++m_uiCount;
        return node;
    }

    // The first node at or after start (the head when null) holding element; null when none.
    Node* Find(const T* element, Node* start = nullptr) const
    {
        for (Node* node = start != nullptr ? start : m_pHead; node != nullptr; node = node->pNext) {
            if (node->pElement == element) {
                return node;
            }
        }
        return nullptr;
    }
    // The first node from start (or the head) whose element satisfies match(key, element).
    template <typename K>
    Node* Find(const K& key, bool (*match)(const K&, const T&), Node* start = nullptr) const
    {
        for (Node* node = start != nullptr ? start : m_pHead; node != nullptr; node = node->pNext) {
            if (match(key, *node->pElement)) {
                return node;
            }
        }
        return nullptr;
    }

    // Unlinks and frees a node of this list (null does nothing).
    void Erace(Node* node)
    {
        if (node == nullptr) {
            return;
        }
        if (node->pPrev == nullptr) {
            m_pHead = node->pNext;
        } else {
            node->pPrev->pNext = node->pNext;
        }
        if (node->pNext != nullptr) {
            node->pNext->pPrev = node->pPrev;
        }
        m_pAllocator->Free(node);
        --m_uiCount;
    }
    // Erases the first node holding element; nothing when the list has none.
    void Erace(const T* element) { Erace(Find(element)); }

    void Clear()
    {
        while (m_pHead != nullptr) {
            Erace(m_pHead);
        }
    }

private:
    Node* m_pHead = nullptr;
    uint32_t m_uiCount = 0;
    IMemoryAllocator* m_pAllocator = nullptr;
};

}  // namespace ovra
