// SPDX-License-Identifier: MIT
#include "instructions.h"

#include "table.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// POSIX leaves the declaration of this variable to the program; runQuietly copies the child's
// environment from it.
extern char** environ;

namespace {

// The total of a callgrind dump: its line "totals: N".
double totalOf(const std::string& path)
{
    // A dump that cannot be opened yields no lines and so a total of 0, which
    // benchAppendInstructions takes as not measured.
    std::ifstream dump(path);
    std::string line;
    while (std::getline(dump, line)) {
        if (line.rfind("totals: ", 0) == 0) {
            // The 8 skips the prefix "totals: ", so "totals: 1234" gives 1234.
            return std::strtod(line.c_str() + 8, nullptr);
        }
    }
    return 0;
}

// Runs the command quietly, with the environment but BENCH_MARKDOWN: the child's
// tables are not the docs'. False if it could not start or failed.
bool runQuietly(std::vector<std::string> arguments)
{
    std::vector<char*> argv;
    // The spawn call wants writable char pointers. They point into the by-value parameter, which
    // must stay unchanged until the child has started.
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    std::vector<char*> env;
    // Only pointers are copied, not the strings. The 15 characters compared include the "=", so a
    // longer name that merely begins with BENCH_MARKDOWN is kept.
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (std::strncmp(*variable, "BENCH_MARKDOWN=", 15) != 0) {
            env.push_back(*variable);
        }
    }
    env.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const bool started =
        posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), env.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // The order matters: the child is waited for only if it started, and its exit code is read
    // only if it exited by itself rather than by a signal.
    return started && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

} // namespace

std::vector<double> countInstructions(const std::vector<std::string>& options,
                                      const std::vector<std::string>& command)
{
    // mkdtemp writes the unique name over the X's, so this has to be a writable array, not a
    // pointer to a literal.
    char folder[] = "/tmp/achtdamen-callgrind-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    const std::string out = std::string(folder) + "/profile";
    std::vector<std::string> arguments = {"valgrind", "--tool=callgrind",
                                          "--callgrind-out-file=" + out};
    // Valgrind takes the first argument that is not an option as the program to run, so the
    // options have to precede the command.
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.insert(arguments.end(), command.begin(), command.end());
    std::vector<double> totals;
    if (runQuietly(arguments)) {
        // Dumps made during the run are numbered from 1; the one at the exit has the plain name
        // and is therefore added last. Without any dump option the result is that single total.
        for (int dump = 1; std::filesystem::exists(out + "." + std::to_string(dump)); ++dump) {
            totals.push_back(totalOf(out + "." + std::to_string(dump)));
        }
        totals.push_back(totalOf(out));
    }
    std::filesystem::remove_all(folder);
    return totals;
}

void benchInstructions(const char* self, int runs)
{
    // One run more than counted: the last dump, at the end, holds the process's exit too.
    const std::vector<double> totals = countInstructions(
        {"--dump-before=*TimedForm::run*"}, {self, "growth", std::to_string(runs + 1)});
    // With 10 runs the child makes 11, each preceded by a dump, and one more dump comes at the
    // exit: 12 totals. Index 0 is the start-up, 1 to 10 are the runs reported, and 11 is left out.
    if (totals.size() != std::size_t(runs) + 2) {
        printRow("not measured: valgrind missing or failed", {}, 0, "");
        return;
    }
    // The first dump holds the start-up.
    std::vector<double> perRun;
    for (int run = 1; run <= runs; ++run) {
        perRun.push_back(totals[std::size_t(run)] / 1e6);
    }
    printSeries("M instructions per run:", perRun, 0);
    printRow("last run, M instructions (first run)", {perRun.back()}, perRun.front(), "<= 1.05");
    // The second run is read here, so runs must be at least 2; main raises smaller values to that.
    printRow("last run, M instructions (second run)", {perRun.back()}, perRun[1], "<= 1.05");
}
