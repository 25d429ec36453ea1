#pragma once
// Event yielding, paced waits and `End`, which unwinds every running loop and
// modal dialog of the program at once.
#include <functional>

class QEventLoop;
class QWidget;

namespace qm {

// Lets pending events run; returns false once the program has ended.
bool DoEvents();

// Waits yielding to the window system until the clock reaches `deadline`, `stop`
// says so, or the program ends. Returns false once the program has ended.
bool WaitYielding(double deadline, const std::function<bool()>& stop = {});

// Waits without taking user input, but repaints `shown` (and its window) first so
// a paced drawing grows on screen, and serves the window system's requests (a
// close ends the program). Returns false once the program has ended.
bool WaitShowing(double deadline, QWidget* shown);

// Stops the program: closes every window and leaves every loop and modal dialog.
void End();
bool Ended();
// True while a wait that takes no input serves the window system: a student's
// keys and clicks wait in the queue meanwhile.
bool TakingNoInput();
// Starts a fresh program run in the same process (tests).
void ResetEnded();

// Runs a nested event loop until `done` turns true or the program ends.
void RunModalLoop(const std::function<bool()>& done);

// Quits every nested loop that is waiting for something to change (called when
// a modal form hides).
void WakeModalLoops();

} // namespace qm
