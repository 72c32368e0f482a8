#pragma once

namespace fennimar {

/// Whether the program was started where someone reads what it writes: one of its standard streams is a terminal, or
/// it keeps the terminal that it was started from, as a script run there does when it sends all three streams to
/// files. A menu starts a program with neither, and whatever it writes then goes to a log that nobody watches.
bool isStartedFromTerminal();

} // namespace fennimar
