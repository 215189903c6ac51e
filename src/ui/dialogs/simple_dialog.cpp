// The simple dialog: the standard frame under the simple policy.
#include "ui/dialogs/simple_dialog.h"

CSimpleDialog::CSimpleDialog() : CQuorDialog(SFramePolicy{kFogLayer, 1}) {}

void CSimpleDialog::InitializeFocus(CView* view) { CDialog::InitializeFocus(view, nullptr, 1); }
