// Least form of the focus node pool: its recorded construction, and the global pointer.
#include "battle/field/focusable_obj_node_pool.h"

#include "gamedata/stand_in_journal.h"

CFocusableObjNodePool* g_pFocusableObjNodePool = nullptr;

CFocusableObjNodePool::CFocusableObjNodePool() {
    g_StandInJournal.Record("CFocusableObjNodePool::CFocusableObjNodePool");
}
