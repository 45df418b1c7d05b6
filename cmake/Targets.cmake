# The kinds of target in this tree. A folder's CMakeLists.txt is a few calls of these.

include(GoogleTest)

set(OV_PRODUCT_DIR "${PROJECT_BINARY_DIR}/product")
set(OV_TOOLS_DIR "${PROJECT_BINARY_DIR}/tools")
set(OV_PYTHON /usr/bin/python3 CACHE FILEPATH "The Python that has numpy and Pillow")
# A guard against a test that hangs, not a bound on its speed. On a busy machine the heaviest tests of printed pages
# took 178 s, and 208 s sanitized, where sanitized programs run several times slower.
set(OV_TEST_TIMEOUT 600)
if(OV_SANITIZE)
    set(OV_TEST_TIMEOUT 1200)
endif()

# Programs know the product folder by its templates.
file(MAKE_DIRECTORY "${OV_PRODUCT_DIR}/tmpl")

# Makes this folder's headers includable as "<folder>/<name>.h" (a leading "common/" is left out), but only for
# targets that link `target`: including across a missing dependency does not compile.
function(ov_export_headers target)
    file(RELATIVE_PATH prefix "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    string(REGEX REPLACE "^common/" "" prefix "${prefix}")
    set(root "${PROJECT_BINARY_DIR}/include/${target}")
    cmake_path(APPEND root "${prefix}" OUTPUT_VARIABLE link)
    cmake_path(GET link PARENT_PATH parent)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${link}" SYMBOLIC)
    target_include_directories(${target} PUBLIC "${root}")
endfunction()

# ov_library(<name> [SHARED] [FOLDERS <subfolder>...] [PUBLIC <library>...] [PRIVATE <library>...])
# The sources of this folder and of FOLDERS, except main.cpp. A shared library goes to the product's lib folder.
function(ov_library name)
    cmake_parse_arguments(ARG "SHARED" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    set(patterns *.cpp *.h *.qrc)
    foreach(folder IN LISTS ARG_FOLDERS)
        list(APPEND patterns ${folder}/*.cpp ${folder}/*.h ${folder}/*.qrc)
    endforeach()
    file(GLOB sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(ARG_SHARED)
        add_library(${name} SHARED ${sources})
        set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY "${OV_PRODUCT_DIR}/lib")
    else()
        add_library(${name} STATIC ${sources})
    endif()
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    ov_export_headers(${name})
endfunction()

# ov_program(<name> [IN <product subfolder>] [SOURCES <file>...] [ALIASES <name>...] LINK <library>...)
# A program of the product, by default from main.cpp. Each alias is a link beside it.
function(ov_program name)
    cmake_parse_arguments(ARG "" "IN" "SOURCES;ALIASES;LINK" ${ARGN})
    if(NOT ARG_SOURCES)
        set(ARG_SOURCES main.cpp)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LINK})
    set(folder "${OV_PRODUCT_DIR}/${ARG_IN}")
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${folder}")
    file(MAKE_DIRECTORY "${folder}")
    foreach(alias IN LISTS ARG_ALIASES)
        file(CREATE_LINK ${name} "${folder}/${alias}" SYMBOLIC)
    endforeach()
endfunction()

# ov_tool(<name> SOURCES <file>... [LINK <library>...])
# A program for the build, the tests or the benchmarks. It goes to build/tools and is not installed.
function(ov_tool name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LINK})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${OV_TOOLS_DIR}")
endfunction()

# ov_tests(<name> [OWN_MAIN] [SOURCES <file>...] [NEEDS <target>...] [ROOT_TESTS <suite.test>...]
#          LINK <library>...)
# A GoogleTest program, by default from tests/*.cpp, whose tests run in a home of their own. NEEDS names the programs
# and files that its tests use. ROOT_TESTS are those that need root, or act as other users, which a user's own user
# namespace also lets them do (tests/support/support.h): they carry the label "root", which scripts/test runs through
# sudo for a user who may use it.
function(ov_tests name)
    cmake_parse_arguments(ARG "OWN_MAIN" "" "SOURCES;NEEDS;LINK;ROOT_TESTS" ${ARGN})
    if(NOT ARG_SOURCES)
        file(GLOB ARG_SOURCES CONFIGURE_DEPENDS tests/*.cpp)
    endif()
    ov_tool(${name} SOURCES ${ARG_SOURCES} LINK ${ARG_LINK} ov_test_support GTest::gmock)
    if(NOT ARG_OWN_MAIN)
        target_link_libraries(${name} PRIVATE ov_test_main)
    endif()
    # Test code takes three times as long to compile when optimised, and spends its time in the libraries.
    target_compile_options(${name} PRIVATE -O0)
    if(ARG_NEEDS)
        add_dependencies(${name} ${ARG_NEEDS})
    endif()
    # Suites named ...OnScreen, and the canvas's gestures, need a display and real input: a runner of their own
    # (canvas_on_screen_test.py, qt_on_screen_test.py) gives them one.
    set(left_out *OnScreen.* CanvasGestures.*)
    if(ARG_ROOT_TESTS)
        list(JOIN ARG_ROOT_TESTS ":" root_tests)
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_PREFIX "${name}."
                             TEST_FILTER "${root_tests}" PROPERTIES TIMEOUT ${OV_TEST_TIMEOUT} LABELS root)
        list(APPEND left_out ${ARG_ROOT_TESTS})
    endif()
    list(JOIN left_out ":" left_out)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_PREFIX "${name}."
                         TEST_FILTER "-${left_out}" PROPERTIES TIMEOUT ${OV_TEST_TIMEOUT})
endfunction()

# ov_python_tests([<folder>])
# Each *_test.py in the folder (by default tests/) is one CTest test; it can import from tests/support. A file in which
# a test skips counts as skipped. A file that calls one of the helpers that need root (tests/support/requirements.py,
# volumes.py, spool/tests/spool_case.py) carries the label "root", as ov_tests' ROOT_TESTS do.
function(ov_python_tests)
    set(folder tests ${ARGN})
    list(GET folder -1 folder)
    file(GLOB scripts CONFIGURE_DEPENDS ${folder}/*_test.py)
    foreach(script IN LISTS scripts)
        cmake_path(GET script STEM name)
        add_test(NAME ${name} COMMAND "${OV_PYTHON}" -B "${PROJECT_SOURCE_DIR}/tests/support/run_test.py" "${script}")
        set_tests_properties(${name} PROPERTIES TIMEOUT ${OV_TEST_TIMEOUT} SKIP_RETURN_CODE 77 ENVIRONMENT
            "OV_BUILD_DIR=${PROJECT_BINARY_DIR};OV_SANITIZE=${OV_SANITIZE};PYTHONPATH=${PROJECT_SOURCE_DIR}/tests/support")
        file(STRINGS "${script}" root_calls REGEX "(require_root|mount_private_volume|removable_volume)\\(")
        if(root_calls)
            set_tests_properties(${name} PROPERTIES LABELS root)
        endif()
    endforeach()
endfunction()

# ov_fuzzer(<name> SOURCES <file>... LINK <library>...)
# A libFuzzer program under the "fuzz" preset. Other builds only compile it, so that it does not rot.
function(ov_fuzzer name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
    if(OV_FUZZ)
        ov_tool(${name} SOURCES ${ARG_SOURCES} LINK ${ARG_LINK})
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    else()
        add_library(${name} OBJECT ${ARG_SOURCES})
        target_link_libraries(${name} PRIVATE ${ARG_LINK})
    endif()
endfunction()
