// SPDX-License-Identifier: MIT
#include "child.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

// Spawns the child with its standard output on a pipe and takes its answer with a single read of
// at most 63 bytes, so the child has to print one short line and flush it whole. The newline stays
// in the answer.
ChildAnswer runChild(const char* self, const char* mode, const char* argument)
{
    int out[2];
    if (pipe(out) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string modeArg = mode;
    std::string kind = argument;
    char* args[] = {const_cast<char*>(self), modeArg.data(), kind.data(), nullptr};

    const auto started = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, self, &actions, nullptr, args, environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    // The parent's copy of the write end has to go first: while it is open, a child that dies
    // silently would never bring end-of-file, and read would block.
    close(out[1]);
    char line[64] = {};
    const ssize_t n = read(out[0], line, sizeof line - 1);
    // Taken before waitpid, so the child's shutdown does not count.
    const auto answered = std::chrono::steady_clock::now();
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    if (n <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the child %s %s failed\n", mode, argument);
        std::exit(1);
    }
    return {std::string(line, static_cast<std::size_t>(n)),
            std::chrono::duration<double, std::milli>(answered - started).count()};
}
