// The listener of finished negotiations between forces.
#include "strategy/diplomacy/gaikou_koushou_notes.h"

namespace gaikou_koushou_notes {
// Not owned: nothing here deletes it, so a listener must outlive its time in this slot.
IGaikouKoushouListener* s_pListener = nullptr;
}  // namespace gaikou_koushou_notes

void SetGaikouKoushouListener(IGaikouKoushouListener* listener) { gaikou_koushou_notes::s_pListener = listener; }

IGaikouKoushouListener* pGetGaikouKoushouListener() { return gaikou_koushou_notes::s_pListener; }

void NoteGaikouKoushou(const SGaikouKoushouNote& note) {
    // Without a listener the note is dropped, not kept for one set later.
    if (gaikou_koushou_notes::s_pListener != nullptr) {
        gaikou_koushou_notes::s_pListener->OnGaikouKoushou(note);
    }
}
