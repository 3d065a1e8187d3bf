// The system layer in the browser (and under node, where the replay driver of the web build runs on
// the real disk through Emscripten's NODERAWFS).
//
// In the browser the player's folder lives in memory and is kept in the browser's storage (IndexedDB,
// mounted by the page with Emscripten's IDBFS): persistWrites copies the files the game has written
// into that storage and waits for the browser to say whether it kept them.
#include "platform/os.h"

#include <emscripten.h>

#include <cstdio>

namespace lcq::os {

namespace {

// Starts the copy of the player's folder into the browser's storage; 0 when there is no such storage
// (under node, or a page that keeps no saves). The answer arrives later in Module.lcqStorageDone:
// 1 kept, -1 refused.
int startStorageSync() {
    return EM_ASM_INT({
        if (!Module.lcqStorage) return 0;
        Module.lcqStorageDone = 0;
        FS.syncfs(
            false, function(error) {
                if (error) console.warn('lcq: the browser did not keep the saves:', error);
                Module.lcqStorageDone = error ? -1 : 1;
            });
        return 1;
    });
}

int storageSyncResult() {
    return EM_ASM_INT({ return Module.lcqStorageDone; });
}

} // namespace

std::filesystem::path programFile() {
    return {};
}

std::filesystem::path programGameFolder() {
    return {};
}

std::FILE* openFile(const std::filesystem::path& path, const char* mode) {
    return std::fopen(path.c_str(), mode);
}


// The page puts Debian's IPA Gothic at this path of the browser's file system; under node it is the
// machine's own file.
std::string defaultFontPath() {
    return "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
}

void keepFreedMemory() {}

std::tm localTime(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

void killNow() {
    emscripten_force_exit(137);
    std::abort(); // not reached
}

void endOnHangUp() {}

bool persistWrites() {
    if (!startStorageSync()) return true;
    // The game waits here as it waits in its pauses: the page stays alive while the browser writes.
    int result = 0;
    while ((result = storageSyncResult()) == 0)
        emscripten_sleep(1);
    return result > 0;
}

} // namespace lcq::os
