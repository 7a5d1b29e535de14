# Installation: the programs in bin/, the libraries they load in
# lib/odra-famille/ (private to the program, found through RUNPATH), the data
# root in share/odra-famille/ beside bin/ as in the build tree.
include(GNUInstallDirs)
set(ODRA_INSTALL_LIBDIR ${CMAKE_INSTALL_LIBDIR}/odra-famille)
set(ODRA_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/odra-famille)

# The project's shared libraries that `target` loads, directly or through
# another one; the series added later are found the same way.
function(odra_shared_closure target out)
  set(seen ${${out}})
  get_target_property(links ${target} LINK_LIBRARIES)
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  foreach(dep IN LISTS links interface)
    if(NOT TARGET ${dep} OR dep IN_LIST seen)
      continue()
    endif()
    get_target_property(imported ${dep} IMPORTED)
    get_target_property(type ${dep} TYPE)
    if(imported OR NOT (type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "STATIC_LIBRARY"))
      continue()
    endif()
    list(APPEND seen ${dep})
    odra_shared_closure(${dep} seen)
  endforeach()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Installs the programs and every library they need.
function(odra_install_programs)
  set(libraries)
  foreach(program IN LISTS ARGN)
    odra_shared_closure(${program} libraries)
    set_target_properties(${program} PROPERTIES INSTALL_RPATH "$ORIGIN/../${ODRA_INSTALL_LIBDIR}")
  endforeach()
  set(shared)
  foreach(library IN LISTS libraries)
    get_target_property(type ${library} TYPE)
    if(type STREQUAL "SHARED_LIBRARY")
      list(APPEND shared ${library})
      # A library's own RUNPATH finds its neighbours: RUNPATH is not inherited.
      set_target_properties(${library} PROPERTIES INSTALL_RPATH "$ORIGIN")
    endif()
  endforeach()
  install(TARGETS ${ARGN} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(TARGETS ${shared} LIBRARY DESTINATION ${ODRA_INSTALL_LIBDIR} NAMELINK_SKIP)
endfunction()
