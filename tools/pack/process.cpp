/*
 * Runs a program with both its output streams going into one pipe, reads the pipe to its end and
 * then collects the exit status. The parent must close its own writing end first, or the reading
 * would never end. It must also read before it waits, or a child that fills the pipe would block
 * for good.
 */
#include "pack/process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace Pack {
namespace {

/// Gives 0 or an error number.
int Spawn(const std::vector<std::string>& command, int output, pid_t& child) {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The copies that dup2 makes stay open in the program, while O_CLOEXEC closes the pipe's own
    // two ends there.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

std::string ReadToEnd(int descriptor) {
    std::string text;
    std::array<char, 4096> buffer;
    for (;;) {
        const ssize_t count = read(descriptor, buffer.data(), buffer.size());
        if (count > 0) {
            text.append(buffer.data(), count);
        } else if (count == 0 || errno != EINTR) {
            return text;
        }
    }
}

}  // namespace

std::string RunProgram(const std::vector<std::string>& command) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    pid_t child = 0;
    const int error = Spawn(command, ends[1], child);
    close(ends[1]);
    std::string output = ReadToEnd(ends[0]);
    close(ends[0]);
    // Thrown only now, when both ends are closed. After a failed start nobody holds the writing
    // end, so the read above has ended at once.
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + command.front());

    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // This is the raw wait status, so death by a signal counts as failure just like an exit code
    // other than 0.
    if (status != 0) throw std::runtime_error(fmt::format("{} failed: {}", command.front(), output));
    return output;
}

}  // namespace Pack
