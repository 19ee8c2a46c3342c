# SPDX-License-Identifier: MIT
# Cross build for WebAssembly with Debian's emscripten (musl, libc++, long double as binary128),
# run under node. What the tests know of the target is described under this name in
# cmake/platforms.json.
set(FPSTORED_TRIPLE wasm32-emscripten)
set(FPSTORED_EMSCRIPTEN_ROOT /usr/share/emscripten CACHE PATH "Where emscripten is installed")
include(${FPSTORED_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)

# em++ runs node for its JavaScript passes, which need Debian's node-acorn: it is found through
# NODE_PATH, here for the checks at configure time and through the launchers for the build.
set(node_modules /usr/share/nodejs)
set(ENV{NODE_PATH} ${node_modules})
set(CMAKE_C_COMPILER_LAUNCHER env NODE_PATH=${node_modules})
set(CMAKE_CXX_COMPILER_LAUNCHER env NODE_PATH=${node_modules})
set(CMAKE_C_LINKER_LAUNCHER env NODE_PATH=${node_modules})
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=${node_modules})

# Every program runs under node as a command does:
# - C++ exceptions on (off by default, where a failed conversion aborts);
# - the program's files and standard streams are the process's own (NODERAWFS);
# - main's status is the process's exit status, and the streams are flushed at exit;
# - the module is compiled as the script starts, for node only (node's fetch cannot load it from
#   a file path);
# - long double is printed in full: by default printf writes it through double;
# - memory grows as the tests need it.
set(CMAKE_CXX_FLAGS_INIT -fexceptions)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sENVIRONMENT=node \
-sWASM_ASYNC_COMPILATION=0 -sPRINTF_LONG_DOUBLE=1 -sALLOW_MEMORY_GROWTH=1")

find_program(FPSTORED_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${FPSTORED_NODE} CACHE FILEPATH "Runs the target's programs" FORCE)
