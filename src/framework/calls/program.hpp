// Typed declarations of programs and actions, so that a wrong name or argument does not compile.
//
//   DECLARE_PROGRAM(通用_延时, void(std::optional<double>), "ms");     in the module's header
//   GF::define(通用_延时, delay);                                      in its load function
//   GF::define_handler(通用_延时, show_hourglass);                     in a handler module's
//   通用_延时(500);                                                    runs the one, then the other
//
// Trailing optional and Value arguments may be left out of a call. A typed call takes the same
// road as `GF::call` by name, so each argument must be a type that convert.hpp knows.
#pragma once

#include <tuple>

#include "framework/calls/calls.hpp"

#define DECLARE_PROGRAM(name, signature, ...) \
  inline constexpr ::lanchuan::Program<signature> name { #name __VA_OPT__(, ) __VA_ARGS__ }

namespace lanchuan {

// What programs and actions share: a name, named parameters, and a typed face on a routine.
template <class R, class... A>
class Declaration {
 public:
  template <std::convertible_to<std::string_view>... Names>
  constexpr Declaration(std::string_view name, Names... parameters)
      : name_(name), parameters_{parameters...} {
    static_assert(sizeof...(Names) == sizeof...(A), "name each parameter");
  }

  constexpr std::string_view name() const { return name_; }

  // A call spec that makes this call later.
  TableRef spec(const A&... arguments) const {
    return make_fargo(name_, std::span<const Value>(as_values(arguments...)));
  }

  // Registers a body that takes the declared parameters and answers a Result.
  template <class Result>
  void add_to(Registry& registry, std::function<Result(A...)> body, CallSite defined_at) const {
    auto untyped = [body = std::move(body)](Args arguments) {
      return run_typed(body, arguments, std::index_sequence_for<A...>());
    };
    registry.add(name_, std::move(untyped), {parameters_.begin(), parameters_.end()}, defined_at);
  }

 protected:
  static R typed_result([[maybe_unused]] const Value& result) {
    if constexpr (!std::is_void_v<R>) return result.as<R>();
  }

 private:
  template <class Result, std::size_t... I>
  static Value run_typed(const std::function<Result(A...)>& body, [[maybe_unused]] Args arguments,
                         std::index_sequence<I...>) {
    if constexpr (std::is_void_v<Result>) {
      body(arguments[I].template as<A>()...);
      return {};
    } else {
      return body(arguments[I].template as<A>()...);
    }
  }

  std::string_view name_;
  std::array<std::string_view, sizeof...(A)> parameters_;
};

namespace detail {

template <class T>
inline constexpr bool may_be_left_out = std::same_as<T, Value>;
template <class T>
inline constexpr bool may_be_left_out<std::optional<T>> = true;

template <class... A>
constexpr std::size_t required_count() {
  std::size_t required = 0;
  [[maybe_unused]] std::size_t position = 0;
  ((++position, required = may_be_left_out<A> ? required : position), ...);
  return required;
}

// One `operator()` for the first parameters I..., which hands the call to `Self::invoke`.
template <class Self, class R, class Parameters, class Indices>
struct CallWithFirst;
template <class Self, class R, class Parameters, std::size_t... I>
struct CallWithFirst<Self, R, Parameters, std::index_sequence<I...>> {
  R operator()(const std::tuple_element_t<I, Parameters>&... arguments,
               CallSite from = std::source_location::current()) const {
    const auto values = as_values(arguments...);
    return static_cast<const Self&>(*this).invoke(std::span<const Value>(values), from);
  }
};

template <class... Calls>
struct Overloads : Calls... {
  using Calls::operator()...;
};

template <class Self, class R, class... A, std::size_t... Extra>
auto overloads_for(std::index_sequence<Extra...>)
    -> Overloads<CallWithFirst<Self, R, std::tuple<A...>,
                               std::make_index_sequence<required_count<A...>() + Extra>>...>;

// An `operator()` for each count of arguments from the required ones up to all of them.
template <class Self, class R, class... A>
using Callable = decltype(overloads_for<Self, R, A...>(
    std::make_index_sequence<sizeof...(A) - required_count<A...>() + 1>()));

}  // namespace detail

template <class Signature>
class Program;

template <class R, class... A>
class Program<R(A...)> : public Declaration<R, A...>,
                         public detail::Callable<Program<R(A...)>, R, A...> {
 public:
  using Declaration<R, A...>::Declaration;

  // Runs the handler alone.
  void notify(const A&... arguments, CallSite from = std::source_location::current()) const {
    GF::noti_call(this->name(), std::span<const Value>(as_values(arguments...)), from);
  }

  R invoke(Args arguments, CallSite from) const {
    return this->typed_result(GF::call_named(this->name(), arguments, from));
  }
};

namespace GF {

template <class R, class... A>
void define(const Program<R(A...)>& program, std::type_identity_t<std::function<R(A...)>> body,
            CallSite at = std::source_location::current()) {
  program.add_to(api(), std::move(body), at);
}

// A program with no body of its own: its handler does the work.
template <class... A>
void define(const Program<void(A...)>& program, CallSite at = std::source_location::current()) {
  program.add_to(api(), std::function<void(A...)>([](const A&...) {}), at);
}

template <class... Signatures>
void define_empty(const Program<Signatures>&... programs) {
  (define(programs), ...);
}

template <class R, class... A>
void define_handler(const Program<R(A...)>& program,
                    std::type_identity_t<std::function<void(A...)>> body,
                    CallSite at = std::source_location::current()) {
  program.add_to(notify(), std::move(body), at);
}

}  // namespace GF
}  // namespace lanchuan
