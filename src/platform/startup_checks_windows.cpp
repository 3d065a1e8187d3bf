// The start-up checks that differ by system, on Windows: the folder lock with LockFileEx on a handle
// kept open for the life of the program, a file's open error by GetLastError.
#include "platform/startup_checks.h"

#include <windows.h>

namespace lcq {

std::string fileOpenProblem(const std::filesystem::path& file) {
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
        return {};
    }
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return "missing";
    if (error == ERROR_ACCESS_DENIED) return "permission denied";
    return "error " + std::to_string(error);
}

FolderLock lockGameFolder(const std::filesystem::path& folder) {
    // The handle stays open for the life of the program: closing it would drop the lock. Without
    // FILE_SHARE_DELETE nobody can delete the file while it is open.
    HANDLE handle =
        CreateFileW((folder / "lcq.lock").c_str(), GENERIC_READ | GENERIC_WRITE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return FolderLock::kLockFailed;
    if (GetFileType(handle) != FILE_TYPE_DISK) { // a device or pipe standing at the name is no lock
        CloseHandle(handle);
        return FolderLock::kLockFailed;
    }
    OVERLAPPED whole{};
    if (LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole))
        return FolderLock::kLocked;
    const DWORD error = GetLastError();
    CloseHandle(handle);
    return error == ERROR_LOCK_VIOLATION ? FolderLock::kInUse : FolderLock::kLockFailed;
}

} // namespace lcq
