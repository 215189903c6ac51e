// Circular doubly linked list whose links live inside the listed objects; nothing is allocated.
#pragma once

class CQuorBaseList;

// A link embedded in a listed object. Unlinked, it points to itself and has no owner.
class CQuorBaseLink {
public:
    CQuorBaseLink() : previous(this), next(this), owner(nullptr) {}
    // Leaves the neighbours alone: an object is removed from its list before it is destroyed.
    virtual ~CQuorBaseLink() {}

    CQuorBaseLink(const CQuorBaseLink&) = delete;
    CQuorBaseLink& operator=(const CQuorBaseLink&) = delete;

    CQuorBaseLink* previous;
    CQuorBaseLink* next;
    CQuorBaseList* owner;
};

// A list over an anchor link owned by the list's owner: the anchor's next is the first element,
// its previous the last; the anchor itself is never an element.
class CQuorBaseList {
public:
    explicit CQuorBaseList(CQuorBaseLink* pAnchor) : anchor(pAnchor) {}
    ~CQuorBaseList() {}

    CQuorBaseList(const CQuorBaseList&) = delete;
    CQuorBaseList& operator=(const CQuorBaseList&) = delete;

    // Links the object at the end of the list and makes the list its owner; a link still held by
    // a list is taken out of it first. False for null or for the anchor itself.
    bool bAddLinkLast(CQuorBaseLink* link);
    // Joins the link's neighbours, clears its owner and makes it point to itself. False for null.
    bool bRemoveLink(CQuorBaseLink* link);
    // Links an unlinked object just before / just after where (a link of this list or the anchor).
    // False for a null argument.
    bool bInsertLinkPrev(CQuorBaseLink* link, CQuorBaseLink* where);
    bool bInsertLinkNext(CQuorBaseLink* link, CQuorBaseLink* where);
    // Takes the link out of its place and links it just before / just after where. False for a null
    // argument; moving a link next to itself changes nothing.
    bool bMoveLinkPrev(CQuorBaseLink* link, CQuorBaseLink* where);
    bool bMoveLinkNext(CQuorBaseLink* link, CQuorBaseLink* where);

    CQuorBaseLink* anchor;
};
