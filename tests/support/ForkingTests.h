// Whether the tests run under the thread checker, whose runtime cannot follow a fork of a process that runs
// threads (it aborts in the child): a test that must start a process skips itself there.
#pragma once

namespace Testing {

#if defined(__SANITIZE_THREAD__)
inline constexpr bool UnderThreadChecker = true;
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
inline constexpr bool UnderThreadChecker = true;
#else
inline constexpr bool UnderThreadChecker = false;
#endif
#else
inline constexpr bool UnderThreadChecker = false;
#endif

} // namespace Testing

// Skips the test that starts a process where the thread checker runs.
#define SKIP_A_FORK_UNDER_THE_THREAD_CHECKER()                                                                      \
    do {                                                                                                           \
        if (Testing::UnderThreadChecker)                                                                           \
            GTEST_SKIP() << "it starts a process, which the thread checker cannot follow";                        \
    } while (false)
