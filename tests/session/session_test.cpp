// The session recorder, the script it writes read back by the session player, the report's message
// tail and the replays folder's housekeeping.
#include "app/crash_report.h"
#include "app/input_recorder.h"
#include "app/session_files.h"
#include "app/session_player.h"
#include "platform/fake_platform.h"
#include "platform/os.h"
#include "platform/pad.h"
#include "platform/sdl_platform.h"
#include "state/game.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace lcq {
namespace {

namespace fs = std::filesystem;

struct FrameInput {
    int x = 0, y = 0, buttons = 0;
    std::vector<int> keys; // held
    PadInput pad{};        // a pad's part of it (buttons and keys above include what it stands for)
};

// Records `frames` through a FakePlatform as the frame loop would drive it and returns the script's
// lines after the header (comments and the header left out).
class RecorderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        file_ = fs::temp_directory_path() / ("lcq-session-test-" + std::to_string(::getpid()) + ".replay");
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove(file_, ec);
    }
    std::string read() const {
        std::ifstream in(file_);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The script's commands without comments and without the header's seed, date and saves.
    std::vector<std::string> body() const {
        std::vector<std::string> lines;
        std::istringstream in(read());
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] != '#' && line.rfind("seed ", 0) != 0 &&
                line.rfind("saves ", 0) != 0 && line.rfind("date 2013-10-05 12:00:00", 0) != 0)
                lines.push_back(line);
        return lines;
    }
    static void apply(FakePlatform& fake, const FrameInput& in) {
        fake.mouseX = in.x, fake.mouseY = in.y, fake.buttons = in.buttons;
        fake.pad = in.pad;
        fake.keys = {};
        for (int k : in.keys)
            fake.keys[std::size_t(k)] = true;
    }
    // One frame as runFrame reads it: the frame starts, the input is read.
    static void frame(InputRecorder& r) {
        r.ClearScreen();
        int x = 0, y = 0;
        r.GetMousePosition(x, y);
        (void)r.GetMouseButtons();
        r.FlipScreen();
    }
    std::vector<std::string> record(const std::vector<FrameInput>& frames) {
        FakePlatform fake;
        game_.shell.flipTimeSum = 480;
        game_.shell.currentScene = 30;
        game_.shell.sceneStep = 1;
        InputRecorder r(fake, game_, std::fopen(file_.c_str(), "w"));
        r.writeHeader({7, fake.date, "S.data", "test", {}});
        for (const FrameInput& in : frames) {
            apply(fake, in);
            frame(r);
        }
        r.finish();
        return body();
    }

    fs::path file_;
    Game game_;
};

