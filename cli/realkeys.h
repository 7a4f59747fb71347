// SPDX-License-Identifier: MIT
// The command line's keys of real size, in the files OpenSSL reads and writes:
//   rsa-demo genkey [--bits B] [--exponent E] [--out FILE]   a PKCS#8 PEM private key
//   rsa-demo pubkey [IN]                                      its public key (SPKI PEM)
//   rsa-demo encrypt --pubkey FILE [--padding none|pkcs1|oaep] [IN [OUT]]
//   rsa-demo decrypt --privkey FILE [--padding none|pkcs1|oaep] [IN [OUT]]
//   rsa-demo sign --privkey FILE [--padding pkcs1|pss] [IN [OUT]]
//   rsa-demo verify --pubkey FILE [--padding pkcs1|pss] --signature FILE [IN]
// Raw bytes in and out, as `openssl pkeyutl` and `openssl dgst` take and give
// them: OAEP with SHA-256 and MGF1-SHA-256, PSS with SHA-256, MGF1-SHA-256 and
// a salt of 32 bytes, signatures over the SHA-256 digest of IN. No Qt.
#ifndef CLI_REALKEYS_H
#define CLI_REALKEYS_H

#include <optional>
#include <string>
#include <vector>

// RealKeyCommand(arguments): the exit status of a command of real keys (the
// first argument the program), or none when the arguments name none: genkey
// and pubkey, and encrypt, decrypt, sign and verify with --pubkey or --privkey.
// 0 on success, 1 when a file or the data fails (a padding that does not
// check, a signature that does not verify), 2 on a usage error.
std::optional<int> RealKeyCommand(const std::vector<std::string>& arguments);

#endif
