/*
 * Checks the order in which engine::Event calls its handlers and what happens when a handler
 * changes the event during an Invoke. Listeners and lambdas append lines such as "a.Hail1", ending
 * in the invoked argument where it matters, to one shared list, and the tests compare that list
 * with the exact calls expected.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

using testing::ElementsAre;

namespace {

using Calls = std::vector<std::string>;

// A subscriber with two handlers, so removals can be told apart.
struct Listener {
  std::string name;
  Calls* calls;
  void Hail(int n) { calls->push_back(name + ".Hail" + std::to_string(n)); }
  void Wave(int n) { calls->push_back(name + ".Wave" + std::to_string(n)); }
};

class EventTest : public testing::Test {
 protected:
  engine::Event<int> event;
  Calls calls;
  Listener a{"a", &calls}, b{"b", &calls};
  // Lambda handlers are added under this owner.
  const int lambdas = 0;
};

TEST_F(EventTest, HandlersRunInSubscriptionOrder) {
  event.Add(&b, &Listener::Hail);
  event.Add(&lambdas, [this](int n) { calls.push_back("lambda" + std::to_string(n)); });
  event.Add(&a, &Listener::Hail);
  event.Invoke(1);
  EXPECT_THAT(calls, ElementsAre("b.Hail1", "lambda1", "a.Hail1"));
  EXPECT_EQ(event.Count(), 3);
}

TEST_F(EventTest, RemoveTakesOnlyThatOwnersHandler) {
  event.Add(&a, &Listener::Hail);
  event.Add(&a, &Listener::Wave);
  event.Add(&b, &Listener::Hail);
  event.Add(&a, &Listener::Hail);
  // a.Hail is subscribed twice, first and last. The earlier one goes, so a.Hail1 still appears,
  // but at the end.
  event.Remove(&a, &Listener::Hail);
  event.Invoke(1);
  EXPECT_THAT(calls, ElementsAre("a.Wave1", "b.Hail1", "a.Hail1")) << "one subscription removed per Remove";
  event.RemoveAll(&a);
  calls.clear();
  event.Invoke(2);
  EXPECT_THAT(calls, ElementsAre("b.Hail2"));
}

TEST_F(EventTest, HandlerMayRemoveItselfWhileRunning) {
  event.Add(&lambdas, [this](int n) {
    calls.push_back("once" + std::to_string(n));
    event.RemoveAll(&lambdas);
  });
  event.Add(&a, &Listener::Hail);
  event.Invoke(1);
  event.Invoke(2);
  EXPECT_THAT(calls, ElementsAre("once1", "a.Hail1", "a.Hail2"));
}

TEST_F(EventTest, HandlerRemovedByAnEarlierHandlerIsNotCalled) {
  // b.Hail is still subscribed when Invoke begins and is next in line, so the removal has to take
  // effect within the running pass.
  event.Add(&lambdas, [this](int) { event.Remove(&b, &Listener::Hail); });
  event.Add(&b, &Listener::Hail);
  event.Add(&a, &Listener::Hail);
  event.Invoke(1);
  EXPECT_THAT(calls, ElementsAre("a.Hail1"));
}

TEST_F(EventTest, HandlerAddedDuringInvokeWaitsForTheNextInvoke) {
  event.Add(&lambdas, [this](int) {
    // Count is 1 only in the first Invoke; the check keeps the second from subscribing a.Hail
    // again.
    if (event.Count() == 1) event.Add(&a, &Listener::Hail);
  });
  event.Invoke(1);
  EXPECT_TRUE(calls.empty());
  event.Invoke(2);
  EXPECT_THAT(calls, ElementsAre("a.Hail2"));
}

TEST_F(EventTest, NestedInvokeSeesRemovalsAndKeepsOrder) {
  event.Add(&lambdas, [this](int n) {
    // Only the outer call, with 1, removes and nests; without this check the handler would invoke
    // itself endlessly. The nested pass writes b.Hail2 before the outer one reaches b.Hail1.
    if (n == 1) {
      event.Remove(&a, &Listener::Wave);
      event.Invoke(2);
    }
  });
  event.Add(&a, &Listener::Wave);
  event.Add(&b, &Listener::Hail);
  event.Invoke(1);
  EXPECT_THAT(calls, ElementsAre("b.Hail2", "b.Hail1"));
  EXPECT_EQ(event.Count(), 2);
}

}  // namespace
