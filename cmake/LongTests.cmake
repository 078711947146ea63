# Read by ctest after the discovered GoogleTest cases: a whole simulated day of greedy play
# (tests/sim/SimulateTest.cpp) takes some minutes on a busy machine, past ctest's default limit.
set_tests_properties(Simulate.TheShippedBalanceKeepsItsPacingAllDay PROPERTIES TIMEOUT 900)
