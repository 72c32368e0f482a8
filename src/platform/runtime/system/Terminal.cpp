#include "platform/runtime/system/Terminal.h"

#include <initializer_list>

#include <fcntl.h>
#include <unistd.h>

namespace fennimar {

bool isStartedFromTerminal() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::isatty(stream) == 1) return true;
    }
    // Only a process that has a controlling terminal can open this name.
    const int terminal = ::open("/dev/tty", O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0) return false;
    ::close(terminal);
    return true;
}

} // namespace fennimar
