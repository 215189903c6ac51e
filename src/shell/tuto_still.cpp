// The tutorial still viewer's least form.
#include "shell/tuto_still.h"

void CTutoStill::Show(eTUTOSTILL id, E_PUT_POS pos) {
    m_bShown = true;
    ++m_uiShowCount;
    m_eLastStill = id;
    m_eLastPos = pos;
}

void CTutoStill::Close() {
    m_bShown = false;
    ++m_uiCloseCount;
}
