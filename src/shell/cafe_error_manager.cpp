// The error-viewer manager's instance record.
#include "shell/cafe_error_manager.h"

namespace {

CCafeErrorManager* s_pInstance = nullptr;

}  // namespace

CCafeErrorManager* CCafeErrorManager::pGetInstance() { return s_pInstance; }

void CCafeErrorManager::SetInstance(CCafeErrorManager* instance) { s_pInstance = instance; }
