// The information balloon of a shown battle, made with its windows and given back at its teardown.
#include "battle/scene/btl_ui_balloon.h"

#include "ui/panes/balloon_info.h"

namespace {

// Whether the running battle made the balloon.
bool s_bMade = false;

}  // namespace

namespace btl_ui_balloon {

void Create(ovra::IMemoryAllocator* ui)
{
    CBalloonInfoManager::Create(ui);
    s_bMade = true;
}

void Destroy()
{
    if (s_bMade) {
        CBalloonInfoManager::Destroy();
    }
    s_bMade = false;
}

}  // namespace btl_ui_balloon
