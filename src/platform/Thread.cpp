#include "Thread.h"

#include <QTimer>
#include <exception>
#include <utility>

#include "Error.h"

void CooperativeThread::Body::promise_type::unhandled_exception() { exception = std::current_exception(); }

CooperativeThread::Body& CooperativeThread::Body::operator=(Body&& other) noexcept {
  if (this != &other) {
    if (handle) handle.destroy();
    handle = other.handle;
    other.handle = nullptr;
  }
  return *this;
}

CooperativeThread::Body::~Body() {
  if (handle) handle.destroy();
}

CooperativeThread::CooperativeThread() : driver_(std::make_unique<QTimer>()) {
  // The body runs on the thread that owns this object (the GUI thread), between
  // the event loop's other work: about once a millisecond.
  driver_->setTimerType(Qt::PreciseTimer);
  driver_->setInterval(1);
  QObject::connect(driver_.get(), &QTimer::timeout, [this] {
    // The failure message's event loop must not run the body on.
    if (!platform::FatalErrorInProgress()) ResumeOnce();
  });
}

CooperativeThread::~CooperativeThread() {
  driver_->stop();
  body_.reset();
}

void CooperativeThread::Run() {
  if (IsRunning()) return;
  body_ = std::make_unique<Body>(Event_Run());
  driver_->start();
}

void CooperativeThread::Kill() {
  driver_->stop();
  // A body that kills its own thread is still running: it is freed after it yields.
  if (resuming_) {
    retired_ = std::move(body_);
  } else {
    body_.reset();
  }
}

bool CooperativeThread::IsRunning() const { return body_ && body_->handle && !body_->handle.done(); }

bool CooperativeThread::ResumeOnce() {
  if (!IsRunning()) {
    driver_->stop();
    return false;
  }
  // An event loop run from inside the body (a message box) comes back here
  // while the body is still running; it cannot be resumed then.
  if (resuming_) return true;
  resuming_ = true;
  body_->handle.resume();
  resuming_ = false;
  retired_.reset();
  // A body that ended by an exception passes it on, once, and is finished.
  if (body_ && body_->handle && body_->handle.done() && body_->handle.promise().exception) {
    std::exception_ptr failure = std::exchange(body_->handle.promise().exception, nullptr);
    driver_->stop();
    body_.reset();
    std::rethrow_exception(failure);
  }
  // The body may have killed its own thread while it ran.
  if (!IsRunning()) {
    driver_->stop();
    return false;
  }
  return true;
}
