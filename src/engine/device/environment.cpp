#include "engine/device/environment.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>

extern char** environ;

namespace Engine::Environment {
namespace {

struct Changes {
    std::mutex mutex;
    /// What each variable that this process set was before, if anything.
    std::map<std::string, std::optional<std::string>, std::less<>> before;
};

Changes& TheChanges() {
    static Changes changes;
    return changes;
}

}  // namespace

void SetForThisProcess(const char* name, const std::string& value, bool overwrite) {
    Changes& changes = TheChanges();
    const std::lock_guard lock(changes.mutex);
    const char* current = std::getenv(name);
    if (current && !overwrite) return;
    if (!changes.before.contains(name))
        changes.before[name] = current ? std::optional<std::string>(current) : std::nullopt;
    setenv(name, value.c_str(), 1);
}

std::vector<std::string> AsGiven() {
    Changes& changes = TheChanges();
    const std::lock_guard lock(changes.mutex);
    std::vector<std::string> given;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry(*variable);
        const auto changed = changes.before.find(entry.substr(0, entry.find('=')));
        if (changed == changes.before.end()) {
            given.emplace_back(entry);
        } else if (changed->second) {
            given.push_back(changed->first + '=' + *changed->second);
        }
    }
    return given;
}

bool StartProgram(const std::vector<std::string>& arguments, std::initializer_list<std::string_view> leftOut) {
    if (arguments.empty()) return false;
    // A shell started here starts the program in the background and ends at once, so that it is waited for here and
    // the program, which may run for as long as a browser does, leaves no process behind it when it ends.
    std::vector<std::string> shell = {
        "sh", "-c", "command -v \"$0\" >/dev/null || exit 127; \"$0\" \"$@\" </dev/null >/dev/null 2>&1 &"};
    shell.insert(shell.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : shell) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> given = AsGiven();
    std::erase_if(given, [leftOut](const std::string& variable) {
        return std::ranges::count(leftOut, std::string_view(variable).substr(0, variable.find('='))) > 0;
    });
    std::vector<char*> envp;
    for (std::string& variable : given) envp.push_back(variable.data());
    envp.push_back(nullptr);
    pid_t shellId = 0;
    if (posix_spawn(&shellId, "/bin/sh", nullptr, nullptr, argv.data(), envp.data()) != 0) return false;
    int status = 0;
    while (waitpid(shellId, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace Engine::Environment
