/* The fault shim: preloaded into the game (LD_PRELOAD) by the reliability scripts and tests, it
 * watches the writes, syncs and truncations of one save file and its journals, and can kill the
 * process or fill the disk at a chosen one of them. Everything else passes through untouched.
 *
 *   KOMOREBI_FAULT_PATH=/abs/save.db   the save to watch: it, its -wal and its -journal
 *   KOMOREBI_FAULT_COUNT=FILE          at exit, write the number of watched events to FILE
 *   KOMOREBI_FAULT_KILL_AT=N           SIGKILL at the N-th watched event (from 1) ...
 *   KOMOREBI_FAULT_KILL_WHEN=after     ... after it has been carried out (default: before)
 *   KOMOREBI_FAULT_FULL_AFTER=N        the first N watched writes succeed, every later one fails
 *                                      with ENOSPC, as on a full disk
 *
 * The process runs on one thread, as the game does; the counter needs no lock. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

static const char* watched_path;
static size_t watched_length;
static long kill_at = -1;
static int kill_after;
static long full_after = -1;
static long events;
static long writes;

static void finish(void)
{
    const char* count = getenv("KOMOREBI_FAULT_COUNT");
    if (!count)
        return;
    FILE* out = fopen(count, "w");
    if (out) {
        fprintf(out, "%ld\n", events);
        fclose(out);
    }
}

__attribute__((constructor)) static void set_up(void)
{
    watched_path = getenv("KOMOREBI_FAULT_PATH");
    watched_length = watched_path ? strlen(watched_path) : 0;
    const char* at = getenv("KOMOREBI_FAULT_KILL_AT");
    if (at)
        kill_at = atol(at);
    const char* when = getenv("KOMOREBI_FAULT_KILL_WHEN");
    kill_after = when && strcmp(when, "after") == 0;
    const char* full = getenv("KOMOREBI_FAULT_FULL_AFTER");
    if (full)
        full_after = atol(full);
    atexit(finish);
}

/* Whether fd is the save, its WAL or its rollback journal (not the shared-memory index). */
static int watched(int fd)
{
    if (!watched_length)
        return 0;
    char link[64], target[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t n = readlink(link, target, sizeof target - 1);
    if (n < 0 || (size_t)n < watched_length || strncmp(target, watched_path, watched_length) != 0)
        return 0;
    target[n] = 0;
    const char* rest = target + watched_length;
    return *rest == 0 || strcmp(rest, "-wal") == 0 || strcmp(rest, "-journal") == 0;
}

/* Counts a watched event; kills before it when asked. Returns whether to kill after it. */
static int event(void)
{
    ++events;
    if (events == kill_at && !kill_after)
        kill(getpid(), SIGKILL);
    return events == kill_at;
}

static int disk_full(void)
{
    return full_after >= 0 && writes++ >= full_after;
}

#define NEXT(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

#define WRAP_WRITE(call, ...)                                                                                          \
    if (!watched(fd))                                                                                                  \
        return call;                                                                                                   \
    int kill_now = event();                                                                                            \
    ssize_t result;                                                                                                    \
    if (disk_full()) {                                                                                                 \
        errno = ENOSPC;                                                                                                \
        result = -1;                                                                                                   \
    } else {                                                                                                           \
        result = call;                                                                                                 \
    }                                                                                                                  \
    if (kill_now)                                                                                                      \
        kill(getpid(), SIGKILL);                                                                                       \
    return result;

ssize_t write(int fd, const void* buf, size_t count)
{
    WRAP_WRITE(NEXT(write)(fd, buf, count))
}

ssize_t pwrite(int fd, const void* buf, size_t count, off_t offset)
{
    WRAP_WRITE(NEXT(pwrite)(fd, buf, count, offset))
}

ssize_t pwrite64(int fd, const void* buf, size_t count, off64_t offset)
{
    WRAP_WRITE(NEXT(pwrite64)(fd, buf, count, offset))
}

ssize_t writev(int fd, const struct iovec* iov, int count)
{
    WRAP_WRITE(NEXT(writev)(fd, iov, count))
}

#define WRAP_OTHER(call)                                                                                               \
    if (!watched(fd))                                                                                                  \
        return call;                                                                                                   \
    int kill_now = event();                                                                                            \
    int result = call;                                                                                                 \
    if (kill_now)                                                                                                      \
        kill(getpid(), SIGKILL);                                                                                       \
    return result;

int fsync(int fd)
{
    WRAP_OTHER(NEXT(fsync)(fd))
}

int fdatasync(int fd)
{
    WRAP_OTHER(NEXT(fdatasync)(fd))
}

int ftruncate(int fd, off_t length)
{
    WRAP_OTHER(NEXT(ftruncate)(fd, length))
}

int ftruncate64(int fd, off64_t length)
{
    WRAP_OTHER(NEXT(ftruncate64)(fd, length))
}