TEST_F(RecorderTest, WritesTheInputOfEachFrameAsTheDriversCommands) {
    const FrameInput at{10, 20, 0, {}};
    const FrameInput leftDown{10, 20, kMouseLeft, {}};
    const FrameInput rightDown{10, 20, kMouseRight, {}};
    const FrameInput escDown{10, 20, 0, {kKeyEsc}};
    const FrameInput quit{10, 20, 0, {kKeyLeftShift, kKeyF4}};
    const std::vector<std::string> tail{"expect scene 30", "expect step 1"};
    struct Case {
        const char* what;
        std::vector<FrameInput> frames;
        std::vector<std::string> commands; // after "move 10 20", "frames 1", "pacing 480"
    };
    const Case cases[] = {
        {"idle frames run together", {at, at, at, at}, {"frames 3"}},
        {"a click held two frames",
         {at, at, leftDown, leftDown, at},
         {"frames 1", "press left", "frames 2", "release left", "frames 1"}},
        {"a right click", {at, rightDown, at}, {"press right", "frames 1", "release right", "frames 1"}},
        {"the mouse moves with the button held",
         {at, leftDown, {30, 40, kMouseLeft, {}}, {30, 40, 0, {}}},
         {"press left", "frames 1", "move 30 40", "frames 1", "release left", "frames 1"}},
        {"a key", {at, escDown, at, at}, {"press esc", "frames 1", "release esc", "frames 2"}},
        {"both quit keys on one frame", {at, quit}, {"press lshift", "press f4", "frames 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> expected{"move 10 20", "frames 1", "pacing 480"};
        expected.insert(expected.end(), c.commands.begin(), c.commands.end());
        expected.insert(expected.end(), tail.begin(), tail.end());
        EXPECT_EQ(record(c.frames), expected);
    }
}

// The platform reports a pad's A as the left button, its Start as Esc and its pointer as the mouse; the
// recording keeps the pad's own buttons and sticks instead, which move the pointer again when played.
TEST_F(RecorderTest, WritesAPadAsThePadsOwnButtonsAndSticks) {
    auto padFrame = [](int buttons, std::vector<int> keys, std::uint32_t padButtons,
                       std::array<int, kPadAxisCount> axes = {}) {
        FrameInput in{200, 100, buttons, std::move(keys), {}}; // the pointer at 200, 100
        in.pad = {true, padButtons, axes, true, 10, 20};       // the mouse itself still at 10, 20
        return in;
    };
    const FrameInput at{10, 20, 0, {}};
    const FrameInput pointed = padFrame(0, {}, 0);
    const std::vector<std::string> tail{"expect scene 30", "expect step 1"};
    struct Case {
        const char* what;
        std::vector<FrameInput> frames;
        std::vector<std::string> commands; // after "move 10 20", "frames 1", "pacing 480"
    };
    const Case cases[] = {
        {"A, not the left button, nor the pointer's place",
         {at, padFrame(kMouseLeft, {}, padBit(kPadA)), pointed},
         {"pad press a", "frames 1", "pad release a", "frames 1"}},
        {"Start, not Esc",
         {at, padFrame(0, {kKeyEsc}, padBit(kPadStart)), pointed},
         {"pad press start", "frames 1", "pad release start", "frames 1"}},
        {"the D-pad",
         {at, padFrame(0, {}, padBit(kPadLeft)), pointed},
         {"pad press dpleft", "frames 1", "pad release dpleft", "frames 1"}},
        {"a shoulder only sets the pace",
         {at, padFrame(0, {}, padBit(kPadLeftShoulder)), pointed},
         {"frames 2"}},
        {"the right stick as sampled",
         {at, padFrame(0, {}, 0, {0, 0, 20000, 0}), padFrame(0, {}, 0, {0, 0, 20000, 0}), pointed},
         {"pad axis rightx 20000", "frames 2", "pad axis rightx 0", "frames 1"}},
        {"the mouse held with A is the mouse's",
         {at, padFrame(kMouseLeft | kMouseRight, {}, padBit(kPadA)), pointed},
         {"press right", "pad press a", "frames 1", "release right", "pad release a", "frames 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> expected{"move 10 20", "frames 1", "pacing 480"};
        expected.insert(expected.end(), c.commands.begin(), c.commands.end());
        expected.insert(expected.end(), tail.begin(), tail.end());
        EXPECT_EQ(record(c.frames), expected);
    }
}

// A frame reads one input however the real mouse moves while it runs (the game waits inside frames).
// The speed setting reaches the display through the recorder that every ordinary session plays on.
TEST_F(RecorderTest, PassesTheGameSpeedOnToThePlatform) {
    FakePlatform fake;
    InputRecorder r(fake, game_, std::fopen(file_.c_str(), "w"));
    r.SetTimeScale(4);
    EXPECT_EQ(fake.timeScale, 4);
    r.finish();
}

TEST_F(RecorderTest, AFrameSeesTheInputItStartedWith) {
    FakePlatform fake;
    InputRecorder r(fake, game_, std::fopen(file_.c_str(), "w"));
    fake.mouseX = 5, fake.mouseY = 6;
    r.ClearScreen();
    fake.mouseX = 300, fake.mouseY = 200, fake.buttons = kMouseLeft;
    fake.keys[kKeyDelete] = true;
    int x = 0, y = 0;
    r.GetMousePosition(x, y);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
    EXPECT_EQ(r.GetMouseButtons(), 0);
    EXPECT_EQ(r.IsKeyDown(kKeyDelete), 0);
    r.ClearScreen();
    r.GetMousePosition(x, y);
    EXPECT_EQ(x, 300);
    EXPECT_EQ(r.GetMouseButtons(), kMouseLeft);
    EXPECT_EQ(r.IsKeyDown(kKeyDelete), 1);
}

// The date the game reads is set before the frame that read it; a closed window ends the script.
TEST_F(RecorderTest, RecordsTheDateTheGameReadAndTheClosedWindow) {
    FakePlatform fake;
    game_.shell.flipTimeSum = 500;
    InputRecorder r(fake, game_, std::fopen(file_.c_str(), "w"));
    r.writeHeader({7, fake.date, "", "test", {}});
    frame(r);
    frame(r);
    r.ClearScreen();
    fake.date = LocalDateTime{2014, 1, 2, 3, 4, 5};
    (void)r.GetLocalDateTime();
    (void)r.GetLocalDateTime(); // the same date again: nothing more to write
    fake.closed = true;
    EXPECT_EQ(r.PumpMessages(), 1);
    r.finish();
    const std::vector<std::string> expected{
        "move 0 0", "frames 1", "pacing 500",     "frames 1",     "date 2014-01-02 03:04:05",
        "frames 1", "close",    "expect scene 0", "expect step 0"};
    EXPECT_EQ(body(), expected);
}

// A kill loses at most a second: after 60 frames without input the frames are in the file.
TEST_F(RecorderTest, FlushesAtLeastOnceASecond) {
    FakePlatform fake;
    InputRecorder r(fake, game_, std::fopen(file_.c_str(), "w"));
    r.writeHeader({7, fake.date, "", "test", {}});
    for (int i = 0; i < InputRecorder::kFlushFrames + 1; ++i)
        frame(r);
    const std::string written = read();
    EXPECT_NE(written.find("move 0 0\nframes 1\npacing 0\nframes 59\n"), std::string::npos) << written;
    r.finish();
}

// A display slower than 60 frames a second still has its frames on disk after a second.
TEST_F(RecorderTest, FlushesAfterASecondOfASlowDisplay) {
    FakePlatform fake;
    fake.flipMillis = 0;
    InputRecorder r(fake, game_, std::fopen(file_.c_str(), "w"));
    r.writeHeader({7, fake.date, "", "test", {}});
    for (int i = 0; i < 5; ++i)
        frame(r);
    EXPECT_EQ(read().find("frames"), std::string::npos);
    fake.millis += 1000;
    frame(r);
    EXPECT_NE(read().find("pacing 0\nframes 4\n"), std::string::npos) << read();
    r.finish();
}

// Random input over `count` frames.
std::vector<FrameInput> randomInput(const int count, const unsigned seed) {
    std::mt19937 random(seed);
    std::vector<FrameInput> frames;
    FrameInput in;
    for (int i = 0; i < count; ++i) {
        const int roll = int(random() % 10);
        if (roll == 0) in.x = int(random() % 768), in.y = int(random() % 480);
        if (roll == 1) in.buttons = int(random() % 4);
        frames.push_back(in);
    }
    return frames;
}

// A disk that fills during a session: the player is told once, and once there is room again nothing is
// lost; a session that ends before that says its recording ends early, and the file holds the
// beginning of the recording. The disk is a file-size limit of 400 bytes in a child process, which
// refuses every write beyond it as a full disk does; "room again" lifts the limit at frame 900.
TEST_F(RecorderTest, ADiskThatFillsIsSaidOnceAndLosesNothingOnceThereIsRoom) {
    const std::vector<FrameInput> frames = randomInput(1200, 5);
    record(frames);
    const std::string whole = read();
    for (const bool roomAgain : {true, false}) {
        fs::remove(file_);
        int said[2];
        ASSERT_EQ(::pipe(said), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(said[1], 2);
            ::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            const rlimit full{400, limit.rlim_max};
            ::setrlimit(RLIMIT_FSIZE, &full);
            FakePlatform fake;
            InputRecorder r(fake, game_, std::fopen(file_.c_str(), "w"));
            r.writeHeader({7, fake.date, "S.data", "test", {}});
            for (std::size_t i = 0; i < frames.size(); ++i) {
                if (roomAgain && i == 900) ::setrlimit(RLIMIT_FSIZE, &limit);
                apply(fake, frames[i]);
                frame(r);
            }
            r.finish();
            ::_exit(0);
        }
        ::close(said[1]);
        std::string messages;
        char buffer[4096];
        for (ssize_t n; (n = ::read(said[0], buffer, sizeof buffer)) > 0;)
            messages.append(buffer, std::size_t(n));
        ::close(said[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), 2) << messages;
        EXPECT_NE(messages.find("disk refused the recording"), std::string::npos) << messages;
        if (roomAgain) {
            EXPECT_NE(messages.find("nothing was lost"), std::string::npos) << messages;
            EXPECT_EQ(read(), whole);
        } else {
            EXPECT_NE(messages.find("ends early"), std::string::npos) << messages;
            EXPECT_EQ(read(), whole.substr(0, 400));
        }
    }
}

// What the recorder writes, the session player gives back frame by frame: random input over 3000
// frames, played through the player into the platform the game reads.
TEST_F(RecorderTest, ThePlayerGivesBackEveryFrameOfARecording) {
    std::mt19937 random(42);
    std::vector<FrameInput> frames;
    FrameInput in;
    for (int i = 0; i < 3000; ++i) {
        const int roll = int(random() % 10);
        if (roll == 0) in.x = int(random() % 768), in.y = int(random() % 480);
        if (roll == 1) in.buttons = int(random() % 4);
        if (roll == 2) {
            in.keys.clear();
            for (const RecordedKey& k : kRecordedKeys)
                if (random() % 3 == 0) in.keys.push_back(k.code);
        }
        frames.push_back(in);
    }
    record(frames);
    std::ifstream script(file_);
    std::string error;
    const std::optional<SessionScript> s = readSessionScript(script, error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->seed, 7u);
    EXPECT_EQ(s->saves, "S.data");
    ASSERT_TRUE(s->date);
    EXPECT_EQ(s->date->year, 2013);

    SdlPlatformOptions options;
    options.headless = true;
    options.scriptedInput = true;
    SdlPlatform sdl(options); // not started: only its scripted input is used
    SessionPlayer player(sdl, *s);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        ASSERT_EQ(player.PumpMessages(), 0) << "frame " << i;
        int x = 0, y = 0;
        player.GetMousePosition(x, y);
        ASSERT_EQ(x, frames[i].x) << "frame " << i;
        ASSERT_EQ(y, frames[i].y) << "frame " << i;
        ASSERT_EQ(player.GetMouseButtons(), frames[i].buttons) << "frame " << i;
        for (const RecordedKey& k : kRecordedKeys) {
            const bool held =
                std::find(frames[i].keys.begin(), frames[i].keys.end(), k.code) != frames[i].keys.end();
            ASSERT_EQ(player.IsKeyDown(k.code) != 0, held) << "frame " << i << " key " << k.name;
        }
    }
    EXPECT_EQ(player.PumpMessages(), 1); // the script has no more frames
}

TEST(SessionScriptTest, ReadsTheDriversClickAndKeyCommandsAndRefusesWhatAWatchCannotFollow) {
    std::istringstream good("seed 3\ndate 2013-10-05\nclick 10 20\nkey esc\nshot end.png\nexpect scene 30\n");
    std::string error;
    const auto s = readSessionScript(good, error);
    ASSERT_TRUE(s) << error;
    // click: move, a frame, down, a frame, up, a frame; key: down, a frame, up, a frame.
    ASSERT_EQ(s->steps.size(), 10u);
    EXPECT_EQ(s->steps[2].kind, InputStep::kButton);
    EXPECT_TRUE(s->steps[2].down);
    EXPECT_EQ(s->skipped.size(), 1u); // the shot
    EXPECT_EQ(s->endScene, 30);
    EXPECT_FALSE(s->endStep);
    std::istringstream pad("pad tap dpup\npad press a\npad axis rightx -32768\npad release a\n");
    const auto p = readSessionScript(pad, error);
    ASSERT_TRUE(p) << error;
    // tap: down, a frame, up, a frame; then a press, the stick and a release.
    ASSERT_EQ(p->steps.size(), 7u);
    EXPECT_EQ(p->steps[0].kind, InputStep::kPadButton);
    EXPECT_EQ(p->steps[0].code, kPadUp);
    EXPECT_EQ(p->steps[5].kind, InputStep::kPadAxis);
    EXPECT_EQ(p->steps[5].value, -32768);
    for (const char* bad :
         {"until scene 30\n", "frames -1\n", "press shift\n", "date 2013-13\n", "frames 1\nseed 4\n",
          "pad press select\n", "pad axis leftx 32768\n", "pad axis lefttrigger 0\n", "pad tap\n"}) {
        std::istringstream in(bad);
        EXPECT_FALSE(readSessionScript(in, error)) << bad;
    }
}

// What --watch refuses, and why: a line that is no command (a line damaged when the disk filled), a
// line or a file longer than any recording. A last line without its end was cut short: it is named
// and left out, and the rest plays.
TEST(SessionScriptTest, NamesADamagedLineAndLeavesOutALastLineCutShort) {
    struct Case {
        std::string text;
        std::string error; // empty: read
    };
    const Case cases[] = {
        {"seed 1\nframes 60\nframframes 60\nframes 2\n", "line 3: \"framframes 60\" is no command"},
        {"seed 1\nmove 1 2\n" + std::string(5000, 'x') + "\n", "line 3 is longer than any command"},
        {"seed 1\nframes 60\nframes 6", ""},
        {"\x7f\x45\x4c\x46\x02\x01\n", "line 1: "},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        std::string error;
        const auto script = readSessionScript(in, error);
        if (!c.error.empty()) {
            EXPECT_FALSE(script) << c.text;
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            continue;
        }
        ASSERT_TRUE(script) << error;
        EXPECT_EQ(script->cutShort, "line 3: \"frames 6\"");
        ASSERT_EQ(script->steps.size(), 1u);
        EXPECT_EQ(script->steps[0].frames, 60);
    }
}

class RecordingFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("lcq-recording-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

// A file that is no recording is refused with the reason, before anything is shown; /dev/zero is not
// read at all.
TEST_F(RecordingFileTest, WhatIsNoRecordingIsRefusedWithItsReason) {
    std::ofstream(dir_ / "empty.replay").flush();
    std::ofstream(dir_ / "comments.replay") << "# nothing but a comment\nseed 4\n";
    std::ofstream(dir_ / "garbage.replay") << "PK\x03\x04 a zip file\n";
    std::ofstream(dir_ / "whole.replay") << "seed 4\nmove 1 2\nframes 30\n";
    struct Case {
        fs::path file;
        std::string reason;
    };
    const Case cases[] = {
        {dir_ / "empty.replay", "holds no frames"},   {dir_ / "comments.replay", "holds no frames"},
        {dir_ / "garbage.replay", "no command"},      {dir_, "a folder"},
        {"/dev/zero", "not a file the game records"}, {dir_ / "missing.replay", "no such file"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(readRecording(c.file, error)) << c.file;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.file << ": " << error;
    }
    std::string error;
    EXPECT_TRUE(readRecording(dir_ / "whole.replay", error)) << error;
}

TEST(CrashReportTest, TheTailStartsAtTheLastLines) {
    struct Case {
        std::string text;
        int lines;
        std::string tail;
    };
    const Case cases[] = {
        {"", 50, ""},           {"a\nb\nc\n", 50, "a\nb\nc\n"}, {"a\nb\nc\n", 2, "b\nc\n"},
        {"a\nb\nc", 2, "b\nc"}, {"a\nb\nc\n", 1, "c\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text.substr(tailStart(c.text.data(), c.text.size(), c.lines)), c.tail) << c.text;
}

// A crash on a full disk: the report cannot be written, so no empty file is left and nothing claims
// it was; the report goes to standard error instead. The child process that crashes has a file-size
// limit of nothing, which refuses every write to a file as a full disk does.
TEST(CrashReportTest, AReportTheDiskRefusesIsNotClaimedWritten) {
    const fs::path report = fs::temp_directory_path() / ("lcq-report-" + std::to_string(::getpid()) + ".txt");
    fs::remove(report);
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], 2);
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &none);
        static Game game;
        installCrashReport({&game, nullptr, "1.0", report, report.string() + ".log", "replays/S.replay"});
        ::raise(SIGABRT);
        ::_exit(1);
    }
    ::close(out[1]);
    int status = 0;
    ::waitpid(child, &status, 0);
    std::string said;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, std::size_t(n));
    ::close(out[0]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT) << said;
    EXPECT_FALSE(fs::exists(report));
    EXPECT_EQ(said.find("a report was written"), std::string::npos) << said;
    EXPECT_NE(said.find("could not be written"), std::string::npos) << said;
    EXPECT_NE(said.find("what happened: the program stopped itself"), std::string::npos) << said;
    EXPECT_NE(said.find("replays/S.replay"), std::string::npos) << said;
}

class SessionFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("lcq-session-folder-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    void touch(const fs::path& p, const std::string& text = "x") {
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    fs::path dir_;
};

TEST_F(SessionFolderTest, KeepsTheNewestSessionsWithEverythingBesideThem) {
    const fs::path replays = dir_ / "replays";
    for (int i = 0; i < 23; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "20261215-1200%02d", i);
        touch(replays / (std::string(name) + ".replay"));
        touch(replays / (std::string(name) + ".log"));
        touch(replays / (std::string(name) + ".data") / "pdata0");
    }
    touch(replays / "20261215-120001.crash.txt");
    pruneSessions(replays, kKeptSessions, "20261215-120022");
    EXPECT_FALSE(fs::exists(replays / "20261215-120002.replay"));
    EXPECT_FALSE(fs::exists(replays / "20261215-120002.data"));
    EXPECT_FALSE(fs::exists(replays / "20261215-120001.crash.txt"));
    EXPECT_TRUE(fs::exists(replays / "20261215-120003.replay"));
    EXPECT_TRUE(fs::exists(replays / "20261215-120003.data/pdata0"));
    int scripts = 0;
    for (const auto& e : fs::directory_iterator(replays))
        scripts += e.path().extension() == ".replay";
    EXPECT_EQ(scripts, kKeptSessions);
    // A second session in the same second gets a name of its own.
    EXPECT_EQ(newSessionFiles(replays, {2026, 12, 15, 12, 0, 22})->name, "20261215-120022-2");
}

// Twenty sessions named in the future (the clock was set back): the one starting now is kept, and the
// oldest of the others goes.
TEST_F(SessionFolderTest, TheSessionStartingNowIsKeptWhateverTheOthersAreNamed) {
    const fs::path replays = dir_ / "replays";
    for (int i = 0; i < kKeptSessions; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "20301215-1200%02d", i);
        touch(replays / (std::string(name) + ".replay"));
    }
    const SessionFiles now = newSessionFiles(replays, {2026, 1, 2, 3, 4, 5}).value();
    touch(now.script);
    touch(now.saves / "pdata2");
    pruneSessions(replays, kKeptSessions, now.name);
    EXPECT_TRUE(fs::exists(now.script));
    EXPECT_TRUE(fs::exists(now.saves / "pdata2"));
    EXPECT_FALSE(fs::exists(replays / "20301215-120000.replay"));
    EXPECT_TRUE(fs::exists(replays / "20301215-120001.replay"));
}

