// Stackful coroutines, in which every program and action runs. They are kept in pools and reused,
// and an error that reaches the top of one is trapped there: printed, logged and shown.
//
// A coroutine that is abandoned in mid-wait has its stack unwound so that it can be freed. For that
// reason never wait inside a `catch` or a destructor, and let no `catch (...)` swallow what it
// gets.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/calls/frames.hpp"
#include "platform/value/value.hpp"

namespace lanchuan {

class Coroutine;
class Fiber;
using CoroutineRef = std::shared_ptr<Coroutine>;

// Idle coroutines; the one returned last is taken first. A pool must last as long as the game.
using CoroutinePool = std::vector<CoroutineRef>;

class Coroutine final : public Object {
 public:
  // `normal` is the status of one that has resumed another.
  enum class Status { suspended, running, normal, dead };
  enum class Outcome { waiting, EXIT };
  using Body = std::function<void(Args)>;
  using ExitStep = std::function<void(const CoroutineRef&)>;

  explicit Coroutine(CoroutinePool& pool);
  ~Coroutine() override;
  std::string_view type_name() const override { return "coroutine"; }

  // Runs it until it waits or its function ends. The values are the function's arguments at the
  // first resume, and afterwards what `co::yield` answers.
  Outcome resume(Args values = {});

  Status status() const { return status_; }
  const CallStack& call_stack() const { return call_stack_; }

  // Counts the functions that it has been given, to tell one use from the next.
  std::uint64_t use() const { return use_; }

  // A reason to keep a coroutine, held by whatever will resume it: a wait, a timer, a queued start.
  class Hold {
   public:
    explicit Hold(CoroutineRef co) : co_(std::move(co)) { ++co_->holds_; }
    Hold(Hold&&) = default;
    Hold& operator=(Hold other) noexcept {
      co_.swap(other.co_);
      return *this;
    }
    ~Hold() {
      if (co_) --co_->holds_;
    }
    const CoroutineRef& co() const { return co_; }

   private:
    CoroutineRef co_;
  };

 private:
  friend struct Scheduler;
  void serve_functions();
  void switch_in();
  Args switch_out();

  std::unique_ptr<Fiber> fiber_;
  CoroutinePool& pool_;
  Body body_;  // unset while it is idle
  ExitStep on_exit_;
  Args passed_;
  CallStack call_stack_;
  Status status_ = Status::suspended;
  std::uint64_t use_ = 0;
  int holds_ = 0;
  bool may_wait_ = true;
  bool unwinding_ = false;
};

namespace co {

// A suspended coroutine that runs `body` when it is next resumed, then `on_exit`, and then goes
// back to the pool.
CoroutineRef create(Coroutine::Body body, Coroutine::ExitStep on_exit, CoroutinePool& pool);

// Null on the main thread.
CoroutineRef running();
// The running coroutine, for an operation that cannot do without one; else a ScriptError.
CoroutineRef must_be_running(std::string_view operation, CallSite from);

// Suspends the running coroutine. The values of the resume last until it next suspends.
Args yield(CallSite from = std::source_location::current());

// Gives a coroutine up. `free_abandoned` frees it unless by then something holds it.
// One that is given up while it runs goes on to its next wait; `Waits::refuse` ends it there.
enum class Waits { allow, refuse };
void abandon(const CoroutineRef& co, Waits waits = Waits::allow);
void free_abandoned();

// How many coroutines have a stack, idle ones included.
std::size_t count();

}  // namespace co
}  // namespace lanchuan
