// Reading and replacing save files on Windows: the temporary file is created new (CREATE_NEW, so never
// through a link standing at its name), written, flushed to the disk with FlushFileBuffers and moved
// over the save file with MoveFileExW(MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH), which returns
// only once the move is on the disk, so a crash leaves the old file or the new one, never a mix. Every
// path goes through the wide-character API.
#include "save/save_file.h"
#include "save/save_file_io.h"

#include <windows.h>

#include <cstring>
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

// Why a step failed: the errno a test injected, or the system's error.
struct StepError {
    int injected = 0;
    DWORD system = 0;
};

// Runs one step of a write, unless a test makes it fail first; the error of a failed step lands in
// `error`.
template <typename Action>
bool runStep(const WriteStep step, const std::filesystem::path& target, StepError& error, Action action) {
    if (const int injected = injectedWriteFailure(step, target)) {
        error = {injected, 0};
        return false;
    }
    if (action()) return true;
    error = {0, GetLastError()};
    return false;
}

void noteStepError(const std::filesystem::path& target, const char* what, const StepError& error) {
    if (error.injected != 0) {
        noteFailure(target, what, std::strerror(error.injected), problemOfErrno(error.injected));
        return;
    }
    char reason[256] = "";
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error.system, 0,
                   reason, sizeof reason, nullptr);
    std::string text = "error " + std::to_string(error.system) + " " + reason;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    const bool noRoom = error.system == ERROR_DISK_FULL || error.system == ERROR_HANDLE_DISK_FULL;
    noteFailure(target, what, text.c_str(), noRoom ? SaveProblem::kNoRoom : SaveProblem::kRefused);
}

// A new file at `path`, never one that is there: a file or a link a kill left at the name is deleted
// (the link itself) and the file made again.
HANDLE createNew(const std::filesystem::path& path) {
    auto create = [&] {
        return CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    };
    HANDLE file = create();
    if (file != INVALID_HANDLE_VALUE) return file;
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return INVALID_HANDLE_VALUE;
    if (!DeleteFileW(path.c_str())) return INVALID_HANDLE_VALUE;
    return create();
}

} // namespace

std::optional<SaveBytes> readFileFromDisk(const std::filesystem::path& path, const std::size_t cap) {
    // A folder cannot be opened this way, and a device standing where a save file belongs is refused.
    HANDLE file =
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        return std::nullopt;
    }
    SaveBytes bytes(cap);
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
                      const std::span<const std::uint8_t> bytes) {
    StepError error;
    HANDLE file = INVALID_HANDLE_VALUE;
    if (!runStep(WriteStep::kCreate, target, error, [&] {
            file = createNew(temporary);
            return file != INVALID_HANDLE_VALUE;
        })) {
        noteStepError(target, "create", error);
        return false;
    }
    const char* what = "write";
    bool written = true;
    if (const int injected = injectedWriteFailure(WriteStep::kWrite, target)) {
        writeAll(file, bytes.data(), bytes.size() / 2); // as a disk that fills up
        error = {injected, 0};
        written = false;
    } else if (!writeAll(file, bytes.data(), bytes.size())) {
        error = {0, GetLastError()};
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
        error = injectedClose != 0 ? StepError{injectedClose, 0} : StepError{0, GetLastError()};
    }
    if (!written) {
        DeleteFileW(temporary.c_str());
        noteStepError(target, what, error);
    }
    return written;
}

bool renameTemporary(const std::filesystem::path& target, const std::filesystem::path& temporary) {
    StepError error;
    if (runStep(WriteStep::kRename, target, error, [&] {
            return MoveFileExW(temporary.c_str(), target.c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
        }))
        return true;
    DeleteFileW(temporary.c_str());
    noteStepError(target, "rename", error);
    return false;
}

void syncSaveFolder(const std::filesystem::path&, const std::filesystem::path& target) {
    // MOVEFILE_WRITE_THROUGH has already made each move durable; the step stays so that a test sees the
    // same steps on every system.
    StepError error;
    if (!runStep(WriteStep::kSyncFolder, target, error, [] { return true; }))
        noteStepError(target, "sync of the folder; the new file is in place", error);
}

bool removeCommitRecord(const std::filesystem::path& record) {
    StepError error;
    if (runStep(WriteStep::kRemove, record, error,
                [&] { return DeleteFileW(record.c_str()) != 0 || GetLastError() == ERROR_FILE_NOT_FOUND; }))
        return true;
    noteStepError(record, "remove", error);
    return false;
}

void removeSaveFile(const std::filesystem::path& path) {
    DeleteFileW(path.c_str());
}

} // namespace lcq
