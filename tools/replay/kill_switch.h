#pragma once
// For the kill tests: ends the driver the hard way, with SIGKILL (TerminateProcess on Windows), after a
// chosen frame or at a chosen step of the save writes (each write creates its temporary file, writes, syncs,
// closes, renames it over the save file and syncs the folder), so that nothing of the program's own shutdown
// runs, as when the power fails. A run that is never killed says how far it got, so that a test can choose
// its kill points among the frames and save steps a script takes.
#include "platform/os.h"
#include "save/save_file.h"

#include <cerrno>
#include <cstdio>

namespace lcq::replay {

class KillSwitch final : public WriteFaults {
  public:
    // 0 for either: no kill there.
    KillSwitch(long long atFrame, long long atSaveStep) : atFrame_(atFrame), atSaveStep_(atSaveStep) {}

    bool armed() const { return atFrame_ > 0 || atSaveStep_ > 0; }

    void frameDone(long long frame) const {
        if (frame == atFrame_) die();
    }

    int failure(WriteStep step, const std::filesystem::path&) override {
        if (++saveSteps_ == atSaveStep_) die();
        // A full disk: the temporary file is created, and its write runs out of room half way.
        return diskFull_ && step == WriteStep::kWrite ? ENOSPC : 0;
    }

    // The script's "disk full" and "disk free": every save write fails as on a full disk, or none.
    void setDiskFull(bool full) { diskFull_ = full; }

    void reportNotKilled(long long frames) const {
        std::fprintf(stderr, "lcq-replay: not killed: %lld frames, %lld save steps\n", frames, saveSteps_);
    }

  private:
    static void die() {
        std::fflush(nullptr);
        os::killNow();
    }

    long long atFrame_, atSaveStep_;
    long long saveSteps_ = 0;
    bool diskFull_ = false;
};

} // namespace lcq::replay
