/*
 * Suspending a routine on one of these awaitables replaces the wait record in its promise, so
 * nothing from an earlier wait remains, and fills in the kind plus the frame, deadline or
 * predicate that goes with it.
 */
#include "platform/routine.h"

#include <exception>
#include <string>

#include "platform/clock.h"
#include "platform/log.h"

namespace platform {

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrowing recovers the exception's type for the log. It is not passed on, so the error ends
    // this routine without reaching whoever resumed it.
    throw;
  } catch (const std::exception& e) {
    Log::Write(std::string("A routine ended with an error: ") + e.what());
  } catch (...) {
    Log::Write("A routine ended with an unknown error");
  }
}

void NextFrame::await_suspend(Routine::HandleType h) const {
  auto& p = h.promise();
  p.wait = {};
  p.wait.kind = RoutineWait::Kind::kNextFrame;
  p.wait.frame = p.clock->FrameCount();
}

void EndOfFrame::await_suspend(Routine::HandleType h) const {
  h.promise().wait = {};
  h.promise().wait.kind = RoutineWait::Kind::kEndOfFrame;
}

void WaitGameSeconds::await_suspend(Routine::HandleType h) const {
  auto& p = h.promise();
  p.wait = {};
  p.wait.kind = RoutineWait::Kind::kGameTime;
  // The deadline is an absolute clock reading: waiting 2 seconds from game time 10 stores 12.
  p.wait.until = p.clock->GameTime() + seconds;
  p.wait.frame = p.clock->FrameCount();
}

void WaitRealSeconds::await_suspend(Routine::HandleType h) const {
  auto& p = h.promise();
  p.wait = {};
  p.wait.kind = RoutineWait::Kind::kRealTime;
  p.wait.until = p.clock->RealTime() + seconds;
  p.wait.frame = p.clock->FrameCount();
}

void WaitUntil::await_suspend(Routine::HandleType h) const {
  auto& p = h.promise();
  p.wait = {};
  p.wait.kind = RoutineWait::Kind::kPredicate;
  p.wait.ready = ready;
}

}  // namespace platform
