/*
 * Sends requests to a TestServer and checks what an HttpRequest reports once it has ended.
 * Complete sends a request and polls until it is done, and only then do the tests read its status,
 * body or kind of error.
 */
#include "engine/net/http.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/platform/files.h"
#include "engine/platform/scratch_folder.h"
#include "support/test_server.h"

namespace engine {
namespace {

using boats::TestServer;

void Complete(HttpRequest& request) {
  // A request left at timeout 0 gets 20, so that one without an answer ends as an error and not in
  // an endless loop.
  if (request.timeout == 0) request.timeout = 20;
  request.Send();
  while (!request.IsDone()) {
    PollHttp();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

TEST(Http, APostKeepsItsDataAndHeadersThroughARedirect) {
  TestServer server;
  server.Answer("/old", {302, "", {{"Location", "/new"}}});
  server.Answer("/new", {200, "thanks"});
  HttpRequest request(server.Host() + "/old");
  // The length is given because a string made from the bare literal would end at the zero byte.
  request.postData = std::string("a\0b", 3);
  request.headers = {{"Content-Type", "text/plain"}};
  Complete(request);

  EXPECT_FALSE(request.Failed());
  EXPECT_EQ(request.Body(), "thanks");
  TestServer::Request last = server.Requests().back();
  EXPECT_EQ(last.method, "POST");
  EXPECT_EQ(last.body, *request.postData);
  EXPECT_EQ(last.headers["Content-Type"], "text/plain");
}

TEST(Http, TellsAnErrorStatusFromNoReply) {
  TestServer server;
  server.Answer("/file", {302, "", {{"Location", "file:///etc/passwd"}}});
  // One byte over the limit of 100 that is set below.
  server.Answer("/large", {200, std::string(101, 'x')});
  HttpRequest missing(server.Url("/missing"));
  Complete(missing);
  EXPECT_TRUE(missing.IsHttpError());
  EXPECT_EQ(missing.Status(), 404);

  for (const std::string& url :
       {TestServer::DeadHost(), std::string("file:///etc/passwd"), server.Url("/file"), server.Url("/large")}) {
    HttpRequest request(url);
    request.maxReplyBytes = 100;
    Complete(request);
    EXPECT_TRUE(request.IsNetworkError()) << url;
    // Of the reply that is too large, not even the part within the limit is handed over.
    EXPECT_EQ(request.Body(), "") << url;
  }

  server.Hold();
  HttpRequest slow(server.Url("/large"));
  slow.timeout = 0.05f;
  Complete(slow);
  EXPECT_TRUE(slow.IsNetworkError());
}

TEST(Http, DownloadsIntoAFile) {
  const ScratchFolder folder;
  TestServer server;
  server.Answer("/a", {200, "abc"});
  HttpRequest request(server.Url("/a"));
  // Nothing here makes the folder "new", so the request has to.
  request.downloadPath = folder.Path() / "new" / "a.bin";
  Complete(request);
  EXPECT_EQ(ReadWholeFile(request.downloadPath), Bytes({'a', 'b', 'c'}));
}

}  // namespace
}  // namespace engine
