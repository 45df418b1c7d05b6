# Compiler, linker and cache settings for the whole tree.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
    set(CMAKE_INSTALL_PREFIX /opt/orvalestra CACHE PATH "The product folder of an installation" FORCE)
endif()

# No fused multiply-add: a print must not depend on the processor that rendered it.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-multichar -Werror -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports overlaps that cannot happen inside std::string (its bug 105329).
    add_compile_options(-Wno-restrict -fvect-cost-model=dynamic)
endif()

if(OV_SANITIZE)
    add_compile_options(-fsanitize=${OV_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer -O1 -g1)
    add_link_options(-fsanitize=${OV_SANITIZE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # The instrumentation defeats the flow analysis behind these warnings; the release build keeps them.
        add_compile_options(-Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow)
    endif()
endif()
if(OV_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(OV_CCACHE ccache)
if(OV_CCACHE)
    # With paths relative to the checkout, all checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 "${OV_CCACHE}")
endif()

find_program(OV_MOLD mold)
if(OV_MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)
