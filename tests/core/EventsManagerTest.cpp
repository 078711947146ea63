/*
 * Exercises the event bus through which game objects tell each other what happened. A handler is
 * registered for an event, optionally for a single sender, and AddListener returns an
 * EventConnection that keeps the registration until it is let go. A broadcast checks its argument
 * types against the registered ones and then walks a snapshot of the handlers in registration
 * order. Most tests register Listener operations, broadcast, and compare the shared journal, which
 * shows both who was called and in what order. Later tests change the registrations from inside
 * running handlers, and let connections go, move or outlive their bus.
 */
#include <gtest/gtest.h>

#include <algorithm>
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

// The virtual destructor makes the interface polymorphic, which the dynamic_cast back to Zombie in
// a later test requires.
struct IZombie {
    virtual ~IZombie() = default;
};
// Being a non-empty base, it cannot share its address with the IZombie part of a Zombie, so a bus
// that mixed up the two pointers would be caught.
struct Walker {
    virtual ~Walker() = default;
    float speed = 1;
};
// Walker comes first, so the IZombie part of a Zombie sits at another address than the zombie.
struct Zombie : Walker, IZombie {};

using Journal = std::vector<std::string>;

// A receiver with one operation per handler shape; each writes what it got to the journal.
struct Listener {
    // All listeners of a test write to the same journal, so the order of entries is the order of
    // calls across receivers.
    Journal* journal;
    std::string name;
    IZombie* lastZombie = nullptr;

    void OnZombieDied(IZombie* zombie) {
        lastZombie = zombie;
        journal->push_back(name + ":died");
    }
    void OnDoubleDamage(bool on) { journal->push_back(name + (on ? ":on" : ":off")); }
    void OnDoubleIncome(bool on) { journal->push_back(name + (on ? ":income on" : ":income off")); }
    void OnInstantMoney() { journal->push_back(name + ":money"); }
    void OnTwo(int a, float b) { journal->push_back(name + ":" + std::to_string(a) + "," + std::to_string(int(b))); }
    void OnThree(int a, int b, const std::string& c) { journal->push_back(name + ":" + std::to_string(a + b) + c); }
    // params[1] must hold a std::string exactly; any_cast throws std::bad_any_cast for a string
    // literal stored as const char*.
    void OnParams(EventParams params) {
        journal->push_back(name + ":" + std::to_string(params.size()) + " " + std::any_cast<std::string>(params[1]));
    }
    void OnCountConst() const { journal->push_back(name + ":const"); }
};

// The tests share one bus, one journal and three receivers, and GoogleTest builds a new fixture
// for each test. A connection that is dropped takes its registration with it, so a test that
// ignored the result of AddListener would have no handler left; Hold prevents that.
class EventsManagerTest : public testing::Test {
protected:
    /// Keeps a registration for the rest of the test.
    void Hold(EventConnection connection) { held.push_back(std::move(connection)); }

    EventsManager bus;
    // Declared after bus and therefore destroyed before it, so the connections left here are let
    // go while the bus still exists.
    std::vector<EventConnection> held;
    Journal journal;
    Listener a{&journal, "a"};
    Listener b{&journal, "b"};
    Listener c{&journal, "c"};
};

}  // namespace

// The numeric values are part of the contract: names are looked up by position from 0 to 14. For
// 15, NameOf gives an empty name, while the bus throws for the same value.
TEST(EventsType, ValuesAndNamesFollowTheGamesTable) {
    const char* names[] = {"ZombieDied",   "CopShot",    "CopClicked",    "DoubleDamage",    "DoubleIncome",
                           "InstantMoney", "BossKilled", "CopInAVan",     "VanHasLanded",    "PopUpOpen",
                           "CopIsKilled",  "BossFailed", "CopInPosition", "RunningManEntry", "UpgradePopUpclosed"};
    static_assert(sizeof(EventsType) == 4);
    static_assert(static_cast<int>(EventsType::UpgradePopUpclosed) == 14);
    for (int value = 0; value < 15; ++value) EXPECT_EQ(NameOf(EventsType(value)), names[value]) << value;
    EXPECT_EQ(NameOf(EventsType(15)), "");
}

