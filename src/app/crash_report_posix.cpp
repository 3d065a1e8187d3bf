// The crash report on Linux: standard error copied into the log through a pipe, signal handlers that
// write the report with plain system calls.
#include "app/crash_report.h"

#include "state/game.h"

#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

namespace lcq {

namespace {

// ---- the copy of standard error ----

struct MessageLog {
    int savedStderr = -1; // the real standard error
    int pipeRead = -1;
    int logFd = -1;
    std::thread copier;
};
MessageLog gLog;

// False when the bytes did not all reach the file (a full disk).
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

void copyMessages() {
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(gLog.pipeRead, buffer, sizeof buffer);
        if (n <= 0) break;
        writeAll(gLog.savedStderr, buffer, std::size_t(n));
        writeAll(gLog.logFd, buffer, std::size_t(n));
    }
}

// ---- the report ----

// Everything the signal handler needs, prepared before any signal can come.
struct Prepared {
    const Game* game = nullptr;
    const long long* frames = nullptr;
    char report[4096] = {};
    char messages[4096] = {};
    char header[1024] = {}; // version and the replay to attach
    bool installed = false;
};
Prepared gReport;
constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

// Where a report goes, and whether everything written so far reached it.
struct Sink {
    int fd;
    bool whole = true;
};

void putBytes(Sink& out, const char* data, std::size_t size) {
    out.whole = writeAll(out.fd, data, size) && out.whole;
}

void putText(Sink& out, const char* text) {
    putBytes(out, text, std::strlen(text));
}

void putNumber(Sink& out, long long v) {
    char digits[24];
    int n = 0;
    const bool negative = v < 0;
    unsigned long long u = negative ? 0ull - (unsigned long long)v : (unsigned long long)v;
    do {
        digits[n++] = char('0' + u % 10);
        u /= 10;
    } while (u > 0 && n < 22);
    if (negative) digits[n++] = '-';
    char text[24];
    for (int i = 0; i < n; ++i)
        text[i] = digits[n - 1 - i];
    putBytes(out, text, std::size_t(n));
}

// Writes the tail of the message log: reads its last 16 KB and starts after the 50th newline from
// the end. Only system calls, so that a signal handler may use it.
void putMessageTail(Sink& out) {
    // Messages still in the pipe go to the log first.
    if (gLog.pipeRead >= 0 && gLog.logFd >= 0) {
        const int flags = ::fcntl(gLog.pipeRead, F_GETFL);
        ::fcntl(gLog.pipeRead, F_SETFL, flags | O_NONBLOCK);
        char buffer[4096];
        for (ssize_t n; (n = ::read(gLog.pipeRead, buffer, sizeof buffer)) > 0;)
            writeAll(gLog.logFd, buffer, std::size_t(n));
    }
    const int log = ::open(gReport.messages, O_RDONLY | O_CLOEXEC);
    if (log < 0) return;
    static char tail[16384];
    const off_t size = ::lseek(log, 0, SEEK_END);
    const off_t from = size > off_t(sizeof tail) ? size - off_t(sizeof tail) : 0;
    ::lseek(log, from, SEEK_SET);
    ssize_t got = 0;
    for (ssize_t n; got < ssize_t(sizeof tail) && (n = ::read(log, tail + got, sizeof tail - got)) > 0;)
        got += n;
    ::close(log);
    const std::size_t start = tailStart(tail, std::size_t(got), kReportedMessageLines);
    putBytes(out, tail + start, std::size_t(got) - start);
    if (got > 0 && tail[got - 1] != '\n') putText(out, "\n");
}

void putReport(Sink& out, const char* reason, int signal) {
    putText(out, gReport.header);
    putText(out, "what happened: ");
    putText(out, reason);
    if (signal > 0) {
        putText(out, " (signal ");
        putNumber(out, signal);
        putText(out, ")");
    }
    putText(out, "\n");
    if (gReport.game) {
        putText(out, "scene: ");
        putNumber(out, gReport.game->shell.currentScene);
        putText(out, "\nstep: ");
        putNumber(out, gReport.game->shell.sceneStep);
        putText(out, "\n");
    }
    if (gReport.frames) {
        putText(out, "frame: ");
        putNumber(out, *gReport.frames);
        putText(out, "\n");
    }
    putText(out, "the game's last messages:\n");
    putMessageTail(out);
}

int terminal() {
    return gLog.savedStderr >= 0 ? gLog.savedStderr : 2;
}

// Writes the report beside the recording. When the file cannot hold it (a full disk), the file goes and
// the report is written on the terminal instead; false then. Plain system calls only.
bool writeReport(const char* reason, int signal) {
    const int fd = ::open(gReport.report, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) {
        Sink file{fd};
        putReport(file, reason, signal);
        const bool closed = ::close(fd) == 0;
        if (file.whole && closed) return true;
        ::unlink(gReport.report);
    }
    Sink screen{terminal()};
    putText(screen, "lcq: the report could not be written beside the recording in replays/; here it is:\n");
    putReport(screen, reason, signal);
    return false;
}

const char* signalName(int signal) {
    switch (signal) {
    case SIGSEGV:
        return "the program read or wrote memory it does not own";
    case SIGABRT:
        return "the program stopped itself (abort)";
    case SIGBUS:
        return "a bad memory access (bus error)";
    case SIGFPE:
        return "an arithmetic fault";
    default:
        return "an illegal instruction";
    }
}

void onCrash(int signal) {
    if (writeReport(signalName(signal), signal)) {
        const char note[] = "lcq: the game crashed; a report was written beside its recording in replays/\n";
        writeAll(terminal(), note, sizeof note - 1);
    } else {
        const char note[] = "lcq: the game crashed\n";
        writeAll(terminal(), note, sizeof note - 1);
    }
    // The signal ends the program as it would have without the report.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void copyInto(char* out, std::size_t size, const std::string& text) {
    std::snprintf(out, size, "%s", text.c_str());
}

} // namespace

