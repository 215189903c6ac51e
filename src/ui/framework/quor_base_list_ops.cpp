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

}  // namespace

bool CQuorBaseList::bAddLinkLast(CQuorBaseLink* link)
{
    if (link == nullptr || link == anchor) {
        return false;
    }
    // A link still held by a list would leave that list pointing at it: take it out first.
    if (link->next != link || link->previous != link) {
        Unlink(link);
    }
    link->next = anchor;
    link->previous = anchor->previous;
    link->owner = this;
    anchor->previous->next = link;
    anchor->previous = link;
    return true;
}

bool CQuorBaseList::bRemoveLink(CQuorBaseLink* link)
{
    if (link == nullptr) {
        return false;
    }
    Unlink(link);
    return true;
}
