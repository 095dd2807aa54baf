# Tests of the main window, the unit-choice dialog, translation by tag and
# "-stop" against real instances.
add_library(quorvix_window_test_support STATIC
  ${CMAKE_CURRENT_LIST_DIR}/tst_mainwindow_support.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_mainwindow_support.h)
target_include_directories(quorvix_window_test_support PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(quorvix_window_test_support PUBLIC quorvix_engine Qt6::Widgets)

quorvix_add_test(tst_mainwindow
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_mainwindow.cpp
  LIBS quorvix_mainwindow quorvix_window_test_support)
target_compile_definitions(tst_mainwindow PRIVATE QUORVIX_HOMEPAGE_URL="${QUORVIX_HOMEPAGE_URL}")

quorvix_add_test(tst_chooseunit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_chooseunit.cpp
  LIBS quorvix_mainwindow quorvix_window_test_support)

quorvix_add_test(tst_translate
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_translate.cpp
  LIBS quorvix_translate quorvix_mainwindow quorvix_window_test_support)

# Real instances of the program, stopped by the program itself.
quorvix_add_test(tst_stop SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_stop.cpp LIBS Qt6::Core)
add_dependencies(tst_stop quorvix quorvix_data)
