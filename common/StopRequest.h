// A program asked to stop (SIGINT, SIGTERM) stops its long work at the next
// step, and removes what it made before it ends: the request, which every
// thread may read; the steps at which the working thread gives up; and what
// each part of the program registers to end or remove when it comes.
#pragma once

#include <chrono>
#include <functional>

// False until requestStop() has been called.
bool stopRequested();

// For the one who takes the signal: marks the request, then runs the actions
// registered to run at once (ending running programs), newest first.
void requestStop();

// For the thread that runs the work, at its steps: when a stop has been
// requested, says that the work has stopped and waits, for ever, for the
// program to end; otherwise returns at once.
void stopHereIfRequested();

// Waits until the working thread has stopped at one of its steps, or until
// `within` has passed; true when it has stopped.
bool waitForTheWorkToStop(std::chrono::milliseconds within);

// Runs the actions registered to run once the work has stopped (removing the
// scratch folders and the unfinished files), newest first.
void cleanUpAfterStop();

// While it lives, `action` runs on a stop request, at once or once the work
// has stopped. The action runs while no registration can come or go.
class OnStop {
  public:
    enum class When { AtOnce, AfterTheWork };

    OnStop(When when, std::function<void()> action);
    ~OnStop();
    OnStop(const OnStop&) = delete;
    OnStop& operator=(const OnStop&) = delete;

  private:
    unsigned long id;
};
