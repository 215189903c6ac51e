// Linking and unlinking of the sound library's intrusive object list.
#include "sound/mela/mela_obj_list.h"

// Links objects through their own next and previous pointers, keeping head, tail and count in
// step. A null previous link marks the head and a null next link the tail, which is how Remove
// knows the ends to move. Adding does not look at an object's old links, so it must not be in a
// list already.
void CMelaObjList::AddHead(CMelaObj* obj)
{
    obj->m_pNext = m_pHead;
    obj->m_pPrev = nullptr;
    if (m_pHead != nullptr) {
        m_pHead->m_pPrev = obj;
    } else {
        m_pTail = obj;
    }
    m_pHead = obj;
    ++m_uiCount;
}

void CMelaObjList::AddTail(CMelaObj* obj)
{
    obj->m_pNext = nullptr;
    obj->m_pPrev = m_pTail;
    if (m_pTail != nullptr) {
        m_pTail->m_pNext = obj;
    } else {
        m_pHead = obj;
    }
    m_pTail = obj;
    ++m_uiCount;
}

void CMelaObjList::Insert(CMelaObj* after, CMelaObj* obj)
{
    obj->m_pPrev = after;
    obj->m_pNext = after->m_pNext;
    after->m_pNext = obj;
    // No successor means that the object was inserted behind the tail and becomes the tail itself.
    if (obj->m_pNext != nullptr) {
        obj->m_pNext->m_pPrev = obj;
    } else {
        m_pTail = obj;
    }
    ++m_uiCount;
}

CMelaObj* CMelaObjList::Remove(CMelaObj* obj)
{
    CMelaObj* const prev = obj->m_pPrev;
    CMelaObj* const next = obj->m_pNext;
    // The neighbours were saved above, so the links can be cleared before the gap is closed.
    obj->m_pPrev = nullptr;
    obj->m_pNext = nullptr;
    if (prev != nullptr) {
        prev->m_pNext = next;
    } else {
        m_pHead = next;
    }
    if (next != nullptr) {
        next->m_pPrev = prev;
    } else {
        m_pTail = prev;
    }
    --m_uiCount;
    return obj;
}

CMelaObj* CMelaObjList::RemoveHead()
{
    return m_pHead != nullptr ? Remove(m_pHead) : nullptr;
}

CMelaObj* CMelaObjList::RemoveTail()
{
    return m_pTail != nullptr ? Remove(m_pTail) : nullptr;
}

void CMelaObjList::RemoveAll()
{
    m_pHead = nullptr;
    m_pTail = nullptr;
    m_uiCount = 0;
}
