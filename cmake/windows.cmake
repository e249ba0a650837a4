# The 32-bit Windows build: the engine, the console tool and the Win32
# front-end, and with RECHNOMAT_BUILD_TESTS their tests, run under Wine.
# Every program is linked statically, so that it needs no DLL of the
# compiler's (libstdc++, libgcc, winpthread) beside it, and stripped: no
# debugger of the build machine reads its symbols.
add_link_options(-static -s)

if(RECHNOMAT_BUILD_TESTS)
  # The tests' programs run in a Wine session of the tests' own, which a
  # CTest fixture starts and stops (tests/windows/wine-session.sh).
  set(RECHNOMAT_WINE_STATE ${PROJECT_BINARY_DIR}/wine)
  set(RECHNOMAT_WINE_SESSION ${PROJECT_SOURCE_DIR}/tests/windows/wine-session.sh)
  set(CMAKE_CROSSCOMPILING_EMULATOR sh ${RECHNOMAT_WINE_SESSION} run ${RECHNOMAT_WINE_STATE})
endif()

enable_language(RC)
add_subdirectory(engine)
add_subdirectory(logic)
add_subdirectory(tools)
add_subdirectory(win32)
# The floor that bench/windows-startup compares the program's start with.
add_executable(bare_win32_window WIN32 bench/bare_win32_window.cpp)
target_compile_definitions(bare_win32_window PRIVATE UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN)
target_link_libraries(bare_win32_window PRIVATE Rechnomat::warnings)
set_target_properties(bare_win32_window PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
enable_testing()
if(RECHNOMAT_BUILD_TESTS)
  add_subdirectory(tests/windows)
endif()
