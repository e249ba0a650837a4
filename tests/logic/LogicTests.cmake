# The tests of the window's decisions, one list for the Linux and the
# Windows build.
set(LOGIC_TEST_SOURCES)
foreach(source
    DiagnosticRowsTest.cpp FocusRulesTest.cpp ScreenGeometryTest.cpp SpokenTextTest.cpp StoredPlaceTest.cpp
    WindowPlacementTest.cpp
    keys/KeyMapTest.cpp)
  list(APPEND LOGIC_TEST_SOURCES ${CMAKE_CURRENT_LIST_DIR}/${source})
endforeach()
