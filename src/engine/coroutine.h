#pragma once
// The standard coroutine types, wherever the toolchain keeps them. The web build's clang 14 and
// its libc++ have them only under <experimental/coroutine>, in std::experimental; the compiler
// looks them up there too, so naming them into std is all the game's sequences need.

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}
#endif
