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
 *   KOMOREBI_FAULT_LOG=FILE            one line per watched event: "N write|sync|truncate db|wal|journal"
 *   KOMOREBI_FAULT_SNAPSHOT=DIR        after each watched event, copy the save and its journals as
 *                                      they stand into DIR/N/ (what a kill after event N leaves)
 *   KOMOREBI_FAULT_POWER=DIR           keep what a power cut could take away: for each watched file,
 *                                      DIR/durable-TAG holds it as of its last completed sync (or
 *                                      as it was at start) and DIR/ops-TAG every write and truncation
 *                                      since, in order: "W offset length\n" and the bytes, then
 *                                      "\n"; or "T length\n". A file made after the start has an
 *                                      empty durable copy until it is synced.
 *
 * The process runs on one thread, as the game does; the counters need no lock. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#define NEXT(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

static const char* watched_path;
static size_t watched_length;
static long kill_at = -1;
static int kill_after;
static long full_after = -1;
static long events;
static long writes;
static const char* snapshot_dir;
static const char* power_dir;
static FILE* event_log;

/* The watched files, by the suffix after the save's path. */
enum { db, wal, journal, tags };
static const char* const suffixes[tags] = { "", "-wal", "-journal" };
static const char* const tag_names[tags] = { "db", "wal", "journal" };
/* The file whose durable copy is kept, by inode: a journal deleted and made again is a new file. */
static ino_t durable_inode[tags];

static void finish(void)
{
    const char* count = getenv("KOMOREBI_FAULT_COUNT");
    if (event_log)
        fflush(event_log);
    if (!count)
        return;
    FILE* out = fopen(count, "w");
    if (out) {
        fprintf(out, "%ld\n", events);
        fclose(out);
    }
}