TEST_F(EventsManagerTest, BroadcastWithoutHandlersDoesNothingAndCreatesNoEntry) {
    bus.Broadcast(EventsType::InstantMoney);
    bus.Broadcast<bool>(EventsType::InstantMoney, true);  // no handlers, so no types to check
    // Removing a handler that was never added is a silent no-op and, like the broadcasts above,
    // must not leave an entry behind.
    bus.RemoveListener(EventsType::InstantMoney, HandlerOf<&Listener::OnInstantMoney>(&a));
    EXPECT_FALSE(bus.HasEntry(EventsType::InstantMoney));
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventsManagerTest, HandlersRunInOrderWithTheBroadcastArguments) {
    Hold(bus.AddListener(EventsType::InstantMoney, HandlerOf<&Listener::OnInstantMoney>(&a)));
    Hold(bus.AddListener(EventsType::InstantMoney, HandlerOf<&Listener::OnInstantMoney>(&b)));
    // b is registered before a on purpose: the expected "b:on", "a:on" then shows that
    // registration order decides, not the receiver.
    Hold(bus.AddListener(EventsType::DoubleDamage, HandlerOf<&Listener::OnDoubleDamage>(&b)));
    Hold(bus.AddListener(EventsType::DoubleDamage, HandlerOf<&Listener::OnDoubleDamage>(&a)));
    Hold(bus.AddListener(EventsType::CopShot, HandlerOf<&Listener::OnTwo>(&a)));
    Hold(bus.AddListener(EventsType::CopClicked, HandlerOf<&Listener::OnThree>(&c)));
    Hold(bus.AddListenerWithParams(EventsType::PopUpOpen, HandlerOf<&Listener::OnParams>(&a)));
    Hold(bus.AddListener(EventsType::BossKilled, HandlerOf<&Listener::OnCountConst>(&c)));

    bus.Broadcast(EventsType::InstantMoney);
    bus.Broadcast<bool>(EventsType::DoubleDamage, true);
    bus.Broadcast<int, float>(EventsType::CopShot, 2, 3.0f);
    // The argument types are spelt out because they must match the handler's parameters. The
    // temporary string made from "!" lives until the call returns, which is long enough since the
    // handlers run inside Broadcast.
    bus.Broadcast<int, int, const std::string&>(EventsType::CopClicked, 4, 5, "!");
    const std::vector<std::any> params{1, std::string("popup")};
    bus.BroadcastWithParams(EventsType::PopUpOpen, params);
    bus.Broadcast(EventsType::BossKilled);

    // OnThree adds its two numbers, so 4, 5 and "!" become "c:9!"; OnParams writes the parameter
    // count and the second parameter, giving "a:2 popup".
    EXPECT_EQ(journal, (Journal{"a:money", "b:money", "b:on", "a:on", "a:2,3", "c:9!", "a:2 popup", "c:const"}));
}

TEST_F(EventsManagerTest, AConcreteZombieReachesHandlersDeclaredForTheInterface) {
    Hold(bus.AddListener(EventsType::ZombieDied, HandlerOf<&Listener::OnZombieDied>(&a)));
    Zombie zombie;
    // The template argument converts the pointer to IZombie* before the bus sees it. Broadcasting
    // it as Zombie* would be refused, as the test of mismatched types shows.
    bus.Broadcast<IZombie*>(EventsType::ZombieDied, &zombie);
    // The comparison is with the converted pointer, which differs in address from &zombie; the
    // dynamic_cast below then has to find its way back to the whole object.
    EXPECT_EQ(a.lastZombie, static_cast<IZombie*>(&zombie));
    EXPECT_EQ(dynamic_cast<Zombie*>(a.lastZombie), &zombie);
}

TEST_F(EventsManagerTest, RemovingTheLastHandlerDeletesTheEntry) {
    Hold(bus.AddListener(EventsType::CopInPosition, HandlerOf<&Listener::OnInstantMoney>(&a)));
    EXPECT_TRUE(bus.HasEntry(EventsType::CopInPosition));
    // The connection for this registration is still in held, but now has nothing to remove.
    bus.RemoveListener(EventsType::CopInPosition, HandlerOf<&Listener::OnInstantMoney>(&a));
    EXPECT_FALSE(bus.HasEntry(EventsType::CopInPosition));
    bus.Broadcast(EventsType::CopInPosition);
    EXPECT_TRUE(journal.empty());

    // With the entry gone, the event may take handlers of other types.
    Hold(bus.AddListener(EventsType::CopInPosition, HandlerOf<&Listener::OnDoubleDamage>(&a)));
    bus.Broadcast<bool>(EventsType::CopInPosition, false);
    EXPECT_EQ(journal, Journal{"a:off"});
}

