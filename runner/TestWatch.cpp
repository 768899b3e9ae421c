#include "TestWatch.h"

#include "TestTimeLimit.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <utility>

namespace {

constexpr std::chrono::milliseconds defaultLimit{10000};
constexpr double longestLimitSeconds = 3600;
const char* const limitVariable = "KIT_TEST_TIMEOUT";

// Crashes that the watch turns into a lost test. Only those whose
// disposition is still the default are taken: a sanitizer's runtime handles
// SIGSEGV, SIGBUS and SIGFPE itself and reports them.
constexpr int crashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS};

// Everything the program needs to start itself again after a lost test, made
// before the test starts: a signal handler may not allocate.
struct RestartPlan {
    // "KIT_RUNNER_RESUME=... 3:" and room for the cause.
    std::string entry;
    std::size_t causeAt = 0;
    std::vector<char*> environment;
    char* const* argv = nullptr;
    sigset_t mask{};
    TestTimers timers;
};

std::atomic<RestartPlan*> armedPlan{nullptr};
static_assert(std::atomic<RestartPlan*>::is_always_lock_free, "a signal handler reads it");

// timer_settime, unlike setitimer, is async-signal-safe by the letter.
void setTimer(timer_t timer, std::chrono::milliseconds after) {
    itimerspec once{};
    once.it_value.tv_sec = static_cast<time_t>(after.count() / 1000);
    once.it_value.tv_nsec = static_cast<long>(after.count() % 1000 * 1000000);
    timer_settime(timer, 0, &once, nullptr);
}

void stopTimer(timer_t timer) { setTimer(timer, std::chrono::milliseconds(0)); }

void stopTimers(const TestTimers& timers) {
    stopTimer(timers.processor);
    stopTimer(timers.wallClock);
}

// Async-signal-safe throughout: it runs in signal handlers and in a
// sanitizer's last call, where the heap may be in any state.
[[noreturn]] void restart(RestartPlan& plan, Loss loss, int signal) {
    stopTimers(plan.timers);
    writeCause(&plan.entry[plan.causeAt], loss, signal);
    // The new copy gets the signal mask the run began with, not the
    // handler's; a signal left pending is taken here, with no plan armed.
    sigprocmask(SIG_SETMASK, &plan.mask, nullptr);
    execve("/proc/self/exe", plan.argv, plan.environment.data());
    const char failure[] =
        "The runner could not start itself again for the tests after this one.\n";
    ssize_t ignored = write(STDERR_FILENO, failure, sizeof failure - 1);
    static_cast<void>(ignored);
    _exit(1);
}

// Takes the armed plan, so that a signal arriving while the program
// restarts finds none.
RestartPlan* takePlan() { return armedPlan.exchange(nullptr); }

void onTimeLimit(int) {
    if (RestartPlan* plan = takePlan()) restart(*plan, Loss::TimeLimit, 0);
}

void onWallClockBackstop(int) {
    if (RestartPlan* plan = takePlan()) restart(*plan, Loss::WallClockBackstop, 0);
}

void onCrash(int signal) {
    if (RestartPlan* plan = takePlan()) restart(*plan, Loss::Signal, signal);
    // Outside a test the signal ends the program as it always did.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigaction(signal, &fallback, nullptr);
    raise(signal);
}

void onSanitizerDeath() {
    writeHeldReports();
    if (RestartPlan* plan = takePlan()) restart(*plan, Loss::SanitizerReport, 0);
}

bool beingTraced() {
    std::ifstream status("/proc/self/status");
    const std::string field = "TracerPid:";
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) return std::atoi(line.c_str() + field.size()) != 0;
    }
    return false;
}

bool makeTimer(clockid_t clock, int signal, timer_t& timer) {
    sigevent expiry{};
    expiry.sigev_notify = SIGEV_SIGNAL;
    expiry.sigev_signo = signal;
    return timer_create(clock, &expiry, &timer) == 0;
}

struct sigaction handlerAction(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_ONSTACK | SA_RESTART;
    // Nothing interrupts a handler on its way to the new copy.
    sigfillset(&action.sa_mask);
    return action;
}

