# How the tests are compiled: the test files of one folder as one unity file. Most of what a
# test file costs is parsing the engine's, the game's and GoogleTest's headers; parsed once for
# a folder rather than once a file, the test target takes less than half the CPU time. A
# folder's tests share one translation unit, so names at file scope must differ between the
# files of a folder (shared ones belong in tests/support); the build says which two files
# clash. A folder, not a count of files, makes a unity file, so a file added elsewhere changes
# no one's neighbours.
get_target_property(deadrise_test_sources deadrise_tests SOURCES)
foreach(source IN LISTS deadrise_test_sources)
  get_filename_component(folder "${source}" DIRECTORY)
  file(RELATIVE_PATH group "${CMAKE_SOURCE_DIR}/tests" "${folder}")
  string(REPLACE "/" "_" group "${group}")
  set_source_files_properties("${source}" PROPERTIES UNITY_GROUP "${group}")
endforeach()
set_target_properties(deadrise_tests PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
# GCC's warning about a fixture of an anonymous namespace used from another namespace's class is
# meant for headers; every test file is included by its unity file, so it is off for the tests.
target_compile_options(deadrise_tests PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
