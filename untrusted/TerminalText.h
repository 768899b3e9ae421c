// Text from a submission (an archive's name, a signature, a note) made safe
// to print on the examiner's terminal: it stays on one line and cannot send
// the terminal a control sequence, whatever bytes it holds.
#pragma once

#include <string>
#include <string_view>

// `text` with everything that could move, colour, retitle or clear the
// terminal, or break the line, shown as an escape instead: "\n", "\r", "\t",
// "\\" for a backslash, "\x1b" for the other C0 controls and DEL, "\u009b"
// for C1 controls, line and paragraph separators and the marks that reorder
// text; a byte that is not part of valid UTF-8 as "\xff". Printable text,
// in any script, stays as it is.
std::string oneTerminalLine(std::string_view text);
