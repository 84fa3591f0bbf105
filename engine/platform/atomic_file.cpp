#include "engine/platform/atomic_file.h"
#include "engine/platform/file_replaced.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/log.h"

namespace engine {

namespace {

// open() is variadic, so this wrapper gives it the fixed three-argument form the table needs.
int systemOpen(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

const FileCalls kSystemCalls{systemOpen, ::write, ::fsync, ::close, ::rename, ::read};

constexpr const char* kTemporaryMark = ".tmp.";

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

std::string describe(const char* what, const std::filesystem::path& path, int errorNumber) {
    return std::string(what) + " '" + path.string() + "': " + std::strerror(errorNumber);
}

// Unique per process and call, so concurrent writers never share a temp file.
std::filesystem::path temporaryPathFor(const std::filesystem::path& file) {
    // The name stays in the target's folder, so the later rename does not cross file systems. For
    // "save.json", process 4321 and counter 7 this gives "save.json.tmp.4321.7", the form
    // isTemporaryFileName looks for.
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temporary = file;
    temporary += kTemporaryMark + std::to_string(::getpid()) + "." + std::to_string(counter++);
    return temporary;
}

// write() may take only part of the data: if 6 of 10 bytes go out, the next round starts at the
// seventh with 4 left. On failure errno is left for the caller to report.
bool writeAll(int fd, std::string_view contents) {
    const char* data = contents.data();
    size_t left = contents.size();
    while (left > 0) {
        ssize_t written = fileCalls().write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// Makes the rename itself survive a power cut. The new contents are already in
// place when this runs, so a failure here is only worth a warning.
void syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        logWarning(describe("atomic write: cannot open folder to sync", folder, errno));
        return;
    }
    // Some file systems do not sync folders and say EINVAL; nothing to do there.
    if (::fsync(fd) != 0 && errno != EINVAL) {
        logWarning(describe("atomic write: cannot sync folder", folder, errno));
    }
    ::close(fd);
}

}  // namespace

// Hands out a changeable reference, so replacing an entry affects later calls everywhere in the
// process. systemFileCalls() gives the untouched originals.
FileCalls& fileCalls() {
    static FileCalls calls = kSystemCalls;
    return calls;
}

const FileCalls& systemFileCalls() { return kSystemCalls; }

namespace {

// Writes a temporary file next to `file` with `fill(fd)`, syncs it and renames
// it over `file`. `fill` returns false with errno set, or with `*failedPath`
// naming the file a read failed on (a copy's source).
template <class Fill, class BeforeReplace = void (*)()>
bool replaceThroughTemporary(const std::filesystem::path& file, std::string* error, Fill fill,
                             BeforeReplace beforeReplace = [] {}) {
    const std::filesystem::path temporary = temporaryPathFor(file);
    const FileCalls& sys = fileCalls();
    int fd = sys.open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int failure = errno;
        setError(error, describe("cannot create temporary file", temporary, failure));
        errno = failure;
        return false;
    }

    auto failAndRemove = [&](const char* what, const std::filesystem::path& path) {
        int failure = errno;
        if (fd >= 0) sys.close(fd);
        ::unlink(temporary.c_str());
        setError(error, describe(what, path, failure));
        errno = failure;  // callers tell a full disk from a read-only one by it
        return false;
    };

    // Keeps the old file's permissions (umask already applied to new files).
    struct stat old {};
    if (::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);

    const std::filesystem::path* readFailed = nullptr;
    if (!fill(fd, readFailed)) {
        return readFailed ? failAndRemove("cannot read", *readFailed) : failAndRemove("cannot write", temporary);
    }
    if (sys.fsync(fd) != 0) return failAndRemove("cannot sync", temporary);
    int closed = sys.close(fd);
    fd = -1;
    if (closed != 0) return failAndRemove("cannot close", temporary);
    beforeReplace();
    if (sys.rename(temporary.c_str(), file.c_str()) != 0) return failAndRemove("cannot replace", file);