// A session's files are made new: a name taken by anything, even a link pointing nowhere, is passed
// over, and a file is never created through a link.
TEST_F(SessionFolderTest, ASessionsFilesAreNeverWrittenThroughALink) {
    const fs::path replays = dir_ / "replays";
    fs::create_directories(replays);
    fs::create_symlink(dir_ / "victim", replays / "20261215-120000.log");
    const SessionFiles files = newSessionFiles(replays, {2026, 12, 15, 12, 0, 0}).value();
    EXPECT_EQ(files.name, "20261215-120000-2");
    fs::create_symlink(dir_ / "victim", dir_ / "link.replay");
    EXPECT_EQ(os::createNewFile(dir_ / "link.replay"), nullptr);
    EXPECT_FALSE(fs::exists(dir_ / "victim"));
    std::FILE* made = os::createNewFile(dir_ / "new.replay");
    ASSERT_NE(made, nullptr);
    std::fclose(made);
    EXPECT_EQ(os::createNewFile(dir_ / "new.replay"), nullptr);
}

// A folder that cannot be looked into (here a link to itself, which no permission lets anyone through)
// gives no session names: every name's state is unknown, and none is taken for free.
TEST_F(SessionFolderTest, NoSessionNamesInAFolderThatCannotBeLookedInto) {
    fs::create_symlink(dir_ / "loop", dir_ / "loop");
    EXPECT_FALSE(newSessionFiles(dir_ / "loop", {2026, 12, 15, 12, 0, 0}).has_value());
}

