/*
 * Decides which coroutine runs next and with what values. Starts, waits and raised events are only
 * recorded when they come in; `tick` then serves them one by one, and each resume first removes
 * the coroutine's old waits. While exclusive waits stand, ordinary serving halts and events are
 * offered to those waits alone. Every wait is listed both by event and by coroutine, and the two
 * must change together.
 */
#include "framework/events/event_context.hpp"

#include <algorithm>

#include "framework/runtime.hpp"

namespace lanchuan {
namespace {

struct Contexts {
  EventContext programs;
  EventContext actions;
};

// Waits are offered an event newest first. It is a copy, since a condition may change the list.
CaseList newest_first(const CaseList& waits) { return {waits.rbegin(), waits.rend()}; }

}  // namespace

// Arguments (1, nothing, 3, nothing) give (1) for an event merely raised and (1, nothing, 3) for
// one that ended a wait.
ValueList LastEvent::arguments() const {
  if (!event) return {};
  if (!ended_a_wait) return Args(event->arguments).up_to_first_nothing().copy();
  ValueList all = event->arguments;
  while (!all.empty() && all.back().is_nothing()) all.pop_back();
  return all;
}

StartRef EventContext::start_program(std::string_view name, Coroutine::Body body,
                                     ValueList arguments, Coroutine::ExitStep on_exit) {
  const CoroutineRef co = co::create(std::move(body), std::move(on_exit), co_pool);
  const auto start = std::make_shared<const ProgramStart>(
      ProgramStart{std::string(name), std::move(arguments), co, co->use()});
  named_.push_back(start);
  // The hold keeps `free_abandoned` from freeing the coroutine while its start is queued.
  pending_start_.push_back({Coroutine::Hold(co), start});
  return start;
}

std::vector<StartRef> EventContext::programs() const { return named_; }

std::vector<StartRef> EventContext::pending_starts() const {
  std::vector<StartRef> starts;
  for (const QueuedStart& queued : pending_start_) starts.push_back(queued.start);
  return starts;
}

StartRef EventContext::program_of(const CoroutineRef& co) const {
  const auto found = std::ranges::find(named_, co, &ProgramStart::co);
  return found == named_.end() ? nullptr : *found;
}

void EventContext::add_wait(const CaseRef& wait) {
  (wait->mono ? mono_wait_ : wait_[wait->name]).push_back(wait);
  // A coroutine has one hold however many waits it adds, taken with the first.
  auto waiter = waiters_.find(wait->co);
  if (waiter == waiters_.end()) {
    waiter = waiters_.emplace(wait->co, Waiter{Coroutine::Hold(wait->co)}).first;
  }
  waiter->second.waits.push_back(wait);
}

void EventContext::remove_wait(const CoroutineRef& co) {
  // Exclusive waits stand or fall together: if the newest belongs to this coroutine, those of
  // other coroutines go as well.
  if (!mono_wait_.empty() && mono_wait_.back()->co == co) drop_exclusive_waits();
  if (mono_run_ && mono_run_->co == co) mono_run_.reset();
  if (const auto waiter = waiters_.extract(co)) {
    for (const CaseRef& wait : waiter.mapped().waits) {
      std::erase(wait->mono ? mono_wait_ : wait_[wait->name], wait);
    }
  }
  std::erase_if(pending_start_, [&](const QueuedStart& queued) { return queued.hold.co() == co; });
  std::erase_if(pending_running_, [&](const CaseRef& wait) { return wait->co == co; });
}

void EventContext::forget(const CoroutineRef& co) {
  remove_wait(co);
  uncase.erase(co);
  std::erase_if(named_, [&](const StartRef& start) { return start->co == co; });
}

void EventContext::drop_exclusive_waits() {
  mono_run_.reset();
  for (const CaseRef& wait : std::exchange(mono_wait_, {})) {
    CaseList& waits = waiters_.at(wait->co).waits;
    std::erase(waits, wait);
    // A coroutine that also has ordinary waits goes on waiting for those; one with none left loses
    // its hold.
    if (waits.empty()) waiters_.erase(wait->co);
  }
}

CaseList EventContext::waits_of(const CoroutineRef& co) const {
  const auto waiter = waiters_.find(co);
  return waiter == waiters_.end() ? CaseList() : waiter->second.waits;
}

const CaseList& EventContext::waits_for(std::string_view event) const {
  static const CaseList none;
  const auto found = wait_.find(event);
  return found == wait_.end() ? none : found->second;
}

void EventContext::add_callback(const CaseRef& listener) {
  callback_[listener->name].push_back(listener);
}

void EventContext::remove_callback(std::string_view program, std::string_view event) {
  const auto found = callback_.find(event);
  if (found == callback_.end()) return;
  CaseList& listeners = found->second;
  // The search runs backwards, so only the program's newest listener goes. A reverse iterator's
  // `base()` lies one element further on: for a match at index 1 it gives 2, hence the
  // `std::next`.
  const auto last = std::find_if(listeners.rbegin(), listeners.rend(),
                                 [&](const CaseRef& one) { return one->cb->name == program; });
  if (last != listeners.rend()) listeners.erase(std::next(last).base());
}

CaseList EventContext::trig_event(EventRef event, bool find_listeners) {
  if (const auto name = parse_event(event->name).name; name.size() != event->name.size()) {
    event = std::make_shared<EventRecord>(EventRecord{std::string(name), event->arguments});
  }
  // Such an event is never queued. The newest matching wait is kept for the next `tick`, and
  // another match before then replaces it.
  if (!mono_wait_.empty()) {
    const CaseList matches = collect_matches(newest_first(mono_wait_), event);
    if (!matches.empty()) mono_run_ = matches.front();
    return {};
  }
  queue_.push_back(event);
  const auto listeners = find_listeners ? callback_.find(event->name) : callback_.end();
  if (listeners == callback_.end()) return {};
  return collect_matches(CaseList(listeners->second), event);
}

void EventContext::tick() {
  if (mono_wait_.empty()) {
    // Serving breaks off as soon as a resumed coroutine adds an exclusive wait; what is queued
    // stays for a later tick.
    while (serve_next() && mono_wait_.empty()) {
    }
  } else if (const CaseRef chosen = std::exchange(mono_run_, nullptr)) {
    resume(chosen->co, chosen->e, {chosen});
  }
}

// Queued starts go first, then the deliveries left from the current event, and only then the next
// event in the queue.
bool EventContext::serve_next() {
  if (!pending_start_.empty()) {
    const StartRef start = pending_start_.front().start;
    pending_start_.pop_front();
    resume(start->co, nullptr, start->arg);
    return true;
  }

  // The flag is used up here, so it cuts off the current event's remaining waits but not the next
  // event.
  if (std::exchange(stop, false)) pending_running_.clear();
  while (pending_running_.empty()) {
    if (queue_.empty()) return false;
    const EventRef event = std::move(queue_.front());
    queue_.pop_front();
    pending_running_ = collect_matches(newest_first(waits_for(event->name)), event);
    // A condition may have removed a program that had matched before it.
    std::erase_if(pending_running_,
                  [&](const CaseRef& one) { return !waiters_.contains(one->co); });
    // Waits added as 1, 2, 3 were matched as 3, 2, 1; reversing puts 3 at the back, where it is
    // taken first.
    std::ranges::reverse(pending_running_);
  }
  const CaseRef wait = std::move(pending_running_.back());
  pending_running_.pop_back();
  resume(wait->co, wait->e, {wait});
  return true;
}

// Old waits go before the switch, so that those the coroutine adds while it runs survive.
// `remove_wait` also drops its other due deliveries, so two waits matching one event resume it
// once.
void EventContext::resume(const CoroutineRef& co, EventRef event, Args values) {
  info = {std::move(event), true};
  drop_exclusive_waits();
  remove_wait(co);
  co->resume(values);
}

void EventContext::clear() {
  for (const auto& [co, waiter] : waiters_) co::abandon(co);
  for (const StartRef& start : named_) co::abandon(start->co);
  // The idle coroutines are carried over, since the scheduler still owns them and without the pool
  // they could not be taken again. The assignment also drops the holds, which lets
  // `free_abandoned` free what was given up above.
  CoroutinePool idle = std::move(co_pool);
  *this = EventContext();
  co_pool = std::move(idle);
}

EventContext& GF::srED() { return state<Contexts>().programs; }
EventContext& GF::clED() { return state<Contexts>().actions; }

}  // namespace lanchuan
