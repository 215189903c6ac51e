// The new-officer editor the campaign opens to make its own officer. Least form until the officer
// creation screens exist: a scripted decide or cancel, and on decide a scripted name written into the
// officer the editor works on.
#pragma once

#include <cstdint>

class CNewBushouEditDlg {
public:
    // Runs the editor over the officer editor's current officer: records the call in the stand-in
    // journal ("CNewBushouEditDlg::DoModal", the officer) and answers 1 (decided) unless a failure is
    // scripted, then 0 (cancelled). On decide, the next scripted name (if any) becomes the officer's.
    int32_t DoModal();
};

namespace new_bushou_script {

// The name the next decided editor writes (family and given name, at most 4 bytes each).
void SetName(const char* family, const char* given);
void Clear();

}  // namespace new_bushou_script
