#pragma once
// Shared by save_file.cpp, save_commit.cpp and the file of each system that reads and writes the bytes
// (save_file_posix.cpp, save_file_windows.cpp).
#include "save/save_file.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace lcq {

// 0, or the errno the running test makes this step of a save write fail with.
int injectedWriteFailure(WriteStep step, const std::filesystem::path& target);

// What an errno means to the player: no room (a full disk, a quota, a file-size limit) or a refusal.
SaveProblem problemOfErrno(int error);
// Keeps the reason of a failed save write for lastSaveProblem().
void noteSaveProblem(SaveProblem problem);

// The bytes of a regular file (at most `cap`), or nothing when there is no readable regular file there.
std::optional<SaveBytes> readFileFromDisk(const std::filesystem::path& path, std::size_t cap);

// The bytes of DATA/name on the disk (at most kMaxSaveFileBytes), whatever an open transaction noted.
std::optional<SaveBytes> readSaveFileFromDisk(const std::filesystem::path& dataDir, std::string_view name);

// Creates `temporary` as a new file (a file or a link left at its name by a kill is removed first,
// never written through) holding the bytes, flushed to the disk and closed. On failure the temporary
// file is removed and one line names the save file and the reason.
bool prepareTemporary(const std::filesystem::path& target, const std::filesystem::path& temporary,
                      std::span<const std::uint8_t> bytes);

// Renames the prepared temporary file over the save file. On failure the temporary file is removed and
// one line names the save file and the reason.
bool renameTemporary(const std::filesystem::path& target, const std::filesystem::path& temporary);

// Makes the renames in the folder durable. A failure is said (naming `target`) but changes nothing:
// the files are in place.
void syncSaveFolder(const std::filesystem::path& dataDir, const std::filesystem::path& target);

// Removes the commit record once the files of its action are in place; false (said) when it stays.
bool removeCommitRecord(const std::filesystem::path& record);

// Removes the file (or the link) if it is there.
void removeSaveFile(const std::filesystem::path& path);

// Writes the bytes over dir/name at once: prepareTemporary, renameTemporary, syncSaveFolder.
bool replaceFileNow(const std::filesystem::path& dir, std::string_view name,
                    std::span<const std::uint8_t> bytes);

// One line on standard error naming the save file, the step and the reason; the reason is kept for
// the player's notice.
void noteFailure(const std::filesystem::path& target, const char* what, const char* reason,
                 SaveProblem problem);

// The files of one action in one folder reach the disk together (see SaveTransaction).
struct PendingFile {
    std::string name;
    SaveBytes bytes;
};
bool commitFiles(const std::filesystem::path& dataDir, std::span<const PendingFile> files);

} // namespace lcq
