// The platform error viewer as the online layer sees it: installed at start-up, before the online
// layer starts.
#pragma once

// Hands the online layer the error-viewer service's display queries and its open request.
void InstallOnlineErrorViewer();
