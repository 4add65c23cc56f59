/*
 * Runs functions on pooled stacks and switches between them. `create` takes an idle coroutine or
 * makes one and gives it a function, `resume` switches onto its stack, and `yield` or the end of
 * the function switches back to the resumer. Giving one up takes two steps: `abandon` only notes
 * it, and a later `free_abandoned` unwinds its stack.
 */
#include "framework/coroutine/coroutine.hpp"

#include <fmt/core.h>

#include "framework/coroutine/error_trap.hpp"
#include "framework/coroutine/fiber.hpp"
#include "framework/runtime.hpp"

namespace lanchuan {
namespace {

// Thrown from the wait of an abandoned coroutine to unwind it. Deliberately no std::exception.
struct Abandoned {};

void run_step(const std::function<void()>& step) {
  try {
    co::run_trapped(step);
  } catch (const Abandoned&) {
  }
}

}  // namespace

// Owns every coroutine that has a stack.
struct Scheduler {
  Scheduler() {
    // `free` erases its argument from `all`, so it is handed a copy of the reference, not the
    // element itself.
    Runtime::current().at_shutdown([this] {
      while (!all.empty()) free(CoroutineRef(all.back()));
    });
  }

  CoroutineRef take(CoroutinePool& pool, Coroutine::Body body, Coroutine::ExitStep on_exit) {
    if (pool.empty()) pool.push_back(all.emplace_back(std::make_shared<Coroutine>(pool)));
    CoroutineRef co = std::move(pool.back());
    pool.pop_back();
    co->body_ = std::move(body);
    co->on_exit_ = std::move(on_exit);
    co->may_wait_ = true;
    // The new number keeps an older entry in `abandoned` from matching a coroutine that has since
    // been reused.
    ++co->use_;
    return co;
  }

  // Switching in with `unwinding_` set brings the stack to its end: a waiting function is unwound
  // by `Abandoned`, while an idle or never entered coroutine just leaves the loop in
  // `serve_functions`. Only then may the fiber be destroyed.
  void free(const CoroutineRef& co) {
    const bool was_muted = std::exchange(frames.hook_muted, true);
    co->unwinding_ = true;
    co->switch_in();
    frames.hook_muted = was_muted;

    co->status_ = Coroutine::Status::dead;
    co->fiber_.reset();
    co->body_ = nullptr;
    co->on_exit_ = nullptr;
    std::erase(all, co);
  }

  void abandon(const CoroutineRef& co, co::Waits waits) {
    // The next wait now throws before it leaves the stack. `unwinding_` stays false, so the exit
    // step still runs and the coroutine returns to its pool.
    if (waits == co::Waits::refuse) co->may_wait_ = false;
    abandoned.emplace_back(co, co->use_);
  }

  void free_abandoned() {
    // The list is swapped out first, so that coroutines not yet suspended can be put back for the
    // next call. One that is held leaves the list unfreed.
    for (auto& [co, use] : std::exchange(abandoned, {})) {
      const bool ended = co->use_ != use || !co->body_;
      if (ended) continue;
      if (co->status_ != Coroutine::Status::suspended) {
        abandoned.emplace_back(co, use);
      } else if (co->holds_ == 0) {
        free(co);
      }
    }
  }

  static Args suspend(Coroutine& co) { return co.switch_out(); }

  Frames& frames = GF::state<Frames>();
  std::vector<CoroutineRef> all;
  std::vector<std::pair<CoroutineRef, std::uint64_t>> abandoned;
  Coroutine* running = nullptr;
};

Coroutine::Coroutine(CoroutinePool& pool)
    : fiber_(std::make_unique<Fiber>([this] { serve_functions(); })), pool_(pool) {}

Coroutine::~Coroutine() = default;

void Coroutine::serve_functions() {
  while (!unwinding_) {
    {
      // This reference must go before `leave` below, or an idle stack would keep its own coroutine
      // alive.
      const CoroutineRef self = std::static_pointer_cast<Coroutine>(shared_from_this());
      // The resumer's values are gone once the function first waits.
      const ValueList arguments = passed_.copy();
      run_step([&] { body_(arguments); });
      if (on_exit_ && !unwinding_) run_step([&] { on_exit_(self); });
      if (unwinding_) return;
      // `resume` tells by the unset `body_` that the function has ended.
      body_ = nullptr;
      on_exit_ = nullptr;
      pool_.push_back(self);
    }
    fiber_->leave();
  }
}

// If the main thread resumes A and A resumes B, A is `normal` while B runs. When B leaves, B
// becomes `suspended` and A `running` again, with its own call stack back in place.
void Coroutine::switch_in() {
  Scheduler& scheduler = GF::state<Scheduler>();
  Coroutine* const resumer = std::exchange(scheduler.running, this);
  CallStack* const outer_stack = std::exchange(scheduler.frames.running, &call_stack_);
  if (resumer) resumer->status_ = Status::normal;
  status_ = Status::running;

  fiber_->enter();

  status_ = Status::suspended;
  if (resumer) resumer->status_ = Status::running;
  scheduler.frames.running = outer_stack;
  scheduler.running = resumer;
}

Args Coroutine::switch_out() {
  if (!may_wait_) throw Abandoned{};
  fiber_->leave();
  if (unwinding_) throw Abandoned{};
  return passed_;
}

Coroutine::Outcome Coroutine::resume(Args values) {
  // An idle coroutine is `suspended` too, so the status alone would not rule it out.
  if (status_ != Status::suspended || !body_) {
    throw ScriptError("cannot resume a coroutine that is not waiting");
  }
  passed_ = values;
  switch_in();
  passed_ = {};
  return body_ ? Outcome::waiting : Outcome::EXIT;
}

namespace co {

CoroutineRef create(Coroutine::Body body, Coroutine::ExitStep on_exit, CoroutinePool& pool) {
  if (!body) throw ScriptError("a coroutine needs a function");
  return GF::state<Scheduler>().take(pool, std::move(body), std::move(on_exit));
}

CoroutineRef running() {
  Coroutine* const co = GF::state<Scheduler>().running;
  return co ? std::static_pointer_cast<Coroutine>(co->shared_from_this()) : nullptr;
}

CoroutineRef must_be_running(std::string_view operation, CallSite from) {
  if (CoroutineRef co = running()) return co;
  throw ScriptError(fmt::format("{} needs a program or an action to run in", operation), from);
}

Args yield(CallSite from) {
  Coroutine* const co = GF::state<Scheduler>().running;
  if (!co) throw ScriptError("cannot wait outside a program or an action", from);
  return Scheduler::suspend(*co);
}

void abandon(const CoroutineRef& co, Waits waits) { GF::state<Scheduler>().abandon(co, waits); }

void free_abandoned() { GF::state<Scheduler>().free_abandoned(); }

std::size_t count() { return GF::state<Scheduler>().all.size(); }

}  // namespace co
}  // namespace lanchuan
