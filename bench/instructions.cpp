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

extern char** environ;

namespace {

// The total of a callgrind dump: its line "totals: N".
double totalOf(const std::string& path)
{
    std::ifstream dump(path);
    std::string line;
    while (std::getline(dump, line)) {
        if (line.rfind("totals: ", 0) == 0) {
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
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    std::vector<char*> env;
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
    return started && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

} // namespace

void benchInstructions(const char* self, int runs)
{
    char folder[] = "/tmp/achtdamen-callgrind-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    const std::string out = std::string(folder) + "/profile";
    // One run more than counted: the last dump, at the end, holds the process's exit too.
    const bool counted =
        runQuietly({"valgrind", "--tool=callgrind", "--callgrind-out-file=" + out,
                    "--dump-before=*TimedForm::run*", self, "growth", std::to_string(runs + 1)});
    std::vector<double> perRun;
    for (int dump = 2; counted && dump <= runs + 1; ++dump) {
        perRun.push_back(totalOf(out + "." + std::to_string(dump)) / 1e6);
    }
    std::filesystem::remove_all(folder);
    if (perRun.size() != std::size_t(runs) || perRun.front() <= 0) {
        printRow("not measured: valgrind missing or failed", {}, 0, "");
        return;
    }
    printSeries("M instructions per run:", perRun, 0);
    printRow("last run, M instructions (first run)", {perRun.back()}, perRun.front(), "<= 1.05");
    printRow("last run, M instructions (second run)", {perRun.back()}, perRun[1], "<= 1.05");
}
