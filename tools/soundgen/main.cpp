// lcq-soundgen GAMEDIR: synthesises every sound effect, music loop and voice line of the game into
// GAMEDIR/SE. The same program always writes the same bytes.
#include "sound_set.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lcq-soundgen GAMEDIR\n");
        return 2;
    }
    try {
        const lcq::soundgen::WriteSummary summary = lcq::soundgen::writeSoundSet(argv[1]);
        std::printf("lcq-soundgen: %d sounds, %.1f MB in %s/SE\n", summary.files,
                    static_cast<double>(summary.bytes) / 1e6, argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lcq-soundgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
