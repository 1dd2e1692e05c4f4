# Most of a compile here is spent reading the same Qt, GoogleTest and standard headers again
# for every file. Two sets of them are precompiled once per build tree, one for the programs'
# Qt libraries and one for the tests, and every Qt target reuses its set. A target whose
# compiler options differ from its set's simply reads the headers itself (GCC ignores a
# precompiled header that does not match), so a mismatch costs time, never correctness.
option(KELVOR_PCH "Precompile the headers most files include" ON)

set(kelvor_pch_common_headers
  <algorithm> <array> <atomic> <chrono> <cstdint> <cstdio> <cstdlib> <cstring> <filesystem>
  <fstream> <functional> <map> <memory> <mutex> <optional> <span> <sstream> <string>
  <string_view> <thread> <vector>
  <QApplication> <QColor> <QFont> <QImage> <QObject> <QPainter> <QPushButton> <QString>
  <QTimer> <QWidget>)

# kelvor_pch_holder(NAME HEADERS... ) : a target that only builds the named precompiled headers
# with the same Qt modules and definitions as the targets that reuse them.
function(kelvor_pch_holder name)
  add_library(${name} OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch/empty.cpp)
  target_link_libraries(${name} PRIVATE Qt6::Widgets ${ARGN})
  target_precompile_headers(${name} PRIVATE ${kelvor_pch_common_headers})
endfunction()

if(KELVOR_PCH)
  kelvor_pch_holder(kelvor_pch_programs)
  kelvor_pch_holder(kelvor_pch_tests GTest::gtest GTest::gmock)
  target_precompile_headers(kelvor_pch_tests PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
  target_compile_definitions(kelvor_pch_tests PRIVATE
    KELVOR_SOURCE_DIR="${CMAKE_SOURCE_DIR}" KELVOR_BINARY_DIR="${CMAKE_BINARY_DIR}")
endif()

# kelvor_reuse_pch(TARGET SET): SET is programs or tests.
function(kelvor_reuse_pch target set)
  if(KELVOR_PCH)
    target_precompile_headers(${target} REUSE_FROM kelvor_pch_${set})
  endif()
endfunction()

# kelvor_links_qt_widgets(TARGET OUT): OUT is true when TARGET links Qt Widgets, itself or
# through the project's libraries it links.
function(kelvor_links_qt_widgets target out)
  # Answers are kept per target; a target met again while its own answer is being found (static
  # libraries may link each other) counts as not linking Qt Widgets through that path.
  get_property(known GLOBAL PROPERTY kelvor_qt_widgets_${target} SET)
  if(known)
    get_property(found GLOBAL PROPERTY kelvor_qt_widgets_${target})
    set(${out} ${found} PARENT_SCOPE)
    return()
  endif()
  set_property(GLOBAL PROPERTY kelvor_qt_widgets_${target} FALSE)
  set(found FALSE)
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(libs ${target} ${property})
    foreach(lib ${libs})
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
      if(lib STREQUAL "Qt6::Widgets")
        set(found TRUE)
      elseif(TARGET ${lib} AND NOT lib MATCHES "::")
        kelvor_links_qt_widgets(${lib} below)
        if(below)
          set(found TRUE)
        endif()
      endif()
      if(found)
        break()
      endif()
    endforeach()
    if(found)
      break()
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY kelvor_qt_widgets_${target} ${found})
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Gives every library and program below DIR that uses Qt Widgets the programs' set (a target
# without Qt Widgets could not read the headers itself should its compile not match the set's).
function(kelvor_reuse_pch_below dir)
  if(NOT KELVOR_PCH)
    return()
  endif()
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$" AND NOT target MATCHES "^kelvor_pch_")
      get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
      kelvor_links_qt_widgets(${target} widgets)
      if(widgets AND NOT reused)
        kelvor_reuse_pch(${target} programs)
      endif()
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    kelvor_reuse_pch_below(${subdir})
  endforeach()
endfunction()