    std::filesystem::path folder = file.parent_path();
    syncFolder(folder.empty() ? std::filesystem::path(".") : folder);
    return true;
}

// read() through the swappable calls, retrying on EINTR.
ssize_t readSome(int fd, char* buffer, size_t size) {
    for (;;) {
        ssize_t got = fileCalls().read(fd, buffer, size);
        if (got >= 0 || errno != EINTR) return got;
    }
}

}  // namespace

bool writeFileAtomically(const std::filesystem::path& file, std::string_view contents,
                         std::string* error) {
    const bool written = replaceThroughTemporary(file, error, [&](int fd, const std::filesystem::path*&) {
        return writeAll(fd, contents);
    });
    if (written) fileReplaced(file);
    return written;
}

bool writeFileKeepingGenerations(const std::filesystem::path& file, std::string_view contents, int generations,
                                 std::string* error) {
    auto named = [&](int generation) {
        std::filesystem::path path = file;
        path += "." + std::to_string(generation);
        return path;
    };
    // Only once the new file is whole and synced do the old ones move down.
    // With no current file (a first save, or one set aside) they stay put.
    auto shiftDown = [&] {
        const FileCalls& sys = fileCalls();
        struct stat current {};
        if (generations < 1 || ::lstat(file.c_str(), &current) != 0 || !S_ISREG(current.st_mode)) return;
        for (int g = generations - 1; g >= 1; --g) {
            struct stat st {};
            if (::lstat(named(g).c_str(), &st) == 0 && sys.rename(named(g).c_str(), named(g + 1).c_str()) != 0)
                logWarning(describe("generations: cannot shift", named(g), errno));
        }
        // A second name for the old file, so the current name never goes
        // missing: the rename below then swaps in the new file at once. A
        // file system without hard links moves it instead (a crash right
        // then leaves ".1" and no current file, which a load restores from).
        if (::link(file.c_str(), named(1).c_str()) == 0) return;
        if (sys.rename(file.c_str(), named(1).c_str()) != 0)
            logWarning(describe("generations: cannot keep", file, errno));
    };
    const bool written = replaceThroughTemporary(
        file, error, [&](int fd, const std::filesystem::path*&) { return writeAll(fd, contents); }, shiftDown);
    if (written) fileReplaced(file);
    return written;
}

bool copyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to,
                        std::string* error) {
    int source = fileCalls().open(from.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (source < 0) {
        setError(error, describe("cannot open", from, errno));
        return false;
    }
    const bool copied = replaceThroughTemporary(to, error, [&](int fd, const std::filesystem::path*& readFailed) {
        char buffer[16384];
        for (;;) {
            ssize_t got = readSome(source, buffer, sizeof buffer);
            if (got < 0) {
                readFailed = &from;
                return false;
            }
            if (got == 0) return true;
            if (!writeAll(fd, std::string_view(buffer, static_cast<size_t>(got)))) return false;
        }
    });
    const int failure = errno;
    ::close(source);
    if (copied) fileReplaced(to);
    errno = failure;
    return copied;
}

// An empty file gives an empty string, while nullopt means failure. When given, tooLarge separates
// a file over the limit from one that could not be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& file, std::string* error,
                                         size_t maxBytes, bool* tooLarge) {
    if (tooLarge) *tooLarge = false;
    int fd = fileCalls().open(file.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) {
        setError(error, describe("cannot open", file, errno));
        return std::nullopt;
    }
    std::string contents;
    char buffer[16384];
    for (;;) {
        ssize_t got = readSome(fd, buffer, sizeof buffer);
        if (got < 0) {
            int failure = errno;
            ::close(fd);
            setError(error, describe("cannot read", file, failure));
            return std::nullopt;
        }
        if (got == 0) break;
        contents.append(buffer, static_cast<size_t>(got));
        // Checked after each chunk, so memory use passes the limit by at most one buffer. A file
        // of exactly maxBytes is accepted: with a limit of 20000, that size passes and 20001 is
        // refused.
        if (contents.size() > maxBytes) {
            ::close(fd);
            if (tooLarge) *tooLarge = true;
            setError(error, "'" + file.string() + "' is larger than " + std::to_string(maxBytes) + " bytes");
            return std::nullopt;
        }
    }
    ::close(fd);
    return contents;
}

bool isTemporaryFileName(const std::string& fileName) {
    // "<name>.tmp.<pid>.<counter>": digits only after the mark, one dot between.
    const size_t mark = fileName.rfind(kTemporaryMark);
    // A mark at the very start leaves no original file name in front of it.
    if (mark == std::string::npos || mark == 0) return false;
    const std::string tail = fileName.substr(mark + std::strlen(kTemporaryMark));
    const size_t dot = tail.find('.');
    // Both numbers must have at least one digit, as the digits test below would accept an empty
    // string. "a.tmp.12" fails here for want of a dot, and "a.tmp.1.2.3" fails below because "2.3"
    // is not all digits.
    if (dot == std::string::npos || dot == 0 || dot + 1 == tail.size()) return false;
    auto digits = [](std::string_view s) {
        return s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return digits(std::string_view(tail).substr(0, dot)) && digits(std::string_view(tail).substr(dot + 1));
}

// Looks at the folder itself, not at its subfolders, and returns how many files it deleted. A
// folder that does not exist yet is normal and gives 0 without a warning.
int removeLeftoverTemporaryFiles(const std::filesystem::path& folder) {
    std::error_code failure;
    std::filesystem::directory_iterator it(folder, failure);
    if (failure) {
        if (failure != std::errc::no_such_file_or_directory)
            logWarning("leftover temporary files: cannot list '" + folder.string() + "': " + failure.message());
        return 0;
    }
    int removed = 0;
    for (const std::filesystem::directory_iterator end; it != end; it.increment(failure)) {
        if (failure) {
            logWarning("leftover temporary files: cannot list '" + folder.string() + "': " + failure.message());
            break;
        }
        const std::string name = it->path().filename().string();
        if (!isTemporaryFileName(name)) continue;
        std::error_code typeFailure;
        // is_regular_file follows links, so links need the second test to be left alone.
        if (!it->is_regular_file(typeFailure) || it->is_symlink(typeFailure)) continue;
        // Another running copy of the game may be mid-write; a pid of ours is
        // a dead process's (nothing of ours writes before this runs).
        const std::string pidText = name.substr(name.rfind(kTemporaryMark) + std::strlen(kTemporaryMark));
        // strtol stops at the dot, so "4321.7" yields 4321.
        const long pid = std::strtol(pidText.c_str(), nullptr, 10);
        // Signal 0 sends nothing and only asks whether the process exists; EPERM means it does,
        // under another user. A number too large for a pid skips the question, and its file is
        // removed.
        if (pid > 0 && pid != ::getpid() && pid <= INT32_MAX && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM))
            continue;
        // A file that vanished in the meantime is neither counted nor warned about.
        if (::unlink(it->path().c_str()) == 0) {
            ++removed;
        } else if (errno != ENOENT) {
            logWarning(describe("leftover temporary files: cannot remove", it->path(), errno));
        }
    }
    if (removed > 0)
        logInfo("leftover temporary files: removed " + std::to_string(removed) + " in '" + folder.string() + "'");
    return removed;
}

}  // namespace engine
