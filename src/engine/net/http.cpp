/*
 * Runs HTTP requests on one shared libcurl multi handle. Send makes an HttpTransfer, which sets up
 * an easy handle and writes what arrives into the request's HttpReply; PollHttp moves the
 * transfers on and hands each finished one to Finish. Finish, Fail and the destructor all end in
 * Release, where the reply's done flag lets the cleanup happen only once. Send checks that libcurl
 * has loaded, and the rest relies on that.
 */
#include "engine/net/http.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/net/curl_library.h"

namespace engine {
namespace {

constexpr char kProtocols[] = "http,https";
constexpr long kMaxRedirects = 8;
constexpr long kStallSeconds = 60;
constexpr int kFirstErrorStatus = 400;

// Counts transfers from constructor to Release; at 0, PollHttp returns before it would load
// libcurl.
int runningTransfers = 0;

// Never cleaned up: a request in a static object may end after any static of ours.
CURLM* Multi() {
  static CURLM* const multi = Curl()->multiInit();
  return multi;
}

}  // namespace

// The library's side of a request, from Send until the request is sent again or destroyed.
class HttpTransfer {
 public:
  HttpTransfer(const HttpRequest& request, HttpReply& reply) : _reply(reply), _maxBytes(request.maxReplyBytes) {
    ++runningTransfers;
    Configure(request);
    if (!request.downloadPath.empty() && !OpenFile(request.downloadPath)) {
      Fail("Cannot write " + request.downloadPath.string());
    } else if (Curl()->multiAddHandle(Multi(), _easy) != CURLM_OK) {
      Fail("Cannot start the request");
    }
  }

  ~HttpTransfer() { Release(); }

  void Finish(CURLcode code) {
    long status = 0;
    Curl()->easyGetinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    _reply.status = static_cast<int>(status);
    // Buffered bytes may reach the disk only here, so a full disk still counts as a failure.
    if (_file.is_open() && !_file.flush()) code = CURLE_WRITE_ERROR;
    if (code != CURLE_OK) return Fail(_tooLarge ? "The reply is too large" : Curl()->easyStrerror(code));
    // networkError stays unset and the body is kept, which is how IsHttpError tells this from a
    // broken transfer.
    if (status >= kFirstErrorStatus) _reply.error = fmt::format("HTTP status {}", status);
    _reply.progress = 1;
    Release();
  }

  void Fail(std::string error) {
    _reply.networkError = true;
    _reply.error = std::move(error);
    Release();
  }

 private:
  template <class T>
  void Set(CURLoption option, T value) {
    Curl()->easySetopt(_easy, option, value);
  }

  void Configure(const HttpRequest& request) {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_DEFAULT_PROTOCOL, "http");
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    // A redirected POST would arrive as a GET without its data, and still read as a success.
    Set(CURLOPT_POSTREDIR, long{CURL_REDIR_POST_301 | CURL_REDIR_POST_302});
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_ACCEPT_ENCODING, "");
    // libcurl counts in whole milliseconds: 2.5 becomes 2500.
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout * 1000));
    // Under one byte a second for kStallSeconds ends the transfer, even when timeout is 0.
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    Set(CURLOPT_NOSIGNAL, 1L);
    // Without it, ending a request during its name lookup blocks until the lookup ends.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &HttpTransfer::OnData);
    if (request.postData) {
      // The size must come first: COPYPOSTFIELDS copies that many bytes at once, zero bytes
      // included.
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.postData->size()));
      Set(CURLOPT_COPYPOSTFIELDS, request.postData->data());
    }
    for (const auto& [name, value] : request.headers) {
      _headers = Curl()->slistAppend(_headers, fmt::format("{}: {}", name, value).c_str());
    }
    // libcurl keeps only a pointer to this list, so it must live as long as the handle uses it.
    Set(CURLOPT_HTTPHEADER, _headers);
  }

  bool OpenFile(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    _file.open(path, std::ios::binary);
    return _file.is_open();
  }

  static std::size_t OnData(char* data, std::size_t, std::size_t size, void* transfer) {
    return static_cast<HttpTransfer*>(transfer)->Receive({data, size}) ? size : CURL_WRITEFUNC_ERROR;
  }

  bool Receive(std::string_view data) {
    UpdateProgress();
    if (_file.is_open()) return static_cast<bool>(_file << data);
    // Checked before adding, so the body never outgrows the limit: with 10 allowed and 8 held, a
    // piece of 3 is refused whole.
    _tooLarge = _reply.body.size() + data.size() > _maxBytes;
    if (!_tooLarge) _reply.body += data;
    return !_tooLarge;
  }

  void UpdateProgress() {
    curl_off_t received = 0;
    curl_off_t total = 0;
    Curl()->easyGetinfo(_easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
    Curl()->easyGetinfo(_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // libcurl gives -1 for an unknown length, and progress then stays as it was.
    if (total > 0) _reply.progress = static_cast<float>(received) / static_cast<float>(total);
  }

  void Release() {
    if (_reply.done) return;
    _reply.done = true;
    --runningTransfers;
    Curl()->multiRemoveHandle(Multi(), _easy);
    Curl()->easyCleanup(_easy);
    Curl()->slistFreeAll(_headers);
    _file.close();
  }

  HttpReply& _reply;
  const std::size_t _maxBytes;
  CURL* const _easy = Curl()->easyInit();
  curl_slist* _headers = nullptr;
  std::ofstream _file;
  bool _tooLarge = false;
};

HttpRequest::HttpRequest(std::string address) : url(std::move(address)) {}

HttpRequest::~HttpRequest() = default;

void HttpRequest::Send() {
  // Must come before the reply is cleared: with done unset, Release would clean up a finished
  // transfer a second time.
  _transfer.reset();
  _reply = {};
  if (!Curl()) {
    _reply = {.done = true, .networkError = true, .error = "Cannot load libcurl"};
    return;
  }
  _transfer = std::make_unique<HttpTransfer>(*this, _reply);
}

void HttpRequest::Abort() {
  if (_transfer && !IsDone()) _transfer->Fail("Request aborted");
}

void PollHttp() {
  if (runningTransfers == 0) return;
  int count = 0;
  Curl()->multiPerform(Multi(), &count);
  while (const CURLMsg* message = Curl()->multiInfoRead(Multi(), &count)) {
    HttpTransfer* transfer = nullptr;
    Curl()->easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // Finish frees the handle that the message belongs to, so the message must not be used
    // afterwards.
    if (message->msg == CURLMSG_DONE) transfer->Finish(message->data.result);
  }
}

}  // namespace engine
