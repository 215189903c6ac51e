// The HOME-button manager's instance record.
#include "shell/cafe_home_manager.h"

namespace {

CCafeHomeManager* s_pInstance = nullptr;

}  // namespace

CCafeHomeManager* CCafeHomeManager::pGetInstance() { return s_pInstance; }

void CCafeHomeManager::SetInstance(CCafeHomeManager* instance) { s_pInstance = instance; }
