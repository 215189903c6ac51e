// The simple dialog: the standard dialog frame in its lighter form. It fogs the screen on the second
// screen-effect layer (so that it can stand over an open standard dialog and take away only its own
// fog), paints one frame part over its window band, makes a hidden title plate for its subclasses and
// keeps its decide, cancel and help buttons hidden: the pad and the key guide work them.
#pragma once

#include <cstdint>

#include "ui/dialogs/quor_dialog.h"

class CSimpleDialogView : public CQuorDialogView {};

class CSimpleDialog : public CQuorDialog {
public:
    // The screen-effect layer of the simple dialogs' fog.
    static constexpr uint32_t kFogLayer = 1;

    CSimpleDialog();
    ~CSimpleDialog() override = default;

    // Starts the dialog's focus frame on view (no offset, mode 1); subclasses call it at the end of
    // their Open.
    void InitializeFocus(CView* view);
    using CQuorDialog::InitializeFocus;
    // The window band, as the standard dialog computes it.
    static void CalcSimpleWinRegion(CREGION& region) { CalcQuorWinRegion(region); }
};
