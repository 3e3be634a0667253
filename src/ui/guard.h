#pragma once

#include <QObject>
#include <exception>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace ui {

// The environment variable that turns a contained failure into an abort: set to 1 by the test
// build for every test, so that a test sees the failure; the program as shipped logs and goes on.
inline constexpr char abortOnContainedFaultVariable[] = "ZUMBO_ABORT_ON_CONTAINED_FAULT";

// Reports a failure that a guard contained: logs the routine that failed (where) and what failed
// with qCritical, then aborts when the environment asks for it, else returns.
void containedFault(const char* where, const char* what) noexcept;

// Runs one event routine; a failure inside it ends the routine and is reported with the name of
// the routine (where), which every guard gives.
template <typename Routine>
void guarded(const char* where, Routine&& routine) noexcept {
  try {
    std::forward<Routine>(routine)();
  } catch (const std::exception& failure) {
    containedFault(where, failure.what());
  } catch (...) {
    containedFault(where, "unknown exception");
  }
}

namespace detail {

template <typename Signal>
struct SignalArguments;
template <typename Sender, typename... Arguments>
struct SignalArguments<void (Sender::*)(Arguments...)> {
  using Type = std::tuple<Arguments...>;
};

// The guarded slot: it takes the signal's arguments and hands them on when the slot takes them,
// else calls the slot without them. A member function is called on the receiver; a function
// object does not keep it.
template <typename Receiver, typename Slot, typename... Arguments>
auto guardedSlot(Receiver* receiver, Slot slot, const char* where, std::tuple<Arguments...>*) {
  if constexpr (std::is_member_function_pointer_v<Slot>) {
    return [receiver, slot, where](Arguments... arguments) {
      guarded(where, [&] {
        if constexpr (std::is_invocable_v<Slot&, Receiver*, Arguments...>)
          std::invoke(slot, receiver, arguments...);
        else
          std::invoke(slot, receiver);
      });
    };
  } else {
    return [slot, where](Arguments... arguments) {
      guarded(where, [&] {
        if constexpr (std::is_invocable_v<Slot&, Arguments...>)
          std::invoke(slot, arguments...);
        else
          std::invoke(slot);
      });
    };
  }
}

}  // namespace detail

// Connects the signal to a slot that runs guarded: a member function of the receiver, or a
// function object that runs in the receiver's context. The slot takes all the signal's arguments
// or none; where names it in the report of a contained failure.
template <typename Sender, typename Signal, typename Receiver, typename Slot>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, Receiver* receiver, Slot slot,
                                       const char* where) {
  using Arguments = typename detail::SignalArguments<Signal>::Type;
  return QObject::connect(
      sender, signal, receiver,
      detail::guardedSlot(receiver, std::move(slot), where, static_cast<Arguments*>(nullptr)));
}

}  // namespace ui
