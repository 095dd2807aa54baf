# Translation of windows by tag (widgets on top of the language tables).
add_library(quorvix_translate STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Translate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Translate.h
)
target_include_directories(quorvix_translate PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(quorvix_translate PUBLIC quorvix_language Qt6::Widgets)