// The bus does not merge equal handlers: two registrations mean two calls, and RemoveListener
// takes away one at a time.
TEST_F(EventsManagerTest, AHandlerAddedTwiceRunsTwiceAndOneRemovalLeavesOne) {
    Hold(bus.AddListener(EventsType::DoubleDamage, HandlerOf<&Listener::OnDoubleDamage>(&a)));
    Hold(bus.AddListener(EventsType::DoubleDamage, HandlerOf<&Listener::OnDoubleDamage>(&a)));
    bus.Broadcast<bool>(EventsType::DoubleDamage, true);
    EXPECT_EQ(journal, (Journal{"a:on", "a:on"}));

    bus.RemoveListener(EventsType::DoubleDamage, HandlerOf<&Listener::OnDoubleDamage>(&a));
    journal.clear();
    bus.Broadcast<bool>(EventsType::DoubleDamage, true);
    EXPECT_EQ(journal, Journal{"a:on"});
}

// With a, b, a registered, removing a takes the third one and leaves a, b. Taking the first would
// leave b, a, and the journal would show the reverse order.
TEST_F(EventsManagerTest, RemovalTakesTheLatestEqualRegistration) {
    Hold(bus.AddListener(EventsType::DoubleDamage, HandlerOf<&Listener::OnDoubleDamage>(&a)));
    Hold(bus.AddListener(EventsType::DoubleDamage, HandlerOf<&Listener::OnDoubleDamage>(&b)));
    Hold(bus.AddListener(EventsType::DoubleDamage, HandlerOf<&Listener::OnDoubleDamage>(&a)));
    bus.RemoveListener(EventsType::DoubleDamage, HandlerOf<&Listener::OnDoubleDamage>(&a));
    bus.Broadcast<bool>(EventsType::DoubleDamage, true);
    EXPECT_EQ(journal, (Journal{"a:on", "b:on"}));
}

TEST_F(EventsManagerTest, RemovalNeedsTheSameOperationOfTheSameReceiver) {
    Hold(bus.AddListener(EventsType::DoubleDamage, HandlerOf<&Listener::OnDoubleDamage>(&a)));
    // OnDoubleIncome has the same parameter as OnDoubleDamage, so this passes the type check and
    // finds no match: nothing is thrown and nothing removed. The next call has the right operation
    // but the wrong receiver.
    bus.RemoveListener(EventsType::DoubleDamage, HandlerOf<&Listener::OnDoubleIncome>(&a));
    bus.RemoveListener(EventsType::DoubleDamage, HandlerOf<&Listener::OnDoubleDamage>(&b));
    EXPECT_EQ(bus.HandlerCount(EventsType::DoubleDamage), 1u);
    EXPECT_TRUE(bus.HasEntry(EventsType::DoubleDamage));

    // HandlerOf makes a new value on each call, so removal depends on two values for the same
    // operation and receiver comparing equal.
    EXPECT_EQ(HandlerOf<&Listener::OnDoubleDamage>(&a), HandlerOf<&Listener::OnDoubleDamage>(&a));
    EXPECT_NE(HandlerOf<&Listener::OnDoubleDamage>(&a), HandlerOf<&Listener::OnDoubleIncome>(&a));
    EXPECT_NE(HandlerOf<&Listener::OnDoubleDamage>(&a), HandlerOf<&Listener::OnDoubleDamage>(&b));
}

