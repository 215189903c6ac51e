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
// its previous the last; the anchor itself is never an element. The operations are defined here, so
// that the sprite manager's batches link and unlink without a call per sprite.
class CQuorBaseList {
public:
    explicit CQuorBaseList(CQuorBaseLink* pAnchor) : anchor(pAnchor) {}
    ~CQuorBaseList() {}

    CQuorBaseList(const CQuorBaseList&) = delete;
    CQuorBaseList& operator=(const CQuorBaseList&) = delete;

    // Links the object at the end of the list and makes the list its owner; a link still held by
    // a list is taken out of it first. False for null or for the anchor itself.
    bool bAddLinkLast(CQuorBaseLink* link) { return link != anchor && bInsertLinkPrev(link, anchor); }
    // Joins the link's neighbours, clears its owner and makes it point to itself. False for null.
    bool bRemoveLink(CQuorBaseLink* link) {
        if (link == nullptr) {
            return false;
        }
        Unlink(link);
        return true;
    }
    // Links an unlinked object just before / just after where (a link of this list or the anchor).
    // False for a null argument. A link still held by a list would leave that list pointing at it:
    // it is taken out first.
    bool bInsertLinkPrev(CQuorBaseLink* link, CQuorBaseLink* where) {
        if (link == nullptr || where == nullptr || link == where) {
            return false;
        }
        Unlink(link);
        LinkBefore(link, where);
        return true;
    }
    bool bInsertLinkNext(CQuorBaseLink* link, CQuorBaseLink* where) {
        return where != nullptr && bInsertLinkPrev(link, where->next);
    }
    // Takes the link out of its place and links it just before / just after where. False for a null
    // argument; moving a link next to itself changes nothing.
    bool bMoveLinkPrev(CQuorBaseLink* link, CQuorBaseLink* where) {
        if (link != nullptr && link == where) {
            link->owner = this;  // next to itself: it stays where it is
            return true;
        }
        return bInsertLinkPrev(link, where);
    }
    bool bMoveLinkNext(CQuorBaseLink* link, CQuorBaseLink* where) {
        // Just after where is just before where's next link.
        return where != nullptr && bMoveLinkPrev(link, where->next);
    }

    CQuorBaseLink* anchor;

protected:
    // A run of links standing together in a ring, first to last in the ring's order: takes the run
    // out whole (the ring closes over it); the run keeps its inner links, its ends' outer links are
    // left stale, and the owners are the caller's.
    static void UnlinkRun(CQuorBaseLink* first, CQuorBaseLink* last) {
        first->previous->next = last->next;
        last->next->previous = first->previous;
    }
    // Links a run first..last (linked to each other already) just before where; the owners are the
    // caller's.
    static void LinkRunBefore(CQuorBaseLink* first, CQuorBaseLink* last, CQuorBaseLink* where) {
        first->previous = where->previous;
        last->next = where;
        where->previous->next = first;
        where->previous = last;
    }

private:
    // Takes a link out of whatever ring it is in and leaves it pointing to itself, without an owner.
    static void Unlink(CQuorBaseLink* link) {
        link->next->previous = link->previous;
        link->previous->next = link->next;
        link->owner = nullptr;
        link->previous = link;
        link->next = link;
    }
    // Links an unlinked link between where's previous link and where, owned by this list.
    void LinkBefore(CQuorBaseLink* link, CQuorBaseLink* where) {
        link->next = where;
        link->previous = where->previous;
        where->previous->next = link;
        where->previous = link;
        link->owner = this;
    }
};
