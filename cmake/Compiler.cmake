option(VIALMIX_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(VIALMIX_SANITIZE_THREADS "Build with the thread sanitizer" OFF)
option(VIALMIX_FUZZ "Build for libFuzzer, which needs clang" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initialisers leave fields to their defaults on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)

if(VIALMIX_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

if(VIALMIX_FUZZ)
    # Coverage for the fuzzer throughout; only its entry points link its main. Clang 14 cannot
    # compile a coroutine with both the fuzzer's coverage and the check of indirect calls' types.
    add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()

if(VIALMIX_SANITIZE_THREADS)
    # Under this sanitizer GCC 12 takes an engaged std::optional's copy for an uninitialised read.
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=thread)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout on a machine share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)