// A wrong signature is an error for adding, removing and broadcasting alike. The check has to come
// before any effect, because after each attempt the handler count is still 1 and the journal still
// empty.
TEST_F(EventsManagerTest, MismatchedTypesAreRefusedAndChangeNothing) {
    Hold(bus.AddListener(EventsType::ZombieDied, HandlerOf<&Listener::OnZombieDied>(&a)));
    Hold(bus.AddListener(EventsType::CopShot, HandlerOf<&Listener::OnTwo>(&a)));
    Zombie zombie;

    struct Attempt {
        const char* what;
        std::function<void()> call;
        const char* offered;
    };
    // The last column is the signature text the message must contain for the offered types, beside
    // the event's name and the registered IZombie*.
    const Attempt attempts[] = {
        {"add", [&] { Hold(bus.AddListener(EventsType::ZombieDied, HandlerOf<&Listener::OnDoubleDamage>(&b))); },
         "(bool)"},
        {"add without parameter",
         [&] { Hold(bus.AddListener(EventsType::ZombieDied, HandlerOf<&Listener::OnInstantMoney>(&b))); }, "()"},
        {"remove", [&] { bus.RemoveListener(EventsType::ZombieDied, HandlerOf<&Listener::OnDoubleDamage>(&a)); },
         "(bool)"},
        {"broadcast", [&] { bus.Broadcast<bool>(EventsType::ZombieDied, true); }, "(bool)"},
        {"broadcast the concrete type", [&] { bus.Broadcast<Zombie*>(EventsType::ZombieDied, &zombie); }, "Zombie*"},
        {"broadcast without argument", [&] { bus.Broadcast(EventsType::ZombieDied); }, "()"},
    };
    for (const Attempt& attempt : attempts) {
        SCOPED_TRACE(attempt.what);
        try {
            attempt.call();
            ADD_FAILURE() << "no type error";
        } catch (const EventSignatureError& error) {
            const std::string message = error.what();
            EXPECT_EQ(error.event(), EventsType::ZombieDied);
            EXPECT_NE(message.find("ZombieDied"), std::string::npos) << message;
            EXPECT_NE(message.find("IZombie*"), std::string::npos) << message;
            EXPECT_NE(message.find(attempt.offered), std::string::npos) << message;
        }
        EXPECT_EQ(bus.HandlerCount(EventsType::ZombieDied), 1u);
        EXPECT_TRUE(journal.empty()) << "no handler ran";
    }

    // CopShot was registered with (int, float): one argument is too few, and (float, int) is
    // refused although both values could be converted.
    EXPECT_THROW(bus.Broadcast<int>(EventsType::CopShot, 1), EventSignatureError);
    EXPECT_THROW((bus.Broadcast<float, int>(EventsType::CopShot, 1.0f, 2)), EventSignatureError);
    EXPECT_EQ(bus.HandlerCount(EventsType::CopShot), 1u);
}

// 15 is one past the last event and -1 one before the first. Both throw even though no handler is
// registered, unlike a broadcast of a valid event without handlers.
TEST_F(EventsManagerTest, AnEventOutsideTheEnumerationIsRefused) {
    EXPECT_THROW(bus.Broadcast(EventsType(15)), std::out_of_range);
    EXPECT_THROW(Hold(bus.AddListener(EventsType(-1), HandlerOf<&Listener::OnInstantMoney>(&a))), std::out_of_range);
}

namespace {

// A component that hears ZombieDied while it is enabled, as the floors and bullets do; it can
// deactivate another object from inside its handler.
struct ZombieWatcher : engine::Component {
    ZombieWatcher(Journal& sharedJournal, std::string ownName) : journal(sharedJournal), name(std::move(ownName)) {}

    void onEnable() override {
        listening = EventsManager::Of(scene()).AddListener(EventsType::ZombieDied,
                                                           HandlerOf<&ZombieWatcher::OnZombieDied>(this));
    }
    void onDisable() override { listening.Disconnect(); }

    void OnZombieDied(IZombie*) {
        // The name is written before the other objects are switched, so the journal shows the call
        // itself and not its consequences.
        journal.push_back(name);
        if (toDeactivate) toDeactivate->setActive(false);
        if (toActivate) toActivate->setActive(true);
    }

    Journal& journal;
    std::string name;
    engine::SceneObject* toDeactivate = nullptr;
    engine::SceneObject* toActivate = nullptr;
    EventConnection listening;
};

}  // namespace

