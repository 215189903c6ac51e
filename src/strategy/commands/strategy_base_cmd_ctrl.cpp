// The controllers' texts, kept whole within their 128 bytes.
#include "strategy/commands/strategy_base_cmd_ctrl.h"

#include "core/lowlib/sjis_string.h"

namespace {

// Taking the field as a reference to an array of kMsgSize bytes makes a buffer of another size
// fail to compile.
void CopyCmdCtrlMsg(char (&field)[CStrategyBaseCmdCtrl::kMsgSize], const char* text) {
    field[0] = '\0';
    if (text != nullptr) {
        // The limit of 127 keeps the last byte for the terminator.
        szStrNCpy(field, text, CStrategyBaseCmdCtrl::kMsgSize - 1);
    }
}

}  // namespace

void CStrategyBaseCmdCtrl::SetEnableMsg(const char* text) { CopyCmdCtrlMsg(m_szEnableMsg, text); }

void CStrategyBaseCmdCtrl::SetDisableMsg(const char* text) { CopyCmdCtrlMsg(m_szDisableMsg, text); }
