/*
 * Answers GET and POST requests from a table of paths, on a thread of its own, and keeps a list of
 * what was asked. The handlers and the test meet in State, whose mutex guards the answers, the
 * requests and the holding flag. The constructor returns only once the server runs, so a test can
 * send requests at once.
 */
#include "support/test_server.h"

#include <httplib.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace boats {

struct TestServer::State {
  void Serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // Listed before the wait, so that a test can see a request that is still being held.
    requests.push_back({request.method, request.path, request.body, {request.headers.begin(), request.headers.end()}});
    // Waiting gives up the mutex, so Answer and Requests can be called and further requests listed
    // during a hold.
    released.wait(lock, [this] { return !holding; });
    // Looked up after the hold, so an answer set while the request was waiting still counts.
    const Reply reply = answers.contains(request.path) ? answers[request.path] : Reply{404};
    response.status = reply.status;
    response.body = reply.body;
    response.headers.insert(reply.headers.begin(), reply.headers.end());
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;

  std::mutex mutex;
  std::condition_variable released;
  bool holding = false;
  std::map<std::string, Reply> answers;
  std::vector<Request> requests;
};

TestServer::TestServer() : _state(std::make_unique<State>()) {
  // A proxy named in the environment must not come between a test and its server.
  setenv("no_proxy", "127.0.0.1", 1);
  httplib::Server& server = _state->server;
  const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
    _state->Serve(request, response);
  };
  server.Get(".*", serve).Post(".*", serve);
  // A connection that is kept open would hold up the server's end.
  server.set_keep_alive_max_count(1);
  // The port is bound before the thread starts, so Host has a valid number as soon as the
  // constructor returns.
  _state->port = server.bind_to_any_port("127.0.0.1");
  if (_state->port < 0) throw std::runtime_error("Cannot listen on the loopback interface");
  _state->thread = std::thread([&server] { server.listen_after_bind(); });
  // Stopping a server that does not run yet has no effect.
  while (!server.is_running()) std::this_thread::yield();
}

TestServer::~TestServer() {
  // A handler still waiting in a hold would never finish, and the join below would then hang.
  Release();
  _state->server.stop();
  _state->thread.join();
}

std::string TestServer::Host() const { return "127.0.0.1:" + std::to_string(_state->port); }

void TestServer::Answer(const std::string& path, Reply reply) {
  const std::lock_guard lock(_state->mutex);
  _state->answers[path] = std::move(reply);
}

void TestServer::Hold() {
  const std::lock_guard lock(_state->mutex);
  _state->holding = true;
}

void TestServer::Release() {
  const std::lock_guard lock(_state->mutex);
  _state->holding = false;
  // Several requests may be held at once, and each waits in its own handler, so all are woken.
  _state->released.notify_all();
}

std::vector<TestServer::Request> TestServer::Requests() const {
  const std::lock_guard lock(_state->mutex);
  return _state->requests;
}

}  // namespace boats
