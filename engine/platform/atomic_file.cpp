#include "engine/platform/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/log.h"

namespace engine {

namespace {

int systemOpen(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

const FileCalls kSystemCalls{systemOpen, ::write, ::fsync, ::close, ::rename};

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

std::string describe(const char* what, const std::filesystem::path& path, int errorNumber) {
    return std::string(what) + " '" + path.string() + "': " + std::strerror(errorNumber);
}

// Unique per process and call, so concurrent writers never share a temp file.
std::filesystem::path temporaryPathFor(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temporary = file;
    temporary += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
    return temporary;
}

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

FileCalls& fileCalls() {
    static FileCalls calls = kSystemCalls;
    return calls;
}

const FileCalls& systemFileCalls() { return kSystemCalls; }

bool writeFileAtomically(const std::filesystem::path& file, std::string_view contents,
                         std::string* error) {
    const std::filesystem::path temporary = temporaryPathFor(file);
    const FileCalls& sys = fileCalls();
    int fd = sys.open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        setError(error, describe("cannot create temporary file", temporary, errno));
        return false;
    }

    auto failAndRemove = [&](const char* what, const std::filesystem::path& path) {
        int failure = errno;
        if (fd >= 0) sys.close(fd);
        ::unlink(temporary.c_str());
        setError(error, describe(what, path, failure));
        return false;
    };

    // Keeps the old file's permissions (umask already applied to new files).
    struct stat old {};
    if (::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);

    if (!writeAll(fd, contents)) return failAndRemove("cannot write", temporary);
    if (sys.fsync(fd) != 0) return failAndRemove("cannot sync", temporary);
    int closed = sys.close(fd);
    fd = -1;
    if (closed != 0) return failAndRemove("cannot close", temporary);
    if (sys.rename(temporary.c_str(), file.c_str()) != 0) return failAndRemove("cannot replace", file);

    std::filesystem::path folder = file.parent_path();
    syncFolder(folder.empty() ? std::filesystem::path(".") : folder);
    return true;
}

std::optional<std::string> readWholeFile(const std::filesystem::path& file, std::string* error) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        setError(error, describe("cannot open", file, errno));
        return std::nullopt;
    }
    std::string contents;
    char buffer[16384];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            int failure = errno;
            ::close(fd);
            setError(error, describe("cannot read", file, failure));
            return std::nullopt;
        }
        if (got == 0) break;
        contents.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return contents;
}

}  // namespace engine
