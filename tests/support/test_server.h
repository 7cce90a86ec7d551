#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace boats {

// A real HTTP server on a free loopback port, for as long as it lives. A path without an answer gets 404.
class TestServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::string body;
    std::map<std::string, std::string> headers;
  };
  struct Reply {
    int status = 200;
    std::string body = {};
    std::map<std::string, std::string> headers = {};
  };

  TestServer();
  ~TestServer();

  // "127.0.0.1:PORT".
  std::string Host() const;
  std::string Url(const std::string& path) const { return "http://" + Host() + path; }
  // A loopback host at which nobody listens.
  static std::string DeadHost() { return "127.0.0.1:1"; }

  void Answer(const std::string& path, Reply reply);
  // Makes the server slow: requests are listed as they come, but get their answers only after Release.
  void Hold();
  void Release();

  std::vector<Request> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace boats
