# Read by ctest after the discovered GoogleTest cases: a whole simulated day of greedy play
# (tests/sim/SimulateTest.cpp) takes some minutes on a busy machine, past ctest's default limit.
set_tests_properties(Simulate.TheShippedBalanceKeepsItsPacingAllDay PROPERTIES TIMEOUT 900)
# The simulated days are the longest tests by far, each on one core: started first, they play
# beside the short ones rather than after them. (On a clean clone ctest knows no times of its own
# yet; after a run it orders by the times it measured.)
set_tests_properties(Simulate.TheShippedBalanceKeepsItsPacingAllDay Simulate.TheOldExperienceCurveStallsWithinTheFirstDay
  PROPERTIES COST 1000)
