// The runner's dealings with a sanitizer's runtime, when the program is
// linked with one: to be told when a sanitizer ends the program after its
// report, and to have that report start on a line of its own.
#pragma once

// True when the program runs with AddressSanitizer's or
// UndefinedBehaviorSanitizer's runtime.
bool sanitizerRuntimeLoaded();

// `callback` runs when a sanitizer ends the program after its report, before
// the program exits; nullptr takes it away again.
void setSanitizerDeathCallback(void (*callback)());

// While the verdict line on standard output is open ("ALL: 01"), the
// sanitizers' reports start with a line end on the error stream, so that on
// a terminal they do not begin on that line.
void setVerdictLineOpen(bool open);

// Writes that line end when the verdict line is open, and marks it closed.
// Async-signal-safe: a report may come from a signal handler.
void breakVerdictLine();

// While one lives, AddressSanitizer writes its reports into memory instead of
// onto the error stream: its first line would otherwise come before any call
// that could end the verdict line. writeHeldReports passes them on; the
// death callback must call it. When the examinee has sent the reports to a
// file of their own (log_path), they stay there.
class HeldSanitizerReports {
  public:
    HeldSanitizerReports();
    // Passes on what is still held and gives the error stream back.
    ~HeldSanitizerReports();
    HeldSanitizerReports(const HeldSanitizerReports&) = delete;
    HeldSanitizerReports& operator=(const HeldSanitizerReports&) = delete;
};

// Writes the reports held so far to the error stream, after a line end when
// the verdict line is open. Async-signal-safe.
void writeHeldReports();
