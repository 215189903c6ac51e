// The game server's link security through OpenSSL: TLS 1.3 only, the server's key and self-signed
// certificate made by OpenSSL's own key generation in its data folder (or taken when they are
// there), and consoles that verify the server against that certificate and its address.
#pragma once

#include <string>

typedef struct ssl_ctx_st SSL_CTX;

namespace plat::gameserver {

// Makes a P-256 key and a self-signed certificate naming 127.0.0.1, localhost and address (when it
// is another) and writes them as keyPath (readable by the owner alone) and certPath, each whole
// through a temporary file. False with the reason in error.
bool bMakeServerIdentity(const std::string& keyPath, const std::string& certPath, const std::string& address,
                         std::string* error);
// A server context over the certificate and key files; null with the reason in error.
SSL_CTX* pMakeServerContext(const std::string& certPath, const std::string& keyPath, std::string* error);
// A console's context that trusts the certificate in caPath alone; null with the reason in error.
SSL_CTX* pMakeClientContext(const std::string& caPath, std::string* error);
void FreeContext(SSL_CTX* context);
// OpenSSL's queued errors as one line (and the queue emptied).
std::string strTakeTlsErrors();
// A write to a link the peer closed must fail with an error, not end the process: the broken-pipe
// signal is ignored from the first link on.
void IgnoreBrokenPipe();

}  // namespace plat::gameserver