// Holds a test's plan and timers for as long as the test runs.
class ArmedTest {
  public:
    ArmedTest(RestartPlan& armed, bool timed, std::chrono::milliseconds limit) : plan(armed) {
        armedPlan.store(&plan);
        if (!timed) return;
        setTimer(plan.timers.processor, limit);
        setTimer(plan.timers.wallClock, wallClockBackstop(limit));
    }
    ~ArmedTest() {
        stopTimers(plan.timers);
        armedPlan.store(nullptr);
    }
    ArmedTest(const ArmedTest&) = delete;
    ArmedTest& operator=(const ArmedTest&) = delete;

  private:
    RestartPlan& plan;
};

}  // namespace

TimeLimitSetting readTimeLimit() {
    const char* text = std::getenv(limitVariable);
    if (text == nullptr) return {defaultLimit, ""};
    char* end = nullptr;
    double seconds = std::strtod(text, &end);
    if (end == text || *end != '\0' || !std::isfinite(seconds) || seconds <= 0 ||
        seconds > longestLimitSeconds) {
        std::ostringstream problem;
        problem << limitVariable << "=" << text << " is not a number of seconds above 0 and up to "
                << longestLimitSeconds << "; each test may run "
                << static_cast<double>(defaultLimit.count()) / 1000 << " s.";
        return {defaultLimit, problem.str()};
    }
    return {std::chrono::milliseconds(static_cast<long long>(std::ceil(seconds * 1000))), ""};
}

TestWatch::TestWatch(const char* const arguments[], RunState run, std::chrono::milliseconds each)
    : argv(arguments),
      state(std::move(run)),
      limit(each),
      timed(!beingTraced()),
      signalStack(64 * 1024) {
    sigprocmask(SIG_BLOCK, nullptr, &startMask);
    // The processor time of the whole process, all its threads: what the
    // examinee's code spends, and not the time the machine gives to others.
    hasProcessorTimer = makeTimer(CLOCK_PROCESS_CPUTIME_ID, SIGXCPU, timers.processor);
    hasWallClockTimer = makeTimer(CLOCK_MONOTONIC, SIGALRM, timers.wallClock);
    timed = timed && hasProcessorTimer && hasWallClockTimer;

    // A query that recurses without end leaves no stack for a handler. A
    // sanitizer's runtime has set an alternate stack of its own already.
    sigaltstack(nullptr, &savedStack);
    if ((savedStack.ss_flags & SS_DISABLE) != 0) {
        stack_t stack{};
        stack.ss_sp = signalStack.data();
        stack.ss_size = signalStack.size();
        ownStack = sigaltstack(&stack, nullptr) == 0;
    }

    for (auto [signal, handler] :
         {std::pair{SIGXCPU, onTimeLimit}, std::pair{SIGALRM, onWallClockBackstop}}) {
        struct sigaction action = handlerAction(handler);
        savedActions.push_back({signal, {}});
        sigaction(signal, &action, &savedActions.back().action);
    }
    for (int signal : crashSignals) {
        struct sigaction current {};
        sigaction(signal, nullptr, &current);
        if (current.sa_handler != SIG_DFL) continue;
        struct sigaction crash = handlerAction(onCrash);
        savedActions.push_back({signal, current});
        sigaction(signal, &crash, nullptr);
    }
    setSanitizerDeathCallback(onSanitizerDeath);
}

TestWatch::~TestWatch() {
    setSanitizerDeathCallback(nullptr);
    for (const auto& saved : savedActions) sigaction(saved.signal, &saved.action, nullptr);
    if (ownStack) sigaltstack(&savedStack, nullptr);
    if (hasProcessorTimer) timer_delete(timers.processor);
    if (hasWallClockTimer) timer_delete(timers.wallClock);
}

int TestWatch::run(int test, const std::function<int()>& body) {
    RestartPlan plan;
    plan.entry = std::string(runStateVariable) + "=" + formatRunState(state) + " " +
                 std::to_string(test) + ":";
    plan.causeAt = plan.entry.size();
    plan.entry.append(longestCause + 1, '\0');
    for (char** entry = environ; *entry != nullptr; ++entry) plan.environment.push_back(*entry);
    plan.environment.push_back(plan.entry.data());
    plan.environment.push_back(nullptr);
    // execve never changes its arguments; its signature predates const.
    plan.argv = const_cast<char* const*>(argv);
    plan.mask = startMask;
    plan.timers = timers;

    int verdict = 0;
    {
        ArmedTest armed(plan, timed, limit);
        verdict = body();
    }
    state.passed += verdict;
    if (verdict == 0 && state.firstFailed == 0) state.firstFailed = test;
    return verdict;
}
