/*
 * Exercises WebRequest with file addresses, unsupported addresses and a missing file, without a
 * network. The work goes on in the background, but a result becomes visible only when a frame is
 * played, so the tests alternate frames with short sleeps until isDone turns true. Text, failure
 * flag and error are read after that point.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "PlatformFixture.h"
#include "engine/platform/WebRequest.h"

using engine::WebRequest;

namespace {

class WebRequestTest : public PlatformFixture {
 protected:
  // Plays frames until the request is done; a generous bound keeps a broken worker from hanging the run.
  static void FramesUntilDone(const WebRequest& request) {
    // The sleeps alone add up to about 10 s (5000 times 2 ms), so callers must still assert isDone
    // afterwards.
    for (int i = 0; i < 5000 && !request.isDone(); ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
};

// The request is taken by value, so the suspended routine keeps it alive. The text pointer is not
// owned and must outlive the routine.
engine::Routine Fetch(std::shared_ptr<WebRequest> request, std::string* text) {
  co_await request->Wait();
  *text = request->text();
}

TEST_F(WebRequestTest, FileAddressCompletesOnTheMainThreadAtFrameStart) {
  const std::string path = data.Write("news.txt", "fair winds");
  auto request = WebRequest::Get("file://" + path);
  std::string text;
  Probe(engine::GameObject::Create("reader"), "reader")->StartCoroutine(Fetch(request, &text));
  // Gives the read time to finish while no frame runs, so isDone can only be false because
  // delivery waits for a frame.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(request->isDone()) << "results are handed over only by PumpCompletions";
  FramesUntilDone(*request);
  ASSERT_TRUE(request->isDone());
  EXPECT_FALSE(request->failed()) << request->error();
  EXPECT_EQ(request->text(), "fair winds");
  EXPECT_EQ(text, "fair winds") << "the waiting routine resumed in the same frame";
}

TEST_F(WebRequestTest, UnsupportedAddressFailsAtOnce) {
  for (const char* url : {"ftp://example.com/x", "", "javascript:alert(1)", "/etc/passwd"}) {
    SCOPED_TRACE(url);
    auto request = WebRequest::Get(url);
    // No frame has been played, so the refusal must happen inside Get itself.
    EXPECT_TRUE(request->isDone());
    EXPECT_TRUE(request->failed());
    EXPECT_FALSE(request->error().empty());
  }
}

TEST_F(WebRequestTest, MissingFileFailsWithAnErrorText) {
  auto request = WebRequest::Get("file://" + (data / "missing.txt"));
  FramesUntilDone(*request);
  ASSERT_TRUE(request->isDone());
  EXPECT_TRUE(request->failed());
  EXPECT_FALSE(request->error().empty());
  EXPECT_TRUE(request->data().empty());
}

}  // namespace
