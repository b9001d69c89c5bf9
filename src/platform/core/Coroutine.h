#pragma once

// The web toolchain's libc++ only ships the coroutine support under std::experimental.
#if __has_include(<coroutine>)
#include <coroutine>
namespace Platform::co {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
} // namespace Platform::co
#else
#include <experimental/coroutine>
namespace Platform::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace Platform::co
#endif
