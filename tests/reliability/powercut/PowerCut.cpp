// SPDX-License-Identifier: GPL-3.0-or-later
// A power cut for a test run, preloaded into a program (LD_PRELOAD), never
// part of the shipped one. It sits under every file the program writes below
// POWERCUT_ROOT, SQLite's included (its unix layer calls these same functions),
// and remembers what each sync made durable: the sectors written since a
// file's last sync, and the creations, renames and removals in a folder since
// that folder's last sync. At the cut it loses what a power cut may lose:
// each file's unsynced sectors dropped, torn (some sectors written, some not)
// or kept; the folders' unsynced changes undone from the newest back to a
// point chosen at random (a file system's journal keeps them in order). Every
// choice comes from POWERCUT_SEED, so a cut can be played again; with
// POWERCUT_LOSE_ALL set, everything unsynced is lost instead. Then the
// process ends at once, with the exit code 86.
//
// When: at the POWERCUT_AT'th change to a file under the root (a write, a
// truncation, a sync, a creation, a rename, a removal) after powercut_arm();
// or at the first change after SIGUSR2. Without POWERCUT_AT and without the
// signal nothing is lost, and powercut_finish() tells how many changes there
// were, so that a test knows how many moments there are to cut at; a cut set
// for the change after the last comes when the program calls it.

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

constexpr off_t sector = 512;
constexpr int cutExitCode = 86;

// The C library's own functions, found past this library.
template <typename Function> Function real(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}
#define REAL(name) static const auto real_##name = real<decltype(&::name)>(#name)

