#pragma once
// Shared by save_file.cpp and the file of each system that reads and writes the bytes
// (save_file_posix.cpp, save_file_windows.cpp).
#include "save/save_file.h"

#include <filesystem>

namespace lcq {

// 0, or the errno the running test makes this step of a save write fail with.
int injectedWriteFailure(WriteStep step, const std::filesystem::path& target);

} // namespace lcq