bool startMessageLog(const std::filesystem::path& log) {
    if (gLog.logFd >= 0) return true;
    int fds[2];
    const int logFd =
        ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (logFd < 0) return false;
    if (::pipe(fds) != 0) {
        ::close(logFd);
        return false;
    }
    std::fflush(stderr);
    gLog.savedStderr = ::dup(2);
    ::dup2(fds[1], 2);
    ::close(fds[1]);
    gLog.pipeRead = fds[0];
    gLog.logFd = logFd;
    gLog.copier = std::thread(copyMessages);
    return true;
}

void stopMessageLog() {
    if (gLog.logFd < 0) return;
    std::fflush(stderr);
    ::dup2(gLog.savedStderr, 2); // the pipe's last writer is gone: the copier reads to its end
    if (gLog.copier.joinable()) gLog.copier.join();
    ::close(gLog.pipeRead);
    ::close(gLog.logFd);
    ::close(gLog.savedStderr);
    gLog = MessageLog{};
}

void installCrashReport(const CrashReportSetup& setup) {
    gReport.game = setup.game;
    gReport.frames = setup.frames;
    copyInto(gReport.report, sizeof gReport.report, setup.report.string());
    copyInto(gReport.messages, sizeof gReport.messages, setup.messages.string());
    copyInto(gReport.header, sizeof gReport.header,
             "ルミナスカードＱＵＥＳＴ体験版 crash report\nversion: " + setup.version +
                 "\nplease send this report together with: " + setup.replay + "\n");
    struct sigaction action {};
    action.sa_handler = onCrash;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (int s : kSignals)
        ::sigaction(s, &action, nullptr);
    gReport.installed = true;
}

void removeCrashReport() {
    if (!gReport.installed) return;
    for (int s : kSignals)
        ::signal(s, SIG_DFL);
    gReport.installed = false;
}

void writeFailureReport(const char* reason) {
    if (gReport.report[0] == '\0') return;
    std::fflush(stderr);
    // Give the copier a moment to take what the game wrote last out of the pipe.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    writeReport(reason, 0);
}

} // namespace lcq