// A generator that gives the same choices for the same seed.
struct Choices {
    uint64_t state;
    uint64_t next()
    {
        uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    uint64_t below(uint64_t n) { return n == 0 ? 0 : next() % n; }
};

// A file written since the layer started watching it.
struct File {
    int handle = -1; // the layer's own, for writing the old content back
    std::string path;
    off_t durableSize = 0;
    std::map<off_t, std::string> oldSectors; // by sector number, as last synced
    bool changed = false;
};

// A change to a folder's entries not yet made durable by a sync of the
// folders it touched.
struct FolderChange {
    enum Kind { Created, Renamed, Removed, MadeFolder } kind;
    std::string path; // created, removed, made; renamed: the new name
    std::string from; // renamed: the old name
    std::string kept; // a link to what the change replaced or removed
    std::vector<std::string> folders; // still to be synced
};

struct Layer {
    std::recursive_mutex lock;
    std::string root;
    std::string stash;
    bool armed = false;
    bool loseAll = false; // the worst a cut can do, instead of chance
    long changes = 0;
    long cutAt = 0;
    Choices choices{0};
    std::map<std::pair<dev_t, ino_t>, std::unique_ptr<File>> files;
    std::map<int, File*> byHandle;
    std::map<int, std::string> folderHandles;
    std::vector<FolderChange> folderChanges;
    long kept = 0;
};

std::atomic<bool> cutRequested{false};

Layer& layer()
{
    static Layer* const instance = new Layer; // lives until the process ends
    return *instance;
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string absolute(const char* path)
{
    if (path == nullptr)
        return {};
    if (path[0] == '/')
        return path;
    char here[PATH_MAX];
    if (getcwd(here, sizeof here) == nullptr)
        return path;
    return std::string(here) + "/" + path;
}

std::string pathOfHandle(int handle);

// The full name of name, relative to the folder open as handle.
std::string pathAt(int folder, const char* name)
{
    if (folder == AT_FDCWD || name == nullptr || name[0] == '/')
        return absolute(name);
    return pathOfHandle(folder) + "/" + name;
}

bool watched(const std::string& path)
{
    const Layer& l = layer();
    return !l.root.empty() && path.compare(0, l.root.size(), l.root) == 0
        && path.compare(0, l.stash.size(), l.stash) != 0;
}

std::string pathOfHandle(int handle)
{
    char link[64];
    char target[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", handle);
    const ssize_t length = readlink(link, target, sizeof target - 1);
    return length > 0 ? std::string(target, size_t(length)) : std::string();
}

bool exists(const std::string& path)
{
    struct stat status;
    return lstat(path.c_str(), &status) == 0;
}

// A hard link to what is at path, so that a power cut can bring it back.
std::string keep(const std::string& path)
{
    Layer& l = layer();
    struct stat status;
    if (lstat(path.c_str(), &status) != 0 || S_ISDIR(status.st_mode))
        return {};
    const std::string kept = l.stash + "/" + std::to_string(++l.kept);
    return link(path.c_str(), kept.c_str()) == 0 ? kept : std::string();
}

void report(const char* format, ...)
{
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    if (length > 0) {
        REAL(write);
        real_write(2, text, size_t(std::min<int>(length, int(sizeof text) - 1)));
    }
}

// What a power cut leaves of one file's unsynced sectors.
void loseData(File& file, Choices& choices)
{
    REAL(pwrite64);
    REAL(ftruncate64);
    struct stat status;
    if (!file.changed || fstat(file.handle, &status) != 0)
        return;
    const int kind = layer().loseAll ? 0 : int(choices.below(3)); // 0 dropped, 1 torn, 2 kept
    if (kind == 2)
        return;
    for (const auto& [number, old] : file.oldSectors) {
        if (kind == 0 || choices.below(2) == 0)
            real_pwrite64(file.handle, old.data(), old.size(), number * sector);
    }
    off_t size = file.durableSize;
    if (kind == 1 && status.st_size > file.durableSize) {
        // The file grew: it ends at a sector boundary in the new part, and
        // some sectors of the new part were never written.
        const off_t firstNew = (file.durableSize + sector - 1) / sector;
        const off_t sectors = (status.st_size + sector - 1) / sector - firstNew;
        size = std::min<off_t>(
            status.st_size, (firstNew + off_t(choices.below(sectors + 1))) * sector);
        const std::string zeros(size_t(sector), '\0');
        for (off_t number = firstNew; number * sector < size; ++number) {
            if (choices.below(4) == 0)
                real_pwrite64(file.handle, zeros.data(), zeros.size(), number * sector);
        }
    }
    if (size != status.st_size)
        real_ftruncate64(file.handle, size);
    report("powercut: %s %s, durable %lld bytes, now %lld\n", file.path.c_str(),
        kind == 0 ? "dropped" : "torn", (long long)file.durableSize, (long long)size);
}

void undo(const FolderChange& change)
{
    REAL(rename);
    REAL(unlink);
    switch (change.kind) {
    case FolderChange::Created:
        real_unlink(change.path.c_str());
        break;
    case FolderChange::MadeFolder:
        real_rename(change.path.c_str(),
            (layer().stash + "/folder" + std::to_string(++layer().kept)).c_str());
        break;
    case FolderChange::Renamed:
        real_rename(change.path.c_str(), change.from.c_str());
        if (!change.kept.empty())
            real_rename(change.kept.c_str(), change.path.c_str());
        break;
    case FolderChange::Removed:
        if (!change.kept.empty())
            real_rename(change.kept.c_str(), change.path.c_str());
        break;
    }
    static const char* const names[] = {"creation", "rename", "removal", "new folder"};
    report("powercut: undid the %s of %s\n", names[change.kind], change.path.c_str());
}

[[noreturn]] void cut()
{
    Layer& l = layer();
    report("powercut: cut at change %ld\n", l.changes);
    for (auto& [key, file] : l.files)
        loseData(*file, l.choices);
    // Journaled folders keep their changes in order: some first ones last.
    const size_t keptChanges = l.loseAll ? 0 : l.choices.below(l.folderChanges.size() + 1);
    for (size_t i = l.folderChanges.size(); i > keptChanges; --i)
        undo(l.folderChanges[i - 1]);
    _exit(cutExitCode);
}

// Counts one change to a watched file; the cut comes before the change
// it was set for.
void change()
{
    Layer& l = layer();
    if (!l.armed)
        return;
    ++l.changes;
    if ((l.cutAt > 0 && l.changes >= l.cutAt) || cutRequested.load())
        cut();
}

File* fileOf(int handle)
{
    const auto found = layer().byHandle.find(handle);
    return found == layer().byHandle.end() ? nullptr : found->second;
}

void watchHandle(int handle, const std::string& path)
{
    Layer& l = layer();
    struct stat status;
    if (handle < 0 || fstat(handle, &status) != 0)
        return;
    if (S_ISDIR(status.st_mode)) {
        l.folderHandles[handle] = path;
        return;
    }
    if (!S_ISREG(status.st_mode))
        return;
    auto& file = l.files[{status.st_dev, status.st_ino}];
    if (!file) {
        REAL(open64);
        file = std::make_unique<File>();
        file->handle
            = real_open64(("/proc/self/fd/" + std::to_string(handle)).c_str(), O_RDWR | O_CLOEXEC);
        file->durableSize = status.st_size;
    }
    file->path = path;
    if (file->handle >= 0)
        l.byHandle[handle] = file.get();
}

// Keeps the sectors of [offset, offset + length) as they were last synced.
void beforeWrite(File& file, off_t offset, off_t length)
{
    REAL(pread64);
    file.changed = true;
    const off_t end = std::min(offset + length, file.durableSize);
    for (off_t number = offset / sector; number * sector < end; ++number) {
        if (file.oldSectors.count(number) != 0)
            continue;
        std::string old(size_t(sector), '\0');
        const ssize_t read = real_pread64(file.handle, old.data(), old.size(), number * sector);
        old.resize(size_t(std::max<ssize_t>(read, 0)));
        file.oldSectors[number] = old;
    }
}

void synced(int handle)
{
    Layer& l = layer();
    if (File* file = fileOf(handle)) {
        struct stat status;
        if (fstat(file->handle, &status) == 0)
            file->durableSize = status.st_size;
        file->oldSectors.clear();
        file->changed = false;
        return;
    }
    const auto folder = l.folderHandles.find(handle);
    if (folder == l.folderHandles.end())
        return;
    // A change is durable once every folder it touched was synced after it.
    for (FolderChange& pending : l.folderChanges)
        std::erase(pending.folders, folder->second);
    std::erase_if(
        l.folderChanges, [](const FolderChange& pending) { return pending.folders.empty(); });
}

void recordFolderChange(FolderChange change)
{
    Layer& l = layer();
    if (!l.armed)
        return;
    change.folders.push_back(folderOf(change.path));
    if (change.kind == FolderChange::Renamed && folderOf(change.from) != change.folders.front())
        change.folders.push_back(folderOf(change.from));
    l.folderChanges.push_back(std::move(change));
}

int opened(int handle, const std::string& path, int flags, bool wasThere)
{
    if (handle < 0 || !watched(path))
        return handle;
    std::lock_guard guard(layer().lock);
    if ((flags & O_CREAT) != 0 && !wasThere)
        recordFolderChange({FolderChange::Created, path, {}, {}, {}});
    watchHandle(handle, path);
    if ((flags & O_TRUNC) != 0) {
        if (File* file = fileOf(handle); file != nullptr && layer().armed)
            beforeWrite(*file, 0, file->durableSize);
    }
    return handle;
}

bool createsFile(const std::string& path, int flags)
{
    return (flags & O_CREAT) != 0 && watched(path) && !exists(path);
}

int openFile(int folder, const char* name, int flags, mode_t mode)
{
    REAL(openat64);
    const std::string path = pathAt(folder, name);
    if (!watched(path))
        return real_openat64(folder, name, flags, mode);
    std::lock_guard guard(layer().lock);
    const bool wasThere = exists(path);
    if ((flags & O_CREAT) != 0 && !wasThere)
        change();
    return opened(real_openat64(folder, name, flags, mode), path, flags, wasThere);
}

mode_t modeOf(int flags, va_list& arguments)
{
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? mode_t(va_arg(arguments, int)) : 0;
}

ssize_t writeAt(int handle, const void* data, size_t length, off_t offset, bool positioned)
{
    REAL(pwrite64);
    REAL(write);
    Layer& l = layer();
    std::unique_lock guard(l.lock);
    File* file = fileOf(handle);
    if (file == nullptr || !l.armed) {
        guard.unlock();
        return positioned ? real_pwrite64(handle, data, length, offset)
                          : real_write(handle, data, length);
    }
    change();
    if (!positioned) {
        offset = (fcntl(handle, F_GETFL) & O_APPEND) != 0 ? lseek(handle, 0, SEEK_END)
                                                          : lseek(handle, 0, SEEK_CUR);
    }
    beforeWrite(*file, offset, off_t(length));
    return positioned ? real_pwrite64(handle, data, length, offset)
                      : real_write(handle, data, length);
}

int truncated(int handle, off_t size)
{
    REAL(ftruncate64);
    Layer& l = layer();
    std::lock_guard guard(l.lock);
    if (File* file = fileOf(handle); file != nullptr && l.armed) {
        change();
        beforeWrite(*file, size, file->durableSize);
    }
    return real_ftruncate64(handle, size);
}

int syncHandle(int handle, int (*sync)(int))
{
    Layer& l = layer();
    std::lock_guard guard(l.lock);
    const bool ours = fileOf(handle) != nullptr || l.folderHandles.count(handle) != 0;
    if (ours && l.armed)
        change();
    const int result = sync(handle);
    if (ours && result == 0)
        synced(handle);
    return result;
}

int renameFile(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags)
{
    REAL(renameat2);
    const std::string fromPath = pathAt(fromFolder, from);
    const std::string toPath = pathAt(toFolder, to);
    if (!watched(fromPath) && !watched(toPath))
        return real_renameat2(fromFolder, from, toFolder, to, flags);
    Layer& l = layer();
    std::lock_guard guard(l.lock);
    change();
    const std::string kept = l.armed ? keep(toPath) : std::string();
    const int result = real_renameat2(fromFolder, from, toFolder, to, flags);
    if (result == 0)
        recordFolderChange({FolderChange::Renamed, toPath, fromPath, kept, {}});
    else if (!kept.empty())
        unlink(kept.c_str());
    return result;
}

int removeFile(int folder, const char* name, int flags)
{
    REAL(unlinkat);
    const std::string path = pathAt(folder, name);
    if (!watched(path))
        return real_unlinkat(folder, name, flags);
    Layer& l = layer();
    std::lock_guard guard(l.lock);
    change();
    const std::string kept = l.armed ? keep(path) : std::string();
    const int result = real_unlinkat(folder, name, flags);
    if (result == 0 && (flags & AT_REMOVEDIR) == 0)
        recordFolderChange({FolderChange::Removed, path, {}, kept, {}});
    return result;
}

void onSignal(int)
{
    cutRequested.store(true);
}

__attribute__((constructor)) void start()
{
    Layer& l = layer();
    if (const char* root = std::getenv("POWERCUT_ROOT")) {
        char resolved[PATH_MAX];
        if (realpath(root, resolved) != nullptr) {
            l.root = std::string(resolved) + "/";
            l.stash = l.root + ".powercut-kept";
            mkdir(l.stash.c_str(), 0700);
        }
    }
    if (const char* at = std::getenv("POWERCUT_AT"))
        l.cutAt = std::atol(at);
    l.loseAll = std::getenv("POWERCUT_LOSE_ALL") != nullptr;
    if (const char* seed = std::getenv("POWERCUT_SEED"))
        l.choices.state = std::strtoull(seed, nullptr, 10);
    std::signal(SIGUSR2, onSignal);
}

} // namespace

extern "C" {

// Starts watching: what is on the disk now counts as durable.
void powercut_arm()
{
    Layer& l = layer();
    std::lock_guard guard(l.lock);
    for (auto& [key, file] : l.files) {
        struct stat status;
        if (fstat(file->handle, &status) == 0)
            file->durableSize = status.st_size;
    }
    l.armed = true;
}

// The program is about to end: a cut set for a change after the last one
// comes now, after everything it reported. The number of changes.
long powercut_finish()
{
    Layer& l = layer();
    std::lock_guard guard(l.lock);
    if (l.armed && (l.cutAt > l.changes || cutRequested.load()))
        cut();
    return l.changes;
}

int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openFile(AT_FDCWD, path, flags, mode);
}

int open64(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openFile(AT_FDCWD, path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openFile(folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openFile(folder, path, flags, mode);
}

int creat(const char* path, mode_t mode)
{
    return openFile(AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, mode);
}

int creat64(const char* path, mode_t mode)
{
    return openFile(AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, mode);
}

int close(int handle)
{
    REAL(close);
    {
        std::lock_guard guard(layer().lock);
        layer().byHandle.erase(handle);
        layer().folderHandles.erase(handle);
    }
    return real_close(handle);
}

ssize_t write(int handle, const void* data, size_t length)
{
    return writeAt(handle, data, length, 0, false);
}

ssize_t pwrite(int handle, const void* data, size_t length, off_t offset)
{
    return writeAt(handle, data, length, offset, true);
}

ssize_t pwrite64(int handle, const void* data, size_t length, off64_t offset)
{
    return writeAt(handle, data, length, offset, true);
}

ssize_t writev(int handle, const struct iovec* parts, int count)
{
    ssize_t total = 0;
    for (int i = 0; i < count; ++i) {
        const ssize_t written = writeAt(handle, parts[i].iov_base, parts[i].iov_len, 0, false);
        if (written < 0)
            return total > 0 ? total : written;
        total += written;
        if (size_t(written) < parts[i].iov_len)
            break;
    }
    return total;
}

int ftruncate(int handle, off_t size)
{
    return truncated(handle, size);
}

int ftruncate64(int handle, off64_t size)
{
    return truncated(handle, size);
}

int fsync(int handle)
{
    REAL(fsync);
    return syncHandle(handle, real_fsync);
}

int fdatasync(int handle)
{
    REAL(fdatasync);
    return syncHandle(handle, real_fdatasync);
}

int rename(const char* from, const char* to)
{
    return renameFile(AT_FDCWD, from, AT_FDCWD, to, 0);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to)
{
    return renameFile(fromFolder, from, toFolder, to, 0);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags)
{
    return renameFile(fromFolder, from, toFolder, to, flags);
}

int unlink(const char* path)
{
    return removeFile(AT_FDCWD, path, 0);
}

int unlinkat(int folder, const char* path, int flags)
{
    return removeFile(folder, path, flags);
}

int link(const char* from, const char* to)
{
    REAL(link);
    const std::string path = absolute(to);
    if (!watched(path))
        return real_link(from, to);
    std::lock_guard guard(layer().lock);
    change();
    const int result = real_link(from, to);
    if (result == 0)
        recordFolderChange({FolderChange::Created, path, {}, {}, {}});
    return result;
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags)
{
    REAL(linkat);
    const std::string path = pathAt(toFolder, to);
    if (!watched(path))
        return real_linkat(fromFolder, from, toFolder, to, flags);
    std::lock_guard guard(layer().lock);
    change();
    const int result = real_linkat(fromFolder, from, toFolder, to, flags);
    if (result == 0)
        recordFolderChange({FolderChange::Created, path, {}, {}, {}});
    return result;
}

int mkdir(const char* path, mode_t mode)
{
    REAL(mkdir);
    const std::string full = absolute(path);
    if (!watched(full))
        return real_mkdir(path, mode);
    std::lock_guard guard(layer().lock);
    change();
    const int result = real_mkdir(path, mode);
    if (result == 0)
        recordFolderChange({FolderChange::MadeFolder, full, {}, {}, {}});
    return result;
}

} // extern "C"
