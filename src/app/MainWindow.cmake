# The main window (module Unit1, with its menus in UnitMenus.cpp) and the
# unit-choice dialog (module ChooseUnit).
set(QUORVIX_HOMEPAGE_URL "https://quorvix.example.org/" CACHE STRING
    "Web page opened by Help > Homepage")

add_library(quorvix_mainwindow STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Unit1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Unit1.h
  ${CMAKE_CURRENT_LIST_DIR}/UnitMenus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChooseUnit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChooseUnit.h
)
target_include_directories(quorvix_mainwindow PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(quorvix_mainwindow PRIVATE
  QUORVIX_HOMEPAGE_URL="${QUORVIX_HOMEPAGE_URL}")
target_link_libraries(quorvix_mainwindow PUBLIC
  quorvix_engine quorvix_language quorvix_translate quorvix_shell Qt6::Widgets)