TEST_F(EventsManagerTest, ABroadcastWalksTheHandlersAsTheyWereWhenItBegan) {
    engine::Scene scene;
    engine::SceneObject& first = scene.createObject("first");
    engine::SceneObject& second = scene.createObject("second");
    engine::SceneObject& late = scene.createObject("late");
    // The object is inactive before its component is added, so late does not register yet; the
    // count of 2 below confirms it.
    late.setActive(false);
    EventsManager& events = EventsManager::Of(scene);
    auto& firstWatcher = first.addComponent<ZombieWatcher>(journal, "first");
    second.addComponent<ZombieWatcher>(journal, "second");
    late.addComponent<ZombieWatcher>(journal, "late");
    firstWatcher.toDeactivate = &second;  // disables the handler after it in the list
    firstWatcher.toActivate = &late;      // enables a new one
    ASSERT_EQ(events.HandlerCount(EventsType::ZombieDied), 2u);

    // The snapshot taken at the start holds first and second. first disables second and enables
    // late while it runs, yet second is still called and late has to wait for the next broadcast.
    // A handler can therefore still be called once after its component was disabled.
    Zombie zombie;
    events.Broadcast<IZombie*>(EventsType::ZombieDied, &zombie);
    EXPECT_EQ(journal, (Journal{"first", "second"}))
        << "the disabled one still hears this broadcast; the new one not yet";

    journal.clear();
    // Without switching in its handler, first now leaves the list alone. late was registered
    // during the previous broadcast and so comes after first.
    firstWatcher.toDeactivate = firstWatcher.toActivate = nullptr;
    events.Broadcast<IZombie*>(EventsType::ZombieDied, &zombie);
    EXPECT_EQ(journal, (Journal{"first", "late"}));
}

TEST_F(EventsManagerTest, NestedBroadcastsEachWalkTheirOwnSnapshot) {
    // a turns double damage off from inside the "on" broadcast and drops b in the nested one.
    struct Nesting {
        EventsManager& events;
        Journal* journal;
        Listener* dropped;
        void OnDoubleDamage(bool on) {
            journal->push_back(on ? "n:on" : "n:off");
            if (on) {
                events.Broadcast<bool>(EventsType::DoubleDamage, false);
            } else {
                events.RemoveListener(EventsType::DoubleDamage, HandlerOf<&Listener::OnDoubleDamage>(dropped));
                events.Broadcast(EventsType::InstantMoney);
            }
        }
    } nesting{bus, &journal, &b};
    // The registration refers to the local nesting object by address; nothing is broadcast once
    // the test body has ended and nesting is gone.
    Hold(bus.AddListener(EventsType::DoubleDamage, HandlerOf<&Nesting::OnDoubleDamage>(&nesting)));
    Hold(bus.AddListener(EventsType::DoubleDamage, HandlerOf<&Listener::OnDoubleDamage>(&b)));
    Hold(bus.AddListener(EventsType::InstantMoney, HandlerOf<&Listener::OnInstantMoney>(&c)));

    bus.Broadcast<bool>(EventsType::DoubleDamage, true);
    // The outer broadcast holds [nesting, b] and so does the nested one, which began before b was
    // removed. That is why b hears "off" from the inner walk and then "on" from the outer one,
    // although it is no longer registered by then.
    EXPECT_EQ(journal, (Journal{"n:on", "n:off", "c:money", "b:off", "b:on"}));
    EXPECT_EQ(bus.HandlerCount(EventsType::DoubleDamage), 1u);
}

TEST_F(EventsManagerTest, AThrowingHandlerStopsTheBroadcastAndReachesTheBroadcaster) {
    struct Failing {
        void OnInstantMoney() { throw std::runtime_error("out of cash"); }
    } failing;
    Hold(bus.AddListener(EventsType::InstantMoney, HandlerOf<&Listener::OnInstantMoney>(&a)));
    Hold(bus.AddListener(EventsType::InstantMoney, HandlerOf<&Failing::OnInstantMoney>(&failing)));
    Hold(bus.AddListener(EventsType::InstantMoney, HandlerOf<&Listener::OnInstantMoney>(&c)));

    // The exception passes through Broadcast unchanged. Handlers already called keep their effect,
    // here a, and those after the failing one are skipped, here c.
    EXPECT_THROW(bus.Broadcast(EventsType::InstantMoney), std::runtime_error);
    EXPECT_EQ(journal, Journal{"a:money"});

    // The bus is whole afterwards.
    bus.RemoveListener(EventsType::InstantMoney, HandlerOf<&Failing::OnInstantMoney>(&failing));
    journal.clear();
    bus.Broadcast(EventsType::InstantMoney);
    EXPECT_EQ(journal, (Journal{"a:money", "c:money"}));
}

// --- handlers for one sender ---------------------------------------------------------------

