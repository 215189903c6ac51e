// Linking and unlinking of the view framework's intrusive lists (sprite screens, sprites).
#include "core/lowlib/quor_base_list.h"

namespace {

// Takes a link out of whatever ring it is in and leaves it pointing to itself, without an owner.
void Unlink(CQuorBaseLink* link)
{
    link->next->previous = link->previous;
    link->previous->next = link->next;
    link->owner = nullptr;
    link->previous = link;
    link->next = link;
}

// Links an unlinked link between where's previous link and where.
void LinkBefore(CQuorBaseLink* link, CQuorBaseLink* where, CQuorBaseList* owner)
{
    link->next = where;
    link->previous = where->previous;
    where->previous->next = link;
    where->previous = link;
    link->owner = owner;
}

}  // namespace

// A link still held by a list would leave that list pointing at it: it is taken out first.
bool CQuorBaseList::bInsertLinkPrev(CQuorBaseLink* link, CQuorBaseLink* where)
{
    if (link == nullptr || where == nullptr || link == where) {
        return false;
    }
    Unlink(link);
    LinkBefore(link, where, this);
    return true;
}

bool CQuorBaseList::bInsertLinkNext(CQuorBaseLink* link, CQuorBaseLink* where)
{
    return where != nullptr && bInsertLinkPrev(link, where->next);
}

bool CQuorBaseList::bMoveLinkPrev(CQuorBaseLink* link, CQuorBaseLink* where)
{
    if (link != nullptr && link == where) {
        link->owner = this;  // next to itself: it stays where it is
        return true;
    }
    return bInsertLinkPrev(link, where);
}

bool CQuorBaseList::bMoveLinkNext(CQuorBaseLink* link, CQuorBaseLink* where)
{
    // Just after where is just before where's next link.
    return where != nullptr && bMoveLinkPrev(link, where->next);
}

bool CQuorBaseList::bAddLinkLast(CQuorBaseLink* link)
{
    return link != anchor && bInsertLinkPrev(link, anchor);
}

bool CQuorBaseList::bRemoveLink(CQuorBaseLink* link)
{
    if (link == nullptr) {
        return false;
    }
    Unlink(link);
    return true;
}
