// Callbacks run when the engine system is released, kept as a singly linked chain (newest first).
#pragma once

namespace ovra {

class CSystemCallBack {
public:
    CSystemCallBack() : m_pNext(nullptr) {}
    virtual ~CSystemCallBack() = default;
    CSystemCallBack(const CSystemCallBack&) = delete;
    CSystemCallBack& operator=(const CSystemCallBack&) = delete;

    // Called once when the engine system is released.
    virtual void OnReleaseSystem() = 0;

    // Runs this callback's handler and then those of the rest of the chain, in chain order, and
    // unlinks every callback. Each link is taken before its handler runs, so a handler may delete
    // its own callback.
    void ExecuteAndDisconnectRecursiveOnReleaseSystem();

    CSystemCallBack* pGetNext() const { return m_pNext; }
    void SetNext(CSystemCallBack* next) { m_pNext = next; }

private:
    CSystemCallBack* m_pNext;
};

}  // namespace ovra