TEST_F(EventsManagerTest, AHandlerForOneSenderHearsOnlyItsBroadcastsInItsPlaceAmongTheOthers) {
    Zombie mine;
    Zombie other;
    Hold(bus.AddListener(EventsType::ZombieDied, HandlerOf<&Listener::OnZombieDied>(&a)));
    // The sender is given as a Zombie*, while the broadcast carries an IZombie* with another
    // address; the two still have to be recognised as the same zombie.
    Hold(bus.AddListener(EventsType::ZombieDied, HandlerOf<&Listener::OnZombieDied>(&b), &mine));
    Hold(bus.AddListener(EventsType::ZombieDied, HandlerOf<&Listener::OnZombieDied>(&c)));
    Hold(bus.AddListener(EventsType::ZombieDied, HandlerOf<&Listener::OnZombieDied>(&b), &other));
    EXPECT_EQ(bus.HandlerCount(EventsType::ZombieDied), 4u);

    bus.Broadcast<IZombie*>(EventsType::ZombieDied, &mine);
    bus.Broadcast<IZombie*>(EventsType::ZombieDied, &other);
    // Registration order is a, b for mine, c, b for other. A death of mine therefore gives a, b, c
    // and a death of other gives a, c, b: handlers for a sender are merged by position, not run
    // before or after the general ones.
    EXPECT_EQ(journal, (Journal{"a:died", "b:died", "c:died", "a:died", "c:died", "b:died"}));
    EXPECT_EQ(b.lastZombie, static_cast<IZombie*>(&other));

    // Removal names the sender too; the same handler for another sender stays.
    bus.RemoveListener(EventsType::ZombieDied, HandlerOf<&Listener::OnZombieDied>(&b), &other);
    // Without a sender this names only a general registration, and b has none, so its handler for
    // mine stays.
    bus.RemoveListener(EventsType::ZombieDied, HandlerOf<&Listener::OnZombieDied>(&b));
    journal.clear();
    bus.Broadcast<IZombie*>(EventsType::ZombieDied, &other);
    bus.Broadcast<IZombie*>(EventsType::ZombieDied, &mine);
    EXPECT_EQ(journal, (Journal{"a:died", "c:died", "a:died", "b:died", "c:died"}));
}

// A handler for one sender counts as a full registration: it alone keeps the entry alive and fixes
// the event's argument types for general handlers and broadcasts too.
TEST_F(EventsManagerTest, HandlersForSendersKeepTheEventsEntryAndSignature) {
    Zombie zombie;
    Hold(bus.AddListener(EventsType::ZombieDied, HandlerOf<&Listener::OnZombieDied>(&a), &zombie));
    EXPECT_TRUE(bus.HasEntry(EventsType::ZombieDied));
    // AddListener throws before Hold is entered, so no connection is stored for the refused
    // handler.
    EXPECT_THROW(Hold(bus.AddListener(EventsType::ZombieDied, HandlerOf<&Listener::OnDoubleDamage>(&a))),
                 EventSignatureError);
    EXPECT_THROW(bus.Broadcast<bool>(EventsType::ZombieDied, true), EventSignatureError);

    bus.RemoveListener(EventsType::ZombieDied, HandlerOf<&Listener::OnZombieDied>(&a), &zombie);
    EXPECT_FALSE(bus.HasEntry(EventsType::ZombieDied));
    bus.Broadcast<IZombie*>(EventsType::ZombieDied, &zombie);
    EXPECT_TRUE(journal.empty());
}

namespace {

// Hears the deaths of the zombies it is given, and lets go of one connection to each as it
// dies, from inside that very broadcast, as a floor does; it may take on a new zombie there too.
struct DeathList {
    EventsManager& events;
    Journal* journal;
    std::string name;
    IZombie* replacement = nullptr;
    // Each pair keeps the connection beside the zombie it belongs to, so erasing the pair also
    // ends the registration. Watching a zombie twice gives two pairs and two calls.
    std::vector<std::pair<IZombie*, EventConnection>> deaths{};

    void Watch(IZombie& zombie) {
        deaths.emplace_back(
            &zombie, events.AddListener(EventsType::ZombieDied, HandlerOf<&DeathList::OnZombieDied>(this), &zombie));
    }
    void OnZombieDied(IZombie* zombie) {
        journal->push_back(name);
        // One pair is erased per call, so a zombie watched twice needs both calls to clear both. A
        // pair is always found here, since each call comes from a registration whose pair has not
        // yet been erased; erasing end() would be undefined.
        deaths.erase(
            std::find_if(deaths.begin(), deaths.end(), [&](const auto& death) { return death.first == zombie; }));
        // exchange empties replacement before Watch runs, so the new zombie is taken on once and
        // not again at a later death.
        if (replacement) Watch(*std::exchange(replacement, nullptr));
    }
};

}  // namespace