// The save files a session starts from are exactly the ones of its folder: others are removed, the
// pictures stay.
TEST_F(SessionFolderTest, SavesAreCopiedAndInstalledExactly) {
    touch(dir_ / "DATA" / "pdata2", "profile");
    touch(dir_ / "DATA" / "ddata3", "deck");
    touch(dir_ / "DATA" / "bg00", "picture");
    ASSERT_TRUE(copySaveFiles(dir_ / "DATA", dir_ / "S.data"));
    EXPECT_FALSE(copySaveFiles(dir_ / "DATA", dir_ / "S.data")); // only into a folder of its own
    EXPECT_TRUE(fs::exists(dir_ / "S.data" / "pdata2"));
    EXPECT_FALSE(fs::exists(dir_ / "S.data" / "bg00"));
    touch(dir_ / "game" / "DATA" / "pdata0", "someone else's");
    touch(dir_ / "game" / "DATA" / "bg00", "picture");
    touch(dir_ / "game" / "DATA" / "save-commit", "a save a kill interrupted");
    ASSERT_TRUE(installSaveFiles(dir_ / "S.data", dir_ / "game" / "DATA"));
    EXPECT_FALSE(fs::exists(dir_ / "game" / "DATA" / "pdata0"));
    EXPECT_FALSE(fs::exists(dir_ / "game" / "DATA" / "save-commit"));
    EXPECT_TRUE(fs::exists(dir_ / "game" / "DATA" / "bg00"));
    std::ifstream deck(dir_ / "game" / "DATA" / "ddata3");
    std::string text;
    deck >> text;
    EXPECT_EQ(text, "deck");
    EXPECT_FALSE(installSaveFiles(dir_ / "missing.data", dir_ / "game" / "DATA"));
}

} // namespace
} // namespace lcq
