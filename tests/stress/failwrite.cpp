// SPDX-License-Identifier: GPL-3.0-or-later
// LD_PRELOAD shim of tests/stress/faults.sh: fails one write or sync on the
// word list database (WordLists.sdb and its -journal, -wal and -shm files).
//   KELMORA_FAIL_AT=N          the Nth such call fails; 0 only counts
//   KELMORA_FAIL_ERRNO=EIO     or ENOSPC: the error the failed call gives
//   KELMORA_FAIL_STAYS=1       every call from the Nth on fails (a disk that stays full)
//   KELMORA_FAIL_COUNT_FILE=F  the number of calls seen is written to F at exit
// Calls on other files (the error log, stdout) pass untouched and uncounted.
#include <dlfcn.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

long failAt = 0;
bool stays = false;
int failErrno = EIO;
std::atomic<long> calls{0};
std::atomic<int> fired{0};

/// The next definition of a wrapped call, looked up once.
template <class F>
F* real(const char* name)
{
    return reinterpret_cast<F*>(dlsym(RTLD_NEXT, name));
}

__attribute__((constructor)) void setUp()
{
    const char* at = getenv("KELMORA_FAIL_AT");
    failAt = at ? std::strtol(at, nullptr, 10) : 0;
    const char* s = getenv("KELMORA_FAIL_STAYS");
    stays = s && std::strcmp(s, "1") == 0;
    const char* e = getenv("KELMORA_FAIL_ERRNO");
    failErrno = e && std::strcmp(e, "ENOSPC") == 0 ? ENOSPC : EIO;
}

__attribute__((destructor)) void tearDown()
{
    const char* path = getenv("KELMORA_FAIL_COUNT_FILE");
    if (!path)
        return;
    FILE* f = std::fopen(path, "w");
    if (!f)
        return;
    std::fprintf(f, "%ld %d\n", calls.load(), fired.load());
    std::fclose(f);
}

bool isDatabase(int fd)
{
    // Read each time, not cached: descriptors are closed and reused all along.
    char link[64];
    char target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const int saved = errno;
    const ssize_t n = readlink(link, target, sizeof target - 1);
    errno = saved;
    if (n <= 0)
        return false;
    target[n] = '\0';
    const char* base = std::strrchr(target, '/');
    base = base ? base + 1 : target;
    static const char* const names[] = {"WordLists.sdb", "WordLists.sdb-journal", "WordLists.sdb-wal",
                                        "WordLists.sdb-shm"};
    for (const char* name : names)
        if (std::strcmp(base, name) == 0)
            return true;
    return false;
}

/// True when this call is the one to fail (errno is then set).
bool failsNow(int fd, const char* what)
{
    if (!isDatabase(fd))
        return false;
    const long n = calls.fetch_add(1) + 1;
    if (failAt <= 0 || n < failAt || (n > failAt && !stays))
        return false;
    if (fired.exchange(1) != 0) {
        errno = failErrno;
        return true;
    }
    char line[96];
    const int len =
        std::snprintf(line, sizeof line, "failwrite: call %ld (%s on fd %d) fails\n", n, what, fd);
    if (len > 0) {
        // Straight through the real write, so the note is neither counted nor failed.
        static auto* realWrite = real<ssize_t(int, const void*, size_t)>("write");
        [[maybe_unused]] const ssize_t ignored = realWrite(STDERR_FILENO, line, size_t(len));
    }
    errno = failErrno;
    return true;
}

} // namespace

extern "C" {

ssize_t write(int fd, const void* buf, size_t count)
{
    static auto* real_write = real<ssize_t(int, const void*, size_t)>("write");
    if (failsNow(fd, "write"))
        return -1;
    return real_write(fd, buf, count);
}

ssize_t pwrite(int fd, const void* buf, size_t count, off_t offset)
{
    static auto* real_pwrite = real<ssize_t(int, const void*, size_t, off_t)>("pwrite");
    if (failsNow(fd, "pwrite"))
        return -1;
    return real_pwrite(fd, buf, count, offset);
}

ssize_t pwrite64(int fd, const void* buf, size_t count, off64_t offset)
{
    static auto* real_pwrite64 = real<ssize_t(int, const void*, size_t, off64_t)>("pwrite64");
    if (failsNow(fd, "pwrite64"))
        return -1;
    return real_pwrite64(fd, buf, count, offset);
}

ssize_t writev(int fd, const struct iovec* iov, int iovcnt)
{
    static auto* real_writev = real<ssize_t(int, const struct iovec*, int)>("writev");
    if (failsNow(fd, "writev"))
        return -1;
    return real_writev(fd, iov, iovcnt);
}

int fsync(int fd)
{
    static auto* real_fsync = real<int(int)>("fsync");
    if (failsNow(fd, "fsync"))
        return -1;
    return real_fsync(fd);
}

int fdatasync(int fd)
{
    static auto* real_fdatasync = real<int(int)>("fdatasync");
    if (failsNow(fd, "fdatasync"))
        return -1;
    return real_fdatasync(fd);
}

} // extern "C"
