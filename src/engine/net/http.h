#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class HttpTransfer;

struct HttpReply {
  bool done = false;
  bool networkError = false;
  int status = 0;
  float progress = 0;
  std::string error;
  std::string body;
};

// One request over HTTP or HTTPS (with the certificate checked). Fill in the fields, Send, and look at IsDone in later
// frames; nothing here blocks. Destroying the request aborts it.
//
//   HttpRequest request(url);
//   request.Send();
//   while (!request.IsDone()) co_await NextFrame();
class HttpRequest {
 public:
  explicit HttpRequest(std::string address);
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;
  ~HttpRequest();

  // Without a scheme it means plain HTTP.
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  // When set, the request is a POST.
  std::optional<std::string> postData;
  // When set, the reply goes into this file and Body stays empty. A failure may leave a part of it there.
  std::filesystem::path downloadPath;
  // For the whole request, in real seconds; 0 is no limit. A transfer that stands still for a minute always fails.
  float timeout = 0;
  // A reply that is longer, once unpacked, is a network error. It does not hold for a reply that goes into a file.
  std::size_t maxReplyBytes = 16 << 20;

  void Send();
  // Ends a running request at once, as a network error.
  void Abort();

  bool IsDone() const { return _reply.done; }
  // No whole reply came: no connection, no such name, time-out, too large, aborted.
  bool IsNetworkError() const { return _reply.networkError; }
  // The reply's status is 400 or above.
  bool IsHttpError() const { return _reply.done && !_reply.networkError && !_reply.error.empty(); }
  bool Failed() const { return !_reply.error.empty(); }
  // Empty unless it failed.
  const std::string& Error() const { return _reply.error; }
  int Status() const { return _reply.status; }
  const std::string& Body() const { return _reply.body; }
  // From 0 to 1; it stays 0 until the end when the server names no length.
  float Progress() const { return _reply.progress; }

 private:
  HttpReply _reply;
  std::unique_ptr<HttpTransfer> _transfer;
};

// Moves every running request on. The frame loop calls it.
void PollHttp();

}  // namespace engine
