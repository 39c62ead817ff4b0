#include "app/election_search_runner.h"

#include <QThread>
#include <exception>
#include <utility>

namespace quorvane::gui {

ElectionSearchRunner::ElectionSearchRunner(QObject* parent) : QObject(parent) {}

ElectionSearchRunner::~ElectionSearchRunner() {
  if (!thread_) return;
  Cancel();
  thread_->wait();
  delete thread_;
}

bool ElectionSearchRunner::Start(core::DetachedElectionSearch search) {
  if (thread_) return false;
  cancel_requested_ = false;
  progress_ = 0.0;
  result_ = {};
  failure_.reset();
  // The thread writes result_ and failure_ only; they are read once it has ended.
  thread_ = QThread::create([this, search = std::move(search)] {
    core::FinderOptions options;
    options.progress = [this](double done) {
      progress_ = done;
      return !cancel_requested_;
    };
    try {
      result_ = search.Run(options);
    } catch (const std::exception& error) {
      failure_ = error.what();
    } catch (...) {
      failure_ = "an unknown failure";
    }
  });
  connect(thread_, &QThread::finished, this, [this] {
    // The thread announces its end just before it ends.
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    emit finished();
  });
  thread_->start();
  return true;
}

}  // namespace quorvane::gui