TEST_F(EventsManagerTest, SenderHandlersRemovedOrAddedDuringTheirOwnBroadcastCountFromTheNextOne) {
    Zombie dying;
    Zombie next;
    DeathList floor{bus, &journal, "floor", &next};
    DeathList bullet{bus, &journal, "bullet"};
    DeathList twice{bus, &journal, "twice"};
    floor.Watch(dying);
    bullet.Watch(dying);
    twice.Watch(dying);
    twice.Watch(dying);
    Hold(bus.AddListener(EventsType::ZombieDied, HandlerOf<&Listener::OnZombieDied>(&a)));

    bus.Broadcast<IZombie*>(EventsType::ZombieDied, &dying);
    // twice drops one registration in its first call, but the snapshot still holds the second, so
    // it is called twice.
    EXPECT_EQ(journal, (Journal{"floor", "bullet", "twice", "twice", "a:died"}))
        << "each removal during the broadcast leaves the walk as it began";
    EXPECT_EQ(bus.HandlerCount(EventsType::ZombieDied), 2u) << "the general one and the floor's new zombie";

    journal.clear();
    bus.Broadcast<IZombie*>(EventsType::ZombieDied, &dying);
    bus.Broadcast<IZombie*>(EventsType::ZombieDied, &next);
    // dying now reaches only a. next reaches a first and then floor, because floor's new
    // registration was made after a's. floor lets go of it during that call, which leaves a alone.
    EXPECT_EQ(journal, (Journal{"a:died", "a:died", "floor"}));
    EXPECT_EQ(bus.HandlerCount(EventsType::ZombieDied), 1u);
}

TEST_F(EventsManagerTest, ANestedBroadcastForTheSameSenderSeesWhatTheOuterOneRemoved) {
    Zombie zombie;
    struct Killer {
        EventsManager& events;
        Journal* journal;
        IZombie* zombie;
        Listener* dropped;
        int calls = 0;
        void OnZombieDied(IZombie*) {
            journal->push_back("killer");
            // The nested broadcast calls this handler again; without the stop at the second call
            // it would broadcast itself without end.
            if (++calls > 1) return;
            events.RemoveListener(EventsType::ZombieDied, HandlerOf<&Listener::OnZombieDied>(dropped), zombie);
            events.Broadcast<IZombie*>(EventsType::ZombieDied, zombie);
        }
    } killer{bus, &journal, &zombie, &b};
    Hold(bus.AddListener(EventsType::ZombieDied, HandlerOf<&Killer::OnZombieDied>(&killer), &zombie));
    Hold(bus.AddListener(EventsType::ZombieDied, HandlerOf<&Listener::OnZombieDied>(&b), &zombie));

    bus.Broadcast<IZombie*>(EventsType::ZombieDied, &zombie);
    // The outer walk began with killer and b. The nested one starts after b was removed and calls
    // only killer, then the outer walk goes on to b from its own snapshot.
    EXPECT_EQ(journal, (Journal{"killer", "killer", "b:died"}));
}

// --- connections -------------------------------------------------------------------------------

TEST_F(EventsManagerTest, LettingGoOfAConnectionRemovesExactlyItsOwnRegistration) {
    EventConnection first = bus.AddListener(EventsType::DoubleDamage, HandlerOf<&Listener::OnDoubleDamage>(&a));
    Hold(bus.AddListener(EventsType::DoubleDamage, HandlerOf<&Listener::OnDoubleDamage>(&b)));
    Hold(bus.AddListener(EventsType::DoubleDamage, HandlerOf<&Listener::OnDoubleDamage>(&a)));
    Zombie zombie;
    EventConnection forSender =
        bus.AddListener(EventsType::ZombieDied, HandlerOf<&Listener::OnZombieDied>(&c), &zombie);

    first.Disconnect();
    // Assigning an empty connection lets go of the old one, with the same effect as Disconnect.
    forSender = EventConnection();
    bus.Broadcast<bool>(EventsType::DoubleDamage, true);
    bus.Broadcast<IZombie*>(EventsType::ZombieDied, &zombie);
    // Registered were a, b, a. RemoveListener would have taken the last a and left a, b; the
    // connection knows its own registration, the first, and leaves b, a.
    EXPECT_EQ(journal, (Journal{"b:on", "a:on"})) << "the first a went, not the latest equal one";
    EXPECT_FALSE(bus.HasEntry(EventsType::ZombieDied));
    EXPECT_FALSE(first.Connected());
    first.Disconnect();  // twice is harmless
    EXPECT_EQ(bus.HandlerCount(EventsType::DoubleDamage), 2u);
}

