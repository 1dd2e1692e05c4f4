# The folders of panel/ from the bottom up. A file of one of them includes headers of its own
# folder, of folders before it in this list, of common/ and of platform/, nothing else; a
# library of one of them links only libraries of its own folder, of folders before it and of
# the rest of the tree outside panel/. The configure step checks the links
# (kelvor_check_panel_links), the test panel_layers the includes
# (cmake/check_panel_includes.cmake). The folders of panel/model/ are the model, plain C++ that
# includes no Qt header (the same test checks that too).
set(KELVOR_PANEL_LAYERS
  model/language model/link model/logging model/history model/stream model/rules
  resources
  kit
  main_screen setpoints auto_start logs history service setup
  app)

# The folder of panel/ that `path` lies in (empty when none) and its place in the list.
function(kelvor_panel_layer_of path folder_var index_var)
  set(folder "")
  set(index -1)
  if(path MATCHES "(^|/)panel/(model/[a-z_]+|[a-z_]+)(/|$)")
    set(folder ${CMAKE_MATCH_2})
    list(FIND KELVOR_PANEL_LAYERS ${folder} index)
  endif()
  set(${folder_var} ${folder} PARENT_SCOPE)
  set(${index_var} ${index} PARENT_SCOPE)
endfunction()

# Stops the configure step when a library of a panel folder links one of a folder above it, or
# when a folder of panel/ (or of panel/model/) is missing from the list.
function(kelvor_check_panel_links)
  file(GLOB folders LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}/panel
       ${CMAKE_SOURCE_DIR}/panel/* ${CMAKE_SOURCE_DIR}/panel/model/*)
  foreach(folder ${folders})
    if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/panel/${folder} OR folder STREQUAL "model")
      continue()
    endif()
    list(FIND KELVOR_PANEL_LAYERS ${folder} own)
    if(own EQUAL -1)
      message(FATAL_ERROR "panel/${folder} has no place in KELVOR_PANEL_LAYERS "
                          "(cmake/panel_layers.cmake)")
    endif()
    get_property(targets DIRECTORY ${CMAKE_SOURCE_DIR}/panel/${folder}
                 PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(links ${target} LINK_LIBRARIES)
      get_target_property(interface_links ${target} INTERFACE_LINK_LIBRARIES)
      foreach(linked IN LISTS links interface_links)
        if(NOT TARGET ${linked})
          continue()
        endif()
        get_target_property(imported ${linked} IMPORTED)
        if(imported)
          continue()
        endif()
        get_target_property(linked_dir ${linked} SOURCE_DIR)
        file(RELATIVE_PATH linked_path ${CMAKE_SOURCE_DIR} ${linked_dir})
        kelvor_panel_layer_of(${linked_path} linked_folder linked_index)
        if(linked_index GREATER own)
          message(FATAL_ERROR "${target} (panel/${folder}) links ${linked} of panel/"
                              "${linked_folder}, a folder above it")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()
