// The base of the strategy command dialogs: a standard dialog run modally over a parent view that it
// hides while it runs, with the pointer cursor, the focus and the narration bar given back afterwards.
#pragma once

#include <cstdint>

#include "ui/dialogs/quor_dialog.h"

class CStrategyBaseCmdDialog2 : public CQuorDialog {
public:
    ~CStrategyBaseCmdDialog2() override = default;

    // A command dialog shows nothing through the plain run: 0 at once.
    int32_t DoModal() override { return 0; }
    // Hides parent (null: none), runs the dialog and shows parent again; the result field as the
    // button handlers left it.
    virtual int32_t DoModal(CView* parent);
};
