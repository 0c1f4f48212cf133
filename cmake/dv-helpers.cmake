# Build helpers shared by every folder.

# Adds every direct subfolder of DIR that has a CMakeLists.txt, in name order.
function(dv_add_subdirectories dir)
  file(GLOB _lists CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*/CMakeLists.txt)
  list(SORT _lists)
  foreach(_list IN LISTS _lists)
    get_filename_component(_sub ${_list} DIRECTORY)
    add_subdirectory(${_sub})
  endforeach()
endfunction()

# dv_test(NAME SOURCES ... [LIBS ...] [PROPERTIES ...]): one GoogleTest program, one ctest entry
# named <arch>.<NAME>, run under Wine by the cross-compiling emulator. Every program answers the message
# boxes and popup menus of the code under test (tests/support) and so never waits on one.
function(dv_test name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} test_support GTest::gtest_main)
  add_test(NAME ${DV_ARCH}.${name} COMMAND ${name})
  set_tests_properties(${DV_ARCH}.${name} PROPERTIES TIMEOUT 300 ${A_PROPERTIES})
endfunction()

# dv_widl(IDL OUT_BASE): header, GUID source and type library of an IDL file in DV_GEN.
# Sets <OUT_BASE>_HEADER, <OUT_BASE>_IID and <OUT_BASE>_TLB in the caller's scope.
function(dv_widl idl base)
  set(_h ${DV_GEN}/${base}.h)
  set(_i ${DV_GEN}/${base}_i.c)
  set(_t ${DV_GEN}/${base}.tlb)
  get_filename_component(_dir ${idl} DIRECTORY)
  add_custom_command(
    OUTPUT ${_h} ${_i} ${_t}
    COMMAND ${MINGW_WIDL} ${MINGW_WIDL_ARCH} -I${MINGW_IDL_INCLUDE_DIR} -I${_dir} -I${DV_GEN} -L${MINGW_TLB_DIR}
            -h -H ${_h} -u -U ${_i} -t -T ${_t} ${idl}
    DEPENDS ${idl} ${ARGN}
    COMMENT "widl ${base}.idl"
    VERBATIM)
  set(${base}_HEADER ${_h} PARENT_SCOPE)
  set(${base}_IID ${_i} PARENT_SCOPE)
  set(${base}_TLB ${_t} PARENT_SCOPE)
endfunction()

# A DLL named NAME.dll with undecorated exports from a .def file.
function(dv_dll_properties target)
  set_target_properties(${target} PROPERTIES PREFIX "")
  if(NOT DV_WIN64)
    target_link_options(${target} PRIVATE -Wl,--enable-stdcall-fixup)
  endif()
endfunction()

# dv_outside_library(TARGET NAME SOURCES...): NAME.dll, our own layer in place of an outside library, built with
# NAME_BUILD defined, with its import library (TARGET) and its delay-import library (TARGET_delayed) for the add-ins:
# the linker writes the export list, dlltool makes the delay-import library from it. Linking TARGET_delayed loads
# the library at the first call of one of its functions.
function(dv_outside_library target name)
  add_library(${target} SHARED ${ARGN})
  string(TOUPPER ${name} _upper)
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${name})
  target_compile_definitions(${target} PRIVATE ${_upper}_BUILD)
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  set(_def ${CMAKE_CURRENT_BINARY_DIR}/${name}.def)
  set(_delaylib ${CMAKE_CURRENT_BINARY_DIR}/lib${target}_delay.a)
  target_link_options(${target} PRIVATE -Wl,--output-def,${_def})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${MINGW_DLLTOOL} --input-def ${_def} --dllname ${name}.dll --output-delaylib ${_delaylib}
    BYPRODUCTS ${_delaylib}
    VERBATIM)
  add_library(${target}_delayed INTERFACE)
  target_include_directories(${target}_delayed INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target}_delayed INTERFACE ${_delaylib})
  add_dependencies(${target}_delayed ${target})
endfunction()

# dv_com_server_fixture(NAME TARGET): registers TARGET's DLL with Wine's regsvr32 before the tests that
# require the fixture NAME_<arch> (FIXTURES_REQUIRED) and removes the registration after them. The tests
# <arch>.NAME.register and <arch>.NAME.unregister do it; a test that checks the removal DEPENDS on the latter.
function(dv_com_server_fixture name target)
  add_test(NAME ${DV_ARCH}.${name}.register
           COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} regsvr32 /s $<TARGET_FILE:${target}>)
  add_test(NAME ${DV_ARCH}.${name}.unregister
           COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} regsvr32 /s /u $<TARGET_FILE:${target}>)
  set_tests_properties(${DV_ARCH}.${name}.register PROPERTIES FIXTURES_SETUP ${name}_${DV_ARCH})
  set_tests_properties(${DV_ARCH}.${name}.unregister PROPERTIES FIXTURES_CLEANUP ${name}_${DV_ARCH})
endfunction()

# dv_add_resources(TARGET RC...): compiles resource scripts into TARGET. Each script's folder is on the
# resource compiler's include path, and the folder's other files (templates, scripts, icons) rebuild it.
function(dv_add_resources target)
  target_sources(${target} PRIVATE ${ARGN})
  foreach(_rc IN LISTS ARGN)
    get_filename_component(_folder ${_rc} DIRECTORY)
    target_include_directories(${target} PRIVATE ${_folder})
    file(GLOB _folder_files CONFIGURE_DEPENDS ${_folder}/*)
    list(FILTER _folder_files EXCLUDE REGEX "\\.(cpp|rc|def|idl)$")
    set_property(SOURCE ${_rc} APPEND PROPERTY OBJECT_DEPENDS ${_folder_files})
  endforeach()
endfunction()

# The product's install folder in the build tree, laid out as the installer lays it out: the add-ins beside the
# outside libraries that they load from the product's install folder (Lexicon, Markedit, Alerter, Pictrel) and the
# 64-bit tree-list control XRefTreeList.dll, which the demo and the screens register from there. The
# install-folder key ("Location" of the machine product key) points here in the demo and the script-host test.
set(DV_PRODUCT_DIR ${CMAKE_BINARY_DIR}/product)

# dv_product_dll(TARGET): TARGET's DLL is written to the install folder, after the outside libraries.
function(dv_product_dll target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${DV_PRODUCT_DIR})
  if(NOT TARGET product_libraries)
    set(_copies ${DV_PRODUCT_DIR}/Lexicon.dll ${DV_PRODUCT_DIR}/Markedit.dll ${DV_PRODUCT_DIR}/Alerter.dll
                ${DV_PRODUCT_DIR}/Pictrel.dll)
    set(_targets lexicon markedit alerter pictrel)
    if(TARGET treelist)
      list(APPEND _copies ${DV_PRODUCT_DIR}/XRefTreeList.dll)
      list(APPEND _targets treelist)
    endif()
    set(_files)
    foreach(_target IN LISTS _targets)
      list(APPEND _files $<TARGET_FILE:${_target}>)
    endforeach()
    add_custom_command(OUTPUT ${_copies}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${DV_PRODUCT_DIR}
      COMMAND ${CMAKE_COMMAND} -E copy ${_files} ${DV_PRODUCT_DIR}
      DEPENDS ${_targets}
      VERBATIM)
    add_custom_target(product_libraries DEPENDS ${_copies})
  endif()
  add_dependencies(${target} product_libraries)
endfunction()
