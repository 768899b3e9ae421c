// The examinee's private key build/rsa: ssh refuses a key that others may
// read, and a kit copied or unpacked carelessly leaves it so.
#pragma once

#include <string>

// Makes the key 0600 when its group or others have any right to it, and says
// so on the error stream; says so too when it cannot. Leaves a private key,
// or a missing one, alone and silent.
void protectPrivateKey(const std::string& path);
