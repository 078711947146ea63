/*
 * Pins down how the static EventsManager keeps handlers for an event, checks their parameter types
 * and walks them on a broadcast. Small receivers are registered through HandlerOf and write to a
 * shared journal, so the tests compare both who was called and in what order. Several tests change
 * the handler list from inside a handler: the running broadcast goes on with the handlers it began
 * with, while a nested or later one sees the change. Handlers tied to one sender have to follow
 * the same rules.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/EventsManager.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

using namespace game;

namespace {

struct IZombie {
    // Makes the type polymorphic, which the dynamic_cast from IZombie* back to Zombie* needs.
    virtual ~IZombie() = default;
};
// Has a virtual destructor and a data member so that it takes up room in a Zombie and pushes the
// IZombie part away from the start of the object.
struct Walker {
    virtual ~Walker() = default;
    float speed = 1;
};
// Walker comes first, so the IZombie part of a Zombie sits at another address than the zombie.
struct Zombie : Walker, IZombie {};

using Journal = std::vector<std::string>;

// A receiver with one operation per handler shape; each writes what it got to the journal.
struct Listener {
    // Not owned. All listeners of a test write to the same journal, which is what makes the order
    // between different receivers visible.
    Journal* journal;
    std::string name;
    // The pointer exactly as the handler received it, kept so that a test can compare addresses.
    IZombie* lastZombie = nullptr;

    void OnZombieDied(IZombie* zombie) {
        lastZombie = zombie;
        journal->push_back(name + ":died");
    }
    void OnDoubleDamage(bool on) { journal->push_back(name + (on ? ":on" : ":off")); }
    // Has the same parameter list as OnDoubleDamage, so a test can ask for the wrong operation
    // without causing a type error.
    void OnDoubleIncome(bool on) { journal->push_back(name + (on ? ":income on" : ":income off")); }
    void OnInstantMoney() { journal->push_back(name + ":money"); }
    // The float is cut to an int to keep the journal text short: 2 and 3.0f give "2,3".
    void OnTwo(int a, float b) { journal->push_back(name + ":" + std::to_string(a) + "," + std::to_string(int(b))); }
    // Adds the two numbers, so 4, 5 and "!" arrive in the journal as "9!".
    void OnThree(int a, int b, const std::string& c) {
        journal->push_back(name + ":" + std::to_string(a + b) + c);
    }
    void OnParams(EventParams params) {
        // The any_cast throws unless the second element holds exactly a std::string, so callers
        // must pass std::string("popup") and not a bare literal. At least two elements are
        // required.
        journal->push_back(name + ":" + std::to_string(params.size()) + " " + std::any_cast<std::string>(params[1]));
    }
    // A const operation, there to show that HandlerOf accepts one.
    void OnCountConst() const { journal->push_back(name + ":const"); }
};

// Gives each test an empty bus, an empty journal and three receivers that write to it. The
// handlers live in static state that outlasts a single test, so it has to be cleared explicitly.
class EventsManagerTest : public testing::Test {
protected:
    void SetUp() override { EventsManager::ResetForTests(); }
    // Runs before the fixture's members are destroyed, so no registration is left pointing at a, b
    // or c.
    void TearDown() override { EventsManager::ResetForTests(); }

    Journal journal;
    Listener a{&journal, "a"};
    Listener b{&journal, "b"};
    Listener c{&journal, "c"};
};

}  // namespace

TEST(EventsType, ValuesAndNamesFollowTheGamesTable) {
    const char* names[] = {"ZombieDied",  "CopShot",     "CopClicked",   "DoubleDamage",  "DoubleIncome",
                           "InstantMoney", "BossKilled", "CopInAVan",    "VanHasLanded",  "PopUpOpen",
                           "CopIsKilled", "BossFailed",  "CopInPosition", "RunningManEntry", "UpgradePopUpclosed"};
    static_assert(sizeof(EventsType) == 4);
    // The names table has 15 entries for the values 0 to 14. Pinning the last value makes an event
    // inserted or removed before it break the build here rather than shift the numbers unnoticed.
    static_assert(static_cast<int>(EventsType::UpgradePopUpclosed) == 14);
    for (int value = 0; value < 15; ++value) EXPECT_EQ(NameOf(EventsType(value)), names[value]) << value;
    // 15 is the first value past the table and gets an empty name rather than an error.
    EXPECT_EQ(NameOf(EventsType(15)), "");
}

TEST_F(EventsManagerTest, BroadcastWithoutHandlersDoesNothingAndCreatesNoEntry) {
    EventsManager::Broadcast(EventsType::InstantMoney);
    EventsManager::Broadcast<bool>(EventsType::InstantMoney, true);  // no handlers, so no types to check
    // Removing a handler that was never added is a quiet no-op, and like the two broadcasts above
    // it must not leave an empty entry behind.
    EventsManager::RemoveListener(EventsType::InstantMoney, HandlerOf<&Listener::OnInstantMoney>(&a));
    EXPECT_FALSE(EventsManager::HasEntry(EventsType::InstantMoney));
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventsManagerTest, HandlersRunInOrderWithTheBroadcastArguments) {
    EventsManager::AddListener(EventsType::InstantMoney, HandlerOf<&Listener::OnInstantMoney>(&a));
    EventsManager::AddListener(EventsType::InstantMoney, HandlerOf<&Listener::OnInstantMoney>(&b));
    // The order is b before a here, the reverse of InstantMoney, so the journal shows that
    // handlers run in the order they were added and not by receiver.
    EventsManager::AddListener(EventsType::DoubleDamage, HandlerOf<&Listener::OnDoubleDamage>(&b));
    EventsManager::AddListener(EventsType::DoubleDamage, HandlerOf<&Listener::OnDoubleDamage>(&a));
    EventsManager::AddListener(EventsType::CopShot, HandlerOf<&Listener::OnTwo>(&a));
    EventsManager::AddListener(EventsType::CopClicked, HandlerOf<&Listener::OnThree>(&c));
    // This handler takes the whole parameter list as one value, and it is reached through
    // BroadcastWithParams.
    EventsManager::AddListenerWithParams(EventsType::PopUpOpen, HandlerOf<&Listener::OnParams>(&a));
    EventsManager::AddListener(EventsType::BossKilled, HandlerOf<&Listener::OnCountConst>(&c));

    EventsManager::Broadcast(EventsType::InstantMoney);
    EventsManager::Broadcast<bool>(EventsType::DoubleDamage, true);
    EventsManager::Broadcast<int, float>(EventsType::CopShot, 2, 3.0f);
    // The template arguments are spelled out to match the handler's parameter types. Left to
    // deduction, "!" would not be a const std::string&. The temporary string lives until the
    // broadcast returns.
    EventsManager::Broadcast<int, int, const std::string&>(EventsType::CopClicked, 4, 5, "!");
    const std::vector<std::any> params{1, std::string("popup")};
    EventsManager::BroadcastWithParams(EventsType::PopUpOpen, params);
    EventsManager::Broadcast(EventsType::BossKilled);

    EXPECT_EQ(journal, (Journal{"a:money", "b:money", "b:on", "a:on", "a:2,3", "c:9!", "a:2 popup", "c:const"}));
}

TEST_F(EventsManagerTest, AConcreteZombieReachesHandlersDeclaredForTheInterface) {
    EventsManager::AddListener(EventsType::ZombieDied, HandlerOf<&Listener::OnZombieDied>(&a));
    Zombie zombie;
    // Naming IZombie* converts the pointer before it enters the bus, so the handler gets the
    // address of the IZombie part and not the start of the Zombie.
    EventsManager::Broadcast<IZombie*>(EventsType::ZombieDied, &zombie);
    EXPECT_EQ(a.lastZombie, static_cast<IZombie*>(&zombie));
    // Casting back must reach the complete object, which works only if the pointer arrived
    // correctly adjusted.
    EXPECT_EQ(dynamic_cast<Zombie*>(a.lastZombie), &zombie);
}

TEST_F(EventsManagerTest, RemovingTheLastHandlerDeletesTheEntry) {
    EventsManager::AddListener(EventsType::CopInPosition, HandlerOf<&Listener::OnInstantMoney>(&a));
    EXPECT_TRUE(EventsManager::HasEntry(EventsType::CopInPosition));
    EventsManager::RemoveListener(EventsType::CopInPosition, HandlerOf<&Listener::OnInstantMoney>(&a));
    EXPECT_FALSE(EventsManager::HasEntry(EventsType::CopInPosition));
    // With the entry gone this is a broadcast without handlers, so it neither throws nor calls
    // anything.
    EventsManager::Broadcast(EventsType::CopInPosition);
    EXPECT_TRUE(journal.empty());

    // With the entry gone, the event may take handlers of other types.
    EventsManager::AddListener(EventsType::CopInPosition, HandlerOf<&Listener::OnDoubleDamage>(&a));
    // CopInPosition had a handler without parameters before and takes a bool now: the signature
    // belongs to the entry and goes away with it.
    EventsManager::Broadcast<bool>(EventsType::CopInPosition, false);
    EXPECT_EQ(journal, Journal{"a:off"});
}

TEST_F(EventsManagerTest, AHandlerAddedTwiceRunsTwiceAndOneRemovalLeavesOne) {
    EventsManager::AddListener(EventsType::DoubleDamage, HandlerOf<&Listener::OnDoubleDamage>(&a));
    EventsManager::AddListener(EventsType::DoubleDamage, HandlerOf<&Listener::OnDoubleDamage>(&a));
    EventsManager::Broadcast<bool>(EventsType::DoubleDamage, true);
    EXPECT_EQ(journal, (Journal{"a:on", "a:on"}));

    // Takes away one registration, not every equal one, so each AddListener needs its own
    // RemoveListener.
    EventsManager::RemoveListener(EventsType::DoubleDamage, HandlerOf<&Listener::OnDoubleDamage>(&a));
    journal.clear();
    EventsManager::Broadcast<bool>(EventsType::DoubleDamage, true);
    EXPECT_EQ(journal, Journal{"a:on"});
}

TEST_F(EventsManagerTest, RemovalTakesTheLatestEqualRegistration) {
    EventsManager::AddListener(EventsType::DoubleDamage, HandlerOf<&Listener::OnDoubleDamage>(&a));
    EventsManager::AddListener(EventsType::DoubleDamage, HandlerOf<&Listener::OnDoubleDamage>(&b));
    EventsManager::AddListener(EventsType::DoubleDamage, HandlerOf<&Listener::OnDoubleDamage>(&a));
    // The list is a, b, a. Dropping the latest a leaves a, b, whereas dropping the first would
    // leave b, a, so the journal tells the two apart.
    EventsManager::RemoveListener(EventsType::DoubleDamage, HandlerOf<&Listener::OnDoubleDamage>(&a));
    EventsManager::Broadcast<bool>(EventsType::DoubleDamage, true);
    EXPECT_EQ(journal, (Journal{"a:on", "b:on"}));
}

TEST_F(EventsManagerTest, RemovalNeedsTheSameOperationOfTheSameReceiver) {
    EventsManager::AddListener(EventsType::DoubleDamage, HandlerOf<&Listener::OnDoubleDamage>(&a));
    // Both removals offer a handler of the right type, so they pass the type check and simply find
    // no match. The first differs in the operation, the second in the receiver.
    EventsManager::RemoveListener(EventsType::DoubleDamage, HandlerOf<&Listener::OnDoubleIncome>(&a));
    EventsManager::RemoveListener(EventsType::DoubleDamage, HandlerOf<&Listener::OnDoubleDamage>(&b));
    EXPECT_EQ(EventsManager::HandlerCount(EventsType::DoubleDamage), 1u);
    EXPECT_TRUE(EventsManager::HasEntry(EventsType::DoubleDamage));

    // Each HandlerOf call builds a separate value, so equality must depend on receiver and
    // operation. This is what lets RemoveListener be given a freshly made handler.
    EXPECT_EQ(HandlerOf<&Listener::OnDoubleDamage>(&a), HandlerOf<&Listener::OnDoubleDamage>(&a));
    EXPECT_NE(HandlerOf<&Listener::OnDoubleDamage>(&a), HandlerOf<&Listener::OnDoubleIncome>(&a));
    EXPECT_NE(HandlerOf<&Listener::OnDoubleDamage>(&a), HandlerOf<&Listener::OnDoubleDamage>(&b));
}

TEST_F(EventsManagerTest, MismatchedTypesAreRefusedAndChangeNothing) {
    EventsManager::AddListener(EventsType::ZombieDied, HandlerOf<&Listener::OnZombieDied>(&a));
    EventsManager::AddListener(EventsType::CopShot, HandlerOf<&Listener::OnTwo>(&a));
    Zombie zombie;

    // One refused call with a label for the trace and the signature text that the error message
    // must contain.
    struct Attempt {
        const char* what;
        std::function<void()> call;
        const char* offered;
    };
    // All attempts go to ZombieDied, whose one handler takes an IZombie*. Even a Zombie* is
    // refused, although it would convert, because types are compared exactly and no conversion
    // takes place inside the bus.
    const Attempt attempts[] = {
        {"add", [&] { EventsManager::AddListener(EventsType::ZombieDied, HandlerOf<&Listener::OnDoubleDamage>(&b)); },
         "(bool)"},
        {"add without parameter",
         [&] { EventsManager::AddListener(EventsType::ZombieDied, HandlerOf<&Listener::OnInstantMoney>(&b)); }, "()"},
        {"remove",
         [&] { EventsManager::RemoveListener(EventsType::ZombieDied, HandlerOf<&Listener::OnDoubleDamage>(&a)); },
         "(bool)"},
        {"broadcast", [&] { EventsManager::Broadcast<bool>(EventsType::ZombieDied, true); }, "(bool)"},
        {"broadcast the concrete type", [&] { EventsManager::Broadcast<Zombie*>(EventsType::ZombieDied, &zombie); },
         "Zombie*"},
        {"broadcast without argument", [&] { EventsManager::Broadcast(EventsType::ZombieDied); }, "()"},
    };
    for (const Attempt& attempt : attempts) {
        SCOPED_TRACE(attempt.what);
        try {
            attempt.call();
            ADD_FAILURE() << "no type error";
        } catch (const EventSignatureError& error) {
            // The message has to name the event, the type already registered and the type offered,
            // so that a mismatch can be traced from the text alone.
            const std::string message = error.what();
            EXPECT_EQ(error.event(), EventsType::ZombieDied);
            EXPECT_NE(message.find("ZombieDied"), std::string::npos) << message;
            EXPECT_NE(message.find("IZombie*"), std::string::npos) << message;
            EXPECT_NE(message.find(attempt.offered), std::string::npos) << message;
        }
        // Checked after each attempt, since a refused call must neither add nor remove a handler
        // nor run one before it throws.
        EXPECT_EQ(EventsManager::HandlerCount(EventsType::ZombieDied), 1u);
        EXPECT_TRUE(journal.empty()) << "no handler ran";
    }

    EXPECT_THROW(EventsManager::Broadcast<int>(EventsType::CopShot, 1), EventSignatureError);
    // The handler takes (int, float), so the right types in the wrong order are refused just like
    // a missing argument. The extra parentheses keep the comma between the template arguments from
    // splitting the macro's argument.
    EXPECT_THROW((EventsManager::Broadcast<float, int>(EventsType::CopShot, 1.0f, 2)), EventSignatureError);
    EXPECT_EQ(EventsManager::HandlerCount(EventsType::CopShot), 1u);
}

TEST_F(EventsManagerTest, AnEventOutsideTheEnumerationIsRefused) {
    // The valid values run from 0 to 14, so 15 and -1 are the nearest ones outside on either side.
    EXPECT_THROW(EventsManager::Broadcast(EventsType(15)), std::out_of_range);
    EXPECT_THROW(EventsManager::AddListener(EventsType(-1), HandlerOf<&Listener::OnInstantMoney>(&a)), std::out_of_range);
}

namespace {

// A component that hears ZombieDied while it is enabled, as the floors and bullets do; it can
// deactivate another object from inside its handler.
struct ZombieWatcher : engine::Component {
    ZombieWatcher(Journal& sharedJournal, std::string ownName) : journal(sharedJournal), name(std::move(ownName)) {}

    // Adding on enable and removing on disable must name the same operation and the same receiver,
    // or the removal finds no match and the handler stays registered.
    void onEnable() override { EventsManager::AddListener(EventsType::ZombieDied, HandlerOf<&ZombieWatcher::OnZombieDied>(this)); }
    void onDisable() override { EventsManager::RemoveListener(EventsType::ZombieDied, HandlerOf<&ZombieWatcher::OnZombieDied>(this)); }

    void OnZombieDied(IZombie*) {
        // Writes its name before it switches other objects, so the journal shows this call ahead
        // of anything the switching sets off.
        journal.push_back(name);
        if (toDeactivate) toDeactivate->setActive(false);
        if (toActivate) toActivate->setActive(true);
    }

    Journal& journal;
    std::string name;
    // Both pointers are optional and not owned; null means that the handler leaves other objects
    // alone.
    engine::SceneObject* toDeactivate = nullptr;
    engine::SceneObject* toActivate = nullptr;
};

}  // namespace

TEST_F(EventsManagerTest, ABroadcastWalksTheHandlersAsTheyWereWhenItBegan) {
    engine::Scene scene;
    engine::SceneObject& first = scene.createObject("first");
    engine::SceneObject& second = scene.createObject("second");
    engine::SceneObject& late = scene.createObject("late");
    // Deactivated before its watcher is added, so the watcher does not register yet. That is why
    // two handlers are counted below and not three.
    late.setActive(false);
    auto& firstWatcher = first.addComponent<ZombieWatcher>(journal, "first");
    second.addComponent<ZombieWatcher>(journal, "second");
    late.addComponent<ZombieWatcher>(journal, "late");
    firstWatcher.toDeactivate = &second;  // disables the handler after it in the list
    firstWatcher.toActivate = &late;      // enables a new one
    // An assertion that ends the test, because the journals expected below mean nothing if the
    // starting list is not first, second.
    ASSERT_EQ(EventsManager::HandlerCount(EventsType::ZombieDied), 2u);

    Zombie zombie;
    EventsManager::Broadcast<IZombie*>(EventsType::ZombieDied, &zombie);
    EXPECT_EQ(journal, (Journal{"first", "second"})) << "the disabled one still hears this broadcast; the new one not yet";

    journal.clear();
    // Stops the handler from switching objects again. The second object stays inactive and the
    // late one active, so this broadcast shows the list that the first one left behind.
    firstWatcher.toDeactivate = firstWatcher.toActivate = nullptr;
    EventsManager::Broadcast<IZombie*>(EventsType::ZombieDied, &zombie);
    EXPECT_EQ(journal, (Journal{"first", "late"}));
}

TEST_F(EventsManagerTest, NestedBroadcastsEachWalkTheirOwnSnapshot) {
    // a turns double damage off from inside the "on" broadcast and drops b in the nested one.
    struct Nesting {
        // Journal pointer and the listener to be dropped, both set where the object is created
        // below.
        Journal* journal;
        Listener* dropped;
        void OnDoubleDamage(bool on) {
            journal->push_back(on ? "n:on" : "n:off");
            // Only the "on" call broadcasts DoubleDamage again, and it sends "off", so the nesting
            // ends after one level.
            if (on) {
                EventsManager::Broadcast<bool>(EventsType::DoubleDamage, false);
            } else {
                EventsManager::RemoveListener(EventsType::DoubleDamage, HandlerOf<&Listener::OnDoubleDamage>(dropped));
                EventsManager::Broadcast(EventsType::InstantMoney);
            }
        }
    } nesting{&journal, &b};
    EventsManager::AddListener(EventsType::DoubleDamage, HandlerOf<&Nesting::OnDoubleDamage>(&nesting));
    EventsManager::AddListener(EventsType::DoubleDamage, HandlerOf<&Listener::OnDoubleDamage>(&b));
    EventsManager::AddListener(EventsType::InstantMoney, HandlerOf<&Listener::OnInstantMoney>(&c));

    EventsManager::Broadcast<bool>(EventsType::DoubleDamage, true);
    // The outer walk covers n and b. Its first call starts the "off" walk, also over n and b, in
    // which n removes b and broadcasts InstantMoney to c. The inner walk then still reaches b with
    // "off", and the outer one reaches b last with "on".
    EXPECT_EQ(journal, (Journal{"n:on", "n:off", "c:money", "b:off", "b:on"}));
    EXPECT_EQ(EventsManager::HandlerCount(EventsType::DoubleDamage), 1u);
}

TEST_F(EventsManagerTest, AThrowingHandlerStopsTheBroadcastAndReachesTheBroadcaster) {
    struct Failing {
        void OnInstantMoney() { throw std::runtime_error("out of cash"); }
    } failing;
    EventsManager::AddListener(EventsType::InstantMoney, HandlerOf<&Listener::OnInstantMoney>(&a));
    EventsManager::AddListener(EventsType::InstantMoney, HandlerOf<&Failing::OnInstantMoney>(&failing));
    EventsManager::AddListener(EventsType::InstantMoney, HandlerOf<&Listener::OnInstantMoney>(&c));

    EXPECT_THROW(EventsManager::Broadcast(EventsType::InstantMoney), std::runtime_error);
    // The handler before the failing one has run and the one after it has not: the exception ends
    // the walk at once and is not swallowed by the bus.
    EXPECT_EQ(journal, Journal{"a:money"});

    // The bus is whole afterwards.
    EventsManager::RemoveListener(EventsType::InstantMoney, HandlerOf<&Failing::OnInstantMoney>(&failing));
    journal.clear();
    EventsManager::Broadcast(EventsType::InstantMoney);
    EXPECT_EQ(journal, (Journal{"a:money", "c:money"}));
}

// --- handlers for one sender ---------------------------------------------------------------

TEST_F(EventsManagerTest, AHandlerForOneSenderHearsOnlyItsBroadcastsInItsPlaceAmongTheOthers) {
    Zombie mine;
    Zombie other;
    EventsManager::AddListener(EventsType::ZombieDied, HandlerOf<&Listener::OnZombieDied>(&a));
    // The third argument limits the handler to broadcasts about this zombie. It is given as a
    // Zombie* while the broadcast carries the IZombie* at another address inside the object, and
    // the two must still count as the same sender.
    EventsManager::AddListener(EventsType::ZombieDied, HandlerOf<&Listener::OnZombieDied>(&b), &mine);
    EventsManager::AddListener(EventsType::ZombieDied, HandlerOf<&Listener::OnZombieDied>(&c));
    // The same handler is registered again for another sender, after c. For that sender b
    // therefore runs after c, while for the first one it runs before c.
    EventsManager::AddListener(EventsType::ZombieDied, HandlerOf<&Listener::OnZombieDied>(&b), &other);
    EXPECT_EQ(EventsManager::HandlerCount(EventsType::ZombieDied), 4u);

    EventsManager::Broadcast<IZombie*>(EventsType::ZombieDied, &mine);
    EventsManager::Broadcast<IZombie*>(EventsType::ZombieDied, &other);
    EXPECT_EQ(journal, (Journal{"a:died", "b:died", "c:died", "a:died", "c:died", "b:died"}));
    EXPECT_EQ(b.lastZombie, static_cast<IZombie*>(&other));

    // Removal names the sender too; the same handler for another sender stays.
    EventsManager::RemoveListener(EventsType::ZombieDied, HandlerOf<&Listener::OnZombieDied>(&b), &other);
    // Names no sender, and b has no general registration, so this removes nothing; in particular
    // b's handler for the first zombie stays.
    EventsManager::RemoveListener(EventsType::ZombieDied, HandlerOf<&Listener::OnZombieDied>(&b));
    journal.clear();
    EventsManager::Broadcast<IZombie*>(EventsType::ZombieDied, &other);
    EventsManager::Broadcast<IZombie*>(EventsType::ZombieDied, &mine);
    EXPECT_EQ(journal, (Journal{"a:died", "c:died", "a:died", "b:died", "c:died"}));
}

TEST_F(EventsManagerTest, HandlersForSendersKeepTheEventsEntryAndSignature) {
    Zombie zombie;
    EventsManager::AddListener(EventsType::ZombieDied, HandlerOf<&Listener::OnZombieDied>(&a), &zombie);
    EXPECT_TRUE(EventsManager::HasEntry(EventsType::ZombieDied));
    // A handler for one sender fixes the event's parameter types for general handlers too.
    EXPECT_THROW(EventsManager::AddListener(EventsType::ZombieDied, HandlerOf<&Listener::OnDoubleDamage>(&a)),
                 EventSignatureError);
    EXPECT_THROW(EventsManager::Broadcast<bool>(EventsType::ZombieDied, true), EventSignatureError);

    EventsManager::RemoveListener(EventsType::ZombieDied, HandlerOf<&Listener::OnZombieDied>(&a), &zombie);
    // The sender's handler was the only one, so the entry goes with it, just as it does for
    // general handlers.
    EXPECT_FALSE(EventsManager::HasEntry(EventsType::ZombieDied));
    EventsManager::Broadcast<IZombie*>(EventsType::ZombieDied, &zombie);
    EXPECT_TRUE(journal.empty());
}

namespace {

// Hears the deaths of the zombies it is given, and stops listening to each as it dies, from
// inside that very broadcast, as a floor does; it may take on a new zombie there too.
struct DeathList {
    Journal* journal;
    std::string name;
    // A zombie to watch from the next death on; null when there is none. Not owned.
    IZombie* replacement = nullptr;

    // Registers for this zombie alone. Calling it twice for the same zombie makes two
    // registrations, and the handler then runs twice.
    void Watch(IZombie& zombie) {
        EventsManager::AddListener(EventsType::ZombieDied, HandlerOf<&DeathList::OnZombieDied>(this), &zombie);
    }
    void OnZombieDied(IZombie* zombie) {
        journal->push_back(name);
        // Removes one registration per call, so a list that watched the same zombie twice is rid
        // of both after its two calls.
        EventsManager::RemoveListener(EventsType::ZombieDied, HandlerOf<&DeathList::OnZombieDied>(this), zombie);
        // The exchange clears the replacement before it is watched, so it is taken on once and a
        // later death does not register it again.
        if (replacement) Watch(*std::exchange(replacement, nullptr));
    }
};

}  // namespace

TEST_F(EventsManagerTest, SenderHandlersRemovedOrAddedDuringTheirOwnBroadcastCountFromTheNextOne) {
    Zombie dying;
    Zombie next;
    DeathList floor{&journal, "floor", &next};
    DeathList bullet{&journal, "bullet"};
    DeathList twice{&journal, "twice"};
    floor.Watch(dying);
    bullet.Watch(dying);
    twice.Watch(dying);
    // Five handlers are registered once the general one below is added. The broadcast removes the
    // four tied to the dying zombie and adds one for the next, which leaves the two counted
    // afterwards.
    twice.Watch(dying);
    EventsManager::AddListener(EventsType::ZombieDied, HandlerOf<&Listener::OnZombieDied>(&a));

    EventsManager::Broadcast<IZombie*>(EventsType::ZombieDied, &dying);
    EXPECT_EQ(journal, (Journal{"floor", "bullet", "twice", "twice", "a:died"}))
        << "each removal during the broadcast leaves the walk as it began";
    EXPECT_EQ(EventsManager::HandlerCount(EventsType::ZombieDied), 2u) << "the general one and the floor's new zombie";

    journal.clear();
    EventsManager::Broadcast<IZombie*>(EventsType::ZombieDied, &dying);
    EventsManager::Broadcast<IZombie*>(EventsType::ZombieDied, &next);
    // The first death now reaches only the general handler; the second reaches it and then the
    // floor, whose registration is the newer one. The floor removes itself again and has no
    // replacement left, so one handler remains.
    EXPECT_EQ(journal, (Journal{"a:died", "a:died", "floor"}));
    EXPECT_EQ(EventsManager::HandlerCount(EventsType::ZombieDied), 1u);
}

TEST_F(EventsManagerTest, ANestedBroadcastForTheSameSenderSeesWhatTheOuterOneRemoved) {
    Zombie zombie;
    // On its first call it drops a listener and broadcasts the same death again, so the inner walk
    // starts after the removal and the outer one before it.
    struct Killer {
        Journal* journal;
        IZombie* zombie;
        Listener* dropped;
        int calls = 0;
        void OnZombieDied(IZombie*) {
            journal->push_back("killer");
            // The killer is still registered during the nested broadcast, so without this return
            // it would call itself without end.
            if (++calls > 1) return;
            EventsManager::RemoveListener(EventsType::ZombieDied, HandlerOf<&Listener::OnZombieDied>(dropped), zombie);
            EventsManager::Broadcast<IZombie*>(EventsType::ZombieDied, zombie);
        }
    } killer{&journal, &zombie, &b};
    EventsManager::AddListener(EventsType::ZombieDied, HandlerOf<&Killer::OnZombieDied>(&killer), &zombie);
    EventsManager::AddListener(EventsType::ZombieDied, HandlerOf<&Listener::OnZombieDied>(&b), &zombie);

    EventsManager::Broadcast<IZombie*>(EventsType::ZombieDied, &zombie);
    // The inner walk finds only the killer, because b is already removed. The outer walk began
    // with both and so still calls b, once.
    EXPECT_EQ(journal, (Journal{"killer", "killer", "b:died"}));
}
