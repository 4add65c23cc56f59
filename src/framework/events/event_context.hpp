// The scheduler under programs and actions: the queue of raised events, the waits of suspended
// coroutines and the queued starts. A game has two, `GF::srED()` for programs and `GF::clED()`
// for actions.
#pragma once

#include <deque>
#include <set>
#include <unordered_map>

#include "framework/events/matching.hpp"

namespace lanchuan {

struct ProgramStart {
  std::string name;
  ValueList arg;
  CoroutineRef co;
  std::uint64_t use = 0;

  // False once the coroutine has gone on to run something else.
  bool is_current() const { return co->use() == use; }
};
using StartRef = std::shared_ptr<const ProgramStart>;

// The event whose arguments `event_info` gives.
struct LastEvent {
  EventRef event;
  // One that ended a wait has all its arguments; one merely raised has those up to the first gap.
  bool ended_a_wait = false;

  ValueList arguments() const;
};

class EventContext {
 public:
  // Queues the start of `body` in a coroutine of the pool, under that name.
  StartRef start_program(std::string_view name, Coroutine::Body body, ValueList arguments,
                         Coroutine::ExitStep on_exit);
  // The programs that bear a name, in the order started.
  std::vector<StartRef> programs() const;
  // Null if the coroutine bears no name.
  StartRef program_of(const CoroutineRef& co) const;

  void add_wait(const CaseRef& wait);
  // Drops the coroutine's waits, its queued start and the deliveries due to it. Its name stays.
  void remove_wait(const CoroutineRef& co);
  // The same, and its name and switched-off cases too.
  void forget(const CoroutineRef& co);

  // The waits of one coroutine, and the exclusive and ordinary waits for one event: oldest first.
  CaseList waits_of(const CoroutineRef& co) const;
  const CaseList& mono_wait() const { return mono_wait_; }
  const CaseList& waits_for(std::string_view event) const;
  // For diagnostic dumps: the wait chosen while exclusive ones stand, the starts not yet served,
  // and the waits still due to get the event being delivered.
  const CaseRef& mono_run() const { return mono_run_; }
  std::vector<StartRef> pending_starts() const;
  const CaseList& pending_running() const { return pending_running_; }

  void add_callback(const CaseRef& listener);
  void remove_callback(std::string_view program, std::string_view event);

  // Queues the event, or offers it to the exclusive waits alone while there are any. Answers the
  // listeners that match a queued event if asked to, for the raiser to call.
  CaseList trig_event(EventRef event, bool find_listeners);
  // Oldest first.
  const std::deque<EventRef>& queue() const { return queue_; }
  void clear_event_queue() { queue_.clear(); }

  // Serves the queued starts and events, and all that they start and raise, until none is left.
  void tick();

  // Drops every program, wait, listener and event. Coroutines that no timer holds are freed.
  void clear();

  CoroutinePool co_pool;
  LastEvent info;
  // When set, the event being delivered goes to no further wait.
  bool stop = false;
  std::unordered_map<CoroutineRef, std::set<int>> uncase;
  // Each key event's name, with its declared group.
  ByName<std::optional<std::string>> key_event;

 private:
  struct Waiter {
    Coroutine::Hold hold;
    CaseList waits;
  };
  struct QueuedStart {
    Coroutine::Hold hold;
    StartRef start;
  };

  bool serve_next();
  void resume(const CoroutineRef& co, EventRef event, Args values);
  void drop_exclusive_waits();

  std::deque<EventRef> queue_;
  ByName<CaseList> wait_;
  // The same waits by coroutine, so that resuming one never walks the lists of other events.
  std::unordered_map<CoroutineRef, Waiter> waiters_;
  ByName<CaseList> callback_;
  std::vector<StartRef> named_;
  CaseList mono_wait_;
  CaseRef mono_run_;
  std::deque<QueuedStart> pending_start_;
  CaseList pending_running_;  // the last is delivered first
};

namespace GF {

EventContext& srED();
EventContext& clED();

}  // namespace GF
}  // namespace lanchuan
