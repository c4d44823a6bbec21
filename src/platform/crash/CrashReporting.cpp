#include "platform/crash/CrashReporting.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <system_error>

namespace platform {
namespace {

// Everything below that the handler touches is fixed before it is installed, and it calls only functions that
// are safe inside a signal handler: no allocation, no locks, no stdio.

struct CaughtSignal {
    int number;
    const char* name;
};

constexpr std::array<CaughtSignal, 5> caughtSignals{{
    {SIGSEGV, "SIGSEGV"},
    {SIGBUS, "SIGBUS"},
    {SIGFPE, "SIGFPE"},
    {SIGILL, "SIGILL"},
    {SIGABRT, "SIGABRT"},
}};

constexpr int mostFrames = 64;

struct Installation {
    std::array<char, 4096> folder{};
    std::array<char, 128> version{};
    std::array<struct sigaction, caughtSignals.size()> previous{};
    stack_t previousStack{};
};

Installation installation;
std::atomic<bool> installed = false;
// A crash from a stack overflow has no stack left to run the handler on.
alignas(16) std::array<char, 64 * 1024> handlerStack;

/// Writes into a fixed buffer, dropping whatever does not fit.
class Line {
public:
    Line& text(const char* part) {
        while (*part && used < buffer.size()) {
            buffer[used++] = *part++;
        }
        return *this;
    }

    /// At least `width` digits.
    Line& number(long value, int width = 1) {
        std::array<char, 24> digits{};
        int count = 0;
        const bool negative = value < 0;
        unsigned long rest =
            negative ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
        do {
            digits[count++] = static_cast<char>('0' + rest % 10);
            rest /= 10;
        } while (rest > 0 && count < static_cast<int>(digits.size()));
        if (negative) {
            text("-");
        }
        for (int pad = count; pad < width; ++pad) {
            text("0");
        }
        while (count > 0) {
            const char digit[2] = {digits[--count], '\0'};
            text(digit);
        }
        return *this;
    }

    const char* terminated() {
        buffer[std::min(used, buffer.size() - 1)] = '\0';
        return buffer.data();
    }

    void writeTo(int file) const {
        std::size_t written = 0;
        while (written < used) {
            const ssize_t count = write(file, buffer.data() + written, used - written);
            if (count <= 0) {
                return;
            }
            written += static_cast<std::size_t>(count);
        }
    }

private:
    std::array<char, 4096> buffer{};
    std::size_t used = 0;
};

struct CivilUtc {
    long year;
    int month, day, hour, minute, second;
};

/// The calendar of the proleptic Gregorian years, by whole days since 1970.
CivilUtc civilOf(std::time_t unixSeconds) {
    const long days = static_cast<long>(unixSeconds / 86400) - (unixSeconds % 86400 < 0 ? 1 : 0);
    const long secondOfDay = static_cast<long>(unixSeconds - static_cast<std::time_t>(days) * 86400);
    const long shifted = days + 719468;
    const long era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
    const long dayOfEra = shifted - era * 146097;
    const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long monthIndex = (5 * dayOfYear + 2) / 153;
    const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    return {.year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0),
            .month = month,
            .day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1),
            .hour = static_cast<int>(secondOfDay / 3600),
            .minute = static_cast<int>(secondOfDay / 60 % 60),
            .second = static_cast<int>(secondOfDay % 60)};
}

const char* nameOf(int signal) {
    for (const CaughtSignal& caught : caughtSignals) {
        if (caught.number == signal) {
            return caught.name;
        }
    }
    return "an unknown signal";
}

/// Gives the signal back to whoever had it before, so that the game ends as it would have without us.
void restorePrevious(int signal) {
    for (std::size_t index = 0; index < caughtSignals.size(); ++index) {
        if (caughtSignals[index].number == signal) {
            sigaction(signal, &installation.previous[index], nullptr);
        }
    }
}

