// Reading and replacing save files on Windows: the temporary file is written, flushed to the disk with
// FlushFileBuffers and moved over the save file with MoveFileExW(MOVEFILE_REPLACE_EXISTING |
// MOVEFILE_WRITE_THROUGH), which returns only once the move is on the disk, so a crash leaves the old
// file or the new one, never a mix. Every path goes through the wide-character API.
#include "platform/game_path.h"
#include "save/save_file.h"
#include "save/save_file_io.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace lcq {
namespace {

// Writes all bytes; false (with the system's error kept) on failure.
bool writeAll(HANDLE file, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        DWORD written = 0;
        if (!WriteFile(file, data, DWORD(size), &written, nullptr)) return false;
        data += written;
        size -= written;
    }
    return true;
}

// Runs one step of a write, unless a test makes it fail first. The error of a failed step, the
// injected one or the system's, lands in `error`.
template <typename Action>
bool runStep(const WriteStep step, const std::filesystem::path& target, unsigned long& error, Action action) {
    if (const int injected = injectedWriteFailure(step, target)) {
        error = unsigned(injected);
        return false;
    }
    if (action()) return true;
    error = GetLastError();
    return false;
}

void noteFailure(const std::filesystem::path& target, const char* what, const unsigned long error) {
    char reason[256] = "";
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, DWORD(error), 0,
                   reason, sizeof reason, nullptr);
    std::string text(reason);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    std::fprintf(stderr, "lcq: could not save %s (%s): error %lu %s\n", utf8Path(target).c_str(), what, error,
                 text.c_str());
}

} // namespace

std::optional<SaveBytes> readSaveFileFromDisk(const std::filesystem::path& dataDir,
                                              const std::string_view name) {
    const std::filesystem::path path = dataDir / name;
    // A folder cannot be opened this way, and a device standing where a save file belongs is refused.
    HANDLE file =
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        return std::nullopt;
    }
    SaveBytes bytes(kMaxSaveFileBytes);
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        DWORD got = 0;
        if (!ReadFile(file, bytes.data() + filled, DWORD(bytes.size() - filled), &got, nullptr)) {
            CloseHandle(file);
            return std::nullopt;
        }
        if (got == 0) break;
        filled += got;
    }
    CloseHandle(file);
    bytes.resize(filled);
    return bytes;
}

bool prepareTemporary(const std::filesystem::path& target, const std::filesystem::path& temporary,
                      const SaveBytes& bytes) {
    unsigned long error = 0;
    HANDLE file = INVALID_HANDLE_VALUE;
    if (!runStep(WriteStep::kCreate, target, error, [&] {
            file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
            return file != INVALID_HANDLE_VALUE;
        })) {
        noteFailure(target, "create", error);
        return false;
    }
    const char* what = "write";
    bool written = true;
    if (const int injected = injectedWriteFailure(WriteStep::kWrite, target)) {
        writeAll(file, bytes.data(), bytes.size() / 2); // as a disk that fills up
        error = unsigned(injected);
        written = false;
    } else if (!writeAll(file, bytes.data(), bytes.size())) {
        error = GetLastError();
        written = false;
    }
    if (written) {
        what = "sync";
        written = runStep(WriteStep::kSync, target, error, [file] { return FlushFileBuffers(file) != 0; });
    }
    // The handle is closed exactly once, whether or not a test makes the close report a failure.
    const int injectedClose = injectedWriteFailure(WriteStep::kClose, target);
    const bool closed = CloseHandle(file) != 0;
    if (written && (!closed || injectedClose != 0)) {
        written = false;
        what = "close";
        error = injectedClose != 0 ? unsigned(injectedClose) : GetLastError();
    }
    if (!written) {
        DeleteFileW(temporary.c_str());
        noteFailure(target, what, error);
    }
    return written;
}

bool publishTemporary(const std::filesystem::path&, const std::filesystem::path& target,
                      const std::filesystem::path& temporary) {
    unsigned long error = 0;
    if (!runStep(WriteStep::kRename, target, error, [&] {
            return MoveFileExW(temporary.c_str(), target.c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
        })) {
        DeleteFileW(temporary.c_str());
        noteFailure(target, "rename", error);
        return false;
    }
    // MOVEFILE_WRITE_THROUGH has already made the move durable; the step stays so that a test sees the
    // same steps on every system.
    if (!runStep(WriteStep::kSyncFolder, target, error, [] { return true; }))
        noteFailure(target, "sync of the folder; the new file is in place", error);
    return true;
}

void removeSaveFile(const std::filesystem::path& path) {
    DeleteFileW(path.c_str());
}

} // namespace lcq
