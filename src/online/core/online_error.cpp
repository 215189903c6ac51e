// The online layer's application error and the per-frame conversion of library errors.
#include "online/core/online_error.h"

#include "online/core/online_layer_events.h"

#include "online/core/online_manager.h"
#include "online/net/nuro_core.h"

namespace {

// Holds one error record and one installed viewer, both reached through free or static functions.
// AddAppError and the flag setters write the record; IsExistAppError reads the stored code through
// the ignore counter, while GetAppError answers it regardless. ConvertErrorCodeForCafe weighs the
// manager's last error, the platform's last error and the record's flags into one application
// code, which it returns without storing.
constinit SOnlineErrorViewer s_Viewer{};

}  // namespace

void SetOnlineErrorViewer(const SOnlineErrorViewer& viewer) { s_Viewer = viewer; }

const SOnlineErrorViewer& rGetOnlineErrorViewer() { return s_Viewer; }

bool bOnlineErrorViewerIsDisplayMsg() { return s_Viewer.pfnIsDisplayMsg != nullptr && s_Viewer.pfnIsDisplayMsg(); }

bool bOnlineErrorViewerIsDisplay() { return s_Viewer.pfnIsDisplay != nullptr && s_Viewer.pfnIsDisplay(); }

namespace {

void OpenViewer(int32_t code, uint32_t messageNumber)
{
    if (s_Viewer.pfnOpen != nullptr) {
        s_Viewer.pfnOpen(code, messageNumber);
    }
}

}  // namespace

COnlineError* COnlineError::pGetInstance()
{
    static constinit COnlineError s_Error;
    return &s_Error;
}

void COnlineError::AddAppError(int32_t code)
{
    COnlineError* self = pGetInstance();
    // Tested ahead of the first-error rule: a sign-out arriving behind a stored 0x90000007 sets
    // the flag although the stored code stays 0x90000007.
    if (code == ONLINE_APP_ERROR_SIGNED_OUT && self->m_uiSignout == 0) {
        self->m_uiSignout = 1;
    }
    if (self->m_nAppError == 0 || code == 0) {
        // The listener hears only of codes that are kept: a second error and a clearing 0 both
        // pass silently.
        if (code != 0) {
            online_layer_events::Notify(online_layer_events::EVENT_APP_ERROR, code, 0, nullptr);
        }
        self->m_nAppError = code;
    }
}

void COnlineError::ResetAppError()
{
    COnlineError* self = pGetInstance();
    self->m_nAppError = 0;
    self->m_uiSignout = 0;
}

int32_t COnlineError::GetAppError() { return pGetInstance()->m_nAppError; }

bool COnlineError::IsExistAppError()
{
    const COnlineError* self = pGetInstance();
    return self->m_nIgnore <= 0 && self->m_nAppError != 0;
}

bool COnlineError::IsSignoutError() { return pGetInstance()->m_uiSignout != 0; }

void COnlineError::BeginIgnoreError()
{
    COnlineError* self = pGetInstance();
    // The clamp matters after an unmatched End: from -1 a plain increment would give 0 and ignore
    // nothing, this gives 1.
    self->m_nIgnore = (self->m_nIgnore > 0 ? self->m_nIgnore : 0) + 1;
}

void COnlineError::EndIgnoreError() { --pGetInstance()->m_nIgnore; }

bool COnlineError::isIgnoreError() { return pGetInstance()->m_nIgnore > 0; }

int32_t COnlineError::BeginIgnoreIgnoreError()
{
    COnlineError* self = pGetInstance();
    const int32_t saved = self->m_nIgnore;
    self->m_nIgnore = 0;
    return saved;
}

void COnlineError::EndIgnoreIgnoreError(int32_t saved) { pGetInstance()->m_nIgnore = saved; }

void COnlineError::SetOffline(int32_t offline) { pGetInstance()->m_uiOffline = offline != 0 ? 1u : 0u; }

bool COnlineError::IsOffline() { return pGetInstance()->m_uiOffline != 0; }

void COnlineError::SetSuppressViewer(int32_t suppress) { pGetInstance()->m_uiSuppressViewer = suppress != 0 ? 1u : 0u; }

bool COnlineError::IsSuppressViewer() { return pGetInstance()->m_uiSuppressViewer != 0; }

int32_t COnlineError::ConvertNuroCodeToAppCode(int32_t code, int32_t sub)
{
    if (code == 0 && sub == 0) {
        return IsOffline() ? ONLINE_APP_ERROR_SIGNED_OUT : 0;
    }
    // Comes before the offline test, so these two codes answer 0 even while offline.
    if (code == kNuroCodeConnectionLost || code == kNuroCodeClosedBeforeOpen) {
        return 0;
    }
    return IsOffline() ? ONLINE_APP_ERROR_SIGNED_OUT : ONLINE_APP_ERROR_COMMUNICATION;
}

int32_t COnlineError::ConvertErrorCodeForCafe()
{
    // Returning this early leaves the library's error unread and the suppress flag set for a later
    // frame.
    if (bOnlineErrorViewerIsDisplayMsg()) {
        return 0;
    }
    COnlineError* self = pGetInstance();
    const bool suppressed = self->m_uiSuppressViewer != 0;
    // Used up by this call even when no viewer code turns up below.
    self->m_uiSuppressViewer = 0;
    const int32_t lastError = COnlineManager::GetInstance()->GetLastError();
    NuroCafeLastError platform{};
    if (nurocafeGetLastError(&platform) != NURO_RESULT_SUCCESS) {
        return ONLINE_APP_ERROR_COMMUNICATION;
    }
    if (platform.sdkError == 0) {
        return ConvertNuroCodeToAppCode(lastError, 0);
    }
    if (!suppressed) {
        OpenViewer(platform.sdkError, kNoMessage);
    }
    // Code 1060318 can still open the viewer above but reports no error to the game.
    return platform.sdkError == kViewerCodeNoError ? 0 : ONLINE_APP_ERROR_COMMUNICATION;
}

void COnlineError::CallErrorViewerWithNuroCode(int32_t code)
{
    if (code == kNuroCodeServiceOpenRefused) {
        OpenViewer(0, kMsgServiceOpenFailed);
    }
}

// Unlike ResetAppError this also drops the ignore depth, the offline flag and the suppress flag;
// the installed viewer stays.
void COnlineError::Clear() { *pGetInstance() = COnlineError(); }
