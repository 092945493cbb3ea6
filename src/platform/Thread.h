#pragma once
#include <coroutine>
#include <exception>
#include <memory>

class QTimer;

// The framework's cooperative thread. It is never a second OS thread: its body
// is a C++20 coroutine run on the GUI thread, resumed by the event loop about
// once a millisecond, and it gives way only where it says co_await Yield().
// So it never runs at the same time as a key or menu handler or a paint, and
// nothing needs a lock.
class CooperativeThread {
 public:
  // The coroutine type of a thread body.
  struct Body {
    struct promise_type {
      Body get_return_object() { return Body{std::coroutine_handle<promise_type>::from_promise(*this)}; }
      std::suspend_always initial_suspend() noexcept { return {}; }
      std::suspend_always final_suspend() noexcept { return {}; }
      void return_void() {}
      void unhandled_exception();
      std::exception_ptr exception;  // rethrown by ResumeOnce to whoever drives the thread
    };
    explicit Body(std::coroutine_handle<promise_type> h) : handle(h) {}
    Body(Body&& other) noexcept : handle(other.handle) { other.handle = nullptr; }
    Body& operator=(Body&& other) noexcept;
    Body(const Body&) = delete;
    ~Body();
    std::coroutine_handle<promise_type> handle;
  };

  CooperativeThread();
  virtual ~CooperativeThread();
  CooperativeThread(const CooperativeThread&) = delete;
  CooperativeThread& operator=(const CooperativeThread&) = delete;

  int Priority = 5;

  // Starts the body (does nothing while it runs). The body first runs at the
  // next resumption, not inside Run.
  void Run();
  // Ends the body at once, wherever it waits.
  void Kill();
  bool IsRunning() const;

  // Runs the body up to its next yield, as the event loop would; false once
  // it has ended. Lets tests drive a thread without an event loop.
  bool ResumeOnce();

 protected:
  virtual Body Event_Run() = 0;
  static std::suspend_always Yield() { return {}; }

 private:
  std::unique_ptr<Body> body_;
  std::unique_ptr<Body> retired_;  // a body killed from inside itself, freed once it has yielded
  std::unique_ptr<QTimer> driver_;
  bool resuming_ = false;
};
