// The game program: the real window, the real clock, the player's mouse. Each session is recorded
// into replays/ in the game folder (--no-record turns that off); --watch FILE shows a recorded one.
#include "session_app.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    lcq::PlayOptions options;
    std::string watch;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--no-record") {
            options.record = false;
        } else if (a == "--watch" && i + 1 < argc) {
            watch = argv[++i];
        } else if (a == "--version") {
            std::printf("lcq %s\n", lcq::programVersion());
            return EXIT_SUCCESS;
        } else {
            std::fprintf(stderr, "usage: lcq [--no-record] [--watch REPLAY] [--version]\n");
            return 2;
        }
    }
    return watch.empty() ? lcq::playGame(options) : lcq::watchSession(watch);
}
