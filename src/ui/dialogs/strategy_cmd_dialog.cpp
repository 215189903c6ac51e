// The command dialogs' modal run over a hidden parent.
#include "ui/dialogs/strategy_cmd_dialog.h"

int32_t CStrategyBaseCmdDialog2::DoModal(CView* parent) { return nRunModal(parent); }
