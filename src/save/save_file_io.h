#pragma once
// Shared by save_file.cpp and the file of each system that reads and writes the bytes
// (save_file_posix.cpp, save_file_windows.cpp).
#include "save/save_file.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace lcq {

// 0, or the errno the running test makes this step of a save write fail with.
int injectedWriteFailure(WriteStep step, const std::filesystem::path& target);

// The bytes of DATA/name on the disk (at most kMaxSaveFileBytes), whatever an open transaction noted.
std::optional<SaveBytes> readSaveFileFromDisk(const std::filesystem::path& dataDir, std::string_view name);

// Creates `temporary` holding the bytes, flushed to the disk and closed. On failure the temporary file
// is removed and one line names the save file and the reason.
bool prepareTemporary(const std::filesystem::path& target, const std::filesystem::path& temporary,
                      const SaveBytes& bytes);

// Moves the prepared temporary file over the save file, durably. On failure the temporary file is
// removed and one line names the save file and the reason.
bool publishTemporary(const std::filesystem::path& dataDir, const std::filesystem::path& target,
                      const std::filesystem::path& temporary);

// Removes the file if it is there.
void removeSaveFile(const std::filesystem::path& path);

} // namespace lcq