TEST_F(EventsManagerTest, AConnectionMovesWithItsHolderAndAnAssignedOneLetsGoOfTheOld) {
    std::vector<EventConnection> holders;
    holders.push_back(bus.AddListener(EventsType::InstantMoney, HandlerOf<&Listener::OnInstantMoney>(&a)));
    // Reallocation moves the connections and destroys the emptied originals. If a moved-from
    // connection still removed its registration, handlers would vanish while the vector grows.
    for (int i = 0; i < 20; ++i)  // the vector grows and moves its connections
        holders.push_back(bus.AddListener(EventsType::DoubleDamage, HandlerOf<&Listener::OnDoubleDamage>(&b)));
    EventConnection moved = std::move(holders.front());
    EXPECT_TRUE(moved.Connected());
    EXPECT_FALSE(holders.front().Connected());
    // This destroys the 20 connections for b, and the emptied front one, whose registration now
    // belongs to moved.
    holders.clear();
    EXPECT_EQ(bus.HandlerCount(EventsType::DoubleDamage), 0u);
    EXPECT_EQ(bus.HandlerCount(EventsType::InstantMoney), 1u) << "the moved-from one removed nothing";

    // The new registration is made first, then the assignment lets go of a's, so only c answers
    // the broadcast.
    moved = bus.AddListener(EventsType::InstantMoney, HandlerOf<&Listener::OnInstantMoney>(&c));
    bus.Broadcast(EventsType::InstantMoney);
    EXPECT_EQ(journal, Journal{"c:money"});
}

TEST_F(EventsManagerTest, AConnectionWhoseRegistrationWasRemovedByHandRemovesNoOther) {
    EventConnection older = bus.AddListener(EventsType::DoubleDamage, HandlerOf<&Listener::OnDoubleDamage>(&a));
    EventConnection newer = bus.AddListener(EventsType::DoubleDamage, HandlerOf<&Listener::OnDoubleDamage>(&a));
    bus.RemoveListener(EventsType::DoubleDamage, HandlerOf<&Listener::OnDoubleDamage>(&a));  // the newer one's
    // RemoveListener has already taken this registration. An equal one, older's, is still there,
    // and Disconnect must not remove it in its place: the count stays at 1.
    newer.Disconnect();
    EXPECT_EQ(bus.HandlerCount(EventsType::DoubleDamage), 1u);
    older.Disconnect();
    EXPECT_FALSE(bus.HasEntry(EventsType::DoubleDamage));
}

TEST_F(EventsManagerTest, AConnectionMayOutliveItsBusAndTwoBusesNeverMeet) {
    // Declared outside the inner block so that it is still there when the bus called other is
    // destroyed at the end of the block.
    EventConnection survivor;
    {
        EventsManager other;
        survivor = other.AddListener(EventsType::InstantMoney, HandlerOf<&Listener::OnInstantMoney>(&a));
        Hold(bus.AddListener(EventsType::InstantMoney, HandlerOf<&Listener::OnInstantMoney>(&b)));
        other.Broadcast(EventsType::InstantMoney);
        // b listens for the same event on the fixture's bus and stays silent, so each bus keeps
        // its own registrations.
        EXPECT_EQ(journal, Journal{"a:money"});
        EXPECT_EQ(bus.HandlerCount(EventsType::InstantMoney), 1u);
    }
    EXPECT_FALSE(survivor.Connected()) << "its bus is gone";
    // With its bus destroyed, the connection has to notice this itself and do nothing rather than
    // reach into the old bus.
    survivor.Disconnect();
    bus.Broadcast(EventsType::InstantMoney);
    EXPECT_EQ(journal, (Journal{"a:money", "b:money"}));
}
