#pragma once
// What the game needs from the operating system itself, where Linux, Windows and the browser differ:
// where the program is, where its font is, the local time, the hard stop the kill tests use, and
// keeping written files. One file per system implements it (os_posix.cpp, os_windows.cpp, os_web.cpp);
// the build picks the one for its target.
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

namespace lcq::os {

// The running program's own file, or an empty path when the system cannot say.
std::filesystem::path programFile();

// The folder the game runs from when none is given: on Windows the folder of the .exe, where the
// unpacked zip keeps DATA\ and SE\ beside the program and the save files go into DATA\; empty on
// Linux, where an installed game makes a folder of each player's own (see game_folder.h).
std::filesystem::path programGameFolder();

// std::fopen for a path, whatever characters it holds (on Windows through the wide-character API).
std::FILE* openFile(const std::filesystem::path& path, const char* mode);

// A new file for writing text, or null (errno set) when anything, a file or a link, already stands at
// its name: what the game creates for itself is never written through a link.
std::FILE* createNewFile(const std::filesystem::path& path);

// Writes straight to the file's descriptor, past stdio's buffer, so that the count is exact even when
// the disk refuses part of it: the bytes written (all, or fewer on a failure, errno set).
std::size_t writeDirect(std::FILE* file, const char* data, std::size_t size);

// The font of every text: Debian's IPA Gothic on Linux, the copy shipped beside lcq.exe on Windows.
std::string defaultFontPath();

// Freed big picture buffers stay with the process (glibc's allocator would give them back at once):
// fresh pages are slow to fault in, and every scene entry frees and loads several full-screen
// pictures. Nothing to do on Windows.
void keepFreedMemory();

// The broken-down local time of t.
std::tm localTime(std::time_t t);

// Ends the process at once, as a power cut would: no destructor, no flush of the program's own,
// nothing of its shutdown runs.
[[noreturn]] void killNow();

// The terminal closing (SIGHUP where there is one) ends the game as SIGTERM does: SDL turns SIGTERM
// into a quit event, and the frame loop ends cleanly on it.
void endOnHangUp();

// Makes the files written so far outlive the program; false when that failed. On a disk they already
// do once written and renamed, so there is nothing to do. In the browser the player's folder lives in
// memory, and this copies it into the browser's storage, which may refuse (full, or private browsing).
bool persistWrites();

} // namespace lcq::os