/* The real write, whole, to a descriptor of our own. */
static int write_all(int fd, const void* data, size_t length)
{
    const char* at = data;
    while (length > 0) {
        ssize_t n = NEXT(write)(fd, at, length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return -1;
        at += n;
        length -= (size_t)n;
    }
    return 0;
}

/* Copies the file at `from` into `to` (replacing it); a missing file gives an empty copy. */
static void copy_file(const char* from, const char* to)
{
    int out = open(to, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0)
        return;
    int in = open(from, O_RDONLY | O_CLOEXEC);
    if (in >= 0) {
        char buffer[65536];
        ssize_t n;
        while ((n = read(in, buffer, sizeof buffer)) > 0)
            write_all(out, buffer, (size_t)n);
        close(in);
    }
    close(out);
}

static void path_of(char* out, size_t size, const char* dir, const char* name)
{
    snprintf(out, size, "%s/%s", dir, name);
}

static void watched_file(char* out, size_t size, int tag)
{
    snprintf(out, size, "%s%s", watched_path, suffixes[tag]);
}

/* The durable copy of a tag is the file as it stands now, and no write since. */
static void make_durable(int tag, ino_t inode)
{
    char file[PATH_MAX], copy[PATH_MAX], ops[PATH_MAX];
    char name[64];
    watched_file(file, sizeof file, tag);
    snprintf(name, sizeof name, "durable-%s", tag_names[tag]);
    path_of(copy, sizeof copy, power_dir, name);
    copy_file(file, copy);
    snprintf(name, sizeof name, "ops-%s", tag_names[tag]);
    path_of(ops, sizeof ops, power_dir, name);
    int fd = open(ops, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0)
        close(fd);
    durable_inode[tag] = inode;
}

/* A file the game made since: nothing of it is durable until it is synced. */
static void start_new_file(int tag, ino_t inode)
{
    char copy[PATH_MAX], ops[PATH_MAX], name[64];
    snprintf(name, sizeof name, "durable-%s", tag_names[tag]);
    path_of(copy, sizeof copy, power_dir, name);
    int fd = open(copy, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0)
        close(fd);
    snprintf(name, sizeof name, "ops-%s", tag_names[tag]);
    path_of(ops, sizeof ops, power_dir, name);
    fd = open(ops, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0)
        close(fd);
    durable_inode[tag] = inode;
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
    const char* log = getenv("KOMOREBI_FAULT_LOG");
    if (log)
        event_log = fopen(log, "we");
    snapshot_dir = getenv("KOMOREBI_FAULT_SNAPSHOT");
    power_dir = getenv("KOMOREBI_FAULT_POWER");
    if (power_dir && watched_length)
        for (int tag = 0; tag < tags; ++tag) {
            char file[PATH_MAX];
            struct stat st;
            watched_file(file, sizeof file, tag);
            if (stat(file, &st) == 0)
                make_durable(tag, st.st_ino);
            else
                start_new_file(tag, 0);
        }
    atexit(finish);
}

/* Which watched file fd is (the save, its WAL or its rollback journal; not the shared-memory
 * index), or -1. */
static int watched(int fd)
{
    if (!watched_length)
        return -1;
    char link[64], target[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t n = readlink(link, target, sizeof target - 1);
    if (n < 0 || (size_t)n < watched_length || strncmp(target, watched_path, watched_length) != 0)
        return -1;
    target[n] = 0;
    const char* rest = target + watched_length;
    for (int tag = 0; tag < tags; ++tag)
        if (strcmp(rest, suffixes[tag]) == 0)
            return tag;
    return -1;
}

/* Counts a watched event and logs it; kills before it when asked. Returns whether to kill after it. */
static int event(const char* kind, int tag)
{
    ++events;
    if (events == kill_at && !kill_after)
        kill(getpid(), SIGKILL);
    if (event_log) {
        fprintf(event_log, "%ld %s %s\n", events, kind, tag_names[tag]);
        fflush(event_log);
    }
    return events == kill_at;
}

/* After an event has been carried out: the files as they stand, for a kill after it. */
static void snapshot(void)
{
    if (!snapshot_dir)
        return;
    char dir[PATH_MAX];
    snprintf(dir, sizeof dir, "%s/%ld", snapshot_dir, events);
    mkdir(dir, 0755);
    for (int tag = 0; tag < tags; ++tag) {
        char file[PATH_MAX], copy[PATH_MAX + 32];
        watched_file(file, sizeof file, tag);
        if (access(file, F_OK) != 0)
            continue;
        snprintf(copy, sizeof copy, "%s/save.db%s", dir, suffixes[tag]);
        copy_file(file, copy);
    }
}

static ino_t inode_of(int fd)
{
    struct stat st;
    return fstat(fd, &st) == 0 ? st.st_ino : 0;
}

/* Appends one record to a tag's list of writes not yet synced. */
static void record(int tag, int fd, const char* head, const void* data, size_t length)
{
    if (!power_dir)
        return;
    ino_t inode = inode_of(fd);
    if (inode != durable_inode[tag])
        start_new_file(tag, inode);
    char ops[PATH_MAX], name[64];
    snprintf(name, sizeof name, "ops-%s", tag_names[tag]);
    path_of(ops, sizeof ops, power_dir, name);
    int out = open(ops, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (out < 0)
        return;
    write_all(out, head, strlen(head));
    if (data) {
        write_all(out, data, length);
        write_all(out, "\n", 1);
    }
    close(out);
}

static void record_write(int tag, int fd, const void* data, ssize_t written, off_t offset)
{
    if (written <= 0)
        return;
    char head[64];
    snprintf(head, sizeof head, "W %lld %lld\n", (long long)offset, (long long)written);
    record(tag, fd, head, data, (size_t)written);
}

static int disk_full(void)
{
    return full_after >= 0 && writes++ >= full_after;
}

/* A write at an offset: counted, perhaps refused as on a full disk, recorded, perhaps killed. */
static ssize_t watched_write(int tag, int fd, const void* data, size_t count, off_t offset,
    ssize_t (*carry_out)(int, const void*, size_t, off_t))
{
    int kill_now = event("write", tag);
    ssize_t result;
    if (disk_full()) {
        errno = ENOSPC;
        result = -1;
    } else {
        result = carry_out(fd, data, count, offset);
        int saved = errno;
        record_write(tag, fd, data, result, offset);
        errno = saved;
    }
    snapshot();
    if (kill_now)
        kill(getpid(), SIGKILL);
    return result;
}

static ssize_t at_offset(int fd, const void* data, size_t count, off_t offset)
{
    return NEXT(pwrite)(fd, data, count, offset);
}

static ssize_t at_offset64(int fd, const void* data, size_t count, off_t offset)
{
    return NEXT(pwrite64)(fd, data, count, offset);
}

static ssize_t at_position(int fd, const void* data, size_t count, off_t offset)
{
    (void)offset;
    return NEXT(write)(fd, data, count);
}

ssize_t write(int fd, const void* buf, size_t count)
{
    int tag = watched(fd);
    if (tag < 0)
        return NEXT(write)(fd, buf, count);
    return watched_write(tag, fd, buf, count, lseek(fd, 0, SEEK_CUR), at_position);
}

ssize_t pwrite(int fd, const void* buf, size_t count, off_t offset)
{
    int tag = watched(fd);
    if (tag < 0)
        return NEXT(pwrite)(fd, buf, count, offset);
    return watched_write(tag, fd, buf, count, offset, at_offset);
}

ssize_t pwrite64(int fd, const void* buf, size_t count, off64_t offset)
{
    int tag = watched(fd);
    if (tag < 0)
        return NEXT(pwrite64)(fd, buf, count, offset);
    return watched_write(tag, fd, buf, count, offset, at_offset64);
}

ssize_t writev(int fd, const struct iovec* iov, int count)
{
    int tag = watched(fd);
    if (tag < 0)
        return NEXT(writev)(fd, iov, count);
    /* Gathered into one buffer, written at the descriptor's position: the game never calls it on
     * the save, but a write through it must be seen like any other. */
    size_t total = 0;
    for (int i = 0; i < count; ++i)
        total += iov[i].iov_len;
    char* joined = malloc(total ? total : 1);
    if (!joined)
        return NEXT(writev)(fd, iov, count);
    size_t at = 0;
    for (int i = 0; i < count; ++i) {
        memcpy(joined + at, iov[i].iov_base, iov[i].iov_len);
        at += iov[i].iov_len;
    }
    ssize_t result = watched_write(tag, fd, joined, total, lseek(fd, 0, SEEK_CUR), at_position);
    free(joined);
    return result;
}

/* A sync: once carried out, the file as it stands is durable. */
static int watched_sync(int tag, int fd, int (*carry_out)(int))
{
    int kill_now = event("sync", tag);
    int result = carry_out(fd);
    if (result == 0 && power_dir) {
        int saved = errno;
        make_durable(tag, inode_of(fd));
        errno = saved;
    }
    snapshot();
    if (kill_now)
        kill(getpid(), SIGKILL);
    return result;
}

int fsync(int fd)
{
    int tag = watched(fd);
    if (tag < 0)
        return NEXT(fsync)(fd);
    return watched_sync(tag, fd, NEXT(fsync));
}

int fdatasync(int fd)
{
    int tag = watched(fd);
    if (tag < 0)
        return NEXT(fdatasync)(fd);
    return watched_sync(tag, fd, NEXT(fdatasync));
}

static int watched_truncate(int tag, int fd, off_t length, int (*carry_out)(int, off_t))
{
    int kill_now = event("truncate", tag);
    int result = carry_out(fd, length);
    if (result == 0) {
        int saved = errno;
        char head[64];
        snprintf(head, sizeof head, "T %lld\n", (long long)length);
        record(tag, fd, head, NULL, 0);
        errno = saved;
    }
    snapshot();
    if (kill_now)
        kill(getpid(), SIGKILL);
    return result;
}

int ftruncate(int fd, off_t length)
{
    int tag = watched(fd);
    if (tag < 0)
        return NEXT(ftruncate)(fd, length);
    return watched_truncate(tag, fd, length, NEXT(ftruncate));
}

int ftruncate64(int fd, off64_t length)
{
    int tag = watched(fd);
    if (tag < 0)
        return NEXT(ftruncate64)(fd, length);
    return watched_truncate(tag, fd, length, NEXT(ftruncate64));
}
