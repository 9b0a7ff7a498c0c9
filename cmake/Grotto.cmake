# Project-wide helpers: warnings, sanitizers, libraries, tests.
include_guard(GLOBAL)
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

set(GROTTO_WARNINGS -Wall -Wextra)
# GCC 12 reports -Wrestrict inside std::string's operator+ in optimised builds (a false positive
# of the compiler, GCC bug 105329), on code with nothing wrong in it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND GROTTO_WARNINGS -Wno-restrict)
endif()
if(GROTTO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Fuzz builds (tools/fuzz-all configures one with clang): every library gets libFuzzer's coverage
# instrumentation and ASan+UBSan; only the fuzz targets link the libFuzzer driver. With another
# compiler, or without clang's libFuzzer runtime, the option builds nothing and says so.
set(GROTTO_FUZZ_ACTIVE OFF)
if(GROTTO_FUZZ)
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=fuzzer)
  check_cxx_source_compiles(
    "#include <cstddef>\n#include <cstdint>\nextern \"C\" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }"
    GROTTO_HAS_LIBFUZZER)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(WARNING "GROTTO_FUZZ needs clang (configure with CXX=clang++): no fuzz targets")
  elseif(NOT GROTTO_HAS_LIBFUZZER)
    message(WARNING "GROTTO_FUZZ: clang cannot link -fsanitize=fuzzer (libclang-rt-14-dev): no fuzz targets")
  else()
    set(GROTTO_FUZZ_ACTIVE ON)
    add_compile_options(-O1 -g -fsanitize=fuzzer-no-link,address,undefined
                        -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
  endif()
endif()

# grotto_library(NAME DIR <dir> [DEPS ...] [PKG ...])
# One static library from every .cpp directly inside DIR (not sub-folders, which are their own
# libraries). New files are picked up at the next build without editing a list. A PKG name not
# yet imported with grotto_pkg is imported as the pkg-config module of that name.
function(grotto_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS;PKG" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${GROTTO_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  foreach(pkg IN LISTS ARG_PKG)
    grotto_pkg(${pkg} ${pkg})
    target_link_libraries(${name} PUBLIC PkgConfig::${pkg})
  endforeach()
endfunction()

# grotto_tool(NAME [DEPS ...] [PKG ...])
# One executable from every .cpp directly in the current folder (a build or maintenance tool).
function(grotto_tool name)
  cmake_parse_arguments(ARG "" "" "DEPS;PKG" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${GROTTO_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  foreach(pkg IN LISTS ARG_PKG)
    grotto_pkg(${pkg} ${pkg})
    target_link_libraries(${name} PRIVATE PkgConfig::${pkg})
  endforeach()
endfunction()

# grotto_pkg(NAME module...) imports a pkg-config module once as PkgConfig::NAME.
function(grotto_pkg name)
  if(NOT TARGET PkgConfig::${name})
    pkg_check_modules(${name} REQUIRED IMPORTED_TARGET GLOBAL ${ARGN})
  endif()
endfunction()

# Environment every test runs under: headless video, no audio device, software GL.
set(GROTTO_TEST_ENV
  SDL_VIDEODRIVER=offscreen
  SDL_AUDIODRIVER=dummy
  ALSOFT_DRIVERS=null
  LIBGL_ALWAYS_SOFTWARE=1
  "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
  # intercept_tls_get_addr=0: this libsanitizer misreads glibc's dynamic TLS blocks of libraries
  # loaded at run time (Mesa, OpenAL) and its leak tracer then crashes at exit; without it those
  # blocks are simply not scanned, which can only add reports, never hide a leak.
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
  GROTTO_SOURCE_DIR=${CMAKE_SOURCE_DIR}
  # Temporary files of tests stay inside this build folder, so two checkouts testing at once
  # never share a folder (GoogleTest's TempDir() reads it).
  TEST_TMPDIR=${CMAKE_BINARY_DIR}/test-tmp/
  # The GL program-binary cache of test runs stays in the build folder too.
  XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-tmp/cache
)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-tmp)

# grotto_test(NAME DIR <dir> [DEPS ...])
# One GoogleTest executable from every .cpp directly inside DIR; one CTest entry per test case.
function(grotto_test name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE ${GROTTO_WARNINGS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  # The environment is set by running each test through env(1): gtest_discover_tests splits an
  # ENVIRONMENT list so that only its first entry would reach the test.
  set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR env ${GROTTO_TEST_ENV})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

# grotto_fuzz_targets(DEPS ...)
# One libFuzzer executable fuzz_<stem> for every <stem>_fuzz.cpp in the current folder, all built by
# the target grotto_fuzz. Nothing unless the build is a fuzz build (GROTTO_FUZZ with clang).
function(grotto_fuzz_targets)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  if(NOT GROTTO_FUZZ_ACTIVE)
    return()
  endif()
  if(NOT TARGET grotto_fuzz)
    add_custom_target(grotto_fuzz)
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_fuzz.cpp)
  foreach(src IN LISTS srcs)
    get_filename_component(stem ${src} NAME_WE)
    string(REGEX REPLACE "_fuzz$" "" stem ${stem})
    add_executable(fuzz_${stem} ${src})
    target_compile_options(fuzz_${stem} PRIVATE ${GROTTO_WARNINGS})
    target_include_directories(fuzz_${stem} PRIVATE ${CMAKE_SOURCE_DIR})
    target_link_libraries(fuzz_${stem} PRIVATE ${ARG_DEPS})
    target_link_options(fuzz_${stem} PRIVATE -fsanitize=fuzzer)
    add_dependencies(grotto_fuzz fuzz_${stem})
  endforeach()
endfunction()

# Adds every immediate sub-folder of the current folder that has a CMakeLists.txt, in name order.
function(grotto_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
