# How the tests are compiled.
set_target_properties(deadrise_tests PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
# A unity file includes each test file, so GCC takes a fixture in a test file's anonymous
# namespace for one in a header, where a test deriving from it would break the one-definition
# rule; in a test file of its own it is a fixture like any other.
target_compile_options(deadrise_tests PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
