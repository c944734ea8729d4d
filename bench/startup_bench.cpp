// Whole-process start-up: starts each of three programs in turn, in an order
// that rotates from round to round, and measures the time from just before
// the exec to the first frame of its window (the program reports that
// moment, see first_frame.h) and the peak resident memory of the process.
//
//   startup_bench ROUNDS PROGRAM_PROBE BASELINE_WINDOW RAW_OUTPUT
//
// Prints the medians and the ratios of the program to both baselines; writes
// every run as "NAME MS PEAK_KB" to RAW_OUTPUT. Needs a display (Xvfb).
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Subject {
    const char* name;
    std::vector<std::string> argv;
    std::vector<double> ms;
    std::vector<double> peakKb;
};

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// One run: false when the program did not report a first frame.
bool runOnce(const Subject& subject, double& ms, double& peakKb)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::vector<char*> argv;
    for (const std::string& arg : subject.argv)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    const long long start = monotonicNs();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return false;
    }

    // A program that shows no frame within 30 seconds is stopped.
    std::string output;
    char buffer[256];
    pollfd ready{out[0], POLLIN, 0};
    while (poll(&ready, 1, 30000) > 0) {
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        output.append(buffer, std::size_t(n));
    }
    close(out[0]);
    kill(pid, SIGKILL); // gone already, unless it hung
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;

    const std::size_t at = output.find("first-frame-ns ");
    if (at == std::string::npos)
        return false;
    const long long frame = std::atoll(output.c_str() + at + std::strlen("first-frame-ns "));
    ms = double(frame - start) / 1e6;
    peakKb = double(usage.ru_maxrss);
    return true;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: startup_bench ROUNDS PROGRAM_PROBE BASELINE_WINDOW RAW_OUTPUT\n");
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    std::vector<Subject> subjects = {
        {"program", {argv[2]}, {}, {}},
        {"bare", {argv[3], "bare"}, {}, {}},
        {"text", {argv[3], "text"}, {}, {}},
    };
    std::ofstream raw(argv[4]);

    // One round unmeasured: the first start of each also loads its files
    // into the page cache.
    for (int round = -1; round < rounds; ++round) {
        for (std::size_t i = 0; i < subjects.size(); ++i) {
            Subject& subject = subjects[(i + std::size_t(std::max(round, 0))) % subjects.size()];
            double ms = 0, peakKb = 0;
            if (!runOnce(subject, ms, peakKb)) {
                std::fprintf(stderr, "startup_bench: %s did not report its first frame\n", subject.name);
                return 1;
            }
            if (round < 0)
                continue;
            subject.ms.push_back(ms);
            subject.peakKb.push_back(peakKb);
            raw << subject.name << ' ' << ms << ' ' << peakKb << '\n';
        }
    }

    const Subject& program = subjects[0];
    const Subject& bare = subjects[1];
    const Subject& text = subjects[2];
    std::printf("Start-up, exec to the first frame of the window (%d alternating runs, medians)\n", rounds);
    std::printf("  program (main window)      %7.1f ms\n", median(program.ms));
    std::printf("  bare 608 x 426 window      %7.1f ms  ratio %.2f\n", median(bare.ms),
                median(program.ms) / median(bare.ms));
    std::printf("  the same, drawing 3 faces  %7.1f ms  ratio %.2f (target 1.15: %s)\n", median(text.ms),
                median(program.ms) / median(text.ms),
                median(program.ms) <= 1.15 * median(text.ms) ? "met" : "missed");
    std::printf("Peak memory at the first frame (maximum resident set size, medians)\n");
    std::printf("  program (main window)      %7.1f MB\n", median(program.peakKb) / 1024);
    std::printf("  bare 608 x 426 window      %7.1f MB  ratio %.2f (target 1.3: %s)\n", median(bare.peakKb) / 1024,
                median(program.peakKb) / median(bare.peakKb),
                median(program.peakKb) <= 1.3 * median(bare.peakKb) ? "met" : "missed");
    std::printf("  the same, drawing 3 faces  %7.1f MB  ratio %.2f\n", median(text.peakKb) / 1024,
                median(program.peakKb) / median(text.peakKb));
    return 0;
}
