// The benchmark program's operator new and delete: malloc and free, counted.

#include "allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Both forms of operator new go through one allocate, which raises this process-wide count and
// calls malloc, so the deletes must pair with free.
std::atomic<std::uint64_t> counted { 0 };

void* allocate(std::size_t size)
{
    // Counted before malloc runs, so a failed request counts too.
    counted.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would wrongly throw here, so zero bytes becomes one.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

}

namespace bench {

std::uint64_t allocations()
{
    return counted.load(std::memory_order_relaxed);
}

}

void* operator new(std::size_t size)
{
    return allocate(size);
}
void* operator new[](std::size_t size)
{
    return allocate(size);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
// The size goes unused: free needs only the pointer.
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