void writeReport(int signal) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const CivilUtc time = civilOf(now.tv_sec);

    Line path;
    path.text(installation.folder.data())
        .text("/crash-")
        .number(time.year, 4)
        .number(time.month, 2)
        .number(time.day, 2)
        .text("-")
        .number(time.hour, 2)
        .number(time.minute, 2)
        .number(time.second, 2)
        .text(".txt");
    // Two crashes in one second share the file, one after the other.
    const int file = open(path.terminated(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);

    Line notice;
    notice.text("Orvel crashed. ");
    if (file >= 0) {
        Line report;
        report.text("Orvel crashed on signal ")
            .number(signal)
            .text(" (")
            .text(nameOf(signal))
            .text(").\nVersion: ")
            .text(installation.version.data())
            .text("\nTime: ")
            .number(time.year, 4)
            .text("-")
            .number(time.month, 2)
            .text("-")
            .number(time.day, 2)
            .text(" ")
            .number(time.hour, 2)
            .text(":")
            .number(time.minute, 2)
            .text(":")
            .number(time.second, 2)
            .text(" UTC\nBacktrace:\n");
        report.writeTo(file);
        std::array<void*, mostFrames> frames{};
        backtrace_symbols_fd(frames.data(), backtrace(frames.data(), mostFrames), file);
        Line end;
        end.text("\n").writeTo(file);
        close(file);
        notice.text("The report is in ").text(path.terminated()).text("\n");
    } else {
        notice.text("No report could be written in ").text(installation.folder.data()).text("\n");
    }
    notice.writeTo(STDERR_FILENO);
}

void onCrash(int signal, siginfo_t* /*details*/, void* /*context*/) {
    // A second crash while the report is written goes straight to the handler before ours.
    if (installed.exchange(false)) {
        writeReport(signal);
    }
    restorePrevious(signal);
    // The signal is held back until this handler returns; then the handler before ours takes it, as does a
    // fault that happens again when the failing instruction runs once more.
    raise(signal);
}

void copyInto(std::span<char> target, const std::string& text, const char* what) {
    if (text.size() >= target.size()) {
        throw std::length_error(std::string("the crash reports' ") + what + " is too long");
    }
    std::memcpy(target.data(), text.c_str(), text.size() + 1);
}

/// Reports crashes for as long as it lives. Only one exists at a time.
class CrashHandler : public CrashReportingApp {
public:
    CrashHandler(const std::string& folder, const std::string& version) {
        if (installed.exchange(true)) {
            throw std::logic_error("crash reports are already being written");
        }
        copyInto(installation.folder, folder, "folder");
        copyInto(installation.version, version, "version");
        // The first call loads the library that walks the stack, which must not happen inside the handler.
        std::array<void*, 1> warmUp{};
        backtrace(warmUp.data(), 1);

        // A stack that another handler set up, such as a sanitizer's, serves ours too.
        sigaltstack(nullptr, &installation.previousStack);
        ownsStack = (installation.previousStack.ss_flags & SS_DISABLE) != 0;
        if (ownsStack) {
            const stack_t ownStack{
                .ss_sp = handlerStack.data(), .ss_flags = 0, .ss_size = handlerStack.size()};
            sigaltstack(&ownStack, nullptr);
        }
        struct sigaction action{};
        action.sa_sigaction = onCrash;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        for (std::size_t index = 0; index < caughtSignals.size(); ++index) {
            sigaction(caughtSignals[index].number, &action, &installation.previous[index]);
        }
    }

    ~CrashHandler() override {
        for (std::size_t index = 0; index < caughtSignals.size(); ++index) {
            sigaction(caughtSignals[index].number, &installation.previous[index], nullptr);
        }
        if (ownsStack) {
            sigaltstack(&installation.previousStack, nullptr);
        }
        installed = false;
    }

    CrashHandler(const CrashHandler&) = delete;
    CrashHandler& operator=(const CrashHandler&) = delete;

private:
    bool ownsStack = false;
};

} // namespace

void LocalCrashReports::checkAndFixDependencies(Checked done) {
    std::error_code failure;
    std::filesystem::create_directories(reportFolder, failure);
    available = !failure && access(reportFolder.c_str(), W_OK) == 0;
    done(available ? DependencyStatus::Available : DependencyStatus::UnavailablePermission);
}

std::shared_ptr<CrashReportingApp> LocalCrashReports::defaultApp() {
    if (!available) {
        return nullptr;
    }
    std::shared_ptr<CrashReportingApp> shared = app.lock();
    if (!shared) {
        shared = std::make_shared<CrashHandler>(reportFolder, version);
        app = shared;
    }
    return shared;
}

void crashLikeABadAccess() {
    raise(SIGSEGV);
    // Only a program that ignores the signal gets here.
    std::abort();
}

} // namespace platform
