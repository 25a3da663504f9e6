// The Blue and Red players of a group folder, as the tests that run as root make them: two users of one group,
// of numbers no account of the machine has.
#pragma once

#include <sys/types.h>

namespace Testing {

constexpr gid_t Players = 61000;
constexpr uid_t BluePlayer = 61001;
constexpr uid_t RedPlayer = 61002;

} // namespace Testing
