// The gnarl command line: `gnarl [run FILE | console] [flags]`.
#pragma once

#include <iosfwd>

namespace app {

// Runs the executable's work with its streams; returns the exit code (0 ok, 1 a failed
// expectation, command or save, 2 a bad command line, a refused scenario line or a bad catalogue).
int gnarlMain(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err);

const char* usageText();

}  // namespace app
