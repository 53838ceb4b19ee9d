#pragma once
// Binding a member function that takes one concrete message class as a listener for the message
// base the toolkit sends. A message of another class raises 105/21 and never reaches the handler.
#include <boost/bind/bind.hpp>
#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include <kivui/utility/DynamicCast.h>

namespace kivui::ui {

template <typename B, typename M, typename F = boost::function1<void, M*>>
class MessageFunctionAdapter {
 public:
  explicit MessageFunctionAdapter(const F& f) : mF(f) {}
  // An empty handler raises boost::bad_function_call.
  void operator()(B* message) const { mF(utility::DynamicCastOrThrow<M>(message)); }

 private:
  F mF;
};

// The shared function a control takes as its listener. The owner is held by plain pointer: the
// function must not be called once the owner is gone.
template <typename Owner, typename M, typename B = typename M::MessageBase>
boost::shared_ptr<boost::function<void(B*)>> MakeMessageFunction(void (Owner::*handler)(M*), Owner* owner) {
  using namespace boost::placeholders;
  const boost::function1<void, M*> bound = boost::bind(handler, owner, _1);
  return boost::shared_ptr<boost::function<void(B*)>>(
      new boost::function<void(B*)>(MessageFunctionAdapter<B, M>(bound)));
}

}  // namespace kivui::ui
