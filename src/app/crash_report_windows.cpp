// The crash report on Windows. lcq.exe is a windowed program without a console, so its messages (standard
// error) go into the session's log file alone. A crash is caught by the unhandled-exception filter, which
// writes the report and lets Windows end the program as it would have.
#include "app/crash_report.h"

#include "state/game.h"

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace lcq {

namespace {

struct Prepared {
    const Game* game = nullptr;
    const long long* frames = nullptr;
    std::filesystem::path report;
    std::filesystem::path messages;
    std::string header;
    bool installed = false;
};
Prepared gReport;
LPTOP_LEVEL_EXCEPTION_FILTER gPreviousFilter = nullptr;

void writeReport(const char* reason, unsigned long code) {
    std::fflush(stderr);
    std::string log;
    if (std::ifstream in(gReport.messages, std::ios::binary); in)
        log.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::ofstream out(gReport.report, std::ios::binary | std::ios::trunc);
    if (!out) return;
    out << gReport.header << "what happened: " << reason;
    if (code != 0) out << " (exception 0x" << std::hex << code << std::dec << ")";
    out << "\n";
    if (gReport.game)
        out << "scene: " << gReport.game->shell.currentScene << "\nstep: " << gReport.game->shell.sceneStep
            << "\n";
    if (gReport.frames) out << "frame: " << *gReport.frames << "\n";
    out << "the game's last messages:\n"
        << log.substr(tailStart(log.data(), log.size(), kReportedMessageLines));
    if (!log.empty() && log.back() != '\n') out << "\n";
    out.flush();
    if (out) return;
    // A report the disk could not hold is no report: the file goes, and the messages say so.
    out.close();
    std::error_code ec;
    std::filesystem::remove(gReport.report, ec);
    std::fprintf(stderr, "lcq: the report could not be written beside the recording in replays\\\n");
}

LONG WINAPI onCrash(EXCEPTION_POINTERS* info) {
    writeReport("the program stopped on a fault it could not handle", info->ExceptionRecord->ExceptionCode);
    return EXCEPTION_CONTINUE_SEARCH;
}

} // namespace

bool startMessageLog(const std::filesystem::path& log) {
    std::fflush(stderr);
    if (!_wfreopen(log.c_str(), L"w", stderr)) return false;
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    return true;
}

void stopMessageLog() {
    std::fflush(stderr);
}

void installCrashReport(const CrashReportSetup& setup) {
    gReport.game = setup.game;
    gReport.frames = setup.frames;
    gReport.report = setup.report;
    gReport.messages = setup.messages;
    gReport.header = "ルミナスカードＱＵＥＳＴ体験版 crash report\nversion: " + setup.version +
                     "\nplease send this report together with: " + setup.replay + "\n";
    gPreviousFilter = SetUnhandledExceptionFilter(onCrash);
    gReport.installed = true;
}

void removeCrashReport() {
    if (!gReport.installed) return;
    SetUnhandledExceptionFilter(gPreviousFilter);
    gReport.installed = false;
}

void writeFailureReport(const char* reason) {
    if (gReport.report.empty()) return;
    writeReport(reason, 0);
}

} // namespace lcq
