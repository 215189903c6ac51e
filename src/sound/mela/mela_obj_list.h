// The sound library's intrusive object list: objects carry their own links (next, then previous) and
// live in their owner's array; a list only links them and never allocates.
#pragma once
#include <cstdint>

class CMelaObj {
public:
    CMelaObj* m_pNext = nullptr;
    CMelaObj* m_pPrev = nullptr;
};

class CMelaObjList {
public:
    void AddHead(CMelaObj* obj);
    void AddTail(CMelaObj* obj);
    void Insert(CMelaObj* after, CMelaObj* obj);
    // The object must be in this list (not checked); its links become null.
    CMelaObj* Remove(CMelaObj* obj);
    CMelaObj* RemoveHead();
    CMelaObj* RemoveTail();
    // Forgets every member; the former members keep their links.
    void RemoveAll();

    CMelaObj* m_pHead = nullptr;
    CMelaObj* m_pTail = nullptr;
    uint32_t m_uiCount = 0;
};

// The same list typed to one element class.
template <class T>
class CTypedMelaObjList : public CMelaObjList {
public:
    T* GetHead() const { return static_cast<T*>(m_pHead); }
    T* GetNext(const T* obj) const { return static_cast<T*>(obj->m_pNext); }
};
