// An officer's item chain: appending and removing. (The fuzzing build compiles this file without
// comparison tracing: see CMakeLists.txt.)
#include "gamedata/item.h"
#include "gamedata/person.h"

void CPerson::AddItemList(CItem* item) {
    if (item == nullptr) {
        return;
    }
    // One walk finds both whether the item is in the chain already and the chain's last item.
    CItem* last = nullptr;
    for (CItem* it = m_pcItemTop; it != nullptr; it = it->pcGetNext()) {
        if (it == item) {
            return;
        }
        last = it;
    }
    // The item joins as the last one: a link it still carries from a chain it was never taken out
    // of (an owner field changed without SetOwner) would splice that chain's tail into this one.
    item->SetNext(nullptr);
    if (last == nullptr) {
        m_pcItemTop = item;
    } else {
        last->SetNext(item);
    }
}

void CPerson::RemoveItemList(CItem* item) {
    if (item == nullptr || m_pcItemTop == nullptr) {
        return;
    }
    if (m_pcItemTop == item) {
        m_pcItemTop = item->pcGetNext();
        item->SetNext(nullptr);
        return;
    }
    for (CItem* previous = m_pcItemTop; previous->pcGetNext() != nullptr; previous = previous->pcGetNext()) {
        if (previous->pcGetNext() == item) {
            previous->SetNext(item->pcGetNext());
            item->SetNext(nullptr);
            return;
        }
    }
}
